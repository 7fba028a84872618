// Rows that follow the checks governing them, the application's own show,
// hide, enable and disable, and chains of checks, seen in an open form.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "composition/pnpanel_checks.h"
#include "editforms/formulario_interno.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QWidget>

using namespace vk::edit;

namespace {

using vktest::run_dialog;
using vktest::User;

// Builds forms in which a check row governs other rows, then clicks, or calls the application's
// own state export, and reads back what is visible and enabled. A row's state has two sources, the
// rule of its check and the state set by pnpanel_aplica_tipo_visibilidad_edit, and it shows only
// when both agree. Gobernada supplies the usual pair of check and number row, associated before
// the form is built from them. The remaining tests cover chains of checks, a mismatch in the
// association data and the cost of a toggle.
class RowVisibility : public vktest::Fixture
{
};

// A check "gob" governing one number row "n" by a visibility type.
struct Gobernada
{
    // The rows are given the addresses of marcado and n, so the object must outlive the dialog and
    // must not be copied or moved once built.
    qzbool marcado = FALSO;
    uint32_t n = 5;
    i_edit_t* check = nullptr;
    i_edit_t* fila = nullptr;

    // marcado takes its initial value before the body runs, so the check row is created over a
    // variable already set.
    explicit Gobernada(pnpanel_tipo_visibilidad_check_edit_t tipo, qzbool marcado_inicial = FALSO)
        : marcado(marcado_inicial)
    {
        check = pnpanel_ed_check_u("gob", u"Con sótano", &marcado, nullptr);
        fila = pnpanel_ed_ulong_u("n", u"Plantas de sótano", &n, 1, 9, nullptr);
        pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check, fila, tipo);
    }
    Panel_t* forma() { return pnpanel_crea_en_vertical_edits_2("forma", check, fila); }
};

TEST_F(RowVisibility, GovernedRowFollowsItsCheckByItsType)
{
    struct Caso
    {
        pnpanel_tipo_visibilidad_check_edit_t tipo;
        // Visible and enabled are separate flags. With visible_si_marcado and the check clear, the
        // row is hidden yet still counts as enabled, hence false, true.
        bool visible_sin_marcar, activo_sin_marcar, visible_marcado, activo_marcado;
    };
    namespace v = pnpanel_visibilidad;
    // The redispone type has the same four flags as visible_si_marcado; where they differ is in
    // the layout. siempre_inactivo stays disabled on both sides of the click.
    const Caso casos[] = {
        {v::visible_si_marcado, false, true, true, true},    {v::visible_si_marcado_redispone, false, true, true, true},
        {v::visible_si_no_marcado, true, true, false, true}, {v::activo_si_marcado, true, false, true, true},
        {v::activo_si_no_marcado, true, true, true, false},  {v::siempre_inactivo, true, false, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The check starts clear, so the first pair of expectations is for the unticked state and
        // one click leads to the second.
        Gobernada g(c.tipo);
        run_dialog(g.forma(), [&](User& u) {
            EXPECT_EQ(u.visible("n"), c.visible_sin_marcar);
            EXPECT_EQ(u.enabled("n"), c.activo_sin_marcar);
            u.click("gob");
            EXPECT_EQ(u.visible("n"), c.visible_marcado);
            EXPECT_EQ(u.enabled("n"), c.activo_marcado);
            u.press_cancel();
        });
    }
}

TEST_F(RowVisibility, HiddenRowKeepsItsPlaceUnlessItsTypeClosesTheGap)
{
    for (auto tipo : {pnpanel_visibilidad::visible_si_marcado, pnpanel_visibilidad::visible_si_marcado_redispone}) {
        // Starts ticked, so the row takes up its place when the position is first measured.
        Gobernada g(tipo, CIERTO);
        qzbool otro = FALSO;
        // The row below the governed one serves as the gauge: its height in the form tells whether
        // the gap was closed.
        Panel_t* forma = pnpanel_crea_en_vertical_edits_3("forma", g.check, g.fila,
                                                          pnpanel_ed_check_u("abajo", u"Abajo", &otro, nullptr));
        run_dialog(forma, [&](User& u) {
            const int y = u.geometry("abajo").y();
            u.click("gob");
            if (tipo == pnpanel_visibilidad::visible_si_marcado)
                EXPECT_EQ(u.geometry("abajo").y(), y);
            else
                EXPECT_LT(u.geometry("abajo").y(), y);
            u.press_cancel();
        });
    }
}

TEST_F(RowVisibility, HiddenRowIsNeitherValidatedNorWritten)
{
    Gobernada g(pnpanel_visibilidad::visible_si_marcado, CIERTO);
    const auto r = run_dialog(g.forma(), [&](User& u) {
        // 99 lies outside the row's range of 1 to 9, so OK would be refused if the hidden row were
        // still validated.
        u.type("n", "99");
        u.click("gob");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    // The variable keeps its initial 5, while the check, which is visible, does write its change.
    EXPECT_EQ(g.n, 5u);
    EXPECT_EQ(g.marcado, FALSO);
}

// The application's own state and the check's rule are two separate
// sources: neither undoes the other.
TEST_F(RowVisibility, OwnStateAndCheckRuleCombine)
{
    Gobernada g(pnpanel_visibilidad::visible_si_marcado, CIERTO);
    run_dialog(g.forma(), [&](User& u) {
        // The third argument forces the state and the fourth gives it: here the application hides
        // the row although its check is ticked.
        pnpanel_aplica_tipo_visibilidad_edit(g.fila, pnpanel_visibilidad::visible_si_marcado, CIERTO, FALSO, nullptr);
        EXPECT_FALSE(u.visible("n"));
        u.click("gob");
        // Two clicks leave the check ticked again, so its rule asks for the row to be shown; the
        // application's hiding must still win.
        u.click("gob");
        EXPECT_FALSE(u.visible("n")) << "the check showed a row the application hid";
        // With the application's hiding withdrawn and the check ticked, both sources agree and the
        // row appears.
        pnpanel_aplica_tipo_visibilidad_edit(g.fila, pnpanel_visibilidad::visible_si_marcado, CIERTO, CIERTO, nullptr);
        EXPECT_TRUE(u.visible("n"));
        u.click("gob");
        EXPECT_FALSE(u.visible("n")) << "the application showed a row its check hides";
        u.press_cancel();
    });
}

// Showing the dialog runs the check receivers again; they must not enable
// what the application disabled before the dialog opened: the rows a
// disabled check row governs, nor the value beside a disabled check.
TEST_F(RowVisibility, DisabledRowsStayDisabledWhenTheDialogIsShown)
{
    Gobernada g(pnpanel_visibilidad::visible_si_marcado, CIERTO);
    qzbool con_valor = CIERTO;
    uint32_t valor = 3;
    // A single row that carries both a check and the value the check enables.
    i_edit_t* check_y_valor = pnpanel_ed_check_y_ulong_u(
        "cv", u"Limitar plantas", &con_valor, pnpanel_visibilidad::activo_si_marcado, nullptr, &valor, 1, 9, nullptr);
    Panel_t* forma = pnpanel_crea_en_vertical_edits_3("forma", g.check, g.fila, check_y_valor);
    // Must happen before the dialog opens, since the point is what showing it does to a state set
    // earlier. "n" is not in this list: it has to become disabled through its check row.
    for (i_edit_t* fila : {g.check, check_y_valor})
        pnpanel_aplica_tipo_visibilidad_edit(fila, pnpanel_visibilidad::activo_si_marcado, CIERTO, FALSO, nullptr);
    run_dialog(forma, [&](User& u) {
        for (const char* nombre : {"gob", "n"}) {
            EXPECT_TRUE(u.visible(nombre)) << nombre;
            EXPECT_FALSE(u.enabled(nombre)) << nombre;
        }
        // The check and the edit of this row share the name "cv", so looking up one widget by name
        // would leave the other untested. The size is asserted first, because an empty list would
        // pass the loop.
        const auto check_y_edit = u.widget("forma")->findChildren<QWidget*>("cv");
        ASSERT_EQ(check_y_edit.size(), 2);
        for (QWidget* w : check_y_edit)
            EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
        u.press_cancel();
    });
}

// Type 6 without forcing leaves the enabled flag alone; type 7 enables.
TEST_F(RowVisibility, UnforcedTypesKeepTheEnabledFlag)
{
    // siempre_visible is used as the rule so that the check itself does not decide whether the row
    // is enabled.
    Gobernada g(pnpanel_visibilidad::siempre_visible);
    run_dialog(g.forma(), [&](User& u) {
        pnpanel_aplica_tipo_visibilidad_edit(g.fila, pnpanel_visibilidad::activo_si_marcado, CIERTO, FALSO, nullptr);
        EXPECT_FALSE(u.enabled("n"));
        // Unforced, so even with CIERTO as the state the disabled flag set above has to remain.
        pnpanel_aplica_tipo_visibilidad_edit(g.fila, pnpanel_visibilidad::siempre_visible, FALSO, CIERTO, nullptr);
        EXPECT_FALSE(u.enabled("n"));
        pnpanel_aplica_tipo_visibilidad_edit(g.fila, pnpanel_visibilidad::siempre_activo, FALSO, CIERTO, nullptr);
        EXPECT_TRUE(u.enabled("n"));
        u.press_cancel();
    });
}

// A check row hidden by the check governing it hides the rows it governs,
// whatever its own check says; a multi-row hands its state to all its rows.
TEST_F(RowVisibility, ChainsOfChecksAndMultiRows)
{
    qzbool a = CIERTO, b = CIERTO;
    uint32_t x = 1, y = 2;
    i_edit_t* check_a = pnpanel_ed_check_u("a", u"Instalación solar", &a, nullptr);
    i_edit_t* check_b = pnpanel_ed_check_u("b", u"Con acumulación", &b, nullptr);
    i_edit_t* fila_x = pnpanel_ed_ulong_u("x", u"Depósitos", &x, 1, 9, nullptr);
    i_edit_t* fila_y = pnpanel_ed_ulong_u("y", u"Paneles", &y, 1, 99, nullptr);
    i_edit_t* multi = pnpanel_ed_multiedit_2(fila_x, fila_y);
    // The chain is a, then b, then the multi-row. x and y are never tied to a, so they can follow
    // it only through b.
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check_a, check_b, pnpanel_visibilidad::visible_si_marcado);
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check_b, multi, pnpanel_visibilidad::visible_si_marcado);
    run_dialog(pnpanel_crea_en_vertical_edits_3("forma", check_a, check_b, multi), [&](User& u) {
        EXPECT_TRUE(u.visible("x"));
        EXPECT_TRUE(u.visible("y"));
        u.click("a");
        EXPECT_FALSE(u.visible("b"));
        EXPECT_FALSE(u.visible("x"));
        EXPECT_FALSE(u.visible("y"));
        // b was ticked all along and merely hidden, so showing it brings its rows back without
        // another click.
        u.click("a");
        EXPECT_TRUE(u.visible("x"));
        // Here b is cleared, not hidden: it stays on screen and its rows go.
        u.click("b");
        EXPECT_TRUE(u.visible("b"));
        EXPECT_FALSE(u.visible("x"));
        EXPECT_FALSE(u.visible("y"));
        u.press_cancel();
    });
}

TEST_F(RowVisibility, MismatchedTypesAreReportedWhenTheCheckIsFirstEvaluated)
{
    Gobernada g(pnpanel_visibilidad::visible_si_marcado);
    // One row is associated but the array of types now holds two entries, so the counts compared
    // on evaluation are 1 and 2.
    g.check->entidad_ed_check.tipo_visibilidad_edits_asociados.reset(arr_CreaULong(2));
    Panel_t* forma = g.forma();
    // Collected right after the form is built: the check is evaluated then, and no dialog has to
    // open.
    const auto errores = take_internal_errors();
    ASSERT_FALSE(errores.empty());
    for (const auto& e : errores)
        EXPECT_NE(e.expresion.find("num_edits_asociados == arr_NumElemsEnum"), std::string::npos) << e.expresion;
    // This form is never handed to a dialog, so the test has to destroy it itself.
    Componente_t* comp = panel_getComp(forma);
    comp_destruye(&comp);
}

TEST_F(RowVisibility, TogglingACheckThatGovernsManyRowsReLaysOutOnce)
{
    constexpr uint32_t num_filas = 200;
    qzbool marcado = CIERTO;
    // Sized in full from the start, because each row keeps the address of its element and a
    // growing vector would move them.
    std::vector<uint32_t> valores(num_filas, 1);
    ArrPuntero filas = arr_CreaPunteroConTipo(0, i_tag_edit);
    i_edit_t* check = pnpanel_ed_check_u("gob", u"Con plantas", &marcado, nullptr);
    pnpanel_append_edit(filas, check);
    for (uint32_t i = 0; i < num_filas; ++i) {
        i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Planta", &valores[i], 0, 99, nullptr);
        pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check, fila,
                                                            pnpanel_visibilidad::visible_si_marcado_redispone);
        pnpanel_append_edit(filas, fila);
    }
    run_dialog(pnpanel_crea_en_vertical_array_edits("forma", filas), [&](User& u) {
        // The first pass hides the 200 rows and the second shows them again; either direction may
        // cost a single layout.
        for (int vez = 0; vez < 2; ++vez) {
            // The counter is a running total that already includes opening the form, so the
            // difference is what is compared.
            const uint64_t antes = comp_num_redisposiciones();
            u.click("gob");
            EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        }
        u.press_cancel();
    });
}

} // namespace
