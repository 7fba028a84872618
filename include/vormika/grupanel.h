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

#include "platform/rellamo.h"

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
/// Where the data panel goes, 0 to 2: 0 below the title bar; 1 in the title
/// bar right of the title, with column gaps; 2 in the title bar, left.
using grupanel_posicion_datos_t = uint32_t;
/// Where a help text goes, 0 to 2: 0 a tooltip-look panel above the data; 1
/// the same below; 2 the help text of the title, no panel.
using grupanel_tipo_ayuda_t = uint32_t;

/// A help panel made anew on each click; the help dialog owns it.
using grupanel_func_panel_ayuda_t = Panel_t* (*)();
using grupanel_func_panel_ayuda_1extra_t = Panel_t* (*)(void* extra);
/// Shows what it wants over `padre`, the dialog of the click.
using grupanel_func_dialogo_ayuda_t = void (*)(Dialogo_t* padre);

/// The 39 styles, named by what they give. The title bar has the group
/// background (`anidado`: that of a group one level in) unless the name says
/// `sin_fondo`, `negrita`, `linea` or `barra_tintada`; `negrita` titles are
/// bold. `borde` frames the group, `caja` shades it as a box, `linea` draws a
/// line under the title bar and `barra_tintada` tints the bar. The body gets
/// a small frame (`con_marco`), a frame of the cells' margin (`con_margen`),
/// a top margin or the indentation of a check. A `creciente` group always
/// grows; the others grow when their data do. Each `_bis` style builds the
/// same group as the one named without it.
namespace grupanel_estilo {
inline constexpr grupanel_estilo_t borde = 0;
inline constexpr grupanel_estilo_t borde_con_marco = 1;
inline constexpr grupanel_estilo_t borde_con_margen = 2;
inline constexpr grupanel_estilo_t borde_con_margen_bis = 3;
inline constexpr grupanel_estilo_t borde_indentado = 4;
inline constexpr grupanel_estilo_t borde_creciente = 5;
inline constexpr grupanel_estilo_t borde_con_marco_creciente = 6;
inline constexpr grupanel_estilo_t borde_con_margen_creciente = 7;
inline constexpr grupanel_estilo_t borde_sin_fondo_negrita = 8;
inline constexpr grupanel_estilo_t caja = 9;
inline constexpr grupanel_estilo_t caja_con_marco = 10;
inline constexpr grupanel_estilo_t caja_con_margen = 11;
inline constexpr grupanel_estilo_t caja_con_margen_creciente = 12;
inline constexpr grupanel_estilo_t caja_con_margen_anidada = 13;
inline constexpr grupanel_estilo_t linea_negrita = 14;
inline constexpr grupanel_estilo_t linea_negrita_con_marco = 15;
inline constexpr grupanel_estilo_t linea_negrita_con_margen = 16;
inline constexpr grupanel_estilo_t linea = 17;
inline constexpr grupanel_estilo_t linea_con_marco = 18;
inline constexpr grupanel_estilo_t linea_con_margen = 19;
inline constexpr grupanel_estilo_t titulo = 20;
inline constexpr grupanel_estilo_t titulo_con_margen_arriba = 21;
inline constexpr grupanel_estilo_t titulo_con_marco = 22;
inline constexpr grupanel_estilo_t titulo_con_margen = 23;
inline constexpr grupanel_estilo_t titulo_indentado = 24;
inline constexpr grupanel_estilo_t titulo_creciente = 25;
inline constexpr grupanel_estilo_t titulo_con_marco_creciente = 26;
inline constexpr grupanel_estilo_t titulo_bis = 27;
inline constexpr grupanel_estilo_t titulo_con_margen_arriba_bis = 28;
inline constexpr grupanel_estilo_t titulo_indentado_bis = 29;
inline constexpr grupanel_estilo_t titulo_creciente_bis = 30;
inline constexpr grupanel_estilo_t sin_fondo_negrita = 31;
inline constexpr grupanel_estilo_t sin_fondo_negrita_indentado = 32;
inline constexpr grupanel_estilo_t sin_fondo = 33;
inline constexpr grupanel_estilo_t sin_fondo_indentado = 34;
inline constexpr grupanel_estilo_t sin_fondo_negrita_creciente = 35;
inline constexpr grupanel_estilo_t sin_fondo_creciente = 36;
inline constexpr grupanel_estilo_t titulo_anidado = 37;
inline constexpr grupanel_estilo_t barra_tintada = 38;
} // namespace grupanel_estilo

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

namespace grupanel_redisposicion {
inline constexpr grupanel_modo_redisposicion_t segun_dialogo = 0;
inline constexpr grupanel_modo_redisposicion_t sin_ajustar = 1;
inline constexpr grupanel_modo_redisposicion_t ajustando = 2;
} // namespace grupanel_redisposicion

namespace grupanel_posicion {
inline constexpr grupanel_posicion_datos_t debajo = 0;
inline constexpr grupanel_posicion_datos_t en_titulo = 1;
inline constexpr grupanel_posicion_datos_t en_titulo_izquierda = 2;
} // namespace grupanel_posicion

namespace grupanel_ayuda {
inline constexpr grupanel_tipo_ayuda_t panel_encima = 0;
inline constexpr grupanel_tipo_ayuda_t panel_debajo = 1;
inline constexpr grupanel_tipo_ayuda_t en_titulo = 2;
} // namespace grupanel_ayuda

// Titled by a static text, plain or bold by style. A null title gives no
// title component. Icons and images are taken over; texts are copied.

/// A group titled by `titulo`.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_u(const WCHAR* titulo, Panel_t* panel, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo(const char* titulo, Panel_t* panel, grupanel_estilo_t estilo);
/// The title wraps at `ancho_maximo` characters (0: no limit).
VORMIKA_API Panel_t* grupanel_panel_con_titulo_ancho_maximo_u(const WCHAR* titulo, uint32_t ancho_maximo,
                                                              Panel_t* panel, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo_ancho_maximo(const char* titulo, uint32_t ancho_maximo, Panel_t* panel,
                                                            grupanel_estilo_t estilo);
/// With `icono` (may be null) before the title.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_e_icono_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                                         grupanel_estilo_t estilo);
/// With an icon, and the data where `posicion_datos` says.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_ex_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                                    grupanel_posicion_datos_t posicion_datos, grupanel_estilo_t estilo);
/// With a help button that shows `ayuda` (none when null), and the data
/// where `posicion_datos` says.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_con_ayuda_y_posicion_datos_u(const WCHAR* titulo, const WCHAR* ayuda,
                                                                            Panel_t* panel,
                                                                            grupanel_posicion_datos_t posicion_datos,
                                                                            grupanel_estilo_t estilo);
/// With a help button that shows `ayuda` (none when null).
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_texto_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda,
                                                                     Panel_t* panel, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_texto_ayuda(const char* titulo, const char* ayuda,
                                                                   Panel_t* panel, grupanel_estilo_t estilo);
/// With a help button that shows, in a dialog titled like the group, the
/// panel `func_panel` makes on each click (no button when null).
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_panel_ayuda_u(const WCHAR* titulo, Panel_t* panel,
                                                                     grupanel_func_panel_ayuda_t func_panel,
                                                                     grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_panel_ayuda(const char* titulo, Panel_t* panel,
                                                                   grupanel_func_panel_ayuda_t func_panel,
                                                                   grupanel_estilo_t estilo);
/// The same with a function of one datum, `extra`, which stays the caller's.
VORMIKA_API Panel_t*
grupanel_nousar_panel_con_titulo_y_boton_panel_ayuda_1extra_u(const WCHAR* titulo, Panel_t* panel,
                                                              grupanel_func_panel_ayuda_1extra_t func_panel,
                                                              void* extra, grupanel_estilo_t estilo);
/// The same with the caller's `icono_ayuda` on the button, and the data where
/// `posicion_datos` says.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_boton_panel_ayuda_ex_u(const WCHAR* titulo, Panel_t* panel,
                                                                      Imagen_t* icono_ayuda,
                                                                      grupanel_func_panel_ayuda_t func_panel,
                                                                      grupanel_posicion_datos_t posicion_datos,
                                                                      grupanel_estilo_t estilo);
/// With a help button that calls `func_dialogo` with the dialog of the click.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_dialogo_ayuda_u(const WCHAR* titulo, Panel_t* panel,
                                                                       grupanel_func_dialogo_ayuda_t func_dialogo,
                                                                       grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_dialogo_ayuda(const char* titulo, Panel_t* panel,
                                                                     grupanel_func_dialogo_ayuda_t func_dialogo,
                                                                     grupanel_estilo_t estilo);
/// With a help button that shows a copy of `imagen` in a dialog.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_con_ayuda_imagen_u(const WCHAR* titulo, Panel_t* panel,
                                                                    Imagen_t* imagen, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_con_ayuda_imagen(const char* titulo, Panel_t* panel, Imagen_t* imagen,
                                                                  grupanel_estilo_t estilo);
/// With a button of `icono` that launches `*callback` with the dialog of the
/// click. The group takes the callback over and clears `*callback`;
/// `callback` must not be null.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_boton_ex_u(const WCHAR* titulo, Imagen_t* icono, const WCHAR* tooltip,
                                                            callback_t** callback, Panel_t* panel,
                                                            grupanel_estilo_t estilo);
/// With a lock over the data. `bloqueado` (not null) gives the starting
/// state and receives the last one on OK only.
VORMIKA_API Panel_t* grupanel_panel_con_titulo_y_bloqueo_u(const WCHAR* titulo, Panel_t* panel, qzbool* bloqueado,
                                                           const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                                           grupanel_estilo_t estilo);
/// Whose data fold away under an arrow. The state is remembered under
/// `clave` (copied; null remembers nothing) when the group dies, OK or Cancel
/// alike, and a remembered state wins over `desplegado_por_defecto`.
VORMIKA_API Panel_t* grupanel_desplegable_con_titulo_u(const WCHAR* titulo, Panel_t* panel, const char* clave,
                                                       qzbool desplegado_por_defecto, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_desplegable_con_titulo_e_icono_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                                               const char* clave, qzbool desplegado_por_defecto,
                                                               grupanel_estilo_t estilo);

// Titled by the caller's component, across the whole width.

VORMIKA_API Panel_t* grupanel_panel_comp(Componente_t* titulo, Panel_t* panel, grupanel_estilo_t estilo);
VORMIKA_API Panel_t* grupanel_panel_comp_y_bloqueo(Componente_t* titulo, Panel_t* panel, qzbool* bloqueado,
                                                   const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                                   grupanel_estilo_t estilo);
/// With `ayuda` below the data on the look of a tooltip, its lines
/// `ancho` characters wide (none when `ayuda` is null or empty).
VORMIKA_API Panel_t* grupanel_panel_comp_con_ayuda_u(Componente_t* titulo, Panel_t* panel, const WCHAR* ayuda,
                                                     uint32_t ancho, grupanel_estilo_t estilo);

// Titled by a check bound to `*marcado` (written on OK), which governs the
// data by `modo_check`. `check` (may be null) receives the check component.
// A help text wins over a panel function.

VORMIKA_API Panel_t* grupanel_panel_con_check_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check(const char* titulo, qzbool* marcado, Panel_t* panel,
                                              grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                              Componente_t** check);
/// With an icon, the data where `posicion_datos` says, and a help button.
VORMIKA_API Panel_t* grupanel_panel_con_check_ex_u(const WCHAR* titulo, Imagen_t* icono, qzbool* marcado,
                                                   Panel_t* panel, grupanel_posicion_datos_t posicion_datos,
                                                   const WCHAR* ayuda, grupanel_func_panel_ayuda_t func_panel,
                                                   grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                   Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check_ex(const char* titulo, Imagen_t* icono, qzbool* marcado, Panel_t* panel,
                                                 grupanel_posicion_datos_t posicion_datos, const WCHAR* ayuda,
                                                 grupanel_func_panel_ayuda_t func_panel,
                                                 grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                 Componente_t** check);
/// The same with the icon and check aligned by `alineacion_titulo` (a
/// toolkit alignment code) and no help text.
VORMIKA_API Panel_t* grupanel_panel_con_check_ex_con_alineacion_titulo_u(
    const WCHAR* titulo, uint32_t alineacion_titulo, Imagen_t* icono, qzbool* marcado, Panel_t* panel,
    grupanel_posicion_datos_t posicion_datos, grupanel_func_panel_ayuda_t func_panel, grupanel_modo_check_t modo_check,
    grupanel_estilo_t estilo, Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check_y_boton_texto_ayuda_u(const WCHAR* titulo, qzbool* marcado,
                                                                    Panel_t* panel, const WCHAR* ayuda,
                                                                    grupanel_modo_check_t modo_check,
                                                                    grupanel_estilo_t estilo, Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check_y_boton_panel_ayuda_u(const WCHAR* titulo, qzbool* marcado,
                                                                    Panel_t* panel,
                                                                    grupanel_func_panel_ayuda_t func_panel,
                                                                    grupanel_modo_check_t modo_check,
                                                                    grupanel_estilo_t estilo, Componente_t** check);
/// With `ayuda` (nothing when null or empty) where `tipo_ayuda` says: above
/// or below the data on the look of a tooltip, its lines `ancho` characters
/// wide, or as the help text of the title, the capsule that holds the check.
VORMIKA_API Panel_t* grupanel_panel_con_check_con_ayuda_texto_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                                const WCHAR* ayuda, uint32_t ancho,
                                                                grupanel_tipo_ayuda_t tipo_ayuda,
                                                                grupanel_modo_check_t modo_check,
                                                                grupanel_estilo_t estilo, Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check_con_ayuda_texto(const char* titulo, qzbool* marcado, Panel_t* panel,
                                                              const char* ayuda, uint32_t ancho,
                                                              grupanel_tipo_ayuda_t tipo_ayuda,
                                                              grupanel_modo_check_t modo_check,
                                                              grupanel_estilo_t estilo, Componente_t** check);
/// With an icon and a help button that shows a copy of `imagen`.
VORMIKA_API Panel_t* grupanel_panel_con_check_con_ayuda_imagen_u(const WCHAR* titulo, Imagen_t* icono, qzbool* marcado,
                                                                 Panel_t* panel, Imagen_t* imagen,
                                                                 grupanel_modo_check_t modo_check,
                                                                 grupanel_estilo_t estilo, Componente_t** check);
/// With `imagen` (taken over) drawn at `escala` below the data.
VORMIKA_API Panel_t*
grupanel_panel_con_check_con_ayuda_imagen_inferior_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                     Imagen_t* imagen, double escala, grupanel_modo_check_t modo_check,
                                                     grupanel_estilo_t estilo, Componente_t** check);
VORMIKA_API Panel_t* grupanel_panel_con_check_con_ayuda_imagen_inferior(const char* titulo, qzbool* marcado,
                                                                        Panel_t* panel, Imagen_t* imagen, double escala,
                                                                        grupanel_modo_check_t modo_check,
                                                                        grupanel_estilo_t estilo, Componente_t** check);
/// With a lock. Where both enable the data, the data are enabled only while
/// both allow.
VORMIKA_API Panel_t* grupanel_panel_con_check_y_bloqueo_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                          qzbool* bloqueado, const WCHAR* tooltip,
                                                          grupanel_modo_bloqueo_t modo_bloqueo,
                                                          grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                          Componente_t** check);
/// With an action button, as grupanel_panel_con_titulo_y_boton_ex_u.
VORMIKA_API Panel_t* grupanel_panel_con_check_y_boton_ex_u(const WCHAR* titulo, qzbool* marcado, Imagen_t* icono,
                                                           const WCHAR* tooltip, callback_t** callback, Panel_t* panel,
                                                           grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                           Componente_t** check);
/// Check mode 3: `panel_cierto` while ticked, `panel_falso` (an empty panel
/// when null) otherwise; only the panel shown is accepted on OK.
VORMIKA_API Panel_t* grupanel_panel_con_check_y_panel_datos_cierto_falso_u(const WCHAR* titulo, qzbool* marcado,
                                                                           Panel_t* panel_cierto, Panel_t* panel_falso,
                                                                           grupanel_estilo_t estilo,
                                                                           Componente_t** check);

/// A fold arrow for any panel: a click on it, or on `otro` (may be null),
/// shows or hides `panel` and re-lays the dialog out by `modo`. The state is
/// remembered under `clave` as for the foldable groups. Returns the arrow's
/// component, which owns its record.
VORMIKA_API Componente_t* grupanel_boton_plegar_desplegar(Panel_t* panel, Componente_t* otro, const char* clave,
                                                          qzbool desplegado_por_defecto,
                                                          grupanel_modo_redisposicion_t modo);
