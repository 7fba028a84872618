// Panels kept in step with a datum, panels built when shown, and splits with
// a part that can be hidden.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"
#include "support/memory.h"

#include "vormika/pncambio.h"
#include "vormika/pndispmovil.h"
#include "vormika/pnlazyload.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <string>
#include <vector>

namespace {

using vktest::run_dialog;
using vktest::User;

// Tests three kinds of panel whose content is rebuilt or hidden while a dialog is open. The
// pncambio tests edit a beam datum, either directly or through a working copy, and follow how a
// pass of notifications refills the secondary panels and when the caller's datum changes. The lazy
// tests count how often a callback builds the content, and the split tests hide and show one part
// and read the divider's proportion. Static variables carry the diary, the refusal flag and the
// build counter to callbacks that get no context, so each test sets the ones it uses before
// relying on them.
struct Viga
{
    uint32_t luz = 0;
};

} // namespace

// The tag is declared at global scope, which is why the unnamed namespace is closed and reopened
// around it. It must follow Viga and precede the use of vk::type_tag<Viga> below.
VK_TYPE_TAG(Viga);

namespace {

// Passed wherever a datum changes hands as a void pointer. The receptor compares it with its own
// and reports a mismatch, as MisuseIsReported shows.
constexpr const char* tipo_viga = vk::type_tag<Viga>::value;

Viga* nueva_viga(uint32_t luz)
{
    auto* v = vk::make<Viga>();
    v->luz = luz;
    return v;
}

// Returns a separate allocation, so original and copy can be edited and freed independently.
void* copia_viga(void* viga)
{
    return nueva_viga(static_cast<Viga*>(viga)->luz);
}

void destruye_viga(void** viga)
{
    vk::destroy(reinterpret_cast<Viga**>(viga));
}

Panel_t* panel_edicion(void* dato)
{
    auto* v = static_cast<Viga*>(dato);
    Panel_t* p = panel_crea("edicion");
    // The field works on v->luz itself, so the panel has to go before the datum it was built for.
    // Values from 0 to 100000 are accepted.
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u("luz", &v->luz, 0, 100000, 1, VK_SIN_UNIDAD, u"luz", 8)));
    return p;
}

Panel_t* panel_vista(void* dato)
{
    // The number is turned into text once, when the panel is built. A changed datum therefore
    // shows only if the panel is built again, which is what lets the tests detect a refill.
    const std::u16string texto =
        std::u16string(u"luz ") + std::u16string(QString::number(static_cast<Viga*>(dato)->luz).toStdU16String());
    Panel_t* p = panel_crea("vista");
    panel_anade(p, sttext_crea_u(texto.c_str(), vk_justifica::izquierda));
    return p;
}

// What the caller's notifications saw, in order.
std::vector<std::string>& diario()
{
    static std::vector<std::string> d;
    return d;
}

void anota(const char* que)
{
    diario().push_back(que);
}

// Bundles a caller's datum with the receptor that edits a copy of it. principal() must be called
// before vista(), because it fills in the receptor that vista() hands on.
struct Copiando
{
    Viga* original = nueva_viga(10);
    pncambio_t* receptor = nullptr;
    // Points to the slot that holds the working copy, not to the copy. Dereferencing it each time
    // gives the current copy even after the datum has been changed.
    void** trabajo = nullptr;

    Panel_t* principal(qzbool validar = FALSO)
    {
        // The address of original is passed, and not its value, because OK replaces the pointer
        // with a new copy.
        return pncambio_nousar_panel("principal", nullptr, reinterpret_cast<void**>(&original), &copia_viga,
                                     &destruye_viga, &panel_edicion, nullptr, nullptr, nullptr, tipo_viga, validar,
                                     &trabajo, &receptor);
    }
    Panel_t* vista()
    {
        return pncambio_nousar_panel_visualizacion_dato(receptor, "secundario", &panel_vista, nullptr, nullptr, nullptr,
                                                        FALSO, FALSO, tipo_viga);
    }
    // Frees whichever datum original points to at the end: the first one after a cancel, the
    // replacement after an OK.
    ~Copiando() { vk::destroy(&original); }
};

// The callback that uses it takes no arguments, so the receptor reaches it through this static. It
// has to be set before a pass can run.
pncambio_t*& receptor_anidado()
{
    static pncambio_t* r = nullptr;
    return r;
}

void notifica_y_pide_otra_pasada()
{
    anota("principio");
    // Asks for a pass from inside a pass. If the request were honoured, it would call this
    // function again without end.
    pncambio_notifica_cambios_aceptando_datos(receptor_anidado());
}

// The answer is looked up at each call, so a test can turn refusal on and off while its dialog is
// open.
bool& rechaza()
{
    static bool r = false;
    return r;
}

qzbool se_puede_finalizar()
{
    return rechaza() ? FALSO : CIERTO;
}

Panel_t* sin_contenido()
{
    return nullptr;
}

class RebuiltPanels : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        // The diary is static and outlives a test; entries from an earlier one would spoil the
        // counts.
        diario().clear();
    }
};

TEST_F(RebuiltPanels, ACopyIsWrittenBackOnlyOnOk)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        Copiando c;
        // Kept to compare addresses. After an OK the old datum has been replaced, so this pointer
        // must not be followed.
        Viga* antes = c.original;
        Panel_t* principal = c.principal();
        ASSERT_NE(principal, nullptr);
        EXPECT_NE(*c.trabajo, c.original) << "the panel edits a copy";
        const auto r = run_dialog(principal, [&](User& u) {
            u.type("luz", "640");
            // Typing has reached the working copy at most; the caller still sees 10 until OK is
            // pressed.
            EXPECT_EQ(c.original->luz, 10u);
            ok ? u.press_ok() : u.press_cancel();
        });
        EXPECT_EQ(r.accepted, ok);
        if (ok) {
            EXPECT_NE(c.original, antes) << "a new copy replaces the caller's datum";
            EXPECT_EQ(c.original->luz, 640u);
        } else {
            EXPECT_EQ(c.original, antes);
            EXPECT_EQ(c.original->luz, 10u);
        }
    }
}

TEST_F(RebuiltPanels, EditsRefreshSecondaryPanelsInOrderAndPassesDoNotNest)
{
    Copiando c;
    Panel_t* principal = c.principal();
    pncambio_nousar_append_notificacion_de_cambio_generico(
        c.receptor, [](void*) { anota("final"); }, nullptr);
    Panel_t* vista = c.vista();
    // Added at the front, it runs before the secondary panel's refill; it
    // asks for a pass itself, which is dropped.
    receptor_anidado() = c.receptor;
    callback_t* cb = vk::callback<notifica_y_pide_otra_pasada>();
    pncambio_append_notificacion_de_cambio_callback_al_principio(c.receptor, &cb);
    // The receptor takes the callback over and clears the caller's pointer, so the test has
    // nothing to free.
    EXPECT_EQ(cb, nullptr);

    run_dialog(pnpanel_crea_en_vertical_2("todo", principal, vista, 0), [&](User& u) {
        EXPECT_EQ(u.text("secundario/sttext"), "luz 10");
        // Drops what was written while the dialog opened, leaving the entries caused by the
        // typing.
        diario().clear();
        u.type("luz", "7");
        EXPECT_EQ(u.text("secundario/sttext"), "luz 7");
        ASSERT_FALSE(diario().empty());
        EXPECT_EQ(diario().back(), "final");
        // Typing may set off more than one pass, so the exact count is left open. One pass writes
        // "principio", "final", two passes write four entries; a pass cut short or started inside
        // another would upset the pairs.
        EXPECT_EQ(diario().size() % 2, 0u) << "one 'principio' and one 'final' per pass";
        EXPECT_EQ(diario().front(), "principio");
        u.press_cancel();
    });
    EXPECT_EQ(c.original->luz, 10u);
}

TEST_F(RebuiltPanels, AValidatingReceptorNotifiesOnlyWhatPassesItsChecks)
{
    Copiando c;
    rechaza() = false;
    Panel_t* principal = c.principal(CIERTO);
    pncambio_nousar_append_notificacion_de_cambio_generico(
        c.receptor, [](void*) { anota("n"); }, nullptr);
    // The check hangs on the first child of the main panel, so the receptor has to ask its
    // content, and not just the panel itself, whether the data can be accepted.
    vk::can_finish<se_puede_finalizar>(comp_getHijo(panel_getComp(principal), 0));
    run_dialog(principal, [&](User& u) {
        EditULong_t* luz = editulon_getEditULong(u.find("luz"));
        // The number is set by the program and the pass is requested by hand, so the count of 1
        // belongs to that one request.
        editulon_setNumero(luz, 5);
        pncambio_notifica_cambios_aceptando_datos(c.receptor);
        EXPECT_EQ(diario().size(), 1u);
        EXPECT_EQ(static_cast<Viga*>(*c.trabajo)->luz, 5u) << "accepted into the working copy";
        // From here the check says no. The field holds 9, but the copy stays at 5 and the diary at
        // one entry, since a refused pass neither accepts nor notifies.
        rechaza() = true;
        editulon_setNumero(luz, 9);
        pncambio_notifica_cambios_aceptando_datos(c.receptor);
        EXPECT_EQ(diario().size(), 1u);
        EXPECT_EQ(static_cast<Viga*>(*c.trabajo)->luz, 5u);
        pncambio_notifica_cambios_sin_aceptar_datos(c.receptor);
        EXPECT_EQ(diario().size(), 2u) << "a pass without acceptance does not validate";
        // Refusal is lifted so that OK can go through. The 9 still waiting in the field is then
        // accepted and reaches the caller's datum.
        rechaza() = false;
        u.press_ok();
    });
    EXPECT_EQ(c.original->luz, 9u);
}

TEST_F(RebuiltPanels, ChangingTheDatumRefillsSecondaryPanelsWithoutNotifying)
{
    Copiando c;
    Panel_t* principal = c.principal();
    pncambio_nousar_append_notificacion_de_cambio_generico(
        c.receptor, [](void*) { anota("n"); }, nullptr);
    Panel_t* vista = c.vista();
    run_dialog(pnpanel_crea_en_vertical_2("todo", principal, vista, 0), [&](User& u) {
        void* nueva = nueva_viga(250);
        pncambio_nousar_cambia_dato(c.receptor, &nueva, tipo_viga);
        // A null pointer here means that the receptor now owns the new beam; the test must not
        // free it.
        EXPECT_EQ(nueva, nullptr);
        EXPECT_EQ(u.text("secundario/sttext"), "luz 250");
        // The main panel is refilled too. Had its field stayed tied to the old copy, it would
        // still show 10.
        EXPECT_EQ(u.text("luz"), "250");
        EXPECT_TRUE(diario().empty());
        // Changing the datum replaces the working copy alone. The caller's beam keeps its 10 until
        // OK hands over the 250.
        EXPECT_EQ(c.original->luz, 10u);
        // A pass after the change reads the new copy, never the freed one.
        pncambio_notifica_cambios_sin_aceptar_datos(c.receptor);
        EXPECT_EQ(u.text("secundario/sttext"), "luz 250");
        u.press_ok();
    });
    EXPECT_EQ(c.original->luz, 250u);
}

// The two panels refer to each other through the receptor, so both orders of destruction are
// tried, each with its own datum and no dialog.
TEST_F(RebuiltPanels, ASecondaryPanelMayDieBeforeOrAfterItsMainPanel)
{
    {
        Copiando c;
        Componente_t* principal = panel_getComp(c.principal());
        Componente_t* vista = panel_getComp(c.vista());
        comp_destruye(&vista);
        // Runs a pass when the secondary panel is already gone: its refill must have been taken
        // off the receptor's list, or this would touch a dead component.
        pncambio_notifica_cambios_sin_aceptar_datos(c.receptor);
        comp_destruye(&principal);
    }
    {
        Copiando c;
        Componente_t* principal = panel_getComp(c.principal());
        Componente_t* vista = panel_getComp(c.vista());
        // With the main panel gone the receptor is not used again; the secondary panel has to die
        // without its help.
        comp_destruye(&principal);
        comp_destruye(&vista);
    }
}

TEST_F(RebuiltPanels, ARegeneratingSecondaryPanelRebuildsTheMainOne)
{
    Viga directa{};
    directa.luz = 3;
    pncambio_t* receptor = nullptr;
    // The direct form: the datum is given by its own address, with no copy or destroy function, so
    // it may live on the stack. The roles are also swapped, with the main panel showing the beam
    // and the secondary one editing it.
    Panel_t* principal = pncambio_nousar_panel("principal", &directa, nullptr, nullptr, nullptr, &panel_vista, nullptr,
                                               nullptr, nullptr, tipo_viga, FALSO, nullptr, &receptor);
    Panel_t* secundario = pncambio_nousar_panel_secundario_con_regeneracion_panel_principal(
        receptor, "regenera", &panel_edicion, nullptr, nullptr, nullptr, FALSO, tipo_viga);
    run_dialog(pnpanel_crea_en_vertical_2("todo", principal, secundario, 0), [&](User& u) {
        u.type("regenera/luz", "42");
        EXPECT_EQ(u.text("principal/sttext"), "luz 42");
        u.press_cancel();
    });
    // The dialog was cancelled, yet 42 stays: without a working copy there is nothing to throw
    // away.
    EXPECT_EQ(directa.luz, 42u) << "a direct receptor edits the caller's datum itself";
}

TEST_F(RebuiltPanels, WithNoContentNothingIsMadeAndNothingLeaks)
{
    Viga* original = nueva_viga(1);
    callback_t* cb = vk::callback<sin_contenido>();
    // Both outputs start as a non-null value that is never followed, so that the test can tell a
    // pointer set to null from one left untouched.
    void** trabajo = reinterpret_cast<void**>(1);
    pncambio_t* receptor = reinterpret_cast<pncambio_t*>(1);
    EXPECT_EQ(pncambio_nousar_panel("p", nullptr, reinterpret_cast<void**>(&original), &copia_viga, &destruye_viga,
                                    nullptr, nullptr, &cb, nullptr, tipo_viga, FALSO, &trabajo, &receptor),
              nullptr);
    // The callback is used up even though no panel came of it, while the beam still belongs to the
    // test, which frees it below.
    EXPECT_EQ(cb, nullptr);
    EXPECT_EQ(trabajo, nullptr);
    EXPECT_EQ(receptor, nullptr);
    vk::destroy(&original);
}

TEST_F(RebuiltPanels, MisuseIsReported)
{
    Viga v{};
    void* dato = &v;
    // A copy function is given together with a direct datum. Copying needs the address of the
    // caller's pointer to write the result back, so the call is refused.
    EXPECT_EQ(pncambio_nousar_panel("p", &v, nullptr, &copia_viga, nullptr, &panel_edicion, nullptr, nullptr, nullptr,
                                    tipo_viga, FALSO, nullptr, nullptr),
              nullptr);
    expect_internal_error("dato_original_pp");

    pncambio_t* directo = nullptr;
    Componente_t* p = panel_getComp(pncambio_nousar_panel("p", &v, nullptr, nullptr, nullptr, &panel_edicion, nullptr,
                                                          nullptr, nullptr, tipo_viga, FALSO, nullptr, &directo));
    // A direct receptor has no copy to replace, so it rejects the new datum and leaves the pointer
    // with the caller.
    pncambio_nousar_cambia_dato(directo, &dato, tipo_viga);
    expect_internal_error("es_copia");
    EXPECT_EQ(dato, &v) << "nothing is taken over";
    comp_destruye(&p);

    Copiando c;
    Componente_t* q = panel_getComp(c.principal());
    void* nueva = nueva_viga(2);
    // The datum is right but the type text differs from tipo_viga, and that alone has to stop the
    // exchange.
    pncambio_nousar_cambia_dato(c.receptor, &nueva, "struct Pilar *");
    expect_internal_error("mismo_tipo");
    EXPECT_EQ(pncambio_nousar_panel_visualizacion_dato(c.receptor, "s", &panel_vista, nullptr, nullptr, nullptr, FALSO,
                                                       FALSO, "struct Pilar *"),
              nullptr);
    expect_internal_error("mismo_tipo");
    // The refused beam was never taken over, so freeing it falls to the test.
    destruye_viga(&nueva);
    comp_destruye(&q);
}

// Lazy panels.

int& construcciones()
{
    static int n = 0;
    return n;
}

Panel_t* contenido_perezoso(uint32_t* luz, int nulos)
{
    // The first nulos calls return null. With 1, call one gives 1 <= 1 and no panel, call two
    // gives 2 <= 1, which is false, and builds it; with 0 each call builds.
    if (++construcciones() <= nulos)
        return nullptr;
    Panel_t* p = panel_crea("perezoso");
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u("luz", luz, 0, 1000, 1, VK_SIN_UNIDAD, u"luz", 6)));
    return p;
}

TEST_F(RebuiltPanels, ALazyPanelIsBuiltWhenShown)
{
    struct Caso
    {
        qzbool regenerar;
        int nulos;
        // The number of builds counted since the start of the case, including the one at the first
        // show, and not just those caused by showing again.
        int tras_ocultar_y_mostrar;
        const char* luz_mostrada;
    };
    // Once only: built at the first show, kept. Regenerating: dropped on hide
    // with the edit not accepted, built again. A null result is retried.
    for (const Caso caso : {Caso{FALSO, 0, 1, "77"}, Caso{CIERTO, 0, 2, "5"}, Caso{FALSO, 1, 2, "5"}}) {
        SCOPED_TRACE(caso.regenerar == CIERTO ? "regenerating" : caso.nulos ? "null first" : "once");
        construcciones() = 0;
        uint32_t luz = 5;
        Panel_t* perezoso =
            pnlazyload_panel("lazy", vk::callback<contenido_perezoso>(&luz, caso.nulos), caso.regenerar, nullptr);
        // Creating the lazy panel must not run the callback; the first build waits for the dialog
        // to show it.
        EXPECT_EQ(construcciones(), 0);
        run_dialog(pnpanel_crea_en_vertical_1("todo", perezoso, 0), [&](User& u) {
            EXPECT_EQ(construcciones(), 1);
            EXPECT_EQ(u.try_find("lazy/luz") == nullptr, caso.nulos > 0);
            // With a null first result there is no field to type into, so that case ends with the
            // 5 that luz started with.
            if (caso.nulos == 0)
                u.type("lazy/luz", "77");
            // Hiding and showing right away tells the modes apart. A kept panel still has the
            // typed 77; a regenerated one reads luz again, and since the edit was not accepted
            // that is still 5.
            comp_setVisible(panel_getComp(perezoso), FALSO);
            comp_setVisible(panel_getComp(perezoso), CIERTO);
            EXPECT_EQ(construcciones(), caso.tras_ocultar_y_mostrar);
            EXPECT_EQ(u.text("lazy/luz"), caso.luz_mostrada);
            u.press_cancel();
        });
    }
}

TEST_F(RebuiltPanels, ANewLazyCallbackRebuildsAtOnceOnlyWhenAsked)
{
    construcciones() = 0;
    uint32_t luz = 5, otra = 9;
    pnlazyload_t* lazy = nullptr;
    Panel_t* perezoso = pnlazyload_panel("lazy", vk::callback<contenido_perezoso>(&luz, 0), FALSO, &lazy);
    run_dialog(pnpanel_crea_en_vertical_1("todo", perezoso, 0), [&](User& u) {
        // With FALSO the new callback is stored but the content on screen stays, so the field
        // shows luz, 5. The next call passes CIERTO and the field shows otra, 9, at once.
        pnlazyload_cambia_callback_panel(lazy, vk::callback<contenido_perezoso>(&otra, 0), FALSO);
        EXPECT_EQ(u.text("lazy/luz"), "5");
        pnlazyload_cambia_callback_panel(lazy, vk::callback<contenido_perezoso>(&otra, 0), CIERTO);
        EXPECT_EQ(u.text("lazy/luz"), "9");
        u.press_cancel();
    });
}

// Split panels.

Panel_t* parte(const char* nombre)
{
    Panel_t* p = panel_crea(nombre);
    panel_anade(p, sttext_crea_u(u"parte", vk_justifica::izquierda));
    return p;
}

TEST_F(RebuiltPanels, ASplitBuiltHiddenShowsTheCallersProportionWhenShown)
{
    // CIERTO makes the first part the one that can be hidden, as the name "uno" found below
    // confirms. The tests that pass FALSO here hide the second part.
    pndispmovil_t* rec =
        pndispmovil_crea_en_horizontal("split", parte("uno"), parte("dos"), 0.4, CIERTO, pnpanel_divisor::movil);
    pndispmovil_set_visible_panel_ocultable(rec, FALSO);
    // There is no component to return until pndispmovil_panel has built the split, although
    // visibility can already be chosen.
    EXPECT_EQ(pndispmovil_get_comp_panel_ocultable(rec), nullptr);
    Panel_t* split = pndispmovil_panel(rec);
    panel_estableceDimensiones(split, 400, 100);
    // The proportion is the first part's share. With that part hidden it is 0, while the caller's
    // 0.4 is remembered for the first show.
    EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(split), 0.0);
    EXPECT_STREQ(comp_getNombre(pndispmovil_get_comp_panel_ocultable(rec)), "uno");
    run_dialog(split, [&](User& u) {
        EXPECT_FALSE(u.visible("uno"));
        EXPECT_FALSE(u.visible("divisor"));
        EXPECT_GE(u.geometry("dos").width(), 396) << "the other part takes the whole width";
        pndispmovil_set_visible_panel_ocultable(rec, CIERTO);
        EXPECT_TRUE(u.visible("uno"));
        EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(split), 0.4);
        // The expected width is 0.4 of 394, which is 157.6, with two pixels of tolerance for
        // rounding.
        EXPECT_NEAR(u.geometry("uno").width(), 0.4 * (400 - 6), 2);

        // The divider left at 30 % comes back at 30 %.
        panel_cambiaPorcentajePanelMovil(split, 0.3);
        pndispmovil_set_visible_panel_ocultable(rec, FALSO);
        EXPECT_FALSE(u.visible("uno"));
        EXPECT_EQ(pndispmovil_get_visible_panel_ocultable(rec), FALSO);
        pndispmovil_set_visible_panel_ocultable(rec, CIERTO);
        EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(split), 0.3);
        u.press_cancel();
    });
}

TEST_F(RebuiltPanels, APartShownAgainFromTheVeryEndGetsOnePercent)
{
    // The caller's proportion of 0.0 leaves the first part nothing and the second, which can be
    // hidden, the whole length.
    pndispmovil_t* rec =
        pndispmovil_crea_en_vertical("split", parte("uno"), parte("dos"), 0.0, FALSO, pnpanel_divisor::movil);
    Panel_t* split = pndispmovil_panel(rec);
    pndispmovil_set_visible_panel_ocultable(rec, FALSO);
    EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(split), 1.0) << "the second part hides: the first takes it all";
    pndispmovil_set_visible_panel_ocultable(rec, CIERTO);
    // Bringing the second part back with the old 0.0 would squeeze the first one out of sight, so
    // the divider stops at one percent.
    EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(split), 0.01);
    // A split can be built once. The second call is reported, and split stays valid for the
    // destruction below.
    pndispmovil_panel(rec);
    expect_internal_error("pndispmovil->panel_completo == NULL");
    // This split was never put in a dialog, so the test has to destroy it.
    Componente_t* c = panel_getComp(split);
    comp_destruye(&c);
}

int cierres = 0;
void cerrado(int* veces)
{
    ++*veces;
}

TEST_F(RebuiltPanels, TheCloseButtonHidesThePartAndTheMenuToggleBringsItBack)
{
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "side by side" : "one above the other");
        cierres = 0;
        pndispmovil_t* rec = horizontal ? pndispmovil_crea_en_horizontal("split", parte("uno"), parte("dos"), 0.4,
                                                                         FALSO, pnpanel_divisor::movil)
                                        : pndispmovil_crea_en_vertical("split", parte("uno"), parte("dos"), 0.4, FALSO,
                                                                       pnpanel_divisor::movil);
        // The button has to be requested before pndispmovil_panel builds the split; the same call
        // after building is reported further down.
        EXPECT_EQ(pndispmovil_set_atributo_con_boton_cerrar(rec), CIERTO);
        pndispmovil_set_callback_accion_tras_cerrar_panel(rec, vk::callback<cerrado>(&cierres));
        // There is room for one callback. The second is reported and the first stays in place,
        // which is why one close later counts 1 and not 2.
        pndispmovil_set_callback_accion_tras_cerrar_panel(rec, vk::callback<cerrado>(&cierres));
        expect_internal_error("pndispmovil->callback_accion_tras_cerrar_panel_opc == NULL");

        ArbolMenu_t* menu = arbmenu_creaMenu("vista", "Vista");
        ArbolMenu_t* opcion = pndispmovil_boton_mostrar_ocultar_panel_ocultable(rec, "ver_dos", u"Ver", nullptr);
        // The part is visible at this point, so the toggle starts out pressed.
        EXPECT_EQ(arbmenu_estaPulsado(opcion), CIERTO);
        arbmenu_anade(menu, opcion);
        Panel_t* barra = panel_crea("barra");
        panel_anade(barra, toolbar_creaBarraBotonesConTooltipCompuestoConArbolMenu(menu, 0, 0, FALSO, CIERTO, 0, 0));
        Panel_t* split = pndispmovil_panel(rec);
        // With a close button the part that hides is a wrapper named "cerrable" around "dos", so
        // the button goes away together with the content.
        EXPECT_STREQ(comp_getNombre(pndispmovil_get_comp_panel_ocultable(rec)), "cerrable");
        pndispmovil_set_atributo_con_boton_cerrar(rec);
        expect_internal_error("pndispmovil->panel_completo == NULL");

        run_dialog(pnpanel_crea_en_vertical_2("todo", barra, split, 0), [&](User& u) {
            EXPECT_TRUE(u.visible("dos"));
            u.click("cerrable/cerrar");
            EXPECT_FALSE(u.visible("dos"));
            EXPECT_EQ(pndispmovil_get_visible_panel_ocultable(rec), FALSO);
            EXPECT_EQ(cierres, 1);
            EXPECT_EQ(arbmenu_estaPulsado(opcion), FALSO) << "the toggle follows the close button";
            u.click("ver_dos");
            EXPECT_TRUE(u.visible("dos"));
            // Hiding through the toggle takes another path than the close button: the part
            // disappears, but the count of closes must stay at 1.
            u.click("ver_dos");
            EXPECT_FALSE(u.visible("dos"));
            EXPECT_EQ(cierres, 1) << "only the close button runs the callback";
            u.press_cancel();
        });
        // The menu outlives the split. Once the dialog is over, the option must be inactive, since
        // a press would act on a panel that is gone; the test then destroys the menu itself.
        EXPECT_EQ(arbmenu_estaActivo(opcion), FALSO) << "switched off with the split panel";
        arbmenu_destruye(&menu);
    }
}

} // namespace
