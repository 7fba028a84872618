// Sections of the composition page, each built by a file of its own. A new
// section adds its builder here and to the list in composition.cpp.
#pragma once

#include "platform/vk_types.h"

#include <span>

/// One titled part of a page made of sections.
struct GallerySection
{
    const char* titulo;
    Panel_t* (*construye)();
};

/// A page named `nombre` with one tab page per section, in order.
Panel_t* gallery_pagina_de_secciones(const char* nombre, std::span<const GallerySection> secciones);

/// Containers, lines and wrappers around a few bound values.
Panel_t* gallery_section_containers();
/// Prints what the containers section bound.
void gallery_print_containers();
/// Titled, foldable, checked and locked groups, a split and a rebuilt panel.
Panel_t* gallery_section_groups();
/// Titled panels, bold and shaded texts, a self-wrapping paragraph and the
/// message panels.
Panel_t* gallery_section_texts();
/// Image panels, a drawn steel section and a legend of drawn icons.
Panel_t* gallery_section_images();
/// A long schedule seen through scroll views with drawn and native bars.
Panel_t* gallery_section_scrollview();
/// A check that governs a panel, number and button panels, the editing lock,
/// a toolbar from a menu and tabs with a check.
Panel_t* gallery_section_checks();
