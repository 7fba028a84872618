// Facts about the running process and its environment.
#pragma once

#include "vk_types.h"

/// 1 in a 64-bit process.
qzbool machine_es_imagen_de_64bits();
/// 1 when the process runs in the maker's test environment.
qzbool env_esta_definido_ENPRUEBA();
