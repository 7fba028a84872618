// Boxes, border containers, splits and wrappers, seen as a person sees them.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnlinsep.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmem.h"
#include "platform/velkit.h"

#include <QRect>

namespace {

using namespace pnpanel_alineacion;

class Containers : public vktest::Fixture
{
};

Componente_t* comp(Panel_t* p)
{
    return panel_getComp(p);
}

// A panel with some text and no edit. It counts as content for the separator rule, while the tests
// on lines that depend on a panel use it as one with nothing to edit.
Panel_t* dato()
{
    return pnpanel_encapsula(sttext_crea_u(u"datos", vk_justifica::izquierda), vk_alinea::izquierda);
}

// Asks about the component without looking at its parents, as these boxes are inspected while no
// dialog shows them.
bool oculto(Componente_t* c)
{
    return comp_esVisibleCompSinMirarPadres(c) == FALSO;
}

TEST_F(Containers, RepeatedSeparatorLinesAreHiddenButStayChildren)
{
    // line, line, data: the second line is hidden; line, null, line: the null
    // is skipped so the second line follows the first.
    Panel_t* a =
        pnpanel_crea_en_vertical_3("a", pnpanel_linea_horizontal(), pnpanel_linea_horizontal(), dato(), arriba_ancho);
    Panel_t* b =
        pnpanel_crea_en_vertical_3("b", pnpanel_linea_horizontal(), nullptr, pnpanel_linea_horizontal(), arriba_ancho);
    Panel_t* c = pnpanel_crea_en_vertical_2("c", pnpanel_linea_horizontal_simple(), pnpanel_linea_horizontal_simple(),
                                            arriba_ancho);
    Panel_t* d = pnpanel_crea_en_horizontal_mismo_ancho_2("d", pnpanel_linea_horizontal(), pnpanel_linea_horizontal(),
                                                          arriba_ancho);

    // Hiding does not remove: the repeated line keeps its place, so child indices match the order
    // of the arguments. A null argument, in contrast, takes no place, which is why box b has 2
    // children and its second line is at index 1.
    ASSERT_EQ(comp_getNumHijos(comp(a)), 3u);
    EXPECT_FALSE(oculto(comp_getHijo(comp(a), 0))) << "a line that comes first is shown";
    EXPECT_TRUE(oculto(comp_getHijo(comp(a), 1)));
    ASSERT_EQ(comp_getNumHijos(comp(b)), 2u);
    EXPECT_TRUE(oculto(comp_getHijo(comp(b), 1)));
    EXPECT_FALSE(oculto(comp_getHijo(comp(c), 1))) << "drawn lines are not separator lines";
    EXPECT_FALSE(oculto(comp_getHijo(comp(d), 1))) << "the equal-width grid has no line rule";

    // These boxes never enter a dialog, so nothing else frees them. comp_destruye takes the
    // address of a pointer, hence the local variable.
    for (Panel_t* p : {a, b, c, d}) {
        Componente_t* x = comp(p);
        comp_destruye(&x);
    }
}

TEST_F(Containers, AVerticalLineInAHorizontalBoxKeepsItsWidth)
{
    Panel_t* caja = pnpanel_crea_en_horizontal_3("caja", dato(), pnpanel_linea_vertical(), dato(), arriba_ancho);
    Panel_t* fuera = pnpanel_encapsula_panel_en_bordes(caja);
    // The width of 400 is more than two short texts and a line need, so there is room to spare
    // that the line must not take.
    panel_estableceDimensiones(fuera, 400, VK_NINGUNO);
    vktest::run_dialog(fuera, [&](vktest::User& u) {
        const QRect linea = u.geometry("caja/pnpanel_linea_vertical");
        EXPECT_EQ(linea.width(), 6) << "margin 2 each side plus 2";
        u.press_cancel();
    });
    // The variant without margins drops the 2 on each side, so of the 6 measured above only the
    // line's own 2 remain.
    Panel_t* pegado = pnpanel_linea_vertical_pegado();
    vktest::run_dialog(pnpanel_crea_en_horizontal_2("h", dato(), pegado, arriba_ancho), [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("pnpanel_linea_vertical").width(), 2);
        u.press_cancel();
    });
}

TEST_F(Containers, EmptyBoxesAndWrappedTypes)
{
    // 30 lies beyond the last alignment type. The error is reported, but an empty box with the
    // requested name still comes back and has to be destroyed.
    Panel_t* vacia = pnpanel_crea_en_vertical_2("vacia", nullptr, nullptr, 30);
    EXPECT_STREQ(comp_getNombre(comp(vacia)), "vacia");
    EXPECT_EQ(comp_getNumHijos(comp(vacia)), 0u);
    expect_internal_error("tipo <= pnpanel_alineacion::ultimo");

    // This alignment type returns a wrapper around the box. The name passed in belongs to the
    // child, and the panel the caller receives is called "capsula".
    Panel_t* envuelta = pnpanel_crea_en_vertical_2("envuelta", nullptr, nullptr, expandido_pegado_en_bordes);
    EXPECT_STREQ(comp_getNombre(comp(envuelta)), "capsula");
    ASSERT_EQ(comp_getNumHijos(comp(envuelta)), 1u);
    EXPECT_STREQ(comp_getNombre(comp_getHijo(comp(envuelta), 0)), "envuelta");

    for (Panel_t* p : {vacia, envuelta}) {
        Componente_t* x = comp(p);
        comp_destruye(&x);
    }
}

TEST_F(Containers, BorderStripsExistOnlyWithParts)
{
    // With both east parts null no strip is built, and the centre is the sole child. One part is
    // enough to create the strip, as the next container shows.
    Panel_t* sin_tira =
        pnpanel_crea_en_bordes_3_centro_este_este("b", dato(), nullptr, nullptr, pnpanel_margen_celdas::sin_margen);
    EXPECT_EQ(comp_getNumHijos(comp(sin_tira)), 1u);
    Panel_t* con_tira =
        pnpanel_crea_en_bordes_3_centro_este_este("b", dato(), nullptr, dato(), pnpanel_margen_celdas::entre_celdas);
    ASSERT_EQ(comp_getNumHijos(comp(con_tira)), 2u);
    Componente_t* tira = comp_getHijo(comp(con_tira), 0);
    EXPECT_STREQ(comp_getNombre(tira), "b") << "the strip is placed first and carries the container's name";
    EXPECT_EQ(comp_getNumHijos(tira), 1u);

    // The bad switch is reported and does not stop the construction; the panel is freed with the
    // others below.
    Panel_t* mal = pnpanel_crea_en_bordes_2_centro_sur("m", dato(), dato(), 2);
    EXPECT_FALSE(take_internal_errors().empty()) << "a cell-margin switch other than 0 or 1";
    for (Panel_t* p : {sin_tira, con_tira, mal}) {
        Componente_t* x = comp(p);
        comp_destruye(&x);
    }
}

TEST_F(Containers, BorderCentreTakesTheSpareRoom)
{
    Panel_t* bordes = pnpanel_crea_en_bordes_3_norte_centro_sur(
        "bordes", pnpanel_encapsula_comp_alineado(boton_crea_u("norte", u"N", nullptr), expandido),
        pnpanel_encapsula_comp_alineado(boton_crea_u("centro", u"C", nullptr), expandido),
        pnpanel_encapsula_comp_alineado(boton_crea_u("sur", u"S", nullptr), expandido),
        pnpanel_margen_celdas::sin_margen);
    // The fixed square of 300 gives far more height than three buttons need. North and south keep
    // their own height and the centre takes the rest, so it must exceed three times the north.
    panel_estableceDimensiones(bordes, 300, 300);
    vktest::run_dialog(bordes, [&](vktest::User& u) {
        const QRect n = u.geometry("norte"), c = u.geometry("centro"), s = u.geometry("sur");
        EXPECT_LT(n.bottom(), c.top());
        EXPECT_LT(c.bottom(), s.top());
        EXPECT_GT(c.height(), 3 * n.height());
        EXPECT_EQ(n.width(), 300);
        u.press_cancel();
    });
}

TEST_F(Containers, SplitsByProportion)
{
    // 0.25 is the share of the first panel: of 400 it gets 100 and the second gets the remaining
    // 300. No divider is used, so no width is lost between them.
    Panel_t* split = pnpanel_crea_en_proporcion_horizontal(
        "split", pnpanel_encapsula_comp_en_bordes(boton_crea_u("uno", u"1", nullptr)),
        pnpanel_encapsula_comp_en_bordes(boton_crea_u("dos", u"2", nullptr)), 0.25, pnpanel_divisor::ninguno);
    panel_estableceDimensiones(split, 400, 100);
    vktest::run_dialog(split, [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("uno").width(), 100);
        EXPECT_EQ(u.geometry("dos").width(), 300);
        u.press_cancel();
    });

    // A divider sits between the two panels as a child of its own, so the second panel moves from
    // index 1 to index 2.
    Panel_t* con_divisor = pnpanel_crea_en_proporcion_vertical("v", dato(), dato(), 0.5, pnpanel_divisor::movil);
    ASSERT_EQ(comp_getNumHijos(comp(con_divisor)), 3u);
    EXPECT_STREQ(comp_getNombre(comp_getHijo(comp(con_divisor), 1)), "divisor") << "the divider is child 1";

    // 1.5 is outside the closed range from 0 to 1, so no panel comes back and there is nothing to
    // destroy here.
    EXPECT_EQ(pnpanel_crea_en_proporcion_horizontal("x", dato(), dato(), 1.5, pnpanel_divisor::ninguno), nullptr);
    expect_internal_error("proporcion_panel1 >= 0. && proporcion_panel1 <= 1.");

    // With one panel missing there is nothing to divide: the result is a plain wrapper instead of
    // a split named "x".
    Panel_t* uno = pnpanel_crea_en_proporcion_horizontal("x", nullptr, dato(), 0.5, pnpanel_divisor::ninguno);
    EXPECT_STREQ(comp_getNombre(comp(uno)), "capsula");
    Panel_t* ninguno = pnpanel_crea_en_proporcion_horizontal("x", nullptr, nullptr, 0.5, pnpanel_divisor::ninguno);
    EXPECT_STREQ(comp_getNombre(comp(ninguno)), "");

    // Unlike a bad proportion, an unknown divider kind does not prevent the split. It is built
    // with its two panels alone and must be destroyed.
    Panel_t* malo = pnpanel_crea_en_proporcion_horizontal("x", dato(), dato(), 0.5, 7);
    EXPECT_EQ(take_internal_errors().size(), 1u) << "a divider kind outside 0 to 3";
    EXPECT_EQ(comp_getNumHijos(comp(malo)), 2u) << "and no divider";
    for (Panel_t* p : {con_divisor, uno, ninguno, malo}) {
        Componente_t* x = comp(p);
        comp_destruye(&x);
    }
}

// A refused proportion builds no split, and the panels it was handed die
// with their data instead of being lost.
TEST_F(Containers, ARefusedProportionFreesThePanelsItWasGiven)
{
    // Count of live memory blocks before anything is created. The final comparison with it covers
    // the panels and everything attached to them.
    const uint64_t antes = qzarspy_bloques_vivos();
    Panel_t* uno = dato();
    Panel_t* dos = dato();
    // Gives each panel an allocated block that dies with its component. Freeing the panels without
    // running their destroy actions would leave these blocks alive and the final count too high.
    pnpanel_comp_destruye_datos_panel_ulong(comp(uno), pnpanel_crea_datos_panel_ulong(1));
    pnpanel_comp_destruye_datos_panel_ulong(comp(dos), pnpanel_crea_datos_panel_ulong(2));
    // -0.5 fails the lower bound. The caller gets null and has no panel to clean up, so the call
    // itself must free both arguments.
    EXPECT_EQ(pnpanel_crea_en_proporcion_vertical("x", uno, dos, -0.5, 1), nullptr);
    expect_internal_error("proporcion_panel1 >= 0. && proporcion_panel1 <= 1.");
    EXPECT_EQ(qzarspy_bloques_vivos(), antes);
}

// Where a 20 x 20 child lands in a 200 x 100 wrapper for each alignment type.
TEST_F(Containers, EachAlignmentTypePlacesItsContents)
{
    struct Caso
    {
        pnpanel_tipo_alineacion_t tipo;
        QRect esperado;
    };
    // The positions follow from the free room, 200 - 20 = 180 across and 100 - 20 = 80 down. Left
    // and top use 0, right and bottom use the whole 180 or 80, and centring uses half, 90 or 40.
    // The types that fill an axis take its full 200 or 100.
    const Caso casos[] = {
        {arriba_ancho, {0, 0, 200, 20}},
        {arriba_ancho_pegado, {0, 0, 200, 20}},
        {arriba_izquierda, {0, 0, 20, 20}},
        {arriba_izquierda_pegado, {0, 0, 20, 20}},
        {arriba_derecha_pegado, {180, 0, 20, 20}},
        {arriba_centro, {90, 0, 20, 20}},
        {centrado, {90, 40, 20, 20}},
        {centrado_pegado, {90, 40, 20, 20}},
        {centro_izquierda, {0, 40, 20, 20}},
        {centro_derecha, {180, 40, 20, 20}},
        {abajo_derecha, {180, 80, 20, 20}},
        {expandido, {0, 0, 200, 100}},
        {expandido_pegado, {0, 0, 200, 100}},
    };
    for (const Caso& caso : casos) {
        // An empty panel with a fixed size, so no contents of its own can influence where it is
        // placed.
        Panel_t* hijo = panel_crea("hijo");
        panel_estableceDimensiones(hijo, 20, 20);
        Panel_t* capsula = pnpanel_encapsula_panel_alineado(hijo, caso.tipo);
        panel_estableceDimensiones(capsula, 200, 100);
        // The capsule is wrapped once more, so the one sized 200 x 100 is the inner of two with
        // the same name, found as "capsula/capsula".
        vktest::run_dialog(pnpanel_encapsula_panel_pegado(capsula), [&](vktest::User& u) {
            // Subtracting the capsule's corner turns the position into one relative to the
            // capsule, so the table does not depend on where the dialog places it.
            const QRect r = u.geometry("hijo").translated(-u.geometry("capsula/capsula").topLeft());
            EXPECT_EQ(r, caso.esperado) << "type " << caso.tipo;
            u.press_cancel();
        });
    }
}

TEST_F(Containers, MarginTypesSeparateTheCells)
{
    Panel_t* sin = pnpanel_crea_en_vertical_2(
        "sin", dato(), pnpanel_encapsula_comp_alineado(boton_crea_u("b1", u"B", nullptr), expandido), arriba_ancho);
    Panel_t* con = pnpanel_crea_en_vertical_2(
        "con", dato(), pnpanel_encapsula_comp_alineado(boton_crea_u("b2", u"B", nullptr), expandido),
        arriba_ancho_margen);
    // Both columns stand side by side with the same text on top, so their buttons would start at
    // the same height. The difference measured is thus the cell margin alone.
    vktest::run_dialog(pnpanel_crea_en_horizontal_2("h", sin, con, arriba_ancho), [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("b2").top() - u.geometry("b1").top(), pnpaleta_tamano(vk_tamano::margen_celdas));
        u.press_cancel();
    });
}

TEST_F(Containers, OuterMarginFramesThePanel)
{
    Panel_t* panel = pnpanel_encapsula_comp_alineado(boton_crea_u("b", u"B", nullptr), expandido);
    pnpanel_set_margen_exterior(panel, pnpanel_margen_exterior::doble);
    vktest::run_dialog(pnpanel_encapsula_panel_pegado(panel), [&](vktest::User& u) {
        // The double setting counts the palette's outer margin twice. The expected value is
        // computed from the palette, so the test holds for whatever size it gives.
        const int marco = 2 * pnpaleta_tamano(vk_tamano::margen_exterior);
        EXPECT_EQ(u.geometry("b").topLeft() - u.geometry("capsula/capsula").topLeft(), QPoint(marco, marco));
        u.press_cancel();
    });
    Panel_t* otro = panel_crea("otro");
    // 3 is not a known margin setting and ends in the default branch, which reports it. The panel
    // survives and is freed by the test.
    pnpanel_set_margen_exterior(otro, 3);
    expect_internal_error("default");
    Componente_t* x = comp(otro);
    comp_destruye(&x);
}

TEST_F(Containers, LinesThatDependOnAPanel)
{
    Panel_t* sin_edicion = dato();
    EXPECT_EQ(pnpanel_linea_horizontal_pegado_si_hay_panel(sin_edicion), nullptr)
        << "a panel that shows no edit gets no line, although it exists";
    EXPECT_EQ(pnpanel_linea_horizontal_si_hay_panel(nullptr), nullptr);
    EXPECT_EQ(pnpanel_separacion_simple_si_hay_panel(nullptr), nullptr);

    uint32_t valor = 1;
    // The same kind of wrapper as above, now around a visible edit. That is the one difference
    // that makes the line appear, so it is the edit that counts and not the mere presence of a
    // panel.
    Panel_t* con_edicion = pnpanel_encapsula(
        editulon_getComp(nousar_editulon_crea_u("e", &valor, 0, 9, 1, VK_SIN_UNIDAD, u"", 3)), vk_alinea::izquierda);
    Panel_t* linea = pnpanel_linea_horizontal_pegado_si_hay_panel(con_edicion);
    ASSERT_NE(linea, nullptr);
    EXPECT_EQ(pnlinsep_es_comp_linea(comp(linea)), CIERTO);
    EXPECT_EQ(pnlinsep_es_comp_linea_vertical(comp(linea)), FALSO);

    Panel_t* simple = pnpanel_linea_horizontal_simple();
    EXPECT_EQ(pnlinsep_es_comp_linea(comp(simple)), FALSO);
    // An array of its own: a literal of the same text may share the
    // library's storage once the linker merges equal literals.
    const char mismo_texto[] = "pnpanel_linea_horizontal";
    Panel_t* otro_con_el_mismo_texto = panel_crea(mismo_texto);
    EXPECT_EQ(pnlinsep_es_comp_linea(comp(otro_con_el_mismo_texto)), FALSO) << "identity, not equal text";

    // 1000 is the first margin refused, since the check is a strict "less than". Null comes back,
    // so it is not in the list of panels to destroy.
    EXPECT_EQ(pnlinsep_panel_linea_vertical(1000), nullptr);
    expect_internal_error("margen < 1000");
    for (Panel_t* p : {sin_edicion, con_edicion, linea, simple, otro_con_el_mismo_texto}) {
        Componente_t* x = comp(p);
        comp_destruye(&x);
    }
}

TEST_F(Containers, WrapperWithSizeAndIconPanel)
{
    Panel_t* con_tamanyo = pnpanel_encapsula_panel_con_tamanyo(dato(), 250, 60);
    vktest::run_dialog(pnpanel_encapsula_panel_pegado(con_tamanyo), [&](vktest::User& u) {
        const QRect r = u.geometry("capsula/capsula");
        // The size asked for is checked as a minimum, because the layout may give the wrapper more
        // room.
        EXPECT_GE(r.width(), 250);
        EXPECT_GE(r.height(), 60);
        u.press_cancel();
    });
    // The largest value 16 bits can hold is 65535, so 70000 is reported. A panel is still returned
    // and must be freed.
    Panel_t* demasiado = pnpanel_encapsula_panel_con_tamanyo(dato(), 70000, 10);
    EXPECT_EQ(take_internal_errors().size(), 1u) << "a width that does not fit 16 bits";
    Componente_t* x = comp(demasiado);
    comp_destruye(&x);

    // The result has two children, the icon and the panel passed in, under a container with a
    // fixed name.
    Panel_t* info = pnpanel_encapsula_panel_info(dato());
    EXPECT_STREQ(comp_getNombre(comp(info)), "advertencia");
    ASSERT_EQ(comp_getNumHijos(comp(info)), 2u);
    vktest::run_dialog(info, [&](vktest::User& u) {
        const QRect icono = u.geometry("icono");
        EXPECT_EQ(icono.size(), QSize(32, 32));
        u.press_cancel();
    });
}

TEST_F(Containers, BoxesTakeOverTheirPartsAndFreeThem)
{
    uint32_t valor = 5;
    EditULong_t* edit = nousar_editulon_crea_u("valor", &valor, 0, 100, 1, VK_SIN_UNIDAD, u"Valor", 4);
    // The edit is wrapped inside the box, together with a separation and a line. From here on the
    // box owns all three, and the test keeps no panel to free.
    Panel_t* caja = pnpanel_crea_en_vertical_3("caja", pnpanel_encapsula(editulon_getComp(edit), vk_alinea::izquierda),
                                               pnpanel_separacion_doble(), pnpanel_linea_horizontal_con_margen(),
                                               arriba_izquierda_margen);
    const auto r = vktest::run_dialog(caja, [&](vktest::User& u) {
        u.type("valor", "42");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    // The 42 has to pass from the edit through wrapper and box to the caller's variable, which
    // shows that accepting the outer panel reaches nested parts. The start value 5 would remain if
    // it did not.
    EXPECT_EQ(valor, 42u);
}

} // namespace
