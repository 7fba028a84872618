// How many entries a drop-down's list shows when unfolded.
#pragma once

#include "../vk_types.h"

struct CajaSeleccion_t;

/// The unfolded list shows at most `lineas` entries at once and scrolls
/// through the rest.
void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas);
