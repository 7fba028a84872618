// Titled number panels.
#include "platform/velkit/pnledit.h"
#include "host/toolkit/texto_qt.h"
#include "platform/fundal.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <QString>

// Lays out a row of title, number edit and, on request, the name of the unit. The first function
// builds a one-row panel of its own around those parts, and the narrow-text one converts its title
// and hands everything on to it. The last one puts the same parts straight into a grid that the
// caller already has. The edit's component goes back through `edit` when that pointer is given.
Panel_t* pnlEdit_nousar_NumeroDouble_u(const char* nombre, const WCHAR* titulo, double* dato, double minimo,
                                       double maximo, uint32_t unidad, double precision, Componente_t** edit,
                                       uint32_t ancho, qzbool con_unidades, uint32_t)
{
    // Only CIERTO counts as yes, and the grid then gets its third column; otherwise it has just
    // the two that are filled.
    const bool unidades = con_unidades == CIERTO;
    Panel_t* panel = panel_creaConDisposicion("NumeroDouble", dispcaja_creaGrid(1, unidades ? 3 : 2));
    panel_anadeEnGrid(panel, 0, 0, sttext_crea_u(titulo != nullptr ? titulo : u"", vk_justifica::izquierda));
    Componente_t* e =
        editdoub_getComp(editdoub_nousar_crea_u(nombre, dato, minimo, maximo, precision, unidad, titulo, ancho));
    panel_anadeEnGrid(panel, 0, 1, e);
    if (unidades)
        panel_anadeEnGrid(panel, 0, 2, sttext_crea_u(cnv_strextunids(unidad), vk_justifica::izquierda));
    if (edit != nullptr)
        *edit = e;
    return panel;
}

Panel_t* nousar_pnlEdit_NumeroDouble(const char* nombre, const char* titulo, double* dato, double minimo, double maximo,
                                     uint32_t unidad, double precision, Componente_t** edit, uint32_t ancho,
                                     qzbool con_unidades, uint32_t reservado)
{
    // The local string keeps the converted title alive during the call. Its c_str() is never null,
    // so the wide function's empty-title fallback is not used on this path.
    const std::u16string t = vk_qstring(titulo).toStdU16String();
    return pnlEdit_nousar_NumeroDouble_u(nombre, t.c_str(), dato, minimo, maximo, unidad, precision, edit, ancho,
                                         con_unidades, reservado);
}

// Uses up to three neighbouring cells: with `fila` 2 and `columna` 3 the title goes to (2, 3), the
// edit to (2, 4) and the unit to (2, 5). Without units the third cell is left alone.
void nousar_pnlEdit_setEnGridNumeroDouble_u(Panel_t* panel, const char* nombre, const WCHAR* titulo, double* dato,
                                            double minimo, double maximo, uint32_t unidad, double precision,
                                            Componente_t** edit, uint32_t ancho, qzbool con_unidades, uint32_t fila,
                                            uint32_t columna)
{
    panel_anadeEnGrid(panel, fila, columna, sttext_crea_u(titulo != nullptr ? titulo : u"", vk_justifica::izquierda));
    Componente_t* e =
        editdoub_getComp(editdoub_nousar_crea_u(nombre, dato, minimo, maximo, precision, unidad, titulo, ancho));
    panel_anadeEnGrid(panel, fila, columna + 1, e);
    if (con_unidades == CIERTO)
        panel_anadeEnGrid(panel, fila, columna + 2, sttext_crea_u(cnv_strextunids(unidad), vk_justifica::izquierda));
    if (edit != nullptr)
        *edit = e;
}
