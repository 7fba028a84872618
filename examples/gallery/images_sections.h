// Sections of the images page built by files of their own.
#pragma once

#include "platform/vk_types.h"

/// A bay's photographs edited in a grid that takes dropped files, colour
/// buttons, help buttons, a drawn button, a report's illustration and a row
/// of answer buttons.
Panel_t* gallery_section_buttons();
/// Prints what the buttons section bound.
void gallery_print_buttons();
