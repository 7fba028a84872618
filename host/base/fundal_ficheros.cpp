// Text files of lines. Saving goes through a temporary file in the same
// directory renamed over the old one, so that a failed write never leaves a
// half-written file; a link is followed to the file it names, which keeps
// its permissions.
#include "platform/fundal.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

VK_MODULO("fundal (host)")

namespace {

bool escribe_todo(int fd, std::string_view bytes)
{
    size_t hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = vk_host::escribe(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += static_cast<size_t>(n);
    }
    return true;
}

/// The file a path names, through any links; the path itself when it does
/// not exist yet. A link to a file not made yet names where the file is to
/// be, so that saving makes the file and keeps the link.
std::string destino_de(const std::string& ruta)
{
    char resuelta[PATH_MAX];
    if (::realpath(ruta.c_str(), resuelta) != nullptr)
        return resuelta;
    std::string destino = ruta;
    // As many links as the system itself follows.
    for (int saltos = 0; saltos < 40; ++saltos) {
        char enlace[PATH_MAX];
        const ssize_t n = ::readlink(destino.c_str(), enlace, sizeof enlace - 1);
        if (n <= 0)
            break;
        const std::string_view apunta(enlace, static_cast<size_t>(n));
        const size_t barra = destino.rfind('/');
        if (apunta.front() == '/' || barra == std::string::npos)
            destino = apunta;
        else
            destino.replace(barra + 1, std::string::npos, apunta);
    }
    return destino;
}

} // namespace

bool vk_host::graba_entero(const std::string& ruta, std::string_view bytes)
{
    termina_consulta();
    if (vk_host::escritura_protegida(ruta))
        return false;
    const std::string destino = destino_de(ruta);
    struct stat datos
    {
    };
    // Links that name each other lead to no file: there is nothing to save,
    // and a link is never replaced by a file.
    if (::lstat(destino.c_str(), &datos) == 0 && S_ISLNK(datos.st_mode))
        return false;
    // A file the user may not write is not replaced, although its directory
    // would let the rename through.
    if (vk_host::escritura_protegida(destino) ||
        (::access(destino.c_str(), F_OK) == 0 && ::access(destino.c_str(), W_OK) != 0))
        return false;
    std::string temporal = destino + ".XXXXXX";
    const int fd = ::mkstemp(temporal.data());
    if (fd < 0)
        return false;
    mode_t modo = 0;
    if (::stat(destino.c_str(), &datos) == 0) {
        modo = datos.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    const bool escrito = ::fchmod(fd, modo) == 0 && escribe_todo(fd, bytes) && ::fsync(fd) == 0;
    const bool cerrado = ::close(fd) == 0;
    if (!escrito || !cerrado || vk_host::renombra(temporal.c_str(), destino.c_str()) != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    return true;
}

ArrCADENA_u lc_Lee_u_FicheroTxt_u(const WCHAR* ruta, uint32_t)
{
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    const auto r = vk_host::ruta_maquina(ruta);
    if (!r)
        return lineas;
    std::ifstream fichero(*r, std::ios::binary);
    if (!fichero)
        return lineas;
    std::string contenido{std::istreambuf_iterator<char>(fichero), std::istreambuf_iterator<char>()};
    if (contenido.compare(0, 3, "\xEF\xBB\xBF") == 0)
        contenido.erase(0, 3);
    size_t desde = 0;
    while (desde < contenido.size()) {
        size_t fin = contenido.find('\n', desde);
        if (fin == std::string::npos)
            fin = contenido.size();
        std::string linea = contenido.substr(desde, fin - desde);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        arr_AppendCADENA_u(lineas, vk_host::utf8_a_utf16(linea).c_str());
        desde = fin + 1;
    }
    return lineas;
}

qzbool lc_Graba_Array_u_FicheroTxt_u(ArrCADENA_u lineas, const WCHAR* ruta)
{
    REQUIRE_OR(lineas != nullptr, FALSO);
    const auto r = vk_host::ruta_maquina(ruta);
    if (!r)
        return FALSO;
    std::string bytes;
    // The reader drops a mark that opens the file: a first line that begins
    // with U+FEFF is written after a mark of its own, and so read back whole.
    const uint32_t n = arr_NumElemsCADENA_u(lineas);
    if (n > 0 && arr_GetCADENA_u(lineas, 0) != nullptr && arr_GetCADENA_u(lineas, 0)[0] == u'\uFEFF')
        bytes = "\xEF\xBB\xBF";
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* linea = arr_GetCADENA_u(lineas, i);
        bytes += vk_host::utf16_a_utf8(linea != nullptr ? linea : u"");
        bytes += '\n';
    }
    return vk_host::graba_entero(*r, bytes) ? CIERTO : FALSO;
}
