// The life cycle of panels: optional sections, cancellable copies of items and
// arrays, dynamic panels, redisposition blocks and change notification.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"
#include "support/memory.h"

#include "vormika/pndatcan.h"
#include "vormika/pnlactua.h"
#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

#include <vector>

namespace {

using vktest::run_dialog;
using vktest::User;

// A record of the caller's own type.
struct Planta
{
    // The tests tell an original from an edited copy by this one number: records start at 3 or 4
    // and the user types 8, so the final value shows which record survived.
    uint32_t altura = 0;
};

} // namespace

// Placed at file scope, between two stretches of the unnamed namespace. The array tests depend on
// it: they pass vk::type_tag<Planta>::value when they create an array of Planta pointers.
VK_TYPE_TAG(Planta);

namespace {

class PanelLifeCycle : public vktest::Fixture
{
};

enum class Fin { ok, cancel };

// Ends the dialog by one of its two exits, so that a loop over Fin can run the same typing twice
// and differ only in the last key.
void finish(User& user, Fin fin)
{
    if (fin == Fin::ok)
        user.press_ok();
    else
        user.press_cancel();
}

// The record comes from vk::make, so whoever ends up owning it must release it with vk::destroy,
// directly or through destruye_planta.
Planta* nueva_planta(uint32_t altura)
{
    auto* planta = vk::make<Planta>();
    planta->altura = altura;
    return planta;
}

// Builds a separate allocation, never an alias, so edits to the result cannot reach the source.
// The void signature is the one the cancellable functions take as their copy function.
void* copia_planta(const void* planta)
{
    return nueva_planta(static_cast<const Planta*>(planta)->altura);
}

// Counterpart of copia_planta. It receives the address of the pointer because vk::destroy works on
// a Planta**, and the cast restores the type that the generic signature drops.
void destruye_planta(void** planta)
{
    vk::destroy(reinterpret_cast<Planta**>(planta));
}

// Overwrites the fields of an existing record and leaves its address alone. That lets a record be
// updated where it stands, even one on the stack; a new field in Planta would have to be copied
// here too.
void modifica_planta(void* planta, const void* copia)
{
    static_cast<Planta*>(planta)->altura = static_cast<const Planta*>(copia)->altura;
}

// A panel "datos" with an edit "altura" bound to the record, hidden when
// `visible` is false.
Panel_t* panel_altura(Planta* planta, bool visible = true)
{
    // The edit below is bound to the address of planta->altura, so the record must live at least
    // as long as the panel. Accepting the panel writes the number there, within 0 to 1000.
    Panel_t* panel = panel_crea("datos");
    Componente_t* edit =
        editulon_getComp(nousar_editulon_crea_u("altura", &planta->altura, 0, 1000, 1, VK_SIN_UNIDAD, u"Height", 5));
    panel_anade(panel, edit);
    // Hiding comes after the edit is in the panel, so the component is still present and bound.
    // The tests use this to get a panel that holds data but offers the user nothing to edit.
    if (!visible)
        comp_setVisible(edit, FALSO);
    return panel;
}

// pnpanel_hay_panel takes the pointer by address because it may consume the panel. With a visible
// edit the panel stays with the caller; without one it is accepted, destroyed and the pointer set
// to null.
TEST_F(PanelLifeCycle, APanelWithoutAVisibleEditIsAcceptedAndDropped)
{
    Panel_t* nada = nullptr;
    EXPECT_EQ(pnpanel_hay_panel(&nada), FALSO);

    Planta planta{3};
    Panel_t* visible = panel_altura(&planta);
    EXPECT_EQ(pnpanel_hay_panel(&visible), CIERTO);
    ASSERT_NE(visible, nullptr);
    pnpanel_destruye_panel(&visible);
    EXPECT_EQ(visible, nullptr);

    // A hidden check still writes what it holds, and the accept receivers run.
    qzbool marca = FALSO;
    qzbool aceptado = FALSO;
    Panel_t* oculto = panel_crea("oculto");
    Componente_t* check = nousar_check_crea_u("marca", u"Mark", &marca);
    comp_setMarcado(check, CIERTO);
    comp_setVisible(check, FALSO);
    panel_anade(oculto, check);
    // A nested panel with no components adds no visible edit either, so the answer for the outer
    // panel must still be FALSO.
    panel_anadePanel(oculto, panel_crea("sin_edicion"));
    rcpcomun_setPanelAceptado(oculto, &aceptado);
    EXPECT_EQ(pnpanel_hay_panel(&oculto), FALSO);
    EXPECT_EQ(oculto, nullptr);
    EXPECT_EQ(marca, CIERTO);
    EXPECT_EQ(aceptado, CIERTO);

    // A null address is a caller's error and is reported, whereas the address of a null pointer,
    // tried at the top, is an ordinary "no panel". Destroying is stricter: it reports both.
    EXPECT_EQ(pnpanel_hay_panel(nullptr), FALSO);
    expect_internal_error("(panel) != NULL");
    pnpanel_destruye_panel(nullptr);
    expect_internal_error("(panel) != NULL");
    pnpanel_destruye_panel(&nada);
    expect_internal_error("(*panel) != NULL");
}

// The start call gives a copy, the panel edits the copy, and the end call ties both to the panel.
// Typing 8 over 3 must leave 8 behind after OK and the untouched record after Cancel.
TEST_F(PanelLifeCycle, AnItemCopyReplacesTheItemOnlyOnOk)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        Planta* planta = nueva_planta(3);
        // Kept so that the Cancel branch can check the pointer itself as well as the value: a
        // cancelled edit must not swap in an equal record.
        Planta* original = planta;
        auto* copia = static_cast<Planta*>(
            pnpanel_nousar_inicio_panel_cancelable(reinterpret_cast<void**>(&planta), &copia_planta));
        ASSERT_NE(copia, planta);
        Panel_t* panel = panel_altura(copia);
        pnpanel_nousar_fin_panel_cancelable(&panel, reinterpret_cast<void**>(&planta), copia, &copia_planta,
                                            &destruye_planta);
        run_dialog(panel, [&](User& user) {
            user.type("altura", "8");
            finish(user, fin);
        });
        if (fin == Fin::ok) {
            // After OK only the value is checked. The item was handed over by address, so planta
            // may now point to a different record and original must not be read.
            EXPECT_EQ(planta->altura, 8u);
        } else {
            EXPECT_EQ(planta, original);
            EXPECT_EQ(planta->altura, 3u);
        }
        // Whichever record planta points to at the end belongs to the test. The working copy is
        // not freed here, as the panel disposes of it.
        vk::destroy(&planta);
    }
}

TEST_F(PanelLifeCycle, AnInPlaceCopyModifiesTheItemOnlyOnOk)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        // The record is on the stack, so it can be neither replaced nor freed. OK has to go
        // through modifica_planta, which changes its contents only.
        Planta planta{3};
        void* copia = nullptr;
        EXPECT_EQ(pndatcan_nousar_inicio_panel_dato_cancelable(&planta, &copia_planta, &copia), copia);
        Panel_t* panel = panel_altura(static_cast<Planta*>(copia));
        pndatcan_nousar_fin_panel_dato_cancelable(&panel, &planta, copia, &modifica_planta, &destruye_planta);
        run_dialog(panel, [&](User& user) {
            user.type("altura", "8");
            // Typing alone must not touch the original. The 8 reaches it when the dialog is
            // accepted, not while it is open.
            EXPECT_EQ(planta.altura, 3u);
            finish(user, fin);
        });
        EXPECT_EQ(planta.altura, fin == Fin::ok ? 8u : 3u);
    }
}

TEST_F(PanelLifeCycle, AnArrayCopyRefillsTheSameArrayOnlyOnOk)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        ArrPuntero plantas = arr_CreaPunteroConTipo(0, vk::type_tag<Planta>::value);
        arr_AppendPunteroConTipo(plantas, nueva_planta(3));
        arr_AppendPunteroConTipo(plantas, nueva_planta(4));
        // Remembered to recognise the first record later: the copy must hold a different pointer,
        // and after Cancel the array must still hold exactly this one.
        void* primera = arr_GetPunteroConTipo(plantas, 0);
        ArrPuntero copia = pnpanel_nousar_inicio_panel_ArrST_cancelable(plantas, &copia_planta);
        ASSERT_NE(arr_GetPunteroConTipo(copia, 0), primera);
        // Only element 0 is bound to the edit. Element 1 is the control: it must read 4 after both
        // exits, which also shows that refilling keeps the order.
        Panel_t* panel = panel_altura(static_cast<Planta*>(arr_GetPunteroConTipo(copia, 0)));
        pnpanel_nousar_fin_panel_ArrST_cancelable(&panel, plantas, copia, &copia_planta, &destruye_planta);
        run_dialog(panel, [&](User& user) {
            user.type("altura", "8");
            finish(user, fin);
        });
        // The same handle; the edited copy's elements died with the panel, so
        // any element shared with it would fail here or in the leak check.
        ASSERT_EQ(arr_NumElemsPuntero(plantas), 2u);
        EXPECT_EQ(static_cast<Planta*>(arr_GetPunteroConTipo(plantas, 0))->altura, fin == Fin::ok ? 8u : 3u);
        EXPECT_EQ(static_cast<Planta*>(arr_GetPunteroConTipo(plantas, 1))->altura, 4u);
        if (fin == Fin::cancel) {
            EXPECT_EQ(arr_GetPunteroConTipo(plantas, 0), primera);
        }
        arr_DestruyeEstructurasConTipo(&plantas, &destruye_planta);
    }
}

// Without a copy function the working array shares the caller's records:
// nothing is destroyed twice, and a record the edit removed goes on OK.
TEST_F(PanelLifeCycle, AnArrayCopyThatSharesItsRecordsFreesEachOnce)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        ArrPuntero plantas = arr_CreaPunteroConTipo(0, vk::type_tag<Planta>::value);
        arr_AppendPunteroConTipo(plantas, nueva_planta(3));
        arr_AppendPunteroConTipo(plantas, nueva_planta(4));
        ArrPuntero copia = pnpanel_nousar_inicio_panel_ArrST_cancelable(plantas, nullptr);
        // With no copy function the two arrays are distinct but point to the same records, so the
        // end call must also be given a null copy function.
        ASSERT_EQ(arr_GetPunteroConTipo(copia, 0), arr_GetPunteroConTipo(plantas, 0));
        // Removes the second record from the working array alone. On OK the caller's array shrinks
        // from 2 to 1 and the dropped record is destroyed; on Cancel both records remain.
        arr_BorrarPuntero(copia, 1);
        Panel_t* panel = panel_altura(static_cast<Planta*>(arr_GetPunteroConTipo(copia, 0)));
        pnpanel_nousar_fin_panel_ArrST_cancelable(&panel, plantas, copia, nullptr, &destruye_planta);
        run_dialog(panel, [&](User& user) {
            user.type("altura", "8");
            finish(user, fin);
        });
        ASSERT_EQ(arr_NumElemsPuntero(plantas), fin == Fin::ok ? 1u : 2u);
        // The edit is bound to the shared record itself, yet Cancel leaves 3 there, because the
        // typed 8 is written only when the panel is accepted.
        EXPECT_EQ(static_cast<Planta*>(arr_GetPunteroConTipo(plantas, 0))->altura, fin == Fin::ok ? 8u : 3u);
        arr_DestruyeEstructurasConTipo(&plantas, &destruye_planta);
    }
}

// Without a visible edit the copy dies at once, although the panel's data
// were accepted into it; the caller's item, in-place item and array are left
// as they were.
TEST_F(PanelLifeCycle, CopiesOverAPanelWithoutAVisibleEditDieAtOnce)
{
    Planta* planta = nueva_planta(3);
    Planta* original = planta;
    auto* copia =
        static_cast<Planta*>(pnpanel_nousar_inicio_panel_cancelable(reinterpret_cast<void**>(&planta), &copia_planta));
    // Makes the copy differ from the original before any panel exists. If the copy were applied by
    // mistake, planta->altura would come out as 9 instead of 3.
    copia->altura = 9;
    Panel_t* panel = panel_altura(copia, false);
    pnpanel_nousar_fin_panel_cancelable(&panel, reinterpret_cast<void**>(&planta), copia, &copia_planta,
                                        &destruye_planta);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(planta, original);
    EXPECT_EQ(planta->altura, 3u);

    void* en_sitio = nullptr;
    pndatcan_nousar_inicio_panel_dato_cancelable(planta, &copia_planta, &en_sitio);
    panel = panel_altura(static_cast<Planta*>(en_sitio), false);
    pndatcan_nousar_fin_panel_dato_cancelable(&panel, planta, en_sitio, &modifica_planta, &destruye_planta);
    EXPECT_EQ(panel, nullptr);

    ArrPuntero plantas = arr_CreaPunteroConTipo(0, vk::type_tag<Planta>::value);
    // From here the array holds planta, so the call that destroys the array's records at the end
    // frees it too. A separate vk::destroy would free it twice.
    arr_AppendPunteroConTipo(plantas, planta);
    ArrPuntero copia_array = pnpanel_nousar_inicio_panel_ArrST_cancelable(plantas, &copia_planta);
    panel = panel_altura(static_cast<Planta*>(arr_GetPunteroConTipo(copia_array, 0)), false);
    pnpanel_nousar_fin_panel_ArrST_cancelable(&panel, plantas, copia_array, &copia_planta, &destruye_planta);
    EXPECT_EQ(panel, nullptr);
    EXPECT_EQ(arr_GetPunteroConTipo(plantas, 0), planta);
    EXPECT_EQ(planta->altura, 3u);
    arr_DestruyeEstructurasConTipo(&plantas, &destruye_planta);
}

TEST_F(PanelLifeCycle, CancellableEditingReportsMissingFunctions)
{
    // A stack record serves as item and, further down, as copy. A refused call must therefore
    // return before it destroys anything, since this memory was never allocated.
    Planta planta{3};
    void* item = &planta;
    EXPECT_EQ(pnpanel_nousar_inicio_panel_cancelable(nullptr, &copia_planta), nullptr);
    expect_internal_error("(item) != NULL");
    EXPECT_EQ(pnpanel_nousar_inicio_panel_cancelable(&item, nullptr), nullptr);
    expect_internal_error("(func_copia_item) != NULL");
    EXPECT_EQ(pndatcan_nousar_inicio_panel_dato_cancelable(&planta, nullptr, &item), nullptr);
    expect_internal_error("(func_copia_item) != NULL");
    EXPECT_EQ(pndatcan_nousar_inicio_panel_dato_cancelable(&planta, &copia_planta, nullptr), nullptr);
    expect_internal_error("(copia_item_edicion) != NULL");

    Panel_t* panel = panel_altura(&planta);
    pndatcan_nousar_fin_panel_dato_cancelable(&panel, &planta, &planta, nullptr, &destruye_planta);
    expect_internal_error("(func_modifica_item) != NULL");
    pndatcan_nousar_fin_panel_dato_cancelable(&panel, &planta, &planta, &modifica_planta, nullptr);
    expect_internal_error("(func_destruye_item) != NULL");
    // The refused calls left the panel with the caller, so the test still has to destroy it.
    pnpanel_destruye_panel(&panel);

    // A null item is reported when the user accepts.
    Planta* copia = nueva_planta(4);
    panel = panel_altura(copia);
    // Here the null item passes unnoticed when the panel is set up; the error appears once OK
    // tries to deliver the copy. The copy is heap memory that the panel disposes of, so the test
    // does not free it.
    pnpanel_nousar_fin_panel_cancelable(&panel, nullptr, copia, &copia_planta, &destruye_planta);
    run_dialog(panel, [](User& user) { user.press_ok(); });
    expect_internal_error("(item) != NULL");
}

// The first check is ticked and then its panel is swapped out while the dialog is open. The
// accepting variant writes CIERTO to primera at that moment; the plain one discards the tick, and
// the later OK cannot bring it back.
TEST_F(PanelLifeCycle, ADynamicPanelSwapsItsContentAcceptingTheOldOneOrNot)
{
    for (const bool aceptando : {true, false}) {
        SCOPED_TRACE(aceptando ? "accepting" : "not accepting");
        qzbool primera = FALSO;
        qzbool segunda = FALSO;
        Panel_t* dinamico = pnpanel_panel_dinamico("dinamico");
        Panel_t* viejo = panel_crea("viejo");
        panel_anade(viejo, nousar_check_crea_u("primera", u"First", &primera));
        pnpanel_cambia_panel_dinamico(dinamico, viejo);
        run_dialog(dinamico, [&](User& user) {
            user.click("primera");
            Panel_t* nuevo = panel_crea("nuevo");
            panel_anade(nuevo, nousar_check_crea_u("segunda", u"Second", &segunda));
            if (aceptando)
                pnpanel_cambia_panel_dinamico_aceptando_datos(dinamico, nuevo);
            else
                pnpanel_cambia_panel_dinamico(dinamico, nuevo);
            // The old content must be gone as soon as the swap returns, so the search uses
            // try_find, which can answer null.
            EXPECT_EQ(user.try_find("primera"), nullptr);
            user.click("segunda");
            user.press_ok();
        });
        EXPECT_EQ(primera, aceptando ? CIERTO : FALSO);
        EXPECT_EQ(segunda, CIERTO);
    }
}

// Three checks, each shown or hidden with its room.
Panel_t* panel_de_filas()
{
    Panel_t* panel = panel_crea("filas");
    for (const char* nombre : {"fila1", "fila2", "fila3"})
        panel_anade(panel, check_creaSinDato_u(nombre, u"Row"));
    return panel;
}

// Each call hides a row and asks for a new layout, so one run makes three requests. The tests
// count how many of them are carried out.
void oculta_filas(User& user)
{
    for (const char* nombre : {"fila1", "fila2", "fila3"})
        comp_set_visible_and_resize(user.find(nombre), FALSO);
}

TEST_F(PanelLifeCycle, ARedispositionBlockCostsOneReLayout)
{
    run_dialog(panel_de_filas(), [](User& user) {
        Componente_t* raiz = user.find("filas");
        uint64_t antes = comp_num_redisposiciones();
        oculta_filas(user);
        for (const char* nombre : {"fila1", "fila2", "fila3"})
            comp_set_visible_and_resize(user.find(nombre), CIERTO);
        // Outside a block each request is served on its own: three rows hidden and three shown
        // again make 6. This is the baseline for the block below.
        EXPECT_EQ(comp_num_redisposiciones() - antes, 6u);

        antes = comp_num_redisposiciones();
        pnpanel_redisp_t* redisp = pnpanel_inicio_redisp(raiz);
        oculta_filas(user);
        // While the block is open the requests are held back, so the counter stands still. Closing
        // it then performs one layout for all three.
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        pnpanel_fin_redisp(&redisp);
        EXPECT_EQ(redisp, nullptr);
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        EXPECT_FALSE(user.visible("fila2"));

        // Closing the same variable again does nothing.
        pnpanel_fin_redisp(&redisp);
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);

        // A block in which nothing asked for a re-layout costs none.
        antes = comp_num_redisposiciones();
        redisp = pnpanel_inicio_redisp(raiz);
        pnpanel_fin_redisp(&redisp);
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        user.press_ok();
    });
}

TEST_F(PanelLifeCycle, ANullTokenDoesNotResumeASuspensionItDidNotMake)
{
    run_dialog(panel_de_filas(), [](User& user) {
        // This token owns the suspension. Closing a null token in between must not lift it, so the
        // three hides that follow leave the counter unchanged until ajeno itself is closed.
        pnpanel_redisp_t* ajeno = pnpanel_inicio_redisp(user.find("filas"));
        const uint64_t antes = comp_num_redisposiciones();
        pnpanel_redisp_t* ninguno = nullptr;
        pnpanel_fin_redisp(&ninguno);
        oculta_filas(user);
        EXPECT_EQ(comp_num_redisposiciones(), antes);
        pnpanel_fin_redisp(&ajeno);
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        user.press_ok();
    });
    pnpanel_fin_redisp(nullptr);
    expect_internal_error("(redisp) != NULL");
}

struct Marca
{
    qzbool activo = FALSO;
};

void* copia_marca(const void* marca)
{
    // The assignment copies the whole structure, so a field added to Marca is carried along
    // without a change here.
    auto* nueva = vk::make<Marca>();
    *nueva = *static_cast<const Marca*>(marca);
    return nueva;
}

void destruye_marca(void** marca)
{
    vk::destroy(reinterpret_cast<Marca**>(marca));
}

// Stores the value at the moment of the call, not the pointer, because the copy changes again with
// the next click. The vector must outlive the dialog.
void anota_cambio(void* copia, std::vector<qzbool>* vistos)
{
    vistos->push_back(static_cast<Marca*>(copia)->activo);
}

TEST_F(PanelLifeCycle, ChangeNotificationRunsTheCallbackWithTheWrittenCopy)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        auto* marca = vk::make<Marca>();
        std::vector<qzbool> vistos;
        // The first argument is bound as null, and anota_cambio reads through it. The notification
        // therefore has to put the copy in its place before it runs the callback.
        callback_t* callback = vk::callback<anota_cambio>(nullptr, &vistos);
        Panel_t* panel = panel_crea("datos");
        // Must come before the check is created, since the check is bound to a field of the copy
        // returned here and not to marca.
        auto* copia = reinterpret_cast<Marca*>(pnlactua_nousar_establece_notificacion_sobre_panel(
            panel, reinterpret_cast<void**>(&marca), &copia_marca, &destruye_marca, callback));
        ASSERT_NE(copia, nullptr);
        ASSERT_NE(copia, marca);
        panel_anade(panel, nousar_check_crea_u("activo", u"Active", &copia->activo));
        rcpcomun_nousar_destruyeDatoAsociadoCallback(panel_getComp(panel), callback);
        run_dialog(panel, [&](User& user) {
            user.click("activo");
            user.click("activo");
            user.click("activo");
            EXPECT_EQ(marca->activo, FALSO);
            finish(user, fin);
        });
        // Three clicks from FALSO give CIERTO, FALSO, CIERTO, the same after OK and Cancel because
        // the callback runs during editing. The odd count leaves the copy different from the
        // original, so the next check can tell the two exits apart.
        EXPECT_EQ(vistos, (std::vector<qzbool>{CIERTO, FALSO, CIERTO}));
        EXPECT_EQ(marca->activo, fin == Fin::ok ? CIERTO : FALSO);
        vk::destroy(&marca);
    }
}

} // namespace
