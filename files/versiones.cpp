#include "files/versiones.h"

#include <algorithm>

namespace vk::versiones {

namespace {

char16_t minuscula(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

std::u16string con_parche(std::u16string_view version, std::u16string_view parche)
{
    std::u16string v(version);
    if (!parche.empty()) {
        v += u'.';
        v += parche;
    }
    return v;
}

std::u16string sin_beta(std::u16string_view version)
{
    constexpr std::u16string_view marca = u"beta";
    size_t fin = version.size();
    while (fin > 0 && version[fin - 1] >= u'0' && version[fin - 1] <= u'9')
        --fin;
    if (fin < marca.size() + 1)
        return std::u16string(version);
    const std::u16string_view palabra = version.substr(fin - marca.size(), marca.size());
    const bool es_beta = std::equal(palabra.begin(), palabra.end(), marca.begin(),
                                    [](char16_t a, char16_t b) { return minuscula(a) == b; });
    const char16_t antes = version[fin - marca.size() - 1];
    if (!es_beta || (antes != u' ' && antes != u'-'))
        return std::u16string(version);
    std::u16string_view resto = version.substr(0, fin - marca.size() - 1);
    while (!resto.empty() && resto.back() == u' ')
        resto.remove_suffix(1);
    return std::u16string(resto);
}

} // namespace vk::versiones
