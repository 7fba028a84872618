// The editing lock: a vertical strip at the left of a caller's panel that
// keeps the panel disabled until the user clicks it; and the painted vertical
// label it is made of.
#include "composition/pnpanel_icons.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"
#include "support/message.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/areadib.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/raton.h"

// Puts a clickable strip to the west of the caller's panel, in a new border container. The strip
// is a layered panel holding two painted vertical labels, one for the locked state and one for the
// unlocked state. Building the labels disables the caller's panel; a click on the locked label
// enables it and shows the other layer. The icons are loaded once, drawn at paint time and tied to
// the strip for their destruction.
VK_MODULO(vk_modulo_pnpanel)

namespace {

VK_MESSAGE(msg_pnpanel_edicion_bloqueada, "pnpanel.msg", 82, 138733,
           {.es = u"Edición bloqueada", .en = u"Editing locked"})
VK_MESSAGE(msg_pnpanel_edicion_desbloqueada, "pnpanel.msg", 118, 138734,
           {.es = u"Edición desbloqueada", .en = u"Editing unlocked"})

constexpr uint32_t ancho_franja = 20;
constexpr uint32_t alto_franja = 200;
constexpr uint16_t lado_texto = 16;
constexpr int32_t separacion_icono = 3;
constexpr int32_t vertical = 900; // tenths of a degree
constexpr uint32_t tinta_sombra = 15;
constexpr uint32_t tinta_texto = 8;
// Layer numbers follow the order in which the two labels are added to the layered panel, so both
// must change together.
constexpr uint32_t capa_bloqueada = 0;
constexpr uint32_t capa_desbloqueada = 1;

// Paints the label centred in its area, with the icon past the lower end of the text. The
// highlighted form has a gradient behind it and a single pass of text; the other form draws the
// text twice for its shadow.
void pnpanel_dibuja_texto_vertical(Evento_t* evento, Componente_t* area, Imagen_t* icono, const WCHAR* texto,
                                   qzbool destacado)
{
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    comp_getCoordenadas(area, &izquierda, &arriba, &derecha, &abajo);
    const uint16_t caracteres = cambtipo_unsigned_long_a_unsigned_short(static_cast<uint32_t>(widestr_longitud(texto)));
    int32_t largo = 0;
    // Once the text is turned by 90 degrees, this length is its extent in y, which is why the
    // icon's position below depends on it.
    datgraf_longitudTrozoTexto_u(datos, texto, 0, caracteres, lado_texto, lado_texto, 0, &largo);
    // With derecha 20 and abajo 200 the centre is (10, 100). A text 120 long then ends at y = 160
    // and the icon starts at 100 + 60 + 3 = 163; an icon 16 wide starts at x = 10 - 8 = 2.
    const int32_t xt = derecha / 2, yt = abajo / 2;
    // Has to come before the icon and the text, which it would otherwise cover.
    if (destacado == CIERTO)
        datgraf_dibujaFondoDegradado(datos, 0, 0, derecha + 2, abajo + 2);
    if (icono != nullptr) {
        uint32_t w = 0, h = 0;
        imagen_getDimension(icono, &w, &h);
        const int32_t xi = xt - static_cast<int32_t>(w / 2);
        const int32_t yi = yt + largo / 2 + separacion_icono;
        datgraf_dibujaImagenenEnCuadro(datos, icono, xi, yi, static_cast<int32_t>(w), static_cast<int32_t>(h), FALSO,
                                       FALSO, CIERTO);
    }
    datgraf_setEstiloTexto(datos, vk_estilo_texto::negrita);
    if (destacado == CIERTO) {
        datgraf_dibujaTexto_u(datos, texto, xt, yt, vk_referencia_texto::centro, lado_texto, lado_texto, vertical,
                              largo);
    } else {
        // A light shadow under grey text.
        datgraf_setTintaYFondo(datos, tinta_sombra, tinta_sombra);
        // The shadow goes first, one pixel right and down, so that the grey text drawn next covers
        // all but its edge.
        datgraf_dibujaTexto_u(datos, texto, xt + 1, yt + 1, vk_referencia_texto::centro, lado_texto, lado_texto,
                              vertical, largo);
        datgraf_setTintaYFondo(datos, tinta_texto, tinta_sombra);
        datgraf_dibujaTexto_u(datos, texto, xt, yt, vk_referencia_texto::centro, lado_texto, lado_texto, vertical,
                              largo);
    }
}

// Unlocking is for good: the unlocked label has no receiver.
void receptor_desbloquea(Evento_t*, Panel_t* panel, Panel_t* capas)
{
    // Undoes the disabling done while the labels were built.
    panel_setActivo(panel, CIERTO);
    dispcapa_muestraCapa(capas, capa_desbloqueada);
}

// Makes one label and, as a side effect, disables the caller's panel. The icon is passed to the
// paint receiver and not drawn here, so it must live as long as the label; a null icon leaves just
// the text.
Panel_t* pnpanel_crea_texto_vertical(Panel_t* panel, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                     qzbool destacado, Componente_t** area_out)
{
    panel_setActivo(panel, FALSO);
    Componente_t* area = areadib_crea("texto_vertical", ancho_franja, alto_franja);
    comp_setReceptorDibujo(
        area, rcpdibujo_creaConDato(&vk::adapter<pnpanel_dibuja_texto_vertical>,
                                    vk::block<pnpanel_dibuja_texto_vertical>(area, icono, texto, destacado), 1));
    if (tooltip != nullptr)
        comp_setToolTip_u(area, tooltip);
    comp_setColorFondoTransparente(area);
    comp_setBorde(area, FALSO);
    if (area_out != nullptr)
        *area_out = area;
    return pnpanel_encapsula_pegado(area);
}

// Builds the two layers over the same panel and returns them showing the locked one.
Panel_t* pnpanel_crea_panel_activacion(Panel_t* panel, const WCHAR* tooltip)
{
    Imagen_t* bloqueado = imagen_nousar_carga_recurso(pnpanel_icono_recurso_bloqueado, 0, vk_modulo, "1");
    Imagen_t* desbloqueado = imagen_nousar_carga_recurso(pnpanel_icono_recurso_desbloqueado, 0, vk_modulo, "0");
    Panel_t* capas = panel_creaConDisposicion("activar_edicion", dispcapa_creaDisposicionEnCapas());
    Componente_t* area = nullptr;
    Panel_t* capa0 = pnpanel_crea_texto_vertical(
        panel, bloqueado, nousar_msglocal_original_u(msg_pnpanel_edicion_bloqueada), tooltip, CIERTO, &area);
    // The hand cursor and the mouse receiver go on the locked label's area alone, which is why
    // that call asks for the area and the next one passes null.
    comp_setCursor(area, vk_cursor::mano);
    comp_anadeReceptorRaton(area, rcpraton_creaConDato(&vk::adapter<receptor_desbloquea>, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       vk::block<receptor_desbloquea>(panel, capas)));
    // This disables the panel a second time, so both labels must be built before anything may
    // enable it.
    Panel_t* capa1 = pnpanel_crea_texto_vertical(
        panel, desbloqueado, nousar_msglocal_original_u(msg_pnpanel_edicion_desbloqueada), tooltip, FALSO, nullptr);
    panel_anadePanel(capas, capa0);
    panel_anadePanel(capas, capa1);
    // Painting needs the icons after this function has returned, so they can't be destroyed here.
    // They are handed to the layered panel, which contains both labels, along with the function
    // that destroys them.
    comp_destruyeDato(panel_getComp(capas), "struct Imagen_t *", bloqueado, &vk::destroy_image);
    comp_destruyeDato(panel_getComp(capas), "struct Imagen_t *", desbloqueado, &vk::destroy_image);
    dispcapa_muestraCapa(capas, capa_bloqueada);
    return capas;
}

} // namespace

// The result contains both the strip and the caller's panel, so it is what the caller places in
// its own layout. A null panel gives null and no container.
Panel_t* pnpanel_panel_con_boton_activacion_u(Panel_t* panel, const WCHAR* tooltip)
{
    REQUIRE_NOT_NULL_OR(panel, nullptr);
    Panel_t* exterior = panel_creaConDisposicion("con_boton_activacion", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(exterior, pnpanel_crea_panel_activacion(panel, tooltip), vk_borde::oeste);
    panel_setEnBorde(exterior, panel, vk_borde::centro);
    return exterior;
}

Panel_t* pnpanel_panel_con_boton_activacion(Panel_t* panel, const char* tooltip)
{
    // The converted text lives until this statement ends, so its pointer must not be used after
    // that.
    return pnpanel_panel_con_boton_activacion_u(panel, vk::Wide{tooltip});
}
