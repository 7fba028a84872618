// Texts that wrap themselves into lines of the width their panel has, and
// again whenever that panel is resized.
#include "composition/pndimtext_interno.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/arraystr.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/scrollp.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

#include <string>
#include <vector>

using namespace vk::pndimtext;

// Shows a text wrapped to the width of its box and wraps it again when the box changes size.
// pndimtext_crea makes a record that the box owns and its event handlers share; the resize handler
// builds new content from that record and puts it in the dynamic panel. Without a fixed row count
// one text component does the wrapping; with one, the text is cut into lines here, and a scroll
// panel appears when they exceed the rows.
VK_MODULO("pndimtext (VORMIKA.DLL)")

namespace {

// As num_filas, this means that the text may take whatever height it needs.
constexpr uint32_t sin_filas_fijas = VK_NINGUNO;
/// The smallest height of the scroll panel of a text longer than its rows;
/// the reserved rows give it its real height.
constexpr uint32_t alto_minimo_scroll = 10;

struct pndimtext_t
{
    vk::OwnedWide texto;
    uint32_t tipo_letra;
    uint32_t justificacion;
    uint32_t color;
    uint32_t num_filas;
    // The outer box, whose size decides the wrapping; panel_dinamico lies inside it and holds the
    // replaceable content.
    Panel_t* panel;
    Panel_t* panel_dinamico;
    // CIERTO while the content is being replaced, which can itself resize the box and call the
    // handler again.
    uint16_t redimensionando;
    uint32_t ancho_anterior;
    uint32_t alto_anterior;
};

constexpr const char* tipo_pndimtext = "struct pndimtext_t *";

void destruye_pndimtext(void** dato)
{
    REQUIRE_NOT_NULL(dato);
    auto** registro = reinterpret_cast<pndimtext_t**>(dato);
    REQUIRE_NOT_NULL(*registro);
    REQUIRE_NOT_NULL((*registro)->texto);
    vk::destroy(registro);
}

uint32_t ancho_de(const std::u16string& texto, uint32_t tipo_letra)
{
    uint32_t ancho = 0;
    toolkit_getDimensionTexto(texto.c_str(), tipo_letra, &ancho, nullptr);
    return ancho;
}

// Code units of the character at `i`: a surrogate pair is one character.
size_t unidades(const std::u16string& t, size_t i)
{
    // For the units 0041 D83D DE00 the result is 1 at index 0 and 2 at index 1. An unpaired
    // surrogate counts as 1, so a scan still moves forward.
    const bool alta = t[i] >= 0xD800 && t[i] <= 0xDBFF;
    const bool baja_sigue = i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF;
    return alta && baja_sigue ? 2 : 1;
}

// Fills each line with as many characters as fit and breaks after the last space seen. With
// characters 1 wide and ancho 4, "ab cd" fits up to "ab c"; the "d" overflows, the break falls
// after the space at index 2, and the lines are "ab " and "cd".
void pndimtext_parte_parrafo(const std::u16string& parrafo, uint32_t tipo_letra, uint32_t ancho,
                             std::vector<std::u16string>& lineas)
{
    // An empty paragraph still adds one empty line, so blank lines in the text are kept.
    if (parrafo.empty() || ancho_de(parrafo, tipo_letra) <= ancho) {
        lineas.push_back(parrafo);
        return;
    }
    // espacio equal to inicio means that the current line has no usable space to break at; a space
    // in the line's first position counts as none too.
    size_t inicio = 0, actual = 0, espacio = 0;
    while (actual < parrafo.size()) {
        const size_t fin = actual + unidades(parrafo, actual);
        // The whole piece is measured each time rather than adding up the widths of single
        // characters, which need not give the same total.
        if (ancho_de(parrafo.substr(inicio, fin - inicio), tipo_letra) <= ancho) {
            if (parrafo[actual] == u' ')
                espacio = actual;
            actual = fin;
            continue;
        }
        // With no space to break at, the cut falls before the character that overflowed: "abcdef"
        // at 4 gives "abcd" and "ef". The last case below takes at least one character, without
        // which the loop would never end.
        size_t siguiente = actual;
        if (espacio != inicio)
            siguiente = espacio + 1; // the space stays at the end of the line
        else if (actual == inicio)
            siguiente = fin; // a character wider than the line is a line of its own
        lineas.push_back(parrafo.substr(inicio, siguiente - inicio));
        inicio = espacio = actual = siguiente;
    }
    // The loop adds a line only on overflow, so the last one, which fitted, is added here.
    if (inicio < parrafo.size())
        lineas.push_back(parrafo.substr(inicio));
}

Componente_t* texto_con_letra(const WCHAR* texto, const pndimtext_t& r)
{
    Componente_t* comp = sttext_crea_u(texto, r.justificacion);
    sttext_setTipoLetra(sttext_getStText(comp), r.tipo_letra);
    if (r.color != VK_NINGUNO)
        sttext_setColorTexto(sttext_getStText(comp), r.color);
    return comp;
}

Panel_t* pndimtext_panel_lineas(const std::vector<std::u16string>& lineas, const pndimtext_t& r)
{
    Panel_t* panel = panel_crea("lineas");
    for (const std::u16string& linea : lineas) {
        // An empty line gets a panel with a minimum height in place of a text, so that it still
        // takes up room between its neighbours.
        if (linea.empty()) {
            Panel_t* vacia = panel_crea_vacio();
            comp_setDimMinimaExigida(panel_getComp(vacia), 1, pnpaleta_tamano(vk_tamano::margen_celdas));
            panel_anadePanel(panel, vacia);
        } else {
            panel_anade(panel, texto_con_letra(linea.c_str(), r));
        }
    }
    if (!lineas.empty()) {
        panel_alinearPegado(panel, vk_alinea::arriba);
        panel_alinearPegado(panel, vk_alinea::expandido_horizontal);
    }
    return panel;
}

Panel_t* pndimtext_crea_contenido(const pndimtext_t& r, uint32_t ancho)
{
    if (r.num_filas == sin_filas_fijas) {
        Componente_t* texto = texto_con_letra(r.texto, r);
        sttext_establaceAnchoMaximoPixels(sttext_getStText(texto), ancho);
        Panel_t* linea = panel_crea("linea");
        panel_anade(linea, texto);
        panel_alinearPegado(linea, vk_alinea::arriba);
        panel_alinearPegado(linea, vk_alinea::expandido_horizontal);
        return linea;
    }
    std::vector<std::u16string> lineas;
    // A width of 0 leaves no lines and so gives an empty panel, instead of one line for every
    // character.
    if (ancho > 0)
        lineas = pndimtext_parte_texto(r.texto, r.tipo_letra, ancho);
    // With num_filas 3, three lines are shown as they are and a fourth brings in the scroll panel.
    if (lineas.size() <= r.num_filas)
        return pndimtext_panel_lineas(lineas, r);
    // The bar takes its thickness from the lines' room; broken at the full
    // width, their ends would be hidden under it.
    const uint32_t barra = pnpaleta_ancho_barra_scroll();
    // The widths are unsigned: a box no wider than the bar would wrap round to a huge value, so 1
    // is used. With a width of 200 and a bar of 16, the lines are broken at 184.
    lineas = pndimtext_parte_texto(r.texto, r.tipo_letra, ancho > barra ? ancho - barra : 1);
    Panel_t* panel = pndimtext_panel_lineas(lineas, r);
    Panel_t* scroll = panel_creaConDisposicionConScrollVertical("scroll_pndimtext", dispborde_creaDisposicionEnBordes(),
                                                                alto_minimo_scroll);
    panel_setEnBorde(scroll, panel, vk_borde::centro);
    // A scroll container asks for the height of all it holds; held to the
    // fixed rows, it shows the bar instead of growing the dialog.
    uint32_t alto_fila = 0;
    toolkit_getDimensionChar(r.tipo_letra, nullptr, &alto_fila);
    Panel_t* filas = panel_creaConDisposicion("filas_visibles", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(filas, scroll, vk_borde::centro);
    // Three rows of a font 15 high hold the panel at 45, however many lines scroll inside. The
    // width is left open.
    panel_estableceDimensiones(filas, VK_NINGUNO, r.num_filas * alto_fila);
    return filas;
}

// Rows of "A" that keep the height of the fixed row count.
Panel_t* pndimtext_panel_filas_reservadas(const pndimtext_t& r)
{
    Panel_t* panel = panel_crea("filas");
    for (uint32_t i = 0; i < r.num_filas; ++i)
        panel_anade(panel, texto_con_letra(u"A", r));
    return panel;
}

// The component of the record's "caja", or null (reported) when the record
// has lost it.
Componente_t* caja_texto(const pndimtext_t* pndimtext)
{
    REQUIRE_NOT_NULL_OR(pndimtext->panel, nullptr);
    Componente_t* caja = panel_getComp(pndimtext->panel);
    REQUIRE_TEXT_OR(caja != nullptr, "(pndimtext->panel->comp) != NULL", nullptr);
    return caja;
}

void valida(Evento_t*, pndimtext_t* r)
{
    if (Componente_t* caja = caja_texto(r); caja != nullptr)
        comp_valida(caja);
}

void pndimtext_redimensiona(Evento_t*, pndimtext_t* r)
{
    Componente_t* caja = caja_texto(r);
    if (caja == nullptr)
        return;
    uint32_t ancho = 0, alto = 0;
    comp_getDimension(caja, &ancho, &alto);
    // Two cases need no new content: a call that arrives while the content is being replaced, and
    // a box whose size is the one last seen.
    if (r->redimensionando == CIERTO || (ancho == r->ancho_anterior && alto == r->alto_anterior)) {
        r->ancho_anterior = ancho;
        r->alto_anterior = alto;
        return;
    }
    r->redimensionando = CIERTO;
    panel_cambia_panel_dinamico(r->panel_dinamico, pndimtext_crea_contenido(*r, ancho));
    // The swap happened while the box was still waiting for its layout, so another round is
    // requested to place the new children.
    if (comp_disposicion_pendiente(caja) == CIERTO)
        comp_marca_hay_que_disponerHijos_otra_vez();
    r->redimensionando = FALSO;
    r->ancho_anterior = ancho;
    r->alto_anterior = alto;
}

// ancho is given in characters and only sets the first wrapping: 40 characters 7 wide start at
// 280. After that the real width of the box counts.
Panel_t* pndimtext_crea(const WCHAR* texto, uint32_t tipo_letra, uint32_t justificacion, uint32_t color, uint32_t ancho,
                        uint32_t num_filas)
{
    auto* r = vk::make<pndimtext_t>();
    r->texto.reset(vk::copy_or_empty(texto));
    r->tipo_letra = tipo_letra;
    r->justificacion = justificacion;
    r->color = color;
    r->num_filas = num_filas;

    r->panel_dinamico = panel_crea_dinamico("redim");
    panel_ancho_panel_no_cuenta(r->panel_dinamico);
    uint32_t ancho_caracter = 0;
    toolkit_getDimensionChar(tipo_letra, &ancho_caracter, nullptr);
    panel_cambia_panel_dinamico(r->panel_dinamico, pndimtext_crea_contenido(*r, ancho * ancho_caracter));

    r->panel = panel_creaConDisposicion("caja", dispcapa_creaDisposicionEnCapas());
    panel_anadePanel(r->panel, r->panel_dinamico);
    // The box stacks its children in layers, so these rows hold the fixed height even when the
    // text has fewer lines.
    if (num_filas != sin_filas_fijas)
        panel_anadePanel(r->panel, pndimtext_panel_filas_reservadas(*r));

    Componente_t* caja = panel_getComp(r->panel);
    vk::on_event<valida>(caja, vk_evento::mostrado, r);
    vk::on_event<pndimtext_redimensiona>(caja, vk_evento::redimensionado, r);
    // The handlers above keep the bare pointer r, so the record is tied to the same component
    // whose events they serve.
    comp_destruyeDato(caja, tipo_pndimtext, r, &destruye_pndimtext);
    return pnpanel_encapsula_panel_pegado(r->panel);
}

} // namespace

// Splits the text into paragraphs at its line breaks and wraps each one on its own, so a line
// never joins words of two paragraphs.
std::vector<std::u16string> vk::pndimtext::pndimtext_parte_texto(const WCHAR* texto, uint32_t tipo_letra,
                                                                 uint32_t ancho)
{
    std::vector<std::u16string> lineas;
    const vk::OwnedTexts parrafos{parrafos_texto_a_array_con_saltos_de_linea_u(texto, VK_PARRAFOS_SIN_LIMITE)};
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(parrafos); ++i)
        pndimtext_parte_parrafo(arr_GetCADENA_u(parrafos, i), tipo_letra, ancho, lineas);
    return lineas;
}

Panel_t* pndimtext_crea_simple(const WCHAR* texto, uint32_t tipo_letra, uint32_t justificacion, uint32_t color,
                               uint32_t ancho)
{
    return pndimtext_crea(texto, tipo_letra, justificacion, color, ancho, sin_filas_fijas);
}

// The text is left-aligned and VK_NINGUNO leaves its colour unset.
Panel_t* pndimtext_crea_con_num_filas_fijo(const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho, uint32_t num_filas)
{
    return pndimtext_crea(texto, tipo_letra, vk_justifica::izquierda, VK_NINGUNO, ancho, num_filas);
}
