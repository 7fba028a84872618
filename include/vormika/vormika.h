// The common header of the library: export convention and the shared types
// every module speaks of.
#pragma once

#include "platform/vk_types.h"

#if defined(_WIN32)
#if defined(VORMIKA_BUILDING)
#define VORMIKA_API extern "C" __declspec(dllexport)
#else
#define VORMIKA_API extern "C" __declspec(dllimport)
#endif
#else
#define VORMIKA_API extern "C" __attribute__((visibility("default")))
#endif

/// How a container aligns its contents (0 to 26). Types 23 to 26 align like
/// 19 to 22 and then wrap the panel in a border panel, so a caller always
/// keeps the panel a container or wrapper returns.
using pnpanel_tipo_alineacion_t = uint32_t;

namespace pnpanel_alineacion {
inline constexpr pnpanel_tipo_alineacion_t arriba_ancho = 0;
inline constexpr pnpanel_tipo_alineacion_t arriba_ancho_margen = 1;
inline constexpr pnpanel_tipo_alineacion_t arriba_ancho_pegado = 2;
inline constexpr pnpanel_tipo_alineacion_t arriba_ancho_pegado_margen = 3;
inline constexpr pnpanel_tipo_alineacion_t arriba_izquierda = 4;
inline constexpr pnpanel_tipo_alineacion_t arriba_izquierda_margen = 5;
inline constexpr pnpanel_tipo_alineacion_t arriba_izquierda_pegado = 6;
inline constexpr pnpanel_tipo_alineacion_t arriba_izquierda_pegado_margen = 7;
inline constexpr pnpanel_tipo_alineacion_t arriba_derecha_pegado = 8;
inline constexpr pnpanel_tipo_alineacion_t arriba_centro = 9;
inline constexpr pnpanel_tipo_alineacion_t arriba_centro_margen = 10;
inline constexpr pnpanel_tipo_alineacion_t centrado = 11;
inline constexpr pnpanel_tipo_alineacion_t centrado_margen = 12;
inline constexpr pnpanel_tipo_alineacion_t centrado_pegado = 13;
inline constexpr pnpanel_tipo_alineacion_t centrado_pegado_margen = 14;
inline constexpr pnpanel_tipo_alineacion_t centro_izquierda = 15;
inline constexpr pnpanel_tipo_alineacion_t centro_izquierda_margen = 16;
inline constexpr pnpanel_tipo_alineacion_t centro_derecha = 17;
inline constexpr pnpanel_tipo_alineacion_t abajo_derecha = 18;
inline constexpr pnpanel_tipo_alineacion_t expandido = 19;
inline constexpr pnpanel_tipo_alineacion_t expandido_margen = 20;
inline constexpr pnpanel_tipo_alineacion_t expandido_pegado = 21;
inline constexpr pnpanel_tipo_alineacion_t expandido_pegado_margen = 22;
inline constexpr pnpanel_tipo_alineacion_t expandido_en_bordes = 23;
inline constexpr pnpanel_tipo_alineacion_t expandido_margen_en_bordes = 24;
inline constexpr pnpanel_tipo_alineacion_t expandido_pegado_en_bordes = 25;
inline constexpr pnpanel_tipo_alineacion_t expandido_pegado_margen_en_bordes = 26;
inline constexpr pnpanel_tipo_alineacion_t ultimo = 26;
} // namespace pnpanel_alineacion

/// The alignment of the rows of an edit form (0 to 6; a fresh form behaves
/// as 3).
using pnpanel_tipo_alineacion_edits_t = uint32_t;

/// How a component tied to a check follows it (0 to 8).
using pnpanel_tipo_visibilidad_check_edit_t = uint32_t;

/// The nine ways, named by what the component does: shown only while the
/// check is ticked, or while it is not (`redispone`: hiding it re-lays the
/// dialog out); or always shown and enabled only while the check is ticked,
/// or while it is not; or always shown (`siempre_visible`: enabled whenever
/// the rule is asked to force it, as the library's receivers do), always
/// enabled, or always disabled.
namespace pnpanel_visibilidad {
inline constexpr pnpanel_tipo_visibilidad_check_edit_t visible_si_marcado = 0;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t visible_si_marcado_redispone = 1;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t visible_si_no_marcado = 2;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t visible_si_no_marcado_redispone = 3;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t activo_si_marcado = 4;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t activo_si_no_marcado = 5;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t siempre_visible = 6;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t siempre_activo = 7;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t siempre_inactivo = 8;
inline constexpr pnpanel_tipo_visibilidad_check_edit_t ultimo = 8;
} // namespace pnpanel_visibilidad

/// One open redisposition block.
struct pnpanel_redisp_t;
