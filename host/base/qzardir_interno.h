// What the file functions of the base libraries share: the machine path of a
// wide text and the writing protection tests may set.
#pragma once

#include "platform/vk_types.h"

#include <optional>
#include <string>

namespace vk_host {

/// The machine path (UTF-8 bytes, invalid sequences restored) of a wide
/// path; nothing for null, the empty text and the "no path" backslash.
std::optional<std::string> ruta_maquina(const WCHAR* ruta);

/// True when a test protected `ruta` or a directory above it from writing.
bool escritura_protegida(const std::string& ruta);

} // namespace vk_host
