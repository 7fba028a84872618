// Messages in a language the caller chooses, for dialogs shown in another
// language than the process's.
#include "platform/mensora.h"

#include "host/base/interno.h"

const WCHAR* mensorau_obtener_mensaje(vk_func_mensaje_t builder, uint32_t idioma)
{
    return vk_host::texto_de_mensaje(builder, idioma);
}
