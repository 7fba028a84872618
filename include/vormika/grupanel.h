// Group panels: a caller's data panel framed as a group, with a title bar
// (icon, title text, check or component) and a frame, background or line
// chosen by one of 39 styles. A check in the title can enable, show or swap
// the data; a lock enables the data by a flag of the caller's, written on OK;
// a fold arrow shows and hides the data and its state is remembered by key.
//
// Every panel handed in belongs to the group from then on; the group belongs
// to the caller until handed on. A null title gives no title component; a
// group with no title part has no title bar.
#pragma once

#include "vormika/vormika.h"

/// The style of a group, 0 to 38.
using grupanel_estilo_t = uint32_t;
/// How a title check governs the data panel, 0 to 6: 0 not tied; 1 enabled
/// while ticked; 2 enabled while not ticked; 3 the data shown while ticked
/// and a second panel otherwise; 4 the reverse of 3; 5 shown while ticked; 6
/// shown while not ticked.
using grupanel_modo_check_t = uint32_t;
/// What the lock governs, 0 to 2: 0 only its icon; 1 the data and the title
/// check are enabled while the lock flag is 1; 2 while it is 0.
using grupanel_modo_bloqueo_t = uint32_t;
/// The flag the fold passes to the dialog's re-layout, 0 to 2: 0 by whether
/// the dialog is resizable, 1 always 0, 2 always 1.
using grupanel_modo_redisposicion_t = uint32_t;

namespace grupanel_check {
inline constexpr grupanel_modo_check_t sin_efecto = 0;
inline constexpr grupanel_modo_check_t activa_si_marcado = 1;
inline constexpr grupanel_modo_check_t activa_si_no_marcado = 2;
inline constexpr grupanel_modo_check_t capa_si_marcado = 3;
inline constexpr grupanel_modo_check_t capa_si_no_marcado = 4;
inline constexpr grupanel_modo_check_t visible_si_marcado = 5;
inline constexpr grupanel_modo_check_t visible_si_no_marcado = 6;
} // namespace grupanel_check

namespace grupanel_bloqueo {
inline constexpr grupanel_modo_bloqueo_t solo_icono = 0;
inline constexpr grupanel_modo_bloqueo_t activo_si_bloqueado = 1;
inline constexpr grupanel_modo_bloqueo_t activo_si_no_bloqueado = 2;
} // namespace grupanel_bloqueo

/// A group titled by a plain or bold static text (by style).
VORMIKA_API Panel_t* grupanel_panel_con_titulo_u(const WCHAR* titulo, Panel_t* panel, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo(const char* titulo, Panel_t* panel, grupanel_estilo_t estilo);

/// A group titled by the caller's component, across the whole width.
VORMIKA_API Panel_t* grupanel_panel_comp(Componente_t* titulo, Panel_t* panel, grupanel_estilo_t estilo);

/// A titled group whose data fold away under an arrow. Its state is
/// remembered under `clave` (copied; null remembers nothing) when the group
/// dies, OK or Cancel alike, and a remembered state wins over
/// `desplegado_por_defecto`.
VORMIKA_API Panel_t* grupanel_desplegable_con_titulo_u(const WCHAR* titulo, Panel_t* panel, const char* clave,
                                                       qzbool desplegado_por_defecto, grupanel_estilo_t estilo);

/// A titled group with a lock over its data. `bloqueado` (not null) gives the
/// starting state and receives the last one on OK only; `tooltip` is copied.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_bloqueo_u(const WCHAR* titulo, Panel_t* panel, qzbool* bloqueado,
                                                           const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                                           grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_comp_y_bloqueo(Componente_t* titulo, Panel_t* panel, qzbool* bloqueado,
                                                   const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                                   grupanel_estilo_t estilo);

/// A group titled by a check bound to `*marcado` (written on OK), which
/// governs the data by `modo_check`. `check` (may be null) receives the check
/// component.
VORMIKA_API Panel_t* grupanel_panel_con_check_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check(const char* titulo, qzbool* marcado, Panel_t* panel,
                                              grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                              Componente_t** check);
/// Check mode 3: `panel_cierto` while ticked, `panel_falso` (an empty panel
/// when null) otherwise; only the panel shown is accepted on OK.
VORMIKA_API Panel_t* grupanel_panel_con_check_y_panel_datos_cierto_falso_u(const WCHAR* titulo, qzbool* marcado,
                                                                           Panel_t* panel_cierto, Panel_t* panel_falso,
                                                                           grupanel_estilo_t estilo,
                                                                           Componente_t** check);
/// A check group with a lock. Where both enable the data, the data are
/// enabled only while both allow.
VORMIKA_API Panel_t* grupanel_panel_con_check_y_bloqueo_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                          qzbool* bloqueado, const WCHAR* tooltip,
                                                          grupanel_modo_bloqueo_t modo_bloqueo,
                                                          grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                          Componente_t** check);
