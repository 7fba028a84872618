// What the text-file editor shares with the compile button.
#pragma once

#include "support/icon.h"

#include "platform/vk_types.h"

#include <string>

/// The path of the check tool: the environment variable VORMIKA_PATH_TREBONIX
/// when set, else the build's setting.
std::string compedit_path_herramienta();

/// Resource "compilar", a page with a green arrow; 16 px, 4 bits.
VK_ICON_DECLARE(compedit_icono_recurso_compilar, compedit_datos_icono_recurso_compilar);

/// The type tag of the editor's record, and its destructor for a tie.
const char* edfictxt_tipo_edicion();
void edfictxt_destruye_atado(void** dato);
