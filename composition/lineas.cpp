// Lines, panels with lines, spacers, margins and shading of the panel module.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnlinsep.h"
#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

// Makes separating lines, blank spacers and panels edged with lines, and adjusts the margins,
// column gaps and background of panels it is given. Lines come from three sources: pnlinsep,
// pnfondo for the simple ones, and static text components for the panels with lines on chosen
// sides. The makers return a new panel, and those that depend on another panel may return null
// instead. The setters change the caller's panel in place and first check that it is not null.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr uint32_t estilo_linea = 0;
// The vertical separator uses 2, while the simple lines use 1 in both directions.
constexpr uint16_t margen_linea_vertical = 2;
constexpr uint16_t margen_linea_simple = 1;

uint16_t tamano(uint32_t codigo)
{
    return pnpaleta_tamano(codigo);
}

// The spacer has no content, so its room comes from the margin s, given once to each of the two
// margin setters.
Panel_t* separacion(uint16_t s)
{
    Panel_t* espacio = panel_crea_vacio();
    panel_setMargen(espacio, s, 0);
    panel_setMargenVertical(espacio, s, 0);
    return espacio;
}

// A border panel with the caller's panel in the centre and static lines on
// the sides asked for.
Panel_t* con_lineas_estaticas(const char* nombre, Panel_t* panel, bool horizontal, qzbool antes, qzbool despues)
{
    Panel_t* bordes = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    // Each call makes a new line. With both sides asked for, two separate components are needed,
    // because each is added to the layout on its own.
    const auto linea = [horizontal] {
        return horizontal ? sttext_lineaHorizontal(estilo_linea) : sttext_lineaVertical(estilo_linea);
    };
    // The direction of the line decides the sides: horizontal lines go north and south, vertical
    // ones west and east. With horizontal false and both flags CIERTO, the panel ends up between a
    // west and an east line.
    if (antes == CIERTO)
        panel_anadeEnBorde(bordes, linea(), horizontal ? vk_borde::norte : vk_borde::oeste);
    // A null panel leaves the centre empty, but the lines asked for are still added.
    if (panel != nullptr)
        panel_setEnBorde(bordes, panel, vk_borde::centro);
    if (despues == CIERTO)
        panel_anadeEnBorde(bordes, linea(), horizontal ? vk_borde::sur : vk_borde::este);
    return bordes;
}

} // namespace

Panel_t* pnpanel_linea_horizontal()
{
    return pnlinsep_panel_linea_horizontal(0, FALSO);
}

Panel_t* pnpanel_linea_horizontal_pegado()
{
    return pnlinsep_panel_linea_horizontal(0, CIERTO);
}

Panel_t* pnpanel_linea_horizontal_con_margen()
{
    return pnlinsep_panel_linea_horizontal(tamano(vk_tamano::separacion_simple), CIERTO);
}

// The panel is only tested, never placed or changed; the caller adds both the panel and the line.
Panel_t* pnpanel_linea_horizontal_si_hay_panel(Panel_t* panel)
{
    return panel != nullptr ? pnpanel_linea_horizontal() : nullptr;
}

Panel_t* pnpanel_linea_horizontal_con_margen_si_hay_panel(Panel_t* panel)
{
    return panel != nullptr ? pnpanel_linea_horizontal_con_margen() : nullptr;
}

// Stricter than the other conditional lines: a panel that exists but has no visible edit gives
// null here, where they would give a line.
Panel_t* pnpanel_linea_horizontal_pegado_si_hay_panel(Panel_t* panel)
{
    return pnpanel_tiene_edicion_visible(panel) == CIERTO ? pnpanel_linea_horizontal_pegado() : nullptr;
}

Panel_t* pnpanel_linea_horizontal_simple()
{
    return pnfondo_panel_linea_horizontal(estilo_linea, margen_linea_simple);
}

Panel_t* pnpanel_linea_horizontal_simple_con_margen()
{
    return pnfondo_panel_linea_horizontal(estilo_linea, tamano(vk_tamano::separacion_simple));
}

Panel_t* pnpanel_linea_vertical()
{
    return pnlinsep_panel_linea_vertical(margen_linea_vertical);
}

Panel_t* pnpanel_linea_vertical_pegado()
{
    return pnlinsep_panel_linea_vertical(0);
}

Panel_t* pnpanel_linea_vertical_si_hay_panel(Panel_t* panel)
{
    return panel != nullptr ? pnpanel_linea_vertical() : nullptr;
}

Panel_t* pnpanel_linea_vertical_simple()
{
    return pnfondo_panel_linea_vertical(estilo_linea, margen_linea_simple);
}

Panel_t* pnpanel_linea_vertical_simple_con_margen()
{
    return pnfondo_panel_linea_vertical(estilo_linea, tamano(vk_tamano::separacion_simple));
}

Panel_t* pnpanel_panel_con_linea_horizontal_abajo(Panel_t* panel, qzbool centrado)
{
    Panel_t* bordes = panel_creaConDisposicion("dat_y_lhor", dispborde_creaDisposicionEnBordes());
    if (panel != nullptr)
        panel_setEnBorde(bordes, panel, vk_borde::centro);
    // The line is placed only if one was really made; a null result leaves the south side empty.
    if (Panel_t* linea = pnlinsep_panel_linea_horizontal(0, centrado))
        panel_setEnBorde(bordes, linea, vk_borde::sur);
    return bordes;
}

// Here pnlinsep builds the whole panel, unlike the variant with the line below, which is put
// together in this module.
Panel_t* pnpanel_panel_con_linea_horizontal_arriba(Panel_t* panel, qzbool centrado)
{
    return pnlinsep_panel_con_linea_horizontal_arriba(panel, 0, centrado);
}

Panel_t* pnpanel_panel_con_linea_horizontal_arriba_abajo(Panel_t* panel, qzbool arriba, qzbool abajo)
{
    return con_lineas_estaticas("dat_y_lhor", panel, true, arriba, abajo);
}

Panel_t* pnpanel_panel_con_linea_vertical_izquierda_derecha(Panel_t* panel, qzbool izquierda, qzbool derecha)
{
    return con_lineas_estaticas("dat_y_lver", panel, false, izquierda, derecha);
}

Panel_t* pnpanel_separacion_simple()
{
    return separacion(tamano(vk_tamano::separacion_simple));
}

Panel_t* pnpanel_separacion_doble()
{
    return separacion(tamano(vk_tamano::separacion_doble));
}

Panel_t* pnpanel_separacion_simple_si_hay_panel(Panel_t* panel)
{
    return panel != nullptr ? pnpanel_separacion_simple() : nullptr;
}

// The margin type is a multiple of the palette's outer margin. With a unit of 8, type 1 sets 8 and
// type 2 sets 16. Type 0 does not reset anything: a frame set earlier stays. Any other type is
// reported and leaves the panel unchanged.
void pnpanel_set_margen_exterior(Panel_t* panel, uint32_t tipo_margen)
{
    REQUIRE_NOT_NULL(panel);
    const uint16_t unidad = tamano(vk_tamano::margen_exterior);
    switch (tipo_margen) {
    case 0: break;
    case 1: panel_setMarco(panel, unidad); break;
    case 2: panel_setMarco(panel, static_cast<uint16_t>(2 * unidad)); break;
    default: REPORT_UNHANDLED(); break;
    }
}

void pnpanel_set_alineacion_para_edicion_2(Panel_t* panel)
{
    REQUIRE_NOT_NULL(panel);
    panel_alinear(panel, vk_alinea::arriba);
    // These are the same values that separa_columnas gives the number rows, so change both
    // together if the edits are to stay lined up.
    panel_setSeparacionColumna(panel, 0, 1, 2);
    panel_setSeparacionColumna(panel, 1, 2, 1);
}

void pnpanel_set_alineacion_para_edicion_3(Panel_t* panel)
{
    pnpanel_set_alineacion_para_edicion_2(panel);
    // The null check in the call above leaves only that function, so the pointer has to be tested
    // again before it is used here.
    if (panel != nullptr)
        panel_setSeparacionColumna(panel, 2, 1, 1);
}

void pnpanel_set_visible_and_resize_panel(Panel_t* panel, qzbool visible)
{
    REQUIRE_NOT_NULL(panel);
    panel_set_visible_and_resize(panel, visible);
}

// Shades with level 0, the outermost group level; the secondary form below uses level 1. The
// colour is worked out for this very panel, so it is asked for anew on each call.
void pnpanel_sombrea_panel(Panel_t* panel)
{
    REQUIRE_NOT_NULL(panel);
    comp_setColorFondo(panel_getComp(panel), pnpaleta_color_rgbe_tema_fondo_grupanel(panel, 0, 0));
}

void pnpanel_sombrea_secundario_panel(Panel_t* panel)
{
    REQUIRE_NOT_NULL(panel);
    comp_setColorFondo(panel_getComp(panel), pnpaleta_color_rgbe_tema_fondo_grupanel(panel, 1, 0));
}
