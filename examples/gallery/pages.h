// The gallery's pages: one per folder of the library, each written as an
// application would write it.
#pragma once

#include "platform/vk_types.h"

#include <functional>
#include <string>
#include <vector>

struct GalleryPage
{
    std::string nombre;
    std::string descripcion;
    /// Builds the page's panel; the dialog that shows it owns it.
    std::function<Panel_t*()> construye;
    /// Runs after OK, to show what the caller's variables hold.
    std::function<void()> tras_aceptar;
};

/// Every page, in the order of the library's folders.
std::vector<GalleryPage>& gallery_pages();

/// Registers a page at start-up.
struct GalleryRegistration
{
    explicit GalleryRegistration(GalleryPage pagina);
};
