// Bands: a panel over a horizontal box, stuck to its left.
#include "host/toolkit/componente_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areaband.h"
#include "platform/velkit/panel.h"
#include "support/check.h"

// Makes a band as a panel seen through its component, and finds the panel again from that
// component to append others.
VK_MODULO("areaband (host)")

Componente_t* areaband_crea(const char* nombre)
{
    Panel_t* banda = panel_creaConDisposicion(nombre, dispcaja_creaCajaHorizontal());
    panel_alinearPegado(banda, vk_alinea::izquierda);
    return panel_getComp(banda);
}

void areaband_anadePanel(Componente_t* banda, Panel_t* panel)
{
    // Needs a component that leads back to a panel, as the one areaband_crea returns.
    Panel_t* p = panel_getPanel(banda);
    REQUIRE_TEXT(p != nullptr && panel != nullptr, "(banda) != NULL && (panel) != NULL");
    panel_anadePanel(p, panel);
}
