// Colour arithmetic, the system of units and the table of unit codes.
#include "platform/fundal.h"

#include "host/base/fundal_interno.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

bool inglesas = std::getenv("VORMIKA_UNIDADES_INGLESAS") != nullptr;

struct Unidad
{
    const WCHAR* simbolo_metrico;
    double factor_metrico; // shown = held × factor
    uint32_t decimales_metrico;
    const WCHAR* simbolo_ingles;
    double factor_ingles;
    uint32_t decimales_ingles;
};

constexpr double pies_por_metro = 1.0 / 0.3048;
constexpr double pulgadas_por_metro = 1.0 / 0.0254;
constexpr double kips_por_newton = 1.0 / 4448.2216152605;
constexpr double psf_por_pascal = 1.0 / 47.880258980336;
constexpr double libras_por_kilogramo = 1.0 / 0.45359237;

constexpr std::array<Unidad, 9> unidades = {{
    {u"m", 1.0, 2, u"ft", pies_por_metro, 2},
    {u"cm", 100.0, 1, u"in", pulgadas_por_metro, 2},
    {u"mm", 1000.0, 0, u"in", pulgadas_por_metro, 3},
    {u"kN", 1e-3, 2, u"kip", kips_por_newton, 2},
    {u"kPa", 1e-3, 2, u"psf", psf_por_pascal, 1},
    {u"m\u00B2", 1.0, 2, u"ft\u00B2", pies_por_metro* pies_por_metro, 1},
    {u"\u00B0", 1.0, 1, u"\u00B0", 1.0, 1},
    {u"kg", 1.0, 1, u"lb", libras_por_kilogramo, 1},
    {u"kN\u00B7m", 1e-3, 2, u"kip\u00B7ft", kips_por_newton* pies_por_metro, 2},
}};

const Unidad* unidad_de(uint32_t codigo)
{
    return codigo < unidades.size() ? &unidades[codigo] : nullptr;
}

} // namespace

qzbool qzarconf_es_sistema_unidades_inglesas()
{
    return inglesas ? CIERTO : FALSO;
}

void qzarconf_set_sistema_unidades_inglesas(qzbool inglesas_nuevas)
{
    inglesas = inglesas_nuevas == CIERTO;
}

const WCHAR* cnv_strextunids(uint32_t unidad)
{
    const Unidad* u = unidad_de(unidad);
    if (u == nullptr)
        return u"";
    return inglesas ? u->simbolo_ingles : u->simbolo_metrico;
}

double vk_host::factor_unidad(uint32_t unidad)
{
    const Unidad* u = unidad_de(unidad);
    if (u == nullptr)
        return 1.0;
    return inglesas ? u->factor_ingles : u->factor_metrico;
}

double cnv_convierte(double valor, uint32_t unidad, qzbool a_externo)
{
    const double factor = vk_host::factor_unidad(unidad);
    return a_externo == CIERTO ? valor * factor : valor / factor;
}

uint32_t cnv_decimales_habituales(uint32_t unidad)
{
    const Unidad* u = unidad_de(unidad);
    if (u == nullptr)
        return 0;
    return inglesas ? u->decimales_ingles : u->decimales_metrico;
}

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

uint32_t idcolor_color_rgb_mezcla(uint32_t rgb1, uint32_t rgb2, double proporcion)
{
    const double p = std::isnan(proporcion) ? 0.0 : std::clamp(proporcion, 0.0, 1.0);
    uint32_t resultado = 0;
    for (int desplazamiento = 0; desplazamiento <= 16; desplazamiento += 8) {
        const double a = static_cast<double>((rgb1 >> desplazamiento) & 0xFFu);
        const double b = static_cast<double>((rgb2 >> desplazamiento) & 0xFFu);
        resultado |= static_cast<uint32_t>(std::lround(a + (b - a) * p)) << desplazamiento;
    }
    return resultado;
}
