// The number panels, wide and narrow, each through its own export: the panel
// shows its title and unit, hands back its edit, and OK writes what was
// typed.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class NumberPanelExports : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        // The cases expect the label "m" and a typed 12 stored as 12, which holds only with metric
        // units. The setting is made anew before each test, after the base fixture is up.
        qzarconf_set_sistema_unidades_inglesas(FALSO);
    }
};

// Searches the labels at every depth below the root. Hidden ones do not count, and the text must
// match in full once outer blanks are trimmed, so "m" is not found inside a longer label.
bool muestra(QWidget* raiz, const std::string& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed().toStdString() == texto)
            return true;
    return false;
}

// The variables a panel is bound to. The panel keeps their addresses until OK writes to them, so
// they must outlive the dialog. The numbers start at 1, so a 12 afterwards can only have been
// written.
struct Valores
{
    uint32_t entero = 1;
    uint32_t estado = 0;
    double real = 1.0;
    // Starts null, so that the test can tell whether the export handed back its edit.
    Componente_t* edit = nullptr;
};

struct Caso
{
    const char* nombre;
    std::function<Panel_t*(Valores&)> crea;
    std::vector<std::string> rotulos;
    // Chooses which variable is checked afterwards, real or entero.
    bool real;
};

TEST_F(NumberPanelExports, EachShowsItsLabelsAndWritesWhatWasTyped)
{
    // A compile-time constant, which the lambdas below can use without capturing it.
    constexpr uint32_t m = vk_unidad::metros;
    const std::vector<Caso> casos = {
        {"ulong_ajustado_izq_der",
         [](Valores& v) {
             return pnpanel_panel_numero_ulong_ajustado_izq_der("n", "Vanos", &v.entero, nullptr, 0, 99, m, 1, &v.edit,
                                                                6, CIERTO);
         },
         {"Vanos", "m"},
         false},
        {"num_ulong_ajustado_izq_der_con_valor_defecto_u",
         [](Valores& v) {
             // No unit is given here, so the title is the only label expected.
             return pnpanel_panel_num_ulong_ajustado_izq_der_con_valor_defecto_u(
                 "n", u"Vanos", &v.entero, 4, &v.estado, nullptr, 0, 99, VK_SIN_UNIDAD, 1, &v.edit, 6, FALSO);
         },
         {"Vanos"},
         false},
        {"double",
         [](Valores& v) {
             return pnpanel_panel_numero_double("n", "Luz", &v.real, nullptr, 0, 99, m, 0.01, &v.edit, 6, CIERTO);
         },
         {"Luz", "m"},
         true},
        {"double_texto_sinconv_u",
         [](Valores& v) {
             // The unit is given as text and not as one of the vk_unidad values, and has to appear
             // just as written.
             return pnpanel_panel_numero_double_texto_sinconv_u("n", u"Carga", &v.real, nullptr, 0, 99, u"kN", 0.01,
                                                                &v.edit, 6);
         },
         {"Carga", "kN"},
         true},
        {"double_ajustado_izq_der",
         [](Valores& v) {
             return pnpanel_panel_numero_double_ajustado_izq_der("n", "Luz", &v.real, 0, 99, m, 0.01, &v.edit, 6,
                                                                 CIERTO);
         },
         {"Luz", "m"},
         true},
        {"set_en_grid_numero_double_izq",
         [](Valores& v) {
             // This export fills a cell of a grid that already exists, here row 0 and column 0, so
             // the lambda makes the grid and returns it as the panel to show.
             Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 2));
             pnpanel_set_en_grid_numero_double_izq(grid, "n", "Luz", &v.real, 0, 99, m, 0.01, &v.edit, 6, CIERTO, 0, 0);
             return grid;
         },
         {"Luz", "m"},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Made anew for each case and before its panel, so no value carries over and the bound
        // addresses stay valid through the dialog.
        Valores v;
        Panel_t* panel = c.crea(v);
        ASSERT_NE(v.edit, nullptr);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            for (const std::string& r : c.rotulos)
                EXPECT_TRUE(muestra(vk_host_widget(panel_getComp(panel)), r)) << r;
            u.type("n", "12");
            u.press_ok();
        });
        if (c.real) {
            EXPECT_DOUBLE_EQ(v.real, 12.0);
        } else {
            EXPECT_EQ(v.entero, 12u);
        }
    }
}

} // namespace
