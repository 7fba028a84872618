// Option groups as edit-form rows, and the choice of one string of a list.
#include "options/radiogru_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"

using namespace vk::radiogru;

// Turns an option group into a row of an edit form, laid out vertically, horizontally or as a
// popup, and builds choices of one string from a list out of the same kind of group. A row builder
// first checks the group, then decides whether the title belongs to the form or to the group, and
// finally wraps the group's panel as a row. String choices edit a position held in a box, not the
// string itself; the accepted event turns that position back into text and replaces the caller's
// string. The list and the address of the caller's string must therefore still be valid when the
// panel is accepted.
VK_MODULO("radiogru (VORMIKA.DLL)")

/// The strings of an ANSI string choice, as wide copies, and the chosen one.
struct i_datos_panel_cadena_t
{
    // Read again when the choice is accepted, so it has to live as long as the panel and keep its
    // order.
    vk::OwnedTexts cadenas;
    /// Written in place by the choice's box.
    WCHAR* cadena = nullptr;
    // Address of the caller's own string, replaced on acceptance; the destructor leaves it alone.
    char** cadena_caller = nullptr;
    // Frees the working wide string, which is a raw pointer; the list is released by its own
    // member type.
    ~i_datos_panel_cadena_t() { widestr_nousar_destruye(&cadena, "radiogru", __LINE__); }
};
VK_TYPE_TAG(i_datos_panel_cadena_t);

namespace {

/// Rows are aligned as asked unless some option brings a panel.
uint32_t radiogru_alineacion_ed_segun_vormika(radiogru_t* grupo, uint32_t pedida)
{
    // With a request of 2, a group without option panels gives 2 and one with any panel gives 0.
    return hay_panel(grupo) ? 0 : pedida;
}

// Row with a title column. The group's control becomes the row's main edit component, because the
// panel as a whole is not what the user edits. The title is also set as the field name for the
// range tooltip, even when it is null, so a caller passing null has to set that name afterwards.
i_edit_t* radiogru_crea_ed_sttext_y_panel(const WCHAR* titulo, Panel_t* panel, uint32_t alineacion, radiogru_t* grupo)
{
    i_edit_t* fila = pnpanel_ed_sttext_y_panel_u(titulo, panel, alineacion);
    pnpanel_set_comp_edicion_principal_ed_panel(fila, comp_control(grupo));
    pnpanel_ed_set_titulo_campo_para_tooltip_rango(fila, titulo);
    return fila;
}

// Row without a title column: the title is not shown here and serves as the field name for the
// tooltip. A null or empty title leaves that name unset.
i_edit_t* radiogru_crea_ed_panel(const WCHAR* titulo, Panel_t* panel, radiogru_t* grupo)
{
    i_edit_t* fila = pnpanel_ed_panel(panel);
    pnpanel_set_comp_edicion_principal_ed_panel(fila, comp_control(grupo));
    if (widestr_nousar_hay_texto(titulo) == CIERTO)
        pnpanel_ed_set_titulo_campo_para_tooltip_rango(fila, titulo);
    return fila;
}

/// Clears the group's title so that the form's title column holds it.
void limpia_titulo(radiogru_t* grupo)
{
    radiogru_set_titulo_u(grupo, nullptr, titulo::texto);
}

// Builds a two-option group over a qzbool, the first option standing for 0 and the second for 1,
// then hands it to the vertical or horizontal row builder. The title type matters for the vertical
// layout alone, as the horizontal one takes none. The caller may pass a null address if it does
// not need the group.
i_edit_t* radiogru_crea_ed_qzbool_falso_cierto(const WCHAR* titulo, qzbool* item, const WCHAR* falso,
                                               Imagen_t* icono_falso, const WCHAR* cierto, Imagen_t* icono_cierto,
                                               bool vertical, uint32_t tipo_titulo, radiogru_t** grupo_out)
{
    radiogru_t* grupo = radiogru_nousar_crea_qzbool("ed", item, nullptr, nullptr, "QZBOOL");
    radiogru_nousar_anade_u(grupo, "FALSO", icono_falso, falso, nullptr, nullptr, nullptr, ninguno, ninguno, 0, nullptr,
                            nullptr, nullptr, nullptr, "QZBOOL");
    radiogru_nousar_anade_u(grupo, "CIERTO", icono_cierto, cierto, nullptr, nullptr, nullptr, ninguno, ninguno, 1,
                            nullptr, nullptr, nullptr, nullptr, "QZBOOL");
    radiogru_set_ancho_max_texto(grupo, 120);
    if (grupo_out != nullptr)
        *grupo_out = grupo;
    return vertical ? radiogru_ed_vertical_u(titulo, grupo, tipo_titulo) : radiogru_ed_horizontal_u(titulo, grupo);
}

// Finds the starting position by a linear search, so with duplicates the first match wins. A null
// string, or one not in the list, gives 0, which is also the position of the first entry. With the
// list "Rojo", "Azul" and the string "azul", an exact search gives 0 and one that ignores case
// gives 1.
uint32_t radiogru_posicion_cadena(ArrCADENA_u cadenas, const WCHAR* cadena, bool exacta)
{
    if (cadena == nullptr)
        return 0;
    const uint32_t n = arr_NumElemsCADENA_u(cadenas);
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* c = arr_GetCADENA_u(cadenas, i);
        if (exacta ? widestr_iguales(c, cadena) == CIERTO
                   : widestr_nousar_cadenas_iguales_may_o_min(c, cadena) == CIERTO)
            return i;
    }
    return 0;
}

// Replaces the caller's string with a copy of the entry at the chosen position. With 3 entries,
// position 2 copies the last one, while position 3 leaves the string as it was; so does an empty
// list, whose starting position of 0 has no entry behind it.
void radiogru_acepta_cadena(Evento_t*, ArrCADENA_u cadenas, pnpanel_datos_panel_ulong_t* caja, WCHAR** cadena)
{
    if (arr_NumElemsCADENA_u(cadenas) == 0 || caja->valor >= arr_NumElemsCADENA_u(cadenas))
        return;
    // The caller gets its own copy, so the list keeps ownership of its entries. The old string is
    // released after the copy exists.
    WCHAR* nueva = vk::copy_or_null(arr_GetCADENA_u(cadenas, caja->valor));
    widestr_nousar_destruye(cadena, "radiogru", __LINE__);
    *cadena = nueva;
}

// Second half of accepting an ANSI choice: converts the working wide string, already updated by
// radiogru_acepta_cadena, and puts it in place of the caller's string.
void radiogru_acepta_cadena_ansi(Evento_t*, i_datos_panel_cadena_t* datos)
{
    // With no entries nothing could be chosen, so the caller's string stays as it is instead of
    // being replaced by one converted to wide and back.
    if (arr_NumElemsCADENA_u(datos->cadenas) == 0)
        return;
    char* copia = cad_copia_cadena(vk::Ansi{datos->cadena});
    qzarstr_destruye(datos->cadena_caller);
    *datos->cadena_caller = copia;
}

/// The group of a string choice and the box of the chosen position, which
/// the caller's component takes over.
radiogru_t* grupo_de_cadenas(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena, bool exacta,
                             pnpanel_datos_panel_ulong_t** caja)
{
    *caja = pnpanel_crea_datos_panel_ulong(radiogru_posicion_cadena(cadenas, *cadena, exacta));
    // The group edits the field inside the box directly, so the box must outlive the group's use
    // of it.
    radiogru_t* grupo = radiogru_nousar_crea_ulong(nombre, &(*caja)->valor, nullptr, nullptr, "ULONG");
    const uint32_t n = arr_NumElemsCADENA_u(cadenas);
    // Each option's value is its index in the list, which is what lets the accept handler use the
    // box's value as a position.
    for (uint32_t i = 0; i < n; ++i)
        radiogru_nousar_anade_u(grupo, nombre, nullptr, arr_GetCADENA_u(cadenas, i), nullptr, nullptr, nullptr, ninguno,
                                ninguno, i, nullptr, nullptr, nullptr, nullptr, "ULONG");
    return grupo;
}

// Both arguments are checked before the box and the group are created, so a failed check returns
// null with nothing to release and without writing the group's address.
Panel_t* radiogru_crea_seleccion_cadena(const char* nombre, bool exacta, ArrCADENA_u cadenas, WCHAR** cadena,
                                        radiogru_t** grupo_out)
{
    REQUIRE_TEXT_OR(cadena != nullptr, "(cadena_seleccionada) != NULL", nullptr);
    REQUIRE_NOT_NULL_OR(cadenas, nullptr);
    pnpanel_datos_panel_ulong_t* caja = nullptr;
    radiogru_t* grupo = grupo_de_cadenas(nombre, cadenas, cadena, exacta, &caja);
    if (grupo_out != nullptr)
        *grupo_out = grupo;
    Panel_t* panel = radiogru_panel_popup(grupo);
    // The handler receives the list, the box and the caller's address, and does its work at
    // acceptance; until then the caller's string keeps its old value.
    vk::on_event<radiogru_acepta_cadena>(panel_getComp(panel), vk_evento::aceptado, cadenas, caja, cadena);
    // Ties the box to the panel's component, the same one that carries the handler reading it.
    pnpanel_comp_destruye_datos_panel_ulong(panel_getComp(panel), caja);
    return panel;
}

i_edit_t* radiogru_ed_seleccion_cadena(const char* nombre, const WCHAR* titulo, ArrCADENA_u cadenas, WCHAR** cadena,
                                       radiogru_t** grupo_out, bool exacta)
{
    // A local variable receives the group because the row needs its control even when the caller
    // does not ask for the group.
    radiogru_t* grupo = nullptr;
    Panel_t* panel = radiogru_crea_seleccion_cadena(nombre, exacta, cadenas, cadena, &grupo);
    if (panel == nullptr)
        return nullptr;
    if (grupo_out != nullptr)
        *grupo_out = grupo;
    // The test is for null, not for text: an empty title still gets a title column.
    return titulo != nullptr ? radiogru_crea_ed_sttext_y_panel(titulo, panel, 1, grupo)
                             : radiogru_crea_ed_panel(titulo, panel, grupo);
}

} // namespace

// Places the title according to its type: in the form's title column, inside the group, or in a
// row of its own above the options. The group must pass the validity check, otherwise the result
// is null.
i_edit_t* radiogru_ed_vertical_u(const WCHAR* titulo, radiogru_t* grupo, uint32_t tipo_titulo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    // Without a title there is nothing to place, but the group still receives the title type.
    if (titulo == nullptr) {
        radiogru_set_titulo_u(grupo, nullptr, tipo_titulo);
        return radiogru_crea_ed_panel(titulo, radiogru_panel_vertical_con_panel_capas_abajo(grupo), grupo);
    }
    switch (tipo_titulo) {
    case titulo::texto:
    case titulo::negrita:
        return radiogru_crea_ed_sttext_y_panel(titulo, radiogru_panel_vertical_con_panel_capas_abajo(grupo), 0, grupo);
    // These types are drawn by the group itself, so the text goes to the group and the row has no
    // title column; the title still reaches the tooltip.
    case titulo::negrita_sombreado:
    case titulo::grupo:
    case titulo::grupo_con_borde:
    case titulo::grupo_indentado:
        radiogru_set_titulo_u(grupo, titulo, tipo_titulo);
        return radiogru_crea_ed_panel(titulo, radiogru_panel_vertical_con_panel_capas_abajo(grupo), grupo);
    // The title becomes a separate row, joined with the options' row into one multiple edit. The
    // group's own title is cleared first so that it does not appear twice.
    case titulo::encima:
    case titulo::encima_indentado:
    case titulo::encima_negrita:
    case titulo::encima_negrita_indentado: {
        limpia_titulo(grupo);
        // Relies on the numeric order of the constants: both bold types must be equal to or above
        // encima_negrita, and the two plain ones below it. Keep that order when adding a type.
        const bool negrita = tipo_titulo >= titulo::encima_negrita;
        i_edit_t* fila_titulo = negrita ? pnpanel_ed_titulo_negrita_u(titulo) : pnpanel_ed_titulo_u(titulo);
        i_edit_t* fila =
            radiogru_crea_ed_sttext_y_panel(nullptr, radiogru_panel_vertical_con_panel_capas_abajo(grupo), 0, grupo);
        // The row was created with a null title, which also set a null field name, so the real one
        // is put in here.
        pnpanel_ed_set_titulo_campo_para_tooltip_rango(fila, titulo);
        return pnpanel_ed_multiedit_2(fila_titulo, fila);
    }
    // An unknown type is reported, yet the caller still gets a usable row, with the title as field
    // name for the tooltip.
    default:
        REPORT_UNHANDLED();
        return radiogru_crea_ed_panel(titulo, radiogru_panel_vertical_con_panel_capas_abajo(grupo), grupo);
    }
}

i_edit_t* radiogru_ed_vertical(const char* titulo, radiogru_t* grupo, uint32_t tipo_titulo)
{
    // The wide text is a temporary that lasts until the whole call has finished, so it covers the
    // building of the row.
    return radiogru_ed_vertical_u(vk::Wide{titulo}, grupo, tipo_titulo);
}

// Lays the options out in a single line, with the layers container to their right. The requested
// alignment of 2 drops to 0 as soon as an option brings a panel.
i_edit_t* radiogru_ed_horizontal_u(const WCHAR* titulo, radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    limpia_titulo(grupo);
    Panel_t* panel = radiogru_crea_panel_con_capas(grupo, {.num_filas = 1,
                                                           .contenedor = contenedor::capas,
                                                           .tipo_linea = linea::sin_linea,
                                                           .posicion = posicion::derecha_centrado});
    if (titulo != nullptr)
        return radiogru_crea_ed_sttext_y_panel(titulo, panel, radiogru_alineacion_ed_segun_vormika(grupo, 2), grupo);
    return radiogru_crea_ed_panel(titulo, panel, grupo);
}

i_edit_t* radiogru_ed_horizontal(const char* titulo, radiogru_t* grupo)
{
    return radiogru_ed_horizontal_u(vk::Wide{titulo}, grupo);
}

i_edit_t* radiogru_ed_horizontal_u_capas_abajo_sin_linea_separacion(const WCHAR* titulo, radiogru_t* grupo,
                                                                    uint32_t tipo_titulo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    // The group shows the title here, so the form's title column is not used.
    radiogru_set_titulo_u(grupo, titulo, tipo_titulo);
    return radiogru_crea_ed_panel(
        titulo, radiogru_panel_horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes(grupo), grupo);
}

// The layers go to the right of the popup, within the same row, and the alignment stays at 1
// whether or not options bring panels.
i_edit_t* radiogru_ed_popup_u(const WCHAR* titulo, radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    limpia_titulo(grupo);
    Panel_t* panel = radiogru_panel_popup_con_capas_derecha(grupo);
    if (titulo != nullptr)
        return radiogru_crea_ed_sttext_y_panel(titulo, panel, 1, grupo);
    return radiogru_crea_ed_panel(titulo, panel, grupo);
}

i_edit_t* radiogru_ed_popup(const char* titulo, radiogru_t* grupo)
{
    return radiogru_ed_popup_u(vk::Wide{titulo}, grupo);
}

namespace {

// Puts the popup and its layers in two rows joined as one edit. A null help text means no help
// button.
i_edit_t* popup_capas_abajo(const WCHAR* titulo, const WCHAR* ayuda, radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    limpia_titulo(grupo);
    Panel_t* capas = nullptr;
    Panel_t* panel = radiogru_panel_popup_con_capas(grupo, &capas);
    i_edit_t* fila1 = radiogru_crea_ed_sttext_y_panel(titulo, panel, 1, grupo);
    if (ayuda != nullptr)
        pnpanel_ed_set_boton_ayuda_texto_edit_u(fila1, ayuda);
    // The null title leaves the title column empty, so the layers sit under the popup and not
    // under its title. Alignment 1 becomes 0 if an option has a panel.
    i_edit_t* fila2 = pnpanel_ed_sttext_y_panel_u(nullptr, capas, radiogru_alineacion_ed_segun_vormika(grupo, 1));
    return pnpanel_ed_multiedit_2(fila1, fila2);
}

// Returns the popup row and hands the layers back as a separate row, for the caller to place where
// it wants. When the group is not valid, the result is null and ed_capas is not written.
i_edit_t* popup_con_ed_capas(const WCHAR* titulo, radiogru_t* grupo, i_edit_t** ed_capas, bool importacion,
                             const WCHAR* tooltip, callback_t* accion)
{
    if (!valido(grupo, __LINE__)) {
        // The callback was handed over with the call, so it has to be released here, as no button
        // will take it.
        callback_nousar_destruye(&accion);
        return nullptr;
    }
    // Without the address the row is built without a container, so that
    // the group is not lost with the caller.
    REPORT_TEXT_UNLESS(ed_capas != nullptr, "(ed_capas) != NULL");
    limpia_titulo(grupo);
    Panel_t* capas = nullptr;
    Panel_t* panel = radiogru_panel_popup_con_capas(grupo, ed_capas != nullptr ? &capas : nullptr);
    if (ed_capas != nullptr)
        *ed_capas = pnpanel_ed_panel(capas);
    // Only the variant with the import button adapts its alignment to the option panels; the plain
    // one always uses 1.
    i_edit_t* fila = radiogru_crea_ed_sttext_y_panel(
        titulo, panel, importacion ? radiogru_alineacion_ed_segun_vormika(grupo, 1) : 1, grupo);
    if (importacion)
        pnpanel_ed_set_boton_adicional_importacion_edit_u(fila, tooltip, accion, nullptr);
    return fila;
}

} // namespace

i_edit_t* radiogru_ed_popup_capas_abajo_u(const WCHAR* titulo, radiogru_t* grupo)
{
    return popup_capas_abajo(titulo, nullptr, grupo);
}

i_edit_t* radiogru_ed_popup_capas_abajo(const char* titulo, radiogru_t* grupo)
{
    return radiogru_ed_popup_capas_abajo_u(vk::Wide{titulo}, grupo);
}

i_edit_t* radiogru_ed_popup_capas_abajo_con_boton_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda, radiogru_t* grupo)
{
    // popup_capas_abajo takes a null help text as a request for no button, so null is replaced
    // here and this row gets its button in either case.
    return popup_capas_abajo(titulo, ayuda != nullptr ? ayuda : u"", grupo);
}

i_edit_t* radiogru_ed_popup_con_ed_capas_u(const WCHAR* titulo, radiogru_t* grupo, i_edit_t** ed_capas)
{
    return popup_con_ed_capas(titulo, grupo, ed_capas, false, nullptr, nullptr);
}

i_edit_t* radiogru_ed_popup_con_ed_capas_y_boton_importacion_u(const WCHAR* titulo, radiogru_t* grupo,
                                                               i_edit_t** ed_capas, const WCHAR* tooltip,
                                                               callback_t* accion)
{
    return popup_con_ed_capas(titulo, grupo, ed_capas, true, tooltip, accion);
}

// The check box takes the place of the title, so the group's own title is cleared. With a group
// that is not valid the function returns null before comp_check is passed on.
i_edit_t* radiogru_ed_check_y_popup_u(const char* nombre_check, const WCHAR* titulo_check, qzbool* valor_check,
                                      pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad, radiogru_t* grupo,
                                      Componente_t** comp_check)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    limpia_titulo(grupo);
    return pnpanel_ed_check_y_panel_u(nombre_check, titulo_check, valor_check, tipo_visibilidad, comp_check,
                                      radiogru_panel_popup_con_capas_derecha(grupo), 1);
}

i_edit_t* radiogru_ed_horizontal_qzbool_falso_cierto_u(const WCHAR* titulo, qzbool* item, const WCHAR* texto_falso,
                                                       const WCHAR* texto_cierto, radiogru_t** grupo)
{
    // The title type passed here has no effect, since the horizontal layout does not use it.
    return radiogru_crea_ed_qzbool_falso_cierto(titulo, item, texto_falso, nullptr, texto_cierto, nullptr, false,
                                                titulo::texto, grupo);
}

i_edit_t* radiogru_ed_vertical_qzbool_falso_cierto_con_iconos_u(const WCHAR* titulo, qzbool* item,
                                                                const WCHAR* texto_falso, Imagen_t* icono_falso,
                                                                const WCHAR* texto_cierto, Imagen_t* icono_cierto,
                                                                uint32_t tipo_titulo, radiogru_t** grupo)
{
    return radiogru_crea_ed_qzbool_falso_cierto(titulo, item, texto_falso, icono_falso, texto_cierto, icono_cierto,
                                                true, tipo_titulo, grupo);
}

i_edit_t* radiogru_ed_seleccion_de_cadenas_u(const char* nombre, const WCHAR* titulo, ArrCADENA_u cadenas,
                                             WCHAR** cadena, radiogru_t** grupo)
{
    // Exact comparison: a current string that differs only in case counts as not found, and the
    // choice starts at the first entry.
    return radiogru_ed_seleccion_cadena(nombre, titulo, cadenas, cadena, grupo, true);
}

i_edit_t* radiogru_ed_seleccion_de_cadenas_MayMin_u(const char* nombre, const WCHAR* titulo, ArrCADENA_u cadenas,
                                                    WCHAR** cadena, radiogru_t** grupo)
{
    return radiogru_ed_seleccion_cadena(nombre, titulo, cadenas, cadena, grupo, false);
}

Panel_t* radiogru_panel_seleccion_cadena_u(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena, radiogru_t** grupo)
{
    return radiogru_crea_seleccion_cadena(nombre, true, cadenas, cadena, grupo);
}

Panel_t* radiogru_panel_seleccion_cadena_MayMin_u(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena)
{
    return radiogru_crea_seleccion_cadena(nombre, false, cadenas, cadena, nullptr);
}

// Wraps the wide string choice for ANSI callers. The list and the current string are converted
// into a data block, the wide choice works on that block, and a second handler carries the result
// back to the caller.
Panel_t* radiogru_panel_seleccion_cadena(const char* nombre, ArrCADENA cadenas, char** cadena)
{
    // Checked here as well as in the wide version, because the string is read and the data block
    // created before that version is called.
    REQUIRE_TEXT_OR(cadena != nullptr, "(cadena_seleccionada) != NULL", nullptr);
    REQUIRE_NOT_NULL_OR(cadenas, nullptr);
    auto* datos = vk::make<i_datos_panel_cadena_t>();
    datos->cadenas.reset(arr_CreaCADENA_u(0));
    const uint32_t n = arr_NumElemsCADENA(cadenas);
    for (uint32_t i = 0; i < n; ++i)
        arr_AppendCADENA_u(datos->cadenas, vk::Wide{arr_GetCADENA(cadenas, i)});
    datos->cadena = glifora2_ANSI_a_UNICODE(*cadena);
    datos->cadena_caller = cadena;
    Panel_t* panel = radiogru_crea_seleccion_cadena(nombre, true, datos->cadenas, &datos->cadena, nullptr);
    // This handler reads the string that the wide choice's handler writes, so it is registered
    // after it, on the same component and event.
    vk::on_event<radiogru_acepta_cadena_ansi>(panel_getComp(panel), vk_evento::aceptado, datos);
    // Binds the data block to the panel's component, since both handlers use it for as long as the
    // panel can be accepted.
    vk::tie(panel_getComp(panel), datos);
    return panel;
}

// Same choice as the popup panel, with exact comparison, but shown as a selection box. There is no
// panel to hang things on, so the group's control carries both the accept handler and the position
// box.
CajaSeleccion_t* radiogru_cajasel_seleccion_cadena_u(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena,
                                                     radiogru_t** grupo_out)
{
    REQUIRE_TEXT_OR(cadena != nullptr, "(cadena_seleccionada) != NULL", nullptr);
    REQUIRE_NOT_NULL_OR(cadenas, nullptr);
    pnpanel_datos_panel_ulong_t* caja = nullptr;
    radiogru_t* grupo = grupo_de_cadenas(nombre, cadenas, cadena, true, &caja);
    CajaSeleccion_t* resultado = radiogru_convierte_a_cajasel(grupo);
    Componente_t* comp = comp_control(grupo);
    vk::on_event<radiogru_acepta_cadena>(comp, vk_evento::aceptado, cadenas, caja, cadena);
    pnpanel_comp_destruye_datos_panel_ulong(comp, caja);
    if (grupo_out != nullptr)
        *grupo_out = grupo;
    return resultado;
}
