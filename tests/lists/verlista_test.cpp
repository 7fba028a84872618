// The list viewer, the clear-list button, associated-data records and the
// common receivers of lists.
#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/btaccnlst.h"
#include "vormika/ebadtaso.h"
#include "vormika/rcpcomun.h"
#include "vormika/verlista.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"
#include "support/memory.h"

#include <cstddef>

namespace {

// Row record for the list tests, holding one heap string. filas_de allocates the rows, columna
// shows the string through its offset in the struct, and destruye frees string and record, so a
// new field has to be handled in both filas_de and destruye.
struct fila_t
{
    char* ref;
};
// Type name given to the row array, the column and the list alike, so all three describe the same
// record.
constexpr const char* tag = "fila_t";

// Builds an array with one new row per string, in the order given; an empty list gives an empty
// array. The caller owns the result and frees it with arr_DestruyeEstructurasConTipo and destruye.
ArrPuntero filas_de(std::initializer_list<const char*> refs)
{
    ArrPuntero a = arr_CreaPunteroConTipo(0, tag);
    for (const char* r : refs) {
        auto* f = vk::make<fila_t>();
        // The row needs a heap copy because destruye frees ref, which would be invalid on a string
        // literal.
        f->ref = cad_copia_cadena(r);
        arr_AppendPunteroConTipo(a, f);
    }
    return a;
}
// Receives the address of the pointer to the row. The string goes first, since ref can't be
// reached once the record is freed.
void destruye(void** e)
{
    qzarstr_destruye(&static_cast<fila_t*>(*e)->ref);
    vk::destroy(reinterpret_cast<fila_t**>(e));
}
// Makes a new column on each call. The tests hand it to one viewer or list and don't free it
// themselves.
Columna_t* columna()
{
    return lista_nousar_columnaCrea("Ref", tag, offsetof(fila_t, ref), nullptr, vk_campo::texto, FALSO, CIERTO);
}

using Viewer = vktest::Fixture;

TEST_F(Viewer, GivesThePickedRowOfTheSortedArray)
{
    ArrPuntero filas = filas_de({"c", "a", "d", "b"});
    struct Caso
    {
        // Row selected at the start, as an index into the array before it is sorted.
        uint32_t inicial;
        int doble_click; // -1: OK
        // Index into the array after sorting, which here runs a, b, c, d.
        uint32_t esperado;
    };
    // Initial row 0 ("c") is row 2 once sorted; double click on row 3 is "d".
    const Caso casos[] = {{0, -1, 2}, {0, 3, 3}, {VK_NINGUNO, -1, VK_NINGUNO}};
    // The cases share one array and the first launch sorts it in place, so "c" is at index 0 just
    // for the first case. The second starts from an already sorted array, where row 3 is "d".
    for (const Caso& c : casos) {
        // A new viewer is needed on each pass, because launching it uses it up and sets v to null.
        verlista_t* v = verlista_creaInterno("lista", filas, tag, 200, 150, c.inicial);
        verlista_anadeColumna(v, columna(), CIERTO);
        vktest::expect_dialog([&](vktest::User& u) {
            if (c.doble_click >= 0)
                vktest::double_click_cell(u, "lista", c.doble_click, 0);
            else
                u.press_ok();
        });
        // Without a double click the initial row is followed through the sort: "c" goes from 0 to
        // 2. Starting with no row and pressing OK gives VK_NINGUNO.
        EXPECT_EQ(verlista_lanzaDialogoDeVerLista(nullptr, "ver", "Refs", &v), c.esperado);
        EXPECT_EQ(v, nullptr);
        // The viewer sorts the caller's own array, which is why the returned index can be used on
        // it directly.
        EXPECT_STREQ(static_cast<fila_t*>(arr_GetPunteroConTipo(filas, 0))->ref, "a");
    }
    // The rows outlive the viewers and stay the test's to free.
    arr_DestruyeEstructurasConTipo(&filas, destruye);
}

// Not accepting gives back the index handed in, even when the sort moved
// that row: initial row 3 ("a") of c, d, b, a sorts to the top.
TEST_F(Viewer, LeavingWithoutOkGivesBackTheInitialIndexAsGiven)
{
    for (void (vktest::User::*deja)() :
         {&vktest::User::press_cancel, &vktest::User::press_escape, &vktest::User::close_window}) {
        // Built again for each way of leaving: the launch sorts in place, so on a reused array
        // index 3 would hold "d" instead of "a".
        ArrPuntero filas = filas_de({"c", "d", "b", "a"});
        verlista_t* v = verlista_creaInterno("lista", filas, tag, 200, 150, 3);
        verlista_anadeColumna(v, columna(), CIERTO);
        vktest::expect_dialog([&](vktest::User& u) {
            EXPECT_EQ(lista_getIndiceSeleccionado(lista_getLista(u.find("lista"))), 0u) << "the sort moved it";
            // Moves the selection to row 1, so the final 3 can come neither from the current
            // selection (1) nor from the sorted place of "a" (0).
            vktest::click_cell(u, "lista", 1, 0);
            EXPECT_EQ(lista_getIndiceSeleccionado(lista_getLista(u.find("lista"))), 1u);
            (u.*deja)();
        });
        EXPECT_EQ(verlista_lanzaDialogoDeVerLista(nullptr, "ver", "Refs", &v), 3u);
        arr_DestruyeEstructurasConTipo(&filas, destruye);
    }
}

TEST_F(Viewer, WithoutASortColumnIsAnInternalError)
{
    ArrPuntero filas = filas_de({"a"});
    verlista_t* v = verlista_creaInterno("lista", filas, tag, 200, 150, 0);
    // FALSO adds the column without making it the sort column, the one difference from the viewers
    // above.
    verlista_anadeColumna(v, columna(), FALSO);
    EXPECT_EQ(verlista_lanzaDialogoDeVerLista(nullptr, "ver", "Refs", &v), VK_NINGUNO);
    expect_internal_error("(verlista->columna_a_organizar) != NULL");
    arr_DestruyeEstructurasConTipo(&filas, destruye);
}

TEST_F(Viewer, TheClearListButtonEmptiesTheListOnYesOnly)
{
    ArrPuntero filas = filas_de({"a", "b"});
    Lista_t* lista = nullptr;
    Panel_t* p = panel_crea("p");
    // The list hands its pointer back through &lista, which the column and the clear button below
    // need, so it has to be created first.
    panel_anade(p, lista_nousar_crea("lista", filas, nullptr, sizeof(fila_t), tag, 200, 100, 0, nullptr, &destruye,
                                     nullptr, CIERTO, nullptr, &lista, FALSO));
    lista_columnaAnade(lista, columna());
    Componente_t* barra = toolbar_creaEx("barra", FALSO, CIERTO, 0);
    toolbar_anadeBoton(barra, btaccnlst_boton_toolbar_eliminar_todos_elementos_lista("vaciar", lista));
    panel_anade(p, barra);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The answer is set up before the click, because the click itself opens the question.
        // False answers no and both rows must stay.
        u.expect_message("Do you wish to eliminate all the elements of the list?", false);
        u.click("vaciar");
        EXPECT_EQ(lista_getNumFilas(lista), 2u);
        u.expect_message("Do you wish to eliminate all the elements of the list?", true);
        u.click("vaciar");
        EXPECT_EQ(lista_getNumFilas(lista), 0u);
        u.press_ok();
    });
    arr_DestruyeEstructurasConTipo(&filas, destruye);
}

TEST_F(Viewer, TheReferenceCheckReportsBlanksFirstThenRepeats)
{
    struct Caso
    {
        std::initializer_list<const char*> refs;
        qzbool blancos, repetidos;
        const char* aviso; // null: accepted
    };
    // "A1" and "a1" count as a repeat, so letter case is ignored. With CIERTO for blancos the
    // blank in the first row set is reported ahead of that repeat; with 2 the same rows pass the
    // blank check and the repeat is reported. An empty list is accepted with both checks on.
    const Caso casos[] = {
        {{"A1", "", "a1"}, CIERTO, CIERTO, "There cannot be blank references."},
        {{"A1", "", "a1"}, 2, CIERTO, "The reference 'A1' is repeated."},
        {{"A1", "", "b"}, 2, 2, nullptr},
        {{}, CIERTO, CIERTO, nullptr},
    };
    for (const Caso& c : casos) {
        ArrPuntero filas = filas_de(c.refs);
        Lista_t* lista = nullptr;
        Panel_t* p = panel_crea("p");
        panel_anade(p, lista_nousar_crea("lista", filas, nullptr, sizeof(fila_t), tag, 200, 100, 0, nullptr, &destruye,
                                         nullptr, CIERTO, nullptr, &lista, FALSO));
        Columna_t* col = columna();
        lista_columnaAnade(lista, col);
        // The check reads the references through col, so the column pointer is kept after it has
        // been added to the list.
        rcpcomun_append_receptor_se_puede_finalizar_lista_referencias(panel_getComp(p), lista, col, c.blancos,
                                                                      c.repetidos);
        // Lets a double click on a row accept the dialog. The reference check still applies, as
        // the refused cases show.
        rcpcomun_setReceptorDobleClickListaAceptada(lista);
        const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
            if (c.aviso != nullptr) {
                u.expect_message(c.aviso);
                vktest::double_click_cell(u, "lista", 0, 0);
                // A refused double click leaves the dialog open, so it has to be closed by
                // cancelling.
                u.press_cancel();
            } else if (lista_getNumFilas(lista) > 0) {
                vktest::double_click_cell(u, "lista", 0, 0);
            } else {
                // An empty list has no row to double click, so OK is the way to accept it.
                u.press_ok();
            }
        });
        EXPECT_EQ(r.accepted, c.aviso == nullptr);
        arr_DestruyeEstructurasConTipo(&filas, destruye);
    }
}

// Counts calls to destruye_int across the whole test, including those made through
// destruye_con_extra.
int destruidos = 0;
void destruye_int(void** e)
{
    ++destruidos;
    vk::destroy(reinterpret_cast<int**>(e));
}
// Adds 10 to the extra value so the test can see that it arrived, then counts and frees like the
// plain version.
void destruye_con_extra(void** e, void* extra)
{
    *static_cast<int*>(extra) += 10;
    destruye_int(e);
}
int compara(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

TEST_F(Viewer, AssociatedDataRecordsDestroyWhatTheyHold)
{
    destruidos = 0;
    int extra = 0;
    ArrPuntero datos = arr_CreaPunteroConTipo(0);
    ebadtaso_nousar_append_dato_asociado(datos, vk::make<int>(), &destruye_int);
    ebadtaso_nousar_append_dato_asociado_con_1extra(datos, vk::make<int>(), &extra, &destruye_con_extra);
    ArrPuntero registros = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(registros, vk::make<int>());
    // A null element must be skipped: destruye_int would count it and the total would be 7.
    arr_AppendPunteroConTipo(registros, nullptr);
    ebadtaso_nousar_append_dato_asociado_array(datos, registros, &destruye_int);
    // An array of arrays whose second inner array is null.
    ArrPuntero arrays = arr_CreaPunteroConTipo(0);
    for (int i = 0; i < 3; ++i) {
        ArrPuntero interior = nullptr;
        if (i != 1) {
            interior = arr_CreaPunteroConTipo(0);
            arr_AppendPunteroConTipo(interior, vk::make<int>());
        }
        arr_AppendPunteroConTipo(arrays, interior);
    }
    ebadtaso_nousar_append_dato_asociado_array_array(datos, arrays, &destruye_int);
    // Without a destroy function the array goes, its elements stay.
    int* suelto = vk::make<int>();
    ArrPuntero sin_destructor = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(sin_destructor, suelto);
    ebadtaso_nousar_append_dato_asociado_array(datos, sin_destructor, nullptr);
    // Holds plain numbers and takes no destroy function, so it adds nothing to the count.
    ebadtaso_append_dato_asociado_ArrULong(datos, arr_CreaULong(3));
    ApunOrde ordenado = apunorde_nousar_crea(&compara, &destruye_int);
    apunorde_nousar_inserta(ordenado, vk::make<int>());
    ebadtaso_nousar_append_dato_asociado_apunorde(datos, ordenado);
    // Destroying the array runs ebadtaso_destruye on each record, which in turn frees what the
    // record holds.
    arr_DestruyeEstructurasConTipo(&datos, reinterpret_cast<vk_func_destruye_elemento_t>(&ebadtaso_destruye));
    // One plain datum, one with the extra, one non-null record, two from the inner arrays and one
    // from the ordered set make 6. The array without a destroy function adds none.
    EXPECT_EQ(destruidos, 6);
    EXPECT_EQ(extra, 10);
    // Its array is gone but the element was left alone, so the test still has to free it.
    vk::destroy(&suelto);

    // A datum without its destroy function is reported, and left alone.
    datos = arr_CreaPunteroConTipo(0);
    int* dato = vk::make<int>();
    ebadtaso_nousar_append_dato_asociado(datos, dato, nullptr);
    arr_DestruyeEstructurasConTipo(&datos, reinterpret_cast<vk_func_destruye_elemento_t>(&ebadtaso_destruye));
    expect_internal_error("func_destruye_dato_asociado_con_1extra) != NULL");
    vk::destroy(&dato);
}

} // namespace
