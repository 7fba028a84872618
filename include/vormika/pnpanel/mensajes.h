// Message panels: a message shown inside a dialog instead of in a message
// box; an image beside a bold text; a titled text area bound to the caller's
// text.
//
// Texts are copied. Every returned panel belongs to the caller until it is
// handed to a container or a dialog. The ANSI functions take UTF-8 texts.
#pragma once

#include "vormika/vormika.h"

// Message panels: the system's 32-pixel icon at the top left beside the text,
// which wraps at 70 characters, in a framed box "advertencia". Warnings sit
// on the theme's warning background and errors on its error background.
VORMIKA_API Panel_t* pnpanel_panel_info(const char* texto);
VORMIKA_API Panel_t* pnpanel_panel_info_u(const WCHAR* texto);
VORMIKA_API Panel_t* pnpanel_panel_advertencia(const char* texto);
VORMIKA_API Panel_t* pnpanel_panel_advertencia_u(const WCHAR* texto);
/// The same without the frame.
VORMIKA_API Panel_t* pnpanel_panel_advertencia_sin_margen_exterior_u(const WCHAR* texto);
VORMIKA_API Panel_t* pnpanel_panel_error(const char* texto);
VORMIKA_API Panel_t* pnpanel_panel_error_u(const WCHAR* texto);
VORMIKA_API Panel_t* pnpanel_panel_pregunta_u(const WCHAR* texto);

/// The image (taken over) at the top left beside the bold text, which wraps
/// at 100 characters, in a panel "imagen_con_texto".
VORMIKA_API Panel_t* pnpanel_panel_imagen_con_texto_negrita_u(Imagen_t* imagen, const WCHAR* texto);

/// A vertical box named `nombre` holding `titulo` (when not null) above a
/// text area "edicion_descripcion" of `filas` lines and `columnas`
/// characters bound to `*texto`: on accept a text the user changed replaces
/// it through the base allocator. `area` (which may be null) receives the
/// area, which the panel owns.
VORMIKA_API Panel_t* pnpanel_panel_area_texto_con_dato(const char* nombre, const WCHAR* titulo, WCHAR** texto,
                                                       uint32_t filas, uint32_t columnas, Componente_t** area);
