// Lists with a toolbar, driven as a person would: the buttons shown, the
// caller's checks, the row actions, keys, double click and the clipboard.
#include "host/toolkit/lista_qt.h"

#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/mutate.h"
#include "tests/driver/user.h"

#include "vormika/pnlstbt.h"

#include "platform/fundalw.h"
#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"
#include "support/memory.h"

#include <QMenu>
#include <QTest>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The row owns both texts as separate copies. Only nombre has a column; nota is seen through the
// clipboard functions and in the strings that nombres() builds.
struct fila_t
{
    WCHAR* nombre;
    WCHAR* nota;
};

constexpr const char* tag = "fila_t";

// Both texts are copied, so callers may pass literals, another row's fields or pointers into a
// clipboard array. A row made without a note gets an empty text, not a null one.
fila_t* nueva(const char16_t* nombre, const char16_t* nota = u"")
{
    auto* f = vk::make<fila_t>();
    f->nombre = widestr_nousar_copia(nombre, "test", __LINE__);
    f->nota = widestr_nousar_copia(nota, "test", __LINE__);
    return f;
}
// The texts go before the row, since they are reached through it. e is the address of the row
// pointer.
void destruye(void** e)
{
    auto* f = static_cast<fila_t*>(*e);
    widestr_nousar_destruye(&f->nombre, "test", __LINE__);
    widestr_nousar_destruye(&f->nota, "test", __LINE__);
    vk::destroy(reinterpret_cast<fila_t**>(e));
}
// A deep copy: the new row has its own texts, so the copy and the original can be destroyed
// independently.
void* copia(const void* e)
{
    const auto* f = static_cast<const fila_t*>(e);
    return nueva(f->nombre, f->nota);
}
// The row the add button inserts when there is no add callback. Its name, "nueva", is how the
// expected results recognise such rows.
void* defecto()
{
    return nueva(u"nueva");
}

// The caller's clipboard functions: a row is two fields, name and note.
ArrCADENA_u a_campos(void* fila)
{
    auto* f = static_cast<fila_t*>(fila);
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    // Both fields are appended even when the note is empty, which is why a row "a" reaches the
    // clipboard as "a" followed by a TAB.
    arr_AppendCADENA_u(campos, f->nombre);
    arr_AppendCADENA_u(campos, f->nota);
    return campos;
}
// A line may have fewer fields than the row; an index past the end reads as an empty text instead
// of going outside the array.
const WCHAR* campo(ArrCADENA_u campos, uint32_t i)
{
    return i < arr_NumElemsCADENA_u(campos) ? arr_GetCADENA_u(campos, i) : u"";
}
// Uses the first two fields and ignores the rest: b, x, y gives name "b" and note "x", while a
// line with one field gives an empty note.
void* de_campos(ArrCADENA_u campos)
{
    return nueva(campo(campos, 0), campo(campos, 1));
}
// What the callbacks saw.
struct Registro
{
    // Entries are kept in call order, so a test compares both which callbacks ran and their
    // sequence.
    std::vector<std::string> llamadas;
    // The answer given by the callbacks that return one. Tests also set it to 2, to tell "not 0"
    // from "exactly 1".
    qzbool respuesta = CIERTO;
    uint32_t filas_a_anadir = 1;
    // The component that rc_anadir_destruye destroys; a test using that callback must set it
    // before clicking.
    Componente_t* a_destruir = nullptr;
};
// The callbacks are plain functions and cannot capture the fixture, so they reach its record
// through this pointer. It is valid only between SetUp and TearDown; a callback run outside that
// span would dereference null.
Registro* registro = nullptr;

void apunta(const std::string& s)
{
    registro->llamadas.push_back(s);
}
qzbool rc_quitar(Lista_t*, void*)
{
    apunta("quitar");
    return registro->respuesta;
}
qzbool rc_vaciar(Lista_t*, void*)
{
    apunta("vaciar");
    return registro->respuesta;
}
qzbool rc_copiar(Lista_t*, void*)
{
    apunta("copiar");
    return registro->respuesta;
}
// Records the selected row as well as whether a dialog was passed, so "editar 2 con dialogo" means
// row 2 was selected and the dialog pointer was not null.
void rc_editar(Lista_t* lista, Dialogo_t* dialogo, void*)
{
    apunta("editar " + std::to_string(lista_getIndiceSeleccionado(lista)) + (dialogo != nullptr ? " con dialogo" : ""));
}
// fila is the row that would go up. Moving row 1 down therefore asks about row 2, the one that
// takes its place.
qzbool rc_subir(Lista_t*, void*, uint32_t fila)
{
    apunta("subir " + std::to_string(fila));
    return registro->respuesta;
}
void notifica(Lista_t*, void*, uint32_t antes, uint32_t despues)
{
    apunta("movida " + std::to_string(antes) + " " + std::to_string(despues));
}
// Each insertion at index 0 pushes the existing rows down by one, so a row at index 2 ends at 4
// after two insertions. The rows go in before the answer is returned, so an answer of 0 does not
// prevent them.
qzbool rc_anadir2(Lista_t* lista, void*)
{
    for (uint32_t i = 0; i < registro->filas_a_anadir; ++i)
        lista_filaInsertar(lista, 0);
    return registro->respuesta;
}
// Destroys the panel holding the very button whose click is being handled, so the toolbar must not
// touch itself or the list after this callback returns.
void rc_anadir_destruye(Lista_t*, void*)
{
    comp_destruye(&registro->a_destruir);
}
// The form without a datum, for the creators ending in SinDato; the check with a datum takes a
// second argument.
qzbool rc_borrar_sin(Lista_t*)
{
    apunta("borrar");
    return registro->respuesta;
}
void rc_editar_sin(Lista_t* lista, Dialogo_t*)
{
    apunta("editar " + std::to_string(lista_getIndiceSeleccionado(lista)));
}
// Passed together with a datum made by vk::make<int>(), and releases it with the matching
// vk::destroy.
void libera_dato(void** dato)
{
    vk::destroy(reinterpret_cast<int**>(dato));
}

class ListWithToolbar : public vktest::Fixture
{
protected:
    // registro must point at this test's record before any callback can run. Emptying the
    // clipboard keeps text from an earlier test out of the paste tests.
    void SetUp() override
    {
        Fixture::SetUp();
        registro = &reg;
        filas = crea_filas({u"a", u"b", u"c", u"d"});
        portapapeles_set_texto_unicode(u"");
    }
    // The rows belong to the fixture, not to the lists, so they are destroyed here after the
    // test's lists are done with them. filas_der is still null unless the test of synchronised
    // lists filled it.
    void TearDown() override
    {
        arr_DestruyeEstructurasConTipo(&filas, destruye);
        arr_DestruyeEstructurasConTipo(&filas_der, destruye);
        registro = nullptr;
        Fixture::TearDown();
    }
    // An empty initializer list gives an empty array, not a null one.
    static ArrPuntero crea_filas(std::initializer_list<const char16_t*> nombres)
    {
        ArrPuntero a = arr_CreaPunteroConTipo(0, tag);
        for (const char16_t* n : nombres)
            arr_AppendPunteroConTipo(a, nueva(n));
        return a;
    }
    // The list works directly on the array it is given: sorting, adding and deleting change that
    // array, which is why tests can check results with nombres() after the dialog. The caller
    // keeps the array and destroys it once the list is finished.
    Lista_t* crea_lista(ArrPuntero a, const char* nombre = "lista", qzbool con_copypaste = FALSO)
    {
        Lista_t* l = nullptr;
        lista_nousar_crea(nombre, a, &defecto, 0, tag, 300, 200, vk_seleccion_lista::varias_filas, &copia, &destruye,
                          nullptr, CIERTO, nullptr, &l, con_copypaste);
        lista_columnaAnade(l, lista_nousar_columnaCreaU(u"Nombre", tag, offsetof(fila_t, nombre), nullptr,
                                                        vk_campo::texto_u, FALSO, CIERTO));
        return l;
    }
    /// The full toolbar with datum and every check.
    Panel_t* completa(qzbool con_portapapeles = FALSO, pnlstbt_rc_subir_t subir = &rc_subir)
    {
        // Also stores the list in the fixture, and takes its rows from filas, so a test that
        // replaces filas must do so before calling this. No add callback is passed, so the add
        // button inserts the row made by defecto().
        lista = crea_lista(filas);
        // The three clipboard functions go in together or not at all, and the move notification is
        // passed only along with a move check.
        return pnlstbt_nousar_creaListaBotones(
            "lb", lista, tag, con_portapapeles == CIERTO ? &a_campos : nullptr,
            con_portapapeles == CIERTO ? &de_campos : nullptr, con_portapapeles == CIERTO ? &actualiza_fila : nullptr,
            nullptr, nullptr, CIERTO, &rc_quitar, CIERTO, &rc_vaciar, CIERTO, &rc_copiar, CIERTO, &rc_editar, CIERTO,
            subir, subir != nullptr ? &notifica : nullptr, CIERTO, vk::make<int>(), &libera_dato, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, CIERTO, CIERTO, CIERTO, FALSO);
    }
    // Changes the row in place, so its pointer in the array stays the same. Freeing the old texts
    // first loses nothing, as the new ones come from campos. A line without a second field clears
    // the note.
    static void actualiza_fila(ArrCADENA_u campos, void* fila)
    {
        auto* f = static_cast<fila_t*>(fila);
        widestr_nousar_destruye(&f->nombre, "test", __LINE__);
        widestr_nousar_destruye(&f->nota, "test", __LINE__);
        f->nombre = widestr_nousar_copia(campo(campos, 0), "test", __LINE__);
        f->nota = widestr_nousar_copia(campo(campos, 1), "test", __LINE__);
    }
    // Rows are joined with commas and a note follows its name after a slash, only when not empty:
    // the rows (p, q) and (r, empty) give "p/q,r". An empty name still takes its place, so "a,,/z"
    // is three rows, the last with only a note.
    std::string nombres(ArrPuntero a = nullptr) const
    {
        a = a != nullptr ? a : filas;
        std::string s;
        for (uint32_t i = 0; i < arr_NumElemsPuntero(a); ++i) {
            auto* f = static_cast<fila_t*>(arr_GetPunteroConTipo(a, i));
            s += (i > 0 ? "," : "") + vktest::utf8(f->nombre);
            if (f->nota != nullptr && *f->nota != 0)
                s += "/" + vktest::utf8(f->nota);
        }
        return s;
    }

    Registro reg;
    ArrPuntero filas = nullptr;
    ArrPuntero filas_der = nullptr;
    Lista_t* lista = nullptr;
};

/// The names of the toolbar's children, separators included.
std::string botones_de(Componente_t* comp)
{
    // The toolbar is the innermost component named "BotonesLista".
    std::function<Componente_t*(Componente_t*)> busca = [&](Componente_t* c) -> Componente_t* {
        // Searches the children before testing the component itself, so an outer component with
        // the same name cannot hide the toolbar inside it.
        for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
            if (Componente_t* r = busca(comp_getHijo(c, i)))
                return r;
        return std::string(comp_getNombre(c)) == "BotonesLista" ? c : nullptr;
    };
    Componente_t* barra = busca(comp);
    std::string s;
    // Without a toolbar the loop does not run and the result is empty, the same as for a toolbar
    // with no children.
    for (uint32_t i = 0; barra != nullptr && i < comp_getNumHijos(barra); ++i)
        s += std::string(i > 0 ? "," : "") + comp_getNombre(comp_getHijo(barra, i));
    return s;
}

// For panels that no dialog runs. comp_destruye takes the address of a component pointer, hence
// the local variable.
void destruye_panel(Panel_t* panel)
{
    Componente_t* c = panel_getComp(panel);
    comp_destruye(&c);
}

TEST_F(ListWithToolbar, ShowsTheButtonsAskedForWithTheirSeparators)
{
    Componente_t* extra1 = tbboton_creaEx_u("extra1", nullptr, u"X", nullptr, nullptr, 0);
    Componente_t* extra2 = tbboton_creaEx_u("extra2", nullptr, u"Y", nullptr, nullptr, 0);
    // The null entry between the two buttons stands for a separator: the expected names are
    // "extra1,separador,extra2".
    ArrPuntero array = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(array, extra1);
    arr_AppendPunteroConTipo(array, nullptr);
    arr_AppendPunteroConTipo(array, extra2);
    struct Caso
    {
        qzbool flag;
        qzbool con_copypaste;
        bool con_portapapeles;
        ArrPuntero array;
        const char* esperado;
        bool editable = false;
    };
    // The flag goes to add, delete, copy and move at once, while edit stays off, so no expected
    // text contains an edit button.
    const Caso casos[] = {
        {CIERTO, FALSO, false, nullptr, "anadir,copiar,borrar,separador,subir,bajar"},
        // Only exactly 1 shows a button.
        {2, FALSO, false, nullptr, ""},
        // The list's own cut, copy and paste open with a separator, even
        // first; a list without editable columns offers none of them.
        {2, CIERTO, false, nullptr, "separador,copypaste_cut,copypaste_copy,copypaste_paste,asignacion_multiple", true},
        {2, CIERTO, false, nullptr, ""},
        {CIERTO, FALSO, true, nullptr,
         "anadir,copiar,borrar,separador,subir,bajar,separador,copiar_linea_actual,copiar_todo,pegar_a_continuacion,"
         "pegar_al_final,actualizar_a_continuacion"},
        {2, FALSO, false, array, "extra1,separador,extra2"},
    };
    for (const Caso& c : casos) {
        // Each case has its own rows, released after the panel because the list inside it refers
        // to them.
        ArrPuntero a = crea_filas({u"a"});
        Lista_t* l = crea_lista(a, "lista", c.con_copypaste);
        if (c.editable)
            lista_columnaSetEditable(l->columna(0), CIERTO);
        Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato(
            "lb", l, tag, c.con_portapapeles ? &a_campos : nullptr, c.con_portapapeles ? &de_campos : nullptr,
            c.con_portapapeles ? &actualiza_fila : nullptr, nullptr, c.flag, nullptr, c.flag, nullptr, c.flag, nullptr,
            FALSO, nullptr, c.flag, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, c.array, nullptr, FALSO,
            CIERTO, FALSO);
        // Stops the test when creation fails, since the next line reads the panel.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(botones_de(panel_getComp(p)), c.esperado);
        // The array's buttons belong to the toolbar they joined.
        if (c.array != nullptr)
            arr_DestruyeEstructurasConTipo(&array, nullptr);
        destruye_panel(p);
        arr_DestruyeEstructurasConTipo(&a, destruye);
    }
}

TEST_F(ListWithToolbar, BrokenRulesAreInternalErrors)
{
    struct Caso
    {
        qzbool copiar, pegar, actualizar, editar;
        const char* error;
    };
    // Each case turns on a single flag and leaves the others off, so the error can come only from
    // that request: paste or update without copy, copy with nothing that brings rows back, and
    // edit without an edit callback.
    const Caso casos[] = {
        {FALSO, CIERTO, FALSO, FALSO, "fncptr_pegar_desde_portapapeles == NULL"},
        {FALSO, FALSO, CIERTO, FALSO, "fncptr_actualizar_desde_portapapeles == NULL"},
        {CIERTO, FALSO, FALSO, FALSO, "fncptr_pegar_desde_portapapeles != NULL ||"},
        {FALSO, FALSO, FALSO, CIERTO, "(rc_editar) != NULL"},
    };
    for (const Caso& c : casos) {
        ArrPuntero a = arr_CreaPunteroConTipo(0, "char*");
        Lista_t* l = nullptr;
        Componente_t* comp = lista_nousar_crea("lista", a, nullptr, sizeof(char*), "char*", 100, 100, 0, nullptr,
                                               nullptr, nullptr, CIERTO, nullptr, &l, FALSO);
        // A broken rule must give a null panel as well as the error. The list then joins no panel,
        // so the test destroys its component itself.
        EXPECT_EQ(pnlstbt_nousar_creaListaCadenasBotones("lb", l, c.copiar, c.pegar, c.actualizar, nullptr, FALSO,
                                                         nullptr, FALSO, nullptr, FALSO, nullptr, c.editar, nullptr,
                                                         FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                         FALSO, CIERTO, FALSO),
                  nullptr);
        expect_internal_error(c.error);
        comp_destruye(&comp);
        arr_DestruyeEstructurasConTipo(&a, nullptr);
    }
}

TEST_F(ListWithToolbar, ChecksRefuseOnlyWithASelectedRowAndZero)
{
    Panel_t* p = completa();
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Row 1 is "b". With the answer 0 both checks run and both actions are refused, so the
        // count stays at 4.
        vktest::click_cell(u, "lista", 1, 0);
        reg.respuesta = FALSO;
        u.click("borrar");
        u.click("copiar");
        EXPECT_EQ(lista_getNumFilas(lista), 4u);
        // Any answer but 0 lets the action happen.
        reg.respuesta = 2;
        u.click("copiar"); // a copy goes to the end
        // The copy gives a,b,c,d,b and leaves row 1 selected, so the delete removes the first b
        // and the result is a,c,d,b. Had the selection followed the copy, the result would be
        // a,b,c,d.
        u.click("borrar");
        EXPECT_EQ(reg.llamadas, (std::vector<std::string>{"quitar", "copiar", "copiar", "quitar"}));
        u.press_ok();
    });
    EXPECT_EQ(nombres(), "a,c,d,b");
}

TEST_F(ListWithToolbar, ClearAllAsksOnlyWhenARowIsSelected)
{
    Panel_t* p = completa();
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The answer stays 0 for the whole dialog, so the second clear can succeed only because
        // the check is not asked. The record confirms it with a single "vaciar".
        reg.respuesta = FALSO;
        vktest::click_cell(u, "lista", 0, 0);
        u.click("vaciar");
        EXPECT_EQ(lista_getNumFilas(lista), 4u);
        lista_setIndiceSeleccionado(lista, VK_NINGUNO);
        u.click("vaciar");
        EXPECT_EQ(lista_getNumFilas(lista), 0u);
        u.press_ok();
    });
    EXPECT_EQ(reg.llamadas, std::vector<std::string>{"vaciar"});
}

TEST_F(ListWithToolbar, MovesAskAboutTheRowThatGoesUpAndOnlyOneCounts)
{
    Panel_t* p = completa();
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 0, 0);
        u.click("subir"); // already first: nothing, nobody asked
        vktest::click_cell(u, "lista", 1, 0);
        // Moves b from 1 to 2, which lifts c from 2 to 1: the check is asked about row 2, then the
        // notification reports 1 to 2. The rows become a,c,b,d.
        u.click("bajar");
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), 2u);
        // Unlike the checks for delete and copy, which let 2 pass, the move check needs exactly 1.
        reg.respuesta = 2; // not 1: refused
        u.click("subir");
        // Two rows selected with a move callback: the selected index alone.
        reg.respuesta = CIERTO;
        // Adds row 3 to the selection and makes it the selected index. Only d moves, from 3 to 2,
        // giving a,c,d,b.
        vktest::click_cell(u, "lista", 3, 0, true);
        u.click("subir");
        u.press_ok();
    });
    EXPECT_EQ(reg.llamadas, (std::vector<std::string>{"subir 2", "movida 1 2", "subir 2", "subir 3", "movida 3 2"}));
    EXPECT_EQ(nombres(), "a,c,d,b");
}

TEST_F(ListWithToolbar, MoveCallbacksLockTheSortAndPlainMovesAskBeforeSorting)
{
    Panel_t* p = completa(FALSO, &rc_subir);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Leaves the rows out of alphabetical order, so a title click that sorted them would show
        // in the final comparison.
        lista_filaMover(lista, 0, 3); // b, c, d, a
        vktest::click_title(u, "lista", 0);
        u.press_ok();
    });
    EXPECT_EQ(nombres(), "b,c,d,a");

    ArrPuntero otras = crea_filas({u"z", u"y"});
    Lista_t* l = crea_lista(otras);
    // Moves are enabled here but without a callback, so a title click asks for confirmation
    // instead of being ignored.
    Panel_t* q = pnlstbt_nousar_creaListaBotonesSinDato(
        "lb", l, "", nullptr, nullptr, nullptr, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr,
        CIERTO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FALSO, CIERTO, FALSO);
    vktest::run_dialog(q, [&](vktest::User& u) {
        // The second argument is the answer given to the question: refusing keeps z,y, and
        // accepting sorts the caller's array to y,z.
        u.expect_message(vk_lista_texto(vk_texto_lista::confirmar_orden).toStdString(), false);
        vktest::click_title(u, "lista", 0);
        EXPECT_EQ(nombres(otras), "z,y");
        u.expect_message(vk_lista_texto(vk_texto_lista::confirmar_orden).toStdString(), true);
        vktest::click_title(u, "lista", 0);
        EXPECT_EQ(nombres(otras), "y,z");
        u.press_ok();
    });
    arr_DestruyeEstructurasConTipo(&otras, destruye);
}

TEST_F(ListWithToolbar, AddSelectsTheOneRowAddedAndNothingElse)
{
    struct Caso
    {
        uint32_t filas;
        qzbool respuesta;
        uint32_t seleccion;
    };
    // A callback adding two rows, or answering 0 after adding one, leaves
    // the selection on the row it was on (the rows go in above it).
    const Caso casos[] = {{1, CIERTO, 0}, {2, CIERTO, 4}, {1, FALSO, 3}};
    for (const Caso& c : casos) {
        ArrPuntero a = crea_filas({u"a", u"b", u"c"});
        Lista_t* l = crea_lista(a);
        reg.filas_a_anadir = c.filas;
        reg.respuesta = c.respuesta;
        // This creator has two places for an add callback: the first takes one that returns
        // nothing, the second, used here, one that returns an answer.
        Panel_t* p = pnlstbt_nousar_creaListaBotones(
            "lb", l, tag, nullptr, nullptr, nullptr, nullptr, &rc_anadir2, CIERTO, nullptr, FALSO, nullptr, FALSO,
            nullptr, FALSO, nullptr, FALSO, nullptr, nullptr, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, FALSO, CIERTO, FALSO, FALSO);
        vktest::run_dialog(p, [&](vktest::User& u) {
            vktest::click_cell(u, "lista", 2, 0);
            u.click("anadir");
            EXPECT_EQ(lista_getIndiceSeleccionado(l), c.seleccion) << c.filas << " " << c.respuesta;
            u.press_ok();
        });
        arr_DestruyeEstructurasConTipo(&a, destruye);
    }
    // Without callbacks a default row goes to the end and is selected.
    Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato("lb", lista = crea_lista(filas), tag, nullptr, nullptr, nullptr,
                                                        nullptr, CIERTO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO,
                                                        nullptr, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr, FALSO, CIERTO, FALSO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The fixture's four rows take indices 0 to 3, so the new one is row 4.
        u.click("anadir");
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), 4u);
        u.press_ok();
    });
    EXPECT_EQ(nombres(), "a,b,c,d,nueva");
}

TEST_F(ListWithToolbar, AnAddCallbackMayDestroyTheList)
{
    lista = crea_lista(filas);
    Panel_t* lb = pnlstbt_nousar_creaListaBotones(
        "lb", lista, tag, nullptr, nullptr, nullptr, &rc_anadir_destruye, nullptr, CIERTO, nullptr, FALSO, nullptr,
        FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, nullptr, FALSO, vk::make<int>(), &libera_dato, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, FALSO, CIERTO, FALSO, FALSO);
    // The toolbar panel sits inside another one, so that destroying it from the callback leaves
    // the dialog with a root panel and an OK button to press.
    Panel_t* raiz = panel_crea("raiz");
    panel_anadePanel(raiz, lb);
    // Set before the dialog runs, because the callback takes the component from here during the
    // click.
    reg.a_destruir = panel_getComp(lb);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        u.click("anadir");
        EXPECT_EQ(u.try_find("lista"), nullptr);
        u.press_ok();
    });
}

TEST_F(ListWithToolbar, KeypadKeysAndControlEnterPressTheirButtons)
{
    Panel_t* p = completa();
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 0, 0);
        // The keypad plus works only without Control, and Return only with it; each is first tried
        // the wrong way round and must leave the four rows alone.
        u.key("lista", Qt::Key_Plus, Qt::KeypadModifier | Qt::ControlModifier); // nothing
        u.key("lista", Qt::Key_Return);                                         // nothing
        EXPECT_EQ(lista_getNumFilas(lista), 4u);
        // Adds the default row at the end and selects it as row 4. Adding has no callback here, so
        // nothing is recorded.
        u.key("lista", Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(lista_getNumFilas(lista), 5u);
        EXPECT_EQ(lista_getIndiceSeleccionado(lista), 4u);
        // Deletes the row just added, still selected, after asking the delete check; this is the
        // "quitar" in the record.
        u.key("lista", Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_EQ(lista_getNumFilas(lista), 4u);
        vktest::click_cell(u, "lista", 2, 0);
        // Control with Return and a double click both lead to the edit callback, each with the row
        // selected at that moment: 2, then 1.
        u.key("lista", Qt::Key_Return, Qt::ControlModifier);
        vktest::double_click_cell(u, "lista", 1, 0);
        u.press_ok();
    });
    EXPECT_EQ(reg.llamadas, (std::vector<std::string>{"quitar", "editar 2 con dialogo", "editar 1 con dialogo"}));
}

// A global counter, because the double click handler is a plain function. The test that uses it
// sets it to zero first.
int dobles = 0;
void doble_propio(Evento_t*, bloque_parametros_t*)
{
    ++dobles;
}

TEST_F(ListWithToolbar, AListWithItsOwnDoubleClickKeepsIt)
{
    dobles = 0;
    lista = crea_lista(filas);
    // The list's own handler is added before the toolbar is created, so the toolbar finds it
    // already there and does not attach its edit action to the double click.
    lista_anadeReceptorDobleClick(lista, rcpitsel_creaConDato(0, &doble_propio, nullptr));
    Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato("lb", lista, tag, nullptr, nullptr, nullptr, nullptr, FALSO,
                                                        nullptr, FALSO, nullptr, FALSO, &rc_editar_sin, CIERTO, nullptr,
                                                        FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, FALSO, CIERTO, CIERTO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::double_click_cell(u, "lista", 1, 0);
        u.press_ok();
    });
    // The handler ran once and the edit callback not at all, although an edit button was asked
    // for.
    EXPECT_EQ(dobles, 1);
    EXPECT_TRUE(reg.llamadas.empty());
}

TEST_F(ListWithToolbar, TheContextMenuOffersEditCopyAndDelete)
{
    Panel_t* p = completa();
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 1, 0);
        // The caller owns the returned menu and deletes it below, after the chosen action has run.
        QMenu* menu = vk_lista_menu_contextual(lista, nullptr);
        std::vector<std::string> textos;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                textos.push_back(a->text().toStdString());
        EXPECT_EQ(textos, (std::vector<std::string>{"Edit", "Copy", "Delete"}));
        // Triggering the action takes the same path as a person's choice: with the default answer
        // 1 the delete check agrees and the four rows become three.
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Delete"))
                a->trigger();
        delete menu;
        EXPECT_EQ(lista_getNumFilas(lista), 3u);
        u.press_ok();
    });
}

TEST_F(ListWithToolbar, ADisabledToolbarDoesNothingByKeyOrClick)
{
    lista = crea_lista(filas);
    // The last argument but one is FALSO here and CIERTO for the other toolbars of this kind; it
    // is what disables the toolbar. Add and delete are both requested, so their keys would act if
    // it were enabled.
    Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato("lb", lista, tag, nullptr, nullptr, nullptr, nullptr, CIERTO,
                                                        &rc_borrar_sin, CIERTO, nullptr, FALSO, nullptr, FALSO, nullptr,
                                                        FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, FALSO, FALSO, FALSO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 0, 0);
        u.key("lista", Qt::Key_Plus, Qt::KeypadModifier);
        u.key("lista", Qt::Key_Minus, Qt::KeypadModifier);
        u.press_ok();
    });
    EXPECT_EQ(nombres(), "a,b,c,d");
    // Not even the delete check was asked: a disabled toolbar ignores the key before reaching the
    // callbacks.
    EXPECT_TRUE(reg.llamadas.empty());
}

// The clipboard.

std::u16string portapapeles()
{
    // Lines are joined with "|" to compare them as one string; the texts are copied into it before
    // the array is destroyed.
    std::u16string s;
    ArrCADENA_u lineas = portapapeles_lineas_texto_unicode();
    for (uint32_t i = 0; i < arr_NumElemsCADENA_u(lineas); ++i)
        s += (i > 0 ? u"|" : u"") + std::u16string(arr_GetCADENA_u(lineas, i));
    arr_DestruyeCADENA_u(&lineas);
    return s;
}

TEST_F(ListWithToolbar, RowsGoToTheClipboardAsTabSeparatedLinesAndComeBack)
{
    // A TAB inside a field is written unchanged and splits it on the way back.
    auto* b = static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 1));
    widestr_nousar_destruye(&b->nota, "test", __LINE__);
    b->nota = widestr_nousar_copia(u"x\ty", "test", __LINE__);
    Panel_t* p = completa(CIERTO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Nothing is selected yet, so the first click gives only this message.
        u.expect_message("No elements from the list have been selected");
        u.click("copiar_linea_actual");
        vktest::click_cell(u, "lista", 1, 0);
        u.click("copiar_linea_actual");
        EXPECT_EQ(portapapeles(), u"b\tx\ty");
        u.click("copiar_todo");
        // Rows without a note end in a TAB, because a_campos writes both fields for every row.
        EXPECT_EQ(portapapeles(), u"a\t|b\tx\ty|c\t|d\t");
        // Pasted after the selection, in the clipboard's order; the third
        // field of b's line is dropped by the caller's function.
        u.click("pegar_a_continuacion");
        u.press_ok();
    });
    // The pasted rows follow row 1. The second b came back as b, x, y and kept "x" as its note,
    // while the original still holds "x", TAB, "y".
    EXPECT_EQ(nombres(), "a,b/x\ty,a,b/x,c,d,c,d");
}

TEST_F(ListWithToolbar, PasteAndUpdateTakeAnyClipboardText)
{
    struct Caso
    {
        std::u16string texto;
        bool seleccion;
        const char* pegado;
        const char* actualizado;
    };
    // Paste starts after the selected row and update starts on it: with row 1 selected, "x" gives
    // a,b,x,c,d or a,x,c,d. Without a selection both start at row 0. A line break at the end adds
    // no extra row, but a line made only of TABs still counts as a row with empty texts.
    const Caso casos[] = {
        {u"", true, "a,b,c,d", "a,b,c,d"},
        {u"p\tq\r\nr\n", false, "p/q,r,a,b,c,d", "p/q,r,c,d"},
        {u"\t\t\n\tz\n", true, "a,b,,/z,c,d", "a,,/z,d"},
        {u"x", true, "a,b,x,c,d", "a,x,c,d"},
    };
    for (const Caso& c : casos) {
        // Paste and update each change the array they work on, so every case needs two equal sets
        // of rows.
        ArrPuntero a = crea_filas({u"a", u"b", u"c", u"d"});
        ArrPuntero b = crea_filas({u"a", u"b", u"c", u"d"});
        for (ArrPuntero arr : {a, b}) {
            Lista_t* l = crea_lista(arr);
            Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato(
                "lb", l, tag, &a_campos, &de_campos, &actualiza_fila, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO,
                nullptr, FALSO, nullptr, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                FALSO, CIERTO, FALSO);
            portapapeles_set_texto_unicode(c.texto.c_str());
            vktest::run_dialog(p, [&](vktest::User& u) {
                if (c.seleccion)
                    vktest::click_cell(u, "lista", 1, 0);
                // The first array is for paste and the second for update; everything else is the
                // same for both.
                u.click(arr == a ? "pegar_a_continuacion" : "actualizar_a_continuacion");
                u.press_ok();
            });
        }
        EXPECT_EQ(nombres(a), c.pegado) << vktest::utf8(c.texto.c_str());
        EXPECT_EQ(nombres(b), c.actualizado) << vktest::utf8(c.texto.c_str());
        arr_DestruyeEstructurasConTipo(&a, destruye);
        arr_DestruyeEstructurasConTipo(&b, destruye);
    }
}

TEST_F(ListWithToolbar, HugePastesGoToTheEndAndUpdateDropsLinesPastTheLastRow)
{
    std::u16string texto;
    // The lines go round 0, 1 and 2 TABs, so they have one, two or three fields and exercise both
    // missing and surplus ones.
    for (int i = 0; i < 10000; ++i)
        texto += u"f" + std::u16string(i % 3, u'\t') + u"\n";
    portapapeles_set_texto_unicode(texto.c_str());
    Panel_t* p = completa(CIERTO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.click("pegar_al_final");
        EXPECT_EQ(lista_getNumFilas(lista), 10004u);
        vktest::click_cell(u, "lista", 0, 0);
        portapapeles_set_texto_unicode(u"u1\nu2\nu3\nu4\nu5");
        // Moves the selection away from row 0 to the last row but one. Of the five lines, u1 goes
        // to row 10002 and u2 to 10003; the other three have no row left and are dropped, so the
        // count stays at 10004.
        lista_setIndiceSeleccionado(lista, 10002);
        u.click("actualizar_a_continuacion");
        EXPECT_EQ(lista_getNumFilas(lista), 10004u);
        u.press_ok();
    });
    EXPECT_EQ(vktest::utf8(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 10003))->nombre), "u2");
    // Row 0 was clicked earlier but must stay unchanged, as the update follows the selection set
    // later.
    EXPECT_EQ(vktest::utf8(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 0))->nombre), "a");
}

TEST_F(ListWithToolbar, CopyingAllFromAnEmptyListSaysSoAndLeavesTheClipboard)
{
    // Must come before completa(), which builds the list from filas. The new empty array is then
    // released by TearDown like any other.
    arr_DestruyeEstructurasConTipo(&filas, destruye);
    filas = crea_filas({});
    portapapeles_set_texto_unicode(u"antes");
    Panel_t* p = completa(CIERTO);
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.expect_message("The list is empty");
        u.click("copiar_todo");
        u.press_ok();
    });
    EXPECT_EQ(portapapeles(), u"antes");
}

// The element type is "char*", so each array entry is the address of a cell that holds the text
// pointer. Cell and text are allocated separately.
ArrPuntero textos_ansi(std::initializer_list<const char*> textos)
{
    ArrPuntero a = arr_CreaPunteroConTipo(0, "char*");
    for (const char* t : textos) {
        auto** fila = static_cast<char**>(qzarspy_nousar_malloc(sizeof(char*)));
        *fila = cad_copia_cadena(t);
        arr_AppendPunteroConTipo(a, fila);
    }
    return a;
}
// Frees the text first, as its pointer is in the cell, then the cell, with the same size it was
// allocated with.
void destruye_texto_ansi(void** e)
{
    qzarstr_destruye(static_cast<char**>(*e));
    qzarspy_nousar_free_pp(e, sizeof(char*));
}

TEST_F(ListWithToolbar, StringListsKeepTheFirstFieldOfEachLine)
{
    ArrPuntero a = textos_ansi({"uno", "dos"});
    Lista_t* l = nullptr;
    lista_nousar_crea("lista", a, nullptr, sizeof(char*), "char*", 200, 100, 0, nullptr, &destruye_texto_ansi, nullptr,
                      CIERTO, nullptr, &l, FALSO);
    // The offset is 0 because the element is the text pointer itself, not a structure that
    // contains one.
    lista_columnaAnade(l, lista_nousar_columnaCrea("T", "char*", 0, nullptr, vk_campo::texto, FALSO, CIERTO));
    Panel_t* p = pnlstbt_nousar_creaListaCadenasBotonesSinDato(
        "lb", l, CIERTO, CIERTO, CIERTO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO,
        nullptr, nullptr, nullptr, nullptr, FALSO, CIERTO, FALSO);
    // Three lines: the first keeps only "tres", the empty one becomes a row with an empty text,
    // and the last checks that a non-ASCII letter survives the way into a char* text and back.
    portapapeles_set_texto_unicode(u"tres\tx\ty\n\nñu");
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.click("pegar_al_final");
        // Clicked after the paste, so that the update below starts at row 0 and turns "uno" into
        // "UNO".
        vktest::click_cell(u, "lista", 0, 0);
        u.click("copiar_todo");
        EXPECT_EQ(portapapeles(), u"uno|dos|tres||ñu");
        portapapeles_set_texto_unicode(u"UNO\tz");
        u.click("actualizar_a_continuacion");
        u.press_ok();
    });
    std::string s;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(a); ++i)
        s += std::string(i > 0 ? "," : "") + *static_cast<char**>(arr_GetPunteroConTipo(a, i));
    EXPECT_EQ(s, "UNO,dos,tres,,ñu");
    arr_DestruyeEstructurasConTipo(&a, destruye_texto_ansi);
}

TEST_F(ListWithToolbar, SynchronisedListsShareOneToolbarAndMoveTogether)
{
    filas_der = crea_filas({u"1", u"2", u"3", u"4"});
    lista = crea_lista(filas);
    Lista_t* der = crea_lista(filas_der, "derecha");
    // The two lists share one toolbar, whose actions act on both. Pasted text goes to the left
    // list only; the right one gets default rows at the same positions so the lengths stay equal.
    Panel_t* p = pnlstbt_nousar_creaListasSincronizadas("lb", lista, der, tag, &a_campos, &de_campos, nullptr, nullptr,
                                                        nullptr, CIERTO, nullptr, CIERTO, nullptr, FALSO, &rc_editar,
                                                        CIERTO, nullptr, CIERTO, nullptr, nullptr, nullptr);
    portapapeles_set_texto_unicode(u"p\nq");
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_NE(u.try_find("divisor"), nullptr);
        vktest::click_cell(u, "lista", 1, 0);
        // Left becomes a,b,p,q,c,d and right 1,2,nueva,nueva,3,4.
        u.click("pegar_a_continuacion");
        EXPECT_EQ(lista_getNumFilas(der), 6u);
        // Two rows down together; up, only the selected one.
        vktest::click_cell(u, "lista", 0, 0);
        vktest::click_cell(u, "lista", 1, 0, true);
        // Both selected rows go down by one, giving p,a,b,q,c,d and nueva,1,2,nueva,3,4, so row 2
        // on the right is now "2".
        u.click("bajar");
        EXPECT_EQ(vktest::cell_text(u, "derecha", 2, 0), "2");
        vktest::click_cell(u, "lista", 4, 0);
        vktest::click_cell(u, "lista", 5, 0, true);
        // Rows 4 and 5 are selected, but only the selected index, 5, goes up: d passes c on the
        // left and 4 passes 3 on the right. The add that follows puts a default row at the end of
        // both lists.
        u.click("subir");
        u.click("anadir");
        u.press_ok();
    });
    EXPECT_EQ(nombres(), "p,a,b,q,d,c,nueva");
    EXPECT_EQ(nombres(filas_der), "nueva,1,2,nueva,4,3,nueva");
}

} // namespace

namespace {

// Clipboards made from copied rows and then damaged: stray bytes, cut lines,
// runs repeated far past any row. Every paste and update takes them.
TEST_F(ListWithToolbar, MutatedClipboardsPasteAndUpdateWithoutHarm)
{
    // The starting text mixes both kinds of line break, an empty note and an empty name, so that
    // the damage spreads from several valid shapes.
    const std::string copiado = "a\tuno\r\nb\tdos\r\nc\t\r\n\td\n";
    const std::vector<uint8_t> bytes(copiado.begin(), copiado.end());
    ArrPuntero a = crea_filas({u"a", u"b", u"c", u"d"});
    Lista_t* l = crea_lista(a);
    Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato("lb", l, tag, &a_campos, &de_campos, &actualiza_fila, nullptr,
                                                        FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, FALSO, nullptr,
                                                        FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                        nullptr, nullptr, FALSO, CIERTO, FALSO);
    // All rounds run on the same list, so each one meets the rows that the earlier ones left
    // behind.
    vktest::run_dialog(p, [&](vktest::User& u) {
        vktest::click_cell(u, "lista", 0, 0);
        for (uint32_t i = 0; i < 120; ++i) {
            // The round number selects the mutation, so a failing round can be run again by its
            // number.
            const std::vector<uint8_t> m = vktest::mutate(bytes, i);
            const QString texto =
                QString::fromUtf8(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
            // Damaged bytes may not be valid UTF-8; QString::fromUtf8 replaces those it cannot
            // decode. The pointer from utf16() belongs to texto, which therefore has to live until
            // the clipboard has been set.
            portapapeles_set_texto_unicode(reinterpret_cast<const WCHAR*>(texto.utf16()));
            // Even rounds paste and odd ones update, 60 of each.
            u.click(i % 2 == 0 ? "pegar_a_continuacion" : "actualizar_a_continuacion");
        }
        u.press_ok();
    });
    // The content is unpredictable, so only growth is checked: update adds no rows, and more than
    // the initial four means that some paste got through.
    EXPECT_GT(arr_NumElemsPuntero(a), 4u);
    arr_DestruyeEstructurasConTipo(&a, destruye);
}

} // namespace
