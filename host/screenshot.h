// Pictures of panels, for the gallery and the documents.
#pragma once

#include "platform/vk_types.h"

/// Shows `panel` in a dialog titled `titulo`, lays it out, saves the dialog
/// as a PNG file and destroys it. False when the file could not be written.
bool vk_host_captura_panel(Panel_t* panel, const char* titulo, const char* fichero);
