// Tab containers and appended pages.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

// Tab containers built in one call or page by page, then checked twice: through the indexes and
// data given by the caller, and through the QTabWidget the user sees.
class Solapas : public vktest::Fixture
{
};

// Page and edit share the name, so "b/b" in a test is the edit b inside page b. The edit is bound
// to the caller's variable, which must outlive the dialog.
Panel_t* con_edit(const char* nombre, uint32_t* valor)
{
    Panel_t* p = panel_creaConDisposicion(nombre, dispcaja_creaCajaVertical());
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u(nombre, valor, 0, 100, 1, VK_SIN_UNIDAD, u"n", 4)));
    return p;
}

// The cast gives null when the widget of that name is not a tab container.
QTabWidget* solapas(vktest::User& u, const char* nombre)
{
    return qobject_cast<QTabWidget*>(u.widget(nombre));
}

TEST_F(Solapas, ANullPageIsSkippedWithoutWritingItsIndex)
{
    // With three pages no index can be 9, so a variable that still holds 9 was not written.
    uint32_t i1 = 9, i2 = 9, i3 = 9;
    uint32_t a = 1, c = 3;
    Tab_t* tab = nullptr;
    Panel_t* p = pnpanel_crea_en_solapas_3(
        "tabs", u"One", nullptr, nullptr, con_edit("a", &a), nullptr, pnpanel_visibilidad::visible_si_marcado, &i1,
        u"Two", nullptr, pnpanel_icono_ayuda(), nullptr, nullptr, pnpanel_visibilidad::visible_si_marcado, &i2,
        u"Three", u"help", nullptr, con_edit("c", &c), nullptr, pnpanel_visibilidad::visible_si_marcado, &i3,
        pnpanel_fondo_solapas::sin_fondo, &tab);
    // Indexes count the pages really added: the first is 0, the null one takes no number and the
    // third becomes 1, not 2.
    EXPECT_EQ(tab_numCarpetas(tab), 2u);
    EXPECT_EQ(i1, 0u);
    EXPECT_EQ(i2, 9u) << "a null page leaves its index variable unwritten";
    EXPECT_EQ(i3, 1u);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Titles given to this constructor get a space on either side; the pages appended one by
        // one further down do not.
        EXPECT_EQ(solapas(u, "tabs")->tabText(0).toStdString(), " One ");
        // The help was given with the third title and is found on tab 1, so it moved together with
        // its page.
        EXPECT_EQ(solapas(u, "tabs")->tabToolTip(1).toStdString(), "help");
        u.press_cancel();
    });
}

TEST_F(Solapas, APageSwitchedOffWritesNothing)
{
    // Both rounds tick the page and type into it. The first then unticks it before accepting, the
    // second leaves it on.
    for (const bool enciende : {false, true}) {
        qzbool activa = FALSO;
        uint32_t a = 1, b = 2;
        Panel_t* p = pnpanel_crea_en_solapas_2(
            "tabs", u"Main", nullptr, nullptr, con_edit("a", &a), nullptr, pnpanel_visibilidad::visible_si_marcado,
            nullptr, u"Extra", nullptr, nullptr, con_edit("b", &b), &activa, pnpanel_visibilidad::visible_si_marcado,
            nullptr, pnpanel_fondo_solapas::color_tema, nullptr);
        const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
            QCheckBox* check = solapas(u, "tabs")->findChild<QCheckBox*>("activacion");
            ASSERT_NE(check, nullptr);
            // Widgets on a page that is not current are not visible whatever the check says, so
            // the page is brought forward first.
            solapas(u, "tabs")->setCurrentIndex(1);
            EXPECT_FALSE(u.visible("b/b"));
            check->click();
            EXPECT_TRUE(u.visible("b/b"));
            // Typed in both rounds, so a 2 at the end means that the 42 was discarded, not that
            // nothing was entered.
            u.type("b/b", "42");
            if (!enciende)
                check->click();
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(activa, enciende ? CIERTO : FALSO) << "the activation datum is bound like a check";
        // The edit writes on accept only if its page is on: 42 when left ticked, the initial 2
        // when unticked.
        EXPECT_EQ(b, enciende ? 42u : 2u);
    }
}

TEST_F(Solapas, ABackgroundKindAboveTwoIsReportedAndLeavesPagesUntitled)
{
    uint32_t a = 1, b = 2;
    // A kind of 3 is reported, yet the container is still built with both pages and can be shown.
    Panel_t* p = pnpanel_crea_en_solapas_2("tabs", u"A", nullptr, nullptr, con_edit("a", &a), nullptr,
                                           pnpanel_visibilidad::visible_si_marcado, nullptr, u"B", nullptr, nullptr,
                                           con_edit("b", &b), nullptr, pnpanel_visibilidad::visible_si_marcado, nullptr,
                                           3, nullptr);
    expect_internal_error("");
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(solapas(u, "tabs")->tabText(0).toStdString(), "");
        u.press_cancel();
    });
    qzbool activa = CIERTO;
    // Here the visibility of the first page is out of range, 9, while its activation datum is
    // given. A panel is still returned; it is not run in a dialog, so the test destroys it.
    Panel_t* q =
        pnpanel_crea_en_solapas_2("tabs", u"A", nullptr, nullptr, con_edit("a", &a), &activa, 9, nullptr, u"B", nullptr,
                                  nullptr, con_edit("b", &b), nullptr, pnpanel_visibilidad::visible_si_marcado, nullptr,
                                  pnpanel_fondo_solapas::sin_fondo, nullptr);
    expect_internal_error("");
    Componente_t* c = panel_getComp(q);
    comp_destruye(&c);
}

TEST_F(Solapas, AppendedPagesAndTheRememberedPage)
{
    Tab_t* tab = nullptr;
    // One container, two handles: the component is what pages are appended to and what goes in a
    // panel, the Tab_t is what the change receiver takes.
    Componente_t* comp_tab = tab_crea("tabs", &tab);
    uint32_t a = 1, indice = 7;
    pnpanel_append_solapa_u(u"Plain", con_edit("a", &a), comp_tab);
    pnpanel_append_solapa_con_margen_u(u"Framed", panel_crea("f"), comp_tab);
    pnpanel_append_solapa_alineada_u(u"Aligned", panel_crea("g"), comp_tab);
    pnpanel_append_solapa_con_margen_e_indice_u(u"Fourth", panel_crea("h"), comp_tab, &indice);
    // The fourth page appended has index 3, and the 7 it started with is gone.
    EXPECT_EQ(indice, 3u);

    Componente_t* c1 = check_creaSinDato_u("c1", u"one");
    Componente_t* c2 = check_creaSinDato_u("c2", u"two");
    // The only tick in the list, so one click on c2 later leaves none.
    comp_setMarcado(c2, CIERTO);
    ArrPuntero checks = arr_CreaPunteroConTipo(0, nullptr);
    arr_AppendPunteroConTipo(checks, c1, nullptr);
    arr_AppendPunteroConTipo(checks, c2, nullptr);
    Panel_t* pagina = panel_creaConDisposicion("checks", dispcaja_creaCajaVertical());
    panel_anade(pagina, c1);
    panel_anade(pagina, c2);
    pnpanel_append_solapa_con_checks_e_imagen_asociada(u"Checks", pagina, checks, comp_tab);

    uint32_t recordada = 9;
    // The five pages are in by now, with indexes 0 to 4, so the 9 is out of range and is corrected
    // in the variable itself.
    rcpcomun_tab_setReceptorCambioGuardaSolapaActiva(tab, &recordada);
    EXPECT_EQ(recordada, 0u) << "a page that does not exist opens the first";
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp_tab);
    vktest::run_dialog(p, [&](vktest::User& u) {
        QTabWidget* w = solapas(u, "tabs");
        EXPECT_EQ(w->tabText(0).toStdString(), "Plain") << "no spaces added";
        // The icon is copied before the click, as the tab will show a different one afterwards.
        const QImage con_tick = w->tabIcon(4).pixmap(16, 16).toImage();
        w->setCurrentIndex(4);
        // The variable follows the change of page at once; the dialog is cancelled later and plays
        // no part in it.
        EXPECT_EQ(recordada, 4u);
        u.click("checks/c2");
        EXPECT_NE(w->tabIcon(4).pixmap(16, 16).toImage(), con_tick) << "none ticked: the cross";
        u.press_cancel();
    });
    // The checks were also added to the page, so what remains to release here is the array. It
    // goes after the dialog has closed.
    arr_DestruyeEstructurasConTipo(&checks, nullptr);
}

} // namespace
