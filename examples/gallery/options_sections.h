// Sections of the options page, each built by a file of its own. A new
// section adds its builder here and to the list in options.cpp.
#pragma once

#include "examples/gallery/sections.h"

/// One variable of the caller shown in each presentation of an option group.
Panel_t* gallery_options_section_presentations();
/// Prints what the presentations section bound.
void gallery_options_print_presentations();
/// Options that bring panels of their own: layers, mini tabs, tab-buttons
/// and panels beside their radios.
Panel_t* gallery_options_section_panels();
/// Prints what the panels section bound.
void gallery_options_print_panels();
