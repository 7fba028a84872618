// The shared messages of the catalogues "botones.msg" and "entorno.msg".
#pragma once

#include "platform/vk_types.h"

registro_mensaje_t* msg_botones_aceptar(registro_mensaje_t* registro);
registro_mensaje_t* msg_botones_cancelar(registro_mensaje_t* registro);
registro_mensaje_t* msg_botones_salir(registro_mensaje_t* registro);
registro_mensaje_t* msg_botones_si(registro_mensaje_t* registro);
registro_mensaje_t* msg_botones_no(registro_mensaje_t* registro);
registro_mensaje_t* msg_botones_buscar(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_copiar(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_borrar(registro_mensaje_t* registro);
/// "The directory %s does not exist. Would you like to create it?"
registro_mensaje_t* msg_entorno_directorio_no_existe(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_editar(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_asignar(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_anadir(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_datos_obra(registro_mensaje_t* registro);
registro_mensaje_t* msg_entorno_imagenes(registro_mensaje_t* registro);
