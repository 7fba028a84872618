// The save stream. Each item is a tag byte of its kind and its value, little
// endian; reads check the tag and every length against the bytes left, and
// throw qzarsave_error_t rather than read past the end or allocate by a
// length nobody checked.
#include "platform/fundal.h"
#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <cstring>
#include <string>
#include <vector>

// Writes typed values into a growing byte vector and reads them back in the same order. Numbers go
// out through pon and come in through toma, which moves posicion forward; writing appends at the
// end and leaves posicion alone. Readers must ask for the same kinds in the same sequence as the
// writers, since a value is told apart only by its tag. The two sides treat a null stream
// differently: writers report it and return, readers throw.
VK_MODULO("fundal qzarsave")

struct qzarsave_flujo_s
{
    std::vector<uint8_t> bytes;
    size_t posicion = 0;
};

namespace {

namespace etiqueta {
// These values are part of the stored format; changing one makes streams already written
// unreadable.
constexpr uint8_t uchar = 0x11;
constexpr uint8_t ushort = 0x12;
constexpr uint8_t ulong = 0x14;
constexpr uint8_t cadena = 0x21;
constexpr uint8_t cadena_nula = 0x20;
constexpr uint8_t bytes = 0x31;
constexpr uint8_t opcional_ausente = 0x40;
constexpr uint8_t opcional_presente = 0x41;
} // namespace etiqueta

/// No text of a project is longer; a longer length is corruption.
constexpr uint32_t largo_maximo_cadena = 1u << 20;

[[noreturn]] void falla(const char* motivo)
{
    throw qzarsave_error_t{motivo};
}

// Lowest byte first, whatever the machine's own order: 0x1234 with ancho 2 adds 0x34, then 0x12.
void pon(qzarsave_flujo_t f, uint64_t valor, size_t ancho)
{
    for (size_t i = 0; i < ancho; ++i)
        f->bytes.push_back(static_cast<uint8_t>(valor >> (8 * i)));
}

// posicion never passes the size, because toma and qzarsave_lee_bytes check before they advance;
// the subtraction cannot wrap.
size_t quedan(const qzarsave_flujo_s* f)
{
    return f->bytes.size() - f->posicion;
}

uint64_t toma(qzarsave_flujo_t f, size_t ancho)
{
    // Checked before anything is read, so a failed read leaves posicion where it was.
    if (quedan(f) < ancho)
        falla("the stream ends inside a value");
    uint64_t valor = 0;
    for (size_t i = 0; i < ancho; ++i)
        valor |= static_cast<uint64_t>(f->bytes[f->posicion + i]) << (8 * i);
    f->posicion += ancho;
    return valor;
}

uint8_t toma_etiqueta(qzarsave_flujo_t f)
{
    if (f == nullptr)
        falla("no stream");
    return static_cast<uint8_t>(toma(f, 1));
}

void espera(qzarsave_flujo_t f, uint8_t esperada)
{
    if (toma_etiqueta(f) != esperada)
        falla("another kind of value than the one read");
}

// linea is the caller's line, so the report points at the writer that got the null stream.
bool valido(qzarsave_flujo_t f, int linea)
{
    if (f == nullptr) {
        REPORT_TEXT_AT("(flujo) != NULL", linea);
        return false;
    }
    return true;
}

} // namespace

qzarsave_flujo_t qzarsave_crea_escritura()
{
    return new qzarsave_flujo_s;
}

// The bytes are copied, so the caller's buffer may go at once; a null buffer gives an empty
// stream, whose first read throws.
qzarsave_flujo_t qzarsave_crea_lectura(const uint8_t* bytes, size_t num_bytes)
{
    auto* f = new qzarsave_flujo_s;
    if (bytes != nullptr)
        f->bytes.assign(bytes, bytes + num_bytes);
    return f;
}

// The pointer leads into the vector itself: a later write may move it and qzarsave_libera ends it.
const uint8_t* qzarsave_bytes(qzarsave_flujo_t flujo, size_t* num_bytes)
{
    if (!valido(flujo, __LINE__))
        return nullptr;
    if (num_bytes != nullptr)
        *num_bytes = flujo->bytes.size();
    return flujo->bytes.data();
}

void qzarsave_libera(qzarsave_flujo_t* flujo)
{
    if (flujo == nullptr)
        return;
    delete *flujo;
    *flujo = nullptr;
}

void qzarsave_graba_uchar(uint8_t valor, qzarsave_flujo_t flujo)
{
    if (!valido(flujo, __LINE__))
        return;
    pon(flujo, etiqueta::uchar, 1);
    pon(flujo, valor, 1);
}

void qzarsave_graba_ushort(uint16_t valor, qzarsave_flujo_t flujo)
{
    if (!valido(flujo, __LINE__))
        return;
    pon(flujo, etiqueta::ushort, 1);
    pon(flujo, valor, 2);
}

void qzarsave_graba_ulong(uint32_t valor, qzarsave_flujo_t flujo)
{
    if (!valido(flujo, __LINE__))
        return;
    pon(flujo, etiqueta::ulong, 1);
    pon(flujo, valor, 4);
}

// The length counts 16-bit units, without the terminator: u"ab" becomes the tag, 2 in four bytes,
// then 61 00 62 00. Null has a tag of its own, so it reads back as null and not as an empty text.
void qzarsave_graba_cadena_u(const WCHAR* texto, qzarsave_flujo_t flujo)
{
    if (!valido(flujo, __LINE__))
        return;
    if (texto == nullptr) {
        pon(flujo, etiqueta::cadena_nula, 1);
        return;
    }
    const size_t largo = widestr_longitud(texto);
    pon(flujo, etiqueta::cadena, 1);
    pon(flujo, largo, 4);
    for (size_t i = 0; i < largo; ++i)
        pon(flujo, texto[i], 2);
}

void qzarsave_graba_bytes(const uint8_t* bytes, size_t num_bytes, qzarsave_flujo_t flujo)
{
    if (!valido(flujo, __LINE__))
        return;
    pon(flujo, etiqueta::bytes, 1);
    pon(flujo, num_bytes, 4);
    if (num_bytes > 0)
        flujo->bytes.insert(flujo->bytes.end(), bytes, bytes + num_bytes);
}

uint8_t qzarsave_lee_uchar(qzarsave_flujo_t flujo)
{
    espera(flujo, etiqueta::uchar);
    return static_cast<uint8_t>(toma(flujo, 1));
}

uint16_t qzarsave_lee_ushort(qzarsave_flujo_t flujo)
{
    espera(flujo, etiqueta::ushort);
    return static_cast<uint16_t>(toma(flujo, 2));
}

uint32_t qzarsave_lee_ulong(qzarsave_flujo_t flujo)
{
    espera(flujo, etiqueta::ulong);
    return static_cast<uint32_t>(toma(flujo, 4));
}

WCHAR* qzarsave_lee_cadena_u(qzarsave_flujo_t flujo)
{
    const uint8_t e = toma_etiqueta(flujo);
    if (e == etiqueta::cadena_nula)
        return nullptr;
    if (e != etiqueta::cadena)
        falla("another kind of value than the one read");
    const auto largo = static_cast<size_t>(toma(flujo, 4));
    // Each unit takes two bytes, so with 5 bytes left a largo of 2 passes and 3 throws.
    if (largo > largo_maximo_cadena || largo > quedan(flujo) / 2)
        falla("a text longer than the stream");
    std::u16string texto(largo, u'\0');
    for (size_t i = 0; i < largo; ++i)
        texto[i] = static_cast<char16_t>(toma(flujo, 2));
    return vk_host::copia_wide(texto);
}

// maximo is the caller's own limit, checked along with the stream's end; a largo equal to it still
// passes.
std::vector<uint8_t> qzarsave_lee_bytes(qzarsave_flujo_t flujo, size_t maximo)
{
    espera(flujo, etiqueta::bytes);
    const auto largo = static_cast<size_t>(toma(flujo, 4));
    if (largo > maximo || largo > quedan(flujo))
        falla("a block longer than allowed or than the stream");
    std::vector<uint8_t> bytes(flujo->bytes.begin() + static_cast<std::ptrdiff_t>(flujo->posicion),
                               flujo->bytes.begin() + static_cast<std::ptrdiff_t>(flujo->posicion + largo));
    flujo->posicion += largo;
    return bytes;
}

// One mark byte goes before the record, and graba writes the rest into the same stream; a null
// record is the mark alone.
void qzarsave_graba_estructura_opcional2(const void* registro, qzarsave_flujo_t flujo, qzarsave_func_graba_t graba)
{
    if (!valido(flujo, __LINE__))
        return;
    REQUIRE_TEXT(registro == nullptr || graba != nullptr, "(graba) != NULL");
    pon(flujo, registro != nullptr ? etiqueta::opcional_presente : etiqueta::opcional_ausente, 1);
    if (registro != nullptr)
        graba(registro, flujo);
}

void* qzarsave_lee_estructura_opcional2(qzarsave_flujo_t flujo, qzarsave_func_lee_t lee)
{
    const uint8_t e = toma_etiqueta(flujo);
    if (e == etiqueta::opcional_ausente)
        return nullptr;
    if (e != etiqueta::opcional_presente)
        falla("a presence mark that is neither");
    // A missing reader cannot be skipped over: the record's length is not stored, so the following
    // values could not be found.
    if (lee == nullptr) {
        REPORT_TEXT("(lee) != NULL");
        falla("no reader for the record");
    }
    return lee(flujo);
}
