// Option groups bound to the caller's variable: what is selected at first,
// what the user's choice writes, what the dialog refuses, and the values
// read and set while it runs.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <string>
#include <vector>

namespace {

// Checks how an option group and the caller's variable depend on each other. The variable picks
// the first selection when the group is built, stays untouched while the user changes the dialog,
// and is written when OK is accepted. ulong_group and add shorten the long calls for ULONG groups,
// and each test then builds a panel and drives it. The receiver functions share two globals, seen
// and watched, which their test has to set up before the dialog runs.
class Values : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        // The refusal messages and the default "Yes" and "No" are compared as English text.
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

constexpr uint32_t none = VK_NINGUNO;
constexpr const char* ulong_name = "ULONG";

// The group keeps the address of item and writes there on OK, so the variable has to live until
// the dialog is over.
radiogru_t* ulong_group(uint32_t* item)
{
    return radiogru_nousar_crea_ulong("grupo", item, nullptr, nullptr, ulong_name);
}

void add(radiogru_t* g, const char* name, const char16_t* text, uint32_t value, bool active = true,
         const char16_t* tooltip = nullptr)
{
    // The two add functions have the same signature, so one pointer serves both and the argument
    // list is written once.
    auto* f = active ? &radiogru_nousar_anade_u : &radiogru_nousar_anade_desactivado_u;
    f(g, name, nullptr, text, tooltip, nullptr, nullptr, none, none, value, nullptr, nullptr, nullptr, nullptr,
      ulong_name);
}

TEST_F(Values, TheUsersChoiceIsWrittenOnlyOnOk)
{
    // 20 is the value of "dos", which makes the second option, not the first, the initial
    // selection.
    uint32_t plantas = 20;
    for (const bool ok : {true, false}) {
        radiogru_t* g = ulong_group(&plantas);
        add(g, "uno", u"One", 10);
        add(g, "dos", u"Two", 20);
        add(g, "tres", u"Three", 30);
        vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
            EXPECT_TRUE(u.checked("dos"));
            EXPECT_FALSE(u.checked("uno"));
            u.click("tres");
            EXPECT_TRUE(u.checked("tres"));
            EXPECT_FALSE(u.checked("dos"));
            // The group's current value follows the click at once and its previous value is the 20
            // it started from, while the caller's variable still waits for OK.
            EXPECT_EQ(radiogru_nousar_get_valor_seleccionado(g, ulong_name), 30u);
            EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_anterior(g, ulong_name), 20u);
            EXPECT_EQ(plantas, 20u);
            ok ? u.press_ok() : u.press_cancel();
        });
        EXPECT_EQ(plantas, ok ? 30u : 20u);
        // The OK pass leaves 30 behind. Without this reset the cancel pass would start on "tres"
        // and the checks on "dos" would fail.
        plantas = 20;
    }
}

TEST_F(Values, AnUnlistedValueFallsBackAndOkWritesTheFallback)
{
    struct Case
    {
        bool with_none_option;
        uint32_t expected;
        const char* selected;
    };
    // No option holds 77. If an option with the value VK_NINGUNO exists it is selected, even
    // though it stands second here; otherwise the first option is taken and its value 1 replaces
    // 77 on OK.
    for (const Case& c : {Case{true, none, "ninguno"}, Case{false, 1u, "uno"}}) {
        uint32_t v = 77;
        radiogru_t* g = ulong_group(&v);
        add(g, "uno", u"One", 1);
        if (c.with_none_option)
            add(g, "ninguno", u"None", none);
        add(g, "dos", u"Two", 2);
        vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
            EXPECT_TRUE(u.checked(c.selected));
            u.press_ok();
        });
        EXPECT_EQ(v, c.expected);
    }
}

TEST_F(Values, AnInactiveBoundOptionIsSelectedAndRefusedUntilAnotherIsChosen)
{
    // The message names the option by its text, else by its tooltip, else
    // by nothing at all.
    struct Case
    {
        const char16_t* text;
        const char16_t* tooltip;
        std::string shown;
    };
    for (const Case& c : {Case{u"Steel", u"Not here", "(Steel)"}, Case{u"", u"Timber", "(Timber)"},
                          Case{nullptr, nullptr, "cannot be used ()"}}) {
        uint32_t v = 2;
        radiogru_t* g = ulong_group(&v);
        add(g, "uno", u"Concrete", 1);
        // This option holds the bound value 2 but is inactive: it shows as selected, yet OK must
        // not accept it.
        add(g, "dos", c.text, 2, false, c.tooltip);
        vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
            EXPECT_TRUE(u.checked("dos"));
            EXPECT_FALSE(u.enabled("dos"));
            // The expectation has to be set before OK is pressed, because the message appears
            // during that press.
            u.expect_message(c.shown);
            u.press_ok();
            // The refused OK wrote nothing and left the dialog open, so the user can still choose
            // "uno" and press OK again.
            EXPECT_EQ(v, 2u);
            u.click("uno");
            u.press_ok();
        });
        EXPECT_EQ(v, 1u);
    }
}

TEST_F(Values, InactiveDefaultsGiveWayToTheFirstActiveOption)
{
    // The bound value, the default passed to the group and the program value are all 2, which
    // belongs to an inactive option. The first active option is "Three", the last one added.
    uint32_t v = 2, programa = 2;
    radiogru_t* g = radiogru_nousar_crea_ulong_con_valores_por_defecto("grupo", &v, 2, &programa, nullptr, ulong_name);
    add(g, "uno", u"One", 1, false);
    add(g, "dos", u"Two", 2, false);
    add(g, "tres", u"Three", 3);
    const auto r = vktest::run_dialog(radiogru_panel_popup(g), [&](vktest::User& u) {
        u.choose("grupo/grupo", "Three");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(v, 3u);
    // The program value's inactive option gave way to "Three"; the user did
    // not save the shown value as program value, so that index is written.
    EXPECT_EQ(programa, 3u);
}

TEST_F(Values, ABooleanGroupShowsYesAndNoAndWritesItsFlag)
{
    qzbool flag = CIERTO;
    // The options carry 0 and 1, which stand for FALSO and CIERTO, and have no text of their own.
    // The flag starts as CIERTO, so the option with value 1 is the one checked.
    radiogru_t* g = radiogru_nousar_crea_qzbool("grupo", &flag, nullptr, nullptr, "QZBOOL");
    radiogru_nousar_anade_u(g, "no", nullptr, nullptr, nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, "QZBOOL");
    radiogru_nousar_anade_u(g, "si", nullptr, nullptr, nullptr, nullptr, nullptr, none, none, 1, nullptr, nullptr,
                            nullptr, nullptr, "QZBOOL");
    vktest::run_dialog(radiogru_panel_horizontal(g), [&](vktest::User& u) {
        EXPECT_EQ(u.text("no"), "No");
        EXPECT_EQ(u.text("si"), "Yes");
        EXPECT_TRUE(u.checked("si"));
        u.click("no");
        u.press_ok();
    });
    EXPECT_EQ(flag, FALSO);
}

TEST_F(Values, ASelectionSetBeforeTheBuildThatNoOptionHoldsLeavesNothingSelected)
{
    for (const bool allow : {false, true}) {
        uint32_t v = 1;
        radiogru_t* g = ulong_group(&v);
        add(g, "uno", u"One", 1);
        add(g, "dos", u"Two", 2);
        // No option holds 9. The request overrides the bound value, so "uno" is not selected
        // although v is 1.
        radiogru_nousar_set_valor_seleccionado(g, 9, ulong_name, CIERTO);
        if (allow)
            radiogru_set_atributo_permitir_finalizar_con_seleccion_incorrecta(g);
        const auto r = vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
            EXPECT_FALSE(u.checked("uno"));
            EXPECT_FALSE(u.checked("dos"));
            EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), none);
            // Without the permission the first OK is refused with a message and the user has to
            // choose an option before the second one is accepted.
            if (!allow) {
                u.expect_message("You must select an option.");
                u.press_ok();
                u.click("dos");
            }
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        // With the permission, OK writes VK_NINGUNO over the initial 1: having no selection is
        // itself a result that reaches the caller.
        EXPECT_EQ(v, allow ? none : 2u);
    }
}

// A group without options differs from one with a wrong selection: OK is accepted without a
// message or any permission, and the variable keeps its 5 instead of receiving VK_NINGUNO.
TEST_F(Values, AnEmptyDropDownHasNothingSelectedAndWritesNothing)
{
    uint32_t v = 5;
    radiogru_t* g = ulong_group(&v);
    const auto r = vktest::run_dialog(radiogru_panel_popup(g), [&](vktest::User& u) {
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), none);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(v, 5u);
}

// Receivers of the test, recording the order in which they saw a change.
std::vector<std::string> seen;
// The receivers are plain functions and read the group from here, so it has to be set before the
// first change can be notified.
radiogru_t* watched = nullptr;

// Reads both values from the group during the notification, which shows that the new selection and
// the previous one are already in place when the caller is told.
void caller_selection(Evento_t*, bloque_parametros_t*)
{
    seen.push_back("selection " + std::to_string(radiogru_nousar_get_valor_seleccionado(watched, ulong_name)) +
                   " after " + std::to_string(radiogru_nousar_get_valor_seleccionado_anterior(watched, ulong_name)));
}

void caller_action(Evento_t*, bloque_parametros_t*)
{
    seen.push_back("action");
}

TEST_F(Values, CodeAndUserChangesReachTheCallersReceiversWithThePreviousValue)
{
    seen.clear();
    uint32_t v = 1;
    radiogru_t* g = ulong_group(&v);
    watched = g;
    add(g, "uno", u"One", 1);
    add(g, "dos", u"Two", 2);
    add(g, "tres", u"Three", 3);
    radiogru_anade_receptor_seleccion(g, rcpitsel_creaConDato(0, &caller_selection, nullptr));
    radiogru_anade_receptor_accion(g, rcpaccion_creaConDato(&caller_action, nullptr));
    vktest::run_dialog(radiogru_panel_vertical(g), [&](vktest::User& u) {
        // A click by the user notifies both receivers, the selection before the action.
        u.click("dos");
        // A change made by code reaches the selection receiver only. Setting 8, which no option
        // holds, clears the selection and is notified too, with 3 as the previous value.
        radiogru_nousar_set_valor_seleccionado(g, 3, ulong_name, FALSO);
        EXPECT_TRUE(u.checked("tres"));
        radiogru_nousar_set_valor_seleccionado(g, 8, ulong_name, FALSO);
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), none);
        u.press_cancel();
    });
    const std::vector<std::string> expected = {"selection 2 after 1", "action", "selection 3 after 2",
                                               "selection " + std::to_string(none) + " after 3"};
    EXPECT_EQ(seen, expected);
}

TEST_F(Values, MisuseIsReportedAndLosesNothing)
{
    uint32_t v = 0;
    radiogru_t* g = ulong_group(&v);
    add(g, "uno", u"One", 1);
    // The value 1 already belongs to "uno", so the option is refused even though its name and text
    // are new.
    radiogru_nousar_anade_u(g, "otro", pnpanel_icono_ayuda(), u"Again", nullptr, nullptr, nullptr, none, none, 1,
                            nullptr, nullptr, nullptr, nullptr, ulong_name);
    expect_internal_error("arr_ExisteUnicaEstructuraST");
    radiogru_nousar_anade_u(g, "otro", nullptr, u"Other", nullptr, nullptr, nullptr, none, none, 2, nullptr, nullptr,
                            nullptr, nullptr, "OTRO");
    expect_internal_error("cad_cadenas_iguales");
    // The group still holds "uno", so this call refuses to destroy it and g stays usable in the
    // steps that follow.
    radiogru_destruye_vacio(&g);
    expect_internal_error("radiogru_esta_vacio(*radio_grupo) == CIERTO");
    Componente_t* fila = sttext_creaSimple_u(u"Only for one");
    radiogru_nousar_append_ed_asociado(g, nullptr, fila, 1, pnpanel_visibilidad::visible_si_marcado_redispone);
    // The row was associated with the group by the call before, and a second association of the
    // same component is refused, even through the variant that takes a function.
    radiogru_nousar_append_ed_asociado_func(g, nullptr, fila, nullptr,
                                            pnpanel_visibilidad::visible_si_marcado_redispone);
    expect_internal_error("existe == FALSO");
    EXPECT_EQ(radiogru_esta_vacio(g), FALSO);
    Panel_t* p = radiogru_panel_vertical(g);
    // A group can be built only once. The second call returns null, and the panel from the first
    // one remains the caller's to destroy.
    EXPECT_EQ(radiogru_panel_vertical(g), nullptr);
    expect_internal_error("radio_grupo->radiogrp == NULL");
    comp_destruye(reinterpret_cast<Componente_t**>(&p));
    // The row was associated with an option but never added to a panel here, so the test releases
    // it itself.
    comp_destruye(&fila);

    // Deactivating a button needs at least one in the group, so an empty group reports it. Being
    // empty, it may then be destroyed, which also sets the caller's pointer to null.
    radiogru_t* vacio = ulong_group(&v);
    radiogru_desactiva_boton(vacio);
    expect_internal_error("num_botones > 0");
    radiogru_destruye_vacio(&vacio);
    EXPECT_EQ(vacio, nullptr);
}

} // namespace
