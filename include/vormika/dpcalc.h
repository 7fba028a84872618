// The calculator dialog: the user works out one or more length values, each
// in a field of its own, with a four-function calculator and its memory, by
// the buttons or the keyboard.
//
// Values are shown and typed in the length unit of the environment and given
// back in the internal unit; the limits are in the unit shown. Enter
// completes a field and moves to the next one.
#pragma once

#include "platform/serixa.h"
#include "vormika/vormika.h"

/// Runs the calculator over one field per element of `nombres` (borrowed),
/// each starting at its element of `valores` and accepted between its
/// elements of `minimos` and `maximos`, both included. With
/// `cerrar_con_ultimo_intro` 1, Enter on the last field ends the dialog as
/// accepted. A `teclaInicio` other than 0 is typed into the first field as
/// soon as the dialog opens. Gives 1 when accepted; only then are the
/// values written into `valores`. The arrays stay the caller's.
VORMIKA_API uint16_t dpcalc_lanzarCalculadora(Dialogo_t* padre, ArrCADENA_u nombres, ArrDouble valores,
                                              ArrDouble minimos, ArrDouble maximos, uint16_t cerrar_con_ultimo_intro,
                                              char teclaInicio);

/// The calculator over the coordinates whose pointers are given (null leaves
/// one out; at least one is given), each between -1000000 and 1000000. Every
/// given variable is first rounded to nine decimals; it receives the value
/// of its field when the dialog is accepted. `resultado` (which may be null)
/// receives 1 when it was accepted.
VORMIKA_API void dpcalc_lanza_calculadora_introduccion_coordenadas(Dialogo_t* padre, const WCHAR* nombre_x, double* x,
                                                                   const WCHAR* nombre_y, double* y,
                                                                   const WCHAR* nombre_z, double* z,
                                                                   uint16_t cerrar_con_ultimo_intro, char teclaInicio,
                                                                   uint16_t* resultado);
