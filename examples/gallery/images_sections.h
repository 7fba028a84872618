// Sections of the images page, each built by a file of its own.
#pragma once

#include "platform/vk_types.h"

/// A bay's photographs edited in a grid that takes dropped files, colour
/// buttons, help buttons, a drawn button, a report's illustration and a row
/// of answer buttons.
Panel_t* gallery_section_buttons();
/// Prints what the buttons section bound.
void gallery_print_buttons();
/// A drawing view with its overview map, windows of pictures, a toggle with
/// two pictures, an edit button working on a copy and a link.
Panel_t* gallery_images_windows();
/// Prints what that section's buttons changed, and frees its datum.
void gallery_print_images_windows();
