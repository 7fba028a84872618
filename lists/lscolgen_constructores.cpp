// The constructors of typed columns, one family per type, the text columns
// appended at once, and the settings made before a record becomes a column.
#include "lists/lscolgen_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "platform/qzarmath.h"
#include "platform/qzarmem.h"

using namespace vk::lscolgen;

// Builds records describing one list column: a type number, the texts, limits or choices, and the
// functions that read, write and check a cell. The public constructors start from
// lscolgen_crea_columna_generica, directly or through crea_double, then fill the fields of their
// type and return the record to the caller. The append functions go further: they turn a text
// record into a list column, add it, and tie the record's life to the list. The setters at the end
// change a returned record and belong before the factory call; records made by the append
// functions are not handed back, so the setters do not reach them.
VK_MODULO("lscolgen (VORMIKA.DLL)")

namespace {

namespace t = lscolgen_tipo;

// Copies origen into a new array with extra slots left at the end for the caller to fill. {3, 7}
// with extra = 1 gives three slots: 0 and 1 hold 3 and 7, and slot 2 is still to be set. A null
// origen counts as empty, so the result then has just the extra slots.
ArrULong copia_ulongs(ArrULong origen, uint32_t extra = 0)
{
    const uint32_t n = origen != nullptr ? arr_NumElemsULong(origen) : 0;
    ArrULong copia = arr_CreaULong(n + extra);
    for (uint32_t i = 0; i < n; ++i)
        arr_SetULong(copia, i, arr_GetULong(origen, i));
    return copia;
}

// Builds the copy by appending to an empty array, so the texts keep their order and there are no
// unfilled slots. A null origen gives an empty array, not null.
ArrCADENA_u copia_textos(ArrCADENA_u origen)
{
    ArrCADENA_u copia = arr_CreaCADENA_u(0);
    const uint32_t n = origen != nullptr ? arr_NumElemsCADENA_u(origen) : 0;
    for (uint32_t i = 0; i < n; ++i)
        arr_AppendCADENA_u(copia, arr_GetCADENA_u(origen, i));
    return copia;
}

// Takes a required callback over from the caller.
callback_t* toma_callback(callback_t** callback)
{
    // Both levels are tested: the address of the caller's pointer and the pointer itself. Either
    // being null ends the call with nullptr, and callers must allow for that result.
    REQUIRE_TEXT_OR(callback != nullptr && *callback != nullptr, "(*callback) != NULL", nullptr);
    // The helper works on the caller's own pointer variable, so its address is passed on rather
    // than the callback itself.
    return static_cast<callback_t*>(qzarspy_nousar_asigna_doble_puntero(reinterpret_cast<void**>(callback)));
}

// Carries the numeric settings of a real-number column as one argument. Callers fill it by
// position, as {minimo, maximo, precision, unidad}; the first three are all double, so swapping
// two of them, here or in a call, still compiles and silently changes the column.
struct Double
{
    double minimo, maximo, precision;
    uint32_t unidad;
};

// Common start of the real-number types that carry limits and a unit in the record: plain,
// callback and NORMAL_DOUBLE. The caller gives the type number and adds the means of reaching the
// value afterwards. The limits are stored as given, with no check that minimo is below maximo.
lscolgen_t* crea_double(const WCHAR* titulo, const WCHAR* tooltip, uint32_t tipo, const Double& d)
{
    // The structure offset starts at 0; the NORMAL_DOUBLE constructor replaces it afterwards.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip, tipo, 0);
    c->minimo = d.minimo;
    c->maximo = d.maximo;
    c->precision = d.precision;
    c->unidad = d.unidad;
    return c;
}

// Text columns appended at once; the list's component owns the record.
template <class Get, class Set, class Valido>
void append_texto(Lista_t* lista, lscolgen_t* c, size_t offset, Get get, Set set, Valido valido,
                  lscolgen_func_compara_t compara, qzbool editable, qzbool opcion, Columna_t** salida)
{
    // The type of get selects the char or the WCHAR fields at compile time. The branch not taken
    // is not instantiated, so get, set and valido need to fit just the fields of their own family;
    // an ordinary if would have to compile both assignments for both families.
    if constexpr (std::is_same_v<Get, lscolgen_func_get_cadena_t>) {
        c->func_get_cadena = get;
        c->func_set_cadena = set;
        c->func_es_valido_cadena = valido;
    } else {
        c->func_get_cadena_u = get;
        c->func_set_cadena_u = set;
        c->func_es_valido_cadena_u = valido;
    }
    c->func_compara = compara;
    c->es_editable = editable;
    c->opcion_columna = opcion;
    // The factory runs after the fields above are set, so it sees the finished record. The null
    // argument means no row-to-structure function is given: the row is reached by offset alone.
    Columna_t* columna = vk::lscolgen::lscolgen_crea_columna_lista(c, offset, nullptr, 0);
    // No column was made, so nothing else holds the record yet and it is destroyed here. *salida
    // is left untouched, so a caller that wants to detect this must set its variable to null
    // before the call.
    if (columna == nullptr) {
        lscolgen_destruye(&c);
        return;
    }
    lista_columnaAnade(lista, columna);
    // From here the record belongs to the list's component and the caller must not destroy it. The
    // cell functions receive the record as an argument, so it has to live as long as the column
    // does. The lambda only adapts the void** the component passes to the type lscolgen_destruye
    // expects.
    comp_destruyeDato(lista_getComp(lista), vk::type_tag<lscolgen_t>::value, c,
                      [](void** r) { lscolgen_destruye(reinterpret_cast<lscolgen_t**>(r)); });
    // The output pointer is optional; null means the caller does not need the column.
    if (salida != nullptr)
        *salida = columna;
}

} // namespace

// Real numbers.

lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE(const char* titulo, const char* tooltip_opcional, double minimo,
                                                double maximo, double precision, uint32_t unidad,
                                                lscolgen_func_get_double_t get, lscolgen_func_set_double_t set,
                                                lscolgen_func_es_valido_double_t es_valido,
                                                lscolgen_func_es_editable_t es_editable)
{
    // The converted texts are temporaries that last until this call returns. That is long enough,
    // because the record keeps its own copies of the title and tooltip.
    return lscolgen_nousar_crea_columna_DOUBLE_u(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, minimo, maximo,
                                                 precision, unidad, get, set, es_valido, es_editable);
}

// Whether a cell can be edited is decided row by row by es_editable, stored beside the other
// functions; the record's general es_editable flag keeps its default, CIERTO.
lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_u(const WCHAR* titulo, const WCHAR* tooltip_opcional, double minimo,
                                                  double maximo, double precision, uint32_t unidad,
                                                  lscolgen_func_get_double_t get, lscolgen_func_set_double_t set,
                                                  lscolgen_func_es_valido_double_t es_valido,
                                                  lscolgen_func_es_editable_t es_editable)
{
    lscolgen_t* c = crea_double(titulo, tooltip_opcional, t::i_TIPO_DOUBLE, {minimo, maximo, precision, unidad});
    c->func_get_double = get;
    c->func_set_double = set;
    c->func_es_valido_double = es_valido;
    c->func_es_editable_double = es_editable;
    return c;
}

// Variant whose functions also receive a caller-supplied pointer. The type number is the same as
// in the plain form and the plain function fields stay null, so the two forms are told apart by
// which group of fields is set, not by tipo.
lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_u_dato_extra(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, double minimo, double maximo, double precision, uint32_t unidad,
    lscolgen_func_get_double_dato_extra_t get, lscolgen_func_set_double_dato_extra_t set,
    lscolgen_func_es_valido_double_dato_extra_t es_valido, lscolgen_func_es_editable_dato_extra_t es_editable,
    void* dato_extra, lscolgen_func_destruye_dato_extra_t destruye)
{
    lscolgen_t* c = crea_double(titulo, tooltip_opcional, t::i_TIPO_DOUBLE, {minimo, maximo, precision, unidad});
    c->func_get_double_dato_extra = get;
    c->func_set_double_dato_extra = set;
    c->func_es_valido_double_dato_extra = es_valido;
    c->func_es_editable_double_dato_extra = es_editable;
    // The pointer is stored as it is, without copying what it points to, so the data must outlive
    // the record's use of it. destruye is kept next to it as the function meant for releasing that
    // data.
    c->dato_extra = dato_extra;
    c->func_destruye_dato_extra = destruye;
    return c;
}

// Takes a uso_unidad in place of fixed limits, precision and unit. It does not go through
// crea_double, so minimo, maximo and precision stay 0.0 and unidad stays VK_SIN_UNIDAD; those
// zeros are unset defaults, not a range chosen by the caller.
lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_udc_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                      uso_unidad_t* uso_unidad, qzbool con_control_signo,
                                                      uint32_t tipo_control_signo, lscolgen_func_get_double_t get,
                                                      lscolgen_func_set_double_t set,
                                                      lscolgen_func_es_valido_double_t es_valido,
                                                      lscolgen_func_es_editable_t es_editable)
{
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_DOUBLE_UDC, 0);
    // Kept as a plain pointer, not a copy, so the object must stay valid while the record uses it.
    c->uso_unidad = uso_unidad;
    c->con_control_signo = con_control_signo;
    c->tipo_control_signo = tipo_control_signo;
    c->func_get_double = get;
    c->func_set_double = set;
    c->func_es_valido_double = es_valido;
    c->func_es_editable_double = es_editable;
    return c;
}

// Reads and writes through two callback objects instead of function pointers. Both pass through
// toma_callback, which takes them over from the caller; a missing one leaves its field null, and
// the record is returned all the same.
lscolgen_t* lscolgen_nousar_crea_columna_DOUBLE_callback_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                           double minimo, double maximo, double precision,
                                                           uint32_t unidad, callback_t** getter, callback_t** setter)
{
    lscolgen_t* c =
        crea_double(titulo, tooltip_opcional, t::i_TIPO_DOUBLE_CALLBACK, {minimo, maximo, precision, unidad});
    c->callback_get_double = toma_callback(getter);
    c->callback_set_double = toma_callback(setter);
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_NORMAL_DOUBLE(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                       size_t offset_campo, double minimo, double maximo,
                                                       double precision, uint32_t unidad, qzbool editable)
{
    // Both names take wide texts, so nothing is converted and the two functions are
    // interchangeable.
    return lscolgen_nousar_crea_columna_NORMAL_DOUBLE_u(titulo, tooltip_opcional, offset_campo, minimo, maximo,
                                                        precision, unidad, editable);
}

// Has no get or set functions: the value is described by where it lies, through offset_campo.
// Editing is a single yes or no for the whole column, not a function asked for each row.
lscolgen_t* lscolgen_nousar_crea_columna_NORMAL_DOUBLE_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                         size_t offset_campo, double minimo, double maximo,
                                                         double precision, uint32_t unidad, qzbool editable)
{
    lscolgen_t* c = crea_double(titulo, tooltip_opcional, t::i_TIPO_NORMAL_DOUBLE, {minimo, maximo, precision, unidad});
    // Replaces the 0 that crea_double put there. For this type the field holds the offset of the
    // number itself.
    c->offset_estructura = offset_campo;
    c->es_editable = editable;
    return c;
}

// Texts.

lscolgen_t* lscolgen_nousar_crea_columna_CADENA(const char* titulo, const char* tooltip_opcional,
                                                lscolgen_func_get_cadena_t get, lscolgen_func_set_cadena_t set,
                                                lscolgen_func_es_valido_cadena_t es_valido, qzbool editable)
{
    // Just the title and tooltip become wide. The cell functions still work on char texts, so this
    // constructor cannot forward to the _u one and uses its own type number.
    lscolgen_t* c = lscolgen_crea_columna_generica(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, t::i_TIPO_CADENA, 0);
    c->es_editable = editable;
    c->func_get_cadena = get;
    c->func_set_cadena = set;
    c->func_es_valido_cadena = es_valido;
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_CADENA_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                  lscolgen_func_get_cadena_u_t get, lscolgen_func_set_cadena_u_t set,
                                                  lscolgen_func_es_valido_cadena_u_t es_valido, qzbool editable)
{
    // The WCHAR type number must go with the _u function fields set below; the char fields stay
    // null.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_CADENA_u, 0);
    c->es_editable = editable;
    c->func_get_cadena_u = get;
    c->func_set_cadena_u = set;
    c->func_es_valido_cadena_u = es_valido;
    return c;
}

// Pop-ups.

lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ENUM(const char* titulo, const char* tooltip_opcional, ArrULong valores,
                                                    lscolgen_func_get_ulong_t get, lscolgen_func_set_ulong_t set,
                                                    lscolgen_func_es_valido_ulong_t es_valido,
                                                    lscolgen_func_get_texto_t texto)
{
    // Not forwarded to the _u form, because texto has a different function type there. Both forms
    // share one type number, so what separates them is whether func_get_texto or func_get_texto_u
    // is set.
    lscolgen_t* c =
        lscolgen_crea_columna_generica(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, t::i_TIPO_POPUP_ENUM, 0);
    // The record owns this copy, so the caller may free or change valores afterwards. A null
    // valores becomes an empty list of choices.
    c->valores_enum.reset(copia_ulongs(valores));
    c->func_get_ulong = get;
    c->func_set_ulong = set;
    c->func_es_valido_ulong = es_valido;
    c->func_get_texto = texto;
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ENUM_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                      ArrULong valores, lscolgen_func_get_ulong_t get,
                                                      lscolgen_func_set_ulong_t set,
                                                      lscolgen_func_es_valido_ulong_t es_valido,
                                                      lscolgen_func_get_texto_u_t texto)
{
    // Same record as the char form except for the last field, where the wide text function goes.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_POPUP_ENUM, 0);
    c->valores_enum.reset(copia_ulongs(valores));
    c->func_get_ulong = get;
    c->func_set_ulong = set;
    c->func_es_valido_ulong = es_valido;
    c->func_get_texto_u = texto;
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG(const char* titulo, const char* tooltip_opcional,
                                                     ArrCADENA_u textos, lscolgen_func_get_ulong_t get,
                                                     lscolgen_func_set_ulong_t set,
                                                     lscolgen_func_es_valido_ulong_t es_valido)
{
    // textos is already an array of wide texts, so it passes through unchanged; only the title and
    // tooltip need converting.
    return lscolgen_nousar_crea_columna_POPUP_ULONG_u(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, textos, get, set,
                                                      es_valido);
}

lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                       ArrCADENA_u textos, lscolgen_func_get_ulong_t get,
                                                       lscolgen_func_set_ulong_t set,
                                                       lscolgen_func_es_valido_ulong_t es_valido)
{
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_POPUP_ULONG, 0);
    // The choices are copied, so the caller keeps its own array. minimo_ulong and maximo_ulong
    // stay 0 here: the choices come from this list, not from a numeric range.
    c->textos_popup.reset(copia_textos(textos));
    c->func_get_ulong = get;
    c->func_set_ulong = set;
    c->func_es_valido_ulong = es_valido;
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra(
    const char* titulo, const char* tooltip_opcional, ArrCADENA_u textos, lscolgen_func_get_ulong_dato_extra_t get,
    lscolgen_func_set_ulong_dato_extra_t set, lscolgen_func_es_valido_ulong_dato_extra_t es_valido, void* dato_extra,
    lscolgen_func_destruye_dato_extra_t destruye)
{
    return lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra_u(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, textos,
                                                                 get, set, es_valido, dato_extra, destruye);
}

// Same type number and list of choices as the plain form, but with the dato_extra group of
// functions. func_get_ulong and its companions stay null.
lscolgen_t* lscolgen_nousar_crea_columna_POPUP_ULONG_dato_extra_u(
    const WCHAR* titulo, const WCHAR* tooltip_opcional, ArrCADENA_u textos, lscolgen_func_get_ulong_dato_extra_t get,
    lscolgen_func_set_ulong_dato_extra_t set, lscolgen_func_es_valido_ulong_dato_extra_t es_valido, void* dato_extra,
    lscolgen_func_destruye_dato_extra_t destruye)
{
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_POPUP_ULONG, 0);
    c->textos_popup.reset(copia_textos(textos));
    c->func_get_ulong_dato_extra = get;
    c->func_set_ulong_dato_extra = set;
    c->func_es_valido_ulong_dato_extra = es_valido;
    c->dato_extra = dato_extra;
    c->func_destruye_dato_extra = destruye;
    return c;
}

// Check boxes.

lscolgen_t* lscolgen_nousar_crea_columna_BOOL(const char* titulo, const char* tooltip_opcional,
                                              lscolgen_func_get_bool_t get, lscolgen_func_set_bool_t set,
                                              lscolgen_func_es_valido_bool_t es_valido)
{
    // The char form has no parameter for per-row editability, so it passes null and
    // func_es_editable_bool stays unset.
    return lscolgen_nousar_crea_columna_BOOL_u(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, get, set, es_valido,
                                               nullptr);
}

lscolgen_t* lscolgen_nousar_crea_columna_BOOL_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                lscolgen_func_get_bool_t get, lscolgen_func_set_bool_t set,
                                                lscolgen_func_es_valido_bool_t es_valido,
                                                lscolgen_func_es_editable_t es_editable)
{
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_BOOL, 0);
    c->func_get_bool = get;
    c->func_set_bool = set;
    c->func_es_valido_bool = es_valido;
    c->func_es_editable_bool = es_editable;
    return c;
}

// Takes no editability function, unlike the DOUBLE form with extra data, so
// func_es_editable_bool_dato_extra stays null.
lscolgen_t* lscolgen_nousar_crea_columna_BOOL_dato_extra_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                           lscolgen_func_get_bool_dato_extra_t get,
                                                           lscolgen_func_set_bool_dato_extra_t set,
                                                           lscolgen_func_es_valido_bool_dato_extra_t es_valido,
                                                           void* dato_extra,
                                                           lscolgen_func_destruye_dato_extra_t destruye)
{
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_BOOL, 0);
    c->func_get_bool_dato_extra = get;
    c->func_set_bool_dato_extra = set;
    c->func_es_valido_bool_dato_extra = es_valido;
    c->dato_extra = dato_extra;
    c->func_destruye_dato_extra = destruye;
    return c;
}

// Whole numbers.

lscolgen_t* lscolgen_nousar_crea_columna_ULONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional, uint32_t minimo,
                                                 uint32_t maximo, lscolgen_func_get_ulong_t get,
                                                 lscolgen_func_set_ulong_t set,
                                                 lscolgen_func_es_valido_ulong_t es_valido)
{
    // The range goes into the unsigned fields; minimo and maximo, the double ones, stay 0.0. It is
    // stored without checking that the two ends are in order.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_ULONG, 0);
    c->minimo_ulong = minimo;
    c->maximo_ulong = maximo;
    c->func_get_ulong = get;
    c->func_set_ulong = set;
    c->func_es_valido_ulong = es_valido;
    return c;
}

lscolgen_t* lscolgen_nousar_crea_columna_LONG_u(const WCHAR* titulo, const WCHAR* tooltip_opcional, int32_t minimo,
                                                int32_t maximo, lscolgen_func_get_long_t get,
                                                lscolgen_func_set_long_t set, lscolgen_func_es_valido_long_t es_valido)
{
    // Uses the signed fields, so the range may go below zero, as in -10 to 10. The unsigned pair
    // used by ULONG stays 0.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_LONG, 0);
    c->minimo_long = minimo;
    c->maximo_long = maximo;
    c->func_get_long = get;
    c->func_set_long = set;
    c->func_es_valido_long = es_valido;
    return c;
}

// Dates.

lscolgen_t* lscolgen_nousar_crea_columna_CBFECHA(const char* titulo, const char* tooltip_opcional,
                                                 lscolgen_func_get_cbfecha_t fecha)
{
    return lscolgen_nousar_crea_columna_CBFECHA_u(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, fecha);
}

lscolgen_t* lscolgen_nousar_crea_columna_CBFECHA_u(const WCHAR* titulo, const WCHAR* tooltip_opcional,
                                                   lscolgen_func_get_cbfecha_t fecha)
{
    // A getter is all this type receives: the record has no field for a date setter or a validity
    // function.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_CBFECHA, 0);
    c->func_get_cbfecha = fecha;
    return c;
}

// Text columns appended at once.

void lscolgen_nousar_append_columna_generica_estructura_cadena(
    Lista_t* lista, const char* titulo, const char* tooltip_opcional, size_t offset_estructura,
    lscolgen_func_get_cadena_t get, lscolgen_func_set_cadena_t set, lscolgen_func_es_valido_cadena_t es_valido,
    lscolgen_func_compara_t func_compara, qzbool editable, qzbool opcion_columna, Columna_t** columna)
{
    // Checked before the record is created, so a null list leaves nothing to release.
    REQUIRE_NOT_NULL(lista);
    // The offset is given twice, to the record here and to the factory through append_texto. Both
    // must agree, because lscolgen_se_puede_finalizar_fila later reads the record's copy to find
    // the row's structure.
    lscolgen_t* c = lscolgen_crea_columna_generica(vk::Wide{titulo}, vk::Wide{tooltip_opcional}, t::i_TIPO_CADENA,
                                                   offset_estructura);
    append_texto(lista, c, offset_estructura, get, set, es_valido, func_compara, editable, opcion_columna, columna);
}

void lscolgen_nousar_append_columna_generica_estructura_cadena_u(
    Lista_t* lista, const WCHAR* titulo, const WCHAR* tooltip_opcional, size_t offset_estructura,
    lscolgen_func_get_cadena_u_t get, lscolgen_func_set_cadena_u_t set, lscolgen_func_es_valido_cadena_u_t es_valido,
    lscolgen_func_compara_t func_compara, qzbool editable, qzbool opcion_columna, Columna_t** columna)
{
    REQUIRE_NOT_NULL(lista);
    // The wide type number matches the branch append_texto picks from the type of get, so the two
    // have to be changed together.
    lscolgen_t* c = lscolgen_crea_columna_generica(titulo, tooltip_opcional, t::i_TIPO_CADENA_u, offset_estructura);
    append_texto(lista, c, offset_estructura, get, set, es_valido, func_compara, editable, opcion_columna, columna);
}

// Settings.

void lscolgen_nousar_set_establece_como_boton(lscolgen_t* columna_generica, callback_t** callback_para_celda_boton)
{
    // Leaves func_es_boton_visible_en_celda null. es_boton_visible requires that function and
    // answers FALSO without it.
    lscolgen_nousar_set_establece_como_boton_con_func_visibilidad(columna_generica, callback_para_celda_boton, nullptr);
}

void lscolgen_nousar_set_establece_como_boton_con_func_visibilidad(lscolgen_t* columna_generica,
                                                                   callback_t** callback_para_celda_boton,
                                                                   lscolgen_func_es_boton_visible_t visible)
{
    REQUIRE_NOT_NULL(columna_generica);
    // A record becomes a button column at most once. Both checks come before the callback is taken
    // over, so a refused second call leaves the new callback with the caller and the first one in
    // place.
    REQUIRE_TEXT_OR(columna_generica->se_establece_como_boton == FALSO,
                    "columna_generica->se_establece_como_boton == FALSO", );
    REQUIRE_TEXT_OR(columna_generica->callback_para_celda_boton == nullptr,
                    "columna_generica->callback_para_celda_boton == NULL", );
    // Taken before any field changes: if the callback is missing, the record stays an ordinary
    // column. Setting the flag first could leave a button with no callback, a state
    // lscolgen_pulsa_boton_celda refuses.
    callback_t* callback = toma_callback(callback_para_celda_boton);
    if (callback == nullptr)
        return;
    columna_generica->se_establece_como_boton = CIERTO;
    columna_generica->callback_para_celda_boton = callback;
    // Optional: null is accepted here and stored as it is.
    columna_generica->func_es_boton_visible_en_celda = visible;
}

// Gives the column a tooltip computed for each cell from the row's sub-structure. It excludes a
// fixed tooltip: pon_tooltip_celda refuses a record whose tooltip_opcional is set, so create the
// record with a null tooltip before calling this.
void lscolgen_nousar_set_func_tooltip(lscolgen_t* columna_generica, lscolgen_func_tooltip_t func_tooltip)
{
    REQUIRE_NOT_NULL(columna_generica);
    // Can be set once; a second call is refused and the first function stays.
    REQUIRE_TEXT_OR(columna_generica->func_tooltip == nullptr, "columna_generica->func_tooltip == NULL", );
    columna_generica->func_tooltip = func_tooltip;
}

// Installs the function lscolgen_se_puede_finalizar_fila asks before a row is accepted. Without
// one, that check answers CIERTO. The function can be handed a null sub-structure, which is what a
// row outside the list yields.
void lscolgen_nousar_set_func_se_puede_finalizar(lscolgen_t* columna_generica, lscolgen_func_se_puede_finalizar_t func)
{
    REQUIRE_NOT_NULL(columna_generica);
    REQUIRE_TEXT_OR(columna_generica->func_se_puede_finalizar == nullptr,
                    "columna_generica->func_se_puede_finalizar == NULL", );
    columna_generica->func_se_puede_finalizar = func;
}

void lscolgen_set_unidades_en_cabecera(lscolgen_t* columna_generica)
{
    REQUIRE_NOT_NULL(columna_generica);
    // Limited to these two types. Callback and NORMAL_DOUBLE records also carry a unit but are
    // refused. Calling it again on an accepted record changes nothing.
    REQUIRE_TEXT_OR(columna_generica->tipo == t::i_TIPO_DOUBLE || columna_generica->tipo == t::i_TIPO_DOUBLE_UDC,
                    "columna_generica->tipo == i_TIPO_DOUBLE || columna_generica->tipo == i_TIPO_DOUBLE_UDC", );
    columna_generica->unidades_en_cabecera = CIERTO;
}

// Adds one more step to the chain of pointer fields followed from the row's structure to the one
// the cell functions receive. Steps are kept in call order: calls with 8 and then 16 leave {8,
// 16}, so the outermost pointer field must be added first.
void lscolgen_nousar_append_get_subestructura(lscolgen_t* columna_generica, size_t offset)
{
    REQUIRE_NOT_NULL(columna_generica);
    // On the first call there may be no array yet; copia_ulongs treats null as empty and returns a
    // single slot.
    ArrULong ampliado = copia_ulongs(columna_generica->subestructuras, 1);
    // The extra slot is the last one: with two earlier steps the array has three elements and the
    // new offset goes to index 2. Offsets are stored as unsigned long, which is 32 bits on Windows
    // even in 64-bit programs, so the offset has to fit in that.
    arr_SetULong(ampliado, arr_NumElemsULong(ampliado) - 1, cambtipo_size_t_a_unsigned_long(offset));
    // The replacement comes last because ampliado was filled from the array the record held until
    // now. After this the record owns the new array.
    columna_generica->subestructuras.reset(ampliado);
}
