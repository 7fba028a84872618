// Small helpers of the base libraries: colours.
#pragma once

#include "vk_types.h"

/// The colour (0xRRGGBB) darkened by a negative `factor` (-0.25 takes a
/// quarter off every channel) or lightened towards white by a positive one;
/// the factor is clamped to -1 to 1.
uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor);

/// 1 when `texto` is a finite real number: blanks, an optional sign, digits
/// with a point or a comma for the decimals, an optional exponent, blanks.
qzbool num_EsNumeroReal_u(const WCHAR* texto);
/// 1 when `texto` is a whole number: blanks, an optional sign, digits, blanks.
qzbool num_EsNumeroEntero_u(const WCHAR* texto);
