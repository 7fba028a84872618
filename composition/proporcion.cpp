// Two panels sharing one direction by proportion, with an optional divider.
#include "composition/pnpanel_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

#include "platform/qzassert.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

#include <initializer_list>

// Builds one panel out of two by giving each a share of a common direction, with an optional
// divider between them. The two public functions do no more than choose the direction; the shared
// builder checks the proportion, settles the cases where a panel is missing, and then adds panel1,
// the divider and panel2 in that order.
VK_MODULO(vk_modulo_pnpanel)

namespace {

/// The toolkit's kind of divider for each of ours.
constexpr uint32_t tipo_panel_movil_toolkit = 0;
constexpr uint32_t tipo_panel_movil_toolkit_3 = 3;

Panel_t* pnpanel_crea_en_proporcion(uint16_t vertical, const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                    double proporcion_panel1, uint32_t tipo_divisor)
{
    // Written so that a value that is not a number fails too. The panels were
    // handed over, so they go even when the split cannot be made.
    if (!(proporcion_panel1 >= 0. && proporcion_panel1 <= 1.)) {
        REPORT_TEXT("proporcion_panel1 >= 0. && proporcion_panel1 <= 1.");
        for (Panel_t* p : {panel1, panel2}) {
            if (Componente_t* c = p != nullptr ? panel_getComp(p) : nullptr)
                comp_destruye(&c);
        }
        return nullptr;
    }
    // Null stands for a rejected proportion, so having nothing to show yields an empty panel
    // instead.
    if (panel1 == nullptr && panel2 == nullptr)
        return panel_crea_vacio();
    // A lone panel has nothing to share with: it is wrapped and returned, and nombre, the
    // proportion and the divider type have no effect.
    if (panel1 == nullptr || panel2 == nullptr)
        return pnpanel_encapsula_panel_en_bordes(panel1 != nullptr ? panel1 : panel2);

    Panel_t* split =
        panel_creaConDisposicion(nombre, vertical == 1 ? dispporc_creaCajaVertical() : dispporc_creaCajaHorizontal());
    // The shares add up to 1: with proporcion_panel1 = 0.3, panel1 gets 0.3 here and panel2 gets
    // 1.0 - 0.3 = 0.7 below. The divider must be added between these two calls to end up between
    // the panels.
    panel_setEnProp(split, panel1, proporcion_panel1);
    switch (tipo_divisor) {
    case pnpanel_divisor::ninguno: break;
    case pnpanel_divisor::movil:
    case pnpanel_divisor::movil_grabable:
        panel_anadePanelMovilEx(split, tipo_panel_movil_toolkit, VK_NINGUNO, VK_NINGUNO, 0);
        break;
    case pnpanel_divisor::movil_tipo_3:
        panel_anadePanelMovilEx(split, tipo_panel_movil_toolkit_3, VK_NINGUNO, VK_NINGUNO, 0);
        break;
    default: REPORT_UNHANDLED(); break;
    }
    panel_setEnProp(split, panel2, 1.0 - proporcion_panel1);
    // This divider was added by the same case as the plain movable one; the difference is this
    // mark, set once the split is complete.
    if (tipo_divisor == pnpanel_divisor::movil_grabable)
        panel_setGrabablePanelMovil(split);
    return split;
}

} // namespace

Panel_t* pnpanel_crea_en_proporcion_horizontal(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                               double proporcion_panel1, uint32_t tipo_divisor)
{
    return pnpanel_crea_en_proporcion(0, nombre, panel1, panel2, proporcion_panel1, tipo_divisor);
}

Panel_t* pnpanel_crea_en_proporcion_vertical(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                             double proporcion_panel1, uint32_t tipo_divisor)
{
    return pnpanel_crea_en_proporcion(1, nombre, panel1, panel2, proporcion_panel1, tipo_divisor);
}
