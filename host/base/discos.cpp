// Substituted drives. A Windows substituted drive shows a directory of
// another drive as a drive of its own; the same thing here is a bind mount,
// whose root lies inside its file system. The mount table tells it: the
// fourth field of each line of /proc/self/mountinfo is the mount's root
// within its file system, the fifth its mount point.
#include "platform/qzardir.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::optional<std::vector<std::u16string>>& subst_prueba()
{
    static std::optional<std::vector<std::u16string>> rutas;
    return rutas;
}

/// The octal escapes the kernel writes for blanks and backslashes.
std::string sin_escapes(const std::string& campo)
{
    std::string r;
    for (size_t i = 0; i < campo.size(); ++i) {
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            const std::string octal = campo.substr(i + 1, 3);
            if (octal.size() == 3 && octal.find_first_not_of("01234567") == std::string::npos) {
                r.push_back(static_cast<char>(std::stoi(octal, nullptr, 8)));
                i += 3;
                continue;
            }
        }
        r.push_back(campo[i]);
    }
    return r;
}

bool es_montaje_de_directorio(const std::string& punto)
{
    std::ifstream tabla("/proc/self/mountinfo");
    std::optional<bool> respuesta;
    for (std::string linea; std::getline(tabla, linea);) {
        std::istringstream campos(linea);
        std::string id, padre, dispositivo, raiz, montaje;
        if (!(campos >> id >> padre >> dispositivo >> raiz >> montaje))
            continue;
        // The last mount on a point hides the earlier ones.
        if (sin_escapes(montaje) == punto)
            respuesta = sin_escapes(raiz) != "/";
    }
    return respuesta.value_or(false);
}

} // namespace

qzbool discos_es_unidad_subst(const WCHAR* unidad)
{
    if (unidad == nullptr || unidad[0] == 0)
        return FALSO;
    const std::u16string_view nombre = vk_host::sin_barra_final(unidad);
    if (subst_prueba().has_value()) {
        for (const std::u16string& r : *subst_prueba())
            if (vk_host::sin_barra_final(r) == nombre)
                return CIERTO;
        return FALSO;
    }
    return es_montaje_de_directorio(vk_host::utf16_a_utf8(nombre)) ? CIERTO : FALSO;
}

void discos_prueba_define_subst(const WCHAR* const* rutas, uint32_t n)
{
    if (n == 0 || rutas == nullptr) {
        subst_prueba().reset();
        return;
    }
    subst_prueba() = std::vector<std::u16string>(rutas, rutas + n);
}
