// Drop-downs: what they raise for the user and for code, no selection,
// disabled entries, and the three bindings.
#include "tests/host/toolkit/toolkit_test.h"

#include "platform/qzarstr.h"

#include <QComboBox>

using namespace tktest;

namespace {

// Drives drop-downs both as a user and from code, and compares the events raised, the selected
// index and the bound variable. Receivers append to one shared Log, so a comparison checks the
// order across kinds of event as well as their number; the log is cleared before a step to leave
// out what earlier steps raised. VK_NINGUNO stands for no selection throughout. Bound variables
// are checked after the dialog has been accepted.
class DropDowns : public vktest::Fixture
{
};

void anota_seleccion(Evento_t*, Log* log)
{
    log->push_back("selection");
}

void anota_accion(Evento_t*, Log* log)
{
    log->push_back("action");
}

void anota_cambio(Evento_t* e, Log* log)
{
    // The text is read while the event is being handled, so the log also shows that the control
    // already holds its new text when the receiver runs.
    log->push_back("change " + vktest::utf8(comp_getTexto_u(evtaccion_getComponente(e))));
}

void escucha_caja(Componente_t* c, Log& log)
{
    vk::on_selection<anota_seleccion>(c, &log);
    vk::on_action<anota_accion>(c, &log);
    cajasel_anadeReceptorCambio(cajasel_getCajaSeleccion(c), vk::action_receiver<anota_cambio>(&log));
}

// The caller owns the array returned and destroys it with arr_DestruyeCADENA_u.
ArrCADENA_u textos(std::initializer_list<const WCHAR*> lista)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const WCHAR* t : lista)
        arr_AppendCADENA_u(a, t);
    return a;
}

TEST_F(DropDowns, TheUserRaisesSelectionThenActionAndCodeOnlySelection)
{
    using namespace vk_evento;
    Log log;
    Componente_t* c = cajasel_crea("tipo");
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(c);
    escucha_caja(c, log);
    Panel_t* raiz = panel_con("raiz", {c});
    escucha(comp(raiz), log, {cambio_datos});
    ArrCADENA_u t = textos({u"Steel", u"Timber", u"Concrete"});
    cajasel_anadeArray_u(caja, t, VK_NINGUNO);
    // The array goes before the dialog opens, so the entries chosen below cannot depend on it.
    arr_DestruyeCADENA_u(&t);
    EXPECT_TRUE(log.empty()) << "filling raises nothing";
    EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), VK_NINGUNO) << "filling selects nothing by itself";
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        EXPECT_EQ(u.text("tipo"), "");
        // This gives the next step a selection to change from, and its events are dropped.
        u.choose("tipo", "Steel");
        log.clear();
        u.choose("tipo", "Timber");
        EXPECT_EQ(log, (Log{"selection", "action", "change Timber", "raiz:20"}));
        EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), 1u);
        log.clear();
        cajasel_setIndiceSeleccionado(caja, 2);
        // Compared with the user's choice, the action and the root panel's data change are
        // missing, while the change receiver still runs.
        EXPECT_EQ(log, (Log{"selection", "change Concrete"}));
        EXPECT_EQ(u.text("tipo"), "Concrete");
        log.clear();
        cajasel_setIndiceSeleccionado(caja, 2);
        EXPECT_TRUE(log.empty()) << "the same selection is no change";
        cajasel_setIndiceSeleccionado(caja, VK_NINGUNO);
        EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), VK_NINGUNO);
        EXPECT_EQ(u.text("tipo"), "");
        u.press_cancel();
    });
}

TEST_F(DropDowns, ADisabledEntryCanBeSelectedByCodeButNotPickedByTheUser)
{
    // The index is bound while the list is still empty. It takes effect once entry 1 has been
    // added, even though that entry is disabled.
    uint32_t indice = 1;
    Componente_t* c = nousar_cajasel_creaULong("acero", &indice);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(c);
    cajasel_anade_ex_u(caja, nullptr, u"S235", nullptr, VK_NINGUNO, 0, 0, CIERTO);
    cajasel_anade_ex_u(caja, nullptr, u"S275 (withdrawn)", u"No longer made", VK_NINGUNO, 0, 0, FALSO);
    cajasel_anade_ex_u(caja, nullptr, u"S355", nullptr, VK_NINGUNO, 0, 0, CIERTO);
    EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), 1u) << "the bound index selects the disabled entry";
    vktest::run_dialog(panel_con("raiz", {c}), [&](vktest::User& u) {
        EXPECT_EQ(u.text("acero"), "S275 (withdrawn)");
        u.choose("acero", "S235");
        u.choose("acero", "S355");
        EXPECT_EQ(u.text("acero"), "S355") << "the arrow skips the disabled entry";
        u.press_ok();
    });
    // Disabled entries count in the index: S355 is 2, not 1.
    EXPECT_EQ(indice, 2u);
}

TEST_F(DropDowns, BoundByValueWritesTheChosenEntrysValueAndNothingWithoutSelection)
{
    uint32_t valor = 70;
    Componente_t* c = nousar_cajasel_creaULongNoCorrelativo("clase", &valor);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(c);
    cajasel_anadeNoCorrelativo_u(caja, u"C30", 30);
    cajasel_anadeNoCorrelativo_u(caja, u"C50", 50);
    cajasel_anadeNoCorrelativo_u(caja, u"C70", 70);
    // The variable holds a value, not a position: 70 belongs to the third entry, so the index is
    // 2.
    EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), 2u);
    vktest::run_dialog(panel_con("raiz", {c}), [&](vktest::User& u) {
        u.choose("clase", "C30");
        EXPECT_EQ(cajasel_getValorSeleccionadoNoCorrelativo(caja), 30u);
        u.press_ok();
    });
    EXPECT_EQ(valor, 30u);

    // No entry has the value 99, so nothing is selected. Accepting must then leave the variable
    // alone and not store VK_NINGUNO in it.
    uint32_t ausente = 99;
    Componente_t* otra = nousar_cajasel_creaULongNoCorrelativo("clase", &ausente);
    cajasel_anadeNoCorrelativo_u(cajasel_getCajaSeleccion(otra), u"C30", 30);
    EXPECT_EQ(cajasel_getValorSeleccionadoNoCorrelativo(cajasel_getCajaSeleccion(otra)), VK_NINGUNO);
    vktest::run_dialog(panel_con("raiz", {otra}), [](vktest::User& u) { u.press_ok(); });
    EXPECT_EQ(ausente, 99u);
}

TEST_F(DropDowns, AnEditableOneKeepsWhatIsTypedAndRaisesChangesWhileTypingOnlyWhenAsked)
{
    WCHAR* texto = widestr_nousar_copia(u"Site office", "test", __LINE__);
    Log log;
    Componente_t* c = nousar_cajasel_creaEditable_u("lugar", &texto);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(c);
    ArrCADENA_u t = textos({u"Head office", u"Site office"});
    cajasel_anadeArray_u(caja, t, VK_NINGUNO);
    arr_DestruyeCADENA_u(&t);
    cajasel_anadeReceptorCambio(caja, vk::action_receiver<anota_cambio>(&log));
    vktest::run_dialog(panel_con("raiz", {c}), [&](vktest::User& u) {
        EXPECT_EQ(u.text("lugar"), "Site office") << "filling keeps the text shown";
        // An entry with the same text exists, yet equal text alone does not select it.
        EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), VK_NINGUNO);
        u.type("lugar", "Yard");
        EXPECT_TRUE(log.empty());
        cajasel_notificaCambioEdit(c, CIERTO);
        u.type("lugar", "Ya");
        // Typing replaces the old text, so the first change reports the emptied field, and one
        // more follows for each letter.
        EXPECT_EQ(log, (Log{"change ", "change Y", "change Ya"}));
        u.choose("lugar", "Head office");
        EXPECT_EQ(u.text("lugar"), "Head office");
        // The new text begins with the entry just chosen, so the selection has to be dropped as
        // soon as the text goes beyond it.
        u.type("lugar", "Head office annex");
        EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), VK_NINGUNO) << "typing leaves no entry selected";
        u.press_ok();
    });
    EXPECT_EQ(vktest::utf8(texto), "Head office annex");
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(DropDowns, ReplacingTheEntriesSelectsTheGivenOneSilently)
{
    Log log;
    Componente_t* c = cajasel_crea("grupo");
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(c);
    ArrCADENA_u a = textos({u"Floor 1", u"Floor 2"});
    cajasel_anadeArray_u(caja, a, 0);
    // The receivers are added after the first filling, so the log can only hold what the
    // replacement raises.
    escucha_caja(c, log);
    ArrCADENA_u b = textos({u"Roof", u"Basement", u"Floor 1"});
    // The shown entry goes from Floor 1 to Basement, index 1 of the new list, and still no
    // receiver is called.
    cajasel_sustituirListaOpciones_u(caja, b, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cajasel_getIndiceSeleccionado(caja), 1u);
    EXPECT_EQ(vktest::utf8(cajasel_getCadena_u(caja, 0)), "Roof");
    EXPECT_STREQ(cajasel_getCadena(caja, 2), "Floor 1");
    // The new list has indices 0 to 2; asking past the end gives null.
    EXPECT_EQ(cajasel_getCadena(caja, 3), nullptr);
    arr_DestruyeCADENA_u(&a);
    arr_DestruyeCADENA_u(&b);
    // This control was never put into a dialog, so the test destroys it itself.
    Componente_t* suelta = c;
    comp_destruye(&suelta);
}

} // namespace
