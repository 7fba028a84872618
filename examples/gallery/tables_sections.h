// Sections of the tables page, each built by a file of its own. A new
// section adds its builder here and to the list in tables.cpp.
#pragma once

#include "platform/vk_types.h"

/// One titled part of the tables page.
struct TablesSection
{
    const char* titulo;
    Panel_t* (*construye)();
    /// Prints what the section's variables hold after OK (or null).
    void (*tras_aceptar)();
};

/// A load curve edited as a table of points.
Panel_t* gallery_section_point_table();
void gallery_print_point_table();
/// Unit prices of materials by zone, some combinations not allowed.
Panel_t* gallery_section_price_matrix();
void gallery_print_price_matrix();
