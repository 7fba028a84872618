// The form side of the edit forms: the open table that the form engine hands
// to the row builders, the builders themselves, and the rules by which rows
// follow their checks. Shared by the engine, the builders, the row accessors
// and the later modules that lay their rows out through forms.
#pragma once

#include "editforms/edit_rasgos.h"
#include "vormika/pnpanel/edit.h"

#include <initializer_list>

/// One open table of a form. The engine opens and closes it; the builders
/// place the cells of row `fila_actual`. Absent columns hold VK_NINGUNO.
struct i_tabla_edits_t
{
    Panel_t* panel;
    uint32_t num_tabla;
    uint32_t num_columnas_tabla;
    /// 0 for one-value rows; 2 or 3 for rows of two or three values.
    uint32_t num_definicion_columnas;
    uint32_t columna_expandible;
    uint16_t num_caracteres_max_editbox_numericos_tabla;
    uint32_t columna_titulo;
    uint32_t columna_subtitulo;
    uint32_t columna_edit;
    uint32_t columna_unidades;
    uint32_t columna_boton_adicional;
    uint32_t columna_panel_adicional;
    uint32_t columna_ayuda;
    uint32_t fila_actual;
    /// 1: cells drawn with the table look.
    uint32_t aspecto_tabla;
};
VK_TYPE_TAG(i_tabla_edits_t);

/// Kinds of cell.
namespace i_tipo_celda {
inline constexpr uint32_t fila_completa = 0; // lines, separations, panel rows
inline constexpr uint32_t normal = 1;
inline constexpr uint32_t con_unidades = 2; // a value followed by its units cell
} // namespace i_tipo_celda

/// How far a row's title reaches.
namespace i_modo_titulo {
inline constexpr uint32_t celda = 0;      // its own cell
inline constexpr uint32_t hasta_edit = 1; // to the edit column (title above)
inline constexpr uint32_t hasta_fin = 2;  // to the end column, unless it has a subtitle
} // namespace i_modo_titulo

/// The alignment types of the rows (values of pnpanel_tipo_alineacion_edits_t).
namespace i_alineacion_edits {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t izquierda_completo = 1;
inline constexpr uint32_t izquierda_tabla = 2;
inline constexpr uint32_t derecha = 3;
inline constexpr uint32_t derecha_completo = 4;
inline constexpr uint32_t centrado = 5;
inline constexpr uint32_t centrado_encima = 6;
inline constexpr uint32_t ultimo = 6;
} // namespace i_alineacion_edits

/// Line kinds of kind 37; the last also closes the open table.
namespace i_tipo_linea {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t con_margen = 1;
inline constexpr uint32_t simple = 2;
inline constexpr uint32_t simple_con_margen = 3;
inline constexpr uint32_t simple_con_margen_rompe_tabla = 4;
} // namespace i_tipo_linea

namespace vk::edit {

/// A form of the descriptions in order, laid out vertically or side by side;
/// the form panel owns them.
Panel_t* forma_vertical(const char* nombre, std::initializer_list<i_edit_t*> edits);
Panel_t* forma_horizontal(const char* nombre, std::initializer_list<i_edit_t*> edits);

/// The rows a form lays out, in order: multi-rows spliced in (adding their
/// level to their rows'), null slots, panel rows without panel, a line after
/// a line, a separation after a separation, lines and separations after only
/// null slots and a trailing separation left out. Records `panel` in every
/// description met. The caller frees the array, not its rows.
ArrPuntero pnpanel_expande_edits(ArrPuntero edits, Panel_t* panel);

/// 1 for alignments whose additional button sits inside the value box.
qzbool pnpanel_boton_adicional_junto_al_edit(uint32_t alineacion);
/// 1 when the row has help that a help button shows (not toolkit help).
bool es_edit_con_boton_ayuda(i_edit_t* edit);
/// 1 when the row has any help content.
bool es_edit_con_ayuda(i_edit_t* edit);

} // namespace vk::edit

// Row builders. Each gets the open table, the row and what the engine
// decided for it, places the row's cells and records its components.

/// What the engine hands every builder.
struct ContextoFila
{
    i_tabla_edits_t* tabla = nullptr;
    i_edit_t* edit = nullptr;
    /// Last column a spanning title or check may take.
    uint32_t columna_fin = 0;
    /// Left indentation level of the row.
    uint32_t nivel = 0;
    /// Row alignment given (a value of pnpanel_tipo_alineacion_edits_t).
    uint32_t alineacion = 0;
    qzbool pegado = FALSO;
    qzbool titulo_encima = FALSO;
    qzbool negrita = FALSO;
    uint16_t longitud_minima_textos = 0;
    uint16_t longitud_maxima_textos = VK_SIN_LIMITE_16;
    /// The additional button goes inside the value box.
    qzbool junto = FALSO;
};

/// What a builder reports for the extra cells.
struct ResultadoFila
{
    /// It placed the status icon itself.
    qzbool icono_colocado = FALSO;
    /// The box that holds the unit text, when it made one in its own cell.
    Panel_t* caja_unidades = nullptr;
};

namespace vk::edit {

void pnpanel_crea_fila_titulo(const ContextoFila& c);
ResultadoFila pnpanel_crea_fila_edit(const ContextoFila& c);
ResultadoFila pnpanel_crea_fila_texto(const ContextoFila& c, bool multilinea);
/// The check of kinds 22 and 23; `con_extras` 0 for the loose check, which
/// gets neither the additional button nor the status icon.
void pnpanel_crea_fila_check(const ContextoFila& c, bool con_extras);
ResultadoFila pnpanel_crea_fila_check_y_edit(const ContextoFila& c);
void pnpanel_crea_fila_check_con_boton_edicion(const ContextoFila& c);
ResultadoFila pnpanel_crea_fila_check_y_panel(const ContextoFila& c);
void pnpanel_crea_fila_check_y_panel_activado_desactivado(const ContextoFila& c);
ResultadoFila pnpanel_crea_fila_sttext_y_panel(const ContextoFila& c);
void pnpanel_crea_fila_titulos_columnas(const ContextoFila& c);
void crea_fila_doubles(const ContextoFila& c, uint32_t num_doubles);
Panel_t* pnpanel_crea_linea_edit(uint32_t tipo_linea);

/// The extra cells of a row: status icon, additional button, additional
/// panel and help.
void pnpanel_anade_fila_edit(i_tabla_edits_t* tabla, i_edit_t* edit, qzbool junto, qzbool poner_icono_estado,
                             Panel_t* caja_unidades, qzbool sombreado);
/// Puts a panel across the whole row `fila_actual` (or appends it to the
/// form when no table is open) and moves to the next row.
void pnpanel_pon_fila_completa_en_tabla(Panel_t* form, i_tabla_edits_t* tabla, Panel_t* panel);
/// The left indentation of a level: nivel x theme size 2 pixels.
void pnpanel_aplica_indentacion_izquierda(Panel_t* panel, uint32_t nivel);
/// Shows the subtitle's current text in its layer, bold or plain.
void pnpanel_refresca_subtitulo(SubtituloEdit* subtitulo);
/// The shared status icon of a code (0 empty, 1 error, 2 warning, 3 ok,
/// 4 cancel); the caller owns it.
Imagen_t* pnpanel_icono_estado_edit(uint32_t codigo);

// Rows that follow checks.

/// Hands a state to a row from outside and applies it with the row's own.
void pnpanel_aplica_estado_edit(i_edit_t* edit, qzbool visible, qzbool con_resize, qzbool activo);
/// Sets the row's own state by a visibility rule and applies it. With a
/// token, the block re-lays out the row's dialog when it closes; without one
/// the row opens and closes its own block.
void pnpanel_aplica_tipo_visibilidad_edit(i_edit_t* edit, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                          qzbool forzar_activo, qzbool estado, pnpanel_redisp_t* redisp);
/// Makes the rows a check row governs follow its check.
void pnpanel_asocia_edits_a_check(i_edit_t* edit_check);
/// Makes a row's component list follow a check by a rule, together with the
/// row's own state.
void pnpanel_asocia_fila_edit_a_check(Componente_t* check, i_edit_t* edit, ArrPuntero lista,
                                      pnpanel_tipo_visibilidad_check_edit_t tipo);

} // namespace vk::edit
