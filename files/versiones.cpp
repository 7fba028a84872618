#include "files/versiones.h"

#include "support/chars.h"

#include <algorithm>

namespace vk::versiones {

namespace {

constexpr std::u16string_view marca = u"beta";

char16_t minuscula(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

/// The length of a beta mark starting at `i` (its blank or '-' included),
/// or 0 when there is none there.
size_t largo_marca(std::u16string_view v, size_t i)
{
    if (v[i] != u' ' && v[i] != u'-')
        return 0;
    const size_t inicio = i + 1;
    if (v.size() - inicio < marca.size())
        return 0;
    for (size_t k = 0; k < marca.size(); ++k)
        if (minuscula(v[inicio + k]) != marca[k])
            return 0;
    size_t fin = inicio + marca.size();
    while (fin < v.size() && vk::is_digit(v[fin]))
        ++fin;
    return fin == v.size() || v[fin] == u'.' || v[fin] == u' ' ? fin - i : 0;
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
    std::u16string v;
    for (size_t i = 0; i < version.size();) {
        if (const size_t n = largo_marca(version, i)) {
            i += n;
            continue;
        }
        v += version[i++];
    }
    while (!v.empty() && v.back() == u' ')
        v.pop_back();
    return v;
}

} // namespace vk::versiones
