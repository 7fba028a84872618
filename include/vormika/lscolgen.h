// Typed list columns: the caller shows its own records in a list, one column
// per field, by describing each column once (title, type, limits, unit and
// the functions that reach the field) instead of writing a column per kind.
//
// The caller makes the list over an array of its rows tagged
// "lscolgen_item_campo_t". Each row holds, at a byte offset, a pointer to the
// structure the columns show; a column may go further into it through a chain
// of pointer fields (lscolgen_nousar_append_get_subestructura), and the
// caller's functions receive the end of that chain, the sub-structure.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"
#include "platform/serixa.h"
#include "platform/velkit/lista.h"

#include <ctime>

/// One typed column: the record the list's column reads at every cell.
struct lscolgen_t;
/// A unit use of the units configuration.
struct uso_unidad_t;

/// The row type tag of the lists typed columns are shown in.
inline constexpr const char* lscolgen_tipo_fila = "lscolgen_item_campo_t";

/// Column types, as the record stores them.
namespace lscolgen_tipo {
inline constexpr uint32_t i_TIPO_DOUBLE = 0;           ///< a real number with limits, precision and unit code
inline constexpr uint32_t i_TIPO_DOUBLE_UDC = 1;       ///< a real number in the unit of a unit use
inline constexpr uint32_t i_TIPO_CADENA = 2;           ///< an ANSI text
inline constexpr uint32_t i_TIPO_CADENA_u = 3;         ///< a wide text
inline constexpr uint32_t i_TIPO_POPUP_ENUM = 4;       ///< a pop-up over enumeration values
inline constexpr uint32_t i_TIPO_POPUP_ULONG = 5;      ///< a pop-up over positions in fixed texts
inline constexpr uint32_t i_TIPO_POPUP_OFFSET = 6;     ///< kept free: no column has it
inline constexpr uint32_t i_TIPO_BOOL = 7;             ///< a check box
inline constexpr uint32_t i_TIPO_ULONG = 8;            ///< an unsigned 32-bit whole number
inline constexpr uint32_t i_TIPO_LONG = 9;             ///< a signed 32-bit whole number
inline constexpr uint32_t i_TIPO_NORMAL_DOUBLE = 10;   ///< a double field of the row, read by the list
inline constexpr uint32_t i_TIPO_CBFECHA = 11;         ///< a date of the structure
inline constexpr uint32_t i_TIPO_DOUBLE_CALLBACK = 12; ///< a real number reached through two callbacks
} // namespace lscolgen_tipo

/// Sign rules of a unit-use column.
namespace lscolgen_control_signo {
inline constexpr uint32_t distinto_de_cero = 0;
inline constexpr uint32_t mayor_que_cero = 1;
inline constexpr uint32_t mayor_o_igual_que_cero = 2;
} // namespace lscolgen_control_signo

// The caller's functions. `sub` is the row's sub-structure; `de` the extra
// datum the column was made with. A validity test may put into `*msg` a new
// text for the user (the list shows and frees it); `msg` may be null. Texts a
// getter returns are new: the column frees them.

using lscolgen_func_get_double_t = double (*)(void* sub);
using lscolgen_func_set_double_t = void (*)(void* sub, double valor);
using lscolgen_func_es_valido_double_t = qzbool (*)(double valor, WCHAR** msg);
using lscolgen_func_es_editable_t = qzbool (*)(void* sub);
using lscolgen_func_get_double_dato_extra_t = double (*)(void* sub, void* de);
using lscolgen_func_set_double_dato_extra_t = void (*)(void* sub, double valor, void* de);
using lscolgen_func_es_valido_double_dato_extra_t = qzbool (*)(double valor, WCHAR** msg, void* de);
using lscolgen_func_es_editable_dato_extra_t = qzbool (*)(void* sub, void* de);

using lscolgen_func_get_cadena_t = char* (*)(void* sub);
using lscolgen_func_set_cadena_t = void (*)(void* sub, const char* texto);
using lscolgen_func_es_valido_cadena_t = qzbool (*)(const char* texto, WCHAR** msg);
using lscolgen_func_get_cadena_u_t = WCHAR* (*)(void* sub);
using lscolgen_func_set_cadena_u_t = void (*)(void* sub, const WCHAR* texto);
using lscolgen_func_es_valido_cadena_u_t = qzbool (*)(const WCHAR* texto, WCHAR** msg);
/// Order of two sub-structures of a text column: negative, 0 or positive.
using lscolgen_func_compara_t = int (*)(void* sub1, void* sub2);

using lscolgen_func_get_ulong_t = uint32_t (*)(void* sub);
using lscolgen_func_set_ulong_t = void (*)(void* sub, uint32_t valor);
using lscolgen_func_es_valido_ulong_t = qzbool (*)(uint32_t valor, WCHAR** msg);
using lscolgen_func_get_ulong_dato_extra_t = uint32_t (*)(void* sub, void* de);
using lscolgen_func_set_ulong_dato_extra_t = void (*)(void* sub, void* de, uint32_t valor);
using lscolgen_func_es_valido_ulong_dato_extra_t = qzbool (*)(uint32_t valor, void* de, WCHAR** msg);

using lscolgen_func_get_long_t = int32_t (*)(void* sub);
using lscolgen_func_set_long_t = void (*)(void* sub, int32_t valor);
using lscolgen_func_es_valido_long_t = qzbool (*)(int32_t valor, WCHAR** msg);
using lscolgen_func_get_long_dato_extra_t = int32_t (*)(void* sub, void* de);
using lscolgen_func_set_long_dato_extra_t = void (*)(void* sub, void* de, int32_t valor);
using lscolgen_func_es_valido_long_dato_extra_t = qzbool (*)(int32_t valor, void* de, WCHAR** msg);

using lscolgen_func_get_bool_t = qzbool (*)(void* sub);
using lscolgen_func_set_bool_t = void (*)(void* sub, qzbool valor);
using lscolgen_func_es_valido_bool_t = qzbool (*)(qzbool valor, WCHAR** msg);
using lscolgen_func_get_bool_dato_extra_t = qzbool (*)(void* sub, void* de);
using lscolgen_func_set_bool_dato_extra_t = void (*)(void* sub, void* de, qzbool valor);
using lscolgen_func_es_valido_bool_dato_extra_t = qzbool (*)(qzbool valor, void* de, WCHAR** msg);

/// The structure's date, which the column reads and writes in place.
using lscolgen_func_get_cbfecha_t = struct tm* (*)(void* sub);
/// The text of an enumeration value (lent).
using lscolgen_func_get_texto_t = const char* (*)(uint32_t valor);
using lscolgen_func_get_texto_u_t = const WCHAR* (*)(uint32_t valor);

/// The tooltip of one cell: a new text, which the list frees, or null.
using lscolgen_func_tooltip_t = WCHAR* (*)(void* sub);
/// Whether the cell of row `fila` shows its button; `dato` is the column's
/// record.
using lscolgen_func_es_boton_visible_t = qzbool (*)(void* dato, uint32_t fila);
/// Destroys the extra datum whose address it gets.
using lscolgen_func_destruye_dato_extra_t = void (*)(void** de);
/// Whether a row may be accepted; `dato` is what the caller's own check got.
using lscolgen_func_se_puede_finalizar_t = qzbool (*)(void* sub, void* dato);

// The record and the list column.

/// Destroys `*columna` with what it owns (texts, arrays, callbacks, the extra
/// datum when a destructor was given) and clears the pointer.
VORMIKA_API void lscolgen_destruye(lscolgen_t** columna);

/// A list column over the record, whose rows hold the structure pointer at
/// `offset_estructura`; not yet added to a list. The record must outlive it.
/// The column's cells are read-only when the record says so.
VORMIKA_API Columna_t* lscolgen_nousar_columna_crea_generica(lscolgen_t* columna_generica, size_t offset_estructura);
/// The same, never editable.
VORMIKA_API Columna_t* lscolgen_nousar_columna_crea_generica_no_editable(lscolgen_t* columna_generica,
                                                                         size_t offset_estructura);
/// The same, the structure being what `func_obtiene_estructura_a_partir_de_fila`
/// answers for a row (required). Cell buttons, tooltips and row checks still
/// find the structure at the offset.
VORMIKA_API Columna_t*
lscolgen_nousar_columna_crea_generica_ptr(lscolgen_t* columna_generica, size_t offset_estructura,
                                          vk_lista_fila_a_estructura_t func_obtiene_estructura_a_partir_de_fila);
/// Makes the column and appends it to `lista`, with per-cell tooltips when
/// the record has a tooltip function; writes the column to `*columna` when
/// given. The record stays the caller's.
VORMIKA_API void lscolgen_nousar_append_columna(lscolgen_t* columna_generica, Lista_t* lista, size_t offset_estructura,
                                                Columna_t** columna);
/// The same, never editable.
VORMIKA_API void lscogen_append_columna_no_editable(lscolgen_t* columna_generica, Lista_t* lista,
                                                    size_t offset_estructura, Columna_t** columna);

/// Whether row `fila` of `lista` may be accepted by the record's row check
/// (1 when it has none); for the caller's own can-finish check.
VORMIKA_API qzbool lscolgen_se_puede_finalizar_fila(lscolgen_t* columna_generica, Lista_t* lista, uint32_t fila,
                                                    void* dato);

// Constructors, one family per type. Each returns a new record the caller
// destroys with lscolgen_destruye; the functions are stored as given. The
// forms without `_u` take ANSI title and tooltip.

/// A real number between `minimo` and `maximo`, held in the metric unit of
/// `unidad` and shown, typed and checked in the unit of the current system.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE(const char* titulo, const char* tooltip_opcional,
                                                            double minimo, double maximo, double precision,
                                                            uint32_t unidad, lscolgen_func_get_double_t get,
                                                            lscolgen_func_set_double_t set,
                                                            lscolgen_func_es_valido_double_t es_valido,
                                                            lscolgen_func_es_editable_t es_editable);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                              double minimo, double maximo, double precision,
                                                              uint32_t unidad, lscolgen_func_get_double_t get,
                                                              lscolgen_func_set_double_t set,
                                                              lscolgen_func_es_valido_double_t es_valido,
                                                              lscolgen_func_es_editable_t es_editable);
/// The same with an extra datum handed to every function; the record owns
/// it when `destruye` is given.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_u_dato_extra(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, double minimo, double maximo, double precision, uint32_t unidad,
    lscolgen_func_get_double_dato_extra_t get, lscolgen_func_set_double_dato_extra_t set,
    lscolgen_func_es_valido_double_dato_extra_t es_valido, lscolgen_func_es_editable_dato_extra_t es_editable,
    void* dato_extra, lscolgen_func_destruye_dato_extra_t destruye);
/// A real number shown and typed in the unit of `uso_unidad` (lent; it must
/// outlive the column), with an optional sign rule (lscolgen_control_signo).
/// The validity and editable tests are kept but not asked: the unit use and
/// the sign rule judge what is typed.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_udc_u(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, uso_unidad_t* uso_unidad, qzbool con_control_signo,
    uint32_t tipo_control_signo, lscolgen_func_get_double_t get, lscolgen_func_set_double_t set,
    lscolgen_func_es_valido_double_t es_valido, lscolgen_func_es_editable_t es_editable);
/// A real number wherever the callbacks say: `*getter`, run with the
/// sub-structure, answers the address of the held double; `*setter` is run
/// with the sub-structure and the address of the new held value. Both are
/// required and taken over (the caller's pointers are cleared). Shown with
/// the decimals of `precision` in the unit of the current system.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_callback_u(const WCHAR* titulo,
                                                                       const WCHAR* tooltip_opcional, double minimo,
                                                                       double maximo, double precision, uint32_t unidad,
                                                                       callback_t** getter, callback_t** setter);
/// A double field of the row itself at `offset_campo`, read and written by
/// the list. Both forms take wide texts.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_NORMAL_DOUBLE(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                                   size_t offset_campo, double minimo, double maximo,
                                                                   double precision, uint32_t unidad, qzbool editable);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_NORMAL_DOUBLE_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                                     size_t offset_campo, double minimo, double maximo,
                                                                     double precision, uint32_t unidad,
                                                                     qzbool editable);
/// An ANSI text.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_CADENA(const char* titulo, const char* tooltip_opcional,
                                                            lscolgen_func_get_cadena_t get,
                                                            lscolgen_func_set_cadena_t set,
                                                            lscolgen_func_es_valido_cadena_t es_valido,
                                                            qzbool editable);
/// A wide text.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_CADENA_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                              lscolgen_func_get_cadena_u_t get,
                                                              lscolgen_func_set_cadena_u_t set,
                                                              lscolgen_func_es_valido_cadena_u_t es_valido,
                                                              qzbool editable);
/// A pop-up over the enumeration `valores` (copied), in that order, each
/// shown with the text `texto` gives it. The functions speak of values; a
/// value outside `valores` shows nothing.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ENUM(const char* titulo, const char* tooltip_opcional,
                                                                ArrULong valores, lscolgen_func_get_ulong_t get,
                                                                lscolgen_func_set_ulong_t set,
                                                                lscolgen_func_es_valido_ulong_t es_valido,
                                                                lscolgen_func_get_texto_t texto);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ENUM_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                                  ArrULong valores, lscolgen_func_get_ulong_t get,
                                                                  lscolgen_func_set_ulong_t set,
                                                                  lscolgen_func_es_valido_ulong_t es_valido,
                                                                  lscolgen_func_get_texto_u_t texto);
/// A pop-up over `textos` (copied; wide in both forms): the functions speak
/// of positions in it.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG(const char* titulo, const char* tooltip_opcional,
                                                                 ArrCADENA_u textos, lscolgen_func_get_ulong_t get,
                                                                 lscolgen_func_set_ulong_t set,
                                                                 lscolgen_func_es_valido_ulong_t es_valido);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                                   ArrCADENA_u textos, lscolgen_func_get_ulong_t get,
                                                                   lscolgen_func_set_ulong_t set,
                                                                   lscolgen_func_es_valido_ulong_t es_valido);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra(
    const char* titulo, const char* tooltip_opcional, ArrCADENA_u textos, lscolgen_func_get_ulong_dato_extra_t get,
    lscolgen_func_set_ulong_dato_extra_t set, lscolgen_func_es_valido_ulong_dato_extra_t es_valido, void* dato_extra,
    lscolgen_func_destruye_dato_extra_t destruye);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra_u(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, ArrCADENA_u textos, lscolgen_func_get_ulong_dato_extra_t get,
    lscolgen_func_set_ulong_dato_extra_t set, lscolgen_func_es_valido_ulong_dato_extra_t es_valido, void* dato_extra,
    lscolgen_func_destruye_dato_extra_t destruye);
/// A check box, always editable.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_BOOL(const char* titulo, const char* tooltip_opcional,
                                                          lscolgen_func_get_bool_t get, lscolgen_func_set_bool_t set,
                                                          lscolgen_func_es_valido_bool_t es_valido);
/// A check box whose cells ask `es_editable` (may be null).
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_BOOL_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                            lscolgen_func_get_bool_t get, lscolgen_func_set_bool_t set,
                                                            lscolgen_func_es_valido_bool_t es_valido,
                                                            lscolgen_func_es_editable_t es_editable);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_BOOL_dato_extra_u(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, lscolgen_func_get_bool_dato_extra_t get,
    lscolgen_func_set_bool_dato_extra_t set, lscolgen_func_es_valido_bool_dato_extra_t es_valido, void* dato_extra,
    lscolgen_func_destruye_dato_extra_t destruye);
/// Unsigned whole numbers from `minimo` to `maximo`.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_ULONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                             uint32_t minimo, uint32_t maximo,
                                                             lscolgen_func_get_ulong_t get,
                                                             lscolgen_func_set_ulong_t set,
                                                             lscolgen_func_es_valido_ulong_t es_valido);
/// Signed whole numbers from `minimo` to `maximo`.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_LONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                            int32_t minimo, int32_t maximo,
                                                            lscolgen_func_get_long_t get, lscolgen_func_set_long_t set,
                                                            lscolgen_func_es_valido_long_t es_valido);
/// A date of the structure, edited in place.
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_CBFECHA(const char* titulo, const char* tooltip_opcional,
                                                             lscolgen_func_get_cbfecha_t fecha);
VORMIKA_API lscolgen_t* lscolgen_nousar_crea_columna_CBFECHA_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                               lscolgen_func_get_cbfecha_t fecha);

/// A text column made, appended to `lista` and owned by the list at once:
/// the list's component destroys its record. `func_compara` (may be null)
/// orders two sub-structures; without it the texts are compared. Writes the
/// column to `*columna` when given.
VORMIKA_API void lscolgen_nousar_append_columna_generica_estructura_cadena(
    Lista_t* lista, const char* titulo, const char* tooltip_opcional, size_t offset_estructura,
    lscolgen_func_get_cadena_t get, lscolgen_func_set_cadena_t set, lscolgen_func_es_valido_cadena_t es_valido,
    lscolgen_func_compara_t func_compara, qzbool editable, qzbool opcion_columna, Columna_t** columna);
VORMIKA_API void lscolgen_nousar_append_columna_generica_estructura_cadena_u(
    Lista_t* lista, const WCHAR* titulo, const WCHAR* tooltip_opcional, size_t offset_estructura,
    lscolgen_func_get_cadena_u_t get, lscolgen_func_set_cadena_u_t set, lscolgen_func_es_valido_cadena_u_t es_valido,
    lscolgen_func_compara_t func_compara, qzbool editable, qzbool opcion_columna, Columna_t** columna);

// Settings, before the record becomes a column. Each may be made once.

/// The cells show a button that opens a dialog, titled with the column's
/// title, over the panel `*callback` builds when run with the selected row's
/// sub-structure; the row is redrawn when the dialog is accepted. The
/// callback is required and taken over (the caller's pointer is cleared).
VORMIKA_API void lscolgen_nousar_set_establece_como_boton(lscolgen_t* columna_generica,
                                                          callback_t** callback_para_celda_boton);
/// The same, the button showing only where `visible` answers 1.
VORMIKA_API void lscolgen_nousar_set_establece_como_boton_con_func_visibilidad(
    lscolgen_t* columna_generica, callback_t** callback_para_celda_boton, lscolgen_func_es_boton_visible_t visible);
/// Per-cell tooltips, for a column without a title tooltip.
VORMIKA_API void lscolgen_nousar_set_func_tooltip(lscolgen_t* columna_generica, lscolgen_func_tooltip_t func_tooltip);
/// The row check of lscolgen_se_puede_finalizar_fila.
VORMIKA_API void lscolgen_nousar_set_func_se_puede_finalizar(lscolgen_t* columna_generica,
                                                             lscolgen_func_se_puede_finalizar_t func);
/// The unit symbol in parentheses after the title (real-number and unit-use
/// columns only).
VORMIKA_API void lscolgen_set_unidades_en_cabecera(lscolgen_t* columna_generica);
/// One more step of the chain from the structure to the sub-structure: the
/// pointer at `offset` of the record reached so far.
VORMIKA_API void lscolgen_nousar_append_get_subestructura(lscolgen_t* columna_generica, size_t offset);
