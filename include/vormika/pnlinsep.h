// Separator lines that containers recognise: a line added right after another
// is hidden, and a vertical one in a horizontal box gets a column of fixed
// width. Lines drawn any other way are plain components.
#pragma once

#include "vormika/vormika.h"

/// A new horizontal separator-line panel with `margen` pixels above and below
/// (less than 1000), centred vertically when `centrado` is 1.
VORMIKA_API Panel_t* pnlinsep_panel_linea_horizontal(uint16_t margen, qzbool centrado);
/// A new vertical separator-line panel, `margen` pixels each side (less than
/// 1000) and 2 × margen + 2 pixels wide.
VORMIKA_API Panel_t* pnlinsep_panel_linea_vertical(uint16_t margen);
/// A new border panel "lhor_y_dat" with a horizontal separator line at the top
/// and `panel` (taken over) in the centre.
VORMIKA_API Panel_t* pnlinsep_panel_con_linea_horizontal_arriba(Panel_t* panel, uint16_t margen, qzbool centrado);
/// CIERTO when the component is a horizontal or a vertical separator-line panel.
VORMIKA_API qzbool pnlinsep_es_comp_linea(Componente_t* comp);
/// CIERTO when the component is a vertical separator-line panel.
VORMIKA_API qzbool pnlinsep_es_comp_linea_vertical(Componente_t* comp);
