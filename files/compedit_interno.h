// What the text-file editor shares with the compile button.
#pragma once

#include "support/icon.h"

#include "platform/vk_types.h"

#include <string>

namespace vk::compedit {
/// The path of the check tool: the environment variable VORMIKA_PATH_TREBONIX
/// when set, else the build's setting.
std::string path_herramienta();
} // namespace vk::compedit

/// Resource "compilar", a page with a green arrow; 16 px, 4 bits.
VK_ICON_DECLARE(compedit_icono_recurso_compilar, compedit_datos_icono_recurso_compilar);

namespace vk::edfictxt {
/// The type tag of the editor's record, and its destructor for a tie.
const char* tipo_edicion();
void destruye_atado(void** dato);
} // namespace vk::edfictxt
