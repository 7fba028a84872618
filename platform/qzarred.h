// The network neighbourhood, as records of the units found. This machine
// has none; a test may define some.
#pragma once

#include "serixa.h"
#include "vk_types.h"

struct EstructuraDeRed;
inline constexpr const char* vk_tipo_arr_red = "struct EstructuraDeRed *";

/// Network kinds of qzarred_tipo_unidad.
namespace vk_tipo_red {
inline constexpr uint32_t toda_la_red = 0;
inline constexpr uint32_t dominio = 1;
inline constexpr uint32_t servidor = 2;
inline constexpr uint32_t recurso = 3;
inline constexpr uint32_t carpeta = 4;
} // namespace vk_tipo_red

/// A new record of the whole network, where enumeration starts.
EstructuraDeRed* qzarred_creaDatosIniciales_DatosRed_Item();
EstructuraDeRed* qzarred_copiaEstructuraDeRed(const EstructuraDeRed* red);
/// Frees the record and clears the pointer; tolerates null.
void qzarred_liberaEstructuraDeRed(EstructuraDeRed** red);
/// The record's name, lent.
const WCHAR* qzarred_getNombreUnidadesDeRed(const EstructuraDeRed* red);
/// Renames the record (the name is copied); what it enumerates stays.
void qzarred_setNombreUnidadesDeRed(EstructuraDeRed* red, const WCHAR* nombre);
uint32_t qzarred_tipo_unidad(const EstructuraDeRed* red);

/// New arrays of records (tag vk_tipo_arr_red), freed with
/// qzarred_liberaArrayDeRed: what the neighbourhood shows, what lies in a
/// network or domain, and what a unit holds.
ArrPuntero qzarred_ObtenerUnidadesDeRed_ENTORNO_RED(const EstructuraDeRed* red, uint32_t reservado);
ArrPuntero qzarred_ObtenerUnidadesDeRed_TODA_LA_RED(const EstructuraDeRed* red, uint32_t reservado);
ArrPuntero qzarred_ObtenerUnidadesDeRed_UNIDAD_RED(const EstructuraDeRed* red, uint32_t reservado);
void qzarred_liberaArrayDeRed(ArrPuntero* unidades);

/// Seam: adds a unit named `nombre` of kind `tipo` below the unit named
/// `padre` (null or empty: the neighbourhood itself).
void qzarred_prueba_anade(const WCHAR* padre, const WCHAR* nombre, uint32_t tipo);
/// Seam: the network is empty again.
void qzarred_prueba_vacia();
