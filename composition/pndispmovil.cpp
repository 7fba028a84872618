// Split panels with a part that can be hidden and shown again.
#include "composition/pnpanel_icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pndispmovil.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/toolbar.h"

// Keeps a record of two panels, one of them hideable, and turns it into a proportional split on
// request. The record is made first and may then be given a close button, a callback, menu toggles
// or a hidden state; pndispmovil_panel builds the split and ties the record to it. The close
// button and the toggles both go through pndispmovil_set_visible_panel_ocultable, which moves the
// split, stores the new state and brings the toggles into line. The close button must be chosen
// before the build, while the callback and the toggles may also come later.
VK_MODULO("pndispmovil (VORMIKA.DLL)")

namespace {

// Children of the split panel.
namespace hijo {
inline constexpr uint32_t primero = 0;
inline constexpr uint32_t divisor = 1;
inline constexpr uint32_t segundo = 2;
} // namespace hijo

/// Where a part shown again after being left at the very end goes.
constexpr double proporcion_minima_al_mostrar = 0.01;

} // namespace

struct pndispmovil_t
{
    vk::OwnedAnsi nombre;
    qzbool horizontal = FALSO;
    Panel_t* panel1 = nullptr;
    Panel_t* panel2 = nullptr;
    // The first part's share, from 0 to 1, while both parts are shown. While one is hidden it
    // holds the position to go back to, not the split's current one.
    double proporcion = 0.5;
    uint32_t tipo_divisor = 0;
    qzbool con_boton_cerrar = FALSO;
    uint32_t indice_ocultable = hijo::segundo;
    qzbool visible = CIERTO;
    // Null until the split is built; the functions below use it to tell the two stages apart.
    Panel_t* panel_completo = nullptr;
    // What really sits in the split: the hideable part itself, or the "cerrable" box around it
    // when there is a close button.
    Panel_t* panel_ocultable = nullptr;
    callback_t* callback_accion_tras_cerrar_panel_opc = nullptr;
    // The menu toggles made for the part, held by a menu of the record's own
    // so that they follow the part and are switched off when it dies.
    ArbolMenu_t* opciones = nullptr;

    ~pndispmovil_t()
    {
        // The receiver of each toggle was given this record, so the toggles are made inactive
        // before the record goes away.
        if (opciones != nullptr) {
            for (uint32_t i = 0; i < arbmenu_numOpciones(opciones); ++i)
                arbmenu_setActivo(arbmenu_getOpcion(opciones, i), FALSO);
            arbmenu_destruye(&opciones);
        }
        if (callback_accion_tras_cerrar_panel_opc != nullptr)
            callback_nousar_destruye(&callback_accion_tras_cerrar_panel_opc);
    }
};

VK_TYPE_TAG(pndispmovil_t);

namespace {

pndispmovil_t* crea(qzbool horizontal, const char* nombre, Panel_t* panel1, Panel_t* panel2, double proporcion,
                    qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    REQUIRE_NOT_NULL_OR(panel1, nullptr);
    REQUIRE_NOT_NULL_OR(panel2, nullptr);
    // Both ends are accepted. A NaN fails the comparisons and is refused as well.
    REQUIRE_OR(proporcion >= 0. && proporcion <= 1., nullptr);
    auto* rec = vk::make<pndispmovil_t>();
    rec->nombre.reset(nombre != nullptr ? cad_copia_cadena(nombre) : nullptr);
    rec->horizontal = horizontal;
    rec->panel1 = panel1;
    rec->panel2 = panel2;
    rec->proporcion = proporcion;
    rec->tipo_divisor = tipo_divisor;
    rec->indice_ocultable = panel1_ocultable == CIERTO ? hijo::primero : hijo::segundo;
    return rec;
}

Panel_t* parte_ocultable(const pndispmovil_t* rec)
{
    return rec->indice_ocultable == hijo::primero ? rec->panel1 : rec->panel2;
}

/// The first part's share that hides the part that can be hidden.
double proporcion_oculto(const pndispmovil_t* rec)
{
    // The share belongs to the first part, so hiding the first means 0.0 and hiding the second
    // means giving the first everything, 1.0.
    return rec->indice_ocultable == hijo::primero ? 0.0 : 1.0;
}

bool tiene_divisor(const pndispmovil_t* rec)
{
    return rec->tipo_divisor != pnpanel_divisor::ninguno;
}

/// The child index of the part that can be hidden; without a divider the
/// second part is child 1.
uint32_t indice_hijo_ocultable(const pndispmovil_t* rec)
{
    // With a divider the children are 0, 1 and 2, so a hideable second part is child 2. With none
    // there are only 0 and 1, and the index 2 kept in the record has to become 1. A hideable first
    // part is child 0 either way.
    return rec->indice_ocultable == hijo::segundo && !tiene_divisor(rec) ? hijo::divisor : rec->indice_ocultable;
}

// Moves a split that is already built; the caller stores `visible` itself. Example: with the
// second part hideable and the split dragged to 0.3, hiding saves 0.3 and moves the split to 1.0,
// and showing puts it back at 0.3.
void aplica_visible(pndispmovil_t* rec, qzbool visible)
{
    Panel_t* split = rec->panel_completo;
    Componente_t* divisor = tiene_divisor(rec) ? comp_getHijo(panel_getComp(split), hijo::divisor) : nullptr;
    comp_bloquea_redisponer(CIERTO);
    if (visible == CIERTO) {
        // Hiding never saves 0.0, so this value comes from the share given at creation. Shown at
        // 0.0 the first part would have no room, hence the small minimum.
        if (rec->proporcion == 0.0)
            rec->proporcion = proporcion_minima_al_mostrar;
        panel_set_visible_and_resize(rec->panel_ocultable, CIERTO);
        // With a close button the box and the part inside it are two panels, and the part may have
        // been hidden on its own before the build, so both are switched. Without the button both
        // calls act on the same panel.
        panel_set_visible_and_resize(parte_ocultable(rec), CIERTO);
        if (divisor != nullptr)
            comp_set_visible_and_resize(divisor, CIERTO);
        panel_cambiaPorcentajePanelMovil(split, rec->proporcion);
    } else {
        // Read before the split is moved below, which would overwrite it. An end position is not
        // saved: a split built already hidden starts at 0.0 or 1.0, and saving that would lose the
        // share asked for at creation.
        const double actual = panel_getPorcentajePanelMovil(split);
        if (actual != 0.0 && actual != 1.0)
            rec->proporcion = actual;
        panel_set_visible_and_resize(rec->panel_ocultable, FALSO);
        panel_set_visible_and_resize(parte_ocultable(rec), FALSO);
        if (divisor != nullptr)
            comp_set_visible_and_resize(divisor, FALSO);
        panel_cambiaPorcentajePanelMovil(split, proporcion_oculto(rec));
    }
    // Layout was held back so that the changes above cause one pass instead of several; it runs
    // here only if something asked for it meanwhile.
    comp_bloquea_redisponer(FALSO);
    if (comp_hay_que_redisponer_tras_desbloquear() == CIERTO)
        comp_redisponeDialogoComponente(panel_getComp(split), 0);
}

void receptor_cerrar(Evento_t*, pndispmovil_t* rec)
{
    REQUIRE_NOT_NULL(rec);
    pndispmovil_set_visible_panel_ocultable(rec, FALSO);
    // Runs after the part is hidden, so the callback already reads the new state. Hiding through a
    // toggle or a direct call does not run it.
    if (rec->callback_accion_tras_cerrar_panel_opc != nullptr)
        callback_nousar_lanza_void(rec->callback_accion_tras_cerrar_panel_opc);
}

void receptor_mostrar_ocultar(Evento_t* evento, pndispmovil_t* rec)
{
    REQUIRE_NOT_NULL(rec);
    pndispmovil_set_visible_panel_ocultable(rec, comp_estaMarcado(evtaccion_getComponente(evento)));
}

bool admite_callback(const pndispmovil_t* rec)
{
    REQUIRE_NOT_NULL_OR(rec, false);
    // A record takes one callback in its life; a second is refused, not swapped in.
    REQUIRE_TEXT_OR(rec->callback_accion_tras_cerrar_panel_opc == nullptr,
                    "pndispmovil->callback_accion_tras_cerrar_panel_opc == NULL", false);
    return true;
}

// The part with its close button: above it beside panels side by side, on
// its right beside panels one above the other.
Panel_t* crea_cerrable(pndispmovil_t* rec)
{
    Panel_t* boton = pnpanel_encapsula_panel_alineado(
        toolbar_panel_boton_aspecto_ribbon(
            "cerrar", u"", vk::action_receiver<receptor_cerrar>(rec), 0,
            imagen_nousar_carga_recurso(pndispmovil_icono_recurso_cerrar, 0, vk_modulo, "cerrar"), nullptr, 0,
            vk_tamano_ribbon::pequeno, vk_estilo_ribbon::plano, nullptr),
        pnpanel_alineacion::arriba_derecha_pegado);
    Panel_t* parte = parte_ocultable(rec);
    return rec->horizontal == CIERTO
               ? pnpanel_crea_en_bordes_2_norte_centro("cerrable", boton, parte, pnpanel_margen_celdas::sin_margen)
               : pnpanel_crea_en_bordes_2_centro_este("cerrable", parte, boton, pnpanel_margen_celdas::sin_margen);
}

} // namespace

pndispmovil_t* pndispmovil_crea_en_horizontal(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                              double proporcion_panel1, qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    return crea(CIERTO, nombre, panel1, panel2, proporcion_panel1, panel1_ocultable, tipo_divisor);
}

pndispmovil_t* pndispmovil_crea_en_vertical(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                            double proporcion_panel1, qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    return crea(FALSO, nombre, panel1, panel2, proporcion_panel1, panel1_ocultable, tipo_divisor);
}

Panel_t* pndispmovil_panel(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, nullptr);
    // The split can be built once per record. A second call is reported and answers null, since
    // the two panels already have their place in the first.
    REQUIRE_TEXT_OR(pndispmovil->panel_completo == nullptr, "pndispmovil->panel_completo == NULL", nullptr);
    REQUIRE_TEXT_OR(pndispmovil->panel_ocultable == nullptr, "pndispmovil->panel_ocultable == NULL", nullptr);
    pndispmovil_t* rec = pndispmovil;
    // A part hidden before the build starts at its hidden position, while `proporcion` keeps the
    // share for when it is first shown.
    const double inicial = rec->visible == CIERTO ? rec->proporcion : proporcion_oculto(rec);
    rec->panel_ocultable = rec->con_boton_cerrar == CIERTO ? crea_cerrable(rec) : parte_ocultable(rec);
    Panel_t* primero = rec->indice_ocultable == hijo::primero ? rec->panel_ocultable : rec->panel1;
    Panel_t* segundo = rec->indice_ocultable == hijo::segundo ? rec->panel_ocultable : rec->panel2;
    Panel_t* split =
        rec->horizontal == CIERTO
            ? pnpanel_crea_en_proporcion_horizontal(rec->nombre, primero, segundo, inicial, rec->tipo_divisor)
            : pnpanel_crea_en_proporcion_vertical(rec->nombre, primero, segundo, inicial, rec->tipo_divisor);
    rec->panel_completo = split;
    // The start position alone does not hide the part, its box or the divider, so the full hiding
    // step runs too. It needs `panel_completo` set just above.
    if (rec->visible != CIERTO)
        aplica_visible(rec, FALSO);
    // From here the record lives as long as the split's component, so pointers to it must not be
    // used after that.
    vk::tie(panel_getComp(split), rec);
    return split;
}

void pndispmovil_set_visible_panel_ocultable(pndispmovil_t* pndispmovil, qzbool visible)
{
    REQUIRE_NOT_NULL(pndispmovil);
    if (pndispmovil->visible == visible)
        return;
    if (pndispmovil->panel_completo == nullptr) {
        // With no split yet only the part's own visibility changes; the position is worked out
        // from `visible` at build time.
        if (Panel_t* parte = parte_ocultable(pndispmovil); parte != nullptr)
            panel_set_visible_and_resize(parte, visible);
    } else {
        aplica_visible(pndispmovil, visible);
    }
    // Stored before the toggles are updated, so a nested call with the same value would stop at
    // the comparison above.
    pndispmovil->visible = visible;
    if (pndispmovil->opciones != nullptr)
        for (uint32_t i = 0; i < arbmenu_numOpciones(pndispmovil->opciones); ++i)
            arbmenu_setPulsado(arbmenu_getOpcion(pndispmovil->opciones, i), visible);
}

qzbool pndispmovil_get_visible_panel_ocultable(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, FALSO);
    return pndispmovil->visible;
}

Componente_t* pndispmovil_get_comp_panel_ocultable(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, nullptr);
    if (pndispmovil->panel_completo == nullptr)
        return nullptr;
    // With a close button this is the component of the box, not of the part inside it.
    return comp_getHijo(panel_getComp(pndispmovil->panel_completo), indice_hijo_ocultable(pndispmovil));
}

qzbool pndispmovil_set_atributo_con_boton_cerrar(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, FALSO);
    // The box with the button is made during the build, so asking for it later is refused.
    REQUIRE_TEXT_OR(pndispmovil->panel_completo == nullptr, "pndispmovil->panel_completo == NULL", FALSO);
    pndispmovil->con_boton_cerrar = CIERTO;
    return CIERTO;
}

// Takes over `callback` in every case: a refused one is destroyed here, so the caller must not use
// it after the call.
void pndispmovil_set_callback_accion_tras_cerrar_panel(pndispmovil_t* pndispmovil, callback_t* callback)
{
    if (!admite_callback(pndispmovil)) {
        if (callback != nullptr)
            callback_nousar_destruye(&callback);
        return;
    }
    pndispmovil->callback_accion_tras_cerrar_panel_opc = callback;
}

ArbolMenu_t* pndispmovil_boton_mostrar_ocultar_panel_ocultable(pndispmovil_t* pndispmovil, const char* nombre,
                                                               const WCHAR* tooltip, Imagen_t* icono)
{
    if (pndispmovil == nullptr) {
        // The icon is taken over even on failure, so it is released before the null record is
        // reported.
        imagen_destruye_opcional(&icono);
        REQUIRE_NOT_NULL_OR(pndispmovil, nullptr);
    }
    ArbolMenu_t* opcion = arbmenu_creaOpcionConVisibilidad_u(
        nombre, u"", vk::action_receiver<receptor_mostrar_ocultar>(pndispmovil), 0, 0, icono, tooltip, CIERTO, 0, 0);
    // The new toggle starts in step with the current state; joining `opciones` below keeps it so
    // on later changes.
    arbmenu_setPulsado(opcion, pndispmovil->visible);
    if (pndispmovil->opciones == nullptr)
        pndispmovil->opciones = arbmenu_creaMenu_u("pndispmovil_opciones", u"");
    arbmenu_anade(pndispmovil->opciones, opcion);
    return opcion;
}
