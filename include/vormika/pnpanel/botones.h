// Number panels, buttons, panels with a button, the editing lock, a toolbar
// from a menu tree and the "do not show this message again" check.
//
// Edits and checks are bound to the caller's variables and write them only on
// accept. Panels, buttons, images and callbacks handed in belong to what is
// returned; the menu of a toolbar stays the caller's. Output addresses may be
// null. Titles may be null.
#pragma once

#include "vormika/vormika.h"

struct ArbolMenu_t;
struct callback_t;

// Number panels. The field title (used in range messages) is `titulo_campo`,
// else the title. The edit goes to `*edit`.

/// A panel "ULong": the title, then the edit (no unit, step 1), aligned left.
VORMIKA_API Panel_t* pnpanel_panel_numero_ulong(const char* nombre, const WCHAR* titulo, uint32_t* variable,
                                                const WCHAR* titulo_campo, uint32_t minimo, uint32_t maximo,
                                                Componente_t** edit, uint16_t ancho);
/// A one-row grid "ULong": title (empty when null), edit and, with
/// `con_unidades` 1, a third cell with the unit's symbol.
VORMIKA_API Panel_t* pnpanel_panel_numero_ulong_ajustado_izq_der_u(const char* nombre, const WCHAR* titulo,
                                                                   uint32_t* variable, const WCHAR* titulo_campo,
                                                                   uint32_t minimo, uint32_t maximo, uint32_t unidad,
                                                                   uint32_t paso, Componente_t** edit, uint16_t ancho,
                                                                   qzbool con_unidades);
VORMIKA_API Panel_t* pnpanel_panel_numero_ulong_ajustado_izq_der(const char* nombre, const char* titulo,
                                                                 uint32_t* variable, const char* titulo_campo,
                                                                 uint32_t minimo, uint32_t maximo, uint32_t unidad,
                                                                 uint32_t paso, Componente_t** edit, uint16_t ancho,
                                                                 qzbool con_unidades);
/// The same with a default value; `estado_defecto` is the address of the
/// program-level variable (or null).
VORMIKA_API Panel_t* pnpanel_panel_num_ulong_ajustado_izq_der_con_valor_defecto_u(
    const char* nombre, const WCHAR* titulo, uint32_t* variable, uint32_t defecto, uint32_t* estado_defecto,
    const WCHAR* titulo_campo, uint32_t minimo, uint32_t maximo, uint32_t unidad, uint32_t paso, Componente_t** edit,
    uint16_t ancho, qzbool con_unidades);
/// A panel "Double": the title, the edit in `unidad` (held in the unit's
/// basis, shown in the current system) and, with `con_unidades` 1, its symbol.
VORMIKA_API Panel_t* pnpanel_panel_numero_double_texto_u(const char* nombre, const WCHAR* titulo, double* variable,
                                                         const WCHAR* titulo_campo, double minimo, double maximo,
                                                         uint32_t unidad, double precision, Componente_t** edit,
                                                         uint16_t ancho, qzbool con_unidades);
VORMIKA_API Panel_t* pnpanel_panel_numero_double(const char* nombre, const char* titulo, double* variable,
                                                 const char* titulo_campo, double minimo, double maximo,
                                                 uint32_t unidad, double precision, Componente_t** edit, uint16_t ancho,
                                                 qzbool con_unidades);
/// The same without conversion: the value is shown as held, followed by the
/// caller's unit text when given.
VORMIKA_API Panel_t* pnpanel_panel_numero_double_texto_sinconv_u(const char* nombre, const WCHAR* titulo,
                                                                 double* variable, const WCHAR* titulo_campo,
                                                                 double minimo, double maximo,
                                                                 const WCHAR* texto_unidad, double precision,
                                                                 Componente_t** edit, uint16_t ancho);
/// The toolkit's titled double panel: title, edit and optionally the unit in
/// the cells of one row.
VORMIKA_API Panel_t* pnpanel_panel_numero_double_ajustado_izq_der(const char* nombre, const char* titulo,
                                                                  double* variable, double minimo, double maximo,
                                                                  uint32_t unidad, double precision,
                                                                  Componente_t** edit, uint16_t ancho,
                                                                  qzbool con_unidades);
VORMIKA_API Panel_t* pnpanel_panel_numero_double_ajustado_izq_der_texto_u(const char* nombre, const WCHAR* titulo,
                                                                          double* variable, double minimo,
                                                                          double maximo, uint32_t unidad,
                                                                          double precision, Componente_t** edit,
                                                                          uint16_t ancho, qzbool con_unidades);
/// The title at (fila, columna) of the caller's grid and a double number
/// panel, titled by it, at (fila, columna + 1).
VORMIKA_API void pnpanel_set_en_grid_numero_double_izq(Panel_t* grid, const char* nombre, const char* titulo,
                                                       double* variable, double minimo, double maximo, uint32_t unidad,
                                                       double precision, Componente_t** edit, uint16_t ancho,
                                                       qzbool con_unidades, uint32_t fila, uint32_t columna);
VORMIKA_API void pnpanel_set_en_grid_numero_double_izq_texto_u(Panel_t* grid, const char* nombre, const WCHAR* titulo,
                                                               double* variable, double minimo, double maximo,
                                                               uint32_t unidad, double precision, Componente_t** edit,
                                                               uint16_t ancho, qzbool con_unidades, uint32_t fila,
                                                               uint32_t columna);
/// The same with a help text on the title.
VORMIKA_API void pnpanel_set_en_grid_num_double_izq_texto_con_ayuda_u(
    Panel_t* grid, const char* nombre, const WCHAR* titulo, const WCHAR* ayuda, double* variable, double minimo,
    double maximo, uint32_t unidad, double precision, Componente_t** edit, uint16_t ancho, qzbool con_unidades,
    uint32_t fila, uint32_t columna);

// Buttons.

/// A new image of the help icon; the caller owns it.
VORMIKA_API Imagen_t* pnpanel_icono_ayuda();
/// A flat 16-pixel icon button "ayuda" that never takes the focus; it takes
/// the image and the receiver over.
VORMIKA_API Componente_t* pnpanel_boton_ayuda(Imagen_t* imagen, ReceptorAccion_t* receptor);
/// A help button that shows `texto` under `titulo` (empty when null or
/// empty); both are copied.
VORMIKA_API Componente_t* pnpanel_boton_panel_ayuda_texto(const WCHAR* titulo, const WCHAR* texto);
/// "Cancel" and "Exit" buttons, both named "botonCancelar": they end the
/// dialog as not accepted.
VORMIKA_API Componente_t* pnpanel_boton_cancelar();
VORMIKA_API Componente_t* pnpanel_boton_salir();
/// A button (text beside `imagen`, or the image alone without text) that
/// opens, on each click, an OK/Cancel dialog named `nombre` around a panel
/// `*callback_panel` builds anew; `aceptado` 1 runs it through the toolkit's
/// accepted launcher, 0 through the plain one: either way only OK writes what
/// the panel is bound to. The tooltip is `tooltip`, else `titulo`. The button
/// owns the callback and the image (destroyed also when
/// `callback_panel` is null, which is an internal error); the caller's
/// pointer is not cleared.
VORMIKA_API Componente_t* pnpanel_boton_con_callback_panel_u(const char* nombre, Imagen_t* imagen, const WCHAR* texto,
                                                             const WCHAR* tooltip, const WCHAR* titulo,
                                                             callback_t** callback_panel, qzbool aceptado);
VORMIKA_API Componente_t* pnpanel_boton_con_callback_panel(const char* nombre, Imagen_t* imagen, const char* texto,
                                                           const char* tooltip, const char* titulo,
                                                           callback_t** callback_panel, qzbool aceptado);
/// A panel "boton_edicion" with a lone edit button named `nombre` whose text,
/// icon and tooltip come from the callbacks (a pencil when there is neither
/// text nor icon) and whose press runs `callback_edicion` with the dialog; an
/// answer of 1 computes them again. The panel owns the callbacks.
VORMIKA_API Panel_t* pnpanel_boton_edicion_con_icono_y_texto(const char* nombre, callback_t* callback_texto,
                                                             callback_t* callback_icono, callback_t* callback_tooltip,
                                                             callback_t* callback_edicion, Componente_t** boton);

// Panels with a button. Each returns a border panel "con_boton" with `panel`
// in its centre.

VORMIKA_API Panel_t* pnpanel_panel_con_boton_a_dcha_de_panel_dado(Panel_t* panel, Componente_t* boton);
/// `alineacion`: the vertical alignment code of the button's cell.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_a_dcha_de_panel_dado_con_linea_vertical_separadora(Panel_t* panel,
                                                                                                Componente_t* boton,
                                                                                                uint32_t alineacion);
/// The button below the panel, after three spaces.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_indentado_debajo_de_panel_dado(Panel_t* panel, Componente_t* boton);
/// A help button at the right that opens the panel `*callback_panel` builds;
/// `imagen` null takes the help icon. Without a callback the panel comes
/// back as it is.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_ayuda_callback_panel_u(Panel_t* panel, qzbool con_linea, Imagen_t* imagen,
                                                                    const WCHAR* tooltip, const WCHAR* titulo,
                                                                    callback_t** callback_panel);
VORMIKA_API Panel_t* pnpanel_panel_con_boton_ayuda_callback_panel(Panel_t* panel, qzbool con_linea, Imagen_t* imagen,
                                                                  const char* tooltip, const char* titulo,
                                                                  callback_t** callback_panel);
/// A help button at the right that shows a text.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_ayuda_texto_u(Panel_t* panel, qzbool con_linea, const WCHAR* titulo,
                                                           const WCHAR* texto);
/// The panel over a line and an Exit button, which cancels the dialog.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_salir(Panel_t* panel);

/// The editing lock: the panel, disabled, with a vertical strip at its left
/// reading "Editing locked"; a click on the strip enables the panel for good.
VORMIKA_API Panel_t* pnpanel_panel_con_boton_activacion_u(Panel_t* panel, const WCHAR* tooltip);
VORMIKA_API Panel_t* pnpanel_panel_con_boton_activacion(Panel_t* panel, const char* tooltip);

/// A panel "menu" with a toolbar of the menu's entries (icons only), on the
/// toolbar background. The toolbar follows later changes to the menu, which
/// stays the caller's and must outlive the panel (or be destroyed first).
VORMIKA_API Panel_t* pnpanel_panel_toolbar_menu(ArbolMenu_t* menu);
/// The same with texts beside the icons; `opcion` 1 makes the buttons flat.
VORMIKA_API Panel_t* pnpanel_panel_toolbar_menu_con_textos(ArbolMenu_t* menu, qzbool opcion);

/// A centred check "Do not show this message again." bound to `*desactivar`.
VORMIKA_API Panel_t* pnpanel_panel_desactivar_aviso(qzbool* desactivar);
