// Vertical and horizontal boxes of panels, and the rule by which parts go in.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnlinsep.h"
#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

#include <initializer_list>

using namespace vk::pnpanel;

// Builds a container panel from a list of part panels, laid out as a column, a row or a pair of
// equal columns, and hands back the result of aligning it. The numbered functions only pack their
// arguments into a list for crea_caja, which makes the box and adds the parts one by one, in
// order. Each part of a box first goes through prepara_panel_para_anadir, which turns away a null
// and hides a separator line that would follow another line. That test reads the last child
// already in the box, so it has to run just before the part is added.
VK_MODULO(vk_modulo_pnpanel)

namespace {

// Selects both the layout that crea_caja creates and the add function it calls for the parts, so
// the two agree within one box.
enum class Caja { vertical, horizontal };

// A separator line right after another is hidden but still added.
void pnpanel_oculta_linea_repetida(Panel_t* parte)
{
    // The part is hidden before its caller adds it. It still becomes a child of the box, so it
    // takes a position and is what the next part is compared with.
    panel_set_visible_and_resize(parte, FALSO);
}

// Vertical counterpart of the horizontal add. It needs no follow-up step, because only columns are
// given a fixed size here.
void pnpanel_anade_a_caja_vertical(Panel_t* caja, Panel_t* parte)
{
    // A null part ends here without touching the box, so callers may pass null for an optional
    // part.
    if (prepara_panel_para_anadir(caja, parte) == CIERTO)
        panel_anadePanel(caja, parte);
}

// Adds the part, then fixes the width of its column if it is a vertical separator, so that the
// line does not take a share of the spare width.
void pnpanel_anade_a_caja_horizontal(Panel_t* caja, Panel_t* parte)
{
    if (prepara_panel_para_anadir(caja, parte) != CIERTO)
        return;
    // The part must be in the box before the next step, because its column number is worked out
    // from the child count.
    panel_anadePanel(caja, parte);
    // The part just added is the last child, so its column is the count minus one. For A, null,
    // line the null was never added: the count is 2 and the line is in column 1. Nulls therefore
    // never shift the numbering.
    if (pnlinsep_es_comp_linea_vertical(panel_getComp(parte)) == CIERTO)
        panel_setColumnaDeTamanoFijo(caja, comp_getNumHijos(panel_getComp(caja)) - 1);
}

// Common path of all the numbered functions. The list is read only during the call and its order
// is the order on screen. If every part is null the box is still created, aligned and returned,
// just with no children.
Panel_t* crea_caja(const char* nombre, Caja caja, std::initializer_list<Panel_t*> partes,
                   pnpanel_tipo_alineacion_t tipo)
{
    Panel_t* contenedor = panel_creaConDisposicion(nombre, caja == Caja::vertical ? dispcaja_creaCajaVertical()
                                                                                  : dispcaja_creaCajaHorizontal());
    // Order matters beyond the looks: each part is judged against the children added before it, so
    // adding them in another order could hide a different line.
    for (Panel_t* parte : partes) {
        if (caja == Caja::vertical)
            pnpanel_anade_a_caja_vertical(contenedor, parte);
        else
            pnpanel_anade_a_caja_horizontal(contenedor, parte);
    }
    // Alignment comes last, once the box has its parts. Callers must use the returned pointer,
    // which is whatever pnpanel_aplica_alineacion gives back.
    return pnpanel_aplica_alineacion(contenedor, tipo);
}

} // namespace

// Decides whether a part may be added and hides it if it repeats a line; it does not add it.
// CIERTO means the caller must now add the part itself, and FALSO means there is nothing to add. A
// hidden line also gets CIERTO.
qzbool vk::pnpanel::prepara_panel_para_anadir(Panel_t* caja, Panel_t* parte)
{
    // This test comes first because the code below asks the part for its component.
    if (parte == nullptr)
        return FALSO;
    Componente_t* comp_caja = panel_getComp(caja);
    // Counted before the part goes in, so the last child at this point is the previous part and
    // not the new one.
    const uint32_t num_hijos = comp_getNumHijos(comp_caja);
    // The count is tested before the child is fetched: it is unsigned, so 0 - 1 would wrap to
    // 4294967295 in an empty box. Only the type of the last child is looked at, not whether it is
    // visible. In line, line, line the second and third are both hidden, as the third finds the
    // hidden second before it.
    if (pnlinsep_es_comp_linea(panel_getComp(parte)) == CIERTO && num_hijos > 0 &&
        pnlinsep_es_comp_linea(comp_getHijo(comp_caja, num_hijos - 1)) == CIERTO)
        pnpanel_oculta_linea_repetida(parte);
    return CIERTO;
}

// Strips of the border containers use the same rule.
void vk::pnpanel::anade_a_caja(Panel_t* caja, Panel_t* parte, bool horizontal)
{
    // The flag has to match the layout the box was created with, as nothing here checks it.
    // Passing false for a horizontal box would leave a vertical line without its fixed column.
    if (horizontal)
        pnpanel_anade_a_caja_horizontal(caja, parte);
    else
        pnpanel_anade_a_caja_vertical(caja, parte);
}

// A box of one part is still useful: it gives the panel a container with its own name and
// alignment.
Panel_t* pnpanel_crea_en_vertical_1(const char* nombre, Panel_t* panel1, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1}, tipo);
}

// A null panel1 leaves no gap; panel2 simply becomes the first child.
Panel_t* pnpanel_crea_en_vertical_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                    pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2}, tipo);
}

// The line rule only looks backwards. With a line as panel2 and null as panel3, the line stays
// visible at the bottom of the box.
Panel_t* pnpanel_crea_en_vertical_3(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3}, tipo);
}

// Nulls can bring two lines together. For A, line, null, line the null is skipped, the second line
// finds the first as last child, and it is added hidden as child 2.
Panel_t* pnpanel_crea_en_vertical_4(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4}, tipo);
}

// A hidden line keeps its place in the count: in A, line, line, B, C the second line is hidden and
// B is child 3.
Panel_t* pnpanel_crea_en_vertical_5(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, Panel_t* panel5, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4, panel5}, tipo);
}

Panel_t* pnpanel_crea_en_vertical_6(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4, panel5, panel6}, tipo);
}

// The names in the braces must keep the order of the parameters. They all have the same type, so
// the compiler would not notice two swapped panels.
Panel_t* pnpanel_crea_en_vertical_7(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                    pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4, panel5, panel6, panel7}, tipo);
}

Panel_t* pnpanel_crea_en_vertical_8(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7, Panel_t* panel8,
                                    pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8}, tipo);
}

Panel_t* pnpanel_crea_en_vertical_9(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                    Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7, Panel_t* panel8,
                                    Panel_t* panel9, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical, {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9},
                     tipo);
}

Panel_t* pnpanel_crea_en_vertical_10(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10}, tipo);
}

Panel_t* pnpanel_crea_en_vertical_11(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11}, tipo);
}

// The number in the name is the number of panel arguments, not of children: nulls among the twelve
// make a shorter box.
Panel_t* pnpanel_crea_en_vertical_12(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(
        nombre, Caja::vertical,
        {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12}, tipo);
}

Panel_t* pnpanel_crea_en_vertical_13(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, Panel_t* panel13, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(
        nombre, Caja::vertical,
        {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12, panel13},
        tipo);
}

Panel_t* pnpanel_crea_en_vertical_14(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, Panel_t* panel13, Panel_t* panel14,
                                     pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12,
                      panel13, panel14},
                     tipo);
}

Panel_t* pnpanel_crea_en_vertical_15(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                     pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12,
                      panel13, panel14, panel15},
                     tipo);
}

Panel_t* pnpanel_crea_en_vertical_16(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                     Panel_t* panel16, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12,
                      panel13, panel14, panel15, panel16},
                     tipo);
}

// Adding a longer variant takes only a new parameter and a new list entry, since crea_caja accepts
// a list of any length.
Panel_t* pnpanel_crea_en_vertical_17(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                     Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                     Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                     Panel_t* panel12, Panel_t* panel13, Panel_t* panel14, Panel_t* panel15,
                                     Panel_t* panel16, Panel_t* panel17, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::vertical,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12,
                      panel13, panel14, panel15, panel16, panel17},
                     tipo);
}

// The horizontal family shares crea_caja with the vertical one, so nulls and repeated lines are
// treated alike; the fixed column for vertical lines is the one addition.
Panel_t* pnpanel_crea_en_horizontal_1(const char* nombre, Panel_t* panel1, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                      pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2}, tipo);
}

// For A, vertical line, B the line is child 1, so column 1 gets the fixed size and columns 0 and 2
// are left as the layout made them.
Panel_t* pnpanel_crea_en_horizontal_3(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_4(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4}, tipo);
}

// With two vertical lines in a row, as in A, line, line, B, C, the second is hidden yet still
// added as child 2. Its column is fixed as well, and B goes in column 3.
Panel_t* pnpanel_crea_en_horizontal_5(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, Panel_t* panel5, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4, panel5}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_6(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4, panel5, panel6}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_7(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                      pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4, panel5, panel6, panel7}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_8(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                      Panel_t* panel8, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_9(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                      Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                      Panel_t* panel8, Panel_t* panel9, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal, {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9},
                     tipo);
}

Panel_t* pnpanel_crea_en_horizontal_10(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                       Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                       Panel_t* panel8, Panel_t* panel9, Panel_t* panel10,
                                       pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10}, tipo);
}

Panel_t* pnpanel_crea_en_horizontal_11(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                       Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                       Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                       pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(nombre, Caja::horizontal,
                     {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11}, tipo);
}

// A null takes no column, so this call also serves a row of twelve parts or fewer.
Panel_t* pnpanel_crea_en_horizontal_13(const char* nombre, Panel_t* panel1, Panel_t* panel2, Panel_t* panel3,
                                       Panel_t* panel4, Panel_t* panel5, Panel_t* panel6, Panel_t* panel7,
                                       Panel_t* panel8, Panel_t* panel9, Panel_t* panel10, Panel_t* panel11,
                                       Panel_t* panel12, Panel_t* panel13, pnpanel_tipo_alineacion_t tipo)
{
    return crea_caja(
        nombre, Caja::horizontal,
        {panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11, panel12, panel13},
        tipo);
}

// Unlike the boxes, this is a grid with set cells: parts are placed by position and the repeated
// line rule does not apply.
Panel_t* pnpanel_crea_en_horizontal_mismo_ancho_2(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                  pnpanel_tipo_alineacion_t tipo)
{
    // One row and two columns, which the layout keeps at the same width.
    Panel_t* grid = panel_creaConDisposicion(nombre, dispcaja_creaGridColumnasIguales(1, 2));
    // A null leaves its cell empty instead of moving the other panel. With panel1 null, panel2
    // still goes in column 1, not column 0.
    if (panel1 != nullptr)
        panel_setEnGrid(grid, 0, 0, panel1);
    if (panel2 != nullptr)
        panel_setEnGrid(grid, 0, 1, panel2);
    return pnpanel_aplica_alineacion(grid, tipo);
}
