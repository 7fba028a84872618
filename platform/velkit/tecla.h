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

/// Windows virtual-key codes of evttecla_getCodigo. Letters and digits of the
/// main keyboard are their upper-case characters, 'A' to 'Z' and '0' to '9';
/// the function keys run on from f1 and the keypad digits from
/// numerico_cero.
namespace vk_codigo_tecla {
inline constexpr uint32_t retroceso = 8;
inline constexpr uint32_t tabulador = 9;
inline constexpr uint32_t intro = 13;
inline constexpr uint32_t escape = 27;
inline constexpr uint32_t espacio = 32;
inline constexpr uint32_t pagina_arriba = 33;
inline constexpr uint32_t pagina_abajo = 34;
inline constexpr uint32_t fin = 35;
inline constexpr uint32_t inicio = 36;
inline constexpr uint32_t izquierda = 37;
inline constexpr uint32_t arriba = 38;
inline constexpr uint32_t derecha = 39;
inline constexpr uint32_t abajo = 40;
inline constexpr uint32_t insertar = 45;
inline constexpr uint32_t suprimir = 46;
inline constexpr uint32_t numerico_cero = 96;
inline constexpr uint32_t numerico_por = 106;
inline constexpr uint32_t numerico_mas = 107;
inline constexpr uint32_t numerico_menos = 109;
inline constexpr uint32_t numerico_punto = 110;
inline constexpr uint32_t numerico_barra = 111;
inline constexpr uint32_t f1 = 112;
inline constexpr uint32_t mas = 187;
inline constexpr uint32_t coma = 188;
inline constexpr uint32_t menos = 189;
inline constexpr uint32_t punto = 190;
} // namespace vk_codigo_tecla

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
/// The key's Windows virtual-key code (vk_codigo_tecla), or 0 for a key
/// that has none here.
uint32_t evttecla_getCodigo(Evento_t* evento);
/// 1 when `modificadores` (vk_modificador bits) include Control.
qzbool inputevt_estaPulsadoControl(uint32_t modificadores);
/// vk_modificador bits held with the key.
uint32_t evttecla_getModificadores(Evento_t* evento);
/// The key goes no further: neither later receivers nor the control see it.
void evttecla_consume(Evento_t* evento);
/// The dialog of the component the key was typed in.
Dialogo_t* dialogo_getDialogoTecla(Evento_t* evento);
