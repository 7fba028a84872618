// Receivers, dispatch, the accept road and the re-layout switch.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit/dialogo.h"
#include "support/check.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <utility>

// Runs the receivers attached to components and holds back work that would be unsafe in the middle
// of a handler. A dispatch depth delays destruction and re-layout until the outermost handler has
// returned, and a separate layout depth queues layout events until the outermost pass ends.
// Accepting a tree is done in steps: validation stops at the first refusal, then bound controls
// write their values, then working copies are written and accept receivers run. The counters and
// queues are plain statics shared by all dialogs, so each raise must be paired with its drop.
VK_MODULO("velkit eventos")

namespace {

int profundidad_despacho = 0;
int aceptando = 0;
bool redisposicion_bloqueada = false;
bool redisposicion_pendiente = false;
uint64_t num_redisposiciones = 0;

using Despacho = VkDespacho;

// Counted apart from the dispatch depth: a layout pass can run with no handler active, and a
// handler can run with no layout pass open.
int profundidad_disposicion = 0;
using Diferido = std::pair<Componente_t*, uint32_t>;
// Layout events waiting for the outermost layout pass to end, in order.
std::vector<Diferido>& diferidos()
{
    static std::vector<Diferido> lista;
    return lista;
}
// The rounds being served, innermost last.
std::vector<std::vector<Diferido>*>& rondas_en_curso()
{
    // A stack is needed because a handler in one round may finish a layout pass of its own, which
    // serves a new round inside the first.
    static std::vector<std::vector<Diferido>*> rondas;
    return rondas;
}

// Which places of a round hold the first event of their component and code.
// Sorting the places costs two allocations, where a set of the entries would
// cost one a box of the form that was laid out.
std::vector<bool> primeras_apariciones(const std::vector<Diferido>& ronda)
{
    std::vector<size_t> orden(ronda.size());
    std::iota(orden.begin(), orden.end(), size_t{0});
    std::sort(orden.begin(), orden.end(), [&ronda](size_t a, size_t b) {
        const Diferido& da = ronda[a];
        const Diferido& db = ronda[b];
        if (da.first != db.first)
            return std::less<const Componente_t*>()(da.first, db.first);
        if (da.second != db.second)
            return da.second < db.second;
        // The tie break on the place puts the earliest duplicate at the head of its group, which
        // is the one marked below.
        return a < b;
    });
    std::vector<bool> primera(ronda.size(), false);
    // For the round (A,1), (B,1), (A,1) with A sorting before B, orden is 0, 2, 1. Places 0 and 1
    // are marked and place 2 is not, since it equals its neighbour in sorted order.
    for (size_t k = 0; k < orden.size(); ++k)
        primera[orden[k]] = k == 0 || ronda[orden[k]] != ronda[orden[k - 1]];
    return primera;
}

// Takes over the parameter block even on failure: with a null handler the block is destroyed here,
// so the caller must not use it again.
Receptor_t* crea_receptor(TipoReceptor tipo, uint32_t evento, vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    if (manejador == nullptr) {
        REPORT_TEXT("(manejador) != NULL");
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = tipo;
    r->evento = evento;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

// Takes ownership of the receiver in every case. A null one is ignored quietly, because
// crea_receptor has already reported it; one of the wrong kind, or without a component, is
// deleted.
void anade_receptor(Componente_t* comp, Receptor_t* receptor, TipoReceptor esperado)
{
    if (receptor == nullptr)
        return;
    if (comp == nullptr || receptor->tipo != esperado) {
        REPORT_TEXT(comp == nullptr ? "(comp) != NULL" : "receptor of the kind this call takes");
        delete receptor;
        return;
    }
    comp->receptores.emplace_back(receptor);
    if (esperado == TipoReceptor::comp && receptor->evento == vk_evento::redimensionado)
        vk_avisa_tamano(comp);
}

// A child is hidden either because its parent says so or because it is a layer of a stacked layout
// whose own visible flag is off. A flag that is off under another kind of layout does not count
// here.
bool oculto_por_disposicion(const Componente_t* hijo)
{
    const Componente_t* padre = hijo->padre;
    if (padre != nullptr && padre->oculta_hijo(hijo))
        return true;
    return padre != nullptr && padre->disposicion != nullptr &&
           padre->disposicion->tipo().tipo == TipoDisposicion::capas && !hijo->visible_propio;
}

void recorre_mostrado(Componente_t* comp, const std::function<void(Componente_t*)>& f, bool hijos_primero,
                      bool solo_mostrado)
{
    if (comp == nullptr || comp->desconectado)
        return;
    if (!hijos_primero)
        f(comp);
    // Skipping a hidden child skips its whole subtree. The component the walk starts from is not
    // tested for being hidden, only for being disconnected.
    for (Componente_t* h : VkHijos(comp))
        if (!solo_mostrado || !oculto_por_disposicion(h))
            recorre_mostrado(h, f, hijos_primero, solo_mostrado);
    if (hijos_primero)
        f(comp);
}

// A hidden layer of an accept-only-visible layout takes no part in OK.
bool fuera_de_aceptacion(const Componente_t* comp)
{
    const Componente_t* padre = comp->padre;
    return padre != nullptr && padre->disposicion != nullptr && padre->disposicion->tipo().solo_capa_visible &&
           !comp->visible_propio;
}

} // namespace

bool vk_en_despacho()
{
    return profundidad_despacho > 0;
}

VkDespacho::VkDespacho()
{
    ++profundidad_despacho;
}

VkDespacho::~VkDespacho()
{
    // Pending components are destroyed before the re-layout, so that the layout does not place
    // those about to go. The depth is already zero while both run, so vk_en_despacho answers false
    // unless they dispatch again.
    if (--profundidad_despacho == 0) {
        vk_destruye_pendientes();
        vk_redispone_pendientes();
    }
}

// Layout passes.

void vk_disposicion_empieza()
{
    ++profundidad_disposicion;
}

// Only the end of the outermost pass serves the queue. The depth is zero by then, so a handler
// that lays out again opens a new outermost pass, and its end drains the queue before control
// returns to the round in progress.
void vk_disposicion_termina()
{
    if (--profundidad_disposicion > 0)
        return;
    while (!diferidos().empty()) {
        // Handlers may lay out again, which queues anew; serve in rounds.
        std::vector<Diferido> ronda;
        ronda.swap(diferidos());
        // Held for the whole round, so that destruction and re-layout requested by one handler
        // wait until the round's other events have run.
        Despacho despacho;
        // Once per component and code in a round, at its first place. A
        // component that dies meanwhile (a handler may run a modal dialog,
        // which destroys at once) is blanked out of the round.
        // Every place of a dead component is blanked, its first one too.
        const std::vector<bool> primera = primeras_apariciones(ronda);
        rondas_en_curso().push_back(&ronda);
        for (size_t i = 0; i < ronda.size(); ++i) {
            const auto [comp, codigo] = ronda[i];
            if (comp == nullptr || !primera[i])
                continue;
            vk_lanza(comp, TipoReceptor::comp, codigo);
        }
        rondas_en_curso().pop_back();
    }
}

void vk_lanza_tras_disposicion(Componente_t* comp, uint32_t codigo)
{
    // Outside a layout pass the event goes out at once; inside one it is queued, so its receivers
    // see the finished geometry instead of a half-placed tree.
    if (comp == nullptr || comp->desconectado)
        return;
    if (profundidad_disposicion > 0) {
        diferidos().emplace_back(comp, codigo);
        return;
    }
    vk_lanza(comp, TipoReceptor::comp, codigo);
}

// Blanks entries instead of erasing them, because vk_disposicion_termina walks its round by index
// next to a parallel vector of marks. Both the waiting queue and every round in progress must be
// covered, or a dead pointer would still be dispatched to.
void vk_olvida_diferidos(Componente_t* comp)
{
    auto olvida = [comp](std::vector<Diferido>& lista) {
        for (auto& d : lista)
            if (d.first == comp)
                d.first = nullptr;
    };
    olvida(diferidos());
    for (std::vector<Diferido>* ronda : rondas_en_curso())
        olvida(*ronda);
}

// A modal loop runs inside a handler, so the depth would otherwise never reach zero and nothing
// the loop defers would be served. The outer list of pending components is set aside, as the
// handlers further out may still be using them.
VkBucleModal::VkBucleModal() : profundidad_(profundidad_despacho)
{
    profundidad_despacho = 0;
    pendientes_.swap(vk_pendientes_destruccion());
}

VkBucleModal::~VkBucleModal()
{
    // Whatever the loop's own handlers left was served when they returned.
    vk_destruye_pendientes();
    // Restored only after the inner list has been emptied, so that the swap hands the outer list
    // back and leaves none of the loop's own components behind.
    profundidad_despacho = profundidad_;
    pendientes_.swap(vk_pendientes_destruccion());
}

// Receivers.

ReceptorAccion_t* rcpaccion_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    return crea_receptor(TipoReceptor::accion, 0, manejador, bloque);
}

ReceptorComp_t* rcpcomp_creaConDato(uint32_t evento, vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    return crea_receptor(TipoReceptor::comp, evento, manejador, bloque);
}

ReceptorItemSel_t* rcpitsel_creaConDato(uint32_t, vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    return crea_receptor(TipoReceptor::seleccion, 0, manejador, bloque);
}

void rcp_destruye(Receptor_t** receptor)
{
    if (receptor == nullptr)
        return;
    delete *receptor;
    *receptor = nullptr;
}

void comp_anadeReceptorAccion(Componente_t* comp, ReceptorAccion_t* receptor)
{
    anade_receptor(comp, receptor, TipoReceptor::accion);
}

void comp_anadeReceptorComp(Componente_t* comp, ReceptorComp_t* receptor)
{
    anade_receptor(comp, receptor, TipoReceptor::comp);
}

void comp_anadeReceptorSeleccion(Componente_t* comp, ReceptorItemSel_t* receptor)
{
    anade_receptor(comp, receptor, TipoReceptor::seleccion);
}

// Adds to a list and does not replace what is there: with several functions attached, each has to
// return CIERTO for vk_valida_arbol to pass the component. The block is taken over here too, even
// when the call is refused.
void comp_setFuncionSePuedeFinalizar(Componente_t* comp, vk_func_se_puede_finalizar_t funcion,
                                     bloque_parametros_t* bloque)
{
    if (comp == nullptr || funcion == nullptr) {
        REPORT_TEXT(comp == nullptr ? "(comp) != NULL" : "(funcion) != NULL");
        qzarspy_bloque_destruye(&bloque);
        return;
    }
    comp->finalizar.push_back({funcion, bloque});
}

// Event accessors.

Componente_t* evtaccion_getComponente(Evento_t* evento)
{
    return evento != nullptr ? evento->componente : nullptr;
}

// Stops the remaining receivers of the component being served. Each vk_lanza builds its own event,
// so the mark does not carry over to parents or children.
void evtaccion_noContinuarEncadenamiento(Evento_t* evento)
{
    if (evento != nullptr)
        evento->parar = true;
}

Componente_t* evtcomp_getComponente(Evento_t* evento)
{
    return evtaccion_getComponente(evento);
}

uint32_t evtcomp_getEvento(Evento_t* evento)
{
    return evento != nullptr ? evento->codigo : 0;
}

Componente_t* evtitsel_getComponente(Evento_t* evento)
{
    return evtaccion_getComponente(evento);
}

void evtitsel_noContinuarEncadenamiento(Evento_t* evento)
{
    evtaccion_noContinuarEncadenamiento(evento);
}

Dialogo_t* dialogo_getDialogoAccion(Evento_t* evento)
{
    return evento != nullptr ? vk_dialogo_de(evento->componente) : nullptr;
}

Dialogo_t* dialogo_getDialogoSeleccion(Evento_t* evento)
{
    return dialogo_getDialogoAccion(evento);
}

// Dispatch.

void vk_lanza(Componente_t* comp, TipoReceptor tipo, uint32_t codigo)
{
    if (comp == nullptr || comp->desconectado)
        return;
    VkDespacho despacho;
    Evento_t evento{comp, codigo, false};
    // Receivers added while these run wait for the next event.
    const size_t n = comp->receptores.size();
    // The second bound covers a handler that shortens the list. Reading the list by index on each
    // turn also keeps the loop valid if adding a receiver reallocates the vector.
    for (size_t i = 0; i < n && i < comp->receptores.size(); ++i) {
        Receptor_t* r = comp->receptores[i].get();
        // The code is compared only for component and mouse receivers. Action and selection
        // receivers run whatever the code is, and their creators store 0 for it.
        if (r->tipo != tipo || ((tipo == TipoReceptor::comp || tipo == TipoReceptor::raton) && r->evento != codigo))
            continue;
        r->manejador(&evento, r->bloque);
        if (evento.parar)
            break;
    }
}

void vk_lanza_en_arbol(Componente_t* comp, uint32_t codigo, bool hijos_primero, bool solo_mostrado)
{
    VkDespacho despacho;
    recorre_mostrado(
        comp, [codigo](Componente_t* c) { vk_lanza(c, TipoReceptor::comp, codigo); }, hijos_primero, solo_mostrado);
}

void vk_notifica_cambio(Componente_t* comp)
{
    // Changes are dropped while a tree is being accepted or its dialog is under construction,
    // since values set by the program at those moments are not edits by the user.
    if (comp == nullptr || aceptando > 0)
        return;
    Dialogo_t* d = vk_dialogo_de(comp);
    if (d == nullptr || d->construyendo || d->aceptando)
        return;
    VkDespacho despacho;
    vk_dialogo_cambio_datos(d);
    // The dialog is told first, then the component and each of its ancestors in turn, so a
    // receiver on a panel hears of changes in anything below it.
    for (Componente_t* c = comp; c != nullptr; c = c->padre)
        vk_lanza(c, TipoReceptor::comp, vk_evento::cambio_datos);
}

void comp_seHaProducidoCambio(Componente_t* comp, Componente_t*)
{
    vk_notifica_cambio(comp);
}

void velkit_procesa_cambio_datos(Componente_t* comp)
{
    vk_notifica_cambio(comp);
}

// The accept road.

bool vk_valida_arbol(Componente_t* raiz, bool avisa)
{
    bool ok = true;
    std::function<void(Componente_t*)> valida = [&](Componente_t* c) {
        // An exempt or hidden-layer component returns before its children are visited, so its
        // whole subtree goes unchecked. Once ok is false the rest of the walk falls through here,
        // and at most one message is shown.
        if (!ok || c == nullptr || c->desconectado || !c->analizable || fuera_de_aceptacion(c))
            return;
        // An open editor must hand over its text first, or the check would look at the old value.
        c->confirma_editor();
        Rechazo rechazo;
        if (!c->valida(rechazo)) {
            ok = false;
            if (avisa) {
                if (QWidget* w = vk_widget_si_tiene(c))
                    w->setFocus(Qt::OtherFocusReason);
                const std::u16string texto = rechazo.mensaje.toStdU16String();
                dlgavis_aviso_u(vk_dialogo_de(c), texto.c_str());
            }
            return;
        }
        // Reached only when the component's own value is valid. A refusal here shows no message
        // from this walk, whatever avisa says; the children are checked afterwards.
        for (auto& f : c->finalizar) {
            if (f.funcion(f.bloque) != CIERTO) {
                ok = false;
                return;
            }
        }
        for (Componente_t* h : VkHijos(c))
            valida(h);
    };
    VkDespacho despacho;
    valida(raiz);
    return ok;
}

void vk_acepta_arbol(Componente_t* raiz, bool incluye_raiz, bool lanza_evento)
{
    if (raiz == nullptr)
        return;
    // Mutes vk_notifica_cambio. The inner scope closes before the counter drops, so destruction
    // and re-layout served by the dispatch guard are muted as well.
    ++aceptando;
    {
        VkDespacho despacho;
        // Bound controls write, then accept receivers run, children first.
        std::function<void(Componente_t*, bool)> escribe = [&](Componente_t* c, bool es_raiz) {
            if (c->desconectado || (!es_raiz && fuera_de_aceptacion(c)))
                return;
            if (!es_raiz || incluye_raiz) {
                Rechazo rechazo;
                // An exempt subtree writes only what is valid.
                if (c->analizable || c->valida(rechazo))
                    c->escribe();
            }
            for (Componente_t* h : VkHijos(c))
                escribe(h, false);
        };
        // The whole tree is written before the first receiver runs, so a receiver may read the
        // variable of any accepted control, also one that comes later in the tree.
        escribe(raiz, true);
        if (lanza_evento) {
            std::function<void(Componente_t*, bool)> acepta = [&](Componente_t* c, bool es_raiz) {
                if (c->desconectado || (!es_raiz && fuera_de_aceptacion(c)))
                    return;
                for (Componente_t* h : VkHijos(c))
                    acepta(h, false);
                if (!es_raiz || incluye_raiz) {
                    // Copies go out just before the component's own receivers, which therefore
                    // find the caller's data up to date. With lanza_evento false the copies are
                    // not written.
                    vk_copias_escribe(c);
                    vk_lanza(c, TipoReceptor::comp, vk_evento::aceptado);
                }
            };
            acepta(raiz, true);
        }
    }
    --aceptando;
}

void comp_aceptaDatosComponente(Componente_t* comp)
{
    vk_acepta_arbol(comp, true, true);
}

void comp_aceptaDatosComponenteSinValidar(Componente_t* comp)
{
    vk_acepta_arbol(comp, true, true);
}

void comp_AceptaDatosComponenteHijosSinValidar(Componente_t* comp)
{
    vk_acepta_arbol(comp, false, true);
}

qzbool comp_seAceptaDatosComponente(Componente_t* comp)
{
    if (comp == nullptr)
        return FALSO;
    // Every child must pass before any is written, so a refusal leaves the variables untouched by
    // this call. The component's own check and finalize functions are not run, unlike in
    // comp_seAceptaDatosComponenteParaCerrar. The walk uses a copy of the list because validation
    // runs outside functions that could change it.
    for (Componente_t* h : std::vector<Componente_t*>(comp->hijos))
        if (!vk_valida_arbol(h, true))
            return FALSO;
    vk_acepta_arbol(comp, false, true);
    return CIERTO;
}

qzbool comp_seAceptaDatosComponenteParaCerrar(Componente_t* comp)
{
    if (comp == nullptr || !vk_valida_arbol(comp, true))
        return FALSO;
    vk_acepta_arbol(comp, true, true);
    return CIERTO;
}

// Working copies.

DatoAsociado_t* nousar_CreaDatoAsociado(Panel_t* panel, void** dato, vk_func_crea_vacio_t crea_vacio,
                                        vk_func_copia_dato_t copia, vk_func_destruye_dato_t destruye,
                                        vk_func_compara_dato_t iguales)
{
    REQUIRE_TEXT_OR(panel != nullptr && dato != nullptr && copia != nullptr && destruye != nullptr,
                    "(panel) != NULL && (dato) != NULL && copy and destroy functions", nullptr);
    // An empty source gives an empty working object when crea_vacio is supplied and null
    // otherwise. The panel keeps the working copy, so the returned pointer must not be freed by
    // the caller.
    void* trabajo = *dato != nullptr ? copia(*dato) : (crea_vacio != nullptr ? crea_vacio() : nullptr);
    panel->copias.push_back({dato, trabajo, copia, destruye, iguales});
    return static_cast<DatoAsociado_t*>(trabajo);
}

// Gives the caller a fresh copy and keeps the working one, so that a dialog can be accepted more
// than once. When the two compare equal the caller's pointer stays the same; without a compare
// function it is replaced each time.
void vk_copias_escribe(Componente_t* comp)
{
    for (auto& c : comp->copias) {
        if (c.iguales != nullptr && *c.dato != nullptr && c.copia != nullptr && c.iguales(*c.dato, c.copia) == CIERTO)
            continue;
        if (*c.dato != nullptr)
            c.destruye(c.dato);
        *c.dato = c.copia != nullptr ? c.copia_fn(c.copia) : nullptr;
    }
}

void vk_copias_libera(Componente_t* comp)
{
    for (auto& c : comp->copias)
        if (c.copia != nullptr)
            c.destruye(&c.copia);
    comp->copias.clear();
}

// Re-layout.

void comp_bloquea_redisponer(qzbool bloquear)
{
    // Lifting the lock does not lay anything out by itself. The caller has to ask
    // comp_hay_que_redisponer_tras_desbloquear and request the layout.
    redisposicion_bloqueada = bloquear == CIERTO;
}

qzbool comp_hay_que_redisponer_tras_desbloquear()
{
    return redisposicion_pendiente ? CIERTO : FALSO;
}

uint64_t comp_num_redisposiciones()
{
    return num_redisposiciones;
}

void vk_pide_redisposicion(Componente_t* comp)
{
    Dialogo_t* d = vk_dialogo_de(comp);
    if (redisposicion_bloqueada) {
        redisposicion_pendiente = true;
        return;
    }
    if (d == nullptr)
        return;
    // Laying out in the middle of a handler could move or resize what it is working on, so the
    // wish is noted on the dialog and left for the end of the outermost dispatch.
    if (vk_en_despacho()) {
        d->quiere_redisponer = true;
        return;
    }
    vk_redispone_dialogo(d);
}

void comp_redisponeDialogoComponente(Componente_t* comp, uint32_t)
{
    if (redisposicion_bloqueada) {
        redisposicion_pendiente = true;
        return;
    }
    redisposicion_pendiente = false;
    Dialogo_t* d = vk_dialogo_de(comp);
    if (d == nullptr)
        return;
    if (vk_en_despacho())
        d->quiere_redisponer = true;
    else
        vk_redispone_dialogo(d);
}

void comp_marca_hay_que_disponerHijos_otra_vez()
{
    Dialogo_t* d = vk_dialogo_activo();
    if (d == nullptr)
        return;
    if (vk_en_despacho())
        d->quiere_redisponer = true;
    else
        vk_redispone_dialogo(d);
}

void Componente_t::redispone()
{
    if (disposicion == nullptr)
        return;
    // A layout installed on a widget fills that widget's whole rectangle; one without a widget
    // places its contents again within the room it already has.
    if (disposicion->parentWidget() != nullptr)
        disposicion->setGeometry(disposicion->parentWidget()->rect());
    else if (sin_widget)
        disposicion->recoloca();
}

void comp_redisponeComponente(Componente_t* comp)
{
    REQUIRE_NOT_NULL(comp);
    // Parents first, so that each panel is placed within its new room; the
    // dialog learns the component's new wishes on its next layout.
    vk_disposicion_empieza();
    vk_recorre(comp, [](Componente_t* c) {
        if (c->desconectado)
            return;
        // Qt layouts may skip the work when given the rectangle they already hold, so the cached
        // sizes must be dropped before redispone.
        if (c->disposicion != nullptr)
            c->disposicion->invalidate();
        c->redispone();
    });
    vk_disposicion_termina();
    vk_actualiza_geometria(comp);
}

// Also clears the pending mark, since a layout that has been counted answers any request held back
// by the lock.
void vk_cuenta_redisposicion()
{
    ++num_redisposiciones;
    redisposicion_pendiente = false;
}
