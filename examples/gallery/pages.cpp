// The register of the gallery's pages.
#include "examples/gallery/pages.h"

#include <algorithm>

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
