// Groups and rebuilt panels: groups in several styles, a foldable group, a
// check group whose lock opens with a click, a split whose right part closes,
// and a summary rebuilt whenever the beam it shows changes.
#include "examples/gallery/sections.h"

#include "vormika/grupanel.h"
#include "vormika/pncambio.h"
#include "vormika/pndispmovil.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <string>

namespace {

// Shows titled, checked, locked, foldable and split groups, together with a summary that follows
// the beam being edited. The editing panel and the summary are linked by a pncambio_t:
// gallery_section_groups creates the editor first, receives the link from it and hangs the summary
// on that link. edicion_viga and resumen_viga are the callbacks that build the two contents from
// the static viga. The check and lock states are static as well, so they outlive the panels bound
// to them.
struct Viga
{
    // In centimetres, as the row's title says; the control accepts 50 to 5000.
    uint32_t luz = 600;
};

Viga viga;
qzbool con_cargas = CIERTO;
// Starts locked while con_cargas starts checked, so the loads are shown but stay inactive until
// the padlock is clicked.
qzbool cargas_bloqueadas = CIERTO;
// Starts unchecked, which hides the content of the supports group at first.
qzbool con_apoyos = FALSO;

Panel_t* fila(const WCHAR* titulo, Componente_t* control)
{
    return pnpanel_crea_en_horizontal_mismo_ancho_2(
        "fila", pnpanel_encapsula(sttext_crea_u(titulo, vk_justifica::izquierda), vk_alinea::izquierda),
        pnpanel_encapsula_comp_alineado(control, pnpanel_alineacion::arriba_izquierda),
        pnpanel_alineacion::centro_izquierda_margen);
}

// Callback for pncambio_nousar_panel. `dato` is the address given there, so it must point to a
// Viga; the control is bound directly to its luz.
Panel_t* edicion_viga(void* dato)
{
    auto* v = static_cast<Viga*>(dato);
    return fila(u"Span (cm)",
                editulon_getComp(nousar_editulon_crea_u("luz", &v->luz, 50, 5000, 10, VK_SIN_UNIDAD, u"Span", 6)));
}

// Callback that builds the summary anew from the current span, so nothing here has to update an
// existing label.
Panel_t* resumen_viga(void* dato)
{
    // Integer division drops the remainder: a span of 600 cm suggests 50 cm, and 650 gives 54.
    const std::string cifra = std::to_string(static_cast<Viga*>(dato)->luz / 12);
    // The figure holds only ASCII digits, so widening it char by char is enough.
    const std::u16string texto = u"Depth suggested: " + std::u16string(cifra.begin(), cifra.end()) + u" cm";
    return pnpanel_encapsula(sttext_crea_u(texto.c_str(), vk_justifica::derecha), vk_alinea::izquierda);
}

// The system's information icon, at 16 pixels.
Imagen_t* icono_info()
{
    return imagen_creaPredefinida(vk_icono_sistema::informacion, 16, 16);
}

Panel_t* texto(const WCHAR* t)
{
    return pnpanel_encapsula(sttext_crea_u(t, vk_justifica::izquierda), vk_alinea::izquierda);
}

// The same small content framed by four styles side by side.
Panel_t* estilos()
{
    Panel_t* borde =
        grupanel_panel_con_titulo_e_icono_u(u"Border (0)", icono_info(), texto(u"Framed"), grupanel_estilo::borde);
    Panel_t* caja = grupanel_panel_con_titulo_y_boton_texto_ayuda_u(u"Shaded (9)", u"Help for the shaded box.",
                                                                    texto(u"Boxed"), grupanel_estilo::caja);
    Panel_t* linea =
        grupanel_panel_con_titulo_u(u"Line below (14)", texto(u"Underlined"), grupanel_estilo::linea_negrita);
    Panel_t* tintada = grupanel_panel_con_titulo_u(u"Tinted (38)", texto(u"Plain"), grupanel_estilo::barra_tintada);
    return pnpanel_crea_en_horizontal_4("estilos", borde, caja, linea, tintada,
                                        pnpanel_alineacion::arriba_ancho_margen);
}

// The shading makes the extent of the part visible, which shows where the split divides and what
// the foldable group covers.
Panel_t* parte(const WCHAR* texto)
{
    Panel_t* p = pnpanel_encapsula(sttext_crea_u(texto, vk_justifica::izquierda), vk_alinea::centro_horizontal);
    pnpanel_sombrea_panel(p);
    return p;
}

} // namespace

Panel_t* gallery_section_groups()
{
    // Filled in by the next call through its last argument, and needed by the summary after it.
    // Swapping the two would hand the summary a null link.
    pncambio_t* receptor = nullptr;
    Panel_t* edicion = pncambio_nousar_panel("viga", &viga, nullptr, nullptr, nullptr, &edicion_viga, nullptr, nullptr,
                                             nullptr, "struct Viga *", FALSO, nullptr, &receptor);
    // The type string matches the one given to the editor, as both callbacks cast the same pointer
    // to Viga.
    Panel_t* resumen = pncambio_nousar_panel_visualizacion_dato(receptor, "resumen", &resumen_viga, nullptr, nullptr,
                                                                nullptr, FALSO, FALSO, "struct Viga *");
    Panel_t* titulado = grupanel_panel_con_titulo_u(
        u"Beam", pnpanel_crea_en_vertical_2("viga_y_resumen", edicion, resumen, pnpanel_alineacion::arriba_ancho),
        grupanel_estilo::titulo);

    // These two checks are created without data, so their state is not stored in any variable
    // here.
    Panel_t* cargas = pnpanel_crea_en_vertical_2(
        "cargas",
        pnpanel_encapsula_comp_alineado(check_creaSinDato_u("viento", u"Wind"), pnpanel_alineacion::arriba_izquierda),
        pnpanel_encapsula_comp_alineado(check_creaSinDato_u("nieve", u"Snow"), pnpanel_alineacion::arriba_izquierda),
        pnpanel_alineacion::arriba_ancho);
    // Two conditions govern the loads: the check must be marked and the padlock open. Each has its
    // own variable, so unlocking does not alter con_cargas.
    Panel_t* con_check = grupanel_panel_con_check_y_bloqueo_u(
        u"Loads", &con_cargas, cargas, &cargas_bloqueadas, u"Click the padlock to change the loads",
        grupanel_bloqueo::activo_si_no_bloqueado, grupanel_check::activa_si_marcado, grupanel_estilo::titulo_con_marco,
        nullptr);
    // Unlike the loads, which are only deactivated, this content disappears when its check is
    // cleared.
    Panel_t* apoyos =
        grupanel_panel_con_check_u(u"Supports", &con_apoyos, texto(u"Pinned at both ends"),
                                   grupanel_check::visible_si_marcado, grupanel_estilo::titulo_indentado, nullptr);

    Panel_t* plegable = grupanel_desplegable_con_titulo_u(u"Notes", parte(u"Folds away; its state is remembered."),
                                                          "galeria_notas", CIERTO, grupanel_estilo::linea_negrita);

    // The 0.5 starts the divider in the middle, and the user can move it. The close button is
    // requested on the split before its panel is obtained.
    pndispmovil_t* split = pndispmovil_crea_en_horizontal("split", parte(u"Plan"), parte(u"Elevation"), 0.5, FALSO,
                                                          pnpanel_divisor::movil);
    pndispmovil_set_atributo_con_boton_cerrar(split);
    Panel_t* dividido = pndispmovil_panel(split);
    // Only the height is set, to 60; VK_NINGUNO leaves the width to the layout.
    panel_estableceDimensiones(dividido, VK_NINGUNO, 60);

    Panel_t* checks =
        pnpanel_crea_en_horizontal_mismo_ancho_2("checks", con_check, apoyos, pnpanel_alineacion::arriba_ancho_margen);
    return pnpanel_crea_en_vertical_5("grupos", estilos(), titulado, checks, plegable, dividido,
                                      pnpanel_alineacion::arriba_ancho_margen);
}
