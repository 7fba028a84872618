// The desktop the toolkit shows its dialogs on.
#pragma once

#include "../vk_types.h"

/// The work area of the desktop (the screen less its panels), in pixels. Any
/// pointer may be null.
void toolkit_get_coordenadas_escritorio(int32_t* x, int32_t* y, uint32_t* ancho, uint32_t* alto);
/// Makes the toolkit answer a work area of this size at (0, 0), for tests;
/// 0 by 0 answers the real desktop again.
void toolkit_set_escritorio_prueba(uint32_t ancho, uint32_t alto);
/// The screen's resolution in dots per inch, across and down: 96 at the
/// desktop's normal scale. Either pointer may be null.
void toolkit_resolucion_de_pantalla(uint32_t* horizontal, uint32_t* vertical);
/// Makes the toolkit answer this resolution both ways, for tests; 0 answers
/// the real screen's again.
void toolkit_set_resolucion_prueba(uint32_t ppp);
