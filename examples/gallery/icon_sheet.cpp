// The icon sheet: every icon file of the library's folders, drawn through the
// same loader the library uses, at each size the file holds.
#include "examples/gallery/icon_sheet.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"
#include "support/icon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One builder per icon, as the library declares its own.
#define VK_HOJA_ICONO(carpeta, archivo) VK_ICON(hoja_icono_##archivo, hoja_datos_##archivo, archivo)
#include "icon_sheet_list.inc"
#undef VK_HOJA_ICONO

namespace {

struct IconoHoja
{
    const char* carpeta;
    const char* nombre;
    vk_func_icono_t builder;
};

constexpr std::array iconos = {
#define VK_HOJA_ICONO(carpeta, archivo) IconoHoja{#carpeta, #archivo, &hoja_icono_##archivo},
#include "icon_sheet_list.inc"
#undef VK_HOJA_ICONO
};

constexpr const char* modulo = "gallery";
// The sheet is a grid of equal columns; an icon whose images do not fit one
// column takes as many whole columns as it needs, and moves to the next row
// when the rest of its row is too short.
constexpr uint32_t columnas = 6;
constexpr uint32_t ancho_columna = 200;
constexpr uint16_t entre_columnas = 12;
constexpr uint16_t entre_filas = 10;
constexpr uint16_t entre_imagenes = 4;
constexpr uint16_t bajo_imagenes = 4;
// The same gap above every folder's heading.
constexpr uint16_t antes_de_carpeta = 28;
// Icons whose largest image is smaller than this on both edges are also
// shown enlarged, after their true sizes, so that they can be made out.
constexpr uint32_t lado_diminuto = 16;
constexpr uint32_t aumento = 4;
constexpr size_t cabecera_ico = 6;
constexpr size_t entrada_ico = 16;
constexpr uint32_t lado_256 = 256;

uint16_t lee16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The edges of the images in an ICO file, smallest first, each once. The
// directory gives 0 for an edge of 256.
std::vector<uint32_t> lados(vk_func_icono_t builder)
{
    icono_recurso_t icono{};
    const datos_icono_recurso_t* datos = builder(&icono);
    std::vector<uint32_t> resultado;
    if (datos == nullptr || datos->tamanyo < cabecera_ico)
        return resultado;
    const std::span<const uint8_t> bytes(datos->bytes, datos->tamanyo);
    const size_t n = lee16(&bytes[4]);
    for (size_t i = 0; i < n && cabecera_ico + (i + 1) * entrada_ico <= bytes.size(); ++i) {
        const uint32_t ancho = bytes[cabecera_ico + i * entrada_ico];
        resultado.push_back(ancho == 0 ? lado_256 : ancho);
    }
    std::sort(resultado.begin(), resultado.end());
    resultado.erase(std::unique(resultado.begin(), resultado.end()), resultado.end());
    return resultado;
}

Panel_t* texto(const std::u16string& u, bool negrita)
{
    const auto* w = reinterpret_cast<const WCHAR*>(u.c_str());
    return pnpanel_encapsula(negrita ? sttext_creaNegritaConJustificacion_u(w, vk_justifica::izquierda)
                                     : sttext_crea_u(w, vk_justifica::izquierda),
                             vk_alinea::izquierda);
}

std::u16string ancho(const char* t)
{
    const std::string s(t);
    return {s.begin(), s.end()};
}

Panel_t* caja(Disposicion_t* disposicion, uint16_t separacion)
{
    Panel_t* panel = panel_creaConDisposicion("caja", disposicion);
    panel_set_margen_entre_celdas(panel, separacion);
    return panel;
}

// An icon's images, loaded and measured before they are laid out.
struct Tira
{
    const IconoHoja* icono;
    std::vector<Imagen_t*> imagenes;
    bool aumentada = false;
    uint32_t ancho = 0;
    uint32_t alto = 0;
    uint32_t columnas = 1;
};

Tira mide(const IconoHoja& icono)
{
    Tira tira{&icono, {}, false, 0, 0, 1};
    uint32_t mayor_ancho = 0;
    uint32_t mayor_alto = 0;
    for (const uint32_t lado : lados(icono.builder))
        tira.imagenes.push_back(imagen_nousar_carga_recurso_con_tamanyo(icono.builder, lado, 0, modulo, icono.nombre));
    if (!tira.imagenes.empty()) {
        imagen_getDimension(tira.imagenes.back(), &mayor_ancho, &mayor_alto);
        if (mayor_ancho < lado_diminuto && mayor_alto < lado_diminuto) {
            tira.imagenes.push_back(
                imagen_copiaConTamanyo(tira.imagenes.back(), mayor_ancho * aumento, mayor_alto * aumento));
            tira.aumentada = true;
        }
    }
    for (Imagen_t* imagen : tira.imagenes) {
        uint32_t w = 0;
        uint32_t h = 0;
        imagen_getDimension(imagen, &w, &h);
        tira.ancho += w;
        tira.alto = std::max(tira.alto, h);
    }
    if (!tira.imagenes.empty())
        tira.ancho += static_cast<uint32_t>(tira.imagenes.size() - 1) * entre_imagenes;
    tira.columnas =
        std::min(columnas, (tira.ancho + entre_columnas + ancho_columna - 1) / (ancho_columna + entre_columnas));
    tira.columnas = std::max(tira.columnas, 1U);
    return tira;
}

uint32_t ancho_de(uint32_t n_columnas)
{
    return n_columnas * ancho_columna + (n_columnas - 1) * entre_columnas;
}

// The images side by side in a band as tall as the row's tallest, so that
// every name of the row starts at the same height.
Panel_t* celda(const Tira& tira, uint32_t alto_banda)
{
    Panel_t* imagenes = caja(dispcaja_creaCajaHorizontal(), entre_imagenes);
    for (Imagen_t* imagen : tira.imagenes)
        panel_anadePanel(imagenes, pnpanel_panel_imagen_transparente(imagen));
    std::u16string nombre = ancho(tira.icono->nombre);
    if (tira.aumentada)
        nombre += u"  (last: \u00d7" + ancho(std::to_string(aumento).c_str()) + u")";
    Panel_t* contenido = caja(dispcaja_creaCajaVertical(), bajo_imagenes);
    panel_anadePanel(contenido, pnpanel_encapsula_panel_con_tamanyo(
                                    pnpanel_encapsula_panel_alineado(imagenes, pnpanel_alineacion::centro_izquierda),
                                    tira.ancho, alto_banda));
    panel_anadePanel(contenido, texto(nombre, false));
    return pnpanel_encapsula_panel_con_tamanyo(contenido, ancho_de(tira.columnas), 0);
}

Panel_t* fila(std::span<const Tira> tiras)
{
    uint32_t alto_banda = 0;
    for (const Tira& t : tiras)
        alto_banda = std::max(alto_banda, t.alto);
    Panel_t* panel = caja(dispcaja_creaCajaHorizontal(), entre_columnas);
    for (const Tira& t : tiras)
        panel_anadePanel(panel, celda(t, alto_banda));
    // A short row keeps its columns' widths instead of sharing out the rest.
    return pnpanel_encapsula_panel_alineado(panel, pnpanel_alineacion::arriba_izquierda);
}

// A folder's icons in rows of `columnas` columns, under the folder's name.
Panel_t* carpeta(std::span<const IconoHoja> de_carpeta)
{
    std::vector<Tira> tiras;
    for (const IconoHoja& icono : de_carpeta)
        tiras.push_back(mide(icono));
    Panel_t* panel = caja(dispcaja_creaCajaVertical(), entre_filas);
    panel_anadePanel(panel, texto(ancho(de_carpeta.front().carpeta), true));
    size_t inicio = 0;
    uint32_t usadas = 0;
    for (size_t i = 0; i < tiras.size(); ++i) {
        if (usadas + tiras[i].columnas > columnas) {
            panel_anadePanel(panel, fila(std::span(tiras).subspan(inicio, i - inicio)));
            inicio = i;
            usadas = 0;
        }
        usadas += tiras[i].columnas;
    }
    panel_anadePanel(panel, fila(std::span(tiras).subspan(inicio)));
    return panel;
}

} // namespace

Panel_t* gallery_icon_sheet()
{
    Panel_t* hoja = panel_creaConDisposicion("iconos", dispcaja_creaCajaVertical());
    panel_set_margen_entre_celdas(hoja, antes_de_carpeta);
    for (size_t i = 0; i < iconos.size();) {
        size_t fin = i;
        while (fin < iconos.size() && std::string(iconos[fin].carpeta) == iconos[i].carpeta)
            ++fin;
        panel_anadePanel(hoja, carpeta(std::span(iconos).subspan(i, fin - i)));
        i = fin;
    }
    return hoja;
}
