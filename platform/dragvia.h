// Dragging files out of the application to another program or a folder.
#pragma once

#include "vk_types.h"

/// Drags the existing file `ruta` out as a file URL, offered as a copy, and
/// returns when the drop is over; 1 when a target took it.
qzbool dragcom_fichero_creando_copia(const WCHAR* ruta);
/// The same, offered as a link (a shortcut to the file).
qzbool dragcom_fichero_creando_acceso_directo(const WCHAR* ruta);

/// How a drag offers its file.
namespace vk_accion_drag {
inline constexpr uint32_t copia = 0;
inline constexpr uint32_t enlace = 1;
} // namespace vk_accion_drag

/// Seam: from now on a drag hands what it carries to `intercepta` instead of
/// running the platform's drag loop: the data as the drop target would read
/// it ("text/uri-list", ANSI) and the vk_accion_drag offered; the answer is
/// what the drag returns. Null restores the real drag.
using dragcom_func_prueba_t = qzbool (*)(const char* lista_uri, uint32_t accion);
void dragcom_prueba_intercepta(dragcom_func_prueba_t intercepta);
