// Drawing areas: components the caller paints through drawing receivers
// (datgraf.h); their mouse events go to mouse receivers (raton.h).
#pragma once

#include "../vk_types.h"

/// An area of a natural size in pixels, painted by its drawing receivers.
Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto);
/// The area fills no background: whatever lies behind shows wherever its
/// receivers draw nothing.
void areadib_sinColorDeFondo(Componente_t* area);
/// The smallest size the layout may give the area; its natural size grows to
/// it when smaller.
void areadib_setAnchoMinimo(Componente_t* area, uint32_t ancho, uint32_t alto);
