// The file panel's own icons and messages. An icon is identified by its
// builder; its resource name ("1", "e") is what the image loader is given.
#pragma once

#include "support/icon.h"

/// Resource "1", a hard disk: drives of kinds 0 to 4; 16 px, 4 and 8 bits.
VK_ICON_DECLARE(pnlfich_icono_recurso_unidad_1, datos_pnlfich_icono_recurso_unidad_1);
/// Resource "2", a removable disk: drives of kind 7; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_unidad_2, datos_pnlfich_icono_recurso_unidad_2);
/// Resource "3", an optical disc: drives of kinds 5, 6 and 9; 16 px, 4 and 8 bits.
VK_ICON_DECLARE(pnlfich_icono_recurso_unidad_3, datos_pnlfich_icono_recurso_unidad_3);
/// Resource "4", a memory stick: drives of kind 8; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_unidad_4, datos_pnlfich_icono_recurso_unidad_4);
/// Resource "5", a server: network items of kind 7; 16 px, 4 and 8 bits.
VK_ICON_DECLARE(pnlfich_icono_recurso_red_5, datos_pnlfich_icono_recurso_red_5);
/// Resource "6", a computer: "My PC"; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_mi_pc, datos_pnlfich_icono_recurso_mi_pc);
/// Resource "7", a globe on a stand: the network neighbourhood; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_entorno_red, datos_pnlfich_icono_recurso_entorno_red);
/// Resource "8", a shared folder: network units; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_red_8, datos_pnlfich_icono_recurso_red_8);
/// Resource "9", two linked computers: network domains; 32 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_red_9, datos_pnlfich_icono_recurso_red_9);
/// Resource "a", a desktop; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_escritorio, datos_pnlfich_icono_recurso_escritorio);
/// Resource "b", a folder holding a document: the documents directory; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_mis_documentos, datos_pnlfich_icono_recurso_mis_documentos);
/// Resource "d", a star: quick access; 16 px.
VK_ICON_DECLARE(pnlfich_icono_recurso_acceso_rapido, datos_pnlfich_icono_recurso_acceso_rapido);
/// Resource "desplegar", a downward chevron: the recent directories; 16 px, 4 bits.
VK_ICON_DECLARE(pnlfich_icono_recurso_desplegar, datos_pnlfich_icono_recurso_desplegar);
/// Resource "e", a folder; 16 px, 24 bits.
VK_ICON_DECLARE(pnlfich_icono_recurso_carpeta, datos_pnlfich_icono_recurso_carpeta);

namespace vk::pnlfich {

registro_mensaje_t* msg_pnlfich_mi_pc(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnlfich_acceso_rapido(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnlfich_escritorio(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnlfich_mis_documentos(registro_mensaje_t* registro);
registro_mensaje_t* msg_pnlfich_entorno_red(registro_mensaje_t* registro);

} // namespace vk::pnlfich
