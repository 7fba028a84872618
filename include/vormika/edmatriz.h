// Matrix editors: a matrix of values shown as a table with one row per row
// title and one column per column title, whose cells hold booleans (check
// boxes), texts or numbers.
//
// The values are one flat array in row-major order: the cell of row i and
// column j is element i × (number of column titles) + j, and the array holds
// exactly one element per cell. Titles are ANSI texts; the row titles are
// shown as they are and must outlive the editor. The rows keep the caller's
// order.
//
// Texts and numbers may come with a compatibility array (one flag per cell,
// at least as many as cells, or null for all compatible): a cell whose flag
// is not CIERTO admits no value. Such cells are coloured, a value given to
// one is shown in a colour of its own, "Delete incompatible values" clears
// them and two buttons find them one after the other. With `editable`
// exactly CIERTO the cells can be edited and the table has its toolbar (the
// clipboard, for texts and numbers) and its buttons ("Match values" copies
// the first cell into every cell); with any other value it only shows them.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

/// The caller's test of a text: CIERTO when `texto` can be written as ANSI
/// text. When it answers FALSO and `mensaje` is not null, it stores there a
/// new ANSI text (qzarstr.h) saying why, which the editor shows and frees.
using fncptr_bpunicode_texto_edicion_es_compatible_ANSI = qzbool (*)(const WCHAR* texto, char** mensaje);

/// Edits a matrix of booleans in a dialog over `padre` titled `titulo`. The
/// values are written back when the dialog is accepted. Unless
/// `vacio_permitido` is CIERTO, accepting an editable matrix with no true
/// cell first asks whether to go on.
VORMIKA_API void edmatriz_edita_matriz_QZBOOLs(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                               ArrCADENA titulos_columnas, ArrBool valores, qzbool editable,
                                               qzbool vacio_permitido);

/// Edits a matrix of texts. `es_compatible` (required) judges every text on
/// OK, for the tooltips and for the searches: a compatible cell whose text it
/// refuses keeps the dialog open. The texts are replaced by what was edited
/// when the dialog is accepted; `valores` is rewritten with the same texts
/// when it is not.
VORMIKA_API void edmatriz_edita_matriz_cadenas(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                               ArrCADENA titulos_columnas, ArrCADENA valores, ArrBool compatibles,
                                               qzbool editable,
                                               fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible);
/// The same over wide texts, which are written only when the dialog is
/// accepted.
VORMIKA_API void edmatriz_edita_matriz_cadenas_u(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                                 ArrCADENA titulos_columnas, ArrCADENA_u valores, ArrBool compatibles,
                                                 qzbool editable,
                                                 fncptr_bpunicode_texto_edicion_es_compatible_ANSI es_compatible);

/// Edits a matrix of numbers between `minimo` and `maximo` at `precision`
/// (1e-6 or coarser) in the unit `unidad` (145 for none). The values are
/// written back when the dialog is accepted.
VORMIKA_API void edmatriz_edita_matriz_doubles(Dialogo_t* padre, const char* titulo, ArrCADENA titulos_filas,
                                               ArrCADENA titulos_columnas, ArrDouble valores, ArrBool compatibles,
                                               double minimo, double maximo, double precision, uint32_t unidad,
                                               qzbool editable);
/// The same for prices: from -1e9 to 1e9 at a precision of 0.0001, no unit.
VORMIKA_API void edmatriz_edita_matriz_doubles_para_precios(Dialogo_t* padre, const char* titulo,
                                                            ArrCADENA titulos_filas, ArrCADENA titulos_columnas,
                                                            ArrDouble valores, ArrBool compatibles, qzbool editable);

/// A panel editing a matrix of prices, for the caller's own dialog. The
/// values are written into `valores` each time that dialog is accepted, so
/// the array must live as long as the panel.
VORMIKA_API Panel_t* edmatriz_panel_edicion_matriz_double(ArrCADENA titulos_filas, ArrCADENA titulos_columnas,
                                                          ArrDouble valores, ArrBool compatibles, qzbool editable);
/// The same with a background colour per cell (null for none): a colour code
/// of the toolkit's lists (vk_color_lista: the list's own colours below 32,
/// 0xRRGGBB above, 0xFFFFFFFF the ordinary background), which an
/// incompatible cell without a value keeps.
VORMIKA_API Panel_t* edmatriz_panel_edicion_matriz_double_por_colores(ArrCADENA titulos_filas,
                                                                      ArrCADENA titulos_columnas, ArrDouble valores,
                                                                      ArrBool compatibles, ArrULong colores,
                                                                      qzbool editable);
