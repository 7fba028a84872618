// The library's example application: opens one page of the gallery in an
// OK/Cancel dialog, or saves it as a picture.
#include "examples/gallery/pages.h"
#include "host/screenshot.h"
#include "host/start.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void print_help()
{
    std::puts("usage: gallery [--page NAME] [--screenshot FILE] [--language es|en] [--list] [--help]\n"
              "  --list             names the pages\n"
              "  --page NAME        opens that page (the first one otherwise)\n"
              "  --screenshot FILE  saves the page as a PNG picture and exits\n"
              "  --language es|en   the library's own texts in Spanish or English\n"
              "Set VORMIKA_OSCURO=1 for the dark theme. Without a display, set QT_QPA_PLATFORM=offscreen to take a "
              "screenshot.");
}

const GalleryPage* find_page(const std::string& nombre)
{
    for (const auto& pagina : gallery_pages())
        if (pagina.nombre == nombre)
            return &pagina;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    std::string nombre;
    std::string captura;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            print_help();
            return 0;
        }
        if (arg == "--list") {
            for (const auto& pagina : gallery_pages())
                std::printf("%s\n", pagina.nombre.c_str());
            return 0;
        }
        if (arg == "--page" && i + 1 < argc) {
            nombre = argv[++i];
        } else if (arg == "--screenshot" && i + 1 < argc) {
            captura = argv[++i];
        } else if (arg == "--language" && i + 1 < argc) {
            const std::string idioma = argv[++i];
            if (idioma != "es" && idioma != "en") {
                std::fprintf(stderr, "gallery: --language takes es or en\n");
                return 2;
            }
            msidioma_set_idioma(idioma == "es" ? vk_idioma::espanol : vk_idioma::ingles);
        } else {
            std::fprintf(stderr, "gallery: unknown argument %s\n", arg.c_str());
            print_help();
            return 2;
        }
    }
    if (gallery_pages().empty()) {
        std::fprintf(stderr, "gallery: no pages\n");
        return 1;
    }
    const GalleryPage* pagina = nombre.empty() ? &gallery_pages().front() : find_page(nombre);
    if (pagina == nullptr) {
        std::fprintf(stderr, "gallery: no page named %s (see --list)\n", nombre.c_str());
        return 2;
    }

    vk_host_arranca(&argc, argv, false);
    if (!vk_host_hay_pantalla()) {
        std::fprintf(stderr,
                     "gallery: no display. To save a page as a picture without one, run\n"
                     "  QT_QPA_PLATFORM=offscreen gallery --page %s --screenshot page.png\n",
                     pagina->nombre.c_str());
        return 1;
    }

    int resultado = 0;
    if (!captura.empty()) {
        resultado = vk_host_captura_panel(pagina->construye(), pagina->nombre.c_str(), captura.c_str()) ? 0 : 1;
    } else {
        const std::u16string titulo(pagina->descripcion.begin(), pagina->descripcion.end());
        if (dlgokcan_lanza_u("gallery", nullptr, reinterpret_cast<const WCHAR*>(titulo.c_str()), pagina->construye(),
                             CIERTO, 0) == 1 &&
            pagina->tras_aceptar)
            pagina->tras_aceptar();
    }
    vk_host_termina();
    return resultado;
}
