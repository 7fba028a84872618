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
constexpr uint32_t columnas = 6;
// Every cell has one size, so that the columns line up from folder to folder:
// room for the five sizes of the largest icons and the longest name.
constexpr uint32_t ancho_celda = 210;
constexpr uint32_t alto_celda = 92;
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

Panel_t* texto(const std::string& t, bool negrita)
{
    const std::u16string u(t.begin(), t.end());
    const auto* w = reinterpret_cast<const WCHAR*>(u.c_str());
    return pnpanel_encapsula(negrita ? sttext_creaNegritaConJustificacion_u(w, vk_justifica::izquierda)
                                     : sttext_crea_u(w, vk_justifica::izquierda),
                             vk_alinea::izquierda);
}

// The icon's images side by side, bottom-aligned, with its name beneath.
Panel_t* celda(const IconoHoja& icono)
{
    Panel_t* imagenes = panel_creaConDisposicion("imagenes", dispcaja_creaCajaHorizontal());
    for (const uint32_t lado : lados(icono.builder)) {
        Imagen_t* imagen = imagen_nousar_carga_recurso_con_tamanyo(icono.builder, lado, 0, modulo, icono.nombre);
        panel_anadePanel(imagenes, pnpanel_panel_imagen_transparente(imagen));
    }
    return pnpanel_encapsula_panel_con_tamanyo(pnpanel_crea_en_vertical_2(icono.nombre, imagenes,
                                                                          texto(icono.nombre, false),
                                                                          pnpanel_alineacion::arriba_izquierda_margen),
                                               ancho_celda, alto_celda);
}

// A folder's icons in rows of `columnas`, under the folder's name.
Panel_t* carpeta(std::span<const IconoHoja> de_carpeta)
{
    const auto filas = static_cast<uint32_t>((de_carpeta.size() + columnas - 1) / columnas);
    Panel_t* rejilla = panel_creaConDisposicion("rejilla", dispcaja_creaGrid(filas, columnas));
    for (size_t i = 0; i < de_carpeta.size(); ++i)
        panel_setEnGrid(rejilla, static_cast<uint32_t>(i / columnas), static_cast<uint32_t>(i % columnas),
                        celda(de_carpeta[i]));
    return pnpanel_crea_en_vertical_2(de_carpeta.front().carpeta, texto(de_carpeta.front().carpeta, true), rejilla,
                                      pnpanel_alineacion::arriba_izquierda_margen);
}

} // namespace

Panel_t* gallery_icon_sheet()
{
    Panel_t* hoja = panel_creaConDisposicion("iconos", dispcaja_creaCajaVertical());
    for (size_t i = 0; i < iconos.size();) {
        size_t fin = i;
        while (fin < iconos.size() && std::string(iconos[fin].carpeta) == iconos[i].carpeta)
            ++fin;
        panel_anadePanel(hoja, carpeta(std::span(iconos).subspan(i, fin - i)));
        i = fin;
    }
    return hoja;
}
