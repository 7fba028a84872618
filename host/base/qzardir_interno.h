// What the file functions of the base libraries share: the machine path of a
// wide text, the writing protection and the failures tests may set, and the
// trimming of a path's trailing slashes.
#pragma once

#include "platform/qzario.h"
#include "platform/vk_types.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace vk_host {

/// The machine path (UTF-8 bytes, invalid sequences restored) of a wide
/// path; nothing for null, the empty text and the "no path" backslash.
/// Every host call about a path asks here, so this is also where a shared
/// open of another path ends (see FicheroConsultado).
std::optional<std::string> ruta_maquina(const WCHAR* ruta);
/// The same into `maquina`, whose room serves again; false where the other
/// gives nothing. It ends no shared open.
bool ruta_maquina(const WCHAR* ruta, std::string& maquina);

/// The file that consecutive host calls about one path share: a listing
/// asks of each file whether it can be read, its length and whether it is a
/// project file, then opens it for the caller, and walking the path for
/// each of those costs more than everything else the listing does. The
/// first call opens the file (for reading, never blocking, so that a pipe
/// cannot hang it); the calls that follow, naming exactly that path, answer
/// about the file as opened, the same file that the last of them hands to
/// the reader. There is one at most. It ends at any host call about another
/// path, at any directory listing, write, rename or removal through the
/// host, when the file is handed over, and once it is older than a short
/// time (vida_fichero_consultado).
struct FicheroConsultado
{
    int fd = -1;
    /// The file's status as opened: always a regular file.
    struct stat datos
    {
    };
    /// Its first bytes, once a call has read them; `completo` when they are
    /// the whole file.
    std::string inicio;
    bool inicio_leido = false;
    bool completo = false;
};

/// The shared open of `ruta`, when the calls just before left one of that
/// very path and it is still young; null otherwise, and an open of another
/// path ends.
FicheroConsultado* fichero_consultado(const WCHAR* ruta);
/// Opens `ruta` as the shared open, in place of any other; null, and none
/// kept, when it cannot be opened for reading or is no regular file.
FicheroConsultado* consulta_fichero(const WCHAR* ruta);
/// The first `n` bytes of the shared file (fewer at its end), read once.
const std::string& inicio_consultado(FicheroConsultado& fichero, size_t n);
/// Hands the shared file over: its descriptor and the bytes read so far
/// become the caller's, who closes it. The sharing ends.
FicheroConsultado entrega_fichero_consultado();
/// The shared file handed over as a file read from its start, with what was
/// read of it already; null when there is none.
FicheroLc_t* abre_fichero_consultado();
/// Ends the sharing and closes its file; nothing when there is none.
void termina_consulta();
/// Ends the sharing unless it is about `ruta`.
void termina_consulta_salvo(const WCHAR* ruta);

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
