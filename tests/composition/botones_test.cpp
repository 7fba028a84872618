// Number and button panels, the editing lock and the toolbar from a menu.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

#include <QColor>
#include <QDialog>

#include <cstring>
#include <string>

namespace {

class Botones : public vktest::Fixture
{
};

bool visible(Componente_t* c)
{
    return comp_esVisibleCompSinMirarPadres(c) == CIERTO;
}

Panel_t* con_check(Componente_t* extra, qzbool* marcado)
{
    Panel_t* p = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    panel_anade(p, nousar_check_crea_u("marca", u"Mark", marcado));
    panel_anade(p, extra);
    return p;
}

TEST_F(Botones, CancelAndExitEndTheDialogUnaccepted)
{
    for (Componente_t* (*crea)() : {pnpanel_boton_cancelar, pnpanel_boton_salir}) {
        qzbool marcado = FALSO;
        Componente_t* boton = crea();
        EXPECT_STREQ(comp_getNombre(boton), "botonCancelar");
        const auto r = vktest::run_dialog(con_check(boton, &marcado), [&](vktest::User& u) {
            u.click("marca");
            u.click("botonCancelar");
        });
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(marcado, FALSO) << "nothing is written";
    }
    qzbool marcado = FALSO;
    Panel_t* p = pnpanel_panel_con_boton_salir(con_check(sttext_crea_u(u"x", vk_justifica::izquierda), &marcado));
    const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(u.text("salir/botonCancelar"), "Exit");
        u.click("marca");
        u.click("salir/botonCancelar");
    });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(marcado, FALSO);
}

TEST_F(Botones, AHelpTextButtonShowsItsTextUnderItsTitle)
{
    struct Caso
    {
        const WCHAR* titulo;
        const char* esperado;
    };
    for (const Caso& c : {Caso{u"Loads", "Loads"}, Caso{nullptr, ""}, Caso{u"", ""}}) {
        Panel_t* p = pnpanel_panel_con_boton_ayuda_texto_u(
            pnpanel_encapsula(sttext_crea_u(u"data", vk_justifica::izquierda), vk_alinea::izquierda), FALSO, c.titulo,
            u"Loads are factored.");
        vktest::run_dialog(p, [&](vktest::User& u) {
            u.expect_dialog([&](vktest::User& m) {
                EXPECT_EQ(m.message_text(), "Loads are factored.");
                EXPECT_EQ(vk_host_ventana(m.dialog())->windowTitle().toStdString(), c.esperado);
                m.press_ok();
            });
            u.click("con_boton/ayuda");
            u.press_cancel();
        });
    }
}

TEST_F(Botones, AHelpTextButtonIsSixteenPixelsInAnyPanel)
{
    Panel_t* p = panel_crea("ancho");
    panel_anade(p, sttext_crea_u(u"A caption much wider than a help button", vk_justifica::izquierda));
    panel_anade(p, pnpanel_boton_panel_ayuda_texto(u"Loads", u"Loads are factored."));
    vktest::run_dialog(p, [&](vktest::User& u) {
        ASSERT_GT(u.geometry("ancho").width(), 100);
        EXPECT_EQ(u.geometry("ayuda").size(), QSize(16, 16));
        u.expect_dialog([](vktest::User& m) {
            EXPECT_EQ(m.message_text(), "Loads are factored.");
            m.press_ok();
        });
        u.click("ayuda");
        u.press_cancel();
    });
}

struct Construcciones
{
    int veces = 0;
};

Panel_t* construye(Construcciones* c)
{
    ++c->veces;
    return pnpanel_encapsula(sttext_crea_u(u"built on demand", vk_justifica::izquierda), vk_alinea::izquierda);
}

TEST_F(Botones, TheDialogButtonBuildsItsPanelOnEveryClick)
{
    Construcciones c;
    char nombre[] = "detalle";
    callback_t* cb = vk::callback<construye>(&c);
    Componente_t* boton =
        pnpanel_boton_con_callback_panel_u(nombre, nullptr, u"Details", nullptr, u"Detail", &cb, FALSO);
    std::strcpy(nombre, "xxxxxxx"); // the button keeps its own copy
    EXPECT_EQ(vktest::utf8(comp_getToolTip_u(boton)), "Detail") << "the title stands in for the tooltip";
    vktest::run_dialog(pnpanel_encapsula(boton, vk_alinea::izquierda), [&](vktest::User& u) {
        for (int i = 0; i < 2; ++i) {
            u.expect_dialog([&](vktest::User& d) {
                EXPECT_EQ(vk_host_ventana(d.dialog())->objectName().toStdString(), "detalle");
                EXPECT_EQ(vk_host_ventana(d.dialog())->windowTitle().toStdString(), "Detail");
                EXPECT_NE(vk_host_boton_cancelar(d.dialog()), nullptr);
                d.press_ok();
            });
            u.click("capsula/detalle");
        }
        u.press_cancel();
    });
    EXPECT_EQ(c.veces, 2);

    EXPECT_EQ(pnpanel_boton_con_callback_panel_u("x", pnpanel_icono_ayuda(), nullptr, nullptr, nullptr, nullptr, 0),
              nullptr);
    expect_internal_error("(callback_panel) != NULL");
}

Panel_t* construye_check(qzbool* marcado)
{
    return pnpanel_encapsula(nousar_check_crea_u("marca", u"Mark", marcado), vk_alinea::izquierda);
}

// The accepted kind is an OK/Cancel dialog too: only OK writes what its panel
// is bound to.
TEST_F(Botones, TheAcceptedDialogButtonWritesOnOkOnly)
{
    using Accion = void (vktest::User::*)();
    struct Caso
    {
        Accion accion;
        qzbool esperado;
    };
    for (const Caso& c : {Caso{&vktest::User::press_ok, CIERTO}, Caso{&vktest::User::press_cancel, FALSO},
                          Caso{&vktest::User::press_escape, FALSO}, Caso{&vktest::User::close_window, FALSO}}) {
        qzbool marcado = FALSO;
        callback_t* cb = vk::callback<construye_check>(&marcado);
        Componente_t* aceptado =
            pnpanel_boton_con_callback_panel("aceptado", pnpanel_icono_ayuda(), nullptr, nullptr, nullptr, &cb, CIERTO);
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(aceptado)), "") << "neither tooltip nor title: none";
        vktest::run_dialog(pnpanel_encapsula(aceptado, vk_alinea::izquierda), [&](vktest::User& u) {
            u.expect_dialog([&](vktest::User& d) {
                EXPECT_EQ(vk_host_ventana(d.dialog())->objectName().toStdString(), "aceptado");
                d.click("marca");
                (d.*c.accion)();
            });
            u.click("capsula/aceptado");
            EXPECT_EQ(marcado, c.esperado);
            u.press_cancel();
        });
    }
}

TEST_F(Botones, TheLockEnablesThePanelForGood)
{
    uint32_t valor = 3;
    Componente_t* edit = nullptr;
    Panel_t* datos = pnpanel_panel_numero_ulong("valor", u"Value", &valor, nullptr, 0, 10, &edit, 4);
    Panel_t* p = pnpanel_panel_con_boton_activacion_u(datos, u"Click to edit");
    const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_FALSE(u.enabled("valor"));
        const std::string bloqueada = "activar_edicion/capsula/texto_vertical";
        EXPECT_EQ(u.widget(bloqueada)->toolTip().toStdString(), "Click to edit");
        // The locked label is painted on the highlight gradient, the unlocked
        // one on the dialog's background.
        const QColor fondo_bloqueada = u.pixel(bloqueada, 1, 1);
        u.click(bloqueada);
        EXPECT_TRUE(u.enabled("valor"));
        EXPECT_FALSE(u.visible(bloqueada));
        Componente_t* capas = u.find("activar_edicion");
        Componente_t* desbloqueada = comp_getHijo(comp_getHijo(capas, 1), 0);
        EXPECT_TRUE(visible(desbloqueada));
        EXPECT_NE(vk_host_widget(desbloqueada)->grab().toImage().pixelColor(1, 1), fondo_bloqueada);
        u.type("valor", "7");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(valor, 7u);
}

TEST_F(Botones, TheLockIsAStripOfTwentyByTwoHundredBesideAnyPanel)
{
    // Beside a panel far shorter and beside one far taller than the strip.
    for (const int alto : {20, 400}) {
        Panel_t* datos = panel_crea("datos");
        comp_setDimMinimaExigida(panel_getComp(datos), 300, static_cast<uint16_t>(alto));
        vktest::run_dialog(pnpanel_panel_con_boton_activacion_u(datos, u"Click to edit"), [&](vktest::User& u) {
            const std::string franja = "activar_edicion/capsula/texto_vertical";
            EXPECT_EQ(u.geometry(franja).size(), QSize(20, 200)) << alto;
            u.press_cancel();
        });
    }
}

TEST_F(Botones, GridNumberPanelsHaveAUnitColumnOnlyWithUnits)
{
    qzarconf_set_sistema_unidades_inglesas(FALSO);
    for (const qzbool con_unidades : {FALSO, CIERTO}) {
        uint32_t valor = 2;
        Panel_t* p = pnpanel_panel_numero_ulong_ajustado_izq_der_u("n", nullptr, &valor, nullptr, 1, 9,
                                                                   vk_unidad::milimetros, 1, nullptr, 4, con_unidades);
        Componente_t* c = panel_getComp(p);
        ASSERT_EQ(comp_getNumHijos(c), con_unidades == CIERTO ? 3u : 2u);
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(c, 0))), "") << "no title: an empty cell";
        if (con_unidades == CIERTO) {
            EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(c, 2))), "mm");
        }
        vktest::run_dialog(p, [&](vktest::User& u) {
            u.type("n", "12");
            u.expect_message("between 1 and 9");
            u.press_ok();
            u.press_cancel();
        });
    }
    double luz = 2;
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(1, 2));
    pnpanel_set_en_grid_num_double_izq_texto_con_ayuda_u(grid, "luz", u"Span", u"Clear span", &luz, 1, 5,
                                                         vk_unidad::metros, 0.01, nullptr, 6, CIERTO, 0, 0);
    vktest::run_dialog(grid, [&](vktest::User& u) {
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("grid/sttext"))), "Clear span");
        u.type("luz", "9");
        u.expect_message("Span");
        u.press_ok();
        u.press_cancel();
    });
}

TEST_F(Botones, TheButtonBelowAPanelIsIndented)
{
    Panel_t* panel =
        pnpanel_encapsula(sttext_crea_u(u"a wide line of data", vk_justifica::izquierda), vk_alinea::izquierda);
    Panel_t* p = pnpanel_panel_con_boton_indentado_debajo_de_panel_dado(panel, boton_crea_u("b", u"Go", nullptr));
    vktest::run_dialog(p, [&](vktest::User& u) {
        const QRect datos = u.geometry("con_boton/capsula");
        const QRect boton = u.geometry("boton_con_separacion/b");
        EXPECT_GE(boton.top(), datos.bottom());
        EXPECT_GT(boton.left(), datos.left());
        EXPECT_EQ(u.text("boton_con_separacion/sttext"), "   ");
        u.press_cancel();
    });
}

struct Pulsaciones
{
    int veces = 0;
};

void pulsa(Evento_t*, Pulsaciones* p)
{
    ++p->veces;
}

TEST_F(Botones, TheToolbarFollowsTheCallersMenu)
{
    Pulsaciones p;
    ArbolMenu_t* menu = arbmenu_creaMenu_u("menu", u"Actions");
    ArbolMenu_t* nuevo = arbmenu_creaOpcionConVisibilidad_u("nuevo", u"New", vk::action_receiver<pulsa>(&p), 0, 0,
                                                            pnpanel_icono_ayuda(), u"Adds a row", 0, 0, 0);
    arbmenu_anade(menu, nuevo);
    vktest::run_dialog(pnpanel_panel_toolbar_menu(menu), [&](vktest::User& u) {
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("menu/nuevo"))), "New\nAdds a row");
        u.click("menu/nuevo");
        EXPECT_EQ(p.veces, 1);
        arbmenu_setActivo(nuevo, FALSO);
        u.click("menu/nuevo");
        EXPECT_EQ(p.veces, 1) << "a disabled entry does nothing";
        arbmenu_setActivo(nuevo, CIERTO);
        arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("borra", u"Delete", vk::action_receiver<pulsa>(&p), 0, 0,
                                                               nullptr, nullptr, 0, 0, 0));
        u.click("menu/borra");
        EXPECT_EQ(p.veces, 2) << "an entry added later gets its button";
        comp_setActivo(u.find("menu/toolbar"), FALSO);
        comp_provocaClickSimulado(u.find("menu/borra"));
        EXPECT_EQ(p.veces, 2) << "a disabled toolbar does nothing";
        u.press_cancel();
    });
    // The menu is still the caller's, and the same node may sit in two menus.
    ArbolMenu_t* otro = arbmenu_creaMenu_u("otro", u"Other");
    arbmenu_anade(otro, nuevo);
    arbmenu_destruye(&menu);
    EXPECT_EQ(arbmenu_numOpciones(otro), 1u);
    EXPECT_STREQ(arbmenu_getNombre(arbmenu_getOpcion(otro, 0)), "nuevo");
    arbmenu_destruye(&otro);
}

TEST_F(Botones, TheDoNotShowAgainCheckWritesOnAccept)
{
    qzbool desactivar = FALSO;
    const auto r = vktest::run_dialog(pnpanel_panel_desactivar_aviso(&desactivar), [&](vktest::User& u) {
        EXPECT_EQ(u.text("desactivar_aviso/desactivar_aviso"), "Do not show this message again.");
        u.click("desactivar_aviso/desactivar_aviso");
        EXPECT_EQ(desactivar, FALSO);
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(desactivar, CIERTO);
}

} // namespace
