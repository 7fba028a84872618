// The tracked allocator and parameter blocks.
//
// A release with a wrong size or a foreign or stale address must be
// reported without touching memory that may not be ours, and the tests count
// the live blocks. So blocks up to `max_pequenyo` bytes live in chunks of the
// allocator's own: a chunk is 64 KiB, aligned on its size, and holds slots of
// one size, each a small header (a seal and the size) followed by the
// block. An address is looked up first by its chunk (the address with the
// low bits cleared), in a table of the allocator's chunks; only an address
// inside one of them, at the start of a slot's block, has its header read,
// and the header is the allocator's own memory. Larger blocks come from
// malloc and are recorded by address in the same table.
//
// The table is open-addressed (linear probing, deletion by shifting the run
// back) and holds only chunks and large blocks, so it stays small and in the
// cache, and a small block costs no allocation of its own: taking one is
// taking the lowest free slot of a chunk of its size, as a bit of the
// chunk's own. Chunks are kept for blocks of their size once emptied.
//
// A spin lock guards it all; while the process has a single thread it is
// not taken at all, as glibc's malloc does, so a single-threaded caller pays
// nothing for the chance of contention.
//
// Under the address sanitizer, the slots' headers and free slots are
// poisoned, so that a write past a block or into a freed one is caught as
// with malloc.
#include "host/base/interno.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "support/check.h"

#include <sys/single_threaded.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VK_SIN_ASAN __attribute__((no_sanitize_address))
#define VK_ENVENENA(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VK_DESENVENENA(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VK_SIN_ASAN
#define VK_ENVENENA(p, n) ((void)(p), (void)(n))
#define VK_DESENVENENA(p, n) ((void)(p), (void)(n))
#endif

VK_MODULO("qzarmem (host)")

namespace {

constexpr size_t tamanyo_trozo = size_t{1} << 16;
constexpr uintptr_t mascara_trozo = ~(uintptr_t{tamanyo_trozo} - 1);
constexpr size_t tamanyo_cabecera = 16;
/// The largest block a chunk holds.
constexpr size_t max_pequenyo = 2048 - tamanyo_cabecera;

/// Slot sizes (header included): steps of 16 bytes up to 128, then four
/// sizes to each doubling.
constexpr std::array<uint32_t, 23> ranuras = {32,  48,  64,  80,  96,  112, 128,  160,  192,  224,  256, 320,
                                              384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048};

/// The slot size that holds `tamanyo` bytes, by sixteenths.
constexpr std::array<uint8_t, 2048 / 16 + 1> clase_por_dieciseisavos = [] {
    std::array<uint8_t, 2048 / 16 + 1> r{};
    size_t c = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        while (ranuras[c] < i * 16)
            ++c;
        r[i] = static_cast<uint8_t>(c);
    }
    return r;
}();

uint32_t clase_de(size_t tamanyo)
{
    return clase_por_dieciseisavos[(tamanyo + tamanyo_cabecera + 15) / 16];
}

/// The first bytes of a chunk: its slot size, which of its slots are free
/// (all at first), and its place among its size's chunks that have free
/// slots.
struct Trozo
{
    static constexpr size_t max_ranuras = 2048;
    uint32_t clase;
    uint32_t ranura;
    uint32_t num_ranuras;
    uint32_t num_libres;
    /// No word of `libres` before this one has a free slot.
    uint32_t primera_palabra;
    Trozo* anterior;
    Trozo* siguiente;
    std::array<uint64_t, max_ranuras / 64> libres;
};
constexpr size_t inicio_ranuras = 512;
static_assert(sizeof(Trozo) <= inicio_ranuras);

/// A slot's header. A live block's seal is its address mixed with
/// `sello_vivo`, a free one's with `sello_libre`.
struct Cabecera
{
    uintptr_t sello;
    size_t tamanyo;
};
static_assert(sizeof(Cabecera) == tamanyo_cabecera);
constexpr uintptr_t sello_vivo = 0x5EA1B10C0A11FE11u, sello_libre = 0xF4EEB10C0DEADF4Eu;

uintptr_t sello(const char* bloque, uintptr_t clase)
{
    return reinterpret_cast<uintptr_t>(bloque) ^ clase;
}

Cabecera* cabecera_de(char* bloque)
{
    return reinterpret_cast<Cabecera*>(bloque - tamanyo_cabecera);
}

/// The blocks of one slot size freed last, which wait before their slots
/// are free again: an address comes back only well after its release, so
/// that a stale release or use soon after it is still caught, and a block
/// freed and the one taken next are never the same.
class EnEspera
{
public:
    static constexpr uint32_t reserva = 64;

    /// Puts `bloque` to wait; gives the block that waited longest once the
    /// ring is full, else null.
    char* espera(char* bloque)
    {
        if (cuantos_ < reserva) {
            anillo_[(primero_ + cuantos_++) % reserva] = bloque;
            return nullptr;
        }
        char* sale = anillo_[primero_];
        anillo_[primero_] = bloque;
        primero_ = (primero_ + 1) % reserva;
        return sale;
    }

private:
    std::array<char*, reserva> anillo_{};
    uint32_t primero_ = 0, cuantos_ = 0;
};

/// Chunks and large blocks by address; a chunk's entry has `es_trozo` for
/// its size.
class Registro
{
public:
    static constexpr size_t es_trozo = SIZE_MAX;
    static constexpr size_t no_esta = SIZE_MAX;

    bool anota(uintptr_t direccion, size_t tamanyo)
    {
        if ((cuantos_ + 1) * 2 > capacidad_ && !crece())
            return false;
        coloca(direccion, tamanyo);
        ++cuantos_;
        return true;
    }

    /// The slot of `direccion`, or `no_esta`.
    size_t busca(uintptr_t direccion) const
    {
        if (ranuras_ == nullptr || direccion == 0)
            return no_esta;
        for (size_t i = inicio(direccion);; i = (i + 1) & (capacidad_ - 1)) {
            if (ranuras_[i].direccion == direccion)
                return i;
            if (ranuras_[i].direccion == 0)
                return no_esta;
        }
    }

    size_t tamanyo(size_t i) const { return ranuras_[i].tamanyo; }

    // Empties slot i and moves back each later entry of its run that may
    // take the hole, so that no search stops short of it.
    void borra(size_t i)
    {
        const size_t mascara = capacidad_ - 1;
        for (size_t j = (i + 1) & mascara; ranuras_[j].direccion != 0; j = (j + 1) & mascara) {
            const size_t k = inicio(ranuras_[j].direccion);
            // The entry at j may move to i when its own slot k is not in (i, j].
            const bool entre = i <= j ? (i < k && k <= j) : (i < k || k <= j);
            if (!entre) {
                ranuras_[i] = ranuras_[j];
                i = j;
            }
        }
        ranuras_[i] = {0, 0};
        --cuantos_;
    }

private:
    struct Ranura
    {
        uintptr_t direccion; // 0: free
        size_t tamanyo;
    };
    static constexpr size_t capacidad_inicial = 256;

    size_t inicio(uintptr_t direccion) const
    {
        constexpr uint64_t mezcla = 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(static_cast<uint64_t>(direccion >> 4) * mezcla >> 32) & (capacidad_ - 1);
    }

    void coloca(uintptr_t direccion, size_t tamanyo)
    {
        size_t i = inicio(direccion);
        while (ranuras_[i].direccion != 0)
            i = (i + 1) & (capacidad_ - 1);
        ranuras_[i] = {direccion, tamanyo};
    }

    bool crece()
    {
        const size_t nueva = ranuras_ == nullptr ? capacidad_inicial : capacidad_ * 2;
        auto* r = static_cast<Ranura*>(std::calloc(nueva, sizeof(Ranura)));
        if (r == nullptr)
            return false;
        Ranura* viejas = ranuras_;
        const size_t vieja = ranuras_ == nullptr ? 0 : capacidad_;
        ranuras_ = r;
        capacidad_ = nueva;
        for (size_t i = 0; i < vieja; ++i)
            if (viejas[i].direccion != 0)
                coloca(viejas[i].direccion, viejas[i].tamanyo);
        std::free(viejas);
        return true;
    }

    Ranura* ranuras_ = nullptr;
    size_t capacidad_ = 0;
    size_t cuantos_ = 0;
};

class Memoria
{
public:
    void* toma(size_t tamanyo)
    {
        const Guarda g(*this);
        void* bloque = tamanyo <= max_pequenyo ? toma_pequenyo(tamanyo) : toma_grande(tamanyo);
        if (bloque != nullptr)
            ++vivos_;
        return bloque;
    }

    enum class Deja { hecho, desconocido, otro_tamanyo };
    /// Releases a live block of that size (`tamanyo` null: of any size);
    /// gives the size it has, and releases nothing when it is not that one.
    Deja deja(void* bloque, const size_t* tamanyo, size_t* asignado)
    {
        const Guarda g(*this);
        const auto d = reinterpret_cast<uintptr_t>(bloque);
        if (const size_t i = registro_.busca(d & mascara_trozo);
            i != Registro::no_esta && registro_.tamanyo(i) == Registro::es_trozo)
            return deja_pequenyo(static_cast<char*>(bloque), d & ~mascara_trozo, tamanyo, asignado);
        const size_t i = registro_.busca(d);
        if (i == Registro::no_esta || registro_.tamanyo(i) == Registro::es_trozo)
            return Deja::desconocido;
        *asignado = registro_.tamanyo(i);
        if (tamanyo != nullptr && *tamanyo != *asignado)
            return Deja::otro_tamanyo;
        registro_.borra(i);
        std::free(bloque);
        --vivos_;
        return Deja::hecho;
    }

    uint64_t vivos()
    {
        const Guarda g(*this);
        return vivos_;
    }

private:
    class Guarda
    {
    public:
        explicit Guarda(Memoria& m) : m_(__libc_single_threaded != 0 ? nullptr : &m)
        {
            if (m_ != nullptr)
                while (m_->cerrojo_.test_and_set(std::memory_order_acquire))
                    while (m_->cerrojo_.test(std::memory_order_relaxed)) {
                    }
        }
        ~Guarda()
        {
            if (m_ != nullptr)
                m_->cerrojo_.clear(std::memory_order_release);
        }
        Guarda(const Guarda&) = delete;
        Guarda& operator=(const Guarda&) = delete;

    private:
        Memoria* m_;
    };

    // The lowest free slot of the first chunk of its size that has one:
    // blocks taken one after the other lie one after the other, whatever
    // order they were freed in.
    VK_SIN_ASAN void* toma_pequenyo(size_t tamanyo)
    {
        const uint32_t c = clase_de(tamanyo);
        Trozo* t = con_libres_[c] != nullptr ? con_libres_[c] : trozo_nuevo(c);
        if (t == nullptr)
            return nullptr;
        uint32_t p = t->primera_palabra;
        while (t->libres[p] == 0)
            ++p;
        t->primera_palabra = p;
        const auto bit = static_cast<uint32_t>(__builtin_ctzll(t->libres[p]));
        t->libres[p] &= t->libres[p] - 1;
        if (--t->num_libres == 0)
            saca(t);
        char* bloque =
            reinterpret_cast<char*>(t) + inicio_ranuras + size_t{p * 64 + bit} * t->ranura + tamanyo_cabecera;
        *cabecera_de(bloque) = {sello(bloque, sello_vivo), tamanyo};
        VK_DESENVENENA(bloque, tamanyo);
        return bloque;
    }

    VK_SIN_ASAN Trozo* trozo_nuevo(uint32_t c)
    {
        void* memoria = std::aligned_alloc(tamanyo_trozo, tamanyo_trozo);
        if (memoria == nullptr)
            return nullptr;
        if (!registro_.anota(reinterpret_cast<uintptr_t>(memoria), Registro::es_trozo)) {
            std::free(memoria);
            return nullptr;
        }
        auto* t = static_cast<Trozo*>(memoria);
        const auto n = static_cast<uint32_t>((tamanyo_trozo - inicio_ranuras) / ranuras[c]);
        *t = {c, ranuras[c], n, n, 0, nullptr, nullptr, {}};
        for (uint32_t i = 0; i < n; ++i)
            t->libres[i / 64] |= uint64_t{1} << (i % 64);
        // The slots, headers included, stay poisoned but for the blocks
        // handed out.
        VK_ENVENENA(static_cast<char*>(memoria) + inicio_ranuras, tamanyo_trozo - inicio_ranuras);
        mete(t);
        return t;
    }

    // A chunk with free slots goes first among its size's.
    VK_SIN_ASAN void mete(Trozo* t)
    {
        t->anterior = nullptr;
        t->siguiente = con_libres_[t->clase];
        if (t->siguiente != nullptr)
            t->siguiente->anterior = t;
        con_libres_[t->clase] = t;
    }

    VK_SIN_ASAN void saca(Trozo* t)
    {
        (t->anterior != nullptr ? t->anterior->siguiente : con_libres_[t->clase]) = t->siguiente;
        if (t->siguiente != nullptr)
            t->siguiente->anterior = t->anterior;
    }

    static Trozo* trozo_de(char* bloque, uintptr_t en_trozo) { return reinterpret_cast<Trozo*>(bloque - en_trozo); }

    // `bloque` lies `en_trozo` bytes into one of the allocator's chunks.
    VK_SIN_ASAN Deja deja_pequenyo(char* bloque, uintptr_t en_trozo, const size_t* tamanyo, size_t* asignado)
    {
        Trozo* t = trozo_de(bloque, en_trozo);
        // Only the start of a slot's block that is not free has a header
        // to read; one still waiting has the seal of a free block.
        if (en_trozo < inicio_ranuras + tamanyo_cabecera || (en_trozo - inicio_ranuras) % t->ranura != tamanyo_cabecera)
            return Deja::desconocido;
        const auto i = static_cast<uint32_t>((en_trozo - inicio_ranuras) / t->ranura);
        if (i >= t->num_ranuras || (t->libres[i / 64] >> (i % 64) & 1) != 0)
            return Deja::desconocido;
        Cabecera* h = cabecera_de(bloque);
        if (h->sello != sello(bloque, sello_vivo))
            return Deja::desconocido;
        *asignado = h->tamanyo;
        if (tamanyo != nullptr && *tamanyo != *asignado)
            return Deja::otro_tamanyo;
        *h = {sello(bloque, sello_libre), 0};
        VK_ENVENENA(bloque, *asignado);
        if (char* sale = en_espera_[t->clase].espera(bloque))
            libera_ranura(sale);
        --vivos_;
        return Deja::hecho;
    }

    VK_SIN_ASAN void libera_ranura(char* bloque)
    {
        const uintptr_t en_trozo = reinterpret_cast<uintptr_t>(bloque) & ~mascara_trozo;
        Trozo* t = trozo_de(bloque, en_trozo);
        const auto i = static_cast<uint32_t>((en_trozo - inicio_ranuras) / t->ranura);
        t->libres[i / 64] |= uint64_t{1} << (i % 64);
        if (i / 64 < t->primera_palabra)
            t->primera_palabra = i / 64;
        if (t->num_libres++ == 0)
            mete(t);
    }

    void* toma_grande(size_t tamanyo)
    {
        void* bloque = std::malloc(tamanyo);
        if (bloque != nullptr && !registro_.anota(reinterpret_cast<uintptr_t>(bloque), tamanyo)) {
            std::free(bloque);
            return nullptr;
        }
        return bloque;
    }

    std::atomic_flag cerrojo_;
    Registro registro_;
    /// Per slot size: the blocks freed last, and the chunks with free slots.
    std::array<EnEspera, ranuras.size()> en_espera_{};
    std::array<Trozo*, ranuras.size()> con_libres_{};
    uint64_t vivos_ = 0;
};

// Never destroyed: blocks may be freed by static destructors of any library,
// after this file's statics would be gone.
Memoria& memoria()
{
    static Memoria* m = new Memoria;
    return *m;
}

// Reported outside the lock: the handler may allocate.
bool liberado(void* bloque, const size_t* tamanyo, const char* ajeno, const char* modulo, int linea)
{
    size_t asignado = 0;
    switch (memoria().deja(bloque, tamanyo, &asignado)) {
    case Memoria::Deja::hecho: return true;
    case Memoria::Deja::desconocido: error_interno(ajeno, modulo, linea, 0); return false;
    case Memoria::Deja::otro_tamanyo: {
        const std::string texto = "size given on release (" + std::to_string(*tamanyo) + ") == size allocated (" +
                                  std::to_string(asignado) + ")";
        error_interno(texto.c_str(), modulo, linea, 0);
        return false;
    }
    }
    return false;
}

} // namespace

void* qzarspy_nousar_malloc(size_t tamanyo)
{
    void* bloque = memoria().toma(tamanyo);
    REQUIRE_OR(bloque != nullptr, nullptr);
    return bloque;
}

void qzarspy_nousar_free_pp(void** bloque, size_t tamanyo)
{
    REQUIRE(bloque != nullptr);
    if (*bloque == nullptr)
        return;
    if (liberado(*bloque, &tamanyo, "the block was not allocated by qzarspy_nousar_malloc or was already freed",
                 vk_modulo, __LINE__))
        *bloque = nullptr;
}

void* qzarspy_nousar_asigna_doble_puntero(void** p)
{
    REQUIRE_OR(p != nullptr, nullptr);
    void* valor = *p;
    *p = nullptr;
    return valor;
}

uint64_t qzarspy_bloques_vivos()
{
    return memoria().vivos();
}

void vk_host::libera(void* bloque, const char* modulo, int linea)
{
    if (bloque == nullptr)
        return;
    liberado(bloque, nullptr, "the text was not allocated by the base libraries or was already freed", modulo, linea);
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
    REQUIRE_OR(bytes != nullptr || tamanyo == 0, nullptr);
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
    REQUIRE(bloque != nullptr);
    if (*bloque == nullptr)
        return;
    void* memoria = *bloque;
    qzarspy_nousar_free_pp(&memoria, sizeof(bloque_parametros_t) + (*bloque)->tamanyo);
    *bloque = nullptr;
}
