// The double-click slot of mouse receivers.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "platform/velkit.h"

namespace {

// Puts a drawing area with a mouse receiver in a dialog and counts the runs of its second
// callback, the other callbacks being null.
class MouseDoubleClick : public vktest::Fixture
{
};

void cuenta(Evento_t*, int* n)
{
    ++*n;
}

TEST_F(MouseDoubleClick, TheSecondSlotRunsOnADoubleClickOnly)
{
    int dobles = 0;
    Componente_t* area = areadib_crea("area", 40, 40);
    comp_anadeReceptorRaton(area,
                            rcpraton_creaConDato(nullptr, &vk::adapter<cuenta>, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, vk::block<cuenta>(&dobles)));
    Panel_t* p = panel_crea("p");
    panel_anade(p, area);
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.click("area");
        EXPECT_EQ(dobles, 0);
        u.double_click("area");
        // Exactly 1: the two presses of a double click must not run the slot twice.
        EXPECT_EQ(dobles, 1);
        u.press_ok();
    });
}

} // namespace
