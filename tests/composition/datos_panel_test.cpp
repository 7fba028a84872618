// Data boxes: a person edits the box through a bound control, and the
// caller's target holds the result after OK and is untouched after Cancel.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <string>
#include <vector>

namespace {

using vktest::run_dialog;
using vktest::User;

// Binds controls to heap boxes, runs the dialog with a scripted user and compares the caller's
// target with what OK or Cancel should leave there. The path is the same in each dialog test that
// writes to a target: create the box from the target or a start value, bind a control to its valor
// or cadena, register the box's receiver on a component, run the dialog, check the target. A
// registered box belongs to its component from then on, so the tests never free it themselves. The
// other tests make and destroy boxes without a dialog, or provoke the reports for null arguments.
class DataBoxes : public vktest::Fixture
{
};

enum class Fin { ok, cancel };

// A panel "datos" holding one control.
Panel_t* panel_con(Componente_t* control)
{
    Panel_t* panel = panel_crea("datos");
    panel_anade(panel, control);
    return panel;
}

// Called as the last step of a user script, since the button ends the dialog and the controls
// cannot be used afterwards.
void finish(User& user, Fin fin)
{
    if (fin == Fin::ok)
        user.press_ok();
    else
        user.press_cancel();
}

// One run of the inverted check: the starting flag, what the check shows on opening, whether the
// user clicks it, how the dialog ends and the flag afterwards. In {FALSO, true, true, ok, CIERTO}
// the check opens ticked, the click unticks it, and OK writes the inverse of unticked, CIERTO.
struct InvertedCase
{
    qzbool flag;
    bool shown_ticked;
    bool click;
    Fin fin;
    // After Cancel this equals the starting flag exactly, even for 2, which OK would have turned
    // into FALSO.
    qzbool expected;
};

// Only CIERTO counts as true: a flag of 2 shows ticked and comes back FALSO.
const InvertedCase inverted_cases[] = {
    {CIERTO, false, false, Fin::ok, CIERTO}, {FALSO, true, false, Fin::ok, FALSO},  {2, true, false, Fin::ok, FALSO},
    {FALSO, true, true, Fin::ok, CIERTO},    {CIERTO, false, true, Fin::ok, FALSO}, {2, true, true, Fin::cancel, 2},
};

TEST_F(DataBoxes, InvertedFlagShowsTheInverseAndWritesItBackOnlyOnOk)
{
    for (const InvertedCase& c : inverted_cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << ", click " << c.click);
        // The box is given this address, so the copy must outlive the dialog; it also keeps the
        // table row unchanged.
        qzbool flag = c.flag;
        auto* caja = pnpanel_crea_datos_panel_qzbool_invertido(&flag);
        Componente_t* check = nousar_check_crea_u("oculto", u"Hidden", &caja->valor);
        pnpanel_comp_destruye_datos_panel_qzbool_invertido(check, caja);
        run_dialog(panel_con(check), [&](User& user) {
            EXPECT_EQ(user.checked("oculto"), c.shown_ticked);
            if (c.click)
                user.click("oculto");
            // The click changes only caja->valor. Were the control bound to the flag itself, this
            // check would fail before any button is pressed.
            EXPECT_EQ(flag, c.flag);
            finish(user, c.fin);
        });
        EXPECT_EQ(flag, c.expected);
    }
}

// One run of the check over two values. In {9, 7, 9, false, true, ok, 7} the target holds the "no"
// value, so the check opens unticked; the click ticks it and OK writes si, 7.
struct TwoValueCase
{
    uint32_t destino;
    // si is written for a ticked check and no for an unticked one. With both at 5 the click makes
    // no difference to the result.
    uint32_t si, no;
    bool shown_ticked;
    bool click;
    Fin fin;
    uint32_t expected;
};

// Equal values show ticked; then anything but ticked writes the "no" value.
const TwoValueCase two_value_cases[] = {
    {7, 7, 9, true, false, Fin::ok, 7},  {7, 7, 9, true, true, Fin::ok, 9},     {9, 7, 9, false, true, Fin::ok, 7},
    {9, 7, 9, false, false, Fin::ok, 9}, {7, 7, 9, true, true, Fin::cancel, 7}, {5, 5, 5, true, true, Fin::ok, 5},
};

TEST_F(DataBoxes, TwoValueEnumerationTicksForTheYesValue)
{
    for (const TwoValueCase& c : two_value_cases) {
        SCOPED_TRACE(testing::Message() << "destino " << c.destino << ", click " << c.click);
        uint32_t destino = c.destino;
        auto* caja = pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(&destino, c.si, c.no);
        Componente_t* check = nousar_check_crea_u("opcion", u"Option", &caja->valor);
        pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(check, caja);
        run_dialog(panel_con(check), [&](User& user) {
            EXPECT_EQ(user.checked("opcion"), c.shown_ticked);
            if (c.click)
                user.click("opcion");
            finish(user, c.fin);
        });
        EXPECT_EQ(destino, c.expected);
    }
}

// The target starts at 3 while the box knows only 7 and 9. Creation reports this but still returns
// a usable box, and OK then replaces the 3 with the "no" value.
TEST_F(DataBoxes, TwoValueEnumerationHoldingNeitherValueIsReportedAndStartsUnticked)
{
    uint32_t destino = 3;
    auto* caja = pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(&destino, 7, 9);
    expect_internal_error("*dato_destino == valor_no");
    // Stops the test here on null, because the next line reads through the pointer.
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(caja->valor, FALSO);
    Componente_t* check = nousar_check_crea_u("opcion", u"Option", &caja->valor);
    pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(check, caja);
    run_dialog(panel_con(check), [](User& user) {
        EXPECT_FALSE(user.checked("opcion"));
        user.press_ok();
    });
    EXPECT_EQ(destino, 9u);
}

// Both endings run with new arrays, so a value written by the OK round cannot hide a wrong write
// in the Cancel round.
TEST_F(DataBoxes, ArrayElementsAreWrittenOnlyOnOk)
{
    for (const Fin fin : {Fin::ok, Fin::cancel}) {
        SCOPED_TRACE(fin == Fin::ok ? "ok" : "cancel");
        // Elements that are not set below are expected to start as FALSO or 0; the checks after
        // the dialog depend on that.
        ArrBool marcas = arr_CreaBOOL(3);
        ArrEnum tipos = arr_CreaULong(3);
        ArrDouble longitudes = arr_CreaDouble(3);
        arr_SetULong(tipos, 1, 2);
        arr_SetDouble(longitudes, 2, 1.5);

        // Each box gets the array and an index, here 0, 1 and 2 in turn, so that mixing up
        // positions would show.
        auto* marca = pnpanel_crea_datos_panel_qzbool_de_ArrBool(marcas, 0);
        auto* tipo = pnpanel_nousar_crea_datos_panel_enum_de_ArrEnum(tipos, 1);
        auto* longitud = pnpanel_crea_datos_panel_double_de_ArrDouble(longitudes, 2);
        const uint32_t tipo_inicial = tipo->valor;
        const double longitud_inicial = longitud->valor;
        EXPECT_EQ(tipo_inicial, 2u);
        EXPECT_EQ(longitud_inicial, 1.5);

        Panel_t* panel = panel_crea("datos");
        Componente_t* check = nousar_check_crea_u("marca", u"Mark", &marca->valor);
        Componente_t* edit_tipo =
            editulon_getComp(nousar_editulon_crea_u("tipo", &tipo->valor, 0, 10, 1, VK_SIN_UNIDAD, u"Type", 4));
        Componente_t* edit_longitud = editdoub_getComp(
            editdoub_nousar_crea_u("longitud", &longitud->valor, 0, 100, 0.01, VK_SIN_UNIDAD, u"Length", 8));
        panel_anade(panel, check);
        panel_anade(panel, edit_tipo);
        panel_anade(panel, edit_longitud);
        // Two boxes are tied to their own control and the third to the panel's component: the
        // receiver may sit on either, as long as the accept event reaches it.
        pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_ArrBool(check, marca);
        pnpanel_comp_acepta_y_destruye_datos_panel_enum_de_ArrEnum(edit_tipo, tipo);
        pnpanel_comp_acepta_y_destruye_datos_panel_double_de_ArrDouble(panel_getComp(panel), longitud);

        run_dialog(panel, [&](User& user) {
            EXPECT_EQ(user.text("longitud"), "1.50");
            user.click("marca");
            user.type("tipo", "4");
            user.type("longitud", "2.25");
            finish(user, fin);
        });

        const bool ok = fin == Fin::ok;
        EXPECT_EQ(arr_GetBOOL(marcas, 0), ok ? CIERTO : FALSO);
        EXPECT_EQ(arr_GetULong(tipos, 1), ok ? 4u : 2u);
        EXPECT_EQ(arr_GetDouble(longitudes, 2), ok ? 2.25 : 1.5);
        // Neighbours of the edited elements must keep their starting value, which catches a write
        // to the wrong index.
        EXPECT_EQ(arr_GetBOOL(marcas, 1), FALSO);
        EXPECT_EQ(arr_GetULong(tipos, 0), 0u);
        // The boxes only write into the arrays and do not own them, so the test frees them, and
        // only once the dialog is over.
        arr_DestruyeBOOL(&marcas);
        arr_DestruyeULong(&tipos);
        arr_DestruyeDouble(&longitudes);
    }
}

// The maker of a plain box reads it back in an accept receiver of its own,
// which runs after the bound controls have written.
void copy_back(Evento_t*, pnpanel_datos_panel_ulong_t* caja, uint32_t* destino)
{
    *destino = caja->valor;
}

// Copies the characters, because the text in the box is freed with the box. A null text becomes a
// visible marker, since building a std::u16string from a null pointer is undefined.
void copy_text_back(Evento_t*, pnpanel_datos_panel_cadena_u_t* caja, std::u16string* destino)
{
    *destino = caja->cadena != nullptr ? caja->cadena : u"(null)";
}

// A plain box knows no target, so its destroy receiver writes nothing back; the two copy receivers
// do that. Both targets start empty, so 12 and "Torre" can only have come through them.
TEST_F(DataBoxes, PlainBoxesHoldWhatTheControlsWroteWhenTheAcceptEventRuns)
{
    uint32_t plantas = 0;
    std::u16string nombre;
    auto* caja_plantas = pnpanel_crea_datos_panel_ulong(3);
    auto* caja_nombre = pnpanel_crea_datos_panel_cadena_u(u"Casa");
    Panel_t* panel = panel_crea("datos");
    Componente_t* comp = panel_getComp(panel);
    panel_anade(panel, editulon_getComp(
                           nousar_editulon_crea_u("plantas", &caja_plantas->valor, 0, 99, 1, VK_SIN_UNIDAD, u"", 4)));
    // The control gets the address of the pointer, not the text, so the box may point to another
    // string by the time copy_text_back reads it.
    panel_anade(panel, edittext_getComp(nousar_edittext_creaConDato_u("nombre", &caja_nombre->cadena, 20)));
    pnpanel_comp_destruye_datos_panel_ulong(comp, caja_plantas);
    pnpanel_comp_destruye_datos_panel_cadena_u(comp, caja_nombre);
    // Registered after the destroy receivers, yet it reads the box: the boxes have to stay alive
    // until the accept receivers have run.
    vk::on_event<copy_back>(comp, vk_evento::aceptado, caja_plantas, &plantas);
    vk::on_event<copy_text_back>(comp, vk_evento::aceptado, caja_nombre, &nombre);

    run_dialog(panel, [](User& user) {
        EXPECT_EQ(user.text("plantas"), "3");
        EXPECT_EQ(user.text("nombre"), "Casa");
        user.type("plantas", "12");
        user.type("nombre", "Torre");
        user.press_ok();
    });
    EXPECT_EQ(plantas, 12u);
    EXPECT_EQ(nombre, u"Torre");
}

// No dialog runs here: destroying the panel's component alone must free what was registered on it,
// with neither OK nor Cancel.
TEST_F(DataBoxes, TextBoxesOwnACopyAndDieWithTheirComponent)
{
    WCHAR texto[] = u"Viga";
    auto* ancha = pnpanel_crea_datos_panel_cadena_u(texto);
    // A different address shows that the text was copied; changing the source to "Xiga" next shows
    // that the box does not follow it.
    ASSERT_NE(ancha->cadena, texto);
    texto[0] = u'X';
    EXPECT_EQ(std::u16string(ancha->cadena), u"Viga");
    auto* estrecha = pnpanel_crea_datos_panel_cadena("Pilar");
    EXPECT_STREQ(estrecha->cadena, "Pilar");
    // A null text is accepted and stays null instead of turning into an empty string.
    auto* vacia = pnpanel_crea_datos_panel_cadena_u(nullptr);
    EXPECT_EQ(vacia->cadena, nullptr);

    // Starts with no elements and appends, so each slot holds a real box when the array is handed
    // over.
    ArrPuntero anchas = arr_CreaPunteroConTipo(0, "struct pnpanel_datos_panel_cadena_u_t *");
    arr_AppendPunteroConTipo(anchas, pnpanel_crea_datos_panel_cadena_u(u"a"));
    arr_AppendPunteroConTipo(anchas, pnpanel_crea_datos_panel_cadena_u(u"b"));
    ArrPuntero estrechas = arr_CreaPunteroConTipo(0, "struct pnpanel_datos_panel_cadena_t *");
    arr_AppendPunteroConTipo(estrechas, pnpanel_crea_datos_panel_cadena("c"));

    Panel_t* panel = panel_crea("datos");
    Componente_t* comp = panel_getComp(panel);
    pnpanel_comp_destruye_datos_panel_cadena_u(comp, ancha);
    pnpanel_comp_destruye_datos_panel_cadena(comp, estrecha);
    pnpanel_comp_destruye_datos_panel_cadenas_u(comp, anchas);
    pnpanel_comp_destruye_datos_panel_cadenas(comp, estrechas);
    // This box was never registered on a component, so it is destroyed by hand; the destroyer also
    // clears the pointer.
    pnpanel_destruye_datos_panel_cadena_u(&vacia);
    EXPECT_EQ(vacia, nullptr);
    // The fixture checks that the boxes, their texts and the arrays are freed.
    comp_destruye(&comp);
}

// Boxes are created as one type and destroyed as the other of the same size, which must work in
// both directions.
TEST_F(DataBoxes, EachPairOfSameSizedBoxesIsOneOperation)
{
    auto* como_enum = pnpanel_nousar_crea_datos_panel_enum(7);
    EXPECT_EQ(pnpanel_nousar_get_enum_datos_panel_enum(como_enum), 7u);
    // The value lies at the very start of the box, so a pointer to one is also a pointer to the
    // other.
    EXPECT_EQ(static_cast<void*>(pnpanel_nousar_get_enum_p_datos_panel_enum(como_enum)), static_cast<void*>(como_enum));
    auto* como_ulong = reinterpret_cast<pnpanel_datos_panel_ulong_t*>(como_enum);
    pnpanel_destruye_datos_panel_ulong(&como_ulong);
    EXPECT_EQ(como_ulong, nullptr);

    auto* ulong = pnpanel_crea_datos_panel_ulong(8);
    auto* ulong_como_enum = reinterpret_cast<pnpanel_datos_panel_enum_t*>(ulong);
    pnpanel_destruye_datos_panel_enum(&ulong_como_enum);

    auto* flag = pnpanel_crea_datos_panel_qzbool(CIERTO);
    auto* flag_como_ushort = reinterpret_cast<pnpanel_datos_panel_ushort_t*>(flag);
    EXPECT_EQ(flag_como_ushort->valor, 1u);
    pnpanel_destruye_datos_panel_ushort(&flag_como_ushort);
    // 65535, the largest 16-bit value, must come back unchanged and not be reduced to CIERTO when
    // the box is read as a flag.
    auto* ushort = reinterpret_cast<pnpanel_datos_panel_qzbool_t*>(pnpanel_crea_datos_panel_ushort(65535));
    EXPECT_EQ(ushort->valor, 65535u);
    pnpanel_destruye_datos_panel_qzbool(&ushort);

    auto* byte = pnpanel_crea_datos_panel_uchar(200);
    auto* real = pnpanel_crea_datos_panel_double(-0.5);
    const double valor_real = real->valor;
    EXPECT_EQ(byte->valor, 200u);
    EXPECT_EQ(valor_real, -0.5);
    pnpanel_destruye_datos_panel_uchar(&byte);
    pnpanel_destruye_datos_panel_double(&real);
    // The second call finds the pointer already cleared and expects no report, unlike the text box
    // destroyer in the next test.
    pnpanel_destruye_datos_panel_double(&real);
    EXPECT_EQ(real, nullptr);
}

// Calls that return something give null or 0 after reporting. Each expectation follows its own
// call, so a message is matched to the call that caused it.
TEST_F(DataBoxes, BrokenPreconditionsAreReported)
{
    EXPECT_EQ(pnpanel_crea_datos_panel_qzbool_invertido(nullptr), nullptr);
    expect_internal_error("(dato) != NULL");
    EXPECT_EQ(pnpanel_nousar_get_enum_datos_panel_enum(nullptr), 0u);
    expect_internal_error("(datos_panel) != NULL");
    EXPECT_EQ(pnpanel_nousar_get_enum_p_datos_panel_enum(nullptr), nullptr);
    expect_internal_error("(datos_panel) != NULL");
    // Two levels are checked apart: first a null address, then a valid address that holds a null
    // box, each with its own message.
    pnpanel_destruye_datos_panel_cadena_u(nullptr);
    expect_internal_error("(datos_panel) != NULL");
    pnpanel_datos_panel_cadena_u_t* ninguna = nullptr;
    pnpanel_destruye_datos_panel_cadena_u(&ninguna);
    expect_internal_error("(*datos_panel) != NULL");

    // A null box is reported when the accept event reaches it; the dialog
    // still closes as accepted.
    qzbool flag = CIERTO;
    // Bound straight to a local flag, as there is no box whose field it could use.
    Componente_t* check = nousar_check_crea_u("marca", u"Mark", &flag);
    pnpanel_comp_destruye_datos_panel_qzbool_invertido(check, nullptr);
    const auto result = run_dialog(panel_con(check), [](User& user) { user.press_ok(); });
    EXPECT_TRUE(result.accepted);
    expect_internal_error("(datos_panel) != NULL");
}

} // namespace
