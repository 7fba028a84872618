// Help buttons: the help icon with a tooltip that invites a click, showing a
// message, a help dialog with a panel of the caller's or with an image, and a
// document help button that runs the caller's action.
#pragma once

#include "vormika/vormika.h"

/// Makes the panel a help dialog shows below its text; a new panel the
/// dialog owns.
using btnayuda_func_panel_t = Panel_t* (*)();

/// A button whose press runs `receptor` (taken over; may be null): with a
/// null, empty or blank `texto` the flat help icon (named "ayuda"), otherwise
/// a button `nombre` showing `texto` beside the help icon.
VORMIKA_API Componente_t* btnayuda_creaBotonAyuda_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor);
/// A toolbar button `nombre` with the help icon whose press shows
/// `textoAyuda` (not null; copied) as an information message.
VORMIKA_API Componente_t* btnayuda_creaToolbarAyuda(const char* nombre, const char* textoAyuda);
VORMIKA_API Componente_t* btnayuda_creaToolbarAyuda_u(const char* nombre, const WCHAR* textoAyuda);
/// An icon button `nombre` whose press opens a help dialog titled `titulo`
/// showing `texto` above the panel that `func_panel` makes (may be null: the
/// text alone). The title, the text and the function are not copied and
/// must live as long as the button.
VORMIKA_API Componente_t* btnayuda_creaBotonAyudaConPanel(const char* nombre, const char* titulo, const char* texto,
                                                          btnayuda_func_panel_t func_panel);
/// The same with only the panel of `func_panel` (not null) in the dialog,
/// which may be resized when the panel can grow. `titulo` is not copied.
VORMIKA_API Componente_t* btnayuda_creaBotonAyudaConPanelSinTextoCabecera_u(const char* nombre, const WCHAR* titulo,
                                                                            btnayuda_func_panel_t func_panel);
/// The flat help icon whose press opens a dialog showing `textoAyuda` (not
/// null; copied) above a copy of `*imagen`. The button takes `*imagen`
/// over; the caller's pointer is left as it was and must not be used to
/// destroy it.
VORMIKA_API Componente_t* btnayuda_creaBotonAyudaConImagen_u(const char* nombre, const WCHAR* textoAyuda,
                                                             Imagen_t** imagen);
/// A panel holding a toolbar button `nombre` with the help icon and the text
/// "Help", whose press runs the caller's `rcp_accion` (taken over; not null),
/// usually opening the caller's document.
VORMIKA_API Panel_t* btnayuda_creaBotonAyudaDocumento(const char* nombre, ReceptorAccion_t* rcp_accion);
