// Titled panels, bold and shaded texts, a paragraph that wraps itself, the
// message, alert and tooltip panels and a rich-text note, as an application
// would put them in a dialog.
#include "examples/gallery/sections.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

namespace {

Panel_t* valor(const WCHAR* texto)
{
    return pnpanel_encapsula(sttext_crea_u(texto, vk_justifica::izquierda), vk_alinea::izquierda);
}

// The note of a beam, written as rich text.
ArrCADENA nota_rtf(void*, void*, qzbool)
{
    ArrCADENA lineas = arr_CreaCADENA(0);
    arr_AppendCADENA(lineas, "{\\rtf1 {\\b Beam B-12}\\line ");
    arr_AppendCADENA(lineas, "Checked for {\\i bending} and {\\i shear} at the ultimate limit state.\\par ");
    arr_AppendCADENA(lineas, "Deflection: {\\b L/312} (limit L/300).}");
    return lineas;
}

Panel_t* alertas_y_tooltips()
{
    Panel_t* alertas = pnpanel_crea_en_vertical_4(
        "alertas", pnpanel_alert(pnpanel_tipo_alerta::correcto, u"All the beams pass the checks.", 40),
        pnpanel_alert(pnpanel_tipo_alerta::advertencia,
                      u"Beam B-7 is close to its limit: it uses 97% of its bending resistance.", 40),
        pnpanel_alert_ex(pnpanel_tipo_alerta::informacion, u"Loads are combined with the partial factors of the code.",
                         vk_letra::normal, 40, nullptr, nullptr, pnpanel_icono_alerta::de_16,
                         pnpanel_borde_alerta::barra_y_fino),
        pnpanel_alert(pnpanel_tipo_alerta::error, u"Two supports share one node.", 40),
        pnpanel_alineacion::arriba_ancho_margen);

    Panel_t* tooltips = pnpanel_crea_en_vertical_2(
        "tooltips", pnpanel_panel_tooltip_con_titulo_u(u"Reference", u"The name given to the beam on the plans.", 40),
        pnpanel_panel_tooltip_con_imagen_u(imagen_creaPredefinida(vk_icono_sistema::informacion, 32, 32),
                                           u"Hold Shift to pick several.", 40),
        pnpanel_alineacion::arriba_ancho_margen);

    Componente_t* resaltar = check_creaSinDato_u("resaltar", u"Highlight the loads");
    comp_setMarcado(resaltar, CIERTO);
    Panel_t* cargas =
        pnpanel_encapsula(sttext_crea_u(u"Dead load 2.5 kN/m\u00b2, live load 3.0 kN/m\u00b2", vk_justifica::izquierda),
                          vk_alinea::izquierda);
    pnpanel_activa_desactiva_fondo_tooltip_segun_check(cargas, resaltar);
    Panel_t* con_check = panel_creaConDisposicion("con_check", dispcaja_creaCajaVertical());
    panel_anade(con_check, resaltar);
    panel_anadePanel(con_check, cargas);
    panel_alinear(con_check, vk_alinea::expandido_horizontal);

    void* documento = nullptr;
    Panel_t* nota = pnpanel_nousar_panel_documento_fondo_tooltip(&documento, 2000, nota_rtf, nullptr);

    return pnpanel_crea_en_vertical_5("alertas_y_tooltips", alertas, pnpanel_linea_horizontal_con_margen(), tooltips,
                                      con_check, nota, pnpanel_alineacion::arriba_ancho_margen);
}

} // namespace

Panel_t* gallery_section_texts()
{
    Panel_t* seccion = valor(u"HEB 200, S275");
    pnpanel_pon_titulo_negrita_a_panel_con_indentacion_u(u"Section", &seccion);
    Panel_t* longitud = valor(u"6.00 m");
    pnpanel_pon_titulo_a_izquierda_panel_u(u"Length:", &longitud);
    Panel_t* titulados =
        pnpanel_crea_en_vertical_2("titulados", seccion, longitud, pnpanel_alineacion::arriba_ancho_margen);
    pnpanel_pon_titulo_titulo_sombreado_u(u"Beam B-12", &titulados);

    Panel_t* parrafo = pndimtext_crea_simple(
        u"The check uses the design values of the actions and the partial factors of the material. The text of "
        u"this paragraph wraps itself to the width of the dialog and wraps again when the dialog is resized.",
        vk_letra::normal, vk_justifica::izquierda, VK_NINGUNO, 60);

    Panel_t* mensajes = pnpanel_crea_en_vertical_4(
        "mensajes", pnpanel_panel_info_u(u"The project was saved."),
        pnpanel_panel_advertencia_u(u"Two beams share the same reference."),
        pnpanel_panel_error_u(u"The section does not resist the bending moment."),
        pnpanel_panel_pregunta_u(u"Replace the existing profile?"), pnpanel_alineacion::arriba_ancho_margen);

    Panel_t* izquierda = pnpanel_crea_en_vertical_5(
        "textos", titulados, pnpanel_texto_negrita_sombreado_secundario_u(u"Notes"), parrafo,
        pnpanel_linea_horizontal_con_margen(), mensajes, pnpanel_alineacion::arriba_ancho_margen);
    return pnpanel_crea_en_horizontal_2("textos_y_alertas", izquierda, alertas_y_tooltips(),
                                        pnpanel_alineacion::arriba_ancho_margen);
}
