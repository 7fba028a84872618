// Adjustments of a made description: row arrays, checks that govern rows,
// title and units, tooltips, widths, additional buttons and panels, status
// icon and spin box.
#include "editforms/edit_rasgos.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/ambira.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit.h"

#include <iterator>

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

using vk::Wide;

// The tag stored with the pointer is the one the readers ask for in arr_GetPunteroConTipo, so rows
// must enter the array with it.
void pnpanel_append_edit(ArrPuntero array, i_edit_t* edit)
{
    REQUIRE_NOT_NULL(array);
    arr_AppendPunteroConTipo(array, edit, i_tag_edit);
}

// Ties the row to its check only when both exist and the second really is a check; otherwise the
// row is added without the tie and nothing is reported.
void pnpanel_append_edit_con_check_asociado(ArrPuntero array, i_edit_t* edit, i_edit_t* edit_check)
{
    if (edit != nullptr && edit_check != nullptr && i_es_edit_check(edit_check) == CIERTO)
        pnpanel_ed_asocia_edit_a_check(edit_check, edit);
    pnpanel_append_edit(array, edit);
}

// The associated row takes the visibility type the check uses for its own components; the longer
// variant allows a different one for each row.
void pnpanel_ed_asocia_edit_a_check(i_edit_t* edit_check, i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit_check);
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(edit_check, edit,
                                                        edit_check->entidad_ed_check.tipo_visibilidad_edcomponentes2);
}

// Records a row governed by the check in two parallel arrays: the type at an index belongs to the
// row at the same index. Appending to one without the other would pair rows with the wrong type.
void pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(i_edit_t* edit_check, i_edit_t* edit,
                                                         pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(edit_check);
    // A null row is accepted as nothing to do, and this comes before the test that the first
    // argument is a check.
    if (edit == nullptr)
        return;
    REQUIRE(i_es_edit_check(edit_check) == CIERTO);
    auto& c = edit_check->entidad_ed_check;
    // Both arrays are created at the first association, so they are either both null or both
    // present.
    if (c.edits_asociados == nullptr) {
        REQUIRE_NULL(edit_check->entidad_ed_check.tipo_visibilidad_edits_asociados);
        c.edits_asociados.reset(arr_CreaPunteroConTipo(0, i_tag_edit));
        c.tipo_visibilidad_edits_asociados.reset(arr_CreaULong(0));
    }
    arr_AppendPunteroConTipo(c.edits_asociados, edit, i_tag_edit);
    // Arrays of values have no append: grow by copy, keeping both parallel.
    const uint32_t n = arr_NumElemsULong(c.tipo_visibilidad_edits_asociados);
    // With two types stored, the new array has three places: 0 and 1 are copied and 2 gets the new
    // type.
    ArrULong tipos = arr_CreaULong(n + 1);
    for (uint32_t i = 0; i < n; ++i)
        arr_SetULong(tipos, i, arr_GetULong(c.tipo_visibilidad_edits_asociados, i));
    arr_SetULong(tipos, n, tipo);
    // Replaces the old array last, because the loop above still reads from it.
    c.tipo_visibilidad_edits_asociados.reset(tipos);
}

void pnpanel_ed_set_en_negrita_titulo(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    edit->en_negrita_titulo = CIERTO;
}

void pnpanel_ed_set_en_negrita_unidades(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    edit->en_negrita_unidades = CIERTO;
}

// Only the pointer is kept, and a later call replaces it, unlike the title's icon and image, which
// can be set once.
void pnpanel_ed_set_comp_titulo_especial(i_edit_t* edit, Componente_t* comp)
{
    REQUIRE_NOT_NULL(edit);
    edit->comp_titulo_especial = comp;
}

void pnpanel_ed_set_comp_unidades_especial(i_edit_t* edit, Componente_t* comp)
{
    REQUIRE_NOT_NULL(edit);
    edit->comp_unidades_especial = comp;
}

void pnpanel_ed_set_icono_titulo(i_edit_t* edit, Imagen_t* icono)
{
    REQUIRE_NOT_NULL(edit);
    // A second icon is refused, so the pointer already stored is never overwritten.
    REQUIRE_NULL(edit->icono_titulo);
    edit->icono_titulo = icono;
}

void pnpanel_ed_set_imagen_titulo(i_edit_t* edit, Imagen_t* imagen)
{
    REQUIRE_NOT_NULL(edit);
    // The image has its own slot, apart from the icon, so a title may be given both.
    REQUIRE_NULL(edit->imagen_titulo);
    edit->imagen_titulo = imagen;
}

namespace {

// Layer numbers within panel_capas_subtitulo; they must agree with the layers of that panel.
inline constexpr uint32_t capa_subtitulo_simple = 0;
inline constexpr uint32_t capa_subtitulo_negrita = 1;

} // namespace

// Works both before and after the panel is built: the text and its weight are always stored, and
// an existing subtitle is updated at once.
void pnpanel_ed_set_subtitulo_u(i_edit_t* edit, const WCHAR* texto, qzbool negrita)
{
    REQUIRE_NOT_NULL(edit);
    auto& s = edit->subtitulo;
    s.texto.reset(vk::copy_or_null(texto));
    s.en_negrita = negrita;
    // Without a layered panel there is nothing on display to update, so storing is all that is
    // done; a null text stops here as well.
    if (s.panel_capas_subtitulo == nullptr || s.texto == nullptr)
        return;
    // Plain and bold are separate components in separate layers, so changing the weight means
    // writing to the other component and showing its layer.
    const bool en_negrita = negrita == CIERTO;
    Componente_t* sttext = en_negrita ? s.comp_sttext_negrita : s.comp_sttext_simple;
    if (sttext != nullptr)
        comp_setTexto_u(sttext, s.texto);
    dispcapa_muestraCapa(s.panel_capas_subtitulo, en_negrita ? capa_subtitulo_negrita : capa_subtitulo_simple);
}

// The converted text lives only until the call ends, which is enough because the wide version
// stores a copy.
void pnpanel_ed_set_subtitulo(i_edit_t* edit, const char* texto, qzbool negrita)
{
    pnpanel_ed_set_subtitulo_u(edit, Wide{texto}, negrita);
}

// Stores a copy in the description, whereas pnpanel_ed_set_tooltip acts directly on the edit's
// component. A null text leaves the title without a tooltip.
void pnpanel_ed_set_tooltip_titulo(i_edit_t* edit, const WCHAR* texto)
{
    REQUIRE_NOT_NULL(edit);
    edit->tooltip_titulo.reset(vk::copy_or_null(texto));
}

// A null row is ignored without a report, unlike in the neighbouring setters.
void pnpanel_ed_set_nivel_indentacion(i_edit_t* edit, uint32_t nivel)
{
    if (edit != nullptr)
        edit->nivel_indentacion = nivel;
}

// Finds where the width is kept from the traits of the row's type: a multiple row passes it on to
// its rows, a row of doubles sets each one, and others use their single field.
void pnpanel_ed_set_num_min_caracteres_edit(i_edit_t* edit, uint16_t n)
{
    REQUIRE_NOT_NULL(edit);
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    // A type without traits is reported and nothing is changed.
    if (r == nullptr) {
        REPORT_UNHANDLED();
        return;
    }
    // Calls itself for each contained row, so every one gets the width in the way its own type
    // requires, even if it is a multiple row too.
    if (r->clase == ClaseEdit::multi) {
        const uint32_t num = arr_NumElemsPuntero(edit->edits);
        for (uint32_t i = 0; i < num; ++i) {
            auto* fila = static_cast<i_edit_t*>(arr_GetPunteroConTipo(edit->edits, i, i_tag_edit));
            REQUIRE_NOT_NULL(fila);
            pnpanel_ed_set_num_min_caracteres_edit(fila, n);
        }
        return;
    }
    // A row can hold several doubles, and all get the same width: with three of them and a width
    // of 8, three entries become 8.
    if (r->valor == SitioValor::doble) {
        for (uint32_t k = 0; k < r->num_doubles; ++k)
            edit->entidad_ed_double[k].num_caracteres = n;
        return;
    }
    // Rows without an edit of their own keep no width.
    if (uint16_t* ancho = campos_valor(edit).num_caracteres)
        *ancho = n;
}

// Acts on the row's main edit component and stores nothing in the description, so the text is not
// there to be applied to a component made later.
void pnpanel_ed_set_tooltip(i_edit_t* edit, const WCHAR* texto)
{
    REQUIRE_NOT_NULL(edit);
    comp_setToolTip_u(pnpanel_ed_get_comp_edicion_principal(edit), texto);
}

// Uses the component's range tooltip, which is set separately from the general one.
void pnpanel_ed_set_tooltip_rango(i_edit_t* edit, const WCHAR* texto)
{
    REQUIRE_NOT_NULL(edit);
    comp_setTooltipRango_u(pnpanel_ed_get_comp_edicion_principal(edit), texto);
}

void pnpanel_ed_set_titulo_campo_para_tooltip_rango(i_edit_t* edit, const WCHAR* titulo)
{
    REQUIRE_NOT_NULL(edit);
    comp_setTituloCampo_ParaTooltipRango(pnpanel_ed_get_comp_edicion_principal(edit), titulo);
}

void pnpanel_set_comp_edicion_principal_ed_panel(i_edit_t* ed_panel, Componente_t* comp)
{
    REQUIRE_NOT_NULL(ed_panel);
    // Only these two kinds of row have their main component chosen by the caller; the check keeps
    // entidad_ed_panel of other kinds from being written.
    REQUIRE(ed_panel->tipo == i_EDIT_PANEL || ed_panel->tipo == i_EDIT_STTEXT_Y_PANEL);
    ed_panel->entidad_ed_panel.comp_edicion_principal = comp;
}

// Additional button and panel.

void pnpanel_ed_set_boton_adicional_edit_u(i_edit_t* edit, Imagen_t* icono, const WCHAR* texto,
                                           const WCHAR* texto_tooltip, callback_t* callback, Componente_t** out_boton)
{
    REQUIRE_NOT_NULL(edit);
    // A row has room for one additional button. A non-null comp_boton marks it as taken, whether
    // the button was made here or supplied by the caller.
    REQUIRE_NULL(edit->boton_adicional.comp_boton);
    auto& b = edit->boton_adicional;
    // The two texts are copied, so the caller may release its own after the call; the icon and the
    // callback are kept as pointers.
    b.texto_boton.reset(vk::copy_or_null(texto));
    b.texto_tooltip_boton.reset(vk::copy_or_null(texto_tooltip));
    b.icono_boton = icono;
    b.callback_boton = callback;
    // The button is created now and not when the row is laid out, and storing it is what marks the
    // place as taken.
    b.comp_boton = pnpanel_crea_boton_edit("bot_adi", FALSO, out_boton);
}

void pnpanel_ed_set_boton_adicional_edit(i_edit_t* edit, Imagen_t* icono, const char* texto, const char* texto_tooltip,
                                         callback_t* callback, Componente_t** out_boton)
{
    pnpanel_ed_set_boton_adicional_edit_u(edit, icono, Wide{texto}, Wide{texto_tooltip}, callback, out_boton);
}

// Takes a component made by the caller as the additional button; text, icon and callback stay
// unset, as they are the component's own concern.
void pnpanel_ed_set_boton_adicional_comp_edit(i_edit_t* edit, Componente_t* comp)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE_NULL(edit->boton_adicional.comp_boton);
    edit->boton_adicional.comp_boton = comp;
}

void pnpanel_ed_set_boton_adicional_importacion_edit_u(i_edit_t* edit, const WCHAR* texto_tooltip, callback_t* callback,
                                                       Componente_t** out_boton)
{
    REQUIRE_NOT_NULL(edit);
    // Tested here as well as in the function called below, so that a refused call does not load
    // the icon first.
    REQUIRE_NULL(edit->boton_adicional.comp_boton);
    Imagen_t* icono = imagen_nousar_carga_recurso(icono_recurso_f_ant, 0, vk_modulo, "f_ant");
    // The null text makes this a button with an icon and no label.
    pnpanel_ed_set_boton_adicional_edit_u(edit, icono, nullptr, texto_tooltip, callback, out_boton);
    // Multiple rows and types beyond the last known one are ruled out before asking whether the
    // row is a check. On a check, the button then follows the same visibility type as the check's
    // components.
    if (edit->tipo != i_MULTIEDIT && edit->tipo <= i_tipo_edit::ultimo && i_es_edit_check(edit) == CIERTO)
        edit->entidad_ed_check.tipo_visibilidad_boton_adicional =
            edit->entidad_ed_check.tipo_visibilidad_edcomponentes2;
}

void pnpanel_ed_set_boton_adicional_importacion_edit(i_edit_t* edit, const char* texto_tooltip, callback_t* callback,
                                                     Componente_t** out_boton)
{
    pnpanel_ed_set_boton_adicional_importacion_edit_u(edit, Wide{texto_tooltip}, callback, out_boton);
}

void pnpanel_ed_set_tipo_visiblidad_check_boton_adicional(i_edit_t* edit, pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE(i_es_edit_check(edit) == CIERTO);
    // The button must be attached before its visibility is chosen; calling in the other order is
    // refused.
    REQUIRE(i_es_edit_con_boton_adicional(edit) == CIERTO);
    edit->entidad_ed_check.tipo_visibilidad_boton_adicional = tipo;
}

void pnpanel_ed_set_lanzar_boton_adicional_al_pulsar_check(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE(i_es_edit_check(edit) == CIERTO);
    // Needs both parts in place, the check that is pressed and the button it launches, so it is
    // called after the button is attached.
    REQUIRE(i_es_edit_con_boton_adicional(edit) == CIERTO);
    edit->lanzar_boton_adicional_al_pulsar_check = CIERTO;
}

void pnpanel_ed_set_panel_adicional_edit(i_edit_t* edit, Panel_t* panel)
{
    REQUIRE_NOT_NULL(edit);
    // One additional panel per row; a second one is refused instead of replacing the first.
    REQUIRE_NULL(edit->panel_adicional);
    edit->panel_adicional = panel;
}

void pnpanel_ed_set_tipo_visiblidad_check_panel_adicional(i_edit_t* edit, pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE(i_es_edit_check(edit) == CIERTO);
    // The panel must already be attached, as with the additional button.
    REQUIRE(i_es_edit_con_panel_adicional(edit) == CIERTO);
    edit->entidad_ed_check.tipo_visibilidad_panel_adicional = tipo;
}

void pnpanel_ed_set_callback_boton_edit(i_edit_t* edit, callback_t* callback)
{
    REQUIRE_NOT_NULL(edit);
    // The button's callbacks can each be set once; a second call does not replace the first.
    REQUIRE_NULL(edit->entidad_ed_boton.callback_boton);
    edit->entidad_ed_boton.callback_boton = callback;
}

// The callback that supplies the description and the maximum length of its text are set together,
// so neither can be left from an earlier call.
void pnpanel_ed_set_callback_descripcion_boton_edit(i_edit_t* edit, callback_t* callback, uint16_t max_caracteres)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE_NULL(edit->entidad_ed_boton.callback_descripcion_boton);
    edit->entidad_ed_boton.callback_descripcion_boton = callback;
    edit->entidad_ed_boton.max_caracteres_descripcion = max_caracteres;
}

void pnpanel_ed_set_callback_tooltip_boton_edit(i_edit_t* edit, callback_t* callback)
{
    REQUIRE_NOT_NULL(edit);
    REQUIRE_NULL(edit->entidad_ed_boton.callback_tooltip_u_boton);
    edit->entidad_ed_boton.callback_tooltip_u_boton = callback;
}

namespace {

// Passes the dialog of the event to the callback. A null callback is allowed, and pressing the
// button then does nothing.
void boton_adicional_pulsado(Evento_t* evento, callback_t* callback)
{
    if (callback != nullptr)
        callback_nousar_lanza_void_dato(callback, dialogo_getDialogoAccion(evento));
}

} // namespace

// Makes the same kind of button as a row's additional one, but ready in a panel of its own and
// without any row description.
Panel_t* pnpanel_panel_boton_adicional_ed(Imagen_t* icono, const WCHAR* texto, const WCHAR* texto_tooltip,
                                          callback_t* callback, Componente_t** out_boton)
{
    Componente_t* boton = pnpanel_crea_boton_edit("bot_adi", FALSO, out_boton);
    // Ties the callback's destruction to the button, because the receiver added below uses the
    // pointer for as long as the button can be pressed.
    if (callback != nullptr)
        rcpcomun_nousar_destruyeDatoAsociadoCallback(boton, callback);
    if (icono != nullptr)
        boton_setIcono(boton, icono);
    if (texto != nullptr)
        comp_setTexto_u(boton, texto);
    if (texto_tooltip != nullptr)
        comp_setToolTip_u(boton, texto_tooltip);
    vk::on_action<boton_adicional_pulsado>(boton, callback);
    // The horizontal box keeps the button at its own size, on the left and centred vertically,
    // when the surrounding panel is larger.
    Panel_t* panel = panel_creaConDisposicion("encap", dispcaja_creaCajaHorizontal());
    panel_anade(panel, boton);
    panel_alinearPegado(panel, vk_alinea::centro_vertical);
    panel_alinear(panel, vk_alinea::izquierda);
    return panel;
}

// Status icon.

namespace {

struct IconoEstado
{
    vk_func_icono_t builder;
    const char* nombre;
};

// The position is the state number that pnpanel_ed_muestra_icono_estado receives: 0 empty, 1
// error, 2 warning, 3 ok, 4 cancel. Reordering the entries would change the icon of every caller.
inline constexpr IconoEstado iconos_estado[] = {
    {icono_recurso_vacio, "vacio"}, {icono_recurso_error, "error"},   {icono_recurso_warning, "warning"},
    {icono_recurso_ok, "ok"},       {icono_recurso_cancel, "cancel"},
};

} // namespace

void pnpanel_ed_set_con_icono_estado(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    // To be called once per row; a second call would replace the panel that may already be in use.
    REQUIRE(edit->datos_estado.con_icono_estado == FALSO);
    edit->datos_estado.con_icono_estado = CIERTO;
    // A dynamic panel lets the icon change later without rebuilding the row. It starts with no
    // icon.
    edit->datos_estado.panel_estado = panel_crea_dinamico("est");
}

void pnpanel_ed_muestra_icono_estado(i_edit_t* edit, uint32_t estado, const WCHAR* texto_tooltip)
{
    REQUIRE_NOT_NULL(edit);
    // The panel that receives the icon exists only after pnpanel_ed_set_con_icono_estado.
    REQUIRE(edit->datos_estado.con_icono_estado == CIERTO);
    // With five icons, states 0 to 4 are valid; 5 or more is reported and the current icon stays.
    if (estado >= std::size(iconos_estado)) {
        REPORT_UNHANDLED();
        return;
    }
    const IconoEstado& i = iconos_estado[estado];
    // Each call makes a new icon component, with its own tooltip, and puts it in the dynamic panel
    // in place of the previous content.
    Componente_t* icono = sttext_creaIcono(imagen_nousar_carga_recurso(i.builder, 0, vk_modulo, i.nombre));
    comp_setToolTip_u(icono, texto_tooltip);
    panel_cambia_panel_dinamico(edit->datos_estado.panel_estado, pnpanel_encapsula_pegado(icono));
}

// Spin box: only a 32-bit process shows one.

void pnpanel_ed_set_con_spinbox(i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit);
    // A 64-bit process returns without a report, so callers need not test the platform themselves.
    if (machine_es_imagen_de_64bits() == CIERTO)
        return;
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    if (r == nullptr) {
        REPORT_UNHANDLED();
        return;
    }
    const CamposValor v = campos_valor(edit);
    // Types without a spin box are skipped silently, and a row that already has one keeps it, so
    // repeating the call does no harm.
    if (!r->con_spin || *v.comp_spin != nullptr)
        return;
    // The spin box is tied to the edit inside the row's component, so that component must exist by
    // now and be of the class that matches the value's type.
    switch (r->valor) {
    case SitioValor::ulong_:
        *v.comp_spin = spin_crea_con_edit_ulong_asociado("spin", editulon_getEditULong(*v.comp_edit));
        return;
    case SitioValor::ushort_:
        *v.comp_spin = spin_crea_con_edit_ushort_asociado("spin", editusho_getEditUShort(*v.comp_edit));
        return;
    // Doubles have three cases: with a unit the spin box works on the unit edit, with a conversion
    // function none is made, and otherwise it works on the plain double edit.
    case SitioValor::doble:
        if (v.doble->convers.uso_unidad != nullptr)
            *v.comp_spin = spin_crea_con_editud2_asociado("spin", editud2_getEditud2(*v.comp_edit));
        else if (v.doble->convers.func_crea_udusada ==
                 nullptr) // an own-conversion edit is the caller's: nothing to step
            *v.comp_spin = spin_crea_con_edit_doble_asociado("spin", editdoub_getEditDouble(*v.comp_edit));
        return;
    // Reached if a type is marked as having a spin box but its kind of value has no case here; a
    // new kind needs one above.
    default: REPORT_UNHANDLED();
    }
}
