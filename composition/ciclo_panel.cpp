// The life cycle of panels: optional sections that vanish when they show no
// edit, destruction, and dynamic panels whose content is swapped.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

qzbool vk::pnpanel::pnpanel_tiene_edicion_visible(Panel_t* panel)
{
    return panel != nullptr && velkit_tiene_componente_edicion_visible_en_pantalla(panel_getComp(panel)) == CIERTO
               ? CIERTO
               : FALSO;
}

qzbool pnpanel_hay_panel(Panel_t** panel)
{
    REQUIRE_NOT_NULL_OR(panel, FALSO);
    if (pnpanel_tiene_edicion_visible(*panel) == CIERTO)
        return CIERTO;
    // A section the user cannot edit still holds the values it was built
    // over; they count as accepted.
    if (*panel != nullptr) {
        comp_aceptaDatosComponente(panel_getComp(*panel));
        pnpanel_destruye_panel(panel);
    }
    return FALSO;
}

void pnpanel_destruye_panel(Panel_t** panel)
{
    REQUIRE_NOT_NULL(panel);
    REQUIRE_NOT_NULL(*panel);
    Componente_t* comp = panel_getComp(*panel);
    comp_destruye(&comp);
    *panel = nullptr;
}

Panel_t* pnpanel_panel_dinamico(const char* nombre)
{
    return panel_crea_dinamico(nombre);
}

void pnpanel_cambia_panel_dinamico(Panel_t* dinamico, Panel_t* nuevo)
{
    panel_cambia_panel_dinamico(dinamico, nuevo);
}

void pnpanel_cambia_panel_dinamico_aceptando_datos(Panel_t* dinamico, Panel_t* nuevo)
{
    panel_cambia_panel_dinamico_aceptando_datos(dinamico, nuevo);
}
