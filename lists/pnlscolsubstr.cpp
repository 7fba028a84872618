// Columns over a value of a sub-structure of the row: a wide text, or an
// unsigned number shown as text.
#include "vormika/pnlscolsubstr.h"

#include "support/check.h"
#include "support/memory.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/fundal.h"
#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"

#include <cmath>
#include <cstring>

// Builds list columns whose cell shows a value held not in the row itself but in a second
// structure the row points to. Each column carries a DatosColumna record with two offsets, and the
// callbacks that read, write and compare a cell reach the value through direccion_valor. The text
// and the number column share crea_columna and differ in the functions handed to it. For numbers,
// validating and storing both go through lee_numero, so they agree on what a text means.
VK_MODULO("pnlscolsubstr (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlscolsubstr_no_es_numero, "pnlscolsubstr.msg", 4, 360149,
           {.es = u"La cadena introducida no es un número.", .en = u"The string entered is not a number."})

struct DatosColumna
{
    vk::OwnedWide titulo;
    // Bytes from the start of the row to the pointer to the sub-structure, not to the value.
    uint32_t offset = 0;
    qzbool es_subestructura = CIERTO;
    // Bytes from where that pointer leads to the value.
    uint32_t offset_en_subestructura = 0;
    // Null makes every row editable.
    pnlscolsubstr_func_es_editable_t func_es_editable = nullptr;
};

/// The largest value a u32 field holds.
constexpr double maximo_ulong = 4294967295.0;

void destruye_datos(void** datos)
{
    REQUIRE_TEXT_OR(datos != nullptr, "(datos_columna) != NULL", );
    auto** datos_columna = reinterpret_cast<DatosColumna**>(datos);
    REQUIRE_NOT_NULL(*datos_columna);
    vk::destroy(datos_columna);
}

// The address of the value of a row.
void* direccion_valor(void* fila, void* datos)
{
    // With offset 8 and offset_en_subestructura 16, the pointer stored at byte 8 of the row is
    // read, and the result lies 16 bytes past where it points. A null pointer there gives nullptr,
    // which callers must test.
    auto* datos_columna = static_cast<DatosColumna*>(datos);
    REQUIRE_NOT_NULL_OR(datos_columna, nullptr);
    REQUIRE_TEXT_OR(fila != nullptr, "(estructura) != NULL", nullptr);
    void* estructura = nullptr;
    std::memcpy(&estructura, static_cast<char*>(fila) + datos_columna->offset, sizeof estructura);
    REQUIRE_NOT_NULL_OR(estructura, nullptr);
    return static_cast<char*>(estructura) + datos_columna->offset_en_subestructura;
}

qzbool es_editable(void* fila, void* datos)
{
    auto* datos_columna = static_cast<DatosColumna*>(datos);
    REQUIRE_NOT_NULL_OR(datos_columna, FALSO);
    return datos_columna->func_es_editable == nullptr ? CIERTO : datos_columna->func_es_editable(fila);
}

WCHAR* lee_texto(void* valor)
{
    WCHAR* texto = nullptr;
    std::memcpy(&texto, valor, sizeof texto);
    return texto;
}

// Hands out a copy, so the row keeps its own text.
WCHAR* get_texto(void* fila, void* datos)
{
    void* valor = direccion_valor(fila, datos);
    return valor != nullptr ? vk::copy_or_null(lee_texto(valor)) : nullptr;
}

// The field owns its text: the old one is destroyed and a copy of the new one stored. The old text
// goes before the copy is made, so texto must not be the field's own pointer.
void set_texto(void* fila, void* datos, const WCHAR* texto)
{
    void* valor = direccion_valor(fila, datos);
    REQUIRE_NOT_NULL(valor);
    WCHAR* viejo = lee_texto(valor);
    widestr_nousar_destruye(&viejo, vk_modulo, __LINE__);
    WCHAR* nuevo = vk::copy_or_null(texto);
    std::memcpy(valor, &nuevo, sizeof nuevo);
}

// A missing sub-structure or a null text on either side gives 0, the result for equal texts.
int compara_textos(void* fila1, void* fila2, void* datos)
{
    void* valor1 = direccion_valor(fila1, datos);
    void* valor2 = direccion_valor(fila2, datos);
    REQUIRE_NOT_NULL_OR(valor1, 0);
    REQUIRE_NOT_NULL_OR(valor2, 0);
    const WCHAR* texto1 = lee_texto(valor1);
    const WCHAR* texto2 = lee_texto(valor2);
    REQUIRE_TEXT_OR(texto1 != nullptr, "(*valor1) != NULL", 0);
    REQUIRE_TEXT_OR(texto2 != nullptr, "(*valor2) != NULL", 0);
    return widestr_nousar_compara_distinguiendo_may_y_min(texto1, texto2);
}

// A typed number as a u32: a real number is rounded; one that rounds outside
// what the field holds is no value for it.
qzbool lee_numero(const WCHAR* texto, uint32_t* valor)
{
    REQUIRE_NOT_NULL_OR(valor, FALSO);
    if (num_EsNumeroReal_u(texto) == CIERTO) {
        const double real = widestr_nousar_atof(texto);
        const double redondeado = std::round(real);
        // The limits apply after rounding: 4294967295.4 becomes 4294967295 and passes,
        // 4294967295.5 becomes 4294967296 and fails; -0.4 becomes negative zero and passes, -0.5
        // becomes -1 and fails. Written as a negated range, the test also turns away a NaN, for
        // which both comparisons are false.
        if (!(redondeado >= 0.0 && redondeado <= maximo_ulong))
            return FALSO;
        *valor = roundtul(real);
        return CIERTO;
    }
    if (num_EsNumeroEntero_u(texto) == CIERTO) {
        *valor = widestr_nousar_atoul(texto);
        return CIERTO;
    }
    return FALSO;
}

uint32_t lee_ulong(void* valor)
{
    uint32_t v = 0;
    std::memcpy(&v, valor, sizeof v);
    return v;
}

WCHAR* get_ulong(void* fila, void* datos)
{
    void* valor = direccion_valor(fila, datos);
    return valor != nullptr ? copiaforu_nousar_formatea(u"%lu", lee_ulong(valor)) : nullptr;
}

// On refusal the caller receives its own copy of the message; on success mensaje_error is not
// written.
qzbool valido_ulong(const WCHAR* texto, void* datos, WCHAR** mensaje_error)
{
    REQUIRE_NOT_NULL_OR(datos, FALSO);
    REQUIRE_NOT_NULL_OR(mensaje_error, FALSO);
    uint32_t valor = 0;
    if (lee_numero(texto, &valor) == CIERTO)
        return CIERTO;
    *mensaje_error = vk::copy_or_null(nousar_msglocal_original_u(msg_pnlscolsubstr_no_es_numero));
    return FALSO;
}

void set_ulong(void* fila, void* datos, const WCHAR* texto)
{
    void* valor = direccion_valor(fila, datos);
    REQUIRE_NOT_NULL(valor);
    // Starts from the stored number, and lee_numero writes its result only when it succeeds, so a
    // refused text can't bring an unset value here.
    uint32_t nuevo = lee_ulong(valor);
    const qzbool es_valido = lee_numero(texto, &nuevo);
    REQUIRE(es_valido == CIERTO);
    std::memcpy(valor, &nuevo, sizeof nuevo);
}

// Compares the numbers, not the texts shown: 9 comes before 10, although "10" sorts before "9" as
// text.
int compara_ulong(void* fila1, void* fila2, void* datos)
{
    void* valor1 = direccion_valor(fila1, datos);
    void* valor2 = direccion_valor(fila2, datos);
    REQUIRE_NOT_NULL_OR(valor1, 0);
    REQUIRE_NOT_NULL_OR(valor2, 0);
    return ebamath_compara_dos_ulong(lee_ulong(valor1), lee_ulong(valor2));
}

struct Funciones
{
    vk_lista_get_texto_u_t get;
    vk_lista_set_texto_u_t set;
    // Null for the text column, which has no check of what is typed.
    vk_lista_valido_texto_u_t valido;
    vk_lista_compara_t compara;
};

Columna_t* crea_columna(pnlscolsubstr_func_es_editable_t func_es_editable, const WCHAR* titulo, size_t offset,
                        size_t offset_en_subestructura, qzbool flag1, qzbool flag2, const Funciones& f)
{
    auto* datos_columna = vk::make<DatosColumna>();
    datos_columna->titulo.reset(vk::copy_or_null(titulo));
    datos_columna->offset = cambtipo_size_t_a_unsigned_long(offset);
    datos_columna->offset_en_subestructura = cambtipo_size_t_a_unsigned_long(offset_en_subestructura);
    datos_columna->func_es_editable = func_es_editable;
    // The creator takes a void**, and the address of a DatosColumna* is not one; hence this
    // untyped pointer.
    void* datos = datos_columna;
    Columna_t* columna =
        lista_nousar_columnaCreaGenericaUnicode(titulo, nullptr, &destruye_datos, nullptr, f.get, f.set, f.valido,
                                                nullptr, &es_editable, f.compara, flag1, flag2, &datos);
    if (columna != nullptr)
        lista_columnaAlinearIzquierda(columna);
    return columna;
}

} // namespace

Columna_t* pnlscolsubstr_nousar_columna_subestructura_stringu(pnlscolsubstr_func_es_editable_t func_es_editable,
                                                              const WCHAR* titulo, size_t offset,
                                                              size_t offset_en_subestructura, qzbool flag1,
                                                              qzbool flag2)
{
    return crea_columna(func_es_editable, titulo, offset, offset_en_subestructura, flag1, flag2,
                        {&get_texto, &set_texto, nullptr, &compara_textos});
}

Columna_t* pnlscolsubstr_nousar_columna_subestructura_ulong(pnlscolsubstr_func_es_editable_t func_es_editable,
                                                            const WCHAR* titulo, size_t offset,
                                                            size_t offset_en_subestructura, qzbool flag1, qzbool flag2)
{
    return crea_columna(func_es_editable, titulo, offset, offset_en_subestructura, flag1, flag2,
                        {&get_ulong, &set_ulong, &valido_ulong, &compara_ulong});
}
