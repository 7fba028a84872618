// Separator-line panels. Each builder names its panel with one constant of
// this module, and the toolkit keeps the name's pointer as the component's
// identity: a line is recognised by that pointer, not by its text.
#include "support/check.h"

#include "vormika/pnlinsep.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

// Makes horizontal and vertical line panels, sets a horizontal one above another panel, and tells
// whether a component is such a line. The margin check comes first in both line builders, so a
// refused margin answers null with nothing created.
VK_MODULO("pnlinsep (VORMIKA.DLL)")

namespace {

// The builders and the recognisers below must use these same constants; a copy of the text
// elsewhere is not sure to have the same address.
constexpr const char* id_linea_horizontal = "pnpanel_linea_horizontal";
constexpr const char* id_linea_vertical = "pnpanel_linea_vertical";
constexpr uint32_t estilo_linea = 0;
constexpr uint32_t alto_linea_horizontal = 10;
constexpr uint16_t margen_maximo = 1000;

bool pnlinsep_comprueba_margen(uint16_t margen)
{
    // The limit itself is excluded: 999 passes, 1000 is reported.
    REQUIRE_TEXT_OR(margen < margen_maximo, "margen < 1000", false);
    return true;
}

} // namespace

Panel_t* pnlinsep_panel_linea_horizontal(uint16_t margen, qzbool centrado)
{
    if (!pnlinsep_comprueba_margen(margen))
        return nullptr;
    Panel_t* linea = panel_crea(id_linea_horizontal);
    panel_anade(linea, sttext_lineaHorizontalConTamanyo(estilo_linea, alto_linea_horizontal));
    panel_alinearPegado(linea, vk_alinea::expandido_horizontal);
    // Without `centrado` no vertical alignment is set here.
    if (centrado == CIERTO)
        panel_alinearPegado(linea, vk_alinea::centro_vertical);
    panel_setMargenVertical(linea, margen, margen);
    return linea;
}

Panel_t* pnlinsep_panel_linea_vertical(uint16_t margen)
{
    if (!pnlinsep_comprueba_margen(margen))
        return nullptr;
    Panel_t* linea = panel_crea(id_linea_vertical);
    panel_anade(linea, sttext_lineaVertical(estilo_linea));
    panel_alinearPegado(linea, vk_alinea::centro_horizontal);
    panel_alinearPegado(linea, vk_alinea::expandido_vertical);
    panel_setMargen(linea, margen, margen);
    // The width is the margin on both sides plus 2 for the line: a margin of 5 gives 12, and the
    // largest, 999, gives 2000. The height is left open so that the line can stretch.
    panel_estableceDimensiones(linea, 2u * margen + 2u, VK_NINGUNO);
    return linea;
}

Panel_t* pnlinsep_panel_con_linea_horizontal_arriba(Panel_t* panel, uint16_t margen, qzbool centrado)
{
    Panel_t* bordes = panel_creaConDisposicion("lhor_y_dat", dispborde_creaDisposicionEnBordes());
    // A refused margin gives no line, but the border panel is still returned with `panel` in its
    // centre. A null `panel` likewise leaves only the line.
    if (Panel_t* linea = pnlinsep_panel_linea_horizontal(margen, centrado))
        panel_setEnBorde(bordes, linea, vk_borde::norte);
    if (panel != nullptr)
        panel_setEnBorde(bordes, panel, vk_borde::centro);
    return bordes;
}

qzbool pnlinsep_es_comp_linea(Componente_t* comp)
{
    // Accepts either kind of line; the function below accepts only vertical ones.
    return comp_idUnico_igual(comp, id_linea_horizontal) == CIERTO || pnlinsep_es_comp_linea_vertical(comp) == CIERTO
               ? CIERTO
               : FALSO;
}

qzbool pnlinsep_es_comp_linea_vertical(Componente_t* comp)
{
    return comp_idUnico_igual(comp, id_linea_vertical);
}
