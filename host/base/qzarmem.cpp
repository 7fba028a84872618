// The tracked allocator and parameter blocks.
//
// Every live block is recorded with its size in a table keyed by address.
// The table, not a header in front of the block, is what lets a release with
// a wrong size or a foreign or stale address be reported without touching
// the memory, and lets the tests count what is still alive.
#include "host/base/interno.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

constexpr const char* vk_host_modulo = "qzarmem (host)";

struct Tabla
{
    std::mutex cerrojo;
    std::unordered_map<const void*, size_t> tamanyos;
};

// Never destroyed: blocks may be freed by static destructors of any library,
// after this file's statics would be gone.
Tabla& tabla()
{
    static Tabla* t = new Tabla;
    return *t;
}

} // namespace

void* qzarspy_nousar_malloc(size_t tamanyo)
{
    // malloc(0) may give null or a shared address; every block must be a
    // distinct live address.
    void* bloque = std::malloc(tamanyo == 0 ? 1 : tamanyo);
    VK_HOST_REQUIRE_OR(bloque != nullptr, nullptr);
    Tabla& t = tabla();
    const std::lock_guard<std::mutex> guarda(t.cerrojo);
    t.tamanyos.emplace(bloque, tamanyo);
    return bloque;
}

void qzarspy_nousar_free_pp(void** bloque, size_t tamanyo)
{
    VK_HOST_REQUIRE_OR(bloque != nullptr, );
    if (*bloque == nullptr)
        return;
    bool conocido = false;
    size_t asignado = 0;
    {
        Tabla& t = tabla();
        const std::lock_guard<std::mutex> guarda(t.cerrojo);
        const auto it = t.tamanyos.find(*bloque);
        if (it != t.tamanyos.end()) {
            conocido = true;
            asignado = it->second;
            if (asignado == tamanyo)
                t.tamanyos.erase(it);
        }
    }
    // Reported outside the lock: the handler may allocate.
    if (!conocido) {
        error_interno("the block was not allocated by qzarspy_nousar_malloc or was already freed", vk_host_modulo,
                      __LINE__, 0);
        return;
    }
    if (asignado != tamanyo) {
        const std::string texto = "size given on release (" + std::to_string(tamanyo) + ") == size allocated (" +
                                  std::to_string(asignado) + ")";
        error_interno(texto.c_str(), vk_host_modulo, __LINE__, 0);
        return;
    }
    std::free(*bloque);
    *bloque = nullptr;
}

void* qzarspy_nousar_asigna_doble_puntero(void** p)
{
    VK_HOST_REQUIRE_OR(p != nullptr, nullptr);
    void* valor = *p;
    *p = nullptr;
    return valor;
}

uint64_t qzarspy_bloques_vivos()
{
    Tabla& t = tabla();
    const std::lock_guard<std::mutex> guarda(t.cerrojo);
    return t.tamanyos.size();
}

namespace {

bool tamanyo_de(const void* bloque, size_t* tamanyo)
{
    Tabla& t = tabla();
    const std::lock_guard<std::mutex> guarda(t.cerrojo);
    const auto it = t.tamanyos.find(bloque);
    if (it == t.tamanyos.end())
        return false;
    *tamanyo = it->second;
    return true;
}

} // namespace

void vk_host::libera(void* bloque, const char* modulo, int linea)
{
    if (bloque == nullptr)
        return;
    size_t tamanyo = 0;
    if (!tamanyo_de(bloque, &tamanyo)) {
        error_interno("the text was not allocated by the base libraries or was already freed", modulo, linea, 0);
        return;
    }
    qzarspy_nousar_free_pp(&bloque, tamanyo);
}

// The bytes follow the header in the same tracked block.
struct bloque_parametros_t
{
    size_t tamanyo;
    uint32_t num_valores;
};

namespace {

uint8_t* bytes_de(bloque_parametros_t* bloque)
{
    return reinterpret_cast<uint8_t*>(bloque + 1);
}

} // namespace

bloque_parametros_t* qzarspy_nousar_bloque_crea(const uint8_t* bytes, size_t tamanyo, uint32_t num_valores)
{
    VK_HOST_REQUIRE_OR(bytes != nullptr || tamanyo == 0, nullptr);
    void* memoria = qzarspy_nousar_malloc(sizeof(bloque_parametros_t) + tamanyo);
    if (memoria == nullptr)
        return nullptr;
    auto* bloque = new (memoria) bloque_parametros_t{tamanyo, num_valores};
    if (tamanyo != 0)
        std::memcpy(bytes_de(bloque), bytes, tamanyo);
    return bloque;
}

const uint8_t* qzarspy_bloque_bytes(const bloque_parametros_t* bloque)
{
    return bloque == nullptr ? nullptr : bytes_de(const_cast<bloque_parametros_t*>(bloque));
}

size_t qzarspy_bloque_tamanyo(const bloque_parametros_t* bloque)
{
    return bloque == nullptr ? 0 : bloque->tamanyo;
}

uint32_t qzarspy_bloque_num_valores(const bloque_parametros_t* bloque)
{
    return bloque == nullptr ? 0 : bloque->num_valores;
}

void qzarspy_bloque_destruye(bloque_parametros_t** bloque)
{
    VK_HOST_REQUIRE_OR(bloque != nullptr, );
    if (*bloque == nullptr)
        return;
    void* memoria = *bloque;
    qzarspy_nousar_free_pp(&memoria, sizeof(bloque_parametros_t) + (*bloque)->tamanyo);
    *bloque = nullptr;
}
