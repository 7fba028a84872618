// Message records. One declaration per message gives its catalogue, line, id,
// Spanish and English texts and any translations of its own; the id prefix
// and the 41 slots are derived at compile time:
//
//     VK_MESSAGE(msg_botones_aceptar, "botones.msg", 1, 74693,
//                {.es = u"Aceptar", .en = u"Accept", .it = u"Accetta"});
//
// A slot without a translation of its own holds the Spanish or the English
// text of the same record. French, Catalan, Italian, Romanian and Polish may
// take either; they take the English text unless `.resto_en_espanol` is set.
#pragma once

#include "platform/vk_types.h"

#include <array>

namespace vk {

/// The texts of one message, without prefix. Null means no translation.
struct MessageTexts
{
    const char16_t* es = nullptr;
    const char16_t* en = nullptr;
    const char16_t* fr = nullptr;
    const char16_t* pt_br = nullptr;
    const char16_t* pt = nullptr;
    const char16_t* ca = nullptr;
    const char16_t* it = nullptr;
    const char16_t* gl = nullptr;
    const char16_t* bg = nullptr;
    const char16_t* ro = nullptr;
    const char16_t* zh = nullptr;
    const char16_t* de = nullptr;
    const char16_t* ru = nullptr;
    const char16_t* th = nullptr;
    const char16_t* cs = nullptr;
    const char16_t* hr = nullptr;
    const char16_t* sl = nullptr;
    const char16_t* hu = nullptr;
    const char16_t* pl = nullptr;
    const char16_t* sr = nullptr;
    const char16_t* tr = nullptr;
    const char16_t* ja = nullptr;
    /// The slots that may take either text take the Spanish one.
    bool resto_en_espanol = false;
};

namespace detail {

enum class Base { espanol, ingles, cualquiera };

struct Slot
{
    const char16_t* MessageTexts::*propio; // translation of its own, if the slot has a language
    Base base;
};

inline constexpr std::array<Slot, VK_NUM_IDIOMAS> slots = {{
    {&MessageTexts::es, Base::espanol},
    {&MessageTexts::fr, Base::cualquiera},
    {&MessageTexts::pt_br, Base::espanol},
    {&MessageTexts::pt, Base::espanol},
    {&MessageTexts::ca, Base::cualquiera},
    {&MessageTexts::it, Base::cualquiera},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {&MessageTexts::en, Base::ingles},
    {&MessageTexts::gl, Base::espanol},
    {&MessageTexts::bg, Base::ingles},
    {&MessageTexts::ro, Base::cualquiera},
    {&MessageTexts::zh, Base::ingles},
    {&MessageTexts::de, Base::ingles},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {&MessageTexts::ru, Base::ingles},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {nullptr, Base::espanol},
    {&MessageTexts::th, Base::ingles},
    {&MessageTexts::cs, Base::ingles},
    {&MessageTexts::hr, Base::ingles},
    {nullptr, Base::ingles},
    {&MessageTexts::sl, Base::ingles},
    {&MessageTexts::hu, Base::ingles},
    {&MessageTexts::pl, Base::cualquiera},
    {&MessageTexts::sr, Base::ingles},
    {&MessageTexts::tr, Base::ingles},
    {nullptr, Base::ingles},
    {nullptr, Base::ingles},
    {nullptr, Base::ingles},
    {nullptr, Base::ingles},
    {nullptr, Base::ingles},
    {&MessageTexts::ja, Base::ingles},
    {nullptr, Base::ingles},
}};

constexpr size_t longitud(const char16_t* texto)
{
    size_t n = 0;
    while (texto[n] != 0)
        ++n;
    return n;
}

constexpr bool iguales(const char16_t* a, const char16_t* b)
{
    size_t i = 0;
    while (a[i] != 0 && a[i] == b[i])
        ++i;
    return a[i] == b[i];
}

/// The text a slot holds, without prefix.
constexpr const char16_t* texto_de_slot(const MessageTexts& t, size_t slot)
{
    const Slot& s = slots[slot];
    if (s.propio != nullptr && t.*(s.propio) != nullptr)
        return t.*(s.propio);
    const bool espanol = s.base == Base::espanol || (s.base == Base::cualquiera && t.resto_en_espanol);
    return espanol ? t.es : t.en;
}

constexpr uint32_t cifras(uint32_t id)
{
    uint32_t n = 1;
    while (id >= 10) {
        id /= 10;
        ++n;
    }
    return n;
}

/// "<74693>" is 7 characters; a message without id (0) has no prefix.
constexpr uint32_t longitud_prefijo(uint32_t id)
{
    return id == 0 ? 0 : cifras(id) + 2;
}

/// The first slot that holds the same text as `slot`: equal texts are one
/// constant.
constexpr size_t primer_slot_igual(const MessageTexts& t, size_t slot)
{
    for (size_t i = 0; i < slot; ++i)
        if (iguales(texto_de_slot(t, i), texto_de_slot(t, slot)))
            return i;
    return slot;
}

/// Characters of the pool: each distinct text once, prefixed and terminated.
constexpr size_t tamanyo_pool(const MessageTexts& t, uint32_t id)
{
    size_t total = 0;
    for (size_t i = 0; i < VK_NUM_IDIOMAS; ++i)
        if (primer_slot_igual(t, i) == i)
            total += longitud_prefijo(id) + longitud(texto_de_slot(t, i)) + 1;
    return total;
}

template <size_t N>
struct Pool
{
    std::array<char16_t, N> caracteres{};
    std::array<uint32_t, VK_NUM_IDIOMAS> inicio{};
};

template <size_t N>
constexpr Pool<N> construye_pool(const MessageTexts& t, uint32_t id)
{
    Pool<N> pool;
    size_t cursor = 0;
    for (size_t i = 0; i < VK_NUM_IDIOMAS; ++i) {
        const size_t igual = primer_slot_igual(t, i);
        if (igual != i) {
            pool.inicio[i] = pool.inicio[igual];
            continue;
        }
        pool.inicio[i] = static_cast<uint32_t>(cursor);
        if (id != 0) {
            pool.caracteres[cursor++] = u'<';
            char16_t digitos[10] = {};
            uint32_t n = 0;
            for (uint32_t v = id; v != 0; v /= 10)
                digitos[n++] = static_cast<char16_t>(u'0' + v % 10);
            while (n > 0)
                pool.caracteres[cursor++] = digitos[--n];
            pool.caracteres[cursor++] = u'>';
        }
        for (const char16_t* c = texto_de_slot(t, i); *c != 0; ++c)
            pool.caracteres[cursor++] = *c;
        pool.caracteres[cursor++] = 0;
    }
    return pool;
}

template <size_t N>
registro_mensaje_t* rellena(registro_mensaje_t* registro, const char* fichero, uint32_t linea, uint32_t prefijo,
                            const Pool<N>& pool)
{
    registro->fichero = fichero;
    registro->linea = linea;
    registro->longitud_prefijo = prefijo;
    for (size_t i = 0; i < VK_NUM_IDIOMAS; ++i)
        registro->textos[i] = pool.caracteres.data() + pool.inicio[i];
    registro->terminador = nullptr;
    return registro;
}

} // namespace detail
} // namespace vk

/// Defines the message builder `nombre`. The texts are constants of the
/// library; the builder allocates nothing and keeps no state.
#define VK_MESSAGE(nombre, fichero, linea, id, ...)                                                                    \
    registro_mensaje_t* nombre(registro_mensaje_t* registro)                                                           \
    {                                                                                                                  \
        static constexpr ::vk::MessageTexts textos = __VA_ARGS__;                                                      \
        static_assert(textos.es != nullptr && textos.en != nullptr, "a message has Spanish and English texts");        \
        static constexpr auto pool = ::vk::detail::construye_pool<::vk::detail::tamanyo_pool(textos, id)>(textos, id); \
        return ::vk::detail::rellena(registro, fichero, linea, ::vk::detail::longitud_prefijo(id), pool);              \
    }
