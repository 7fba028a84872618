// Conversions between UTF-8 and UTF-16.
//
// ANSI texts may hold bytes that are not UTF-8 (names read from old files,
// say); they must come back unchanged after a trip through a wide text, so
// each such byte is carried as the lone surrogate U+DC80 + byte, which valid
// UTF-8 can never produce.
#include "platform/glifora2.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <cstring>

// Decodes UTF-8 one code point at a time and encodes it again as UTF-16 or UTF-32, and does the
// reverse from UTF-16. The public C-style calls build on the string helpers: they convert into a
// temporary string and hand the caller a tracked, terminated copy, to be released with the
// matching destroy call. The two directions depend on each other, since an escape made by the
// decoder is turned back into its byte by the UTF-16 to UTF-8 loop. Case folding stands apart and
// works on single code points.
VK_MODULO("glifora2 (host)")

namespace {

// Added to the whole byte, 0x80 to 0xFF, so escapes fall in U+DC80 to U+DCFF: a stray 0xE9 travels
// as U+DCE9.
constexpr char32_t escape_base = 0xDC00;

bool es_continuacion(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The code point of the valid sequence at `i`, advancing `i`; an invalid byte
// comes out escaped and advances by one. Overlong forms, encoded surrogates
// and values past U+10FFFF are invalid.
char32_t decodifica(std::string_view texto, size_t& i)
{
    const auto b0 = static_cast<unsigned char>(texto[i]);
    const auto escapado = [&] {
        ++i;
        return escape_base + b0;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // n counts the continuation bytes still to come, and minimo is the smallest value that needs a
    // sequence of that length.
    size_t n = 0;
    char32_t minimo = 0;
    char32_t c = 0;
    // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards would pass U+10FFFF, so they
    // are escaped like a stray continuation byte.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 1, minimo = 0x80, c = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 2, minimo = 0x800, c = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 3, minimo = 0x10000, c = b0 & 0x07u;
    } else {
        return escapado();
    }
    // i + n is the index of the last byte of the sequence, so a text cut short is caught before
    // the loop reads beyond it.
    if (i + n >= texto.size())
        return escapado();
    // A failure here escapes the first byte alone; the bytes after it are decoded afresh, so a
    // valid character that follows a broken one is kept.
    for (size_t k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(texto[i + k]);
        if (!es_continuacion(b))
            return escapado();
        c = (c << 6) | (b & 0x3Fu);
    }
    // These forms pass the loop: E0 80 80 gives 0, below 0x800, and ED A0 80 gives the surrogate
    // 0xD800.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return escapado();
    i += n + 1;
    return c;
}

void anade_utf16(std::u16string& salida, char32_t c)
{
    // An escaped byte also takes this branch and comes out as one unit.
    if (c < 0x10000) {
        salida.push_back(static_cast<char16_t>(c));
    } else {
        // U+1F600 leaves 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200,
        // give 0xDE00.
        c -= 0x10000;
        salida.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        salida.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

void anade_utf8(std::string& salida, char32_t c)
{
    const auto byte = [&](char32_t b) { salida.push_back(static_cast<char>(static_cast<unsigned char>(b))); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC splits into 2, 0x02 and 0x2C, written as E2 82 AC.
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

} // namespace

std::u16string vk_host::utf8_a_utf16(std::string_view texto)
{
    std::u16string salida;
    utf8_a_utf16(texto, salida);
    return salida;
}

void vk_host::utf8_a_utf16(std::string_view texto, std::u16string& salida)
{
    salida.clear();
    // Enough room for any input: one to three bytes become one unit and four bytes become two.
    salida.reserve(texto.size());
    for (size_t i = 0; i < texto.size();)
        anade_utf16(salida, decodifica(texto, i));
}

std::u32string vk_host::utf8_a_utf32(std::string_view texto)
{
    std::u32string salida;
    salida.reserve(texto.size());
    for (size_t i = 0; i < texto.size();)
        salida.push_back(decodifica(texto, i));
    return salida;
}

std::string vk_host::utf16_a_utf8(std::u16string_view texto)
{
    std::string salida;
    utf16_a_utf8(texto, salida);
    return salida;
}

void vk_host::utf16_a_utf8(std::u16string_view texto, std::string& salida)
{
    salida.clear();
    // Only a first guess, as one unit may need three bytes; the string grows when it must.
    salida.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        const char32_t u = texto[i];
        // The pair is tested before the escape, because the second half of a real pair may lie in
        // U+DC80 to U+DCFF too.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 && texto[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, that is U+1F600.
            anade_utf8(salida, 0x10000 + ((u - 0xD800) << 10) + (texto[i + 1] - 0xDC00u));
            ++i;
        } else if (u >= escape_base + 0x80 && u <= escape_base + 0xFF) {
            salida.push_back(static_cast<char>(static_cast<unsigned char>(u - escape_base)));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Reached by a high surrogate without its partner and by U+DC00 to U+DC7F, which stand
            // for no escaped byte.
            anade_utf8(salida, 0xFFFD);
        } else {
            anade_utf8(salida, u);
        }
    }
}

// The tests run in order and the first that matches answers. The result is one code point for one,
// so folding never changes the length of a UTF-32 text.
char32_t vk_host::pliega_mayusculas(char32_t c)
{
    const auto entre = [c](char32_t desde, char32_t hasta) { return c >= desde && c <= hasta; };
    // Pairs where the capital is at the even code point, and where it is at the odd one.
    const auto par = [c] { return c | 1u; };
    // An odd 0x139 becomes 0x13A and an even value stays; par() does the opposite, taking 0x100 to
    // 0x101 by setting the low bit.
    const auto impar = [c] { return (c & 1u) != 0 ? c + 1 : c; };
    if (c < 0x80)
        return entre(U'A', U'Z') ? c + 0x20 : c;
    // 0xD7 is the multiplication sign, in the midst of the capitals.
    if (entre(0xC0, 0xDE) && c != 0xD7)
        return c + 0x20;
    // Must come before the ranges below, where par() would turn it into 0x131, the dotless i.
    if (c == 0x130) // capital I with dot: Turkish
        return U'i';
    if (c == 0x178)
        return 0xFF;
    if (entre(0x100, 0x137) || entre(0x14A, 0x177) || entre(0x1DE, 0x1EF) || entre(0x1F8, 0x21F) || entre(0x222, 0x233))
        return par();
    if (entre(0x139, 0x148) || entre(0x179, 0x17E) || entre(0x1CD, 0x1DC))
        return impar();
    if (c == 0x386)
        return 0x3AC;
    if (entre(0x388, 0x38A))
        return c + 0x25;
    if (c == 0x38C)
        return 0x3CC;
    if (c == 0x38E || c == 0x38F)
        return c + 0x3F;
    // 0x3A2 is no letter, and adding 0x20 would make it a final sigma.
    if (entre(0x391, 0x3AB) && c != 0x3A2)
        return c + 0x20;
    // Already lower case, but folded so that both small sigmas compare equal.
    if (c == 0x3C2) // final sigma
        return 0x3C3;
    if (entre(0x400, 0x40F))
        return c + 0x50;
    if (entre(0x410, 0x42F))
        return c + 0x20;
    if (entre(0x460, 0x481) || entre(0x48A, 0x4BF) || entre(0x4D0, 0x52F))
        return par();
    // This capital's small form lies at the end of the run, which shifts the pairs between them to
    // odd capitals.
    if (c == 0x4C0)
        return 0x4CF;
    if (entre(0x4C1, 0x4CE))
        return impar();
    if (entre(0x531, 0x556)) // Armenian
        return c + 0x30;
    if (entre(0x1E00, 0x1E95) || entre(0x1EA0, 0x1EFF))
        return par();
    if (c == 0x1E9E) // capital sharp s
        return 0xDF;
    if (entre(0xFF21, 0xFF3A))
        return c + 0x20;
    return c;
}

WCHAR* vk_host::copia_wide(std::u16string_view texto)
{
    // One unit more for the terminator. The caller owns the block, or gets null when there is no
    // memory.
    auto* copia = static_cast<WCHAR*>(qzarspy_nousar_malloc((texto.size() + 1) * sizeof(WCHAR)));
    if (copia == nullptr)
        return nullptr;
    std::memcpy(copia, texto.data(), texto.size() * sizeof(WCHAR));
    copia[texto.size()] = 0;
    return copia;
}

char* vk_host::copia_ansi(std::string_view texto)
{
    auto* copia = static_cast<char*>(qzarspy_nousar_malloc(texto.size() + 1));
    if (copia == nullptr)
        return nullptr;
    std::memcpy(copia, texto.data(), texto.size());
    copia[texto.size()] = 0;
    return copia;
}

WCHAR* glifora2_ANSI_a_UNICODE(const char* texto)
{
    // The temporary string lives until the copy is made, so the result does not depend on it.
    return texto == nullptr ? nullptr : vk_host::copia_wide(vk_host::utf8_a_utf16(texto));
}

char* glifora2_UNICODE_a_ANSI(const WCHAR* texto)
{
    return texto == nullptr ? nullptr : vk_host::copia_ansi(vk_host::utf16_a_utf8(texto));
}

void glifora2_destruye_UNICODE(WCHAR** texto)
{
    REQUIRE(texto != nullptr);
    vk_host::libera(*texto, vk_modulo, __LINE__);
    *texto = nullptr;
}

void glifora2_destruye_ANSI(char** texto)
{
    REQUIRE(texto != nullptr);
    vk_host::libera(*texto, vk_modulo, __LINE__);
    *texto = nullptr;
}

ArrCADENA_u glifora2_cadenas_ANSI_a_UNICODE(ArrCADENA textos)
{
    // A null array stays null, while an empty one gives a new empty array.
    if (textos == nullptr)
        return nullptr;
    const uint32_t n = arr_NumElemsCADENA(textos);
    ArrCADENA_u anchos = arr_CreaCADENA_u(0);
    for (uint32_t i = 0; i < n; ++i) {
        WCHAR* t = glifora2_ANSI_a_UNICODE(arr_GetCADENA(textos, i));
        // The address of t is passed and t is not freed here, unlike in the opposite conversion
        // below.
        arr_AppendCADENAOriginal_u(anchos, &t);
    }
    return anchos;
}

ArrCADENA glifora2_cadenas_UNICODE_a_ANSI(ArrCADENA_u textos)
{
    if (textos == nullptr)
        return nullptr;
    const uint32_t n = arr_NumElemsCADENA_u(textos);
    ArrCADENA ansi = arr_CreaCADENA(0);
    for (uint32_t i = 0; i < n; ++i) {
        char* t = glifora2_UNICODE_a_ANSI(arr_GetCADENA_u(textos, i));
        arr_AppendCADENA(ansi, t);
        // The text is freed on each turn, so the array must hold a copy of its own.
        glifora2_destruye_ANSI(&t);
    }
    return ansi;
}
