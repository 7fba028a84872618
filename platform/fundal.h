// Small helpers of the base libraries: colours.
#pragma once

#include "vk_types.h"

/// The colour (0xRRGGBB) darkened by a negative `factor` (-0.25 takes a
/// quarter off every channel) or lightened towards white by a positive one;
/// the factor is clamped to -1 to 1.
uint32_t idcolor_color_rgba_modificado(uint32_t rgb, double factor);

// Number tests and rounding.
/// `valor` rounded to the nearest multiple of `paso` (halves away from zero);
/// a step that is not above 0, or a value too large to have a multiple of
/// the step nearer than itself, gives the value back.
double _roundoff(double valor, double paso);
/// 1 when the value is 0 or above (-0 counts as 0).
qzbool parmgezero(double valor);
/// 1 when the value is not 0.
qzbool parmnotzero(double valor);

// The system of units.
/// 1 while values are shown in imperial units.
qzbool qzarconf_es_sistema_unidades_inglesas();
/// Switches the system of units (applications and tests).
void qzarconf_set_sistema_unidades_inglesas(qzbool inglesas);
/// Systems of units of the configuration.
namespace vk_sistema_unidades {
inline constexpr uint32_t internacional = 1;
inline constexpr uint32_t internacional_tecnico = 2;
inline constexpr uint32_t ingles = 3;
} // namespace vk_sistema_unidades
/// The configured system of units; ingles while imperial units are shown.
uint32_t qzarconf_Internacional_sistema_unidades();
/// Sets the configured system (one of vk_sistema_unidades); another value is
/// kept as it is, so that callers may be tested against it.
void qzarconf_set_Internacional_sistema_unidades(uint32_t sistema);
/// Lengths between metres and feet.
double magnitud_m_a_ft(double metros);
double magnitud_ft_a_m(double pies);
/// A new wide text (freed with widestr_nousar_destruye) of `valor` with
/// `decimales` decimals and a point; with `quita_ceros` 1 the trailing zeros
/// of the decimals, and a point left alone, go. Only unit code 145 (no unit)
/// is known here: any other is an internal error and gives null. The two
/// reserved values are 0.
WCHAR* convers_texto_ex(uint32_t reservado1, double valor, uint32_t unidad, uint32_t decimales, qzbool quita_ceros,
                        uint32_t reservado2);
