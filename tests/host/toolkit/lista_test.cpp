// The list control over the caller's array, driven as a person would.
#include "host/driver_hooks.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/texto_qt.h"

#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "platform/fundalw.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"
#include "support/handler.h"
#include "support/memory.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

// One row of the list. The name is a text the row owns, made in nueva and released in destruye.
// The columns reach both fields by their offsetof, so the struct has to stay plain enough for
// that.
struct fila_t
{
    WCHAR* nombre;
    double peso;
};

// Type name given to the arrays, the lists and the columns alike; they all have to be handed the
// same one for rows of this type.
constexpr const char* tag = "fila_t";
// Counts the rows released by destruye, so that a test can tell that each was released once. SetUp
// puts it back to zero.
int destruidas = 0;

// The row gets its own copy of the text, so the argument may be a literal or the name of another
// row. Whoever receives the row has to release it with destruye.
fila_t* nueva(const char16_t* nombre, double peso)
{
    auto* f = vk::make<fila_t>();
    f->nombre = widestr_nousar_copia(nombre, "test", __LINE__);
    f->peso = peso;
    return f;
}

// The name goes first, as it can only be reached through the row. The address of the pointer is
// taken, as vk::destroy needs it too.
void destruye(void** e)
{
    auto* f = static_cast<fila_t*>(*e);
    widestr_nousar_destruye(&f->nombre, "test", __LINE__);
    ++destruidas;
    vk::destroy(reinterpret_cast<fila_t**>(e));
}

// A deep copy: if two rows shared one name, editing either would change both, and destroying both
// would release the text twice.
void* copia(const void* e)
{
    const auto* f = static_cast<const fila_t*>(e);
    return nueva(f->nombre, f->peso);
}

// The row the list puts in when one is inserted. Its name is an empty text rather than null, so it
// can be read and copied like any other.
void* defecto()
{
    return nueva(u"", 0);
}

// Owns the array of rows that the lists show and edit. Tests check the array itself through nombre
// and peso, and what the user sees through cell_text; the two may differ while a list works on a
// copy.
class Lists : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        destruidas = 0;
        filas = arr_CreaPunteroConTipo(0, tag);
        // Deliberately out of order by name and by weight, so that sorting on either column has
        // something to move.
        for (auto [n, p] : std::vector<std::pair<const char16_t*, double>>{{u"b", 2}, {u"a", 1}, {u"c", 3}})
            arr_AppendPunteroConTipo(filas, nueva(n, p));
    }
    // Destroys whatever array filas names by then. A test that gives the list another array has to
    // point filas at it, or the wrong one would be destroyed here.
    void TearDown() override
    {
        arr_DestruyeEstructurasConTipo(&filas, destruye);
        Fixture::TearDown();
    }
    // A list of names and weights (0 to 10, two decimals) in a panel.
    Panel_t* panel(qzbool en_sitio, uint32_t* indice = nullptr)
    {
        // With en_sitio the edits go straight into filas; without it they go to copies that are
        // written back when the dialog is accepted. If indice is given, the list keeps the
        // selected row in it. The call also sets the member lista, so tests have to call this
        // before they use that.
        Panel_t* p = panel_crea("p");
        Componente_t* c =
            lista_nousar_crea("lista", filas, &defecto, 0, tag, 300, 200, vk_seleccion_lista::varias_filas, &copia,
                              &destruye, nullptr, en_sitio, indice, &lista, CIERTO);
        // Column 0, the name; columns are numbered in the order they are added.
        lista_columnaAnade(lista, lista_nousar_columnaCreaU(u"Nombre", tag, offsetof(fila_t, nombre), nullptr,
                                                            vk_campo::texto_u, CIERTO, CIERTO));
        // Column 1, the weight. Values outside 0 to 10 are refused, and the step of 0.01 gives the
        // two decimals, so 2 is shown as "2.00".
        lista_columnaAnade(lista,
                           lista_nousar_columnaCreaNum_u(u"Peso", tag, offsetof(fila_t, peso), nullptr, vk_campo::real,
                                                         CIERTO, 0, 10, 0.01, VK_SIN_UNIDAD, nullptr, CIERTO, FALSO));
        panel_anade(p, c);
        return p;
    }
    // Reads the array and not the view, so it tells what the caller of the list would find.
    std::string nombre(uint32_t i)
    {
        return vktest::utf8(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, i))->nombre);
    }
    double peso(uint32_t i) { return static_cast<fila_t*>(arr_GetPunteroConTipo(filas, i))->peso; }

    ArrPuntero filas = nullptr;
    // Set by panel() and null until then; the fixture does not free it.
    Lista_t* lista = nullptr;
};

// The same two edits under three endings. Edited in place, the new name survives even a cancel; on
// a working copy it is dropped by cancel and written by OK.
TEST_F(Lists, EditsInPlaceOrOnAWorkingCopyWrittenOnAccept)
{
    struct Caso
    {
        qzbool en_sitio;
        bool acepta;
        const char* esperado;
    };
    for (const Caso caso : {Caso{CIERTO, false, "x"}, Caso{FALSO, false, "b"}, Caso{FALSO, true, "x"}}) {
        // Each case needs untouched rows: the first one leaves "x" in row 0, which would hide what
        // the next one does.
        arr_DestruyeEstructurasConTipo(&filas, destruye);
        filas = arr_CreaPunteroConTipo(0, tag);
        for (auto [n, p] : std::vector<std::pair<const char16_t*, double>>{{u"b", 2}, {u"a", 1}, {u"c", 3}})
            arr_AppendPunteroConTipo(filas, nueva(n, p));
        vktest::run_dialog(panel(caso.en_sitio), [&](vktest::User& u) {
            EXPECT_EQ(vktest::cell_text(u, "lista", 0, 1), "2.00");
            vktest::edit_cell(u, "lista", 0, 0, "x");
            vktest::edit_cell(u, "lista", 0, 1, "7.5");
            // The view shows the new text in all three cases, even where the array still holds the
            // old one.
            EXPECT_EQ(vktest::cell_text(u, "lista", 0, 0), "x");
            caso.acepta ? u.press_ok() : u.press_cancel();
        });
        EXPECT_EQ(nombre(0), caso.esperado) << int(caso.en_sitio) << caso.acepta;
        EXPECT_EQ(arr_NumElemsPuntero(filas), 3u);
    }
}

// Two kinds of refusal: 12 is a number above the limit, and its message gives that limit; "doce"
// is no number, and its message names the column. In both the cell goes back to 1.00 and the array
// is not touched.
TEST_F(Lists, RefusedValueShowsWhyAndKeepsTheOldValue)
{
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        // Announced before the edit, because the message opens while edit_cell is still running
        // and has to be answered there.
        u.expect_message("10");
        vktest::edit_cell(u, "lista", 1, 1, "12");
        u.expect_message("Peso");
        vktest::edit_cell(u, "lista", 1, 1, "doce");
        EXPECT_EQ(vktest::cell_text(u, "lista", 1, 1), "1.00");
        u.press_ok();
    });
    EXPECT_EQ(peso(1), 1.0);
}

// A comparator with a tolerance: 1.0 and 1.0000005 are "equal".
int con_tolerancia(void* a, void* b, void*)
{
    const double x = static_cast<fila_t*>(a)->peso, y = static_cast<fila_t*>(b)->peso;
    return x < y - 1e-6 ? -1 : (x > y + 1e-6 ? 1 : 0);
}
double get_peso(void* d, void*)
{
    return static_cast<fila_t*>(d)->peso;
}
// Hands the row itself on as the datum of the generated column, so get_peso and con_tolerancia
// both receive a fila_t.
void* identidad_fila(void* f)
{
    return f;
}

// By bare value a3 (0.9999995) would come before a (1) and a2 (1.0000005). The comparator calls
// them equal, so a stable sort must leave them as they were added: a, a2, a3, then b and c.
TEST_F(Lists, SortingIsStableReordersTheArrayAndFollowsTheSelectedRecord)
{
    arr_AppendPunteroConTipo(filas, nueva(u"a2", 1.0000005));
    arr_AppendPunteroConTipo(filas, nueva(u"a3", 0.9999995));
    uint32_t indice = 3; // "a2"
    Panel_t* p = panel(CIERTO, &indice);
    // Added after the two columns of panel(), so its title is number 2.
    lista_columnaAnade(lista, lista_nousar_columnaCreaGenDouble_u(u"Tol", 0, &identidad_fila, &get_peso, nullptr,
                                                                  nullptr, nullptr, nullptr, &con_tolerancia, 0, 10,
                                                                  0.01, VK_SIN_UNIDAD, FALSO, CIERTO, nullptr));
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_title(u, "lista", 2);
        // Equal within the tolerance: they keep their order.
        EXPECT_EQ(nombre(0), "a");
        EXPECT_EQ(nombre(1), "a2");
        EXPECT_EQ(nombre(2), "a3");
        EXPECT_EQ(nombre(3), "b");
        // The selection belongs to the row and not to the position: a2 goes from 3 to 1, and both
        // the variable of the caller and the list must say so.
        EXPECT_EQ(indice, 1u);
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), 1u);
        lista_setOrdenable(lista, FALSO);
        vktest::click_title(u, "lista", 0);
        EXPECT_EQ(nombre(3), "b");
        u.press_ok();
    });
}

TEST_F(Lists, TextsSortAsTheyCompareShownAndNumbersByValue)
{
    // Letter case, accents, surrogate pairs (a Deseret capital and its small
    // letter), byte order marks, shared starts and empty texts; the order
    // expected is that of the texts as shown, compared regardless of case.
    const std::vector<std::u16string> nombres = {u"b",
                                                 u"B",
                                                 u"ab",
                                                 u"Ab",
                                                 u"a",
                                                 u"",
                                                 u"\u00e9",
                                                 u"\u00c9",
                                                 u"e",
                                                 u"E",
                                                 u"za",
                                                 u"zA\u00e9",
                                                 u"x\U00010400",
                                                 u"x\U00010428",
                                                 u"\ufeffb",
                                                 u"\ufeffa",
                                                 u"\ufffe\u4100",
                                                 u"x\U00010401",
                                                 u"a\U00010400b"};
    // Replaces the rows of the fixture with one per text, in the order of the table. The weight is
    // the index modulo 4, so several rows share each weight and the second sort has ties to
    // settle.
    arr_DestruyeEstructurasConTipo(&filas, destruye);
    filas = arr_CreaPunteroConTipo(0, tag);
    for (size_t i = 0; i < nombres.size(); ++i)
        arr_AppendPunteroConTipo(filas, nueva(nombres[i].c_str(), static_cast<double>(i % 4)));
    // Holds indices into nombres rather than texts, so the second expected order can be built from
    // the places found here.
    std::vector<size_t> por_texto(nombres.size());
    for (size_t i = 0; i < nombres.size(); ++i)
        por_texto[i] = i;
    // Stable, as the list has to be: "b" and "B" compare equal and must stay in the order in which
    // they were added.
    std::stable_sort(por_texto.begin(), por_texto.end(), [&](size_t a, size_t b) {
        return QStringView(nombres[a]).compare(QStringView(nombres[b]), Qt::CaseInsensitive) < 0;
    });
    const auto orden = [&](const std::vector<size_t>& indices) {
        std::vector<std::string> r;
        r.reserve(indices.size());
        for (const size_t i : indices)
            r.push_back(vktest::utf8(nombres[i].c_str()));
        return r;
    };
    const auto mostrado = [&] {
        std::vector<std::string> r(arr_NumElemsPuntero(filas));
        for (uint32_t i = 0; i < r.size(); ++i)
            r[i] = nombre(i);
        return r;
    };
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        vktest::click_title(u, "lista", 0);
        EXPECT_EQ(mostrado(), orden(por_texto));
        // Then by weight, largest first (a second click): rows of equal
        // weight keep the order the texts left them in.
        vktest::click_title(u, "lista", 1);
        vktest::click_title(u, "lista", 1);
        // The expected order after the second sort: larger weight first, and for equal weights the
        // place each text had in por_texto.
        std::vector<size_t> vuelta(nombres.size());
        for (size_t i = 0; i < nombres.size(); ++i)
            vuelta[i] = i;
        std::stable_sort(vuelta.begin(), vuelta.end(), [&](size_t a, size_t b) {
            const auto pos = [&](size_t k) {
                return std::find(por_texto.begin(), por_texto.end(), k) - por_texto.begin();
            };
            // For example, indices 0 ("b") and 4 ("a") both weigh 0, so "a" goes first as it did
            // by text; index 3 weighs 3 and goes before either.
            return a % 4 == b % 4 ? pos(a) < pos(b) : a % 4 > b % 4;
        });
        EXPECT_EQ(mostrado(), orden(vuelta));
        u.press_ok();
    });
}

TEST_F(Lists, RandomTextsSortAsTheyCompareShownBothWays)
{
    // Short texts over letters that fold beyond ASCII, or to ASCII, combining
    // accents, surrogate halves alone and in pairs, byte order marks and
    // digits; the weight holds each row's first place. Texts are compared as
    // they stand, a leading mark included, as the list shows them.
    std::u16string letras = u"aAzZ09_ \u00e9\u00c9\u00df\u1e9e\u03a3\u03c3\u03c2\u0301\u0130\u0131\u017f"
                            u"\u212a\ufeff\ufffe\U00010400\U00010428\u00ff\u0178";
    // Added as numbers because a literal cannot spell half a surrogate pair by itself.
    letras += {char16_t{0xd801}, char16_t{0xdc00}};
    // A fixed seed, and the remainder instead of a library distribution: mt19937 gives the same
    // numbers everywhere, so every run sorts the same texts and a failure can be repeated.
    std::mt19937 azar(19);
    std::vector<std::u16string> textos(3000);
    arr_DestruyeEstructurasConTipo(&filas, destruye);
    filas = arr_CreaPunteroConTipo(0, tag);
    for (size_t i = 0; i < textos.size(); ++i) {
        // Between 0 and 6 letters, so empty and repeated texts are common among the 3000 and ties
        // get a thorough trial.
        for (size_t n = azar() % 7; n > 0; --n)
            textos[i].push_back(letras[azar() % letras.size()]);
        // The weights run up to 2999, past the 10 that the column accepts. They are put straight
        // into the array, and this test never edits a weight.
        arr_AppendPunteroConTipo(filas, nueva(textos[i].c_str(), static_cast<double>(i)));
    }
    // Gives the rows as numbers and not as texts: equal texts look the same, and only the number
    // tells whether they kept their order.
    const auto esperado = [&](bool descendente) {
        std::vector<uint32_t> r(textos.size());
        for (uint32_t i = 0; i < r.size(); ++i)
            r[i] = i;
        std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
            const int c = vk_qstring(textos[a]).compare(vk_qstring(textos[b]), Qt::CaseInsensitive);
            return descendente ? c > 0 : c < 0;
        });
        return r;
    };
    const auto mostrado = [&] {
        std::vector<uint32_t> r(arr_NumElemsPuntero(filas));
        for (uint32_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<uint32_t>(peso(i));
        return r;
    };
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        vktest::click_title(u, "lista", 0);
        EXPECT_EQ(mostrado(), esperado(false));
        // Descending starts from the ascending order: ties keep it.
        vktest::click_title(u, "lista", 0);
        // Not the ascending order read backwards, which would also turn the ties round. For two
        // equal texts in rows 5 and 9, row 5 comes first both ways.
        std::vector<uint32_t> bajando = esperado(false);
        std::stable_sort(bajando.begin(), bajando.end(), [&](uint32_t a, uint32_t b) {
            return vk_qstring(textos[a]).compare(vk_qstring(textos[b]), Qt::CaseInsensitive) > 0;
        });
        EXPECT_EQ(mostrado(), bajando);
        u.press_ok();
    });
}

// Kept outside the test because the receiver is a plain function and can capture nothing.
uint32_t visto_en_receptor = 0;
void receptor_columna(Evento_t* e, bloque_parametros_t*)
{
    // Notes the selection as it stands at the moment the receiver runs; read after the edit, it
    // would not show which came first.
    visto_en_receptor = lista_getIndiceSeleccionado(lista_getLista(evtaccion_getComponente(e)));
}

// A receiver that asks for the selected row must get the one being edited, even if nothing was
// selected when the edit began.
TEST_F(Lists, TheEditedRowIsSelectedBeforeItsColumnsReceiverRuns)
{
    Panel_t* p = panel(CIERTO);
    lista_anadeReceptorDeColumna(lista->columna(1), rcpaccion_creaConDato(&receptor_columna, nullptr));
    vktest::run_dialog(p, [&](vktest::User& u) {
        lista_setIndiceSeleccionado(lista, 0);
        // The view's current cell moves to row 2 but nothing is selected there yet.
        lista->vista()->selectionModel()->clearSelection();
        // Makes sure the selection really is empty, so that the 2 seen by the receiver can only
        // come from the edit.
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), VK_NINGUNO);
        vktest::edit_cell(u, "lista", 2, 1, "4");
        EXPECT_EQ(visto_en_receptor, 2u);
        u.press_ok();
    });
    EXPECT_EQ(peso(2), 4.0);
}

// The rows start as b, a, c. One array of positions serves for both the move and the removal; it
// names places, not rows, so the second call acts on other rows than the first.
TEST_F(Lists, RowOperationsEditTheArrayAndKeepTheSelectionSound)
{
    uint32_t indice = VK_NINGUNO;
    vktest::run_dialog(panel(CIERTO, &indice), [&](vktest::User& u) {
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), VK_NINGUNO);
        // Puts the row made by defecto at position 1: b, "", a, c.
        lista_filaInsertar(lista, 1);
        lista_seleccionaUltimaFilaAnadida(lista);
        EXPECT_EQ(indice, 1u);
        EXPECT_EQ(nombre(1), "");
        // Positions 0 and 2, which hold b and a at this point. The array belongs to the test,
        // which destroys it after its last use.
        ArrULong dos = arr_CreaULong(2);
        arr_SetULong(dos, 0, 0);
        arr_SetULong(dos, 1, 2);
        lista_filaMoverMultiples(lista, dos, FALSO); // b and a go down: "", b, c, a
        EXPECT_EQ(nombre(0), "");
        EXPECT_EQ(nombre(1), "b");
        EXPECT_EQ(nombre(3), "a");
        // After the move, position 0 holds "" and position 2 holds c, which leaves b and a.
        lista_filaBorrarMultiples(lista, dos); // removes "" and c
        arr_DestruyeULong(&dos);
        EXPECT_EQ(arr_NumElemsPuntero(filas), 2u);
        // One for each row removed; moving rows releases none.
        EXPECT_EQ(destruidas, 2);
        EXPECT_EQ(nombre(0), "b");
        EXPECT_EQ(nombre(1), "a");
        lista_filaBorrarTodas(lista);
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), VK_NINGUNO);
        // With no rows left there is nothing to select, and the variable of the caller must not
        // keep an old position.
        EXPECT_EQ(indice, VK_NINGUNO);
        u.press_ok();
    });
}

TEST_F(Lists, ChangingTheArrayDisposesOfTheOldOneOnce)
{
    Panel_t* p = panel(CIERTO);
    ArrPuntero otras = arr_CreaPunteroConTipo(0, tag);
    arr_AppendPunteroConTipo(otras, nueva(u"z", 9));
    // The panel is already built and its list shows the old array, but no dialog is up yet.
    lista_nousar_cambiaDatos(lista, otras, tag, CIERTO, FALSO);
    // The three rows the fixture made, each released once; the new row is not touched.
    EXPECT_EQ(destruidas, 3);
    filas = otras; // the fixture destroys what the list shows now
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(vktest::cell_text(u, "lista", 0, 0), "z");
        u.press_ok();
    });
}

// A line ends at \n, with one \r before it taken as part of the end. An end after the last line
// adds no empty line, but an empty line between two ends counts.
TEST_F(Lists, TheClipboardSplitsLinesWhateverTheirEnds)
{
    struct Caso
    {
        QString texto;
        std::vector<std::string> lineas;
    };
    // In the last case only the second \r belongs to the line end, so the first stays in the text:
    // "b\t8\r".
    for (const Caso& caso : {Caso{"a\tb\r\nc\n", {"a\tb", "c"}}, Caso{"a\n\nb", {"a", "", "b"}}, Caso{"uno", {"uno"}},
                             Caso{"x\r\n\r\n", {"x", ""}}, Caso{"b\t8\r\r\n", {"b\t8\r"}}}) {
        portapapeles_set_texto_unicode(caso.texto.toStdU16String().c_str());
        // Each call gives a new array, which the caller has to destroy.
        ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
        ASSERT_NE(lineas, nullptr);
        std::vector<std::string> leidas;
        for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lineas); ++i)
            leidas.push_back(vktest::utf8(arr_GetCADENA_u(lineas, i)));
        EXPECT_EQ(leidas, caso.lineas) << caso.texto.toStdString();
        arr_DestruyeCADENA_u(&lineas);
    }
    portapapeles_set_texto_unicode(u"");
    EXPECT_EQ(portapapeles_contiene_texto(), FALSO);
    // With no text on the clipboard the answer is null and not an empty array, so callers have to
    // look before they count.
    EXPECT_EQ(portapapeles_lineas_texto_unicode(), nullptr);
}

// Pasting starts at the selected cell and goes right and down, and each value passes the same
// tests as one typed into its cell.
TEST_F(Lists, CopiedCellsPasteIntoOtherRowsThroughTheirTests)
{
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        lista_setIndiceSeleccionado(lista, 0);
        lista_copypaste_do_copy(lista);
        // Row 2, column 0: the copied row lands there from its first column on, name and weight
        // both.
        lista_setSeleccion(lista, 2, 0);
        lista_copypaste_do_paste(lista);
        EXPECT_EQ(vktest::cell_text(u, "lista", 2, 0), "b");
        EXPECT_EQ(vktest::cell_text(u, "lista", 2, 1), "2.00");
        // A ragged, out-of-range paste stops at the refused value.
        portapapeles_set_texto_unicode(u"q\t99\r\nr");
        lista_setSeleccion(lista, 1, 0);
        // From row 1 on, "q" enters the name, then 99 is refused as above 10. The paste ends
        // there, so the "r" of the next line never reaches row 2.
        u.expect_message("10");
        lista_copypaste_do_paste(lista);
        EXPECT_EQ(vktest::cell_text(u, "lista", 1, 0), "q");
        EXPECT_EQ(vktest::cell_text(u, "lista", 1, 1), "1.00");
        EXPECT_EQ(vktest::cell_text(u, "lista", 2, 0), "b");
        u.press_ok();
    });
}

// Texts are carried as they stand, a leading U+FEFF or U+FFFE included (no
// byte-order mark is read into them), and a number too small for a double
// pastes as zero.
TEST_F(Lists, RowsReachTheClipboardAndComeBackAsTheyWent)
{
    const std::u16string marcas[] = {u"\uFFFEab", u"\uFEFFcd"};
    auto* primera = static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 0));
    // The row owns its name, so the old text is released before the new copy takes its place.
    widestr_nousar_destruye(&primera->nombre, "test", __LINE__);
    primera->nombre = widestr_nousar_copia(marcas[0].c_str(), "test", __LINE__);
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        lista_setIndiceSeleccionado(lista, 0);
        lista_copypaste_do_copy(lista);
        ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
        ASSERT_EQ(arr_NumElemsCADENA_u(lineas), 1u);
        // Cells are joined by a tab, with the weight written as it is shown, and the mark in front
        // is still there.
        EXPECT_EQ(std::u16string(arr_GetCADENA_u(lineas, 0)), marcas[0] + u"\t2.00");
        arr_DestruyeCADENA_u(&lineas);

        // 1e-400 lies below the smallest positive double, about 4.9e-324. It is read as 0, which
        // is within the limits, so no message is expected.
        portapapeles_set_texto_unicode((marcas[1] + u"\t1e-400").c_str());
        lista_setSeleccion(lista, 2, 0);
        lista_copypaste_do_paste(lista);
        u.press_ok();
    });
    EXPECT_EQ(primera->nombre, marcas[0]);
    EXPECT_EQ(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 2))->nombre, marcas[1]);
    EXPECT_EQ(peso(2), 0.0);

    // Sorted as they stand too: both marks come after every ASCII letter.
    vktest::run_dialog(panel(CIERTO), [&](vktest::User& u) {
        vktest::click_title(u, "lista", 0);
        u.press_ok();
    });
    // The paste replaced "c", so the rows are the two marked texts and "a". U+FEFF is less than
    // U+FFFE, which puts the text pasted last before the first.
    EXPECT_EQ(nombre(0), "a");
    EXPECT_EQ(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 1))->nombre, marcas[1]);
    EXPECT_EQ(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 2))->nombre, marcas[0]);
}

// The two lists show separate arrays whose rows pair up by position. Selecting, sorting or
// deleting in one must do the same in the other, or the pairs would come apart.
TEST_F(Lists, SynchronisedListsMoveTogether)
{
    ArrPuntero derecha_filas = arr_CreaPunteroConTipo(0, tag);
    for (const char16_t* n : {u"1", u"2", u"3"})
        arr_AppendPunteroConTipo(derecha_filas, nueva(n, 0));
    Panel_t* p = panel(CIERTO);
    Lista_t* derecha = nullptr;
    Componente_t* c = lista_nousar_crea("derecha", derecha_filas, &defecto, 0, tag, 100, 200, 0, &copia, &destruye,
                                        nullptr, CIERTO, nullptr, &derecha, FALSO);
    lista_columnaAnade(derecha, lista_nousar_columnaCreaU(u"N", tag, offsetof(fila_t, nombre), nullptr,
                                                          vk_campo::texto_u, FALSO, CIERTO));
    panel_anade(p, c);
    lista_sincroniza_verticalmente_2_listas(lista, derecha, CIERTO);
    Lista_t* otra = nullptr;
    EXPECT_EQ(lista_esta_sincronizada_verticalmente_con_otra_lista(lista, &otra), CIERTO);
    EXPECT_EQ(otra, derecha);
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 1, 0);
        EXPECT_EQ(lista_getIndiceSeleccionado(derecha), 1u);
        vktest::click_title(u, "lista", 0); // a, b, c: the right rows follow
        // The left goes from b, a, c to a, b, c, so the right goes from 1, 2, 3 to 2, 1, 3.
        EXPECT_EQ(vktest::cell_text(u, "derecha", 0, 0), "2");
        lista_filaBorrar(lista, 0);
        EXPECT_EQ(lista_getNumFilas(derecha), 2u);
        // Deleting row 0 on the left takes the "2" away on the right and leaves 1, 3.
        EXPECT_EQ(vktest::cell_text(u, "derecha", 0, 0), "1");
        u.press_ok();
    });
    // The fixture knows only filas; this second array is the test's own to destroy, once the
    // dialog that shows it is over.
    arr_DestruyeEstructurasConTipo(&derecha_filas, destruye);
}

// Codes in the order they arrive. Outside the test because the receiver cannot capture, and
// cleared at its start.
std::vector<uint32_t> teclas;
void receptor_tecla(Evento_t* e, bloque_parametros_t*)
{
    teclas.push_back(e->codigo);
}

// Keys pressed on the list reach its receiver; those typed while a cell editor is open belong to
// the editor alone.
TEST_F(Lists, KeysTypedInACellEditorDoNotReachTheListsKeyReceiver)
{
    teclas.clear();
    Panel_t* p = panel(CIERTO);
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::tecla;
    r->manejador = &receptor_tecla;
    lista->receptores.emplace_back(r);
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 0, 0);
        // A key has the code it has anywhere else, function keys included.
        // A typed character opens the cell's editor, which takes what follows.
        QTest::keyClick(u.widget("lista"), Qt::Key_F5);
        // The keypad modifier is what makes this plus a different key from the one on the main
        // block, with a code of its own.
        QTest::keyClick(u.widget("lista"), Qt::Key_Plus, Qt::KeypadModifier);
        using namespace vk_codigo_tecla;
        // Codes of the function keys follow one another from f1, so f1 + 4 is F5 and f1 + 1, used
        // below, is F2.
        const std::vector<uint32_t> fuera = {f1 + 4, numerico_mas};
        EXPECT_EQ(teclas, fuera);
        // F2 opens the editor, on the list; what is typed then is the editor's.
        vktest::edit_cell(u, "lista", 0, 0, "xyz");
        std::vector<uint32_t> con_f2 = fuera;
        // Only the F2 is added: neither x, y and z nor the key that closes the editor may appear.
        con_f2.push_back(f1 + 1);
        EXPECT_EQ(teclas, con_f2);
        u.press_ok();
    });
}

WCHAR* tooltip(bloque_parametros_t* b)
{
    uint32_t* fila = nullptr;
    // The block holds the address of the row number, not the number itself, so the pointer is
    // copied out first and then followed.
    std::memcpy(&fila, qzarspy_bloque_bytes(b), sizeof fila);
    // A new text on every call; the list takes it over and releases it.
    return copiaforu_nousar_formatea(u"fila %lu", *fila);
}

TEST_F(Lists, CellTooltipsAreNewTextsTheListFrees)
{
    Panel_t* p = panel(CIERTO);
    callback_t* cb =
        callback_nousar_crea(reinterpret_cast<vk_func_callback_t>(&tooltip), qzarspy_parametro(1, 8, nullptr));
    lista_columnaSetTooltipParaCelda_u(lista->columna(0), &cb);
    // The address of the pointer was passed so that the list could take the callback over and
    // clear it; the test has nothing left to free.
    EXPECT_EQ(cb, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        QTableView* v = qobject_cast<QTableView*>(u.widget("lista"));
        // Asks the model for the tooltip directly, so no mouse has to hover and wait.
        EXPECT_EQ(v->model()->index(2, 0).data(Qt::ToolTipRole).toString().toStdString(), "fila 2");
        u.press_ok();
    });
}

// A handler that replaces the list's panel and frees its rows, then opens a
// dialog: the old list dies only when the dispatch returns.
void reemplaza_y_libera(Evento_t* evento, Panel_t* dinamico, ArrPuntero* filas)
{
    panel_cambia_panel_dinamico(dinamico, panel_crea("nuevo"));
    // Takes the address of the pointer, so the member of the fixture becomes null and its TearDown
    // does not destroy the rows a second time.
    arr_DestruyeEstructurasConTipo(filas, destruye);
    // The nested dialog runs an event loop inside this handler, so events can still reach the old
    // list after its rows are gone.
    dlgokcan_lanza_u("anidado", dialogo_getDialogoAccion(evento), u"", panel_crea("vacio"), FALSO, 0);
}

TEST_F(Lists, AListReplacedInsideAHandlerNoLongerReadsTheRowsItsOwnerFreed)
{
    Panel_t* dinamico = panel_crea_dinamico("dinamico");
    panel_cambia_panel_dinamico(dinamico, panel(CIERTO));
    // Kept to question the old list from inside the nested dialog, after it has been replaced.
    Lista_t* vieja = lista;
    Panel_t* raiz = panel_crea("raiz");
    panel_anadePanel(raiz, dinamico);
    panel_anade(raiz, boton_crea_u("b", u"Replace", vk::action_receiver<reemplaza_y_libera>(dinamico, &filas)));
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        // Registered before the click, as the nested dialog opens and has to be closed while that
        // click is still being handled.
        u.expect_dialog([&](vktest::User& anidado) {
            // The old view may lay itself out meanwhile; it finds no rows.
            QApplication::processEvents();
            EXPECT_EQ(lista_getNumFilas(vieja), 0U);
            anidado.press_ok();
        });
        u.click("b");
        u.press_ok();
    });
    EXPECT_EQ(filas, nullptr);
}

} // namespace

// A refused value typed in a cell and left by clicking elsewhere: its message
// opens while the editor loses the focus, and the dialog may be ended while
// the message is up. The editor outlives that, and the old value stays.
TEST_F(Lists, TheDialogMayEndWhileARefusedCellsMessageIsUp)
{
    Panel_t* p = panel(CIERTO);
    // The second field writes into this text, so it has to outlive the dialog and is released only
    // at the end of the test.
    WCHAR* otro = widestr_nousar_copia(u"", "test", __LINE__);
    panel_anade(p, edittext_getComp(nousar_edittext_creaConDato_u("otro", &otro, 10)));
    vktest::run_dialog(p, [&](vktest::User& u) {
        Dialogo_t* dialogo = u.dialog();
        u.expect_dialog([&](vktest::User& m) {
            EXPECT_NE(m.message_text().find("10"), std::string::npos) << m.message_text();
            // The list's dialog is ended from its event loop while the
            // message is up, and that loop runs on a while.
            QMetaObject::invokeMethod(
                vk_host_boton_ok(dialogo), [dialogo] { vk_host_boton_ok(dialogo)->click(); }, Qt::QueuedConnection);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            // Closes the message only now, with the dialog under it already told to end.
            QTest::mouseClick(vk_host_boton_ok(m.dialog()), Qt::LeftButton);
        });
        auto* v = static_cast<QTableView*>(u.widget("lista"));
        vktest::click_cell(u, "lista", 1, 1);
        QTest::keyClick(v, Qt::Key_F2);
        // F2 opens the editor as a child of the viewport, not of the view itself.
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // The whole text is selected so that typing replaces it and the value entered is exactly
        // 12.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("12"));
        // Clicking the other field takes the focus from the editor, which makes it hand in the 12
        // and opens the message. No button is pressed afterwards, because the queued click already
        // ends the dialog.
        QTest::mouseClick(u.widget("otro"), Qt::LeftButton);
        QApplication::processEvents();
    });
    EXPECT_EQ(peso(1), 1.0);
    widestr_nousar_destruye(&otro, "test", __LINE__);
}
