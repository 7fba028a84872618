// The composition page: one section per topic of the composition folder.
#include "examples/gallery/pages.h"
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/tab.h"

#include <array>

namespace {

// Builds a gallery page from a constant table that pairs each section's title with the function
// that makes it, and registers the page with its callbacks. A new section needs only a new entry
// here, and the order of the entries is the order handed to the page builder.
constexpr std::array secciones = {
    GallerySection{"Containers", gallery_section_containers},
    GallerySection{"Groups and rebuilt panels", gallery_section_groups},
    GallerySection{"Texts and messages", gallery_section_texts},
    GallerySection{"Images", gallery_section_images},
    GallerySection{"Scroll view", gallery_section_scrollview},
    GallerySection{"Checks, numbers and tabs", gallery_section_checks},
};

// One tab page per section.
Panel_t* construye()
{
    return gallery_pagina_de_secciones("composicion", secciones);
}

void tras_aceptar()
{
    // Only the containers section prints values after accepting.
    gallery_print_containers();
}

// Constructed at program start, which is what registers the page.
const GalleryRegistration registro({.nombre = "composition",
                                    .descripcion = "Composition",
                                    .resumen = "Containers, titled and foldable groups, texts, pictures, scroll views",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
