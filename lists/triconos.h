// The composite icons of the three-level data panel: the level pictures side
// by side with a double arrow between them, or with a star or a cross drawn
// over them. Each returns a new image, which belongs to the caller or to the
// button it is handed to; null, after an internal error, when a part is
// missing.
#pragma once

#include "support/icon.h"

namespace vk::triconos {

/// Program, double arrow, user.
Imagen_t* triconos_icono_programa_usuario();
/// Program, double arrow, project.
Imagen_t* triconos_icono_programa_obra();
/// User, double arrow, project.
Imagen_t* triconos_icono_usuario_obra();
/// The user or project picture with a star over it: create.
Imagen_t* triconos_icono_usuario_con_estrella();
Imagen_t* triconos_icono_obra_con_estrella();
/// The user or project picture with a cross over it: delete.
Imagen_t* triconos_icono_usuario_con_aspa();
Imagen_t* triconos_icono_obra_con_aspa();

} // namespace vk::triconos

/// The overlays: a yellow star and a red cross in the upper right quarter of
/// 16 by 16 pixels, and a red double-headed arrow of 12 by 16.
VK_ICON_DECLARE(triconos_icono_recurso_estrella, triconos_descriptor_icono_estrella);
VK_ICON_DECLARE(triconos_icono_recurso_aspa, triconos_descriptor_icono_aspa);
VK_ICON_DECLARE(triconos_icono_recurso_doble_flecha, triconos_descriptor_icono_doble_flecha);
