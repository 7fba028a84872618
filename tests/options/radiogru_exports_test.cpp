// Every panel and form-row export of an option group over one small group:
// the selected option's panel shows where the export's name puts it (below
// or beside the options, or following a row's choice), and OK writes the
// chosen value.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QLabel>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class GroupExports : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so the English set on the next line is the language in force
        // when the test body builds its panels.
        vktest::Fixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

// Passed both when the group is created and when each option is added, so the two type names
// cannot drift apart.
constexpr const char* ulong_name = "ULONG";

// The check's name is derived from the page's: page("primera", a) gives "primera_check", which is
// the name the tests look up. `dato` is written on OK, so the variable behind it has to outlive
// the dialog.
Panel_t* page(const char* name, qzbool* dato)
{
    Panel_t* p = panel_crea(name);
    panel_anade(p, nousar_check_crea_u((std::string(name) + "_check").c_str(), u"Detail", dato));
    return p;
}

/// A group "grupo" over `v` with two options, "uno" (One, 0) and "dos" (Two,
/// 1), each with a page holding a check bound to `a` or `b`.
radiogru_t* small_group(uint32_t* v, qzbool* a, qzbool* b)
{
    // The group starts from the value already in `v`: with 0 there, "uno" is the selected option
    // when the dialog opens. OK writes through the same pointer.
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "uno", nullptr, u"One", nullptr, nullptr, nullptr, VK_NINGUNO, VK_NINGUNO, 0, nullptr,
                            page("primera", a), nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "dos", nullptr, u"Two", nullptr, nullptr, nullptr, VK_NINGUNO, VK_NINGUNO, 1, nullptr,
                            page("segunda", b), nullptr, nullptr, ulong_name);
    return g;
}

enum class Lugar { abajo, derecha };

// One row per export. The std::function lets exports that take only the group sit beside lambdas
// that fill in a row or column count.
struct CasoPanel
{
    const char* nombre;
    std::function<Panel_t*(radiogru_t*)> crea;
    // True when the options are entries of a drop-down. There is then no component "uno" or "dos"
    // to click, so the test chooses by the visible text in "grupo/grupo".
    bool desplegable;
    Lugar lugar;
};

TEST_F(GroupExports, TheSelectedOptionsPanelSitsWhereTheExportSays)
{
    using L = Lugar;
    const std::vector<CasoPanel> casos = {
        {"grid", [](radiogru_t* g) { return radiogru_panel_grid(g, 3); }, false, L::abajo},
        {"grid_con_capas_derecha_en_borde",
         [](radiogru_t* g) { return radiogru_panel_grid_con_capas_derecha_en_borde(g, 3); }, false, L::derecha},
        {"columnas_con_capas_abajo", [](radiogru_t* g) { return radiogru_panel_columnas_con_capas_abajo(g, 1); }, false,
         L::abajo},
        {"horizontal_con_filas_con_panel_capas_abajo_sin_linea_separacion",
         [](radiogru_t* g) {
             return radiogru_panel_horizontal_con_filas_con_panel_capas_abajo_sin_linea_separacion(g, 1);
         },
         false, L::abajo},
        {"horizontal_con_panel_capas_abajo", radiogru_panel_horizontal_con_panel_capas_abajo, false, L::abajo},
        {"horizontal_con_panel_capas_abajo_en_bordes", radiogru_panel_horizontal_con_panel_capas_abajo_en_bordes, false,
         L::abajo},
        {"horizontal_con_panel_capas_abajo_sin_linea_separacion",
         radiogru_panel_horizontal_con_panel_capas_abajo_sin_linea_separacion, false, L::abajo},
        {"horizontal_con_panel_capas_derecha", radiogru_panel_horizontal_con_panel_capas_derecha, false, L::derecha},
        {"horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes",
         radiogru_panel_horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes, false, L::abajo},
        {"vertical_con_panel_capas_abajo", radiogru_panel_vertical_con_panel_capas_abajo, false, L::abajo},
        {"vertical_con_panel_capas_abajo_en_bordes", radiogru_panel_vertical_con_panel_capas_abajo_en_bordes, false,
         L::abajo},
        {"vertical_con_panel_capas_abajo_sin_linea_separacion",
         radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion, false, L::abajo},
        {"vertical_con_panel_capas_derecha", radiogru_panel_vertical_con_panel_capas_derecha, false, L::derecha},
        {"vertical_con_panel_capas_derecha_en_bordes",
         [](radiogru_t* g) { return radiogru_panel_vertical_con_panel_capas_derecha_en_bordes(g, 1); }, false,
         L::derecha},
        {"vertical_con_panel_capas_derecha_sin_linea_separacion",
         radiogru_panel_vertical_con_panel_capas_derecha_sin_linea_separacion, false, L::derecha},
        {"vertical_con_panel_capas_sin_linea_separacion_abajo_en_bordes",
         radiogru_panel_vertical_con_panel_capas_sin_linea_separacion_abajo_en_bordes, false, L::abajo},
        {"popup_con_capas_abajo", radiogru_panel_popup_con_capas_abajo, true, L::abajo},
        {"popup_con_capas_abajo_en_bordes", radiogru_panel_popup_con_capas_abajo_en_bordes, true, L::abajo},
        {"popup_con_capas_derecha", radiogru_panel_popup_con_capas_derecha, true, L::derecha},
    };
    // Group, values and dialog are made afresh for each export, so a tick or a choice made in one
    // case cannot carry over to the next.
    for (const CasoPanel& c : casos) {
        SCOPED_TRACE(c.nombre);
        uint32_t v = 0;
        qzbool a = FALSO, b = FALSO;
        radiogru_t* g = small_group(&v, &a, &b);
        vktest::run_dialog(c.crea(g), [&](vktest::User& u) {
            EXPECT_TRUE(u.visible("primera_check"));
            EXPECT_FALSE(u.visible("segunda_check"));
            // The component whose rectangle stands for the options later on. For radios this name
            // is not used for measuring, since both radios count there.
            const std::string opciones = c.desplegable ? "grupo/grupo" : "uno";
            if (c.desplegable) {
                u.choose(opciones, "Two");
            } else {
                u.click("dos");
            }
            EXPECT_FALSE(u.visible("primera_check"));
            // ASSERT leaves only this lambda, before the geometry and the click that need the page
            // on screen. The expectations after run_dialog still run.
            ASSERT_TRUE(u.visible("segunda_check"));
            // The | of two QRects is the rectangle that encloses both, so the panel has to clear
            // the two radios together, whether they stand in a row or in a column.
            const QRect o = c.desplegable ? u.geometry(opciones) : u.geometry("uno") | u.geometry("dos");
            const QRect p = u.geometry("segunda_check");
            if (c.lugar == Lugar::abajo) {
                // QRect::bottom() is the last row of pixels inside the rectangle, so a strictly
                // greater top means that the two share no row. right() works the same way for the
                // other branch.
                EXPECT_GT(p.top(), o.bottom()) << "the panel goes below the options";
            } else {
                EXPECT_GT(p.left(), o.right()) << "the panel goes beside the options";
            }
            // Ticking the page of the chosen option shows that its data reaches `b` on OK, while
            // `a`, behind the hidden page, keeps FALSO.
            u.click("segunda_check");
            u.press_ok();
        });
        EXPECT_EQ(v, 1u);
        EXPECT_EQ(b, CIERTO);
        EXPECT_EQ(a, FALSO);
    }
}

// Searches all the labels below `raiz`, at any depth, for one whose whole text matches once outer
// spaces are trimmed. isVisible() also depends on the ancestors, so the answer is only useful
// while the dialog is on screen.
bool muestra(QWidget* raiz, const QString& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed() == texto)
            return true;
    return false;
}

// Same idea as CasoPanel, but these exports give a row for a form instead of a panel, and no place
// is checked for the option's page.
struct CasoFila
{
    const char* nombre;
    std::function<i_edit_t*(radiogru_t*)> crea;
    bool desplegable;
};

TEST_F(GroupExports, EachRowShowsItsTitleFollowsTheChoiceAndWritesIt)
{
    const std::vector<CasoFila> casos = {
        {"ed_vertical", [](radiogru_t* g) { return radiogru_ed_vertical("Kind", g, radiogru_titulo::texto); }, false},
        {"ed_horizontal", [](radiogru_t* g) { return radiogru_ed_horizontal("Kind", g); }, false},
        {"ed_horizontal_u_capas_abajo_sin_linea_separacion",
         [](radiogru_t* g) {
             return radiogru_ed_horizontal_u_capas_abajo_sin_linea_separacion(u"Kind", g, radiogru_titulo::texto);
         },
         false},
        {"ed_popup", [](radiogru_t* g) { return radiogru_ed_popup("Kind", g); }, true},
        {"ed_popup_capas_abajo", [](radiogru_t* g) { return radiogru_ed_popup_capas_abajo("Kind", g); }, true},
        {"ed_popup_capas_abajo_con_boton_ayuda_u",
         [](radiogru_t* g) { return radiogru_ed_popup_capas_abajo_con_boton_ayuda_u(u"Kind", u"Which kind", g); },
         true},
        {"ed_popup_con_ed_capas_u",
         [](radiogru_t* g) {
             // This export hands the container back as a second edit. Both are joined into one, so
             // the rest of the test can treat this case like the others.
             i_edit_t* capas = nullptr;
             i_edit_t* fila = radiogru_ed_popup_con_ed_capas_u(u"Kind", g, &capas);
             // EXPECT and not ASSERT, because ASSERT needs a function that returns void and this
             // lambda returns the joined row.
             EXPECT_NE(capas, nullptr);
             return pnpanel_ed_multiedit_2(fila, capas);
         },
         true},
    };
    for (const CasoFila& c : casos) {
        SCOPED_TRACE(c.nombre);
        uint32_t v = 0;
        qzbool a = FALSO, b = FALSO;
        radiogru_t* g = small_group(&v, &a, &b);
        i_edit_t* fila = c.crea(g);
        // A null row ends the whole test here, before it can be put into the form.
        ASSERT_NE(fila, nullptr);
        uint32_t otro = 0;
        // A second, unrelated row makes the group's row one of several in the form, as an edit row
        // would normally be used.
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_ulong_u("otro", u"Other", &otro, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            // The title has to appear as a label of its own, visible from the start. The helper
            // compares the full text, so "Kind" inside a longer label would not count.
            EXPECT_TRUE(muestra(u.widget("forma"), QStringLiteral("Kind")));
            EXPECT_TRUE(u.visible("primera_check"));
            EXPECT_FALSE(u.visible("segunda_check"));
            if (c.desplegable) {
                u.choose("grupo/grupo", "Two");
            } else {
                u.click("dos");
            }
            EXPECT_FALSE(u.visible("primera_check"));
            EXPECT_TRUE(u.visible("segunda_check"));
            u.press_ok();
        });
        // No check is ticked in this test, so the group's value is the only result to verify:
        // "dos" stands for 1.
        EXPECT_EQ(v, 1u);
    }
}

} // namespace
