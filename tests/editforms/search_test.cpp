// The text search: its filter rule, its record and its dialog as a person
// uses it.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/pnbustxt.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"
#include "support/handler.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

using vktest::User;

namespace {

class Search : public vktest::Fixture
{
};

// One text for the record. The defaults let a case name only its code; the pointers are bare and
// point at string literals in these tests.
struct Texto
{
    const WCHAR* codigo;
    const WCHAR* descripcion = nullptr;
    const WCHAR* adicional = nullptr;
    qzbool seleccionable = CIERTO;
};

// Appends in the order given, so a position in the vector is also the index the search reports. No
// test here destroys a record it has handed to pnbustxt_panel.
pnbustxt_t* registro(const std::vector<Texto>& textos)
{
    pnbustxt_t* r = pnbustxt_crea_vacio();
    for (const Texto& t : textos)
        pnbustxt_append_texto(r, t.codigo, t.descripcion, 0, t.adicional, nullptr, FALSO, t.seleccionable);
    return r;
}

// Their indices are 0 to 3 in this order. The third has no description, so it comes first when the
// list is sorted by that column.
const std::vector<Texto> perfiles = {
    {u"IPE 200", u"Viga de acero"}, {u"HEB 100", u"Pilar"}, {u"Hormigón HA-25"}, {u"IPE 300", u"Viga larga"}};

Lista_t* lista(User& u)
{
    return lista_getLista(u.find("datos_textos"));
}

/// The code texts the list shows, in its order.
std::vector<std::string> mostrados(User& u)
{
    Lista_t* l = lista(u);
    std::vector<std::string> r;
    // Here i is the row as shown. It changes with sorting and filtering, unlike the index a text
    // got when it was appended.
    for (uint32_t i = 0; i < lista_getNumFilas(l); ++i)
        r.push_back(vktest::utf8(
            static_cast<pnbustext_datos_texto_t*>(lista_filaObtener2(l, i, "pnbustext_datos_texto_t"))->texto_codigo));
    return r;
}

std::string seleccionado(User& u)
{
    Lista_t* l = lista(u);
    const uint32_t i = lista_getIndiceSeleccionado(l);
    // VK_NINGUNO is not a row, so it is dealt with before the row is fetched. Tests compare with
    // "" to say that nothing is selected.
    if (i == VK_NINGUNO)
        return "";
    return vktest::utf8(
        static_cast<pnbustext_datos_texto_t*>(lista_filaObtener2(l, i, "pnbustext_datos_texto_t"))->texto_codigo);
}

std::vector<std::u16string> palabras(const WCHAR* filtro)
{
    ArrCADENA_u a = pnbustxt_palabras_filtradas_para_buscar(filtro);
    std::vector<std::u16string> r;
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(a); ++i)
        r.emplace_back(arr_GetCADENA_u(a, i));
    // The words were copied into r first, because the array takes its strings with it.
    arr_DestruyeCADENA_u(&a);
    return r;
}

// Splits the filter as the search does, then tests one text. With todas CIERTO every word must be
// found; with FALSO one is enough.
qzbool cumple(const WCHAR* filtro, const WCHAR* texto, qzbool todas)
{
    ArrCADENA_u a = pnbustxt_palabras_filtradas_para_buscar(filtro);
    const qzbool r = pnbustxt_texto_cumple_filtro_ex(a, texto, todas);
    arr_DestruyeCADENA_u(&a);
    return r;
}

TEST_F(Search, WordsAreFoldedAndMatchAnywhereInAnyOrder)
{
    // Leading, trailing and doubled spaces give no empty words, and both case and accents are
    // folded away. A null or empty filter gives no words at all.
    EXPECT_EQ(palabras(u"  Camión  ÁRBOL "), (std::vector<std::u16string>{u"camion", u"arbol"}));
    EXPECT_TRUE(palabras(nullptr).empty());
    EXPECT_TRUE(palabras(u"").empty());

    // For "ab zz" against "xabx", ab is found and zz is not, so the result is FALSO when all words
    // are needed and CIERTO when one will do. An empty filter has no words and matches in both
    // modes, even the one that asks for a single match.
    const struct
    {
        const WCHAR* filtro;
        const WCHAR* texto;
        qzbool todas, cumple;
    } casos[] = {
        {u"ab cd", u"xabx ycdz", CIERTO, CIERTO},
        {u"cd ab", u"xabx ycdz", CIERTO, CIERTO},
        {u"camion", u"El CAMIÓN rojo", CIERTO, CIERTO},
        {u"ab zz", u"xabx", CIERTO, FALSO},
        {u"ab zz", u"xabx", FALSO, CIERTO},
        {u"qq zz", u"xabx", FALSO, FALSO},
        {u"", u"anything", CIERTO, CIERTO},
        {u"", u"anything", FALSO, CIERTO},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cumple(c.filtro, c.texto, c.todas), c.cumple)
            << vktest::utf8(c.filtro) << " / " << vktest::utf8(c.texto) << " / " << c.todas;
}

TEST_F(Search, AWordTheCallerLeftUnsetIsContainedNowhere)
{
    // An array of two words of which only the second was set.
    ArrCADENA_u a = arr_CreaCADENA_u(2);
    // Entry 0 stays unset. It makes the all-words test fail although ab is in "xabx", does no harm
    // when one word is enough, and is not taken as a match in "xyz".
    arr_SetCADENA_u(a, 1, u"ab");
    EXPECT_EQ(pnbustxt_texto_cumple_filtro_ex(a, u"xabx", CIERTO), FALSO);
    EXPECT_EQ(pnbustxt_texto_cumple_filtro_ex(a, u"xabx", FALSO), CIERTO);
    EXPECT_EQ(pnbustxt_texto_cumple_filtro_ex(a, u"xyz", FALSO), FALSO);
    arr_DestruyeCADENA_u(&a);
}

TEST_F(Search, TextsAppendedWhileThePanelLivesAreFilteredLikeTheOthers)
{
    // The record is kept in a variable so that the test can append to it after the panel has been
    // built from it.
    pnbustxt_t* r = registro(perfiles);
    Panel_t* panel = pnbustxt_panel(r, nullptr, nullptr, FALSO, nullptr);
    vktest::run_dialog(panel, [&](User& u) {
        // Filters once and clears the filter before the append, so the new text has to reach a
        // list that has already been through filterings.
        u.type("txt_busc", "ipe");
        u.type("txt_busc", "");
        pnbustxt_append_texto(r, u"IPE 100", u"Viga corta", 0, nullptr, nullptr, FALSO, CIERTO);
        u.type("txt_busc", "viga");
        // The new text was appended last but is shown first, because "Viga corta" sorts before
        // "Viga de acero" and "Viga larga".
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"IPE 100", "IPE 200", "IPE 300"}));
        u.type("txt_busc", "");
        u.type("txt_busc", "corta");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"IPE 100"}));
        u.press_cancel();
    });
}

TEST_F(Search, OpenFoldersPrefixTheDescriptions)
{
    pnbustxt_t* r = pnbustxt_crea_vacio();
    // Folders nest, and their names are joined with " / ", so "d" inside A and B becomes "A / B /
    // d". After both are closed, "d" stays as given.
    pnbustxt_inicia_directorio(r, u"A");
    pnbustxt_inicia_directorio(r, u"B");
    pnbustxt_append_texto(r, u"uno", u"d", 0, nullptr, nullptr, FALSO, CIERTO);
    pnbustxt_append_texto(r, u"dos", u"", 0, nullptr, nullptr, FALSO, CIERTO);
    pnbustxt_append_texto(r, u"tres", nullptr, 0, nullptr, nullptr, FALSO, CIERTO);
    pnbustxt_fin_directorio(r);
    pnbustxt_fin_directorio(r);
    pnbustxt_append_texto(r, u"cuatro", u"d", 0, nullptr, nullptr, FALSO, CIERTO);
    // One close more than there are open folders, which is refused with an error.
    pnbustxt_fin_directorio(r);
    expect_internal_error("num_elems > 0");

    // Index 0 selects "uno" at the start, so an immediate OK hands it back, although sorting puts
    // it on the third row.
    uint32_t indice = 0;
    pnbustext_datos_texto_t* elegido = nullptr;
    Panel_t* panel = pnbustxt_panel(r, nullptr, &indice, FALSO, &elegido);
    // Indices count texts in the order appended, from 0; the folders opened before them take none.
    EXPECT_EQ(vktest::utf8(pnbustxt_get_texto_codigo_de_indice_dado(r, 2)), "tres");
    const auto res = vktest::run_dialog(panel, [&](User& u) {
        Lista_t* l = lista(u);
        std::vector<std::string> descripciones;
        for (uint32_t i = 0; i < lista_getNumFilas(l); ++i)
            descripciones.push_back(
                vktest::utf8(static_cast<pnbustext_datos_texto_t*>(lista_filaObtener2(l, i, "pnbustext_datos_texto_t"))
                                 ->descripcion));
        // Sorted by the description column, the last one built.
        EXPECT_EQ(descripciones, (std::vector<std::string>{"", "A / B", "A / B / d", "d"}));
        u.press_ok();
    });
    EXPECT_TRUE(res.accepted);
    // Stops here if nothing was handed back, before the pointer is followed.
    ASSERT_NE(elegido, nullptr);
    EXPECT_EQ(vktest::utf8(elegido->texto_codigo), "uno");
    EXPECT_EQ(vktest::utf8(elegido->descripcion), "A / B / d");
    EXPECT_EQ(indice, 0u);
    // The chosen text belongs to the caller and outlives the dialog. It is released with its own
    // function, which also sets the pointer to null.
    pnbustext_destruye_datos_texto(&elegido);
    EXPECT_EQ(elegido, nullptr);
}

TEST_F(Search, TypingFiltersTheListAndOkHandsBackTheChoice)
{
    // Used both ways: its text fills the search field at the start, and on OK it is replaced by
    // what was typed. Hence an owned copy, freed at the end.
    WCHAR* filtro = widestr_nousar_copia(u"old", "test", __LINE__);
    uint32_t indice = 0;
    pnbustext_datos_texto_t* elegido = nullptr;
    Panel_t* panel = pnbustxt_panel(registro(perfiles), &filtro, &indice, FALSO, &elegido);
    const auto res = vktest::run_dialog(panel, [&](User& u) {
        // Not filtered at the start: every text, sorted by description, the
        // first appended selected.
        EXPECT_EQ(u.text("txt_busc"), "old");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"Hormigón HA-25", "HEB 100", "IPE 200", "IPE 300"}));
        EXPECT_EQ(seleccionado(u), "IPE 200");
        // The words may be found in different columns: ipe is in the code and viga in the
        // description. HEB 100 has neither.
        u.type("txt_busc", "VIGA ipe");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"IPE 200", "IPE 300"}));
        u.type("txt_busc", "hormigon");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"Hormigón HA-25"}));
        // A new filtering selects nothing; Down reaches the list on its
        // first row.
        EXPECT_EQ(seleccionado(u), "");
        u.key("txt_busc", Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), u.widget("datos_textos"));
        EXPECT_EQ(seleccionado(u), "Hormigón HA-25");
        u.press_ok();
    });
    EXPECT_TRUE(res.accepted);
    EXPECT_EQ(vktest::utf8(filtro), "hormigon");
    // The third text appended, although it was on the first row of the filtered list.
    EXPECT_EQ(indice, 2u);
    ASSERT_NE(elegido, nullptr);
    EXPECT_EQ(vktest::utf8(elegido->texto_codigo), "Hormigón HA-25");
    EXPECT_EQ(elegido->indice, 2u);
    pnbustext_destruye_datos_texto(&elegido);
    widestr_nousar_destruye(&filtro, "test", __LINE__);
}

TEST_F(Search, EachFilteringSortsByTheLastColumnWithTiesInAppendOrder)
{
    // Sorted by description regardless of letter case; the three spellings
    // of "alfa" tie and keep the order they were appended in.
    pnbustxt_t* r = registro({{u"b1", u"Zeta"},
                              {u"a1", u"alfa"},
                              {u"c1", u"Alfa"},
                              {u"\u00c9 1", u"beta"},
                              {u"e1", u"ALFA"},
                              {u"f2", u"\u00e1lfa"}});
    // The titles give the test a header to click on.
    pnbustxt_set_atributo_titulos_columnas(r, u"Code", u"Description", nullptr, nullptr);
    Panel_t* panel = pnbustxt_panel(r, nullptr, nullptr, FALSO, nullptr);
    // The order is alfa, Alfa, ALFA, beta, Zeta and then álfa. Sorting ignores case but not
    // accents, so the accented spelling lands after Z.
    const std::vector<std::string> todos = {"a1", "c1", "e1", "\u00c9 1", "b1", "f2"};
    vktest::run_dialog(panel, [&](User& u) {
        EXPECT_EQ(mostrados(u), todos);
        // The person sorts by code; the next filtering sorts by description
        // again.
        vktest::click_title(u, "datos_textos", 0);
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"a1", "b1", "c1", "e1", "f2", "\u00c9 1"}));
        // Every code except "f2" holds a 1, so only that text drops out.
        u.type("txt_busc", "1");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"a1", "c1", "e1", "\u00c9 1", "b1"}));
        // The trailing space adds no word, which leaves e. It is in the code "e1", in "É 1" once
        // the accent is folded, and in "Zeta" for b1.
        u.type("txt_busc", "e ");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"e1", "\u00c9 1", "b1"}));
        u.type("txt_busc", "");
        EXPECT_EQ(mostrados(u), todos);
        // The filter folds accents although the sort does not, so álfa is found too and still
        // comes last.
        u.type("txt_busc", "ALFA");
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"a1", "c1", "e1", "f2"}));
        u.press_cancel();
    });
}

TEST_F(Search, KeysThatLeaveTheTextAloneDoNotFilterAgain)
{
    Panel_t* panel = pnbustxt_panel(registro(perfiles), nullptr, nullptr, FALSO, nullptr);
    vktest::run_dialog(panel, [&](User& u) {
        u.type("txt_busc", "ipe");
        u.key("txt_busc", Qt::Key_Down);
        ASSERT_EQ(seleccionado(u), "IPE 200");
        // A new filtering would drop the selection.
        for (int k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Shift})
            u.key("txt_busc", k);
        EXPECT_EQ(seleccionado(u), "IPE 200");
        // A space changes the text but not its words. The same rows come back, yet the selection
        // is gone, so a change of text is enough to filter again.
        u.key("txt_busc", Qt::Key_Space);
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"IPE 200", "IPE 300"}));
        EXPECT_EQ(seleccionado(u), "");
        u.press_cancel();
    });
}

TEST_F(Search, OkIsRefusedUntilASelectableRowIsSelectedAndCancelWritesNothing)
{
    std::vector<Texto> textos = perfiles;
    // HEB 100 can be shown and selected in the list, but it cannot be accepted.
    textos[1].seleccionable = FALSO;
    WCHAR* filtro = widestr_nousar_copia(u"ipe", "test", __LINE__);
    uint32_t indice = 1; // HEB 100: not selectable
    pnbustext_datos_texto_t* elegido = nullptr;
    // With CIERTO the starting filter is applied at once, so the list opens with the two IPE rows.
    // The test above passes FALSO and sees every text.
    Panel_t* panel = pnbustxt_panel(registro(textos), &filtro, &indice, CIERTO, &elegido);
    const auto res = vktest::run_dialog(panel, [&](User& u) {
        // The starting text is filtered out: nothing selected, OK refused.
        EXPECT_EQ(mostrados(u), (std::vector<std::string>{"IPE 200", "IPE 300"}));
        EXPECT_EQ(seleccionado(u), "");
        // This OK must leave the dialog open, or the steps after it would have nothing to act on.
        u.press_ok();
        u.type("txt_busc", "heb");
        u.key("txt_busc", Qt::Key_Down);
        EXPECT_EQ(seleccionado(u), "HEB 100");
        u.press_ok();
        u.press_cancel();
    });
    EXPECT_FALSE(res.accepted);
    // "heb" was typed and a row was selected, but after the cancel all three outputs are as they
    // were.
    EXPECT_EQ(vktest::utf8(filtro), "ipe");
    EXPECT_EQ(indice, 1u);
    EXPECT_EQ(elegido, nullptr);
    widestr_nousar_destruye(&filtro, "test", __LINE__);
}

TEST_F(Search, TheSearchDialogAnswersOneOnOkOnly)
{
    struct Caso
    {
        // A pointer to the User method that closes the dialog, so one body covers all four ways
        // out.
        void (User::*deja)();
        uint16_t respuesta;
    };
    for (const Caso c : {Caso{&User::press_ok, CIERTO}, Caso{&User::press_cancel, FALSO},
                         Caso{&User::press_escape, FALSO}, Caso{&User::close_window, FALSO}}) {
        uint32_t indice = 0;
        Panel_t* panel = pnbustxt_panel(registro(perfiles), nullptr, &indice, FALSO, nullptr);
        // The script is announced first, because the launching call below returns only once the
        // dialog has been closed.
        vktest::expect_dialog([&](User& u) {
            // No title given: the shared "Search".
            EXPECT_EQ(vk_host_ventana(u.dialog())->windowTitle().toStdString(), "Search");
            EXPECT_EQ(dialogo_esRedimensionable(u.dialog()), CIERTO);
            u.type("txt_busc", "heb");
            u.key("txt_busc", Qt::Key_Down);
            (u.*c.deja)();
        });
        EXPECT_EQ(pnbustxt_lanza_dialogo_buscar("buscar", nullptr, nullptr, panel), c.respuesta);
        // HEB 100 has index 1. It is written on OK only; otherwise the starting 0 remains.
        EXPECT_EQ(indice, c.respuesta == CIERTO ? 1u : 0u);
    }
}

TEST_F(Search, ColumnsFollowWhatTheTextsHold)
{
    // Counts while the dialog is open, since the view is a widget of that dialog, and reports the
    // visibility of the titles through the reference.
    const auto columnas = [](pnbustxt_t* r, bool& titulos) {
        Panel_t* panel = pnbustxt_panel(r, nullptr, nullptr, FALSO, nullptr);
        int n = 0;
        vktest::run_dialog(panel, [&](User& u) {
            auto* vista = qobject_cast<QTableView*>(u.widget("datos_textos"));
            n = vista->model()->columnCount();
            titulos = vista->horizontalHeader()->isVisible();
            u.press_cancel();
        });
        return n;
    };
    // Starts as true so that the check for false shows that columnas really wrote it.
    bool titulos = true;
    EXPECT_EQ(columnas(registro({{u"a"}}), titulos), 1);
    EXPECT_FALSE(titulos);

    // An instances title alone adds the column but shows no titles.
    pnbustxt_t* r = registro({{u"a", u"d", u"x", FALSO}});
    pnbustxt_set_atributo_titulos_columnas(r, nullptr, nullptr, u"Uses", nullptr);
    // The text fills the description and the additional part, while the instances column comes
    // from its title alone.
    EXPECT_EQ(columnas(r, titulos), 5); // icon, code, description, instances, additional
    EXPECT_FALSE(titulos);

    r = registro({{u"a"}});
    pnbustxt_set_atributo_titulos_columnas(r, u"Code", nullptr, nullptr, nullptr);
    // A title for the code column shows the header without adding a column.
    EXPECT_EQ(columnas(r, titulos), 1);
    EXPECT_TRUE(titulos);
}

void cuenta_filtrado(int* veces)
{
    ++*veces;
}

TEST_F(Search, InApplyModeOnlyTheButtonFilters)
{
    // FALSO filters only through the button and CIERTO while typing, so the button must exist in
    // the first mode only.
    for (const qzbool al_escribir : {FALSO, CIERTO}) {
        WCHAR* texto = nullptr;
        int veces = 0;
        Panel_t* panel = pnbustxt_panel_solo_edit_texto_fitro(&texto, 20, al_escribir, nullptr,
                                                              vk::callback<cuenta_filtrado>(&veces), nullptr);
        const auto r = vktest::run_dialog(panel, [&](User& u) {
            EXPECT_EQ(u.try_find("aplicar") != nullptr, al_escribir == FALSO);
            u.type("txt_busc", "ab");
            // Typing may filter more than once for "ab", so this asks only for more than zero. In
            // button mode the later count must be exactly 1, which shows that typing added
            // nothing.
            EXPECT_EQ(veces > 0, al_escribir == CIERTO);
            if (al_escribir == FALSO) {
                u.click("aplicar");
                EXPECT_EQ(veces, 1);
            }
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(vktest::utf8(texto), "ab");
        // The text started as null and was filled in on accept, so each round frees its own.
        widestr_nousar_destruye(&texto, "test", __LINE__);
    }
}

// Looks at the component itself and then at its children, depth first. It needs no dialog, so a
// panel that was never shown can be searched.
bool tiene_hijo(Componente_t* comp, const std::string& nombre)
{
    if (comp_getNombre(comp) == nombre)
        return true;
    for (uint32_t i = 0; i < comp_getNumHijos(comp); ++i)
        if (tiene_hijo(comp_getHijo(comp, i), nombre))
            return true;
    return false;
}

TEST_F(Search, TheApplyButtonStandsForTypingOnlyPastAMillionTexts)
{
    const auto con_aplicar = [](uint32_t n) {
        pnbustxt_t* r = pnbustxt_crea_vacio();
        // The texts are empty because only their number matters here.
        for (uint32_t i = 0; i < n; ++i)
            pnbustxt_append_texto(r, nullptr, nullptr, 0, nullptr, nullptr, FALSO, CIERTO);
        Panel_t* panel = pnbustxt_panel(r, nullptr, nullptr, FALSO, nullptr);
        Componente_t* comp = panel_getComp(panel);
        const bool hay = tiene_hijo(comp, "aplicar");
        // No dialog took the panel over, so the test destroys it through its component.
        comp_destruye(&comp);
        return hay;
    };
    // Exactly a million texts still filter while typing; one more brings the button.
    EXPECT_FALSE(con_aplicar(1000000));
    EXPECT_TRUE(con_aplicar(1000001));
}

TEST_F(Search, HelpersBuildSearchTexts)
{
    WCHAR* t = nullptr;
    // Starts from a null string, so the first part goes in without a separator and the second
    // gives "A / B".
    pnbustxt_concatena_ruta_busqueda(&t, u"A");
    pnbustxt_concatena_ruta_busqueda(&t, u"B");
    pnbustxt_append_palabra_a_supertexto(&t, u"x", FALSO);
    WCHAR* palabra = widestr_nousar_copia(u"y z", "test", __LINE__);
    // Takes the word over and leaves the pointer null, so palabra needs no release. The word with
    // a space goes in between quotes, while x above was added bare.
    pnbustxt_append_palabra_original_a_supertexto(&t, &palabra, CIERTO);
    EXPECT_EQ(palabra, nullptr);
    EXPECT_EQ(vktest::utf8(t), "A / B x \"y z\"");
    widestr_nousar_destruye(&t, "test", __LINE__);
    pnbustxt_concatena_ruta_busqueda(nullptr, u"A");
    expect_internal_error("(ruta) != NULL");

    Imagen_t* propio = pnbustxt_icono_boton_buscar2();
    Imagen_t* compartido = pnbustxt_icono_boton_buscar();
    EXPECT_NE(propio, nullptr);
    EXPECT_NE(compartido, nullptr);
    // Each getter hands out an image the caller must give back, the shared one included.
    imagen_destruye(&propio);
    imagen_destruye(&compartido);
    EXPECT_EQ(vktest::utf8(pnbustxt_texto_boton_buscar()), "Search");
}

} // namespace
