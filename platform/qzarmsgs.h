// Localized messages, identified by their builder function.
#pragma once

#include "vk_types.h"

/// The text of one of the calling module's own messages in the current
/// language, without its id prefix. The message library owns it.
const WCHAR* nousar_msglocal_original_u(vk_func_mensaje_t builder);
/// The same for the shared catalogues.
const WCHAR* nousar_original_u(vk_func_mensaje_t builder);
/// The current language slot.
uint32_t msidioma_dame_idioma();
/// Sets the current language slot (applications and tests).
void msidioma_set_idioma(uint32_t idioma);
