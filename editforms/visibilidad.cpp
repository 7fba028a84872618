// How form rows follow the checks that govern them, the application's own
// show, hide, enable and disable, and the multi-rows that hold them.
//
// A row keeps two states: the one handed to it from outside (by the form, a
// multi-row or a governing check) and its own (set by the application). What
// its components show is always the combination of both, recomputed whenever
// one of them changes; so a check never re-enables a row the application
// disabled, and a row hidden by its check hides the rows it governs in turn.
#include "composition/pnpanel_checks.h"
#include "editforms/formulario_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

// Computes what the components of a row show and passes it down to the rows below it. A change
// enters through a check handler or through one of the two apply functions, which update the row's
// assigned or own state. The combined state then goes to the row's component lists, to the rows
// its check governs, or to the rows of a multi-row. Those rows take it as their assigned state and
// repeat the process, so one change runs down the whole tree.
VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

// The defaults are neutral in a combination: joined with any other state, they leave it as it is.
struct Estado
{
    qzbool visible = CIERTO;
    qzbool con_resize = FALSO;
    qzbool activo = CIERTO;
};

// Visible and enabled need both sides, while resizing needs only one. A visible row without
// resizing joined with a hidden one that has it gives hidden with resizing.
Estado combina(Estado a, Estado b)
{
    return {a.visible != FALSO && b.visible != FALSO ? CIERTO : FALSO,
            a.con_resize == CIERTO || b.con_resize == CIERTO ? CIERTO : FALSO,
            a.activo != FALSO && b.activo != FALSO ? CIERTO : FALSO};
}

Estado asignado(const i_edit_t* e)
{
    return {e->visible_asignado, e->con_resize_asignado, e->activo_asignado};
}

Estado efectivo(const i_edit_t* e)
{
    return combina(asignado(e), {e->visible_propio, e->con_resize_propio, e->activo_propio});
}

/// The rule of a type for a check state, with the enabled flag forced.
Estado regla(pnpanel_tipo_visibilidad_check_edit_t tipo, qzbool marcado)
{
    // The defaults stand for whatever the call below leaves unwritten.
    Estado s;
    vk::pnpanel::pnpanel_estado_tipo_visibilidad(tipo, CIERTO, marcado, &s.visible, &s.con_resize, &s.activo);
    return s;
}

void pnpanel_aplica_visibilidad_edcomponente(i_edcomponente_t* edcomp, Estado s)
{
    REQUIRE_NOT_NULL(edcomp);
    // Only a component that is hidden without resizing takes the plain call; showing one, or
    // hiding it with resizing, goes through the call that also resizes.
    if (s.con_resize == CIERTO || s.visible != FALSO)
        comp_set_visible_and_resize(edcomp->comp, s.visible);
    else
        comp_setVisible(edcomp->comp, FALSO);
    // Follows visibility, so a hidden component is not marked for analysis at the end.
    comp_set_analizable_al_finalizar(edcomp->comp, s.visible);
    if (edcomp->activable == CIERTO)
        comp_setActivo(edcomp->comp, s.activo);
}

void aplica_a_lista(ArrPuntero lista, Estado s)
{
    const uint32_t n = lista != nullptr ? arr_NumElemsPuntero(lista) : 0;
    for (uint32_t i = 0; i < n; ++i)
        pnpanel_aplica_visibilidad_edcomponente(
            static_cast<i_edcomponente_t*>(arr_GetPunteroConTipo(lista, i, i_tag_edcomponente)), s);
}

qzbool marcado_de(const i_edit_t* e)
{
    return e->entidad_ed_check.comp_check != nullptr ? comp_estaMarcado(e->entidad_ed_check.comp_check) : FALSO;
}

// The first list follows the row alone. In a check row the second list also obeys the check: with
// a rule that disables when unmarked, the first list stays enabled while the second is disabled.
void pnpanel_aplica_visibilidad_componentes_edit(i_edit_t* edit, Estado s)
{
    REQUIRE_NOT_NULL(edit);
    aplica_a_lista(edit->edcomponentes1, s);
    if (edit->edcomponentes2 == nullptr)
        return;
    if (i_es_edit_check(edit) == CIERTO)
        aplica_a_lista(edit->edcomponentes2,
                       combina(s, regla(edit->entidad_ed_check.tipo_visibilidad_edcomponentes2, marcado_de(edit))));
    else
        aplica_a_lista(edit->edcomponentes2, s);
}

i_edit_t* fila_de(ArrPuntero filas, uint32_t i)
{
    return static_cast<i_edit_t*>(arr_GetPunteroConTipo(filas, i, i_tag_edit));
}

/// The number of governed rows must match the number of their types.
bool asociados_coherentes(i_edit_t* edit_check)
{
    const EntidadEdCheck& ch = edit_check->entidad_ed_check;
    const uint32_t num_edits_asociados = arr_NumElemsPuntero(ch.edits_asociados);
    // Rows and types are parallel arrays read with the same index; if their lengths differ, no
    // governed row is touched.
    REQUIRE_TEXT_OR(
        num_edits_asociados == arr_NumElemsULong(ch.tipo_visibilidad_edits_asociados),
        "num_edits_asociados == arr_NumElemsEnum(edit_check->entidad_ed_check.tipo_visibilidad_edits_asociados, "
        "pnpanel_tipo_visibilidad_check_edit_t)",
        false);
    return true;
}

/// Hands every governed row the rule of its type on the check, within the
/// check row's effective state `base`.
void aplica_a_asociados(i_edit_t* edit_check, Estado base)
{
    if (!asociados_coherentes(edit_check))
        return;
    const EntidadEdCheck& ch = edit_check->entidad_ed_check;
    const qzbool marcado = marcado_de(edit_check);
    const uint32_t n = arr_NumElemsPuntero(ch.edits_asociados);
    for (uint32_t i = 0; i < n; ++i) {
        i_edit_t* fila = fila_de(ch.edits_asociados, i);
        if (fila == nullptr)
            continue;
        // Joining with the check row's state keeps a marked check from showing its rows while its
        // own row is hidden. The call below goes on to the rows governed by that row, so it ends
        // only if no check governs itself, directly or through others.
        const Estado s = combina(regla(arr_GetULong(ch.tipo_visibilidad_edits_asociados, i), marcado), base);
        pnpanel_aplica_estado_edit(fila, s.visible, s.con_resize, s.activo);
    }
}

// Hands the same state to each row, from last to first. A row's own state survives, as only its
// assigned one is replaced.
void aplica_a_filas_de_multiedit(i_edit_t* multi, Estado s)
{
    const uint32_t n = multi->edits != nullptr ? arr_NumElemsPuntero(multi->edits) : 0;
    for (uint32_t i = n; i-- > 0;)
        if (i_edit_t* fila = fila_de(multi->edits, i))
            pnpanel_aplica_estado_edit(fila, s.visible, s.con_resize, s.activo);
}

void pnpanel_receptor_edits_asociados_check(Evento_t*, i_edit_t* edit_check)
{
    REQUIRE_NOT_NULL(edit_check);
    // The changes to all governed rows are made between this start and the matching end.
    pnpanel_redisp_t* redisp = pnpanel_inicio_redisp_edit(edit_check);
    aplica_a_asociados(edit_check, efectivo(edit_check));
    pnpanel_fin_redisp(&redisp);
}

// Like the handler above, but for a list of components instead of whole rows; the check is passed
// in and need not belong to the row.
void pnpanel_receptor_visibilidad_fila_edit(Evento_t*, Componente_t* check, i_edit_t* edit, ArrPuntero lista,
                                            pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(edit);
    aplica_a_lista(lista, combina(regla(tipo, comp_estaMarcado(check)), efectivo(edit)));
}

} // namespace

void vk::edit::pnpanel_aplica_estado_edit(i_edit_t* edit, qzbool visible, qzbool con_resize, qzbool activo)
{
    REQUIRE_NOT_NULL(edit);
    // The assigned state must be stored first, because the effective one is computed from it.
    edit->visible_asignado = visible;
    edit->con_resize_asignado = con_resize;
    edit->activo_asignado = activo;
    const Estado s = efectivo(edit);
    // A multi-row only passes the state on to its rows; its own component lists are not touched.
    if (edit->tipo == i_MULTIEDIT) {
        aplica_a_filas_de_multiedit(edit, s);
        return;
    }
    pnpanel_aplica_visibilidad_componentes_edit(edit, s);
    if (i_es_edit_check(edit) == CIERTO && edit->entidad_ed_check.edits_asociados != nullptr)
        aplica_a_asociados(edit, s);
}

// Changes the row's own state and recomputes it. With a null redisp the function opens and closes
// one itself; otherwise the caller closes the one it passed, and closing the null local does not
// affect it.
void vk::edit::pnpanel_aplica_tipo_visibilidad_edit(i_edit_t* edit, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                    qzbool forzar_activo, qzbool estado, pnpanel_redisp_t* redisp)
{
    REQUIRE_NOT_NULL(edit);
    pnpanel_redisp_t* propio = nullptr;
    if (redisp == nullptr)
        propio = pnpanel_inicio_redisp_edit(edit);
    else if (edit->panel_edits != nullptr && panel_esta_creado(edit->panel_edits) == CIERTO)
        redisp->comp = panel_getComp(edit->panel_edits);
    // A local copy, so the row's enabled flag changes only when the rule reports that it has one
    // to give.
    qzbool activo = edit->activo_propio;
    if (vk::pnpanel::pnpanel_estado_tipo_visibilidad(tipo, forzar_activo, estado, &edit->visible_propio,
                                                     &edit->con_resize_propio, &activo))
        edit->activo_propio = activo;
    // The assigned state is left as it was: a multi-row passes its new effective state to its
    // rows, and other rows are applied again with the values they already hold.
    if (edit->tipo == i_MULTIEDIT)
        aplica_a_filas_de_multiedit(edit, efectivo(edit));
    else
        pnpanel_aplica_estado_edit(edit, edit->visible_asignado, edit->con_resize_asignado, edit->activo_asignado);
    pnpanel_fin_redisp(&propio);
}

void vk::edit::pnpanel_asocia_edits_a_check(i_edit_t* edit_check)
{
    REQUIRE_NOT_NULL(edit_check);
    Componente_t* check = edit_check->entidad_ed_check.comp_check;
    REQUIRE_NOT_NULL(check);
    vk::follow_check<pnpanel_receptor_edits_asociados_check>(check, edit_check);
    // Run once by hand so that the rows match the check from the start; both arrays must therefore
    // be filled before this call.
    pnpanel_receptor_edits_asociados_check(nullptr, edit_check);
}

void vk::edit::pnpanel_asocia_fila_edit_a_check(Componente_t* check, i_edit_t* edit, ArrPuntero lista,
                                                pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(check);
    REQUIRE_NOT_NULL(edit);
    // The list pointer is kept for later changes of the check, so the list must live as long as
    // the check can fire.
    vk::follow_check<pnpanel_receptor_visibilidad_fila_edit>(check, check, edit, lista, tipo);
    pnpanel_receptor_visibilidad_fila_edit(nullptr, check, edit, lista, tipo);
}
