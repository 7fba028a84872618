// Theme sizes and colours, light and dark. Colours are 0xRRGGBB.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/tema_qt.h"

#include "platform/velkit/paleta.h"

#include <array>

namespace {

bool modo_oscuro = qEnvironmentVariableIntValue("VORMIKA_OSCURO") != 0;

// Sizes in pixels by theme code.
constexpr std::array<uint16_t, 16> tamanos = {
    4,  // 0 margin between cells, gap right of a system icon
    1,  // 1 thin frame
    16, // 2 indentation under a title or check, one form level
    8,  // 3 gap between groups
    6,  // 4 single spacer, margin of lines with margin
    12, // 5 double spacer
    3,  // 6 small gap
    20, // 7 icon button
    24, // 8 toolbar button
    8,  // 9 unit of the outer margin
    6,  // 10 frame of a message panel
    2,  // 11 hairline gap
    32, // 12 large icon
    16, // 13 small icon
    10, // 14 group title gap
    4,  // 15 tab margin
};

constexpr std::array<uint32_t, 4> fondos_grupo_claro = {0xE8EDF3, 0xF2F5F8, 0xF8FAFB, 0xFFFFFF};
constexpr std::array<uint32_t, 4> fondos_grupo_oscuro = {0x2B3138, 0x323941, 0x383F48, 0x3E4650};

} // namespace

uint16_t pnpaleta_tamano(uint32_t codigo)
{
    return codigo < tamanos.size() ? tamanos[codigo] : tamanos[0];
}

uint32_t pnpaleta_color_rgbe_tema_fondo_grupanel(Panel_t*, uint32_t nivel, uint32_t)
{
    const auto& fondos = modo_oscuro ? fondos_grupo_oscuro : fondos_grupo_claro;
    return fondos[std::min<size_t>(nivel, fondos.size() - 1)];
}

uint32_t pnpaleta_color_rgbe_tema_fondo()
{
    return modo_oscuro ? 0x24292E : 0xF5F6F7;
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
