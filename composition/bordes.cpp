// Border containers: parts at the sides of a border layout, several parts of
// one side gathered in a strip.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/panel.h"

#include <initializer_list>
#include <vector>

using namespace vk::pnpanel;

// Builds containers with a border layout from panels named by side. Each public function turns its
// arguments into a list of placements, and crea_en_bordes sets them one by one in list order. A
// placement with one part goes straight to its side; one with several is first gathered by
// crea_tira into a box. Null parts are allowed: a side with nothing to show is left unset. The
// margin code applies to the outer container and to its strips alike.
VK_MODULO(vk_modulo_pnpanel)

namespace {

// One placement, in the order of the calls: a single part, or a strip of
// parts in a box of one direction, stuck on both axes.
struct Lugar
{
    uint32_t area;
    // The number of elements, nulls included, decides the path: exactly one is placed directly and
    // the strip fields below go unread.
    std::vector<Panel_t*> partes;
    bool tira_horizontal = false;
    // The two alignments of the strip: the side it sticks to, then the axis along which it
    // expands.
    uint32_t pegado_1 = 0;
    uint32_t pegado_2 = 0;
};

// Code 0 leaves the layout as created and 1 sets the theme's margin. Another value is reported and
// changes nothing, so the container is still built.
void pnpanel_aplica_margen_celdas(Panel_t* panel, uint32_t margen_celdas)
{
    switch (margen_celdas) {
    case 0: break;
    case 1: pnpanel_set_margen_entre_celdas(panel); break;
    default: REPORT_UNHANDLED(); break;
    }
}

// Gives null when every part is null, which the caller takes as a side to leave empty.
Panel_t* crea_tira(const char* nombre, const Lugar& lugar, uint32_t margen_celdas)
{
    bool alguna = false;
    for (Panel_t* p : lugar.partes)
        alguna = alguna || p != nullptr;
    // Tested before the box is created, so no empty panel is left over to be placed or destroyed.
    if (!alguna)
        return nullptr;
    Panel_t* tira = panel_creaConDisposicion(nombre, lugar.tira_horizontal ? dispcaja_creaCajaHorizontal()
                                                                           : dispcaja_creaCajaVertical());
    // Nulls among the parts are passed on as well, so anade_a_caja has to accept them.
    for (Panel_t* p : lugar.partes)
        anade_a_caja(tira, p, lugar.tira_horizontal);
    panel_alinearPegado(tira, lugar.pegado_1);
    panel_alinearPegado(tira, lugar.pegado_2);
    // The same code as for the outer container, so parts within a strip are spaced like the sides
    // themselves.
    pnpanel_aplica_margen_celdas(tira, margen_celdas);
    return tira;
}

// The strip gets the container's name too. The container is returned even if no part was placed.
Panel_t* crea_en_bordes(const char* nombre, std::initializer_list<Lugar> lugares, uint32_t margen_celdas)
{
    Panel_t* bordes = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    for (const Lugar& lugar : lugares) {
        // Both paths yield null when there is nothing to place, so the one test below serves a
        // lone null part and a strip of nulls.
        Panel_t* parte = lugar.partes.size() == 1 ? lugar.partes.front() : crea_tira(nombre, lugar, margen_celdas);
        if (parte != nullptr)
            panel_setEnBorde(bordes, parte, lugar.area);
    }
    pnpanel_aplica_margen_celdas(bordes, margen_celdas);
    return bordes;
}

using namespace vk_borde;
using namespace vk_alinea;

// A row held to the right edge and stretched to the full height, with the parts in argument order.
Lugar tira_este(std::vector<Panel_t*> partes)
{
    return {este, std::move(partes), true, derecha, expandido_vertical};
}

// A column held to the bottom and stretched to the full width.
Lugar tira_sur(std::vector<Panel_t*> partes)
{
    return {sur, std::move(partes), false, abajo, expandido_horizontal};
}

Lugar tira_norte(std::vector<Panel_t*> partes)
{
    return {norte, std::move(partes), false, arriba, expandido_horizontal};
}

// Mirrors tira_este: also a row of full height, but held to the left edge.
Lugar tira_oeste(std::vector<Panel_t*> partes)
{
    return {oeste, std::move(partes), true, izquierda, expandido_vertical};
}

} // namespace

// The trailing underscore keeps the parameters from hiding the vk_borde constants of the same
// names, which the body needs for the sides.
Panel_t* pnpanel_crea_en_bordes_2_centro_este(const char* nombre, Panel_t* centro_, Panel_t* este_,
                                              uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{centro, {centro_}}, {este, {este_}}}, margen_celdas);
}

// With a null centro_ just the south side is set, and the result is still a border container.
Panel_t* pnpanel_crea_en_bordes_2_centro_sur(const char* nombre, Panel_t* centro_, Panel_t* sur_,
                                             uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{centro, {centro_}}, {sur, {sur_}}}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_2_norte_centro(const char* nombre, Panel_t* norte_, Panel_t* centro_,
                                               uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{norte, {norte_}}, {centro, {centro_}}}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_2_oeste_centro(const char* nombre, Panel_t* oeste_, Panel_t* centro_,
                                               uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{oeste, {oeste_}}, {centro, {centro_}}}, margen_celdas);
}

// Nothing is set in the centre here.
Panel_t* pnpanel_crea_en_bordes_2_oeste_este(const char* nombre, Panel_t* oeste_, Panel_t* este_,
                                             uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{oeste, {oeste_}}, {este, {este_}}}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_3_norte_centro_sur(const char* nombre, Panel_t* norte_, Panel_t* centro_, Panel_t* sur_,
                                                   uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{norte, {norte_}}, {centro, {centro_}}, {sur, {sur_}}}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_3_oeste_centro_este(const char* nombre, Panel_t* oeste_, Panel_t* centro_,
                                                    Panel_t* este_, uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{oeste, {oeste_}}, {centro, {centro_}}, {este, {este_}}}, margen_celdas);
}

// The strip is listed first and therefore set before the centre, although the centre comes first
// in the name and the arguments.
Panel_t* pnpanel_crea_en_bordes_3_centro_este_este(const char* nombre, Panel_t* centro_, Panel_t* este1, Panel_t* este2,
                                                   uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {tira_este({este1, este2}), {centro, {centro_}}}, margen_celdas);
}

// Here the centre is set before the strip, unlike in the other functions that build one.
Panel_t* pnpanel_crea_en_bordes_3_centro_sur_sur(const char* nombre, Panel_t* centro_, Panel_t* sur1, Panel_t* sur2,
                                                 uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {{centro, {centro_}}, tira_sur({sur1, sur2})}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_3_norte_norte_centro(const char* nombre, Panel_t* norte1, Panel_t* norte2,
                                                     Panel_t* centro_, uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {tira_norte({norte1, norte2}), {centro, {centro_}}}, margen_celdas);
}

Panel_t* pnpanel_crea_en_bordes_3_oeste_oeste_centro(const char* nombre, Panel_t* oeste1, Panel_t* oeste2,
                                                     Panel_t* centro_, uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {tira_oeste({oeste1, oeste2}), {centro, {centro_}}}, margen_celdas);
}

// If este2 is null, the strip is still made for este1 and este3; if all three are null, the east
// side stays unset.
Panel_t* pnpanel_crea_en_bordes_4_centro_este_este_este(const char* nombre, Panel_t* centro_, Panel_t* este1,
                                                        Panel_t* este2, Panel_t* este3, uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {tira_este({este1, este2, este3}), {centro, {centro_}}}, margen_celdas);
}

// With norte2 alone given, the list still has 3 elements, so that panel goes inside a strip and
// takes its alignment. In pnpanel_crea_en_bordes_2_norte_centro a lone north panel is set directly
// and keeps its own.
Panel_t* pnpanel_crea_en_bordes_4_norte_norte_norte_centro(const char* nombre, Panel_t* norte1, Panel_t* norte2,
                                                           Panel_t* norte3, Panel_t* centro_, uint32_t margen_celdas)
{
    return crea_en_bordes(nombre, {tira_norte({norte1, norte2, norte3}), {centro, {centro_}}}, margen_celdas);
}
