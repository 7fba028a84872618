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
    /// Pages are listed by this number, then in the order they registered;
    /// the first one is what the gallery opens without --page.
    int orden = orden_normal;

    static constexpr int orden_primera = 0;
    static constexpr int orden_normal = 100;
};

/// Every page, by their order.
std::vector<GalleryPage>& gallery_pages();

/// The pages' names, by their order.
std::vector<std::string> gallery_page_names();
/// A page's name as an identifier: its letters and digits, '_' for the rest.
std::string gallery_page_identifier(std::string nombre);

/// Registers a page at start-up.
struct GalleryRegistration
{
    explicit GalleryRegistration(GalleryPage pagina);
};
