// Messages in a language chosen by the caller.
#pragma once

#include "vk_types.h"

/// The text of the record in slot `idioma`, without its id prefix. Owned by
/// the message library.
const WCHAR* mensorau_obtener_mensaje(vk_func_mensaje_t builder, uint32_t idioma);
