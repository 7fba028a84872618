// The register of the gallery's pages.
#include "examples/gallery/pages.h"
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/tab.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

// Keeps the gallery's pages in one sorted list, shows a page in a dialog and collects what it
// prints once accepted. Each GalleryRegistration inserts its page into the list that gallery_pages
// owns. gallery_open_page points aceptado at a local GalleryAccepted while tras_aceptar runs, and
// gallery_printf and gallery_print_value append to it; at other times both return without
// formatting anything.
GalleryRegistration::GalleryRegistration(GalleryPage pagina)
{
    auto& paginas = gallery_pages();
    // Finds the first page with a larger orden, so equal numbers keep their order of registration.
    // With 0, 100, 100 in the list, a new 100 goes last and a new 0 goes second. The search relies
    // on the list being sorted already.
    const auto despues = std::upper_bound(paginas.begin(), paginas.end(), pagina.orden,
                                          [](int orden, const GalleryPage& otra) { return orden < otra.orden; });
    paginas.insert(despues, std::move(pagina));
}

std::vector<GalleryPage>& gallery_pages()
{
    // Constructed on the first call, so registrations that run during static initialisation in
    // other source files find it ready whatever their order.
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

namespace {

// What the page open now wrote after its OK; null while none collects.
GalleryAccepted* aceptado = nullptr;

// The names' column in a terminal, in characters.
constexpr size_t ancho_nombres = 18;

std::string formatea(const char* formato, std::va_list args)
{
    std::va_list medida;
    // Measuring consumes an argument list, so it works on a copy and leaves args for the second
    // pass.
    va_copy(medida, args);
    const int largo = std::vsnprintf(nullptr, 0, formato, medida);
    va_end(medida);
    if (largo <= 0)
        return {};
    // The extra character is for the terminating null: "abc" measures 3, is written into 4 and is
    // cut back to 3.
    std::string texto(static_cast<size_t>(largo) + 1, '\0');
    std::vsnprintf(texto.data(), texto.size(), formato, args);
    texto.resize(static_cast<size_t>(largo));
    return texto;
}

// Characters, not bytes, of a UTF-8 text.
size_t caracteres(const std::string& texto)
{
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "cm²" has four bytes but
    // counts as three.
    return static_cast<size_t>(std::count_if(texto.begin(), texto.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

void gallery_printf(const char* formato, ...)
{
    if (aceptado == nullptr)
        return;
    std::va_list args;
    va_start(args, formato);
    const std::string texto = formatea(formato, args);
    va_end(args);
    aceptado->terminal += texto;
    aceptado->ventana += texto;
}

void gallery_print_value(const char* nombre, const char* formato, ...)
{
    if (aceptado == nullptr)
        return;
    std::va_list args;
    va_start(args, formato);
    const std::string valor = formatea(formato, args);
    va_end(args);
    const std::string n = nombre;
    // Pads the name to 18 characters: "Span" gets 14 spaces. For a longer name the inner min stops
    // the unsigned subtraction from wrapping, and the outer max still leaves one space.
    aceptado->terminal +=
        n + std::string(std::max<size_t>(1, ancho_nombres - std::min(ancho_nombres, caracteres(n))), ' ') + valor +
        "\n";
    aceptado->ventana += n + ": " + valor + "\n";
}

std::optional<GalleryAccepted> gallery_open_page(const GalleryPage& pagina, Dialogo_t* padre)
{
    // Widens char by char, so the description has to be plain ASCII.
    const std::u16string titulo(pagina.descripcion.begin(), pagina.descripcion.end());
    if (dlgokcan_lanza_u(pagina.nombre.c_str(), padre, titulo.c_str(), pagina.construye(), CIERTO, 0) !=
        vk_respuesta_aceptar)
        return std::nullopt;
    // An accepted page with no tras_aceptar returns empty texts, which callers can tell from the
    // nullopt of a cancelled one.
    GalleryAccepted lineas;
    if (pagina.tras_aceptar) {
        aceptado = &lineas;
        pagina.tras_aceptar();
        // lineas is a local, so the pointer to it must not outlast this call.
        aceptado = nullptr;
    }
    return lineas;
}

std::string gallery_page_identifier(std::string nombre)
{
    // The cast matters because isalnum is undefined for negative char values. "beam-2 b" becomes
    // "beam_2_b".
    for (char& c : nombre)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            c = '_';
    return nombre;
}

Panel_t* gallery_pagina_de_secciones(const char* nombre, std::span<const GallerySection> secciones)
{
    Tab_t* tab = nullptr;
    Componente_t* solapas = tab_crea("secciones", &tab);
    // Every section is built here, in the order of the span, not when its tab is first shown. The
    // converted title is a temporary, released once its tab has been added.
    for (const GallerySection& s : secciones) {
        WCHAR* titulo = glifora2_ANSI_a_UNICODE(s.titulo);
        pnpanel_append_solapa_con_margen_u(titulo, s.construye(), solapas);
        glifora2_destruye_UNICODE(&titulo);
    }
    Panel_t* pagina = panel_crea(nombre);
    panel_anade(pagina, solapas);
    pnpanel_set_margen_exterior(pagina, pnpanel_margen_exterior::simple);
    return pagina;
}
