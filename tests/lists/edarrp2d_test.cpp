// Point tables: the interpolation, and the edit panel driven as a person
// would — the point dialog, the checks on deleting and accepting, the
// clipboard.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/edarrp2d.h"

#include "platform/fundal.h"
#include "platform/fundalw.h"
#include "platform/velkit.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

namespace {

using Puntos = std::vector<std::pair<double, double>>;

// Builds a table whose points are separate heap objects, to be freed together with the array by
// arr_DestruyeEstructurasConTipo. The points are neither sorted nor checked, so tests can build
// disordered tables on purpose.
ArrPunto2D tabla(const Puntos& puntos)
{
    ArrPunto2D a = arr_CreaPunteroConTipo(0, vk_tipo_punto);
    for (const auto& [x, y] : puntos)
        arr_AppendPunteroConTipo(a, creapunto(x, y), vk_tipo_punto);
    return a;
}

// Copies the coordinates out and leaves the array alone, so it can also read the values of a
// dialog still open. Comparing the result is exact, with no tolerance.
Puntos leidos(ArrPunto2D a)
{
    Puntos r;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(a); ++i) {
        const auto* p = static_cast<const punto_t*>(arr_GetPunteroConTipo(a, i, vk_tipo_punto));
        r.emplace_back(p->x, p->y);
    }
    return r;
}

class PointTable : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The clipboard outlives a single test, so it is emptied to keep text left by one test out
        // of the next.
        portapapeles_set_texto_unicode(u"");
    }
    void TearDown() override
    {
        // Frees only the table of the last call to edicion. That call overwrites the pointer, so
        // tests that open several panels free each table before asking for the next.
        arr_DestruyeEstructurasConTipo(&puntos, p_destruye);
        Fixture::TearDown();
    }
    Panel_t* edicion(const Puntos& p, bool min_2 = false, uint32_t unidad_y = VK_SIN_UNIDAD)
    {
        puntos = tabla(p);
        // Both functions have the same signature, so one pointer serves for either. The second one
        // also demands at least two points.
        auto crea = min_2 ? &edarrp2d_panel_edicion_funcion_min_2_ptos : &edarrp2d_panel_edicion_funcion;
        // The abscissa runs from 0 to 1000 in steps of 0.001 and the ordinate from -1000 to 1000
        // in steps of 0.01.
        return crea(puntos, "Curva", &lista, "Tiempo", 0, 1000, 0.001, VK_SIN_UNIDAD, "Carga", -1000, 1000, 0.01,
                    unidad_y, 0, 0);
    }
    ArrPunto2D puntos = nullptr;
    // Filled in by the panel's constructor function through its address. The tests use it only
    // while the dialog is open.
    Lista_t* lista = nullptr;
};

TEST_F(PointTable, InterpolatesLinearlyAndHoldsTheEnds)
{
    ArrPunto2D dos = tabla({{0, 0}, {10, 100}});
    ArrPunto2D uno = tabla({{3, 7}});
    const struct
    {
        // At 2.5 the value is 0 + (2.5 / 10) * 100 = 25. Outside the table the nearest end holds,
        // so -5 gives 0 and 50 gives 100, and a table of one point gives its 7 everywhere.
        ArrPunto2D puntos;
        double x, y;
    } casos[] = {{dos, -5, 0},   {dos, 0, 0},  {dos, 2.5, 25}, {dos, 10, 100},
                 {dos, 50, 100}, {uno, -1, 7}, {uno, 3, 7},    {uno, 9, 7}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(edarrp2d_get_valor_interpolado(c.puntos, c.x), c.y) << c.x;
    arr_DestruyeEstructurasConTipo(&dos, p_destruye);
    arr_DestruyeEstructurasConTipo(&uno, p_destruye);
}

TEST_F(PointTable, DisorderOnTheWalkedPairsIsAnInternalError)
{
    ArrPunto2D iguales = tabla({{1, 5}, {1, 7}, {3, 9}});
    EXPECT_DOUBLE_EQ(edarrp2d_get_valor_interpolado(iguales, 1), 5); // before the pair: no walk
    // To reach 2 the search has to pass the pair (1, 5) and (1, 7), whose abscissae are equal and
    // leave no width to interpolate over. The result is ignored, as only the error counts.
    edarrp2d_get_valor_interpolado(iguales, 2);
    expect_internal_error("x2 > x1");
    // Disorder beyond the pair that holds x is not walked.
    ArrPunto2D desordenada = tabla({{0, 0}, {10, 10}, {5, 0}});
    // 4 lies between 0 and 10, so the first pair answers and the search never meets the 5 that
    // comes after the 10.
    EXPECT_DOUBLE_EQ(edarrp2d_get_valor_interpolado(desordenada, 4), 4);
    ArrPunto2D vacia = tabla({});
    edarrp2d_get_valor_interpolado(vacia, 1);
    expect_internal_error("num_puntos > 0");
    for (ArrPunto2D* a : {&iguales, &desordenada, &vacia})
        arr_DestruyeEstructurasConTipo(a, p_destruye);
}

TEST_F(PointTable, ReadOnlyPanelShowsThePointsInAFrame)
{
    puntos = tabla({{1, 2.5}, {4, 8}});
    Panel_t* p = edarrp2d_panel_consulta_funcion(puntos, "Curva", "Tiempo", 0, 10, 0.1, VK_SIN_UNIDAD, "Carga", 0, 10,
                                                 0.1, VK_SIN_UNIDAD, 0, 0);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The row comes first and then the column: this is the abscissa of the second point, shown
        // with one decimal because the step is 0.1.
        EXPECT_EQ(vktest::cell_text(u, "consulta/ptos2D", 1, 0), "4.0");
        EXPECT_EQ(vktest::cell_text(u, "consulta/ptos2D", 0, 1), "2.5");
        // Not editable: typing changes nothing.
        vktest::double_click_cell(u, "consulta/ptos2D", 0, 0);
        u.press_ok();
    });
    EXPECT_EQ(leidos(puntos), (Puntos{{1, 2.5}, {4, 8}}));
}

TEST_F(PointTable, AddsAPointThroughTheDialogOnlyAboveTheLastAbscissa)
{
    const auto result = vktest::run_dialog(edicion({{1, 10}}), [&](vktest::User& u) {
        // The handler is set before the click, because the click itself opens the dialog. The same
        // holds for the expected messages.
        u.expect_dialog([](vktest::User& d) {
            d.type("x", "5");
            d.type("y", "-2.5");
            d.press_ok();
        });
        u.click("anadir");
        // The new point is the second row, with index 1, and becomes the selected one.
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), 1u);
        // Equal to the last abscissa: refused with the axis's name.
        u.expect_dialog([](vktest::User& d) {
            d.type("x", "5");
            d.expect_message("The values of Tiempo must be strictly increasing.");
            d.press_ok();
        });
        u.click("anadir");
        // Outside the axis's limits: refused by the edit, then cancelled.
        u.expect_dialog([](vktest::User& d) {
            d.type("x", "5000");
            d.expect_message("between 0.000 and 1000.000");
            d.press_ok();
            d.press_cancel();
        });
        u.click("anadir");
        EXPECT_EQ(lista_getNumFilas(lista), 2u);
        // The caller's points change only on OK.
        EXPECT_EQ(leidos(puntos), (Puntos{{1, 10}}));
        u.press_ok();
    });
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(leidos(puntos), (Puntos{{1, 10}, {5, -2.5}}));
}

TEST_F(PointTable, LeavingThePointDialogWithoutOkAddsNothing)
{
    const auto result = vktest::run_dialog(edicion({{1, 10}}), [&](vktest::User& u) {
        // Runs the three ways out through pointers to members. Each must leave the single row as
        // it was, although a valid 5 had been typed.
        for (void (vktest::User::*deja)() :
             {&vktest::User::press_cancel, &vktest::User::press_escape, &vktest::User::close_window}) {
            u.expect_dialog([deja](vktest::User& d) {
                EXPECT_EQ(vk_host_ventana(d.dialog())->objectName().toStdString(), "edicion pto");
                d.type("x", "5");
                (d.*deja)();
            });
            u.click("anadir");
            EXPECT_EQ(lista_getNumFilas(lista), 1u);
        }
        u.press_ok();
    });
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(leidos(puntos), (Puntos{{1, 10}}));
}

TEST_F(PointTable, AnEmptyTableTakesAnyAbscissaAndCancelKeepsThePoints)
{
    const auto result = vktest::run_dialog(edicion({}), [&](vktest::User& u) {
        u.expect_dialog([](vktest::User& d) {
            d.type("x", "700");
            d.press_ok();
        });
        u.click("anadir");
        // With no last point to compare against, 700 is accepted. The ordinate was not typed and
        // stays at 0. This reads the dialog's own values, not the caller's table.
        EXPECT_EQ(leidos(edarrp2d_dame_valores_edicion(lista)), (Puntos{{700, 0}}));
        u.press_cancel();
    });
    EXPECT_FALSE(result.accepted);
    EXPECT_TRUE(leidos(puntos).empty());
}

TEST_F(PointTable, PointDialogShowsAUnitColumnOnlyWhenAnAxisHasAUnit)
{
    for (const uint32_t unidad : {VK_SIN_UNIDAD, vk_unidad::kilonewtons}) {
        vktest::run_dialog(edicion({}, false, unidad), [&](vktest::User& u) {
            u.expect_dialog([&](vktest::User& d) {
                const bool con_unidad = unidad != VK_SIN_UNIDAD;
                // A unit on one axis alone is enough for the extra child.
                EXPECT_EQ(comp_getNumHijos(d.find("pto")), con_unidad ? 5u : 4u);
                d.press_cancel();
            });
            u.click("anadir");
            u.press_cancel();
        });
        arr_DestruyeEstructurasConTipo(&puntos, p_destruye);
    }
}

TEST_F(PointTable, KeepsTheMinimumNumberOfPointsOnDeleteAndOnOk)
{
    vktest::run_dialog(edicion({{1, 1}, {2, 2}}, true), [&](vktest::User& u) {
        // The row must be selected first, as deleting acts on the current row.
        vktest::click_cell(u, "ptos2D/ptos2D", 0, 0);
        u.expect_message("La lista debe tener al menos 2 puntos.");
        u.click("borrar");
        EXPECT_EQ(lista_getNumFilas(lista), 2u);
        // A third point, (3, 0), makes room for a deletion: three rows less one leaves exactly the
        // minimum of two, and OK accepts them.
        u.expect_dialog([](vktest::User& d) {
            d.type("x", "3");
            d.press_ok();
        });
        u.click("anadir");
        vktest::click_cell(u, "ptos2D/ptos2D", 0, 0);
        u.click("borrar");
        EXPECT_EQ(lista_getNumFilas(lista), 2u);
        u.press_ok();
    });
    EXPECT_EQ(leidos(puntos), (Puntos{{2, 2}, {3, 0}}));
    arr_DestruyeEstructurasConTipo(&puntos, p_destruye);

    // Too few points keep the dialog open.
    vktest::run_dialog(edicion({{1, 1}}, true), [&](vktest::User& u) {
        u.expect_message("La lista debe tener al menos 2 puntos.");
        u.press_ok();
        // The refused OK left the dialog open, so it still has to be closed.
        u.press_cancel();
    });
}

TEST_F(PointTable, OkNeedsStrictlyIncreasingAbscissae)
{
    const struct
    {
        double segunda;
        // 1 + 1e-12 is greater than 1 as a double and yet is refused, so the check works with a
        // tolerance and not with a bare comparison. 1.1 is clearly above it.
        bool aceptado;
    } casos[] = {{1 + 1e-12, false}, {1.1, true}};
    for (const auto& c : casos) {
        const auto result = vktest::run_dialog(edicion({{1, 0}, {c.segunda, 0}, {5, 0}}), [&](vktest::User& u) {
            if (!c.aceptado)
                u.expect_message("The values of Tiempo must be strictly increasing.");
            u.press_ok();
            if (!c.aceptado)
                u.press_cancel();
        });
        EXPECT_EQ(result.accepted, c.aceptado);
        arr_DestruyeEstructurasConTipo(&puntos, p_destruye);
    }
}

TEST_F(PointTable, ExchangesPointsWithTheClipboard)
{
    vktest::run_dialog(edicion({{0.5, 1.0 / 3}}), [&](vktest::User& u) {
        vktest::click_cell(u, "ptos2D/ptos2D", 0, 0);
        u.click("copiar_linea_actual");
        // Numbers come back as the same numbers.
        ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
        // The ordinate is written with all its digits and not rounded to the step of 0.01, so that
        // pasting it back gives the same double.
        EXPECT_EQ(vktest::utf8(arr_GetCADENA_u(lineas, 0)), "0.500\t0.3333333333333333");
        arr_DestruyeCADENA_u(&lineas);
        // A field that is no number is 0; a missing one too. Pasted values
        // skip the range.
        portapapeles_set_texto_unicode(u"2,5\nabc\n7\t-5000");
        u.click("pegar_al_final");
        // "2,5" is read with a decimal comma and lacks an ordinate, "abc" gives 0 twice, and -5000
        // goes in although the axis stops at -1000. The pasted 0 after 2.5 also shows that order
        // is not checked on pasting.
        EXPECT_EQ(leidos(edarrp2d_dame_valores_edicion(lista)), (Puntos{{0.5, 1.0 / 3}, {2.5, 0}, {0, 0}, {7, -5000}}));
        vktest::click_cell(u, "ptos2D/ptos2D", 0, 0);
        portapapeles_set_texto_unicode(u"0.25\t9");
        u.click("actualizar_a_continuacion");
        // The one pasted line overwrites the selected first row, where the earlier button added
        // rows at the end.
        EXPECT_EQ(leidos(edarrp2d_dame_valores_edicion(lista)).front(), (std::pair<double, double>{0.25, 9}));
        u.press_cancel();
    });
}

} // namespace
