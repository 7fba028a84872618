// Tables: cells and blocks placed by row and column, columns that line up
// across rows, expanding columns, room around cells, rows that close when
// emptied, and the panel setters forms rely on.
#include "tests/host/toolkit/toolkit_test.h"

#include <string>
#include <vector>

using namespace tktest;

namespace {

// Fills table layouts with blocks of known size, shows them in a dialog and compares each block's
// rectangle, relative to the table, with one worked out by hand. Tables are wrapped with suelto so
// that spare room in the dialog does not stretch them and upset the sums. Cells are placed first,
// then the table is closed where the test does so, and only then is it shown. The last tests cover
// panel indentation, component types and the width and typing limits of number edits.
class TableLayout : public vktest::Fixture
{
};

Panel_t* tabla(const char* nombre = "t")
{
    return panel_creaConDisposicion(nombre, disptabla_crea());
}

TEST_F(TableLayout, ColumnsLineUpAcrossRowsAndBlocksSpanThem)
{
    Panel_t* t = tabla();
    disptabla_setEnCelda(t, comp(bloque("a", 40, 10)), 0, 0, 0, FALSO);
    disptabla_setEnCelda(t, comp(bloque("b", 20, 10)), 0, 1, 0, FALSO);
    disptabla_setEnCelda(t, comp(bloque("c", 60, 20)), 1, 0, 0, FALSO);
    disptabla_setEnCelda(t, comp(bloque("d", 30, 20)), 1, 1, 0, FALSO);
    // The four numbers after the component are the first row and column and the last row and
    // column, both included: row 2, columns 0 to 1.
    disptabla_setEnBloque(t, comp(bloque("e", 30, 10)), 2, 0, 2, 1, 0, FALSO);
    disptabla_cierra_disposicion(t);
    vktest::run_dialog(suelto(t), [&](vktest::User& u) {
        // The first column is as wide as its widest cell, for every row.
        EXPECT_EQ(relativa(u, "b", "t"), QRect(60, 0, 30, 10));
        EXPECT_EQ(relativa(u, "d", "t"), QRect(60, 10, 30, 20));
        // The block asks for 30 but gets both columns, 60 + 30 = 90.
        EXPECT_EQ(relativa(u, "e", "t"), QRect(0, 30, 90, 10));
        // The height is the sum of the rows: 10 + 20 + 10 = 40.
        EXPECT_EQ(u.geometry("t").size(), QSize(90, 40));
        u.press_cancel();
    });
}

// A table of many rows, as a form is, measures and places as a small one:
// every row as tall as its cells, every column as wide as its widest, and a
// block below them all widening the last column.
TEST_F(TableLayout, ManyRowsLineUpAsAFewDo)
{
    constexpr int filas = 12;
    Panel_t* t = tabla();
    std::vector<std::string> nombres;
    for (int f = 0; f < filas; ++f) {
        nombres.push_back("a" + std::to_string(f));
        nombres.push_back("b" + std::to_string(f));
    }
    for (int f = 0; f < filas; ++f) {
        // Heights run from 4 to 15 and differ in each row, so a block placed in the wrong row
        // shows up in its y.
        const auto alto = static_cast<uint16_t>(4 + f);
        const size_t i = 2 * static_cast<size_t>(f);
        disptabla_setEnCelda(t, comp(bloque(nombres[i].c_str(), static_cast<uint16_t>(10 + f), alto)), f, 0, 0, FALSO);
        disptabla_setEnCelda(t, comp(bloque(nombres[i + 1].c_str(), 20, alto)), f, 1, 0, FALSO);
    }
    // The columns need 21 + 20 = 41 by themselves. The block asks for 50, and the missing 9 go to
    // the last column, which becomes 29 wide.
    disptabla_setEnBloque(t, comp(bloque("pie", 50, 6)), filas, 0, filas, 1, 0, FALSO);
    disptabla_cierra_disposicion(t);
    vktest::run_dialog(suelto(t), [&](vktest::User& u) {
        int y = 0;
        for (int f = 0; f < filas; ++f) {
            const size_t i = 2 * static_cast<size_t>(f);
            // The first column is 21 wide because its widest cell, in row 11, asks for 10 + 11.
            EXPECT_EQ(relativa(u, nombres[i], "t"), QRect(0, y, 21, 4 + f)) << "row " << f;
            EXPECT_EQ(relativa(u, nombres[i + 1], "t"), QRect(21, y, 29, 4 + f)) << "row " << f;
            y += 4 + f;
        }
        EXPECT_EQ(relativa(u, "pie", "t"), QRect(0, y, 50, 6));
        // The rows add up to 4 + 5 + ... + 15 = 114, and the 6 of the block below make 120.
        EXPECT_EQ(u.geometry("t").size(), QSize(50, y + 6));
        u.press_cancel();
    });
}

TEST_F(TableLayout, ExpandingColumnTakesSpareWidthAndMarginsKeepRoom)
{
    Panel_t* t = tabla();
    // The margins are 4 on the left, 6 on the right and 2 both above and below.
    disptabla_setEnCeldaConMargen(t, comp(bloque("a", 40, 10)), 0, 0, 4, 6, 2, FALSO);
    disptabla_setEnCelda(t, comp(bloque("b", 20, 10)), 0, 1, 0, FALSO);
    disptabla_setEnBloqueConMargen(t, comp(bloque("c", 20, 10)), 1, 0, 1, 1, 0, 0, 0, FALSO);
    disptabla_setExpansionEnCelda(t, 0, 0, CIERTO);
    panel_estableceDimensiones(t, 200, VK_NINGUNO);
    vktest::run_dialog(suelto(t), [&](vktest::User& u) {
        // Column 0 gets what column 1 leaves, 200 - 20 = 180, and its margins take 4 + 6 of that,
        // leaving 170.
        EXPECT_EQ(relativa(u, "a", "t"), QRect(4, 2, 170, 10));
        // This cell has no margins, so it fills the whole row height, 10 + 2 + 2 = 14.
        EXPECT_EQ(relativa(u, "b", "t"), QRect(180, 0, 20, 14));
        EXPECT_EQ(relativa(u, "c", "t"), QRect(0, 14, 200, 10));
        u.press_cancel();
    });
}

TEST_F(TableLayout, RowEmptiedWithoutKeepingRoomCloses)
{
    Panel_t* t = tabla();
    Panel_t* medio_a = bloque("ma", 40, 10);
    Panel_t* medio_b = bloque("mb", 40, 10);
    disptabla_setEnCelda(t, comp(bloque("arriba", 40, 10)), 0, 0, 0, FALSO);
    disptabla_setEnCelda(t, comp(medio_a), 1, 0, 0, FALSO);
    disptabla_setEnCelda(t, comp(medio_b), 1, 1, 0, FALSO);
    disptabla_setEnCelda(t, comp(bloque("abajo", 40, 10)), 2, 0, 0, FALSO);
    // Rows 0 and 2 have nothing in column 1, so the ordinary close, which checks for empty cells,
    // would report an error here.
    disptabla_cierra_disposicion_sin_comprobar_vacio(t);
    vktest::run_dialog(suelto(t), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "abajo", "t").top(), 20);
        // Hidden by the plain call, this cell goes on holding its room, although nothing in the
        // row is visible after the next line.
        comp_setVisible(comp(medio_a), FALSO);
        comp_set_visible_and_resize(comp(medio_b), FALSO);
        EXPECT_EQ(relativa(u, "abajo", "t").top(), 20) << "one hidden cell still keeps its room";
        // The cell is already hidden; this call makes it give up its room as well, so the row
        // closes and "abajo" rises from 20 to 10.
        comp_set_visible_and_resize(comp(medio_a), FALSO);
        EXPECT_EQ(relativa(u, "abajo", "t").top(), 10);
        // One visible cell is enough to open the row again.
        comp_set_visible_and_resize(comp(medio_b), CIERTO);
        EXPECT_EQ(relativa(u, "abajo", "t").top(), 20);
        u.press_cancel();
    });
}

TEST_F(TableLayout, ClosingChecksForHolesAndEndsTheFilling)
{
    Panel_t* t = tabla();
    disptabla_setEnCelda(t, comp(bloque("a", 10, 10)), 0, 0, 0, FALSO);
    // Column 1 of this row is left empty, which is the hole that closing reports.
    disptabla_setEnCelda(t, comp(bloque("b", 10, 10)), 0, 2, 0, FALSO);
    disptabla_cierra_disposicion(t);
    expect_internal_error("tabla_sin_celdas_vacias(tabla)");
    Panel_t* tarde = bloque("tarde", 10, 10);
    // The failed check still left the table closed, so this cell is refused.
    disptabla_setEnCelda(t, comp(tarde), 1, 0, 0, FALSO);
    expect_internal_error("!tabla_cerrada(tabla)");
    // The refused panel never joined the table, so it has to be destroyed separately.
    Componente_t* c = comp(tarde);
    comp_destruye(&c);
    Componente_t* ct = comp(t);
    comp_destruye(&ct);
}

TEST_F(TableLayout, IndentationAndResizableMark)
{
    Panel_t* fila = panel_con("fila", {comp(bloque("x", 40, 10))});
    panel_setIndentacionIzquierda(fila, 16);
    panel_setIndentacionDerecha(fila, 8);
    Panel_t* forma = panel_con("forma", {comp(bloque("y", 10, 10))});
    EXPECT_EQ(panel_esRedimensionable(forma), FALSO);
    panel_setEsRedimensionable(forma, CIERTO);
    EXPECT_EQ(panel_esRedimensionable(forma), CIERTO);
    EXPECT_EQ(comp_getTipoComponente(comp(forma)), vk_tipo_componente::panel);
    Panel_t* dinamico = panel_crea_dinamico("din");
    EXPECT_EQ(comp_getTipoComponente(comp(dinamico)), vk_tipo_componente::panel_dinamico);
    Componente_t* texto = sttext_crea_u(u"t", vk_justifica::izquierda);
    EXPECT_EQ(comp_getTipoComponente(texto), vk_tipo_componente::control);
    // These components are never put in a dialog, so the test destroys them itself.
    comp_destruye(&texto);
    Componente_t* cd = comp(dinamico);
    comp_destruye(&cd);
    Componente_t* cf = comp(forma);
    comp_destruye(&cf);
    vktest::run_dialog(suelto(fila), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "x", "fila"), QRect(16, 0, 40, 10));
        // Both indentations add to the content: 16 + 40 + 8 = 64.
        EXPECT_EQ(u.geometry("fila").width(), 64);
        u.press_cancel();
    });
}

struct CasoDigitos
{
    // Doubles hold both the fractional steps and 4294967295 exactly.
    double minimo, maximo, paso;
    uint32_t unidad;
    uint16_t digitos;
};

TEST_F(TableLayout, NumberOfDigitsForARange)
{
    // The count covers all characters, not just digits: -100 needs 4 with its sign, and 0 to 1000
    // in steps of 0.01 needs 7, four digits, the point and two decimals.
    for (const CasoDigitos& c :
         {CasoDigitos{0, 99999, 1, VK_SIN_UNIDAD, 5}, CasoDigitos{0, 9, 1, VK_SIN_UNIDAD, 1},
          CasoDigitos{-100, 50, 1, VK_SIN_UNIDAD, 4}, CasoDigitos{0, 1000, 0.01, VK_SIN_UNIDAD, 7},
          CasoDigitos{0, 4294967295.0, 1, VK_SIN_UNIDAD, 10}, CasoDigitos{0, 10, 0.5, 1, 5}})
        EXPECT_EQ(toolkit_numDigitos(c.minimo, c.maximo, c.paso, c.unidad), c.digitos)
            << c.minimo << ".." << c.maximo << " step " << c.paso;
}

TEST_F(TableLayout, NumericEditsShowAtLeastTheColumnsAskedAndLimitTyping)
{
    uint32_t a = 5, b = 7;
    // Both edits are created with the same range and column count, so the calls below account for
    // the difference in width.
    Componente_t* estrecho = edit_numero("estrecho", &a, 0, 99999999);
    Componente_t* ancho = edit_numero("ancho", &b, 0, 99999999);
    Componente_t* texto = sttext_crea_u(u"no", vk_justifica::izquierda);
    // Asking a component that is not a number edit gives null.
    EXPECT_EQ(edittext_getEditNumerico(texto), nullptr);
    comp_destruye(&texto);
    edittext_setMinColumnas(edittext_getEditNumerico(ancho), 20);
    edittext_setNumCaracteres(edittext_getEditNumerico(estrecho), 3);
    vktest::run_dialog(suelto(panel_con("p", {estrecho, ancho}, dispcaja_creaCajaHorizontal())), [&](vktest::User& u) {
        EXPECT_GT(u.geometry("ancho").width(), 2 * u.geometry("estrecho").width());
        // The range would accept 12345; it is the limit of three characters that leaves 123.
        u.type("estrecho", "12345");
        u.press_ok();
    });
    EXPECT_EQ(a, 123u);
}

} // namespace
