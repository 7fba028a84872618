// Check-box groups as a person sees them: the group's rules, the layouts and
// what reaches the caller's variables.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnlinsep.h"
#include "vormika/pnpanel.h"
#include "vormika/radiochk.h"

#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStyle>

#include <string>

namespace {

class CheckGroups : public vktest::Fixture
{
};

// Targets bound to the boxes by address, so a Vars must outlive the dialog that writes into it.
// Brace initialisers fill a, b, c in that order.
struct Vars
{
    qzbool a = FALSO, b = FALSO, c = FALSO;
};

// A panel holding one bound check, to stand as an entry's associated panel.
Panel_t* panel_con_check(const char* nombre, qzbool* variable)
{
    // The prefix keeps the panel's name apart from the check's: "da" gives a panel "panel_da"
    // holding a check "da", and the tests look up the latter.
    Panel_t* p = panel_crea(("panel_" + std::string(nombre)).c_str());
    panel_anade(p, nousar_check_crea_u(nombre, u"detail", variable));
    return p;
}

uint32_t num_hijos(Panel_t* p)
{
    return comp_getNumHijos(panel_getComp(p));
}

// Recognises the icon by its pixels: the first label that carries a pixmap is compared with the
// style's warning icon at 32 by 32. False therefore means either another icon or no icon at all.
bool es_aviso(const vktest::User& u)
{
    QDialog* ventana = vk_host_ventana(u.dialog());
    for (QLabel* l : ventana->findChildren<QLabel*>())
        if (!l->pixmap().isNull())
            return l->pixmap().toImage() ==
                   ventana->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32).toImage();
    return false;
}

// Pairs a way of creating the group with whether that kind refuses OK when no counted box is
// ticked.
struct Regla
{
    radiochk_t* (*crea)();
    bool exige_uno;
};

// Kinds 1 to 3 refuse OK with every box unticked, showing the message as a
// failure (or a warning when asked) and writing nothing; kind 0 accepts.
TEST_F(CheckGroups, KindsThatNeedOneTickedBoxRefuseAnEmptyGroup)
{
    const Regla reglas[] = {{radiochk_crea, false},
                            {radiochk_crea_no_puede_quedar_vacio, true},
                            {radiochk_crea_con_al_menos_un_check_marcado, true},
                            {radiochk_crea_con_al_menos_un_check_marcado_sin_desactivacion, true}};
    for (const Regla& r : reglas) {
        for (uint32_t tipo_dialogo : {0u, 1u}) {
            SCOPED_TRACE(std::to_string(r.exige_uno) + " " + std::to_string(tipo_dialogo));
            Vars v;
            radiochk_t* g = r.crea();
            radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
            radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, nullptr, nullptr);
            radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, nullptr, nullptr);
            // Takes no box name and acts on the entry added last, here c, so its place right after
            // that entry matters.
            radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(g);
            radiochk_set_tipo_dialogo_comprobaciones_panel(g, tipo_dialogo);
            const auto res = vktest::run_dialog(radiochk_panel_vertical(g), [&](vktest::User& u) {
                // c is ticked but does not count, so for the kinds that need one the group still
                // has no valid tick. This separates "nothing ticked" from "nothing that counts
                // ticked".
                u.click("c");
                if (r.exige_uno) {
                    // The answer to the message is set up before the press that raises it.
                    u.expect_dialog([&](vktest::User& m) {
                        EXPECT_EQ(m.message_text(), "You must select at least one option.");
                        EXPECT_EQ(es_aviso(m), tipo_dialogo == 1);
                        m.press_ok();
                    });
                    u.press_ok();
                    EXPECT_EQ(v.c, FALSO) << "nothing is written while the dialog stays open";
                    // With b ticked the same dialog passes on the second OK, which then writes b
                    // and c together.
                    u.click("b");
                }
                u.press_ok();
            });
            EXPECT_TRUE(res.accepted);
            EXPECT_EQ(v.a, FALSO);
            // b is clicked only in the branch for the refusing kinds; kind 0 closes at the first
            // OK with b untouched.
            EXPECT_EQ(v.b, r.exige_uno ? CIERTO : FALSO);
            EXPECT_EQ(v.c, CIERTO);
        }
    }
}

// A message kind out of its values builds and shows the group; the finish
// check reports it when it refuses, shows nothing and keeps the dialog open.
TEST_F(CheckGroups, AnUnknownMessageKindIsAnInternalErrorOfTheFinishCheck)
{
    for (radiochk_t* (*crea)() : {radiochk_crea, radiochk_crea_no_puede_quedar_vacio}) {
        const bool exige_uno = crea == radiochk_crea_no_puede_quedar_vacio;
        Vars v;
        radiochk_t* g = crea();
        radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
        // The previous test uses 0 and 1 as valid kinds, so 2 is the first value past them.
        radiochk_set_tipo_dialogo_comprobaciones_panel(g, 2);
        Panel_t* p = radiochk_panel_vertical(g);
        ASSERT_NE(p, nullptr);
        const auto res = vktest::run_dialog(p, [&](vktest::User& u) {
            EXPECT_TRUE(u.visible("a"));
            if (exige_uno) {
                u.press_ok();
                expect_internal_error("default");
                EXPECT_TRUE(vk_host_ventana(u.dialog())->isVisible());
                // Once a is ticked the check has nothing to refuse and does not look at the
                // message kind, so the next OK goes through. The plain group passes at once for
                // the same reason.
                u.click("a");
            }
            u.press_ok();
        });
        EXPECT_TRUE(res.accepted);
        EXPECT_EQ(v.a, exige_uno ? CIERTO : FALSO);
    }
}

// Locking means disabling: the last counted tick cannot be clicked away. With a alone ticked, a is
// locked; ticking c changes nothing; ticking b makes two and frees both; unticking a leaves b
// alone, so the lock moves to b.
TEST_F(CheckGroups, TheOnlyTickedCountedBoxIsLocked)
{
    Vars v{CIERTO, FALSO, FALSO};
    radiochk_t* g = radiochk_crea_con_al_menos_un_check_marcado();
    radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
    radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, nullptr, nullptr);
    radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, nullptr, nullptr);
    radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(g);
    const auto res = vktest::run_dialog(radiochk_panel_vertical(g), [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("a"));
        EXPECT_TRUE(u.enabled("b"));
        u.click("c");
        EXPECT_FALSE(u.enabled("a")) << "a box that does not count unlocks nothing";
        EXPECT_TRUE(u.enabled("c"));
        u.click("b");
        EXPECT_TRUE(u.enabled("a"));
        EXPECT_TRUE(u.enabled("b"));
        u.click("a");
        EXPECT_FALSE(u.enabled("b"));
        EXPECT_TRUE(u.enabled("a"));
        u.press_ok();
    });
    EXPECT_TRUE(res.accepted);
    EXPECT_EQ(v.a, FALSO);
    EXPECT_EQ(v.b, CIERTO);
    EXPECT_EQ(v.c, CIERTO);

    // Only a box that does not count is ticked: nothing is locked, and OK is
    // refused.
    Vars w{FALSO, FALSO, CIERTO};
    radiochk_t* h = radiochk_crea_con_al_menos_un_check_marcado();
    radiochk_anade_u(h, "a", &w.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
    radiochk_anade_u(h, "c", &w.c, u"Notes", nullptr, nullptr, nullptr, nullptr);
    radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(h);
    vktest::run_dialog(radiochk_panel_vertical(h), [&](vktest::User& u) {
        EXPECT_TRUE(u.enabled("c"));
        EXPECT_TRUE(u.enabled("a"));
        u.expect_message("at least one option");
        u.press_ok();
        // The refused OK left the dialog open, so Cancel is what ends this run, and w.c keeps the
        // value it came with.
        u.press_cancel();
    });
    EXPECT_EQ(w.c, CIERTO);
}

// A box made inactive is unticked and disabled for good: ticking all passes
// it by, and OK writes 0 into its variable.
TEST_F(CheckGroups, AnInactiveBoxStaysUnticked)
{
    // b starts as CIERTO so that both effects can be seen: the box is shown unticked, and OK
    // changes the variable to FALSO.
    Vars v{FALSO, CIERTO, FALSO};
    radiochk_t* g = radiochk_crea();
    radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
    radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, nullptr, nullptr);
    // Must follow b directly, since it applies to the latest entry and not to a named one.
    radiochk_desactiva_boton(g);
    radiochk_anade_linea_horizontal(g);
    radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, nullptr, nullptr);
    Panel_t* p = radiochk_panel_horizontal(g);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("b"));
        EXPECT_FALSE(u.checked("b"));
        // The group can still be used while its panel is on screen. Once a panel has been built
        // from it the tests no longer destroy the group themselves; they do so only when building
        // was refused or never tried.
        radiochk_marcar_todos(g, CIERTO);
        EXPECT_TRUE(u.checked("a"));
        EXPECT_TRUE(u.checked("c"));
        EXPECT_FALSE(u.checked("b"));
        u.press_ok();
    });
    EXPECT_EQ(v.a, CIERTO);
    EXPECT_EQ(v.b, FALSO);
    EXPECT_EQ(v.c, CIERTO);
}

// Lines split the boxes into sub-groups; a line at either end or a second
// line in a row makes no empty one, and a separator stands only between two.
TEST_F(CheckGroups, LinesSeparateSubGroupsWithoutEmptyOnes)
{
    // Both forms get the same entries and must give the same outer structure: line, a, line, line,
    // b, c, line reduces to a grid with a, one separator, and a grid with b and c.
    for (Panel_t* (*construye)(radiochk_t*) : {radiochk_panel_vertical, radiochk_panel_horizontal}) {
        Vars v;
        radiochk_t* g = radiochk_crea();
        radiochk_anade_linea_horizontal(g);
        radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, nullptr, nullptr);
        radiochk_anade_linea_horizontal(g);
        radiochk_anade_linea_horizontal(g);
        radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, nullptr, nullptr);
        radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, nullptr, nullptr);
        radiochk_anade_linea_horizontal(g);
        EXPECT_EQ(radiochk_hay_botones(g), CIERTO);
        EXPECT_EQ(radiochk_hay_mas_de_un_boton(g), CIERTO);
        Panel_t* p = construye(g);
        // Fatal on purpose: the checks below read children 0, 1 and 2, which exist only if the
        // count is 3.
        ASSERT_EQ(num_hijos(p), 3u) << "grid, line, grid";
        Componente_t* exterior = panel_getComp(p);
        // A horizontal line in both forms.
        EXPECT_EQ(pnlinsep_es_comp_linea_vertical(comp_getHijo(exterior, 1)), FALSO);
        EXPECT_EQ(pnlinsep_es_comp_linea(comp_getHijo(exterior, 1)), CIERTO);
        EXPECT_EQ(comp_getNumHijos(comp_getHijo(exterior, 0)), 1u);
        EXPECT_EQ(comp_getNumHijos(comp_getHijo(exterior, 2)), 2u);
        // This panel never goes into a dialog, so the test releases it through its outer
        // component. comp_destruye takes the address of a pointer, hence the local copy.
        Componente_t* c = exterior;
        comp_destruye(&c);
    }

    radiochk_t* vacio = radiochk_crea();
    radiochk_anade_linea_horizontal(vacio);
    // Only boxes count here: a group holding nothing but a line reports none.
    EXPECT_EQ(radiochk_hay_botones(vacio), FALSO);
    Panel_t* p = radiochk_panel_vertical(vacio);
    EXPECT_EQ(num_hijos(p), 0u) << "no box: an empty panel";
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);
}

// An associated panel is shown only while its box is ticked, unless the
// group was told otherwise for the entries added so far.
TEST_F(CheckGroups, AssociatedPanelsFollowTheirBoxWhenSensitive)
{
    for (qzbool debajo : {FALSO, CIERTO}) {
        SCOPED_TRACE(debajo);
        Vars v;
        qzbool da = FALSO, db = FALSO, dc = FALSO;
        radiochk_t* g = radiochk_crea();
        radiochk_set_atributo_con_vormika_asociados_debajo_de_cada_boton(g, debajo);
        radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, panel_con_check("da", &da), nullptr);
        radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, panel_con_check("db", &db), nullptr);
        // Order matters: a and b are already in the group and lose the link to their box, while c
        // is added afterwards and keeps the default. So da and db show with their boxes unticked,
        // and dc waits for a click on c.
        radiochk_set_panel_asociado_sensible_al_check(g, FALSO);
        radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, panel_con_check("dc", &dc), nullptr);
        vktest::run_dialog(radiochk_panel_vertical(g), [&](vktest::User& u) {
            EXPECT_TRUE(u.visible("da"));
            EXPECT_TRUE(u.visible("db"));
            EXPECT_FALSE(u.visible("dc"));
            u.click("c");
            EXPECT_TRUE(u.visible("dc"));
            // Measured after the click on c, because dc is hidden until then.
            const QRect caja = u.geometry("c");
            const QRect panel = u.geometry("dc");
            // Below the box, the panel starts no higher than the box's bottom edge; beside it, no
            // further left than the box's right edge.
            if (debajo == CIERTO)
                EXPECT_GE(panel.top(), caja.bottom());
            else
                EXPECT_GE(panel.left(), caja.right());
            u.press_ok();
        });
        EXPECT_EQ(v.c, CIERTO);
    }
}

// The layered form: several ticked boxes show their panels at once and each
// shown panel is accepted; a hidden one writes nothing.
TEST_F(CheckGroups, LayeredFormAcceptsEveryShownPanel)
{
    // a and b start ticked, so two layers are visible from the opening without a click.
    Vars v{CIERTO, CIERTO, FALSO};
    qzbool da = FALSO, db = FALSO, dc = FALSO;
    radiochk_t* g = radiochk_crea();
    radiochk_anade_u(g, "a", &v.a, u"Beams", nullptr, nullptr, panel_con_check("da", &da), nullptr);
    radiochk_anade_u(g, "b", &v.b, u"Columns", nullptr, nullptr, panel_con_check("db", &db), nullptr);
    radiochk_anade_u(g, "c", &v.c, u"Notes", nullptr, nullptr, panel_con_check("dc", &dc), nullptr);
    vktest::run_dialog(radiochk_panel_horizontal_con_capas_abajo(g), [&](vktest::User& u) {
        EXPECT_TRUE(u.visible("da"));
        EXPECT_TRUE(u.visible("db"));
        EXPECT_FALSE(u.visible("dc"));
        const QRect a = u.geometry("a"), b = u.geometry("b");
        EXPECT_EQ(a.top(), b.top()) << "ten boxes per row";
        EXPECT_GT(u.geometry("da").top(), a.bottom());
        u.click("da");
        u.click("db");
        EXPECT_TRUE(u.checked("da"));
        EXPECT_TRUE(u.checked("db"));
        // dc is hidden and cannot be clicked as a person would, so its check is set directly.
        // Without this tick dc would be FALSO at the end even if the hidden layer were accepted,
        // and the last expectation would prove nothing.
        comp_setMarcado(u.find("dc"), CIERTO);
        u.press_ok();
    });
    EXPECT_EQ(da, CIERTO);
    EXPECT_EQ(db, CIERTO);
    EXPECT_EQ(dc, FALSO) << "a hidden layer is not accepted";
}

// The grid form places each box at its own cell; an entry without a cell is
// refused and the group stays the caller's.
TEST_F(CheckGroups, GridFormPlacesBoxesAtTheirCells)
{
    Vars v;
    radiochk_t* g = radiochk_crea();
    // The two numbers are row and column: a goes to row 0, column 1 and b to row 1, column 0. That
    // puts a to the right of b and b below a, which the geometry checks confirm.
    radiochk_anade_en_grid_u(g, "a", &v.a, u"Beams", nullptr, nullptr, 0, 1, nullptr);
    radiochk_anade_en_grid_u(g, "b", &v.b, u"Columns", nullptr, nullptr, 1, 0, nullptr);
    vktest::run_dialog(radiochk_panel_en_grid(g), [&](vktest::User& u) {
        EXPECT_GT(u.geometry("a").left(), u.geometry("b").right());
        EXPECT_GT(u.geometry("b").top(), u.geometry("a").bottom());
        u.click("b");
        u.press_ok();
    });
    EXPECT_EQ(v.b, CIERTO);

    radiochk_t* h = radiochk_crea();
    radiochk_anade_en_grid_u(h, "a", &v.a, u"Beams", nullptr, nullptr, 0, 0, nullptr);
    // Added by the plain call, so b has no cell and its row still holds ULONG_MAX, the mark that
    // the grid form tests for.
    radiochk_anade_u(h, "b", &v.b, u"Columns", nullptr, nullptr, panel_con_check("db", &v.c), nullptr);
    EXPECT_EQ(radiochk_panel_en_grid(h), nullptr);
    expect_internal_error("boton->fila_en_panel_grid != ULONG_MAX");
    // No panel was built, so the group and the associated panel it holds are still the test's to
    // release. The call also sets the pointer to null.
    radiochk_destruye(&h);
    EXPECT_EQ(h, nullptr);
}

// What a group refuses: setters with no entry, lines where a form cannot
// place them, kinds out of range. Nothing it was handed is lost.
TEST_F(CheckGroups, RefusedCallsAreInternalErrors)
{
    // Still empty here, so the two setters have no latest entry to act on and the layered form has
    // nothing to build; all three report the same condition.
    radiochk_t* g = radiochk_crea();
    radiochk_desactiva_boton(g);
    expect_internal_error("num_botones > 0");
    radiochk_set_boton_no_cuenta_como_al_menos_un_check_marcado(g);
    expect_internal_error("num_botones > 0");
    EXPECT_EQ(radiochk_panel_vertical_con_panel_capas_abajo(g), nullptr);
    expect_internal_error("num_botones > 0");

    qzbool a = FALSO;
    radiochk_anade_u(g, "a", &a, u"Beams", imagen_creaPredefinida(1, 16, 16), nullptr, nullptr, nullptr);
    radiochk_anade_linea_horizontal(g);
    // The group now has a box, so the count passes and it is the line that this form rejects.
    EXPECT_EQ(radiochk_panel_vertical_con_panel_capas_abajo(g), nullptr);
    expect_internal_error("es_check()");
    // Entries are examined in order: a, with no cell, fails before the line is reached. The grid
    // group below gives a its cell, so there the line is what fails.
    EXPECT_EQ(radiochk_panel_en_grid(g), nullptr);
    expect_internal_error("boton->fila_en_panel_grid != ULONG_MAX");
    radiochk_destruye(&g);

    radiochk_t* grid = radiochk_crea();
    radiochk_anade_en_grid_u(grid, "a", &a, u"Beams", nullptr, nullptr, 0, 0, nullptr);
    radiochk_anade_linea_horizontal(grid);
    EXPECT_EQ(radiochk_panel_en_grid(grid), nullptr);
    expect_internal_error("es_check()");
    radiochk_destruye(&grid);

    // The associated panel is created inside the call and the test keeps no pointer to it, so only
    // the called function can release it when it refuses the null group.
    radiochk_anade_u(nullptr, "a", &a, u"Beams", nullptr, nullptr, panel_con_check("d", &a), nullptr);
    expect_internal_error("(grupo) != NULL");
    EXPECT_EQ(radiochk_panel_vertical(nullptr), nullptr);
    expect_internal_error("(grupo) != NULL");
}

// The ANSI twin, the bold and the default-value boxes, with icons and help.
TEST_F(CheckGroups, EveryWayOfAddingGivesABoundBox)
{
    // Different starting values make one click per box tell: a goes from 0 to 1 and b from 1 to 0.
    qzbool a = FALSO, b = CIERTO, c = FALSO, programa = FALSO;
    Componente_t* check_a = nullptr;
    Componente_t* check_b = nullptr;
    radiochk_t* g = radiochk_crea();
    // The escapes are the two UTF-8 bytes of one accented letter; the second ends at the r, which
    // is not a hexadecimal digit. The same bytes are expected back from the box, so the narrow
    // text must be read as UTF-8.
    radiochk_anade(g, "a", &a, "Losas \xc3\xa1rea", imagen_creaPredefinida(1, 16, 16), "Ayuda", nullptr, &check_a);
    radiochk_anade_con_texto_negrita_u(g, "b", &b, u"Walls", nullptr, nullptr, nullptr, &check_b);
    // The default is CIERTO but the bound variable is FALSO. One click ends in CIERTO, so the box
    // opened unticked, following the variable and not the default.
    radiochk_anade_con_valor_por_defecto_u(g, "c", &c, CIERTO, &programa, u"Roofs", nullptr, nullptr, nullptr, nullptr);
    // The component is handed back as soon as the entry is added, before any panel exists, so its
    // help and font can be read here.
    ASSERT_NE(check_a, nullptr);
    EXPECT_EQ(vktest::utf8(comp_getAyuda_u(check_a)), "Ayuda");
    EXPECT_TRUE(vk_host_widget(check_b)->font().bold());
    vktest::run_dialog(radiochk_panel_vertical(g), [&](vktest::User& u) {
        EXPECT_EQ(u.text("a"), "Losas \xc3\xa1rea");
        // Only a has an icon, yet both boxes start at the same x: the icon column is kept for rows
        // without one.
        EXPECT_EQ(u.geometry("a").left(), u.geometry("b").left());
        EXPECT_GE(u.geometry("a").left(), 16) << "the icon column comes first";
        u.click("a");
        u.click("b");
        u.click("c");
        u.press_ok();
    });
    EXPECT_EQ(a, CIERTO);
    EXPECT_EQ(b, FALSO);
    EXPECT_EQ(c, CIERTO);
}

// A group never built frees its boxes, icons and panels with itself.
TEST_F(CheckGroups, AnUnbuiltGroupFreesWhatItHolds)
{
    qzbool a = FALSO, d = FALSO;
    radiochk_t* g = radiochk_crea();
    radiochk_anade_u(g, "a", &a, u"Beams", imagen_creaPredefinida(1, 16, 16), nullptr, panel_con_check("d", &d),
                     nullptr);
    // Works on a group with no panel built: it ticks the box itself, and nothing is accepted
    // afterwards, so a is still FALSO once the group is gone.
    radiochk_marcar_todos(g, CIERTO);
    radiochk_destruye(&g);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(a, FALSO);
}

} // namespace
