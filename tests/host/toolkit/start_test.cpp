// Ending the toolkit: a program that returns from main without calling
// vk_host_termina, with a window still open, ends as cleanly as one that
// calls it.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/start.h"

#include <cstdlib>

using namespace tktest;

namespace {

TEST(Start, AProgramThatLeavesWithoutEndingTheToolkitExitsCleanly)
{
    // The threadsafe style runs the statement in a new run of this program,
    // started by main as an application starts; exit() is what leaving main
    // does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Dialogo_t* ventana = dialogo_creaModeless_u("ventana", nullptr, u"Ventana");
            dialogo_setPanel(ventana, bloque("contenido", 40, 20));
            dialogo_abrir(ventana);
            QApplication::processEvents();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Start, EndingTheToolkitTwiceIsHarmless)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            vk_host_termina();
            vk_host_termina();
            std::exit(vk_host_hay_pantalla() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
