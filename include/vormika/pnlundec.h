// The length-unit selector: how lengths are dimensioned, as a unit (metres,
// centimetres or millimetres) with a number of decimals, picked among six
// combinations in one drop-down.
#pragma once

#include "vormika/vormika.h"

/// Units of the selector.
namespace pnlundec_unidad {
inline constexpr uint32_t metros = 0;
inline constexpr uint32_t centimetros = 1;
inline constexpr uint32_t milimetros = 2;
} // namespace pnlundec_unidad

/// The drop-down `nombre` showing the combination of *`unidades` and
/// *`decimales` (metres with 1 to 3 decimals, centimetres with 0 or 1,
/// millimetres with 0; any other is an internal error); on accept both
/// variables receive the combination chosen. Under the US customary system
/// of units it is instead the plain text "US Customary Units", and the
/// variables are neither read nor written.
VORMIKA_API Componente_t* pnlundec_crea_componente(uint32_t* unidades, uint16_t* decimales, const char* nombre);
