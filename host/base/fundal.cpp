// Colour arithmetic.
#include "platform/fundal.h"

#include "host/base/interno.h"

#include <algorithm>
#include <cmath>
#include <string_view>

uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor)
{
    const double f = std::isnan(factor) ? 0.0 : std::clamp(factor, -1.0, 1.0);
    uint32_t resultado = 0;
    for (int desplazamiento = 0; desplazamiento <= 16; desplazamiento += 8) {
        const double canal = static_cast<double>((rgb >> desplazamiento) & 0xFFu);
        const double nuevo = f < 0 ? canal * (1.0 + f) : canal + (255.0 - canal) * f;
        resultado |= static_cast<uint32_t>(std::lround(std::clamp(nuevo, 0.0, 255.0))) << desplazamiento;
    }
    return resultado;
}

namespace {

// The whole text is one number, blanks around it allowed.
qzbool es_numero(const WCHAR* texto, bool con_decimales)
{
    if (texto == nullptr)
        return FALSO;
    const std::u16string_view t(texto);
    double valor = 0;
    size_t i = vk_host::lee_numero(t, con_decimales, valor);
    if (i == 0 || !std::isfinite(valor))
        return FALSO;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t'))
        ++i;
    return i == t.size() ? CIERTO : FALSO;
}

} // namespace

qzbool num_EsNumeroReal_u(const WCHAR* texto)
{
    return es_numero(texto, true);
}

qzbool num_EsNumeroEntero_u(const WCHAR* texto)
{
    return es_numero(texto, false);
}
