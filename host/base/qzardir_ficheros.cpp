// What the file list asks of one file before reading it. The checks of a
// file made one straight after another may share one look-up and one open of
// it (qzdir_inicia_consultas_fichero): a listing asks each file four things
// and then reads it, and walking its path five times costs more than all the
// rest of the listing.
#include "platform/qzardir.h"

#include "host/base/qzardir_interno.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Everything here runs on the user-interface thread.
vk_host::ConsultaFichero& consulta()
{
    static vk_host::ConsultaFichero c;
    return c;
}

} // namespace

vk_host::ConsultaFichero* vk_host::ConsultaFichero::de(const WCHAR* ruta)
{
    ConsultaFichero& c = consulta();
    return c.activa_ && ruta != nullptr && c.ruta_wide_ == ruta ? &c : nullptr;
}

const struct stat* vk_host::ConsultaFichero::datos()
{
    if (!mirado_) {
        mirado_ = true;
        existe_ = ::stat(ruta_.c_str(), &datos_) == 0;
    }
    return existe_ ? &datos_ : nullptr;
}

int vk_host::ConsultaFichero::descriptor()
{
    if (!abierto_) {
        abierto_ = true;
        // Only a regular file is opened: opening anything else may do more
        // than tell whether it can be read.
        const struct stat* d = datos();
        if (d != nullptr && S_ISREG(d->st_mode))
            fd_ = ::open(ruta_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    }
    return fd_;
}

int vk_host::ConsultaFichero::entrega()
{
    const int fd = descriptor();
    fd_ = -1;
    termina();
    return fd;
}

void vk_host::ConsultaFichero::inicia(std::u16string ruta, std::string maquina)
{
    termina();
    ruta_wide_ = std::move(ruta);
    ruta_ = std::move(maquina);
    activa_ = true;
}

void vk_host::ConsultaFichero::termina()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    activa_ = mirado_ = existe_ = abierto_ = false;
}

void qzdir_inicia_consultas_fichero(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    if (!r || r->empty()) {
        consulta().termina();
        return;
    }
    consulta().inicia(ruta, *r);
}

void qzdir_termina_consultas_fichero()
{
    consulta().termina();
}

qzbool qzdir_se_puede_leer_UNICODE(const WCHAR* ruta)
{
    vk_host::ConsultaFichero* c = vk_host::ConsultaFichero::de(ruta);
    const auto r = c != nullptr ? std::optional<std::string>(c->ruta()) : vk_host::ruta_maquina(ruta);
    struct stat propios
    {
    };
    const struct stat* datos = nullptr;
    if (c != nullptr)
        datos = c->datos();
    else if (r && ::stat(r->c_str(), &propios) == 0)
        datos = &propios;
    if (datos == nullptr || !S_ISREG(datos->st_mode))
        return FALSO;
    // A file that opened for reading can be read; when it did not, the
    // permission alone is asked, as an open may fail for other reasons.
    if (c != nullptr && c->descriptor() >= 0)
        return CIERTO;
    // Asked for the process's effective identity, the one its opens use,
    // which also spares the kernel a change of credentials for each file.
    return ::faccessat(AT_FDCWD, r->c_str(), R_OK, AT_EACCESS) == 0 ? CIERTO : FALSO;
}

uint64_t qzdir_longitud64_fichero_u(const WCHAR* ruta)
{
    if (vk_host::ConsultaFichero* c = vk_host::ConsultaFichero::de(ruta)) {
        const struct stat* datos = c->datos();
        return datos != nullptr && datos->st_size >= 0 ? static_cast<uint64_t>(datos->st_size) : 0;
    }
    const auto r = vk_host::ruta_maquina(ruta);
    struct stat datos
    {
    };
    if (!r || ::stat(r->c_str(), &datos) != 0 || datos.st_size < 0)
        return 0;
    return static_cast<uint64_t>(datos.st_size);
}
