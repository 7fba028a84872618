// The library's example application: the front window, from which every
// page of the gallery opens; one page alone in its OK/Cancel dialog; or a
// picture of either.
#include "examples/gallery/front.h"
#include "examples/gallery/icon_sheet.h"
#include "examples/gallery/pages.h"
#include "host/screenshot.h"
#include "host/start.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Reads the command line, then starts the host and does one of five things: saves the icon sheet,
// a page or the front window as a picture, opens one page, or runs the front window. Whatever can
// be answered or refused from the arguments alone is settled before the host starts, so help, the
// page list and argument errors need no display. The exit code is 2 for bad arguments, 1 when
// there are no pages, no display or a picture fails, and 0 otherwise.
void print_help()
{
    std::puts("usage: gallery [--page NAME] [--screenshot FILE [--size WxH] [--tab N]] [--icons FILE]\n"
              "               [--language es|en] [--list] [--help]\n"
              "  --list             names the pages\n"
              "  --page NAME        opens that page alone (the front window otherwise)\n"
              "  --screenshot FILE  saves the page, or the front window, as a PNG picture and exits\n"
              "  --size WxH         takes the picture with the dialog enlarged to W by H pixels\n"
              "  --tab N            takes the picture with the page's tab N (from 0) in front\n"
              "  --icons FILE       saves a sheet of every icon of the library as a PNG picture and exits\n"
              "  --language es|en   the library's own texts in Spanish or English\n"
              "Set VORMIKA_OSCURO=1 for the dark theme. Without a display, set QT_QPA_PLATFORM=offscreen to take a "
              "screenshot.");
}

// Returns a pointer into the container behind gallery_pages(), so that container has to outlive
// the use main makes of it. The match is exact, including case.
const GalleryPage* find_page(const std::string& nombre)
{
    for (const auto& pagina : gallery_pages())
        if (pagina.nombre == nombre)
            return &pagina;
    return nullptr;
}

// "WxH" with both numbers positive.
bool lee_tamano(const std::string& texto, vk_captura_t& como)
{
    int ancho = 0;
    int alto = 0;
    // Catches trailing text: "1200x800" fills two values and passes, "1200x800px" also fills this
    // one and is refused, and "1200" fills just one.
    char sobra = 0;
    if (std::sscanf(texto.c_str(), "%dx%d%c", &ancho, &alto, &sobra) != 2 || ancho <= 0 || alto <= 0)
        return false;
    como.ancho = ancho;
    como.alto = alto;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string nombre;
    std::string captura;
    std::string hoja_iconos;
    vk_captura_t como;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments act in the order they are read, so a bad one placed before --help or --list
        // ends the program first.
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        }
        if (arg == "--list") {
            for (const auto& pagina : gallery_pages())
                std::printf("%s\n", pagina.nombre.c_str());
            return 0;
        }
        // An option that is last on the line, without its value, fails the `i + 1 < argc` test and
        // ends up in the unknown-argument branch.
        if (arg == "--page" && i + 1 < argc) {
            nombre = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            captura = argv[++i];
        } else if (arg == "--icons" && i + 1 < argc) {
            hoja_iconos = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            if (!lee_tamano(argv[++i], como)) {
                std::fprintf(stderr, "gallery: --size takes WIDTHxHEIGHT in pixels, e.g. 1200x800\n");
                return 2;
            }
        } else if (arg == "--tab" && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, which selects the first tab.
            como.solapa = std::atoi(argv[++i]);
        } else if (arg == "--language" && i + 1 < argc) {
            const std::string idioma = argv[++i];
            if (idioma != "es" && idioma != "en") {
                std::fprintf(stderr, "gallery: --language takes es or en\n");
                return 2;
            }
            // Takes effect during parsing, and so before any page or panel is built.
            msidioma_set_idioma(idioma == "es" ? vk_idioma::espanol : vk_idioma::ingles);
        } else {
            std::fprintf(stderr, "gallery: unknown argument %s\n", arg.c_str());
            print_help();
            return 2;
        }
    }
    // Past this check the list has at least one page, which the no-display message relies on when
    // it calls front().
    if (gallery_pages().empty()) {
        std::fprintf(stderr, "gallery: no pages\n");
        return 1;
    }
    const GalleryPage* pagina = nombre.empty() ? nullptr : find_page(nombre);
    if (!nombre.empty() && pagina == nullptr) {
        std::fprintf(stderr, "gallery: no page named %s (see --list)\n", nombre.c_str());
        return 2;
    }

    vk_host_arranca(&argc, argv, false);
    if (!vk_host_hay_pantalla()) {
        std::fprintf(stderr,
                     "gallery: no display. To save a page as a picture without one, run\n"
                     "  QT_QPA_PLATFORM=offscreen gallery --page %s --screenshot page.png\n",
                     pagina != nullptr ? pagina->nombre.c_str() : gallery_pages().front().nombre.c_str());
        return 1;
    }

    int resultado = 0;
    // The order of the tests sets the priority: --icons wins over --page and --screenshot, and
    // --screenshot wins over opening a window.
    if (!hoja_iconos.empty()) {
        resultado = vk_host_captura_panel(gallery_icon_sheet(), "icons", hoja_iconos.c_str(), como) ? 0 : 1;
    } else if (!captura.empty() && pagina != nullptr) {
        resultado =
            vk_host_captura_panel(pagina->construye(), pagina->descripcion.c_str(), captura.c_str(), como) ? 0 : 1;
    } else if (!captura.empty()) {
        // Set for the front window's picture alone; a page's picture keeps the default.
        como.sin_botones = true;
        resultado = vk_host_captura_panel(gallery_front_panel(), gallery_front_title, captura.c_str(), como) ? 0 : 1;
    } else if (pagina != nullptr) {
        // The page's text is printed only if the call gives a result; otherwise nothing is
        // written.
        if (const auto aceptado = gallery_open_page(*pagina, nullptr))
            std::fputs(aceptado->terminal.c_str(), stdout);
    } else {
        gallery_run_front();
    }
    vk_host_termina();
    return resultado;
}
