// The framed drop-down of the machine's drives, which tells the caller's
// callback whenever the user picks one.
#include "files/pnseldir_recursos.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnseldir.h"

#include "platform/qzardir.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <array>

VK_MODULO(vk_modulo_pnseldir)

using namespace vk::pnseldir;

namespace {

constexpr const char* tipo_callback = "struct CallbackDatoSTDatoST(void, Dialogo_t, CajaSeleccion_t) *";
constexpr uint16_t grosor_marco = 5;

/// Which drive kinds the drop-down lists.
enum class Listado { nunca, siempre, sin_restriccion };

// Indexed by the number qzardir_tipoDrive_UnidadSistema returns, so entries can't be reordered.
// Type 5 is a candidate in both modes, types 6, 8 and 9 only without the restriction, the other
// six never.
constexpr std::array<Listado, 10> listado_de_tipo = {
    Listado::nunca,   Listado::nunca,           Listado::nunca, Listado::nunca,           Listado::nunca,
    Listado::siempre, Listado::sin_restriccion, Listado::nunca, Listado::sin_restriccion, Listado::sin_restriccion};

void pnseldir_rellena_unidades(CajaSeleccion_t* caja, const WCHAR* unidad_a_seleccionar, qzbool restringido)
{
    ArrPuntero unidades = qzardir_UnidadesDelSistema();
    bool marcada = false;
    // Counts the drives added, not those examined, since the selection index is a position in the
    // drop-down. With types 2, 5, 6 and no restriction, the drive at i = 1 is added first and gets
    // index 0.
    uint32_t listadas = 0;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(unidades); ++i) {
        auto* unidad = static_cast<UnidadSistema_t*>(arr_GetPunteroConTipo(unidades, i, vk_tipo_arr_unidades));
        const uint32_t tipo = qzardir_tipoDrive_UnidadSistema(unidad);
        // Keeps the table lookup in range: a type of 10 or more is reported and its drive left
        // out.
        if (tipo >= listado_de_tipo.size()) {
            REPORT_TEXT("default");
            continue;
        }
        const vk::OwnedWide nombre{qzardir_nombreCompleto_UnidadSistema_UNICODE(unidad)};
        bool listar = false;
        bool marcar = false;
        switch (listado_de_tipo[tipo]) {
        case Listado::nunca: break;
        // A restricted list drops substituted drives as well. Only this group can supply the
        // default: the first one listed is selected when the caller asks for no drive by name.
        case Listado::siempre:
            listar = restringido != CIERTO || discos_es_unidad_subst(nombre) != CIERTO;
            marcar = listar && unidad_a_seleccionar == nullptr && !marcada;
            break;
        case Listado::sin_restriccion: listar = restringido != CIERTO; break;
        }
        if (!listar)
            continue;
        cajasel_anade_u(caja, nombre);
        ++listadas;
        marcada = marcada || marcar;
        // A requested drive is matched without regard to case, and only among those listed; if it
        // was filtered out, nothing is selected here.
        const bool pedida = unidad_a_seleccionar != nullptr &&
                            widestr_nousar_cadenas_iguales_may_o_min(nombre, unidad_a_seleccionar) == CIERTO;
        if (marcar || pedida)
            cajasel_setIndiceSeleccionado(caja, listadas - 1);
    }
    qzardir_destruyeEstructuraUnidadSistema(&unidades);
}

void cambio_unidad(Evento_t* evento, callback_t* callback, CajaSeleccion_t* caja)
{
    callback_nousar_lanza_void_const_dato_ST_dato_ST(callback, dialogo_getDialogoAccion(evento), caja);
}

void pnseldir_destruye_callback(void** callback)
{
    callback_nousar_destruye(reinterpret_cast<callback_t**>(callback));
}

} // namespace

// Takes over the callback: the caller's pointer is set to null and the callback is destroyed with
// the drop-down's component. A missing callback gives null before anything is built or taken.
Panel_t* pnseldir_panel_seleccion_unidad(const WCHAR* titulo, const WCHAR* unidad_a_seleccionar, qzbool restringido,
                                         callback_t** cb_item_seleccionado, CajaSeleccion_t** caja_out)
{
    REQUIRE_TEXT_OR(cb_item_seleccionado != nullptr && *cb_item_seleccionado != nullptr,
                    "(cb_item_seleccionado) != NULL", nullptr);
    Panel_t* panel = panel_crea("unidad");
    panel_setTituloMarco_u(panel, titulo != nullptr ? titulo : nousar_msglocal_original_u(msg_pnseldir_unidad),
                           grosor_marco);
    Componente_t* comp = cajasel_crea("unidades");
    panel_anade(panel, comp);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(comp);
    if (caja_out != nullptr)
        *caja_out = caja;
    // Filled before the selection handler is attached, so the initial selection doesn't reach the
    // callback.
    pnseldir_rellena_unidades(caja, unidad_a_seleccionar, restringido);
    callback_t* callback = *cb_item_seleccionado;
    *cb_item_seleccionado = nullptr;
    vk::on_selection<cambio_unidad>(comp, callback, caja);
    comp_destruyeDato(comp, tipo_callback, callback, pnseldir_destruye_callback);
    return panel;
}

const WCHAR* pnseldir_unidad_seleccionada(CajaSeleccion_t* caja)
{
    REQUIRE_NOT_NULL_OR(caja, nullptr);
    return cajasel_getCadena_u(caja, cajasel_getIndiceSeleccionado(caja));
}
