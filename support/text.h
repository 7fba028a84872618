// Owners of temporary texts: converted twins, copies and formatted messages,
// and the two ways of copying a text that may be null.
#pragma once

#include "support/memory.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"

namespace vk {

/// Frees a wide text of the base allocator.
inline void destroy_text(WCHAR** texto)
{
    widestr_nousar_destruye(texto, "vormika", __LINE__);
}

/// Takes over a wide text of the base allocator (a copy, a formatted
/// message) and frees it at the end of the scope.
using OwnedWide = Owned<WCHAR*, &destroy_text, const WCHAR*>;
/// The same for an ANSI text, freed with qzarstr_destruye.
using OwnedAnsi = Owned<char*, &qzarstr_destruye, const char*>;

/// The destructor the toolkit calls for an ANSI text tied to a component
/// (wide texts use widestr_fun_destruye).
inline void destroy_tied_ansi(void** texto)
{
    qzarstr_destruye(reinterpret_cast<char**>(texto));
}

/// A wide copy of an ANSI text for the length of a call:
///     pnpanel_append_solapa_u(Wide{titulo}, panel, tab);
class Wide : public Owned<WCHAR*, &glifora2_destruye_UNICODE, const WCHAR*>
{
public:
    explicit Wide(const char* ansi) : Owned(glifora2_ANSI_a_UNICODE(ansi)) {}
};

/// An ANSI copy of a wide text for the length of a call.
class Ansi : public Owned<char*, &glifora2_destruye_ANSI, const char*>
{
public:
    explicit Ansi(const WCHAR* wide) : Owned(glifora2_UNICODE_a_ANSI(wide)) {}
};

/// A new copy of `texto` (freed with widestr_nousar_destruye); null for null.
inline WCHAR* copy_or_null(const WCHAR* texto)
{
    return widestr_nousar_copia(texto, "vormika", __LINE__);
}

/// A new copy of `texto` (freed with widestr_nousar_destruye); a null text
/// gives an empty one.
inline WCHAR* copy_or_empty(const WCHAR* texto)
{
    return widestr_nousar_copia(texto != nullptr ? texto : u"", "vormika", __LINE__);
}

/// A message formatted with copiaforu_nousar_formatea, freed at scope end.
template <class... A>
OwnedWide formatted(const WCHAR* formato, A... argumentos)
{
    return OwnedWide{copiaforu_nousar_formatea(formato, argumentos...)};
}

} // namespace vk
