// The driver itself: what goes wrong in a script fails the test and never
// hangs it.
#include "tests/host/toolkit/toolkit_test.h"

#include <gtest/gtest-spi.h>

using namespace tktest;

namespace {

class Driver : public vktest::Fixture
{
};

void nada(Evento_t*) {}

TEST_F(Driver, AScriptThatLeavesItsDialogOpenFails)
{
    EXPECT_NONFATAL_FAILURE(vktest::run_dialog(panel_con("raiz", {comp(bloque("a", 5, 5))}), [](vktest::User&) {}),
                            "left its dialog open");
}

TEST_F(Driver, AnUnexpectedMessageBoxFailsAndIsClosed)
{
    // Opened first thing in the process, before any script was queued.
    EXPECT_NONFATAL_FAILURE(dlgavis_informacion_u(nullptr, u"surprise"), "unexpected message box: surprise");
}

TEST_F(Driver, AnExpectedDialogThatNeverOpensFails)
{
    EXPECT_NONFATAL_FAILURE(vktest::run_dialog(panel_con("raiz", {boton<nada>("b")}),
                                               [](vktest::User& u) {
                                                   u.expect_message("never");
                                                   u.click("b");
                                                   u.press_cancel();
                                               }),
                            "did not open the dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            vktest::expect_dialog([](vktest::User&) {});
            vktest::check_no_pending_dialogs("here");
        },
        "never opened");
}

} // namespace
