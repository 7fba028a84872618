// The range navigator and the length-unit selector.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnlrango.h"
#include "vormika/pnlundec.h"

#include "platform/fundal.h"
#include "platform/velkit.h"
#include "support/handler.h"

#include <QWidget>

#include <limits>
#include <string>

using vktest::User;

namespace {

constexpr uint32_t u32_max = std::numeric_limits<uint32_t>::max();

class RangeNavigator : public vktest::Fixture
{
};

void cuenta(Evento_t*, int* llamadas)
{
    ++*llamadas;
}

struct Navegador
{
    uint32_t valor;
    EditULong_t* edit = nullptr;
    pnlrango_t* datos = nullptr;
    Panel_t* panel = nullptr;
    Navegador(uint32_t inicial, uint32_t minimo, uint32_t maximo, uint32_t salto, qzbool ocultar = FALSO,
              ReceptorAccion_t* receptor = nullptr)
        : valor(inicial)
    {
        panel = pnlrango_crea_panel_de_rango_y_dame_editulon(&valor, minimo, maximo, salto, ocultar, u"Record",
                                                             receptor, &edit, &datos);
    }
    bool visible() const { return comp_esVisibleCompSinMirarPadres(panel_getComp(panel)) == CIERTO; }
};

void espera_extremo(User& u, bool al_principio, bool al_final)
{
    EXPECT_EQ(u.enabled("primero"), !al_principio);
    EXPECT_EQ(u.enabled("anterior"), !al_principio);
    EXPECT_EQ(u.enabled("siguiente"), !al_final);
    EXPECT_EQ(u.enabled("ultimo"), !al_final);
}

TEST_F(RangeNavigator, ButtonsStopAtTheEndsWhereTheEditTakesTheFocus)
{
    int llamadas = 0;
    Navegador n(3, 1, 10, 4, FALSO, vk::action_receiver<cuenta>(&llamadas));
    const auto r = vktest::run_dialog(n.panel, [&](User& u) {
        EXPECT_EQ(u.text("valor"), "3");
        EXPECT_EQ(u.text("sttext"), "3 of 10");
        espera_extremo(u, false, false);
        u.click("anterior");
        EXPECT_EQ(u.text("valor"), "1");
        espera_extremo(u, true, false);
        EXPECT_TRUE(u.widget("valor")->hasFocus());
        u.click("siguiente");
        u.click("siguiente");
        EXPECT_EQ(u.text("valor"), "9");
        u.widget("siguiente")->setFocus();
        u.click("siguiente");
        EXPECT_EQ(u.text("valor"), "10");
        EXPECT_EQ(u.text("sttext"), "10 of 10");
        espera_extremo(u, false, true);
        EXPECT_TRUE(u.widget("valor")->hasFocus());
        u.click("primero");
        u.type("valor", "7");
        EXPECT_EQ(u.text("sttext"), "7 of 10");
        espera_extremo(u, false, false);
        u.click("ultimo");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(n.valor, 10u);
    EXPECT_EQ(llamadas, 7) << "the caller's receiver follows every change, typed or by a button";
}

TEST_F(RangeNavigator, PreviousAndNextStopAtTheLimitsWithoutWrapping)
{
    struct Caso
    {
        uint32_t minimo, maximo, salto, desde;
        const char* boton;
        uint32_t llega;
    };
    const Caso casos[] = {
        {1, 10, 4, 3, "anterior", 1},
        {1, 10, 4, 8, "siguiente", 10},
        {0, 3, 5, 1, "siguiente", 3},
        {0, u32_max, u32_max, 5, "siguiente", u32_max},
        {5, u32_max, u32_max - 4, u32_max - 3, "anterior", 5},
        {0, u32_max, 10, u32_max - 5, "anterior", u32_max - 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.boton) + " from " + std::to_string(c.desde));
        Navegador n(c.desde, c.minimo, c.maximo, c.salto);
        vktest::run_dialog(n.panel, [&](User& u) {
            u.click(c.boton);
            EXPECT_EQ(u.text("valor"), std::to_string(c.llega));
            EXPECT_EQ(u.text("sttext"), std::to_string(c.llega) + " of " + std::to_string(c.maximo));
            u.press_cancel();
        });
    }
}

TEST_F(RangeNavigator, ASingleValueHidesItUntilTheLimitsWiden)
{
    Navegador n(4, 4, 4, 1, CIERTO);
    EXPECT_FALSE(n.visible());
    vktest::run_dialog(n.panel, [&](User& u) {
        espera_extremo(u, true, true);
        pnlrango_actualiza_limites(n.datos, 4, 6);
        EXPECT_TRUE(n.visible());
        EXPECT_EQ(u.text("sttext"), "4 of 6");
        pnlrango_actualiza_valor(n.datos, 9);
        EXPECT_EQ(u.text("valor"), "4") << "a value outside the limits is ignored";
        pnlrango_actualiza_valor(n.datos, 6);
        EXPECT_EQ(u.text("sttext"), "6 of 6");
        espera_extremo(u, false, true);
        pnlrango_actualiza_limites(n.datos, 6, 6);
        EXPECT_FALSE(n.visible());
        u.press_ok();
    });
    EXPECT_EQ(n.valor, 6u);

    Navegador todo(0, 0, u32_max, 1, CIERTO);
    EXPECT_TRUE(todo.visible()) << "the full 32-bit range holds more than one value";
    Navegador sin_ocultar(4, 4, 4, 1, FALSO);
    EXPECT_TRUE(sin_ocultar.visible());
    for (Panel_t* p : {todo.panel, sin_ocultar.panel}) {
        Componente_t* c = panel_getComp(p);
        comp_destruye(&c);
    }
}

TEST_F(RangeNavigator, BrokenPreconditionsAreInternalErrors)
{
    uint32_t valor = 2;
    EXPECT_EQ(
        pnlrango_crea_panel_de_rango_y_dame_editulon(&valor, 0, 9, 1, FALSO, u"Record", nullptr, nullptr, nullptr),
        nullptr);
    expect_internal_error("(editulon) != NULL");
    Navegador n(2, 0, 9, 1);
    pnlrango_actualiza_limites(n.datos, 5, 9);
    expect_internal_error("valor >= valor_minimo");
    pnlrango_actualiza_valor(nullptr, 1);
    expect_internal_error("(datos_panel) != NULL");
    Componente_t* c = panel_getComp(n.panel);
    comp_destruye(&c);
}

class UnitSelector : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        qzarconf_set_Internacional_sistema_unidades(sistema_);
        vktest::Fixture::TearDown();
    }
    uint32_t sistema_ = qzarconf_Internacional_sistema_unidades();
};

Panel_t* con(Componente_t* comp)
{
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp);
    return p;
}

TEST_F(UnitSelector, ShowsTheCombinationAndWritesTheChosenOneOnAcceptOnly)
{
    qzarconf_set_Internacional_sistema_unidades(vk_sistema_unidades::internacional);
    uint32_t unidades = 0;
    uint16_t decimales = 2;
    vktest::run_dialog(con(pnlundec_crea_componente(&unidades, &decimales, "acotacion")), [](User& u) {
        EXPECT_EQ(u.text("acotacion"), "Meters with two decimal places");
        u.choose("acotacion", "Millimetres without decimal place");
        u.press_cancel();
    });
    EXPECT_EQ(unidades, 0u);
    EXPECT_EQ(decimales, 2);
    vktest::run_dialog(con(pnlundec_crea_componente(&unidades, &decimales, "acotacion")), [](User& u) {
        u.choose("acotacion", "Millimetres without decimal place");
        u.press_ok();
    });
    EXPECT_EQ(unidades, 2u);
    EXPECT_EQ(decimales, 0);
    qzarconf_set_Internacional_sistema_unidades(vk_sistema_unidades::internacional_tecnico);
    vktest::run_dialog(con(pnlundec_crea_componente(&unidades, &decimales, "acotacion")), [](User& u) {
        EXPECT_EQ(u.text("acotacion"), "Millimetres without decimal place");
        u.choose("acotacion", "Centimetres with one decimal place");
        u.press_ok();
    });
    EXPECT_EQ(unidades, 1u);
    EXPECT_EQ(decimales, 1);
}

TEST_F(UnitSelector, UsCustomaryUnitsShowAPlainTextAndEditNothing)
{
    qzarconf_set_Internacional_sistema_unidades(vk_sistema_unidades::ingles);
    uint32_t unidades = 7; // no combination the selector knows: it is not even read
    uint16_t decimales = 9;
    Componente_t* texto = pnlundec_crea_componente(&unidades, &decimales, "acotacion");
    ASSERT_NE(sttext_getStText(texto), nullptr);
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(texto)), "US Customary Units");
    vktest::run_dialog(con(texto), [](User& u) { u.press_ok(); });
    EXPECT_EQ(unidades, 7u);
    EXPECT_EQ(decimales, 9);
}

TEST_F(UnitSelector, CombinationsWithoutATypeAreInternalErrors)
{
    qzarconf_set_Internacional_sistema_unidades(vk_sistema_unidades::internacional);
    struct Caso
    {
        uint32_t unidades;
        uint16_t decimales;
        const char* error;
    };
    for (const Caso& c : {Caso{1, 2, "dimensioning type"}, Caso{2, 1, "decimales == 0"}, Caso{3, 0, "dimensioning"}}) {
        uint32_t unidades = c.unidades;
        uint16_t decimales = c.decimales;
        Componente_t* comp = pnlundec_crea_componente(&unidades, &decimales, "acotacion");
        expect_internal_error(c.error);
        vktest::run_dialog(con(comp), [](User& u) { u.press_ok(); });
        EXPECT_EQ(unidades, c.unidades) << "nothing chosen, nothing written";
    }
    qzarconf_set_Internacional_sistema_unidades(9);
    EXPECT_EQ(pnlundec_crea_componente(nullptr, nullptr, "acotacion"), nullptr);
    expect_internal_error("default");
}

} // namespace
