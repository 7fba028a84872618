// Ready-made receivers and the records that tie data to a component.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"
#include "support/memory.h"

#include "vormika/rcpcomun.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

namespace {

using vktest::run_dialog;
using vktest::User;

// Attaches ready-made receivers to check boxes and panels, acts on them through a simulated user
// and looks at what they wrote or called. Flags, counters and seen pointers are locals handed over
// by address, so they have to outlive the dialog that run_dialog runs. The last two tests open no
// dialog: they tie data to a component, destroy it and count the destructor calls or expect the
// reported error.
class CommonReceivers : public vktest::Fixture
{
};

struct FlagCase
{
    bool aceptado; // which receiver: accepted or reviewed-cancelled
    bool ok;
    qzbool inicial;
    qzbool esperado;
};

// Where the event is not the receiver's own, the flag starts at 2 and must still be 2 afterwards.
// Starting from FALSO or CIERTO, a wrong write of that same value would go unnoticed.
const FlagCase flag_cases[] = {
    {true, true, FALSO, CIERTO},
    {true, false, 2, 2},
    {false, false, CIERTO, FALSO},
    {false, true, 2, 2},
};

TEST_F(CommonReceivers, FlagsAreWrittenOnlyByTheirOwnEvent)
{
    for (const FlagCase& c : flag_cases) {
        SCOPED_TRACE(testing::Message() << (c.aceptado ? "accepted" : "reviewed") << (c.ok ? ", ok" : ", cancel"));
        qzbool flag = c.inicial;
        Panel_t* panel = panel_crea("datos");
        panel_anade(panel, check_creaSinDato_u("marca", u"Mark"));
        if (c.aceptado)
            rcpcomun_setPanelAceptado(panel, &flag);
        else
            rcpcomun_setPanelRevisadoCancelado(panel, &flag);
        run_dialog(panel, [&](User& user) { c.ok ? user.press_ok() : user.press_cancel(); });
        EXPECT_EQ(flag, c.esperado);
    }
}

TEST_F(CommonReceivers, ANullFlagIsReportedWhenItsEventArrives)
{
    Panel_t* panel = panel_crea("datos");
    rcpcomun_setPanelAceptado(panel, nullptr);
    rcpcomun_setPanelRevisadoCancelado(panel, nullptr);
    // Attaching a null flag is silent. The report comes only once the dialog is accepted, and
    // since OK is pressed, it is the accepted receiver that speaks and not the one for cancelling.
    EXPECT_TRUE(take_internal_errors().empty());
    run_dialog(panel, [](User& user) { user.press_ok(); });
    expect_internal_error("(aceptado) != NULL");
}

TEST_F(CommonReceivers, ChangeAcceptanceWritesAtOnceAndSurvivesCancel)
{
    // The receiver is tried on the check itself and on the panel around it. In the second case the
    // change has to travel from the child up to its container.
    for (const bool en_panel : {false, true}) {
        SCOPED_TRACE(en_panel ? "panel" : "component");
        qzbool marca = FALSO;
        Panel_t* panel = panel_crea("datos");
        Componente_t* check = nousar_check_crea_u("marca", u"Mark", &marca);
        panel_anade(panel, check);
        if (en_panel)
            rcpcomun_setReceptorCambioAceptaDatosPanel(panel);
        else
            rcpcomun_setReceptorCambioAceptaDatosComp(check);
        run_dialog(panel, [&](User& user) {
            user.click("marca");
            // Checked while the dialog is still open, which shows that the value was written by
            // the click and not by closing. The check after the dialog then shows that cancelling
            // doesn't take it back.
            EXPECT_EQ(marca, CIERTO);
            user.press_cancel();
        });
        EXPECT_EQ(marca, CIERTO);
    }
}

TEST_F(CommonReceivers, EscapeNoLongerCancels)
{
    Panel_t* panel = panel_crea("datos");
    panel_anade(panel, check_creaSinDato_u("marca", u"Mark"));
    rcpcomun_set_tecla_escape_no_cancela_dialogo(panel);
    const auto result = run_dialog(panel, [](User& user) {
        // Escape has to leave the dialog open for the OK that follows. Had it cancelled, the
        // result would not be accepted.
        user.press_escape();
        user.press_ok();
    });
    EXPECT_TRUE(result.accepted);
}

void cuenta(Evento_t*, int* veces)
{
    ++*veces;
}

TEST_F(CommonReceivers, ActionsOfTheSourceNotifyTheTarget)
{
    int cambios = 0;
    Panel_t* panel = panel_crea("datos");
    Componente_t* origen = check_creaSinDato_u("origen", u"Source");
    Panel_t* destino = panel_crea("destino");
    panel_anade(panel, origen);
    panel_anadePanel(panel, destino);
    // The target is an empty panel with nothing in it to change, so each count must have been
    // passed on from the source: one click gives 1, the second gives 2.
    vk::on_event<cuenta>(panel_getComp(destino), vk_evento::cambio_datos, &cambios);
    rcpcomun_notifica_cambio(origen, panel_getComp(destino));
    run_dialog(panel, [&](User& user) {
        user.click("origen");
        EXPECT_EQ(cambios, 1);
        user.click("origen");
        EXPECT_EQ(cambios, 2);
        user.press_ok();
    });
}

void anota(int* veces)
{
    ++*veces;
}

void anota_dialogo(Dialogo_t* dialogo, Dialogo_t** visto)
{
    *visto = dialogo;
}

TEST_F(CommonReceivers, CallbackReceiversRunTheirCallbackOnEveryAction)
{
    int veces = 0;
    Dialogo_t* visto = nullptr;
    callback_t* simple = vk::callback<anota>(&veces);
    // The null first argument holds the place of the dialog, which is filled in when the callback
    // runs; the test later finds the user's dialog in visto.
    callback_t* con_dialogo = vk::callback<anota_dialogo>(nullptr, &visto);
    Panel_t* panel = panel_crea("datos");
    Componente_t* check = check_creaSinDato_u("marca", u"Mark");
    panel_anade(panel, check);
    comp_anadeReceptorAccion(check, rcpcomun_creaReceptorAccionCallback(simple));
    comp_anadeReceptorAccion(check, rcpcomun_creaReceptorAccionCallbackDialogo(con_dialogo));
    // The receivers are given the callbacks, but it is these ties that have them freed with the
    // check. Each callback is tied once, since a second tie would free it twice.
    rcpcomun_nousar_destruyeDatoAsociadoCallback(check, simple);
    rcpcomun_nousar_destruyeDatoAsociadoCallback(check, con_dialogo);
    run_dialog(panel, [&](User& user) {
        user.click("marca");
        user.click("marca");
        EXPECT_EQ(veces, 2);
        EXPECT_EQ(visto, user.dialog());
        user.press_ok();
    });
}

struct Pieza
{
    uint32_t numero = 0;
};

// The destroy functions have a fixed signature with no room for a test's own pointer, so they
// count in a variable at namespace scope. The test that reads it resets it first.
int piezas_destruidas = 0;

void destruye_pieza(void** pieza)
{
    ++piezas_destruidas;
    vk::destroy(reinterpret_cast<Pieza**>(pieza));
}

ArrPuntero piezas(uint32_t n)
{
    ArrPuntero array = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < n; ++i)
        arr_AppendPunteroConTipo(array, vk::make<Pieza>());
    return array;
}

void destruye_con_extra(void** dato, uint64_t extra)
{
    // Adding the extra value to the count shows that it arrived unchanged: an extra of 10 adds 10,
    // and the destruction of the piece adds 1 more.
    piezas_destruidas += static_cast<int>(extra);
    destruye_pieza(dato);
}

// Each tie, then the component's death; the fixture checks that every
// record, array and element was freed.
TEST_F(CommonReceivers, TiedDataDieWithTheirComponent)
{
    piezas_destruidas = 0;
    Componente_t* comp = check_creaSinDato_u("marca", u"Mark");
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, piezas(3), &destruye_pieza);
    // An array of arrays: the pieces, the two inner arrays and the outer one all have to go when
    // the component dies.
    ArrPuntero de_arrays = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(de_arrays, piezas(2));
    arr_AppendPunteroConTipo(de_arrays, piezas(1));
    rcpcomun_nousar_destruyeDatoAsociadoArrayArray(comp, de_arrays, &destruye_pieza);
    rcpcomun_nousar_destruyeDatoAsociadoBasico_1Extra(comp, vk::make<Pieza>(), 10, &destruye_con_extra);
    rcpcomun_nousar_destruyeDatoAsociadoBasico(comp, vk::make<Pieza>(), &destruye_pieza);
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, nullptr, nullptr);

    // Without a destructor the elements are left to their owner.
    ArrPuntero prestadas = piezas(2);
    // Copying without a copy function gives a second array that points to the same pieces. The
    // component may free that array but not the pieces, which still belong to prestadas.
    ArrPuntero vista = arr_CopiaEstructurasConTipo(prestadas, nullptr);
    rcpcomun_nousar_destruyeDatoAsociadoArray(comp, vista, nullptr);

    comp_destruye(&comp);
    // Three pieces from the plain array, 2 + 1 from the nested ones, 1 + 10 from the piece with an
    // extra and 1 from the basic tie make 18. The two borrowed pieces must not appear in the sum.
    EXPECT_EQ(piezas_destruidas, 3 + 3 + 1 + 10 + 1);
    // Comes after the count is checked, because it destroys the two borrowed pieces and raises the
    // counter by 2.
    arr_DestruyeEstructurasConTipo(&prestadas, &destruye_pieza);
}

TEST_F(CommonReceivers, AnExtraDatumWithoutItsFunctionIsReportedWhenTheComponentDies)
{
    // The piece lives on the stack, so nothing may try to free it; with a null destroy function
    // the component's death must end in a report.
    Pieza suelta;
    Componente_t* comp = check_creaSinDato_u("marca", u"Mark");
    rcpcomun_nousar_destruyeDatoAsociadoBasico_1Extra(comp, &suelta, 0, nullptr);
    comp_destruye(&comp);
    expect_internal_error("((*dato_asociado_destruir)->func_destruye_dato_con_1extra) != NULL");
}

} // namespace
