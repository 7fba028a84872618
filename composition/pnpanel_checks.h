// The check rules and the check-and-edit-button control, as the panel
// module's other files and the edit forms use them.
#pragma once

#include "support/memory.h"

#include "vormika/vormika.h"

#include "platform/rellamo.h"

namespace vk::pnpanel {

/// The three flags of a type for a check state. Answers false, writing
/// nothing, for a type above 8 (reported) or a null output (reported).
/// `forzar_activo` CIERTO enables the component for the types that do not decide
/// it themselves; otherwise `*activo` stays as the caller set it.
bool pnpanel_estado_tipo_visibilidad(pnpanel_tipo_visibilidad_check_edit_t tipo, qzbool forzar_activo, qzbool estado,
                                     qzbool* visible, qzbool* con_resize, qzbool* activo);
/// Shows or hides (hiding keeps the layout unless `con_resize`), exempts a
/// hidden component from validation and enables or disables it.
void pnpanel_aplica_visibilidad_comp(Componente_t* comp, qzbool visible, qzbool con_resize, qzbool activo);
/// The rule of `tipo` for `estado`, forced, applied to `comp`; nothing when
/// the type is out of range.
void aplica_tipo_visibilidad_estado(Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo, qzbool estado);
/// Ties `comp` to `check`: the rule is applied now and whenever the check
/// changes or is shown.
void pnpanel_asocia_comp_a_check(Componente_t* check, Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo);

} // namespace vk::pnpanel

#pragma pack(push, 1)
/// The record of one check-and-edit-button control, tied to its "editali"
/// box. Texts are owned copies; the icon is owned; the callbacks are owned
/// when `es_propietario_callbacks` is 1.
struct i_datos_panel_check_con_boton_edicion_t
{
    WCHAR* texto_check;
    callback_t* callback_texto_tooltip_boton_opc;
    callback_t* callback_texto_u_tooltip_boton_opc;
    WCHAR* texto_tooltip_boton_opc;
    callback_t* callback_texto_boton_opc;
    callback_t* callback_texto_u_boton_opc;
    WCHAR* texto_boton_opc;
    callback_t* callback_icono_boton_opc;
    Imagen_t* icono_boton_opc;
    callback_t* callback_texto_u_sttext_opc;
    uint16_t max_caracteres_sttext;
    callback_t* callback_boton_pulsado;
    qzbool es_propietario_callbacks;
    Componente_t* comp_check;
    Componente_t* comp_boton;
    Componente_t* comp_sttext;
};
#pragma pack(pop)
static_assert(sizeof(i_datos_panel_check_con_boton_edicion_t) == 14 * 8 + 2 * 2);
VK_TYPE_TAG(i_datos_panel_check_con_boton_edicion_t);

/// Where the button's text, tooltip and icon come from; at most one source
/// of each. Texts are copied; callbacks and the icon are taken over.
struct FuentesBotonEdicion
{
    callback_t* callback_texto_tooltip = nullptr;
    callback_t* callback_texto_u_tooltip = nullptr;
    const WCHAR* texto_tooltip = nullptr;
    callback_t* callback_texto = nullptr;
    callback_t* callback_texto_u = nullptr;
    const WCHAR* texto_boton = nullptr;
    callback_t* callback_icono = nullptr;
    Imagen_t* icono = nullptr;
};

namespace vk::pnpanel {

/// A new record: copies of the texts, the sources as given, a state text of
/// at most 50 characters and none yet, callbacks owned, no components.
i_datos_panel_check_con_boton_edicion_t*
pnpanel_crea_datos_panel_check_con_boton_edicion(const WCHAR* texto_check, const FuentesBotonEdicion& f,
                                                 callback_t* callback_boton_pulsado);
/// The destructor the record is tied with (address of the record pointer).
void pnpanel_destruye_datos_panel_check_con_boton_edicion(void** dato);
/// Computes text, tooltip and icon again and puts them on the button, and
/// the state text, when the control has one.
void pnpanel_refresca_boton_edicion(i_datos_panel_check_con_boton_edicion_t* datos);
/// Sets on the button the icon (taken over), the text and the tooltip, each
/// only when given.
void pnpanel_actualiza_boton(Componente_t* boton, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip);
/// The handlers of the button's press and of the check's action.
void pnpanel_boton_edicion_pulsado(Evento_t* evento, i_datos_panel_check_con_boton_edicion_t* datos);
void pnpanel_check_edicion_marcado(Evento_t* evento, i_datos_panel_check_con_boton_edicion_t* datos);
void pnpanel_adaptador_boton_edicion_pulsado(Evento_t* evento, bloque_parametros_t* bloque);
void pnpanel_adaptador_check_edicion_marcado(Evento_t* evento, bloque_parametros_t* bloque);

} // namespace vk::pnpanel

/// One check-and-edit-button control put into `grid`.
struct OpcionesBotonEdicion
{
    Panel_t* grid = nullptr;
    uint32_t fila = 0;
    uint32_t columna = 0;
    const char* nombre = nullptr;
    /// Null: no check; a non-empty `texto` then becomes a static text.
    qzbool* valor_check = nullptr;
    const WCHAR* texto = nullptr;
    const WCHAR* ayuda = nullptr;
    FuentesBotonEdicion fuentes;
    callback_t* edicion = nullptr;
    bool pequeno = false;
    pnpanel_tipo_alineacion_edits_t alineacion = 0;
    pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad = pnpanel_visibilidad::visible_si_marcado;
    Componente_t** check = nullptr;
    Componente_t** boton = nullptr;
};
namespace vk::pnpanel {

/// Builds the control; answers its "editali" box (already in the grid),
/// which owns the record.
Panel_t* pnpanel_crea_check_con_boton_edicion(const OpcionesBotonEdicion& o);

/// A horizontal box "editali": before1, before2, the edit (with its spin box
/// in an "edit_spin" box when there is one) and after, centred vertically and
/// aligned by the row alignment `alineacion`. `alineacion_caja` must lie in 0
/// to 5.
Panel_t* pnpanel_crea_caja_editali(Componente_t* antes1, Componente_t* antes2, Componente_t* edit, Componente_t* spin,
                                   Componente_t* despues, uint32_t alineacion_caja,
                                   pnpanel_tipo_alineacion_edits_t alineacion);
Panel_t* pnpanel_crea_caja_edit_spin(Componente_t* edit, Componente_t* spin);
/// Aligns a row's box by a row alignment type (0 to 6).
void pnpanel_alinea_panel_edit(Panel_t* caja, pnpanel_tipo_alineacion_edits_t alineacion);

} // namespace vk::pnpanel
