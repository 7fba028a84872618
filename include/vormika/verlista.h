// The list viewer: the caller's rows in a dialog, sorted by one column, from
// which the user picks one row by OK or by a double click.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"
#include "platform/velkit/lista.h"

/// A list viewer waiting to be shown.
struct verlista_t;

/// A viewer over `filas` (tagged `tipo_fila`), at least `ancho` by `alto`
/// pixels, starting on row `indice_inicial` (VK_NINGUNO for none). The rows
/// stay the caller's; the viewer sorts them in place when shown.
VORMIKA_API verlista_t* verlista_creaInterno(const char* nombre, ArrPuntero filas, const char* tipo_fila,
                                             uint32_t ancho, uint32_t alto, uint32_t indice_inicial);
/// Appends a column, which the viewer's list owns from then on. With `organiza`
/// CIERTO the rows are sorted by it (a later one replaces an earlier one);
/// a viewer needs one such column.
VORMIKA_API void verlista_anadeColumna(verlista_t* verlista, Columna_t* columna, qzbool organiza);
/// Shows the viewer, sorted by its column, and destroys it (`*verlista`
/// becomes null). Gives the index, in the caller's array as it is then, of
/// the row picked, VK_NINGUNO when none was selected, or, when the dialog was
/// not accepted, `indice_inicial` as it was given (the sort may have moved
/// that row elsewhere).
VORMIKA_API uint32_t verlista_lanzaDialogoDeVerLista(Dialogo_t* padre, const char* nombre, const char* titulo,
                                                     verlista_t** verlista);
