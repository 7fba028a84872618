/*
 * Defines the directory dialog's create-directory icon and its texts, each in a Spanish and an
 * English wording. The names match the accessors declared in the header, and users hand over the
 * accessor itself rather than a string, as the drive panel does with msg_pnseldir_unidad for its
 * default title.
 */
#include "files/pnseldir_recursos.h"

#include "support/message.h"

VK_ICON(pnseldir_icono_recurso_crear_directorio, pnseldir_datos_icono_recurso_crear_directorio, pnseldir_0)

namespace vk::pnseldir {

// Both wordings of msg_pnseldir_no_existe_crear carry exactly one %s, for the directory. A new
// wording has to keep that single placeholder, because the same argument is formatted whichever
// language is in use.
VK_MESSAGE(msg_pnseldir_directorio_actual, "pnseldir.msg", 4, 138903,
           {.es = u"Directorio actual:", .en = u"Current directory:"})
VK_MESSAGE(msg_pnseldir_seleccione_directorio, "pnseldir.msg", 52, 138904,
           {.es = u"Seleccione directorio:", .en = u"Select directory:"})
VK_MESSAGE(msg_pnseldir_crear_directorio, "pnseldir.msg", 100, 138905,
           {.es = u"Crear directorio", .en = u"Create directory"})
VK_MESSAGE(msg_pnseldir_nombre_directorio, "pnseldir.msg", 148, 138906,
           {.es = u"Nombre directorio:", .en = u"Directory name:"})
VK_MESSAGE(msg_pnseldir_ya_existe, "pnseldir.msg", 196, 138907,
           {.es = u"Ya existe un fichero o directorio con ese nombre.",
            .en = u"There is already a file or directory with this name."})
VK_MESSAGE(msg_pnseldir_crear_nuevo_directorio, "pnseldir.msg", 245, 138908,
           {.es = u"Crear nuevo directorio", .en = u"Create new directory"})
VK_MESSAGE(msg_pnseldir_nombre_incorrecto, "pnseldir.msg", 293, 138909,
           {.es = u"El nombre de directorio es incorrecto.", .en = u"The directory name is incorrect."})
VK_MESSAGE(msg_pnseldir_directorio_instalacion, "pnseldir.msg", 341, 138910,
           {.es = u"Directorio de instalación", .en = u"Installation directory"})
VK_MESSAGE(msg_pnseldir_no_existe_crear, "pnseldir.msg", 389, 138911,
           {.es = u"El directorio '%s' no existe. ¿Desea crearlo?",
            .en = u"Directory '%s' does not exist. Do you want to create it?"})
VK_MESSAGE(msg_pnseldir_unidad, "pnseldir.msg", 438, 30577, {.es = u"Unidad", .en = u"Drive"})

} // namespace vk::pnseldir
