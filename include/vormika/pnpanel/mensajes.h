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

// Alerts: a flat box on the colours of its kind (0 error, 1 warning,
// 2 information, 3 success, 4 neutral; above 4 is an internal error and
// gives null), with an icon at the left, the text wrapped at `ancho`
// characters and re-wrapped on resize, and `panel_inferior` (which the alert
// then owns; null for none) under the text.

/// The alert kinds, each with its own colours and icon.
namespace pnpanel_tipo_alerta {
inline constexpr uint32_t error = 0;
inline constexpr uint32_t advertencia = 1;
inline constexpr uint32_t informacion = 2;
inline constexpr uint32_t correcto = 3;
inline constexpr uint32_t neutra = 4;
} // namespace pnpanel_tipo_alerta
/// The icon sizes of `tamano_icono`.
namespace pnpanel_icono_alerta {
inline constexpr uint32_t sin_icono = 0;
inline constexpr uint32_t automatico = 1;
inline constexpr uint32_t de_16 = 2;
inline constexpr uint32_t de_24 = 3;
inline constexpr uint32_t de_32 = 4;
} // namespace pnpanel_icono_alerta
/// The borders of `modo_borde`.
namespace pnpanel_borde_alerta {
inline constexpr uint32_t sin_borde = 0;
inline constexpr uint32_t fino = 1;
inline constexpr uint32_t barra = 2;
inline constexpr uint32_t barra_y_fino = 3;
} // namespace pnpanel_borde_alerta

/// `tipo_letra` is the toolkit font code of the text. `icono` (null: the
/// kind's own icon; kind 4 has none) is destroyed by the call on every path,
/// also when no icon is shown. `tamano_icono`: 0 none, 1 automatic (24
/// pixels for a text of one line of at most `ancho` characters, 32
/// otherwise), 2 16 pixels, 3 24, 4 32; another value is an internal error
/// and shows none. `modo_borde`: 0 no border, 1 one pixel on every side,
/// 2 a bar at the left as wide as a character of the dialog font, 3 that bar
/// and one pixel on the other sides; another value is an internal error and
/// draws none.
VORMIKA_API Panel_t* pnpanel_alert_ex(uint32_t tipo, const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho,
                                      Imagen_t* icono, Panel_t* panel_inferior, uint32_t tamano_icono,
                                      uint32_t modo_borde);
/// The alert in the dialog font, with the kind's icon at the automatic size
/// and a one-pixel border.
VORMIKA_API Panel_t* pnpanel_alert(uint32_t tipo, const WCHAR* texto, uint32_t ancho);

// Tooltip panels: a border panel "ayu" holding a vertical box "tooltip" of
// the bold title (when it has text) over the text, each broken at line breaks
// and at `ancho` characters; a TAB shows as five spaces. A tooltip without a
// title and with at most one short line is centred vertically, any other is
// aligned to the top. A null text and a null title leave "ayu" empty.
VORMIKA_API Panel_t* pnpanel_panel_tooltip_u(const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip(const char* texto, uint32_t ancho);
/// The same without the tooltip's background and border.
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo_u(const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo(const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_titulo_u(const WCHAR* titulo, const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_titulo(const char* titulo, const char* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_sin_fondo_con_titulo_u(const WCHAR* titulo, const WCHAR* texto,
                                                                  uint32_t ancho);
/// `imagen` (taken over; null for none) in an area "imagen" at the left.
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_imagen_u(Imagen_t* imagen, const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_panel_tooltip_con_imagen(Imagen_t* imagen, const char* texto, uint32_t ancho);

/// The panel's background is lit like a tooltip while `check` is ticked and
/// takes the theme's unlit colour when the user unticks it; the colour of
/// the check's present state is applied at once.
VORMIKA_API void pnpanel_activa_desactiva_fondo_tooltip_segun_check(Panel_t* panel, Componente_t* check);
