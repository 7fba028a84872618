// Tables: one more kind of the layout engine, whose children name their cell
// or block of cells.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/panel.h"

#include <QWidget>

namespace {

constexpr const char* modulo = "velkit tablas";

// Gate shared by the functions that fill or close a table: it hands out the layout only when the
// panel has one, the layout is of the table kind and it is still open. Otherwise it reports the
// first condition that fails and gives null, which callers take as the sign to do nothing. The
// line comes in as a parameter so that the report names the public function that was called and
// not this helper.
VkLayout* tabla_abierta(Panel_t* tabla, int linea)
{
    if (tabla == nullptr || tabla->disposicion == nullptr) {
        error_interno("(tabla) != NULL", modulo, linea, 0);
        return nullptr;
    }
    VkLayout* l = tabla->disposicion;
    if (l->tipo().tipo != TipoDisposicion::tabla) {
        error_interno("disposicion_es_tabla(tabla)", modulo, linea, 0);
        return nullptr;
    }
    if (l->cerrada) {
        error_interno("!tabla_cerrada(tabla)", modulo, linea, 0);
        return nullptr;
    }
    return l;
}

// Expansion belongs to whole columns and is kept as a collection of column numbers, so repeating a
// request changes nothing. Any value other than CIERTO takes the column out.
void expande(VkLayout* l, uint32_t columna, qzbool expandir)
{
    if (expandir == CIERTO)
        l->columnas_expandibles.insert(static_cast<int>(columna));
    else
        l->columnas_expandibles.erase(static_cast<int>(columna));
}

// Common path of the four placing functions. Rows and columns count from zero and both ends of the
// block are included; the margins are left, right and vertical, in that order.
void coloca(Panel_t* tabla, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini, uint32_t fila_fin,
            uint32_t columna_fin, VkLayout::MargenCelda margen, qzbool expandir, int linea)
{
    VkLayout* l = tabla_abierta(tabla, linea);
    if (l == nullptr)
        return;
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, linea, 0);
        return;
    }
    // The order of the ends is checked before the unsigned subtractions below, which would wrap
    // round to huge spans if an end came before its start. The upper bound keeps the casts to int
    // and the added 1 within range.
    if (fila_fin < fila_ini || columna_fin < columna_ini || fila_fin >= 0x10000u || columna_fin >= 0x10000u) {
        error_interno("fila_ini <= fila_fin && columna_ini <= columna_fin", modulo, linea, 0);
        return;
    }
    // The block becomes a start and a count: rows 2 to 4 give 4 - 2 + 1 = 3 rows, and a single
    // cell, whose ends are equal, gives 1.
    const VkLayout::Celda celda{static_cast<int>(fila_ini), static_cast<int>(columna_ini),
                                static_cast<int>(fila_fin - fila_ini + 1),
                                static_cast<int>(columna_fin - columna_ini + 1)};
    // vk_adopta takes no cell, so the placement waits in the layout while the child is adopted. It
    // is cleared straight afterwards, or it would still be there for the next child that joins the
    // panel without naming a cell.
    l->proxima_colocacion = VkLayout::Colocacion{celda, margen};
    vk_adopta(tabla, comp);
    l->proxima_colocacion.reset();
    // A child that does not ask to expand leaves the column as it was, since another cell of it
    // may have asked already. A block marks its first column alone: one over columns 1 to 3 marks
    // column 1.
    if (expandir == CIERTO)
        expande(l, columna_ini, expandir);
}

// Empty cells are reported when the check is asked for, but the table is closed all the same. Once
// closed, tabla_abierta turns down further placements, expansion changes and a second closing.
void cierra(Panel_t* tabla, bool comprobar, int linea)
{
    VkLayout* l = tabla_abierta(tabla, linea);
    if (l == nullptr)
        return;
    if (comprobar && !l->sin_huecos())
        error_interno("tabla_sin_celdas_vacias(tabla)", modulo, linea, 0);
    l->cerrada = true;
}

} // namespace

Disposicion_t* disptabla_crea()
{
    return new Disposicion_t{TipoDisposicion::tabla};
}

void disptabla_setEnCelda(Panel_t* tabla, Componente_t* comp, uint32_t fila, uint32_t columna, uint16_t margen,
                          qzbool expandir)
{
    // A cell is a block whose first and last row and column coincide, here with one margin for
    // left, right and vertical.
    coloca(tabla, comp, fila, columna, fila, columna, {margen, margen, margen}, expandir, __LINE__);
}

void disptabla_setEnCeldaConMargen(Panel_t* tabla, Componente_t* comp, uint32_t fila, uint32_t columna,
                                   uint16_t margen_izquierda, uint16_t margen_derecha, uint16_t margen_vertical,
                                   qzbool expandir)
{
    coloca(tabla, comp, fila, columna, fila, columna, {margen_izquierda, margen_derecha, margen_vertical}, expandir,
           __LINE__);
}

void disptabla_setEnBloque(Panel_t* tabla, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini,
                           uint32_t fila_fin, uint32_t columna_fin, uint16_t margen, qzbool expandir)
{
    coloca(tabla, comp, fila_ini, columna_ini, fila_fin, columna_fin, {margen, margen, margen}, expandir, __LINE__);
}

void disptabla_setEnBloqueConMargen(Panel_t* tabla, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini,
                                    uint32_t fila_fin, uint32_t columna_fin, uint16_t margen_izquierda,
                                    uint16_t margen_derecha, uint16_t margen_vertical, qzbool expandir)
{
    coloca(tabla, comp, fila_ini, columna_ini, fila_fin, columna_fin,
           {margen_izquierda, margen_derecha, margen_vertical}, expandir, __LINE__);
}

// The row is ignored because expansion is kept by column. Unlike the placing functions, this one
// can also take the expansion away from a column.
void disptabla_setExpansionEnCelda(Panel_t* tabla, uint32_t, uint32_t columna, qzbool expandir)
{
    if (VkLayout* l = tabla_abierta(tabla, __LINE__)) {
        expande(l, columna, expandir);
        // No child is adopted here, so the layout has to be told by hand that its computed sizes
        // no longer hold.
        l->invalidate();
    }
}

void disptabla_cierra_disposicion(Panel_t* tabla)
{
    cierra(tabla, true, __LINE__);
}

void disptabla_cierra_disposicion_sin_comprobar_vacio(Panel_t* tabla)
{
    cierra(tabla, false, __LINE__);
}

uint32_t comp_getTipoComponente(Componente_t* comp)
{
    // The cast gives null both for a null component and for one that is not a panel, so both are
    // answered as a control.
    const auto* panel = dynamic_cast<Panel_t*>(comp);
    if (panel == nullptr)
        return vk_tipo_componente::control;
    return panel->es_dinamico ? vk_tipo_componente::panel_dinamico : vk_tipo_componente::panel;
}

void panel_setEsRedimensionable(Panel_t* panel, qzbool redimensionable)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Growing concerns the share of room the panel gets from the layout it sits in, so it is the
    // parent's layout that is invalidated and not the panel's own. A panel without a parent just
    // keeps the flag.
    panel->crece = redimensionable == CIERTO;
    if (panel->padre != nullptr && panel->padre->disposicion != nullptr)
        panel->padre->disposicion->invalidate();
    // The widget may not have been made yet; then there is no geometry to renew.
    if (vk_widget_si_tiene(panel) != nullptr)
        vk_widget_si_tiene(panel)->updateGeometry();
}

namespace {

// The side is a pointer to a member of VkLayout, which lets the left and right setters share the
// check, the store and the refresh. A panel without a layout has nowhere to keep an indentation
// and is reported like a null one.
void indenta(Panel_t* panel, int VkLayout::*lado, uint16_t pixeles, int linea)
{
    if (panel == nullptr || panel->disposicion == nullptr) {
        error_interno("(panel) != NULL", modulo, linea, 0);
        return;
    }
    panel->disposicion->*lado = pixeles;
    panel->disposicion->invalidate();
    if (vk_widget_si_tiene(panel) != nullptr)
        vk_widget_si_tiene(panel)->updateGeometry();
}

} // namespace

void panel_setIndentacionIzquierda(Panel_t* panel, uint16_t pixeles)
{
    indenta(panel, &VkLayout::indentacion_izquierda, pixeles, __LINE__);
}

void panel_setIndentacionDerecha(Panel_t* panel, uint16_t pixeles)
{
    indenta(panel, &VkLayout::indentacion_derecha, pixeles, __LINE__);
}
