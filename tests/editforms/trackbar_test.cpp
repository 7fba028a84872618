// The trackbar panels and the editable drop-down panel.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <string>
#include <vector>

using vktest::User;

namespace {

// Drives the trackbar rows by keyboard and the editable drop-down by typing, then compares what
// the dialog shows with what reaches the caller's variable. The trackbar tests share one unit use
// in metres and the helpers below, which expect the row to be named "luz". The drop-down tests
// have a fixture of their own that holds the reference list and the edited text. In both groups
// the variable keeps its old value while the dialog is open and changes on OK.
class Trackbar : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        metros = qzudcuso_crea(vk_unidad::metros, 1, FALSO, 0, 0);
    }
    void TearDown() override
    {
        qzudcuso_destruye(&metros);
        vktest::Fixture::TearDown();
    }
    uso_unidad_t* metros = nullptr;
};

QSlider* slider(User& u)
{
    return u.widget("luz")->findChild<QSlider*>();
}

/// The bold value text: the innermost first child of the row's last cell.
std::string texto_valor(Panel_t* fila)
{
    // The value sits in the third cell (index 2). Going down until no child is left keeps the
    // helper independent of how many panels wrap the text.
    Componente_t* c = comp_getHijo(panel_getComp(fila), 2);
    while (comp_getNumHijos(c) > 0)
        c = comp_getHijo(c, 0);
    return vktest::utf8(comp_getTexto_u(c));
}

// The key arrives as an int; without the cast QTest::keyClick would take its char overload and
// send a different key.
void pulsa(User& u, int tecla, int veces = 1)
{
    for (int i = 0; i < veces; ++i)
        QTest::keyClick(slider(u), static_cast<Qt::Key>(tecla));
}

// With a range of 0 to 10 and a step of 3 the positions are 0, 3, 6, 9 and 10: the last move is
// shorter, so that the maximum can be reached.
TEST_F(Trackbar, StepsEndAtTheMaximumWhenTheRangeIsNoWholeNumberOfThem)
{
    const struct
    {
        double minimo, maximo;
        uint32_t incremento;
        // The texts are padded with spaces to eight characters, whatever the number of digits, and
        // the comparison includes that padding.
        std::vector<std::string> textos;
    } casos[] = {
        {0, 10, 5, {"0.0 m   ", "5.0 m   ", "10.0 m  "}},
        {0, 10, 3, {"0.0 m   ", "3.0 m   ", "6.0 m   ", "9.0 m   ", "10.0 m  "}},
    };
    for (const auto& c : casos) {
        double valor = c.minimo;
        Panel_t* fila = pnpanel_panel_trackbar("luz", u"Span", &valor, c.minimo, c.maximo, c.incremento, metros);
        vktest::run_dialog(fila, [&](User& u) {
            // The slider counts positions, not metres: five texts mean a maximum of 4.
            EXPECT_EQ(slider(u)->maximum(), static_cast<int>(c.textos.size()) - 1);
            for (size_t i = 0; i < c.textos.size(); ++i) {
                EXPECT_EQ(texto_valor(fila), c.textos[i]) << c.incremento << " step " << i;
                // The loop presses once more than there are moves. The extra press at the last
                // position must leave the value at the maximum.
                pulsa(u, Qt::Key_Right);
            }
            u.press_ok();
        });
        EXPECT_EQ(valor, c.maximo);
    }
}

// A value between steps goes up to the next one (7 becomes 10 with a step of 5), and one outside
// the range goes to the nearer limit (-4 becomes 0, 30 becomes 20).
TEST_F(Trackbar, TheValueOpensAtTheStepAboveAndIsWrittenBackAsAStep)
{
    const struct
    {
        double valor, escrito;
    } casos[] = {{7, 10}, {-4, 0}, {30, 20}, {5, 5}};
    for (const auto& c : casos) {
        double valor = c.valor;
        const auto r =
            vktest::run_dialog(pnpanel_panel_trackbar("luz", u"Span", &valor, 0, 20, 5, metros), [&](User& u) {
                // Opening the dialog already shows the adjusted step, yet the caller's variable
                // stays as it was until OK.
                EXPECT_EQ(valor, c.valor);
                u.press_ok();
            });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(valor, c.escrito) << c.valor;
    }
    // The slider opens at 10 and two presses take it to 20; after Cancel the variable still holds
    // 7, not even the adjusted 10.
    double valor = 7;
    vktest::run_dialog(pnpanel_panel_trackbar("luz", u"Span", &valor, 0, 20, 5, metros), [&](User& u) {
        pulsa(u, Qt::Key_Right, 2);
        u.press_cancel();
    });
    EXPECT_EQ(valor, 7);
}

// The slider follows the check at once, while the dialog is open. The value 4, reached with one
// press from 2, must outlast a further uncheck and check.
TEST_F(Trackbar, TheCheckEnablesTheSliderAndItsValue)
{
    qzbool activo = FALSO;
    double valor = 2;
    Panel_t* fila = pnpanel_panel_trackbar_con_check_activacion("luz", u"Limit", &activo, &valor, 0, 10, 2, metros);
    const auto r = vktest::run_dialog(fila, [&](User& u) {
        EXPECT_FALSE(u.enabled("luz/luz"));
        EXPECT_FALSE(slider(u)->isEnabled());
        u.click("check_luz");
        EXPECT_TRUE(slider(u)->isEnabled());
        pulsa(u, Qt::Key_Right);
        EXPECT_EQ(texto_valor(fila), "4.0 m   ");
        u.click("check_luz");
        EXPECT_FALSE(slider(u)->isEnabled());
        u.click("check_luz");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(activo, CIERTO);
    EXPECT_EQ(valor, 4);
}

// A refused call returns null and reports the condition it broke, so each call is followed
// directly by the check for that condition's text.
TEST_F(Trackbar, BrokenPreconditionsAreReported)
{
    double valor = 0;
    qzbool check = FALSO;
    EXPECT_EQ(pnpanel_panel_trackbar("x", u"x", nullptr, 0, 1, 1, metros), nullptr);
    expect_internal_error("(valor) != NULL");
    EXPECT_EQ(pnpanel_panel_trackbar("x", u"x", &valor, 0, 1, 0, metros), nullptr);
    expect_internal_error("incremento > 0");
    EXPECT_EQ(pnpanel_panel_trackbar_con_check_activacion("x", u"x", nullptr, &valor, 0, 1, 1, metros), nullptr);
    expect_internal_error("(dato_check) != NULL");
    EXPECT_EQ(pnpanel_panel_trackbar_con_check_activacion("x", u"x", &check, nullptr, 0, 1, 1, metros), nullptr);
    expect_internal_error("(valor) != NULL");
}

// Holds the reference texts and the edited text, which the panel reaches through the address of
// `texto`. Both must outlive the dialog, so they are released in TearDown, after the test has run.
class EditableDropDown : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        referencias = arr_CreaCADENA_u(0);
        for (const WCHAR* t : {u"C25", u"C30", u"C35"})
            arr_AppendCADENA_u(referencias, t);
    }
    void TearDown() override
    {
        arr_DestruyeCADENA_u(&referencias);
        widestr_nousar_destruye(&texto, "test", __LINE__);
        vktest::Fixture::TearDown();
    }
    // Overwrites `texto` without releasing the text it held, so a test that calls this twice must
    // destroy the text in between.
    Panel_t* panel(const WCHAR* inicial, qzbool color, uint16_t minimo = 0xFFFF, uint16_t maximo = 0xFFFF)
    {
        texto = widestr_nousar_copia(inicial, "test", __LINE__);
        return pnpanel_panel_cajasel_popup_editable("hormigon", u"Concrete", referencias, &texto, minimo, maximo, color,
                                                    &caja);
    }
    ArrCADENA_u referencias = nullptr;
    WCHAR* texto = nullptr;
    CajaSeleccion_t* caja = nullptr;
};

/// Whether a panel around the drop-down paints a background of its own.
bool con_fondo(User& u)
{
    // The colour is painted by a panel around the drop-down, not by the drop-down itself, so the
    // search climbs through the parents.
    for (QWidget* w = u.widget("hormigon")->parentWidget(); w != nullptr; w = w->parentWidget())
        if (w->autoFillBackground())
            return true;
    return false;
}

TEST_F(EditableDropDown, TheBackgroundShowsATextThatIsNoReference)
{
    const auto r = vktest::run_dialog(panel(u"C30", CIERTO), [&](User& u) {
        EXPECT_FALSE(con_fondo(u));
        EXPECT_EQ(u.widget("hormigon")->toolTip().toStdString(), "C30");
        u.type("hormigon", "c30");
        EXPECT_TRUE(con_fondo(u)); // letter case counts
        EXPECT_EQ(u.widget("hormigon")->toolTip().toStdString(), "c30");
        u.type("hormigon", "C35");
        EXPECT_FALSE(con_fondo(u));
        u.type("hormigon", "C28/35");
        // Typing has changed the text on screen and its tooltip, but the caller's text is still
        // the initial one.
        EXPECT_EQ(texto, std::u16string(u"C30"));
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(vktest::utf8(texto), "C28/35");
}

TEST_F(EditableDropDown, WithoutTheColourFlagTheBackgroundNeverChanges)
{
    vktest::run_dialog(panel(u"free text", FALSO), [&](User& u) {
        EXPECT_FALSE(con_fondo(u));
        u.choose("hormigon", "C25");
        EXPECT_FALSE(con_fondo(u));
        u.press_cancel();
    });
    EXPECT_EQ(vktest::utf8(texto), "free text");
}

TEST_F(EditableDropDown, WidthsOf65535LeaveTheDropDownUnlimited)
{
    // 65535 stands for no limit on its side alone: here the maximum of 120 applies and the minimum
    // stays at Qt's 0. The second dialog turns this round, with a minimum of 90 and Qt's largest
    // width as the maximum.
    vktest::run_dialog(panel(u"C25", CIERTO, 0xFFFF, 120), [&](User& u) {
        EXPECT_EQ(u.widget("hormigon")->maximumWidth(), 120);
        EXPECT_EQ(u.widget("hormigon")->minimumWidth(), 0);
        u.press_cancel();
    });
    // The next call to panel() stores a new text in the same pointer, so the first one is released
    // here.
    widestr_nousar_destruye(&texto, "test", __LINE__);
    vktest::run_dialog(panel(u"C25", CIERTO, 90, 0xFFFF), [&](User& u) {
        EXPECT_EQ(u.widget("hormigon")->maximumWidth(), QWIDGETSIZE_MAX);
        EXPECT_EQ(u.widget("hormigon")->minimumWidth(), 90);
        u.press_cancel();
    });
    EXPECT_EQ(pnpanel_panel_cajasel_popup_editable("x", nullptr, referencias, nullptr, 0, 0, FALSO, nullptr), nullptr);
    expect_internal_error("(referencia) != NULL");
}

} // namespace
