// Drawing areas: components whose drawing receivers paint all they show.
#pragma once

#include "../vk_types.h"

/// A drawing area of `ancho` by `alto` pixels inside its border, with a thin
/// sunken border (comp_setBorde(area, 0) takes it away) and the background
/// of its parent. No layout stretches it beyond that size (in a larger cell
/// it sits centred); it may shrink only to the smallest size set with
/// areadib_setAnchoMinimo, and not at all without one. Drawing receivers
/// (comp_setReceptorDibujo) paint it, within its border; a picture set with
/// comp_setIcono is kept for them to draw.
Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto);
/// The area's background is filled with `rgb` (0xRRGGBB) before its
/// receivers paint.
void areadib_colorDeFondoRGB(Componente_t* area, uint32_t rgb);
/// The area fills no background: whatever lies behind shows wherever its
/// receivers draw nothing.
void areadib_sinColorDeFondo(Componente_t* area);
/// The smallest size the layout may give the area inside its border; its
/// natural size grows to it when smaller.
void areadib_setAnchoMinimo(Componente_t* area, uint32_t ancho, uint32_t alto);
