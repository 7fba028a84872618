// Checked numeric conversions and rounding.
#pragma once

#include "vk_types.h"

/// Narrows to 16 bits; a value that does not fit is an internal error and
/// gives 0xFFFF.
uint16_t cambtipo_unsigned_long_a_unsigned_short(uint32_t valor);
/// Narrows to 16 bits, giving 0xFFFF for a value that does not fit.
uint16_t cambtipo_ulong_a_ushort_max(uint32_t valor);
/// Rounds up, forgiving rounding noise: 1.0000000000000002 gives 1.
double CEIL(double valor);
double FLOOR_DOUBLE(double valor);
/// The nearest whole number, 0 for negatives and NaN, 0xFFFFFFFF at most.
uint32_t roundtul(double valor);
/// Rounded up as CEIL does, 0 for negatives and NaN, 0xFFFFFFFF at most.
uint32_t cambtipo_ceil_a_ulong(double valor);

/// Narrows a size to 32 bits; a size that does not fit is an internal error
/// and gives 0xFFFFFFFF.
uint32_t cambtipo_size_t_a_unsigned_long(size_t valor);
/// Converts to a signed 32-bit value; a value that does not fit is an
/// internal error and gives the largest one.
int32_t cambtipo_unsigned_long_a_long(uint32_t valor);
/// Converts to an unsigned 32-bit value; a negative value is an internal
/// error and gives 0.
uint32_t cambtipo_long_a_unsigned_long(int32_t valor);
/// -1, 0 or 1 as `a` lies below `b` by at least `tolerancia`, closer than
/// that to it, or above it by at least that much. Within a tolerance this is
/// no strict order: sort with a stable sort that only asks "less".
int qzarmath_compara_doubles(double a, double b, double tolerancia);
/// 1 when `valor` lies closer to 0 than `precision`.
qzbool ES_CERO_PREC(double valor, double precision);
/// `valor` rounded to the nearest multiple of `precision` (a step, such as
/// 0.01); a step of 0 or less leaves the value as it is.
double prec_redondea_decimales(double valor, double precision);
/// -1, 0 or 1.
int ebamath_compara_dos_ulong(uint32_t a, uint32_t b);
