// The front window, written as an application writes its own: a framed grid
// of buttons, one per page, two option groups and a read-only text area,
// above the library's Exit button.
#include "examples/gallery/front.h"
#include "examples/gallery/pages.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Builds the gallery's front window and runs it as a dialog. One heap-allocated Portada ties the
// parts together: ajustes and valores store their controls in it, and each page button carries its
// address next to the page's index. A click lands in abre_pagina, which applies the chosen theme
// and language, opens the page and, once it is accepted, shows the result in the text area. The
// window's panel frees the Portada through a callback, so the address in the buttons is good for
// as long as the panel lives.
constexpr const char* tipo_portada = "struct Portada *";
// Each group's tag is used when the group is created, when an option is added and when the
// selection is read, so grupo and abre_pagina have to agree on it.
constexpr const char* tipo_tema = "TEMA_GALERIA";
constexpr const char* tipo_idioma = "IDIOMA_GALERIA";
constexpr uint32_t tema_claro = 0;
constexpr uint32_t tema_oscuro = 1;
constexpr uint32_t grosor_marco = 6;
constexpr uint32_t filas_valores = 16;
constexpr uint32_t columnas_valores = 46;
constexpr uint32_t ninguno = VK_NINGUNO;

// What the page buttons need of the window; it lives as long as the window's
// panel.
struct Portada
{
    // The option groups are bound to this field and the next by address, so the struct must not
    // move or die before them.
    uint32_t tema = tema_claro;
    uint32_t idioma = vk_idioma::espanol;
    radiogru_t* grupo_tema = nullptr;
    radiogru_t* grupo_idioma = nullptr;
    Componente_t* valores = nullptr;
};

// Takes the address of the stored pointer and nulls it after the delete; the controls the struct
// points to are not freed here.
void destruye_portada(void** dato)
{
    delete static_cast<Portada*>(*dato);
    *dato = nullptr;
}

// Copies each char into one UTF-16 unit without decoding, which is right for ASCII only.
std::u16string ancho(const std::string& ascii)
{
    return {ascii.begin(), ascii.end()};
}

// The page's button: the block carries the page's index and the window.
void abre_pagina(Evento_t* evento, bloque_parametros_t* bloque)
{
    uint32_t indice = 0;
    void* ventana = nullptr;
    const uint8_t* bytes = qzarspy_bloque_bytes(bloque);
    // The block is packed: the index fills bytes 0 to 3 and the pointer starts at byte 4, where an
    // eight-byte pointer is not aligned, hence memcpy and not a cast.
    std::memcpy(&indice, bytes, sizeof indice);
    std::memcpy(&ventana, bytes + sizeof indice, sizeof ventana);
    auto* portada = static_cast<Portada*>(ventana);
    const GalleryPage& pagina = gallery_pages().at(indice);

    // Both groups are read at each click and applied before the page is opened, so a changed
    // option takes effect with the next page.
    pnpaleta_set_dark_mode(
        radiogru_nousar_get_valor_seleccionado(portada->grupo_tema, tipo_tema) == tema_oscuro ? CIERTO : FALSO);
    msidioma_set_idioma(radiogru_nousar_get_valor_seleccionado(portada->grupo_idioma, tipo_idioma));
    const auto aceptado = gallery_open_page(pagina, dialogo_getDialogoAccion(evento));
    // A page that was not accepted leaves the text area showing the last accepted one.
    if (!aceptado)
        return;
    std::fputs(aceptado->terminal.c_str(), stdout);
    // Standard output may be a pipe, which is buffered in full; the flush makes the text appear
    // while the window is still open.
    std::fflush(stdout);
    // A page described as "Images" without window text gives "Images:" and, on the next line, "The
    // page keeps no values."
    const std::string texto =
        pagina.descripcion + ":\n" +
        (aceptado->ventana.empty() ? std::string("The page keeps no values.") : aceptado->ventana);
    WCHAR* wide = glifora2_ANSI_a_UNICODE(texto.c_str());
    comp_setTexto_u(portada->valores, wide);
    glifora2_destruye_UNICODE(&wide);
}

Panel_t* paginas(Portada* portada)
{
    const auto& todas = gallery_pages();
    Panel_t* grid = panel_creaConDisposicion("paginas", dispcaja_creaGrid(static_cast<uint32_t>(todas.size()), 2));
    for (uint32_t i = 0; i < todas.size(); ++i) {
        const GalleryPage& p = todas[i];
        const std::u16string titulo = ancho(p.descripcion);
        const std::u16string resumen = ancho(p.resumen);
        // Packs two parameters, i in 4 bytes and the pointer in 8. abre_pagina reads them in this
        // order and with these sizes, so both places must change together.
        panel_anadeEnGrid(grid, i, 0,
                          boton_crea_u(p.nombre.c_str(), titulo.c_str(),
                                       rcpaccion_creaConDato(abre_pagina, qzarspy_parametro(2, 4, i, 8, portada))));
        panel_anadeEnGrid(grid, i, 1, sttext_creaSimple_u(resumen.c_str()));
    }
    panel_setSeparacionColumna(grid, 0, 0, pnpaleta_tamano(vk_tamano::separacion_simple));
    panel_set_margen_entre_celdas(grid, pnpaleta_tamano(vk_tamano::marco_pequeno));
    // Each line on the middle of its button.
    panel_alinear(grid, vk_alinea::centro_vertical);
    panel_setTituloMarco_u(grid, u"Pages", grosor_marco);
    return grid;
}

struct Opcion
{
    const char* nombre;
    const char16_t* texto;
    uint32_t valor;
};

radiogru_t* grupo(const char* nombre, uint32_t* variable, const char* tipo, std::initializer_list<Opcion> opciones)
{
    radiogru_t* g = radiogru_nousar_crea_ulong(nombre, variable, nullptr, nullptr, tipo);
    for (const Opcion& o : opciones)
        radiogru_nousar_anade_u(g, o.nombre, nullptr, o.texto, nullptr, nullptr, nullptr, ninguno, ninguno, o.valor,
                                nullptr, nullptr, nullptr, nullptr, tipo);
    return g;
}

// The theme and the language, for the pages opened next.
Panel_t* ajustes(Portada* portada)
{
    portada->tema = pnpaleta_get_dark_mode() == CIERTO ? tema_oscuro : tema_claro;
    // The group offers two languages only, so whatever is not English starts as Spanish and the
    // bound variable matches an option.
    portada->idioma = msidioma_dame_idioma() == vk_idioma::ingles ? vk_idioma::ingles : vk_idioma::espanol;
    portada->grupo_tema =
        grupo("tema", &portada->tema, tipo_tema, {{"claro", u"Light", tema_claro}, {"oscuro", u"Dark", tema_oscuro}});
    portada->grupo_idioma =
        grupo("idioma", &portada->idioma, tipo_idioma,
              {{"espanol", u"Español", vk_idioma::espanol}, {"ingles", u"English", vk_idioma::ingles}});

    Panel_t* grid = pnpanel_crea_en_horizontal_2(
        "ajustes", radiogru_panel_vertical_con_titulo_u(portada->grupo_tema, u"Theme", radiogru_titulo::encima),
        radiogru_panel_vertical_con_titulo_u(portada->grupo_idioma, u"Language", radiogru_titulo::encima),
        pnpanel_alineacion::arriba_izquierda_margen);
    panel_setTituloMarco_u(grid, u"For the pages opened next", grosor_marco);
    return grid;
}

Panel_t* valores(Portada* portada)
{
    portada->valores =
        edittext_creaAreaTextoSoloLectura_u("valores", u"Open a page and press OK:\nits values show here.",
                                            filas_valores, columnas_valores, vk_barras::ambas);
    Panel_t* p = panel_crea("aceptado");
    panel_anade(p, portada->valores);
    panel_setTituloMarco_u(p, u"Accepted by the last page", grosor_marco);
    return p;
}

} // namespace

Panel_t* gallery_front_panel()
{
    auto* portada = new Portada;
    // C++ does not fix which of the two arguments is built first; that is harmless because they
    // fill different fields of the Portada.
    Panel_t* derecha =
        pnpanel_crea_en_vertical_2("derecha", ajustes(portada), valores(portada), pnpanel_alineacion::expandido);
    Panel_t* ventana = pnpanel_crea_en_vertical_2(
        "ventana",
        pnpanel_crea_en_horizontal_2("portada", paginas(portada), derecha, pnpanel_alineacion::expandido_margen),
        pnpanel_encapsula_comp_alineado(pnpanel_boton_salir(), pnpanel_alineacion::abajo_derecha),
        pnpanel_alineacion::expandido_margen);
    // From here on the panel's component owns the Portada, so nothing else may delete it.
    comp_destruyeDato(panel_getComp(ventana), tipo_portada, portada, destruye_portada);
    return ventana;
}

void gallery_run_front()
{
    const std::u16string titulo = ancho(gallery_front_title);
    Dialogo_t* dialogo = dialogo_crea_u("gallery", nullptr, titulo.c_str(), 0);
    dialogo_setPanel(dialogo, gallery_front_panel());
    dialogo_abrir(dialogo);
    // The page buttons work only while the dialog is open; destroying it afterwards takes the
    // panel and its Portada along.
    dialogo_destruye(&dialogo);
}
