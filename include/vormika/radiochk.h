// Check-box groups: check boxes bound to the caller's qzbool variables, laid
// out as one panel, with an optional rule that at least one box stays ticked.
//
// A group is filled entry by entry and built once. Each check box exists from
// the moment its entry is added and writes its ticked state into its variable
// when the dialog is accepted; the group keeps no value of its own. The
// per-entry setters act on the last entry added.
#pragma once

#include "vormika/vormika.h"

struct radiochk_t;

// Creation. Each returns a new empty group of its kind, which the caller owns
// until a builder takes it over (an unbuilt group is destroyed with
// radiochk_destruye, which frees its check boxes, icons and panels too).
/// No rule.
VORMIKA_API radiochk_t* radiochk_crea();
/// Accepting needs at least one counted box ticked.
VORMIKA_API radiochk_t* radiochk_crea_no_puede_quedar_vacio();
/// Accepting needs at least one counted box ticked, and a counted box that is
/// the only ticked one is disabled so that the user cannot untick it.
VORMIKA_API radiochk_t* radiochk_crea_con_al_menos_un_check_marcado();
/// Accepting needs at least one counted box ticked; nothing is disabled.
VORMIKA_API radiochk_t* radiochk_crea_con_al_menos_un_check_marcado_sin_desactivacion();
/// Destroys the group and clears the pointer. A built group is destroyed by
/// its panel; call this only for a group never built.
VORMIKA_API void radiochk_destruye(radiochk_t** grupo);

// Adding entries, in display order. The name and texts are copied; the
// variable must outlive the dialog. `icono` (may be null) and
// `panel_asociado` (may be null) are taken over. `check` (may be null)
// receives the check box, which the group or its panel owns.
/// A check box; its associated panel stands beside it (or under it, see
/// radiochk_set_atributo_con_vormika_asociados_debajo_de_cada_boton) and is
/// shown only while the box is ticked. `ayuda` may be null.
VORMIKA_API void radiochk_anade_u(radiochk_t* grupo, const char* nombre, qzbool* variable, const WCHAR* texto,
                                  Imagen_t* icono, const WCHAR* ayuda, Panel_t* panel_asociado, Componente_t** check);
/// The same with the box's text in bold.
VORMIKA_API void radiochk_anade_con_texto_negrita_u(radiochk_t* grupo, const char* nombre, qzbool* variable,
                                                    const WCHAR* texto, Imagen_t* icono, const WCHAR* ayuda,
                                                    Panel_t* panel_asociado, Componente_t** check);
VORMIKA_API void radiochk_anade(radiochk_t* grupo, const char* nombre, qzbool* variable, const char* texto,
                                Imagen_t* icono, const char* ayuda, Panel_t* panel_asociado, Componente_t** check);
/// A check box whose context menu offers "return to default" (`valor_defecto`)
/// and, when `valor_programa` is not null, "save as program value", which
/// also writes the state into `*valor_programa` on accept.
VORMIKA_API void radiochk_anade_con_valor_por_defecto_u(radiochk_t* grupo, const char* nombre, qzbool* variable,
                                                        qzbool valor_defecto, qzbool* valor_programa,
                                                        const WCHAR* texto, Imagen_t* icono, const WCHAR* ayuda,
                                                        Panel_t* panel_asociado, Componente_t** check);
/// A check box for radiochk_panel_en_grid, at the given cell (from 0).
VORMIKA_API void radiochk_anade_en_grid_u(radiochk_t* grupo, const char* nombre, qzbool* variable, const WCHAR* texto,
                                          Imagen_t* icono, const WCHAR* ayuda, uint32_t fila, uint32_t columna,
                                          Componente_t** check);
/// A separator: the vertical and horizontal forms split the boxes at lines
/// into sub-groups with a horizontal line between each two. Not allowed in
/// the grid and layered forms.
VORMIKA_API void radiochk_anade_linea_horizontal(radiochk_t* grupo);

// Settings, taking effect at the build.
/// 1: the builders pack their rows and columns together (stuck alignment).
VORMIKA_API void radiochk_set_atributo_pegado(radiochk_t* grupo, qzbool pegado);
/// 1: each associated panel goes under its box instead of to its right.
VORMIKA_API void radiochk_set_atributo_con_vormika_asociados_debajo_de_cada_boton(radiochk_t* grupo, qzbool debajo);
/// How the rule's refusal is shown: 0 a failure message (the default), 1 a
/// warning. Any other value is reported as an internal error when the rule
/// refuses, which then shows no message.
VORMIKA_API void radiochk_set_tipo_dialogo_comprobaciones_panel(radiochk_t* grupo, uint32_t tipo_dialogo);
/// Whether the associated panels of the entries added so far are shown only
/// while their box is ticked (0: always shown). Later entries start with 1.
VORMIKA_API void radiochk_set_panel_asociado_sensible_al_check(radiochk_t* grupo, qzbool sensible);
/// Unticks and disables the last box added for good; its variable receives 0.
VORMIKA_API void radiochk_desactiva_boton(radiochk_t* grupo);
/// The last box added no longer counts for the group's rule.
VORMIKA_API void radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(radiochk_t* grupo);
/// Ticks (1) or unticks (0) every box not disabled with
/// radiochk_desactiva_boton, before or after the build.
VORMIKA_API void radiochk_marcar_todos(radiochk_t* grupo, qzbool marcado);

// Queries.
/// 1 when the group has at least one check box (lines do not count).
VORMIKA_API qzbool radiochk_hay_botones(radiochk_t* grupo);
/// 1 when it has more than one.
VORMIKA_API qzbool radiochk_hay_mas_de_un_boton(radiochk_t* grupo);
/// "You must select at least one option." in the current language; the text
/// belongs to the library.
VORMIKA_API const WCHAR* radiochk_texto_Debe_seleccionar_al_menos_una_opcion();

// Builders. Each returns a new panel "radiocheck" that owns the group from
// then on. On an internal error nothing is built, the answer is null and the
// group stays the caller's.
/// One box per row, each with its icon and associated panel.
VORMIKA_API Panel_t* radiochk_panel_vertical(radiochk_t* grupo);
/// The boxes side by side.
VORMIKA_API Panel_t* radiochk_panel_horizontal(radiochk_t* grupo);
/// Each box at the cell it was added with (radiochk_anade_en_grid_u).
VORMIKA_API Panel_t* radiochk_panel_en_grid(radiochk_t* grupo);
/// The boxes one per row above a stack of their associated panels, each shown
/// while its box is ticked; only the panels shown are accepted. Icons are not
/// shown in this form.
VORMIKA_API Panel_t* radiochk_panel_vertical_con_panel_capas_abajo(radiochk_t* grupo);
/// The same with ten boxes per row.
VORMIKA_API Panel_t* radiochk_panel_horizontal_con_capas_abajo(radiochk_t* grupo);
