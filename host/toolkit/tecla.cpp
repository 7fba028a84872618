// Key receivers. One application-wide filter hands each typed key to the
// receivers of the component it was typed in and of that component's
// ancestors, innermost first, before the widget itself sees it.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/tecla_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit/tecla.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace {

constexpr const char* modulo = "velkit teclas";

// A component keeps receivers of several kinds in one list. Key receivers are further split by
// tras_control: those that run before the widget gets the key and those that run after it.
bool tiene_receptor_tecla(const Componente_t* comp, bool tras_control)
{
    for (const auto& r : comp->receptores)
        if (r->tipo == TipoReceptor::tecla && r->tras_control == tras_control)
            return true;
    return false;
}

bool hay_receptor_tras_control(const Componente_t* comp)
{
    // The climb ends at the root or at the first disconnected component, the same limits lanza
    // uses. The filter asks this before it delivers a key itself, which it does just for the sake
    // of later receivers.
    for (const Componente_t* c = comp; c != nullptr && !c->desconectado; c = c->padre)
        if (tiene_receptor_tecla(c, true))
            return true;
    return false;
}

// The component a key typed into `w` belongs to, or null when it reaches no
// receiver: a list's cell editor keeps its keys. A window without focused
// controls gives its dialog's root panel.
Componente_t* destino(QWidget* w)
{
    for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        // The nearest enclosing view decides. A key in the view or its viewport counts as the
        // list's own; one in any other widget inside it reaches no receiver.
        if (auto* vista = qobject_cast<QAbstractItemView*>(p); vista != nullptr) {
            if (w != vista && w != vista->viewport())
                return nullptr;
            break;
        }
    }
    if (Componente_t* comp = vk_comp_de_widget(w); comp != nullptr)
        return comp;
    // A window that maps to no component still has an owner when it is the active dialog's own
    // window. Other unmapped widgets give null.
    if (Dialogo_t* d = vk_dialogo_activo(); d != nullptr && d->ventana == w)
        return d->panel;
    return nullptr;
}

// Runs the key receivers of one kind from `comp` up to the root; true when
// one consumed the key. A list runs its own receivers when it sees the key
// itself.
bool lanza(Componente_t* comp, QKeyEvent* tecla, bool tras_control)
{
    // One event serves the whole climb, so what a handler sets in it stays until it is cleared
    // here. The key's code, modifiers and character are the same for all receivers; the component
    // changes at each step.
    Evento_t evento;
    evento.codigo = vk_codigo_de_tecla(tecla->key(), tecla->modifiers());
    evento.modificadores = vk_modificadores_de(tecla->modifiers());
    const QString texto = tecla->text();
    // Only an ASCII first character is passed on. An "a" gives 97, while "ñ" is 241 and leaves the
    // character unset; with no code either, the key then reaches no receiver.
    if (!texto.isEmpty() && texto.at(0).unicode() < 128)
        evento.caracter = static_cast<char>(texto.at(0).unicode());
    if (evento.codigo == 0 && evento.caracter == 0)
        return false;
    const VkDespacho despacho;
    for (Componente_t* c = comp; c != nullptr && !c->desconectado; c = c->padre) {
        if (qobject_cast<QAbstractItemView*>(vk_widget_si_tiene(c)) != nullptr ||
            !tiene_receptor_tecla(c, tras_control))
            continue;
        evento.componente = c;
        // The count is taken before the handlers run, so a receiver added by one of them to this
        // component waits for the next key. The second bound stops the loop in time if a handler
        // makes the list shorter.
        const size_t n = c->receptores.size();
        for (size_t i = 0; i < n && i < c->receptores.size(); ++i) {
            Receptor_t* r = c->receptores[i].get();
            if (r->tipo != TipoReceptor::tecla || r->tras_control != tras_control)
                continue;
            r->manejador(&evento, r->bloque);
            // Consuming ends the whole climb. The parar flag just skips the remaining receivers of
            // this component and is cleared below, so that the parent's receivers still get their
            // turn.
            if (evento.consumido)
                return true;
            if (evento.parar)
                break;
        }
        evento.parar = false;
    }
    return false;
}

// Takes a key press through up to three stages: the early receivers, the widget itself and the
// receivers placed after the control. The state held between calls tells a new press from one that
// Qt is passing up to the parents and from one the filter is delivering itself.
class FiltroTeclas : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // Events are recognised by address alone, and a later press may be built at the same
        // address. Forgetting it on release keeps such a press from passing for one already
        // handled.
        if (e->type() == QEvent::KeyRelease) {
            visto_ = nullptr;
            return false;
        }
        // The event sent further down comes back through this same filter. It must go straight on
        // to the widget here, or the filter would send it again without end.
        if (e->type() != QEvent::KeyPress || !objeto->isWidgetType() || e == entregando_)
            return false;
        auto* w = static_cast<QWidget*>(objeto);
        // A key a widget leaves alone travels on to its parents as the same
        // event; the receivers have seen it already.
        if (e == visto_ && destino_visto_ != nullptr && w != destino_visto_ && w->isAncestorOf(destino_visto_))
            return false;
        // Recorded before the receivers run, even if there turn out to be none, so that the
        // parents' turn with this event is recognised. A key typed in a field of a panel is noted
        // with the field; when the panel gets it, the panel is an ancestor of the field and the
        // key passes.
        visto_ = e;
        destino_visto_ = w;
        Componente_t* comp = destino(w);
        if (comp == nullptr)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(e);
        // A key consumed by an early receiver stops here and the widget never gets it.
        if (lanza(comp, tecla, false))
            return true;
        // With no later receivers there is nothing to wait for, so Qt delivers the key in its
        // usual way.
        if (!hay_receptor_tras_control(comp))
            return false;
        // The widget takes the key now (and its parents, when it leaves it
        // alone); the later receivers then see what it did.
        const QPointer<QWidget> vivo = w;
        // The component is watched through its widget, because the widget's handling of the key
        // may destroy either of them.
        const QPointer<QObject> vivo_comp = vk_widget_si_tiene(comp);
        // The former value is kept and put back, since handling one key can bring in another
        // before sendEvent returns.
        const QEvent* previo = std::exchange(entregando_, e);
        QCoreApplication::sendEvent(w, e);
        entregando_ = previo;
        // The order matters: destino may be asked about the widget only once it is known to be
        // alive. If the key left the widget belonging to another component, or to none, the later
        // receivers are not run.
        if (vivo != nullptr && vivo_comp != nullptr && destino(w) == comp)
            lanza(comp, tecla, true);
        // Delivered: Qt must not hand it to the parents once more.
        tecla->accept();
        return true;
    }

private:
    // The event being sent by the filter itself, or null. It is compared by address and never read
    // through.
    const QEvent* entregando_ = nullptr;
    const QEvent* visto_ = nullptr;
    // Becomes null by itself when the widget is destroyed, and the comparison with the last press
    // is then skipped.
    QPointer<QWidget> destino_visto_;
};

void instala_filtro()
{
    static FiltroTeclas* filtro = nullptr;
    // Without an application object nothing is installed and the pointer stays null, so the next
    // receiver added tries again. Afterwards the same filter serves all components.
    if (filtro != nullptr || QCoreApplication::instance() == nullptr)
        return;
    filtro = new FiltroTeclas; // lives as long as the application
    QCoreApplication::instance()->installEventFilter(filtro);
}

} // namespace

// The parameter block belongs to the receiver from this call on: it is stored in it, or destroyed
// here when there is no handler to give it to.
ReceptorTecla_t* rcptecla_creaConDato(uint32_t, uint32_t, vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::tecla;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

// Takes the receiver over whatever happens: it ends up in the component's list or is deleted. A
// null receiver is passed over in silence, as rcptecla_creaConDato has already reported the
// missing handler.
void comp_anadeReceptorTecla(Componente_t* comp, ReceptorTecla_t* receptor)
{
    if (receptor == nullptr)
        return;
    if (comp == nullptr || receptor->tipo != TipoReceptor::tecla) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "receptor of the kind this call takes", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    instala_filtro();
    comp->receptores.emplace_back(receptor);
}

void comp_anadeReceptorTeclaTrasControl(Componente_t* comp, ReceptorTecla_t* receptor)
{
    // The mark is set before the handover, because the call below may delete the receiver.
    if (receptor != nullptr)
        receptor->tras_control = true;
    comp_anadeReceptorTecla(comp, receptor);
}

uint32_t vk_codigo_de_tecla(int tecla, Qt::KeyboardModifiers mods)
{
    using namespace vk_codigo_tecla;
    // Letters give their capital whatever Shift says: Key_B gives 'A' + 1, which is 66. Case
    // reaches the handlers through the event's character.
    if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return static_cast<uint32_t>('A' + (tecla - Qt::Key_A));
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12)
        return f1 + static_cast<uint32_t>(tecla - Qt::Key_F1);
    // Qt uses the same key values for the keypad and the main keys and tells them apart by this
    // modifier, so the keypad has to be tried before the plain digits. Key_5 gives numerico_cero +
    // 5 with it and '5' without. Keypad keys not named here, such as the arrows with the number
    // lock off, go on to the general table.
    if (mods & Qt::KeypadModifier) {
        if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
            return numerico_cero + static_cast<uint32_t>(tecla - Qt::Key_0);
        switch (tecla) {
        case Qt::Key_Asterisk: return numerico_por;
        case Qt::Key_Plus: return numerico_mas;
        case Qt::Key_Minus: return numerico_menos;
        case Qt::Key_Period: return numerico_punto;
        case Qt::Key_Slash: return numerico_barra;
        case Qt::Key_Enter: return intro;
        default: break;
        }
    }
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
        return static_cast<uint32_t>('0' + (tecla - Qt::Key_0));
    switch (tecla) {
    case Qt::Key_Backspace: return retroceso;
    case Qt::Key_Tab: return tabulador;
    case Qt::Key_Return:
    case Qt::Key_Enter: return intro;
    case Qt::Key_Escape: return escape;
    case Qt::Key_Space: return espacio;
    case Qt::Key_PageUp: return pagina_arriba;
    case Qt::Key_PageDown: return pagina_abajo;
    case Qt::Key_End: return fin;
    case Qt::Key_Home: return inicio;
    case Qt::Key_Left: return izquierda;
    case Qt::Key_Up: return arriba;
    case Qt::Key_Right: return derecha;
    case Qt::Key_Down: return abajo;
    case Qt::Key_Insert: return insertar;
    case Qt::Key_Delete: return suprimir;
    case Qt::Key_Plus: return mas;
    case Qt::Key_Comma: return coma;
    case Qt::Key_Minus: return menos;
    case Qt::Key_Period: return punto;
    default: return 0;
    }
}

uint32_t vk_modificadores_de(Qt::KeyboardModifiers m)
{
    // Modifiers outside these three, the keypad mark among them, are dropped.
    return (m & Qt::ShiftModifier ? vk_modificador::mayusculas : 0u) |
           (m & Qt::ControlModifier ? vk_modificador::control : 0u) | (m & Qt::AltModifier ? vk_modificador::alt : 0u);
}

char evttecla_getChar(Evento_t* evento)
{
    return evento != nullptr ? evento->caracter : '\0';
}

uint32_t evttecla_getCodigo(Evento_t* evento)
{
    return evento != nullptr ? evento->codigo : 0;
}

qzbool inputevt_estaPulsadoControl(uint32_t modificadores)
{
    return (modificadores & vk_modificador::control) != 0 ? CIERTO : FALSO;
}

uint32_t evttecla_getModificadores(Evento_t* evento)
{
    return evento != nullptr ? evento->modificadores : 0;
}

void evttecla_consume(Evento_t* evento)
{
    // The flag is read by lanza as soon as the handler returns. From an early receiver it also
    // keeps the key from the widget; from one placed after the control, the widget has already had
    // it.
    if (evento != nullptr)
        evento->consumido = true;
}

Dialogo_t* dialogo_getDialogoTecla(Evento_t* evento)
{
    // The event's component is the one whose receiver is running, which may be an ancestor of the
    // one typed in.
    return evento != nullptr ? vk_dialogo_de(evento->componente) : nullptr;
}
