// Check boxes that govern other parts of a dialog: a check over or beside a
// caller's panel, a check whose panel opens like a blind, rows of a grid in
// which a check governs a bound edit, and the check-and-edit-button control.
//
// A tied component follows its check at once, on every change and whenever
// the dialog is shown. Hidden parts are neither validated nor, under a
// layered check panel, written back on OK. Checks are bound to the caller's
// `qzbool` variables and write them on accept. Every panel handed in belongs
// to the panel returned (or stored in the caller's variable); callbacks and
// icons handed in belong to the control. Output addresses may be null.
#pragma once

#include "vormika/vormika.h"

struct callback_t;

// Checks over a caller's panel. Each replaces `*panel` by the new outer panel,
// which owns the old one. A null `*panel` leaves just the check.

/// `*panel` becomes a layered panel showing it only while `comp_check_asociar`
/// (not null) is ticked; hidden, it writes nothing back on OK.
VORMIKA_API void pnpanel_asocia_checkbox_a_panel(Componente_t* comp_check_asociar, Panel_t** panel);
/// The same, shown only while the check is not ticked.
VORMIKA_API void pnpanel_asocia_checkbox_a_panel_inverso(Componente_t* comp_check_asociar, Panel_t** panel);
/// A new check bound to `*variable` above the panel, which is indented and
/// shown only while the check is ticked.
VORMIKA_API void pnpanel_pon_checkbox_a_panel_u(const char* nombre, const WCHAR* texto, qzbool* variable,
                                                Panel_t** panel);
VORMIKA_API void pnpanel_pon_checkbox_a_panel(const char* nombre, const char* texto, qzbool* variable, Panel_t** panel);
/// The same with a horizontal line between check and panel, not indented.
VORMIKA_API void pnpanel_pon_checkbox_a_panel_con_linea_horizontal(const char* nombre, const char* texto,
                                                                   qzbool* variable, Panel_t** panel);
/// The check at the left of the panel, not indented.
VORMIKA_API void pnpanel_pon_checkbox_a_la_izquierda_del_panel_u(const char* nombre, const WCHAR* texto,
                                                                 qzbool* variable, Panel_t** panel);
VORMIKA_API void pnpanel_pon_checkbox_a_la_izquierda_del_panel(const char* nombre, const char* texto, qzbool* variable,
                                                               Panel_t** panel);
/// As pnpanel_pon_checkbox_a_panel_u with a check that offers its default
/// value `defecto` and saving into the program-level `*estado_defecto`.
VORMIKA_API void pnpanel_pon_checkbox_a_panel_con_valores_por_defecto_u(const char* nombre, const WCHAR* texto,
                                                                        qzbool* variable, qzbool defecto,
                                                                        qzbool* estado_defecto, Panel_t** panel);
VORMIKA_API void pnpanel_pon_checkbox_a_panel_con_valores_por_defecto(const char* nombre, const char* texto,
                                                                      qzbool* variable, qzbool defecto,
                                                                      qzbool* estado_defecto, Panel_t** panel);
/// A grid "check_persiana": a check bound to `*variable` (not null) over
/// `panel`, which opens and closes with a re-layout as the check changes
/// (with `inverso` 1, it is open while the check is not ticked). It starts as
/// the variable says.
VORMIKA_API Panel_t* pnpanel_check_con_panel_efecto_persiana(const char* nombre, qzbool* variable, const WCHAR* texto,
                                                             const WCHAR* ayuda, qzbool inverso, Panel_t* panel,
                                                             Componente_t** check);
/// A bound check wrapped in a left-aligned panel.
VORMIKA_API Panel_t* pnpanel_check_u(const char* nombre, const WCHAR* texto, qzbool* variable, Componente_t** check);
VORMIKA_API Panel_t* pnpanel_check(const char* nombre, const char* texto, qzbool* variable, Componente_t** check);

/// The left margin that sets a panel under a check apart (theme size 2).
VORMIKA_API void pnpanel_pon_indentacion_check_a_panel(Panel_t* panel);
/// The same 5 pixels wider, to line up with a check's text.
VORMIKA_API void pnpanel_pon_indentacion_check_a_panel_texto(Panel_t* panel);

// Rows of a check and the bound edit it governs, put into the caller's grid
// (made with dispcaja_creaGrid): the check at (fila, columna), the edit at
// (fila, columna + 1) and a unit's symbol at (fila, columna + 2) after a double
// edit. The help goes to the check. The variables must not be null (but in
// the default-value rows, where they go to the toolkit as given). The
// "ocultado" rows hide the edit while the check is not ticked; the others
// disable it.

VORMIKA_API void pnpanel_anade_check_con_editulong_en_grid_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                             const WCHAR* ayuda, qzbool* valor_check, uint32_t* valor,
                                                             uint32_t minimo, uint32_t maximo, uint16_t ancho,
                                                             uint32_t fila, uint32_t columna, Componente_t** check,
                                                             EditULong_t** edit);
VORMIKA_API void pnpanel_anade_check_con_editulong_en_grid(Panel_t* panel, const char* nombre, const char* texto,
                                                           const char* ayuda, qzbool* valor_check, uint32_t* valor,
                                                           uint32_t minimo, uint32_t maximo, uint16_t ancho,
                                                           uint32_t fila, uint32_t columna, Componente_t** check,
                                                           EditULong_t** edit);
/// The check's text in bold.
VORMIKA_API void pnpanel_anade_check_negrita_con_editulong_en_grid_u(Panel_t* panel, const char* nombre,
                                                                     const WCHAR* texto, const WCHAR* ayuda,
                                                                     qzbool* valor_check, uint32_t* valor,
                                                                     uint32_t minimo, uint32_t maximo, uint16_t ancho,
                                                                     uint32_t fila, uint32_t columna,
                                                                     Componente_t** check, EditULong_t** edit);
VORMIKA_API void pnpanel_anade_check_negrita_con_editulong_en_grid(Panel_t* panel, const char* nombre,
                                                                   const char* texto, const char* ayuda,
                                                                   qzbool* valor_check, uint32_t* valor,
                                                                   uint32_t minimo, uint32_t maximo, uint16_t ancho,
                                                                   uint32_t fila, uint32_t columna,
                                                                   Componente_t** check, EditULong_t** edit);
/// A double edit in `unidad` (held in the unit's basis, shown in the current
/// system of units).
VORMIKA_API void pnpanel_anade_check_con_editdouble_en_grid_u(Panel_t* panel, const char* nombre, const WCHAR* texto,
                                                              const WCHAR* ayuda, qzbool* valor_check, double* valor,
                                                              double minimo, double maximo, double precision,
                                                              uint32_t unidad, uint16_t ancho, uint32_t fila,
                                                              uint32_t columna, Componente_t** check,
                                                              EditDouble_t** edit);
VORMIKA_API void pnpanel_anade_check_con_editdouble_en_grid(Panel_t* panel, const char* nombre, const char* texto,
                                                            const char* ayuda, qzbool* valor_check, double* valor,
                                                            double minimo, double maximo, double precision,
                                                            uint32_t unidad, uint16_t ancho, uint32_t fila,
                                                            uint32_t columna, Componente_t** check,
                                                            EditDouble_t** edit);
VORMIKA_API void pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit_u(
    Panel_t* panel, const char* nombre, const WCHAR* texto, const WCHAR* ayuda, qzbool* valor_check, double* valor,
    double minimo, double maximo, double precision, uint32_t unidad, uint16_t ancho, uint32_t fila, uint32_t columna,
    Componente_t** check, EditDouble_t** edit);
VORMIKA_API void pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit(
    Panel_t* panel, const char* nombre, const char* texto, const char* ayuda, qzbool* valor_check, double* valor,
    double minimo, double maximo, double precision, uint32_t unidad, uint16_t ancho, uint32_t fila, uint32_t columna,
    Componente_t** check, EditDouble_t** edit);
/// Check and edit with default values; the default-state pointers are the
/// addresses of the program-level variables (or null).
VORMIKA_API void pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit_u(
    Panel_t* panel, const char* nombre, const WCHAR* texto, const WCHAR* ayuda, qzbool* valor_check,
    qzbool check_defecto, qzbool* check_estado_defecto, double* valor, double valor_defecto,
    double* edit_estado_defecto, double minimo, double maximo, double precision, uint32_t unidad, uint16_t ancho,
    uint32_t fila, uint32_t columna, Componente_t** check, EditDouble_t** edit);
VORMIKA_API void pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit(
    Panel_t* panel, const char* nombre, const char* texto, const char* ayuda, qzbool* valor_check, qzbool check_defecto,
    qzbool* check_estado_defecto, double* valor, double valor_defecto, double* edit_estado_defecto, double minimo,
    double maximo, double precision, uint32_t unidad, uint16_t ancho, uint32_t fila, uint32_t columna,
    Componente_t** check, EditDouble_t** edit);
/// An ANSI text variable, replaced through the base allocator on accept.
VORMIKA_API void pnpanel_anade_check_con_edittext_en_grid_ocultando_edit(
    Panel_t* panel, const char* nombre, const char* texto, const char* ayuda, qzbool* valor_check, char** valor,
    uint16_t ancho, uint32_t fila, uint32_t columna, Componente_t** check, EditText_t** edit);

// Check-and-edit-button controls: a check bound to `*valor_check` that, when
// the user ticks it, runs `callback_edicion` with the dialog (an answer of 0
// unticks it again), and a button, shown only while the check is ticked,
// that runs it too. The button's text, icon and tooltip come from the
// callbacks or texts given (the check's text is the last tooltip; with
// neither text nor icon it shows a pencil) and are computed again after
// each accepted edit. Each returns a grid of one row and two columns.

VORMIKA_API Panel_t* pnpanel_check_con_boton_edicion(const char* nombre, qzbool* valor_check, const WCHAR* texto,
                                                     const WCHAR* ayuda, const WCHAR* tooltip,
                                                     callback_t* callback_texto_u, callback_t* callback_edicion,
                                                     Componente_t** check, Componente_t** boton);
VORMIKA_API Panel_t* pnpanel_check_con_boton_edicion_con_icono_y_texto(
    const char* nombre, qzbool* valor_check, const WCHAR* texto, const WCHAR* ayuda, callback_t* callback_texto_u,
    callback_t* callback_icono, callback_t* callback_tooltip_u, callback_t* callback_edicion, Componente_t** check,
    Componente_t** boton);
/// A small button showing `icono` (taken over).
VORMIKA_API Panel_t* pnpanel_check_con_boton_edicion_icono_u(const char* nombre, qzbool* valor_check,
                                                             const WCHAR* texto, const WCHAR* tooltip, Imagen_t* icono,
                                                             callback_t* callback_edicion, Componente_t** check,
                                                             Componente_t** boton);
VORMIKA_API Panel_t* pnpanel_check_con_boton_edicion_icono(const char* nombre, qzbool* valor_check, const char* texto,
                                                           const char* tooltip, Imagen_t* icono,
                                                           callback_t* callback_edicion, Componente_t** check,
                                                           Componente_t** boton);
/// A small button with a fixed text.
VORMIKA_API Panel_t* pnpanel_check_con_boton_edicion_pequeno_u(const char* nombre, qzbool* valor_check,
                                                               const WCHAR* texto, const WCHAR* ayuda,
                                                               const WCHAR* texto_boton, callback_t* callback_edicion,
                                                               Componente_t** check, Componente_t** boton);
/// The control put into the caller's grid at (fila, 0) and (fila, 1).
VORMIKA_API void pnpanel_anade_check_con_boton_edicion_en_grid(const char* nombre, Panel_t* grid, uint32_t fila,
                                                               qzbool* valor_check, const WCHAR* texto,
                                                               const WCHAR* ayuda, callback_t* callback_tooltip_u,
                                                               callback_t* callback_texto_u, callback_t* callback_icono,
                                                               callback_t* callback_edicion, Componente_t** check,
                                                               Componente_t** boton);
