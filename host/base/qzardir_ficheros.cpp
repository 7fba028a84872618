// What the file list asks of one file before reading it, and the one open of
// that file that its consecutive questions share.
#include "platform/qzardir.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// Everything here runs on the user-interface thread.
struct Consulta
{
    Consulta() = default;
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;
    ~Consulta()
    {
        if (fichero.fd >= 0)
            ::close(fichero.fd);
    }

    bool activa = false;
    std::u16string ruta;
    std::string maquina;
    vk_host::FicheroConsultado fichero;
    /// When the file was opened, in milliseconds of the coarse monotonic clock.
    int64_t desde = 0;
    uint32_t vida = 50;
};

Consulta& consulta()
{
    static Consulta c;
    return c;
}

/// The coarse clock costs no system call, and a few milliseconds of
/// resolution are plenty for a bound of tens of them.
int64_t ahora_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

ssize_t lee(int fd, char* destino, size_t n)
{
    ssize_t leidos = 0;
    do
        leidos = ::read(fd, destino, n);
    while (leidos < 0 && errno == EINTR);
    return leidos;
}

} // namespace

void vk_host::vida_fichero_consultado(uint32_t milisegundos)
{
    termina_consulta();
    consulta().vida = milisegundos;
}

vk_host::FicheroConsultado* vk_host::fichero_consultado(const WCHAR* ruta)
{
    Consulta& c = consulta();
    if (!c.activa)
        return nullptr;
    if (ruta != nullptr && std::u16string_view(ruta) == c.ruta && ahora_ms() - c.desde < c.vida)
        return &c.fichero;
    termina_consulta();
    return nullptr;
}

vk_host::FicheroConsultado* vk_host::consulta_fichero(const WCHAR* ruta)
{
    termina_consulta();
    Consulta& c = consulta();
    if (!ruta_maquina(ruta, c.maquina))
        return nullptr;
    int fd = -1;
    do
        fd = ::open(c.maquina.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return nullptr;
    FicheroConsultado& f = c.fichero;
    if (::fstat(fd, &f.datos) != 0 || !S_ISREG(f.datos.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    f.fd = fd;
    f.inicio.clear();
    f.inicio_leido = false;
    f.completo = false;
    c.ruta.assign(ruta);
    c.desde = ahora_ms();
    c.activa = true;
    return &f;
}

const std::string& vk_host::inicio_consultado(FicheroConsultado& fichero, size_t n)
{
    if (!fichero.inicio_leido) {
        // A regular file may give less than asked before its end (a signal,
        // a network file system). Its end is a read that gives nothing, or
        // the length it had when opened; after a failed read nothing more is
        // asked of it either.
        const auto largo = static_cast<uint64_t>(std::max<off_t>(fichero.datos.st_size, 0));
        fichero.inicio.resize(n);
        size_t leidos = 0;
        bool fin = false;
        while (leidos < n && !fin) {
            const ssize_t r = lee(fichero.fd, fichero.inicio.data() + leidos, n - leidos);
            leidos += r > 0 ? static_cast<size_t>(r) : 0;
            fin = r <= 0 || (largo > 0 && leidos >= largo);
        }
        fichero.inicio.resize(leidos);
        fichero.completo = fin;
        fichero.inicio_leido = true;
    }
    return fichero.inicio;
}

vk_host::FicheroConsultado vk_host::entrega_fichero_consultado()
{
    Consulta& c = consulta();
    FicheroConsultado entregado;
    if (!c.activa)
        return entregado;
    entregado.fd = std::exchange(c.fichero.fd, -1);
    entregado.datos = c.fichero.datos;
    entregado.inicio = std::move(c.fichero.inicio);
    entregado.inicio_leido = c.fichero.inicio_leido;
    entregado.completo = c.fichero.completo;
    c.fichero.inicio.clear();
    c.activa = false;
    return entregado;
}

void vk_host::termina_consulta()
{
    Consulta& c = consulta();
    if (!c.activa)
        return;
    if (c.fichero.fd >= 0)
        ::close(c.fichero.fd);
    c.fichero.fd = -1;
    c.activa = false;
}

void vk_host::termina_consulta_salvo(const WCHAR* ruta)
{
    const Consulta& c = consulta();
    if (c.activa && (ruta == nullptr || std::u16string_view(ruta) != c.ruta))
        termina_consulta();
}

qzbool qzdir_se_puede_leer_UNICODE(const WCHAR* ruta)
{
    // A file that opens for reading can be read.
    if (vk_host::fichero_consultado(ruta) != nullptr || vk_host::consulta_fichero(ruta) != nullptr)
        return CIERTO;
    // One that did not may still be readable when the open failed for a
    // reason of its own (no descriptor left): then the permission answers.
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
    if (const vk_host::FicheroConsultado* f = vk_host::fichero_consultado(ruta)) {
        const uint64_t largo = f->datos.st_size > 0 ? static_cast<uint64_t>(f->datos.st_size) : 0;
        // An empty file has nothing more to be asked.
        if (largo == 0)
            vk_host::termina_consulta();
        return largo;
    }
    const auto r = vk_host::ruta_maquina(ruta);
    struct stat datos
    {
    };
    if (!r || ::stat(r->c_str(), &datos) != 0 || datos.st_size < 0)
        return 0;
    return static_cast<uint64_t>(datos.st_size);
}
