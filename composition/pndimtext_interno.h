// The line breaking of the self-wrapping texts, for the module's tests.
#pragma once

#include "platform/vk_types.h"

#include <string>
#include <vector>

namespace vk::pndimtext {
/// The lines of `texto` in the font `tipo_letra` within `ancho` pixels: each
/// paragraph on its own, broken after its last space that still fits, or
/// before the first character that does not. A character wider than the
/// line is a line of its own; a surrogate pair is never split.
std::vector<std::u16string> pndimtext_parte_texto(const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho);
} // namespace vk::pndimtext
