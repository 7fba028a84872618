// Drawn backgrounds and lines.
#pragma once

#include "../vk_types.h"

/// A panel holding a drawn line of a style, with a margin around it.
Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen);
Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen);
