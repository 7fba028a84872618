// Containers and the layout vocabulary: boxes of panels aligned by one of the
// 27 alignment types, border layouts, a grid of two equal columns, splits by
// proportion, wrappers, lines, spacers, margins and shading.
//
// Every panel or component handed to these functions belongs to the panel that
// receives it and dies with it. Each function returns a new panel that belongs
// to the caller until it is handed on. Parts may be null: boxes, strips and
// border containers skip them. Names are component names, never shown.
#pragma once

#include "vormika/vormika.h"

// Boxes. The parts go in argument order; a separator line right after another
// is hidden (it still counts as a child), and in a horizontal box a vertical
// separator line gets a column of fixed width. The result is the box, or for
// types 23 to 26 the border "capsula" around it.

VORMIKA_API Panel_t* pnpanel_crea_en_vertical_1(const char* nombre, Panel_t* panel1, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_3(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_4(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_5(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, Panel_t* panel5, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_6(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, Panel_t* panel5, Panel_t* panel6,
                                                pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_7(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_8(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                Panel_t* panel8, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_9(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                Panel_t* panel8, Panel_t* panel9, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_10(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10,
                                                 pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_11(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_12(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_13(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, Panel_t* panel13, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_14(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, Panel_t* panel13, Panel_t* panel14,
                                                 pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_15(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                                 pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_16(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                                 Panel_t* panel16, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_17(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                 Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                 Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                                 Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                                 Panel_t* panel16, Panel_t* panel17, pnpanel_tipo_alineacion_t tipo);

VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_1(const char* nombre, Panel_t* panel1, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                  pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_3(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_4(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_5(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, Panel_t* panel5, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_6(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, Panel_t* panel5, Panel_t* panel6,
                                                  pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_7(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                  pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_8(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                  Panel_t* panel8, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_9(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                                  Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                                  Panel_t* panel8, Panel_t* panel9, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_10(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                   Panel_t* panel3, Panel_t* panel4, Panel_t* panel5, Panel_t* panel6,
                                                   Panel_t* panel7, Panel_t* panel8, Panel_t* panel9, Panel_t* panel10,
                                                   pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_11(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                   Panel_t* panel3, Panel_t* panel4, Panel_t* panel5, Panel_t* panel6,
                                                   Panel_t* panel7, Panel_t* panel8, Panel_t* panel9, Panel_t* panel10,
                                                   Panel_t* panel11, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_13(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                   Panel_t* panel3, Panel_t* panel4, Panel_t* panel5, Panel_t* panel6,
                                                   Panel_t* panel7, Panel_t* panel8, Panel_t* panel9, Panel_t* panel10,
                                                   Panel_t* panel11, Panel_t* panel12, Panel_t* panel13,
                                                   pnpanel_tipo_alineacion_t tipo);
/// Two panels in two columns of equal width; lines get no special treatment.
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_mismo_ancho_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                              pnpanel_tipo_alineacion_t tipo);

// Border containers, named by where their parts go. A side strip (a second
// panel named `nombre`) holds several parts of one side and exists only when
// one of them is not null. `margen_celdas`: 0 nothing, 1 the margin between
// cells, on the outer panel and the strip.
namespace pnpanel_margen_celdas {
inline constexpr uint32_t sin_margen = 0;
inline constexpr uint32_t entre_celdas = 1;
} // namespace pnpanel_margen_celdas
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_2_centro_este(const char* nombre, Panel_t* centro, Panel_t* este,
                                                          uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_2_centro_sur(const char* nombre, Panel_t* centro, Panel_t* sur,
                                                         uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_2_norte_centro(const char* nombre, Panel_t* norte, Panel_t* centro,
                                                           uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_2_oeste_centro(const char* nombre, Panel_t* oeste, Panel_t* centro,
                                                           uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_2_oeste_este(const char* nombre, Panel_t* oeste, Panel_t* este,
                                                         uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_norte_centro_sur(const char* nombre, Panel_t* norte, Panel_t* centro,
                                                               Panel_t* sur, uint32_t margen_celdas);
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_oeste_centro_este(const char* nombre, Panel_t* oeste, Panel_t* centro,
                                                                Panel_t* este, uint32_t margen_celdas);
/// Parts 2 and 3 in a strip at the east (right, whole height), part 1 in the centre.
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_centro_este_este(const char* nombre, Panel_t* centro, Panel_t* este1,
                                                               Panel_t* este2, uint32_t margen_celdas);
/// Part 1 in the centre, parts 2 and 3 in a strip at the south (bottom, whole width).
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_centro_sur_sur(const char* nombre, Panel_t* centro, Panel_t* sur1,
                                                             Panel_t* sur2, uint32_t margen_celdas);
/// Parts 1 and 2 in a strip at the north (top, whole width), part 3 in the centre.
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_norte_norte_centro(const char* nombre, Panel_t* norte1, Panel_t* norte2,
                                                                 Panel_t* centro, uint32_t margen_celdas);
/// Parts 1 and 2 in a strip at the west (left, whole height), part 3 in the centre.
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_3_oeste_oeste_centro(const char* nombre, Panel_t* oeste1, Panel_t* oeste2,
                                                                 Panel_t* centro, uint32_t margen_celdas);
/// Parts 2 to 4 in a strip at the east, part 1 in the centre.
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_4_centro_este_este_este(const char* nombre, Panel_t* centro, Panel_t* este1,
                                                                    Panel_t* este2, Panel_t* este3,
                                                                    uint32_t margen_celdas);
/// Parts 1 to 3 in a strip at the north, part 4 in the centre.
VORMIKA_API Panel_t* pnpanel_crea_en_bordes_4_norte_norte_norte_centro(const char* nombre, Panel_t* norte1,
                                                                       Panel_t* norte2, Panel_t* norte3,
                                                                       Panel_t* centro, uint32_t margen_celdas);

// Splits by proportion. `proporcion_panel1` in [0, 1] is the first panel's
// share, the second gets the rest. Divider (`pnpanel_divisor`): none,
// movable, movable with its position saved and restored under `nombre`, or
// movable of the toolkit's kind 3. With one panel null the other comes back
// in a border "capsula"; with both null an empty unnamed panel.
namespace pnpanel_divisor {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t movil = 1;
inline constexpr uint32_t movil_grabable = 2;
inline constexpr uint32_t movil_tipo_3 = 3;
} // namespace pnpanel_divisor
VORMIKA_API Panel_t* pnpanel_crea_en_proporcion_horizontal(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                           double proporcion_panel1, uint32_t tipo_divisor);
VORMIKA_API Panel_t* pnpanel_crea_en_proporcion_vertical(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                         double proporcion_panel1, uint32_t tipo_divisor);

// Wrappers: each returns a new panel "capsula" holding what it is given.
/// Aligned on one axis by a toolkit alignment code (0 to 7).
VORMIKA_API Panel_t* pnpanel_encapsula(Componente_t* comp, uint32_t codigo_alineacion);
VORMIKA_API Panel_t* pnpanel_encapsula_comp_alineado(Componente_t* comp, pnpanel_tipo_alineacion_t tipo);
VORMIKA_API Panel_t* pnpanel_encapsula_panel_alineado(Panel_t* panel, pnpanel_tipo_alineacion_t tipo);
/// In the centre of a border layout: it takes all the room it is given.
VORMIKA_API Panel_t* pnpanel_encapsula_comp_en_bordes(Componente_t* comp);
VORMIKA_API Panel_t* pnpanel_encapsula_panel_en_bordes(Panel_t* panel);
/// With no separation around it.
VORMIKA_API Panel_t* pnpanel_encapsula_pegado(Componente_t* comp);
VORMIKA_API Panel_t* pnpanel_encapsula_panel_pegado(Panel_t* panel);
/// In borders when the panel can grow, else stuck.
VORMIKA_API Panel_t* pnpanel_encapsula_panel_segun_redimensionable(Panel_t* panel);
/// Stuck, with a smallest size (each value at most 65535).
VORMIKA_API Panel_t* pnpanel_encapsula_panel_con_tamanyo(Panel_t* panel, uint32_t ancho, uint32_t alto);
/// The system's information icon beside the panel.
VORMIKA_API Panel_t* pnpanel_encapsula_panel_info(Panel_t* panel);

// Lines: new panels. The plain ones are separator lines that boxes recognise;
// the "simple" ones are drawn lines that they do not.
VORMIKA_API Panel_t* pnpanel_linea_horizontal();
VORMIKA_API Panel_t* pnpanel_linea_horizontal_pegado();
VORMIKA_API Panel_t* pnpanel_linea_horizontal_con_margen();
/// Null for a null panel, else a horizontal line.
VORMIKA_API Panel_t* pnpanel_linea_horizontal_si_hay_panel(Panel_t* panel);
VORMIKA_API Panel_t* pnpanel_linea_horizontal_con_margen_si_hay_panel(Panel_t* panel);
/// A stuck horizontal line only when the panel shows an edit that is not hidden.
VORMIKA_API Panel_t* pnpanel_linea_horizontal_pegado_si_hay_panel(Panel_t* panel);
VORMIKA_API Panel_t* pnpanel_linea_horizontal_simple();
VORMIKA_API Panel_t* pnpanel_linea_horizontal_simple_con_margen();
/// 6 pixels wide.
VORMIKA_API Panel_t* pnpanel_linea_vertical();
/// 2 pixels wide.
VORMIKA_API Panel_t* pnpanel_linea_vertical_pegado();
VORMIKA_API Panel_t* pnpanel_linea_vertical_si_hay_panel(Panel_t* panel);
VORMIKA_API Panel_t* pnpanel_linea_vertical_simple();
VORMIKA_API Panel_t* pnpanel_linea_vertical_simple_con_margen();

// Panels with lines around `panel` (taken over, in the centre).
VORMIKA_API Panel_t* pnpanel_panel_con_linea_horizontal_abajo(Panel_t* panel, qzbool centrado);
VORMIKA_API Panel_t* pnpanel_panel_con_linea_horizontal_arriba(Panel_t* panel, qzbool centrado);
VORMIKA_API Panel_t* pnpanel_panel_con_linea_horizontal_arriba_abajo(Panel_t* panel, qzbool arriba, qzbool abajo);
VORMIKA_API Panel_t* pnpanel_panel_con_linea_vertical_izquierda_derecha(Panel_t* panel, qzbool izquierda,
                                                                        qzbool derecha);

// Spacers, margins and shading.
/// An empty panel of the theme's single spacer size in both directions.
VORMIKA_API Panel_t* pnpanel_separacion_simple();
/// The same with the double spacer size.
VORMIKA_API Panel_t* pnpanel_separacion_doble();
/// Null for a null panel, else a single spacer.
VORMIKA_API Panel_t* pnpanel_separacion_simple_si_hay_panel(Panel_t* panel);
/// The theme's margin between the panel's cells.
VORMIKA_API void pnpanel_set_margen_entre_celdas(Panel_t* panel);
/// The frames of `pnpanel_set_margen_exterior`.
namespace pnpanel_margen_exterior {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t simple = 1;
inline constexpr uint32_t doble = 2;
} // namespace pnpanel_margen_exterior
/// 0 nothing, 1 a frame of the theme's outer-margin unit, 2 twice that.
VORMIKA_API void pnpanel_set_margen_exterior(Panel_t* panel, uint32_t tipo_margen);
/// Top alignment and the column separations of a two-column edit grid.
VORMIKA_API void pnpanel_set_alineacion_para_edicion_2(Panel_t* panel);
/// The same for three columns.
VORMIKA_API void pnpanel_set_alineacion_para_edicion_3(Panel_t* panel);
/// Shows or hides the panel and re-lays its dialog out.
VORMIKA_API void pnpanel_set_visible_and_resize_panel(Panel_t* panel, qzbool visible);
/// The group-panel background of level 0.
VORMIKA_API void pnpanel_sombrea_panel(Panel_t* panel);
/// The group-panel background of level 1.
VORMIKA_API void pnpanel_sombrea_secundario_panel(Panel_t* panel);
