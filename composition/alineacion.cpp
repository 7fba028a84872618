// The 27 alignment types, as one table of what each applies.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"

#include <array>

// Turns an alignment number into settings on a panel. The number picks a row of a constant table,
// and the row gives the vertical and horizontal alignment, the function that sets them, and
// whether the theme's cell margin follows. pnpanel_aplica_tipo_alineacion does this on the panel
// itself; pnpanel_aplica_alineacion calls it and then wraps the panel for the last types, so its
// caller must go on with the returned panel.
VK_MODULO(vk_modulo_pnpanel)

namespace {

struct Alineacion
{
    uint32_t vertical;
    uint32_t horizontal;
    // Selects panel_alinearPegado instead of panel_alinear, for both axes at once.
    bool pegado;
    bool margen_celdas;
};

using namespace vk_alinea;

// The type's number is the index, so rows must keep their places. A row taken out would still
// compile and leave a zeroed last one.
constexpr std::array<Alineacion, 23> tabla = {{
    {arriba, expandido_horizontal, false, false},             // 0
    {arriba, expandido_horizontal, false, true},              // 1
    {arriba, expandido_horizontal, true, false},              // 2
    {arriba, expandido_horizontal, true, true},               // 3
    {arriba, izquierda, false, false},                        // 4
    {arriba, izquierda, false, true},                         // 5
    {arriba, izquierda, true, false},                         // 6
    {arriba, izquierda, true, true},                          // 7
    {arriba, derecha, true, false},                           // 8
    {arriba, centro_horizontal, false, false},                // 9
    {arriba, centro_horizontal, false, true},                 // 10
    {centro_vertical, centro_horizontal, false, false},       // 11
    {centro_vertical, centro_horizontal, false, true},        // 12
    {centro_vertical, centro_horizontal, true, false},        // 13
    {centro_vertical, centro_horizontal, true, true},         // 14
    {centro_vertical, izquierda, false, false},               // 15
    {centro_vertical, izquierda, false, true},                // 16
    {centro_vertical, derecha, false, false},                 // 17
    {abajo, derecha, false, false},                           // 18
    {expandido_vertical, expandido_horizontal, false, false}, // 19
    {expandido_vertical, expandido_horizontal, false, true},  // 20
    {expandido_vertical, expandido_horizontal, true, false},  // 21
    {expandido_vertical, expandido_horizontal, true, true},   // 22
}};

// Types 23 to 26 apply what 19 to 22 apply, then wrap.
constexpr pnpanel_tipo_alineacion_t primero_envuelto = pnpanel_alineacion::expandido_en_bordes;

// The wrapped types are moved back by 23 - 19 = 4: type 23 reads row 19 and type 26 reads row 22.
// The range is not checked here, so the caller must do it first.
const Alineacion& fila_de(pnpanel_tipo_alineacion_t tipo)
{
    return tabla[tipo < primero_envuelto ? tipo : tipo - (primero_envuelto - pnpanel_alineacion::expandido)];
}

} // namespace

void vk::pnpanel::pnpanel_aplica_tipo_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo)
{
    REQUIRE_NOT_NULL(panel);
    // A panel without children keeps its alignment and margin, and tipo is not even checked.
    if (comp_getNumHijos(panel_getComp(panel)) == 0)
        return;
    REQUIRE(tipo <= pnpanel_alineacion::ultimo);
    const Alineacion& a = fila_de(tipo);
    const auto alinea = a.pegado ? panel_alinearPegado : panel_alinear;
    alinea(panel, a.vertical);
    alinea(panel, a.horizontal);
    if (a.margen_celdas)
        pnpanel_set_margen_entre_celdas(panel);
}

Panel_t* vk::pnpanel::pnpanel_aplica_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo)
{
    REQUIRE_OR(tipo <= pnpanel_alineacion::ultimo, panel);
    pnpanel_aplica_tipo_alineacion(panel, tipo);
    // Wrapping comes last, so the alignment stays on the inner panel. A childless panel is wrapped
    // too, though nothing was applied to it.
    if (tipo >= primero_envuelto)
        return pnpanel_encapsula_panel_en_bordes(panel);
    return panel;
}

// Gives back the same panel whatever the code; 0 to 5 are the accepted values.
Panel_t* vk::pnpanel::pnpanel_comprueba_alineacion_caja(Panel_t* panel, uint32_t codigo)
{
    REQUIRE_OR(codigo <= 5, panel);
    return panel;
}

void pnpanel_set_margen_entre_celdas(Panel_t* panel)
{
    REQUIRE_NOT_NULL(panel);
    panel_set_margen_entre_celdas(panel, pnpaleta_tamano(vk_tamano::margen_celdas));
}
