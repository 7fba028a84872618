// Portable data fields. Numbers are written with std::to_chars, which never
// looks at the locale, and read with std::from_chars, so that a value copied
// out reads back bit for bit.
#include "platform/fundal.h"

#include "platform/qzarstr.h"
#include "support/check.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

VK_MODULO("datportap (host)")

namespace {

/// More decimals than a double can tell apart.
constexpr uint32_t max_decimales = 40;

std::string a_ascii(const WCHAR* texto)
{
    std::string s;
    for (const WCHAR* c = texto; *c != 0; ++c) {
        if (*c > 0x7F)
            return {};
        s.push_back(*c == u',' ? '.' : static_cast<char>(*c));
    }
    return s;
}

bool es_blanco(char c)
{
    return c == ' ' || c == '\t';
}

/// The number without the blanks around it; false when there is none.
bool lee(const WCHAR* texto, double& valor)
{
    if (texto == nullptr || num_EsNumeroReal_u(texto) != CIERTO)
        return false;
    std::string s = a_ascii(texto);
    size_t inicio = 0, fin = s.size();
    while (inicio < fin && es_blanco(s[inicio]))
        ++inicio;
    while (fin > inicio && es_blanco(s[fin - 1]))
        --fin;
    if (inicio < fin && s[inicio] == '+')
        ++inicio;
    const auto [resto, error] = std::from_chars(s.data() + inicio, s.data() + fin, valor);
    return error == std::errc() && resto == s.data() + fin && std::isfinite(valor);
}

std::u16string a_wide(const char* inicio, const char* fin)
{
    return std::u16string(inicio, fin);
}

} // namespace

WCHAR* datportap_cadena_dato_double(double valor, uint32_t decimales)
{
    char buffer[512];
    if (std::isfinite(valor) && decimales <= max_decimales) {
        const auto r =
            std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, static_cast<int>(decimales));
        double leido = 0;
        if (r.ec == std::errc() && std::from_chars(buffer, r.ptr, leido).ec == std::errc() && leido == valor)
            return widestr_nousar_copia(a_wide(buffer, r.ptr).c_str(), vk_modulo, __LINE__);
    }
    // The shortest form that reads back as the same number.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    return widestr_nousar_copia(a_wide(buffer, r.ptr).c_str(), vk_modulo, __LINE__);
}

qzbool datportap_dato_es_double_u(const WCHAR* texto)
{
    double valor = 0;
    return lee(texto, valor) ? CIERTO : FALSO;
}

double datportap_dato_double_u(const WCHAR* texto)
{
    double valor = 0;
    return lee(texto, valor) ? valor : 0.0;
}

qzbool datportap_dato_es_cadena(const WCHAR* texto)
{
    if (texto == nullptr)
        return FALSO;
    for (const WCHAR* c = texto; *c != 0; ++c)
        if (*c == u'\t' || *c == u'\n' || *c == u'\r')
            return FALSO;
    return CIERTO;
}
