// The check-box group's five layouts: one box per row, side by side, at
// given grid cells, and boxes above a stack of their associated panels.
#include "options/radiochk_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <algorithm>
#include <vector>

using namespace vk::radiochk;

// Turns a group of check boxes into a panel, in one of several arrangements. Each public function
// goes through a common gate that refuses a null group or an unknown kind, then runs its builder.
// The builder checks its own conditions, applies the activation rule, places boxes, icons and
// associated panels, and ends by tying the group to the outer panel. Refusals come before any
// panel is made, so a null result leaves the group with the caller. Building moves icons and
// components out of the group's hands, so a group is built only once.
VK_MODULO("radiochk (VORMIKA.DLL)")

namespace {

constexpr const char* nombre_exterior = "radiocheck";
constexpr const char* nombre_celda = "radiochk";
constexpr const char* nombre_grid_capas = "radiocheck_grid";
constexpr const char* nombre_capas = "radiocheck_capas";
constexpr uint32_t checks_por_fila_vertical = 1;
constexpr uint32_t checks_por_fila_horizontal = 10;

// Space before and after a grid column, in the order panel_setSeparacionColumna takes them.
struct Separacion
{
    uint16_t antes;
    uint16_t despues;
};
constexpr Separacion sep_icono{1, 1};
constexpr Separacion sep_check{1, 2};
constexpr Separacion sep_panel{2, 1};

void separa(Panel_t* grid, uint32_t columna, Separacion s)
{
    panel_setSeparacionColumna(grid, columna, s.antes, s.despues);
}

// Runs of check-box entries between lines, and what they show.
struct Particion
{
    // Positions in botones, not pointers, so the builders can reach and change the entries
    // themselves.
    std::vector<std::vector<size_t>> subgrupos;
    bool hay_icono = false;
    bool hay_panel = false;
};

// Splits the entries at the lines. Box, box, line, line, box gives {0, 1} and {4}: leading,
// trailing and repeated lines produce no empty run. The icon and panel flags cover the whole
// group, so the runs share one column scheme.
Particion parte(const radiochk_t* grupo)
{
    Particion p;
    std::vector<size_t> actual;
    for (size_t i = 0; i < grupo->botones.size(); ++i) {
        const radiochk_boton_t& b = grupo->botones[i];
        if (!b.es_check()) {
            if (!actual.empty())
                p.subgrupos.push_back(std::move(actual));
            // A moved-from vector has an unspecified content; clearing it makes it a known empty
            // start for the next run.
            actual.clear();
            continue;
        }
        p.hay_icono = p.hay_icono || b.icono != nullptr;
        p.hay_panel = p.hay_panel || b.panel_asociado != nullptr;
        actual.push_back(i);
    }
    if (!actual.empty())
        p.subgrupos.push_back(std::move(actual));
    return p;
}

// What the builders refuse before anything is made, so that the group stays
// whole with the caller. A message kind out of its values is the finish
// check's to report, when it has a message to show.
bool tipos_validos(const radiochk_t* grupo)
{
    // Relies on this kind having the highest value. A new kind needs this bound raised and a case
    // in aplica_regla_activacion.
    REQUIRE_OR(grupo->tipo <= radiochk_tipo::al_menos_uno_sin_desactivacion, false);
    return true;
}

// Each box gets a panel of its own, so that it can be aligned inside its grid cell.
Panel_t* celda_check(const radiochk_t* grupo, const radiochk_boton_t& b)
{
    Panel_t* celda = panel_crea(nombre_celda);
    panel_anade(celda, b.check);
    alinea(grupo, celda, vk_alinea::centro_vertical);
    alinea(grupo, celda, vk_alinea::izquierda);
    return celda;
}

void pon_icono(Panel_t* grid, uint32_t fila, uint32_t columna, radiochk_boton_t& b)
{
    panel_anadeEnGrid(grid, fila, columna, sttext_creaIcono(b.icono));
    // The icon now belongs to the static component. Without this, radiochk_destruye would destroy
    // it a second time.
    b.icono = nullptr;
}

// Ties the panel's visibility to the box, unless the caller turned that off for the entry. The
// associated panel must not be null; callers test it first.
void asocia_panel(const radiochk_boton_t& b)
{
    if (b.sensible == CIERTO)
        check_muestraOcultaPanel(b.check, b.panel_asociado);
}

Panel_t* termina(radiochk_t* grupo, Panel_t* exterior)
{
    termina_panel(grupo, exterior);
    return exterior;
}

// One grid per run, stacked with a horizontal line between them. The associated panel goes either
// in an extra column beside its box or in an extra row below it, as asociados_debajo says.
Panel_t* panel_vertical(radiochk_t* grupo)
{
    const Particion p = parte(grupo);
    const bool debajo = grupo->asociados_debajo == CIERTO;
    const bool columna_panel = p.hay_panel && !debajo;
    // With icons and side panels there are three columns: icon 0, box 1, panel 2. Without icons
    // the box moves to column 0 and the panel to 1; with panels below, no panel column exists.
    const uint32_t columnas = 1 + (p.hay_icono ? 1 : 0) + (columna_panel ? 1 : 0);
    const uint32_t col_panel = columnas - 1;
    const uint32_t col_check = p.hay_icono ? 1 : 0;

    aplica_regla_activacion(grupo);
    Panel_t* exterior = panel_creaConDisposicion(nombre_exterior, dispcaja_creaCajaVertical());
    for (size_t s = 0; s < p.subgrupos.size(); ++s) {
        const std::vector<size_t>& indices = p.subgrupos[s];
        if (s > 0)
            panel_anadePanel(exterior, pnpanel_linea_horizontal());
        // Panels placed below need rows of their own: three boxes, two of them with a panel, make
        // five rows.
        uint32_t filas = static_cast<uint32_t>(indices.size());
        if (debajo)
            for (size_t i : indices)
                filas += grupo->botones[i].panel_asociado != nullptr ? 1 : 0;
        Panel_t* grid = panel_creaConDisposicion(nombre_exterior, dispcaja_creaGrid(filas, columnas));
        uint32_t r = 0;
        for (size_t i : indices) {
            radiochk_boton_t& b = grupo->botones[i];
            if (p.hay_icono && b.icono != nullptr)
                pon_icono(grid, r, 0, b);
            panel_setEnGrid(grid, r, col_check, celda_check(grupo, b));
            if (b.panel_asociado != nullptr) {
                // Steps down to the row under the box; the increment at the end of the loop then
                // leaves that row too. A box with a panel takes rows 0 and 1, and the next box
                // starts at row 2.
                if (debajo)
                    panel_setEnGrid(grid, ++r, col_check, b.panel_asociado);
                else
                    panel_setEnGrid(grid, r, col_check + 1, b.panel_asociado);
                asocia_panel(b);
            }
            ++r;
        }
        alinea(grupo, grid, vk_alinea::izquierda);
        if (p.hay_icono) {
            separa(grid, 0, sep_icono);
            separa(grid, 1, sep_check);
        }
        if (columna_panel) {
            // The column before the panel is the box's, whether or not there are icons; with icons
            // this repeats the value just set for column 1.
            separa(grid, col_panel - 1, sep_check);
            separa(grid, col_panel, sep_panel);
        }
        panel_anadePanel(exterior, grid);
        alinea(grupo, exterior, vk_alinea::expandido_horizontal);
    }
    return termina(grupo, exterior);
}

Panel_t* panel_horizontal(radiochk_t* grupo)
{
    const Particion p = parte(grupo);
    const bool debajo = grupo->asociados_debajo == CIERTO;
    const bool columna_panel = p.hay_panel && !debajo;
    const auto num_botones = static_cast<uint32_t>(grupo->botones.size());
    if (columna_panel)
        REQUIRE_OR(num_botones > 0, nullptr);
    // An upper bound, as it counts lines and assumes a full set of columns per entry. Three boxes
    // and a line, with icons and side panels, give 4 * 3 = 12 columns, while the boxes fill at
    // most 9.
    const uint32_t columnas = num_botones * (1 + (p.hay_icono ? 1 : 0) + (columna_panel ? 1 : 0));

    aplica_regla_activacion(grupo);
    Panel_t* exterior = panel_creaConDisposicion(nombre_exterior, dispcaja_creaCajaHorizontal());
    for (size_t s = 0; s < p.subgrupos.size(); ++s) {
        const std::vector<size_t>& indices = p.subgrupos[s];
        if (s > 0)
            panel_anadePanel(exterior, pnpanel_linea_horizontal());
        // The second row is made only for a run that has some panel to put in it.
        const bool fila_paneles = debajo && std::any_of(indices.begin(), indices.end(), [&](size_t i) {
                                      return grupo->botones[i].panel_asociado != nullptr;
                                  });
        Panel_t* grid = panel_creaConDisposicion(nombre_exterior, dispcaja_creaGrid(fila_paneles ? 2 : 1, columnas));
        uint32_t c = 0;
        for (size_t i : indices) {
            radiochk_boton_t& b = grupo->botones[i];
            if (p.hay_icono) {
                if (b.icono != nullptr) {
                    pon_icono(grid, 0, c, b);
                    separa(grid, c, sep_icono);
                }
                // Advances even when this box has no icon, so a group with icons keeps an icon
                // column for each box. A missing side panel, by contrast, takes no column: if A
                // has a panel and B has none, A uses columns 0 to 2 and B uses 3 and 4.
                ++c;
            }
            panel_setEnGrid(grid, 0, c, celda_check(grupo, b));
            separa(grid, c, sep_check);
            if (b.panel_asociado != nullptr) {
                if (debajo) {
                    panel_setEnGrid(grid, 1, c, b.panel_asociado);
                } else {
                    ++c;
                    panel_setEnGrid(grid, 0, c, b.panel_asociado);
                }
                asocia_panel(b);
                // With the panel below, c is still the box's column, so this setting follows the
                // one made for the box; at the side, it applies to the panel's own column.
                separa(grid, c, sep_panel);
            }
            ++c;
        }
        if (!p.hay_icono && !columna_panel)
            alinea(grupo, grid, vk_alinea::centro_horizontal);
        panel_anadePanel(exterior, grid);
    }
    alinea(grupo, exterior, vk_alinea::centro_horizontal);
    return termina(grupo, exterior);
}

// Places each box at the cell given when it was added. The first loop validates the entries and
// measures the grid before anything is created: cells (0, 0) and (2, 1) give 3 rows and 2 columns.
Panel_t* panel_en_grid(radiochk_t* grupo)
{
    uint32_t num_filas = 0;
    uint32_t num_columnas = 0;
    for (const radiochk_boton_t& b : grupo->botones) {
        const radiochk_boton_t* boton = &b;
        REQUIRE_OR(boton->es_check(), nullptr);
        REQUIRE_TEXT_OR(boton->fila_en_panel_grid != VK_NINGUNO, "boton->fila_en_panel_grid != ULONG_MAX", nullptr);
        REQUIRE_TEXT_OR(boton->columna_en_panel_grid != VK_NINGUNO, "boton->columna_en_panel_grid != ULONG_MAX",
                        nullptr);
        // Cells count from 0, so the size is the highest index plus one. The tests against
        // VK_NINGUNO come first because the marker must not enter this sum.
        num_filas = std::max(num_filas, boton->fila_en_panel_grid + 1);
        num_columnas = std::max(num_columnas, boton->columna_en_panel_grid + 1);
    }
    REQUIRE_OR(num_filas > 0, nullptr);
    REQUIRE_OR(num_columnas > 0, nullptr);

    aplica_regla_activacion(grupo);
    Panel_t* exterior = panel_creaConDisposicion(nombre_exterior, dispcaja_creaGrid(num_filas, num_columnas));
    for (radiochk_boton_t& b : grupo->botones) {
        const bool con_icono = b.icono != nullptr;
        // An inner grid keeps icon and box together in one outer cell, so icons do not shift the
        // columns the caller chose.
        Panel_t* celda = panel_creaConDisposicion(nombre_exterior, dispcaja_creaGrid(1, con_icono ? 2 : 1));
        uint32_t c = 0;
        if (con_icono) {
            pon_icono(celda, 0, c, b);
            separa(celda, c, sep_icono);
            ++c;
        }
        panel_setEnGrid(celda, 0, c, celda_check(grupo, b));
        separa(celda, c, sep_check);
        panel_setEnGrid(exterior, b.fila_en_panel_grid, b.columna_en_panel_grid, celda);
        separa(exterior, b.columna_en_panel_grid, sep_icono);
    }
    return termina(grupo, exterior);
}

// Boxes in a grid above, their associated panels as layers below. Lines are refused because a
// box's cell is computed from its position in botones, where a line would take up a place.
Panel_t* panel_con_capas(radiochk_t* grupo, uint32_t por_fila)
{
    REQUIRE_OR(por_fila > 0, nullptr);
    const auto num_botones = static_cast<uint32_t>(grupo->botones.size());
    REQUIRE_OR(num_botones > 0, nullptr);
    for (const radiochk_boton_t& b : grupo->botones) {
        const radiochk_boton_t* boton = &b;
        REQUIRE_OR(boton->es_check(), nullptr);
    }

    aplica_regla_activacion(grupo);
    // Division rounded up; num_botones is at least 1 here, so the subtraction cannot wrap. Twelve
    // boxes at ten per row give 11 / 10 + 1 = 2 rows, and ten give 9 / 10 + 1 = 1.
    const uint32_t filas = (num_botones - 1) / por_fila + 1;
    Panel_t* grid = panel_creaConDisposicion(nombre_grid_capas, dispcaja_creaGrid(filas, por_fila));
    Panel_t* capas = panel_creaConDisposicion(nombre_capas, dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    bool hay_panel = false;
    for (uint32_t i = 0; i < num_botones; ++i) {
        radiochk_boton_t& b = grupo->botones[i];
        Panel_t* capsula = pnpanel_encapsula(b.check, vk_alinea::centro_vertical);
        alinea(grupo, capsula, vk_alinea::izquierda);
        // Fills row by row: at ten per row, entry 11 lands in row 1, column 1.
        panel_setEnGrid(grid, i / por_fila, i % por_fila, capsula);
        if (b.panel_asociado == nullptr)
            continue;
        hay_panel = true;
        panel_anadePanel(capas, b.panel_asociado);
        if (b.sensible == CIERTO)
            check_muestraOcultaComponente(b.check, panel_getComp(b.panel_asociado));
    }
    Panel_t* exterior = panel_creaConDisposicion(nombre_exterior, dispcaja_creaCajaVertical());
    panel_anadePanel(exterior, grid);
    // The separator appears only if there is some panel under it; the layers panel is added in
    // either case.
    if (hay_panel)
        panel_anadePanel(exterior, pnpanel_linea_horizontal());
    panel_anadePanel(exterior, capas);
    alinea(grupo, exterior, vk_alinea::izquierda);
    return termina(grupo, exterior);
}

// The common gate before a builder. The builder is a template argument, so it must have exactly
// this signature; the two layered variants get theirs from small functions that fix the boxes per
// row.
template <Panel_t* (*F)(radiochk_t*)>
Panel_t* construye(radiochk_t* grupo)
{
    REQUIRE_NOT_NULL_OR(grupo, nullptr);
    if (!tipos_validos(grupo))
        return nullptr;
    return F(grupo);
}

Panel_t* panel_capas_vertical(radiochk_t* grupo)
{
    return panel_con_capas(grupo, checks_por_fila_vertical);
}

Panel_t* panel_capas_horizontal(radiochk_t* grupo)
{
    return panel_con_capas(grupo, checks_por_fila_horizontal);
}

} // namespace

Panel_t* radiochk_panel_vertical(radiochk_t* grupo)
{
    return construye<panel_vertical>(grupo);
}

Panel_t* radiochk_panel_horizontal(radiochk_t* grupo)
{
    return construye<panel_horizontal>(grupo);
}

Panel_t* radiochk_panel_en_grid(radiochk_t* grupo)
{
    return construye<panel_en_grid>(grupo);
}

Panel_t* radiochk_panel_vertical_con_panel_capas_abajo(radiochk_t* grupo)
{
    return construye<panel_capas_vertical>(grupo);
}

// Starts a new row after every tenth box, so up to ten boxes stay side by side in a single row.
Panel_t* radiochk_panel_horizontal_con_capas_abajo(radiochk_t* grupo)
{
    return construye<panel_capas_horizontal>(grupo);
}
