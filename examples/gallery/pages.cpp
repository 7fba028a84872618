// The register of the gallery's pages.
#include "examples/gallery/pages.h"
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/tab.h"

#include <algorithm>
#include <cctype>

GalleryRegistration::GalleryRegistration(GalleryPage pagina)
{
    auto& paginas = gallery_pages();
    const auto despues = std::upper_bound(paginas.begin(), paginas.end(), pagina.orden,
                                          [](int orden, const GalleryPage& otra) { return orden < otra.orden; });
    paginas.insert(despues, std::move(pagina));
}

std::vector<GalleryPage>& gallery_pages()
{
    static std::vector<GalleryPage> paginas;
    return paginas;
}

std::vector<std::string> gallery_page_names()
{
    std::vector<std::string> n;
    for (const GalleryPage& p : gallery_pages())
        n.push_back(p.nombre);
    return n;
}

std::string gallery_page_identifier(std::string nombre)
{
    for (char& c : nombre)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            c = '_';
    return nombre;
}

Panel_t* gallery_pagina_de_secciones(const char* nombre, std::span<const GallerySection> secciones)
{
    Tab_t* tab = nullptr;
    Componente_t* solapas = tab_crea("secciones", &tab);
    for (const GallerySection& s : secciones) {
        WCHAR* titulo = glifora2_ANSI_a_UNICODE(s.titulo);
        pnpanel_append_solapa_con_margen_u(titulo, s.construye(), solapas);
        glifora2_destruye_UNICODE(&titulo);
    }
    Panel_t* pagina = panel_crea(nombre);
    panel_anade(pagina, solapas);
    pnpanel_set_margen_exterior(pagina, 1);
    return pagina;
}
