// Checked narrowing and rounding that forgives the noise of floating-point
// arithmetic: a quantity computed as 0.1 * 10 must not round up to 2.
#include "platform/qzarmath.h"

#include "host/base/interno.h"
#include "support/check.h"

#include <cmath>
#include <limits>

VK_MODULO("qzarmath (host)")

namespace {

// A few units in the last place of the value.
bool es_ruido(double diferencia, double valor)
{
    return diferencia <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(valor);
}

} // namespace

uint16_t cambtipo_unsigned_long_a_unsigned_short(uint32_t valor)
{
    REQUIRE_OR(valor <= 0xFFFFu, 0xFFFF);
    return static_cast<uint16_t>(valor);
}

uint16_t cambtipo_ulong_a_ushort_max(uint32_t valor)
{
    return valor > 0xFFFFu ? static_cast<uint16_t>(0xFFFF) : static_cast<uint16_t>(valor);
}

double CEIL(double valor)
{
    const double abajo = std::floor(valor);
    return es_ruido(valor - abajo, valor) ? abajo : std::ceil(valor);
}

double FLOOR_DOUBLE(double valor)
{
    const double arriba = std::ceil(valor);
    return es_ruido(arriba - valor, valor) ? arriba : std::floor(valor);
}

uint32_t roundtul(double valor)
{
    if (!(valor > 0))
        return 0;
    if (valor >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(std::lround(valor));
}

uint32_t cambtipo_ceil_a_ulong(double valor)
{
    const double arriba = CEIL(valor);
    if (!(arriba > 0))
        return 0;
    if (arriba >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(arriba);
}

uint32_t cambtipo_size_t_a_unsigned_long(size_t valor)
{
    REQUIRE_OR(valor <= std::numeric_limits<uint32_t>::max(), std::numeric_limits<uint32_t>::max());
    return static_cast<uint32_t>(valor);
}

int32_t cambtipo_unsigned_long_a_long(uint32_t valor)
{
    REQUIRE_OR(valor <= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()),
               std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(valor);
}

uint32_t cambtipo_long_a_unsigned_long(int32_t valor)
{
    REQUIRE_OR(valor >= 0, 0);
    return static_cast<uint32_t>(valor);
}

int qzarmath_compara_doubles(double a, double b, double tolerancia)
{
    if (std::fabs(a - b) < tolerancia)
        return 0;
    return a < b ? -1 : (b < a ? 1 : 0);
}

qzbool ES_CERO_PREC(double valor, double precision)
{
    return std::fabs(valor) < precision ? CIERTO : FALSO;
}

double prec_redondea_decimales(double valor, double precision)
{
    if (!(precision > 0) || !std::isfinite(valor))
        return valor;
    // 0.125 / 0.01 is 12.499999...: the noise must not decide the rounding.
    const double pasos = std::round(valor / precision + std::copysign(1e-9, valor));
    // A step of one over a whole number (0.01, 0.5) divides instead of
    // multiplying, so that the result is the double nearest the short
    // decimal it stands for.
    const double inverso = std::round(1.0 / precision);
    if (inverso >= 1 && std::fabs(inverso * precision - 1.0) < 1e-12)
        return pasos / inverso;
    return pasos * precision;
}

int ebamath_compara_dos_ulong(uint32_t a, uint32_t b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}
