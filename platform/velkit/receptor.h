// Receivers and the events they are called with.
#pragma once

#include "../vk_types.h"

/// Component events.
namespace vk_evento {
inline constexpr uint32_t aceptado = 0;
inline constexpr uint32_t cancelado = 2;
inline constexpr uint32_t ocultado = 3;
inline constexpr uint32_t mostrado = 4;
inline constexpr uint32_t ventana_cerrada = 5;
inline constexpr uint32_t redimensionado = 6;
inline constexpr uint32_t dispuesto = 7;
inline constexpr uint32_t dialogo_abierto = 10;
inline constexpr uint32_t destruido = 12;
inline constexpr uint32_t activado = 15;
inline constexpr uint32_t marcado = 17;
inline constexpr uint32_t desmarcado = 18;
inline constexpr uint32_t cambio_datos = 20;
} // namespace vk_evento

// Each receiver owns its block (which may be null) and is called as
// handler(event, block).
ReceptorAccion_t* rcpaccion_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque);
ReceptorComp_t* rcpcomp_creaConDato(uint32_t evento, vk_func_receptor_t manejador, bloque_parametros_t* bloque);
ReceptorItemSel_t* rcpitsel_creaConDato(uint32_t reservado, vk_func_receptor_t manejador, bloque_parametros_t* bloque);
/// Frees a receiver never handed to a component; clears the pointer.
void rcp_destruye(Receptor_t** receptor);

// What the handler may ask of its event.
Componente_t* evtaccion_getComponente(Evento_t* evento);
/// Stops the receivers after this one.
void evtaccion_noContinuarEncadenamiento(Evento_t* evento);
Componente_t* evtcomp_getComponente(Evento_t* evento);
uint32_t evtcomp_getEvento(Evento_t* evento);
Componente_t* evtitsel_getComponente(Evento_t* evento);
void evtitsel_noContinuarEncadenamiento(Evento_t* evento);
/// The dialog of the event's component.
Dialogo_t* dialogo_getDialogoAccion(Evento_t* evento);
Dialogo_t* dialogo_getDialogoSeleccion(Evento_t* evento);
