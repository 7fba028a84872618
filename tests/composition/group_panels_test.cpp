// Group panels: title bars, styles, checks that govern the data, the lock and
// the remembered fold.
#include "host/driver_hooks.h"
#include "resources/icons.h"
#include "support/handler.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QDialog>
#include <QFont>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using vktest::run_dialog;
using vktest::User;

// Checks group panels in two ways. Structure is compared as text: forma_de flattens a group's
// component tree into nested names and destroys it, with no dialog involved. Behaviour is checked
// in a running dialog, by clicking parts found by name and then reading the bound variables after
// OK or Cancel. Nearly every group wraps the same small data panel, whose inner check "dentro"
// shows whether the data are enabled or visible. Refused calls are expected to return null and to
// report the condition that failed.
class GroupPanels : public vktest::Fixture
{
};

// A new panel for every call, since a group takes over the data it is given. The inner check is
// bound to no variable; it serves as a probe for the state of the data.
Panel_t* datos()
{
    Panel_t* p = panel_crea("datos_caller");
    panel_anade(p, check_creaSinDato_u("dentro", u"dentro"));
    return p;
}

// Names of the subtree, depth first, to compare two groups' shapes.
std::string forma(Componente_t* c)
{
    // Every child is followed by a comma, the last one included, so the data panel reads
    // "datos_caller(dentro(),)". Strings expected elsewhere must keep these trailing commas.
    std::string s = comp_getNombre(c);
    s += "(";
    for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
        s += forma(comp_getHijo(c, i)) + ",";
    return s + ")";
}

// Uses the panel up: the caller mustn't touch it, or any pointer into it, afterwards. It needs a
// group that was really built, not the null of a refused call.
std::string forma_de(Panel_t* p)
{
    Componente_t* c = panel_getComp(p);
    std::string s = forma(c);
    // The group doesn't pass through a dialog here, so it is destroyed by hand, and only after the
    // names have been read.
    comp_destruye(&c);
    return s;
}

TEST_F(GroupPanels, StylesThatDifferOnlyByNameBuildTheSamePanel)
{
    for (const auto& [a, b] :
         {std::pair{grupanel_estilo::borde_con_margen, grupanel_estilo::borde_con_margen_bis},
          {grupanel_estilo::titulo, grupanel_estilo::titulo_bis},
          {grupanel_estilo::titulo_con_margen_arriba, grupanel_estilo::titulo_con_margen_arriba_bis},
          {grupanel_estilo::titulo_creciente, grupanel_estilo::titulo_creciente_bis}}) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        // Two groups are needed, each with its own data, as forma_de destroys what it measures.
        // The comparison covers names and nesting, not colours or margins.
        EXPECT_EQ(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), a)),
                  forma_de(grupanel_panel_con_titulo_u(u"t", datos(), b)));
    }
    const std::string linea = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), grupanel_estilo::linea_negrita));
    EXPECT_NE(linea.find("tit_y_lhor"), std::string::npos);
    // The bracket matters: "datos(" is the wrapping box, while the data panel's own name continues
    // as "datos_caller(" and doesn't match.
    EXPECT_NE(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), grupanel_estilo::caja)).find("datos("),
              std::string::npos)
        << "a shaded box wraps even a lone data panel";
    // Style 38 is the last one, so 39 is the first number past the table; the call must give null
    // and report the failed range check.
    EXPECT_EQ(grupanel_panel_con_titulo_u(u"t", nullptr, 39), nullptr);
    expect_internal_error("estilo < estilos.size()");
}

// Null and empty differ: a null title leaves the bar out while the data remain, and an empty
// string still builds the bar.
TEST_F(GroupPanels, WithoutATitlePartThereIsNoTitleBar)
{
    const std::string s = forma_de(grupanel_panel_con_titulo_u(nullptr, datos(), grupanel_estilo::titulo));
    EXPECT_EQ(s.find("titulo"), std::string::npos);
    EXPECT_NE(s.find("datos_caller"), std::string::npos);
    EXPECT_NE(forma_de(grupanel_panel_con_titulo_u(u"", datos(), grupanel_estilo::titulo)).find("titulo"),
              std::string::npos)
        << "an empty title is still a title";
}

// Each mode starts unticked, is checked, then ticked by a click and checked again. Enabling and
// hiding are separate effects, so both are read each time, and the mode that isn't concerned with
// one must leave it alone.
TEST_F(GroupPanels, ATitleCheckGovernsTheDataByItsMode)
{
    struct Caso
    {
        grupanel_modo_check_t modo;
        bool activo_sin_marcar, visible_sin_marcar;
    };
    // The two booleans describe the unticked state. With activa_si_no_marcado, for instance, the
    // data start enabled and visible, and the click then disables them without hiding them.
    for (const Caso caso :
         {Caso{grupanel_check::activa_si_marcado, false, true}, Caso{grupanel_check::activa_si_no_marcado, true, true},
          Caso{grupanel_check::visible_si_marcado, true, false},
          Caso{grupanel_check::visible_si_no_marcado, true, true}}) {
        SCOPED_TRACE(caso.modo);
        qzbool marcado = FALSO;
        Panel_t* g =
            grupanel_panel_con_check_u(u"Con datos", &marcado, datos(), caso.modo, grupanel_estilo::titulo, nullptr);
        const auto r = run_dialog(g, [&](User& u) {
            EXPECT_EQ(u.enabled("dentro"), caso.activo_sin_marcar);
            EXPECT_EQ(u.visible("dentro"), caso.visible_sin_marcar);
            u.click("check");
            // After the tick just one mode, activa_si_no_marcado, leaves the data disabled. Data
            // hidden by visible_si_no_marcado still count as enabled.
            EXPECT_EQ(u.enabled("dentro"), caso.modo == grupanel_check::activa_si_marcado ||
                                               caso.modo == grupanel_check::visible_si_marcado ||
                                               caso.modo == grupanel_check::visible_si_no_marcado);
            EXPECT_EQ(u.visible("dentro"), caso.modo != grupanel_check::visible_si_no_marcado);
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        // The variable started as FALSO, so CIERTO here can only come from the tick being written
        // on OK.
        EXPECT_EQ(marcado, CIERTO);
    }
}

// In both modes the data are one layer and the click must reverse which is shown. With
// capa_si_marcado the data belong to the ticked state, with capa_si_no_marcado to the unticked
// one.
TEST_F(GroupPanels, CheckModesThreeAndFourSwapLayers)
{
    for (const grupanel_modo_check_t modo : {grupanel_check::capa_si_marcado, grupanel_check::capa_si_no_marcado}) {
        SCOPED_TRACE(modo);
        qzbool marcado = FALSO;
        Panel_t* falso = panel_crea("falso");
        panel_anade(falso, sttext_crea_u(u"sin marcar", vk_justifica::izquierda));
        Panel_t* g = modo == grupanel_check::capa_si_marcado
                         ? grupanel_panel_con_check_y_panel_datos_cierto_falso_u(u"t", &marcado, datos(), falso,
                                                                                 grupanel_estilo::titulo, nullptr)
                         : grupanel_panel_con_check_u(u"t", &marcado, datos(), modo, grupanel_estilo::titulo, nullptr);
        // In this mode falso wasn't handed to any group, so nobody else would destroy it. In the
        // other mode the group has it, and destroying it here would free it twice.
        if (modo == grupanel_check::capa_si_no_marcado)
            comp_destruye(reinterpret_cast<Componente_t**>(&falso));
        run_dialog(g, [&](User& u) {
            EXPECT_EQ(u.visible("dentro"), modo == grupanel_check::capa_si_no_marcado);
            u.click("check");
            EXPECT_EQ(u.visible("dentro"), modo == grupanel_check::capa_si_marcado);
            // The second layer has a panel to look for in this mode alone; the other group was
            // built without one.
            if (modo == grupanel_check::capa_si_marcado) {
                EXPECT_FALSE(u.visible("falso"));
            }
            u.press_cancel();
        });
        EXPECT_EQ(marcado, FALSO) << "a cancelled dialog writes nothing";
    }
}

TEST_F(GroupPanels, TheLockAndTheCheckBothHaveToAllowTheData)
{
    // Lock mode 1 with the flag at 0 locks the data; ticking the enabling
    // check must not unlock them, nor must the dialog's first show.
    qzbool marcado = FALSO, bloqueado = FALSO;
    // Receives the title check, so that its state can be set directly further down.
    Componente_t* check = nullptr;
    Panel_t* g = grupanel_panel_con_check_y_bloqueo_u(
        u"t", &marcado, datos(), &bloqueado, u"candado", grupanel_bloqueo::activo_si_bloqueado,
        grupanel_check::activa_si_marcado, grupanel_estilo::titulo, &check);
    ASSERT_NE(check, nullptr);
    run_dialog(g, [&](User& u) {
        EXPECT_FALSE(u.enabled("dentro"));
        EXPECT_FALSE(u.enabled("check")) << "the lock disables the title check too";
        // Set through the component because the check is disabled by the lock and isn't meant to
        // be clicked. Ticking it would enable the data if the lock had no say.
        comp_setMarcado(check, CIERTO);
        EXPECT_FALSE(u.enabled("dentro"));
        u.press_ok();
    });
    // The lock was never opened, so accepting writes back the locked state, which in this mode is
    // FALSO.
    EXPECT_EQ(bloqueado, FALSO);
}

// With activo_si_no_bloqueado a flag of CIERTO means locked, the reverse of the mode above, so the
// data start disabled. The loop closes the same group once with Cancel and once with OK.
TEST_F(GroupPanels, LockModeTwoStartsDisabledAndTheFlagIsWrittenOnlyOnOk)
{
    for (const bool ok : {false, true}) {
        qzbool bloqueado = CIERTO;
        Panel_t* g = grupanel_panel_con_titulo_y_bloqueo_u(
            u"t", datos(), &bloqueado, nullptr, grupanel_bloqueo::activo_si_no_bloqueado, grupanel_estilo::borde);
        run_dialog(g, [&](User& u) {
            EXPECT_FALSE(u.enabled("dentro"));
            bloqueado = 7; // what the accept writes is the lock's state, not the variable
            ok ? u.press_ok() : u.press_cancel();
        });
        // The 7 put in during the dialog tells the outcomes apart: Cancel leaves it, and OK
        // replaces it with the lock's own state, still CIERTO.
        EXPECT_EQ(bloqueado, ok ? CIERTO : 7);
    }
    // Even the mode that is only an icon needs a flag to work on, so a null one is refused.
    EXPECT_EQ(grupanel_panel_con_titulo_y_bloqueo_u(u"t", nullptr, nullptr, nullptr, grupanel_bloqueo::solo_icono,
                                                    grupanel_estilo::borde),
              nullptr);
    expect_internal_error("(bloqueado) != NULL");
}

TEST_F(GroupPanels, TheFoldStateIsRememberedByKey)
{
    // Stored before the group exists, because the group has to start from the remembered state.
    toolkit_anotaConfiguracionVisiblidadPanel("grupo_recordado", FALSO);
    for (const char* clave : {"grupo_recordado", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(clave != nullptr ? clave : "no key");
        run_dialog(grupanel_desplegable_con_titulo_u(u"Plegable", datos(), clave, CIERTO, grupanel_estilo::titulo),
                   [&](User& u) {
                       // Both groups are asked to start open. The one with a key follows the
                       // stored FALSO and starts folded; the one without a key has nothing stored
                       // and follows its argument.
                       EXPECT_EQ(u.visible("dentro"), clave == nullptr);
                       u.press_cancel();
                   });
    }
    // Stored when the group dies, Cancel included.
    run_dialog(grupanel_desplegable_con_titulo_u(u"Plegable", datos(), "nuevo", FALSO, grupanel_estilo::titulo),
               [&](User& u) { u.press_cancel(); });
    // Set to the opposite of what is expected, so that FALSO must have come from the store and not
    // from the initial value.
    qzbool desplegado = CIERTO;
    EXPECT_EQ(toolkit_dameConfiguracionVisiblidadPanel("nuevo", &desplegado), CIERTO);
    EXPECT_EQ(desplegado, FALSO);
    // A key that wasn't stored is told by the return value, not by the state.
    EXPECT_EQ(toolkit_dameConfiguracionVisiblidadPanel("nunca", &desplegado), FALSO);
}

// The switch is an environment variable, so the shape is taken once without it and then, with it
// set, for style 38 and for another style. "der" is the part of the title bar that holds the
// arrow.
TEST_F(GroupPanels, TheTestSwitchMakesStyle38Foldable)
{
    EXPECT_EQ(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), grupanel_estilo::barra_tintada)).find("der"),
              std::string::npos);
    setenv("ENPRUEBA_GRUPANEL_DESPLEGABLE", "1", 1);
    const std::string con = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), grupanel_estilo::barra_tintada));
    const std::string otro = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), grupanel_estilo::titulo_anidado));
    // Removed as soon as both shapes are taken and before anything is judged, as the variable
    // belongs to the whole process and would change groups built by later tests.
    unsetenv("ENPRUEBA_GRUPANEL_DESPLEGABLE");
    EXPECT_NE(con.find("der"), std::string::npos) << "a fold arrow";
    EXPECT_EQ(otro.find("der"), std::string::npos) << "only style 38";
}

// Loads a new image for every call, since the group constructors take the icon over; one image
// couldn't be shared between groups.
Imagen_t* icono()
{
    return imagen_nousar_carga_recurso(icono_recurso_abrir, 0, "pruebas", "abrir");
}

// Reads the title from the Qt window behind the dialog, so it is the text the user sees.
std::string titulo_de(Dialogo_t* d)
{
    return vk_host_ventana(d)->windowTitle().toStdString();
}

// Three clicks take the group from open to folded, open and folded again. An odd number is needed:
// it ends in the opposite of the initial state, so the remembered value proves the clicks were
// recorded.
TEST_F(GroupPanels, TheFoldArrowFoldsOnClickAndTheLastStateIsRemembered)
{
    run_dialog(
        grupanel_desplegable_con_titulo_u(u"Plegable", datos(), "plegado_por_raton", CIERTO, grupanel_estilo::borde),
        [&](User& u) {
            EXPECT_TRUE(u.visible("dentro"));
            u.click("der/icono");
            EXPECT_FALSE(u.visible("dentro"));
            u.click("der/icono");
            u.click("der/icono");
            EXPECT_FALSE(u.visible("dentro"));
            u.press_cancel();
        });
    qzbool desplegado = CIERTO;
    ASSERT_EQ(toolkit_dameConfiguracionVisiblidadPanel("plegado_por_raton", &desplegado), CIERTO);
    EXPECT_EQ(desplegado, FALSO);
}

// Folding is attached to the arrow and to the whole header. As the arrow sits inside the header,
// one click on it lies within both, and the panel must still toggle just once.
TEST_F(GroupPanels, ASecondComponentFoldsTooAndAClickOnTheArrowInsideItFoldsOnce)
{
    Panel_t* plegable = datos();
    Panel_t* cabecera = panel_creaConDisposicion("cabecera", dispcaja_creaCajaHorizontal());
    panel_anade(cabecera, sttext_creaSimple_u(u"Cabecera"));
    Componente_t* flecha = grupanel_boton_plegar_desplegar(plegable, panel_getComp(cabecera), nullptr, CIERTO,
                                                           grupanel_redisposicion::ajustando);
    // The arrow goes into the very header it was told to react to, which creates the overlap this
    // test is about.
    panel_anade(cabecera, flecha);
    Panel_t* todo = pnpanel_crea_en_vertical_2("todo", cabecera, plegable, pnpanel_alineacion::arriba_ancho);
    run_dialog(todo, [&](User& u) {
        u.click("cabecera/icono");
        // Two toggles would cancel each other out and leave the data visible, so being hidden
        // proves a single one.
        EXPECT_FALSE(u.visible("dentro")) << "one fold, not two";
        u.click("cabecera");
        EXPECT_TRUE(u.visible("dentro"));
        u.press_cancel();
    });
    // The mode 3 lies past the last layout mode. It is the condition reported although the panels
    // are null as well.
    EXPECT_EQ(grupanel_boton_plegar_desplegar(nullptr, nullptr, nullptr, CIERTO, 3), nullptr);
    expect_internal_error("modo <= grupanel_redisposicion::ajustando");
}

// With activo_si_bloqueado and FALSO the padlock starts closed. A click frees the data at once,
// while the variable keeps its old value until OK.
TEST_F(GroupPanels, ThePadlockOpensOnClickAndItsStateIsWrittenOnOk)
{
    qzbool bloqueado = FALSO;
    run_dialog(grupanel_panel_con_titulo_y_bloqueo_u(u"t", datos(), &bloqueado, u"Desbloquear",
                                                     grupanel_bloqueo::activo_si_bloqueado, grupanel_estilo::borde),
               [&](User& u) {
                   EXPECT_FALSE(u.enabled("dentro"));
                   u.click("der/icono");
                   EXPECT_TRUE(u.enabled("dentro"));
                   EXPECT_EQ(bloqueado, FALSO);
                   u.press_ok();
               });
    EXPECT_EQ(bloqueado, CIERTO);

    // With a title check that enables the data, opening the lock gives them
    // back only while the check is ticked.
    qzbool marcado = FALSO;
    // Back to closed, because the OK above left it at CIERTO, which in this mode would start the
    // second group open.
    bloqueado = FALSO;
    run_dialog(grupanel_panel_con_check_y_bloqueo_u(
                   u"t", &marcado, datos(), &bloqueado, nullptr, grupanel_bloqueo::activo_si_bloqueado,
                   grupanel_check::activa_si_marcado, grupanel_estilo::titulo, nullptr),
               [&](User& u) {
                   u.click("der/icono");
                   EXPECT_TRUE(u.enabled("check"));
                   // Opening the lock frees the title check, but the data still wait for the tick:
                   // both conditions must hold.
                   EXPECT_FALSE(u.enabled("dentro"));
                   u.click("check");
                   EXPECT_TRUE(u.enabled("dentro"));
                   u.press_cancel();
               });
    EXPECT_EQ(bloqueado, FALSO);
}

// What the help functions below were called with. They are passed as plain function pointers and
// can't capture, so they leave their traces in one shared object, which must be reset before each
// use.
struct Ayudas
{
    int paneles = 0;
    void* extra = nullptr;
    // The dialog handed to the help function, to be compared with the one the group is running in.
    Dialogo_t* padre = nullptr;
};
Ayudas ayudas;

// Counts its calls and returns a new panel. Its name is what the checks look for in the help
// dialog.
Panel_t* panel_ayuda()
{
    ++ayudas.paneles;
    Panel_t* p = panel_crea("panel_ayuda");
    panel_anade(p, sttext_creaSimple_u(u"Ayuda"));
    return p;
}

// Goes through panel_ayuda, so a call with a datum is counted like one without.
Panel_t* panel_ayuda_extra(void* extra)
{
    ayudas.extra = extra;
    return panel_ayuda();
}

// Records the parent and opens nothing, which is why the click that calls it isn't paired with an
// expected dialog.
void dialogo_ayuda(Dialogo_t* padre)
{
    ayudas.padre = padre;
}

// Runs each kind of help button through the same steps: click it, look into the dialog that opens
// over the group, close both. The datum, the dialog function and the text need checks of their own
// and follow after the loop.
TEST_F(GroupPanels, HelpButtonsShowTheirHelpOverTheGroupsDialog)
{
    int dato = 0;
    struct Caso
    {
        const char* nombre;
        // A plain function pointer, so the lambdas can't capture; the address of dato therefore
        // comes in as an argument.
        Panel_t* (*crea)(int*);
        // False for the image, which also opens a dialog but without calling panel_ayuda.
        bool abre_panel;
    };
    const Caso casos[] = {
        {"panel",
         [](int*) {
             return grupanel_panel_con_titulo_y_boton_panel_ayuda("Cargas", datos(), &panel_ayuda,
                                                                  grupanel_estilo::borde);
         },
         true},
        {"one datum",
         [](int* d) {
             return grupanel_nousar_panel_con_titulo_y_boton_panel_ayuda_1extra_u(
                 u"Cargas", datos(), &panel_ayuda_extra, d, grupanel_estilo::borde);
         },
         true},
        {"own icon",
         [](int*) {
             return grupanel_panel_con_titulo_boton_panel_ayuda_ex_u(u"Cargas", datos(), icono(), &panel_ayuda,
                                                                     grupanel_posicion::debajo, grupanel_estilo::borde);
         },
         true},
        {"check",
         [](int*) {
             // Static because the group keeps the address after this lambda has returned; a local
             // would be gone by the time the dialog runs.
             static qzbool m = FALSO;
             return grupanel_panel_con_check_y_boton_panel_ayuda_u(
                 u"Cargas", &m, datos(), &panel_ayuda, grupanel_check::sin_efecto, grupanel_estilo::borde, nullptr);
         },
         true},
        {"image",
         [](int*) {
             return grupanel_panel_con_titulo_y_con_ayuda_imagen("Cargas", datos(), icono(), grupanel_estilo::borde);
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ayudas = {};
        run_dialog(c.crea(&dato), [&](User& u) {
            // Must be set up before the click, as the help dialog opens and is answered during it.
            u.expect_dialog([&](User& d) {
                // The help dialog takes its title from the group's.
                EXPECT_EQ(titulo_de(d.dialog()), "Cargas");
                EXPECT_EQ(d.try_find("panel_ayuda") != nullptr, c.abre_panel);
                d.press_ok();
            });
            u.click("der/ayuda");
            u.press_cancel();
        });
        EXPECT_EQ(ayudas.paneles, c.abre_panel ? 1 : 0);
    }
    // Reflects the last case alone, as the record is reset for each one. The datum is therefore
    // checked in a run of its own, just below.
    EXPECT_EQ(ayudas.extra, nullptr);
    ayudas = {};
    run_dialog(grupanel_nousar_panel_con_titulo_y_boton_panel_ayuda_1extra_u(u"t", datos(), &panel_ayuda_extra, &dato,
                                                                             grupanel_estilo::borde),
               [&](User& u) {
                   u.expect_dialog([](User& d) { d.press_ok(); });
                   u.click("der/ayuda");
                   u.press_cancel();
               });
    // The very address given to the group has to reach the help function.
    EXPECT_EQ(ayudas.extra, &dato);

    run_dialog(grupanel_panel_con_titulo_y_boton_dialogo_ayuda("t", datos(), &dialogo_ayuda, grupanel_estilo::borde),
               [&](User& u) {
                   u.click("der/ayuda");
                   // The function gets the group's own dialog as parent, so a help dialog can be
                   // opened over it.
                   EXPECT_EQ(ayudas.padre, u.dialog());
                   u.press_cancel();
               });

    run_dialog(grupanel_panel_con_titulo_y_boton_texto_ayuda("Cargas", "Se mayoran.", datos(), grupanel_estilo::borde),
               [&](User& u) {
                   u.expect_dialog([](User& m) {
                       EXPECT_EQ(m.message_text(), "Se mayoran.");
                       m.press_ok();
                   });
                   u.click("der/ayuda");
                   u.press_cancel();
               });
}

// An icon with no function to call makes no button, and so no right-hand part "der" in the bar
// either. The icon was handed over all the same and has to be freed by the group.
TEST_F(GroupPanels, WithoutAHelpSourceThereIsNoButtonAndTheIconIsFreed)
{
    const std::string s = forma_de(grupanel_panel_con_titulo_boton_panel_ayuda_ex_u(
        u"t", datos(), icono(), nullptr, grupanel_posicion::debajo, grupanel_estilo::borde));
    EXPECT_EQ(s.find("ayuda"), std::string::npos);
    EXPECT_EQ(s.find("der"), std::string::npos);
    // A help text wins over a panel function.
    qzbool m = FALSO;
    const std::string t = forma_de(
        grupanel_panel_con_check_ex_u(u"t", nullptr, &m, datos(), grupanel_posicion::debajo, u"texto", &panel_ayuda,
                                      grupanel_check::activa_si_marcado, grupanel_estilo::borde, nullptr));
    // The first and the last match are the same place, so a second button, for the panel function,
    // would be noticed.
    EXPECT_EQ(t.find("ayuda"), t.rfind("ayuda")) << "one button";
}

int lanzados = 0;
Dialogo_t* dialogo_lanzado = nullptr;
// The callback is made with a null dialog, yet the check expects the running one, so d is filled
// in at launch. The counter is reached through the pointer bound when the callback was made.
void accion(Dialogo_t* d, int* veces)
{
    ++*veces;
    dialogo_lanzado = d;
}

// The callback changes hands when the group is built and must then last as long as the group, for
// more than one launch.
TEST_F(GroupPanels, TheActionButtonLaunchesTheCallbackItTookOver)
{
    for (const bool con_check : {false, true}) {
        SCOPED_TRACE(con_check ? "check" : "text");
        lanzados = 0;
        callback_t* cb = vk::callback<accion>(static_cast<Dialogo_t*>(nullptr), &lanzados);
        qzbool m = FALSO;
        Panel_t* g = con_check ? grupanel_panel_con_check_y_boton_ex_u(u"t", &m, icono(), u"Ejecutar", &cb, datos(),
                                                                       grupanel_check::sin_efecto,
                                                                       grupanel_estilo::borde, nullptr)
                               : grupanel_panel_con_titulo_y_boton_ex_u(u"t", icono(), u"Ejecutar", &cb, datos(),
                                                                        grupanel_estilo::borde);
        // The caller's pointer is cleared to show that the callback is no longer the caller's to
        // destroy.
        EXPECT_EQ(cb, nullptr);
        run_dialog(g, [&](User& u) {
            u.click("btn_ex");
            // A second click shows that launching the callback doesn't use it up.
            u.click("btn_ex");
            EXPECT_EQ(dialogo_lanzado, u.dialog());
            u.press_cancel();
        });
        EXPECT_EQ(lanzados, 2);
    }
    EXPECT_EQ(grupanel_panel_con_titulo_y_boton_ex_u(u"t", nullptr, nullptr, nullptr, nullptr, grupanel_estilo::borde),
              nullptr);
    expect_internal_error("(callback) != NULL");
}

// Set when the component it is tied to dies.
void marca_destruido(void** dato)
{
    *static_cast<bool*>(*dato) = true;
}

// Ties a flag to the component's life: the flag turns true when the component is destroyed,
// whoever does it. The flag has to outlive the component, since it is written at that moment.
Componente_t* vigila(Componente_t* c, bool* destruido)
{
    comp_destruyeDato(c, "bool *", destruido, &marca_destruido);
    return c;
}

TEST_F(GroupPanels, ARefusedCallKeepsNothingItWasHandedAndGivesNoCheck)
{
    // The icons are watched by the leak sanitizer, the panels here.
    struct Caso
    {
        const char* que;
        // One signature for all cases, so every call can be offered the data, a title component
        // and a place for the check. A case ignores what its function doesn't take.
        Panel_t* (*llama)(Panel_t* datos, Componente_t* titulo, Componente_t** check);
        const char* error;
        // Marks the calls that are given the check out-variable; in the others it stays as it was,
        // and looking at it would prove nothing.
        bool con_check = false;
    };
    // Static, so the lambdas can use them without capturing. flag gives the lock mode case a valid
    // address, which leaves the mode as the one reason to refuse.
    static qzbool flag = FALSO, marcado = FALSO;
    const Caso casos[] = {
        {"text title, no lock flag",
         [](Panel_t* d, Componente_t*, Componente_t**) {
             return grupanel_panel_con_titulo_y_bloqueo_u(
                 u"t", d, nullptr, nullptr, grupanel_bloqueo::activo_si_bloqueado, grupanel_estilo::borde);
         },
         "(bloqueado) != NULL"},
        {"text title, lock mode 3",
         [](Panel_t* d, Componente_t*, Componente_t**) {
             return grupanel_panel_con_titulo_y_bloqueo_u(u"t", d, &flag, nullptr, 3, grupanel_estilo::borde);
         },
         "modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado"},
        {"component title, no lock flag",
         [](Panel_t* d, Componente_t* t, Componente_t**) {
             return grupanel_panel_comp_y_bloqueo(t, d, nullptr, nullptr, grupanel_bloqueo::activo_si_bloqueado,
                                                  grupanel_estilo::borde);
         },
         "(bloqueado) != NULL"},
        {"check title, no lock flag",
         [](Panel_t* d, Componente_t*, Componente_t** c) {
             return grupanel_panel_con_check_y_bloqueo_u(u"t", &marcado, d, nullptr, nullptr,
                                                         grupanel_bloqueo::activo_si_bloqueado,
                                                         grupanel_check::activa_si_marcado, grupanel_estilo::borde, c);
         },
         "(bloqueado) != NULL", true},
        {"text title, no callback",
         [](Panel_t* d, Componente_t*, Componente_t**) {
             return grupanel_panel_con_titulo_y_boton_ex_u(u"t", icono(), nullptr, nullptr, d, grupanel_estilo::borde);
         },
         "(callback) != NULL"},
        {"check title, no callback",
         [](Panel_t* d, Componente_t*, Componente_t** c) {
             return grupanel_panel_con_check_y_boton_ex_u(u"t", &marcado, icono(), nullptr, nullptr, d,
                                                          grupanel_check::sin_efecto, grupanel_estilo::borde, c);
         },
         "(callback) != NULL", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        bool datos_destruidos = false, titulo_destruido = false;
        Panel_t* d = datos();
        vigila(panel_getComp(d), &datos_destruidos);
        Componente_t* titulo = vigila(sttext_creaSimple_u(u"titulo"), &titulo_destruido);
        Componente_t* check = titulo; // anything not null
        EXPECT_EQ(caso.llama(d, titulo, &check), nullptr);
        expect_internal_error(caso.error);
        // The call returned null, yet the data are already gone: a refused call destroys what it
        // was handed, and the caller mustn't destroy it again.
        EXPECT_TRUE(datos_destruidos);
        if (caso.con_check) {
            EXPECT_EQ(check, nullptr) << "the check out-variable is cleared";
        }
        // Most cases don't take the title component, and then it is still alive and freed here. If
        // the call has destroyed it, the flag prevents a second destruction.
        if (!titulo_destruido)
            comp_destruye(&titulo);
    }
}

// The variable starts unticked, so the layer "cierto" is hidden. Its inner check is ticked behind
// the user's back, and OK must still not write that value.
TEST_F(GroupPanels, TheHiddenLayerOfACheckIsNotAccepted)
{
    qzbool marcado = FALSO, interior = FALSO;
    Panel_t* cierto = panel_crea("cierto");
    panel_anade(cierto, nousar_check_crea_u("interior", u"interior", &interior));
    run_dialog(grupanel_panel_con_check_y_panel_datos_cierto_falso_u(u"t", &marcado, cierto, nullptr,
                                                                     grupanel_estilo::titulo, nullptr),
               [&](User& u) {
                   // Set on the component, because a hidden check can't be clicked.
                   comp_setMarcado(u.find("interior"), CIERTO);
                   u.press_ok();
               });
    EXPECT_EQ(interior, FALSO) << "the ticked layer was hidden";
    EXPECT_EQ(marcado, FALSO);
}

TEST_F(GroupPanels, DataCanSitInTheTitleBar)
{
    for (const grupanel_posicion_datos_t posicion :
         {grupanel_posicion::en_titulo, grupanel_posicion::en_titulo_izquierda}) {
        SCOPED_TRACE(posicion);
        const std::string s =
            forma_de(grupanel_panel_con_titulo_ex_u(u"t", icono(), datos(), posicion, grupanel_estilo::titulo));
        // The whole string is compared, not a part of it: the group has a single child, the title
        // bar, so any separate body would show. The data stand in "izq", next to the icon and
        // text, for both positions.
        EXPECT_EQ(s, "grupanel(titulo(izq(ico_y_tit(ico(icono(),),sttext(),),datos_caller(dentro(),),),),)")
            << "the data beside the title, no body";
    }
    qzbool m = FALSO;
    // The match starts at the wrapper and requires the data to be its first child, which puts the
    // image after them.
    EXPECT_NE(forma_de(grupanel_panel_con_check_con_ayuda_imagen_inferior_u(u"t", &m, datos(), icono(), 0.5,
                                                                            grupanel_check::sin_efecto,
                                                                            grupanel_estilo::borde, nullptr))
                  .find("datos(datos_caller(dentro(),),"),
              std::string::npos)
        << "the image below the data";
    // Without a title bar the data stay in the group.
    EXPECT_NE(forma_de(grupanel_panel_con_titulo_ex_u(nullptr, nullptr, datos(), grupanel_posicion::en_titulo,
                                                      grupanel_estilo::titulo))
                  .find("datos_caller"),
              std::string::npos);
}

// The weight is read from the font of the Qt widget, so it is the style as applied. The wrapping
// half checks that the title's label received a width limit.
TEST_F(GroupPanels, CheckTitlesAreBoldByStyleAndTitlesWrapAtTheirLimit)
{
    struct Caso
    {
        uint32_t estilo;
        bool negrita;
    };
    for (const Caso caso :
         {Caso{grupanel_estilo::borde_sin_fondo_negrita, true}, Caso{grupanel_estilo::sin_fondo_negrita, true},
          Caso{grupanel_estilo::titulo, false}, Caso{grupanel_estilo::sin_fondo, false}}) {
        SCOPED_TRACE(caso.estilo);
        qzbool m = FALSO;
        run_dialog(grupanel_panel_con_check_u(u"t", &m, datos(), grupanel_check::sin_efecto, caso.estilo, nullptr),
                   [&](User& u) {
                       EXPECT_EQ(u.widget("check")->font().bold(), caso.negrita);
                       u.press_cancel();
                   });
    }
    Panel_t* g =
        grupanel_panel_con_titulo_ancho_maximo("Un título bastante largo", 10, datos(), grupanel_estilo::borde);
    run_dialog(g, [&](User& u) {
        // VK_NINGUNO would mean that the label has no limit. The check asks for some limit rather
        // than a certain number of pixels.
        EXPECT_NE(sttext_getAnchoMaximoPixels(sttext_getStText(u.find("ico_y_tit/sttext"))), VK_NINGUNO);
        u.press_cancel();
    });
}

// A help text becomes a tooltip panel above or below the data, or the help
// of the title, which for a check title is the capsule around the check;
// with no text there is nothing, whatever the kind.
TEST_F(GroupPanels, HelpTextsGoWhereTheirKindSays)
{
    // The two shapes differ in order alone: the help panel "ayu" comes before the data here and
    // after them in the next one.
    constexpr const char* encima = "datos(ayu(tooltip(sttext(),),),datos_caller(dentro(),),)";
    constexpr const char* debajo = "datos(datos_caller(dentro(),),ayu(tooltip(sttext(),),),)";
    struct Caso
    {
        const char* que;
        // std::function rather than a plain pointer, as the check cases capture the variable m.
        std::function<Panel_t*(Componente_t** check)> crea;
        const char* cuerpo; // null: no help panel anywhere
        const char* ayuda_titulo;
    };
    qzbool m = FALSO;
    const Caso casos[] = {
        {"component title",
         [](Componente_t**) {
             return grupanel_panel_comp_con_ayuda_u(check_creaSinDato_u("c", u"c"), datos(), u"Ayuda", 30,
                                                    grupanel_estilo::borde);
         },
         debajo, nullptr},
        {"component title, empty text",
         [](Componente_t**) {
             // An empty text counts as no text, so no help panel is expected.
             return grupanel_panel_comp_con_ayuda_u(check_creaSinDato_u("c", u"c"), datos(), u"", 30,
                                                    grupanel_estilo::borde);
         },
         nullptr, nullptr},
        {"check, above",
         [&](Componente_t** c) {
             return grupanel_panel_con_check_con_ayuda_texto_u(u"t", &m, datos(), u"Ayuda", 30,
                                                               grupanel_ayuda::panel_encima, grupanel_check::sin_efecto,
                                                               grupanel_estilo::borde, c);
         },
         encima, nullptr},
        {"check, below, ANSI",
         [&](Componente_t** c) {
             return grupanel_panel_con_check_con_ayuda_texto("t", &m, datos(), "Ayuda", 30,
                                                             grupanel_ayuda::panel_debajo, grupanel_check::sin_efecto,
                                                             grupanel_estilo::borde, c);
         },
         debajo, nullptr},
        {"check, on the title",
         [&](Componente_t** c) {
             return grupanel_panel_con_check_con_ayuda_texto_u(u"t", &m, datos(), u"Ayuda", 30,
                                                               grupanel_ayuda::en_titulo, grupanel_check::sin_efecto,
                                                               grupanel_estilo::borde, c);
         },
         nullptr, "Ayuda"},
        {"check, no text and an unknown kind",
         [&](Componente_t** c) {
             // The kind 7 doesn't exist, but with a null text it isn't held against the call: the
             // group is built without help. With a text, an unknown kind is refused.
             return grupanel_panel_con_check_con_ayuda_texto_u(u"t", &m, datos(), nullptr, 30, 7,
                                                               grupanel_check::sin_efecto, grupanel_estilo::borde, c);
         },
         nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Componente_t* check = nullptr;
        Panel_t* grupo = c.crea(&check);
        ASSERT_NE(grupo, nullptr);
        // Stays null for component titles, as those cases ignore the out-variable; there is then
        // no capsule to look at.
        if (check != nullptr) {
            // The check is wrapped, and the help belongs to the wrapper. Both are read, so help
            // put on the check itself would be noticed.
            Componente_t* capsula = comp_getPadre(check);
            EXPECT_STREQ(comp_getNombre(capsula), "capsula");
            EXPECT_EQ(vktest::utf8(comp_getAyuda_u(capsula)), c.ayuda_titulo != nullptr ? c.ayuda_titulo : "");
            EXPECT_EQ(vktest::utf8(comp_getAyuda_u(check)), "") << "the check itself has no help of its own";
        }
        // Destroys the group, so everything that goes through check or its capsule has to come
        // before this line.
        const std::string s = forma_de(grupo);
        if (c.cuerpo != nullptr)
            EXPECT_NE(s.find(c.cuerpo), std::string::npos) << s;
        else
            EXPECT_EQ(s.find("ayu("), std::string::npos) << s;
    }
}

TEST_F(GroupPanels, AHelpTextOfAnUnknownKindIsReported)
{
    qzbool m = FALSO;
    Componente_t* check = nullptr;
    // The kinds end at en_titulo, and 3 is the first number past it. As there is a text to place,
    // the call is refused.
    EXPECT_EQ(grupanel_panel_con_check_con_ayuda_texto_u(u"t", &m, datos(), u"Ayuda", 30, 3, grupanel_check::sin_efecto,
                                                         grupanel_estilo::borde, &check),
              nullptr);
    expect_internal_error("tipo_ayuda <= grupanel_ayuda::en_titulo");
    EXPECT_EQ(check, nullptr);
}

} // namespace
