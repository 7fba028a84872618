// Choosing a colour: the toolkit's colour panel and the system's colour
// dialog. Colours are 0xRRGGBB.
#pragma once

#include "../vk_types.h"

/// A panel "pnlrgb" bound to `*color_rgb` (not null): a palette of common
/// colours, red, green and blue fields and a swatch of the colour being
/// chosen. `*color_rgb` is written only when the dialog is accepted.
Panel_t* pnlrgb_seleccionaColorRGB(uint32_t* color_rgb);
/// The system's colour dialog over `padre` (may be null), opening on
/// `*color_rgb` (not null). CIERTO with the chosen colour in `*color_rgb`;
/// FALSO, leaving it, when cancelled.
qzbool pnlrgb_lanzaPanelSeleccionaColorRGB_Win(Dialogo_t* padre, uint32_t* color_rgb);
