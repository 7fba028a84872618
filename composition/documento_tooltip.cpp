// A generated document shown as rich text on the look of a tooltip, as wide
// as the screen's resolution and proportions make a given width.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/memory.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/serixa.h"
#include "platform/velkit/escritorio.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/rtftext.h"

VK_MODULO(vk_modulo_pnpanel)

namespace {

/// The width handed over counts in fifths, less a fixed allowance; wide or
/// dense screens take a little more off.
constexpr double quintos = 5.0;
constexpr double descuento = 3.0;
constexpr double descuento_pantalla_ancha = 5.0;
constexpr double proporcion_pantalla_ancha = 1.31;
constexpr double resolucion_densa = 100.0;
/// The resolution and the desktop width the width is given for.
constexpr double resolucion_normal = 96.0;
constexpr double ancho_escritorio_normal = 1280.0;

uint32_t ancho_texto_pixeles(double ancho)
{
    uint32_t resolucion = 0;
    toolkit_resolucion_de_pantalla(&resolucion, nullptr);
    uint32_t w = 0, h = 0;
    toolkit_get_coordenadas_escritorio(nullptr, nullptr, &w, &h);
    const double r = resolucion > 0 ? resolucion : resolucion_normal;
    double a = ancho / quintos - descuento;
    if ((h > 0 && static_cast<double>(w) / h > proporcion_pantalla_ancha) || r > resolucion_densa)
        a -= descuento_pantalla_ancha;
    const uint32_t pixeles = cambtipo_ceil_a_ulong(a * (resolucion_normal / r) * (w / ancho_escritorio_normal));
    return pixeles > 0 ? pixeles : 1;
}

} // namespace

Panel_t* pnpanel_nousar_panel_documento_fondo_tooltip(void** documento, double ancho,
                                                      func_docurtf_genera_rtf_para_pantalla genera,
                                                      func_docurtf_destruye_documento destruye)
{
    REQUIRE_NOT_NULL_OR(documento, nullptr);
    REQUIRE_NOT_NULL_OR(genera, nullptr);
    const vk::OwnedAnsiTexts lineas{genera(nullptr, *documento, FALSO)};
    if (destruye != nullptr)
        destruye(documento);
    rtf_t* rtf = rtf_crea_de_documento(lineas);

    Panel_t* texto = pnpanel_encapsula_pegado(rtftext_creaStaticMultilinea("rtf", ancho_texto_pixeles(ancho), &rtf));
    pnfondo_set_apariencia_panel_tooltip(texto);
    return pnpanel_crea_en_vertical_2("fondo_tooltip", texto, pnpanel_separacion_simple(),
                                      pnpanel_alineacion::arriba_ancho);
}
