// Scroll views: a content panel seen through a window with scroll bars that
// this module manages itself (drawn bars, arrow buttons or the toolkit's
// native bars), or the toolkit's own scroll panel.
#pragma once

#include "vormika/vormika.h"

/// Kinds of scroll bar.
using pnscrollview_tipo_scrollbar_t = uint32_t;
namespace pnscrollview_tipo_scrollbar {
inline constexpr pnscrollview_tipo_scrollbar_t rectangulo = 0;       // drawn bars
inline constexpr pnscrollview_tipo_scrollbar_t rectangulo_ancho = 1; // drawn bars, wider
inline constexpr pnscrollview_tipo_scrollbar_t rectangulo_fino = 2;  // drawn bars, thin
inline constexpr pnscrollview_tipo_scrollbar_t flechas = 3;          // two arrow buttons
inline constexpr pnscrollview_tipo_scrollbar_t windows = 4;          // the toolkit's native bars
inline constexpr pnscrollview_tipo_scrollbar_t scroll_toolkit = 5;   // the toolkit's scroll panel
} // namespace pnscrollview_tipo_scrollbar

/// How the bar of one axis behaves.
using pnscrollview_modo_barra_t = uint32_t;
namespace pnscrollview_modo_barra {
inline constexpr pnscrollview_modo_barra_t sin_barra = 0;     // that axis does not scroll
inline constexpr pnscrollview_modo_barra_t si_hace_falta = 1; // shown only while the content overflows
inline constexpr pnscrollview_modo_barra_t siempre = 2;       // always shown, disabled while not needed
} // namespace pnscrollview_modo_barra

/// Puts `contenido` in a scroll view of kind `tipo` with the given mode for
/// the horizontal and vertical bar, and returns the view ("scrollview"), or
/// for kind 5 the toolkit's scroll panel "pnscrollview_normal". The view owns
/// the content from then on. Sizes a and b go unchanged to the toolkit's
/// scroll panel: the smallest width and height the window may take along a
/// scrolled axis. Kinds 0 to 4 move the content on the wheel, on dragging
/// the content with the middle button, on dragging a thumb and on the arrow
/// buttons or native bars. A kind above 5, or kind 3 with both bars, is an
/// internal error: nothing is built, null is returned and the content stays
/// the caller's. A mode other than 0, 1 or 2 is an internal error when the bar
/// is first shown.
VORMIKA_API Panel_t* pnscrollview_crea(Panel_t* contenido, pnscrollview_tipo_scrollbar_t tipo,
                                       pnscrollview_modo_barra_t modo_horizontal,
                                       pnscrollview_modo_barra_t modo_vertical, uint32_t a, uint32_t b);

/// The kind of bar this system should use: drawn bars (0) when the toolkit
/// draws every control itself or the system is older than Windows 8, else
/// native bars (4).
VORMIKA_API pnscrollview_tipo_scrollbar_t pnscrollview_tipo_scrollbar_RECT_o_WINDOWS();
