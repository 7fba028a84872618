// Checks that govern other parts of a dialog, seen as a person sees them.
#include "composition/pnpanel_checks.h"
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QAction>
#include <QWidget>

#include <string>

namespace {

class Checks : public vktest::Fixture
{
};

Panel_t* caja(std::initializer_list<Componente_t*> comps)
{
    Panel_t* p = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    for (Componente_t* c : comps)
        panel_anade(p, c);
    return p;
}

bool visible(Componente_t* c)
{
    return comp_esVisibleCompSinMirarPadres(c) == CIERTO;
}

bool activo(Componente_t* c)
{
    return comp_estaActivo(c) == CIERTO;
}

void destruye(Panel_t* p)
{
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);
}

// Picks an entry of a default-value control's context menu.
void trigger(Componente_t* c, const char* accion)
{
    QWidget* w = vk_host_widget(c);
    ASSERT_NE(w, nullptr);
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(accion));
    ASSERT_NE(a, nullptr) << accion;
    a->trigger();
}

struct Fila
{
    uint32_t tipo;
    bool visible_marcado, activo_marcado, visible_sin_marcar, activo_sin_marcar;
    bool relayout_al_ocultar;
};

// The nine types, as the user sees them: start ticked, untick, then tick again.
TEST_F(Checks, EveryVisibilityTypeFollowsItsCheck)
{
    const Fila filas[] = {
        {0, true, true, false, true, false}, {1, true, true, false, true, true},  {2, false, true, true, true, false},
        {3, false, true, true, true, false}, {4, true, true, true, false, false}, {5, true, false, true, true, false},
        {6, true, true, true, true, false},  {7, true, true, true, true, false},  {8, true, false, true, false, false},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE("type " + std::to_string(f.tipo));
        Componente_t* check = check_creaSinDato_u("check", u"Use");
        comp_setMarcado(check, CIERTO);
        Componente_t* edit = sttext_crea_u(u"tied", vk_justifica::izquierda);
        vk::pnpanel::pnpanel_asocia_comp_a_check(check, edit, f.tipo);
        vktest::run_dialog(caja({check, edit}), [&](vktest::User& u) {
            EXPECT_EQ(visible(edit), f.visible_marcado);
            EXPECT_EQ(activo(edit), f.activo_marcado);
            const uint64_t antes = comp_num_redisposiciones();
            u.click("check");
            EXPECT_EQ(visible(edit), f.visible_sin_marcar);
            EXPECT_EQ(activo(edit), f.activo_sin_marcar);
            if (f.tipo <= 1) {
                EXPECT_EQ(comp_num_redisposiciones() - antes, f.relayout_al_ocultar ? 1u : 0u)
                    << "hiding re-lays the dialog out only with re-layout";
            }
            u.click("check");
            EXPECT_EQ(visible(edit), f.visible_marcado);
            EXPECT_EQ(activo(edit), f.activo_marcado);
            u.press_cancel();
        });
    }
}

TEST_F(Checks, AHiddenEditIsNotValidatedNorWritten)
{
    uint32_t valor = 5;
    Componente_t* check = check_creaSinDato_u("check", u"Use");
    Componente_t* edit = editulon_getComp(nousar_editulon_crea_u("valor", &valor, 1, 10, 1, VK_SIN_UNIDAD, u"n", 4));
    comp_setMarcado(check, CIERTO);
    vk::pnpanel::pnpanel_asocia_comp_a_check(check, edit, pnpanel_visibilidad::visible_si_marcado);
    const auto r = vktest::run_dialog(caja({check, edit}), [&](vktest::User& u) {
        u.type("valor", "99");
        u.expect_message("between");
        u.press_ok(); // refused while shown
        u.click("check");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(valor, 5u);
}

TEST_F(Checks, ShowingTheDialogAppliesTheRuleAgain)
{
    Componente_t* check = check_creaSinDato_u("check", u"Use");
    Componente_t* edit = sttext_crea_u(u"tied", vk_justifica::izquierda);
    vk::pnpanel::pnpanel_asocia_comp_a_check(check, edit, pnpanel_visibilidad::activo_si_marcado);
    comp_setActivo(edit, CIERTO); // changed behind the rule's back
    vktest::run_dialog(caja({check, edit}), [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("caja/sttext"));
        u.press_cancel();
    });
}

TEST_F(Checks, ATypeAboveEightIsReportedAndLeavesTheComponentAlone)
{
    Componente_t* check = check_creaSinDato_u("check", u"Use");
    Componente_t* edit = sttext_crea_u(u"tied", vk_justifica::izquierda);
    comp_setActivo(edit, FALSO);
    vk::pnpanel::pnpanel_asocia_comp_a_check(check, edit, 9);
    expect_internal_error("");
    vktest::run_dialog(caja({check, edit}), [&](vktest::User& u) {
        u.click("check");
        EXPECT_TRUE(visible(edit));
        EXPECT_FALSE(activo(edit));
        u.press_cancel();
    });

    qzbool v = 7, r = 7, a = 7;
    EXPECT_FALSE(vk::pnpanel::pnpanel_estado_tipo_visibilidad(12, CIERTO, CIERTO, &v, &r, &a));
    expect_internal_error("");
    EXPECT_EQ(v, 7);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(a, 7);
    vk::pnpanel::pnpanel_estado_tipo_visibilidad(0, FALSO, CIERTO, &v, &r, &a);
    EXPECT_EQ(a, 7) << "without forcing, types 0 to 3 and 6 leave the enabled flag";
}

TEST_F(Checks, ACheckWithManyTiedComponentsCostsOneLayout)
{
    Componente_t* check = check_creaSinDato_u("check", u"Use");
    Panel_t* p = caja({check});
    for (int i = 0; i < 5; ++i) {
        Componente_t* t = sttext_crea_u(u"tied", vk_justifica::izquierda);
        panel_anade(p, t);
        vk::pnpanel::pnpanel_asocia_comp_a_check(check, t, pnpanel_visibilidad::visible_si_marcado_redispone);
    }
    vktest::run_dialog(p, [&](vktest::User& u) {
        uint64_t antes = comp_num_redisposiciones();
        u.click("check");
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        antes = comp_num_redisposiciones();
        u.click("check");
        EXPECT_EQ(comp_num_redisposiciones() - antes, 1u);
        u.press_cancel();
    });
}

Panel_t* panel_con_edit(uint32_t* valor)
{
    Panel_t* p = panel_creaConDisposicion("datos", dispcaja_creaCajaVertical());
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u("valor", valor, 1, 10, 1, VK_SIN_UNIDAD, u"n", 4)));
    return p;
}

TEST_F(Checks, APanelUnderAnUntickedCheckWritesNothingBack)
{
    for (const bool termina_marcado : {false, true}) {
        qzbool usa = FALSO;
        uint32_t valor = 5;
        Panel_t* panel = panel_con_edit(&valor);
        pnpanel_pon_checkbox_a_panel_u("usa", u"Use", &usa, &panel);
        const auto r = vktest::run_dialog(panel, [&](vktest::User& u) {
            EXPECT_FALSE(u.visible("valor"));
            u.click("usa/usa");
            EXPECT_TRUE(u.visible("valor"));
            u.type("valor", termina_marcado ? "8" : "99");
            if (!termina_marcado)
                u.click("usa/usa");
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(usa, termina_marcado ? CIERTO : FALSO);
        EXPECT_EQ(valor, termina_marcado ? 8u : 5u);
    }
}

TEST_F(Checks, OnlyTheFirstCheckOverAPanelIndentsIt)
{
    struct Caso
    {
        void (*pon)(const char*, const char*, qzbool*, Panel_t**);
        bool indentado;
    };
    auto pon_u = [](const char* n, const char* t, qzbool* v, Panel_t** p) { pnpanel_pon_checkbox_a_panel(n, t, v, p); };
    auto izquierda = [](const char* n, const char* t, qzbool* v, Panel_t** p) {
        pnpanel_pon_checkbox_a_la_izquierda_del_panel(n, t, v, p);
    };
    const Caso casos[] = {
        {pon_u, true}, {pnpanel_pon_checkbox_a_panel_con_linea_horizontal, false}, {izquierda, false}};
    for (const Caso& c : casos) {
        qzbool usa = CIERTO;
        Panel_t* panel = pnpanel_encapsula(sttext_crea_u(u"content", vk_justifica::izquierda), vk_alinea::izquierda);
        c.pon("usa", "Use", &usa, &panel);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            const int margen = u.geometry("capas_para_check/capsula").left() - u.geometry("capas_para_check").left();
            EXPECT_EQ(margen, c.indentado ? pnpaleta_tamano(vk_tamano::indentacion) : 0);
            u.press_cancel();
        });
    }
}

TEST_F(Checks, LayeredPanelsFollowAnExistingCheckEitherWay)
{
    Componente_t* check = check_creaSinDato_u("check", u"Use");
    Panel_t* directo =
        pnpanel_encapsula(sttext_crea_u(u"shown when ticked", vk_justifica::izquierda), vk_alinea::izquierda);
    Panel_t* inverso =
        pnpanel_encapsula(sttext_crea_u(u"shown when not", vk_justifica::izquierda), vk_alinea::izquierda);
    pnpanel_asocia_checkbox_a_panel(check, &directo);
    pnpanel_asocia_checkbox_a_panel_inverso(check, &inverso);
    Panel_t* p = caja({check, panel_getComp(directo), panel_getComp(inverso)});
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_FALSE(u.visible("caja/capas_para_check/capsula"));
        u.click("check");
        EXPECT_TRUE(u.visible("caja/capas_para_check/capsula"));
        u.press_cancel();
    });
    Panel_t* otro = panel_crea("otro");
    pnpanel_asocia_checkbox_a_panel(nullptr, &otro);
    expect_internal_error("(comp_check_asociar) != NULL");
    destruye(otro);
}

TEST_F(Checks, TheBlindStartsFromTheVariable)
{
    qzbool valor = CIERTO;
    Componente_t* check = nullptr;
    Panel_t* panel = pnpanel_encapsula(sttext_crea_u(u"blind", vk_justifica::izquierda), vk_alinea::izquierda);
    Panel_t* p = pnpanel_check_con_panel_efecto_persiana("persiana", &valor, u"Open", u"help", CIERTO, panel, &check);
    EXPECT_FALSE(visible(panel_getComp(panel))) << "inverted with a value of 1: hidden";
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(check)), "help");
        u.click("persiana");
        EXPECT_TRUE(u.visible("check_persiana/capsula"));
        u.press_cancel();
    });
    EXPECT_EQ(pnpanel_check_con_panel_efecto_persiana("x", nullptr, u"", nullptr, 0, nullptr, nullptr), nullptr);
    expect_internal_error("(variable) != NULL");
}

// The edit callback of the check-and-edit-button tests: answers as told and
// counts its runs.
struct Edicion
{
    qzbool respuesta = CIERTO;
    int veces = 0;
    int texto = 0;
};

qzbool edita(Dialogo_t* dialogo, Edicion* e)
{
    EXPECT_NE(dialogo, nullptr);
    ++e->veces;
    if (e->respuesta == CIERTO)
        ++e->texto;
    return e->respuesta;
}

WCHAR* texto_boton(Edicion* e)
{
    const std::u16string t = u"Edited " + std::u16string(1, static_cast<char16_t>(u'0' + e->texto));
    return widestr_nousar_copia(t.c_str(), "test", __LINE__);
}

TEST_F(Checks, TickingRunsTheEditAndAnAbandonedEditUnticks)
{
    Edicion e;
    qzbool usa = FALSO;
    Componente_t* check = nullptr;
    Componente_t* boton = nullptr;
    Panel_t* p = pnpanel_check_con_boton_edicion("opcion", &usa, u"Option", u"help", u"Edit the option",
                                                 vk::callback<texto_boton>(&e), vk::callback<edita>(nullptr, &e),
                                                 &check, &boton);
    const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_FALSE(visible(boton));
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(boton)), "Edited 0");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(boton)), "Edit the option");
        e.respuesta = FALSO;
        comp_provocaClickSimulado(check);
        EXPECT_EQ(e.veces, 1);
        EXPECT_FALSE(u.checked("boton_edicion/capsula/opcion")) << "abandoned: unticked again";
        EXPECT_FALSE(visible(boton));
        e.respuesta = CIERTO;
        comp_provocaClickSimulado(check);
        EXPECT_EQ(e.veces, 2);
        EXPECT_TRUE(visible(boton));
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(boton)), "Edited 1");
        comp_provocaClickSimulado(boton);
        EXPECT_EQ(e.veces, 3);
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(boton)), "Edited 2");
        comp_provocaClickSimulado(check); // unticking never edits
        EXPECT_EQ(e.veces, 3);
        comp_provocaClickSimulado(check);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(usa, CIERTO);
}

// Misuse of the control: its button pressed while the check is off, and a
// missing grid, which must still free what the control was handed.
TEST_F(Checks, MisusedEditButtonsAreReportedAndFreeWhatTheyWereGiven)
{
    Edicion e;
    qzbool usa = FALSO;
    Componente_t* boton = nullptr;
    Panel_t* p =
        pnpanel_check_con_boton_edicion("opcion", &usa, u"Option", nullptr, nullptr, vk::callback<texto_boton>(&e),
                                        vk::callback<edita>(nullptr, &e), nullptr, &boton);
    comp_provocaClickSimulado(boton);
    const std::vector<vktest::InternalError> errores = take_internal_errors();
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].expresion, "comp_estaMarcado(datos_panel_check_con_boton_edicion->comp_check) == CIERTO");
    EXPECT_EQ(e.veces, 0);
    destruye(p);

    pnpanel_anade_check_con_boton_edicion_en_grid("opcion", nullptr, 0, &usa, u"Option", nullptr,
                                                  vk::callback<texto_boton>(&e), vk::callback<texto_boton>(&e), nullptr,
                                                  vk::callback<edita>(nullptr, &e), nullptr, nullptr);
    expect_internal_error("grid) != NULL");
}

TEST_F(Checks, AButtonWithNoSourceShowsThePencilAndTheCheckText)
{
    Edicion e;
    qzbool usa = CIERTO;
    Componente_t* boton = nullptr;
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(2, 2));
    pnpanel_anade_check_con_boton_edicion_en_grid("opcion", grid, 1, &usa, u"Option", nullptr, nullptr, nullptr,
                                                  nullptr, vk::callback<edita>(nullptr, &e), nullptr, &boton);
    EXPECT_NE(comp_getIcono(boton), nullptr);
    EXPECT_EQ(vktest::utf8(comp_getToolTip_u(boton)), "Option");
    EXPECT_TRUE(visible(boton));
    destruye(grid);
}

TEST_F(Checks, TwoSourcesOfTheTooltipAreAnError)
{
    Edicion e;
    qzbool usa = CIERTO;
    FuentesBotonEdicion f{.callback_texto_tooltip = vk::callback<texto_boton>(&e),
                          .callback_texto_u_tooltip = vk::callback<texto_boton>(&e)};
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 2));
    vk::pnpanel::pnpanel_crea_check_con_boton_edicion(
        {.grid = grid, .nombre = "x", .valor_check = &usa, .fuentes = f, .edicion = vk::callback<edita>(nullptr, &e)});
    expect_internal_error("one source of the button's tooltip");
    destruye(grid);
}

TEST_F(Checks, GridRowsTieTheEditAndItsUnit)
{
    qzarconf_set_sistema_unidades_inglesas(FALSO);
    qzbool usa = FALSO;
    double luz = 4.0;
    Componente_t* check = nullptr;
    EditDouble_t* edit = nullptr;
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 3));
    pnpanel_anade_check_con_editdouble_en_grid_ocultado_edit_u(grid, "luz", u"Span", u"Span help", &usa, &luz, 1.0,
                                                               20.0, 0.01, vk_unidad::metros, 6, 0, 0, &check, &edit);
    const auto r = vktest::run_dialog(grid, [&](vktest::User& u) {
        Componente_t* unidad = comp_getHijo(panel_getComp(grid), 2);
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(unidad)), "m");
        EXPECT_FALSE(visible(editdoub_getComp(edit)));
        EXPECT_FALSE(visible(unidad));
        comp_provocaClickSimulado(check);
        EXPECT_TRUE(visible(unidad));
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(editdoub_getComp(edit))), "4.00");
        comp_setTexto_u(editdoub_getComp(edit), u"6.5");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(usa, CIERTO);
    EXPECT_DOUBLE_EQ(luz, 6.5);

    Panel_t* otro = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 3));
    pnpanel_anade_check_con_editulong_en_grid_u(otro, "n", u"N", nullptr, nullptr, nullptr, 0, 1, 4, 0, 0, nullptr,
                                                nullptr);
    expect_internal_error("(valor_check) != NULL");
    EXPECT_EQ(comp_getNumHijos(panel_getComp(otro)), 0u);
    destruye(otro);
}

TEST_F(Checks, DefaultValuesReachTheVariablesOnlyOnAccept)
{
    for (const bool acepta : {false, true}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        qzbool usa = CIERTO, programa = FALSO;
        double valor = 2.0, valor_programa = 0.0;
        Componente_t* check = nullptr;
        EditDouble_t* edit = nullptr;
        Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 3));
        pnpanel_anade_check_con_editdouble_defecto_en_grid_ocultado_edit_u(
            grid, "luz", u"Span", nullptr, &usa, FALSO, &programa, &valor, 7.5, &valor_programa, 0.0, 10.0, 0.1,
            VK_SIN_UNIDAD, 6, 0, 0, &check, &edit);
        vktest::run_dialog(grid, [&](vktest::User&) {
            Componente_t* e = editdoub_getComp(edit);
            trigger(e, "volver_defecto");
            EXPECT_EQ(vktest::utf8(comp_getTexto_u(e)), "7.5");
            trigger(e, "guardar_programa");
            trigger(check, "guardar_programa");
            EXPECT_DOUBLE_EQ(valor, 2.0);
            EXPECT_EQ(programa, FALSO);
            comp_setTexto_u(e, u"3.5");
            trigger(check, "volver_defecto");
            EXPECT_FALSE(comp_estaMarcado(check) == CIERTO) << "the check's default is unticked";
            comp_setMarcado(check, CIERTO);
            dlgokcan_finalizar(panel_getDialogoPadre(grid), acepta ? 1 : 0);
        });
        EXPECT_DOUBLE_EQ(valor, acepta ? 3.5 : 2.0);
        EXPECT_DOUBLE_EQ(valor_programa, acepta ? 3.5 : 0.0);
        EXPECT_EQ(programa, acepta ? CIERTO : FALSO);
    }
}

TEST_F(Checks, EditsInAUnitShowTheCurrentSystem)
{
    double luz = 3.048;
    EditDouble_t* edit = editdoub_nousar_crea_u("luz", &luz, 0.0, 3.048, 0.01, vk_unidad::metros, u"Span", 8);
    qzarconf_set_sistema_unidades_inglesas(CIERTO);
    Componente_t* e = editdoub_getComp(edit);
    comp_setTexto_u(e, u"10.00"); // ft: exactly the maximum
    const auto r = vktest::run_dialog(
        caja({e, sttext_crea_u(cnv_strextunids(vk_unidad::metros), vk_justifica::izquierda)}), [&](vktest::User& u) {
            EXPECT_EQ(u.text("caja/sttext"), "ft");
            u.type("luz", "10.5");
            u.expect_message("10.00 ft");
            u.press_ok();
            u.type("luz", "5");
            u.press_ok();
        });
    qzarconf_set_sistema_unidades_inglesas(FALSO);
    EXPECT_TRUE(r.accepted);
    EXPECT_NEAR(luz, 1.524, 1e-12);
}

} // namespace
