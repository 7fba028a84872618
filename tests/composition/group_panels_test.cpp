// Group panels: title bars, styles, checks that govern the data, the lock and
// the remembered fold.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <cstdlib>
#include <string>

namespace {

using vktest::run_dialog;
using vktest::User;

class GroupPanels : public vktest::Fixture
{
};

Panel_t* datos()
{
    Panel_t* p = panel_crea("datos_caller");
    panel_anade(p, check_creaSinDato_u("dentro", u"dentro"));
    return p;
}

// Names of the subtree, depth first, to compare two groups' shapes.
std::string forma(Componente_t* c)
{
    std::string s = comp_getNombre(c);
    s += "(";
    for (uint32_t i = 0; i < comp_getNumHijos(c); ++i)
        s += forma(comp_getHijo(c, i)) + ",";
    return s + ")";
}

std::string forma_de(Panel_t* p)
{
    Componente_t* c = panel_getComp(p);
    std::string s = forma(c);
    comp_destruye(&c);
    return s;
}

TEST_F(GroupPanels, StylesThatDifferOnlyByNameBuildTheSamePanel)
{
    for (const auto& [a, b] : {std::pair{2u, 3u}, {20u, 27u}, {21u, 28u}, {25u, 30u}}) {
        SCOPED_TRACE(std::to_string(a) + " and " + std::to_string(b));
        EXPECT_EQ(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), a)),
                  forma_de(grupanel_panel_con_titulo_u(u"t", datos(), b)));
    }
    const std::string linea = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), 14));
    EXPECT_NE(linea.find("tit_y_lhor"), std::string::npos);
    EXPECT_NE(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), 9)).find("datos("), std::string::npos)
        << "a shaded box wraps even a lone data panel";
    EXPECT_EQ(grupanel_panel_con_titulo_u(u"t", nullptr, 39), nullptr);
    expect_internal_error("estilo < estilos.size()");
}

TEST_F(GroupPanels, WithoutATitlePartThereIsNoTitleBar)
{
    const std::string s = forma_de(grupanel_panel_con_titulo_u(nullptr, datos(), 20));
    EXPECT_EQ(s.find("titulo"), std::string::npos);
    EXPECT_NE(s.find("datos_caller"), std::string::npos);
    EXPECT_NE(forma_de(grupanel_panel_con_titulo_u(u"", datos(), 20)).find("titulo"), std::string::npos)
        << "an empty title is still a title";
}

TEST_F(GroupPanels, ATitleCheckGovernsTheDataByItsMode)
{
    struct Caso
    {
        grupanel_modo_check_t modo;
        bool activo_sin_marcar, visible_sin_marcar;
    };
    for (const Caso caso : {Caso{1, false, true}, Caso{2, true, true}, Caso{5, true, false}, Caso{6, true, true}}) {
        SCOPED_TRACE(caso.modo);
        qzbool marcado = FALSO;
        Panel_t* g = grupanel_panel_con_check_u(u"Con datos", &marcado, datos(), caso.modo, 20, nullptr);
        const auto r = run_dialog(g, [&](User& u) {
            EXPECT_EQ(u.enabled("dentro"), caso.activo_sin_marcar);
            EXPECT_EQ(u.visible("dentro"), caso.visible_sin_marcar);
            u.click("check");
            EXPECT_EQ(u.enabled("dentro"), caso.modo == 1 || caso.modo == 5 || caso.modo == 6);
            EXPECT_EQ(u.visible("dentro"), caso.modo != 6);
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(marcado, CIERTO);
    }
}

TEST_F(GroupPanels, CheckModesThreeAndFourSwapLayers)
{
    for (const grupanel_modo_check_t modo : {3u, 4u}) {
        SCOPED_TRACE(modo);
        qzbool marcado = FALSO;
        Panel_t* falso = panel_crea("falso");
        panel_anade(falso, sttext_crea_u(u"sin marcar", 0));
        Panel_t* g = modo == 3 ? grupanel_panel_con_check_y_panel_datos_cierto_falso_u(u"t", &marcado, datos(), falso,
                                                                                       20, nullptr)
                               : grupanel_panel_con_check_u(u"t", &marcado, datos(), modo, 20, nullptr);
        if (modo == 4)
            comp_destruye(reinterpret_cast<Componente_t**>(&falso));
        run_dialog(g, [&](User& u) {
            EXPECT_EQ(u.visible("dentro"), modo == 4);
            u.click("check");
            EXPECT_EQ(u.visible("dentro"), modo == 3);
            if (modo == 3) {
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
    Componente_t* check = nullptr;
    Panel_t* g =
        grupanel_panel_con_check_y_bloqueo_u(u"t", &marcado, datos(), &bloqueado, u"candado", 1, 1, 20, &check);
    ASSERT_NE(check, nullptr);
    run_dialog(g, [&](User& u) {
        EXPECT_FALSE(u.enabled("dentro"));
        EXPECT_FALSE(u.enabled("check")) << "the lock disables the title check too";
        comp_setMarcado(check, CIERTO);
        EXPECT_FALSE(u.enabled("dentro"));
        u.press_ok();
    });
    EXPECT_EQ(bloqueado, FALSO);
}

TEST_F(GroupPanels, LockModeTwoStartsDisabledAndTheFlagIsWrittenOnlyOnOk)
{
    for (const bool ok : {false, true}) {
        qzbool bloqueado = CIERTO;
        Panel_t* g = grupanel_panel_con_titulo_y_bloqueo_u(u"t", datos(), &bloqueado, nullptr, 2, 0);
        run_dialog(g, [&](User& u) {
            EXPECT_FALSE(u.enabled("dentro"));
            bloqueado = 7; // what the accept writes is the lock's state, not the variable
            ok ? u.press_ok() : u.press_cancel();
        });
        EXPECT_EQ(bloqueado, ok ? CIERTO : 7);
    }
    EXPECT_EQ(grupanel_panel_con_titulo_y_bloqueo_u(u"t", nullptr, nullptr, nullptr, 0, 0), nullptr);
    expect_internal_error("(bloqueado) != NULL");
}

TEST_F(GroupPanels, TheFoldStateIsRememberedByKey)
{
    toolkit_anotaConfiguracionVisiblidadPanel("grupo_recordado", FALSO);
    for (const char* clave : {"grupo_recordado", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(clave != nullptr ? clave : "no key");
        run_dialog(grupanel_desplegable_con_titulo_u(u"Plegable", datos(), clave, CIERTO, 20), [&](User& u) {
            EXPECT_EQ(u.visible("dentro"), clave == nullptr);
            u.press_cancel();
        });
    }
    // Stored when the group dies, Cancel included.
    run_dialog(grupanel_desplegable_con_titulo_u(u"Plegable", datos(), "nuevo", FALSO, 20),
               [&](User& u) { u.press_cancel(); });
    qzbool desplegado = CIERTO;
    EXPECT_EQ(toolkit_dameConfiguracionVisiblidadPanel("nuevo", &desplegado), CIERTO);
    EXPECT_EQ(desplegado, FALSO);
    EXPECT_EQ(toolkit_dameConfiguracionVisiblidadPanel("nunca", &desplegado), FALSO);
}

TEST_F(GroupPanels, TheTestSwitchMakesStyle38Foldable)
{
    EXPECT_EQ(forma_de(grupanel_panel_con_titulo_u(u"t", datos(), 38)).find("der"), std::string::npos);
    setenv("ENPRUEBA_GRUPANEL_DESPLEGABLE", "1", 1);
    const std::string con = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), 38));
    const std::string otro = forma_de(grupanel_panel_con_titulo_u(u"t", datos(), 37));
    unsetenv("ENPRUEBA_GRUPANEL_DESPLEGABLE");
    EXPECT_NE(con.find("der"), std::string::npos) << "a fold arrow";
    EXPECT_EQ(otro.find("der"), std::string::npos) << "only style 38";
}

} // namespace
