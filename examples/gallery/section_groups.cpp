// Groups and rebuilt panels: titled and foldable groups, a check group with a
// lock, a split, and a summary rebuilt whenever the beam it shows changes.
#include "examples/gallery/sections.h"

#include "vormika/grupanel.h"
#include "vormika/pncambio.h"
#include "vormika/pndispmovil.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <string>

namespace {

struct Viga
{
    uint32_t luz = 600;
};

Viga viga;
qzbool con_cargas = CIERTO;
qzbool cargas_bloqueadas = FALSO;

Panel_t* fila(const WCHAR* titulo, Componente_t* control)
{
    return pnpanel_crea_en_horizontal_mismo_ancho_2("fila", pnpanel_encapsula(sttext_crea_u(titulo, 0), 0),
                                                    pnpanel_encapsula_comp_alineado(control, 4),
                                                    pnpanel_alineacion::centro_izquierda_margen);
}

Panel_t* edicion_viga(void* dato)
{
    auto* v = static_cast<Viga*>(dato);
    return fila(u"Span (cm)",
                editulon_getComp(nousar_editulon_crea_u("luz", &v->luz, 50, 5000, 10, VK_SIN_UNIDAD, u"Span", 6)));
}

Panel_t* resumen_viga(void* dato)
{
    const std::string cifra = std::to_string(static_cast<Viga*>(dato)->luz / 12);
    const std::u16string texto = u"Depth suggested: " + std::u16string(cifra.begin(), cifra.end()) + u" cm";
    return pnpanel_encapsula(sttext_crea_u(texto.c_str(), 2), 0);
}

Panel_t* parte(const WCHAR* texto)
{
    Panel_t* p = pnpanel_encapsula(sttext_crea_u(texto, 0), vk_alinea::centro_horizontal);
    pnpanel_sombrea_panel(p);
    return p;
}

} // namespace

Panel_t* gallery_section_groups()
{
    pncambio_t* receptor = nullptr;
    Panel_t* edicion = pncambio_nousar_panel("viga", &viga, nullptr, nullptr, nullptr, &edicion_viga, nullptr, nullptr,
                                             nullptr, "struct Viga *", FALSO, nullptr, &receptor);
    Panel_t* resumen = pncambio_nousar_panel_visualizacion_dato(receptor, "resumen", &resumen_viga, nullptr, nullptr,
                                                                nullptr, FALSO, FALSO, "struct Viga *");
    Panel_t* titulado =
        grupanel_panel_con_titulo_u(u"Beam", pnpanel_crea_en_vertical_2("viga_y_resumen", edicion, resumen, 0), 20);

    Panel_t* cargas =
        pnpanel_crea_en_vertical_2("cargas", pnpanel_encapsula_comp_alineado(check_creaSinDato_u("viento", u"Wind"), 4),
                                   pnpanel_encapsula_comp_alineado(check_creaSinDato_u("nieve", u"Snow"), 4), 0);
    Panel_t* con_check = grupanel_panel_con_check_y_bloqueo_u(u"Loads", &con_cargas, cargas, &cargas_bloqueadas,
                                                              u"Unlocked: the loads can be changed", 2, 1, 22, nullptr);

    Panel_t* plegable = grupanel_desplegable_con_titulo_u(u"Notes", parte(u"Folds away; its state is remembered."),
                                                          "galeria_notas", CIERTO, 14);

    pndispmovil_t* split = pndispmovil_crea_en_horizontal("split", parte(u"Plan"), parte(u"Elevation"), 0.5, FALSO, 1);
    Panel_t* dividido = pndispmovil_panel(split);
    panel_estableceDimensiones(dividido, VK_NINGUNO, 60);

    return pnpanel_crea_en_vertical_4("grupos", titulado, con_check, plegable, dividido,
                                      pnpanel_alineacion::arriba_ancho_margen);
}
