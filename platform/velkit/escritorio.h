// The desktop the toolkit shows its dialogs on.
#pragma once

#include "../vk_types.h"

/// The work area of the desktop (the screen less its panels), in pixels. Any
/// pointer may be null.
void toolkit_get_coordenadas_escritorio(int32_t* x, int32_t* y, uint32_t* ancho, uint32_t* alto);
/// Makes the toolkit answer a work area of this size at (0, 0), for tests;
/// 0 by 0 answers the real desktop again.
void toolkit_set_escritorio_prueba(uint32_t ancho, uint32_t alto);
