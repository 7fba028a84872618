// Rows by unit use and rows with default values: each control exists at
// creation, bound to the caller's variable, and a person edits it in a
// dialog through a plain panel (forms are laid out elsewhere).
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "editforms/edit_interno.h"
#include "host/driver_hooks.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/qzudconf.h"
#include "platform/velkit.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

using namespace vk::edit;

namespace {

using vktest::run_dialog;
using vktest::User;
using vktest::utf8;

// Values are held in metres; the test shows them in feet, so that a value
// that is not converted back is caught.
constexpr double metros_por_pie = 0.3048;

// Follows values from the caller's variable to the control and back, through rows that convert by
// a unit use. The fixture switches the process to English units, so a variable in metres is shown
// and typed in feet. Most tests create a row, place its controls in a plain panel that takes over
// the row, work a dialog, and compare the variable after OK or Cancel. Inside the dialog they also
// check that the variable has not changed yet. Rows that are not placed are destroyed by the test
// itself.
class UnitRows : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        qzarconf_set_sistema_unidades_inglesas(CIERTO);
        // Lengths from 0 to 10 m (32.81 ft), two decimals.
        con_rango = qzudcuso_crea(vk_unidad::metros, 2, CIERTO, 0.0, 10.0);
        // With the range flag off, the two limits of 0.0 have no effect: -3 ft is accepted with
        // this use.
        sin_rango = qzudcuso_crea(vk_unidad::metros, 2, FALSO, 0.0, 0.0);
    }
    void TearDown() override
    {
        // Rows keep a pointer to the use they were given, so the uses are destroyed here, once the
        // dialogs of the test are over.
        qzudcuso_destruye(&con_rango);
        qzudcuso_destruye(&sin_rango);
        // The unit system is a setting of the process, not of the fixture; it goes back to metric
        // for the tests that follow.
        qzarconf_set_sistema_unidades_inglesas(FALSO);
        Fixture::TearDown();
    }
    uso_unidad_t* con_rango = nullptr;
    uso_unidad_t* sin_rango = nullptr;
};

// A plain panel holding the given controls; the row dies with the panel.
Panel_t* panel_de(i_edit_t* edit, const std::vector<Componente_t*>& comps)
{
    Panel_t* panel = panel_crea("datos");
    for (Componente_t* c : comps)
        panel_anade(panel, c);
    // Attaching the row to the panel with its destroy function hands over ownership: a test must
    // not destroy a row it has passed here.
    comp_destruyeDato(panel_getComp(panel), i_tag_edit, edit, &destruye_edit_erased);
    return panel;
}

// Controls of one row share their name; each gets a panel of its own.
Componente_t* en_panel(const char* nombre, Componente_t* comp)
{
    Panel_t* panel = panel_crea(nombre);
    panel_anade(panel, comp);
    return panel_getComp(panel);
}

Panel_t* panel_de(i_edit_t* edit)
{
    return panel_de(edit, {pnpanel_ed_get_comp_edicion_principal(edit)});
}

// Picks an entry of a default-value control's context menu.
void elige(User& u, const std::string& control, const char* accion)
{
    // The action is looked up by its object name, not by the text of the menu entry.
    QAction* a = u.widget(control)->findChild<QAction*>(QString::fromLatin1(accion));
    // A failed ASSERT leaves just this helper; the calling test goes on with the entry not
    // triggered.
    ASSERT_NE(a, nullptr) << accion;
    a->trigger();
}

// Runs three dialogs on the same variable: one typed value in feet, one value left alone, and one
// typed in metric units. Each needs a new row, since the previous one went with its panel.
TEST_F(UnitRows, ValueIsShownInTheOtherSystemAndWrittenInBaseUnits)
{
    double luz = 3.048; // 10 ft
    Editud2_t* out = nullptr;
    i_edit_t* edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, con_rango, 0, CIERTO, &out);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->tipo, i_EDIT_DOUBLE);
    EXPECT_EQ(edit->entidad_ed_double[0].convers.uso_unidad, con_rango);
    EXPECT_EQ(editud2_getComp(out), edit->entidad_ed_double[0].comp_edit);
    EXPECT_EQ(widestr_iguales(comp_getTituloCampo_ParaTooltipRango(editud2_getComp(out)), u"Luz"), CIERTO);
    const auto r = run_dialog(panel_de(edit), [&](User& u) {
        EXPECT_EQ(u.text("luz"), "10.00");
        u.type("luz", "5");
        // The control gives its number in metres even before OK: 5 ft reads as 1.524.
        EXPECT_NEAR(editud2_get_numero(out), 5 * metros_por_pie, 1e-12);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_NEAR(luz, 5 * metros_por_pie, 1e-12);

    // A value the user leaves alone comes back exactly, not as shown.
    luz = 1.23456;
    edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, con_rango, 0, CIERTO, nullptr);
    run_dialog(panel_de(edit), [](User& u) {
        // 1.23456 m is 4.0504 ft, shown as 4.05. Converting that text back would give 1.23444,
        // which the exact comparison after OK would catch.
        EXPECT_EQ(u.text("luz"), "4.05");
        u.press_ok();
    });
    EXPECT_EQ(luz, 1.23456);

    // Back in metric units the same use shows metres.
    qzarconf_set_sistema_unidades_inglesas(FALSO);
    edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, con_rango, 0, CIERTO, nullptr);
    run_dialog(panel_de(edit), [](User& u) {
        EXPECT_EQ(u.text("luz"), "1.23");
        // A decimal comma is accepted as well as a point: "2,5" is stored as 2.5.
        u.type("luz", "2,5");
        u.press_ok();
    });
    EXPECT_DOUBLE_EQ(luz, 2.5);
}

// Each case opens a dialog with two rows, of which just the first can be refused. Refusal must
// hold back both variables, and acceptance must write both.
TEST_F(UnitRows, RefusedValuesKeepTheDialogOpenAndWriteNothing)
{
    struct Caso
    {
        bool con_rango;
        // 0 makes no check of the sign, 1 refuses negative values, and 2 refuses zero as well.
        uint32_t comprobacion;
        const char* escrito;
        const char* mensaje; // null: accepted, and written as `guardado`
        // In metres, although `escrito` is typed in feet.
        double guardado;
    };
    const double pie = metros_por_pie;
    // The range of 0 to 10 m is shown as 0.00 to 32.81 ft. 32.81 ft is really 10.0005 m, slightly
    // over the limit, yet it is accepted and stored as 10.0; 32.82 ft is 10.0035 m and is refused.
    const Caso casos[] = {
        {true, 0, "abc", "“Luz” is not a number", 0},
        {true, 0, "", "is not a number", 0},
        {true, 0, "32.82", "between 0.00 ft and 32.81 ft", 0},
        {true, 0, "-0.5", "between 0.00 ft and 32.81 ft", 0},
        // The maximum as the message shows it is the maximum itself.
        {true, 0, "32.81", nullptr, 10.0},
        {false, 1, "-0.01", "may not be negative", 0},
        {false, 1, "0", nullptr, 0.0},
        {false, 2, "0", "must be above zero", 0},
        {false, 2, "-3", "must be above zero", 0},
        {false, 2, "0.01", nullptr, 0.01 * pie},
        {false, 0, "-3", nullptr, -3 * pie},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.escrito) + " with check " + std::to_string(c.comprobacion));
        // Both starting values differ from everything the cases store, so an unwanted write, or a
        // missing one, shows up.
        double luz = 1.0, otro = 2.0;
        // `c.con_rango` is the flag of the case; the plain `con_rango` is the fixture's unit use.
        i_edit_t* edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, c.con_rango ? con_rango : sin_rango,
                                                        c.comprobacion, CIERTO, nullptr);
        // A second, valid row of the same dialog is not written either.
        i_edit_t* bien = pnpanel_ed_double_u("otro", u"Otro", &otro, 0, 10, VK_SIN_UNIDAD, 0.1, nullptr);
        Panel_t* panel = panel_de(edit);
        panel_anade(panel, pnpanel_ed_get_comp_edicion_principal(bien));
        // A second row goes under the same tag, so the panel owns both and releases them together.
        comp_destruyeDato(panel_getComp(panel), i_tag_edit, bien, &destruye_edit_erased);
        run_dialog(panel, [&](User& u) {
            // The valid row is changed first, so a real change is waiting when the other row is
            // refused.
            u.type("otro", "7");
            u.type("luz", c.escrito);
            if (c.mensaje != nullptr) {
                // The message appears during press_ok, so it has to be announced beforehand.
                u.expect_message(c.mensaje);
                u.press_ok();
                // The refused OK left the dialog open. The variables are checked at this point,
                // and Cancel then closes it.
                EXPECT_EQ(luz, 1.0);
                EXPECT_EQ(otro, 2.0);
                u.press_cancel();
            } else {
                u.press_ok();
            }
        });
        EXPECT_EQ(otro, c.mensaje != nullptr ? 2.0 : 7.0);
        if (c.mensaje == nullptr) {
            EXPECT_NEAR(luz, c.guardado, 1e-12);
        }
    }
}

// Four kinds of number row offer the same menu: one entry puts the default in the control, the
// other keeps the control's value as the program default.
TEST_F(UnitRows, NumberRowsReturnToTheirDefaults)
{
    uint32_t plantas = 3, plantas_programa = 0;
    double canto = 0.5, canto_programa = 0;
    double luz = 1.0, luz_programa = 0;
    double rec = 2.0;
    // Every default differs from its variable's starting value, so a return to it is visible. The
    // last row has no variable for a program default, which is why it is left out of the saving
    // step below.
    i_edit_t* filas[] = {
        pnpanel_ed_ulong_con_valor_defecto_u("plantas", u"Plantas", &plantas, 4, &plantas_programa, 1, 9, nullptr),
        pnpanel_ed_double_con_valor_defecto_u("canto", u"Canto", &canto, 3.048, &canto_programa, 0, 10,
                                              vk_unidad::metros, 0.01, nullptr),
        pnpanel_nousar_ed_double_udc_con_valor_defecto_u("luz", u"Luz", &luz, 6.096, &luz_programa, con_rango, 0,
                                                         CIERTO, nullptr),
        pnpanel_ed_double_sinconv_con_valor_defecto_u("rec", u"Recubrimiento", &rec, 25, nullptr, 0, 100, u"mm", 1,
                                                      nullptr),
    };
    EXPECT_EQ(widestr_iguales(filas[3]->entidad_ed_double[0].texto_unidades, u"mm"), CIERTO);
    Panel_t* panel = panel_crea("datos");
    for (i_edit_t* f : filas) {
        panel_anade(panel, pnpanel_ed_get_comp_edicion_principal(f));
        comp_destruyeDato(panel_getComp(panel), i_tag_edit, f, &destruye_edit_erased);
    }
    run_dialog(panel, [&](User& u) {
        for (const char* c : {"plantas", "canto", "luz", "rec"})
            elige(u, c, "volver_defecto");
        EXPECT_EQ(u.text("plantas"), "4");
        // The defaults are given in metres and shown in feet: 3.048 becomes 10.00 and 6.096
        // becomes 20.00. The 25 of "rec" has no conversion and shows as it is.
        EXPECT_EQ(u.text("canto"), "10.00"); // feet
        EXPECT_EQ(u.text("luz"), "20.00");
        EXPECT_EQ(u.text("rec"), "25");
        // "canto" is left out although it has a program default, to show that returning to the
        // default does not save it: `canto_programa` must still be 0 at the end.
        for (const char* c : {"plantas", "luz"})
            elige(u, c, "guardar_programa");
        // The menu entries changed the controls; the row variables wait for OK.
        EXPECT_EQ(plantas, 3u);
        EXPECT_EQ(luz, 1.0);
        u.press_ok();
    });
    EXPECT_EQ(plantas, 4u);
    EXPECT_EQ(plantas_programa, 4u);
    EXPECT_DOUBLE_EQ(canto, 3.048);
    EXPECT_EQ(canto_programa, 0.0); // not asked for
    EXPECT_DOUBLE_EQ(luz, 6.096);
    EXPECT_DOUBLE_EQ(luz_programa, 6.096);
    EXPECT_EQ(rec, 25.0);
}

// The two defaults are the opposite of the starting states, so returning to them checks "usa" and
// unchecks "capas". The second row also carries a panel for each state, which must land in the
// matching fields.
TEST_F(UnitRows, CheckRowsReturnToTheirDefaults)
{
    qzbool usa = FALSO, usa_programa = FALSO, capas = CIERTO;
    Componente_t *check = nullptr, *check_capas = nullptr;
    i_edit_t* simple = pnpanel_ed_check_con_valor_defecto_u("usa", u"Usar", &usa, CIERTO, &usa_programa, &check);
    EXPECT_EQ(simple->tipo, i_EDIT_CHECK);
    EXPECT_EQ(check, simple->entidad_ed_check.comp_check);
    Panel_t* activo = panel_crea("activo");
    Panel_t* inactivo = panel_crea("inactivo");
    i_edit_t* con_capas = pnpanel_ed_check_con_valor_defecto_y_panel_activado_desactivado_u(
        "capas", u"Capas", &capas, FALSO, nullptr, &check_capas, activo, inactivo, 1, i_posicion_edit::abajo);
    // The creation call passes no visibility, alignment 1 and a position; the next checks make
    // sure that each ends in its own field and that the visibility is 0.
    EXPECT_EQ(con_capas->tipo, i_EDIT_CHECK_Y_PANEL_ACTIVADO_DESACTIVADO);
    EXPECT_EQ(con_capas->entidad_ed_check.tipo_visibilidad_edcomponentes2, 0u);
    EXPECT_EQ(con_capas->entidad_ed_check.posicion_edit, i_posicion_edit::abajo);
    EXPECT_EQ(con_capas->entidad_ed_panel.panel, activo);
    EXPECT_EQ(con_capas->entidad_ed_panel.panel_desactivado, inactivo);
    EXPECT_EQ(con_capas->entidad_ed_panel.alineacion_panel, 1u);
    Panel_t* panel = panel_de(simple);
    // The second row's check is added through the pointer handed out at creation, the same control
    // that the menu is opened on later.
    panel_anade(panel, check_capas);
    comp_destruyeDato(panel_getComp(panel), i_tag_edit, con_capas, &destruye_edit_erased);
    run_dialog(panel, [&](User& u) {
        elige(u, "usa", "volver_defecto");
        elige(u, "usa", "guardar_programa");
        elige(u, "capas", "volver_defecto");
        EXPECT_TRUE(u.checked("usa"));
        EXPECT_FALSE(u.checked("capas"));
        EXPECT_EQ(usa, FALSO);
        u.press_ok();
    });
    EXPECT_EQ(usa, CIERTO);
    EXPECT_EQ(usa_programa, CIERTO);
    EXPECT_EQ(capas, FALSO);
}

// The same family of calls makes a unit edit when a use is given and a plain real-number edit when
// it is null. The record handed out hides the difference: reading, writing and finding the control
// go through one set of functions.
TEST_F(UnitRows, OptionalUnitUseHandsOutTheEditItMade)
{
    double a = 3.048, b = 1.5, c = 2.0;
    pnpanel_edit_double_t *con_uso = nullptr, *sin_uso = nullptr;
    i_edit_t* fila_a = pnpanel_ed_double_udcopc_u("a", u"A", &a, con_rango, 0, 0, 1, vk_unidad::metros, 0.1, &con_uso);
    i_edit_t* fila_b = pnpanel_ed_double_udcopc_sinconv_u("b", u"B", &b, nullptr, 0, 0, 5, u"kN", 0.1, &sin_uso);
    i_edit_t* fila_c =
        pnpanel_ed_double_udcopc_sinconv_sin_textos_uds_u("c", u"C", &c, con_rango, 0, 0, 5, 0.1, nullptr);
    ASSERT_NE(con_uso, nullptr);
    // Just one of the record's two edit pointers is set: `edit_ud` with a unit use, `edit_double`
    // without one.
    EXPECT_EQ(con_uso->edit_double, nullptr);
    EXPECT_EQ(pnpanel_get_comp_edit_double(con_uso), fila_a->entidad_ed_double[0].comp_edit);
    EXPECT_EQ(fila_a->entidad_ed_double[0].con_textos_unidades, CIERTO);
    ASSERT_NE(sin_uso, nullptr);
    EXPECT_EQ(sin_uso->edit_ud, nullptr);
    EXPECT_EQ(pnpanel_get_comp_edit_double(sin_uso), editdoub_getComp(sin_uso->edit_double));
    EXPECT_EQ(widestr_iguales(fila_b->entidad_ed_double[0].texto_unidades, u"kN"), CIERTO);
    // Without a use the row keeps the text "kN" for display and converts nothing, so 4.5 typed is
    // 4.5 stored.
    EXPECT_EQ(fila_b->entidad_ed_double[0].convers.unidad, VK_SIN_UNIDAD);
    EXPECT_EQ(fila_c->entidad_ed_double[0].convers.uso_unidad, con_rango);
    EXPECT_EQ(fila_c->entidad_ed_double[0].con_textos_unidades, FALSO);

    // The panel takes the first row here; the other two are attached below so that they are
    // released with it too.
    Panel_t* panel = panel_de(fila_a, {pnpanel_get_comp_edit_double(con_uso), pnpanel_get_comp_edit_double(sin_uso),
                                       pnpanel_ed_get_comp_edicion_principal(fila_c)});
    comp_destruyeDato(panel_getComp(panel), i_tag_edit, fila_b, &destruye_edit_erased);
    comp_destruyeDato(panel_getComp(panel), i_tag_edit, fila_c, &destruye_edit_erased);
    run_dialog(panel, [&](User& u) {
        EXPECT_DOUBLE_EQ(pnpanel_get_valor_edit_double(con_uso), 3.048);
        // The record takes the value in metres and the control shows it in feet: 0.6096 appears as
        // 2.00. The variable still holds 3.048 until OK.
        pnpanel_set_valor_edit_double(con_uso, 2 * metros_por_pie);
        EXPECT_EQ(u.text("a"), "2.00");
        u.type("b", "4.5");
        EXPECT_DOUBLE_EQ(pnpanel_get_valor_edit_double(sin_uso), 4.5);
        EXPECT_EQ(a, 3.048);
        u.press_ok();
    });
    EXPECT_NEAR(a, 2 * metros_por_pie, 1e-12);
    EXPECT_DOUBLE_EQ(b, 4.5);

    // Without a unit use and without `out`: a plain double in its unit.
    double d = 1.0;
    i_edit_t* plano = pnpanel_ed_double_udcopc_u("d", u"D", &d, nullptr, 0, 0, 10, vk_unidad::metros, 0.01, nullptr);
    EXPECT_EQ(plano->entidad_ed_double[0].convers.unidad, vk_unidad::metros);
    EXPECT_NE(editdoub_getEditDouble(plano->entidad_ed_double[0].comp_edit), nullptr);
    // This row was not given to a panel, so the test has to destroy it.
    pnpanel_destruye_edit(&plano);

    // A row never placed takes its edit, and the record handed out, with it.
    pnpanel_edit_double_t* suelto = nullptr;
    i_edit_t* sin_colocar = pnpanel_ed_double_udcopc_u("e", u"E", &d, con_rango, 0, 0, 0, 0, 0, &suelto);
    ASSERT_NE(suelto, nullptr);
    pnpanel_destruye_edit(&sin_colocar);

    // The result is ignored on purpose; what counts is the report of the null argument.
    pnpanel_get_valor_edit_double(nullptr);
    expect_internal_error("(edit) != NULL");
}

// A triple shares one use and one check among three variables, while a pair takes a use, a check
// and a unit-text flag for each value.
TEST_F(UnitRows, PairsAndTriplesConvertEachValue)
{
    double x = 0.3048, y = 0.6096, z = 0.9144;
    Editud2_t *ox = nullptr, *oy = nullptr, *oz = nullptr;
    i_edit_t* triple = pnpanel_ed_double_double_double_udc_u("p", u"Punto", con_rango, 1, &x, &ox, &y, &oy, &z, &oz);
    EXPECT_EQ(triple->tipo, i_EDIT_DOUBLE_DOUBLE_DOUBLE);
    EXPECT_EQ(widestr_iguales(triple->entidad_ed_double[0].titulo, u"Punto"), CIERTO);
    // The title is kept with the first value alone, so it is shown once, yet the range tooltip of
    // each of the three controls must still name it.
    for (uint32_t k = 1; k < 3; ++k)
        EXPECT_EQ(triple->entidad_ed_double[k].titulo, nullptr);
    for (Editud2_t* o : {ox, oy, oz})
        EXPECT_EQ(widestr_iguales(comp_getTituloCampo_ParaTooltipRango(editud2_getComp(o)), u"Punto"), CIERTO);
    // All three controls are called "p"; the panels around them make paths such as "z/p" possible.
    Panel_t* panel = panel_de(triple, {en_panel("x", editud2_getComp(ox)), en_panel("y", editud2_getComp(oy)),
                                       en_panel("z", editud2_getComp(oz))});
    run_dialog(panel, [&](User& u) {
        EXPECT_EQ(u.text("z/p"), "3.00");
        u.type("y/p", "4");
        u.press_ok();
    });
    // x and z were not typed in and come back unchanged; y holds 4 ft, that is 1.2192 m.
    EXPECT_DOUBLE_EQ(x, 0.3048);
    EXPECT_NEAR(y, 4 * metros_por_pie, 1e-12);
    EXPECT_DOUBLE_EQ(z, 0.9144);

    double a = 1, b = 1;
    i_edit_t* par = pnpanel_nousar_ed_double_double_udc_u("q", u"Par", &a, con_rango, 0, CIERTO, nullptr, &b, sin_rango,
                                                          2, FALSO, nullptr);
    EXPECT_EQ(par->tipo, i_EDIT_DOUBLE_DOUBLE);
    EXPECT_EQ(par->entidad_ed_double[1].convers.uso_unidad, sin_rango);
    // The FALSO belongs to the second value alone.
    EXPECT_EQ(par->entidad_ed_double[1].con_textos_unidades, FALSO);
    run_dialog(panel_de(par, {en_panel("a", par->entidad_ed_double[0].comp_edit),
                              en_panel("b", par->entidad_ed_double[1].comp_edit)}),
               [](User& u) {
                   // The second value has check 2, which refuses zero. OK therefore shows the
                   // message and leaves the dialog open for Cancel, and `b` keeps its 1.0.
                   u.type("b/q", "0");
                   u.expect_message("must be above zero");
                   u.press_ok();
                   u.press_cancel();
               });
    EXPECT_EQ(b, 1.0);
}

// The call takes a single text, used for the check and also as the title of the value, so that
// messages about the value can name it.
TEST_F(UnitRows, CheckWithAUnitValueTakesTheCheckTextAsTitle)
{
    qzbool con = FALSO;
    double vuelo = 0.6096;
    Componente_t* check = nullptr;
    Editud2_t* out = nullptr;
    i_edit_t* edit =
        pnpanel_nousar_ed_check_y_double_udc_u("vuelo", u"Con vuelo", &con, pnpanel_visibilidad::activo_si_marcado,
                                               &check, &vuelo, con_rango, 2, CIERTO, &out);
    EXPECT_EQ(edit->tipo, i_EDIT_CHECK_Y_DOUBLE);
    // The row stores the visibility as a number: `activo_si_marcado` is held as 4.
    EXPECT_EQ(edit->entidad_ed_check.tipo_visibilidad_edcomponentes2, 4u);
    EXPECT_EQ(widestr_iguales(edit->entidad_ed_double[0].titulo, u"Con vuelo"), CIERTO);
    // The check and the edit share the name "vuelo", so each is wrapped in a panel that tells them
    // apart.
    run_dialog(panel_de(edit, {en_panel("check", check), en_panel("edit", editud2_getComp(out))}), [](User& u) {
        EXPECT_EQ(u.text("edit/vuelo"), "2.00");
        u.click("check/vuelo");
        u.type("edit/vuelo", "1.5");
        u.press_ok();
    });
    EXPECT_EQ(con, CIERTO);
    EXPECT_NEAR(vuelo, 1.5 * metros_por_pie, 1e-12);

    // Without a use there is nothing to convert by: the call reports it and returns null, and no
    // row is left to destroy. The two calls name the argument differently in their reports.
    EXPECT_EQ(pnpanel_nousar_ed_check_y_double_udc_u("v", u"V", &con, pnpanel_visibilidad::visible_si_marcado, nullptr,
                                                     &vuelo, nullptr, 0, CIERTO, nullptr),
              nullptr);
    expect_internal_error("(uso) != NULL");
    EXPECT_EQ(pnpanel_nousar_ed_double_udc_u("v", u"V", &vuelo, nullptr, 0, CIERTO, nullptr), nullptr);
    expect_internal_error("(o.uso) != NULL");
}

// These rows show a fixed text with no variable behind it, so the result can be read from the
// control at once, without a dialog.
TEST_F(UnitRows, StaticTextsWriteTheNumberInTheUseUnit)
{
    StText_t* out = nullptr;
    i_edit_t* edit = pnpanel_ed_texto_double_simple_udc_u(u"Luz", 3.048, CIERTO, con_rango, 0, CIERTO, &out);
    EXPECT_EQ(edit->tipo, i_EDIT_TEXTO_SIMPLE);
    EXPECT_EQ(widestr_iguales(edit->entidad_ed_texto_simple.texto_unidades, u"ft"), CIERTO);
    // 3.048 m is written as 10.00, with the two decimals of the use.
    EXPECT_EQ(utf8(comp_getTexto_u(edit->entidad_ed_texto_simple.comp_sttext)), "10.00");
    // The row is not in a panel, and the pointer is about to be reused, so it is destroyed first.
    // The same holds for the next two rows.
    pnpanel_destruye_edit(&edit);

    // Here the trailing zeros are dropped, giving "10", and with the unit text turned off the row
    // keeps no unit at all.
    edit = pnpanel_ed_texto_double_simple_udc_u(u"Luz", 3.048, FALSO, con_rango, vk_texto_uso::sin_ceros_finales, FALSO,
                                                nullptr);
    EXPECT_EQ(utf8(comp_getTexto_u(edit->entidad_ed_texto_simple.comp_sttext)), "10");
    EXPECT_EQ(edit->entidad_ed_texto_simple.texto_unidades, nullptr);
    pnpanel_destruye_edit(&edit);

    // A text needs no use: with null it is shown as given.
    edit = pnpanel_ed_texto_dato_udc_u(u"Tipo", u"Vano", FALSO, nullptr, FALSO, nullptr);
    EXPECT_EQ(utf8(comp_getTexto_u(edit->entidad_ed_texto_simple.comp_sttext)), "Vano");
    pnpanel_destruye_edit(&edit);
}

TEST_F(UnitRows, SpinBoxStepsAUnitEditByItsLastDecimal)
{
    double luz = 3.048;
    i_edit_t* edit = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, con_rango, 0, CIERTO, nullptr);
    // Outside a 32-bit process the request does nothing and leaves the row intact, so it can be
    // repeated on the same row.
    pnpanel_ed_set_con_spinbox(edit);
    EXPECT_EQ(edit->entidad_ed_double[0].comp_spin, nullptr); // a 64-bit process
    setenv("VORMIKA_32BITS", "1", 1);
    pnpanel_ed_set_con_spinbox(edit);
    // The variable matters when the spin control is created, not while it is used, so it is
    // removed before the dialog opens.
    unsetenv("VORMIKA_32BITS");
    Componente_t* spin = edit->entidad_ed_double[0].comp_spin;
    ASSERT_NE(spin, nullptr);
    run_dialog(panel_de(edit, {edit->entidad_ed_double[0].comp_edit, spin}), [](User& u) {
        QWidget* flechas = u.widget("spin");
        QTest::mouseClick(flechas->findChild<QWidget*>("mas"), Qt::LeftButton);
        QTest::mouseClick(flechas->findChild<QWidget*>("mas"), Qt::LeftButton);
        QTest::mouseClick(flechas->findChild<QWidget*>("menos"), Qt::LeftButton);
        // A use with two decimals steps by 0.01 of the unit shown: 10.00, 10.01, 10.02 and back to
        // 10.01 ft.
        EXPECT_EQ(u.text("luz"), "10.01");
        u.press_ok();
    });
    EXPECT_NEAR(luz, 10.01 * metros_por_pie, 1e-12);
}

// In a form the unit-use row shows its unit beside the edit; without unit
// texts it shows none.
TEST_F(UnitRows, FormShowsTheUnitOfTheUseBesideTheEdit)
{
    // The first row has check 2 and unit texts; the second is made without them and is the one
    // that must show no unit.
    double luz = 3.048, canto = 0.3048;
    i_edit_t* con = pnpanel_nousar_ed_double_udc_u("luz", u"Luz", &luz, con_rango, 2, CIERTO, nullptr);
    i_edit_t* sin =
        pnpanel_ed_double_udcopc_sinconv_sin_textos_uds_u("canto", u"Canto", &canto, sin_rango, 0, 0, 0, 0, nullptr);
    run_dialog(pnpanel_crea_en_vertical_edits_2("forma", con, sin), [](User& u) {
        // Hidden labels are not counted, so a total of 1 means that just one of the two rows shows
        // "ft".
        int unidades = 0;
        for (QLabel* l : u.widget("forma")->findChildren<QLabel*>())
            unidades += l->text() == QStringLiteral("ft") && l->isVisible() ? 1 : 0;
        EXPECT_EQ(unidades, 1);
        // Zero is refused and the dialog stays open; the same control is then corrected to 20, and
        // the second OK is accepted.
        u.type("luz", "0");
        u.expect_message("must be above zero");
        u.press_ok();
        u.type("luz", "20");
        u.type("canto", "2");
        u.press_ok();
    });
    EXPECT_NEAR(luz, 20 * metros_por_pie, 1e-12);
    EXPECT_NEAR(canto, 2 * metros_por_pie, 1e-12);
}

} // namespace
