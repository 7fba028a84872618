// Titled panels, bold and shaded texts, a paragraph that wraps itself and the
// message panels, as an application would put them in a dialog.
#include "examples/gallery/sections.h"

#include "vormika/pndimtext.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

namespace {

Panel_t* valor(const WCHAR* texto)
{
    return pnpanel_encapsula(sttext_crea_u(texto, vk_justifica::izquierda), vk_alinea::izquierda);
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

    return pnpanel_crea_en_vertical_5("textos", titulados, pnpanel_texto_negrita_sombreado_secundario_u(u"Notes"),
                                      parrafo, pnpanel_linea_horizontal_con_margen(), mensajes,
                                      pnpanel_alineacion::arriba_ancho_margen);
}
