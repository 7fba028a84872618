// Checked narrowing and rounding that forgives the noise of floating-point
// arithmetic: a quantity computed as 0.1 * 10 must not round up to 2.
#include "platform/qzarmath.h"

#include "host/base/interno.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* vk_host_modulo = "qzarmath (host)";

// A few units in the last place of the value.
bool es_ruido(double diferencia, double valor)
{
    return diferencia <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(valor);
}

} // namespace

uint16_t cambtipo_unsigned_long_a_unsigned_short(uint32_t valor)
{
    VK_HOST_REQUIRE_OR(valor <= 0xFFFFu, 0xFFFF);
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

double prec_redondea_decimales(double valor, double paso)
{
    if (!(paso > 0) || paso >= 1 || !std::isfinite(valor))
        return valor;
    // The decimals the step still tells apart, by a power of ten, so that
    // the result is the nearest double to a short decimal.
    const double escala = std::pow(10.0, std::floor(-std::log10(paso)));
    const double escalado = valor * escala;
    if (std::fabs(escalado) >= 9007199254740992.0)
        return valor;
    return std::round(escalado) / escala;
}
