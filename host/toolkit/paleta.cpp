// Theme sizes and colours, light and dark. Colours are 0xRRGGBB.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/paleta_qt.h"

#include <QApplication>
#include <QPalette>

#include "platform/qzassert.h"
#include "platform/velkit/paleta.h"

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
    const auto& fondos = modo_oscuro ? fondos_grupo_oscuro : fondos_grupo_claro;
    return fondos[std::min<size_t>(nivel, fondos.size() - 1)];
}

uint32_t pnpaleta_color_rgbe_tema_fondo(uint32_t codigo)
{
    switch (codigo) {
    case vk_fondo_tema::dialogo:
    case vk_fondo_tema::panel_vacio: return modo_oscuro ? fondo_dialogo_oscuro : fondo_dialogo_claro;
    default: error_interno("a theme background code the toolkit knows", modulo, __LINE__, 0); break;
    }
    return modo_oscuro ? fondo_dialogo_oscuro : fondo_dialogo_claro;
}

uint32_t pnpaleta_color_rgb(uint32_t codigo)
{
    switch (codigo) {
    // The dark theme's panels, so that a picture with a transparent background sits on them seamlessly.
    case vk_color::panel_oscuro: return fondo_dialogo_oscuro;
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
    vk_aplica_paleta_tema();
}

void vk_aplica_paleta_tema()
{
    static const QPalette clara = QApplication::palette();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (!modo_oscuro) {
        QApplication::setPalette(clara);
        return;
    }
    const auto color = [](uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); };
    QPalette p;
    p.setColor(QPalette::Window, color(fondo_dialogo_oscuro));
    p.setColor(QPalette::WindowText, color(0xE6E8EA));
    p.setColor(QPalette::Base, color(0x1B1F23));
    p.setColor(QPalette::AlternateBase, color(0x2B3138));
    p.setColor(QPalette::Text, color(0xE6E8EA));
    p.setColor(QPalette::Button, color(0x323941));
    p.setColor(QPalette::ButtonText, color(0xE6E8EA));
    p.setColor(QPalette::Highlight, color(0x3D7BC4));
    p.setColor(QPalette::HighlightedText, color(0xFFFFFF));
    p.setColor(QPalette::ToolTipBase, color(0x3E4650));
    p.setColor(QPalette::ToolTipText, color(0xE6E8EA));
    p.setColor(QPalette::Light, color(0x4A535E));
    p.setColor(QPalette::Midlight, color(0x3E4650));
    p.setColor(QPalette::Mid, color(0x2B3138));
    p.setColor(QPalette::Dark, color(0x15181B));
    p.setColor(QPalette::Shadow, color(0x000000));
    p.setColor(QPalette::Disabled, QPalette::Text, color(0x7A828A));
    p.setColor(QPalette::Disabled, QPalette::WindowText, color(0x7A828A));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, color(0x7A828A));
    QApplication::setPalette(p);
}
