// Path syntax of the file modules: separators, roots, absolute paths,
// prefixes and sameness. Two rule sets exist; the one of the machine the
// library is built for is `rutas::locales()`, and both can be asked for by
// name, so that each is tested on any machine.
//
// Windows paths are handled exactly as the file panel has always handled
// them: "C:\Obras", both slashes separate, letter case never counts. POSIX
// paths join with '/', the root keeps its separator, and two paths that
// differ only in letter case name different directories when both exist.
//
// Everywhere the lone backslash is the "no path" value of the items that
// stand for no directory ("My PC", the network).
#pragma once

#include <string>
#include <string_view>

namespace vk::rutas {

enum class Sistema { windows, posix };

#if defined(_WIN32)
inline constexpr Sistema sistema_local = Sistema::windows;
#else
inline constexpr Sistema sistema_local = Sistema::posix;
#endif

/// The "no path" value.
inline constexpr std::u16string_view ruta_nula = u"\\";

/// Whether a directory exists; the POSIX rules ask it only about two paths
/// that differ in letter case alone.
using Existe = bool (*)(std::u16string_view ruta);

/// Whether the directory exists on this machine: what the panels hand to
/// the rules as their Existe.
bool existe_directorio(std::u16string_view ruta);

/// How two names compare: the same text, the same but for letter case, or
/// different. Under the Windows rules letter case never counts, so a match
/// is always `exacta`.
enum class Coincidencia { distinta, mayusculas, exacta };

class Reglas
{
public:
    constexpr explicit Reglas(Sistema sistema) : sistema_(sistema) {}

    constexpr Sistema sistema() const { return sistema_; }
    /// The separator written when joining.
    constexpr char16_t separador() const { return sistema_ == Sistema::windows ? u'\\' : u'/'; }
    /// Windows takes both slashes; POSIX only '/'.
    constexpr bool es_separador(char16_t c) const { return c == u'/' || (sistema_ == Sistema::windows && c == u'\\'); }
    /// The separators of a path's components, as one text.
    constexpr std::u16string_view separadores() const { return sistema_ == Sistema::windows ? u"\\/" : u"/"; }
    /// Drives are named by a letter and ':' (Windows), or are mount paths.
    constexpr bool unidades_por_letra() const { return sistema_ == Sistema::windows; }

    /// `base`, a separator and `nombre`. Under POSIX the separator is never
    /// doubled: the root "/" and a base ending in '/' take the name directly.
    std::u16string une(std::u16string_view base, std::u16string_view nombre) const;
    /// Two leading backslashes (Windows only).
    bool es_unc(std::u16string_view ruta) const;
    /// A path that names a place whatever the current directory.
    bool es_absoluta(std::u16string_view ruta) const;
    /// A drive's root ("C:", "C:\") or "/".
    bool es_raiz(std::u16string_view ruta) const;
    /// One trailing separator fewer, as the quick-access list keeps its
    /// entries: under Windows one backslash, then one '/', are removed; under
    /// POSIX one '/', except from the root.
    std::u16string_view sin_separador_final(std::u16string_view ruta) const;
    /// One leading separator fewer, as the unfolding walk eats the rest of a
    /// path: under Windows one backslash, then one '/'; under POSIX one '/'.
    std::u16string_view sin_separadores_iniciales(std::u16string_view ruta) const;
    /// How two names or paths compare, letter case counting under POSIX only.
    Coincidencia compara(std::u16string_view a, std::u16string_view b) const;
    /// The same directory. Under POSIX paths that differ only in letter case
    /// are the same unless both exist.
    bool misma_ruta(std::u16string_view a, std::u16string_view b, Existe existe) const;
    /// `prefijo` names `ruta` or a directory above it: it matches the start
    /// of `ruta` and ends there at a separator boundary, so "X/ob" is no
    /// prefix of "X/ob2". Letter case as in misma_ruta.
    bool es_prefijo(std::u16string_view prefijo, std::u16string_view ruta, Existe existe) const;
    /// A start directory that names its place by itself: under Windows one
    /// holding ':' or two backslashes anywhere, as the directory dialog has
    /// always read it; under POSIX an absolute path. Others lie on the
    /// program's drive.
    bool es_completa(std::u16string_view ruta) const;
    /// The drive a program runs from, given the program's path: "C:" under
    /// Windows, "/" under POSIX.
    std::u16string disco_de_programa(std::u16string_view ruta_programa) const;

private:
    Sistema sistema_;
};

/// The rules of the machine the library is built for.
constexpr Reglas locales()
{
    return Reglas{sistema_local};
}

/// Letter case ignored (the platform's folding, beyond ASCII).
bool iguales_sin_mayusculas(std::u16string_view a, std::u16string_view b);
/// The extension of a name: from its last point on, the point included; ""
/// when it has no point.
std::u16string_view extension(std::u16string_view nombre);

} // namespace vk::rutas
