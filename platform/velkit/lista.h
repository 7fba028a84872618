// Lists: a table over the caller's array of row records.
//
// The rows are the elements of a typed pointer array (serixa.h) named by a
// row type tag; row index is array index. The list asks a column only for the
// cells it shows. It edits the caller's array in place, or a working copy that
// is written back when the dialog is accepted. Sorting is stable, reorders the
// array, keeps the selection on its record and keeps a bound index current.
#pragma once

#include "../rellamo.h"
#include "../serixa.h"
#include "../vk_types.h"

#include <ctime>

struct Lista_t;
struct Columna_t;

/// What a field of a row holds, for the columns that read it themselves.
namespace vk_campo {
inline constexpr uint32_t entero = 8;    ///< uint32_t
inline constexpr uint32_t enumerado = 9; ///< uint32_t, a position in the column's texts
inline constexpr uint32_t real = 11;     ///< double
inline constexpr uint32_t texto = 13;    ///< char*, owned by the row
inline constexpr uint32_t texto_u = 14;  ///< WCHAR*, owned by the row
} // namespace vk_campo

/// How rows are selected.
namespace vk_seleccion_lista {
inline constexpr uint32_t varias_filas = 0;
inline constexpr uint32_t una_fila = 1;
} // namespace vk_seleccion_lista

/// Focus kinds of lista_set_tipo_foco.
namespace vk_foco_lista {
inline constexpr uint32_t celda = 0; ///< the focus moves cell by cell
inline constexpr uint32_t fila = 1;  ///< whole rows are highlighted
} // namespace vk_foco_lista

/// Cell colour codes. Codes below `primer_rgb` are the list's own colours
/// (those named here and a few more); `ninguno` is the ordinary background;
/// any other value is 0xRRGGBB.
namespace vk_color_lista {
inline constexpr uint32_t ninguno = VK_NINGUNO;
inline constexpr uint32_t aviso = 12;    ///< a value where none should be
inline constexpr uint32_t inactivo = 14; ///< a cell that takes no value
inline constexpr uint32_t primer_rgb = 32;
} // namespace vk_color_lista

// The caller's functions. `dato` is the record a column shows for a row: the
// row record itself for the columns that read a field, or, for the generic
// columns, the structure whose pointer lies at the column's offset in the row
// (or what the row function answers for the row). `datos_columna` is the last
// argument the column was created with. A validity test may store in `*msg` a
// new text for the user (the list shows and frees it); `msg` may be null.

/// Row -> the structure a generic column shows.
using vk_lista_fila_a_estructura_t = void* (*)(void* fila);
/// Order of two records: negative, 0 or positive.
using vk_lista_compara_t = int (*)(void* dato1, void* dato2, void* datos_columna);
/// Whether a cell may be edited.
using vk_lista_es_editable_t = qzbool (*)(void* dato, void* datos_columna);
/// Runs after a cell was written, before the column's receivers.
using vk_lista_al_cambiar_t = void (*)(void* dato, void* datos_columna);

using vk_lista_get_double_t = double (*)(void* dato, void* datos_columna);
using vk_lista_set_double_t = void (*)(void* dato, void* datos_columna, double valor);
using vk_lista_valido_double_t = qzbool (*)(double valor, void* datos_columna, WCHAR** msg);
/// A new text, which the list frees.
using vk_lista_get_texto_t = char* (*)(void* dato, void* datos_columna);
using vk_lista_set_texto_t = void (*)(void* dato, void* datos_columna, const char* texto);
using vk_lista_valido_texto_t = qzbool (*)(const char* texto, void* datos_columna, WCHAR** msg);
/// A new text, which the list frees.
using vk_lista_get_texto_u_t = WCHAR* (*)(void* dato, void* datos_columna);
using vk_lista_set_texto_u_t = void (*)(void* dato, void* datos_columna, const WCHAR* texto);
using vk_lista_valido_texto_u_t = qzbool (*)(const WCHAR* texto, void* datos_columna, WCHAR** msg);
using vk_lista_get_ulong_t = uint32_t (*)(void* dato, void* datos_columna);
using vk_lista_set_ulong_t = void (*)(void* dato, void* datos_columna, uint32_t valor);
using vk_lista_valido_ulong_t = qzbool (*)(uint32_t valor, void* datos_columna, WCHAR** msg);
using vk_lista_get_long_t = int32_t (*)(void* dato, void* datos_columna);
using vk_lista_set_long_t = void (*)(void* dato, void* datos_columna, int32_t valor);
using vk_lista_valido_long_t = qzbool (*)(int32_t valor, void* datos_columna, WCHAR** msg);
using vk_lista_get_bool_t = qzbool (*)(void* dato, void* datos_columna);
using vk_lista_set_bool_t = void (*)(void* dato, void* datos_columna, qzbool valor);
using vk_lista_valido_bool_t = qzbool (*)(qzbool valor, void* datos_columna, WCHAR** msg);
/// The date the cell shows, lent.
using vk_lista_get_fecha_t = const struct tm* (*)(void* dato, void* datos_columna);
using vk_lista_set_fecha_t = void (*)(void* dato, void* datos_columna, const struct tm* fecha);

/// A computed column's value function: computes the cell of `registro` (row
/// `fila`) and hands it over with lista_celdaSet*.
using vk_lista_valor_calculado_t = void (*)(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro,
                                            void* dato);
/// Whether a cell shows its button.
using vk_lista_boton_visible_t = qzbool (*)(void* dato, uint32_t fila);
/// A new default row for lista_filaInsertar.
using vk_lista_crea_fila_t = void* (*)();
/// 1 when two rows hold the same values.
using vk_lista_compara_fila_t = qzbool (*)(const void* fila1, const void* fila2);
/// Whether one row, or the whole list, may be accepted. A refusal shows its
/// own message.
using vk_lista_fila_se_puede_finalizar_t = qzbool (*)(Lista_t* lista, uint32_t fila, void* registro, void* dato);
using vk_lista_se_puede_finalizar_t = qzbool (*)(Lista_t* lista, void* dato);

// Creation.

/// A list over `filas` (rows tagged `tipo_fila`), `ancho` by `alto` pixels at
/// least. Returns its component and writes the list to `*lista` when given.
/// `en_sitio` 1 edits `filas` itself; 0 edits a working copy made with `copia`
/// and written back, replacing the caller's rows (destroyed with `destruye`),
/// each time the dialog is accepted. The list never destroys `filas`. Default
/// rows come from `crea_fila`, or are zeroed records of `tamanyo_fila` bytes;
/// a row deleted by the list is destroyed with `destruye` (or freed with
/// `tamanyo_fila` when there is no `destruye`). `compara` may be null: it lets
/// the list tell whether a working copy changed. `indice_seleccionado`, when
/// given, is the bound index: the list starts on that row and keeps the
/// variable on the selected row (VK_NINGUNO for none). `con_copypaste` 1
/// offers, once a column is editable, the list's own copy, cut and paste of
/// cells and the multiple assignment.
Componente_t* lista_nousar_crea(const char* nombre, ArrPuntero filas, vk_lista_crea_fila_t crea_fila,
                                size_t tamanyo_fila, const char* tipo_fila, uint32_t ancho, uint32_t alto,
                                uint32_t tipo_seleccion, vk_func_copia_elemento_t copia,
                                vk_func_destruye_elemento_t destruye, vk_lista_compara_fila_t compara, qzbool en_sitio,
                                uint32_t* indice_seleccionado, Lista_t** lista, qzbool con_copypaste);

/// A one-column list of the texts of `textos`, titled `titulo`, whose rows
/// are records holding one WCHAR* (row tag "WCHAR*"; lista_filaObtener2
/// answers the address of the text pointer). The list writes the texts back
/// into `textos` on accept, and after each change when `en_sitio` is 1.
Componente_t* lista_nousar_creaArrCadenau(const char* nombre, const WCHAR* titulo, ArrCADENA_u textos,
                                          uint32_t tipo_seleccion, qzbool ordenable, uint32_t ancho, uint32_t alto,
                                          qzbool editable, qzbool en_sitio, Lista_t** lista, qzbool con_copypaste);

Componente_t* lista_getComp(Lista_t* lista);
/// The list whose component is `comp`, or null.
Lista_t* lista_getLista(Componente_t* comp);
Dialogo_t* lista_getDialogo(Lista_t* lista);

/// Hands the list another array (rows tagged `tipo_fila`). With
/// `libera_anterior` 1 the previous array is destroyed, its rows with the
/// list's row destructor. With `conserva_seleccion` 1 the selected index stays
/// where the new array still has it; otherwise nothing is selected.
void lista_nousar_cambiaDatos(Lista_t* lista, ArrPuntero filas, const char* tipo_fila, qzbool libera_anterior,
                              qzbool conserva_seleccion);

// Columns. A column belongs to the list once added (lista_columnaAnade);
// texts and arrays given to a creator are copied. `editable` and `ordenable`
// are the last two flags of most creators: an editable column lets the user
// edit its cells, and a sortable one sorts the list when its title is clicked.

/// Appends the column; the list owns it from then on.
void lista_columnaAnade(Lista_t* lista, Columna_t* columna);
/// The column's position, or VK_NINGUNO.
uint32_t lista_busca_columna(Lista_t* lista, Columna_t* columna);

/// A column over a field of the row record at `offset` holding `tipo_campo`
/// (vk_campo: entero, real, texto or texto_u). `tipo_columna` names the row
/// record's type; `fila_a_estructura` (or null) gives the record the offset
/// applies to.
Columna_t* lista_nousar_columnaCrea(const char* titulo, const char* tipo_columna, size_t offset,
                                    vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                    qzbool editable, qzbool ordenable);
Columna_t* lista_nousar_columnaCreaU(const WCHAR* titulo, const char* tipo_columna, size_t offset,
                                     vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                     qzbool editable, qzbool ordenable);
/// A number field (vk_campo::real) with limits, precision and unit code
/// (held in the unit's basis, shown and typed in the current system);
/// `es_valido` (or null) is asked with null column data after the range.
/// `alinea_izquierda` 1 puts the numbers on the left.
Columna_t* lista_nousar_columnaCreaNum_u(const WCHAR* titulo, const char* tipo_columna, size_t offset,
                                         vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                         qzbool editable, double minimo, double maximo, double precision,
                                         uint32_t unidad, vk_lista_valido_double_t es_valido, qzbool ordenable,
                                         qzbool alinea_izquierda);
/// An enumeration field (vk_campo::enumerado): a pop-up over `textos`.
Columna_t* lista_nousar_columnaCreaPopupArr(const char* titulo, const char* tipo_columna, size_t offset,
                                            vk_lista_fila_a_estructura_t fila_a_estructura, uint32_t tipo_campo,
                                            ArrCADENA_u textos, qzbool editable);
/// An icon picked by the unsigned field at `offset` among `*imagenes`
/// (Imagen_t*, taken over; the pointer is cleared); an index outside shows
/// nothing. Sorted by index.
Columna_t* lista_nousar_columnaCreaIcono2(const char* titulo, uint32_t tipo_campo, const char* tipo_columna,
                                          size_t offset, vk_lista_fila_a_estructura_t fila_a_estructura,
                                          ArrPuntero* imagenes, qzbool editable, qzbool ordenable);
/// Creates and, with `anade` 1, appends an icon column whose image comes from
/// `callback` (taken over) run with the row record (with the record at
/// `offset` when it is not VK_NINGUNO); the image is lent.
Columna_t* lista_nousar_columnaIcono(Lista_t* lista, qzbool anade, const char* tipo_fila, uint32_t offset,
                                     qzbool editable, qzbool ordenable, callback_t* callback);

// Generic columns: every value goes through the caller's functions. Only the
// getter (and, for an editable column, the setter) is required. A setter runs
// only after the validity test accepted the value.
Columna_t* lista_nousar_columnaCreaGenDouble_u(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura,
                                               vk_lista_get_double_t get, vk_lista_set_double_t set,
                                               vk_lista_valido_double_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                               vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                               double minimo, double maximo, double precision, uint32_t unidad,
                                               qzbool editable, qzbool ordenable, void* datos_columna);
/// A number edited as text: the getter gives the shown text, the validity
/// test judges what is typed and the setter receives it.
Columna_t* lista_nousar_columnaCreaGenericaUConDatoExtra_u(
    const WCHAR* titulo, size_t offset, vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_u_t get,
    vk_lista_set_texto_u_t set, vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar,
    vk_lista_es_editable_t es_editable, vk_lista_compara_t compara, qzbool editable, qzbool ordenable,
    void* datos_columna);
/// A wide text over the row record itself (or what `fila_a_estructura`
/// answers for it, when given), with a title tooltip (or null). The column
/// takes `*datos_columna` over (the pointer is cleared) and, when the column
/// dies, destroys it with `destruye_datos` (when given).
Columna_t* lista_nousar_columnaCreaGenericaUnicode(
    const WCHAR* titulo, const WCHAR* tooltip, vk_func_destruye_elemento_t destruye_datos,
    vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_u_t get, vk_lista_set_texto_u_t set,
    vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
    vk_lista_compara_t compara, qzbool editable, qzbool ordenable, void** datos_columna);
/// An ANSI text.
Columna_t* lista_nousar_columnaCreaGenCadena_u(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_texto_t get,
                                               vk_lista_set_texto_t set, vk_lista_valido_texto_t es_valido,
                                               vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                               vk_lista_compara_t compara, qzbool editable, qzbool ordenable,
                                               void* datos_columna);
/// A wide text.
Columna_t* lista_nousar_columnaCreaGenCadena_U(const WCHAR* titulo, size_t offset,
                                               vk_lista_fila_a_estructura_t fila_a_estructura,
                                               vk_lista_get_texto_u_t get, vk_lista_set_texto_u_t set,
                                               vk_lista_valido_texto_u_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                               vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                               qzbool editable, qzbool ordenable, void* datos_columna);
/// A pop-up over `textos`: the getter and setter speak of positions in it.
Columna_t* lista_nousar_columnaCreaGenPopupArr_u(const WCHAR* titulo, size_t offset,
                                                 vk_lista_fila_a_estructura_t fila_a_estructura, ArrCADENA_u textos,
                                                 vk_lista_get_ulong_t get, vk_lista_set_ulong_t set,
                                                 vk_lista_valido_ulong_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                                 vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                                 qzbool editable, qzbool ordenable, void* datos_columna);
/// A check box.
Columna_t* lista_nousar_columnaCreaGenBoolUnicode(const WCHAR* titulo, size_t offset,
                                                  vk_lista_fila_a_estructura_t fila_a_estructura,
                                                  vk_lista_get_bool_t get, vk_lista_set_bool_t set,
                                                  vk_lista_valido_bool_t es_valido, vk_lista_al_cambiar_t al_cambiar,
                                                  vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                                  qzbool editable, qzbool ordenable, void* datos_columna);
/// Whole numbers between `minimo` and `maximo`.
Columna_t* lista_nousar_columnaCreaGenULong_u(const WCHAR* titulo, size_t offset,
                                              vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_ulong_t get,
                                              vk_lista_set_ulong_t set, vk_lista_valido_ulong_t es_valido,
                                              vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                              vk_lista_compara_t compara, double minimo, double maximo, qzbool editable,
                                              qzbool ordenable, void* datos_columna);
Columna_t* lista_nousar_columnaCreaGenLong_u(const WCHAR* titulo, size_t offset,
                                             vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_long_t get,
                                             vk_lista_set_long_t set, vk_lista_valido_long_t es_valido,
                                             vk_lista_al_cambiar_t al_cambiar, vk_lista_es_editable_t es_editable,
                                             vk_lista_compara_t compara, double minimo, double maximo, qzbool editable,
                                             qzbool ordenable, void* datos_columna);
/// A date (and time, with `con_hora` 1). Without a comparator dates sort by
/// year, month, day, hour, minute and second.
Columna_t* lista_nousar_columnaCreaGenTM_u(const WCHAR* titulo, size_t offset,
                                           vk_lista_fila_a_estructura_t fila_a_estructura, vk_lista_get_fecha_t get,
                                           vk_lista_set_fecha_t set, vk_lista_al_cambiar_t al_cambiar,
                                           vk_lista_es_editable_t es_editable, vk_lista_compara_t compara,
                                           qzbool editable, qzbool ordenable, qzbool con_hora, void* datos_columna);

// Computed columns: the list asks `valor` for each cell it shows; the user's
// edit is kept as the cell's value for lista_getValorExt* while the column's
// receivers run. `dato` (typed `tipo_dato`) is handed to `valor`. Computed
// columns are created read-only (lista_columnaSetEditable) and sort by what
// they show.
Columna_t* lista_nousar_columnaCreaCalculada2U(const WCHAR* titulo, const char* tipo_columna, uint32_t tipo_campo,
                                               vk_lista_valor_calculado_t valor, void* dato, const char* tipo_dato,
                                               qzbool editable);
Columna_t* lista_nousar_columnaCreaCalculadaNum2(const char* titulo, const char* tipo_columna, uint32_t tipo_campo,
                                                 double minimo, double maximo, double precision, uint32_t unidad,
                                                 vk_lista_valido_double_t es_valido, vk_lista_valor_calculado_t valor,
                                                 void* dato, const char* tipo_dato, qzbool editable);
Columna_t* lista_nousar_columnaCreaCalculadaCheckBox2(const char* titulo, const char* tipo_columna,
                                                      vk_lista_valor_calculado_t valor, void* dato,
                                                      const char* tipo_dato);
/// What a value function hands over for cell (fila, columna); texts are copied.
void lista_celdaSetCadenaU(Lista_t* lista, uint32_t fila, uint32_t columna, const WCHAR* texto);
void lista_celdaSetDouble(Lista_t* lista, uint32_t fila, uint32_t columna, double valor);
void lista_celdaSetBool(Lista_t* lista, uint32_t fila, uint32_t columna, qzbool valor);
/// The value of a computed cell: what the user just entered, else what the
/// value function gives. The text is new and the caller's.
WCHAR* lista_getCadenaExt_u(Lista_t* lista, uint32_t fila, uint32_t columna);
double lista_getValorExtDouble(Lista_t* lista, uint32_t fila, uint32_t columna);
qzbool lista_getValorExtBool(Lista_t* lista, uint32_t fila, uint32_t columna);

// Column settings.
void lista_columnaSetEditable(Columna_t* columna, qzbool editable);
void lista_columnaAlinearIzquierda(Columna_t* columna);
/// Tooltip and help of the column title (copied).
void lista_columnaSetTooltip_u(Columna_t* columna, const WCHAR* texto);
void lista_columnaSetAyuda_u(Columna_t* columna, const WCHAR* texto);
/// Per-cell tooltips: `*callback` (taken over, the pointer cleared) is run
/// with the address of the u32 row index and answers a new wide text, or
/// null for none; the list frees it.
void lista_columnaSetTooltipParaCelda_u(Columna_t* columna, callback_t** callback);
/// Cell backgrounds: `*callback` (taken over) is run with the row record and
/// answers a colour code (vk_color_lista) as its pointer value; `por_defecto`
/// stands where there is no callback. `fila_entera` 1 colours the whole row
/// (the first such column counts). With `con_color` 0 nothing is coloured.
void lista_nousar_columnaColorFondo(Columna_t* columna, qzbool con_color, uint32_t por_defecto, uint32_t reservado,
                                    callback_t** callback, qzbool fila_entera);
/// Cell buttons: the cells show a button with `icono` (taken over) or `texto`
/// or "…"; where `visible` is given, only in rows for which
/// visible(dato, row) answers 1. A press selects the row and runs the
/// column's receivers.
void lista_nousar_columnaEstableceBotones(Imagen_t* icono, const char* texto, Columna_t* columna,
                                          vk_lista_boton_visible_t visible, void* dato);
void lista_nousar_columnaEstableceBotones_u(Imagen_t* icono, const WCHAR* texto, Columna_t* columna,
                                            vk_lista_boton_visible_t visible, void* dato);
/// Run, with the list's component as the event's, after a cell of the column
/// was written; on a column whose cells show a button, when the button is
/// pressed instead. The row is selected first.
void lista_anadeReceptorDeColumna(Columna_t* columna, ReceptorAccion_t* receptor);

// Rows. Operations that take an index do nothing with one outside the list.

uint32_t lista_getNumFilas(Lista_t* lista);
/// The row record at `fila` (tagged `tipo_fila`, checked), or null.
void* lista_filaObtener2(Lista_t* lista, uint32_t fila, const char* tipo_fila);
/// Inserts a new default row at `posicion` (the row count appends).
void lista_filaInsertar(Lista_t* lista, uint32_t posicion);
/// Inserts the caller's row, which the list takes.
void lista_nousar_filaInsertarDato(Lista_t* lista, void* fila, const char* tipo_fila, uint32_t posicion);
/// Inserts a copy of row `fila` at `posicion`.
void lista_filaCopiar(Lista_t* lista, uint32_t fila, uint32_t posicion);
/// Appends copies of `filas`, in their order.
void lista_filaCopiarMultiples(Lista_t* lista, ArrULong filas);
void lista_filaBorrar(Lista_t* lista, uint32_t fila);
void lista_filaBorrarMultiples(Lista_t* lista, ArrULong filas);
void lista_filaBorrarTodas(Lista_t* lista);
/// Moves row `desde` to `hasta`; the selection follows it.
void lista_filaMover(Lista_t* lista, uint32_t desde, uint32_t hasta);
/// Moves each of `filas` one place up (`arriba` 1) or down; nothing when one
/// of them is already at that end. The selection follows.
void lista_filaMoverMultiples(Lista_t* lista, ArrULong filas, qzbool arriba);
/// Redraws one row, or every row.
void lista_filaActualizar(Lista_t* lista, uint32_t fila);
void lista_actualizarLista(Lista_t* lista);
/// The last row added by the list's own operations, which
/// lista_seleccionaUltimaFilaAnadida selects (nothing after a reset).
void lista_reset_UltimaFilaAnadida(Lista_t* lista);
void lista_seleccionaUltimaFilaAnadida(Lista_t* lista);

// Selection. Selecting from code raises no receiver.

/// The selected row (the current one among several), or VK_NINGUNO.
uint32_t lista_getIndiceSeleccionado(Lista_t* lista);
void lista_setIndiceSeleccionado(Lista_t* lista, uint32_t fila);
/// The selected rows, ascending; a new array the caller destroys.
ArrULong lista_filasSeleccionadas(Lista_t* lista);
/// The current cell; VK_NINGUNO where there is none.
void lista_getSeleccion(Lista_t* lista, uint32_t* fila, uint32_t* columna);
void lista_setSeleccion(Lista_t* lista, uint32_t fila, uint32_t columna);
void lista_set_tipo_foco(Lista_t* lista, uint32_t tipo);
/// With 0 the list shows no column titles (the columns keep them).
void lista_setTitulosVisibles(Lista_t* lista, qzbool visibles);

// Texts of a column: a new array of the ANSI texts shown, in row order.
ArrCADENA lista_getCadenasColumna(Lista_t* lista, uint32_t columna);

// Sorting.
/// Sorts by the column (stable, ascending) unless the list is unsortable.
/// A caller that keeps its own row order marks the list unsortable.
void lista_columnaOrganiza(Lista_t* lista, Columna_t* columna);
void lista_setOrdenable(Lista_t* lista, qzbool ordenable);
/// The list is never sorted again, whatever lista_setOrdenable says.
void lista_setNoOrdenableForzado(Lista_t* lista);
/// With 1, a click on a title asks the user before it reorders the rows.
void lista_confirmarAntesDeOrdenar(Lista_t* lista, qzbool confirmar);
/// Sets column widths to what the first rows show.
void lista_reorganizaColumnas(Lista_t* lista);

// Receivers and checks.
/// Run when the user changes the selected row.
void lista_anadeReceptorDeFila(Lista_t* lista, ReceptorItemSel_t* receptor);
/// Run on a double click on a row, which is selected first.
void lista_anadeReceptorDobleClick(Lista_t* lista, ReceptorItemSel_t* receptor);
qzbool lista_hayReceptorDobleClick(Lista_t* lista);
/// Checks run when the dialog is accepted: `fila_ok` on every row, in order,
/// then `lista_ok`; the first refusal keeps the dialog open with that row
/// selected. Either may be null.
void lista_nousar_setFuncionSePuedeFinalizar(Lista_t* lista, const char* tipo_fila,
                                             vk_lista_fila_se_puede_finalizar_t fila_ok,
                                             vk_lista_se_puede_finalizar_t lista_ok, void* dato);
/// While set, the list's row moves raise no row receivers.
void lista_set_en_de_evento_subir_bajar(Lista_t* lista, qzbool en_evento, qzbool arriba);

/// Shows `icono` (taken over) while the list is empty.
void lista_anadeIcono(Lista_t* lista, Imagen_t* icono);

// The list's own copy, cut and paste of cells, through the clipboard as
// lines of TAB-separated texts. Copy takes the selected rows' shown texts;
// paste writes into the editable cells from the current cell on, each value
// through its column's test; cut copies and then empties the editable cells.
// A list offers the three, as toolbar buttons, when it was made with
// `con_copypaste` 1 and has an editable column; otherwise none.
void lista_copypaste_get_con_botones(Lista_t* lista, qzbool* cortar, qzbool* copiar, qzbool* pegar);
void lista_copypaste_do_copy(Lista_t* lista);
void lista_copypaste_do_cut(Lista_t* lista);
void lista_copypaste_do_paste(Lista_t* lista);
/// Multiple assignment: one value to one editable column of every selected row.
qzbool lista_asigmult_con_boton_asignacion_multiple(Lista_t* lista);
void lista_asigmult_lanza_gestion_asignacion_multiple(Lista_t* lista);
/// Icons (new, the caller's) and texts (lent) of the three clipboard actions.
Imagen_t* copypaste_icono_cut();
Imagen_t* copypaste_icono_copy();
Imagen_t* copypaste_icono_paste();
const WCHAR* copypaste_texto_cut();
const WCHAR* copypaste_texto_copy();
const WCHAR* copypaste_texto_paste();

/// The list's context menu offers its own actions and then one entry per
/// component of `*botones` (null entries are separators), each pressing it.
/// The list takes the array (the pointer is cleared); the components stay
/// their owners'.
void lista_set_comp_botones_para_menu_contextual_propio_de_la_lista(Lista_t* lista, ArrPuntero* botones);

// Two lists that move together: scrolling, selection, sorting and the row
// operations of either are applied to the other. With `oculta_barra` 1 the
// left list shows no vertical scroll bar of its own.
void lista_sincroniza_verticalmente_2_listas(Lista_t* izquierda, Lista_t* derecha, qzbool oculta_barra);
/// 1 when `lista` is the left list of a pair; writes the right one.
qzbool lista_esta_sincronizada_verticalmente_con_otra_lista(Lista_t* lista, Lista_t** otra);
