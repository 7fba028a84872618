// Small helpers of the base libraries: colours.
#pragma once

#include "vk_types.h"

/// The colour (0xRRGGBB) darkened by a negative `factor` (-0.25 takes a
/// quarter off every channel) or lightened towards white by a positive one;
/// the factor is clamped to -1 to 1.
uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor);

// Number tests and rounding.
/// `valor` rounded to the nearest multiple of `paso` (halves away from zero);
/// a step that is not above 0, or a value too large to have a multiple of
/// the step nearer than itself, gives the value back.
double _roundoff(double valor, double paso);
/// 1 when the value is 0 or above (-0 counts as 0).
qzbool parmgezero(double valor);
/// 1 when the value is not 0.
qzbool parmnotzero(double valor);
