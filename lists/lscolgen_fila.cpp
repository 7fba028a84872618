// What a typed column does for a whole row: the dialog behind a cell button,
// per-cell tooltips and the check that a row may be accepted. These always
// find the structure through the row's pointer at the column's offset.
#include "lists/lscolgen_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "platform/velkit/dialogo.h"
#include "platform/velkit/receptor.h"

VK_MODULO("lscolgen (VORMIKA.DLL)")

namespace {

constexpr const char* nombre_dialogo_boton = "edita_como_boton";

void lscolgen_pulsa_boton_celda(Evento_t* evento, lscolgen_t* columna_generica, uint64_t offset_estructura)
{
    REQUIRE_NOT_NULL(columna_generica);
    REQUIRE_NOT_NULL(columna_generica->callback_para_celda_boton);
    REQUIRE(columna_generica->se_establece_como_boton == CIERTO);
    Lista_t* lista = lista_getLista(evtaccion_getComponente(evento));
    REQUIRE_NOT_NULL(lista);
    const uint32_t fila = lista_getIndiceSeleccionado(lista);
    if (fila == VK_NINGUNO)
        return;
    // A row that reaches no structure has nothing to edit.
    void* sub = vk::lscolgen::subestructura_de_fila(columna_generica, lista, fila, offset_estructura);
    if (sub == nullptr)
        return;
    auto* panel =
        static_cast<Panel_t*>(callback_nousar_lanza_puntero_dato(columna_generica->callback_para_celda_boton, sub));
    if (panel == nullptr)
        return;
    if (dlgokcan_lanzaDialogoAceptado_u(nombre_dialogo_boton, dialogo_getDialogoAccion(evento),
                                        columna_generica->titulo, panel, FALSO) == vk_respuesta_aceptar)
        lista_filaActualizar(lista, fila);
}

WCHAR* lscolgen_tooltip_celda(uint32_t* fila, Lista_t* lista, uint64_t offset_estructura, lscolgen_t* columna_generica)
{
    REQUIRE_NOT_NULL_OR(fila, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica->func_tooltip, nullptr);
    // A row outside the list, or one that reaches no structure, has no tooltip.
    void* sub = vk::lscolgen::subestructura_de_fila(columna_generica, lista, *fila, offset_estructura);
    return sub != nullptr ? columna_generica->func_tooltip(sub) : nullptr;
}

} // namespace

ReceptorAccion_t* vk::lscolgen::receptor_boton_celda(lscolgen_t* columna_generica, size_t offset_estructura)
{
    return vk::action_receiver<lscolgen_pulsa_boton_celda>(columna_generica, static_cast<uint64_t>(offset_estructura));
}

qzbool vk::lscolgen::es_boton_visible(void* dato, uint32_t fila)
{
    auto* columna_generica = static_cast<lscolgen_t*>(dato);
    REQUIRE_NOT_NULL_OR(columna_generica, FALSO);
    REQUIRE_NOT_NULL_OR(columna_generica->func_es_boton_visible_en_celda, FALSO);
    return columna_generica->func_es_boton_visible_en_celda(dato, fila);
}

void vk::lscolgen::pon_tooltip_celda(lscolgen_t* columna_generica, size_t offset_estructura, Lista_t* lista,
                                     Columna_t* columna)
{
    REQUIRE_NOT_NULL(columna_generica->func_tooltip);
    REQUIRE_TEXT_OR(columna_generica->tooltip_opcional == nullptr, "columna_generica->tooltip_opcional == NULL", );
    // The first value is the slot the list fills with the row's address.
    callback_t* cb = vk::callback<lscolgen_tooltip_celda>(nullptr, lista, static_cast<uint64_t>(offset_estructura),
                                                          columna_generica);
    lista_columnaSetTooltipParaCelda_u(columna, &cb);
}

qzbool lscolgen_se_puede_finalizar_fila(lscolgen_t* columna_generica, Lista_t* lista, uint32_t fila, void* dato)
{
    REQUIRE_NOT_NULL_OR(columna_generica, FALSO);
    if (columna_generica->func_se_puede_finalizar == nullptr)
        return CIERTO;
    void* sub = vk::lscolgen::subestructura_de_fila(columna_generica, lista, fila, columna_generica->offset_estructura);
    return columna_generica->func_se_puede_finalizar(sub, dato);
}
