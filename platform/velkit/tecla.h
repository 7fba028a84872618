// Key receivers: what a person types reaches the receivers of the focused
// component and of its ancestors, innermost first, before the control itself
// handles it. Keys typed in a list's cell editor reach nobody's receivers.
#pragma once

#include "../vk_types.h"

/// Modifier bits of evttecla_getModificadores.
namespace vk_modificador {
inline constexpr uint32_t mayusculas = 1;
inline constexpr uint32_t control = 2;
inline constexpr uint32_t alt = 4;
} // namespace vk_modificador

/// A receiver of typed keys; it owns its block (which may be null). The two
/// reserved values are 0.
ReceptorTecla_t* rcptecla_creaConDato(uint32_t reservado1, uint32_t reservado2, vk_func_receptor_t manejador,
                                      bloque_parametros_t* bloque);
/// The component owns the receiver from then on.
void comp_anadeReceptorTecla(Componente_t* comp, ReceptorTecla_t* receptor);

/// Adds a receiver that runs after the control has handled the key, so that
/// it sees a text edit's new text; consuming the key changes nothing then.
/// Such receivers run innermost first too, after every receiver of the
/// other kind.
void comp_anadeReceptorTeclaTrasControl(Componente_t* comp, ReceptorTecla_t* receptor);

/// The character typed (13 for Enter, 8 for Backspace, 27 for Escape), or 0
/// for a key that types none (arrows, function keys).
char evttecla_getChar(Evento_t* evento);
/// The key's Windows virtual-key code.
uint32_t evttecla_getCodigo(Evento_t* evento);
/// 1 when `modificadores` (vk_modificador bits) include Control.
qzbool inputevt_estaPulsadoControl(uint32_t modificadores);
/// vk_modificador bits held with the key.
uint32_t evttecla_getModificadores(Evento_t* evento);
/// The key goes no further: neither later receivers nor the control see it.
void evttecla_consume(Evento_t* evento);
/// The dialog of the component the key was typed in.
Dialogo_t* dialogo_getDialogoTecla(Evento_t* evento);
