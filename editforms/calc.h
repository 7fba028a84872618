// The four-function calculator with a memory that every calculator dialog of
// the process shares, fed one key at a time.
//
// Keys are single characters: the digits, "." (the point), "+", "-", "*", "/",
// "=" (complete the pending operation), "S" (change the sign), 13 (Enter, as
// "="), 8 (Backspace), ">" and "<" (memory plus and minus), "R" (recall), "M"
// (memory clear), "C" (clear the entry) and "A" (clear all).
#pragma once

#include "platform/vk_types.h"

/// Keys of the calculator that are no digit.
namespace calc_tecla {
inline constexpr char punto = '.';
inline constexpr char igual = '=';
inline constexpr char cambio_signo = 'S';
inline constexpr char intro = 13;
inline constexpr char retroceso = 8;
inline constexpr char memoria_mas = '>';
inline constexpr char memoria_menos = '<';
inline constexpr char memoria_recupera = 'R';
inline constexpr char memoria_borra = 'M';
inline constexpr char borra_entrada = 'C';
inline constexpr char borra_todo = 'A';
} // namespace calc_tecla

namespace vk::edit {
/// Clears everything but the memory and whether an entry is in progress.
void calc_inicializa();
/// Sets the value on display, and nothing else.
void calc_pon_valor(double valor);
void calc_pulsa_tecla(char tecla);
/// 1 for a key of the calculator.
qzbool calc_es_tecla(char tecla);
/// 0 right after Enter or "=", 1 after any other key.
uint16_t calc_hay_entrada_en_curso();
double calc_dame_valor();
/// New texts (freed with qzarstr_destruye) with the operator indicator (one
/// character: the pending operator, a blank for none, "E" in the error state)
/// and with the display text (at most 16 characters); a null address is
/// skipped. A value too long for the display enters the error state.
void calc_dame_display(char** operador, char** display);
/// 1 for a character of "S+-*/=." (the point counts as an operator key).
qzbool esoper(char tecla);
} // namespace vk::edit
