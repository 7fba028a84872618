// What the file list asks of one file before reading it.
#include "platform/qzardir.h"

#include "host/base/qzardir_interno.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

qzbool qzdir_se_puede_leer_UNICODE(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    struct stat datos
    {
    };
    if (!r || ::stat(r->c_str(), &datos) != 0 || !S_ISREG(datos.st_mode))
        return FALSO;
    // Asked for the process's effective identity, the one its opens use,
    // which also spares the kernel a change of credentials for each file.
    return ::faccessat(AT_FDCWD, r->c_str(), R_OK, AT_EACCESS) == 0 ? CIERTO : FALSO;
}

uint64_t qzdir_longitud64_fichero_u(const WCHAR* ruta)
{
    const auto r = vk_host::ruta_maquina(ruta);
    struct stat datos
    {
    };
    if (!r || ::stat(r->c_str(), &datos) != 0 || datos.st_size < 0)
        return 0;
    return static_cast<uint64_t>(datos.st_size);
}
