// The directory dialog's own icon and messages.
#pragma once

#include "support/icon.h"

inline constexpr const char* vk_modulo_pnseldir = "pnseldir (VORMIKA.DLL)";

/// Resource "0", a folder with a plus: the create-directory button; 16 px, 4 bits.
VK_ICON_DECLARE(pnseldir_icono_recurso_crear_directorio, pnseldir_datos_icono_recurso_crear_directorio);

namespace vk::pnseldir {

registro_mensaje_t* msg_pnseldir_directorio_actual(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_seleccione_directorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_crear_directorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_nombre_directorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_ya_existe(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_crear_nuevo_directorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_nombre_incorrecto(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_directorio_instalacion(registro_mensaje_t* registro);
/// A format with one directory.
registro_mensaje_t* msg_pnseldir_no_existe_crear(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnseldir_unidad(registro_mensaje_t* registro);

} // namespace vk::pnseldir
