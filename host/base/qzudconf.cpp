// Unit uses: how a magnitude is shown and entered.
#include "platform/qzudconf.h"

#include "host/base/fundal_interno.h"
#include "host/base/interno.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr const char* vk_host_modulo = "qzudconf";
constexpr uint32_t max_decimales = 12;

} // namespace

struct uso_unidad_t
{
    uint32_t unidad = vk_unidad::ninguna; // ninguna with `propio` set: the caller's unit
    bool propio = false;
    std::u16string simbolo;
    double factor = 1.0;
    uint32_t decimales = 0;
    bool con_rango = false;
    double minimo = 0, maximo = 0;

    double factor_actual() const { return propio ? factor : vk_host::factor_unidad(unidad); }
    const WCHAR* simbolo_actual() const { return propio ? simbolo.c_str() : cnv_strextunids(unidad); }
};

uso_unidad_t* qzudcuso_crea(uint32_t unidad, uint32_t decimales, qzbool con_rango, double minimo, double maximo)
{
    VK_HOST_REQUIRE_OR(decimales <= max_decimales, nullptr);
    VK_HOST_REQUIRE_OR(con_rango != CIERTO || minimo <= maximo, nullptr);
    return vk_host::crea<uso_unidad_t>(unidad, false, std::u16string(), 1.0, decimales, con_rango == CIERTO, minimo,
                                       maximo);
}

uso_unidad_t* qzudcuso_crea_ex(const WCHAR* simbolo, double factor, uint32_t decimales, qzbool con_rango, double minimo,
                               double maximo)
{
    VK_HOST_REQUIRE_OR(factor != 0 && std::isfinite(factor), nullptr);
    VK_HOST_REQUIRE_OR(decimales <= max_decimales, nullptr);
    VK_HOST_REQUIRE_OR(con_rango != CIERTO || minimo <= maximo, nullptr);
    return vk_host::crea<uso_unidad_t>(vk_unidad::ninguna, true, std::u16string(simbolo != nullptr ? simbolo : u""),
                                       factor, decimales, con_rango == CIERTO, minimo, maximo);
}

void qzudcuso_destruye(uso_unidad_t** uso)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, );
    vk_host::destruye(uso);
}

const WCHAR* qzudcuso_texto_de_unidades(uso_unidad_t* uso)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, u"");
    return uso->simbolo_actual();
}

uint32_t qzudcuso_numero_decimales(uso_unidad_t* uso)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, 0);
    return uso->decimales;
}

double qzudcuso_valor_externo_incremento(uso_unidad_t* uso)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, 1.0);
    return std::pow(10.0, -static_cast<double>(uso->decimales));
}

qzbool qzudcuso_con_rango_valores_ext(uso_unidad_t* uso, double* minimo, double* maximo)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, FALSO);
    if (!uso->con_rango)
        return FALSO;
    double a = uso->minimo * uso->factor_actual(), b = uso->maximo * uso->factor_actual();
    if (a > b)
        std::swap(a, b);
    if (minimo != nullptr)
        *minimo = a;
    if (maximo != nullptr)
        *maximo = b;
    return CIERTO;
}

uint16_t qzudcuso_numero_digitos_panel(uso_unidad_t* uso)
{
    double minimo = 0, maximo = 0;
    if (qzudcuso_con_rango_valores_ext(uso, &minimo, &maximo) != CIERTO)
        return 0;
    // The widest value is the limit farthest from zero, rounded as shown.
    const double escala = std::pow(10.0, static_cast<double>(uso->decimales));
    const double mayor = std::round(std::max(std::fabs(minimo), std::fabs(maximo)) * escala) / escala;
    uint32_t digitos = 1;
    for (double limite = 10; limite <= mayor && digitos < 308; limite *= 10)
        ++digitos;
    if (minimo < 0)
        ++digitos;
    if (uso->decimales > 0)
        digitos += 1 + uso->decimales;
    return static_cast<uint16_t>(digitos);
}

double qzudcuso_valor_externo_redondeado(uso_unidad_t* uso, double interno)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, interno);
    const double escala = std::pow(10.0, static_cast<double>(uso->decimales));
    return std::round(interno * uso->factor_actual() * escala) / escala;
}

double qzudcuso_valor_externo_a_interno_sin_redondeo(uso_unidad_t* uso, double externo)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, externo);
    return externo / uso->factor_actual();
}

WCHAR* qzudcuso_texto_con_unidades(uso_unidad_t* uso, double interno)
{
    return qzudcuso_texto_ex(uso, interno, vk_texto_uso::con_unidades, 0);
}

WCHAR* qzudcuso_texto_ex(uso_unidad_t* uso, double interno, uint16_t opciones, uint32_t reservado)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, nullptr);
    VK_HOST_REQUIRE_OR(reservado == 0, nullptr);
    char cifras[400];
    const auto r = std::to_chars(cifras, cifras + sizeof cifras, qzudcuso_valor_externo_redondeado(uso, interno),
                                 std::chars_format::fixed, static_cast<int>(uso->decimales));
    VK_HOST_REQUIRE_OR(r.ec == std::errc(), nullptr);
    std::u16string texto(cifras, r.ptr);
    if ((opciones & vk_texto_uso::sin_ceros_finales) != 0 && texto.find(u'.') != std::u16string::npos) {
        texto.erase(texto.find_last_not_of(u'0') + 1);
        if (texto.back() == u'.')
            texto.pop_back();
    }
    if (texto == u"-0")
        texto = u"0";
    const std::u16string_view simbolo = uso->simbolo_actual();
    if ((opciones & vk_texto_uso::con_unidades) != 0 && !simbolo.empty()) {
        texto += u' ';
        texto += simbolo;
    }
    return vk_host::copia_wide(texto);
}

qzbool qzudcuso_valida_texto_numero(uso_unidad_t* uso, const WCHAR* texto, double* interno)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, FALSO);
    if (texto == nullptr)
        return FALSO;
    std::string ascii;
    for (const WCHAR* c = texto; *c != 0; ++c) {
        if (*c > 0x7F)
            return FALSO;
        ascii.push_back(*c == u',' ? '.' : static_cast<char>(*c));
    }
    const size_t inicio = ascii.find_first_not_of(' ');
    const size_t fin = ascii.find_last_not_of(' ');
    if (inicio == std::string::npos)
        return FALSO;
    double externo = 0;
    const char* primero = ascii.data() + inicio;
    const char* ultimo = ascii.data() + fin + 1;
    // from_chars takes a minus but not a plus: one sign, whichever it is.
    if (*primero == '+' && ++primero != ultimo && *primero == '-')
        return FALSO;
    const auto r = std::from_chars(primero, ultimo, externo, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != ultimo || !std::isfinite(externo))
        return FALSO;
    const double valor = externo / uso->factor_actual();
    if (uso->con_rango) {
        // A limit typed in another unit comes back with rounding noise.
        auto holgura = [](double limite) { return 1e-9 * std::max(1.0, std::fabs(limite)); };
        if (valor < uso->minimo - holgura(uso->minimo) || valor > uso->maximo + holgura(uso->maximo))
            return FALSO;
    }
    if (interno != nullptr)
        *interno = valor;
    return CIERTO;
}

WCHAR* qzudcuso_texto_valor_panel(uso_unidad_t* uso, double interno)
{
    return qzudcuso_texto_ex(uso, interno, vk_texto_uso::solo_numero, 0);
}

double qzudcuso_precision_cero_externa(uso_unidad_t* uso)
{
    VK_HOST_REQUIRE_OR(uso != nullptr, 0.0);
    return qzudcuso_valor_externo_incremento(uso) / 2;
}
