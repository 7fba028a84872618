// The toolkit's titled number panels.
#pragma once

#include "../vk_types.h"

/// A panel "NumeroDouble": a grid of one row holding the title, a double edit
/// bound to `*dato` (in `unidad`, fundal.h) and, with `con_unidades` 1, the
/// unit's symbol. The edit is stored in `*edit` when given.
Panel_t* pnlEdit_nousar_NumeroDouble_u(const char* nombre, const WCHAR* titulo, double* dato, double minimo,
                                       double maximo, uint32_t unidad, double precision, Componente_t** edit,
                                       uint32_t ancho, qzbool con_unidades, uint32_t reservado);
Panel_t* nousar_pnlEdit_NumeroDouble(const char* nombre, const char* titulo, double* dato, double minimo, double maximo,
                                     uint32_t unidad, double precision, Componente_t** edit, uint32_t ancho,
                                     qzbool con_unidades, uint32_t reservado);
/// Places the same three parts in row `fila` of the grid of `panel`, from
/// column `columna` on: the title, the edit bound to `*dato` and, with
/// `con_unidades` 1, the unit's symbol. The edit is stored in `*edit` when
/// given.
void nousar_pnlEdit_setEnGridNumeroDouble_u(Panel_t* panel, const char* nombre, const WCHAR* titulo, double* dato,
                                            double minimo, double maximo, uint32_t unidad, double precision,
                                            Componente_t** edit, uint32_t ancho, qzbool con_unidades, uint32_t fila,
                                            uint32_t columna);
