// Mouse receivers, mouse capture and the pointer's position.
//
// One filter on the application sees every mouse event before the widget
// does, runs the receivers of the component under the pointer and of its
// ancestors, and lets the widget go on unless a receiver consumed the event.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/user32.h"
#include "platform/velkit/raton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr const char* modulo = "velkit raton";

// Slot numbers count from one. A handler in a slot missing from this list makes
// rcpraton_creaConDato refuse the whole receiver. Each slot listed has a place in the filter that
// runs it: salida in sale, the others through lanza. A slot added here needs such a place too, or
// its handlers would be accepted and not run.
constexpr std::array<uint32_t, 8> ranuras_servidas = {vk_raton::click,   vk_raton::doble_click, vk_raton::pulsado,
                                                      vk_raton::soltado, vk_raton::arrastrado,  vk_raton::movido,
                                                      vk_raton::salida,  vk_raton::rueda};

// Written for every mouse event that is not a propagated copy, even over a widget without a
// component. It means nothing until hay_ultimo_global is true.
QPoint ultimo_global;
bool hay_ultimo_global = false;

// A QPointer turns null when its widget is destroyed, so a later call of comp_capturaRaton does
// not release a dead widget.
QPointer<QWidget> capturado;
// Qt keeps override cursors on a stack. This flag pairs each cursor set here with exactly one
// restore, so cursors set elsewhere are not popped.
bool cursor_cambiado = false;

// Where the last press went, for clicks.
Componente_t* pulsado_en = nullptr;

// A button outside the three known ones maps to ninguno, but its events still run the receivers.
uint32_t boton_de(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return vk_boton_raton::izquierdo;
    case Qt::MiddleButton: return vk_boton_raton::central;
    case Qt::RightButton: return vk_boton_raton::derecho;
    default: return vk_boton_raton::ninguno;
    }
}

// Several buttons held at once are reduced to one, left before middle before right: left and right
// together give izquierdo.
uint32_t boton_sostenido(Qt::MouseButtons b)
{
    if (b & Qt::LeftButton)
        return vk_boton_raton::izquierdo;
    if (b & Qt::MiddleButton)
        return vk_boton_raton::central;
    if (b & Qt::RightButton)
        return vk_boton_raton::derecho;
    return vk_boton_raton::ninguno;
}

// Slots count from one and the array from zero, hence the subtraction. The filter asks this before
// lanza so that events nobody listens to, such as most pointer moves, cost no dispatch. Unlike
// lanza, it does not stop at a disconnected component, so a true result does not promise that a
// handler will run.
bool tiene_receptor(Componente_t* c, uint32_t ranura)
{
    for (; c != nullptr; c = c->padre)
        for (const auto& r : c->receptores)
            if (r->tipo == TipoReceptor::raton && r->ranuras_raton[ranura - 1] != nullptr)
                return true;
    return false;
}

// Runs one slot on the component and its ancestors, innermost first. True
// when a receiver consumed the event.
bool lanza(Componente_t* bajo, uint32_t ranura, uint32_t boton, QPoint global, int32_t rueda)
{
    VkDespacho despacho;
    Evento_t evento;
    evento.bajo_raton = bajo;
    evento.boton = boton;
    evento.rueda = rueda;
    // Setting parar ends both this walk and the loop over one component's receivers. A
    // disconnected component ends it as well, so its ancestors do not hear the event.
    for (Componente_t* c = bajo; c != nullptr && !evento.parar; c = c->padre) {
        if (c->desconectado)
            break;
        evento.componente = c;
        // Each component on the way up gets the point in its own widget's coordinates, while
        // bajo_raton stays the innermost one. A component without a widget gets (0, 0).
        const QPoint local = vk_widget_si_tiene(c) != nullptr ? vk_widget_si_tiene(c)->mapFromGlobal(global) : QPoint();
        evento.x = local.x();
        evento.y = local.y();
        // Receivers added while these run wait for the next event.
        const size_t n = c->receptores.size();
        // The size is read again on every turn because a handler may shrink the list. An index is
        // used since growth of the vector would invalidate an iterator.
        for (size_t i = 0; i < n && i < c->receptores.size() && !evento.parar; ++i) {
            Receptor_t* r = c->receptores[i].get();
            if (r->tipo != TipoReceptor::raton || r->ranuras_raton[ranura - 1] == nullptr)
                continue;
            r->ranuras_raton[ranura - 1](&evento, r->bloque);
        }
    }
    return evento.consumido;
}

// Qt hands an event nobody accepted to the parent widget as a copy; the copy
// reaches this filter again and must not run the receivers twice.
struct Visto
{
    QEvent::Type tipo = QEvent::None;
    QPointF global;
    quint64 marca = 0;
    QPointer<QWidget> widget;
};
// Replaced only by events that are not copies. While one event climbs through several parents, it
// therefore keeps the widget that got it first, and every copy is compared with that one.
Visto visto;

// For example, a press on a button inside a panel is recorded with the button. If the button
// ignores it, the panel receives the same type, position and timestamp, and the panel is an
// ancestor of the button, so the receivers are skipped and only the panel's own handling runs.
bool es_copia_propagada(QWidget* w, QEvent::Type tipo, QPointF global, quint64 marca)
{
    return visto.widget != nullptr && visto.tipo == tipo && visto.global == global && visto.marca == marca &&
           w->isAncestorOf(visto.widget);
}

// The component under the pointer: the one whose widget it is over, or, over
// the empty room of a panel, the box without a widget that room belongs to.
Componente_t* bajo_el_raton(QWidget* w, QPoint global)
{
    Componente_t* comp = vk_comp_de_widget(w);
    // Only a panel's canvas can show boxes that have no widget, so over another widget the
    // component found is already the innermost.
    if (comp == nullptr || vk_lienzo(comp) != w)
        return comp;
    const QPoint p = w->mapFromGlobal(global);
    // Each turn goes down one level and takes the first child that contains the point. The point
    // is not mapped again on the way, so the placed rectangles of nested boxes must all be in the
    // coordinates of the canvas.
    for (bool baja = true; baja;) {
        baja = false;
        for (Componente_t* h : comp->hijos) {
            if (h->sin_widget && h->visible_propio && !h->desconectado && h->disposicion != nullptr &&
                h->disposicion->rect_colocado().contains(p)) {
                comp = h;
                baja = true;
                break;
            }
        }
    }
    return comp;
}

class FiltroRaton : public QObject
{
    // The pointer left a widget: the receivers of its component hear it, and
    // not those of its ancestors, which the pointer may still be over.
    static bool sale(QObject* objeto)
    {
        auto* w = qobject_cast<QWidget*>(objeto);
        Componente_t* c = w != nullptr ? vk_comp_de_widget(w) : nullptr;
        // A component can own inner widgets, such as a panel's canvas. Leaving one of those is not
        // leaving the component, so only its main widget counts.
        if (c == nullptr || vk_widget_si_tiene(c) != w || c->desconectado)
            return false;
        bool hay = false;
        for (const auto& r : c->receptores)
            hay = hay || (r->tipo == TipoReceptor::raton && r->ranuras_raton[vk_raton::salida - 1] != nullptr);
        if (!hay)
            return false;
        VkDespacho despacho;
        Evento_t evento;
        evento.componente = c;
        evento.bajo_raton = c;
        // A Leave event carries no position, so the cursor is asked. The point may lie outside the
        // widget and have negative coordinates.
        const QPoint local = w->mapFromGlobal(QCursor::pos());
        evento.x = local.x();
        evento.y = local.y();
        const size_t n = c->receptores.size();
        for (size_t i = 0; i < n && i < c->receptores.size() && !evento.parar; ++i) {
            Receptor_t* r = c->receptores[i].get();
            if (r->tipo == TipoReceptor::raton && r->ranuras_raton[vk_raton::salida - 1] != nullptr)
                r->ranuras_raton[vk_raton::salida - 1](&evento, r->bloque);
        }
        // The widget must still see its Leave event, so consuming it only keeps the remaining
        // receivers from running.
        return false;
    }

public:
    // Returning true keeps the event from the widget. The steps run in a fixed order: drop other
    // event types, drop propagated copies, record the position, find the component, then run the
    // slots that fit the event.
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel: break;
        case QEvent::Leave: return sale(objeto);
        default: return false;
        }
        // The application filter also sees events sent to objects that are not widgets, such as
        // windows. Those have no component and are left alone.
        auto* w = qobject_cast<QWidget*>(objeto);
        if (w == nullptr)
            return false;
        // The cast holds because only mouse and wheel events get this far, and both derive from
        // QSinglePointEvent.
        auto* ev = static_cast<QSinglePointEvent*>(e);
        const QPointF global = ev->globalPosition();
        if (es_copia_propagada(w, e->type(), global, ev->timestamp()))
            return false;
        visto = {e->type(), global, ev->timestamp(), w};
        ultimo_global = global.toPoint();
        hay_ultimo_global = true;
        const QPoint g = global.toPoint();
        Componente_t* bajo = bajo_el_raton(w, g);
        if (bajo == nullptr)
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second press of a double click as MouseButtonDblClick instead of a press,
        // so pulsado runs for it too. With every handler present, a double click gives pulsado,
        // soltado, click, pulsado, doble_click, soltado, click.
        case QEvent::MouseButtonDblClick: {
            pulsado_en = bajo;
            const auto* m = static_cast<QMouseEvent*>(e);
            bool consumido =
                tiene_receptor(bajo, vk_raton::pulsado) && lanza(bajo, vk_raton::pulsado, boton_de(m->button()), g, 0);
            bajo = bajo_el_raton(w, g);
            // lanza stands to the left of the || so that it runs even when the pulsado handler has
            // already consumed the event.
            if (e->type() == QEvent::MouseButtonDblClick && bajo != nullptr &&
                tiene_receptor(bajo, vk_raton::doble_click))
                consumido = lanza(bajo, vk_raton::doble_click, boton_de(m->button()), g, 0) || consumido;
            return consumido;
        }
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            // Decided before the soltado handlers run. Pressing in one widgetless box of a panel
            // and releasing in another gives soltado but no click.
            const bool click = pulsado_en == bajo;
            pulsado_en = nullptr;
            bool consumido =
                tiene_receptor(bajo, vk_raton::soltado) && lanza(bajo, vk_raton::soltado, boton_de(m->button()), g, 0);
            // A receiver may have destroyed the component; look it up again.
            bajo = bajo_el_raton(w, g);
            if (click && bajo != nullptr && tiene_receptor(bajo, vk_raton::click))
                consumido = lanza(bajo, vk_raton::click, boton_de(m->button()), g, 0) || consumido;
            return consumido;
        }
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const uint32_t sostenido = boton_sostenido(m->buttons());
            // A move with a button held runs arrastrado first and then movido, and both are told
            // the held button. Without a button only movido runs.
            bool consumido = sostenido != vk_boton_raton::ninguno && tiene_receptor(bajo, vk_raton::arrastrado) &&
                             lanza(bajo, vk_raton::arrastrado, sostenido, g, 0);
            bajo = bajo_el_raton(w, g);
            if (bajo != nullptr && tiene_receptor(bajo, vk_raton::movido))
                consumido = lanza(bajo, vk_raton::movido, sostenido, g, 0) || consumido;
            return consumido;
        }
        case QEvent::Wheel: {
            const auto* r = static_cast<QWheelEvent*>(e);
            const QPoint giro = r->angleDelta();
            // The vertical turn wins and the horizontal one is used only when there is no
            // vertical: (0, -120) gives -120 and (120, 0) gives 120.
            const int32_t valor = giro.y() != 0 ? giro.y() : giro.x();
            return tiene_receptor(bajo, vk_raton::rueda) &&
                   lanza(bajo, vk_raton::rueda, boton_sostenido(r->buttons()), g, valor);
        }
        default: return false;
        }
    }
};

// Called from each entry point that needs the filter. Before the application object exists it does
// nothing, and a later call tries again.
void instala_filtro()
{
    static FiltroRaton* filtro = nullptr;
    if (filtro != nullptr || QCoreApplication::instance() == nullptr)
        return;
    filtro = new FiltroRaton; // lives as long as the application
    QCoreApplication::instance()->installEventFilter(filtro);
}

} // namespace

// Takes over bloque on every path: the receiver keeps it, or it is destroyed before null is
// returned, so the caller must not use it after a failure. The first handler goes into slot 1, the
// tenth into slot 10, and at least one must be set.
ReceptorRaton_t* rcpraton_creaConDato(vk_func_receptor_t h1, vk_func_receptor_t h2, vk_func_receptor_t h3,
                                      vk_func_receptor_t h4, vk_func_receptor_t h5, vk_func_receptor_t h6,
                                      vk_func_receptor_t h7, vk_func_receptor_t h8, vk_func_receptor_t h9,
                                      vk_func_receptor_t h10, bloque_parametros_t* bloque)
{
    const std::array<vk_func_receptor_t, Receptor_t::num_ranuras_raton> ranuras = {h1, h2, h3, h4, h5,
                                                                                   h6, h7, h8, h9, h10};
    bool alguna = false;
    for (uint32_t i = 0; i < ranuras.size(); ++i) {
        if (ranuras[i] == nullptr)
            continue;
        alguna = true;
        if (std::find(ranuras_servidas.begin(), ranuras_servidas.end(), i + 1) == ranuras_servidas.end()) {
            error_interno("a mouse handler in a slot the toolkit serves", modulo, __LINE__, 0);
            qzarspy_bloque_destruye(&bloque);
            return nullptr;
        }
    }
    if (!alguna) {
        error_interno("a mouse receiver with a handler", modulo, __LINE__, 0);
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::raton;
    r->bloque = bloque;
    std::copy(ranuras.begin(), ranuras.end(), r->ranuras_raton);
    return r;
}

// Takes over the receiver, which is deleted if refused. Null is ignored without an error, so the
// result of a failed rcpraton_creaConDato can be passed straight on.
void comp_anadeReceptorRaton(Componente_t* comp, ReceptorRaton_t* receptor)
{
    if (receptor == nullptr)
        return;
    if (comp == nullptr || receptor->tipo != TipoReceptor::raton) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "a mouse receiver", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    // The pointer is followed over the component's own widget.
    vk_widget_creandolo(comp);
    instala_filtro();
    comp->receptores.emplace_back(receptor);
}

// Gives the innermost component under the pointer, even when the receiver running belongs to one
// of its ancestors.
Componente_t* evtraton_getComponente(Evento_t* evento)
{
    return evento != nullptr ? evento->bajo_raton : nullptr;
}

uint32_t evtraton_getBoton(Evento_t* evento)
{
    return evento != nullptr ? evento->boton : vk_boton_raton::ninguno;
}

// The point is relative to the component whose receiver is running, so it changes as the event
// climbs. Either output may be null.
void evtraton_getPunto(Evento_t* evento, int32_t* x, int32_t* y)
{
    if (x != nullptr)
        *x = evento != nullptr ? evento->x : 0;
    if (y != nullptr)
        *y = evento != nullptr ? evento->y : 0;
}

int32_t evtraton_getIncrementoRueda(Evento_t* evento)
{
    return evento != nullptr ? evento->rueda : 0;
}

// Ends the current slot and makes lanza return true, which keeps the event from the widget. A
// second slot run for the same event is not stopped: consuming soltado does not prevent click.
void evtraton_consume(Evento_t* evento)
{
    if (evento == nullptr)
        return;
    evento->consumido = true;
    evento->parar = true;
}

void comp_capturaRaton(Componente_t* comp, qzbool capturar, uint32_t cursor)
{
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The previous capture is undone first, whatever is asked for now, so at most one widget and
    // one cursor are held at a time.
    if (cursor_cambiado) {
        QApplication::restoreOverrideCursor();
        cursor_cambiado = false;
    }
    if (capturado != nullptr) {
        capturado->releaseMouse();
        capturado = nullptr;
    }
    if (capturar != CIERTO)
        return;
    // Qt lets only visible widgets grab the mouse. For a hidden one there is no capture, though
    // the cursor below may still change.
    if (w->isVisible()) {
        w->grabMouse();
        capturado = w;
    }
    if (cursor == vk_cursor_captura::mano_cerrada) {
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        cursor_cambiado = true;
    }
}

int GetCursorPos(POINT* punto)
{
    if (punto == nullptr)
        return 0;
    // Installed here as well, so that positions are recorded from now on even if no mouse receiver
    // is ever added.
    instala_filtro();
    // The last position mouse input reported; the window system's own where
    // none came yet.
    const QPoint p = hay_ultimo_global ? ultimo_global : QCursor::pos();
    punto->x = p.x();
    punto->y = p.y();
    return 1;
}

// Starts from the component whose receiver is running, not from the innermost one under the
// pointer.
Dialogo_t* dialogo_getDialogoRaton(Evento_t* evento)
{
    return evento != nullptr ? vk_dialogo_de(evento->componente) : nullptr;
}
