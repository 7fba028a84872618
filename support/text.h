// Owners of temporary texts: converted twins, copies and formatted messages.
#pragma once

#include "platform/glifora2.h"
#include "platform/qzarstr.h"

#include <utility>

namespace vk {

/// A wide copy of an ANSI text for the length of a call:
///     pnpanel_append_solapa_u(Wide{titulo}, panel, tab);
class Wide
{
public:
    explicit Wide(const char* ansi) : texto_(glifora2_ANSI_a_UNICODE(ansi)) {}
    Wide(const Wide&) = delete;
    Wide& operator=(const Wide&) = delete;
    ~Wide() { glifora2_destruye_UNICODE(&texto_); }
    operator const WCHAR*() const { return texto_; }
    const WCHAR* get() const { return texto_; }

private:
    WCHAR* texto_;
};

/// An ANSI copy of a wide text for the length of a call.
class Ansi
{
public:
    explicit Ansi(const WCHAR* wide) : texto_(glifora2_UNICODE_a_ANSI(wide)) {}
    Ansi(const Ansi&) = delete;
    Ansi& operator=(const Ansi&) = delete;
    ~Ansi() { glifora2_destruye_ANSI(&texto_); }
    operator const char*() const { return texto_; }
    const char* get() const { return texto_; }

private:
    char* texto_;
};

/// Takes over a wide text of the base allocator (a copy, a formatted
/// message) and frees it at the end of the scope.
class OwnedWide
{
public:
    OwnedWide() = default;
    explicit OwnedWide(WCHAR* texto) : texto_(texto) {}
    OwnedWide(OwnedWide&& otro) noexcept : texto_(std::exchange(otro.texto_, nullptr)) {}
    OwnedWide& operator=(OwnedWide&& otro) noexcept
    {
        std::swap(texto_, otro.texto_);
        return *this;
    }
    ~OwnedWide() { widestr_nousar_destruye(&texto_, "vormika", __LINE__); }
    operator const WCHAR*() const { return texto_; }
    const WCHAR* get() const { return texto_; }
    /// Gives the text up to the caller.
    WCHAR* release() { return std::exchange(texto_, nullptr); }

private:
    WCHAR* texto_ = nullptr;
};

/// A message formatted with copiaforu_nousar_formatea, freed at scope end.
template <class... A>
OwnedWide formatted(const WCHAR* formato, A... argumentos)
{
    return OwnedWide{copiaforu_nousar_formatea(formato, argumentos...)};
}

} // namespace vk
