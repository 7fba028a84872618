// Every form-row export of an option group over one small group: the row
// shows its title, the chosen option's panel follows the choice, and OK
// writes the chosen value.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// The base SetUp runs first, then the language is set to English, so each test starts in the same
// language whatever an earlier one left set.
class GroupRowExports : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

constexpr const char* ulong_name = "ULONG";

// The check takes its name from the panel, so page("primera", &a) holds "primera_check". The test
// looks these names up to tell which option's panel is showing. dato must outlive the dialog.
Panel_t* page(const char* name, qzbool* dato)
{
    Panel_t* p = panel_crea(name);
    panel_anade(p, nousar_check_crea_u((std::string(name) + "_check").c_str(), u"Detail", dato));
    return p;
}

// Searches the labels at any depth below raiz, which must not be null. A hidden label with the
// right text does not count, and spaces around the text are ignored.
bool muestra(QWidget* raiz, const QString& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed() == texto)
            return true;
    return false;
}

struct Caso
{
    const char* nombre;
    // Builds the row under test from a group that already has its options.
    std::function<i_edit_t*(radiogru_t*)> crea;
    // True when the option is picked by its text from a drop-down, false when its own button is
    // clicked.
    bool desplegable;
};

TEST_F(GroupRowExports, EachRowShowsItsTitleFollowsTheChoiceAndWritesIt)
{
    const std::vector<Caso> casos = {
        {"ed_vertical", [](radiogru_t* g) { return radiogru_ed_vertical("Kind", g, 0); }, false},
        {"ed_horizontal", [](radiogru_t* g) { return radiogru_ed_horizontal("Kind", g); }, false},
        {"ed_horizontal_u_capas_abajo_sin_linea_separacion",
         [](radiogru_t* g) { return radiogru_ed_horizontal_u_capas_abajo_sin_linea_separacion(u"Kind", g, 0); }, false},
        {"ed_popup", [](radiogru_t* g) { return radiogru_ed_popup("Kind", g); }, true},
        {"ed_popup_capas_abajo", [](radiogru_t* g) { return radiogru_ed_popup_capas_abajo("Kind", g); }, true},
        {"ed_popup_capas_abajo_con_boton_ayuda_u",
         [](radiogru_t* g) { return radiogru_ed_popup_capas_abajo_con_boton_ayuda_u(u"Kind", u"Which kind", g); },
         true},
        {"ed_popup_con_ed_capas_u",
         [](radiogru_t* g) {
             // This export hands back two edits, the row and, through capas, the option panels.
             // Joining them lets the loop treat the result as a single row like the others.
             i_edit_t* capas = nullptr;
             i_edit_t* fila = radiogru_ed_popup_con_ed_capas_u(u"Kind", g, &capas);
             EXPECT_NE(capas, nullptr);
             return pnpanel_ed_multiedit_2(fila, capas);
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case gets its own variables and group, so a choice written by one row cannot make
        // the next pass. Starting at 0 selects "One".
        uint32_t v = 0;
        qzbool a = FALSO, b = FALSO;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        radiogru_nousar_anade_u(g, "uno", nullptr, u"One", nullptr, nullptr, nullptr, VK_NINGUNO, VK_NINGUNO, 0,
                                nullptr, page("primera", &a), nullptr, nullptr, ulong_name);
        radiogru_nousar_anade_u(g, "dos", nullptr, u"Two", nullptr, nullptr, nullptr, VK_NINGUNO, VK_NINGUNO, 1,
                                nullptr, page("segunda", &b), nullptr, nullptr, ulong_name);
        i_edit_t* fila = c.crea(g);
        // A null row ends the whole test here, leaving the later cases unrun.
        ASSERT_NE(fila, nullptr);
        uint32_t otro = 0;
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_ulong_u("otro", u"Other", &otro, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            EXPECT_TRUE(muestra(u.widget("forma"), QStringLiteral("Kind")));
            EXPECT_TRUE(u.visible("primera_check"));
            EXPECT_FALSE(u.visible("segunda_check"));
            if (c.desplegable) {
                u.choose("grupo/grupo", "Two");
            } else {
                u.click("dos");
            }
            // Both panels are checked again, since a row that showed the second without hiding the
            // first would otherwise pass.
            EXPECT_FALSE(u.visible("primera_check"));
            EXPECT_TRUE(u.visible("segunda_check"));
            u.press_ok();
        });
        // v went from 0 to 1, the value given to "dos", so the match cannot come from the starting
        // value.
        EXPECT_EQ(v, 1u);
    }
}

} // namespace
