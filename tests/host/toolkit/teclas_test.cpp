// Key receivers and the dialog without buttons that its panel ends.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/tecla.h"

#include <QTest>

using namespace tktest;

namespace {

// Sends keys to edits inside nested panels and logs which receivers see them, in what order and
// with what text in the edit. Receivers write to a log owned by the test, so one list shows the
// order across panels. A receiver can consume a key, which stops it on its way outwards and keeps
// it from the edit. The last test opens a dialog without buttons and ends it by Escape or by its
// close control.
class Keys : public vktest::Fixture
{
};

struct Registro
{
    Log log;
    char consume = 0; // the character this receiver takes away
};

void anota(Evento_t* e, const char* quien, Registro* r)
{
    const char c = evttecla_getChar(e);
    // Characters below 32 are logged as their decimal code, so a control key stays readable in the
    // log.
    r->log.push_back(std::string(quien) + ":" + (c >= 32 ? std::string(1, c) : std::to_string(int(c))) +
                     (evttecla_getModificadores(e) & vk_modificador::mayusculas ? "+shift" : ""));
    // Tested after logging, so a receiver's log also holds the key it takes away.
    if (c == r->consume)
        evttecla_consume(e);
}

void interior(Evento_t* e, Registro* r)
{
    anota(e, "inner", r);
}

void exterior(Evento_t* e, Registro* r)
{
    anota(e, "outer", r);
}

void anade(Componente_t* comp, vk_func_receptor_t f, Registro* r)
{
    comp_anadeReceptorTecla(comp, rcptecla_creaConDato(0, 0, f, qzarspy_parametro(1, 8, r)));
}

TEST_F(Keys, AncestorsSeeTheKeysOfTheFocusedEditInnermostFirstAndMayTakeThem)
{
    WCHAR* texto = nullptr;
    Componente_t* edit = edittext_getComp(nousar_edittext_creaConDato_u("texto", &texto, 10));
    Panel_t* interno = panel_con("interno", {edit});
    Panel_t* externo = panel_crea("externo");
    panel_anadePanel(externo, interno);
    Registro r;
    r.consume = 'x';
    // Both receivers share one Registro, so its log gives the order between the panels.
    anade(panel_getComp(interno), &vk::adapter<interior>, &r);
    anade(panel_getComp(externo), &vk::adapter<exterior>, &r);

    vktest::run_dialog(externo, [&](vktest::User& u) {
        u.key("texto", Qt::Key_A);
        // The inner receiver takes this key: the expected log has no "outer:x" and the edit never
        // shows an x.
        u.key("texto", Qt::Key_X);
        // The character stays a plain b; Shift shows only in the modifiers.
        u.key("texto", Qt::Key_B, Qt::ShiftModifier);
        EXPECT_EQ(u.text("texto"), "ab");
        u.press_cancel();
    });
    const Log esperado = {"inner:a", "outer:a", "inner:x", "inner:b+shift", "outer:b+shift"};
    EXPECT_EQ(r.log, esperado);
}

// What the edit shows when each receiver runs: the ordinary one before the
// edit takes the key, the one after the control once it has.
void antes(Evento_t*, Log* log, EditText_t* edit)
{
    log->push_back("before:" + vktest::utf8(edittext_getTextoActualEdicion_u(edit)));
}

void despues(Evento_t*, Log* log, EditText_t* edit)
{
    log->push_back("after:" + vktest::utf8(edittext_getTextoActualEdicion_u(edit)));
}

TEST_F(Keys, AReceiverAfterTheControlSeesTheNewTextAndTheKeyStillTravelsOn)
{
    WCHAR* texto = nullptr;
    EditText_t* e = nousar_edittext_creaConDato_u("texto", &texto, 10);
    Componente_t* edit = edittext_getComp(e);
    Log log;
    // Added before the ordinary receiver, so the order in the log comes from the kind of receiver
    // and not from the order of adding.
    comp_anadeReceptorTeclaTrasControl(edit,
                                       rcptecla_creaConDato(0, 0, &vk::adapter<despues>, vk::block<despues>(&log, e)));
    comp_anadeReceptorTecla(edit, rcptecla_creaConDato(0, 0, &vk::adapter<antes>, vk::block<antes>(&log, e)));
    const auto r = vktest::run_dialog(panel_con("panel", {edit}), [&](vktest::User& u) {
        u.key("texto", Qt::Key_A);
        u.key("texto", Qt::Key_B);
        // Checked before Return is sent, as that key runs the receivers too and would lengthen the
        // log.
        EXPECT_EQ(log, (Log{"before:", "after:a", "before:a", "after:ab"}));
        // Enter, which the edit leaves alone, still reaches the dialog's OK.
        u.key("texto", Qt::Key_Return);
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(vktest::utf8(texto), "ab");
    // Accepting left an allocated string in the bound variable, and the test has to free it once
    // it has been compared.
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(Keys, ADialogWithoutButtonsCancelsOnEscapeAndAcceptsOnItsCloseControl)
{
    for (const bool cerrar : {false, true}) {
        uint32_t numero = 1;
        Panel_t* panel = panel_con(
            "panel", {editulon_getComp(nousar_editulon_crea_u("n", &numero, 0, 99, 1, VK_SIN_UNIDAD, u"n", 4))});
        Dialogo_t* dialogo = dialogo_crea_u("sin_botones", nullptr, u"Title", 0);
        dialogo_setPanel(dialogo, panel);
        // The script must be set up first, because dialogo_abrir returns only when the dialog has
        // ended.
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_EQ(vk_host_boton_ok(u.dialog()), nullptr);
            u.type("n", "42");
            if (cerrar)
                u.close_window();
            else
                u.press_escape();
        });
        // The result is 1 when accepted and 0 when cancelled.
        EXPECT_EQ(dialogo_abrir(dialogo), cerrar ? 1u : 0u);
        dialogo_destruye(&dialogo);
        EXPECT_EQ(dialogo, nullptr);
        // Accepting stores the typed 42 in the bound variable; cancelling leaves the initial 1.
        EXPECT_EQ(numero, cerrar ? 42u : 1u);
    }
}

} // namespace
