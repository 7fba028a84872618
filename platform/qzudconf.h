// How one magnitude is shown and entered: its unit use.
#pragma once

#include "vk_types.h"

/// A unit use: a unit (by code, following the system of units, or given by
/// symbol and factor), the decimals it is shown with and an optional range
/// of held values. The caller makes it, keeps it and destroys it.
struct uso_unidad_t;

/// The use of a unit code (fundal.h), shown with `decimales` decimals. With
/// `con_rango` 1, held values must lie in [minimo, maximo].
uso_unidad_t* qzudcuso_crea(uint32_t unidad, uint32_t decimales, qzbool con_rango, double minimo, double maximo);
/// A use of a unit of the caller's: shown = held × `factor` (not zero),
/// written `simbolo` (copied).
uso_unidad_t* qzudcuso_crea_ex(const WCHAR* simbolo, double factor, uint32_t decimales, qzbool con_rango, double minimo,
                               double maximo);
void qzudcuso_destruye(uso_unidad_t** uso);

/// The shown unit's symbol, lent; the empty text for no unit.
const WCHAR* qzudcuso_texto_de_unidades(uso_unidad_t* uso);
uint32_t qzudcuso_numero_decimales(uso_unidad_t* uso);
/// The step of one last decimal, in shown units.
double qzudcuso_valor_externo_incremento(uso_unidad_t* uso);
/// 1 when the use has a range; then the range in shown units.
qzbool qzudcuso_con_rango_valores_ext(uso_unidad_t* uso, double* minimo, double* maximo);
/// The characters a value of the use's range takes as shown, with its sign,
/// integer digits, decimal point and decimals; 0 when the use has no range.
uint16_t qzudcuso_numero_digitos_panel(uso_unidad_t* uso);
/// A held value as shown, rounded to the use's decimals.
double qzudcuso_valor_externo_redondeado(uso_unidad_t* uso, double interno);
/// A shown value as held, not rounded.
double qzudcuso_valor_externo_a_interno_sin_redondeo(uso_unidad_t* uso, double externo);
/// "3.50 m": a held value as shown with its decimals and symbol (a point
/// whatever the locale). The caller frees it with widestr_nousar_destruye.
WCHAR* qzudcuso_texto_con_unidades(uso_unidad_t* uso, double interno);
/// 1 when `texto` is a number (a point or a comma, blanks around it
/// allowed) whose held value lies in the range; the held value goes to
/// `*interno` (which may be null) only then.
qzbool qzudcuso_valida_texto_numero(uso_unidad_t* uso, const WCHAR* texto, double* interno);
/// A held value as a panel shows it: the shown number with the use's
/// decimals and no symbol. The caller frees it with widestr_nousar_destruye.
WCHAR* qzudcuso_texto_valor_panel(uso_unidad_t* uso, double interno);
/// Half of one shown step: a shown value closer than this to zero shows as
/// zero.
double qzudcuso_precision_cero_externa(uso_unidad_t* uso);
