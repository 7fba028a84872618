// Option groups: one variable of the caller (an unsigned value or a
// boolean) chosen among options, each option carrying one value.
//
// The caller creates a group with the address of its variable, adds the
// options one by one, sets how it looks, then builds it once: as a panel
// (radios, group panels, a drop-down or pictures), as an edit-form row or as
// a bare drop-down. Until then the group is the caller's; the built panel,
// row or drop-down owns it afterwards and frees it when it dies. The
// variable is written only when the dialog is accepted, never on cancel; a
// dialog with nothing valid chosen stays open and says why. Images handed in
// are taken over; texts are copied and may be null. Every function reports a
// null group as an internal error.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

struct radiogru_t;
struct i_edit_t;
struct callback_t;
struct CajaSeleccion_t;

/// An option's text from its value: a constant ANSI text; a new ANSI text,
/// which the group frees; a constant wide text; a new wide text, which the
/// group takes over.
using radiogru_func_texto_t = const char* (*)(uint32_t valor);
using radiogru_func_texto_alloc_t = char* (*)(uint32_t valor);
using radiogru_func_texto_u_t = const WCHAR* (*)(uint32_t valor);
using radiogru_func_texto_alloc_u_t = WCHAR* (*)(uint32_t valor);
/// Whether something shows for a value.
using radiogru_func_visible_t = qzbool (*)(uint32_t valor);

/// Options of this value stand for "none of the others": a bound value that
/// no option holds selects it.
inline constexpr uint32_t radiogru_valor_ninguno = 0xFFFFFFFFu;

// ---------------------------------------------------------------------------
// Creation. `nombre` names the group's components; `nombre_dato` names the
// type of the bound variable and must be repeated, equal, by every later
// call that asks for it. Both are copied. Without a text function the
// options show the texts they are given; a boolean group's options without
// one show "Yes" for 1 and "No" for 0.

VORMIKA_API radiogru_t* radiogru_nousar_crea_ulong(const char* nombre, uint32_t* item, radiogru_func_texto_t func_texto,
                                                   radiogru_func_texto_alloc_t func_texto_alloc,
                                                   const char* nombre_dato);
VORMIKA_API radiogru_t* radiogru_nousar_crea_ulong_u(const char* nombre, uint32_t* item,
                                                     radiogru_func_texto_u_t func_texto_u,
                                                     radiogru_func_texto_alloc_u_t func_texto_alloc_u,
                                                     const char* nombre_dato);
/// With a default value ("return to default") and a program-level variable,
/// written on accept with the value the user saved as program value.
VORMIKA_API radiogru_t* radiogru_nousar_crea_ulong_con_valores_por_defecto(const char* nombre, uint32_t* item,
                                                                           uint32_t valor_defecto,
                                                                           uint32_t* item_valor_programa,
                                                                           radiogru_func_texto_t func_texto,
                                                                           const char* nombre_dato);
VORMIKA_API radiogru_t* radiogru_nousar_crea_ulong_con_valores_por_defecto_u(
    const char* nombre, uint32_t* item, uint32_t valor_defecto, uint32_t* item_valor_programa,
    radiogru_func_texto_u_t func_texto_u, radiogru_func_texto_alloc_u_t func_texto_alloc_u, const char* nombre_dato);
VORMIKA_API radiogru_t* radiogru_nousar_crea_qzbool(const char* nombre, qzbool* item, radiogru_func_texto_t func_texto,
                                                    radiogru_func_texto_alloc_t func_texto_alloc,
                                                    const char* nombre_dato);
VORMIKA_API radiogru_t*
radiogru_nousar_crea_qzbool_con_valores_defecto(const char* nombre, qzbool* item, qzbool valor_defecto,
                                                qzbool* item_valor_programa, radiogru_func_texto_t func_texto,
                                                radiogru_func_texto_alloc_t func_texto_alloc, const char* nombre_dato);

// ---------------------------------------------------------------------------
// Options, appended in order. Each value may be held by one option only.
// `icono` (shown before the radio and in the drop-down) and `imagen` (the
// picture of the picture forms) are taken over; either may be null. Row and
// column VK_NINGUNO place the option automatically; the table forms place it
// over a block of cells of the caller's table. An option may bring a panel
// shown while it is selected (`panel_asociado_opcional`, which stays in the
// panel tree it is put into) or a callback that builds one on demand; a
// group uses one kind or the other. The callbacks are taken over; a summary
// callback returns a new ANSI text shown beside a tab-button. An explicit
// text beside a text function is an internal error. A refused option frees
// what it was given.

VORMIKA_API void radiogru_nousar_anade_en_tabla_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono,
                                                  const WCHAR* texto, const WCHAR* tooltip, const WCHAR* ayuda,
                                                  Imagen_t* imagen, uint32_t ind_fila_ini, uint32_t ind_columna_ini,
                                                  uint32_t ind_fila_fin, uint32_t ind_columna_fin, uint32_t valor,
                                                  const WCHAR* titulo_panel_asociado, Panel_t* panel_asociado_opcional,
                                                  callback_t* callback_panel_asociado_opcional,
                                                  callback_t* callback_texto_panel_asociado, const char* nombre_dato);
/// The same, the option shown but not selectable.
VORMIKA_API void radiogru_nousar_anade_desactivado_en_tabla_u(
    radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
    const WCHAR* ayuda, Imagen_t* imagen, uint32_t ind_fila_ini, uint32_t ind_columna_ini, uint32_t ind_fila_fin,
    uint32_t ind_columna_fin, uint32_t valor, const WCHAR* titulo_panel_asociado, Panel_t* panel_asociado_opcional,
    callback_t* callback_panel_asociado_opcional, callback_t* callback_texto_panel_asociado, const char* nombre_dato);
VORMIKA_API void radiogru_nousar_anade_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto,
                                         const WCHAR* tooltip, const WCHAR* ayuda, Imagen_t* imagen, uint32_t fila,
                                         uint32_t columna, uint32_t valor, const WCHAR* titulo_panel_asociado,
                                         Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                                         callback_t* callback_texto_panel_asociado, const char* nombre_dato);
VORMIKA_API void
radiogru_nousar_anade_desactivado_u(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const WCHAR* texto,
                                    const WCHAR* tooltip, const WCHAR* ayuda, Imagen_t* imagen, uint32_t fila,
                                    uint32_t columna, uint32_t valor, const WCHAR* titulo_panel_asociado,
                                    Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                                    callback_t* callback_texto_panel_asociado, const char* nombre_dato);
/// radiogru_nousar_anade_u with ANSI texts.
VORMIKA_API void radiogru_nousar_anade(radiogru_t* grupo, const char* nombre, Imagen_t* icono, const char* texto,
                                       const char* tooltip, const char* ayuda, Imagen_t* imagen, uint32_t fila,
                                       uint32_t columna, uint32_t valor, const char* titulo_panel_asociado,
                                       Panel_t* panel_asociado_opcional, callback_t* callback_panel_asociado_opcional,
                                       callback_t* callback_texto_panel_asociado, const char* nombre_dato);

// The last option added (an internal error on an empty group).
/// It shows but cannot be chosen.
VORMIKA_API void radiogru_desactiva_boton(radiogru_t* grupo);
/// A second line, shown under its entry of a drop-down; once per option.
VORMIKA_API void radiogru_set_texto_linea2_boton_u(radiogru_t* grupo, const WCHAR* texto);
/// Its picture button has a compliance background: 0 the failing colour, 1
/// the passing one.
VORMIKA_API void radiogru_set_tipo_cumple_boton(radiogru_t* grupo, uint32_t tipo_cumple);
/// Room in pixels before its icon or picture button.
VORMIKA_API void radiogru_set_margen_izquierdo_boton_imagen(radiogru_t* grupo, uint16_t pixeles);

// ---------------------------------------------------------------------------
// The value while the dialog runs (before the build: the bound variable's).
// Nothing selected reads as VK_NINGUNO in an unsigned group and FALSO in a
// boolean one.

VORMIKA_API uint32_t radiogru_nousar_get_valor_seleccionado(radiogru_t* grupo, const char* nombre_dato);
VORMIKA_API uint32_t radiogru_nousar_get_valor_seleccionado_como_ulong(radiogru_t* grupo);
/// The value selected before the last change.
VORMIKA_API uint32_t radiogru_nousar_get_valor_seleccionado_anterior(radiogru_t* grupo, const char* nombre_dato);
/// Selects the option holding `valor` (none when no option does). Before the
/// build it becomes the initial selection. With `notificar` CIERTO the
/// dialog hears of the change as of one the user made.
VORMIKA_API void radiogru_nousar_set_valor_seleccionado(radiogru_t* grupo, uint32_t valor, const char* nombre_dato,
                                                        qzbool notificar);

// Receivers. Selection receivers run on every change of selection (from
// the user or from code), action receivers on the user's; both belong to
// the group, then to its control. The button callback runs, with the
// dialog as its datum, after each press of a picture button; the group
// takes it over and clears the caller's pointer.
VORMIKA_API void radiogru_anade_receptor_seleccion(radiogru_t* grupo, ReceptorItemSel_t* receptor);
VORMIKA_API void radiogru_anade_receptor_accion(radiogru_t* grupo, ReceptorAccion_t* receptor);
VORMIKA_API void radiogru_anade_receptor_boton(radiogru_t* grupo, callback_t** callback);

/// Shows the row `ed` (or, when it is null, the component `comp`) only while
/// an option of one of the values listed for it is selected, following it
/// as `tipo_visibilidad` says; call once per value. Applied at once.
VORMIKA_API void radiogru_nousar_append_ed_asociado(radiogru_t* grupo, i_edit_t* ed, Componente_t* comp, uint32_t valor,
                                                    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad);
/// The same, shown while `func_visible` answers CIERTO for the selected
/// value; once per pair.
VORMIKA_API void radiogru_nousar_append_ed_asociado_func(radiogru_t* grupo, i_edit_t* ed, Componente_t* comp,
                                                         radiogru_func_visible_t func_visible,
                                                         pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad);

/// CIERTO while the group has no option.
VORMIKA_API qzbool radiogru_esta_vacio(radiogru_t* grupo);
/// CIERTO when some option brings a panel or a panel callback.
VORMIKA_API qzbool radiogru_hay_algun_boton_con_panel_asociado(radiogru_t* grupo);
/// The built group's control: its radio group, or its drop-down.
VORMIKA_API Componente_t* radiogru_get_comp(radiogru_t* grupo);
/// Destroys a group without options and clears the pointer; a group with
/// options is destroyed only by what it was built into.
VORMIKA_API void radiogru_destruye_vacio(radiogru_t** grupo);

// ---------------------------------------------------------------------------
// Panels. Each builds the group once and returns a panel that owns it. The
// `_con_capas` forms store at `*panel_capas` the container that shows the
// selected option's panel (layers, or a dynamic panel for panel callbacks),
// for the caller to place (the columns, horizontal and vertical forms need
// the address; the others build without a container when it is null); the
// other forms place it themselves below or beside the options, with or
// without a separator line. Titles are copied. Asking for no rows or no
// columns, leaving out a needed address or giving a line type out of range is
// reported as an internal error and the group is built all the same (with its
// automatic rows, without the container or the line), so that it is not lost.
// A drop-down whose options bring panels but no container shows the selected
// option's panel beside it.

/// The title styles (`tipo_titulo`): a plain or bold text beside the group
/// (`sombreado`: the group shaded); a title, plain or bold, above it; or a
/// group panel around it, its title bar on the group background
/// (`grupanel_estilo::titulo`) and for `grupo_con_borde` framed as well
/// (`grupanel_estilo::borde`). `indentado` styles first indent the group as
/// under a check.
namespace radiogru_titulo {
inline constexpr uint32_t texto = 0;
inline constexpr uint32_t negrita = 1;
inline constexpr uint32_t negrita_sombreado = 2;
inline constexpr uint32_t encima = 3;
inline constexpr uint32_t encima_indentado = 4;
inline constexpr uint32_t encima_negrita = 5;
inline constexpr uint32_t encima_negrita_indentado = 6;
inline constexpr uint32_t grupo = 7;
inline constexpr uint32_t grupo_con_borde = 8;
inline constexpr uint32_t grupo_indentado = 9;
} // namespace radiogru_titulo

VORMIKA_API Panel_t* radiogru_panel_vertical(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_capas(radiogru_t* grupo, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_capas_y_titulo_u(radiogru_t* grupo, const WCHAR* titulo,
                                                                  uint32_t tipo_titulo, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_capas_y_titulo(radiogru_t* grupo, const char* titulo,
                                                                uint32_t tipo_titulo, Panel_t** panel_capas);
/// Each option a group panel whose title bar is its radio and whose content
/// is its panel.
VORMIKA_API Panel_t* radiogru_panel_vertical_gruvormika(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_capas(radiogru_t* grupo, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo,
                                                            uint32_t tipo_titulo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_capas_y_titulo_u(radiogru_t* grupo, const WCHAR* titulo,
                                                                    Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_capas_y_titulo(radiogru_t* grupo, const char* titulo,
                                                                  Panel_t** panel_capas);
/// `num_columnas` options per row, row after row.
VORMIKA_API Panel_t* radiogru_panel_grid_horizontal(radiogru_t* grupo, uint32_t num_columnas);
VORMIKA_API Panel_t* radiogru_panel_grid_horizontal_con_capas(radiogru_t* grupo, uint32_t num_columnas,
                                                              Panel_t** panel_capas);
/// `num_columnas` columns filled column after column.
VORMIKA_API Panel_t* radiogru_panel_columnas_con_capas(radiogru_t* grupo, uint32_t num_columnas, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_popup(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_popup_con_capas(radiogru_t* grupo, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_popup_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo);
VORMIKA_API Panel_t* radiogru_panel_popup_con_titulo(radiogru_t* grupo, const char* titulo);
/// The selected option's picture, which opens a dialog titled
/// `titulo_dialogo` with every picture in `num_columnas` columns (0 or
/// VK_NINGUNO: all in one row). With icon files only it is a toolbar button;
/// the first form shows its icon at the icon's own size, the second at 16
/// pixels. With nothing chosen yet, the dialog opens by itself the first
/// time the group is shown.
VORMIKA_API Panel_t* radiogru_panel_boton_seleccion_imagen_con_capas_u(radiogru_t* grupo, const WCHAR* titulo_dialogo,
                                                                       uint32_t num_columnas, Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_boton_seleccion_imagen_sin_tamanyo_dado_con_capas_u(radiogru_t* grupo,
                                                                                        const WCHAR* titulo_dialogo,
                                                                                        uint32_t num_columnas,
                                                                                        Panel_t** panel_capas);
/// One picture button per option, in `num_filas` rows, in the look
/// `aspecto` (0 to 8); the named forms give the looks 1 to 6 and 8.
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_ex(radiogru_t* grupo, uint32_t num_filas, uint32_t aspecto,
                                                        Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_foto_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                    Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_foto_con_sombra_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                               Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_foto_gris_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                         Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_boton_xp_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                        Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_imagenes_aspecto_boton_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                     Panel_t** panel_capas);
VORMIKA_API Panel_t*
radiogru_panel_imagenes_aspecto_boton_seleccionado_en_fondo_blanco_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                             Panel_t** panel_capas);
VORMIKA_API Panel_t* radiogru_panel_aspecto_seleccion_texto_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                      Panel_t** panel_capas);

// Panels that place the container of the options' panels themselves.
VORMIKA_API Panel_t* radiogru_panel_grid(radiogru_t* grupo, uint32_t num_filas);
VORMIKA_API Panel_t* radiogru_panel_grid_con_capas_derecha_en_borde(radiogru_t* grupo, uint32_t num_filas);
VORMIKA_API Panel_t* radiogru_panel_columnas_con_capas_abajo(radiogru_t* grupo, uint32_t num_columnas);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_filas_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo,
                                                                                                    uint32_t num_filas);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo_en_bordes(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_panel_capas_derecha(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes(radiogru_t* grupo);
/// The options' panels as mini tabs: choosing option i shows the pages of
/// options 0 to i. Every option must bring a panel, each its own.
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_solapas(radiogru_t* grupo, const WCHAR* titulo,
                                                           uint32_t tipo_titulo);
/// The options' panels as buttons that open them in a dialog, with the
/// option's summary beside; choosing option i shows the buttons of options
/// 0 to i. Every option must bring a panel callback.
VORMIKA_API Panel_t* radiogru_panel_horizontal_con_solapas_botones(radiogru_t* grupo, const char* titulo,
                                                                   uint32_t tipo_titulo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_abajo(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_en_bordes(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_derecha(radiogru_t* grupo);
/// Line types: 0 and 5 none, 1 and 4 a line, 2 and 3 a plain line.
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_derecha_en_bordes(radiogru_t* grupo,
                                                                               uint32_t tipo_linea_separacion);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_derecha_sin_linea_separacion(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_vertical_con_panel_capas_sin_linea_separacion_abajo_en_bordes(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_popup_con_capas_abajo(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_popup_con_capas_abajo_en_bordes(radiogru_t* grupo);
VORMIKA_API Panel_t* radiogru_panel_popup_con_capas_derecha(radiogru_t* grupo);

/// The rows the options take when laid out in `num_columnas` columns (an
/// internal error for 0).
VORMIKA_API uint32_t radiogru_num_filas_a_partir_de_num_columnas(radiogru_t* grupo, uint32_t num_columnas);
/// Lays the radios out into the caller's grid, given before with
/// radiogru_set_contenedor_radios_panel_grid, and returns that grid, which
/// owns the group from then on. No title and no container. A grid not given
/// before is an internal error and is taken as given now; after another
/// container the result is null.
VORMIKA_API Panel_t* radiogru_anade_en_panel_grid(radiogru_t* grupo, Panel_t* panel_grid);
/// The group as a bare drop-down, which owns it: no finish check, no
/// options' panels, no rows following it.
VORMIKA_API CajaSeleccion_t* radiogru_convierte_a_cajasel(radiogru_t* grupo);

// ---------------------------------------------------------------------------
// Looks, set before the build.

VORMIKA_API void radiogru_set_aceptar_solo_capa_visible(radiogru_t* grupo, qzbool aceptar_solo_capa_visible);
VORMIKA_API void radiogru_set_alineacion_botones_imagenes(radiogru_t* grupo, uint32_t alineacion_a,
                                                          uint32_t alineacion_b);
/// Where the picture panel goes: left of the radios, right of them or below.
namespace radiogru_imagen_asociada {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t derecha = 1;
inline constexpr uint32_t debajo = 2;
} // namespace radiogru_imagen_asociada
VORMIKA_API void radiogru_set_alineacion_panel_imagen_asociada(radiogru_t* grupo, uint32_t alineacion);
/// How the radios' panel sits in its room.
namespace radiogru_alineacion_radios {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t centrado = 1;
inline constexpr uint32_t derecha = 2;
inline constexpr uint32_t expandido = 3;
inline constexpr uint32_t expandido_centrado_vertical = 4;
} // namespace radiogru_alineacion_radios
VORMIKA_API void radiogru_set_alineacion_radios(radiogru_t* grupo, uint32_t alineacion);
/// Radio texts break into lines of at most this many characters; once.
VORMIKA_API void radiogru_set_ancho_max_texto(radiogru_t* grupo, uint32_t caracteres);
VORMIKA_API void radiogru_set_ancho_maximo_pixels_popup(radiogru_t* grupo, uint16_t pixeles);
VORMIKA_API void radiogru_set_ancho_minimo_pixels_popup(radiogru_t* grupo, uint16_t pixeles);
/// OK is allowed with nothing, or an unusable option, selected.
VORMIKA_API void radiogru_set_atributo_permitir_finalizar_con_seleccion_incorrecta(radiogru_t* grupo);
VORMIKA_API void radiogru_set_color_fondo_panel_imagen_asociada(radiogru_t* grupo, uint32_t rgb);
VORMIKA_API void radiogru_set_con_borde_en_panel_imagen_asociada(radiogru_t* grupo, qzbool con_borde,
                                                                 qzbool con_margen_doble);
VORMIKA_API void radiogru_set_con_botones_juntos(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_celdas_mismo_tamano_boton_imagen(radiogru_t* grupo, qzbool mismo_tamano);
/// A box under the group shows the selected option's tooltip.
VORMIKA_API void radiogru_set_con_cuadro_tooltip(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_linea_separadora_entre_cada_radio(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_marco_panel_botones(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_margen_extra_boton_imagen(radiogru_t* grupo);
/// 15 more pixels at the left of the options' panels, each call.
VORMIKA_API void radiogru_set_con_margen_izquierdo_panel_capas(radiogru_t* grupo);
/// Each option's panel right under its radio (radios in one column).
VORMIKA_API void radiogru_set_con_vormika_asociados_debajo_de_cada_boton(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_scroll_vertical_vormika_asociados(radiogru_t* grupo);
VORMIKA_API void radiogru_set_con_texto_en_boton_imagen(radiogru_t* grupo, qzbool con_texto);
/// The radios go into the caller's grid or table (which the built panel
/// then holds); once per group.
VORMIKA_API void radiogru_set_contenedor_radios_panel_grid(radiogru_t* grupo, Panel_t* panel_grid);
VORMIKA_API void radiogru_set_contenedor_radios_panel_tabla(radiogru_t* grupo, Panel_t* panel_tabla);
VORMIKA_API void radiogru_set_disponer_botones_en_horizontal_en_lugar_de_vertical(radiogru_t* grupo);
VORMIKA_API void radiogru_set_margenes_panel_capas(radiogru_t* grupo, uint16_t arriba, uint16_t abajo,
                                                   uint16_t izquierda, uint16_t derecha);
VORMIKA_API void radiogru_set_margenes_panel_radios(radiogru_t* grupo, uint16_t arriba, uint16_t abajo,
                                                    uint16_t izquierda, uint16_t derecha);
VORMIKA_API void radiogru_set_num_columnas_radios(radiogru_t* grupo, uint32_t num_columnas);
VORMIKA_API void radiogru_set_num_lineas_visibles_popup(radiogru_t* grupo, uint32_t num_lineas);
VORMIKA_API void radiogru_set_puede_tener_foco_popup(radiogru_t* grupo, qzbool puede_tener_foco);
/// How the options' panels follow the selection: 0 the others disabled, 1
/// the others hidden, 2 hidden and the container as large as the shown one.
VORMIKA_API void radiogru_set_tipo_visibilidad_vormika_asociados(radiogru_t* grupo, uint32_t tipo_visibilidad);
/// The group's title (null: none) and its style; a second non-null title is
/// an internal error.
VORMIKA_API void radiogru_set_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo);
VORMIKA_API void radiogru_set_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo);
VORMIKA_API void radiogru_set_tooltip_popup(radiogru_t* grupo, const WCHAR* tooltip);

// ---------------------------------------------------------------------------
// Edit-form rows. Each builds the group into a row (which owns it) whose
// main edit is the group's control; the title goes to the form's title
// column. ANSI twins convert their texts.

VORMIKA_API i_edit_t* radiogru_ed_vertical_u(const WCHAR* titulo, radiogru_t* grupo, uint32_t tipo_titulo);
VORMIKA_API i_edit_t* radiogru_ed_vertical(const char* titulo, radiogru_t* grupo, uint32_t tipo_titulo);
VORMIKA_API i_edit_t* radiogru_ed_horizontal_u(const WCHAR* titulo, radiogru_t* grupo);
VORMIKA_API i_edit_t* radiogru_ed_horizontal(const char* titulo, radiogru_t* grupo);
VORMIKA_API i_edit_t* radiogru_ed_horizontal_u_capas_abajo_sin_linea_separacion(const WCHAR* titulo, radiogru_t* grupo,
                                                                                uint32_t tipo_titulo);
VORMIKA_API i_edit_t* radiogru_ed_popup_u(const WCHAR* titulo, radiogru_t* grupo);
VORMIKA_API i_edit_t* radiogru_ed_popup(const char* titulo, radiogru_t* grupo);
/// A drop-down row and, under it, a row with the options' panels.
VORMIKA_API i_edit_t* radiogru_ed_popup_capas_abajo_u(const WCHAR* titulo, radiogru_t* grupo);
VORMIKA_API i_edit_t* radiogru_ed_popup_capas_abajo(const char* titulo, radiogru_t* grupo);
VORMIKA_API i_edit_t* radiogru_ed_popup_capas_abajo_con_boton_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda,
                                                                      radiogru_t* grupo);
/// The drop-down row; the row of the options' panels goes to `*ed_capas`,
/// for the caller to place (a null address is an internal error, and the row
/// is built without the options' panels).
VORMIKA_API i_edit_t* radiogru_ed_popup_con_ed_capas_u(const WCHAR* titulo, radiogru_t* grupo, i_edit_t** ed_capas);
/// The same with an import button beside the drop-down: `tooltip` is
/// copied, `accion` taken over and run with the dialog on each press.
VORMIKA_API i_edit_t* radiogru_ed_popup_con_ed_capas_y_boton_importacion_u(const WCHAR* titulo, radiogru_t* grupo,
                                                                           i_edit_t** ed_capas, const WCHAR* tooltip,
                                                                           callback_t* accion);
/// A check bound to `*valor_check` and the drop-down beside it, following
/// the check as `tipo_visibilidad` says; the check goes to `*comp_check`
/// when given.
VORMIKA_API i_edit_t* radiogru_ed_check_y_popup_u(const char* nombre_check, const WCHAR* titulo_check,
                                                  qzbool* valor_check,
                                                  pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad,
                                                  radiogru_t* grupo, Componente_t** comp_check);
/// A boolean as two radios in a row; the group goes to `*grupo` when given.
VORMIKA_API i_edit_t* radiogru_ed_horizontal_qzbool_falso_cierto_u(const WCHAR* titulo, qzbool* item,
                                                                   const WCHAR* texto_falso, const WCHAR* texto_cierto,
                                                                   radiogru_t** grupo);
/// A boolean as two radios one above the other, each with an icon (taken
/// over, may be null).
VORMIKA_API i_edit_t*
radiogru_ed_vertical_qzbool_falso_cierto_con_iconos_u(const WCHAR* titulo, qzbool* item, const WCHAR* texto_falso,
                                                      Imagen_t* icono_falso, const WCHAR* texto_cierto,
                                                      Imagen_t* icono_cierto, uint32_t tipo_titulo, radiogru_t** grupo);
/// A row choosing one of `cadenas` (copied) for `*cadena` (see the string
/// choice below); the MayMin form finds the caller's text regardless of
/// letter case.
VORMIKA_API i_edit_t* radiogru_ed_seleccion_de_cadenas_u(const char* nombre, const WCHAR* titulo, ArrCADENA_u cadenas,
                                                         WCHAR** cadena, radiogru_t** grupo);
VORMIKA_API i_edit_t* radiogru_ed_seleccion_de_cadenas_MayMin_u(const char* nombre, const WCHAR* titulo,
                                                                ArrCADENA_u cadenas, WCHAR** cadena,
                                                                radiogru_t** grupo);

// ---------------------------------------------------------------------------
// String choice: a drop-down of `cadenas` (the array stays the caller's;
// the entries are copies) showing the caller's text, or the first string
// when it is not among them. On accept `*cadena` is replaced by a copy of
// the chosen string, through the base allocator; an empty list leaves it
// alone. The group goes to `*grupo` when given (its values are the strings'
// positions).

VORMIKA_API Panel_t* radiogru_panel_seleccion_cadena_u(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena,
                                                       radiogru_t** grupo);
VORMIKA_API Panel_t* radiogru_panel_seleccion_cadena_MayMin_u(const char* nombre, ArrCADENA_u cadenas, WCHAR** cadena);
VORMIKA_API Panel_t* radiogru_panel_seleccion_cadena(const char* nombre, ArrCADENA cadenas, char** cadena);
VORMIKA_API CajaSeleccion_t* radiogru_cajasel_seleccion_cadena_u(const char* nombre, ArrCADENA_u cadenas,
                                                                 WCHAR** cadena, radiogru_t** grupo);
