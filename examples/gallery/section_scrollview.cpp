// A schedule of storeys larger than its window, once with drawn bars and once
// with the toolkit's native bars, as an application would show a long table
// in a small dialog.
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"
#include "vormika/pnscrollview.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <string>

namespace {

Panel_t* fila(int planta)
{
    const std::u16string nombre = u"Storey " + std::u16string(1, static_cast<char16_t>(u'A' + planta));
    const std::u16string cota = u"level +" + std::u16string(1, static_cast<char16_t>(u'0' + planta % 10)) + u".05 m";
    const std::u16string uso = planta == 0 ? u"parking and plant rooms, ramp to the street"
                                           : u"offices, open plan with two cores and a light well";
    return pnpanel_crea_en_horizontal_3(
        "fila",
        pnpanel_encapsula_panel_con_tamanyo(
            pnpanel_encapsula(sttext_crea_u(nombre.c_str(), vk_justifica::izquierda), vk_alinea::izquierda), 72, 0),
        pnpanel_encapsula_panel_con_tamanyo(
            pnpanel_encapsula(sttext_crea_u(cota.c_str(), vk_justifica::izquierda), vk_alinea::izquierda), 96, 0),
        pnpanel_encapsula(sttext_crea_u(uso.c_str(), vk_justifica::izquierda), vk_alinea::izquierda),
        pnpanel_alineacion::arriba_izquierda_pegado);
}

// One row under the other from the top, whatever room the view gives.
Panel_t* plantas()
{
    Panel_t* caja = panel_creaConDisposicion("plantas", dispcaja_creaCajaVertical());
    for (int i = 0; i < 12; ++i)
        panel_anadePanel(caja, fila(i));
    panel_alinearPegado(caja, vk_alinea::arriba);
    return caja;
}

// A scroll view shown in a window of a fixed size.
Panel_t* ventana(Panel_t* vista)
{
    Panel_t* fuera = panel_creaConDisposicion("ventana", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(fuera, vista, vk_borde::centro);
    panel_estableceDimensiones(fuera, 300, 150);
    return fuera;
}

} // namespace

Panel_t* gallery_section_scrollview()
{
    using namespace pnscrollview_modo_barra;
    Panel_t* dibujadas = ventana(
        pnscrollview_crea(plantas(), pnscrollview_tipo_scrollbar::rectangulo, si_hace_falta, si_hace_falta, 10, 10));
    Panel_t* nativas =
        ventana(pnscrollview_crea(plantas(), pnscrollview_tipo_scrollbar::windows, si_hace_falta, siempre, 10, 10));
    return pnpanel_crea_en_horizontal_3("scroll", dibujadas, pnpanel_linea_vertical(), nativas,
                                        pnpanel_alineacion::arriba_izquierda_margen);
}
