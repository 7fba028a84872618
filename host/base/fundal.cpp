// Colour arithmetic, the system of units and the table of unit codes.
#include "platform/fundal.h"

#include "host/base/fundal_interno.h"
#include "host/base/interno.h"
#include "support/check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

VK_MODULO("fundal (host)")

namespace {

bool inglesas = vk_host::entorno("VORMIKA_UNIDADES_INGLESAS") != nullptr;
uint32_t sistema_configurado = vk_sistema_unidades::internacional;
constexpr double metros_por_pie = 0.3048;

struct Unidad
{
    const WCHAR* simbolo_metrico;
    double factor_metrico; // shown = held × factor
    const WCHAR* simbolo_ingles;
    double factor_ingles;
};

constexpr double pies_por_metro = 1.0 / 0.3048;
constexpr double pulgadas_por_metro = 1.0 / 0.0254;
constexpr double kips_por_newton = 1.0 / 4448.2216152605;
constexpr double psf_por_pascal = 1.0 / 47.880258980336;
constexpr double libras_por_kilogramo = 1.0 / 0.45359237;

constexpr std::array<Unidad, 9> unidades = {{
    {u"m", 1.0, u"ft", pies_por_metro},
    {u"cm", 100.0, u"in", pulgadas_por_metro},
    {u"mm", 1000.0, u"in", pulgadas_por_metro},
    {u"kN", 1e-3, u"kip", kips_por_newton},
    {u"kPa", 1e-3, u"psf", psf_por_pascal},
    {u"m\u00B2", 1.0, u"ft\u00B2", pies_por_metro* pies_por_metro},
    {u"\u00B0", 1.0, u"\u00B0", 1.0},
    {u"kg", 1.0, u"lb", libras_por_kilogramo},
    {u"kN\u00B7m", 1e-3, u"kip\u00B7ft", kips_por_newton* pies_por_metro},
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

WCHAR* convers_texto_ex(uint32_t, double valor, uint32_t unidad, uint32_t decimales, qzbool quita_ceros, uint32_t)
{
    constexpr uint32_t sin_unidad = 145;
    REQUIRE_OR(unidad == sin_unidad, nullptr);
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

double magnitud_ft_a_m(double pies)
{
    return pies * metros_por_pie;
}

double magnitud_m_a_ft(double metros)
{
    return metros / metros_por_pie;
}

qzbool parmgezero(double valor)
{
    return valor >= 0 ? CIERTO : FALSO;
}

qzbool parmnotzero(double valor)
{
    return valor != 0 ? CIERTO : FALSO;
}

// The configured system and the imperial switch are one setting seen two
// ways.
uint32_t qzarconf_Internacional_sistema_unidades()
{
    return inglesas ? vk_sistema_unidades::ingles : sistema_configurado;
}

void qzarconf_set_Internacional_sistema_unidades(uint32_t sistema)
{
    inglesas = sistema == vk_sistema_unidades::ingles;
    if (!inglesas)
        sistema_configurado = sistema;
}

qzbool ctm_convierte_timet_a_fecha(int64_t valor, struct tm* fecha)
{
    REQUIRE_OR(fecha != nullptr, FALSO);
    // The reentrant form reads the time zone once; the classic one looks at
    // the zone file again on every call, which a listing pays for each file.
    const auto t = static_cast<std::time_t>(valor);
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr)
        return FALSO;
    *fecha = local;
    return CIERTO;
}

qzbool getenv_esta_definido_u(const WCHAR* nombre)
{
    if (nombre == nullptr)
        return FALSO;
    const std::string ansi = vk_host::utf16_a_utf8(reinterpret_cast<const char16_t*>(nombre));
    return vk_host::entorno(ansi.c_str()) != nullptr ? CIERTO : FALSO;
}
