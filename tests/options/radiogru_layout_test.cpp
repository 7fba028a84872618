// Option groups laid out: cells, the containers of the options' panels and
// how they follow the selection, titles, the tooltip box, the caller's grid.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit.h"

#include <QTabWidget>

#include <algorithm>
#include <string>

namespace {

class Layout : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the language is chosen, so nothing it does can replace
        // the English set next.
        vktest::Fixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

// Fills the two arguments just before an option's value in radiogru_nousar_anade_u, which these
// tests have no use for.
constexpr uint32_t none = VK_NINGUNO;
constexpr const char* ulong_name = "ULONG";

/// A small panel holding one check box named `name`.
Panel_t* page(const char* name, qzbool* dato)
{
    Panel_t* p = panel_crea(name);
    // page("p0", &d) gives a panel "p0" holding "p0_check". Tests measure the first when they want
    // the whole page and click the second when they want data written.
    panel_anade(p, nousar_check_crea_u((std::string(name) + "_check").c_str(), u"Detail", dato));
    return p;
}

// Shortens the long call to what varies between tests. The order differs from the library's: here
// the panel comes before the icon, and the tooltip and title come last. Mind this when turning one
// call into the other.
void add(radiogru_t* g, const char* name, const char16_t* text, uint32_t value, Panel_t* panel = nullptr,
         Imagen_t* icono = nullptr, const char16_t* tooltip = nullptr, const char16_t* title = nullptr)
{
    // The two nulls after `panel` are the places of the panel callback and the summary callback.
    // Tests that need either one call the library directly instead of using this helper.
    radiogru_nousar_anade_u(g, name, icono, text, tooltip, nullptr, nullptr, none, none, value, title, panel, nullptr,
                            nullptr, ulong_name);
}

TEST_F(Layout, LayersShowTheSelectedOptionsPanelAndASharedPanelIsOneLayer)
{
    uint32_t v = 0;
    qzbool a = FALSO, b = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // The same pointer goes to options 0 and 2, so three options bring only two different pages,
    // and the container is expected to have two layers.
    Panel_t* compartido = page("compartido", &a);
    add(g, "uno", u"One", 0, compartido);
    add(g, "dos", u"Two", 1, page("propio", &b));
    add(g, "tres", u"Three", 2, compartido);
    Panel_t* p = radiogru_panel_vertical_con_panel_capas_abajo(g);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(dispcapa_numeroDeCapas(panel_getPanel(u.find("capas_radiogru"))), 2u);
        EXPECT_TRUE(u.visible("compartido_check"));
        EXPECT_FALSE(u.visible("propio_check"));
        // Read just before the click, so that the layouts done while the dialog was opening are
        // not counted.
        const uint64_t antes = comp_num_redisposiciones();
        u.click("dos");
        EXPECT_LE(comp_num_redisposiciones() - antes, 1u) << "a change of selection costs at most one re-layout";
        EXPECT_FALSE(u.visible("compartido_check"));
        EXPECT_TRUE(u.visible("propio_check"));
        // Ticks the page and then leaves it for another option, so that OK finds the tick on a
        // hidden layer.
        u.click("propio_check");
        u.click("tres");
        // Option 2 brings back the layer that option 0 showed at the start, since both were given
        // the same page.
        EXPECT_TRUE(u.visible("compartido_check"));
        u.press_ok();
    });
    EXPECT_EQ(v, 2u);
    // Only the shown layer is accepted: the hidden page's tick is not written.
    EXPECT_EQ(b, FALSO);
}

TEST_F(Layout, WithoutPanelsNoContainerAndNoLineArePlaced)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    add(g, "uno", u"One", 0);
    add(g, "dos", u"Two", 1);
    vktest::run_dialog(radiogru_panel_vertical_con_panel_capas_abajo(g), [&](vktest::User& u) {
        // try_find gives null for a missing component, which is the expected result here. The same
        // export called with pages does place "capas_radiogru" inside "radiogru_con_panel_abajo".
        EXPECT_EQ(u.try_find("capas_radiogru"), nullptr);
        EXPECT_EQ(u.try_find("radiogru_con_panel_abajo"), nullptr);
        EXPECT_EQ(u.try_find("pnpanel_linea_horizontal"), nullptr);
        u.press_cancel();
    });
}

TEST_F(Layout, AnEmptyGroupGivesAnEmptyPanelWithoutTitle)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    Panel_t* p = radiogru_panel_vertical_con_titulo_u(g, u"Kind", radiogru_titulo::grupo);
    // A title was asked for in the call above, yet the first child of the result is already the
    // placeholder panel, with no title before it.
    EXPECT_STREQ(comp_getNombre(comp_getHijo(panel_getComp(p), 0)), "panel_sin_radiobotones");
    EXPECT_EQ(radiogru_get_comp(g), nullptr) << "no control, no main component";
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_NE(u.try_find("panel_sin_radiobotones"), nullptr);
        // Asked while the dialog is open, because the group is freed together with its panel. With
        // no options there is no selected value, which is reported as VK_NINGUNO and not as the 0
        // held in `v`.
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), VK_NINGUNO);
        u.press_ok();
    });
    // OK with nothing selected leaves the caller's value as it was.
    EXPECT_EQ(v, 0u);
}

TEST_F(Layout, MiniTabsShowThePagesUpToTheSelectedOption)
{
    uint32_t v = 0;
    qzbool d[4] = {};
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    const char* names[] = {"p0", "p1", "p2", "p3"};
    // The option's value equals its position, so choosing the option with value i should leave
    // tabs 0 to i visible.
    for (uint32_t i = 0; i < 4; ++i)
        add(g, (std::string("r") + std::to_string(i)).c_str(), u"Stage", i, page(names[i], &d[i]), nullptr, nullptr,
            u"Stage page");
    vktest::run_dialog(radiogru_panel_horizontal_con_solapas(g, u"Stages", 0), [&](vktest::User& u) {
        Tab_t* tab = tab_getTab(u.find("solapas_radiogru"));
        ASSERT_NE(tab, nullptr);
        auto* w = static_cast<QTabWidget*>(u.widget("solapas_radiogru"));
        // Gives one character per tab, read from the live widget at each call. With four tabs and
        // r2 selected, tabs 0, 1 and 2 give '1' and tab 3 gives '0', hence "1110".
        auto shown = [&] {
            std::string s;
            for (int i = 0; i < w->count(); ++i)
                s += w->isTabVisible(i) ? '1' : '0';
            return s;
        };
        EXPECT_EQ(shown(), "1000");
        u.click("r2");
        EXPECT_EQ(shown(), "1110");
        // Going back to an earlier option has to hide tabs again: from three visible tabs to two.
        u.click("r1");
        EXPECT_EQ(shown(), "1100");
        u.press_ok();
    });
    // r2 was chosen on the way, but only the selection standing at OK is written.
    EXPECT_EQ(v, 1u);
}

Panel_t* built_panel = nullptr;
// Counts the calls to summary(). It is global because the callback takes no arguments, so a test
// that uses it must set it back to 0 first.
int summaries = 0;

// Makes a new panel at each call. Its name is what the test looks for in the dialog that the
// button opens.
Panel_t* build_page()
{
    built_panel = panel_crea("en_dialogo");
    return built_panel;
}

char* summary()
{
    // Incremented before the text is made, so the first call gives "Summary 1" and the number in a
    // label tells which call produced it.
    ++summaries;
    // The std::string is a temporary that dies with this statement, so the text is returned as a
    // separate copy.
    return cad_copia_cadena(("Summary " + std::to_string(summaries)).c_str());
}

TEST_F(Layout, TabButtonsFollowTheSelectionOpenTheirPanelAndRefreshTheirSummary)
{
    summaries = 0;
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // These options have no fixed panel. Each has a callback that builds its page and one that
    // gives its summary, which is what the form with buttons works from.
    for (uint32_t i = 0; i < 3; ++i)
        radiogru_nousar_anade_u(g, (std::string("b") + std::to_string(i)).c_str(), nullptr, u"Stage", nullptr, nullptr,
                                nullptr, none, none, i, u"Open", nullptr, vk::callback<build_page>(),
                                vk::callback<summary>(), ulong_name);
    vktest::run_dialog(radiogru_panel_horizontal_con_solapas_botones(g, "Stages", 0), [&](vktest::User& u) {
        // The radios and the buttons share the names b0 to b2, so the buttons are reached through
        // the name of their grid. As with the tabs, those up to the selected option are visible.
        EXPECT_TRUE(u.visible("capas_como_botones_radiogru/b0"));
        EXPECT_FALSE(u.visible("capas_como_botones_radiogru/b1"));
        u.click("b1");
        EXPECT_TRUE(u.visible("capas_como_botones_radiogru/b1"));
        EXPECT_FALSE(u.visible("capas_como_botones_radiogru/b2"));
        Componente_t* grid = u.find("capas_como_botones_radiogru");
        // Child 3 of the grid holds the summary of b1. Its number shows that it came from the
        // second call.
        EXPECT_STREQ(comp_getTexto(comp_getHijo(grid, 3)), "Summary 2");
        // Has to be in place before the click below, since it is that click which opens the dialog
        // it handles.
        u.expect_dialog([](vktest::User& d) {
            EXPECT_NE(d.try_find("en_dialogo"), nullptr);
            d.press_ok();
        });
        u.click("capas_como_botones_radiogru/b1");
        // The text now comes from the fourth call, so accepting the dialog made the group ask for
        // its summaries again instead of keeping "Summary 2".
        EXPECT_STREQ(comp_getTexto(comp_getHijo(grid, 3)), "Summary 4");
        u.press_cancel();
    });
}

TEST_F(Layout, WithAPrefixColumnRowByRowRadiosTakeTheOddColumns)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // Only option 0 has an icon, but it is enough to give the grid prefix columns. The other
    // radios must still line up with one another.
    for (uint32_t i = 0; i < 4; ++i)
        add(g, (std::string("r") + std::to_string(i)).c_str(), u"Option", i, nullptr,
            i == 0 ? pnpanel_icono_ayuda() : nullptr);
    // Has to be set before the panel is built. With four options in two rows, it gives r0 and r1
    // on top and r2 and r3 below. With a prefix column before each radio column, the radios stand
    // in grid columns 1 and 3.
    radiogru_set_disponer_botones_en_horizontal_en_lugar_de_vertical(g);
    vktest::run_dialog(radiogru_panel_grid(g, 2), [&](vktest::User& u) {
        const QRect r0 = u.geometry("r0"), r1 = u.geometry("r1"), r2 = u.geometry("r2"), r3 = u.geometry("r3");
        EXPECT_EQ(r0.top(), r1.top());
        EXPECT_EQ(r2.top(), r3.top());
        EXPECT_GT(r2.top(), r0.top());
        // Radios of one column share their left edge even though r0 has an icon before it and r2
        // has none.
        EXPECT_EQ(r0.left(), r2.left());
        EXPECT_EQ(r1.left(), r3.left());
        // The icon sits in the column before the first radio.
        EXPECT_LT(u.geometry("prefijo_radio").right(), r0.left());
        u.press_cancel();
    });
}

TEST_F(Layout, PanelsBesideRadiosInSeveralColumnsKeepOutOfTheNextColumn)
{
    uint32_t v = 0;
    qzbool d[4] = {};
    Panel_t* capas = nullptr;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    const char* pages[] = {"p0", "p1", "p2", "p3"};
    for (uint32_t i = 0; i < 4; ++i)
        add(g, (std::string("r") + std::to_string(i)).c_str(), u"Option", i, page(pages[i], &d[i]));
    // Two columns of two radios, each panel beside its own radio.
    radiogru_set_num_columnas_radios(g, 2);
    Panel_t* p = radiogru_panel_vertical(g);
    EXPECT_EQ(capas, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Measures the whole page "p0" and not just its check box. Together with the next check it
        // fixes the order from left to right: r0, its page, r2.
        EXPECT_LT(u.geometry("r0").right(), u.geometry("p0").left());
        EXPECT_LT(u.geometry("p0").right(), u.geometry("r2").left()) << "the panel overlaps the next radio column";
        EXPECT_TRUE(u.visible("p0_check"));
        EXPECT_FALSE(u.visible("p2_check"));
        u.click("r2");
        EXPECT_TRUE(u.visible("p2_check"));
        EXPECT_FALSE(u.visible("p0_check"));
        u.press_cancel();
    });
}

TEST_F(Layout, RadiosGoIntoTheCallersGridWhichIsTheResult)
{
    uint32_t v = 1;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    add(g, "uno", u"One", 0);
    add(g, "dos", u"Two", 1);
    // Three rows for two options. The caller keeps the last row for its own text, so the radios
    // have rows 0 and 1.
    Panel_t* grid = panel_creaConDisposicion("mio", dispcaja_creaGrid(3, 1));
    panel_anadeEnGrid(grid, 2, 0, sttext_creaSimple_u(u"Below"));
    // The grid has to be named as the container before radiogru_anade_en_panel_grid is called with
    // it. The misuse table further down expects "panel == panel_grid" to be reported when this
    // step is left out.
    radiogru_set_contenedor_radios_panel_grid(g, grid);
    EXPECT_EQ(radiogru_anade_en_panel_grid(g, grid), grid);
    vktest::run_dialog(grid, [&](vktest::User& u) {
        // The radios are found under "mio", the name of the caller's panel, because they were put
        // straight into it.
        EXPECT_TRUE(u.checked("mio/dos"));
        u.click("mio/uno");
        u.press_ok();
    });
    EXPECT_EQ(v, 0u);
}

TEST_F(Layout, RowsShownForSomeValuesFollowTheSelectionWithOneRelayout)
{
    uint32_t v = 1;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    for (uint32_t i = 1; i <= 6; ++i)
        add(g, (std::string("r") + std::to_string(i)).c_str(), u"Option", i);
    Panel_t* p = panel_crea("raiz");
    Componente_t* detalle[3];
    // The reference to the pointer stores each new component in `detalle`, so that the checks
    // below can reach it.
    for (auto*& c : detalle) {
        c = sttext_creaSimple_u(u"Only for two and five");
        // The same component is registered for two values, and it is to show when either one is
        // selected. With 2 and 5 registered, choosing 3 must hide it.
        radiogru_nousar_append_ed_asociado(g, nullptr, c, 2, pnpanel_visibilidad::visible_si_marcado_redispone);
        radiogru_nousar_append_ed_asociado(g, nullptr, c, 5, pnpanel_visibilidad::visible_si_marcado_redispone);
        panel_anade(p, c);
    }
    // Option 1 is selected and is not among the registered values, so the component is already
    // hidden before the dialog runs.
    EXPECT_EQ(comp_esVisibleCompSinMirarPadres(detalle[0]), FALSO);
    panel_anadePanel(p, radiogru_panel_vertical(g));
    vktest::run_dialog(p, [&](vktest::User& u) {
        uint64_t antes = comp_num_redisposiciones();
        u.click("r2");
        // Three components change at once and still cost a single layout. One layout per component
        // would give 3 here.
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(detalle[2]), CIERTO);
        u.click("r3");
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(detalle[1]), FALSO);
        // Taken again, because the change to r3 also altered what is shown and must not be counted
        // in the step to r5.
        antes = comp_num_redisposiciones();
        u.click("r5");
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(detalle[0]), CIERTO);
        u.press_cancel();
    });
}

// A component shown for some values may die before the group (a panel
// rebuilt, a row taken away): the group forgets it and goes on with the
// others.
TEST_F(Layout, AComponentShownForSomeValuesThatDiesFirstIsForgotten)
{
    uint32_t v = 1;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    for (uint32_t i = 1; i <= 3; ++i)
        add(g, (std::string("r") + std::to_string(i)).c_str(), u"Option", i);
    Panel_t* p = panel_crea("raiz");
    Componente_t* pasajero = sttext_creaSimple_u(u"Goes away");
    Componente_t* fijo = sttext_creaSimple_u(u"Stays");
    // The two components are registered in different ways, one by value and the other through a
    // function that decides from the value, so forgetting the first is tried with the other kind
    // still in the group.
    radiogru_nousar_append_ed_asociado(g, nullptr, pasajero, 2, pnpanel_visibilidad::visible_si_marcado_redispone);
    radiogru_nousar_append_ed_asociado_func(
        g, nullptr, fijo, [](uint32_t valor) { return valor == 2 ? CIERTO : FALSO; },
        pnpanel_visibilidad::visible_si_marcado_redispone);
    panel_anade(p, pasajero);
    panel_anade(p, fijo);
    panel_anadePanel(p, radiogru_panel_vertical(g));
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.click("r2");
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(pasajero), CIERTO);
        // Destroyed while it is visible and its option is selected. `pasajero` must not be used
        // after this line, so only `fijo` is checked from here on.
        comp_destruye(&pasajero);
        // Leaving r2 is the step that would have to hide the dead component, so this is where a
        // group that still remembered it would touch it.
        u.click("r3");
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(fijo), FALSO);
        u.click("r2");
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(fijo), CIERTO);
        u.press_ok();
    });
    EXPECT_EQ(v, 2u);
}

TEST_F(Layout, TheDropDownsTooltipIsTheSelectedOptionsOrTheGroupsOwn)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // Only "uno" has a tooltip of its own. "dos" has none, so the drop-down has to fall back to
    // the group's text, "Pick one".
    add(g, "uno", u"One", 0, nullptr, nullptr, u"The first");
    add(g, "dos", u"Two", 1);
    // The disabled option and the second-line text are there as neighbours: neither "Three" nor
    // "Not available here" may turn up in the tooltips checked below.
    radiogru_nousar_anade_desactivado_u(g, "tres", nullptr, u"Three", nullptr, nullptr, nullptr, none, none, 2, nullptr,
                                        nullptr, nullptr, nullptr, ulong_name);
    radiogru_set_texto_linea2_boton_u(g, u"Not available here");
    radiogru_set_tooltip_popup(g, u"Pick one");
    vktest::run_dialog(radiogru_panel_popup(g), [&](vktest::User& u) {
        Componente_t* caja = u.find("grupo/grupo");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(caja)), "The first");
        u.choose("grupo/grupo", "Two");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(caja)), "Pick one");
        // Going back checks that the group's text does not stick once it has been shown.
        u.choose("grupo/grupo", "One");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(caja)), "The first");
        u.press_ok();
    });
    EXPECT_EQ(v, 0u);
}

TEST_F(Layout, TheTooltipBoxShowsTheSelectedOptionsTooltipAndIsNeverNarrowerThan200)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // One-letter texts keep the radios narrow, so the width of the box comes from its lower limit
    // and not from the options.
    add(g, "uno", u"A", 0, nullptr, nullptr, u"Short help");
    add(g, "dos", u"B", 1);
    radiogru_set_con_cuadro_tooltip(g);
    vktest::run_dialog(radiogru_panel_horizontal(g), [&](vktest::User& u) {
        Panel_t* caja = panel_getPanel(u.find("tooltips"));
        // The box holds one child per option, in the order of the options, and the first child of
        // each of those is the static text. The limit is read from that text.
        EXPECT_GE(sttext_getAnchoMaximoPixels(sttext_getStText(comp_getHijo(comp_getHijo(panel_getComp(caja), 0), 0))),
                  200u);
        Componente_t* primera = comp_getHijo(panel_getComp(caja), 0);
        // The children behave like the layers of the options' pages: the selected option's child
        // is visible and the other is hidden.
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(primera), CIERTO);
        u.click("dos");
        EXPECT_EQ(comp_esVisibleCompSinMirarPadres(primera), FALSO);
        // The option without a tooltip shows its text.
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(comp_getHijo(panel_getComp(caja), 1), 0))), "B");
        u.press_cancel();
    });
}

TEST_F(Layout, TheTooltipBoxOfPictureButtonsIsAsWideAsTheirColumns)
{
    // Pictures of 150 pixels: the box is as wide as the grid's columns of
    // buttons, 152 pixels each. An icon asks for a prefix column before each
    // button, which holds nothing in this presentation and counts for nothing.
    // One column still gives the box its 200 pixels.
    struct Caso
    {
        uint32_t opciones, filas;
        bool en_horizontal, con_icono;
        // The columns that hold buttons: options divided by rows, rounded up. Five options in two
        // rows give 3, and three options in three rows give 1.
        uint32_t columnas;
    };
    const Caso casos[] = {
        {2, 1, false, false, 2}, {2, 1, false, true, 2}, {4, 2, false, false, 2},
        {4, 2, false, true, 2},  {5, 2, true, true, 3},  {3, 3, false, true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.opciones << " options in " << c.filas << " rows"
                                        << (c.en_horizontal ? ", row by row" : "") << (c.con_icono ? ", an icon" : ""));
        uint32_t v = 0;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        for (uint32_t i = 0; i < c.opciones; ++i) {
            const std::string nombre = "op" + std::to_string(i);
            // Only the first option has an icon, since one is enough to ask for the prefix column.
            // The tooltip is the same for all, so the width cannot depend on which option is
            // selected.
            radiogru_nousar_anade_u(g, nombre.c_str(),
                                    c.con_icono && i == 0 ? imagen_creaPredefinida(0, 16, 16) : nullptr, u"Option",
                                    u"Its tooltip", nullptr, imagen_creaPredefinida(1, 150, 150), none, none, i,
                                    nullptr, nullptr, nullptr, nullptr, ulong_name);
        }
        if (c.en_horizontal)
            radiogru_set_disponer_botones_en_horizontal_en_lugar_de_vertical(g);
        radiogru_set_con_cuadro_tooltip(g);
        vktest::run_dialog(radiogru_panel_imagenes_aspecto_boton_con_capas(g, c.filas, nullptr), [&](vktest::User& u) {
            Componente_t* caja = panel_getComp(panel_getPanel(u.find("tooltips")));
            const uint32_t ancho =
                sttext_getAnchoMaximoPixels(sttext_getStText(comp_getHijo(comp_getHijo(caja, 0), 0)));
            // Two columns give 2 * 152 = 304 and three give 456. A single column gives 152, which
            // is under the limit, so 200 is expected.
            EXPECT_EQ(ancho, std::max(c.columnas * 152u, 200u)) << "never under 200 pixels";
            // Allows for borders around the text but not for another column of 152. With two
            // columns the whole box must stay under 456.
            EXPECT_LT(u.geometry("tooltips").width(), static_cast<int>(c.columnas * 152 + 152))
                << "no empty column widens the box";
            u.press_cancel();
        });
    }
}

// Gives each option's page a different name, so the test can tell which one was built. The index
// is bound when the callback is registered: 0 gives "hecho0" and any other value gives "hecho1".
Panel_t* callback_page(uint32_t i)
{
    Panel_t* p = panel_crea(i == 0 ? "hecho0" : "hecho1");
    panel_anade(p, sttext_creaSimple_u(u"Built on demand"));
    return p;
}

TEST_F(Layout, PanelCallbacksFillADynamicPanelOnEachChange)
{
    uint32_t v = 0;
    Panel_t* capas = nullptr;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    for (uint32_t i = 0; i < 2; ++i)
        radiogru_nousar_anade_u(g, i == 0 ? "uno" : "dos", nullptr, u"Option", nullptr, nullptr, nullptr, none, none, i,
                                nullptr, nullptr, vk::callback<callback_page>(i), nullptr, ulong_name);
    Panel_t* p = radiogru_panel_vertical_con_capas(g, &capas);
    ASSERT_NE(capas, nullptr);
    // Pages made by callbacks get a container with this name, while fixed pages are held in
    // "capas_radiogru".
    EXPECT_STREQ(comp_getNombre(panel_getComp(capas)), "capas_dinam_radiogru");
    // This export hands the container back without placing it, so the caller has to put it in the
    // same dialog as the radios.
    Panel_t* raiz = pnpanel_crea_en_vertical_2("raiz", p, capas, 2);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        EXPECT_NE(u.try_find("hecho0"), nullptr);
        u.click("dos");
        // The old page is gone and not just hidden: try_find no longer finds it. A layered
        // container would keep both pages and change which one is visible.
        EXPECT_EQ(u.try_find("hecho0"), nullptr);
        EXPECT_NE(u.try_find("hecho1"), nullptr);
        u.press_cancel();
    });
}

TEST_F(Layout, EachTitleStyleGivesItsShape)
{
    struct Case
    {
        uint32_t style;
        // Null means that no fixed name is expected. The test then only asks that the result is
        // not the radios' own panel, which is called "grupo".
        const char* outer; // the name of the panel that holds the radios' panel
    };
    // Several styles share a wrapper: 0, 1 and 2 give "tit_y_dat", while 3 and 6 give "titulo".
    for (const Case& c : {Case{0, "tit_y_dat"}, Case{1, "tit_y_dat"}, Case{2, "tit_y_dat"}, Case{3, "titulo"},
                          Case{6, "titulo"}, Case{7, nullptr}, Case{8, nullptr}}) {
        uint32_t v = 0;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        add(g, "uno", u"One", 0);
        Panel_t* p = radiogru_panel_vertical_con_titulo_u(g, u"Kind", c.style);
        if (c.outer != nullptr) {
            EXPECT_STREQ(comp_getNombre(panel_getComp(p)), c.outer) << "style " << c.style;
        } else {
            EXPECT_STRNE(comp_getNombre(panel_getComp(p)), "grupo") << "style " << c.style << " makes a wrapper";
        }
        vktest::run_dialog(p, [&](vktest::User& u) {
            // Whatever wrapper the title adds, the radio must still be found by its short name and
            // show the starting value.
            EXPECT_TRUE(u.checked("uno"));
            u.press_cancel();
        });
    }
}

TEST_F(Layout, GroupPanelsCarryTheirRadiosAndPanels)
{
    // Starts on the option without a page, so that the page of "uno" is hidden at first and has to
    // appear when its radio is clicked.
    uint32_t v = 1;
    qzbool d = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    add(g, "uno", u"One", 0, page("p0", &d));
    add(g, "dos", u"Two", 1);
    vktest::run_dialog(radiogru_panel_vertical_gruvormika(g), [&](vktest::User& u) {
        EXPECT_TRUE(u.checked("dos"));
        EXPECT_FALSE(u.visible("p0_check"));
        // The option's two-layer panel carries the option's name too.
        u.click("radio/uno");
        EXPECT_TRUE(u.visible("p0_check"));
        u.click("p0_check");
        u.press_ok();
    });
    EXPECT_EQ(v, 0u);
    // The page was visible when OK was pressed, so its tick is written along with the group's
    // value.
    EXPECT_EQ(d, CIERTO);
}

TEST_F(Layout, RadiosFillBlocksOfTheCallersTable)
{
    uint32_t v = 1;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    // The four numbers before the value are first row, first column, last row and last column.
    // Here 0, 0, 0, 1 covers row 0 from column 0 to column 1, and the last 0 is the option's
    // value. "izq" takes the single cell (1, 0) and "der" the cell (1, 1).
    radiogru_nousar_anade_en_tabla_u(g, "ancho", nullptr, u"Wide option over two columns", nullptr, nullptr, nullptr, 0,
                                     0, 0, 1, 0, nullptr, nullptr, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_en_tabla_u(g, "izq", nullptr, u"Left", nullptr, nullptr, nullptr, 1, 0, 1, 0, 1, nullptr,
                                     nullptr, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_desactivado_en_tabla_u(g, "der", nullptr, u"Right", nullptr, nullptr, nullptr, 1, 1, 1, 1, 2,
                                                 nullptr, nullptr, nullptr, nullptr, ulong_name);
    Panel_t* tabla = panel_creaConDisposicion("tabla", disptabla_crea());
    radiogru_set_contenedor_radios_panel_tabla(g, tabla);
    // Names a second kind of container for a group that already has its table. This is reported,
    // and the geometry checked below shows that the radios still fill the blocks of the table.
    radiogru_set_contenedor_radios_panel_grid(g, tabla);
    expect_internal_error("i_PANEL_CREADO_POR_RADIOGRU");
    vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("izq").top(), u.geometry("der").top());
        EXPECT_LT(u.geometry("ancho").bottom(), u.geometry("izq").top());
        // The right edge of the wide option passes the left edge of "der", which stands in column
        // 1, so the option does reach into the second column.
        EXPECT_GT(u.geometry("ancho").right(), u.geometry("der").left()) << "the block spans both columns";
        EXPECT_FALSE(u.enabled("der"));
        u.click("ancho");
        u.press_ok();
    });
    EXPECT_EQ(v, 0u);
}

TEST_F(Layout, PanelsUnderEachRadioSitBetweenTheRadios)
{
    uint32_t v = 0;
    qzbool d = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    add(g, "uno", u"One", 0, page("p0", &d));
    add(g, "dos", u"Two", 1);
    // Both settings are made before the panel is built, as they decide where the page is placed
    // and what happens to it when the selection changes.
    radiogru_set_con_vormika_asociados_debajo_de_cada_boton(g);
    radiogru_set_tipo_visibilidad_vormika_asociados(g, 0);
    vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
        // Only "uno" has a page, so the expected order from top to bottom is "uno", "p0", "dos".
        const QRect uno = u.geometry("grupo/uno"), panel = u.geometry("p0"), dos = u.geometry("grupo/dos");
        EXPECT_LT(uno.bottom(), panel.top());
        EXPECT_LT(panel.bottom(), dos.top());
        EXPECT_GE(panel.left() - uno.left(), 15) << "indented under its radio";
        // Visibility 0 keeps the panel shown and disables it when another
        // option is chosen.
        EXPECT_TRUE(u.enabled("p0_check"));
        u.click("grupo/dos");
        EXPECT_TRUE(u.visible("p0_check"));
        EXPECT_FALSE(u.enabled("p0_check"));
        u.press_cancel();
    });
}

TEST_F(Layout, ASharedPanelInGroupPanelsIsRefusedAndKeptOnce)
{
    uint32_t v = 0;
    qzbool d = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    Panel_t* compartido = page("p0", &d);
    // Sharing a page is accepted when the pages are layers of one container. Here each option
    // would hold the page in a panel of its own, and one page cannot stand in two places.
    add(g, "uno", u"One", 0, compartido);
    add(g, "dos", u"Two", 1, compartido);
    Panel_t* p = radiogru_panel_vertical_gruvormika(g);
    expect_internal_error("panel_asociado_compartido == FALSO");
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The page stays with an option that can show it: "uno" is selected and its check is
        // visible.
        EXPECT_TRUE(u.visible("p0_check"));
        u.press_cancel();
    });
}

TEST_F(Layout, ADropDownsOwnPanelsStandBesideItNotOverIt)
{
    uint32_t v = 0;
    qzbool d = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    add(g, "uno", u"One", 0, page("p0", &d));
    add(g, "dos", u"Two", 1);
    // This export returns a single panel and no container, so the pages have to find their place
    // beside the drop-down within it.
    vktest::run_dialog(radiogru_panel_popup(g), [&](vktest::User& u) {
        const QRect caja = u.geometry("grupo/grupo"), panel = u.geometry("p0_check");
        EXPECT_GT(panel.left(), caja.right());
        // The check above compares horizontal edges only. This one states directly that the two
        // rectangles have no pixel in common.
        EXPECT_FALSE(panel.intersects(caja));
        u.choose("grupo/grupo", "Two");
        EXPECT_FALSE(u.visible("p0_check"));
        // Hides the page and brings it back before ticking it, so the tick is made on a page that
        // has been through a change of selection.
        u.choose("grupo/grupo", "One");
        u.click("p0_check");
        u.press_ok();
    });
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(d, CIERTO);
}

// A call the group cannot follow as asked is reported, and the group is
// built all the same: the user can still choose, OK still writes, and the
// group is freed with its panel.
TEST_F(Layout, MisuseIsReportedAndTheGroupIsBuiltAllTheSame)
{
    // `error` is a part of the reported expression, not all of it. `build` is a plain function
    // pointer, which is enough because the lambdas capture nothing. `callback` is false unless a
    // row sets it.
    struct Case
    {
        const char* error;
        Panel_t* (*build)(radiogru_t*);
        bool callback = false;
    };
    const Case cases[] = {
        {"num_filas > 0", [](radiogru_t* g) { return radiogru_panel_grid(g, 0); }},
        {"num_filas > 0", [](radiogru_t* g) { return radiogru_panel_imagenes_aspecto_ex(g, 0, 0, nullptr); }},
        {"num_columnas > 0", [](radiogru_t* g) { return radiogru_panel_grid_horizontal(g, 0); }},
        {"num_columnas > 0", [](radiogru_t* g) { return radiogru_panel_columnas_con_capas_abajo(g, 0); }},
        {"num_columnas > 0",
         [](radiogru_t* g) {
             // Even with a column count of 0 the container is handed back, and it is placed here
             // like in a correct call so that the dialog holds everything that was made.
             Panel_t* capas = nullptr;
             Panel_t* p = radiogru_panel_columnas_con_capas(g, 0, &capas);
             return pnpanel_crea_en_vertical_2("raiz", p, capas, 2);
         }},
        {"(panel_capas_vormika_asociados) != NULL",
         [](radiogru_t* g) { return radiogru_panel_vertical_con_capas(g, nullptr); }},
        {"default", [](radiogru_t* g) { return radiogru_panel_vertical_con_panel_capas_derecha_en_bordes(g, 9); }},
        {"panel == panel_grid",
         [](radiogru_t* g) {
             // The grid is passed without having been named as the group's container first, which
             // is the step that the test of the caller's grid does make.
             return radiogru_anade_en_panel_grid(g, panel_creaConDisposicion("mio", dispcaja_creaGrid(2, 1)));
         }},
        {"hay_panel_simple == FALSO", &radiogru_panel_vertical, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        uint32_t v = 0;
        qzbool d = FALSO;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        add(g, "uno", u"One", 0, c.callback ? page("p0", &d) : nullptr);
        radiogru_nousar_anade_u(g, "dos", nullptr, u"Two", nullptr, nullptr, nullptr, none, none, 1, nullptr, nullptr,
                                c.callback ? vk::callback<callback_page>(1u) : nullptr, nullptr, ulong_name);
        Panel_t* p = c.build(g);
        // Taken right after the build, so the first entry belongs to the call under test and not
        // to something the dialog does later.
        const auto errors = take_internal_errors();
        // ASSERT, because the next line reads errors[0]. Only that first error is compared, and
        // further ones are allowed.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].expresion.find(c.error), std::string::npos) << errors[0].expresion;
        ASSERT_NE(p, nullptr);
        vktest::run_dialog(p, [&](vktest::User& u) {
            u.click("dos");
            u.press_ok();
        });
        // Takes whatever was reported while the dialog ran, so that it does not count against this
        // case or the next one.
        take_internal_errors();
        EXPECT_EQ(v, 1u);
    }
}

// The panels that place the container themselves, one row each: where the
// container goes, the line between it and the radios, and the rows of the
// radios. Options 0 and 2 bring panels of their own.
TEST_F(Layout, EachPlacingFormPutsTheContainerAndItsLineWhereItSays)
{
    // `holder` is the name of the panel that contains both radios and container, and `line` the
    // name of the separator between them. `one_row` is only checked for radios, so its value in
    // the drop-down rows has no effect.
    struct Form
    {
        const char* name;
        Panel_t* (*build)(radiogru_t*);
        const char* holder;
        const char* line; // null: none
        bool beside;
        bool one_row;
        bool drop_down = false;
    };
    // The holder's name depends on the side and on whether the form uses borders. The lines come
    // under two families of names, pnpanel_ and pnfondo_, and each form is expected to use one
    // given name or none.
    constexpr const char* below = "radiogru_con_panel_abajo";
    constexpr const char* right = "radiogru_con_panel_derecha";
    constexpr const char* below_in_borders = "linea_horizontal_con_panel_capas";
    constexpr const char* right_in_borders = "linea_vertical_con_panel_capas";
    constexpr const char* line_h = "pnpanel_linea_horizontal";
    constexpr const char* line_v = "pnpanel_linea_vertical";
    constexpr const char* plain_h = "pnfondo_linea_horizontal";
    constexpr const char* plain_v = "pnfondo_linea_vertical";
    const Form forms[] = {
        {"grid", [](radiogru_t* g) { return radiogru_panel_grid(g, 3); }, below, plain_h, false, false},
        {"grid_con_capas_derecha_en_borde",
         [](radiogru_t* g) { return radiogru_panel_grid_con_capas_derecha_en_borde(g, 3); }, right_in_borders, plain_v,
         true, false},
        {"columnas_con_capas_abajo", [](radiogru_t* g) { return radiogru_panel_columnas_con_capas_abajo(g, 1); }, below,
         plain_h, false, false},
        {"horizontal_con_filas",
         [](radiogru_t* g) {
             return radiogru_panel_horizontal_con_filas_con_panel_capas_abajo_sin_linea_separacion(g, 1);
         },
         below, nullptr, false, true},
        {"horizontal_abajo", &radiogru_panel_horizontal_con_panel_capas_abajo, below, line_h, false, true},
        {"horizontal_abajo_en_bordes", &radiogru_panel_horizontal_con_panel_capas_abajo_en_bordes, below_in_borders,
         line_h, false, true},
        {"horizontal_abajo_sin_linea", &radiogru_panel_horizontal_con_panel_capas_abajo_sin_linea_separacion, below,
         nullptr, false, true},
        {"horizontal_derecha", &radiogru_panel_horizontal_con_panel_capas_derecha, right, nullptr, true, true},
        {"horizontal_sin_linea_abajo_en_bordes",
         &radiogru_panel_horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes, below_in_borders, nullptr,
         false, true},
        {"vertical_abajo", &radiogru_panel_vertical_con_panel_capas_abajo, below, plain_h, false, false},
        {"vertical_abajo_en_bordes", &radiogru_panel_vertical_con_panel_capas_abajo_en_bordes, below_in_borders,
         plain_h, false, false},
        {"vertical_abajo_sin_linea", &radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion, below,
         nullptr, false, false},
        {"vertical_derecha", &radiogru_panel_vertical_con_panel_capas_derecha, right, plain_v, true, false},
        {"vertical_derecha_en_bordes",
         [](radiogru_t* g) { return radiogru_panel_vertical_con_panel_capas_derecha_en_bordes(g, 1); },
         right_in_borders, line_v, true, false},
        {"vertical_derecha_sin_linea", &radiogru_panel_vertical_con_panel_capas_derecha_sin_linea_separacion, right,
         nullptr, true, false},
        {"vertical_sin_linea_abajo_en_bordes",
         &radiogru_panel_vertical_con_panel_capas_sin_linea_separacion_abajo_en_bordes, below_in_borders, nullptr,
         false, false},
        {"popup_abajo", &radiogru_panel_popup_con_capas_abajo, below, nullptr, false, true, true},
        {"popup_abajo_en_bordes", &radiogru_panel_popup_con_capas_abajo_en_bordes, below_in_borders, nullptr, false,
         true, true},
        {"popup_derecha", &radiogru_panel_popup_con_capas_derecha, right, nullptr, true, true, true},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        uint32_t v = 0;
        qzbool d0 = FALSO, d2 = FALSO;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        // Option 1 has no page, so the container has to cope with an option that brings nothing
        // between two that do.
        add(g, "uno", u"One", 0, page("p0", &d0));
        add(g, "dos", u"Two", 1);
        add(g, "tres", u"Three", 2, page("p2", &d2));
        vktest::run_dialog(f.build(g), [&](vktest::User& u) {
            EXPECT_NE(u.try_find(f.holder), nullptr);
            // Looks for all four lines in every form. Each must be present exactly when it is the
            // one the form names, so a line of the wrong kind or direction fails as well as a
            // missing one.
            for (const char* line : {line_h, line_v, plain_h, plain_v})
                EXPECT_EQ(u.try_find(line) != nullptr, f.line != nullptr && std::string(f.line) == line) << line;
            // The last radio is the lowest one in a column and the rightmost one in a row, so a
            // container below or beside it has passed the other radios in that direction too.
            const QRect options = f.drop_down ? u.geometry("grupo/grupo") : u.geometry("grupo/tres");
            // Measured before the selection changes, while option 0 is selected and its page is
            // the one on screen.
            const QRect panel = u.geometry("p0_check");
            if (f.beside)
                EXPECT_GT(panel.left(), options.right());
            else
                EXPECT_GT(panel.top(), options.bottom());
            if (!f.drop_down) {
                const QRect uno = u.geometry("grupo/uno"), dos = u.geometry("grupo/dos");
                // Compares two booleans: the tops must be equal when the form promises one row and
                // different when it does not.
                EXPECT_EQ(uno.top() == dos.top(), f.one_row);
            }
            f.drop_down ? u.choose("grupo/grupo", "Three") : u.click("grupo/tres");
            EXPECT_FALSE(u.visible("p0_check"));
            // The click can only reach the page of "tres" if the container followed the selection,
            // and `d2` confirms after OK that the tick was written.
            u.click("p2_check");
            u.press_ok();
        });
        EXPECT_EQ(v, 2u);
        EXPECT_EQ(d2, CIERTO);
    }
}

// The panels that hand the container back, or place none, one row each: the
// presentation, the rows of the radios and the container handed back, which
// shows the chosen option's panel once the caller has placed it.
TEST_F(Layout, EachFormThatHandsTheContainerBackLaysTheOptionsOutAsItSays)
{
    // The expected arrangement of the four options. With uno, dos, tres and cuatro, two_by_two
    // puts "dos" to the right of "uno", while two_cols puts "dos" under "uno" and "tres" at the
    // top of the second column.
    enum Shape {
        column,     // one option a row
        row,        // all in one row
        two_by_two, // two per row, row by row
        two_cols,   // two columns, column by column
        drop_down,
        group_panels
    };
    struct Form
    {
        const char* name;
        // Exports that already have this signature are listed by address. The others are wrapped
        // in a lambda that adds the title or the count, or that ignores the second parameter.
        Panel_t* (*build)(radiogru_t*, Panel_t**);
        Shape shape;
        // Says whether the export hands a container back. It also decides whether options 0 and 2
        // get pages, so the forms without a container are tried with plain options.
        bool container;
    };
    const Form forms[] = {
        {"vertical", [](radiogru_t* g, Panel_t**) { return radiogru_panel_vertical(g); }, column, false},
        {"vertical_con_capas", &radiogru_panel_vertical_con_capas, column, true},
        {"vertical_con_titulo_u",
         [](radiogru_t* g, Panel_t**) {
             return radiogru_panel_vertical_con_titulo_u(g, u"Kind", radiogru_titulo::texto);
         },
         column, false},
        {"vertical_con_titulo",
         [](radiogru_t* g, Panel_t**) {
             return radiogru_panel_vertical_con_titulo(g, "Kind", radiogru_titulo::encima);
         },
         column, false},
        {"vertical_con_capas_y_titulo_u",
         [](radiogru_t* g, Panel_t** c) {
             return radiogru_panel_vertical_con_capas_y_titulo_u(g, u"Kind", radiogru_titulo::grupo, c);
         },
         column, true},
        {"vertical_con_capas_y_titulo",
         [](radiogru_t* g, Panel_t** c) {
             return radiogru_panel_vertical_con_capas_y_titulo(g, "Kind", radiogru_titulo::encima_negrita, c);
         },
         column, true},
        {"vertical_gruvormika", [](radiogru_t* g, Panel_t**) { return radiogru_panel_vertical_gruvormika(g); },
         group_panels, false},
        {"horizontal", [](radiogru_t* g, Panel_t**) { return radiogru_panel_horizontal(g); }, row, false},
        {"horizontal_con_capas", &radiogru_panel_horizontal_con_capas, row, true},
        {"horizontal_con_titulo_u",
         [](radiogru_t* g, Panel_t**) {
             return radiogru_panel_horizontal_con_titulo_u(g, u"Kind", radiogru_titulo::negrita);
         },
         row, false},
        {"horizontal_con_titulo",
         [](radiogru_t* g, Panel_t**) {
             return radiogru_panel_horizontal_con_titulo(g, "Kind", radiogru_titulo::grupo_con_borde);
         },
         row, false},
        {"horizontal_con_capas_y_titulo_u",
         [](radiogru_t* g, Panel_t** c) { return radiogru_panel_horizontal_con_capas_y_titulo_u(g, u"Kind", c); }, row,
         true},
        {"horizontal_con_capas_y_titulo",
         [](radiogru_t* g, Panel_t** c) { return radiogru_panel_horizontal_con_capas_y_titulo(g, "Kind", c); }, row,
         true},
        {"grid_horizontal", [](radiogru_t* g, Panel_t**) { return radiogru_panel_grid_horizontal(g, 2); }, two_by_two,
         false},
        {"grid_horizontal_con_capas",
         [](radiogru_t* g, Panel_t** c) { return radiogru_panel_grid_horizontal_con_capas(g, 2, c); }, two_by_two,
         true},
        {"columnas_con_capas", [](radiogru_t* g, Panel_t** c) { return radiogru_panel_columnas_con_capas(g, 2, c); },
         two_cols, true},
        {"popup", [](radiogru_t* g, Panel_t**) { return radiogru_panel_popup(g); }, drop_down, false},
        {"popup_con_capas", &radiogru_panel_popup_con_capas, drop_down, true},
        {"popup_con_titulo_u", [](radiogru_t* g, Panel_t**) { return radiogru_panel_popup_con_titulo_u(g, u"Kind"); },
         drop_down, false},
        {"popup_con_titulo", [](radiogru_t* g, Panel_t**) { return radiogru_panel_popup_con_titulo(g, "Kind"); },
         drop_down, false},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        uint32_t v = 0;
        qzbool d0 = FALSO, d2 = FALSO;
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
        add(g, "uno", u"One", 0, f.container ? page("p0", &d0) : nullptr);
        add(g, "dos", u"Two", 1);
        add(g, "tres", u"Three", 2, f.container ? page("p2", &d2) : nullptr);
        // The fourth option is needed to tell the shapes apart: with it both grids are full, and a
        // row or a column can be checked at its far end.
        add(g, "cuatro", u"Four", 3);
        Panel_t* capas = nullptr;
        Panel_t* p = f.build(g, f.container ? &capas : nullptr);
        ASSERT_NE(p, nullptr);
        // Checked in both directions: a form with a container must fill `capas`, and for the
        // others it stays null, since null was passed in place of its address.
        ASSERT_EQ(capas != nullptr, f.container);
        if (capas != nullptr) {
            EXPECT_STREQ(comp_getNombre(panel_getComp(capas)), "capas_radiogru");
            // The caller places the container under the radios and `p` becomes the new root, so
            // the dialog below runs over both.
            p = pnpanel_crea_en_vertical_2("raiz", p, capas, 2);
        }
        vktest::run_dialog(p, [&](vktest::User& u) {
            if (f.shape == drop_down) {
                // The options of a drop-down are entries and not components, so there is no radio
                // to find and no position to compare.
                EXPECT_EQ(u.try_find("grupo/uno"), nullptr);
                u.choose("grupo/grupo", "Three");
            } else {
                const auto top = [&](const char* name) { return u.geometry(std::string("grupo/") + name).top(); };
                const auto left = [&](const char* name) { return u.geometry(std::string("grupo/") + name).left(); };
                // Only the group panels give a component called "radio", so its presence tells
                // that form apart from a plain column, which passes the same position checks.
                EXPECT_EQ(u.try_find("radio") != nullptr, f.shape == group_panels);
                switch (f.shape) {
                case column:
                // Group panels stack the options one under another, so they share the checks of a
                // plain column.
                case group_panels:
                    EXPECT_LT(top("uno"), top("dos"));
                    EXPECT_LT(top("tres"), top("cuatro"));
                    EXPECT_EQ(left("uno"), left("cuatro"));
                    break;
                case row:
                    EXPECT_EQ(top("uno"), top("cuatro"));
                    EXPECT_LT(left("tres"), left("cuatro"));
                    break;
                case two_by_two:
                    // Two per row: "uno" and "dos" share the first row and "tres" opens the
                    // second.
                    EXPECT_EQ(top("uno"), top("dos"));
                    EXPECT_LT(top("dos"), top("tres"));
                    break;
                case two_cols:
                    // Column by column: "tres" stands at the top beside "uno", and "dos" is under
                    // "uno".
                    EXPECT_EQ(top("uno"), top("tres"));
                    EXPECT_LT(top("uno"), top("dos"));
                    break;
                // The drop-down was handled in the branch above and does not get here.
                default: break;
                }
                u.click("grupo/tres");
            }
            if (f.container) {
                // Shows that a container placed by the caller still follows the group: after
                // "tres" is chosen the first page is hidden and the page "p2" can be clicked.
                EXPECT_FALSE(u.visible("p0_check"));
                u.click("p2_check");
            }
            u.press_ok();
        });
        EXPECT_EQ(v, 2u);
        // Without a container there is no page to tick, so `d2` must keep its starting value.
        EXPECT_EQ(d2, f.container ? CIERTO : FALSO);
    }
}

} // namespace
