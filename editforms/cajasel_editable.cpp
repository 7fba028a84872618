// The editable drop-down panel: a text typed freely or picked among
// reference texts, whose background can show when it is none of them.
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/cajasel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

// Builds a drop-down that also accepts typed text, inside a wrapper panel that carries the
// background, with a title when one is given. Editing works on a string kept with the panel; the
// caller's *referencia is replaced when the accepted event arrives. At a change receptor_cambio
// renews the tooltips and, if color is on, looks the text up among the references and repaints
// when the answer differs from the last one.
VK_MODULO("pnpanel (VORMIKA.DLL)")

namespace {

/// Widths of 16 bits that mean no limit.
constexpr uint16_t sin_limite = 0xFFFF;
/// The theme colour behind a text that is none of the references.
constexpr uint32_t color_no_referencia = 255;
constexpr uint16_t marco_envoltorio = 1;
constexpr uint32_t alineacion_fila = 0;

void pnpanel_pon_fondo_panel_tema(Panel_t* envoltorio, bool es_referencia)
{
    Componente_t* comp = panel_getComp(envoltorio);
    if (es_referencia)
        comp_setColorFondoTransparente(comp);
    else
        comp_setColorFondo(comp, pnpaleta_color_rgbc_tema_fondo(color_no_referencia));
    comp_dibuja(comp);
}

void pon_tooltip(Componente_t* comp_cajasel, Panel_t* envoltorio, const WCHAR* texto)
{
    comp_setToolTip_u(comp_cajasel, texto);
    comp_setToolTip_u(panel_getComp(envoltorio), texto);
}

void receptor_cambio(Evento_t*, ArrCADENA_u referencias, pnpanel_datos_panel_qzbool_t* existe, Panel_t* envoltorio,
                     qzbool color, CajaSeleccion_t* cajasel)
{
    REQUIRE_NOT_NULL(existe);
    const WCHAR* texto = comp_getTexto_u(cajasel_getComp(cajasel));
    // Done before the color test, since the tooltips follow the text whether or not the background
    // is coloured.
    pon_tooltip(cajasel_getComp(cajasel), envoltorio, texto);
    if (color != CIERTO)
        return;
    const qzbool es_referencia = arr_ExisteCADENA_u(referencias, texto != nullptr ? texto : u"");
    // existe->valor is the state now painted, so passing from one unknown text to another does not
    // repaint.
    if (es_referencia != existe->valor) {
        pnpanel_pon_fondo_panel_tema(envoltorio, es_referencia == CIERTO);
        existe->valor = es_referencia;
    }
}

// Releases the caller's old string and leaves a new copy in its place; a copy, because caja goes
// away with the panel. referencia must still be a valid address when the event arrives.
void receptor_aceptar(Evento_t*, pnpanel_datos_panel_cadena_u_t* caja, WCHAR** referencia)
{
    REQUIRE_NOT_NULL(caja);
    widestr_nousar_destruye(referencia, vk_modulo, __LINE__);
    *referencia = vk::copy_or_empty(caja->cadena);
}

} // namespace

Panel_t* pnpanel_panel_cajasel_popup_editable(const char* nombre, const WCHAR* titulo, ArrCADENA_u referencias,
                                              WCHAR** referencia, uint16_t ancho_minimo, uint16_t ancho_maximo,
                                              qzbool color, CajaSeleccion_t** cajasel)
{
    REQUIRE_NOT_NULL_OR(referencia, nullptr);
    REQUIRE_NOT_NULL_OR(referencias, nullptr);
    const WCHAR* inicial = *referencia != nullptr ? *referencia : u"";
    pnpanel_datos_panel_cadena_u_t* datos_panel_referencia = pnpanel_crea_datos_panel_cadena_u(inicial);
    uint32_t indice = VK_NINGUNO;
    // One search gives both the index for the list and the starting state against which
    // receptor_cambio compares its first change.
    const qzbool existe = arr_ExisteUnicaCADENA_u(referencias, inicial, &indice);
    pnpanel_datos_panel_qzbool_t* datos_panel_existe_referencia = pnpanel_crea_datos_panel_qzbool(existe);

    // The control works on the string inside datos_panel_referencia, the same one receptor_aceptar
    // reads.
    Componente_t* comp = nousar_cajasel_creaEditable_u(nombre, &datos_panel_referencia->cadena);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(comp);
    cajasel_anadeArray_u(caja, referencias, indice);
    if (ancho_minimo != sin_limite)
        cajasel_setAnchoMinimo(caja, ancho_minimo);
    if (ancho_maximo != sin_limite)
        cajasel_setAnchoMaximo(caja, ancho_maximo);
    cajasel_notificaCambioEdit(comp, CIERTO);
    Panel_t* envoltorio = pnpanel_encapsula_comp_alineado(comp, pnpanel_alineacion::expandido_pegado_en_bordes);
    panel_setMarco(envoltorio, marco_envoltorio);
    if (color == CIERTO)
        pnpanel_pon_fondo_panel_tema(envoltorio, existe == CIERTO);
    pon_tooltip(comp, envoltorio, inicial);
    cajasel_anadeReceptorCambio(caja, vk::action_receiver<receptor_cambio>(referencias, datos_panel_existe_referencia,
                                                                           envoltorio, color, caja));

    Panel_t* panel = envoltorio;
    if (titulo != nullptr)
        panel = pnpanel_panel_edit(pnpanel_ed_sttext_y_panel_u(titulo, envoltorio, alineacion_fila));
    // Taken from the outermost panel, so the accept handler and both clean-ups hang from the panel
    // that is returned, with a title or without.
    Componente_t* comp_panel = panel_getComp(panel);
    vk::on_event<receptor_aceptar>(comp_panel, vk_evento::aceptado, datos_panel_referencia, referencia);
    pnpanel_comp_destruye_datos_panel_cadena_u(comp_panel, datos_panel_referencia);
    pnpanel_comp_destruye_datos_panel_qzbool(comp_panel, datos_panel_existe_referencia);
    if (cajasel != nullptr)
        *cajasel = caja;
    return panel;
}
