// The address rule of the IPv4 entry, for the module's own use and its tests.
#pragma once

#include "platform/vk_types.h"

namespace vk::edit {
/// 1 for the empty text and for a dotted IPv4 address written without
/// leading zeros, signs or blanks; 0 for anything else, null included.
qzbool i_es_una_direccion_ip_valida(const char* texto);
qzbool i_es_una_direccion_ip_valida_u(const WCHAR* texto);
} // namespace vk::edit
