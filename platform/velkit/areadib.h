// Drawing areas: components the caller paints, and the mouse receivers of any
// component.
#pragma once

#include "../vk_types.h"

struct DatosGraficos_t;

/// An area of a natural size in pixels, painted by its drawing receiver.
Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto);
/// A receiver run on every paint of the area; `reservado` is 1.
ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t reservado);
/// The area takes the receiver over and repaints.
void comp_setReceptorDibujo(Componente_t* comp, ReceptorDibujo_t* receptor);
/// The graphic data of a paint event, valid while its handler runs.
DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento);

/// Mouse events a receiver listens to.
namespace vk_raton {
inline constexpr uint32_t click = 1;
inline constexpr uint32_t pulsado = 3;
inline constexpr uint32_t soltado = 4;
inline constexpr uint32_t movido = 6;
inline constexpr uint32_t rueda = 10;
} // namespace vk_raton
/// A receiver of one mouse event. The mouse events of a drawing area reach
/// its ancestors' receivers too.
ReceptorRaton_t* rcpraton_creaConDato(uint32_t evento, vk_func_receptor_t manejador, bloque_parametros_t* bloque);
void comp_anadeReceptorRaton(Componente_t* comp, ReceptorRaton_t* receptor);
