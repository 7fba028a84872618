// Small helpers of the base libraries: colours, the system of units and the
// unit codes every edit speaks of.
#pragma once

#include "vk_types.h"

/// Unit codes. A value is held in the metric unit of its code's basis (metres,
/// newtons, pascals, kilograms, degrees) and shown in the unit of the current
/// system.
namespace vk_unidad {
inline constexpr uint32_t metros = 0;            // m, ft
inline constexpr uint32_t centimetros = 1;       // cm, in
inline constexpr uint32_t milimetros = 2;        // mm, in
inline constexpr uint32_t kilonewtons = 3;       // kN, kip
inline constexpr uint32_t kilopascales = 4;      // kPa (kN/m²), psf
inline constexpr uint32_t metros_cuadrados = 5;  // m², ft²
inline constexpr uint32_t grados = 6;            // °, °
inline constexpr uint32_t kilogramos = 7;        // kg, lb
inline constexpr uint32_t kilonewtons_metro = 8; // kN·m, kip·ft
/// No unit: the value is shown as it is held.
inline constexpr uint32_t ninguna = 145;
} // namespace vk_unidad

/// 1 while values are shown in imperial units.
qzbool qzarconf_es_sistema_unidades_inglesas();
/// Switches the system of units (applications and tests).
void qzarconf_set_sistema_unidades_inglesas(qzbool inglesas);

/// The symbol of the unit in the current system, owned by the library; the
/// empty text for no unit and for an unknown code.
const WCHAR* cnv_strextunids(uint32_t unidad);
/// A held value as shown in the unit of the current system (`a_externo` 1),
/// or a shown value as held (0). No unit and unknown codes leave it alone.
double cnv_convierte(double valor, uint32_t unidad, qzbool a_externo);
/// The decimals a unit is usually shown with in the current system.
uint32_t cnv_decimales_habituales(uint32_t unidad);

/// The colour (0xRRGGBB) darkened by a negative `factor` (-0.25 takes a
/// quarter off every channel) or lightened towards white by a positive one;
/// the factor is clamped to -1 to 1.
uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor);

/// The mix of two colours: `proporcion` 0 gives `rgb1`, 1 gives `rgb2`
/// (clamped to 0 to 1), channel by channel, rounded.
uint32_t idcolor_color_rgb_mezcla(uint32_t rgb1, uint32_t rgb2, double proporcion);
