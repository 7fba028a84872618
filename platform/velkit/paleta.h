// Theme sizes and colours.
#pragma once

#include "../vk_types.h"

/// Theme sizes, in pixels.
namespace vk_tamano {
inline constexpr uint32_t margen_celdas = 0;
inline constexpr uint32_t marco_pequeno = 1;
inline constexpr uint32_t indentacion = 2;
inline constexpr uint32_t separacion_simple = 4;
inline constexpr uint32_t separacion_doble = 5;
inline constexpr uint32_t margen_exterior = 9;
inline constexpr uint32_t marco_mensaje = 10;
} // namespace vk_tamano

uint16_t pnpaleta_tamano(uint32_t codigo);
/// Background of a group panel at a nesting level (only the level counts).
uint32_t pnpaleta_color_rgbe_tema_fondo_grupanel(Panel_t* panel, uint32_t nivel, uint32_t reservado);
/// Background of dialogs.
uint32_t pnpaleta_color_rgbe_tema_fondo();
qzbool pnpaleta_get_dark_mode();
/// Switches the dark theme (applications and tests).
void pnpaleta_set_dark_mode(qzbool oscuro);
