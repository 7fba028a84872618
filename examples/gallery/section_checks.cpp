// Checks that govern panels, number and button panels, the editing lock, a
// toolbar built from a menu, and tabs with a check on a tab, as an
// application would lay out the options of a beam design.
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

namespace {

struct Opciones
{
    qzbool con_voladizo = CIERTO;
    double voladizo = 1.2;
    uint32_t barras = 4;
    double recubrimiento = 0.03;
    double luz = 6.5;
    qzbool fisuracion = FALSO;
    double abertura = 0.3;
    qzbool sin_aviso = FALSO;
};

Opciones opciones;
ArbolMenu_t* menu = nullptr;

// The menu outlives every gallery page that shows it.
ArbolMenu_t* menu_acciones()
{
    if (menu != nullptr)
        return menu;
    menu = arbmenu_creaMenu_u("acciones", u"Actions");
    const struct
    {
        const char* nombre;
        const WCHAR* texto;
        uint32_t icono;
    } entradas[] = {{"informe", u"Report", vk_icono_sistema::informacion},
                    {"avisos", u"Warnings", vk_icono_sistema::advertencia},
                    {"errores", u"Errors", vk_icono_sistema::error},
                    {"ayuda", u"Help", vk_icono_sistema::pregunta}};
    for (const auto& e : entradas)
        arbmenu_anade(menu,
                      arbmenu_creaOpcionConVisibilidad_u(e.nombre, e.texto, nullptr, 0, 0,
                                                         imagen_creaPredefinida(e.icono, 16, 16), e.texto, 0, 0, 0));
    arbmenu_setActivo(arbmenu_getOpcion(menu, 3), FALSO);
    return menu;
}

} // namespace

Panel_t* gallery_section_checks()
{
    // A check over the cantilever's data, and numbers in units.
    Panel_t* voladizo = pnpanel_panel_numero_double_texto_u("voladizo", u"Length", &opciones.voladizo, nullptr, 0.1,
                                                            5.0, vk_unidad::metros, 0.01, nullptr, 6, CIERTO);
    pnpanel_pon_checkbox_a_panel_u("con_voladizo", u"Cantilever at the free end", &opciones.con_voladizo, &voladizo);

    Panel_t* numeros = panel_creaConDisposicion("numeros", dispcaja_creaGrid(2, 2));
    Panel_t* titulo_barras =
        pnpanel_encapsula(sttext_crea_u(u"Bars", vk_justifica::izquierda), vk_alinea::centro_vertical);
    panel_setEnGrid(numeros, 0, 0, titulo_barras);
    panel_setEnGrid(numeros, 0, 1,
                    pnpanel_panel_numero_ulong("barras", nullptr, &opciones.barras, u"Bars", 2, 12, nullptr, 4));
    pnpanel_set_en_grid_numero_double_izq_texto_u(numeros, "recubrimiento", u"Cover", &opciones.recubrimiento, 0.01,
                                                  0.1, vk_unidad::centimetros, 0.1, nullptr, 6, CIERTO, 1, 0);
    panel_setSeparacionColumna(numeros, 0, 0, pnpaleta_tamano(vk_tamano::separacion_doble));
    // The titles as wide as the longest; the numbers follow them.
    panel_setColumnaDeTamanoFijo(numeros, 0);
    Panel_t* datos = pnpanel_crea_en_vertical_3(
        "datos", voladizo, pnpanel_linea_horizontal_con_margen(),
        pnpanel_panel_con_boton_ayuda_texto_u(numeros, FALSO, u"Cover",
                                              u"The cover is measured from the outer face of the stirrups."),
        pnpanel_alineacion::arriba_ancho_margen);

    // The lock keeps the span read-only until the strip is clicked.
    Panel_t* luz = pnpanel_panel_numero_double_ajustado_izq_der_texto_u("luz", u"Span", &opciones.luz, 1.0, 30.0,
                                                                        vk_unidad::metros, 0.01, nullptr, 6, CIERTO);
    Panel_t* bloqueado = pnpanel_panel_con_boton_activacion_u(luz, u"Click to edit the span");

    // Tabs: the second page is switched on by the check on its tab.
    Panel_t* fisuracion =
        pnpanel_panel_numero_double_texto_u("abertura", u"Crack width", &opciones.abertura, nullptr, 0.1, 0.5,
                                            vk_unidad::milimetros, 0.01, nullptr, 6, CIERTO);
    Panel_t* solapas = pnpanel_crea_en_solapas_3(
        "solapas", u"Geometry", nullptr, nullptr, datos, nullptr, pnpanel_visibilidad::visible_si_marcado, nullptr,
        u"Cracking", u"Checks crack widths", nullptr, fisuracion, &opciones.fisuracion,
        pnpanel_visibilidad::visible_si_marcado, nullptr, u"Span", nullptr, nullptr, bloqueado, nullptr,
        pnpanel_visibilidad::visible_si_marcado, nullptr, pnpanel_fondo_solapas::color_tema, nullptr);

    Panel_t* barra = pnpanel_panel_toolbar_menu_con_textos(menu_acciones(), CIERTO);
    return pnpanel_crea_en_vertical_3("checks", barra, solapas, pnpanel_panel_desactivar_aviso(&opciones.sin_aviso),
                                      pnpanel_alineacion::arriba_ancho_margen);
}
