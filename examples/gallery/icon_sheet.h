// A sheet of every icon the library carries, for checking them by eye.
#pragma once

#include "platform/vk_types.h"

/// A panel with each icon at every size its file holds, its name beneath,
/// grouped by the folder that carries it, in a grid of equal columns. Icons
/// too small to make out are also shown four times enlarged.
Panel_t* gallery_icon_sheet();
