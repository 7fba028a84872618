// The options page: one section per topic of the option modules.
#include "examples/gallery/options_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/tab.h"

#include <array>

namespace {

// Builds one page out of a table of sections, each pairing a tab title with the function that
// makes its panel. A new section needs an entry here and, if it has values to show, a print call
// in tras_aceptar.
constexpr std::array secciones = {
    GallerySection{"One value, every presentation", gallery_options_section_presentations},
    GallerySection{"Options with their own panels", gallery_options_section_panels},
};

// One tab page per section.
Panel_t* construye()
{
    return gallery_pagina_de_secciones("opciones", secciones);
}

// Prints both sections whichever tab was in front, in the order of the table.
void tras_aceptar()
{
    gallery_options_print_presentations();
    gallery_options_print_panels();
}

const GalleryRegistration registro({.nombre = "options",
                                    .descripcion = "Option groups",
                                    .resumen = "One choice shown as radios, a drop-down, pictures or tabs",
                                    .construye = construye,
                                    .tras_aceptar = tras_aceptar});

} // namespace
