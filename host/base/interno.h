// What the base libraries share among themselves and show nobody else: the
// reader of the environment, the size-less release of texts, records of the
// host's own and the Unicode helpers.
#pragma once

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/vk_types.h"

#include <new>
#include <string>
#include <string_view>
#include <utility>

namespace vk_host {

/// The environment, which the host reads here only, so that every switch of
/// it is one that docs/platform.md lists among the seams. The value of
/// `nombre`, lent; null when it is not set.
const char* entorno(const char* nombre);
/// `nombre` is set to a whole number other than 0 (written as in C, so 0x1
/// counts); unset, empty or not a number reads as off.
bool entorno_activo(const char* nombre);

/// Frees a tracked block whatever its size: texts are freed so, because a
/// caller may have shortened one and its length no longer tells its size.
/// An address that is not a live block is an internal error of
/// `modulo`/`linea` and nothing is freed.
void libera(void* bloque, const char* modulo, int linea);

/// A record of the host's own from the tracked allocator, so that a handle
/// the caller forgets shows up in the live count.
template <class T, class... A>
T* crea(A&&... argumentos);

template <class T>
void destruye(T** registro);

/// A tracked copy of a text of either kind, terminated.
WCHAR* copia_wide(std::u16string_view texto);
char* copia_ansi(std::string_view texto);

/// UTF-8 to UTF-16 and back. A byte that is not part of valid UTF-8 becomes
/// the lone surrogate U+DC80 + byte and goes back to the same byte; any other
/// lone surrogate becomes U+FFFD.
std::u16string utf8_a_utf16(std::string_view texto);
std::string utf16_a_utf8(std::u16string_view texto);
/// The same into `salida`, whose room is kept from one call to the next.
void utf8_a_utf16(std::string_view texto, std::u16string& salida);
void utf16_a_utf8(std::u16string_view texto, std::string& salida);
/// The code points of a UTF-8 text, invalid bytes escaped as above.
std::u32string utf8_a_utf32(std::string_view texto);

/// Simple case folding: the lower-case form of a letter of the Latin, Greek
/// and Cyrillic alphabets (and the full-width Latin letters); any other code
/// point unchanged.
char32_t pliega_mayusculas(char32_t c);

/// Reads a number at the start of `texto`, after blanks: an optional sign,
/// digits with a point or a comma for the decimals (`con_decimales`) and an
/// optional exponent. Gives the characters read (0 when there is no number)
/// and the value, which may be infinite for a huge number.
size_t lee_numero(std::u16string_view texto, bool con_decimales, double& valor);

/// The text of a message in slot `idioma` without its prefix; an
/// out-of-range slot is an internal error and gives the English text.
const WCHAR* texto_de_mensaje(vk_func_mensaje_t builder, uint32_t idioma);

/// Confines what the host writes on the machine (files, directories,
/// removals) to `raiz` and below, as though every other place were
/// write-protected; the empty text lifts it. For tests whose user types any
/// path at all.
void confina_escritura(std::string_view raiz);

/// What the host does on the machine that a test can make fail.
enum class Operacion : uint8_t {
    /// Each write of bytes to a file being saved.
    escritura,
    /// Each saved file put in the place of the old one.
    renombrado,
    /// Each directory made.
    directorio,
};

/// Makes the `n`th `operacion` of the host from now on (1: the next one),
/// and every one after it, fail with `error` (ENOSPC for a full disk, EACCES
/// for a refused permission), as the machine would; `n` 0 lifts it. For
/// tests of what a failed save leaves on disk.
void falla_en(Operacion operacion, uint32_t n, int error);

/// How long, in milliseconds, consecutive calls about one file may share
/// its open (50 unless a test sets it); with 0 no call answers from the
/// open an earlier one left.
void vida_fichero_consultado(uint32_t milisegundos);

} // namespace vk_host

template <class T, class... A>
T* vk_host::crea(A&&... argumentos)
{
    void* memoria = qzarspy_nousar_malloc(sizeof(T));
    if (memoria == nullptr)
        return nullptr;
    return new (memoria) T{std::forward<A>(argumentos)...};
}

template <class T>
void vk_host::destruye(T** registro)
{
    if (*registro == nullptr)
        return;
    (*registro)->~T();
    void* memoria = *registro;
    qzarspy_nousar_free_pp(&memoria, sizeof(T));
    *registro = nullptr;
}
