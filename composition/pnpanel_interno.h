// Operations of the panel module that its own files and the later modules
// share but applications do not call.
#pragma once

#include "vormika/vormika.h"

/// The module text of the panel module's internal errors.
inline constexpr const char* vk_modulo_pnpanel = "pnpanel (VORMIKA.DLL)";

/// Applies an alignment type to a panel that has children, without wrapping.
void pnpanel_aplica_tipo_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo);
/// Applies the type and, for 23 to 26, returns the panel wrapped in a border
/// panel "capsula"; otherwise the panel itself.
Panel_t* pnpanel_aplica_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo);
/// The panel unchanged when the box-alignment code of an edit row lies in
/// 0 to 5; an internal error otherwise.
Panel_t* pnpanel_comprueba_alineacion_caja(Panel_t* panel, uint32_t codigo);
/// A system icon (0 information, 1 warning, 2 error, 3 question) beside the
/// panel, on a background colour (0xFFFFFFFF none), framed or not.
Panel_t* pnpanel_panel_con_icono_predefinido(uint32_t tipo_icono, Panel_t* panel, uint32_t color_fondo,
                                             qzbool enmarcado);
/// CIERTO when the panel is not null and shows an edit that is not hidden.
qzbool pnpanel_tiene_edicion_visible(Panel_t* panel);
/// Whether to add `parte` to `caja`: hides a separator line that follows
/// another. FALSO for a null part.
qzbool pnpanel_prepara_panel_para_anadir(Panel_t* caja, Panel_t* parte);
/// Opens a redisposition block on the dialog of `comp`.
pnpanel_redisp_t* pnpanel_crea_redisp(Componente_t* comp);
/// Adds a part to a box or strip by the box rule of its direction.
void vk_anade_a_caja(Panel_t* caja, Panel_t* parte, bool horizontal);
