// Wrapping a panel in a scroll panel of the toolkit or in a scroll view.
#include "composition/pnpanel_interno.h"

#include "vormika/pnpanel/scroll.h"
#include "vormika/pnscrollview.h"

#include "support/check.h"

#include "platform/velkit.h"

#include <array>

VK_MODULO("pnpanel (VORMIKA.DLL)");

namespace {

using namespace pnpanel_tipo_scroll;

/// The toolkit's scroll panel for a type, and the bar modes of the scroll
/// view that does the same.
struct ReglaScroll
{
    uint32_t tipo;
    uint32_t tipo_toolkit;
    uint32_t a;
    uint32_t b;
    pnscrollview_modo_barra_t modo_horizontal;
    pnscrollview_modo_barra_t modo_vertical;
};

constexpr std::array<ReglaScroll, 5> reglas = {{
    {horizontal, vk_scroll::horizontal, 10, 0, 1, 0},
    {vertical, vk_scroll::vertical, 0, 10, 0, 1},
    {vertical_con_barra, vk_scroll::vertical_con_barra, 0, 10, 0, 1},
    {ambos, vk_scroll::ambos, 10, 10, 1, 1},
    {scroll_view, 0, 0, 0, 1, 1},
}};

constexpr uint32_t tamano_vista = 10;

} // namespace

Panel_t* pnpanel_encapsula_panel_con_scroll(Panel_t* panel, uint32_t tipo)
{
    REQUIRE_OR(tipo <= scroll_view, nullptr);
    const ReglaScroll& regla = reglas[tipo];
    if (pnpaleta_con_full_ownerdraw() == CIERTO || tipo == scroll_view) {
        pnscrollview_tipo_scrollbar_t tipo_barra = pnscrollview_tipo_scrollbar_RECT_o_WINDOWS();
        if (tipo_barra == pnscrollview_tipo_scrollbar::windows)
            tipo_barra = pnscrollview_tipo_scrollbar::scroll_toolkit;
        return pnscrollview_crea(panel, tipo_barra, regla.modo_horizontal, regla.modo_vertical, tamano_vista,
                                 tamano_vista);
    }
    const bool redimensionable = panel_esRedimensionable(panel) == CIERTO;
    Panel_t* scroll = panel_creaConDisposicionConScroll_ex(
        "pnpanel_scroll", redimensionable ? dispborde_creaDisposicionEnBordes() : dispcaja_creaCajaVertical(),
        regla.tipo_toolkit, regla.a, regla.b);
    if (redimensionable) {
        panel_setEnBorde(scroll, panel, vk_borde::centro);
    } else {
        panel_anadePanel(scroll, panel);
        panel_alinearPegado(scroll, vk_alinea::expandido_vertical);
        panel_alinearPegado(scroll, vk_alinea::expandido_horizontal);
    }
    return scroll;
}
