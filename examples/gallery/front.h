// The gallery's front window: a button for every page with a line on what it
// shows, the theme and the language of the pages opened next, and what the
// last page accepted.
#pragma once

#include "platform/vk_types.h"

/// The front window's panel; the dialog that shows it owns it.
Panel_t* gallery_front_panel();

/// The front window's title.
inline constexpr const char* gallery_front_title = "vormika gallery";

/// Runs the front window until the user leaves it. Each page opens over it
/// as the OK/Cancel dialog it is; what a page accepted is also written to
/// the standard output.
void gallery_run_front();
