// Whole files in binary mode. Reading goes straight to the descriptor with a
// buffer of its own, so that a file costs its open, the reads its bytes need
// and its close. Writing gathers the bytes and saves them on closing, so that
// nothing of the old file is lost before the new one is complete. While
// trappable reads are on, open files are recorded with the trapped region
// they were opened in, so that a region that caught a fault closes what its
// reader left open.
#include "platform/qzario.h"
#include "platform/trapable.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

VK_MODULO("qzario (host)")

struct FicheroLc_t
{
    /// Where a file being written is saved when it is closed.
    std::string ruta;
    /// The file being read, or -1.
    int fd = -1;
    bool escritura = false;
    /// Being written: every byte so far. Being read: the bytes read from
    /// the file ahead of the caller, handed out from `posicion` on.
    std::string bytes;
    size_t posicion = 0;
    /// Being read: the descriptor has nothing more to give.
    bool fin = false;
    /// Being read: the bytes taken from the descriptor, and the file's
    /// length when it was opened, when known (0 otherwise). A file that has
    /// given that length is at its end as opened, which spares the read
    /// that would only say so.
    uint64_t leido = 0;
    uint64_t largo = 0;
    /// The depth of the trapped region it was opened in; 0 outside any.
    uint32_t region = 0;
};

struct ContextoTrapable_t
{
    uint32_t profundidad = 0;
    bool error = false;
};

namespace {

/// Everything here runs on the user-interface thread.
struct Trampas
{
    uint32_t lecturas_trapables = 0;
    std::vector<ContextoTrapable_t*> regiones;
    std::vector<FicheroLc_t*> abiertos;
};

Trampas& trampas()
{
    static Trampas t;
    return t;
}

void olvida(FicheroLc_t* f)
{
    auto& a = trampas().abiertos;
    a.erase(std::remove(a.begin(), a.end(), f), a.end());
}

FicheroLc_t* registra(FicheroLc_t* f)
{
    Trampas& t = trampas();
    if (f != nullptr && t.lecturas_trapables > 0 && !t.regiones.empty()) {
        f->region = static_cast<uint32_t>(t.regiones.size());
        t.abiertos.push_back(f);
    }
    return f;
}

} // namespace

FicheroLc_t* f_lc_fopen(const char* ruta, const char* modo)
{
    REQUIRE_OR(ruta != nullptr && modo != nullptr, nullptr);
    const std::string_view m(modo);
    REQUIRE_OR(m == "rb" || m == "wb", nullptr);
    vk_host::termina_consulta();
    if (ruta[0] == 0)
        return nullptr;
    if (m == "rb") {
        int fd = -1;
        do
            fd = ::open(ruta, O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return nullptr;
        auto* f = vk_host::crea<FicheroLc_t>();
        f->fd = fd;
        return registra(f);
    }
    if (vk_host::escritura_protegida(ruta))
        return nullptr;
    auto* f = vk_host::crea<FicheroLc_t>();
    f->ruta = ruta;
    f->escritura = true;
    return registra(f);
}

FicheroLc_t* vk_host::abre_fichero_consultado()
{
    FicheroConsultado c = entrega_fichero_consultado();
    if (c.fd < 0)
        return nullptr;
    auto* f = vk_host::crea<FicheroLc_t>();
    f->fd = c.fd;
    f->bytes = std::move(c.inicio);
    f->fin = c.completo;
    f->leido = f->bytes.size();
    f->largo = c.datos.st_size > 0 ? static_cast<uint64_t>(c.datos.st_size) : 0;
    return registra(f);
}

size_t f_lc_fread(void* destino, size_t tamanyo, size_t num, FicheroLc_t* fichero)
{
    REQUIRE_OR(fichero != nullptr && fichero->fd >= 0, 0);
    if (destino == nullptr || tamanyo == 0 || num == 0)
        return 0;
    constexpr size_t trozo = 8192;
    const size_t pedido = tamanyo * std::min(num, SIZE_MAX / tamanyo);
    auto* salida = static_cast<char*>(destino);
    FicheroLc_t& f = *fichero;
    size_t dados = std::min(pedido, f.bytes.size() - f.posicion);
    std::copy_n(f.bytes.data() + f.posicion, dados, salida);
    f.posicion += dados;
    while (dados < pedido && !f.fin) {
        // A large request is read into place; a small one through the
        // buffer, which keeps what is left for the requests that follow.
        const size_t falta = pedido - dados;
        const bool directo = falta >= trozo;
        if (!directo)
            f.bytes.resize(trozo);
        char* hacia = directo ? salida + dados : f.bytes.data();
        const size_t cabe = directo ? falta : trozo;
        ssize_t n = 0;
        do
            n = ::read(f.fd, hacia, cabe);
        while (n < 0 && errno == EINTR);
        // A short read is no end: a regular file may give less than asked
        // and more afterwards (a signal, a network file system), and taking
        // that for its end would drop the rest.
        const size_t leidos = n > 0 ? static_cast<size_t>(n) : 0;
        f.leido += leidos;
        if (n <= 0 || (f.largo > 0 && f.leido >= f.largo))
            f.fin = true;
        if (directo) {
            dados += leidos;
            continue;
        }
        f.bytes.resize(leidos);
        const size_t tomados = std::min(leidos, falta);
        std::copy_n(f.bytes.data(), tomados, salida + dados);
        f.posicion = tomados;
        dados += tomados;
    }
    return dados / tamanyo;
}

size_t f_lc_fwrite(const void* origen, size_t tamanyo, size_t num, FicheroLc_t* fichero)
{
    REQUIRE_OR(fichero != nullptr && fichero->escritura, 0);
    if (origen == nullptr || tamanyo == 0)
        return 0;
    fichero->bytes.append(static_cast<const char*>(origen), tamanyo * num);
    return num;
}

uint32_t qzdir_longitud_fichero_puntero(FicheroLc_t* fichero)
{
    REQUIRE_OR(fichero != nullptr && fichero->fd >= 0, 0);
    struct stat datos
    {
    };
    if (::fstat(fichero->fd, &datos) != 0 || datos.st_size < 0)
        return 0;
    return datos.st_size > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(datos.st_size);
}

qzbool lc_fclose(FicheroLc_t** fichero)
{
    REQUIRE_OR(fichero != nullptr && *fichero != nullptr, FALSO);
    FicheroLc_t* f = *fichero;
    if (f->region > 0)
        olvida(f);
    bool hecho = true;
    if (f->fd >= 0)
        ::close(f->fd);
    if (f->escritura)
        hecho = vk_host::graba_entero(f->ruta, f->bytes);
    vk_host::destruye(fichero);
    return hecho ? CIERTO : FALSO;
}

void qzario_set_lecturas_trapables()
{
    ++trampas().lecturas_trapables;
}

void qzario_reset_lecturas_trapables()
{
    Trampas& t = trampas();
    REQUIRE(t.lecturas_trapables > 0);
    --t.lecturas_trapables;
}

qzbool qzario_lecturas_trapables()
{
    return trampas().lecturas_trapables > 0 ? CIERTO : FALSO;
}

void qzario_cierra_ficheros_abierto_en_contexto_trapable()
{
    Trampas& t = trampas();
    REQUIRE(!t.regiones.empty());
    const auto profundidad = static_cast<uint32_t>(t.regiones.size());
    std::vector<FicheroLc_t*> cerrar;
    for (FicheroLc_t* f : t.abiertos)
        if (f->region >= profundidad)
            cerrar.push_back(f);
    // A file that was being written is dropped unsaved: its contents are
    // whatever the failed read had produced so far.
    for (FicheroLc_t* f : cerrar) {
        olvida(f);
        if (f->fd >= 0)
            ::close(f->fd);
        vk_host::destruye(&f);
    }
    // The reader may have asked about another file before its fault, and
    // the open those questions share would outlive the region; a file asked
    // about before the region is merely opened again.
    vk_host::termina_consulta();
}

ContextoTrapable_t* trapable_nousar_try_catch_INI(uint32_t, uint32_t* estado)
{
    Trampas& t = trampas();
    if (estado != nullptr)
        *estado = static_cast<uint32_t>(t.regiones.size());
    auto* c = vk_host::crea<ContextoTrapable_t>();
    c->profundidad = static_cast<uint32_t>(t.regiones.size()) + 1;
    t.regiones.push_back(c);
    return c;
}

qzbool trapable_nousar_ChequeaExcepcion(ContextoTrapable_t* contexto, const qzarsave_error_t* fallo)
{
    const Trampas& t = trampas();
    const bool atrapa = contexto != nullptr && fallo != nullptr && t.lecturas_trapables > 0 && !t.regiones.empty() &&
                        t.regiones.back() == contexto;
    return atrapa ? CIERTO : FALSO;
}

void trapable_nousar_try_catch_ERROR(ContextoTrapable_t* contexto)
{
    REQUIRE(contexto != nullptr);
    contexto->error = true;
}

qzbool trapable_nousar_hubo_error(ContextoTrapable_t* contexto)
{
    REQUIRE_OR(contexto != nullptr, FALSO);
    return contexto->error ? CIERTO : FALSO;
}

void trapable_nousar_try_catch_END(ContextoTrapable_t** contexto, uint32_t, uint32_t estado)
{
    REQUIRE(contexto != nullptr && *contexto != nullptr);
    Trampas& t = trampas();
    REQUIRE(!t.regiones.empty() && t.regiones.back() == *contexto);
    REQUIRE(estado + 1 == (*contexto)->profundidad);
    t.regiones.pop_back();
    // Files still open from the region now belong to the one around it.
    for (FicheroLc_t* f : t.abiertos)
        if (f->region > t.regiones.size())
            f->region = static_cast<uint32_t>(t.regiones.size());
    t.abiertos.erase(
        std::remove_if(t.abiertos.begin(), t.abiertos.end(), [](FicheroLc_t* f) { return f->region == 0; }),
        t.abiertos.end());
    vk_host::destruye(contexto);
}
