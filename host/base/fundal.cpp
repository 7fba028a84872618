// Colour arithmetic.
#include "platform/fundal.h"

#include "host/base/interno.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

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

double _roundoff(double valor, double paso)
{
    if (!(paso > 0) || !std::isfinite(valor))
        return valor;
    // Steps such as 1e-14 are not exact in binary: multiplying by the power
    // of ten they stand for keeps the last decimal right.
    const double inverso = 1.0 / paso;
    const double entero = std::round(inverso);
    if (paso < 1 && std::fabs(inverso - entero) <= 1e-9 * entero) {
        const double escalado = valor * entero;
        if (std::fabs(escalado) >= 9007199254740992.0)
            return valor;
        return std::round(escalado) / entero;
    }
    const double cociente = valor / paso;
    if (std::fabs(cociente) >= 9007199254740992.0)
        return valor;
    return std::round(cociente) * paso;
}

qzbool parmgezero(double valor)
{
    return valor >= 0 ? CIERTO : FALSO;
}

qzbool parmnotzero(double valor)
{
    return valor != 0 ? CIERTO : FALSO;
}

namespace {

uint32_t sistema_unidades = std::getenv("VORMIKA_UNIDADES_INGLESAS") != nullptr ? vk_sistema_unidades::ingles
                                                                                : vk_sistema_unidades::internacional;

constexpr double metros_por_pie = 0.3048;

} // namespace

qzbool qzarconf_es_sistema_unidades_inglesas()
{
    return sistema_unidades == vk_sistema_unidades::ingles ? CIERTO : FALSO;
}

void qzarconf_set_sistema_unidades_inglesas(qzbool inglesas)
{
    if (inglesas == CIERTO)
        sistema_unidades = vk_sistema_unidades::ingles;
    else if (sistema_unidades == vk_sistema_unidades::ingles)
        sistema_unidades = vk_sistema_unidades::internacional;
}

uint32_t qzarconf_Internacional_sistema_unidades()
{
    return sistema_unidades;
}

void qzarconf_set_Internacional_sistema_unidades(uint32_t sistema)
{
    sistema_unidades = sistema;
}

double magnitud_m_a_ft(double metros)
{
    return metros / metros_por_pie;
}

double magnitud_ft_a_m(double pies)
{
    return pies * metros_por_pie;
}

WCHAR* convers_texto_ex(uint32_t, double valor, uint32_t unidad, uint32_t decimales, qzbool quita_ceros, uint32_t)
{
    constexpr const char* vk_host_modulo = "fundal (host)";
    constexpr uint32_t sin_unidad = 145;
    VK_HOST_REQUIRE_OR(unidad == sin_unidad, nullptr);
    char texto[400];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed,
                                 static_cast<int>(std::min<uint32_t>(decimales, 30)));
    std::string escrito(texto, r.ec == std::errc{} ? r.ptr : texto);
    if (quita_ceros == CIERTO && escrito.find('.') != std::string::npos) {
        while (escrito.back() == '0')
            escrito.pop_back();
        if (escrito.back() == '.')
            escrito.pop_back();
    }
    return vk_host::copia_wide(std::u16string(escrito.begin(), escrito.end()));
}
