// Colour arithmetic.
#include "platform/fundal.h"

#include <algorithm>
#include <cmath>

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
