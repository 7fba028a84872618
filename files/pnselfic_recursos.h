// The file-name fields' messages.
#pragma once

#include "platform/vk_types.h"

namespace vk::pnselfic {

registro_mensaje_t* msg_pnselfic_no_se_puede_escribir(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_nombre_no_valido(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_abrir(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_no_existe_fichero(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_no_existe_directorio(registro_mensaje_t* registro);
/// A format with one directory.
registro_mensaje_t* msg_pnselfic_crear_directorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_archivos(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_guardar_como(registro_mensaje_t* registro);
/// A format with one path.
registro_mensaje_t* msg_pnselfic_sobreescribir(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnselfic_nombre_incorrecto(registro_mensaje_t* registro);

} // namespace vk::pnselfic
