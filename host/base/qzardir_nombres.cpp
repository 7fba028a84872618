// Names of files and paths as a person types them: why a path cannot be
// used (its text alone decides, relative or absolute), whether a name can be
// a file's, and paths relative to a directory.
// Relative paths are worked out on their text alone, so that a name below a
// directory that does not exist yet can be written and read back.
#include "platform/qzardir.h"

#include "platform/qzarmsgs.h"

#include "host/base/interno.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr char16_t separador = u'/';

bool es_control(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

bool tiene_control(std::u16string_view texto)
{
    return std::any_of(texto.begin(), texto.end(), es_control);
}

bool es_punto_o_padre(std::u16string_view nombre)
{
    return nombre == u"." || nombre == u"..";
}

bool en_blanco(std::u16string_view texto)
{
    return texto.find_first_not_of(u" \t") == std::u16string_view::npos;
}

/// The "no path" value, which names no place.
bool es_ruta_nula(std::u16string_view ruta)
{
    return ruta == u"\\";
}

/// Why a path is refused, in Spanish or English as the current language is;
/// empty for a path that can be used.
std::u16string explicacion_de(std::u16string_view ruta)
{
    const bool espanol = msidioma_dame_idioma() == vk_idioma::espanol;
    if (en_blanco(ruta) || es_ruta_nula(ruta))
        return espanol ? u"No se ha indicado ninguna ruta." : u"No path was given.";
    if (tiene_control(ruta))
        return espanol ? u"La ruta contiene caracteres de control." : u"The path holds control characters.";
    return {};
}

/// The components of a path, "." dropped and ".." taking the one before it
/// away (never above the root).
std::vector<std::u16string_view> componentes(std::u16string_view ruta)
{
    std::vector<std::u16string_view> partes;
    while (!ruta.empty()) {
        const size_t fin = std::min(ruta.find(separador), ruta.size());
        const std::u16string_view parte = ruta.substr(0, fin);
        ruta.remove_prefix(std::min(fin + 1, ruta.size()));
        if (parte.empty() || parte == u".")
            continue;
        if (parte == u"..") {
            if (!partes.empty())
                partes.pop_back();
            continue;
        }
        partes.push_back(parte);
    }
    return partes;
}

std::u16string absoluta_de(const std::vector<std::u16string_view>& partes)
{
    std::u16string ruta;
    for (const auto parte : partes) {
        ruta.push_back(separador);
        ruta.append(parte);
    }
    return ruta.empty() ? std::u16string(1, separador) : ruta;
}

bool es_absoluta(const WCHAR* ruta)
{
    return ruta != nullptr && ruta[0] == separador;
}

} // namespace

qzbool qzdir_es_path_valido_explicado_UNICODE(const WCHAR* ruta, WCHAR** explicacion)
{
    const std::u16string por_que = explicacion_de(ruta != nullptr ? ruta : u"");
    if (explicacion != nullptr)
        *explicacion = por_que.empty() ? nullptr : vk_host::copia_wide(por_que);
    return por_que.empty() ? CIERTO : FALSO;
}

qzbool qzdir_path_valido_UNICODE(const WCHAR* ruta, qzbool completo)
{
    if (completo == CIERTO && !es_absoluta(ruta))
        return FALSO;
    return qzdir_es_path_valido_explicado_UNICODE(ruta, nullptr);
}

qzbool qzdir_nombre_fichero_valido(const WCHAR* nombre)
{
    if (nombre == nullptr)
        return FALSO;
    std::u16string_view n(nombre);
    const size_t barra = n.rfind(separador);
    if (barra != std::u16string_view::npos)
        n.remove_prefix(barra + 1);
    return !en_blanco(n) && !es_punto_o_padre(n) && !tiene_control(n) ? CIERTO : FALSO;
}

qzbool qzdir_nombre_base_valido_UNICODE(const WCHAR* nombre)
{
    if (nombre == nullptr || nombre[0] == 0)
        return FALSO;
    const std::u16string_view n(nombre);
    return n.find(separador) == std::u16string_view::npos && !es_punto_o_padre(n) && !tiene_control(n) ? CIERTO : FALSO;
}

WCHAR* qzardir_ruta_absoluta_a_relativa(const WCHAR* base, const WCHAR* ruta)
{
    if (ruta == nullptr)
        return nullptr;
    if (!es_absoluta(base) || !es_absoluta(ruta))
        return vk_host::copia_wide(ruta);
    const auto desde = componentes(base);
    const auto hasta = componentes(ruta);
    size_t comunes = 0;
    while (comunes < desde.size() && comunes < hasta.size() && desde[comunes] == hasta[comunes])
        ++comunes;
    std::u16string relativa;
    const auto anade = [&](std::u16string_view parte) {
        if (!relativa.empty())
            relativa.push_back(separador);
        relativa.append(parte);
    };
    for (size_t i = comunes; i < desde.size(); ++i)
        anade(u"..");
    for (size_t i = comunes; i < hasta.size(); ++i)
        anade(hasta[i]);
    return vk_host::copia_wide(relativa.empty() ? u"." : relativa);
}

WCHAR* qzardir_ruta_relativa_a_absoluta(const WCHAR* base, const WCHAR* ruta)
{
    if (ruta == nullptr)
        return nullptr;
    if (base == nullptr || ruta[0] == 0 || es_absoluta(ruta))
        return vk_host::copia_wide(ruta);
    std::u16string junta(base);
    junta.push_back(separador);
    junta.append(ruta);
    return vk_host::copia_wide(absoluta_de(componentes(junta)));
}
