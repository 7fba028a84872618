// Edit descriptions: the rows of an edit form and the settings between them,
// described before the form exists.
//
// Each creator returns a new description (`i_edit_t*`) that belongs to the
// caller until it is handed to a multi-row, a row array or a form; the form's
// panel owns it from then on and destroys it with the panel. Texts handed in
// are copied. A row that shows a value makes its control at once, bound to
// the caller's variable, which the toolkit writes when the dialog is
// accepted (never before, never on cancel); the variable must outlive the
// dialog. Out arguments may be null; when given they receive the control as
// soon as it is made.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

#include <ctime>

/// An edit description (opaque to applications).
struct i_edit_t;
struct callback_t;
/// How one magnitude is shown and entered, from the units library.
struct uso_unidad_t;
/// The units library's unit edit.
struct Editud2_t;

/// The caller's date, edited by the date rows.
using pnpanel_fecha_t = struct tm;

/// Own-conversion doubles: the caller's functions that make the unit in use,
/// its edit, its unit text and its width.
using pnpanel_func_crea_udusada_t = void* (*)();
using pnpanel_func_crea_edit_udusada_t = Componente_t* (*)(pnpanel_func_crea_udusada_t func_crea_udusada,
                                                           const char* nombre, const WCHAR* titulo, uint32_t reservado,
                                                           uint16_t num_caracteres, double* valor, void** edit_ud);
using pnpanel_func_dato_udusada_t = const WCHAR* (*)(pnpanel_func_crea_udusada_t func_crea_udusada);
using pnpanel_func_num_caracteres_udusada_t = uint16_t (*)(pnpanel_func_crea_udusada_t func_crea_udusada);
using pnpanel_func_editud_set_intervalo_t = void (*)(void* edit_ud, double minimo, double maximo);

/// Help sources that the application supplies.
using pnpanel_func_panel_ayuda_t = Panel_t* (*)();
using pnpanel_func_ayuda_documento_t = void* (*)();
using pnpanel_func_panel_documento_con_botones_t = Panel_t* (*)(void** documento);
using pnpanel_func_crea_panel_documento_con_tamanyo_t = Panel_t* (*)(void* visor, uint32_t ancho, uint32_t alto,
                                                                     uint32_t reservado);
using pnpanel_func_crea_visor_documento_t = void* (*)(void** documento);
using pnpanel_func_destruye_visor_documento_t = void (*)(void** visor);

// Multi-rows: rows kept together, spliced into the form in their order. The
// multi-row owns the rows appended to it.

VORMIKA_API i_edit_t* pnpanel_ed_multiedit_vacio();
/// Null arguments become null entries, which the form skips.
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_2(i_edit_t* e1, i_edit_t* e2);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_3(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_4(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_5(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_6(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_7(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_8(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7, i_edit_t* e8);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_9(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_10(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                              i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9, i_edit_t* e10);
/// Appends `edit` (null allowed) to the multi-row, which owns it from then on.
VORMIKA_API void pnpanel_append_multiedit(i_edit_t* edit_multiedit, i_edit_t* edit);
/// Appends every description of `*edits` in order, frees the array (not its
/// descriptions) and clears `*edits`.
VORMIKA_API void pnpanel_append_multiedits(i_edit_t* edit_multiedit, ArrPuntero* edits);

/// Opens a redisposition block on the form that laid the row out; null when
/// the row has not been laid out or its form's dialog is not open yet.
VORMIKA_API pnpanel_redisp_t* pnpanel_inicio_redisp_edit(i_edit_t* edit);

// Showing, hiding and enabling a row from outside, before the form is built
// or while its dialog runs. The row's own state is set by the rule of a
// visibility type for `estado`; it combines with the state the row's checks
// hand it, so a row hidden here stays hidden whatever its checks say. A hidden
// row is not validated on OK. Without a caller's redisposition block each
// call opens and closes one of its own. A null row does nothing.

/// Type 0: shown while `visible` is 1, and enabled.
VORMIKA_API void pnpanel_ed_set_visible(i_edit_t* edit, qzbool visible);
/// Type 1: the same, and the dialog re-laid out when the row hides.
VORMIKA_API void pnpanel_ed_set_visible_and_resize(i_edit_t* edit, qzbool visible);
/// Type 1 in the caller's block.
VORMIKA_API void pnpanel_ed_set_visible_and_resize_con_redisp(i_edit_t* edit, qzbool visible, pnpanel_redisp_t* redisp);
/// Type 4: shown, and enabled while `activo` is 1.
VORMIKA_API void pnpanel_ed_set_activo(i_edit_t* edit, qzbool activo);
/// The caller's type; the enabled state is left alone by the types that do
/// not decide it. `redisp` may be null.
VORMIKA_API void pnpanel_ed_set_visible_ex(i_edit_t* edit, qzbool estado, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                           pnpanel_redisp_t* redisp);
/// The rule of `tipo` for `estado` applied to one component at once.
VORMIKA_API void pnpanel_aplica_tipo_visibilidad_a_comp(Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                        qzbool estado);
/// `comp` follows `check` by `tipo` from now on: at once, whenever the check
/// changes and whenever the dialog is shown.
VORMIKA_API void pnpanel_append_receptores_tipo_visibilidad_a_componente(Componente_t* check, Componente_t* comp,
                                                                         pnpanel_tipo_visibilidad_check_edit_t tipo);

/// The row's main edit component: its edit, check, button or panel (null
/// for settings, titles, lines and separations; for a multi-row, the first
/// of its rows that has one). The component stays the toolkit's.
VORMIKA_API Componente_t* pnpanel_ed_get_comp_edicion_principal(i_edit_t* edit);

// Settings: descriptions that change how the rows after them are laid out.

VORMIKA_API i_edit_t* pnpanel_ed_set_tipo_alineacion_edits(pnpanel_tipo_alineacion_edits_t tipo);
VORMIKA_API i_edit_t* pnpanel_ed_ali_izquierda();
VORMIKA_API i_edit_t* pnpanel_ed_ali_izquierda_completo();
VORMIKA_API i_edit_t* pnpanel_ed_ali_izquierda_tabla();
VORMIKA_API i_edit_t* pnpanel_ed_set_pegado_alineacion_vertical(qzbool pegado);
VORMIKA_API i_edit_t* pnpanel_ed_set_centrado_en_la_vertical_edits_en_horizontal(qzbool centrado);
VORMIKA_API i_edit_t* pnpanel_ed_set_es_panel_redimensionable();
VORMIKA_API i_edit_t* pnpanel_ed_set_nivel_indentacion_edits(uint32_t nivel);
VORMIKA_API i_edit_t* pnpanel_ed_set_nivel_indentacion_derecha_edits(uint32_t nivel);
VORMIKA_API i_edit_t* pnpanel_ed_set_longitud_minima_textos(uint16_t longitud);
VORMIKA_API i_edit_t* pnpanel_ed_set_longitud_maxima_textos(uint16_t longitud);
VORMIKA_API i_edit_t* pnpanel_ed_set_longitud_maxima_textos_edits_const(uint16_t longitud);
VORMIKA_API i_edit_t* pnpanel_ed_set_en_negrita_textos_titulos(qzbool negrita);
/// Closes the open table without drawing anything.
VORMIKA_API i_edit_t* pnpanel_ed_separacion_virtual_rompe_tabla();

// Titles, lines, separations and ready panels.

/// The aspects of a title row: the font of its text and what the form draws
/// with it (a line or a plain line after the title, or a shaded cell).
namespace pnpanel_aspecto_titulo {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t con_linea = 1;
inline constexpr uint32_t con_linea_simple = 2;
inline constexpr uint32_t encabezado_con_linea_simple = 3;
inline constexpr uint32_t sombreado = 4;
inline constexpr uint32_t nota = 5;
} // namespace pnpanel_aspecto_titulo

/// A title row in a text aspect (0 to 5); a null title gives a row without
/// text. The bold forms need a title.
VORMIKA_API i_edit_t* pnpanel_ed_titulo_con_aspecto_u(const WCHAR* titulo, uint32_t aspecto);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_negrita_con_aspecto_u(const WCHAR* titulo, uint32_t aspecto);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_u(const WCHAR* titulo);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_negrita_u(const WCHAR* titulo);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_con_aspecto(const char* titulo, uint32_t aspecto);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_negrita_con_aspecto(const char* titulo, uint32_t aspecto);
VORMIKA_API i_edit_t* pnpanel_ed_titulo(const char* titulo);
VORMIKA_API i_edit_t* pnpanel_ed_titulo_negrita(const char* titulo);
/// Column titles over the value columns; no title may be null.
VORMIKA_API i_edit_t* pnpanel_ed_titulos_2columnas_u(const WCHAR* titulo1, const WCHAR* titulo2);
VORMIKA_API i_edit_t* pnpanel_ed_titulos_2columnas(const char* titulo1, const char* titulo2);
VORMIKA_API i_edit_t* pnpanel_ed_titulos_3columnas_u(const WCHAR* titulo1, const WCHAR* titulo2, const WCHAR* titulo3);
/// Separator lines; the last one also closes the open table.
VORMIKA_API i_edit_t* pnpanel_ed_linea_horizontal();
VORMIKA_API i_edit_t* pnpanel_ed_linea_horizontal_con_margen();
VORMIKA_API i_edit_t* pnpanel_ed_linea_horizontal_simple();
VORMIKA_API i_edit_t* pnpanel_ed_linea_horizontal_simple_con_margen();
VORMIKA_API i_edit_t* pnpanel_ed_linea_horizontal_simple_con_margen_rompe_tabla();
VORMIKA_API i_edit_t* pnpanel_ed_separacion_simple();
VORMIKA_API i_edit_t* pnpanel_ed_separacion_doble();
/// A row holding the caller's panel, which belongs to the form once laid
/// out; a null panel is a row the form leaves out.
VORMIKA_API i_edit_t* pnpanel_ed_panel(Panel_t* panel);
/// A tooltip panel of `ancho` characters per line; a null text is a row the
/// form leaves out.
VORMIKA_API i_edit_t* pnpanel_ed_panel_tooltip_u(const WCHAR* texto, uint16_t ancho);
VORMIKA_API i_edit_t* pnpanel_ed_panel_tooltip(const char* texto, uint16_t ancho);

// Row arrays and checks that govern rows.

/// Appends `edit` (null allowed) to the caller's array of descriptions.
VORMIKA_API void pnpanel_append_edit(ArrPuntero array, i_edit_t* edit);
/// The same; when `edit_check` is a check row, `edit` follows it first.
VORMIKA_API void pnpanel_append_edit_con_check_asociado(ArrPuntero array, i_edit_t* edit, i_edit_t* edit_check);
/// The row follows the check as the check's own companion does.
VORMIKA_API void pnpanel_ed_asocia_edit_a_check(i_edit_t* edit_check, i_edit_t* edit);
/// The row follows the check by the visibility type `tipo`; the check does
/// not own the row.
VORMIKA_API void pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(i_edit_t* edit_check, i_edit_t* edit,
                                                                     pnpanel_tipo_visibilidad_check_edit_t tipo);

// Title, units, width and tooltips. Images handed in belong to the row.

VORMIKA_API void pnpanel_ed_set_en_negrita_titulo(i_edit_t* edit);
VORMIKA_API void pnpanel_ed_set_en_negrita_unidades(i_edit_t* edit);
/// Shown in the title cell in place of the title; belongs to the form.
VORMIKA_API void pnpanel_ed_set_comp_titulo_especial(i_edit_t* edit, Componente_t* comp);
/// Shown in the units cell in place of the units text; belongs to the form.
VORMIKA_API void pnpanel_ed_set_comp_unidades_especial(i_edit_t* edit, Componente_t* comp);
/// Once per row.
VORMIKA_API void pnpanel_ed_set_icono_titulo(i_edit_t* edit, Imagen_t* icono);
/// Once per row.
VORMIKA_API void pnpanel_ed_set_imagen_titulo(i_edit_t* edit, Imagen_t* imagen);
/// A line under the title; changed at once on a laid-out row.
VORMIKA_API void pnpanel_ed_set_subtitulo_u(i_edit_t* edit, const WCHAR* texto, qzbool negrita);
VORMIKA_API void pnpanel_ed_set_subtitulo(i_edit_t* edit, const char* texto, qzbool negrita);
/// Kept for the title component the form makes (null clears it).
VORMIKA_API void pnpanel_ed_set_tooltip_titulo(i_edit_t* edit, const WCHAR* texto);
/// The row's own indentation level; VK_NINGUNO asks for its depth under the
/// checks that govern it. A null row is ignored.
VORMIKA_API void pnpanel_ed_set_nivel_indentacion(i_edit_t* edit, uint32_t nivel);
/// The smallest width of the row's edits, in characters (every row of a
/// multi-row).
VORMIKA_API void pnpanel_ed_set_num_min_caracteres_edit(i_edit_t* edit, uint16_t num_caracteres);
/// Tooltips of the main component, given at once.
VORMIKA_API void pnpanel_ed_set_tooltip(i_edit_t* edit, const WCHAR* texto);
VORMIKA_API void pnpanel_ed_set_tooltip_rango(i_edit_t* edit, const WCHAR* texto);
/// The field name that range tooltips and range errors use.
VORMIKA_API void pnpanel_ed_set_titulo_campo_para_tooltip_rango(i_edit_t* edit, const WCHAR* titulo);
/// The main component of a panel row (kinds 32 and 40).
VORMIKA_API void pnpanel_set_comp_edicion_principal_ed_panel(i_edit_t* ed_panel, Componente_t* comp);

// Additional button and panel, and the callbacks of button rows. Each is
// given once per row; callbacks and icons belong to the row from then on.

/// An image button beside the row running `callback`; written to
/// `out_boton` when given. It takes no focus: a press leaves the focus where
/// it was, and Tab passes it by.
VORMIKA_API void pnpanel_ed_set_boton_adicional_edit_u(i_edit_t* edit, Imagen_t* icono, const WCHAR* texto,
                                                       const WCHAR* texto_tooltip, callback_t* callback,
                                                       Componente_t** out_boton);
VORMIKA_API void pnpanel_ed_set_boton_adicional_edit(i_edit_t* edit, Imagen_t* icono, const char* texto,
                                                     const char* texto_tooltip, callback_t* callback,
                                                     Componente_t** out_boton);
/// The caller's own component as the additional button.
VORMIKA_API void pnpanel_ed_set_boton_adicional_comp_edit(i_edit_t* edit, Componente_t* comp);
/// An import button (the "previous" arrow); in a check row it follows the
/// check as the check's companion does.
VORMIKA_API void pnpanel_ed_set_boton_adicional_importacion_edit_u(i_edit_t* edit, const WCHAR* texto_tooltip,
                                                                   callback_t* callback, Componente_t** out_boton);
VORMIKA_API void pnpanel_ed_set_boton_adicional_importacion_edit(i_edit_t* edit, const char* texto_tooltip,
                                                                 callback_t* callback, Componente_t** out_boton);
VORMIKA_API void pnpanel_ed_set_tipo_visiblidad_check_boton_adicional(i_edit_t* edit,
                                                                      pnpanel_tipo_visibilidad_check_edit_t tipo);
/// Ticking the row's check also presses its additional button.
VORMIKA_API void pnpanel_ed_set_lanzar_boton_adicional_al_pulsar_check(i_edit_t* edit);
/// A panel beside the row; it belongs to the form once laid out.
VORMIKA_API void pnpanel_ed_set_panel_adicional_edit(i_edit_t* edit, Panel_t* panel);
VORMIKA_API void pnpanel_ed_set_tipo_visiblidad_check_panel_adicional(i_edit_t* edit,
                                                                      pnpanel_tipo_visibilidad_check_edit_t tipo);
VORMIKA_API void pnpanel_ed_set_callback_boton_edit(i_edit_t* edit, callback_t* callback);
VORMIKA_API void pnpanel_ed_set_callback_descripcion_boton_edit(i_edit_t* edit, callback_t* callback,
                                                                uint16_t max_caracteres);
VORMIKA_API void pnpanel_ed_set_callback_tooltip_boton_edit(i_edit_t* edit, callback_t* callback);
/// A free-standing additional button in a panel of its own, taking no focus;
/// the callback dies with the button.
VORMIKA_API Panel_t* pnpanel_panel_boton_adicional_ed(Imagen_t* icono, const WCHAR* texto, const WCHAR* texto_tooltip,
                                                      callback_t* callback, Componente_t** out_boton);

// Help. Set on a multi-row, help goes to its first visible row. Each source
// is given once; texts are copied unless said otherwise.

/// The text becomes the toolkit help of the main component (no button).
VORMIKA_API void pnpanel_ed_set_texto_ayuda_edit_u(i_edit_t* edit, const WCHAR* texto);
VORMIKA_API void pnpanel_ed_set_texto_ayuda_edit(i_edit_t* edit, const char* texto);
/// A help button that shows the text.
VORMIKA_API void pnpanel_ed_set_boton_ayuda_texto_edit_u(i_edit_t* edit, const WCHAR* texto);
VORMIKA_API void pnpanel_ed_set_boton_ayuda_texto_edit(i_edit_t* edit, const char* texto);
/// The same, taking the caller's text over.
VORMIKA_API void pnpanel_ed_set_boton_ayuda_texto_no_const_edit_u(i_edit_t* edit, WCHAR* texto);
VORMIKA_API void pnpanel_ed_set_boton_ayuda_texto_con_titulo_dialogo_edit_u(i_edit_t* edit, const WCHAR* texto,
                                                                            const WCHAR* titulo_dialogo);
/// A help button that shows the image (taken over).
VORMIKA_API void pnpanel_ed_set_boton_ayuda_imagen_edit(i_edit_t* edit, Imagen_t* imagen);
/// A help button that runs the callback (taken over) with the dialog.
VORMIKA_API void pnpanel_ed_set_boton_ayuda_panel_edit(i_edit_t* edit, callback_t* callback);
/// A help button that shows the panel the function makes.
VORMIKA_API void pnpanel_ed_set_boton_ayuda_func_panel_edit(i_edit_t* edit, pnpanel_func_panel_ayuda_t funcion);
/// The help button's own icon (taken over).
VORMIKA_API void pnpanel_ed_set_icono_boton_ayuda(i_edit_t* edit, Imagen_t* icono);
/// A help document shown in the application's sized viewer.
VORMIKA_API void pnpanel_nousar_ed_set_boton_ayuda_pnlvdocu_crea_panel_documento_con_tamanyo(
    i_edit_t* edit, pnpanel_func_ayuda_documento_t func_ayuda_documento,
    pnpanel_func_crea_panel_documento_con_tamanyo_t func_crea_panel_con_tamanyo,
    pnpanel_func_crea_visor_documento_t func_crea, pnpanel_func_destruye_visor_documento_t func_destruye,
    uint32_t ancho, uint32_t alto);
/// A help document shown in the application's panel with buttons.
VORMIKA_API void pnpanel_nousar_ed_set_boton_ayuda_pnvisdoc_panel_documento_con_botones(
    i_edit_t* edit, pnpanel_func_ayuda_documento_t func_ayuda_documento,
    pnpanel_func_panel_documento_con_botones_t func_panel_con_botones);
/// Whether the document dialog can be resized; a document must be set.
VORMIKA_API void pnpanel_ed_set_redimensionable_panel_documento(i_edit_t* edit, qzbool redimensionable);

// Status icon, spin box and texts that may not stay empty.

/// Once: the row gets a status cell.
VORMIKA_API void pnpanel_ed_set_con_icono_estado(i_edit_t* edit);
/// The statuses a row's status cell shows, each by its icon.
namespace pnpanel_estado_edit {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t error = 1;
inline constexpr uint32_t advertencia = 2;
inline constexpr uint32_t correcto = 3;
inline constexpr uint32_t cancelado = 4;
} // namespace pnpanel_estado_edit
/// Shows a status (0 none, 1 error, 2 warning, 3 ok, 4 cancelled) with a
/// tooltip, replacing the one shown.
VORMIKA_API void pnpanel_ed_muestra_icono_estado(i_edit_t* edit, uint32_t estado, const WCHAR* texto_tooltip);
/// A spin box beside a number edit; nothing in a 64-bit process.
VORMIKA_API void pnpanel_ed_set_con_spinbox(i_edit_t* edit);
/// OK is refused while the row's text is empty (text rows only).
VORMIKA_API void pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(i_edit_t* edit);
/// The same on any text component; `titulo` is kept by address and must
/// outlive the dialog.
VORMIKA_API void pnpanel_set_comp_texto_no_puede_quedar_vacio(Componente_t* comp, const WCHAR* titulo);
