// What moves a scroll view: the wheel, dragging the content or a thumb, the
// native bar; and how a drawn bar is painted.
#include "composition/pnscrollview_interno.h"

#include "support/check.h"
#include "support/handler.h"

#include "platform/user32.h"
#include "platform/velkit.h"

#include <cmath>

using namespace vk::pnscrollview;

// Turns mouse events and native bar actions into moves of the content, and paints the drawn bars.
// The receptores functions attach the handlers according to the kind of bar. A press records the
// pointer and the content position, each move applies the whole distance from there, and the
// release applies it once more and ends the drag. Wheel turns and native actions read the position
// afresh and are ignored during a drag, because they would overwrite the base it is measured from.
// Painting uses only the geometry that calcula_barra stored in the bar.
VK_MODULO("pnscrollview (VORMIKA.DLL)");

namespace {

using namespace pnscrollview_tipo_scrollbar;

// When the palette returns this value for the track, dibuja_barra paints no track, only the
// background.
constexpr uint32_t sin_color = 0xFFFFFFFFu;

// The cursor on the screen; (0, 0) when it cannot be had.
POINT cursor()
{
    POINT p{0, 0};
    if (GetCursorPos(&p) == 0)
        p = {0, 0};
    return p;
}

// A missing bar or a null component never matches, so callers can pass either without checking
// first.
bool es_barra(const pnscrollbar_t* barra, const Componente_t* comp)
{
    return barra != nullptr && comp != nullptr && barra->barra == comp;
}

bool alguna_requerida(const pnscrollview_t* sv)
{
    return (sv->pnscrollbar_horz != nullptr && sv->pnscrollbar_horz->requerido == CIERTO) ||
           (sv->pnscrollbar_vert != nullptr && sv->pnscrollbar_vert->requerido == CIERTO);
}

void rueda(Evento_t* evento, pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(sv);
    // avanza rewrites the remembered position at each step, which would shift the base of the drag
    // under way.
    if (sv->arrastrando == CIERTO)
        return;
    pnscrollbar_t* h = sv->pnscrollbar_horz;
    pnscrollbar_t* v = sv->pnscrollbar_vert;
    Componente_t* bajo = evtraton_getComponente(evento);
    // The wheel turns the bar under the pointer; elsewhere the vertical one,
    // unless only the horizontal one is needed.
    const bool solo_horizontal =
        !es_barra(v, bajo) && !(v != nullptr && v->requerido == CIERTO) && h != nullptr && h->requerido == CIERTO;
    // If the pointer is on neither bar and the horizontal one is not required, this gives the
    // vertical bar, which is null in a view without one.
    pnscrollbar_t* eje = es_barra(h, bajo) || solo_horizontal ? h : v;
    if (eje == nullptr)
        return;
    const int32_t giro = evtraton_getIncrementoRueda(evento);
    if (giro == 0)
        return;
    const int32_t paso = pnpaleta_tamano(vk_tamano::paso_rueda);
    // Only the sign of the turn counts: each event moves the content by one wheel step, toward its
    // beginning for a positive turn.
    avanza(sv, eje->orientacion, giro > 0 ? paso : -paso);
}

void aplica_arrastre(pnscrollview_t* sv)
{
    const POINT actual = cursor();
    pnscrollbar_t* h = sv->pnscrollbar_horz;
    pnscrollbar_t* v = sv->pnscrollbar_vert;
    int32_t dx = 0, dy = 0;
    // The captured component tells the gestures apart: a bar means its thumb is dragged, the
    // container means the content is panned.
    if (es_barra(h, sv->comp_capturado)) {
        // The content moves against the thumb, scaled up: with a factor of 4, a thumb dragged 10
        // pixels right moves the content 40 left. A bar that is not required has a factor of 0 and
        // moves nothing.
        dx = -static_cast<int32_t>(std::trunc((actual.x - sv->inicio_x) * h->pixeles_por_pixel_pista));
    } else if (es_barra(v, sv->comp_capturado)) {
        dy = -static_cast<int32_t>(std::trunc((actual.y - sv->inicio_y) * v->pixeles_por_pixel_pista));
    } else {
        // Panning: the content follows the pointer.
        dx = h != nullptr && h->requerido == CIERTO ? actual.x - sv->inicio_x : 0;
        dy = v != nullptr && v->requerido == CIERTO ? actual.y - sv->inicio_y : 0;
    }
    // Both distances run from the start of the drag, not from the previous event, so truncation
    // errors do not add up.
    const LimitesMovimiento limites = mueve_relativo(sv, dx, dy);
    // At a limit the drag starts again from here, so that moving back moves
    // the content at once.
    if (limites.x || limites.y) {
        // Say the content stops at -700 after the pointer went 20 pixels too far. With the start
        // moved here, going back 5 gives -695 at once; without it the pointer would first have to
        // cover those 20 again. The position is read after the move, so it is the clamped one.
        int32_t x = 0, y = 0;
        comp_getPosicion(panel_getComp(sv->panel_asociado), &x, &y);
        if (limites.x) {
            sv->inicio_x = actual.x;
            sv->contenido_x = x;
        }
        if (limites.y) {
            sv->inicio_y = actual.y;
            sv->contenido_y = y;
        }
    }
}

void pulsado(Evento_t* evento, pnscrollview_t* sv, uint32_t boton)
{
    REQUIRE_NOT_NULL(sv);
    // A second button cannot restart a drag in progress, and nothing is captured when neither bar
    // is required.
    if (evtraton_getBoton(evento) != boton || sv->arrastrando == CIERTO || !alguna_requerida(sv))
        return;
    sv->arrastrando = CIERTO;
    const POINT inicio = cursor();
    sv->inicio_x = inicio.x;
    sv->inicio_y = inicio.y;
    lee_posicion(sv);
    sv->capturado = CIERTO;
    Componente_t* bajo = evtraton_getComponente(evento);
    const bool sobre_barra = es_barra(sv->pnscrollbar_horz, bajo) || es_barra(sv->pnscrollbar_vert, bajo);
    // A press anywhere on a bar, not just on its thumb, starts a thumb drag.
    sv->comp_capturado = sobre_barra ? bajo : panel_getComp(sv->contenedor);
    comp_capturaRaton(sv->comp_capturado, CIERTO,
                      sobre_barra ? vk_cursor_captura::sin_cambio : vk_cursor_captura::mano_cerrada);
}

void movido(Evento_t* evento, pnscrollview_t* sv, uint32_t boton)
{
    REQUIRE_NOT_NULL(sv);
    if (evtraton_getBoton(evento) != boton || sv->arrastrando != CIERTO)
        return;
    aplica_arrastre(sv);
}

void soltado(Evento_t* evento, pnscrollview_t* sv, uint32_t boton)
{
    REQUIRE_NOT_NULL(sv);
    if (evtraton_getBoton(evento) != boton || sv->arrastrando != CIERTO)
        return;
    // The pointer may have moved since the last move event, so its final position is applied
    // before the capture is released.
    aplica_arrastre(sv);
    termina_arrastre(sv);
}

// Press, release and move of one button on one component.
void anade_arrastre(Componente_t* comp, pnscrollview_t* sv, uint32_t boton)
{
    // One block made for pulsado serves all three handlers, so pulsado, soltado and movido must
    // keep identical parameters.
    comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, &vk::adapter<pulsado>, &vk::adapter<soltado>,
                                                       nullptr, &vk::adapter<movido>, nullptr, nullptr, nullptr,
                                                       nullptr, vk::block<pulsado>(sv, boton)));
}

void anade_rueda(Componente_t* comp, pnscrollview_t* sv)
{
    comp_anadeReceptorRaton(comp, rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, &vk::adapter<rueda>, vk::block<rueda>(sv)));
}

void accion_barra_nativa(Evento_t*, pnscrollbar_t* barra, pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(barra);
    REQUIRE_NOT_NULL(sv);
    // Panning recomputes the native bar as it goes; an action arriving then must not replace the
    // base of the drag.
    if (sv->arrastrando == CIERTO)
        return;
    // Refreshes both axes: the one this bar does not control is passed back below as its own
    // target, so it must be current.
    lee_posicion(sv);
    // The bar counts in track pixels: position 50 with a factor of 4 puts the content at -200.
    const auto destino = -static_cast<int32_t>(
        std::trunc(static_cast<double>(scrollp_getPosicionULong(barra->scrollp)) * barra->pixeles_por_pixel_pista));
    if (barra->orientacion == pnscrollview_orientacion::horizontal)
        mueve_absoluto(sv, destino, sv->contenido_y);
    else
        mueve_absoluto(sv, sv->contenido_x, destino);
}

// Paints a drawn bar. Rectangles are inclusive: across runs 0..T, along 0..L.
void dibuja_barra(Evento_t* evento, pnscrollbar_t* barra)
{
    REQUIRE_NOT_NULL(barra);
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    REQUIRE_NOT_NULL(datos);
    int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    comp_getCoordenadas(barra->barra, &izquierda, &arriba, &derecha, &abajo);
    const bool horizontal = barra->orientacion == pnscrollview_orientacion::horizontal;
    const int32_t T = horizontal ? abajo - 1 : derecha - 1;
    const int32_t L = horizontal ? derecha - 1 : abajo - 1;
    // Lets the rest of the painting ignore the orientation: a0 to a1 run across the bar, l0 to l1
    // along it. Adding 1 turns the inclusive ends into the exclusive ones passed to the toolkit.
    auto rellena = [&](int32_t a0, int32_t a1, int32_t l0, int32_t l1, uint32_t rgb) {
        if (horizontal)
            datgraf_dibujaRectanguloRelleno(datos, l0, a0, l1 + 1, a1 + 1, rgb);
        else
            datgraf_dibujaRectanguloRelleno(datos, a0, l0, a1 + 1, l1 + 1, rgb);
    };

    const uint32_t fondo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::barra_scroll);
    // With nothing to scroll the whole bar is background, which also wipes out the previous thumb.
    if (barra->requerido != CIERTO) {
        rellena(0, T, 0, L, fondo);
        return;
    }
    const pnscrollview_tipo_scrollbar_t tipo = barra->pnscrollview->tipo;
    // B, A and E repeat the before, after and end insets of medidas. If they differ, the thumb is
    // painted away from where calcula_barra placed it.
    const int32_t B = tipo == rectangulo_fino
                          ? 0
                          : pnpaleta_tamano(tipo == rectangulo ? vk_tamano::margen_cursor_scroll
                                                               : vk_tamano::margen_cursor_scroll_ancho);
    const int32_t A = tipo == rectangulo_fino ? 2 : B;
    const int32_t E = tipo == rectangulo_fino ? 2 : B;
    // The stored position counts from the start of the track, so the end inset is added to get a
    // pixel of the bar.
    const auto S = static_cast<int32_t>(E + barra->posicion);
    const auto F = static_cast<int32_t>(S + barra->longitud);
    if (B > 0)
        rellena(0, B - 1, 0, L, fondo);
    if (A > 0)
        rellena(T - A + 1, T, 0, L, fondo);
    const uint32_t pista = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::pista_scroll);
    if (pista == sin_color) {
        rellena(0, T, 0, L, fondo);
    } else {
        // The background reaches a little past both ends and the track is then painted over it
        // from E to L - E, so no gap is left between them.
        rellena(0, T, 0, E + 4, fondo);
        rellena(0, T, L - E - 4, L, fondo);
        rellena(B, T - A, E, S + 4, pista);
        rellena(B, T - A, F - 4, L - E, pista);
    }
    // Must be painted last, as both stretches of track run four pixels in under the thumb.
    rellena(B, T - A, S, F, pnpaleta_color_rgbe_tema_borde(vk_borde_tema::cursor_scroll));
}

} // namespace

void vk::pnscrollview::receptores_contenedor(pnscrollview_t* sv)
{
    Componente_t* comp = panel_getComp(sv->contenedor);
    anade_rueda(comp, sv);
    // Panning uses the middle button, which leaves the left one to the content.
    anade_arrastre(comp, sv, vk_boton_raton::central);
}

void vk::pnscrollview::receptores_barra(pnscrollbar_t* barra)
{
    pnscrollview_t* sv = barra->pnscrollview;
    // The arrow kind falls to the default: its bar has no thickness to paint or press, and its
    // buttons bring their own action.
    switch (sv->tipo) {
    case rectangulo:
    case rectangulo_ancho:
    case rectangulo_fino:
        comp_setReceptorDibujo(barra->barra,
                               rcpdibujo_creaConDato(&vk::adapter<dibuja_barra>, vk::block<dibuja_barra>(barra), 1));
        anade_rueda(barra->barra, sv);
        anade_arrastre(barra->barra, sv, vk_boton_raton::izquierdo);
        anade_arrastre(barra->barra, sv, vk_boton_raton::central);
        break;
    case windows:
        // A native bar tracks its own thumb and reports through this action, so it gets no drag or
        // drawing receivers.
        vk::on_action<accion_barra_nativa>(barra->barra, barra, sv);
        anade_rueda(barra->barra, sv);
        break;
    default: break;
    }
}

void vk::pnscrollview::termina_arrastre(pnscrollview_t* sv)
{
    REQUIRE_NOT_NULL(sv);
    // Cleared before the capture is released, so a mouse handler running meanwhile finds no drag
    // to continue. Calling this without a drag is harmless, which the destructor relies on.
    sv->arrastrando = FALSO;
    if (sv->capturado == CIERTO && sv->comp_capturado != nullptr)
        comp_capturaRaton(sv->comp_capturado, FALSO, vk_cursor_captura::sin_cambio);
    sv->capturado = FALSO;
    sv->comp_capturado = nullptr;
}
