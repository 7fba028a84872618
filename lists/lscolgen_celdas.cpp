// The cell functions of typed columns: each finds the row's sub-structure and
// calls the caller's function for the column's type, in its extra-datum form
// when the record has an extra datum; the two number columns whose text is
// formatted and checked here; and the order of two rows.
#include "lists/lscolgen_interno.h"
#include "support/check.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit/toolkit.h"

#include <cmath>

VK_MODULO("lscolgen (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_lscolgen_no_es_numero, "lscolgen.msg", 60, 115691,
           {.es = u"La cadena introducida no es un número.", .en = u"The string entered is not a number."})
VK_MESSAGE(msg_lscolgen_fuera_de_rango, "lscolgen.msg", 4, 165378,
           {.es = u"El valor introducido está fuera de rango:\n(%.1f, %.1f)",
            .en = u"The value entered is out of range:\n(%.1f, %.1f)"})

namespace t = lscolgen_tipo;

/// Type 0 rows closer than this compare equal.
constexpr double tolerancia_double = 0.000001;
/// Decimals a callback column shows when its precision gives none.
constexpr int decimales_sin_precision = 6;

// The record a cell function is handed, checked: present and of the right
// type. The text names the type test as the report shows it.
#define COLUMNA_DE_TIPO(tipo_esperado, retorno)                                                                        \
    auto* columna_generica = static_cast<lscolgen_t*>(registro);                                                       \
    REQUIRE_NOT_NULL_OR(columna_generica, retorno);                                                                    \
    REQUIRE_TEXT_OR(columna_generica->tipo == t::tipo_esperado, "columna_generica->tipo == " #tipo_esperado, retorno)

// The cells shared by two types, and those of signed numbers, report a wrong
// type with no expression.
#define COLUMNA_CON(condicion, retorno)                                                                                \
    auto* columna_generica = static_cast<lscolgen_t*>(registro);                                                       \
    REQUIRE_NOT_NULL_OR(columna_generica, retorno);                                                                    \
    REQUIRE_TEXT_OR(condicion, "", retorno)

bool con_dato_extra(const lscolgen_t* c)
{
    return c->dato_extra != nullptr;
}

/// Hands the message to the caller that asked for one.
void pon_mensaje(WCHAR** msg, vk::OwnedWide texto)
{
    if (msg != nullptr)
        *msg = texto.release();
}

vk::OwnedWide copia_mensaje(vk_func_mensaje_t mensaje)
{
    return vk::OwnedWide{vk::copy_or_null(nousar_msglocal_original_u(mensaje))};
}

vk::OwnedWide mensaje_rango(double minimo, double maximo)
{
    return vk::formatted(nousar_msglocal_original_u(msg_lscolgen_fuera_de_rango), minimo, maximo);
}

// The held value of a real-number column with the caller's getter.
double valor_double(const lscolgen_t* columna_generica, void* sub)
{
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL_OR(columna_generica->func_get_double_dato_extra, 0.0);
        return columna_generica->func_get_double_dato_extra(sub, columna_generica->dato_extra);
    }
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_double, 0.0);
    return columna_generica->func_get_double(sub);
}

void escribe_double(const lscolgen_t* columna_generica, void* sub, double valor)
{
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL(columna_generica->func_set_double_dato_extra);
        columna_generica->func_set_double_dato_extra(sub, valor, columna_generica->dato_extra);
        return;
    }
    REQUIRE_NOT_NULL(columna_generica->func_set_double);
    columna_generica->func_set_double(sub, valor);
}

uint32_t valor_ulong(const lscolgen_t* columna_generica, void* sub)
{
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL_OR(columna_generica->func_get_ulong_dato_extra, 0u);
        return columna_generica->func_get_ulong_dato_extra(sub, columna_generica->dato_extra);
    }
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_ulong, 0u);
    return columna_generica->func_get_ulong(sub);
}

int32_t valor_long(const lscolgen_t* columna_generica, void* sub)
{
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL_OR(columna_generica->func_get_long_dato_extra, 0);
        return columna_generica->func_get_long_dato_extra(sub, columna_generica->dato_extra);
    }
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_long, 0);
    return columna_generica->func_get_long(sub);
}

qzbool valor_bool(const lscolgen_t* columna_generica, void* sub)
{
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL_OR(columna_generica->func_get_bool_dato_extra, FALSO);
        return columna_generica->func_get_bool_dato_extra(sub, columna_generica->dato_extra);
    }
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_bool, FALSO);
    return columna_generica->func_get_bool(sub);
}

int orden(auto a, auto b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The pop-up position of an enumeration value, VK_NINGUNO when it is none
// of the column's values.
uint32_t posicion_de(const lscolgen_t* c, uint32_t valor)
{
    const uint32_t n = c->valores_enum != nullptr ? arr_NumElemsULong(c->valores_enum) : 0;
    for (uint32_t i = 0; i < n; ++i)
        if (arr_GetULong(c->valores_enum, i) == valor)
            return i;
    return VK_NINGUNO;
}

bool valor_de_posicion(const lscolgen_t* c, uint32_t posicion, uint32_t& valor)
{
    if (c->valores_enum == nullptr || posicion >= arr_NumElemsULong(c->valores_enum))
        return false;
    valor = arr_GetULong(c->valores_enum, posicion);
    return true;
}

// The callback column's held double, through its getter.
const double* double_de_callback(const lscolgen_t* columna_generica, void* sub)
{
    REQUIRE_NOT_NULL_OR(columna_generica->callback_get_double, nullptr);
    return static_cast<const double*>(callback_nousar_lanza_puntero_dato(columna_generica->callback_get_double, sub));
}

int decimales_de(double precision)
{
    if (!(precision > 0))
        return decimales_sin_precision;
    if (precision >= 1)
        return 0;
    return static_cast<int>(cambtipo_ulong_a_ushort_max(static_cast<uint32_t>(CEIL(std::log10(1.0 / precision)))));
}

/// The tolerance of a unit-use column in held units: one shown step.
double tolerancia_udc(uso_unidad_t* uso)
{
    const double paso = qzudcuso_valor_externo_incremento(uso);
    return std::fabs(qzudcuso_valor_externo_a_interno_sin_redondeo(uso, paso) -
                     qzudcuso_valor_externo_a_interno_sin_redondeo(uso, 0.0));
}

} // namespace

namespace vk::lscolgen::celdas {

// Real numbers with limits, precision and unit code.

double get_double(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE, 0.0);
    return valor_double(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_double(void* dato, void* registro, double valor)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE, );
    escribe_double(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato), valor);
}

qzbool valido_double(double valor, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE, FALSO);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_valido_double_dato_extra != nullptr
                   ? columna_generica->func_es_valido_double_dato_extra(valor, msg, columna_generica->dato_extra)
                   : CIERTO;
    return columna_generica->func_es_valido_double != nullptr ? columna_generica->func_es_valido_double(valor, msg)
                                                              : CIERTO;
}

qzbool editable_double(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE, FALSO);
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_editable_double_dato_extra != nullptr
                   ? columna_generica->func_es_editable_double_dato_extra(sub, columna_generica->dato_extra)
                   : CIERTO;
    return columna_generica->func_es_editable_double != nullptr ? columna_generica->func_es_editable_double(sub)
                                                                : CIERTO;
}

// Real numbers in the unit of a unit use. The list hands the structure, as
// to every other typed column.

WCHAR* get_udc(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_UDC, nullptr);
    const double valor = valor_double(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato));
    return qzudcuso_texto_valor_panel(columna_generica->uso_unidad, valor);
}

qzbool valido_udc(const WCHAR* texto, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_UDC, FALSO);
    uso_unidad_t* uso = columna_generica->uso_unidad;
    double valor = 0;
    if (qzudcuso_valida_texto_numero(uso, texto, &valor) != CIERTO) {
        // The unit use only answers no: say why, in the module's own words.
        // A number it refuses lies out of its range, or is written in a way
        // it does not read (an exponent): that is no number to it.
        double minimo = 0, maximo = 0;
        const bool es_numero = num_EsNumeroReal_u(texto) == CIERTO;
        const double tecleado = es_numero ? widestr_nousar_atof(texto) : 0.0;
        if (es_numero && qzudcuso_con_rango_valores_ext(uso, &minimo, &maximo) == CIERTO &&
            (tecleado < minimo || tecleado > maximo))
            pon_mensaje(msg, mensaje_rango(minimo, maximo));
        else
            pon_mensaje(msg, copia_mensaje(msg_lscolgen_no_es_numero));
        return FALSO;
    }
    if (columna_generica->con_control_signo != CIERTO)
        return CIERTO;
    const double v = qzudcuso_valor_externo_redondeado(uso, valor);
    const double z = qzudcuso_precision_cero_externa(uso);
    const WCHAR* titulo = columna_generica->titulo;
    switch (columna_generica->tipo_control_signo) {
    case lscolgen_control_signo::distinto_de_cero:
        if (std::fabs(v) < z) {
            pon_mensaje(msg, vk::OwnedWide{toolkit_TextoDistintoCero_ParaMsgError(titulo)});
            return FALSO;
        }
        if (msg != nullptr)
            *msg = nullptr;
        return CIERTO;
    case lscolgen_control_signo::mayor_que_cero:
        if (std::fabs(v) < z || v < -z) {
            pon_mensaje(msg, vk::OwnedWide{toolkit_TextoMayorQueCero_ParaMsgError(titulo)});
            return FALSO;
        }
        return CIERTO;
    case lscolgen_control_signo::mayor_o_igual_que_cero:
        if (v < -z) {
            pon_mensaje(msg, vk::OwnedWide{toolkit_TextoMayorIgualQueCero_ParaMsgError(titulo)});
            return FALSO;
        }
        return CIERTO;
    default: REPORT_UNHANDLED(); return FALSO;
    }
}

void set_udc(void* dato, void* registro, const WCHAR* texto_numero)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_UDC, );
    REQUIRE(num_EsNumeroReal_u(texto_numero) == CIERTO);
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    double valor = 0;
    const qzbool es_valido = qzudcuso_valida_texto_numero(columna_generica->uso_unidad, texto_numero, &valor);
    REQUIRE(es_valido == CIERTO);
    escribe_double(columna_generica, sub, valor);
}

// Texts.

char* get_cadena(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_cadena, nullptr);
    return columna_generica->func_get_cadena(lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_cadena(void* dato, void* registro, const char* texto)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA, );
    REQUIRE_NOT_NULL(columna_generica->func_set_cadena);
    columna_generica->func_set_cadena(lscolgen_obtiene_subestructura(columna_generica, dato), texto);
}

qzbool valido_cadena(const char* texto, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA, FALSO);
    return columna_generica->func_es_valido_cadena != nullptr ? columna_generica->func_es_valido_cadena(texto, msg)
                                                              : CIERTO;
}

WCHAR* get_cadena_u(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA_u, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_cadena_u, nullptr);
    return columna_generica->func_get_cadena_u(lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_cadena_u(void* dato, void* registro, const WCHAR* texto)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA_u, );
    REQUIRE_NOT_NULL(columna_generica->func_set_cadena_u);
    columna_generica->func_set_cadena_u(lscolgen_obtiene_subestructura(columna_generica, dato), texto);
}

qzbool valido_cadena_u(const WCHAR* texto, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_CADENA_u, FALSO);
    return columna_generica->func_es_valido_cadena_u != nullptr ? columna_generica->func_es_valido_cadena_u(texto, msg)
                                                                : CIERTO;
}

// Enumerations: the caller speaks of values, the list of pop-up positions.

uint32_t get_enum(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_POPUP_ENUM, VK_NINGUNO);
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_ulong, VK_NINGUNO);
    return posicion_de(columna_generica,
                       columna_generica->func_get_ulong(lscolgen_obtiene_subestructura(columna_generica, dato)));
}

void set_enum(void* dato, void* registro, uint32_t posicion)
{
    COLUMNA_DE_TIPO(i_TIPO_POPUP_ENUM, );
    REQUIRE_NOT_NULL(columna_generica->func_set_ulong);
    uint32_t valor = 0;
    REQUIRE(valor_de_posicion(columna_generica, posicion, valor));
    columna_generica->func_set_ulong(lscolgen_obtiene_subestructura(columna_generica, dato), valor);
}

qzbool valido_enum(uint32_t posicion, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_POPUP_ENUM, FALSO);
    uint32_t valor = 0;
    if (!valor_de_posicion(columna_generica, posicion, valor))
        return FALSO;
    return columna_generica->func_es_valido_ulong != nullptr ? columna_generica->func_es_valido_ulong(valor, msg)
                                                             : CIERTO;
}

// Unsigned values: positions in fixed texts, or whole numbers.

uint32_t get_ulong(void* dato, void* registro)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_POPUP_ULONG || columna_generica->tipo == t::i_TIPO_ULONG, 0u);
    return valor_ulong(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_ulong(void* dato, void* registro, uint32_t valor)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_POPUP_ULONG || columna_generica->tipo == t::i_TIPO_ULONG, );
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL(columna_generica->func_set_ulong_dato_extra);
        columna_generica->func_set_ulong_dato_extra(sub, columna_generica->dato_extra, valor);
        return;
    }
    REQUIRE_NOT_NULL(columna_generica->func_set_ulong);
    columna_generica->func_set_ulong(sub, valor);
}

qzbool valido_ulong(uint32_t valor, void* registro, WCHAR** msg)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_POPUP_ULONG || columna_generica->tipo == t::i_TIPO_ULONG, FALSO);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_valido_ulong_dato_extra != nullptr
                   ? columna_generica->func_es_valido_ulong_dato_extra(valor, columna_generica->dato_extra, msg)
                   : CIERTO;
    return columna_generica->func_es_valido_ulong != nullptr ? columna_generica->func_es_valido_ulong(valor, msg)
                                                             : CIERTO;
}

int32_t get_long(void* dato, void* registro)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_LONG, 0);
    return valor_long(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_long(void* dato, void* registro, int32_t valor)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_LONG, );
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL(columna_generica->func_set_long_dato_extra);
        columna_generica->func_set_long_dato_extra(sub, columna_generica->dato_extra, valor);
        return;
    }
    REQUIRE_NOT_NULL(columna_generica->func_set_long);
    columna_generica->func_set_long(sub, valor);
}

qzbool valido_long(int32_t valor, void* registro, WCHAR** msg)
{
    COLUMNA_CON(columna_generica->tipo == t::i_TIPO_LONG, FALSO);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_valido_long_dato_extra != nullptr
                   ? columna_generica->func_es_valido_long_dato_extra(valor, columna_generica->dato_extra, msg)
                   : CIERTO;
    return columna_generica->func_es_valido_long != nullptr ? columna_generica->func_es_valido_long(valor, msg)
                                                            : CIERTO;
}

// Check boxes.

qzbool get_bool(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_BOOL, FALSO);
    return valor_bool(columna_generica, lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_bool(void* dato, void* registro, qzbool valor)
{
    COLUMNA_DE_TIPO(i_TIPO_BOOL, );
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    if (con_dato_extra(columna_generica)) {
        REQUIRE_NOT_NULL(columna_generica->func_set_bool_dato_extra);
        columna_generica->func_set_bool_dato_extra(sub, columna_generica->dato_extra, valor);
        return;
    }
    REQUIRE_NOT_NULL(columna_generica->func_set_bool);
    columna_generica->func_set_bool(sub, valor);
}

qzbool valido_bool(qzbool valor, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_BOOL, FALSO);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_valido_bool_dato_extra != nullptr
                   ? columna_generica->func_es_valido_bool_dato_extra(valor, columna_generica->dato_extra, msg)
                   : CIERTO;
    return columna_generica->func_es_valido_bool != nullptr ? columna_generica->func_es_valido_bool(valor, msg)
                                                            : CIERTO;
}

qzbool editable_bool(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_BOOL, FALSO);
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    if (con_dato_extra(columna_generica))
        return columna_generica->func_es_editable_bool_dato_extra != nullptr
                   ? columna_generica->func_es_editable_bool_dato_extra(sub, columna_generica->dato_extra)
                   : CIERTO;
    return columna_generica->func_es_editable_bool != nullptr ? columna_generica->func_es_editable_bool(sub) : CIERTO;
}

// Dates: the structure's own date, read and written in place.

const struct tm* get_fecha(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_CBFECHA, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica->func_get_cbfecha, nullptr);
    return columna_generica->func_get_cbfecha(lscolgen_obtiene_subestructura(columna_generica, dato));
}

void set_fecha(void* dato, void* registro, const struct tm* fecha)
{
    COLUMNA_DE_TIPO(i_TIPO_CBFECHA, );
    REQUIRE_NOT_NULL(columna_generica->func_get_cbfecha);
    REQUIRE_NOT_NULL(fecha);
    struct tm* destino = columna_generica->func_get_cbfecha(lscolgen_obtiene_subestructura(columna_generica, dato));
    REQUIRE_NOT_NULL(destino);
    // A date is its day, month and year; the rest of the record stays.
    destino->tm_mday = fecha->tm_mday;
    destino->tm_mon = fecha->tm_mon;
    destino->tm_year = fecha->tm_year;
}

// Real numbers reached through two callbacks, shown in the current system.

WCHAR* get_callback(void* dato, void* registro)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_CALLBACK, nullptr);
    void* estructura = lscolgen_obtiene_subestructura(columna_generica, dato);
    REQUIRE_NOT_NULL_OR(estructura, nullptr);
    REQUIRE_NOT_NULL_OR(columna_generica->callback_get_double, nullptr);
    const double* valor = double_de_callback(columna_generica, estructura);
    REQUIRE_NOT_NULL_OR(valor, nullptr);
    double v = cnv_convierte(*valor, columna_generica->unidad, CIERTO);
    v = prec_redondea_decimales(v, columna_generica->precision);
    return copiaforu_nousar_formatea(u"%.*f", decimales_de(columna_generica->precision), v);
}

qzbool valido_callback(const WCHAR* texto, void* registro, WCHAR** msg)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_CALLBACK, FALSO);
    if (num_EsNumeroReal_u(texto) != CIERTO) {
        pon_mensaje(msg, copia_mensaje(msg_lscolgen_no_es_numero));
        return FALSO;
    }
    const lscolgen_t* c = columna_generica;
    const double guardado = cnv_convierte(widestr_nousar_atof(texto), c->unidad, FALSO);
    if (c->minimo - c->precision < guardado && guardado < c->maximo + c->precision)
        return CIERTO;
    pon_mensaje(
        msg, mensaje_rango(cnv_convierte(c->minimo, c->unidad, CIERTO), cnv_convierte(c->maximo, c->unidad, CIERTO)));
    return FALSO;
}

void set_callback(void* dato, void* registro, const WCHAR* texto_numero)
{
    COLUMNA_DE_TIPO(i_TIPO_DOUBLE_CALLBACK, );
    void* sub = lscolgen_obtiene_subestructura(columna_generica, dato);
    REQUIRE_NOT_NULL(columna_generica->callback_set_double);
    REQUIRE(num_EsNumeroReal_u(texto_numero) == CIERTO);
    double valor = cnv_convierte(widestr_nousar_atof(texto_numero), columna_generica->unidad, FALSO);
    callback_nousar_lanza_void_const_dato_ST_dato_ST(columna_generica->callback_set_double, sub, &valor);
}

int lscolgen_compara_double_callback(void* estructura1, void* estructura2, void* registro)
{
    REQUIRE_NOT_NULL_OR(estructura1, 0);
    REQUIRE_NOT_NULL_OR(estructura2, 0);
    auto* columna_generica = static_cast<lscolgen_t*>(registro);
    REQUIRE_NOT_NULL_OR(columna_generica, 0);
    REQUIRE_NOT_NULL_OR(columna_generica->callback_get_double, 0);
    REQUIRE_TEXT_OR(columna_generica->tipo == t::i_TIPO_DOUBLE_CALLBACK,
                    "columna_generica->tipo == i_TIPO_DOUBLE_CALLBACK", 0);
    const double* a =
        double_de_callback(columna_generica, lscolgen_obtiene_subestructura(columna_generica, estructura1));
    const double* b =
        double_de_callback(columna_generica, lscolgen_obtiene_subestructura(columna_generica, estructura2));
    REQUIRE_OR(a != nullptr && b != nullptr, 0);
    return qzarmath_compara_doubles(*a, *b, columna_generica->precision);
}

// The order of two rows. Comparisons within a tolerance are no strict order;
// the list sorts with a stable sort that only asks "less".

int lscolgen_compara_filas(void* dato1, void* dato2, void* registro)
{
    auto* c = static_cast<lscolgen_t*>(registro);
    REQUIRE_TEXT_OR(c != nullptr, "(columna_generica) != NULL", 0);
    void* a = lscolgen_obtiene_subestructura(c, dato1);
    void* b = lscolgen_obtiene_subestructura(c, dato2);
    switch (c->tipo) {
    case t::i_TIPO_DOUBLE: return qzarmath_compara_doubles(valor_double(c, a), valor_double(c, b), tolerancia_double);
    case t::i_TIPO_DOUBLE_UDC:
        // Held values, with one shown step expressed in held units.
        return qzarmath_compara_doubles(valor_double(c, a), valor_double(c, b), tolerancia_udc(c->uso_unidad));
    case t::i_TIPO_CADENA: {
        if (c->func_compara != nullptr)
            return c->func_compara(a, b);
        REQUIRE_TEXT_OR(c->func_get_cadena != nullptr, "(columna_generica->func_get_cadena) != NULL", 0);
        const vk::OwnedAnsi x{c->func_get_cadena(a)};
        const vk::OwnedAnsi y{c->func_get_cadena(b)};
        return cad_cadenas_compara(x, y);
    }
    case t::i_TIPO_CADENA_u: {
        if (c->func_compara != nullptr)
            return c->func_compara(a, b);
        REQUIRE_TEXT_OR(c->func_get_cadena_u != nullptr, "(columna_generica->func_get_cadena_u) != NULL", 0);
        const vk::OwnedWide x{c->func_get_cadena_u(a)};
        const vk::OwnedWide y{c->func_get_cadena_u(b)};
        return widestr_nousar_compara(x, y);
    }
    case t::i_TIPO_POPUP_ENUM:
        REQUIRE_TEXT_OR(c->func_get_ulong != nullptr, "(columna_generica->func_get_ulong) != NULL", 0);
        return orden(c->func_get_ulong(a), c->func_get_ulong(b));
    case t::i_TIPO_POPUP_ULONG: return orden(valor_ulong(c, a), valor_ulong(c, b));
    case t::i_TIPO_BOOL: {
        const qzbool x = valor_bool(c, a), y = valor_bool(c, b);
        if (x == FALSO)
            return y == CIERTO ? -1 : 0;
        return y == CIERTO ? 0 : 1;
    }
    case t::i_TIPO_ULONG:
        REQUIRE_TEXT_OR(c->func_get_ulong != nullptr, "(columna_generica->func_get_ulong) != NULL", 0);
        return orden(c->func_get_ulong(a), c->func_get_ulong(b));
    case t::i_TIPO_LONG:
        REQUIRE_TEXT_OR(c->func_get_long != nullptr, "(columna_generica->func_get_long) != NULL", 0);
        return orden(c->func_get_long(a), c->func_get_long(b));
    case t::i_TIPO_CBFECHA: {
        REQUIRE_TEXT_OR(c->func_get_cbfecha != nullptr, "(columna_generica->func_get_cbfecha) != NULL", 0);
        const struct tm* x = c->func_get_cbfecha(a);
        const struct tm* y = c->func_get_cbfecha(b);
        REQUIRE_OR(x != nullptr && y != nullptr, 0);
        if (x->tm_year != y->tm_year)
            return orden(x->tm_year, y->tm_year);
        if (x->tm_mon != y->tm_mon)
            return orden(x->tm_mon, y->tm_mon);
        return orden(x->tm_mday, y->tm_mday);
    }
    default: REPORT_UNHANDLED(); return 0;
    }
}

} // namespace vk::lscolgen::celdas
