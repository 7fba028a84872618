// Scroll views whose bars the module manages: building, deciding which bar
// is needed, the thumb's geometry and moving the content.
#include "composition/pnpanel_icons.h"
#include "composition/pnscrollview_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "platform/edivent.h"
#include "platform/qzarmath.h"
#include "platform/velkit.h"

#include <algorithm>
#include <cmath>

using namespace vk::pnscrollview;

// Wraps a content panel in a frame with up to two bars, keeps those bars matched to the sizes, and
// moves the content inside a container that shows no bars of its own. When the content is resized
// or the frame laid out, actualiza decides which bars are needed and calcula_barra turns sizes and
// position into thumb geometry. Moves run through mueve, which clamps the target, places the
// content and, for relative moves, recomputes the thumb. All this shares one pnscrollview_t, whose
// remembered position is the base of relative moves, so lee_posicion must run before them. The
// toolkit kind gets no such record.
VK_MODULO("pnscrollview (VORMIKA.DLL)");
VK_TYPE_TAG(pnscrollview_t);

namespace {

using namespace pnscrollview_tipo_scrollbar;

/// Pixels of a bar: its thickness, the insets of the thumb across it
/// (before, toward across 0, and after) and the inset at both ends along it.
struct MedidasBarra
{
    // crea_barra fixes a drawn bar at this thickness, and actualiza uses it as the room one bar
    // takes from the other.
    uint32_t grosor;
    uint32_t antes;
    uint32_t despues;
    // Comes off the bar's length twice: a 300 pixel bar with 2 here has a track of 296.
    uint32_t extremo;
};

// dibuja_barra works out the insets of the rectangle kinds again for itself, so a change to them
// here must be made there too.
MedidasBarra medidas(pnscrollview_tipo_scrollbar_t tipo)
{
    switch (tipo) {
    case rectangulo: {
        const uint32_t margen = pnpaleta_tamano(vk_tamano::margen_cursor_scroll);
        // With a margin of 2 and a thumb of 8 the bar is 12 thick, and the thumb covers pixels 2
        // to 9 across it.
        return {2 * margen + pnpaleta_tamano(vk_tamano::cursor_scroll), margen, margen, margen};
    }
    case rectangulo_ancho: {
        const uint32_t margen = pnpaleta_tamano(vk_tamano::margen_cursor_scroll_ancho);
        return {2 * margen + pnpaleta_tamano(vk_tamano::cursor_scroll_ancho), margen, margen, margen};
    }
    // Seven pixels with none before the thumb and 2 after it leave a thumb 5 pixels wide, flush
    // with one side.
    case rectangulo_fino: return {7, 0, 2, 2};
    case windows: return {pnpaleta_ancho_barra_scroll(), 0, 0, 0};
    // The arrow kind lands here: its bar has no thickness and serves only as the length from which
    // calcula_barra derives the stops.
    default: return {0, 0, 0, 0};
    }
}

// Depends on the numeric order of the kinds: those up to flechas get a plain panel as their bar,
// those above it a native scroll component. A new kind must be numbered on the proper side of
// flechas.
bool es_dibujada(pnscrollview_tipo_scrollbar_t tipo)
{
    return tipo <= flechas;
}

bool es_horizontal(const pnscrollbar_t* barra)
{
    return barra->orientacion == pnscrollview_orientacion::horizontal;
}

uint32_t a_lo_largo(Componente_t* comp, bool horizontal)
{
    uint32_t ancho = 0, alto = 0;
    comp_getDimension(comp, &ancho, &alto);
    return horizontal ? ancho : alto;
}

// a x b / c on the unsigned values, truncated.
uint32_t proporcion(uint32_t a, uint32_t b, uint32_t c)
{
    // A zero divisor is reported and gives 0; calcula_barra divides only by a content length
    // greater than the view, so never by zero.
    REQUIRE_TEXT_OR(c > 0, "si_a1 > 0", 0);
    // The product of two 32-bit values may not fit in 32 bits, hence the doubles. For example 300
    // x 296 / 1200 gives 74.
    return static_cast<uint32_t>(std::trunc(static_cast<double>(a) * static_cast<double>(b) / static_cast<double>(c)));
}

// Kind 5: the toolkit's scroll panel.
Panel_t* crea_scroll_toolkit(Panel_t* contenido, pnscrollview_modo_barra_t modo_horizontal, uint32_t a, uint32_t b)
{
    // A resizable content goes in the centre of a border layout; any other goes in a vertical box
    // and is then stretched both ways.
    const bool redimensionable = panel_esRedimensionable(contenido) == CIERTO;
    Disposicion_t* disposicion = redimensionable ? dispborde_creaDisposicionEnBordes() : dispcaja_creaCajaVertical();
    // A horizontal mode of 0 gives a panel that scrolls vertically only, and `a` is then not used.
    Panel_t* scroll = modo_horizontal != 0
                          ? panel_creaConDisposicionConScroll("pnscrollview_normal", disposicion, a, b)
                          : panel_creaConDisposicionConScrollVertical("pnscrollview_normal", disposicion, b);
    if (redimensionable) {
        panel_setEnBorde(scroll, contenido, vk_borde::centro);
    } else {
        panel_anadePanel(scroll, contenido);
        panel_alinearPegado(scroll, vk_alinea::expandido_vertical);
        panel_alinearPegado(scroll, vk_alinea::expandido_horizontal);
    }
    return scroll;
}

// Shows or hides a bar as its mode says for `necesaria`.
void muestra_segun_modo(pnscrollbar_t* barra, bool necesaria)
{
    const qzbool visible = necesaria ? CIERTO : FALSO;
    switch (barra->modo) {
    case pnscrollview_modo_barra::si_hace_falta:
        // The arrow kind has three components to switch together: the bar that supplies the track
        // length and the two buttons.
        if (barra->pnscrollview->tipo == flechas) {
            comp_setVisible(barra->barra, visible);
            comp_set_visible_and_resize(barra->boton_begin, visible);
            comp_set_visible_and_resize(barra->boton_end, visible);
        } else {
            comp_set_visible_and_resize(barra->barra, visible);
        }
        break;
    case pnscrollview_modo_barra::siempre:
        // The bar keeps its place in the frame even when there is nothing to scroll; it is then
        // disabled instead of hidden.
        comp_set_visible_and_resize(barra->barra, CIERTO);
        comp_setActivo(barra->barra, visible);
        break;
    default: REPORT_UNHANDLED(); break;
    }
}

// An arrow press moves by the visible length, less a little overlap on a long
// view so that the user keeps their place.
void pulsa_flecha(Evento_t*, pnscrollview_t* sv, uint16_t orientacion, uint16_t inicio)
{
    REQUIRE_NOT_NULL(sv);
    // The step is the container's length along the axis, which is the part of the content that can
    // be seen.
    uint32_t paso = a_lo_largo(panel_getComp(sv->contenedor), orientacion == pnscrollview_orientacion::horizontal);
    const uint32_t solape = pnpaleta_tamano(vk_tamano::paso_rueda) + 2u * pnpaleta_tamano(vk_tamano::margen_flecha);
    // With an overlap of 40, a view of 300 moves by 260, while a view of 70 moves by its full 70
    // because the overlap would eat more than half of it.
    if (paso > 2 * solape)
        paso -= solape;
    const int32_t cantidad = cambtipo_unsigned_long_a_long(paso);
    // A positive amount moves the content right or down, which brings its beginning into view, so
    // the begin button passes the plus sign.
    avanza(sv, orientacion, inicio == CIERTO ? cantidad : -cantidad);
}

Componente_t* crea_boton_flecha(pnscrollview_t* sv, uint16_t orientacion, bool inicio)
{
    const bool horizontal = orientacion == pnscrollview_orientacion::horizontal;
    Imagen_t* icono = horizontal
                          ? (inicio ? imagen_nousar_carga_recurso(pnscrollview_icono_recurso_ble, 0, vk_modulo, "ble")
                                    : imagen_nousar_carga_recurso(pnscrollview_icono_recurso_bri, 0, vk_modulo, "bri"))
                          : (inicio ? imagen_nousar_carga_recurso(pnscrollview_icono_recurso_bup, 0, vk_modulo, "bup")
                                    : imagen_nousar_carga_recurso(pnscrollview_icono_recurso_bdw, 0, vk_modulo, "bdw"));
    // Axis and end are bound into the action, so the one handler pulsa_flecha serves both buttons
    // on either axis.
    Panel_t* panel = toolbar_panel_boton_aspecto_ribbon(
        inicio ? "boton_begin" : "boton_end", nullptr,
        vk::action_receiver<pulsa_flecha>(sv, orientacion, static_cast<uint16_t>(inicio ? CIERTO : FALSO)), 0, icono,
        nullptr, 0, vk_tamano_ribbon::flecha, vk_estilo_ribbon::plano_fijo, nullptr);
    Componente_t* comp = panel_getComp(panel);
    // A click on an arrow must not take the keyboard focus away from the content.
    comp_puedeTenerFoco(comp, FALSO);
    return comp;
}

pnscrollbar_t* crea_barra(pnscrollview_t* sv, uint16_t orientacion, pnscrollview_modo_barra_t modo)
{
    auto* barra = vk::make<pnscrollbar_t>();
    barra->orientacion = orientacion;
    barra->modo = modo;
    // Has to be set before muestra_segun_modo and receptores_barra below, since both reach the
    // kind of bar through this pointer.
    barra->pnscrollview = sv;
    const bool horizontal = orientacion == pnscrollview_orientacion::horizontal;
    if (es_dibujada(sv->tipo)) {
        Panel_t* dib = panel_crea("scrollbar_dib");
        const uint32_t grosor = medidas(sv->tipo).grosor;
        // Only the thickness is fixed; the length is left open and comes from the border of the
        // frame the bar is placed in.
        panel_estableceDimensiones(dib, horizontal ? VK_NINGUNO : grosor, horizontal ? grosor : VK_NINGUNO);
        barra->barra = panel_getComp(dib);
        comp_set_estilo_adicional(barra->barra, vk_estilo_adicional::opaco);
    } else {
        // The range given here is provisional: calcula_barra sets the real one, in track pixels,
        // once the content overflows.
        barra->barra = scrollp_creaULong(horizontal ? "scrollbar_horz" : "scrollbar_vert", 0, 1, 1, nullptr,
                                         horizontal ? 0 : 1, 1, &barra->scrollp);
        comp_puedeTenerFoco(barra->barra, FALSO);
    }
    if (sv->tipo == flechas) {
        barra->boton_begin = crea_boton_flecha(sv, orientacion, true);
        barra->boton_end = crea_boton_flecha(sv, orientacion, false);
    }
    // Nothing has been measured yet, so the bar starts hidden, or disabled in the mode siempre,
    // until actualiza runs.
    muestra_segun_modo(barra, false);
    receptores_barra(barra);
    return barra;
}

void actualiza(Evento_t*, pnscrollview_t* sv);

} // namespace

pnscrollview_t::~pnscrollview_t()
{
    // Gives the mouse capture back while the record still knows which component holds it.
    termina_arrastre(this);
    vk::destroy(&pnscrollbar_horz);
    vk::destroy(&pnscrollbar_vert);
}

// Returns the frame to be placed in a dialog, or null for a null content, a kind out of range, or
// the arrow kind on both axes. A mode of 0 means no bar on that axis. For every kind but the
// toolkit's, the content sits in the container, the container in the centre of the frame, and the
// bars along its south and east edges.
Panel_t* pnscrollview_crea(Panel_t* contenido, pnscrollview_tipo_scrollbar_t tipo,
                           pnscrollview_modo_barra_t modo_horizontal, pnscrollview_modo_barra_t modo_vertical,
                           uint32_t a, uint32_t b)
{
    REQUIRE_NOT_NULL_OR(contenido, nullptr);
    REQUIRE_OR(tipo <= scroll_toolkit, nullptr);
    if (tipo == scroll_toolkit)
        return crea_scroll_toolkit(contenido, modo_horizontal, a, b);
    // Arrow buttons serve one axis; checked before anything is built.
    if (tipo == flechas && modo_horizontal != 0 && modo_vertical != 0) {
        REQUIRE_TEXT_OR(false,
                        modo_horizontal != 0 ? "pnscrollview->pnscrollbar_vert == NULL"
                                             : "pnscrollview->pnscrollbar_horz == NULL",
                        nullptr);
    }

    const bool solo_vertical = modo_vertical != 0 && modo_horizontal == 0;
    Panel_t* contenedor = panel_creaConDisposicionConScroll_ex(
        "scrollview_contenedor", dispcaja_creaCajaVertical(),
        solo_vertical ? vk_scroll::vertical_sin_barra : vk_scroll::ambos_sin_barras, a, b);
    panel_anadePanel(contenedor, contenido);
    panel_alinearPegado(contenedor, vk_alinea::expandido_vertical);
    panel_alinearPegado(contenedor, vk_alinea::expandido_horizontal);

    auto* sv = vk::make<pnscrollview_t>();
    sv->tipo = tipo;
    sv->contenedor = contenedor;
    sv->panel_asociado = contenido;
    // Needs the container set in the record, because the wheel and the panning button are attached
    // to that component.
    receptores_contenedor(sv);
    if (modo_horizontal != 0)
        sv->pnscrollbar_horz = crea_barra(sv, pnscrollview_orientacion::horizontal, modo_horizontal);
    if (modo_vertical != 0)
        sv->pnscrollbar_vert = crea_barra(sv, pnscrollview_orientacion::vertical, modo_vertical);

    sv->marco = panel_creaConDisposicion("scrollview", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(sv->marco, contenedor, vk_borde::centro);
    if (pnscrollbar_t* h = sv->pnscrollbar_horz) {
        panel_anadeEnBorde(sv->marco, h->barra, vk_borde::sur);
        // Only arrow bars have buttons. They go at the two ends of the axis, on borders the bars
        // themselves leave free, as an arrow view has a single bar.
        if (h->boton_begin != nullptr) {
            panel_anadeEnBorde(sv->marco, h->boton_begin, vk_borde::oeste);
            panel_anadeEnBorde(sv->marco, h->boton_end, vk_borde::este);
        }
    }
    if (pnscrollbar_t* v = sv->pnscrollbar_vert) {
        panel_anadeEnBorde(sv->marco, v->barra, vk_borde::este);
        if (v->boton_begin != nullptr) {
            panel_anadeEnBorde(sv->marco, v->boton_begin, vk_borde::norte);
            panel_anadeEnBorde(sv->marco, v->boton_end, vk_borde::sur);
        }
    }

    // Either event can change which bars are needed: the content growing or shrinking, and the
    // frame giving the container another size.
    vk::on_event<actualiza>(panel_getComp(contenido), vk_evento::redimensionado, sv);
    vk::on_event<actualiza>(panel_getComp(sv->marco), vk_evento::dispuesto, sv);
    // Ties the record to the frame's component, which every handler that received `sv` depends on.
    vk::tie(panel_getComp(sv->marco), sv);
    return sv->marco;
}

pnscrollview_tipo_scrollbar_t pnscrollview_tipo_scrollbar_RECT_o_WINDOWS()
{
    // The drawn bar is used when the palette draws everything itself or before Windows 8;
    // otherwise the native bar is.
    if (pnpaleta_con_full_ownerdraw() == CIERTO || edivent_esWindows8oSuperior() != CIERTO)
        return rectangulo;
    return windows;
}

namespace {

// Content event 6 or frame event 7: decides which bars are needed, shows or
// hides them with re-layout blocked, and re-lays the frame out once when a
// bar's visibility changed.
void actualiza(Evento_t*, pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(sv);
    // The flag stops re-entry: the re-layout further down lays out the very frame whose layout
    // event calls this function. Before the content panel is created there are no sizes worth
    // measuring.
    if (sv->actualizando == CIERTO || panel_esta_creado(sv->panel_asociado) != CIERTO)
        return;
    sv->actualizando = CIERTO;

    uint32_t ancho = 0, alto = 0, ancho_contenido = 0, alto_contenido = 0;
    comp_getDimension(panel_getComp(sv->contenedor), &ancho, &alto);
    comp_getDimension(panel_getComp(sv->panel_asociado), &ancho_contenido, &alto_contenido);
    pnscrollbar_t* h = sv->pnscrollbar_horz;
    pnscrollbar_t* v = sv->pnscrollbar_vert;
    const bool visible_h = h != nullptr && comp_esVisibleCompSinMirarPadres(h->barra) == CIERTO;
    const bool visible_v = v != nullptr && comp_esVisibleCompSinMirarPadres(v->barra) == CIERTO;
    const uint32_t grosor = medidas(sv->tipo).grosor;
    const uint32_t grosor_h = h != nullptr ? grosor : 0;
    const uint32_t grosor_v = v != nullptr ? grosor : 0;

    // The thickness of the other bar is added back while that bar is visible, so the test uses the
    // room without it. With a container 288 wide beside a 12 pixel vertical bar, the room is 300
    // and a content of 295 needs no horizontal bar.
    bool necesaria_h = h != nullptr && ancho_contenido > ancho + (visible_v ? grosor_v : 0);
    bool necesaria_v = v != nullptr && alto_contenido > alto + (visible_h ? grosor_h : 0);
    // In a resizable dialog one bar's appearance can make the other needed.
    if (h != nullptr && v != nullptr && necesaria_h != necesaria_v &&
        dialogo_esRedimensionable(panel_getDialogoPadre(sv->marco)) == CIERTO) {
        // Example: a 300 x 300 view with 12 pixel bars and a content of 400 x 295. The horizontal
        // bar is needed and would leave 288 of height, less than 295, so the vertical one is
        // needed too. The minimum keeps the unsigned subtraction from wrapping in a view smaller
        // than the bar.
        if (necesaria_h && !visible_h && alto_contenido > alto - std::min(alto, grosor_h))
            necesaria_v = true;
        else if (necesaria_v && !visible_v && ancho_contenido > ancho - std::min(ancho, grosor_v))
            necesaria_h = true;
    }
    const bool cambia = (h != nullptr && necesaria_h != visible_h) || (v != nullptr && necesaria_v != visible_v);

    // Showing a bar and its buttons would otherwise ask for a layout each; blocking lets both axes
    // be settled before the single one below.
    comp_bloquea_redisponer(CIERTO);
    for (auto [barra, necesaria] : {std::pair{h, necesaria_h}, std::pair{v, necesaria_v}}) {
        if (barra == nullptr)
            continue;
        muestra_segun_modo(barra, necesaria);
        calcula_barra(barra);
    }
    // Reads the stops that calcula_barra has just stored, so it has to come after the loop.
    activa_botones(sv);
    comp_bloquea_redisponer(FALSO);

    if (cambia) {
        comp_redisponeComponente(panel_getComp(sv->marco));
        // The thumbs follow the sizes the re-layout gave.
        for (pnscrollbar_t* barra : {h, v})
            if (barra != nullptr)
                calcula_barra(barra);
        activa_botones(sv);
    }
    sv->actualizando = FALSO;
}

} // namespace

void vk::pnscrollview::calcula_barra(pnscrollbar_t* barra)
{
    REQUIRE_NOT_NULL(barra);
    pnscrollview_t* sv = barra->pnscrollview;
    const bool horizontal = es_horizontal(barra);
    const uint32_t vista = a_lo_largo(panel_getComp(sv->contenedor), horizontal);
    int32_t x = 0, y = 0;
    uint32_t ancho = 0, alto = 0;
    panel_getPosicionVentana(sv->panel_asociado, &x, &y, &ancho, &alto);
    const int32_t posicion = horizontal ? x : y;
    // The content is shifted left or up to scroll, so its position is 0 or negative. A positive
    // one is reported and the previous geometry stays as it was.
    REQUIRE_TEXT_OR(posicion <= 0, "scroll_asociado <= 0", );
    const uint32_t contenido = horizontal ? ancho : alto;
    const uint32_t largo = a_lo_largo(barra->barra, horizontal);
    const uint32_t extremo = medidas(sv->tipo).extremo;

    uint32_t pista = 0;
    // A bar with 10 pixels of track or fewer counts as not required even if the content overflows.
    if (contenido > vista && largo > 2 * extremo + 10) {
        pista = largo - 2 * extremo;
        barra->requerido = CIERTO;
        // With a view of 300, a content of 1200 and a track of 296 the thumb is 74 long. It never
        // falls below 1, however long the content.
        barra->longitud = std::max<uint32_t>(1, proporcion(vista, pista, contenido));
        // Continuing the example, a content at -600 puts the thumb at 148. Widening before the
        // negation keeps the lowest 32-bit value from overflowing.
        barra->posicion = proporcion(static_cast<uint32_t>(-static_cast<int64_t>(posicion)), pista, contenido);
        barra->en_tope_inicio = barra->posicion == 0 ? CIERTO : FALSO;
        // One pixel of tolerance makes up for the truncation of both length and position. In the
        // example the end is reached from 221 on, and a fully scrolled content at -900 gives 222.
        barra->en_tope_fin =
            static_cast<int64_t>(barra->posicion) >= static_cast<int64_t>(pista) - barra->longitud - 1 ? CIERTO : FALSO;
        // In the example, 1200 / 296 is about 4.05: a thumb moved by one pixel moves the content
        // by about four.
        barra->pixeles_por_pixel_pista = static_cast<double>(contenido) / static_cast<double>(pista);
    } else {
        barra->requerido = FALSO;
        barra->longitud = 0;
        barra->posicion = 0;
        barra->en_tope_inicio = CIERTO;
        barra->en_tope_fin = CIERTO;
        barra->pixeles_por_pixel_pista = 0.0;
    }
    // A drawn bar is repainted even when not required, to clear an old thumb. A native one is
    // given track pixels as its unit, which accion_barra_nativa converts back with the factor
    // above.
    if (es_dibujada(sv->tipo))
        comp_dibuja(barra->barra);
    else if (barra->requerido == CIERTO)
        scrollp_setRangoULong(barra->scrollp, 0, pista - 1, barra->longitud, barra->posicion);
}

void vk::pnscrollview::activa_botones(pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(sv);
    for (pnscrollbar_t* barra : {sv->pnscrollbar_horz, sv->pnscrollbar_vert}) {
        if (barra == nullptr || barra->boton_begin == nullptr)
            continue;
        const bool requerido = barra->requerido == CIERTO;
        // A button is enabled only while there is content left to reveal in its direction, as
        // judged by the last calcula_barra.
        comp_setActivo(barra->boton_begin, requerido && barra->en_tope_inicio != CIERTO ? CIERTO : FALSO);
        comp_setActivo(barra->boton_end, requerido && barra->en_tope_fin != CIERTO ? CIERTO : FALSO);
    }
}

void vk::pnscrollview::lee_posicion(pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(sv);
    // mueve does not write these fields, so they stay the fixed base of a drag until this function
    // or aplica_arrastre renews them.
    comp_getPosicion(panel_getComp(sv->panel_asociado), &sv->contenido_x, &sv->contenido_y);
}

namespace {

struct Eje
{
    int32_t destino;
    // True when the target reached or passed an end of the range; a drag then restarts from there.
    bool limite;
};

// One axis of a move: the target clamped to [V - C, 0] when the content
// overflows; otherwise the position stays.
Eje mueve_eje(int32_t recordado, bool relativo, int32_t valor, uint32_t vista, uint32_t contenido)
{
    // An axis that does not overflow, or is not part of a relative move, keeps its position and
    // reports no limit. An absolute 0 is a real target and goes on.
    if (contenido <= vista || (relativo && valor == 0))
        return {recordado, false};
    // The sum is done in 64 bits, so a large step cannot overflow. With a view of 300 and a
    // content of 1000 the minimum is -700; from -650 a step of -100 aims at -750 and is cut to
    // -700.
    const int64_t destino = relativo ? static_cast<int64_t>(recordado) + valor : valor;
    const int64_t minimo = static_cast<int64_t>(vista) - static_cast<int64_t>(contenido);
    if (destino >= 0)
        return {0, true};
    if (destino <= minimo)
        return {static_cast<int32_t>(minimo), true};
    return {static_cast<int32_t>(destino), false};
}

LimitesMovimiento mueve(pnscrollview_t* sv, bool relativo, int32_t a, int32_t b)
{
    REQUIRE_NOT_NULL_OR(sv, {});
    if (relativo && a == 0 && b == 0)
        return {};
    uint32_t vista_ancho = 0, vista_alto = 0, ancho = 0, alto = 0;
    comp_getDimension(panel_getComp(sv->contenedor), &vista_ancho, &vista_alto);
    comp_getDimension(panel_getComp(sv->panel_asociado), &ancho, &alto);
    const Eje x = mueve_eje(sv->contenido_x, relativo, a, vista_ancho, ancho);
    const Eje y = mueve_eje(sv->contenido_y, relativo, b, vista_alto, alto);
    const LimitesMovimiento limites{x.limite, y.limite};
    // Limits are reported even if the content is already there, because a drag held against an end
    // still has to restart.
    if (x.destino == sv->aplicado_x && y.destino == sv->aplicado_y)
        return limites;
    sv->aplicado_x = x.destino;
    sv->aplicado_y = y.destino;
    panel_setPosicionVentana(sv->panel_asociado, x.destino, y.destino);
    // An absolute move leaves the thumb alone: accion_barra_nativa takes its target from the bar,
    // which already stands there.
    if (relativo) {
        if (a != 0 && sv->pnscrollbar_horz != nullptr)
            calcula_barra(sv->pnscrollbar_horz);
        if (b != 0 && sv->pnscrollbar_vert != nullptr)
            calcula_barra(sv->pnscrollbar_vert);
    }
    activa_botones(sv);
    return limites;
}

} // namespace

LimitesMovimiento vk::pnscrollview::mueve_relativo(pnscrollview_t* sv, int32_t dx, int32_t dy)
{
    return mueve(sv, true, dx, dy);
}

LimitesMovimiento vk::pnscrollview::mueve_absoluto(pnscrollview_t* sv, int32_t x, int32_t y)
{
    return mueve(sv, false, x, y);
}

void vk::pnscrollview::avanza(pnscrollview_t* sv, uint16_t orientacion, int32_t cantidad)
{
    REQUIRE_NOT_NULL(sv);
    const int32_t paso = cantidad > 0 ? 1 : -1;
    const bool horizontal = orientacion == pnscrollview_orientacion::horizontal;
    for (int64_t i = 0; i < std::abs(static_cast<int64_t>(cantidad)); ++i) {
        // The position must be read again for each step, since mueve leaves the remembered one
        // untouched; otherwise every step would aim at the same pixel.
        lee_posicion(sv);
        const LimitesMovimiento limites = mueve_relativo(sv, horizontal ? paso : 0, horizontal ? 0 : paso);
        if (limites.x && limites.y)
            break;
    }
}
