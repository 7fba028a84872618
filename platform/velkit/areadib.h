// Drawing areas: components the caller paints through drawing receivers
// (datgraf.h); their mouse events go to mouse receivers (raton.h).
#pragma once

#include "../vk_types.h"

/// An area of a natural size in pixels, painted by its drawing receivers.
Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto);
