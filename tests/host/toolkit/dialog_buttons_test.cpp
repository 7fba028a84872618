// Dialogs whose buttons carry the caller's texts, with a third answer.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "platform/velkit.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

// Opens a dialog with the caller's button texts, answers it, and checks both the number returned
// and whether the typed value reached the caller's variable. The user's part is registered with
// vktest::expect_dialog beforehand, because dlgokcan_lanza3Botones_u returns only once the dialog
// has been answered.
class DialogButtons : public vktest::Fixture
{
};

// The edit is tied to numero by address, so the variable must outlive the dialog.
Panel_t* with_number(uint32_t* numero)
{
    Panel_t* panel = panel_crea("panel");
    panel_anade(panel, editulon_getComp(nousar_editulon_crea_u("n", numero, 0, 99, 1, VK_SIN_UNIDAD, u"n", 4)));
    return panel;
}

TEST_F(DialogButtons, EachButtonGivesItsAnswerAndOnlyOkWrites)
{
    enum class Boton { ok, cancelar, tercero, escape };
    struct Caso
    {
        Boton boton;
        uint32_t respuesta;
        uint32_t numero;
    };
    // Starting from 1, ok answers 1 and writes the typed 42. Cancel and Escape both answer 0 and
    // the third button answers 2; these three leave numero at 1.
    for (const Caso& c :
         {Caso{Boton::ok, 1, 42}, Caso{Boton::cancelar, 0, 1}, Caso{Boton::tercero, 2, 1}, Caso{Boton::escape, 0, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.boton));
        uint32_t numero = 1;
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_EQ(vk_host_boton_ok(u.dialog())->text().toStdString(), "Save");
            EXPECT_EQ(vk_host_boton_cancelar(u.dialog())->text().toStdString(), "Back");
            u.type("n", "42");
            switch (c.boton) {
            case Boton::ok: u.press_ok(); break;
            case Boton::cancelar: u.press_cancel(); break;
            case Boton::escape: u.press_escape(); break;
            case Boton::tercero:
                // Looked up by its object name, since its text belongs to the caller.
                QTest::mouseClick(vk_host_ventana(u.dialog())->findChild<QPushButton*>("third"), Qt::LeftButton);
                break;
            }
        });
        EXPECT_EQ(dlgokcan_lanza3Botones_u("tres", nullptr, u"Title", with_number(&numero), u"Save", u"Back", u"Later",
                                           FALSO, 0),
                  c.respuesta);
        EXPECT_EQ(numero, c.numero);
    }
}

TEST_F(DialogButtons, WithoutACancelTextThereIsNoCancel)
{
    uint32_t numero = 1;
    vktest::expect_dialog([&](vktest::User& u) {
        // A null text leaves the button out altogether, for cancel as for the third one. Escape
        // still closes the dialog and answers 0.
        EXPECT_EQ(vk_host_boton_cancelar(u.dialog()), nullptr);
        EXPECT_EQ(vk_host_ventana(u.dialog())->findChild<QPushButton*>("third"), nullptr);
        u.press_escape();
    });
    EXPECT_EQ(
        dlgokcan_lanza3Botones_u("uno", nullptr, u"Title", with_number(&numero), nullptr, nullptr, nullptr, FALSO, 0),
        0u);
}

} // namespace
