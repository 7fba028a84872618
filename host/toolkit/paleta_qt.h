// The theme as Qt sees it. Internal to host/toolkit.
#pragma once

/// Gives the application the palette of the theme in force: the dark one
/// under the dark theme, else the one it started with. Nothing before the
/// application object exists.
void vk_aplica_paleta_tema();
