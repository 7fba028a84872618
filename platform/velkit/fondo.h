// Drawn backgrounds and lines.
#pragma once

#include "../vk_types.h"

/// A panel holding a drawn line of a style, with a margin around it.
Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen);
Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen);

/// Gives the component a shaded background like a lit cylinder, from the top
/// down: `rgb` lightened by `aclarado_arriba` at the top edge, `rgb` itself at
/// the fraction `centro` of the height, and `rgb` darkened by
/// `oscurecido_abajo` at the bottom edge (idcolor_color_rgba_modificado's
/// factors). `borde` 9 draws the shade as if pressed in (lit from below), 5
/// as standing out; another value is reported and taken as 5. The u16 values
/// and `reservado` are the original toolkit's finishing touches, not drawn
/// here.
void pnfondo_set_apariencia_cilindro(Componente_t* comp, uint32_t rgb, double aclarado_arriba, double centro,
                                     uint16_t reservado1, uint16_t reservado2, uint16_t reservado3, double reservado,
                                     double oscurecido_abajo, uint16_t reservado4, uint16_t reservado5,
                                     uint16_t reservado6, uint32_t borde);
namespace vk_borde_cilindro {
inline constexpr uint32_t saliente = 5;
inline constexpr uint32_t hundido = 9;
} // namespace vk_borde_cilindro
