// Dialogs and message boxes.
#pragma once

#include "../vk_types.h"

/// Runs a modal OK/Cancel dialog around `panel`, which it owns from then on.
/// Gives 1 when accepted, after every bound control wrote its variable and
/// the accept receivers ran; the panel is destroyed before it returns.
uint32_t dlgokcan_lanza_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                          qzbool redimensionable, uint32_t reservado);
uint32_t dlgokcan_lanza(const char* nombre, Dialogo_t* padre, const char* titulo, Panel_t* panel,
                        qzbool redimensionable, uint32_t reservado);
/// dlgokcan_lanza_u without the reserved argument.
uint32_t dlgokcan_lanzaDialogo_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                 qzbool redimensionable);
/// The same OK/Cancel dialog: 1 only when accepted; Cancel, Escape and the
/// close control cancel it.
uint32_t dlgokcan_lanzaDialogoAceptado_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                         qzbool redimensionable);
/// The same for an OK/Cancel dialog that watches its data: OK is enabled
/// only once the user changed something in it. 1 when accepted.
uint32_t dlgokcan_lanzaDialogoCambios(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                      qzbool redimensionable);
uint32_t dlgokcan_lanzaDialogoAceptado(const char* nombre, Dialogo_t* padre, const char* titulo, Panel_t* panel,
                                       qzbool redimensionable);
/// What an OK/Cancel dialog answers when it ended by the road of OK.
inline constexpr uint32_t vk_respuesta_aceptar = 1;
/// What an OK/Cancel dialog answers when it was cancelled, by Cancel, Escape
/// or the close control.
inline constexpr uint32_t vk_respuesta_cancelar = 0;
/// What dlgokcan_lanza3Botones_u answers for its third button.
inline constexpr uint32_t vk_respuesta_tercer_boton = 2;
/// An OK/Cancel dialog whose buttons carry the caller's texts: OK shows
/// `texto_aceptar` (the usual text when null or empty) and answers 1 after
/// the road of OK; Cancel is there only with a `texto_cancelar` and answers
/// 0, as Escape and the close control do; a third button, there only with a
/// `texto_tercero`, ends the dialog writing nothing and answers 2. The dialog
/// owns `panel` from then on.
uint32_t dlgokcan_lanza3Botones_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                  const WCHAR* texto_aceptar, const WCHAR* texto_cancelar, const WCHAR* texto_tercero,
                                  qzbool redimensionable, uint32_t reservado);
/// Ends the dialog: 1 takes the road of OK (and may be refused), 0 cancels.
void dlgokcan_finalizar(Dialogo_t* dialogo, uint32_t aceptar);
/// The OK/Cancel dialog of dlgokcan_lanza_u made around `panel` without
/// running it, so that receivers can be added to its panel first. It owns
/// the panel; the caller runs it once with dlgokcan_mostrarAceptado and
/// frees it, panel tree included, with dialogo_destruye.
Dialogo_t* dlgokcan_crea_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                           qzbool redimensionable, uint32_t reservado);
/// Runs a dialog of dlgokcan_crea_u: 1 only when accepted; Cancel, Escape
/// and the close control cancel it. The panel tree lives on until
/// dialogo_destruye.
uint32_t dlgokcan_mostrarAceptado(Dialogo_t* dialogo);
/// A modal dialog without OK and Cancel, which its panel ends: Escape cancels
/// and the window's close control takes the road of OK. The caller owns it
/// and frees it with dialogo_destruye.
Dialogo_t* dialogo_crea_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, uint32_t reservado);
/// The dialog owns the panel from then on; one panel, given before it opens.
void dialogo_setPanel(Dialogo_t* dialogo, Panel_t* panel);
/// Runs the dialog until it ends; 1 when it was accepted.
uint32_t dialogo_abrir(Dialogo_t* dialogo);
/// Destroys the dialog with its panel tree and clears the pointer.
void dialogo_destruye(Dialogo_t** dialogo);
/// Ends any running dialog: 1 takes the road of OK (and may be refused), 0
/// cancels. 1 when it ended.
qzbool dialogo_finalizar(Dialogo_t* dialogo, uint32_t aceptar, uint32_t reservado);
/// Ends the dialog as the window's close control would: an OK/Cancel dialog
/// cancels, a dialog without buttons takes the road of OK.
void dialogo_procesaCierre(Dialogo_t* dialogo);
/// The operating system's handle of the dialog's window.
uintptr_t dialogo_obtenerHandleDeVentana(Dialogo_t* dialogo);
/// 0: Escape no longer cancels the dialog.
void dialogo_setEscapeCancela(Dialogo_t* dialogo, qzbool cancela);
/// The dialog whose tree holds the component, or null.
Dialogo_t* comp_getDialogo(Componente_t* comp);
/// 1 when the user may resize the dialog; 0 for null.
qzbool dialogo_esRedimensionable(Dialogo_t* dialogo);
Panel_t* dialogo_getPanel(Dialogo_t* dialogo);

// Message boxes, modal over `padre` (which may be null).
void dlgavis_informacion_u(Dialogo_t* padre, const WCHAR* texto);
void dlgavis_aviso_u(Dialogo_t* padre, const WCHAR* texto);
void dlgavis_fallo_u(Dialogo_t* padre, const WCHAR* texto);
/// The same for ANSI texts.
void dlgavis_informacion(Dialogo_t* padre, const char* texto);
void dlgavis_fallo(Dialogo_t* padre, const char* texto);
/// 1 for Yes.
uint32_t dlgavis_preguntar(Dialogo_t* padre, const char* texto);
/// A help text under a title, without an icon.
void dlgavis_ayuda_sin_icono(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* texto);
/// 1 for Yes.
uint32_t dlgavis_preguntar_u(Dialogo_t* padre, const WCHAR* texto);
/// 1 for Yes; No is the default answer.
uint32_t dlgavis_preguntar_no_por_defecto_u(Dialogo_t* padre, const WCHAR* texto);
/// dlgokcan_lanzaDialogoAceptado_u with one more argument (`reservado`, not
/// used): the OK/Cancel dialog, which a choice inside it may also end as
/// accepted.
uint32_t dlgokcan_lanzaAceptado(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                qzbool redimensionable, uint32_t reservado);

// Modeless windows: they stay open beside the application's dialogs while
// those go on. A modeless window belongs to its parent dialog and is
// destroyed when the parent ends, or earlier with dialogo_destruye. The
// user's close control or Escape only hides it, and its panel then hears
// event 5 (vk_evento::ventana_cerrada).

/// A resizable modeless window with a close control; `padre` may be null
/// (the window is then the caller's to destroy). Give it a panel with
/// dialogo_setPanel, then show it with dialogo_abrir.
Dialogo_t* dialogo_creaModeless_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo);
/// The same with a place: with `con_posicion` 1 it first shows with its top
/// left corner `x` and `y` pixels right of and below the parent's (the
/// desktop's work area without a parent). `redimensionable` 0 gives it the
/// size of its panel; `con_cierre` 0 takes the close control away, so that
/// only Escape and the application hide it.
Dialogo_t* dialogo_creaModelessEx_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, qzbool con_posicion,
                                    int32_t x, int32_t y, uint32_t reservado, qzbool redimensionable,
                                    qzbool con_cierre);
/// Builds the window around its panel (raising the opening events) and keeps
/// it hidden; its size is worked out when it is first shown.
void dialogo_construir_oculto_sin_redisponer(Dialogo_t* dialogo);
/// Shows (building it when needed) or hides a modeless window; hiding from
/// code raises nothing.
void dialogo_setVisible(Dialogo_t* dialogo, qzbool visible);
/// The icon of the window, taken over.
void dialogo_setIcono(Dialogo_t* dialogo, Imagen_t* icono);
/// 1 (the default): the window is never narrower than its title needs; 0:
/// its content alone decides.
void dialogo_tamanyoMinimoIncluyeTitulo(Dialogo_t* dialogo, qzbool incluye);
/// 0: the window never grows beyond the desktop's work area; 1 (the
/// default): its content alone decides.
void dialogo_setPuedeSobrepasarTamanoMaximo(Dialogo_t* dialogo, qzbool puede);

/// Opens `documento` (a web address, a file URL or a file's path) with the
/// program the desktop associates with it: the desktop's opener is started
/// with the address as its one argument, no command interpreter reads it.
/// 1 when the opener started; otherwise the user is told so over `padre`
/// (may be null) and 0.
qzbool dialogo_abre_documento_con_programa_asociado_u(Dialogo_t* padre, const WCHAR* documento);
