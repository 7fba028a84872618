// The composition page: one section per topic of the composition folder.
#include "examples/gallery/pages.h"
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"

#include <array>

namespace {

constexpr std::array secciones = {
    GallerySection{"Containers", gallery_section_containers},
    GallerySection{"Groups and rebuilt panels", gallery_section_groups},
    GallerySection{"Texts and messages", gallery_section_texts},
    GallerySection{"Images", gallery_section_images},
    GallerySection{"Checks, numbers and tabs", gallery_section_checks},
};

Panel_t* construye()
{
    Panel_t* caja = nullptr;
    for (const GallerySection& s : secciones) {
        Panel_t* seccion = s.construye();
        caja = caja == nullptr ? seccion
                               : pnpanel_crea_en_vertical_3("composicion", caja, pnpanel_linea_horizontal_con_margen(),
                                                            seccion, pnpanel_alineacion::arriba_ancho);
    }
    return caja;
}

void tras_aceptar()
{
    gallery_print_containers();
}

const GalleryRegistration registro({"composition", "Composition", construye, tras_aceptar});

} // namespace
