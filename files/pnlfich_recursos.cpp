/*
 * Defines the file panel's icons and its translated texts, which the panel's other code reaches
 * through the functions declared in the header. An icon's builder is handed to the image loader
 * together with its resource name, and a message function is handed to the call that returns the
 * text in the current language. The quick-access screen uses both kinds: the star icon for its
 * button and the "Quick access" text for its heading.
 */
#include "files/pnlfich_recursos.h"

#include "support/message.h"

// The first two names repeat the header's declaration of the icon. The icons stay outside the
// namespace because the header declares them there.
VK_ICON(pnlfich_icono_recurso_unidad_1, datos_pnlfich_icono_recurso_unidad_1, pnlfich_1)
VK_ICON(pnlfich_icono_recurso_unidad_2, datos_pnlfich_icono_recurso_unidad_2, pnlfich_2)
VK_ICON(pnlfich_icono_recurso_unidad_3, datos_pnlfich_icono_recurso_unidad_3, pnlfich_3)
VK_ICON(pnlfich_icono_recurso_unidad_4, datos_pnlfich_icono_recurso_unidad_4, pnlfich_4)
VK_ICON(pnlfich_icono_recurso_red_5, datos_pnlfich_icono_recurso_red_5, pnlfich_5)
VK_ICON(pnlfich_icono_recurso_mi_pc, datos_pnlfich_icono_recurso_mi_pc, pnlfich_6)
VK_ICON(pnlfich_icono_recurso_entorno_red, datos_pnlfich_icono_recurso_entorno_red, pnlfich_7)
VK_ICON(pnlfich_icono_recurso_red_8, datos_pnlfich_icono_recurso_red_8, pnlfich_8)
VK_ICON(pnlfich_icono_recurso_red_9, datos_pnlfich_icono_recurso_red_9, pnlfich_9)
VK_ICON(pnlfich_icono_recurso_escritorio, datos_pnlfich_icono_recurso_escritorio, pnlfich_a)
VK_ICON(pnlfich_icono_recurso_mis_documentos, datos_pnlfich_icono_recurso_mis_documentos, pnlfich_b)
VK_ICON(pnlfich_icono_recurso_acceso_rapido, datos_pnlfich_icono_recurso_acceso_rapido, pnlfich_d)
VK_ICON(pnlfich_icono_recurso_desplegar, datos_pnlfich_icono_recurso_desplegar, pnlfich_desplegar)
VK_ICON(pnlfich_icono_recurso_carpeta, datos_pnlfich_icono_recurso_carpeta, pnlfich_e)

namespace vk::pnlfich {

// These stand inside vk::pnlfich to match the header's declarations; elsewhere they would define
// other functions.
VK_MESSAGE(msg_pnlfich_mi_pc, "pnlfich.msg", 282, 138328, {.es = u"Mi PC", .en = u"My PC"})
VK_MESSAGE(msg_pnlfich_acceso_rapido, "pnlfich.msg", 4, 287492, {.es = u"Acceso rápido", .en = u"Quick access"})
VK_MESSAGE(msg_pnlfich_escritorio, "pnlfich.msg", 140, 138325, {.es = u"Escritorio", .en = u"Desktop"})
VK_MESSAGE(msg_pnlfich_mis_documentos, "pnlfich.msg", 186, 138326, {.es = u"Mis documentos", .en = u"My documents"})
VK_MESSAGE(msg_pnlfich_entorno_red, "pnlfich.msg", 42, 138323, {.es = u"Entorno de red", .en = u"Network neighborhood"})

} // namespace vk::pnlfich
