// Option groups: the bound value, the live control that holds the choice
// while the dialog runs, accepting it, refusing to finish without a usable
// choice, and the rows that show only for some values.
#include "options/radiogru_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel/datos.h"
#include "vormika/pnpanel/edit.h"

#include "platform/qzarmsgs.h"

#include <algorithm>

using namespace vk::radiogru;

// Keeps the choice of an option group as a button index while the dialog runs and stores the
// matching value in the bound variable on acceptance. radiogru_crea_radiogrp looks up the starting
// index and builds the control; radiogru_conecta_radiogrp then attaches the handlers, which needs
// grupo->radiogrp to be set already. Selection changes update the tracked index, and the getters,
// the finish check and the accept handler work from that index. Dependent rows are held in records
// that share a small link with the component they watch, so either side can be destroyed first.
VK_MODULO("radiogru (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_radiogru_seleccione_opcion, "radiogru.msg", 51, 363755,
           {.es = u"Debe seleccionar una opción.", .en = u"You must select an option."})
VK_MESSAGE(msg_radiogru_opcion_no_utilizable, "radiogru.msg", 4, 142790,
           {.es = u"La opción seleccionada no se puede utilizar (%s)",
            .en = u"The selected option cannot be used (%s)"})

/// A stored boolean as a value: 0 for FALSO, 1 for CIERTO.
uint32_t valor_booleano(qzbool v)
{
    // Anything other than FALSO or CIERTO is reported, but the function still goes on and counts
    // it as 1.
    if (v != FALSO && v != CIERTO)
        REPORT_TEXT("valor == CIERTO");
    return v == FALSO ? 0 : 1;
}

// Reads the variable that tipo_dato selects. A null pointer is reported and gives the same result
// as radiogru_valor_nulo: ninguno for an unsigned group, 0 for a boolean one.
uint32_t radiogru_valor_de_dato(const radiogru_t* grupo)
{
    if (grupo->dato.tipo_dato == tipo_dato::ulong) {
        REQUIRE_TEXT_OR(grupo->dato.item_valor_ulong != nullptr, "(dato->item_valor_ulong) != NULL", ninguno);
        return *grupo->dato.item_valor_ulong;
    }
    REQUIRE_TEXT_OR(grupo->dato.item_valor_qzbool != nullptr, "(dato->item_valor_qzbool) != NULL", 0);
    return valor_booleano(*grupo->dato.item_valor_qzbool);
}

uint32_t radiogru_valor_defecto_de_dato(const radiogru_t* grupo)
{
    // Default values exist only with con_valores_por_defecto, so callers test tipo_valor first, as
    // radiogru_crea_radiogrp does; otherwise this reports and returns 0.
    REQUIRE_TEXT_OR(grupo->dato.tipo_valor == tipo_valor::con_valores_por_defecto,
                    "dato->tipo_valor == i_VALOR_CON_VALORES_POR_DEFECTO", 0);
    if (grupo->dato.tipo_dato == tipo_dato::ulong)
        return grupo->dato.valor_defecto_ulong;
    return valor_booleano(grupo->dato.valor_defecto_qzbool);
}

// The program value is read through a pointer, unlike the default value, which is held directly in
// dato; hence the extra null checks here.
uint32_t radiogru_valor_programa_de_dato(const radiogru_t* grupo)
{
    REQUIRE_TEXT_OR(grupo->dato.tipo_valor == tipo_valor::con_valores_por_defecto,
                    "dato->tipo_valor == i_VALOR_CON_VALORES_POR_DEFECTO", 0);
    if (grupo->dato.tipo_dato == tipo_dato::ulong) {
        REQUIRE_TEXT_OR(grupo->dato.item_valor_programa_ulong != nullptr, "(dato->item_valor_programa_ulong) != NULL",
                        ninguno);
        return *grupo->dato.item_valor_programa_ulong;
    }
    REQUIRE_TEXT_OR(grupo->dato.item_valor_programa_qzbool != nullptr, "(dato->item_valor_programa_qzbool) != NULL", 0);
    return valor_booleano(*grupo->dato.item_valor_programa_qzbool);
}

/// Stores a value into an unsigned or a boolean variable.
void guarda(const radiogru_t* grupo, uint32_t valor, uint32_t* item_ulong, qzbool* item_qzbool, const char* campo_ulong,
            const char* campo_qzbool)
{
    // Only the pointer matching tipo_dato is checked and written; the other one may be null.
    if (grupo->dato.tipo_dato == tipo_dato::ulong) {
        REQUIRE_TEXT_OR(item_ulong != nullptr, campo_ulong, );
        *item_ulong = valor;
        return;
    }
    REQUIRE_TEXT_OR(item_qzbool != nullptr, campo_qzbool, );
    // A button value such as 7 in a boolean group is reported and then stored as CIERTO, since
    // only 0 becomes FALSO.
    if (valor != 0 && valor != 1)
        REPORT_TEXT("valor == 1");
    *item_qzbool = valor == 0 ? FALSO : CIERTO;
}

// Runs on each selection event of the control. The old index has to be saved before it is
// overwritten, or the previous value would equal the current one.
void radiogru_sigue_seleccion(Evento_t*, radiogru_t* grupo)
{
    grupo->indice_boton_seleccionado_en_edicion_anterior = grupo->indice_boton_seleccionado_en_edicion;
    grupo->indice_boton_seleccionado_en_edicion = indice_control(grupo);
}

// Converts the tracked indexes back to values and stores them. With no usable index,
// valor_de_indice supplies the null value, so an unsigned variable receives ninguno and a boolean
// one FALSO.
void radiogru_acepta_valor(Evento_t*, radiogru_t* grupo)
{
    guarda(grupo, valor_de_indice(grupo, grupo->indice_boton_seleccionado_en_edicion), grupo->dato.item_valor_ulong,
           grupo->dato.item_valor_qzbool, "(dato->item_valor_ulong) != NULL", "(dato->item_valor_qzbool) != NULL");
    if (grupo->dato.tipo_valor == tipo_valor::con_valores_por_defecto)
        guarda(grupo, valor_de_indice(grupo, grupo->indice_boton_seleccionado_en_edicion_valor_programa),
               grupo->dato.item_valor_programa_ulong, grupo->dato.item_valor_programa_qzbool,
               "(dato->item_valor_programa_ulong) != NULL", "(dato->item_valor_programa_qzbool) != NULL");
}

// Refuses in two cases, each with its own message: no button is selected, or the selected one is
// inactive. The range check comes first because the index is used right after it to reach the
// button.
qzbool radiogru_se_puede_finalizar(radiogru_t* grupo)
{
    const uint32_t indice = grupo->indice_boton_seleccionado_en_edicion;
    Dialogo_t* padre = panel_getDialogoPadre(grupo->contenedor_panel_radios.panel_principal_radios);
    if (indice == ninguno || indice >= grupo->botones.size()) {
        dlgavis_aviso_u(padre, nousar_msglocal_original_u(msg_radiogru_seleccione_opcion));
        return FALSO;
    }
    const i_boton_t* b = grupo->botones[indice];
    // An inactive option can be selected from the start, because radiogru_crea_radiogrp keeps the
    // stored value's button even when it is inactive.
    if (!b->activo) {
        const vk::OwnedWide texto =
            vk::formatted(nousar_msglocal_original_u(msg_radiogru_opcion_no_utilizable), texto_o_tooltip(b));
        dlgavis_aviso_u(padre, texto);
        return FALSO;
    }
    return CIERTO;
}

// A row shows when it passes both filters, the value list and the function; a filter that is not
// set lets every value through. Returns whether the row was shown, and false for a record whose
// component has died.
bool radiogru_aplica_ed_asociado(const i_datos_ed_asociado_t* e, uint32_t valor, pnpanel_redisp_t* redisp)
{
    if (e->muerto)
        return false;
    bool mostrado = true;
    if (e->valores)
        mostrado = std::find(e->valores->begin(), e->valores->end(), valor) != e->valores->end();
    // The function is not called once the value list has rejected the value, and only an exact
    // CIERTO keeps the row visible.
    if (mostrado && e->func_visible != nullptr)
        mostrado = e->func_visible(valor) == CIERTO;
    if (e->ed != nullptr)
        pnpanel_ed_set_visible_ex(e->ed, mostrado ? CIERTO : FALSO, e->tipo_visibilidad, redisp);
    else
        pnpanel_aplica_tipo_visibilidad_a_comp(e->comp, e->tipo_visibilidad, mostrado ? CIERTO : FALSO);
    return mostrado;
}

/// The component shown or hidden dies: its record forgets it.
void olvida_ed_asociado(void** dato)
{
    // The link is shared by the record and the component, and whichever goes second frees it. If
    // the record is already gone it is freed here; otherwise it stays until destruye_ed_asociado,
    // and the record is marked dead so that it is skipped from then on.
    auto* enlace = static_cast<EnlaceEdAsociado*>(*dato);
    *dato = nullptr;
    if (enlace == nullptr)
        return;
    enlace->comp_vivo = false;
    if (!enlace->registro_vivo) {
        vk::destroy(&enlace);
        return;
    }
    enlace->registro->ed = nullptr;
    enlace->registro->comp = nullptr;
    enlace->registro->muerto = true;
}

/// A new record, watching the component it shows so that it does not reach
/// it after it died.
i_datos_ed_asociado_t* nuevo_ed_asociado(i_edit_t* ed, Componente_t* comp, uint32_t tipo_visibilidad)
{
    auto* registro = vk::make<i_datos_ed_asociado_t>();
    registro->ed = ed;
    registro->comp = comp;
    registro->tipo_visibilidad = tipo_visibilidad;
    // An edit is watched through its main editing component; a plain component is watched
    // directly. ed takes precedence when both are given.
    Componente_t* vigilado = ed != nullptr ? pnpanel_ed_get_comp_edicion_principal(ed) : comp;
    if (vigilado != nullptr) {
        registro->enlace = vk::make<EnlaceEdAsociado>();
        registro->enlace->registro = registro;
        // Ties the link to the component's lifetime: olvida_ed_asociado is the destroyer for this
        // data, which is how the record learns that the component died.
        comp_destruyeDato(vigilado, vk::type_tag<EnlaceEdAsociado>::value, registro->enlace, olvida_ed_asociado);
    }
    return registro;
}

/// The value shown now: the live control's while built, the bound
/// variable's before.
uint32_t valor_actual(radiogru_t* grupo)
{
    return radiogru_nousar_get_valor_seleccionado_como_ulong(grupo);
}

} // namespace

// The value that stands for no selection. A boolean group has no spare value for it, so it shares
// 0 with FALSO.
uint32_t vk::radiogru::radiogru_valor_nulo(const radiogru_t* grupo)
{
    return grupo->dato.tipo_dato == tipo_dato::ulong ? ninguno : 0;
}

// An index past the last button is treated like ninguno, so callers may pass a tracked index
// without checking it.
uint32_t vk::radiogru::valor_de_indice(const radiogru_t* grupo, uint32_t indice)
{
    if (indice == ninguno || indice >= grupo->botones.size())
        return radiogru_valor_nulo(grupo);
    return grupo->botones[indice]->valor;
}

// Finds the button for a value, falling back to the button whose value is ninguno and then to the
// first. With values 10, 20 and 30, asking for 99 gives index 0. An empty group also gives 0, so
// the result is not proof that a button exists.
uint32_t vk::radiogru::radiogru_indice_boton_de_valor(const radiogru_t* grupo, uint32_t valor, bool conservar_inactivo)
{
    if (grupo->botones.empty())
        return 0;
    uint32_t indice = 0;
    if (auto it = grupo->indice_de_valor.find(valor); it != grupo->indice_de_valor.end())
        indice = it->second;
    else if (auto otro = grupo->indice_de_valor.find(ninguno); otro != grupo->indice_de_valor.end())
        indice = otro->second;
    // With conservar_inactivo false, an inactive match is replaced by the first active button: if
    // 20 is inactive and 10 active, asking for 20 gives index 0. When no button is active, the
    // original match is returned.
    if (conservar_inactivo || grupo->botones[indice]->activo)
        return indice;
    for (uint32_t i = 0; i < grupo->botones.size(); ++i)
        if (grupo->botones[i]->activo)
            return i;
    return indice;
}

// Gives the drop-down box or the radio component, whichever was built, and null while the group
// has no control.
Componente_t* vk::radiogru::comp_control(const radiogru_t* grupo)
{
    if (grupo->radiogrp == nullptr)
        return nullptr;
    return grupo->radiogrp->comp_cajasel != nullptr ? grupo->radiogrp->comp_cajasel : grupo->radiogrp->comp_radiogrp;
}

// Asks the live control itself rather than the tracked index; radiogru_sigue_seleccion uses this
// to bring the tracked index up to date.
uint32_t vk::radiogru::indice_control(const radiogru_t* grupo)
{
    const radiogru_radiogrp_t* control = grupo->radiogrp;
    if (control == nullptr)
        return ninguno;
    if (control->comp_cajasel != nullptr)
        return cajasel_getIndiceSeleccionado(cajasel_getCajaSeleccion(control->comp_cajasel));
    return radiogrp_getEstado(control->radiogrp);
}

// Builds the control but does not store it in the group: the caller must put the result in
// grupo->radiogrp before connecting it. The control receives addresses of fields of the group, so
// the group must stay in place while the control lives.
radiogru_radiogrp_t* vk::radiogru::radiogru_crea_radiogrp(radiogru_t* grupo, uint32_t presentacion)
{
    REQUIRE_OR(presentacion <= presentacion::desplegable, nullptr);
    uint32_t inicial = 0;
    // An empty drop-down starts with nothing selected. Otherwise a selection requested before the
    // control existed wins over the bound variable, which is then not read at all.
    if (grupo->botones.empty() && presentacion == presentacion::desplegable)
        inicial = ninguno;
    else if (grupo->con_seleccion_inicial)
        inicial = grupo->seleccion_inicial;
    else
        inicial = radiogru_indice_boton_de_valor(grupo, radiogru_valor_de_dato(grupo), true);
    grupo->indice_boton_dato_para_dialogo_cambios = inicial;
    grupo->indice_boton_seleccionado_en_edicion = inicial;
    const bool con_defecto = grupo->dato.tipo_valor == tipo_valor::con_valores_por_defecto;
    uint32_t indice_defecto = 0;
    if (con_defecto) {
        // Unlike the starting index, the default and program indexes move to an active button when
        // their own is inactive.
        indice_defecto = radiogru_indice_boton_de_valor(grupo, radiogru_valor_defecto_de_dato(grupo), false);
        grupo->indice_boton_seleccionado_en_edicion_valor_programa =
            radiogru_indice_boton_de_valor(grupo, radiogru_valor_programa_de_dato(grupo), false);
    }
    auto* control = vk::make<radiogru_radiogrp_t>();
    control->tipo_presentacion = presentacion;
    // The control is bound to this index in the group, not to the caller's variable, which stays
    // unchanged until radiogru_acepta_valor runs.
    control->ind_seleccion = &grupo->indice_boton_dato_para_dialogo_cambios;
    control->indice_actual = inicial;
    const char* nombre = grupo->nombre.c_str();
    if (presentacion == presentacion::desplegable) {
        control->comp_cajasel = con_defecto
                                    ? nousar_cajasel_creaULongConValorDefecto(
                                          nombre, &grupo->indice_boton_dato_para_dialogo_cambios, indice_defecto,
                                          &grupo->indice_boton_seleccionado_en_edicion_valor_programa)
                                    : nousar_cajasel_creaULong(nombre, &grupo->indice_boton_dato_para_dialogo_cambios);
        CajaSeleccion_t* caja = cajasel_getCajaSeleccion(control->comp_cajasel);
        // Limits are passed on only when set: ninguno for the line count and 65535 for either
        // width skip the call and leave the box as it was created.
        if (grupo->num_lineas_visibles_popup != ninguno)
            cajasel_setNumLineasVisiblesAlDesplegar(caja, grupo->num_lineas_visibles_popup);
        if (grupo->ancho_maximo_pixels_popup != 65535)
            cajasel_setAnchoMaximo(caja, grupo->ancho_maximo_pixels_popup);
        if (grupo->ancho_minimo_pixels_popup != 65535)
            cajasel_setAnchoMinimo(caja, grupo->ancho_minimo_pixels_popup);
        comp_puedeTenerFoco(control->comp_cajasel, grupo->puede_tener_foco_popup ? CIERTO : FALSO);
        comp_setToolTip_u(control->comp_cajasel, ptr(grupo->tooltip_popup));
    } else {
        control->comp_radiogrp = con_defecto
                                     ? nousar_radiogrp_creaConValorDefecto(
                                           nombre, &grupo->indice_boton_dato_para_dialogo_cambios, indice_defecto,
                                           &grupo->indice_boton_seleccionado_en_edicion_valor_programa)
                                     : nousar_radiogrp_crea(nombre, &grupo->indice_boton_dato_para_dialogo_cambios);
        control->radiogrp = radiogrp_getRadioGrupo(control->comp_radiogrp);
        if (grupo->atributo_ancho_maximo_caracteres_texto_radio != ninguno)
            radiogrp_estableceAnchoMaximoRadioBotones(control->radiogrp,
                                                      grupo->atributo_ancho_maximo_caracteres_texto_radio);
    }
    return control;
}

// Needs grupo->radiogrp in place, because the handlers go on the component that comp_control
// returns. Accepting is hooked to comp instead.
void vk::radiogru::radiogru_conecta_radiogrp(radiogru_t* grupo, Componente_t* comp)
{
    Componente_t* control = comp_control(grupo);
    // The tracking handler is registered ahead of the receivers that were stored in the group.
    vk::on_selection<radiogru_sigue_seleccion>(control, grupo);
    for (ReceptorItemSel_t* r : grupo->receptores_seleccion)
        comp_anadeReceptorSeleccion(control, r);
    for (ReceptorAccion_t* r : grupo->receptores_accion)
        comp_anadeReceptorAccion(control, r);
    // The receivers now belong to the control's lists; emptying these keeps a second call from
    // adding them again.
    grupo->receptores_seleccion.clear();
    grupo->receptores_accion.clear();
    anade_aceptar(grupo, comp);
}

// The decision is made once, at this call: a group that is empty or allows finishing with a wrong
// selection gets no check.
void vk::radiogru::registra_finalizar(radiogru_t* grupo, Componente_t* ancla)
{
    if (!grupo->botones.empty() && !grupo->atributo_permitir_finalizar_con_seleccion_incorrecta)
        vk::can_finish<radiogru_se_puede_finalizar>(ancla, grupo);
}

void vk::radiogru::anade_aceptar(radiogru_t* grupo, Componente_t* comp)
{
    vk::on_event<radiogru_acepta_valor>(comp, vk_evento::aceptado, grupo);
}

// Applies one value to all the dependent rows inside a single redisplay operation, which is opened
// before the loop and closed after it.
void vk::radiogru::radiogru_aplica_eds_asociados(radiogru_t* grupo, uint32_t valor)
{
    if (grupo->datos_eds_asociados.empty())
        return;
    pnpanel_redisp_t* redisp = pnpanel_inicio_redisp(comp_control(grupo));
    for (const i_datos_ed_asociado_t* e : grupo->datos_eds_asociados)
        radiogru_aplica_ed_asociado(e, valor, redisp);
    pnpanel_fin_redisp(&redisp);
}

// Counterpart of olvida_ed_asociado. If the component still lives, the link is only cut and left
// for the component's destruction to free; if it died earlier, the link is freed here. The record
// is not taken out of datos_eds_asociados, so that is up to the caller.
void vk::radiogru::destruye_ed_asociado(i_datos_ed_asociado_t* registro)
{
    if (registro == nullptr)
        return;
    if (EnlaceEdAsociado* enlace = registro->enlace) {
        enlace->registro_vivo = false;
        enlace->registro = nullptr;
        if (!enlace->comp_vivo)
            vk::destroy(&enlace);
    }
    vk::destroy(&registro);
}

// Selects by index, with ninguno for no selection. Before the control exists the request is only
// remembered, and notificar has no effect.
void vk::radiogru::radiogru_pon_seleccion(radiogru_t* grupo, uint32_t indice, bool notificar)
{
    radiogru_radiogrp_t* control = grupo->radiogrp;
    if (control == nullptr) {
        // radiogru_crea_radiogrp picks this up as the starting index, in place of the one looked
        // up from the bound variable.
        grupo->con_seleccion_inicial = true;
        grupo->seleccion_inicial = indice;
        return;
    }
    switch (control->tipo_presentacion) {
    case presentacion::radios:
    case presentacion::boton_seleccion_imagen:
    case presentacion::lista_grupanel: radiogrp_setEstado(control->radiogrp, indice); break;
    case presentacion::botones_imagen: radiogru_cambia_boton_pulsado(grupo, indice); break;
    case presentacion::desplegable:
        cajasel_setIndiceSeleccionado(cajasel_getCajaSeleccion(control->comp_cajasel), indice);
        break;
    default: REPORT_UNHANDLED(); return;
    }
    // The control raised the change when there was one; the tracked index
    // follows it, and stays as asked when nothing changed.
    grupo->indice_boton_seleccionado_en_edicion = indice;
    // Comes after the tracked index is updated, so that code reading the selection during the
    // notification gets the new value.
    if (notificar)
        velkit_procesa_cambio_datos(comp_control(grupo));
}

// Exports.

uint32_t radiogru_nousar_get_valor_seleccionado(radiogru_t* grupo, const char* nombre_dato)
{
    // The name check guards against asking with a different variable than the one bound; the
    // _como_ulong form does without it.
    if (!valido(grupo, __LINE__) || !mismo_dato(grupo, nombre_dato, __LINE__))
        return ninguno;
    return radiogru_nousar_get_valor_seleccionado_como_ulong(grupo);
}

uint32_t radiogru_nousar_get_valor_seleccionado_como_ulong(radiogru_t* grupo)
{
    if (!valido(grupo, __LINE__))
        return ninguno;
    // Without a control, a group already built gives the null value, while one not yet built
    // answers from the bound variable.
    if (grupo->radiogrp == nullptr)
        return grupo->construido ? radiogru_valor_nulo(grupo) : radiogru_valor_de_dato(grupo);
    // A mismatch between the tracked index and the control is only reported; the answer still
    // comes from the tracked index.
    REPORT_TEXT_UNLESS(
        grupo->indice_boton_seleccionado_en_edicion == indice_control(grupo),
        "radio_grupo->indice_boton_seleccionado_en_edicion == i_radiogrp_getEstado(radio_grupo->radiogrp)");
    return valor_de_indice(grupo, grupo->indice_boton_seleccionado_en_edicion);
}

// Gives the value selected before the last selection event, or the null value if that index
// matches no button.
uint32_t radiogru_nousar_get_valor_seleccionado_anterior(radiogru_t* grupo, const char* nombre_dato)
{
    if (!valido(grupo, __LINE__) || !mismo_dato(grupo, nombre_dato, __LINE__))
        return ninguno;
    return valor_de_indice(grupo, grupo->indice_boton_seleccionado_en_edicion_anterior);
}

void radiogru_nousar_set_valor_seleccionado(radiogru_t* grupo, uint32_t valor, const char* nombre_dato,
                                            qzbool notificar)
{
    if (!valido(grupo, __LINE__) || !mismo_dato(grupo, nombre_dato, __LINE__))
        return;
    const auto it = grupo->indice_de_valor.find(valor);
    // A value that no button has clears the selection; there is no fallback to the first button as
    // in radiogru_indice_boton_de_valor.
    const uint32_t indice = it != grupo->indice_de_valor.end() ? it->second : ninguno;
    radiogru_pon_seleccion(grupo, indice, notificar == CIERTO);
}

// Makes a row show for one more value. Calls with the same ed and comp add to one record: after
// calls with 3 and 5, the row shows for either. The visibility type of the first call is the one
// kept.
void radiogru_nousar_append_ed_asociado(radiogru_t* grupo, i_edit_t* ed, Componente_t* comp, uint32_t valor,
                                        pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad)
{
    if (!valido(grupo, __LINE__) || (ed == nullptr && comp == nullptr))
        return;
    i_datos_ed_asociado_t* registro = nullptr;
    // Dead records have both pointers null, and at least one argument is not null here, so they
    // can never match.
    for (i_datos_ed_asociado_t* e : grupo->datos_eds_asociados)
        if (e->ed == ed && e->comp == comp)
            registro = e;
    if (registro == nullptr) {
        registro = nuevo_ed_asociado(ed, comp, tipo_visibilidad);
        grupo->datos_eds_asociados.push_back(registro);
    }
    if (!registro->valores)
        registro->valores.emplace();
    registro->valores->push_back(valor);
    // Applied at once, so the row already agrees with the current value; there is no redisplay
    // operation to share for a single row.
    radiogru_aplica_ed_asociado(registro, valor_actual(grupo), nullptr);
}

// Makes a row depend on a function instead of a list. The row is not updated here; the function is
// first consulted when the associated rows are next applied.
void radiogru_nousar_append_ed_asociado_func(radiogru_t* grupo, i_edit_t* ed, Componente_t* comp,
                                             radiogru_func_visible_t func_visible,
                                             pnpanel_tipo_visibilidad_check_edit_t tipo_visibilidad)
{
    if (!valido(grupo, __LINE__) || (ed == nullptr && comp == nullptr))
        return;
    bool existe = false;
    for (const i_datos_ed_asociado_t* e : grupo->datos_eds_asociados)
        existe = existe || (e->ed == ed && e->comp == comp);
    // A pair of ed and comp has a single record, so a second registration is reported and dropped
    // rather than replacing the function.
    REQUIRE_TEXT_OR(!existe, "existe == FALSO", );
    i_datos_ed_asociado_t* registro = nuevo_ed_asociado(ed, comp, tipo_visibilidad);
    registro->func_visible = func_visible;
    grupo->datos_eds_asociados.push_back(registro);
}
