// Drawn lines in panels of their own.
#include "host/toolkit/componente_qt.h"

#include "platform/velkit/fondo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_horizontal");
    panel_anade(p, sttext_lineaHorizontal(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_horizontal);
    panel_alinearPegado(p, vk_alinea::centro_vertical);
    panel_setMargenVertical(p, margen, margen);
    return p;
}

Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_vertical");
    panel_anade(p, sttext_lineaVertical(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_vertical);
    panel_alinearPegado(p, vk_alinea::centro_horizontal);
    panel_setMargen(p, margen, margen);
    return p;
}
