// Scroll containers and scroll bars.
//
// A scroll container is a panel whose children are laid out on a canvas seen
// through a clipping window. The canvas is as large as its content asks for
// along each scrolled axis (never smaller than the window), and its position
// is 0 or less; every re-layout clamps it. A hidden bar still reports its
// length.
#pragma once

#include "../vk_types.h"

struct ScrollP_t;

/// Kinds of scroll container: the axes it scrolls and the bars it shows.
namespace vk_scroll {
inline constexpr uint32_t horizontal = 1;         // horizontal, bar while needed
inline constexpr uint32_t vertical = 4;           // vertical, bar while needed
inline constexpr uint32_t vertical_con_barra = 5; // vertical, bar always shown
inline constexpr uint32_t vertical_sin_barra = 6; // vertical, no bar of its own
inline constexpr uint32_t ambos = 7;              // both axes, bars while needed
inline constexpr uint32_t ambos_sin_barras = 9;   // both axes, no bars of its own
} // namespace vk_scroll

/// A scroll container of `tipo` (vk_scroll) laid out by `disposicion`. Along a
/// scrolled axis the container may shrink to `ancho_minimo` (horizontal) or
/// `alto_minimo` (vertical) pixels; along another it keeps its content's
/// smallest size. Containers without bars of their own move only when told
/// (panel_setPosicionVentana), not on the wheel. Another kind is an internal
/// error and gives null.
Panel_t* panel_creaConDisposicionConScroll_ex(const char* nombre, Disposicion_t* disposicion, uint32_t tipo,
                                              uint32_t ancho_minimo, uint32_t alto_minimo);
/// Both axes, bars while needed.
Panel_t* panel_creaConDisposicionConScroll(const char* nombre, Disposicion_t* disposicion, uint32_t ancho_minimo,
                                           uint32_t alto_minimo);
/// Vertical only, bar while needed.
Panel_t* panel_creaConDisposicionConScrollVertical(const char* nombre, Disposicion_t* disposicion,
                                                   uint32_t alto_minimo);

/// Where the child `panel` of a scroll container lies in the container's
/// window (0 or less) and its size. Any out-pointer may be null.
void panel_getPosicionVentana(Panel_t* panel, int32_t* x, int32_t* y, uint32_t* ancho, uint32_t* alto);
/// Moves the child `panel` of a scroll container to (x, y) of the window,
/// clamped so that the canvas still covers the window.
void panel_setPosicionVentana(Panel_t* panel, int32_t x, int32_t y);

/// A native scroll bar over [minimo, maximo] with a thumb of `pagina` units;
/// `orientacion` 0 horizontal, 1 vertical; `paso` units per arrow press. The
/// action receiver (which may be null) runs whenever the user moves it. The
/// handle is written to *scroll when given; the component belongs to the
/// caller until handed to a panel. The wheel over it is left to mouse
/// receivers.
Componente_t* scrollp_creaULong(const char* nombre, uint32_t minimo, uint32_t maximo, uint32_t pagina,
                                ReceptorAccion_t* receptor, uint32_t orientacion, uint32_t paso, ScrollP_t** scroll);
/// Range, thumb and position as a Windows scroll bar takes them: the
/// position runs from `minimo` to `maximo` - `pagina` + 1.
void scrollp_setRangoULong(ScrollP_t* scroll, uint32_t minimo, uint32_t maximo, uint32_t pagina, uint32_t posicion);
/// Where the user has put the thumb, also while an action runs.
uint32_t scrollp_getPosicionULong(ScrollP_t* scroll);
