// Destruction: events, then data children first, then the records; and
// components destroyed from inside their own handlers.
#include "tests/host/toolkit/toolkit_test.h"

using namespace tktest;

namespace {

// Logs events and releases of tied data while components are destroyed, then compares the whole
// log with an expected order. arbol gives each component a listener and a Testigo, so a single log
// shows both phases. The later tests replace a panel or end a dialog from inside a handler and
// check that the running dispatch finishes first. The Log is a local of the test whose address the
// handlers hold, so it must outlive the tree.
class Destruction : public vktest::Fixture
{
};

// Tied to a component: on release it logs its owner, whose handle and parent
// must still answer.
struct Testigo
{
    Log* log;
    Componente_t* dueno;
};

// Release callback: it gets the address of the stored pointer, so it can delete the Testigo and
// clear the pointer too.
void libera_testigo(void** dato)
{
    auto* t = static_cast<Testigo*>(*dato);
    // Null for the root, whose entry is therefore "free raiz" with no " in " part.
    const Componente_t* padre = comp_getPadre(t->dueno);
    t->log->push_back(std::string("free ") + comp_getNombre(t->dueno) +
                      (padre != nullptr ? std::string(" in ") + comp_getNombre(comp_getPadre(t->dueno)) : ""));
    delete t;
    *dato = nullptr;
}

// raiz holds a and b, and a holds x. With that shape a depth-first walk (a, x, b) differs from one
// level by level (a, b, x).
Panel_t* arbol(Log& log)
{
    Componente_t* x = comp(bloque("x", 1, 1));
    Panel_t* a = panel_con("a", {x});
    Componente_t* b = comp(bloque("b", 1, 1));
    Panel_t* raiz = panel_con("raiz", {comp(a), b});
    for (Componente_t* c : {x, comp(a), b, comp(raiz)}) {
        escucha(c, log, {vk_evento::ocultado, vk_evento::destruido});
        // The component takes over the new Testigo; libera_testigo is what deletes it.
        comp_destruyeDato(c, "testigo", new Testigo{&log, c}, libera_testigo);
    }
    return raiz;
}

// 3 is ocultado and 12 is destruido. Each event runs through the whole tree parent first, and the
// 12s start only after the last 3. The releases then go the other way, x before a, and raiz last.
const Log orden = {"raiz:3",         "a:3",      "x:3",  "b:3",         "raiz:12",
                   "a:12",           "x:12",     "b:12", "free x in a", "free a in raiz",
                   "free b in raiz", "free raiz"};

TEST_F(Destruction, RaisesThreeThenTwelveThenReleasesChildrenFirst)
{
    Log log;
    Componente_t* raiz = comp(arbol(log));
    comp_destruye(&raiz);
    EXPECT_EQ(log, orden);

    log.clear();
    vktest::run_dialog(arbol(log), [&](vktest::User& u) {
        log.clear();
        u.press_cancel();
    });
    // raiz:2 is not part of the destruction order; without it the same list serves with and
    // without a dialog.
    log.erase(std::remove(log.begin(), log.end(), "raiz:2"), log.end());
    EXPECT_EQ(log, orden);
}

// Runs as the action of a component that lives inside the content being replaced, so the caller is
// still in use when this returns.
void reemplaza(Evento_t*, Panel_t* dinamico, Log* log)
{
    Panel_t* nuevo = panel_con("nuevo", {comp(bloque("n", 1, 1))});
    panel_cambia_panel_dinamico(dinamico, nuevo);
    // Detached at once: the old content no longer counts.
    log->push_back("children " + std::to_string(comp_getNumHijos(comp(dinamico))) + " " +
                   comp_getNombre(comp_getHijo(comp(dinamico), 0)));
}

TEST_F(Destruction, APanelReplacedFromItsOwnHandlerGoesWhenTheDispatchReturns)
{
    Log log;
    Panel_t* dinamico = panel_crea_dinamico("dinamico");
    Componente_t* check = check_creaSinDato_u("check", u"Replace");
    Componente_t* b = boton<reemplaza>("b", dinamico, &log);
    // Second action on the same button: it must still run after the first has detached the panel
    // that holds b.
    vk::on_action<anota_accion>(b, &log, "after");
    Panel_t* viejo = panel_con("viejo", {b, check});
    vk::on_action<reemplaza>(check, dinamico, &log);
    escucha(comp(viejo), log, {vk_evento::ocultado, vk_evento::destruido});
    panel_cambia_panel_dinamico(dinamico, viejo);
    vktest::run_dialog(panel_con("raiz", {comp(dinamico)}), [&](vktest::User& u) {
        log.clear();
        u.click("b");
        // The old panel's events come after "after:action", so it is destroyed once both actions
        // have returned.
        EXPECT_EQ(log, (Log{"children 1 nuevo", "after:action", "viejo:3", "viejo:12"}));
        EXPECT_EQ(u.try_find("b"), nullptr);
        u.press_ok();
    });

    // A check raises several events for one click; its own action may destroy it.
    Panel_t* otro = panel_crea_dinamico("dinamico");
    Componente_t* c2 = check_creaSinDato_u("check", u"Replace");
    vk::on_action<reemplaza>(c2, otro, &log);
    panel_cambia_panel_dinamico(otro, panel_con("viejo", {c2}));
    vktest::run_dialog(panel_con("raiz", {comp(otro)}), [&](vktest::User& u) {
        u.click("check");
        EXPECT_EQ(u.try_find("check"), nullptr);
        u.press_ok();
    });
}

// Ends the dialog with 1, the accepting answer, and then asks its component for the name, which
// must still work.
void termina_y_sigue(Evento_t* e, Log* log)
{
    dlgokcan_finalizar(dialogo_getDialogoAccion(e), 1);
    log->push_back(std::string("still ") + comp_getNombre(evtaccion_getComponente(e)));
}

TEST_F(Destruction, ADialogEndedFromItsOwnHandlerOutlivesTheHandler)
{
    Log log;
    Componente_t* b = boton<termina_y_sigue>("b", &log);
    vk::on_action<anota_accion>(b, &log, "b");
    escucha(b, log, {vk_evento::destruido});
    const auto r = vktest::run_dialog(panel_con("raiz", {b}), [&](vktest::User& u) { u.click("b"); });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(log, (Log{"still b", "b:action", "b:12"}));
}

} // namespace
