// Character classes that typed text is read by.
#pragma once

#include "platform/vk_types.h"

#include <string_view>

namespace vk {

/// An ASCII digit, '0' to '9', in a text of either width.
template <class C>
constexpr bool is_digit(C c)
{
    return c >= C{'0'} && c <= C{'9'};
}

/// Nothing but spaces and tabs, or nothing at all.
constexpr bool is_blank(std::u16string_view texto)
{
    return texto.find_first_not_of(u" \t") == std::u16string_view::npos;
}

/// The same for a text that may be missing: null counts as blank.
constexpr bool is_blank(const WCHAR* texto)
{
    return texto == nullptr || is_blank(std::u16string_view(texto));
}

} // namespace vk
