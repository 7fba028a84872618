// Drawing receivers and what they draw with.
#pragma once

#include "../vk_types.h"

/// What a drawing receiver draws on, lent for the paint event.
struct DatosGraficos_t;

/// A drawing receiver; it owns the block. A component with drawing receivers
/// paints its background colour and then only what they draw.
ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t reservado);
/// Adds a drawing receiver to the component, which owns it. Receivers run in
/// order of addition on every paint.
void comp_setReceptorDibujo(Componente_t* comp, ReceptorDibujo_t* receptor);
/// The graphic data of a paint event.
DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento);
/// Fills the rectangle from (x1, y1) up to, not including, (x2, y2) with
/// `rgb` (0xRRGGBB).
void datgraf_dibujaRectanguloRelleno(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     uint32_t rgb);

/// The component's rectangle in its own pixels: left and top are 0, right
/// and bottom its width and height.
void comp_getCoordenadas(Componente_t* comp, int32_t* izquierda, int32_t* arriba, int32_t* derecha, int32_t* abajo);
/// Styles beyond the common ones.
namespace vk_estilo_adicional {
/// The component covers all its area when it paints: nothing is erased first.
inline constexpr uint32_t opaco = 1;
} // namespace vk_estilo_adicional
void comp_set_estilo_adicional(Componente_t* comp, uint32_t estilo);
