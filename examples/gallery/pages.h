// The gallery's pages: one per folder of the library, each written as an
// application would write it.
#pragma once

#include "platform/vk_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct GalleryPage
{
    std::string nombre;
    /// The page's title, on its button and its dialog.
    std::string descripcion;
    /// One line on what the page shows, beside its button.
    std::string resumen;
    /// Builds the page's panel; the dialog that shows it owns it.
    std::function<Panel_t*()> construye;
    /// Runs after OK, to show what the caller's variables hold, through
    /// gallery_printf.
    std::function<void()> tras_aceptar;
    /// Pages are listed by this number, then in the order they registered.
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

/// What a page's tras_aceptar wrote, twice: for a terminal, values in a
/// column after their names; for a window, each value after its name and a
/// colon, as a proportional font lines nothing up.
struct GalleryAccepted
{
    std::string terminal;
    std::string ventana;
};

/// Opens the page in its OK/Cancel dialog over `padre` (null: none). After
/// OK, what its tras_aceptar wrote; nothing when it was cancelled.
std::optional<GalleryAccepted> gallery_open_page(const GalleryPage& pagina, Dialogo_t* padre);

/// A line of what a page accepted, formatted as printf does; only
/// gallery_open_page collects them.
[[gnu::format(printf, 1, 2)]] void gallery_printf(const char* formato, ...);
/// One value a page accepted, under its name (UTF-8).
[[gnu::format(printf, 2, 3)]] void gallery_print_value(const char* nombre, const char* formato, ...);

/// Registers a page at start-up.
struct GalleryRegistration
{
    explicit GalleryRegistration(GalleryPage pagina);
};
