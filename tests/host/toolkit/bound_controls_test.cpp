// Bound controls as the library uses them: checks wider than their label, and
// edits bound to fields of packed records.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstring>
#include <string>

namespace {

using vktest::run_dialog;
using vktest::User;

// Binds checks and edits to variables of the test, works them through a dialog as a user would,
// and looks at the variables once it has been accepted. The controls hold the address of the
// variable, so it has to outlive the dialog. The cases cover a click on a wide check, numbers at
// unaligned addresses, text with unusual first characters, and numbers that are shown rounded.
class BoundControls : public vktest::Fixture
{
};

TEST_F(BoundControls, ACheckTakesAClickAnywhereInItsBox)
{
    qzbool marcado = FALSO;
    Componente_t* check = nousar_check_crea_u("marca", u"A", &marcado);
    // The label is a single letter, so most of the 400 wide box lies beyond the text.
    comp_setDimMinimaExigida(check, 400, 0);
    Panel_t* panel = panel_crea("datos");
    panel_anade(panel, check);
    run_dialog(panel, [](User& user) {
        user.click("marca");
        EXPECT_TRUE(user.checked("marca"));
        user.press_ok();
    });
    EXPECT_EQ(marcado, CIERTO);
}

TEST_F(BoundControls, EditsReadAndWriteVariablesAtAnyAddress)
{
    // The buffer is aligned to 8 so that the offsets are misaligned for certain: 12 is no multiple
    // of 8 for the double, and 21 is odd for the integer. They fill bytes 12 to 19 and 21 to 24,
    // without overlap.
    alignas(8) unsigned char registro[32] = {};
    void* lugar_real = registro + 12;
    void* lugar_entero = registro + 21;
    const double inicial = 1.5;
    const uint32_t entero_inicial = 7;
    // Values go in and out by memcpy because reading or writing through a misaligned pointer is
    // undefined behaviour in C++.
    std::memcpy(lugar_real, &inicial, sizeof inicial);
    std::memcpy(lugar_entero, &entero_inicial, sizeof entero_inicial);
    Panel_t* panel = panel_crea("datos");
    panel_anade(panel, editdoub_getComp(editdoub_nousar_crea_u("real", static_cast<double*>(lugar_real), 0, 10, 0.1,
                                                               VK_SIN_UNIDAD, u"Real", 6)));
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("entero", static_cast<uint32_t*>(lugar_entero), 0, 99, 1,
                                                               VK_SIN_UNIDAD, u"Entero", 6)));
    run_dialog(panel, [](User& user) {
        EXPECT_EQ(user.text("real"), "1.5");
        EXPECT_EQ(user.text("entero"), "7");
        user.type("real", "2.5");
        user.type("entero", "42");
        user.press_ok();
    });
    double real = 0;
    uint32_t entero = 0;
    std::memcpy(&real, lugar_real, sizeof real);
    std::memcpy(&entero, lugar_entero, sizeof entero);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(entero, 42u);
}

// A leading U+FEFF or U+FFFE is a character of the text, not a byte-order
// mark: it shows, and the edited text keeps it.
TEST_F(BoundControls, ATextBeginningWithAByteOrderMarkIsShownAndWrittenAsItIs)
{
    for (const std::u16string inicial : {u"\uFEFFuno", u"\uFFFEdos"}) {
        WCHAR* texto = widestr_nousar_copia(inicial.c_str(), "test", __LINE__);
        Panel_t* panel = panel_crea("datos");
        // The edit gets the address of the pointer, so the accepted text is read, and later freed,
        // through texto and not through a saved copy of the pointer.
        panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato_u("texto", &texto, 10)));
        run_dialog(panel, [&](User& user) {
            EXPECT_EQ(user.text("texto"), vktest::utf8(inicial.c_str()));
            // The cursor goes to the end first, so that the typed letter cannot land before the
            // leading character or replace selected text.
            user.key("texto", Qt::Key_End);
            user.key("texto", Qt::Key_X);
            user.press_ok();
        });
        EXPECT_EQ(std::u16string(texto), inicial + u"x");
        widestr_nousar_destruye(&texto, "test", __LINE__);
    }
}

} // namespace

namespace {

// Separates what an edit shows from what it stores: accepting a dialog must not write the rounded
// display back into a variable whose edit nobody touched.
class UntouchedEdits : public vktest::Fixture
{
};

TEST_F(UntouchedEdits, AcceptingLeavesAnExactNumberExact)
{
    double valor = 3.14159265;
    double tecleado = 1.0;
    EditDouble_t* a = editdoub_nousar_crea_u("a", &valor, 0, 10, 0.01, VK_SIN_UNIDAD, u"A", 6);
    EditDouble_t* b = editdoub_nousar_crea_u("b", &tecleado, 0, 10, 0.01, VK_SIN_UNIDAD, u"B", 6);
    Panel_t* panel = panel_crea("p");
    panel_anade(panel, editdoub_getComp(a));
    panel_anade(panel, editdoub_getComp(b));
    const auto r = vktest::run_dialog(panel, [](vktest::User& u) {
        EXPECT_EQ(u.text("a"), "3.14");
        u.type("b", "2.345");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(valor, 3.14159265) << "shown rounded, but untouched";
    // The typed number keeps its third decimal, although the untouched edit with the same settings
    // shows two.
    EXPECT_EQ(tecleado, 2.345);
}

} // namespace
