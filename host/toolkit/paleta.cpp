// Theme sizes and colours, light and dark. Colours are 0xRRGGBB.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/tema_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

#include <array>

namespace {

bool modo_oscuro = qEnvironmentVariableIntValue("VORMIKA_OSCURO") != 0;

// Sizes in pixels by theme code.
struct Tamano
{
    uint32_t codigo;
    uint16_t pixeles;
};
constexpr std::array<Tamano, 17> tamanos = {{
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
    {20, 23}, // height of a dialog button
}};

constexpr const char* modulo = "velkit paleta";

constexpr uint32_t fondo_dialogo_claro = 0xF5F6F7;
constexpr uint32_t fondo_dialogo_oscuro = 0x24292E;
constexpr uint32_t ventana_oscura = 0x2B2F34;
constexpr uint32_t fondo_pagina_claro = 0xFCFDFD;
constexpr uint32_t fondo_pagina_oscuro = 0x2A2F35;

constexpr std::array<uint32_t, 4> fondos_grupo_claro = {0xE8EDF3, 0xF2F5F8, 0xF8FAFB, 0xFFFFFF};
constexpr std::array<uint32_t, 4> fondos_grupo_oscuro = {0x2B3138, 0x323941, 0x383F48, 0x3E4650};

struct ColorTema
{
    uint32_t codigo;
    uint32_t claro;
    uint32_t oscuro;
};

// Backgrounds and borders of message and alert panels, and the tooltip-like
// light of a panel.
constexpr std::array<ColorTema, 7> fondos_tema = {{
    {38, 0xFDECEA, 0x4A2427},
    {40, 0xFFF4DE, 0x4A3C1F},
    {42, 0xE8F1FB, 0x1F3347},
    {44, 0xE8F6EC, 0x1F3A28},
    {46, 0xF0F1F3, 0x30353B},
    {93, 0xFFFBE3, 0x3B3925},
    {94, fondo_dialogo_claro, fondo_dialogo_oscuro},
}};
constexpr std::array<ColorTema, 5> bordes_tema = {{
    {39, 0xD9534F, 0xC0504A},
    {41, 0xE0A030, 0xC48A28},
    {43, 0x4F8FD0, 0x4A86C0},
    {45, 0x4CA866, 0x4C9C5E},
    {47, 0xAAB0B8, 0x5A626B},
}};

template <size_t N>
const ColorTema* busca_color(const std::array<ColorTema, N>& tabla, uint32_t codigo)
{
    for (const ColorTema& c : tabla)
        if (c.codigo == codigo)
            return &c;
    return nullptr;
}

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
    const auto& fondos = modo_oscuro ? fondos_grupo_oscuro : fondos_grupo_claro;
    return fondos[std::min<size_t>(nivel, fondos.size() - 1)];
}

uint32_t pnpaleta_color_rgbe_tema_fondo(uint32_t codigo)
{
    switch (codigo) {
    case vk_fondo_tema::dialogo:
    case vk_fondo_tema::panel_vacio: return modo_oscuro ? fondo_dialogo_oscuro : fondo_dialogo_claro;
    case vk_fondo_tema::pagina_solapa: return modo_oscuro ? fondo_pagina_oscuro : fondo_pagina_claro;
    default:
        if (const ColorTema* c = busca_color(fondos_tema, codigo))
            return modo_oscuro ? c->oscuro : c->claro;
        error_interno("a theme background code the toolkit knows", modulo, __LINE__, 0);
        break;
    }
    return modo_oscuro ? fondo_dialogo_oscuro : fondo_dialogo_claro;
}

uint32_t pnpaleta_color_rgbe_tema_borde(uint32_t codigo)
{
    const ColorTema* c = busca_color(bordes_tema, codigo);
    if (c == nullptr) {
        error_interno("a theme border code the toolkit knows", modulo, __LINE__, 0);
        c = &bordes_tema[0];
    }
    return modo_oscuro ? c->oscuro : c->claro;
}

uint16_t pnpaleta_ancho_font_px(double factor)
{
    uint32_t ancho = 0;
    toolkit_getDimensionChar(vk_letra::normal, &ancho, nullptr);
    const double px = ancho * factor;
    return px <= 0 ? 0 : px >= 0xFFFF ? 0xFFFF : static_cast<uint16_t>(px);
}

uint32_t pnpaleta_color_rgb(uint32_t codigo)
{
    switch (codigo) {
    // The window colour of the dark palette, so that a picture with a transparent background sits on its
    // dialogs seamlessly.
    case vk_color::panel_oscuro: return ventana_oscura;
    default: error_interno("a palette colour code the toolkit knows", modulo, __LINE__, 0); break;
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
