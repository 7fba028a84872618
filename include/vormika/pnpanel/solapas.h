// Tabs: a tab container built from pages given at once, and pages appended to
// a tab control made elsewhere.
//
// Every page panel belongs to the tab control afterwards; icons are taken
// over. A page with an activation carries a check on its tab, bound to the
// caller's `qzbool` like any check (written on accept): while the check says
// so the page shows its content, otherwise an empty layer, and a page switched
// off writes none of its data on accept. Index variables receive the page's
// index (a skipped null page writes nothing).
#pragma once

#include "vormika/vormika.h"

struct Tab_t;
struct ArrPuntero_t;

/// The `tipo_fondo` of a tab container: pages without a background of
/// their own, pages on the theme's page colour, or transparent pages under
/// flat tabs.
namespace pnpanel_fondo_solapas {
inline constexpr uint32_t sin_fondo = 0;
inline constexpr uint32_t color_tema = 1;
inline constexpr uint32_t transparente = 2;
} // namespace pnpanel_fondo_solapas

/// A panel "pnpanel_solapas" holding a tab control `nombre` with one page per
/// non-null panel, in order: its title shown as " title ", its help (when it
/// has text), its icon, and an activation check following `tipo` (0 to 8)
/// when `activacion` is not null. A null panel skips its page and destroys
/// its icon. `tipo_fondo`: 0 plain pages, 1 pages on the theme colour, 2
/// transparent pages with flat tabs; another value is an internal error and
/// leaves the pages untitled. The tab control's handle goes to `*tab`.
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_2(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1,
                                               Imagen_t* icono1, Panel_t* panel1, qzbool* activacion1,
                                               pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1,
                                               const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                               Panel_t* panel2, qzbool* activacion2,
                                               pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2,
                                               uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t*
pnpanel_crea_en_solapas_3(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                          Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                          uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                          Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                          uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                          Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                          uint32_t* indice3, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t*
pnpanel_crea_en_solapas_4(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                          Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                          uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                          Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                          uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                          Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                          uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                          Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                          uint32_t* indice4, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_5(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_6(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_7(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, uint32_t tipo_fondo,
    Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_8(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_9(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9,
    Imagen_t* icono9, Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
    uint32_t* indice9, uint32_t tipo_fondo, Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_10(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9,
    Imagen_t* icono9, Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
    uint32_t* indice9, const WCHAR* titulo10, const WCHAR* ayuda10, Imagen_t* icono10, Panel_t* panel10,
    qzbool* activacion10, pnpanel_tipo_visibilidad_check_edit_t tipo10, uint32_t* indice10, uint32_t tipo_fondo,
    Tab_t** tab);
VORMIKA_API Panel_t* pnpanel_crea_en_solapas_12(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9,
    Imagen_t* icono9, Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
    uint32_t* indice9, const WCHAR* titulo10, const WCHAR* ayuda10, Imagen_t* icono10, Panel_t* panel10,
    qzbool* activacion10, pnpanel_tipo_visibilidad_check_edit_t tipo10, uint32_t* indice10, const WCHAR* titulo11,
    const WCHAR* ayuda11, Imagen_t* icono11, Panel_t* panel11, qzbool* activacion11,
    pnpanel_tipo_visibilidad_check_edit_t tipo11, uint32_t* indice11, const WCHAR* titulo12, const WCHAR* ayuda12,
    Imagen_t* icono12, Panel_t* panel12, qzbool* activacion12, pnpanel_tipo_visibilidad_check_edit_t tipo12,
    uint32_t* indice12, uint32_t tipo_fondo, Tab_t** tab);

// Pages appended to the tab control `tab` (a component made by tab_crea): the
// caller's panel, stuck in a "capsula", titled by `titulo` as it is.
// "con_margen" frames it, "alineada" also sticks it top left when it accepts
// alignment, "con_checkbox" adds an activation check (shown while ticked).

VORMIKA_API void pnpanel_append_solapa_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa(const char* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                   Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_ayuda(const char* titulo, const char* ayuda, Panel_t* panel,
                                                 Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_ayuda_con_margen_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                              Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_margen_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_margen(const char* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_margen_e_indice_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab,
                                                             uint32_t* indice);
VORMIKA_API void pnpanel_append_solapa_alineada_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_alineada(const char* titulo, Panel_t* panel, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_checkbox_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                      qzbool* activacion, Componente_t* tab, uint32_t* indice);
VORMIKA_API void pnpanel_append_solapa_con_checkbox(const char* titulo, const char* ayuda, Panel_t* panel,
                                                    qzbool* activacion, Componente_t* tab, uint32_t* indice);
VORMIKA_API void pnpanel_append_solapa_con_checkbox_con_margen_u(const WCHAR* titulo, const WCHAR* ayuda,
                                                                 Panel_t* panel, qzbool* activacion, Componente_t* tab,
                                                                 uint32_t* indice);
VORMIKA_API void pnpanel_append_solapa_con_checkbox_alineada(const char* titulo, const char* ayuda, Panel_t* panel,
                                                             qzbool* activacion, Componente_t* tab, uint32_t* indice);

/// The caller's panel itself as a page whose tab shows a tick while `check`
/// is ticked and a cross while it is not.
VORMIKA_API void pnpanel_append_solapa_con_check_e_imagen_asociada_u(const WCHAR* titulo, Panel_t* panel,
                                                                     Componente_t* check, Componente_t* tab);
VORMIKA_API void pnpanel_append_solapa_con_check_e_imagen_asociada(const char* titulo, Panel_t* panel,
                                                                   Componente_t* check, Componente_t* tab);
/// The same with a tick while at least one check of the array (an array of
/// check components, which stays the caller's and must outlive the page) is
/// ticked.
VORMIKA_API void pnpanel_append_solapa_con_checks_e_imagen_asociada(const WCHAR* titulo, Panel_t* panel,
                                                                    ArrPuntero_t* checks, Componente_t* tab);
