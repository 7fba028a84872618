// Country flags, small pictures for lists that say where a project belongs.
#pragma once

#include "../serixa.h"
#include "../vk_types.h"

/// Country numbers: a country's flag is element number of the array that
/// qzterria_banderas_paises gives.
namespace vk_pais {
inline constexpr uint32_t espanya = 0;
inline constexpr uint32_t portugal = 1;
inline constexpr uint32_t francia = 2;
inline constexpr uint32_t italia = 3;
inline constexpr uint32_t alemania = 4;
inline constexpr uint32_t belgica = 5;
inline constexpr uint32_t paises_bajos = 6;
inline constexpr uint32_t irlanda = 7;
inline constexpr uint32_t austria = 8;
inline constexpr uint32_t polonia = 9;
inline constexpr uint32_t rumania = 10;
inline constexpr uint32_t bulgaria = 11;
inline constexpr uint32_t hungria = 12;
inline constexpr uint32_t rusia = 13;
inline constexpr uint32_t lituania = 14;
inline constexpr uint32_t suecia = 15;
inline constexpr uint32_t dinamarca = 16;
inline constexpr uint32_t finlandia = 17;
inline constexpr uint32_t noruega = 18;
inline constexpr uint32_t suiza = 19;
inline constexpr uint32_t chequia = 20;
inline constexpr uint32_t japon = 21;
inline constexpr uint32_t colombia = 22;
inline constexpr uint32_t peru = 23;
inline constexpr uint32_t argentina = 24;
inline constexpr uint32_t nigeria = 25;
inline constexpr uint32_t num_paises = 26;
} // namespace vk_pais

/// A new array (tag "Imagen_t *") holding one new flag picture of 16 by 11
/// pixels per country, in the order of vk_pais. The caller owns the array
/// and the pictures (a list column may take them over).
ArrPuntero qzterria_banderas_paises();
