// Whole files in binary mode. Writing gathers the bytes and saves them on
// closing, so that nothing of the old file is lost before the new one is
// complete. While trappable reads are on, open files are recorded with the
// trapped region they were opened in, so that a region that caught a fault
// closes what its reader left open.
#include "platform/qzario.h"
#include "platform/trapable.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"
#include "support/check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

VK_MODULO("qzario (host)")

struct FicheroLc_t
{
    std::string ruta;
    std::FILE* lectura = nullptr;
    bool escritura = false;
    std::string bytes;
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
    if (ruta[0] == 0)
        return nullptr;
    if (m == "rb") {
        std::FILE* f = std::fopen(ruta, "rb");
        if (f == nullptr)
            return nullptr;
        return registra(vk_host::crea<FicheroLc_t>(std::string(ruta), f, false, std::string()));
    }
    if (vk_host::escritura_protegida(ruta))
        return nullptr;
    return registra(vk_host::crea<FicheroLc_t>(std::string(ruta), nullptr, true, std::string()));
}

size_t f_lc_fread(void* destino, size_t tamanyo, size_t num, FicheroLc_t* fichero)
{
    REQUIRE_OR(fichero != nullptr && fichero->lectura != nullptr, 0);
    return destino != nullptr ? std::fread(destino, tamanyo, num, fichero->lectura) : 0;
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
    REQUIRE_OR(fichero != nullptr && fichero->lectura != nullptr, 0);
    struct stat datos
    {
    };
    if (::fstat(::fileno(fichero->lectura), &datos) != 0 || datos.st_size < 0)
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
    if (f->lectura != nullptr)
        std::fclose(f->lectura);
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
        if (f->lectura != nullptr)
            std::fclose(f->lectura);
        vk_host::destruye(&f);
    }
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
