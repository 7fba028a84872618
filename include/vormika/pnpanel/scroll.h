// Wrapping a panel so that it scrolls.
#pragma once

#include "vormika/vormika.h"

/// How pnpanel_encapsula_panel_con_scroll scrolls.
namespace pnpanel_tipo_scroll {
inline constexpr uint32_t horizontal = 0;
inline constexpr uint32_t vertical = 1;
inline constexpr uint32_t vertical_con_barra = 2;
inline constexpr uint32_t ambos = 3;
inline constexpr uint32_t scroll_view = 4; // both axes, through the module's scroll view
} // namespace pnpanel_tipo_scroll

/// A new panel that holds `panel` and scrolls it as `tipo` says (0
/// horizontal, 1 and 2 vertical, 3 both, 4 both through the scroll view).
/// When the toolkit draws every control itself, the scroll view is used
/// whatever the type, with bars on the axes the type scrolls. The new panel
/// owns `panel`. Another type is an internal error and gives null, leaving
/// `panel` the caller's.
VORMIKA_API Panel_t* pnpanel_encapsula_panel_con_scroll(Panel_t* panel, uint32_t tipo);
