// Answer buttons: each ends its dialog as it says and leaves its answer.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"

#include "vormika/pnboton.h"

#include "platform/velkit.h"

#include <QImage>

namespace {

// Builds a form with a bound number and a row of two answer buttons, then checks how each button
// ends the dialog and what it leaves in the answer variable. The buttons are first declared one by
// one, and the declaration is then turned into a panel that joins the form. The number and the
// answer are written through pointers, so both variables must outlive the dialog. The last test
// passes null declarations and expects internal errors.
class AnswerButtons : public vktest::Fixture
{
};

Imagen_t* picture()
{
    QImage imagen(12, 12, QImage::Format_ARGB32);
    imagen.fill(0xFF3366AA);
    return vk_imagen_desde_qimage(imagen);
}

// A form with one bound number above the row of answers.
Panel_t* form(uint32_t* plantas, uint16_t* respuesta)
{
    pnboton_t* pnboton = pnboton_prepara_panel_botones(0);
    // CIERTO makes the button accept the dialog and FALSO makes it cancel; the last number is the
    // answer it leaves.
    pnboton_nousar_anyade_boton(pnboton, "guardar", u"Save", u"Keeps the changes", nullptr, CIERTO, 3);
    pnboton_nousar_anyade_boton(pnboton, "descartar", u"Discard", nullptr, picture(), FALSO, 7);
    // Uses up the declaration and nulls the pointer, so all buttons must be added before this
    // call.
    Panel_t* fila = pnboton_nousar_panel_botones(&pnboton, respuesta);
    EXPECT_EQ(pnboton, nullptr) << "the row took the declaration over";
    Panel_t* panel = panel_crea("form");
    panel_anade(panel,
                editulon_getComp(nousar_editulon_crea_u("plantas", plantas, 0, 99, 1, VK_SIN_UNIDAD, nullptr, 4)));
    panel_anadePanel(panel, fila);
    return panel;
}

TEST_F(AnswerButtons, EachButtonEndsTheDialogItsWayAndLeavesItsAnswer)
{
    struct Caso
    {
        const char* boton;
        bool aceptado;
        uint32_t plantas;
        uint16_t respuesta;
    };
    // Both cases type 12 over the initial 5. Saving stores it and answers 3; discarding keeps 5
    // but still answers 7.
    for (const Caso& c : {Caso{"guardar", true, 12, 3}, Caso{"descartar", false, 5, 7}}) {
        SCOPED_TRACE(c.boton);
        uint32_t plantas = 5;
        uint16_t respuesta = 0;
        const auto r = vktest::run_dialog(form(&plantas, &respuesta), [&](vktest::User& u) {
            u.type("plantas", "12");
            // The row is a panel named "botones_pnboton", and the path looks for the button inside
            // it.
            u.click(std::string("botones_pnboton/") + c.boton);
        });
        EXPECT_EQ(r.accepted, c.aceptado);
        EXPECT_EQ(plantas, c.plantas);
        EXPECT_EQ(respuesta, c.respuesta);
    }
}

TEST_F(AnswerButtons, ARefusedAcceptKeepsTheDialogAndEscapeLeavesTheAnswer)
{
    uint32_t plantas = 5;
    uint16_t respuesta = 42;
    const auto r = vktest::run_dialog(form(&plantas, &respuesta), [&](vktest::User& u) {
        u.type("plantas", "500");
        // Announced before the click, because the message about the limit of 99 appears while the
        // click is being handled.
        u.expect_message("99");
        u.click("botones_pnboton/guardar");
        EXPECT_EQ(plantas, 5u) << "the range refused the number";
        // The dialog is still open after the refusal, so it needs another way out.
        u.press_escape();
    });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(plantas, 5u);
    // The refused click had already replaced 42 with 3, and Escape does not put the old value
    // back. A caller must therefore look at the dialog's result before trusting the answer.
    EXPECT_EQ(respuesta, 3) << "the answer follows the attempt to end the dialog";
}

TEST_F(AnswerButtons, ButtonsShowTheirTextHelpAndImage)
{
    uint32_t plantas = 5;
    uint16_t respuesta = 0;
    vktest::run_dialog(form(&plantas, &respuesta), [&](vktest::User& u) {
        EXPECT_EQ(u.text("guardar"), "Save");
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("guardar"))), "Keeps the changes");
        EXPECT_EQ(comp_getIcono(u.find("guardar")), nullptr) << "a plain text button";
        EXPECT_NE(comp_getIcono(u.find("descartar")), nullptr);
        EXPECT_EQ(u.text("descartar"), "Discard");
        u.press_cancel();
    });
    // The dialog was cancelled without pressing either answer button, so the initial 0 stays.
    EXPECT_EQ(respuesta, 0) << "Cancel of the dialog is no answer";
}

TEST_F(AnswerButtons, AMissingDeclarationIsAnInternalError)
{
    uint16_t respuesta = 0;
    pnboton_t* ninguno = nullptr;
    // A pointer to a null declaration gives no panel and an internal error.
    EXPECT_EQ(pnboton_nousar_panel_botones(&ninguno, &respuesta), nullptr);
    expect_internal_error("(*pnboton) != NULL");
    pnboton_nousar_anyade_boton(nullptr, "x", u"X", nullptr, picture(), CIERTO, 1);
    expect_internal_error("(pnboton) != NULL");
}

} // namespace
