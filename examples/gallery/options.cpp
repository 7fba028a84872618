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

constexpr std::array secciones = {
    GallerySection{"One value, every presentation", gallery_options_section_presentations},
    GallerySection{"Options with their own panels", gallery_options_section_panels},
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
    Panel_t* pagina = panel_crea("opciones");
    panel_anade(pagina, solapas);
    pnpanel_set_margen_exterior(pagina, 1);
    return pagina;
}

void tras_aceptar()
{
    gallery_options_print_presentations();
    gallery_options_print_panels();
}

const GalleryRegistration registro({"options", "Option groups", construye, tras_aceptar});

} // namespace
