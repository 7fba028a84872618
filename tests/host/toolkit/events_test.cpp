// Receivers and the events the toolkit raises, and the re-layout switch.
#include "tests/host/toolkit/toolkit_test.h"

#include "platform/velkit/dialogo.h"

using namespace tktest;

namespace {

// Drives buttons, a check box and nested panels in a running dialog and compares what their
// listeners log. `escucha` notes an event as the component's name and the event's number, so the
// order of entries in a Log is the order of delivery. Handlers take their data as typed arguments
// given on attaching. The last tests compare comp_num_redisposiciones before and after a change,
// to tell how many layouts it cost.
class Events : public vktest::Fixture
{
};

// The message box opens while the chain is halfway, so the test shows that the chain goes on with
// `para` once the box closes.
void primero(Evento_t* e, Log* log)
{
    log->push_back("first");
    dlgavis_informacion_u(dialogo_getDialogoAccion(e), u"inside a handler");
}

void para(Evento_t* e, Log* log)
{
    log->push_back("stops");
    evtaccion_noContinuarEncadenamiento(e);
}

void nunca(Evento_t*, Log* log)
{
    log->push_back("never");
}

// Kept at namespace scope because the receiver below takes no data pointer; the test sets it to 0
// first, as it outlives a run.
int llamadas_sin_bloque = 0;

void sin_bloque(Evento_t*)
{
    ++llamadas_sin_bloque;
}

TEST_F(Events, ReceiversRunInOrderUntilOneStopsTheChain)
{
    Log log;
    Componente_t* b = boton<sin_bloque>("b");
    vk::on_action<primero>(b, &log);
    vk::on_action<para>(b, &log);
    vk::on_action<nunca>(b, &log);
    llamadas_sin_bloque = 0;
    vktest::run_dialog(panel_con("raiz", {b}), [&](vktest::User& u) {
        // Announced before the click, since the box opens while the click is still being handled.
        u.expect_message("inside a handler");
        u.click("b");
        EXPECT_EQ(log, (Log{"first", "stops"}));
        EXPECT_EQ(llamadas_sin_bloque, 1);
        u.press_cancel();
    });
}

// Logs the state found at the moment of the action, which proves that the tick is set before the
// receiver runs.
void ve_marcado(Evento_t* e, Log* log)
{
    log->push_back(comp_estaMarcado(evtaccion_getComponente(e)) == CIERTO ? "action sees ticked"
                                                                          : "action sees unticked");
}

TEST_F(Events, ACheckRaisesItsStateThenTheActionOnlyForTheUser)
{
    using namespace vk_evento;
    Log log;
    Componente_t* check = check_creaSinDato_u("check", u"Basement");
    Panel_t* raiz = panel_con("raiz", {check});
    escucha(check, log, {marcado, desmarcado, cambio_datos});
    escucha(comp(raiz), log, {cambio_datos});
    vk::on_action<ve_marcado>(check, &log);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        u.click("check");
        EXPECT_EQ(log, (Log{"check:17", "action sees ticked", "check:20", "raiz:20"}));
        log.clear();
        // Set from code, the state raises its own event 18, but no action and no data change;
        // setting the same value again raises nothing.
        comp_setMarcado(check, FALSO);
        EXPECT_EQ(log, (Log{"check:18"}));
        log.clear();
        comp_setMarcado(check, FALSO);
        EXPECT_TRUE(log.empty());
        u.press_cancel();
    });
}

void avisa_cambio(Evento_t*, Componente_t* c)
{
    velkit_procesa_cambio_datos(c);
}

TEST_F(Events, ADataChangeRisesOnceThroughTheAncestorsNeverWhileBuildingOrAccepting)
{
    using namespace vk_evento;
    Log log;
    Componente_t* control = comp(bloque("control", 5, 5));
    Componente_t* hermano = comp(bloque("hermano", 5, 5));
    Panel_t* medio = panel_con("medio", {control, hermano});
    Panel_t* raiz = panel_con("raiz", {comp(medio), boton<avisa_cambio>("cambia", control)});
    for (Componente_t* c : {control, hermano, comp(medio), comp(raiz)})
        escucha(c, log, {cambio_datos});
    // While the dialog is built and while it accepts, changes are no news.
    vk::on_event<avisa_cambio>(comp(raiz), mostrado, control);
    // Both handlers report a change at a moment when it must go unheard, so the log is expected
    // empty after opening and after accepting.
    vk::on_event<avisa_cambio>(comp(raiz), aceptado, control);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        EXPECT_TRUE(log.empty());
        u.click("cambia");
        // The change climbs from the control to the root. `hermano` listens too and stays out of
        // the log, as siblings are not on the path.
        EXPECT_EQ(log, (Log{"control:20", "medio:20", "raiz:20"}));
        log.clear();
        u.press_ok();
    });
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, OpeningShowsEveryComponentButHiddenLayersThenTellsOnce)
{
    using namespace vk_evento;
    Log log;
    Componente_t* x = comp(bloque("x", 5, 5));
    Componente_t* y = comp(bloque("y", 5, 5));
    Componente_t* oculto = comp(bloque("oculto", 5, 5));
    comp_setVisible(oculto, FALSO);
    Panel_t* capa0 = panel_con("capa0", {x});
    Panel_t* capa1 = panel_con("capa1", {y});
    Panel_t* capas = panel_con("capas", {comp(capa0), comp(capa1)}, dispcapa_creaDisposicionEnCapas());
    Panel_t* raiz = panel_con("raiz", {oculto, comp(capas)});
    for (Componente_t* c : {x, y, oculto, comp(capa0), comp(capa1), comp(capas), comp(raiz)})
        escucha(c, log, {ocultado, mostrado, dialogo_abierto});
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        // Parents come before children. `oculto` gets event 4 although it is hidden, while `capa1`
        // and `y`, in the layer not on show, get none; event 10 closes the list, once, at the
        // root.
        EXPECT_EQ(log, (Log{"raiz:4", "oculto:4", "capas:4", "capa0:4", "x:4", "raiz:10"}));
        log.clear();
        dispcapa_muestraCapa(capas, 1);
        // Sorted because the test does not fix whether hiding or showing comes first; it fixes who
        // hears which.
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (Log{"capa0:3", "capa1:4", "x:3", "y:4"}));
        log.clear();
        u.press_cancel();
    });
}

void activa(Evento_t*, Componente_t* c)
{
    comp_setActivo(c, CIERTO);
}

TEST_F(Events, EnablingAnAncestorTellsItsSubtree)
{
    Log log;
    Componente_t* hoja = comp(bloque("hoja", 5, 5));
    Panel_t* padre = panel_con("padre", {hoja});
    Panel_t* raiz = panel_con("raiz", {comp(padre), boton<activa>("activa", comp(padre))});
    escucha(hoja, log, {vk_evento::activado});
    escucha(comp(padre), log, {vk_evento::activado});
    escucha(comp(raiz), log, {vk_evento::activado});
    // Disabling the parent is enough to disable `hoja`; the button sits outside `padre`, so it can
    // still be clicked.
    comp_setActivo(comp(padre), FALSO);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("hoja"));
        u.click("activa");
        EXPECT_EQ(log, (Log{"padre:15", "hoja:15"}));
        EXPECT_TRUE(u.enabled("hoja"));
        u.press_cancel();
    });
}

// Re-layout.

void oculta_varios(Evento_t*, Panel_t* p)
{
    // Each child hidden asks for a layout of its own; with three children the counter must still
    // rise by 1.
    for (uint32_t i = 0; i < comp_getNumHijos(comp(p)); ++i)
        comp_set_visible_and_resize(comp_getHijo(comp(p), i), FALSO);
}

TEST_F(Events, ManyResizingChangesInOneHandlerCostOneLayout)
{
    Panel_t* varios = panel_con("varios", {comp(bloque("a", 5, 5)), comp(bloque("b", 5, 5)), comp(bloque("c", 5, 5))});
    vktest::run_dialog(panel_con("raiz", {comp(varios), boton<oculta_varios>("oculta", varios)}), [&](vktest::User& u) {
        // Read once the dialog is open, so the layouts of opening it are left out.
        const uint64_t antes = comp_num_redisposiciones();
        u.click("oculta");
        EXPECT_EQ(comp_num_redisposiciones(), antes + 1);
        EXPECT_EQ(u.geometry("varios").height(), 0);
        u.press_cancel();
    });
}

TEST_F(Events, TheSwitchBlocksLayoutAndTheWishSurvivesUnblocking)
{
    Componente_t* a = comp(bloque("a", 5, 5));
    vktest::run_dialog(panel_con("raiz", {a, comp(bloque("b", 5, 5))}), [&](vktest::User& u) {
        const uint64_t antes = comp_num_redisposiciones();
        comp_bloquea_redisponer(CIERTO);
        comp_set_visible_and_resize(a, FALSO);
        comp_redisponeDialogoComponente(a, 0);
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        comp_bloquea_redisponer(FALSO);
        // Unblocking lays nothing out; the wish stays noted until the next request, which costs
        // one layout for both blocked calls and clears it.
        EXPECT_EQ(comp_hay_que_redisponer_tras_desbloquear(), CIERTO);
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        comp_redisponeDialogoComponente(a, 0);
        EXPECT_EQ(comp_num_redisposiciones(), antes + 1);
        EXPECT_EQ(comp_hay_que_redisponer_tras_desbloquear(), FALSO);
        EXPECT_EQ(relativa(u, "b", "raiz").top(), 0);
        u.press_cancel();
    });
}

void alterna(Evento_t*, Componente_t* c)
{
    comp_set_visible_and_resize(c, comp_esVisibleCompSinMirarPadres(c) == CIERTO ? FALSO : CIERTO);
}

void abre_hijo(Evento_t* e, int*)
{
    Componente_t* a = comp(bloque("a", 10, 10));
    Panel_t* hijo = panel_con("hijo", {a, comp(bloque("b", 10, 10)), boton<alterna>("alterna", a)});
    dlgokcan_lanza_u("hijo", dialogo_getDialogoAccion(e), u"child", hijo, FALSO, 0);
}

TEST_F(Events, ADialogOpenedFromAHandlerLaysItselfOut)
{
    int nada = 0;
    vktest::run_dialog(panel_con("raiz", {boton<abre_hijo>("abre", &nada)}), [&](vktest::User& u) {
        u.expect_dialog([](vktest::User& hijo) {
            // `a` is 10 high, so `b` starts at 10; once `a` is hidden, `b` moves up to 0 for the
            // price of one layout.
            EXPECT_EQ(relativa(hijo, "b", "hijo").top(), 10);
            const uint64_t antes = comp_num_redisposiciones();
            hijo.click("alterna");
            EXPECT_EQ(comp_num_redisposiciones(), antes + 1);
            EXPECT_EQ(relativa(hijo, "b", "hijo").top(), 0);
            hijo.press_ok();
        });
        u.click("abre");
        u.press_cancel();
    });
}

} // namespace
