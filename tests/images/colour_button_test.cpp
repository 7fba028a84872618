// The colour button: the colour panel and the system's colour dialog, the
// toolbar form, and the returns to a default colour.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "vormika/pnbtnrgb.h"

#include "platform/velkit.h"

#include <QAction>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <string>

namespace {

// What the system's colour dialog answers next; no answer cancels it.
bool responde_color = false;
// Copied into the dialog's answer only while responde_color is true, so a value left from an
// earlier press does no harm on a cancel.
uint32_t color_elegido = 0;
// Written on each call of the hook, cancelled or not, so a test can check which colour the button
// handed to the system dialog.
uint32_t color_inicial = 0;

// Stands in for the system's colour dialog. It returns whether a colour was chosen, and on a
// cancel it leaves *elegido untouched.
bool responde(uint32_t inicial, uint32_t* elegido)
{
    color_inicial = inicial;
    if (responde_color)
        *elegido = color_elegido;
    return responde_color;
}

// Installs the answering hook around each test, so a press that asks for the system's colour
// dialog is answered by responde.
class ColourButton : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        vk_host_set_respuesta_dialogo_color(&responde);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the hook goes first, so responde is no longer
        // installed once the base fixture shuts down.
        vk_host_set_respuesta_dialogo_color(nullptr);
        vktest::Fixture::TearDown();
    }
};

// Reads the colour from the button's icon at (2, 2), so the icon must be at least 3 x 3. The mask
// drops the top byte, which lets the result be compared with plain 0xRRGGBB values.
uint32_t swatch(Componente_t* boton)
{
    return imagen_getPixel(comp_getIcono(boton), 2, 2) & 0xFFFFFFu;
}

// In the colour panel, clicks the palette entry of `color`.
void pick(vktest::User& d, uint32_t color)
{
    QWidget* colores = d.widget("pnlrgb/colores");
    // QColor::name gives lower-case "#rrggbb" and the tooltips are matched exactly, hence the
    // upper case: 0xFF0000 is looked up as "#FF0000".
    const QString nombre = QColor::fromRgb(color).name().toUpper();
    for (QToolButton* b : colores->findChildren<QToolButton*>())
        if (b->toolTip() == nombre) {
            // Returning at once keeps the click to the first match and skips the failure below,
            // which is reached only when no tooltip matched.
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no palette entry " << nombre.toStdString();
}

// Fires the action found by its object name among the widget's descendants, without opening a
// menu. The assertion leaves only this function when the action is missing; the calling test goes
// on.
void trigger(Componente_t* c, const char* accion)
{
    QAction* a = vk_host_widget(c)->findChild<QAction*>(QString::fromLatin1(accion));
    ASSERT_NE(a, nullptr) << accion;
    a->trigger();
}

TEST_F(ColourButton, AColourChosenInThePanelIsWrittenOnlyOnAccept)
{
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        uint32_t color = 0x00FF00;
        pnbtnrgb_control_t* control = nullptr;
        Panel_t* panel = pnbtnrgb_panel_boton_color_rgb(&color, &control);
        // The dialog's steps below read the colour through control, so the test must stop here if
        // the panel did not fill it in.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(comp_getNombre(pnbtnrgb_get_componente(control)), std::string("seleccion_color"));
        vktest::run_dialog(panel, [&](vktest::User& u) {
            EXPECT_EQ(swatch(u.find("seleccion_color")), 0x00FF00u);
            // The steps for the inner dialog are registered before the click that opens it. By the
            // time the click returns they have run, so the checks after it see the accepted
            // colour.
            u.expect_dialog([&](vktest::User& d) {
                EXPECT_EQ(vk_host_ventana(d.dialog())->windowTitle().toStdString(), "Colour");
                // The green part of 0x00FF00 is 0xFF, which is 255 in the spin box.
                EXPECT_EQ(d.widget("colores")->findChild<QSpinBox*>("verde")->value(), 255);
                pick(d, 0xFF0000);
                EXPECT_EQ(pnbtnrgb_get_color_rgb(control), 0x00FF00u) << "the panel writes on its OK";
                d.press_ok();
            });
            u.click("seleccion_color");
            EXPECT_EQ(pnbtnrgb_get_color_rgb(control), 0xFF0000u);
            EXPECT_EQ(swatch(u.find("seleccion_color")), 0xFF0000u);
            // Three values are kept apart: the panel's choice, the control's colour and the
            // caller's variable. The inner OK moves the first into the second; the variable waits
            // for the outer OK.
            EXPECT_EQ(color, 0x00FF00u);
            if (acepta)
                u.press_ok();
            else
                u.press_cancel();
        });
        EXPECT_EQ(color, acepta ? 0xFF0000u : 0x00FF00u);
    }
}

TEST_F(ColourButton, TheFieldsSetAColourAndCancelKeepsTheOldOne)
{
    // Three different channels: setting only red to 0xAB must give 0xAB3456, which shows that 0x34
    // and 0x56 pass through the panel unchanged.
    uint32_t color = 0x123456;
    pnbtnrgb_control_t* control = nullptr;
    vktest::run_dialog(pnbtnrgb_panel_boton_color_rgb_ex(&color, 24, 12, FALSO, &control), [&](vktest::User& u) {
        uint32_t w = 0, h = 0;
        // Width and height differ, so swapping the two arguments would be noticed.
        imagen_getDimension(comp_getIcono(u.find("seleccion_color")), &w, &h);
        EXPECT_EQ(w, 24u);
        EXPECT_EQ(h, 12u);
        u.expect_dialog([&](vktest::User& d) {
            d.widget("colores")->findChild<QSpinBox*>("rojo")->setValue(0xAB);
            d.press_cancel();
        });
        u.click("seleccion_color");
        // Cancelling the colour panel drops the edited red. The second opening sets it again, and
        // only that OK changes the control.
        EXPECT_EQ(pnbtnrgb_get_color_rgb(control), 0x123456u);
        u.expect_dialog([&](vktest::User& d) {
            d.widget("colores")->findChild<QSpinBox*>("rojo")->setValue(0xAB);
            d.press_ok();
        });
        u.click("seleccion_color");
        EXPECT_EQ(swatch(u.find("seleccion_color")), 0xAB3456u);
        u.press_ok();
    });
    EXPECT_EQ(color, 0xAB3456u);
}

TEST_F(ColourButton, TheSystemDialogAndTheToolbarForm)
{
    for (const qzbool en_toolbar : {FALSO, CIERTO}) {
        SCOPED_TRACE(en_toolbar == CIERTO ? "toolbar" : "button");
        // In the toolbar form the button sits one level deeper, inside the component that has the
        // name of the plain button.
        const std::string boton = en_toolbar == CIERTO ? "seleccion_color/boton_color" : "seleccion_color";
        uint32_t color = 0x0000FF;
        vktest::run_dialog(pnbtnrgb_panel_boton_color_rgb_win(&color, 16, 16, en_toolbar), [&](vktest::User& u) {
            // Set again in each round, because the first round leaves the flag true and this press
            // must be a cancelled one.
            responde_color = false;
            u.click(boton);
            EXPECT_EQ(color_inicial, 0x0000FFu);
            EXPECT_EQ(swatch(u.find(boton)), 0x0000FFu) << "cancelled: nothing changes";
            responde_color = true;
            color_elegido = 0x808000;
            u.click(boton);
            EXPECT_EQ(swatch(u.find(boton)), 0x808000u) << "the pressed button shows the new colour";
            // Accepting the system dialog repaints the button but does not reach the caller's
            // variable; that takes the OK of the outer dialog.
            EXPECT_EQ(color, 0x0000FFu);
            u.press_ok();
        });
        EXPECT_EQ(color, 0x808000u);
    }
}

TEST_F(ColourButton, ReturnToDefaultShowsTheDefaultUntilAccept)
{
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        uint32_t color = 0x111111;
        pnbtnrgb_control_t* control = nullptr;
        vktest::run_dialog(pnbtnrgb_panel_boton_color_rgb_conValorDefecto(&color, 0xEEEEEE, &control),
                           [&](vktest::User& u) {
                               // The action hangs from the outer component in this form, while the
                               // swatch is read from the button within it.
                               trigger(u.find("rgbConValorDefecto"), "volver_defecto");
                               EXPECT_EQ(swatch(u.find("seleccion_color")), 0xEEEEEEu);
                               EXPECT_EQ(pnbtnrgb_get_color_rgb(control), 0xEEEEEEu);
                               // The default is so far only the control's colour, so cancelling
                               // the dialog still leaves 0x111111 in the variable.
                               EXPECT_EQ(color, 0x111111u);
                               if (acepta)
                                   u.press_ok();
                               else
                                   u.press_cancel();
                           });
        EXPECT_EQ(color, acepta ? 0xEEEEEEu : 0x111111u);
    }
}

TEST_F(ColourButton, TheProgramValueFormWritesBothWhenSaved)
{
    // The two variables and the default all start with different colours, so each check tells
    // which one was written.
    uint32_t obra = 0x111111, programa = 0x222222;
    pnbtnrgb_control_t* control = nullptr;
    vktest::run_dialog(pnbtnrgb_panel_boton_color_rgb_conValorDefectoyPrograma(&obra, &programa, 0xEEEEEE, &control),
                       [&](vktest::User& u) {
                           trigger(u.find("seleccion_color"), "volver_defecto");
                           EXPECT_EQ(swatch(u.find("seleccion_color")), 0xEEEEEEu);
                           EXPECT_EQ(obra, 0x111111u) << "only the button's colour changed";
                           EXPECT_EQ(programa, 0x222222u);
                           // Saving writes the control's present colour to both variables at once,
                           // while the dialog is still open, unlike the return to default before
                           // it.
                           trigger(u.find("seleccion_color"), "guardar_programa");
                           EXPECT_EQ(obra, 0xEEEEEEu);
                           EXPECT_EQ(programa, 0xEEEEEEu);
                           // Set after the save to separate the two ways of writing: the OK
                           // carries 0x333333 into obra alone, and programa keeps the saved
                           // 0xEEEEEE.
                           pnbtnrgb_set_color_rgb(control, 0x333333);
                           EXPECT_EQ(swatch(u.find("seleccion_color")), 0xEEEEEEu) << "setting does not repaint";
                           u.press_ok();
                       });
    EXPECT_EQ(obra, 0x333333u);
    EXPECT_EQ(programa, 0xEEEEEEu);
}

TEST_F(ColourButton, BadArgumentsAreInternalErrors)
{
    // Each refused call returns null and raises an internal error, which is matched straight after
    // the call by the text of the failed condition.
    EXPECT_EQ(pnbtnrgb_panel_boton_color_rgb(nullptr, nullptr), nullptr);
    expect_internal_error("(color_rgb) != NULL");
    uint32_t color = 0;
    EXPECT_EQ(pnbtnrgb_panel_boton_color_rgb_ex(&color, 0, 16, FALSO, nullptr), nullptr);
    expect_internal_error("ancho > 0.");
    // The width is valid here and the height is zero, so it is the height check that must answer.
    EXPECT_EQ(pnbtnrgb_panel_boton_color_rgb_con_tipo_bode_fino(&color, 16, 0), nullptr);
    expect_internal_error("alto > 0.");
    EXPECT_EQ(pnbtnrgb_panel_boton_color_rgb_conValorDefectoyPrograma(&color, nullptr, 0, nullptr), nullptr);
    expect_internal_error("(color_rgb_programa) != NULL");
    // The getter has no way to return a failure, so a null control gives colour 0, the same value
    // as black, along with the error.
    EXPECT_EQ(pnbtnrgb_get_color_rgb(nullptr), 0u);
    expect_internal_error("(control) != NULL");
}

} // namespace
