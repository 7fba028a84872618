// The calls through which the host changes the machine when it saves a file
// or makes a directory, each of which a test can make fail as a full disk or
// a refused permission would.
#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fallo
{
    /// Calls of the operation still to pass before they start failing.
    uint32_t faltan = 0;
    bool activo = false;
    int error = 0;
};

std::array<Fallo, 3>& fallos()
{
    static std::array<Fallo, 3> f;
    return f;
}

/// Counts one call of `operacion`; true, with errno set, once the calls
/// that were to pass have passed.
bool falla(vk_host::Operacion operacion)
{
    Fallo& f = fallos()[static_cast<size_t>(operacion)];
    if (!f.activo)
        return false;
    if (f.faltan > 0) {
        --f.faltan;
        return false;
    }
    errno = f.error;
    return true;
}

} // namespace

void vk_host::falla_en(Operacion operacion, uint32_t n, int error)
{
    fallos()[static_cast<size_t>(operacion)] = {n > 0 ? n - 1 : 0, n > 0, error};
}

ssize_t vk_host::escribe(int fd, const void* bytes, size_t tamanyo)
{
    return falla(Operacion::escritura) ? -1 : ::write(fd, bytes, tamanyo);
}

int vk_host::renombra(const char* origen, const char* destino)
{
    return falla(Operacion::renombrado) ? -1 : std::rename(origen, destino);
}

int vk_host::crea_directorio(const char* ruta, mode_t modo)
{
    termina_consulta();
    return falla(Operacion::directorio) ? -1 : ::mkdir(ruta, modo);
}
