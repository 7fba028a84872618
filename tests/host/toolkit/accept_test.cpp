// The accept road, cancelling, the subtree accept calls, working copies and
// the bound edits.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"

#include "platform/qzarstr.h"

#include <QDialog>

using namespace tktest;

namespace {

// Drives dialogs through a simulated user to pin down what accepting and cancelling do to bound
// variables and receivers. An accept checks first, then writes the variables, then raises the
// accepted event from children to parents; a refusal stops it before any write and leaves the
// dialog open. The logs hold a component's name and an event number, where 0 is accepted and 2 is
// cancelled. The same order is then followed through accept calls limited to a subtree, working
// copies that replace an object on accept, and edits bound to numbers and texts.
class Accept : public vktest::Fixture
{
};

TEST_F(Accept, TheFirstRefusalKeepsTheDialogOpenAndWritesNothing)
{
    uint32_t a = 5, b = 5;
    const auto r = vktest::run_dialog(panel_con("raiz", {edit_numero("a", &a, 0, 10), edit_numero("b", &b, 0, 10)}),
                                      [&](vktest::User& u) {
                                          u.type("a", "7");
                                          u.type("b", "50");
                                          // The message has to be announced before the press,
                                          // because it opens while press_ok is still running.
                                          u.expect_message("must lie between 0 and 10");
                                          u.press_ok();
                                          // The 7 typed in the first edit is valid, yet it is not
                                          // written, because the second edit refuses.
                                          EXPECT_EQ(a, 5u);
                                          EXPECT_EQ(u.text("b"), "50");
                                          u.type("b", "3");
                                          u.press_ok();
                                      });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(a, 7u);
    EXPECT_EQ(b, 3u);
}

// Reads the number held by the edit. The bound variable would not do, since it keeps its old value
// until all checks have passed.
qzbool hasta_cinco(Componente_t* edit, int* llamadas)
{
    ++*llamadas;
    return editulon_getNumero(editulon_getEditULong(edit)) <= 5 ? CIERTO : FALSO;
}

TEST_F(Accept, CanFinishChecksSeeWhatIsTyped)
{
    uint32_t a = 1, b = 1;
    int llamadas = 0;
    Componente_t* eb = edit_numero("b", &b, 0, 10);
    vk::can_finish<hasta_cinco>(eb, eb, &llamadas);
    const auto r = vktest::run_dialog(panel_con("raiz", {edit_numero("a", &a, 0, 10), eb}), [&](vktest::User& u) {
        u.type("a", "2");
        u.type("b", "8");
        u.press_ok();
        // 8 lies within the edit's own range of 0 to 10, so the refusal comes from hasta_cinco
        // alone. The check runs once for each press of OK.
        EXPECT_EQ(llamadas, 1);
        EXPECT_EQ(a, 1u);
        u.type("b", "4");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(llamadas, 2);
    EXPECT_EQ(b, 4u);
}

void lee_variable(Evento_t*, Log* log, uint32_t* dato)
{
    log->push_back("root sees " + std::to_string(*dato));
}

TEST_F(Accept, ChildrenHearOfItBeforeParentsAfterEveryVariableIsWritten)
{
    // The log is declared before the dialog runs because the receivers keep its address.
    Log log;
    uint32_t n = 1;
    Componente_t* e = edit_numero("e", &n, 0, 10);
    Panel_t* medio = panel_con("medio", {e});
    Panel_t* raiz = panel_con("raiz", {comp(medio), comp(bloque("hermano", 1, 1))});
    // This receiver is attached before the one escucha adds to the same panel, and the expected
    // log has them in that order. It reads 9, so the edit's variable was written before the root
    // heard of the accept.
    vk::on_event<lee_variable>(comp(raiz), vk_evento::aceptado, &log, &n);
    for (Componente_t* c : {e, comp(medio), comp(raiz)})
        escucha(c, log, {vk_evento::aceptado});
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        u.type("e", "9");
        u.press_ok();
    });
    EXPECT_EQ(log, (Log{"e:0", "medio:0", "root sees 9", "raiz:0"}));
}

// Hidden and disabled components take part; an exempt subtree does not.
struct CasoParticipa
{
    const char* nombre;
    // The test library finds this by argument lookup and prints the name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const CasoParticipa& caso, std::ostream* os) { *os << caso.nombre; }
    void (*prepara)(Componente_t* edit);
    bool refusa;
};

void deshabilita(Componente_t* c)
{
    comp_setActivo(c, FALSO);
}

void oculta(Componente_t* c)
{
    comp_setVisible(c, FALSO);
}

void oculta_sin_espacio(Componente_t* c)
{
    comp_set_visible_and_resize(c, FALSO);
}

// Exempts the parent, not the edit, so the setting covers everything under that panel. The edit
// must already be in a panel when this is called.
void exime(Componente_t* c)
{
    comp_set_analizable_al_finalizar(comp_getPadre(c), FALSO);
}

class Takes : public vktest::Fixture, public ::testing::WithParamInterface<CasoParticipa>
{
};

TEST_P(Takes, PartInTheAcceptRoad)
{
    // Out of range from the start; the person cannot reach the field.
    uint32_t fuera = 50;
    uint32_t valido = 1;
    Componente_t* edit = edit_numero("fuera", &fuera, 0, 10);
    Componente_t* otro = edit_numero("valido", &valido, 0, 10);
    // Sets the edit from code and leaves the bound variable at 1. A final value of 3 therefore
    // shows that the accept wrote it.
    editulon_setNumero(editulon_getEditULong(otro), 3);
    Panel_t* grupo = panel_con("grupo", {edit, otro});
    // The preparation comes after the group is built, because exime needs the parent. It exempts
    // the same group twice, which changes nothing.
    GetParam().prepara(edit);
    GetParam().prepara(otro);
    const auto r = vktest::run_dialog(panel_con("raiz", {comp(grupo)}), [&](vktest::User& u) {
        // A field that is disabled or hidden still refuses the accept, so the only way out of the
        // dialog is to cancel.
        if (GetParam().refusa)
            u.expect_message("must lie between 0 and 10");
        u.press_ok();
        if (GetParam().refusa)
            u.press_cancel();
    });
    EXPECT_EQ(r.accepted, !GetParam().refusa);
    EXPECT_EQ(fuera, 50u);
    // Exempting a subtree lifts the check but not the write: the edit set to 3 still reaches its
    // variable.
    EXPECT_EQ(valido, GetParam().refusa ? 1u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Accept, Takes,
                         ::testing::Values(CasoParticipa{"Disabled", deshabilita, true},
                                           CasoParticipa{"Hidden", oculta, true},
                                           CasoParticipa{"HiddenWithoutRoom", oculta_sin_espacio, true},
                                           CasoParticipa{"ExemptSubtree", exime, false}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// Each case is one way for the person to leave without accepting, held as a pointer to a member of
// the simulated user.
struct CasoCancela
{
    const char* nombre;
    friend void PrintTo(const CasoCancela& caso, std::ostream* os) { *os << caso.nombre; }
    void (vktest::User::*accion)();
};

class Cancelling : public vktest::Fixture, public ::testing::WithParamInterface<CasoCancela>
{
};

uint32_t lanza_aceptado(Panel_t* p)
{
    return dlgokcan_lanzaDialogoAceptado_u("d", nullptr, u"", p, FALSO);
}

uint32_t lanza_aceptado_ansi(Panel_t* p)
{
    return dlgokcan_lanzaDialogoAceptado("d", nullptr, "", p, FALSO);
}

uint32_t lanza_aceptado_reservado(Panel_t* p)
{
    return dlgokcan_lanzaAceptado("d", nullptr, u"", p, FALSO, 0);
}

uint32_t lanza_okcancel(Panel_t* p)
{
    return dlgokcan_lanza_u("d", nullptr, u"", p, FALSO, 0);
}

// Splits the launch into creating, showing and destroying. The answer is kept in a local because
// the dialog has to be destroyed after it has been shown.
uint32_t lanza_creado(Panel_t* p)
{
    Dialogo_t* d = dlgokcan_crea_u("d", nullptr, u"", p, FALSO, 0);
    const uint32_t r = dlgokcan_mostrarAceptado(d);
    dialogo_destruye(&d);
    return r;
}

TEST_P(Cancelling, RaisesTwoAndWritesNothing)
{
    // The "accepted" launchers are OK/Cancel dialogs like the plain one.
    for (uint32_t (*lanza)(Panel_t*) :
         {lanza_okcancel, lanza_aceptado, lanza_aceptado_ansi, lanza_aceptado_reservado, lanza_creado}) {
        Log log;
        uint32_t n = 5;
        Componente_t* e = edit_numero("e", &n, 0, 10);
        Panel_t* raiz = panel_con("raiz", {e});
        escucha(e, log, {vk_evento::aceptado, vk_evento::cancelado});
        escucha(comp(raiz), log, {vk_evento::aceptado, vk_evento::cancelado});
        // What the user will do is queued first, because the launcher returns only when the dialog
        // has closed.
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_NE(vk_host_boton_cancelar(u.dialog()), nullptr);
            u.type("e", "7");
            (u.*GetParam().accion)();
        });
        EXPECT_EQ(lanza(raiz), 0u);
        EXPECT_EQ(n, 5u);
        // Cancelling is told to the child before its parent too, and no accepted event appears
        // beside it.
        EXPECT_EQ(log, (Log{"e:2", "raiz:2"}));
    }
}

TEST_F(Accept, TheAcceptedLaunchersAnswerOneOnOk)
{
    for (uint32_t (*lanza)(Panel_t*) : {lanza_aceptado, lanza_aceptado_ansi, lanza_aceptado_reservado, lanza_creado}) {
        // Each launcher gets a fresh variable and a fresh panel, so one run cannot affect the
        // next.
        uint32_t n = 5;
        vktest::expect_dialog([&](vktest::User& u) {
            u.type("e", "7");
            u.press_ok();
        });
        EXPECT_EQ(lanza(panel_con("raiz", {edit_numero("e", &n, 0, 10)})), 1u);
        EXPECT_EQ(n, 7u);
    }
}

// A dialog made before it runs takes receivers on its panel first, hears
// its opening once, and keeps its panel until it is destroyed.
TEST_F(Accept, ADialogMadeBeforeItRunsKeepsItsPanelUntilDestroyed)
{
    Log log;
    uint32_t n = 5;
    Panel_t* raiz = panel_con("raiz", {edit_numero("e", &n, 0, 10)});
    Dialogo_t* d = dlgokcan_crea_u("hecho", nullptr, u"Made", raiz, CIERTO, 0);
    ASSERT_EQ(dialogo_getPanel(d), raiz);
    // Attached after the dialog is made but before it is shown, which is still in time to hear the
    // opening.
    escucha(comp(raiz), log, {vk_evento::dialogo_abierto, vk_evento::destruido});
    vktest::expect_dialog([&](vktest::User& u) {
        EXPECT_EQ(vk_host_ventana(u.dialog())->objectName().toStdString(), "hecho");
        EXPECT_EQ(vk_host_ventana(u.dialog())->windowTitle().toStdString(), "Made");
        EXPECT_EQ(dialogo_esRedimensionable(u.dialog()), CIERTO);
        u.type("e", "7");
        u.press_ok();
    });
    EXPECT_EQ(dlgokcan_mostrarAceptado(d), 1u);
    EXPECT_EQ(n, 7u);
    // Event 10 is the opening. The destruction is not in the log yet, so the panel has outlived
    // the run of its dialog.
    EXPECT_EQ(log, (Log{"raiz:10"}));
    // A second showing is refused with 0, the same answer as a cancel, and an internal error tells
    // the two apart.
    EXPECT_EQ(dlgokcan_mostrarAceptado(d), 0u);
    expect_internal_error("shown once");
    dialogo_destruye(&d);
    EXPECT_EQ(d, nullptr);
    // Event 12 arrives only with dialogo_destruye, which destroys the panel along with the dialog.
    EXPECT_EQ(log, (Log{"raiz:10", "raiz:12"}));

    // A dialog cannot be made without a panel: the result is null and the failed condition is
    // reported.
    EXPECT_EQ(dlgokcan_crea_u("d", nullptr, u"", nullptr, FALSO, 0), nullptr);
    expect_internal_error("(panel) != NULL");
}

INSTANTIATE_TEST_SUITE_P(Accept, Cancelling,
                         ::testing::Values(CasoCancela{"Cancel", &vktest::User::press_cancel},
                                           CasoCancela{"Escape", &vktest::User::press_escape},
                                           CasoCancela{"CloseControl", &vktest::User::close_window}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(Accept, EscapeCanBeToldNotToCancel)
{
    const auto r = vktest::run_dialog(panel_con("raiz", {comp(bloque("a", 5, 5))}), [&](vktest::User& u) {
        dialogo_setEscapeCancela(u.dialog(), FALSO);
        u.press_escape();
        // The dialog is still open after Escape, so the press of OK that follows is what ends it.
        EXPECT_TRUE(vk_host_ventana(u.dialog())->isVisible());
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
}

// Finds the dialog through the event, so the button needs no pointer to it. The 1 is the answer
// that OK would give.
void finaliza(Evento_t* e)
{
    dlgokcan_finalizar(dialogo_getDialogoAccion(e), 1);
}

TEST_F(Accept, FinishingFromCodeTakesTheSameRoad)
{
    uint32_t n = 5;
    const auto r = vktest::run_dialog(panel_con("raiz", {edit_numero("e", &n, 0, 10), boton<finaliza>("fin")}),
                                      [&](vktest::User& u) {
                                          u.type("e", "70");
                                          // Asking to finish with 1 does not force the dialog
                                          // shut: 70 is outside 0 to 10, so the usual refusal
                                          // appears and the variable keeps its 5.
                                          u.expect_message("must lie between");
                                          u.click("fin");
                                          EXPECT_EQ(n, 5u);
                                          u.type("e", "8");
                                          u.click("fin");
                                      });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(n, 8u);
}

// root { sub { e1, inner { e2 } }, e3 }: which call writes what, and who hears 0.
struct CasoSubarbol
{
    const char* nombre;
    friend void PrintTo(const CasoSubarbol& caso, std::ostream* os) { *os << caso.nombre; }
    // The call under test. Those whose outcome is not looked at are wrapped by acepta_con,
    // acepta_sin_validar and acepta_hijos, which fit this signature and answer CIERTO.
    qzbool (*acepta)(Componente_t*);
    bool e2_invalido;
    qzbool respuesta;
    // The exact log expected, order included; it is empty when the call refuses.
    Log oyen;
    bool escribe;
};

qzbool acepta_con(Componente_t* c)
{
    comp_aceptaDatosComponente(c);
    return CIERTO;
}

qzbool acepta_sin_validar(Componente_t* c)
{
    comp_aceptaDatosComponenteSinValidar(c);
    return CIERTO;
}

qzbool acepta_hijos(Componente_t* c)
{
    comp_AceptaDatosComponenteHijosSinValidar(c);
    return CIERTO;
}

class Subtree : public vktest::Fixture, public ::testing::WithParamInterface<CasoSubarbol>
{
};

TEST_P(Subtree, AcceptCallsStayInsideAndRaiseNoDataChange)
{
    const CasoSubarbol caso = GetParam();
    Log log;
    uint32_t n1 = 1, n2 = 1, n3 = 1;
    Componente_t* e1 = edit_numero("e1", &n1, 0, 10);
    Componente_t* e2 = edit_numero("e2", &n2, 0, 10);
    Componente_t* e3 = edit_numero("e3", &n3, 0, 10);
    Panel_t* inner = panel_con("inner", {e2});
    Panel_t* sub = panel_con("sub", {e1, comp(inner)});
    Panel_t* raiz = panel_con("raiz", {comp(sub), e3});
    for (Componente_t* c : {e1, e2, e3, comp(inner), comp(sub), comp(raiz)})
        escucha(c, log, {vk_evento::aceptado, vk_evento::cambio_datos});
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        u.type("e1", "4");
        u.type("e2", caso.e2_invalido ? "40" : "4");
        u.type("e3", "4");
        // Removes what the typing put in the log, so that a data change found afterwards could
        // only come from the accept call.
        log.clear();
        // A message is expected only when the call checks. The case that skips checking also holds
        // a 40, but it answers CIERTO and shows nothing.
        if (caso.e2_invalido && caso.respuesta == FALSO)
            u.expect_message("must lie between");
        EXPECT_EQ(caso.acepta(comp(sub)), caso.respuesta);
        vktest::check_no_pending_dialogs("accepting the subtree");
        EXPECT_EQ(log, caso.oyen);
        EXPECT_EQ(n1, caso.escribe ? 4u : 1u);
        // Without checking, the 4 in e1 is written but the 40 in e2 is not, although e2 still
        // hears the accepted event.
        EXPECT_EQ(n2, caso.escribe && !caso.e2_invalido ? 4u : 1u);
        // e3 lies outside the subtree, so the 4 typed there must not reach its variable.
        EXPECT_EQ(n3, 1u);
        // Accepting a subtree leaves the dialog open, so it still has to be closed here.
        u.press_cancel();
    });
}

const Log todos = {"e1:0", "e2:0", "inner:0", "sub:0"};
const Log descendientes = {"e1:0", "e2:0", "inner:0"};

INSTANTIATE_TEST_SUITE_P(
    Accept, Subtree,
    ::testing::Values(CasoSubarbol{"Accept", acepta_con, false, CIERTO, todos, true},
                      CasoSubarbol{"AcceptWithoutChecking", acepta_sin_validar, true, CIERTO, todos, true},
                      CasoSubarbol{"AcceptChildren", acepta_hijos, false, CIERTO, descendientes, true},
                      CasoSubarbol{"Checked", comp_seAceptaDatosComponente, false, CIERTO, descendientes, true},
                      CasoSubarbol{"CheckedRefused", comp_seAceptaDatosComponente, true, FALSO, {}, false},
                      CasoSubarbol{"ToClose", comp_seAceptaDatosComponenteParaCerrar, false, CIERTO, todos, true},
                      CasoSubarbol{"ToCloseRefused", comp_seAceptaDatosComponenteParaCerrar, true, FALSO, {}, false}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Working copies.

struct Registro
{
    int valor = 0;
};

void* copia_registro(const void* dato)
{
    return new Registro(*static_cast<const Registro*>(dato));
}

// Sets the caller's pointer to null as well, so a repeated call deletes a null pointer, which does
// nothing.
void destruye_registro(void** dato)
{
    delete static_cast<Registro*>(*dato);
    *dato = nullptr;
}

// Compares contents, since the working copy and the original are separate objects even when they
// hold the same value.
qzbool registros_iguales(const void* a, const void* b)
{
    return static_cast<const Registro*>(a)->valor == static_cast<const Registro*>(b)->valor ? CIERTO : FALSO;
}

void cambia_copia(Evento_t*, Registro* copia, int valor)
{
    copia->valor = valor;
}

// Takes the address of the owner's pointer and follows it when the event arrives, so it reads the
// object current after the write-back, even if the pointer has changed.
void lee_registro(Evento_t*, Log* log, void** dato)
{
    log->push_back("accepted with " + std::to_string(static_cast<Registro*>(*dato)->valor));
}

TEST_F(Accept, AWorkingCopyIsWrittenBackOnEachAcceptNotOnCancel)
{
    for (const bool acepta : {true, false}) {
        Log log;
        void* dato = new Registro{1};
        Panel_t* raiz = panel_crea("raiz");
        // The panel receives the address of the owner's pointer and the three functions for
        // copying, destroying and comparing. The result is the working copy, which the buttons
        // change; the test itself destroys only the original.
        auto* copia = reinterpret_cast<Registro*>(
            nousar_CreaDatoAsociado(raiz, &dato, nullptr, copia_registro, destruye_registro, registros_iguales));
        ASSERT_NE(copia, nullptr);
        EXPECT_NE(static_cast<void*>(copia), dato);
        EXPECT_EQ(copia->valor, 1);
        panel_anade(raiz, boton<cambia_copia>("siete", copia, 7));
        panel_anade(raiz, boton<cambia_copia>("nueve", copia, 9));
        vk::on_event<lee_registro>(comp(raiz), vk_evento::aceptado, &log, &dato);
        vktest::run_dialog(raiz, [&](vktest::User& u) {
            u.click("siete");
            // Accepts without closing the dialog, so the copy's 7 reaches the original while the
            // copy stays in use.
            comp_aceptaDatosComponente(comp(raiz));
            EXPECT_EQ(static_cast<Registro*>(dato)->valor, 7);
            u.click("nueve");
            // Changing the copy again does not touch the original until the next accept.
            EXPECT_EQ(static_cast<Registro*>(dato)->valor, 7);
            acepta ? u.press_ok() : u.press_cancel();
        });
        // Cancelling drops the 9 but does not undo the earlier accept, so the value stays at 7 and
        // does not return to 1.
        EXPECT_EQ(static_cast<Registro*>(dato)->valor, acepta ? 9 : 7);
        EXPECT_EQ(log, acepta ? (Log{"accepted with 7", "accepted with 9"}) : (Log{"accepted with 7"}));
        destruye_registro(&dato);
    }
}

// Bound edits.

struct CasoNumero
{
    const char* nombre;
    friend void PrintTo(const CasoNumero& caso, std::ostream* os) { *os << caso.nombre; }
    // Builds the edit from a double in every case, so that whole and real numbers can share one
    // table.
    Componente_t* (*crea)(double* dato);
    double inicial;
    const char* mostrado;
    const char* tecleado;
    const char* mensaje;
};

// The edit keeps the address of a 32-bit variable after this returns, so the variable is static.
// It is loaded again on each call, before the edit is made.
Componente_t* entero(double* dato)
{
    static uint32_t n = 0;
    n = static_cast<uint32_t>(*dato);
    return edit_numero("n", &n, 1, 80);
}

Componente_t* real(double* dato)
{
    return editdoub_getComp(editdoub_nousar_crea_u("n", dato, 2.0, 6.0, 0.01, VK_SIN_UNIDAD, u"Height", 6));
}

class NumberEdit : public vktest::Fixture, public ::testing::WithParamInterface<CasoNumero>
{
};

TEST_P(NumberEdit, ShowsAnOutOfRangeValueAndRefusesItNeverClamping)
{
    const CasoNumero caso = GetParam();
    double dato = caso.inicial;
    const auto r = vktest::run_dialog(panel_con("raiz", {caso.crea(&dato)}), [&](vktest::User& u) {
        // A value outside the range is shown as it is: 95 stays "95" in an edit that takes 1 to
        // 80, and is not drawn to the limit.
        EXPECT_EQ(u.text("n"), caso.mostrado);
        u.expect_message(caso.mensaje);
        u.press_ok();
        // The refusal leaves the text alone too, so the person sees what was wrong.
        EXPECT_EQ(u.text("n"), caso.mostrado);
        u.type("n", caso.tecleado);
        // "-3" belongs here because the whole-number edit takes no sign: it is refused as not a
        // number rather than as out of range.
        u.expect_message("not a number");
        u.press_ok();
        u.press_cancel();
    });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(dato, caso.inicial);
}

INSTANTIATE_TEST_SUITE_P(
    Accept, NumberEdit,
    ::testing::Values(CasoNumero{"Integer", entero, 95, "95", "9x", "must lie between 1 and 80"},
                      CasoNumero{"IntegerBelow", entero, 0, "0", "-3", "must lie between 1 and 80"},
                      CasoNumero{"Real", real, 7.5, "7.50", "abc", "must lie between 2.00 and 6.00"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

TEST_F(Accept, ABoundTextIsReplacedThroughTheBaseAllocator)
{
    // The edit is given the address of this pointer and replaces the text behind it on accept. The
    // first text must therefore come from the library's allocator, not from a literal.
    WCHAR* texto = widestr_nousar_copia(u"Torre norte", "test", __LINE__);
    const auto r =
        vktest::run_dialog(panel_con("raiz", {edittext_getComp(nousar_edittext_creaConDato_u("proyecto", &texto, 20))}),
                           [&](vktest::User& u) {
                               EXPECT_EQ(u.text("proyecto"), "Torre norte");
                               u.type("proyecto", "Torre sur");
                               u.press_ok();
                           });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(vktest::utf8(texto), "Torre sur");
    // Releases the text that the accept put in place; the original "Torre norte" is no longer the
    // test's to free.
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

} // namespace
