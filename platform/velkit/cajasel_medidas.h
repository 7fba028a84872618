// Measures of a drop-down: its smallest width and how many entries its list
// shows when unfolded.
#pragma once

#include "../vk_types.h"

struct CajaSeleccion_t;

/// The drop-down is at least `pixeles` pixels wide.
void cajasel_setAnchoMinimo(CajaSeleccion_t* caja, uint32_t pixeles);
/// The unfolded list shows at most `lineas` entries at once and scrolls
/// through the rest.
void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas);
