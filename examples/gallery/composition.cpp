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
    Tab_t* tab = nullptr;
    Componente_t* solapas = tab_crea("secciones", &tab);
    for (const GallerySection& s : secciones) {
        WCHAR* titulo = glifora2_ANSI_a_UNICODE(s.titulo);
        pnpanel_append_solapa_con_margen_u(titulo, s.construye(), solapas);
        glifora2_destruye_UNICODE(&titulo);
    }
    Panel_t* pagina = panel_crea("composicion");
    panel_anade(pagina, solapas);
    pnpanel_set_margen_exterior(pagina, 1);
    return pagina;
}

void tras_aceptar()
{
    gallery_print_containers();
}

const GalleryRegistration registro({"composition", "Composition", construye, tras_aceptar});

} // namespace
