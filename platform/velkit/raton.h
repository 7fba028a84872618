// Mouse receivers and the mouse events they are called with.
//
// A mouse event of a component reaches the receivers of the component and of
// every ancestor, innermost first; moves come with no button held too.
#pragma once

#include "../vk_types.h"

/// Handler slots of a mouse receiver, numbered from 1 by their place among
/// the arguments of rcpraton_creaConDato.
namespace vk_raton {
inline constexpr uint32_t click = 1;       // pressed and released on the component
inline constexpr uint32_t doble_click = 2; // the second press of a double click
inline constexpr uint32_t pulsado = 3;     // a button went down
inline constexpr uint32_t soltado = 4;     // a button went up
inline constexpr uint32_t arrastrado = 5;  // the pointer moved with a button held
inline constexpr uint32_t movido = 6;      // the pointer moved, buttons held or not
inline constexpr uint32_t salida = 7;      // the pointer left the component
inline constexpr uint32_t rueda = 10;      // the wheel turned
} // namespace vk_raton

/// Mouse buttons as evtraton_getBoton gives them.
namespace vk_boton_raton {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t izquierdo = 1;
inline constexpr uint32_t central = 2;
inline constexpr uint32_t derecho = 3;
} // namespace vk_boton_raton

/// A mouse receiver with one handler (or null) per slot; it owns the block,
/// which every handler gets. The toolkit serves the slots of vk_raton; a
/// handler in another slot is an internal error and gives null.
ReceptorRaton_t* rcpraton_creaConDato(vk_func_receptor_t h1, vk_func_receptor_t h2, vk_func_receptor_t h3,
                                      vk_func_receptor_t h4, vk_func_receptor_t h5, vk_func_receptor_t h6,
                                      vk_func_receptor_t h7, vk_func_receptor_t h8, vk_func_receptor_t h9,
                                      vk_func_receptor_t h10, bloque_parametros_t* bloque);
void comp_anadeReceptorRaton(Componente_t* comp, ReceptorRaton_t* receptor);

/// The component under the pointer (the innermost one).
Componente_t* evtraton_getComponente(Evento_t* evento);
/// The button pressed or released; for moves and the wheel the one held.
uint32_t evtraton_getBoton(Evento_t* evento);
/// The pointer in the coordinates of the component whose receiver runs.
void evtraton_getPunto(Evento_t* evento, int32_t* x, int32_t* y);
/// The dialog of the component whose receiver runs, or null.
Dialogo_t* dialogo_getDialogoRaton(Evento_t* evento);
/// The wheel's turn: 120 per notch, positive away from the user.
int32_t evtraton_getIncrementoRueda(Evento_t* evento);
/// The event is handled: no further receiver runs and the component itself
/// does not see it.
void evtraton_consume(Evento_t* evento);

/// Codes of the pointer shown during a capture.
namespace vk_cursor_captura {
inline constexpr uint32_t sin_cambio = 0;
inline constexpr uint32_t mano_cerrada = 11;
} // namespace vk_cursor_captura

/// With `capturar` 1 every mouse event goes to the component until it is
/// released with 0, and the pointer takes the shape `cursor`.
void comp_capturaRaton(Componente_t* comp, qzbool capturar, uint32_t cursor);
