// Theme sizes and colours, light and dark. Colours are 0xRRGGBB.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/tema_qt.h"

#include "host/base/interno.h"

#include "platform/fundal.h"
#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"
#include "support/check.h"

#include <QApplication>
#include <QColor>
#include <QStyle>

#include <array>

VK_MODULO("velkit paleta")

namespace {

bool modo_oscuro = vk_host::entorno_activo("VORMIKA_OSCURO");
bool gradiente_imagbot = true;

// Sizes in pixels by theme code.
struct Tamano
{
    uint32_t codigo;
    uint16_t pixeles;
};
constexpr std::array<Tamano, 23> tamanos = {{
    {0, 4},   // margin between cells, gap right of a system icon
    {1, 1},   // thin frame
    {2, 16},  // indentation under a title or check, one form level
    {3, 8},   // gap between groups
    {4, 6},   // single spacer, margin of lines with margin
    {5, 12},  // double spacer
    {6, 3},   // small gap
    {7, 20},  // icon button
    {8, 24},  // toolbar button
    {9, 8},   // unit of the outer margin
    {10, 6},  // frame of a message panel
    {11, 2},  // hairline gap
    {12, 32}, // large icon
    {13, 16}, // small icon
    {14, 10}, // group title gap
    {15, 4},  // tab margin
    {21, 16}, // one step of the wheel, a line of text
    {26, 4},  // room beside a scroll arrow
    {33, 6},  // thumb of a drawn scroll bar
    {34, 2},  // inset around that thumb
    {35, 10}, // thumb of a wide drawn scroll bar
    {36, 3},  // inset around that thumb
    {20, 23}, // height of a dialog button
}};

constexpr uint32_t fondo_dialogo_claro = 0xF5F6F7;
constexpr uint32_t fondo_dialogo_oscuro = 0x24292E;

struct ColorTema
{
    uint32_t codigo;
    uint32_t claro;
    uint32_t oscuro;
};

// Backgrounds by theme code: dialogs, tab pages, a group's tinted title bar,
// scroll bars, message and alert panels, the tooltip-like light of a panel,
// tables, list rows that cannot be chosen, and picture buttons.
constexpr std::array<ColorTema, 19> fondos = {{
    {vk_fondo_tema::dialogo, fondo_dialogo_claro, fondo_dialogo_oscuro},
    {vk_fondo_tema::barra_grupo, 0xDCE6F0, 0x34404C},
    {vk_fondo_tema::pagina_solapa, 0xFBFBFC, 0x2F343A},
    {vk_fondo_tema::panel_vacio, fondo_dialogo_claro, fondo_dialogo_oscuro},
    {vk_fondo_tema::barra_scroll, fondo_dialogo_claro, fondo_dialogo_oscuro},
    {vk_fondo_tema::pista_scroll, 0xE4E7EB, 0x30363D},
    {vk_fondo_tema::error, 0xFDECEA, 0x4A2427},
    {vk_fondo_tema::advertencia, 0xFFF4DE, 0x4A3C1F},
    {vk_fondo_tema::informacion, 0xE8F1FB, 0x1F3347},
    {vk_fondo_tema::correcto, 0xE8F6EC, 0x1F3A28},
    {vk_fondo_tema::neutro, 0xF0F1F3, 0x30353B},
    {vk_fondo_tema::tooltip_activo, 0xFFFBE3, 0x3B3925},
    {vk_fondo_tema::tooltip_inactivo, fondo_dialogo_claro, fondo_dialogo_oscuro},
    {vk_fondo_tema::tabla_primera_columna, 0xE9EDF2, 0x2E343B},
    {vk_fondo_tema::tabla, 0xFFFFFF, 0x22272C},
    {vk_fondo_tema::fila_no_seleccionable, 0xE3E5E8, 0x3A3F46},
    {vk_fondo_boton_imagen::pulsado, 0x3D7CC9, 0x5B9BE0},
    {vk_fondo_boton_imagen::normal, 0xFFFFFF, 0x383F48},
    {vk_fondo_boton_imagen::inactivo, 0xC8CCD2, 0x4A5058},
}};

// Borders and marks by theme code; a message panel's border is the code
// after its background.
constexpr std::array<ColorTema, 7> bordes = {{
    {vk_fondo_tema::error + 1, 0xD9534F, 0xC0504A},
    {vk_fondo_tema::advertencia + 1, 0xE0A030, 0xC48A28},
    {vk_fondo_tema::informacion + 1, 0x4F8FD0, 0x4A86C0},
    {vk_fondo_tema::correcto + 1, 0x4CA866, 0x4C9C5E},
    {vk_fondo_tema::neutro + 1, 0xAAB0B8, 0x5A626B},
    {vk_borde_tema::cursor_scroll, 0x9AA4AF, 0x6E7781},
    {vk_borde_tema::tabla, 0xC3CAD2, 0x4A525B},
}};

template <size_t N>
uint32_t color_de(const std::array<ColorTema, N>& tabla, uint32_t codigo, int linea)
{
    for (const ColorTema& c : tabla)
        if (c.codigo == codigo)
            return modo_oscuro ? c.oscuro : c.claro;
    REPORT_TEXT_AT("a theme colour code the toolkit knows", linea);
    return modo_oscuro ? tabla[0].oscuro : tabla[0].claro;
}
constexpr uint32_t ventana_oscura = 0x2B2F34;

constexpr std::array<uint32_t, 4> fondos_grupo_claro = {0xE8EDF3, 0xF2F5F8, 0xF8FAFB, 0xFFFFFF};
constexpr std::array<uint32_t, 4> fondos_grupo_oscuro = {0x2B3138, 0x323941, 0x383F48, 0x3E4650};

} // namespace

uint16_t pnpaleta_tamano(uint32_t codigo)
{
    for (const Tamano& t : tamanos)
        if (t.codigo == codigo)
            return t.pixeles;
    return tamanos[0].pixeles;
}

uint32_t pnpaleta_color_rgbe_tema_fondo_grupanel(Panel_t*, uint32_t nivel, uint32_t)
{
    const auto& tabla = modo_oscuro ? fondos_grupo_oscuro : fondos_grupo_claro;
    return tabla[std::min<size_t>(nivel, tabla.size() - 1)];
}

uint32_t pnpaleta_color_rgbe_tema_fondo(uint32_t codigo)
{
    return color_de(fondos, codigo, __LINE__);
}

uint32_t pnpaleta_color_rgbe_tema_borde(uint32_t codigo)
{
    return color_de(bordes, codigo, __LINE__);
}

uint16_t pnpaleta_ancho_font_px(double factor)
{
    uint32_t ancho = 0;
    toolkit_getDimensionChar(vk_letra::normal, &ancho, nullptr);
    const double px = ancho * factor;
    return px <= 0 ? 0 : px >= 0xFFFF ? 0xFFFF : static_cast<uint16_t>(px);
}

uint16_t pnpaleta_ancho_barra_scroll()
{
    return static_cast<uint16_t>(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

qzbool pnpaleta_con_full_ownerdraw()
{
    return vk_host::entorno_activo("VORMIKA_OWNERDRAW") ? CIERTO : FALSO;
}

Imagen_t* pnpaleta_icono(Imagen_t* clasico, Imagen_t* plano)
{
    const bool con_plano = pnpaleta_con_aspecto_plano() == CIERTO && plano != nullptr;
    imagen_destruye_opcional(con_plano ? &clasico : &plano);
    return con_plano ? plano : clasico;
}

qzbool pnpaleta_con_aspecto_plano()
{
    return vk_host::entorno_activo("VORMIKA_PLANO") ? CIERTO : FALSO;
}

uint32_t pnpaleta_color_rgb(uint32_t codigo)
{
    switch (codigo) {
    // The window colour of the dark palette, so that a picture with a transparent background sits on its
    // dialogs seamlessly.
    case vk_color::panel_oscuro: return ventana_oscura;
    default: REPORT_TEXT("a palette colour code the toolkit knows"); break;
    }
    return 0;
}

qzbool pnpaleta_get_dark_mode()
{
    return modo_oscuro ? CIERTO : FALSO;
}

void pnpaleta_set_dark_mode(qzbool oscuro)
{
    modo_oscuro = oscuro == CIERTO;
    vk_aplica_tema(modo_oscuro);
}

uint32_t pnpaleta_color_rgbe_tema_fondo_panel()
{
    return pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::dialogo);
}

uint32_t pnpaleta_color_rgbc_tema_fondo(uint32_t rgb)
{
    if (!modo_oscuro)
        return rgb & 0xFFFFFFu;
    // Lightness is mirrored around the dark panel colour: white lands on the
    // panel itself, black on white.
    const QColor c(static_cast<QRgb>(rgb & 0xFFFFFFu));
    const QColor panel(static_cast<QRgb>(ventana_oscura));
    const float claridad = 1.0f - c.lightnessF();
    QColor espejo = QColor::fromHslF(c.hslHueF() < 0 ? 0.0f : c.hslHueF(), c.hslSaturationF(),
                                     panel.lightnessF() + claridad * (1.0f - panel.lightnessF()));
    return static_cast<uint32_t>(espejo.rgb()) & 0xFFFFFFu;
}

uint32_t pnpaleta_color_rgbc_tema_transformado(uint32_t rgb, double factor)
{
    return idcolor_color_rgba_modificado(rgb, modo_oscuro ? -factor : factor);
}

qzbool pnpaleta_con_gradiente_imagbot()
{
    return gradiente_imagbot ? CIERTO : FALSO;
}

void pnpaleta_set_gradiente_imagbot(qzbool con_gradiente)
{
    gradiente_imagbot = con_gradiente == CIERTO;
}
