// Typed dynamic arrays. The handles are records of the tracked allocator, so
// an array nobody destroys shows up in the live count; their storage is a
// vector, which gives appends in amortised constant time.
#include "platform/serixa.h"

#include "host/base/interno.h"
#include "platform/qzarstr.h"
#include "support/check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Implements growable arrays of pointers, scalars and owned texts behind opaque handles. An
// element access checks the handle, then the type tag for pointer arrays, then the index; a failed
// tag or index check is reported and yields a zero or null value, or leaves the array as it was.
// Scalar arrays share the templates below. Pointer arrays leave their elements' lifetime to the
// caller's callbacks, whereas text arrays free their own texts when a slot is replaced, erased or
// cut off and when the array is destroyed. Destroying a pointer array is shrinking it to zero and
// then freeing the record.
VK_MODULO("serixa (host)")

struct ArrPuntero_t
{
    // Freeing the record frees only this list of pointers; what they point to goes through a
    // destroy callback or stays with the caller.
    std::vector<void*> elementos;
    // Kept apart from `tipo` because an array created with a null tag is never checked, while one
    // created with a blank tag has an empty normal form and is.
    bool con_tipo = false;
    std::string tipo; // normalised, see mismo_tipo
};

struct ArrBool_t
{
    std::vector<qzbool> valores;
};

struct ArrULong_t
{
    std::vector<uint32_t> valores;
};

struct ArrDouble_t
{
    std::vector<double> valores;
};

struct ArrCADENA_u_t
{
    // Each non-null text belongs to the array. Null slots are legal: they are what a new array of
    // a given size starts with.
    std::vector<WCHAR*> textos;
};

struct ArrCADENA_t
{
    std::vector<char*> textos;
};

namespace {

bool es_blanco(char c)
{
    return c == ' ' || c == '\t';
}

// A type tag past its leading blanks and "struct ". Its letters without its
// blanks are the tag's normal form, so that the spellings "struct x_t *" and
// "x_t*" of one type compare equal.
std::string_view sin_struct(const char* tipo)
{
    // The view points into the caller's text, which must not be null and must outlive the result.
    std::string_view t = tipo;
    while (!t.empty() && es_blanco(t.front()))
        t.remove_prefix(1);
    // The blank is required so that a name such as "structura_t" stays whole, and the size test
    // comes first so that t[6] exists. Only one blank is removed here; the callers' loops skip the
    // rest.
    if (t.size() > 6 && t.substr(0, 6) == "struct" && es_blanco(t[6]))
        t.remove_prefix(7);
    return t;
}

std::string normaliza(const char* tipo)
{
    // Blanks inside the tag go as well: "const x_t *" becomes "constx_t*". The result is good for
    // comparing and for messages, not for showing as a declaration.
    std::string salida;
    for (const char c : sin_struct(tipo))
        if (!es_blanco(c))
            salida.push_back(c);
    return salida;
}

/// Whether `tipo` normalises to `normalizado`; asked on every access, so the
/// tag is walked in place rather than copied.
bool mismo_tipo(const char* tipo, std::string_view normalizado)
{
    // Counts the characters of `normalizado` matched so far; blanks in `tipo` do not advance it.
    size_t i = 0;
    for (const char c : sin_struct(tipo)) {
        if (es_blanco(c))
            continue;
        // The size test must precede the indexing: "x_t**" against "x_t*" runs out of characters
        // at i = 4 and stops here.
        if (i == normalizado.size() || normalizado[i] != c)
            return false;
        ++i;
    }
    // Catches a tag that is only a prefix: "x_t" against "x_t*" leaves the loop with i = 3 of 4.
    return i == normalizado.size();
}

// The check is made only when both the array and the call name a type.
bool tipo_valido(const ArrPuntero_t* array, const char* tipo, const char* modulo, int linea)
{
    if (tipo == nullptr || !array->con_tipo || mismo_tipo(tipo, array->tipo))
        return true;
    // Built only after a mismatch, so an access that passes allocates nothing.
    const std::string texto = "type tag \"" + normaliza(tipo) + "\" == array's type tag \"" + array->tipo + "\"";
    // Module and line come from the caller, so the report points at the access and not at this
    // helper.
    error_interno(texto.c_str(), modulo, linea, 0);
    return false;
}

// The bound is a parameter rather than read from an array, so that insertions can pass the size
// plus one and accept the position just past the end. A failed check of index 5 in an array of 3
// reports "index 5 < number of elements 3".
bool indice_valido(size_t indice, size_t num_elementos, int linea)
{
    if (indice < num_elementos)
        return true;
    const std::string texto =
        "index " + std::to_string(indice) + " < number of elements " + std::to_string(num_elementos);
    REPORT_TEXT_AT(texto.c_str(), linea);
    return false;
}

// Shared by the boolean, integer and double arrays. The resize value-initialises, so all the
// elements start at zero.
template <class A>
A* crea_escalares(uint32_t num_elementos)
{
    A* array = vk_host::crea<A>();
    if (array != nullptr)
        array->valores.resize(num_elementos);
    return array;
}

// T appears only in the return type and cannot be deduced, so callers spell out both arguments. A
// refused index gives T{}, which looks the same as a stored zero.
template <class A, class T>
T get_escalar(A* array, uint32_t indice, int linea)
{
    REQUIRE_OR(array != nullptr, T{});
    if (!indice_valido(indice, array->valores.size(), linea))
        return T{};
    return array->valores[indice];
}

template <class A, class T>
void set_escalar(A* array, uint32_t indice, T valor, int linea)
{
    REQUIRE(array != nullptr);
    if (indice_valido(indice, array->valores.size(), linea))
        array->valores[indice] = valor;
}

template <class V>
uint32_t cuenta(const V& valores)
{
    return static_cast<uint32_t>(valores.size());
}

// Wide and narrow texts are released by different functions, so each kind of array has its own
// helper. The slot comes by reference because the release function takes its address.
void libera_wide(WCHAR*& texto)
{
    widestr_nousar_destruye(&texto, vk_modulo, __LINE__);
}

void libera_ansi(char*& texto)
{
    qzarstr_destruye(&texto);
}

} // namespace

// `num_elementos` is a starting size, not a capacity: after creating with 3, the first append
// lands at index 3, behind three nulls.
ArrPuntero arr_CreaPunteroConTipo(uint32_t num_elementos, const char* tipo)
{
    ArrPuntero array = vk_host::crea<ArrPuntero_t>();
    if (array == nullptr)
        return nullptr;
    array->elementos.resize(num_elementos, nullptr);
    array->con_tipo = tipo != nullptr;
    if (tipo != nullptr)
        array->tipo = normaliza(tipo);
    return array;
}

uint32_t arr_NumElemsPuntero(ArrPuntero array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->elementos);
}

void* arr_GetPunteroConTipo(ArrPuntero array, uint32_t indice, const char* tipo)
{
    REQUIRE_OR(array != nullptr, nullptr);
    // The || stops at the first failure, so a call wrong in both tag and index gives one report. A
    // stored null and a refused access both return null.
    if (!tipo_valido(array, tipo, vk_modulo, __LINE__) || !indice_valido(indice, array->elementos.size(), __LINE__))
        return nullptr;
    return array->elementos[indice];
}

void arr_SetPunteroConTipo(ArrPuntero array, uint32_t indice, void* elemento, const char* tipo)
{
    REQUIRE(array != nullptr);
    // The pointer that was in the slot is overwritten without being destroyed; a caller that owns
    // it must fetch it first.
    if (tipo_valido(array, tipo, vk_modulo, __LINE__) && indice_valido(indice, array->elementos.size(), __LINE__))
        array->elementos[indice] = elemento;
}

void arr_AppendPunteroConTipo(ArrPuntero array, void* elemento, const char* tipo)
{
    REQUIRE(array != nullptr);
    if (tipo_valido(array, tipo, vk_modulo, __LINE__))
        array->elementos.push_back(elemento);
}

// Elements from `indice` on move up one place. With 3 elements, index 3 is accepted and index 4
// refused.
void arr_InsertarPunteroConTipo(ArrPuntero array, uint32_t indice, void* elemento, const char* tipo)
{
    REQUIRE(array != nullptr);
    // Inserting at the end is appending.
    if (tipo_valido(array, tipo, vk_modulo, __LINE__) && indice_valido(indice, array->elementos.size() + 1, __LINE__))
        array->elementos.insert(array->elementos.begin() + indice, elemento);
}

// Removes the slot only and moves the later ones down; the element itself is not destroyed, and
// indices held beyond this one become stale.
void arr_BorrarPuntero(ArrPuntero array, uint32_t indice)
{
    REQUIRE(array != nullptr);
    if (indice_valido(indice, array->elementos.size(), __LINE__))
        array->elementos.erase(array->elementos.begin() + indice);
}

// With a null `copia` the new array holds the same pointers as the old one, so only one of the two
// may destroy the elements.
ArrPuntero arr_CopiaEstructurasConTipo(ArrPuntero array, vk_func_copia_elemento_t copia)
{
    REQUIRE_OR(array != nullptr, nullptr);
    ArrPuntero nuevo = arr_CreaPunteroConTipo(0, nullptr);
    if (nuevo == nullptr)
        return nullptr;
    // The stored tag is already in normal form, so it is assigned directly instead of going
    // through creation.
    nuevo->con_tipo = array->con_tipo;
    nuevo->tipo = array->tipo;
    nuevo->elementos.reserve(array->elementos.size());
    // Null elements are kept as nulls and not handed to `copia`, so each element keeps its index.
    for (void* e : array->elementos)
        nuevo->elementos.push_back(copia != nullptr && e != nullptr ? copia(e) : e);
    return nuevo;
}

void arr_ConcatenaEstructurasConTipo(ArrPuntero destino, ArrPuntero origen, vk_func_copia_elemento_t copia,
                                     const char* modulo, int linea)
{
    REQUIRE(destino != nullptr && origen != nullptr);
    // An origin without a tag is let through. A stored tag has no blanks left, so normalising it
    // again during the comparison changes nothing.
    if (origen->con_tipo && !tipo_valido(destino, origen->tipo.c_str(), modulo, linea))
        return;
    // By index and up to the size at the start, since `origen` may be `destino`.
    const size_t n = origen->elementos.size();
    destino->elementos.reserve(destino->elementos.size() + n);
    // Appending {a, b} to itself copies exactly n = 2 elements and gives a, b and their copies; a
    // loop up to the live size would never end.
    for (size_t i = 0; i < n; ++i) {
        void* e = origen->elementos[i];
        destino->elementos.push_back(copia != nullptr && e != nullptr ? copia(e) : e);
    }
}

void arr_ReduceTamanyoEstructurasConTipo(ArrPuntero array, uint32_t num_elementos, vk_func_destruye_elemento_t destruye)
{
    REQUIRE(array != nullptr);
    // This function only shrinks; asking for more elements than there are is refused rather than
    // padded with nulls.
    REQUIRE(num_elementos <= array->elementos.size());
    // Going from 5 elements to 2 destroys indices 2, 3 and 4 in that order. It must happen before
    // the resize, because the callback receives the address of the slot inside the vector. Without
    // a callback the pointers are simply dropped.
    if (destruye != nullptr)
        for (size_t i = num_elementos; i < array->elementos.size(); ++i)
            if (array->elementos[i] != nullptr)
                destruye(&array->elementos[i]);
    array->elementos.resize(num_elementos);
}

void arr_DestruyeEstructurasConTipo(ArrPuntero* array, vk_func_destruye_elemento_t destruye)
{
    REQUIRE(array != nullptr);
    // A null array is accepted quietly, unlike a null address for the handle.
    if (*array == nullptr)
        return;
    arr_ReduceTamanyoEstructurasConTipo(*array, 0, destruye);
    vk_host::destruye(array);
}

// Compares length and then elements position by position; the type tags play no part. `iguales`
// never receives a null.
qzbool arr_SonIgualesPunteroConTipo(ArrPuntero a, ArrPuntero b, vk_func_son_iguales_elemento_t iguales)
{
    REQUIRE_OR(a != nullptr && b != nullptr && iguales != nullptr, FALSO);
    if (a->elementos.size() != b->elementos.size())
        return FALSO;
    for (size_t i = 0; i < a->elementos.size(); ++i) {
        const void* x = a->elementos[i];
        const void* y = b->elementos[i];
        if (x == nullptr || y == nullptr) {
            // At least one of the two is null here, so they differ only when the other is not: two
            // nulls count as equal.
            if (x != y)
                return FALSO;
        } else if (iguales(x, y) != CIERTO) {
            return FALSO;
        }
    }
    return CIERTO;
}

// For an array whose elements are themselves pointer arrays: `destruye` is applied to the elements
// of the inner arrays, not to the inner arrays.
void arr_DestruyeEstructurasArrayConTipo(ArrPuntero* array, vk_func_destruye_elemento_t destruye)
{
    REQUIRE(array != nullptr);
    if (*array == nullptr)
        return;
    for (void*& e : (*array)->elementos) {
        auto* interior = static_cast<ArrPuntero>(e);
        // `interior` is a copy of the slot, so the slot has to be cleared separately below. A null
        // inner array is skipped by the call.
        arr_DestruyeEstructurasConTipo(&interior, destruye);
        e = nullptr;
    }
    vk_host::destruye(array);
}

ArrBool arr_CreaBOOL(uint32_t num_elementos)
{
    return crea_escalares<ArrBool_t>(num_elementos);
}

uint32_t arr_NumElemsBOOL(ArrBool array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->valores);
}

qzbool arr_GetBOOL(ArrBool array, uint32_t indice)
{
    return get_escalar<ArrBool_t, qzbool>(array, indice, __LINE__);
}

void arr_SetBOOL(ArrBool array, uint32_t indice, qzbool valor)
{
    set_escalar(array, indice, valor, __LINE__);
}

void arr_DestruyeBOOL(ArrBool* array)
{
    REQUIRE(array != nullptr);
    vk_host::destruye(array);
}

ArrBool arr_CopiaBOOL(ArrBool array)
{
    REQUIRE_OR(array != nullptr, nullptr);
    ArrBool copia = vk_host::crea<ArrBool_t>();
    if (copia != nullptr)
        copia->valores = array->valores;
    return copia;
}

// Overwrites the existing elements and does not change their number, so an empty array stays
// empty.
void arr_InicializaBOOL(ArrBool array, qzbool valor)
{
    REQUIRE(array != nullptr);
    std::fill(array->valores.begin(), array->valores.end(), valor);
}

// Finds the first match. When there is none, `*indice` is left untouched, so callers must look at
// the result before using it.
qzbool arr_ExisteBOOL(ArrBool array, qzbool valor, uint32_t* indice)
{
    REQUIRE_OR(array != nullptr, FALSO);
    const auto it = std::find(array->valores.begin(), array->valores.end(), valor);
    if (it == array->valores.end())
        return FALSO;
    if (indice != nullptr)
        *indice = static_cast<uint32_t>(it - array->valores.begin());
    return CIERTO;
}

qzbool arr_SonIgualesBOOL(ArrBool a, ArrBool b)
{
    REQUIRE_OR(a != nullptr && b != nullptr, FALSO);
    return a->valores == b->valores ? CIERTO : FALSO;
}

ArrULong arr_CreaULong(uint32_t num_elementos)
{
    return crea_escalares<ArrULong_t>(num_elementos);
}

uint32_t arr_NumElemsULong(ArrULong array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->valores);
}

uint32_t arr_GetULong(ArrULong array, uint32_t indice)
{
    return get_escalar<ArrULong_t, uint32_t>(array, indice, __LINE__);
}

void arr_SetULong(ArrULong array, uint32_t indice, uint32_t valor)
{
    set_escalar(array, indice, valor, __LINE__);
}

void arr_DestruyeULong(ArrULong* array)
{
    REQUIRE(array != nullptr);
    vk_host::destruye(array);
}

ArrDouble arr_CreaDouble(uint32_t num_elementos)
{
    return crea_escalares<ArrDouble_t>(num_elementos);
}

uint32_t arr_NumElemsDouble(ArrDouble array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->valores);
}

double arr_GetDouble(ArrDouble array, uint32_t indice)
{
    return get_escalar<ArrDouble_t, double>(array, indice, __LINE__);
}

void arr_SetDouble(ArrDouble array, uint32_t indice, double valor)
{
    set_escalar(array, indice, valor, __LINE__);
}

void arr_DestruyeDouble(ArrDouble* array)
{
    REQUIRE(array != nullptr);
    vk_host::destruye(array);
}

ArrCADENA_u arr_CreaCADENA_u(uint32_t num_elementos)
{
    ArrCADENA_u array = vk_host::crea<ArrCADENA_u_t>();
    if (array != nullptr)
        array->textos.resize(num_elementos, nullptr);
    return array;
}

uint32_t arr_NumElemsCADENA_u(ArrCADENA_u array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->textos);
}

// The text returned still belongs to the array and must not be freed; setting or erasing its slot,
// cutting it off or destroying the array ends its life.
const WCHAR* arr_GetCADENA_u(ArrCADENA_u array, uint32_t indice)
{
    REQUIRE_OR(array != nullptr, nullptr);
    if (!indice_valido(indice, array->textos.size(), __LINE__))
        return nullptr;
    return array->textos[indice];
}

void arr_SetCADENA_u(ArrCADENA_u array, uint32_t indice, const WCHAR* texto)
{
    REQUIRE(array != nullptr);
    if (!indice_valido(indice, array->textos.size(), __LINE__))
        return;
    // Copied before the old text goes, since `texto` may be that text.
    WCHAR* copia = widestr_nousar_copia(texto, vk_modulo, __LINE__);
    libera_wide(array->textos[indice]);
    array->textos[indice] = copia;
}

void arr_AppendCADENA_u(ArrCADENA_u array, const WCHAR* texto)
{
    REQUIRE(array != nullptr);
    array->textos.push_back(widestr_nousar_copia(texto, vk_modulo, __LINE__));
}

void arr_InsertarCADENA_u(ArrCADENA_u array, uint32_t indice, const WCHAR* texto)
{
    REQUIRE(array != nullptr);
    // Checked before copying, since a copy made for a refused position would have no owner.
    if (!indice_valido(indice, array->textos.size() + 1, __LINE__))
        return;
    array->textos.insert(array->textos.begin() + indice, widestr_nousar_copia(texto, vk_modulo, __LINE__));
}

void arr_BorrarCADENA_u(ArrCADENA_u array, uint32_t indice)
{
    REQUIRE(array != nullptr);
    if (!indice_valido(indice, array->textos.size(), __LINE__))
        return;
    // Freed before the erase, which moves the later pointers over this slot and would lose the
    // text.
    libera_wide(array->textos[indice]);
    array->textos.erase(array->textos.begin() + indice);
}

ArrCADENA_u arr_CopiaCADENA_u(ArrCADENA_u array)
{
    REQUIRE_OR(array != nullptr, nullptr);
    ArrCADENA_u copia = arr_CreaCADENA_u(0);
    // Appending duplicates each text, so the two arrays can be changed and destroyed
    // independently.
    for (const WCHAR* t : array->textos)
        arr_AppendCADENA_u(copia, t);
    return copia;
}

qzbool arr_ExisteCADENA_u(ArrCADENA_u array, const WCHAR* texto)
{
    return arr_ExisteUnicaCADENA_u(array, texto, nullptr);
}

// Returns the first match and does not check that it is the only one. `*indice` is written only on
// success.
qzbool arr_ExisteUnicaCADENA_u(ArrCADENA_u array, const WCHAR* texto, uint32_t* indice)
{
    REQUIRE_OR(array != nullptr, FALSO);
    for (size_t i = 0; i < array->textos.size(); ++i)
        if (widestr_iguales(array->textos[i], texto) == CIERTO) {
            if (indice != nullptr)
                *indice = static_cast<uint32_t>(i);
            return CIERTO;
        }
    return FALSO;
}

// Frees from the end backwards. A count equal to or above the current size does nothing and,
// unlike the pointer version, is not reported.
void arr_ReduceTamanyoCADENA_u(ArrCADENA_u array, uint32_t num_elementos)
{
    REQUIRE(array != nullptr);
    while (array->textos.size() > num_elementos) {
        libera_wide(array->textos.back());
        array->textos.pop_back();
    }
}

void arr_DestruyeCADENA_u(ArrCADENA_u* array)
{
    REQUIRE(array != nullptr);
    if (*array == nullptr)
        return;
    for (WCHAR*& t : (*array)->textos)
        libera_wide(t);
    vk_host::destruye(array);
}

// Takes over the caller's text without copying it, then clears the caller's pointer so that the
// text has one owner. It must be a text that the wide release function can free.
void arr_AppendCADENAOriginal_u(ArrCADENA_u array, WCHAR** texto)
{
    REQUIRE(array != nullptr && texto != nullptr);
    array->textos.push_back(*texto);
    *texto = nullptr;
}

ArrCADENA arr_CreaCADENA(uint32_t num_elementos)
{
    ArrCADENA array = vk_host::crea<ArrCADENA_t>();
    if (array != nullptr)
        array->textos.resize(num_elementos, nullptr);
    return array;
}

uint32_t arr_NumElemsCADENA(ArrCADENA array)
{
    REQUIRE_OR(array != nullptr, 0);
    return cuenta(array->textos);
}

const char* arr_GetCADENA(ArrCADENA array, uint32_t indice)
{
    REQUIRE_OR(array != nullptr, nullptr);
    if (!indice_valido(indice, array->textos.size(), __LINE__))
        return nullptr;
    return array->textos[indice];
}

void arr_SetCADENA(ArrCADENA array, uint32_t indice, const char* texto)
{
    REQUIRE(array != nullptr);
    if (!indice_valido(indice, array->textos.size(), __LINE__))
        return;
    // The copy comes before the release, since `texto` may be the text held in this very slot.
    char* copia = cad_copia_cadena(texto);
    libera_ansi(array->textos[indice]);
    array->textos[indice] = copia;
}

void arr_AppendCADENA(ArrCADENA array, const char* texto)
{
    REQUIRE(array != nullptr);
    array->textos.push_back(cad_copia_cadena(texto));
}

// Searches from `desde` on, ignoring case; passing the previous result plus one continues the
// search. A `desde` past the end simply finds nothing.
uint32_t arr_BuscarSiguienteMayMinCADENA(ArrCADENA array, uint32_t desde, const char* texto)
{
    REQUIRE_OR(array != nullptr, VK_NINGUNO);
    REQUIRE_OR(texto != nullptr, VK_NINGUNO);
    // Folding works on decoded code points, not bytes, so a letter that takes several bytes in
    // UTF-8 is folded as one.
    const auto pliega = [](const char* t) {
        std::u32string s = vk_host::utf8_a_utf32(t);
        for (char32_t& c : s)
            c = vk_host::pliega_mayusculas(c);
        return s;
    };
    // Folded once outside the loop; each candidate is folded as it is reached.
    const std::u32string buscado = pliega(texto);
    for (size_t i = desde; i < array->textos.size(); ++i)
        if (array->textos[i] != nullptr && pliega(array->textos[i]) == buscado)
            return static_cast<uint32_t>(i);
    return VK_NINGUNO;
}

void arr_ReduceTamanyoCADENA(ArrCADENA array, uint32_t num_elementos)
{
    REQUIRE(array != nullptr);
    while (array->textos.size() > num_elementos) {
        libera_ansi(array->textos.back());
        array->textos.pop_back();
    }
}

void arr_ConcatenaCADENA(ArrCADENA destino, ArrCADENA origen)
{
    REQUIRE(destino != nullptr && origen != nullptr);
    // By index and up to the size at the start, since `origen` may be `destino`.
    const size_t n = origen->textos.size();
    // Each text is duplicated, so `origen` keeps its own and both arrays can be destroyed. When
    // they are the same array, growth moves only the pointers, not the texts they lead to.
    for (size_t i = 0; i < n; ++i)
        destino->textos.push_back(cad_copia_cadena(origen->textos[i]));
}

void arr_DestruyeCADENA(ArrCADENA* array)
{
    REQUIRE(array != nullptr);
    if (*array == nullptr)
        return;
    for (char*& t : (*array)->textos)
        libera_ansi(t);
    vk_host::destruye(array);
}
