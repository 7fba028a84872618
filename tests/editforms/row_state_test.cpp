// The application shows, hides, enables and disables rows of a form, before
// the form is built and while its dialog runs; and ties single components to
// checks by the same rules.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pnpanel_checks.h"
#include "editforms/edit_interno.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

using namespace vk::edit;

namespace {

using vktest::run_dialog;
using vktest::User;
namespace v = pnpanel_visibilidad;

class RowState : public vktest::Fixture
{
};

// Three number rows, "a", "n" and "b", one under the other.
struct Forma
{
    uint32_t a = 1, n = 5, b = 2;
    i_edit_t* fila_a = pnpanel_ed_ulong_u("a", u"Vanos", &a, 1, 9, nullptr);
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Plantas", &n, 1, 9, nullptr);
    i_edit_t* fila_b = pnpanel_ed_ulong_u("b", u"Sótanos", &b, 0, 9, nullptr);
    Panel_t* panel() { return pnpanel_crea_en_vertical_edits_3("forma", fila_a, fila, fila_b); }
};

TEST_F(RowState, ActivoShowsAHiddenRowAndVisibleEnablesIt)
{
    Forma f;
    run_dialog(f.panel(), [&](User& u) {
        pnpanel_ed_set_visible(f.fila, FALSO);
        EXPECT_FALSE(u.visible("n"));
        pnpanel_ed_set_activo(f.fila, FALSO);
        EXPECT_TRUE(u.visible("n"));
        EXPECT_FALSE(u.enabled("n"));
        pnpanel_ed_set_visible(f.fila, CIERTO);
        EXPECT_TRUE(u.visible("n"));
        EXPECT_TRUE(u.enabled("n"));
        u.press_cancel();
    });
}

TEST_F(RowState, HiddenRowIsNeitherValidatedNorWritten)
{
    Forma f;
    const auto r = run_dialog(f.panel(), [&](User& u) {
        u.type("n", "99");
        u.type("b", "4");
        pnpanel_ed_set_visible_and_resize(f.fila, FALSO);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(f.n, 5u);
    EXPECT_EQ(f.b, 4u);
}

TEST_F(RowState, OnlyTheResizeFormsCloseTheGap)
{
    Forma f;
    run_dialog(f.panel(), [&](User& u) {
        const int y = u.geometry("b").y();
        pnpanel_ed_set_visible(f.fila, FALSO);
        EXPECT_EQ(u.geometry("b").y(), y);
        pnpanel_ed_set_visible_and_resize(f.fila, FALSO);
        EXPECT_LT(u.geometry("b").y(), y);
        pnpanel_ed_set_visible_and_resize(f.fila, CIERTO);
        EXPECT_EQ(u.geometry("b").y(), y);
        u.press_cancel();
    });
}

TEST_F(RowState, RowsChangedInTheCallersBlockReLayOutOnce)
{
    Forma f;
    run_dialog(f.panel(), [&](User& u) {
        const uint64_t antes = comp_num_redisposiciones();
        pnpanel_redisp_t* redisp = pnpanel_inicio_redisp_edit(f.fila);
        ASSERT_NE(redisp, nullptr);
        pnpanel_ed_set_visible_and_resize_con_redisp(f.fila_a, FALSO, redisp);
        pnpanel_ed_set_visible_and_resize_con_redisp(f.fila, FALSO, redisp);
        pnpanel_ed_set_visible_ex(f.fila_b, FALSO, v::visible_si_marcado_redispone, redisp);
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        pnpanel_fin_redisp(&redisp);
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        for (const char* nombre : {"a", "n", "b"})
            EXPECT_FALSE(u.visible(nombre)) << nombre;
        u.press_cancel();
    });
}

TEST_F(RowState, UnforcedTypesLeaveTheEnabledFlag)
{
    Forma f;
    run_dialog(f.panel(), [&](User& u) {
        pnpanel_ed_set_activo(f.fila, FALSO);
        pnpanel_ed_set_visible_ex(f.fila, CIERTO, v::siempre_visible, nullptr);
        EXPECT_FALSE(u.enabled("n"));
        pnpanel_ed_set_visible_ex(f.fila, CIERTO, v::visible_si_no_marcado, nullptr);
        EXPECT_FALSE(u.visible("n"));
        pnpanel_ed_set_visible_ex(f.fila, CIERTO, v::siempre_activo, nullptr);
        EXPECT_TRUE(u.visible("n"));
        EXPECT_TRUE(u.enabled("n"));
        u.press_cancel();
    });
}

// Before the form exists there is no block to open; the row takes its state
// when laid out and keeps it when the dialog shows and its check speaks.
TEST_F(RowState, StateSetBeforeTheFormIsKeptWhenTheDialogShows)
{
    qzbool con = CIERTO;
    Forma f;
    i_edit_t* check = pnpanel_ed_check_u("con", u"Con plantas", &con, nullptr);
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check, f.fila, v::visible_si_marcado);
    pnpanel_ed_set_visible(f.fila, FALSO);
    pnpanel_ed_set_activo(f.fila_b, FALSO);
    pnpanel_ed_set_visible(nullptr, FALSO); // nothing
    run_dialog(pnpanel_crea_en_vertical_edits_4("forma", check, f.fila_a, f.fila, f.fila_b), [&](User& u) {
        EXPECT_FALSE(u.visible("n"));
        EXPECT_FALSE(u.enabled("b"));
        u.click("con");
        u.click("con");
        EXPECT_FALSE(u.visible("n"));
        pnpanel_ed_set_visible(f.fila, CIERTO);
        EXPECT_TRUE(u.visible("n"));
        u.press_cancel();
    });
}

TEST_F(RowState, SingleComponentsFollowTheRules)
{
    qzbool con = FALSO;
    uint32_t n = 3;
    Panel_t* panel = panel_crea("datos");
    Componente_t* check = nousar_check_crea_u("con", u"Con plantas", &con);
    Componente_t* edit = editulon_getComp(nousar_editulon_crea_u("n", &n, 0, 9, 1, VK_SIN_UNIDAD, u"Plantas", 4));
    Componente_t* otro = editulon_getComp(nousar_editulon_crea_u("m", &n, 0, 9, 1, VK_SIN_UNIDAD, u"Otras", 4));
    for (Componente_t* c : {check, edit, otro})
        panel_anade(panel, c);
    pnpanel_append_receptores_tipo_visibilidad_a_componente(check, edit, v::activo_si_marcado);
    run_dialog(panel, [&](User& u) {
        EXPECT_TRUE(u.visible("n"));
        EXPECT_FALSE(u.enabled("n"));
        u.click("con");
        EXPECT_TRUE(u.enabled("n"));
        pnpanel_aplica_tipo_visibilidad_a_comp(otro, v::visible_si_no_marcado, CIERTO);
        EXPECT_FALSE(u.visible("m"));
        pnpanel_aplica_tipo_visibilidad_a_comp(otro, v::siempre_inactivo, CIERTO);
        EXPECT_TRUE(u.visible("m"));
        EXPECT_FALSE(u.enabled("m"));
        u.press_cancel();
    });
}

} // namespace
