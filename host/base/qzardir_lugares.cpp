// The places of the machine the file modules start from: drives, the user's
// special directories, and the configuration and temporary directories,
// after the XDG conventions.
#include "platform/qzardir.h"

#include "platform/qzarstr.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Works out directories from the environment first, falls back to fixed defaults, and returns them
// as wide text. The special directories are reported only if they exist, while the configuration
// and temporary ones are made on the way to naming a file in them. Drives are a single root unit,
// unless a test has filled the static list that the drive listing consults first. No directory
// found is kept here between calls.
VK_MODULO("qzardir (host)")

struct UnidadSistema_t
{
    std::u16string ruta;
    uint32_t tipo = vk_tipo_unidad::fija;
};

namespace {

// Empty means that no test has set any units, and the listing then gives "/" alone.
std::vector<std::pair<std::u16string, uint32_t>>& unidades_prueba()
{
    static std::vector<std::pair<std::u16string, uint32_t>> unidades;
    return unidades;
}

// An unset variable and an empty one both come back as "", so the callers' empty() tests send
// either to the default.
std::string entorno(const char* nombre)
{
    const char* valor = vk_host::entorno(nombre);
    return valor != nullptr ? valor : "";
}

std::string directorio_personal()
{
    return entorno("HOME");
}

std::string directorio_configuracion()
{
    const std::string xdg = entorno("XDG_CONFIG_HOME");
    return !xdg.empty() ? xdg : directorio_personal() + "/.config";
}

/// XDG_<clave>_DIR as the user-dirs file gives it ("$HOME/Desktop"), or "".
std::string de_user_dirs(const std::string& clave)
{
    // If the file cannot be opened, the loop ends at its first getline and the result is "".
    std::ifstream fichero(directorio_configuracion() + "/user-dirs.dirs");
    const std::string inicio = "XDG_" + clave + "_DIR=\"";
    for (std::string linea; std::getline(fichero, linea);) {
        // The length test asks for one character past the opening quote, so that this quote cannot
        // also pass for the closing one.
        if (linea.compare(0, inicio.size(), inicio) != 0 || linea.size() < inicio.size() + 1 || linea.back() != '"')
            continue;
        std::string valor = linea.substr(inicio.size(), linea.size() - inicio.size() - 1);
        // With HOME as /home/u, "$HOME/Desktop" loses its first five characters and becomes
        // /home/u/Desktop.
        if (valor.compare(0, 5, "$HOME") == 0)
            valor = directorio_personal() + valor.substr(5);
        return valor;
    }
    return "";
}

// Leaves `*directorio` null whenever it answers FALSO.
qzbool directorio_especial(const char* clave, const char* por_defecto, WCHAR** directorio)
{
    REQUIRE_OR(directorio != nullptr, FALSO);
    *directorio = nullptr;
    // Environment, user-dirs file, then default below the home directory: a later source is asked
    // only while the path is empty, so one that is set but names no directory ends in FALSO, not
    // in the default.
    std::string ruta = entorno(("XDG_" + std::string(clave) + "_DIR").c_str());
    if (ruta.empty())
        ruta = de_user_dirs(clave);
    if (ruta.empty() && !directorio_personal().empty())
        ruta = directorio_personal() + "/" + por_defecto;
    struct stat datos
    {
    };
    // stat follows links, so a link to a directory is accepted. A relative path is refused, as it
    // would depend on the working directory.
    if (ruta.empty() || ruta.front() != '/' || ::stat(ruta.c_str(), &datos) != 0 || !S_ISDIR(datos.st_mode))
        return FALSO;
    *directorio = vk_host::copia_wide(vk_host::utf8_a_utf16(ruta));
    return CIERTO;
}

WCHAR* en_directorio(const std::string& directorio, const std::u16string& nombre)
{
    // Mode 0700 keeps what is made here to its owner. The path is returned whether or not the
    // directory could be made.
    vk_host::crea_directorios(directorio, true, 0700);
    return vk_host::copia_wide(vk_host::utf8_a_utf16(directorio + "/") + nombre);
}

} // namespace

qzbool dirsprog_directorio_escritorio(WCHAR** directorio)
{
    return directorio_especial("DESKTOP", "Desktop", directorio);
}

qzbool dirsprog_directorio_mis_documentos(WCHAR** directorio)
{
    return directorio_especial("DOCUMENTS", "Documents", directorio);
}

WCHAR* fichconf_dame_ruta_fichero_en_directorio_configuracion(const WCHAR* nombre)
{
    REQUIRE_OR(nombre != nullptr, nullptr);
    return en_directorio(directorio_configuracion() + "/vormika", nombre);
}

WCHAR* fichconf_ruta_fichero_y_ext_dir_temporal(const WCHAR* nombre, const WCHAR* extension)
{
    REQUIRE_OR(nombre != nullptr, nullptr);
    std::string tmp = entorno("TMPDIR");
    if (tmp.empty())
        tmp = "/tmp";
    std::u16string fichero = nombre;
    // The dot is added here, so the extension comes without one: "informe" and "txt" give
    // "informe.txt".
    if (extension != nullptr && extension[0] != 0)
        fichero += u"." + std::u16string(extension);
    // One directory per user, since the temporary directory may be shared.
    return en_directorio(tmp + "/vormika-" + std::to_string(::getuid()), fichero);
}

ArrPuntero qzardir_UnidadesDelSistema()
{
    ArrPuntero array = arr_CreaPunteroConTipo(0, vk_tipo_arr_unidades);
    if (unidades_prueba().empty()) {
        arr_AppendPunteroConTipo(array, vk_host::crea<UnidadSistema_t>(u"/", vk_tipo_unidad::fija),
                                 vk_tipo_arr_unidades);
        return array;
    }
    for (const auto& [ruta, tipo] : unidades_prueba())
        arr_AppendPunteroConTipo(array, vk_host::crea<UnidadSistema_t>(ruta, tipo), vk_tipo_arr_unidades);
    return array;
}

void qzardir_destruyeEstructuraUnidadSistema(ArrPuntero* unidades)
{
    REQUIRE(unidades != nullptr);
    // Each unit is destroyed as the type it was created with, and its slot is nulled.
    arr_DestruyeEstructurasConTipo(unidades, [](void** u) {
        auto* unidad = static_cast<UnidadSistema_t*>(*u);
        vk_host::destruye(&unidad);
        *u = nullptr;
    });
}

char* qzardir_nombreCompleto_UnidadSistema(UnidadSistema_t* unidad)
{
    REQUIRE_OR(unidad != nullptr, nullptr);
    return vk_host::copia_ansi(vk_host::utf16_a_utf8(unidad->ruta));
}

uint32_t qzardir_tipoDrive_UnidadSistema(UnidadSistema_t* unidad)
{
    REQUIRE_OR(unidad != nullptr, vk_tipo_unidad::desconocida);
    return unidad->tipo;
}

// Replaces the whole list and copies the texts, so the caller's arrays need not outlive the call;
// `n` of 0 brings back the single "/".
void qzardir_prueba_define_unidades(const WCHAR* const* rutas, const uint32_t* tipos, uint32_t n)
{
    unidades_prueba().clear();
    for (uint32_t i = 0; i < n; ++i)
        unidades_prueba().emplace_back(rutas[i], tipos[i]);
}

WCHAR* qzardir_nombreCompleto_UnidadSistema_UNICODE(UnidadSistema_t* unidad)
{
    REQUIRE_OR(unidad != nullptr, nullptr);
    return vk_host::copia_wide(unidad->ruta);
}

WCHAR* dirsprog_directorio_para_ficheros_de_exportacion()
{
    WCHAR* documentos = nullptr;
    // On FALSO `documentos` is still null, so nothing is left to free before falling back to the
    // home directory, whose existence is not checked.
    if (dirsprog_directorio_mis_documentos(&documentos) == CIERTO)
        return documentos;
    return vk_host::copia_wide(vk_host::utf8_a_utf16(directorio_personal()));
}
