// Message, alert and tooltip panels: a message shown inside a dialog instead
// of in a message box, and a titled text area bound to the caller's text.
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

/// Kinds of alert.
namespace pnpanel_alerta {
inline constexpr uint32_t error = 0;
inline constexpr uint32_t advertencia = 1;
inline constexpr uint32_t informacion = 2;
inline constexpr uint32_t correcto = 3;
inline constexpr uint32_t neutra = 4;
} // namespace pnpanel_alerta

/// Icon sizes of an alert: none, automatic (24 pixels for a short text of one
/// line, else 32), 16, 24 and 32 pixels.
namespace pnpanel_icono_alerta {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t automatico = 1;
inline constexpr uint32_t de_16 = 2;
inline constexpr uint32_t de_24 = 3;
inline constexpr uint32_t de_32 = 4;
} // namespace pnpanel_icono_alerta

/// An alert: a flat box of the kind's colours with a border, the kind's icon
/// (or `icono`, a copy of which is shown at the size asked for), the text in
/// the font `tipo_letra` wrapping itself at `ancho` characters and again when
/// the panel is resized, and `panel_inferior` (which may be null) under it.
/// `icono`, when not null, is destroyed by the call whatever happens.
/// `modo_borde`: 0 no border, 1 a one-pixel border, 2 a border as wide as a
/// character of the dialog font on the first side only, 3 that and one pixel
/// on the other sides. A kind above 4, a size above 4 or a mode above 3 is an
/// internal error (with no icon or no border for the last two).
VORMIKA_API Panel_t* pnpanel_alert_ex(uint32_t tipo, const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho,
                                      Imagen_t* icono, Panel_t* panel_inferior, uint32_t tamano_icono,
                                      uint32_t modo_borde);
/// An alert in the dialog font with the automatic icon and a one-pixel border.
VORMIKA_API Panel_t* pnpanel_alert(uint32_t tipo, const WCHAR* texto, uint32_t ancho);

// Tooltip panels: a border panel "ayu" with the look of a tooltip (unless
// "sin_fondo"), an optional bold title and image, and the text with each TAB
// shown as five spaces, its lines at most `ancho` characters. A panel of one
// short line without title is centred vertically, any other stuck to the top.
// The image, where taken, belongs to the panel.
VORMIKA_API Panel_t* pnpanel_panel_tooltip(const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_u(const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo(const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo_u(const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_titulo(const char* titulo, const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_titulo_u(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo_con_titulo_u(const WCHAR* titulo, const WCHAR* texto,
                                                                  uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_imagen(Imagen_t* imagen, const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_imagen_u(Imagen_t* imagen, const WCHAR* texto, uint32_t ancho);

/// From now on `panel` has the tooltip-like background while `check` is
/// ticked and the plain one otherwise, starting at once.
VORMIKA_API void pnpanel_activa_desactiva_fondo_tooltip_segun_check(Panel_t* panel, Componente_t* check);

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
