// Wrappers: a component or panel put into a panel "capsula" of its own.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr const char* nombre_capsula = "capsula";
constexpr uint32_t lado_icono_sistema = 32;

Panel_t* capsula_con(Componente_t* comp)
{
    Panel_t* capsula = panel_crea(nombre_capsula);
    panel_anade(capsula, comp);
    return capsula;
}

} // namespace

Panel_t* pnpanel_encapsula(Componente_t* comp, uint32_t codigo_alineacion)
{
    Panel_t* capsula = capsula_con(comp);
    panel_alinear(capsula, codigo_alineacion);
    return capsula;
}

Panel_t* pnpanel_encapsula_comp_alineado(Componente_t* comp, pnpanel_tipo_alineacion_t tipo)
{
    return pnpanel_aplica_alineacion(capsula_con(comp), tipo);
}

Panel_t* pnpanel_encapsula_panel_alineado(Panel_t* panel, pnpanel_tipo_alineacion_t tipo)
{
    Panel_t* capsula = panel_crea(nombre_capsula);
    panel_anadePanel(capsula, panel);
    return pnpanel_aplica_alineacion(capsula, tipo);
}

Panel_t* pnpanel_encapsula_comp_en_bordes(Componente_t* comp)
{
    Panel_t* capsula = panel_creaConDisposicion(nombre_capsula, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(capsula, comp, vk_borde::centro);
    return capsula;
}

Panel_t* pnpanel_encapsula_panel_en_bordes(Panel_t* panel)
{
    return pnpanel_encapsula_comp_en_bordes(panel_getComp(panel));
}

Panel_t* pnpanel_encapsula_pegado(Componente_t* comp)
{
    Panel_t* capsula = capsula_con(comp);
    panel_setSeparacionFila(capsula, 0, 0, 0);
    panel_setSeparacionColumna(capsula, 0, 0, 0);
    return capsula;
}

Panel_t* pnpanel_encapsula_panel_pegado(Panel_t* panel)
{
    return pnpanel_encapsula_pegado(panel_getComp(panel));
}

Panel_t* pnpanel_encapsula_panel_segun_redimensionable(Panel_t* panel)
{
    return panel_esRedimensionable(panel) == CIERTO ? pnpanel_encapsula_panel_en_bordes(panel)
                                                    : pnpanel_encapsula_panel_pegado(panel);
}

Panel_t* pnpanel_encapsula_panel_con_tamanyo(Panel_t* panel, uint32_t ancho, uint32_t alto)
{
    Panel_t* capsula = pnpanel_encapsula_pegado(panel_getComp(panel));
    comp_setDimMinimaExigida(panel_getComp(capsula), cambtipo_unsigned_long_a_unsigned_short(ancho),
                             cambtipo_unsigned_long_a_unsigned_short(alto));
    return capsula;
}

Panel_t* pnpanel_encapsula_panel_info(Panel_t* panel)
{
    return panel_con_icono_predefinido(vk_icono_sistema::informacion, panel, VK_NINGUNO, FALSO);
}

Panel_t* vk::pnpanel::panel_con_icono_predefinido(uint32_t tipo_icono, Panel_t* panel, uint32_t color_fondo,
                                                  qzbool enmarcado)
{
    Componente_t* icono = sttext_creaIcono(imagen_creaPredefinida(tipo_icono, lado_icono_sistema, lado_icono_sistema));
    Panel_t* panel_icono = pnpanel_encapsula(icono, vk_alinea::centro_horizontal);
    panel_alinear(panel_icono, vk_alinea::arriba);
    panel_setMargen(panel_icono, 0, pnpaleta_tamano(vk_tamano::margen_celdas));

    Panel_t* caja = panel_creaConDisposicion("advertencia", dispcaja_creaCajaHorizontal());
    panel_anadePanel(caja, panel_icono);
    if (panel != nullptr)
        panel_anadePanel(caja, panel);
    panel_alinear(caja, vk_alinea::centro_vertical);
    panel_alinear(caja, vk_alinea::centro_horizontal);
    if (color_fondo != VK_NINGUNO)
        comp_setColorFondo(panel_getComp(caja), color_fondo);
    if (enmarcado == CIERTO)
        panel_setMarco(caja, pnpaleta_tamano(vk_tamano::marco_mensaje));
    return caja;
}
