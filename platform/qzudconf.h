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
/// What qzudcuso_texto_ex writes besides the number (flags).
namespace vk_texto_uso {
inline constexpr uint16_t solo_numero = 0;
/// The shown unit's symbol after the number.
inline constexpr uint16_t con_unidades = 1;
/// Trailing zeros of the decimals (and a bare point) left out.
inline constexpr uint16_t sin_ceros_finales = 2;
} // namespace vk_texto_uso
/// A held value as shown with the use's decimals, a point whatever the
/// locale, written as `opciones` says; `reservado` must be 0. The caller
/// frees it with widestr_nousar_destruye.
WCHAR* qzudcuso_texto_ex(uso_unidad_t* uso, double interno, uint16_t opciones, uint32_t reservado);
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

// The environment's units configuration: the unit uses an application
// sets once for all its magnitudes. While one is set, values are shown in
// its units instead of following the system of units.

/// A units configuration (opaque).
struct qzudcfgent_t;

/// A configuration whose lengths are shown with `longitud`, which it takes
/// over. Destroyed with qzudcfgent_destruye, which clears the pointer.
qzudcfgent_t* qzudcfgent_crea(uso_unidad_t* longitud);
void qzudcfgent_destruye(qzudcfgent_t** conf);
/// Makes `conf` the environment's configuration (null: none). The caller
/// keeps it and must unset it before destroying it.
void qzudcfgent_set_conf_global_uds_entorno(qzudcfgent_t* conf);
/// 1 while the environment has a configuration.
qzbool qzudcfgent_hay_unidades_globales_entorno();
/// The environment's configuration, or null; lent.
qzudcfgent_t* qzudcfgent_get_conf_global_uds_entorno();
/// The unit use of lengths of `conf`; lent. Null for a null configuration.
uso_unidad_t* qzudcfgent_ud_longitud(qzudcfgent_t* conf);

// Unit edits: a double edit that shows and takes its value in the shown unit
// of a unit use, while the caller's variable holds it in the use's held unit.
// The use must outlive the edit. Like every numeric edit, a unit edit shows
// an out-of-range value as it is and refuses it on OK with the range (of the
// use, in shown units); the variable is written only on accept, and a value
// the user left alone is written back exactly, unrounded.

/// A unit edit `num_caracteres` wide bound to `*valor`; `titulo` names the
/// field in messages (null: none); `reservado` must be 0. `edit_ud`, when
/// not null, receives the typed edit. Answers the edit's component.
Componente_t* qzudcpn_edit_unidades(uso_unidad_t* uso, const char* nombre, const WCHAR* titulo, uint32_t reservado,
                                    uint16_t num_caracteres, double* valor, Editud2_t** edit_ud);
/// The same, whose context menu offers "return to default" (shows
/// `valor_defecto`, held units) and, when `programa` is not null, "save as
/// program value": on accept the value then goes into `*programa` too.
Componente_t* qzudcpn_edit_unidades_con_valor_por_defecto(uso_unidad_t* uso, const char* nombre, const WCHAR* titulo,
                                                          uint32_t reservado, uint16_t num_caracteres, double* valor,
                                                          double valor_defecto, double* programa, Editud2_t** edit_ud);
/// On OK the edit also refuses a negative value. `uso` must be the edit's.
void qzudcpn_append_rcp_comprueba_valor_mayor_o_igual_que_cero(uso_unidad_t* uso, Editud2_t* edit);
/// On OK the edit also refuses a value that is not above zero.
void qzudcpn_append_rcp_comprueba_valor_mayor_que_cero(uso_unidad_t* uso, Editud2_t* edit);
Componente_t* editud2_getComp(Editud2_t* edit);
/// The unit edit of a component; null for any other component.
Editud2_t* editud2_getEditud2(Componente_t* comp);
/// The held value of what is typed so far (0 when it is no number).
double editud2_get_numero(Editud2_t* edit);
/// Shows a held value.
void editud2_set_valor(Editud2_t* edit, double interno);
