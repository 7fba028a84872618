// Matrix editors driven as a person would: cells edited and written back on
// OK only, the boolean question, the compatibility colours, tooltips,
// buttons and searches, the clipboard update and the number panels.
#include "host/toolkit/lista_qt.h"

#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/edmatriz.h"

#include "platform/fundalw.h"
#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QTableView>

#include <string>
#include <vector>

namespace {

using vktest::User;

// Starts at size zero and appends, so an empty list gives a valid array of no elements; the tests
// of matrices without rows or columns depend on that. The caller destroys the array.
ArrCADENA textos(std::initializer_list<const char*> t)
{
    ArrCADENA a = arr_CreaCADENA(0);
    for (const char* s : t)
        arr_AppendCADENA(a, s);
    return a;
}

// Creates the array at its final size and fills it by position. The order of the list is therefore
// the order of the matrix, row after row: with three columns, the fourth number is the first cell
// of the second row.
ArrDouble numeros(std::initializer_list<double> v)
{
    ArrDouble a = arr_CreaDouble(static_cast<uint32_t>(v.size()));
    uint32_t i = 0;
    for (double d : v)
        arr_SetDouble(a, i++, d);
    return a;
}

// Same layout as the numbers, so flag i speaks of value i when the array is passed as
// compatibilities.
ArrBool booleanos(std::initializer_list<qzbool> v)
{
    ArrBool a = arr_CreaBOOL(static_cast<uint32_t>(v.size()));
    uint32_t i = 0;
    for (qzbool b : v)
        arr_SetBOOL(a, i++, b);
    return a;
}

// Reads the caller's array and not the list. Called while the dialog is open, it shows whether an
// edit has already been written back; the vector lets a test compare all the values at once.
std::vector<double> leidos(ArrDouble a)
{
    std::vector<double> r;
    for (uint32_t i = 0; i < arr_NumElemsDouble(a); ++i)
        r.push_back(arr_GetDouble(a, i));
    return r;
}

/// Texts without the euro sign can be written as ANSI here.
qzbool sin_euro(const WCHAR* texto, char** mensaje)
{
    // A null text passes the loop untouched and counts as writable in ANSI, just like an empty
    // one.
    for (const WCHAR* c = texto; c != nullptr && *c != 0; ++c)
        if (*c == u'€') {
            // The message is optional: the caller may want the verdict alone. What is handed out
            // is a new copy, not the literal.
            if (mensaje != nullptr)
                *mensaje = cad_copia_cadena("El euro no cabe en ANSI");
            return FALSO;
        }
    return CIERTO;
}

// Asks the view's model directly, for roles that the visible text does not show. Column 0 holds
// the row titles, so matrix column k is c = k + 1. The name must be that of a list drawn by a
// QTableView, since the result of the cast is used as it comes.
QVariant dato(User& u, const std::string& lista, int f, int c, int rol)
{
    auto* v = qobject_cast<QTableView*>(u.widget(lista));
    return v->model()->data(v->model()->index(f, c), rol);
}

// A cell without a background gives an empty variant, which converts to an invalid QColor. The
// tests use isValid() to tell "no colour" from a colour.
QColor fondo(User& u, const std::string& lista, int f, int c)
{
    return dato(u, lista, f, c, Qt::BackgroundRole).value<QColor>();
}

constexpr const char* numeros_lista = "edmatriz_doubles";
constexpr const char* cadenas_lista = "edmatriz_cadenas";

// The matrix has two rows and three columns, so the value arrays hold six elements. List cell (f,
// c) is element f * 3 + c - 1: cell (1, 3) is element 5.
class Matrix : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The clipboard is shared by the tests of a run, so each one starts with it empty and
        // cannot paste what another left there.
        portapapeles_set_texto_unicode(u"");
        filas = textos({"Enero", "Febrero"});
        columnas = textos({"A", "B", "C"});
    }
    void TearDown() override
    {
        arr_DestruyeCADENA(&filas);
        arr_DestruyeCADENA(&columnas);
        Fixture::TearDown();
    }
    // The editor is modal: the script runs inside the call, and when the call returns the dialog
    // is closed and the array can be checked. The limits are -100 and 100, with a precision of
    // 0.01.
    void edita_numeros(ArrDouble valores, ArrBool compatibles, vktest::Script script, qzbool editable = CIERTO)
    {
        // Queued before the call, because nothing after it runs until the dialog has closed.
        vktest::expect_dialog(std::move(script));
        edmatriz_edita_matriz_doubles(nullptr, "Precios", filas, columnas, valores, compatibles, -100, 100, 0.01,
                                      VK_SIN_UNIDAD, editable);
        // A script still waiting here means that the dialog did not open.
        vktest::check_no_pending_dialogs("edita_numeros");
    }
    ArrCADENA filas = nullptr;
    ArrCADENA columnas = nullptr;
};

// The same edit is made twice, left first with Cancel and then with OK, so that the way of leaving
// is what decides whether the array changes.
TEST_F(Matrix, WritesTheEditedCellsInRowMajorOrderOnlyOnOk)
{
    ArrDouble v = numeros({1, 2, 3, 4, 5, 6});
    edita_numeros(v, nullptr, [&](User& u) {
        EXPECT_EQ(vktest::cell_text(u, numeros_lista, 1, 0), "Febrero");
        vktest::edit_cell(u, numeros_lista, 1, 1, "40");
        // The edit has reached the list but not the caller's array, which must stay as it was
        // while the dialog is open.
        EXPECT_EQ(leidos(v), (std::vector<double>{1, 2, 3, 4, 5, 6}));
        u.press_cancel();
    });
    EXPECT_EQ(leidos(v), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    edita_numeros(v, nullptr, [&](User& u) {
        vktest::edit_cell(u, numeros_lista, 1, 1, "40");
        vktest::edit_cell(u, numeros_lista, 0, 3, "-7.5");
        // The rows keep the caller's order.
        vktest::click_title(u, numeros_lista, 1);
        // Two titles are clicked, the numbers' and the row names'. Had either sorted the rows, the
        // write by position would put values in the wrong cells.
        vktest::click_title(u, numeros_lista, 0);
        EXPECT_EQ(vktest::cell_text(u, numeros_lista, 0, 0), "Enero");
        u.press_ok();
    });
    // Cell (0, 3) is element 2 and cell (1, 1) is element 3, so -7.5 and 40 end up side by side.
    EXPECT_EQ(leidos(v), (std::vector<double>{1, 2, -7.5, 40, 5, 6}));
    arr_DestruyeDouble(&v);
}

// The question depends on two flags: it appears when the matrix is editable and an empty one is
// not allowed. The other two cases must close without a message.
TEST_F(Matrix, BooleansAskBeforeAcceptingAnEmptyMatrix)
{
    const struct
    {
        qzbool editable, vacio_permitido;
        bool pregunta;
    } casos[] = {{CIERTO, FALSO, true}, {CIERTO, CIERTO, false}, {FALSO, FALSO, false}};
    for (const auto& c : casos) {
        // One true value, in element 5, which is cell (1, 3). The script must untick exactly that
        // one to leave the matrix empty.
        ArrBool v = booleanos({FALSO, FALSO, FALSO, FALSO, FALSO, CIERTO});
        vktest::expect_dialog([&](User& u) {
            if (c.editable == CIERTO) {
                // Ticked and unticked: a change, and nothing left true.
                vktest::toggle_cell_check(u, "edmatriz_QZBOOLs", 1, 3);
                vktest::toggle_cell_check(u, "edmatriz_QZBOOLs", 1, 1);
                vktest::toggle_cell_check(u, "edmatriz_QZBOOLs", 1, 1);
            }
            // The first OK is answered with no, which keeps the dialog open. The second answer is
            // yes, and it is used by the OK below that the editable cases share.
            if (c.pregunta) {
                u.expect_message("La función booleana NO posee contenido. ¿Deseas continuar?", false);
                u.press_ok();
                u.expect_message("La función booleana NO posee contenido.", true);
            }
            if (c.editable == CIERTO)
                u.press_ok();
            else
                u.press_cancel();
        });
        edmatriz_edita_matriz_QZBOOLs(nullptr, "Dias", filas, columnas, v, c.editable, c.vacio_permitido);
        vktest::check_no_pending_dialogs("booleanos");
        // In the editable cases the single true value has been removed and written back; in the
        // read-only case it must still be there.
        EXPECT_EQ(arr_ExisteBOOL(v, CIERTO, nullptr), c.editable == CIERTO ? FALSO : CIERTO);
        arr_DestruyeBOOL(&v);
    }
}

TEST_F(Matrix, AMatrixNotEditableOnlyShowsTheList)
{
    ArrDouble v = numeros({1, 2, 3, 4, 5, 6});
    // The editable flag passed at the end is 2, and the editor must take it as not editable.
    edita_numeros(
        v, nullptr,
        [&](User& u) {
            EXPECT_EQ(u.try_find("iguala_valores"), nullptr);
            EXPECT_EQ(u.try_find("i_linea_doubles_t"), nullptr);
            // The value is still offered under the edit role, so the missing flag is what prevents
            // editing, not missing data.
            EXPECT_FALSE(dato(u, numeros_lista, 0, 1, Qt::EditRole).isNull());
            auto* vista = qobject_cast<QTableView*>(u.widget(numeros_lista));
            EXPECT_FALSE(vista->model()->flags(vista->model()->index(0, 1)) & Qt::ItemIsEditable);
            u.press_cancel();
        },
        2);
    arr_DestruyeDouble(&v);
}

// With no compatibility array there is nothing to clear or search, so those buttons are not
// created and no cell is coloured.
TEST_F(Matrix, WithoutCompatibilityOnlyMatchValuesIsOfferedAndItCopiesTheFirstCell)
{
    ArrDouble v = numeros({9, 2, 3, 4, 5, 6});
    edita_numeros(v, nullptr, [&](User& u) {
        EXPECT_NE(u.try_find("iguala_valores"), nullptr);
        EXPECT_EQ(u.try_find("borra_valores"), nullptr);
        EXPECT_EQ(u.try_find("buscar_incompatible"), nullptr);
        EXPECT_FALSE(fondo(u, numeros_lista, 0, 1).isValid());
        u.click("iguala_valores");
        u.press_ok();
    });
    // Parentheses matter here: six elements of value 9. Braces would make a vector of two
    // elements, 6 and 9.
    EXPECT_EQ(leidos(v), (std::vector<double>(6, 9)));
    arr_DestruyeDouble(&v);
}

TEST_F(Matrix, IncompatibleCellsAreColouredClearedAndMatchedToo)
{
    ArrDouble v = numeros({9, 2, 0, 4, 5, 6});
    // Elements 1, 2 and 5 are incompatible: cells (0, 2), (0, 3) and (1, 3). Their values are 2, 0
    // and 6, so one empty cell and two filled ones are covered.
    ArrBool c = booleanos({CIERTO, FALSO, FALSO, CIERTO, CIERTO, FALSO});
    edita_numeros(v, c, [&](User& u) {
        EXPECT_FALSE(fondo(u, numeros_lista, 0, 1).isValid());
        // An incompatible cell with a value gets the warning colour, and one holding 0 the
        // inactive colour. Clearing the values must therefore turn the first colour into the
        // second.
        EXPECT_EQ(fondo(u, numeros_lista, 0, 2), vk_lista_color(vk_color_lista::aviso));
        EXPECT_EQ(fondo(u, numeros_lista, 0, 3), vk_lista_color(vk_color_lista::inactivo));
        // Text on a coloured cell is dark, even where the theme's text is light.
        EXPECT_EQ(dato(u, numeros_lista, 0, 2, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        EXPECT_FALSE(dato(u, numeros_lista, 0, 1, Qt::ForegroundRole).isValid());
        u.click("borra_valores");
        EXPECT_EQ(fondo(u, numeros_lista, 0, 2), vk_lista_color(vk_color_lista::inactivo));
        EXPECT_EQ(fondo(u, numeros_lista, 1, 3), vk_lista_color(vk_color_lista::inactivo));
        u.press_ok();
    });
    // Clearing touches the incompatible elements 1, 2 and 5 and leaves 9, 4 and 5 alone.
    EXPECT_EQ(leidos(v), (std::vector<double>{9, 0, 0, 4, 5, 0}));
    // Starts from the array the first dialog wrote. Matching ignores compatibility: the three
    // cells just cleared also receive the 9.
    edita_numeros(v, c, [&](User& u) {
        u.click("iguala_valores");
        u.press_ok();
    });
    EXPECT_EQ(leidos(v), (std::vector<double>(6, 9)));
    arr_DestruyeDouble(&v);
    arr_DestruyeBOOL(&c);
}

TEST_F(Matrix, SearchesFindTheNextIncompatibleCellWithoutWrappingAround)
{
    ArrDouble v = numeros({1, 0, 3, 4, 5, 7});
    // Incompatible are elements 1, 3 and 5: list cells (0, 2), (1, 1) and (1, 3), with values 0, 4
    // and 7.
    ArrBool c = booleanos({CIERTO, FALSO, CIERTO, FALSO, CIERTO, FALSO});
    edita_numeros(v, c, [&](User& u) {
        Lista_t* l = lista_getLista(u.find(numeros_lista));
        uint32_t f = 0, col = 0;
        // From the title column: the row's first cell on.
        vktest::click_cell(u, numeros_lista, 0, 0);
        // A search starts after the selected cell and moves the selection to what it finds, so
        // pressing the button again goes on from there.
        u.click("buscar_incompatible");
        lista_getSeleccion(l, &f, &col);
        EXPECT_EQ(f, 0u);
        EXPECT_EQ(col, 2u);
        // With a value: the empty one at (0, 1) is skipped.
        vktest::click_cell(u, numeros_lista, 0, 0);
        u.click("buscar_valor_incompatible");
        lista_getSeleccion(l, &f, &col);
        EXPECT_EQ(f, 1u);
        EXPECT_EQ(col, 1u);
        u.click("buscar_valor_incompatible");
        lista_getSeleccion(l, &f, &col);
        EXPECT_EQ(col, 3u);
        // The last cell selected: nothing after it.
        u.expect_message(
            "No se ha encontrado ninguna incompatibilidad con valor diferente de 0 desde la posición actual.");
        // Cell (1, 3) is selected and is the last one. Both searches must report that nothing
        // follows instead of returning to (0, 2).
        u.click("buscar_valor_incompatible");
        u.expect_message("No se ha encontrado ninguna incompatibilidad desde la posición actual.");
        u.click("buscar_incompatible");
        u.press_cancel();
    });
    arr_DestruyeDouble(&v);
    arr_DestruyeBOOL(&c);
}

TEST_F(Matrix, TextsThatHaveNoAnsiFormAreExplainedFoundAndRefusedOnOk)
{
    ArrCADENA_u v = arr_CreaCADENA_u(0);
    // Element 1 is compatible but has no ANSI form, element 2 is incompatible and empty, and
    // element 5 is incompatible with a text that has no ANSI form either.
    for (const WCHAR* t : {u"uno", u"5 €", u"", u"dos", u"tres", u"€"})
        arr_AppendCADENA_u(v, t);
    ArrBool c = booleanos({CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO});
    vktest::expect_dialog([&](User& u) {
        EXPECT_EQ(dato(u, cadenas_lista, 0, 2, Qt::ToolTipRole).toString().toStdString(), "El euro no cabe en ANSI");
        EXPECT_FALSE(fondo(u, cadenas_lista, 0, 2).isValid());
        // The empty incompatible cell is inactive and the filled one a warning. For the latter the
        // tooltip speaks of the incompatibility and not of its euro sign.
        EXPECT_EQ(fondo(u, cadenas_lista, 0, 3), vk_lista_color(vk_color_lista::inactivo));
        EXPECT_EQ(fondo(u, cadenas_lista, 1, 3), vk_lista_color(vk_color_lista::aviso));
        EXPECT_EQ(dato(u, cadenas_lista, 1, 3, Qt::ToolTipRole).toString().toStdString(),
                  "Se da valor a una incompatibilidad!");
        EXPECT_TRUE(dato(u, cadenas_lista, 1, 1, Qt::ToolTipRole).isNull());
        Lista_t* l = lista_getLista(u.find(cadenas_lista));
        uint32_t f = 0, col = 0;
        // Both searches find the compatible cell without an ANSI form.
        for (const char* boton : {"buscar_incompatible", "buscar_valor_incompatible"}) {
            vktest::click_cell(u, cadenas_lista, 0, 0);
            u.click(boton);
            lista_getSeleccion(l, &f, &col);
            EXPECT_EQ(col, 2u) << boton;
        }
        // This edit is valid, but OK is still refused because of "5 €" in element 1. The edit must
        // outlive the refusals and be written in the end.
        vktest::edit_cell(u, cadenas_lista, 1, 1, "cuatro");
        u.expect_message("El euro no cabe en ANSI");
        u.press_ok();
        vktest::edit_cell(u, cadenas_lista, 0, 2, "5 EUR");
        // An incompatible cell with a value is checked too...
        u.expect_message("El euro no cabe en ANSI");
        u.press_ok();
        // ...but its value alone does not keep the dialog open.
        vktest::edit_cell(u, cadenas_lista, 1, 3, "x");
        u.press_ok();
    });
    edmatriz_edita_matriz_cadenas_u(nullptr, "Textos", filas, columnas, v, c, CIERTO, &sin_euro);
    vktest::check_no_pending_dialogs("cadenas");
    // Elements 1, 3 and 5 are the three edited cells; the edits typed before each refused OK
    // arrive together with the last one.
    EXPECT_EQ(vktest::utf8(arr_GetCADENA_u(v, 1)), "5 EUR");
    EXPECT_EQ(vktest::utf8(arr_GetCADENA_u(v, 3)), "cuatro");
    EXPECT_EQ(vktest::utf8(arr_GetCADENA_u(v, 5)), "x");
    arr_DestruyeCADENA_u(&v);
    arr_DestruyeBOOL(&c);
}

// The texts are written back on both ways out, so Cancel has to restore the contents and not
// merely skip the write.
TEST_F(Matrix, AnsiTextsAreRewrittenWithTheSameTextsOnCancel)
{
    ArrCADENA v = textos({"a", "b", "c", "d", "e", "f"});
    vktest::expect_dialog([&](User& u) {
        vktest::edit_cell(u, cadenas_lista, 0, 1, "zz");
        u.press_cancel();
    });
    edmatriz_edita_matriz_cadenas(nullptr, "Textos", filas, columnas, v, nullptr, CIERTO, &sin_euro);
    // The count is checked first: a rewrite that appended without emptying the array would leave
    // twelve texts with the right ones in front.
    ASSERT_EQ(arr_NumElemsCADENA(v), 6u);
    EXPECT_STREQ(arr_GetCADENA(v, 0), "a");
    EXPECT_STREQ(arr_GetCADENA(v, 5), "f");
    vktest::expect_dialog([&](User& u) {
        vktest::edit_cell(u, cadenas_lista, 0, 1, "zz");
        u.press_ok();
    });
    edmatriz_edita_matriz_cadenas(nullptr, "Textos", filas, columnas, v, nullptr, CIERTO, &sin_euro);
    EXPECT_STREQ(arr_GetCADENA(v, 0), "zz");
    arr_DestruyeCADENA(&v);
}

// Copies one row and then pastes a text of two lines with a word among its numbers.
TEST_F(Matrix, TheClipboardUpdatesCellsUpToTheFirstFieldOfAnotherKind)
{
    ArrDouble v = numeros({1, 2, 3, 4, 5, 6});
    edita_numeros(v, nullptr, [&](User& u) {
        vktest::click_cell(u, numeros_lista, 0, 1);
        u.click("copiar_linea_actual");
        ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
        // Numbers are copied with seven decimals and separated by tabs, and the row's title is not
        // included.
        EXPECT_EQ(vktest::utf8(arr_GetCADENA_u(lineas, 0)), "1.0000000\t2.0000000\t3.0000000");
        arr_DestruyeCADENA_u(&lineas);
        // Pasted from cell (0, 1): 10 goes to element 0, and the second line starts again in that
        // column, so 20 goes to element 3. "veinte" is not a number and ends the update, so the 30
        // behind it never reaches element 5.
        portapapeles_set_texto_unicode(u"10\n20\tveinte\t30");
        u.click("actualizar_a_continuacion");
        u.press_ok();
    });
    EXPECT_EQ(leidos(v), (std::vector<double>{10, 2, 3, 20, 5, 6}));
    arr_DestruyeDouble(&v);
}

TEST_F(Matrix, NumbersWithinEpsAreOneAndAnEmptyMatrixMatchesNothing)
{
    ArrDouble v = numeros({1.0 / 3, 2, 3, 4, 5, 6});
    edita_numeros(v, nullptr, [&](User& u) {
        // Differs from 1.0 / 3 by about 3.3e-8, which is inside the tolerance of the check below.
        portapapeles_set_texto_unicode(u"0.3333333");
        vktest::click_cell(u, numeros_lista, 0, 1);
        u.click("actualizar_a_continuacion");
        u.press_ok();
    });
    EXPECT_NEAR(arr_GetDouble(v, 0), 1.0 / 3, 1e-7);
    arr_DestruyeDouble(&v);

    // Zero rows by three columns need zero values, so the call is valid and the dialog opens.
    // Matching must cope with having no first cell to copy.
    ArrCADENA ninguna = textos({});
    ArrDouble vacio = numeros({});
    vktest::expect_dialog([&](User& u) {
        u.click("iguala_valores");
        u.press_cancel();
    });
    edmatriz_edita_matriz_doubles_para_precios(nullptr, "Precios", ninguna, columnas, vacio, nullptr, CIERTO);
    arr_DestruyeCADENA(&ninguna);
    arr_DestruyeDouble(&vacio);
}

// No dialog is queued, because these calls must end at their check. Each error is collected right
// after its call, so that it is matched with the call that raised it.
TEST_F(Matrix, BrokenCallsAreInternalErrors)
{
    ArrDouble cinco = numeros({1, 2, 3, 4, 5});
    // Two rows by three columns need six values, and five are given.
    edmatriz_edita_matriz_doubles(nullptr, "x", filas, columnas, cinco, nullptr, 0, 1, 0.01, VK_SIN_UNIDAD, CIERTO);
    expect_internal_error("num_valores == num_filas * num_columnas");
    ArrDouble seis = numeros({1, 2, 3, 4, 5, 6});
    edmatriz_edita_matriz_doubles(nullptr, "x", filas, columnas, seis, nullptr, 0, 1, 1e-7, VK_SIN_UNIDAD, CIERTO);
    expect_internal_error("precision >= 10. * Eps");
    // One flag for six cells. The check asks for at least as many flags as cells.
    ArrBool corta = booleanos({CIERTO});
    edmatriz_edita_matriz_doubles_para_precios(nullptr, "x", filas, columnas, seis, corta, CIERTO);
    expect_internal_error("arr_NumElemsBOOL(o.compatibles) >= num_celdas");
    // With no columns the count of values is right, 0 = 2 * 0, so the call gets as far as the
    // check on the columns.
    ArrCADENA ninguna = textos({});
    ArrBool vacio = booleanos({});
    edmatriz_edita_matriz_QZBOOLs(nullptr, "x", filas, ninguna, vacio, CIERTO, FALSO);
    expect_internal_error("num_columnas_editables > 0");
    arr_DestruyeBOOL(&corta);
    arr_DestruyeDouble(&cinco);
    arr_DestruyeDouble(&seis);
    arr_DestruyeCADENA(&ninguna);
    arr_DestruyeBOOL(&vacio);
}

// Here the caller receives a panel and the test supplies the dialog, so the write to the array
// hangs on that dialog being accepted.
TEST_F(Matrix, ThePricePanelWritesOnEachAcceptOfItsDialogAndKeepsItsColours)
{
    ArrDouble v = numeros({1, 0, 3, 4, 5, 6});
    ArrBool c = booleanos({CIERTO, FALSO, CIERTO, CIERTO, CIERTO, CIERTO});
    // One colour for each cell, in the same order as the values.
    ArrULong colores = arr_CreaULong(6);
    for (uint32_t i = 0; i < 6; ++i)
        arr_SetULong(colores, i, 0x80C0FF);
    Panel_t* p = edmatriz_panel_edicion_matriz_double_por_colores(filas, columnas, v, c, colores, CIERTO);
    const auto result = vktest::run_dialog(p, [&](User& u) {
        EXPECT_EQ(fondo(u, numeros_lista, 0, 1), QColor(0x80C0FF));
        // Incompatible and empty: the cell keeps its own colour.
        EXPECT_EQ(fondo(u, numeros_lista, 0, 2), QColor(0x80C0FF));
        // The limit itself is accepted, while twice the limit is refused with a message that names
        // it. Element 4 therefore keeps its 5 and element 5 becomes 1e9.
        vktest::edit_cell(u, numeros_lista, 1, 3, "1000000000");
        u.expect_message("1000000000");
        vktest::edit_cell(u, numeros_lista, 1, 2, "2000000000");
        u.press_ok();
    });
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(leidos(v), (std::vector<double>{1, 0, 3, 4, 5, 1e9}));
    arr_DestruyeDouble(&v);
    arr_DestruyeBOOL(&c);
    arr_DestruyeULong(&colores);
}

} // namespace
