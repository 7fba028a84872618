// Drawn backgrounds and lines.
#pragma once

#include "../vk_types.h"

/// A panel holding a drawn line of a style, with a margin around it.
Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen);
Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen);

// Looks drawn behind a panel's children. A panel has one look at a time:
// each setter replaces the one before; the frame kind is kept apart and
// drawn over the look. A look's borders and padding take room inside the
// panel, besides its margins. Colours are 0xRRGGBB, VK_NINGUNO for none.

/// The look of a tooltip in the present theme: its background, a thin
/// border and a small padding.
void pnfondo_set_apariencia_panel_tooltip(Panel_t* panel);
/// A flat background `color_fondo` (none leaves the panel's own) with a
/// border `grosor` pixels wide in `color_borde` on every side (none, or a
/// width of 0, draws no border) and `margen` pixels of padding inside it.
void pnfondo_set_apariencia_panel_plano(Panel_t* panel, uint16_t margen, uint16_t grosor, uint32_t color_fondo,
                                        uint32_t color_borde);
/// The same with each side of its own, in the order left, right, top,
/// bottom: padding, border width and border colour.
void pnfondo_set_apariencia_panel_plano_ex(Panel_t* panel, uint32_t color_fondo, uint16_t margen_izquierda,
                                           uint16_t grosor_izquierda, uint32_t color_izquierda, uint16_t margen_derecha,
                                           uint16_t grosor_derecha, uint32_t color_derecha, uint16_t margen_arriba,
                                           uint16_t grosor_arriba, uint32_t color_arriba, uint16_t margen_abajo,
                                           uint16_t grosor_abajo, uint32_t color_abajo);
/// A shaded cylinder of `color`, lit from above: an upper and a lower part
/// meeting at `decimas_union` tenths of the height from the top (0 to 10).
/// Each part gives the light at its outer edge and at the join (a fraction
/// towards white, or towards black when negative), whether it shades between
/// them (0 keeps the edge's light throughout), whether a brighter line runs
/// along its outer edge, and the radius in pixels of its outer corners.
void pnfondo_set_apariencia_cilindro(Componente_t* comp, uint32_t color, double luz_borde_arriba,
                                     double luz_union_arriba, uint16_t degradado_arriba, uint16_t brillo_arriba,
                                     uint16_t radio_arriba, double luz_borde_abajo, double luz_union_abajo,
                                     uint16_t degradado_abajo, uint16_t brillo_abajo, uint16_t radio_abajo,
                                     uint32_t decimas_union);

/// Frame kinds of pnfondo_set_tipo_marco.
namespace vk_tipo_marco {
inline constexpr uint32_t ninguno = 0;
/// A thin line in the theme's border colour.
inline constexpr uint32_t linea = 1;
inline constexpr uint32_t realzado = 2;
inline constexpr uint32_t hundido = 3;
} // namespace vk_tipo_marco
/// A frame drawn along the panel's edge, over its look; an unknown kind is
/// reported and changes nothing.
void pnfondo_set_tipo_marco(Panel_t* panel, uint32_t tipo);

/// A panel `nombre` showing `icono` (taken over; null shows none) at its
/// natural size on `color_fondo` (none: the parent's background shows). The
/// picture's component is stored in `*icono_comp` when given: comp_setIcono
/// on it changes the picture, which is then centred in the same room.
Panel_t* pnfondo_panel_icono_cambiable_simple(const char* nombre, Imagen_t* icono, uint32_t color_fondo,
                                              Componente_t** icono_comp);
/// A panel showing `imagen` (lent: the caller keeps it alive as long as the
/// panel, for instance by tying it to the panel's component) scaled by
/// `escala`, smoothly, rounded to whole pixels. A scale that is not above 0
/// is reported and taken as 1.
Panel_t* pnfondo_panel_imagen_escalada(Imagen_t* imagen, double escala);
