#include "files/pnselfic_recursos.h"

#include "support/message.h"

namespace vk::pnselfic {

VK_MESSAGE(msg_pnselfic_no_se_puede_escribir, "pnselfic.msg", 4, 138921,
           {.es = u"No se puede escribir en este fichero. Es posible que el fichero esté siendo usado por otra "
                  u"aplicación o bien que no tenga permiso de escritura sobre este directorio.",
            .en = u"It is not possible to save this file. It may be that it is being used by another application or "
                  u"you do not have sufficient privileges to write to this directory."})
VK_MESSAGE(msg_pnselfic_nombre_no_valido, "pnselfic.msg", 86, 138922,
           {.es = u"El texto introducido no es un nombre de fichero válido",
            .en = u"The text entered is not a valid filename"})
VK_MESSAGE(msg_pnselfic_abrir, "pnselfic.msg", 134, 138923, {.es = u"Abrir", .en = u"Open"})
VK_MESSAGE(msg_pnselfic_no_existe_fichero, "pnselfic.msg", 184, 138924,
           {.es = u"El fichero no existe", .en = u"The file does not exist"})
VK_MESSAGE(msg_pnselfic_no_existe_directorio, "pnselfic.msg", 232, 203325,
           {.es = u"El directorio no existe.", .en = u"Directory does not exist."})
VK_MESSAGE(msg_pnselfic_crear_directorio, "pnselfic.msg", 270, 138911,
           {.es = u"El directorio '%s' no existe. ¿Desea crearlo?",
            .en = u"Directory '%s' does not exist. Do you want to create it?"})
VK_MESSAGE(msg_pnselfic_archivos, "pnselfic.msg", 317, 138926, {.es = u"Archivos", .en = u"Files"})
VK_MESSAGE(msg_pnselfic_guardar_como, "pnselfic.msg", 365, 74969, {.es = u"Guardar como", .en = u"Save as"})
VK_MESSAGE(msg_pnselfic_sobreescribir, "pnselfic.msg", 413, 138928,
           {.es = u"Ya existe el fichero %s. ¿Desea sobreescribirlo?",
            .en = u"%s This file already exists. Would you like to overwrite?"})
VK_MESSAGE(msg_pnselfic_nombre_incorrecto, "pnselfic.msg", 463, 74780,
           {.es = u"El nombre del fichero es incorrecto", .en = u"The name of the file is incorrect"})

} // namespace vk::pnselfic
