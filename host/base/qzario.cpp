// Whole files in binary mode. Writing gathers the bytes and saves them on
// closing, so that nothing of the old file is lost before the new one is
// complete.
#include "platform/qzario.h"

#include "host/base/interno.h"
#include "host/base/qzardir_interno.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

constexpr const char* vk_host_modulo = "qzario (host)";

} // namespace

struct FicheroLc_t
{
    std::string ruta;
    std::FILE* lectura = nullptr;
    bool escritura = false;
    std::string bytes;
};

FicheroLc_t* f_lc_fopen(const char* ruta, const char* modo)
{
    VK_HOST_REQUIRE_OR(ruta != nullptr && modo != nullptr, nullptr);
    const std::string_view m(modo);
    VK_HOST_REQUIRE_OR(m == "rb" || m == "wb", nullptr);
    if (ruta[0] == 0)
        return nullptr;
    if (m == "rb") {
        std::FILE* f = std::fopen(ruta, "rb");
        if (f == nullptr)
            return nullptr;
        return vk_host::crea<FicheroLc_t>(std::string(ruta), f, false, std::string());
    }
    if (vk_host::escritura_protegida(ruta))
        return nullptr;
    return vk_host::crea<FicheroLc_t>(std::string(ruta), nullptr, true, std::string());
}

size_t f_lc_fread(void* destino, size_t tamanyo, size_t num, FicheroLc_t* fichero)
{
    VK_HOST_REQUIRE_OR(fichero != nullptr && fichero->lectura != nullptr, 0);
    return destino != nullptr ? std::fread(destino, tamanyo, num, fichero->lectura) : 0;
}

size_t f_lc_fwrite(const void* origen, size_t tamanyo, size_t num, FicheroLc_t* fichero)
{
    VK_HOST_REQUIRE_OR(fichero != nullptr && fichero->escritura, 0);
    if (origen == nullptr || tamanyo == 0)
        return 0;
    fichero->bytes.append(static_cast<const char*>(origen), tamanyo * num);
    return num;
}

uint32_t qzdir_longitud_fichero_puntero(FicheroLc_t* fichero)
{
    VK_HOST_REQUIRE_OR(fichero != nullptr && fichero->lectura != nullptr, 0);
    struct stat datos
    {
    };
    if (::fstat(::fileno(fichero->lectura), &datos) != 0 || datos.st_size < 0)
        return 0;
    return datos.st_size > static_cast<off_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(datos.st_size);
}

qzbool lc_fclose(FicheroLc_t** fichero)
{
    VK_HOST_REQUIRE_OR(fichero != nullptr && *fichero != nullptr, FALSO);
    FicheroLc_t* f = *fichero;
    bool hecho = true;
    if (f->lectura != nullptr)
        std::fclose(f->lectura);
    if (f->escritura)
        hecho = vk_host::graba_entero(f->ruta, f->bytes);
    vk_host::destruye(fichero);
    return hecho ? CIERTO : FALSO;
}
