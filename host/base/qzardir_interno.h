// What the file functions of the base libraries share: the machine path of a
// wide text, the writing protection and the failures tests may set, and the
// trimming of a path's trailing slashes.
#pragma once

#include "platform/vk_types.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace vk_host {

/// The machine path (UTF-8 bytes, invalid sequences restored) of a wide
/// path; nothing for null, the empty text and the "no path" backslash.
std::optional<std::string> ruta_maquina(const WCHAR* ruta);

/// True when a test protected `ruta` or a directory above it from writing.
bool escritura_protegida(const std::string& ruta);

/// A path without its trailing slashes; the root stays "/".
inline std::u16string_view sin_barra_final(std::u16string_view ruta)
{
    while (ruta.size() > 1 && ruta.back() == u'/')
        ruta.remove_suffix(1);
    return ruta;
}

/// ::write, ::rename and ::mkdir, unless a test made this call fail with
/// `falla_en`: then -1 with errno set as the test asked, and nothing done.
ssize_t escribe(int fd, const void* bytes, size_t tamanyo);
int renombra(const char* origen, const char* destino);
int crea_directorio(const char* ruta, mode_t modo);

/// Makes the directory at the machine path `ruta` (absolute), with `modo`,
/// and, `con_padres`, every missing directory above it; true when it stands
/// at the end. Nothing is made where writing is protected.
bool crea_directorios(const std::string& ruta, bool con_padres, mode_t modo);

/// Saves `bytes` as the whole file at the machine path `ruta`, through a
/// temporary file in the same directory renamed over the old one: a link is
/// followed to the file it names, whose permissions are kept. False, with
/// the old file as it was, when anything failed or the path is protected.
bool graba_entero(const std::string& ruta, std::string_view bytes);

} // namespace vk_host
