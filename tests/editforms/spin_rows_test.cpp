// Spin buttons beside the short and real-number rows of a form (a 32-bit
// process shows them): each press steps the value by the row's step, and OK
// writes the stepped value.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "editforms/edit_interno.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace vk::edit;

namespace {

// Clicks up twice and down once on three number rows and checks that each ends one step higher,
// first in its text and then, after OK, in the caller's variable. The fixture sets VORMIKA_32BITS
// for the length of the test, because the spin controls depend on it. The rows are built and given
// their buttons first, then placed in one form and worked in a single dialog.
class SpinRows : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        setenv("VORMIKA_32BITS", "1", 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process; left set, it would give spin buttons to rows
        // of later tests.
        unsetenv("VORMIKA_32BITS");
        vktest::Fixture::TearDown();
    }
};

TEST_F(SpinRows, EachPressStepsTheValueByTheRowsStep)
{
    uint16_t plantas = 3;
    double luz = 2.0;
    i_edit_t* corto = pnpanel_ed_ushort_u("plantas", u"Plantas", &plantas, 0, 20, nullptr);
    i_edit_t* real = pnpanel_ed_double_u("luz", u"Luz", &luz, 0.0, 50.0, VK_SIN_UNIDAD, 0.5, nullptr);
    i_edit_t* sin_precision = nullptr;
    double canto = 1.0;
    // A step of 0.0 still moves the value: the buttons then step by 1, so 1.0 ends at 2.
    sin_precision = pnpanel_ed_double_u("canto", u"Canto", &canto, 0.0, 50.0, VK_SIN_UNIDAD, 0.0, nullptr);
    for (i_edit_t* e : {corto, real, sin_precision})
        pnpanel_ed_set_con_spinbox(e);
    ASSERT_NE(corto->entidad_ed_ushort.comp_spin, nullptr);
    ASSERT_NE(real->entidad_ed_double[0].comp_spin, nullptr);
    struct Caso
    {
        Componente_t* spin;
        const char* edit;
        std::string esperado;
    };
    const std::vector<Caso> casos = {
        {corto->entidad_ed_ushort.comp_spin, "plantas", "4"},
        {real->entidad_ed_double[0].comp_spin, "luz", "2.5"},
        {sin_precision->entidad_ed_double[0].comp_spin, "canto", "2"},
    };
    Panel_t* forma = pnpanel_crea_en_vertical_edits_3("forma", corto, real, sin_precision);
    vktest::run_dialog(forma, [&](vktest::User& u) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.edit);
            QWidget* flechas = vk_host_widget(c.spin);
            ASSERT_NE(flechas, nullptr);
            // Two presses up and one down exercise both directions and leave one net step: 2.0,
            // 2.5, 3.0, 2.5.
            QTest::mouseClick(flechas->findChild<QWidget*>("mas"), Qt::LeftButton);
            QTest::mouseClick(flechas->findChild<QWidget*>("mas"), Qt::LeftButton);
            QTest::mouseClick(flechas->findChild<QWidget*>("menos"), Qt::LeftButton);
            // Comparing just the leading characters leaves the number of decimals shown out of the
            // test.
            EXPECT_EQ(u.text(c.edit).substr(0, c.esperado.size()), c.esperado);
        }
        u.press_ok();
    });
    EXPECT_EQ(plantas, 4);
    EXPECT_DOUBLE_EQ(luz, 2.5);
    EXPECT_DOUBLE_EQ(canto, 2.0);
}

} // namespace
