// Built-in icons. Each is a complete ICO file embedded in the library's
// read-only data; its builder is what the image loader takes:
//
//     VK_ICON(icono_recurso_abrir, datos_icono_recurso_abrir, abrir);
//
// defines the descriptor and the builder of the file `abrir.ico`.
#pragma once

#include "platform/vk_types.h"

// Generates, for each embedded icon, a pair of functions: the builder fills the caller's record
// and takes its data pointer from the descriptor, which describes bytes linked in from elsewhere.
// This macro only declares the pair, for a header; VK_ICON defines it, with the same first two
// arguments in the same order. Neither function is inline, so each icon is defined in just one
// source file.
#define VK_ICON_DECLARE(builder, descriptor)                                                                           \
    const datos_icono_recurso_t* descriptor();                                                                         \
    const datos_icono_recurso_t* builder(icono_recurso_t* icono)

// Pasting `abrir` as `archivo` names the symbols vk_embebido_abrir and vk_embebido_abrir_tamanyo.
// Use it at global scope: inside another namespace, vk_recursos would nest there and the externs
// would name different symbols. The descriptor is static, so the returned pointer outlives the
// call, is shared by all records built for that icon and must not be freed. `icono` must not be
// null, as the builder writes through it unchecked.
#define VK_ICON(builder, descriptor, archivo)                                                                          \
    namespace vk_recursos {                                                                                            \
    extern const uint8_t vk_embebido_##archivo[];                                                                      \
    extern const size_t vk_embebido_##archivo##_tamanyo;                                                               \
    }                                                                                                                  \
    const datos_icono_recurso_t* descriptor()                                                                          \
    {                                                                                                                  \
        static datos_icono_recurso_t datos;                                                                            \
        datos = {vk_recursos::vk_embebido_##archivo, vk_recursos::vk_embebido_##archivo##_tamanyo, 0};                 \
        return &datos;                                                                                                 \
    }                                                                                                                  \
    const datos_icono_recurso_t* builder(icono_recurso_t* icono)                                                       \
    {                                                                                                                  \
        icono->tipo = 0;                                                                                               \
        icono->datos = descriptor();                                                                                   \
        return icono->datos;                                                                                           \
    }
