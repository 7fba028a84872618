// Tracked memory and packed parameter blocks.
#pragma once

#include "qzassert.h"
#include "vk_types.h"

#include <cstring>
#include <type_traits>

/// A block of exactly `tamanyo` bytes from the tracked allocator. Every
/// library of the platform allocates texts and records here, so that one may
/// free what another made.
void* qzarspy_nousar_malloc(size_t tamanyo);
/// Frees `*bloque`, whose size is given again and checked, and clears it.
/// Tolerates a null `*bloque`.
void qzarspy_nousar_free_pp(void** bloque, size_t tamanyo);
/// Returns `*p` and clears the giver's pointer.
void* qzarspy_nousar_asigna_doble_puntero(void** p);

/// Live blocks of the tracked allocator (the tests check it returns to where
/// it was).
uint64_t qzarspy_bloques_vivos();

/// Builds a block from bytes already laid out. Use qzarspy_parametro.
bloque_parametros_t* qzarspy_nousar_bloque_crea(const uint8_t* bytes, size_t tamanyo, uint32_t num_valores);
/// The bytes of a block and their count; null and 0 for a null block.
const uint8_t* qzarspy_bloque_bytes(const bloque_parametros_t* bloque);
size_t qzarspy_bloque_tamanyo(const bloque_parametros_t* bloque);
uint32_t qzarspy_bloque_num_valores(const bloque_parametros_t* bloque);
void qzarspy_bloque_destruye(bloque_parametros_t** bloque);

namespace vk_detail {

template <class T>
void escribe_valor(uint8_t*& destino, size_t ancho, T valor)
{
    uint8_t bytes[8] = {};
    if constexpr (std::is_pointer_v<T>) {
        // Function pointers too: a block may carry a handler.
        const auto bits = reinterpret_cast<uintptr_t>(valor);
        std::memcpy(bytes, &bits, sizeof bits);
    } else if constexpr (std::is_null_pointer_v<T>) {
        // Eight zero bytes, as they are.
    } else if constexpr (std::is_floating_point_v<T>) {
        const double d = static_cast<double>(valor);
        std::memcpy(bytes, &d, sizeof d);
    } else {
        const auto u = static_cast<uint64_t>(valor);
        switch (ancho) {
        case 1: {
            const auto v = static_cast<uint8_t>(u);
            std::memcpy(bytes, &v, 1);
            break;
        }
        case 2: {
            const auto v = static_cast<uint16_t>(u);
            std::memcpy(bytes, &v, 2);
            break;
        }
        case 4: {
            const auto v = static_cast<uint32_t>(u);
            std::memcpy(bytes, &v, 4);
            break;
        }
        default: std::memcpy(bytes, &u, 8); break;
        }
    }
    std::memcpy(destino, bytes, ancho);
    destino += ancho;
}

inline void escribe_pares(uint8_t*&) {}

template <class A, class T, class... R>
void escribe_pares(uint8_t*& destino, A ancho, T valor, R... resto)
{
    escribe_valor(destino, static_cast<size_t>(ancho), valor);
    escribe_pares(destino, resto...);
}

// Pointers and doubles take 8 bytes; integers 1, 2, 4 or 8.
inline bool anchos_validos()
{
    return true;
}

template <class A, class T, class... R>
bool anchos_validos(A ancho, T, R... resto)
{
    const auto a = static_cast<size_t>(ancho);
    const bool valido = std::is_pointer_v<T> || std::is_null_pointer_v<T> || std::is_floating_point_v<T>
                            ? a == 8
                            : a == 1 || a == 2 || a == 4 || a == 8;
    return valido && anchos_validos(resto...);
}

inline size_t suma_anchos()
{
    return 0;
}

template <class A, class T, class... R>
size_t suma_anchos(A ancho, T, R... resto)
{
    return static_cast<size_t>(ancho) + suma_anchos(resto...);
}

} // namespace vk_detail

/// Builds a block of `n` values given as (width, value) pairs, widths 1, 2, 4
/// or 8, laid one after the other with no gaps. Eight bytes hold a pointer, a
/// double or an 8-byte integer. The receiver of the block owns it. A count
/// that is not the number of pairs, or a width the value cannot have, is an
/// internal error and gives null.
template <class... Pares>
bloque_parametros_t* qzarspy_parametro(uint32_t n, Pares... pares)
{
    static_assert(sizeof...(Pares) % 2 == 0, "qzarspy_parametro takes (width, value) pairs");
    if (n != sizeof...(Pares) / 2 || !vk_detail::anchos_validos(pares...)) {
        error_interno("n (width, value) pairs, widths 1, 2, 4 or 8 and 8 for pointers and doubles", "qzarmem", __LINE__,
                      0);
        return nullptr;
    }
    const size_t total = vk_detail::suma_anchos(pares...);
    // No value is wider than 8 bytes; one more keeps the array from being empty.
    uint8_t bytes[sizeof...(Pares) / 2 * 8 + 1] = {};
    uint8_t* cursor = bytes;
    vk_detail::escribe_pares(cursor, pares...);
    return qzarspy_nousar_bloque_crea(bytes, total, n);
}
