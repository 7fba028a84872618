// Toolbars following a menu that asks for the ribbon look.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"

#include <QToolButton>

namespace {

// Builds a toolbar from a menu with one option, then turns the ribbon look on and off through the
// menu alone. The result is read from the Qt button behind the toolbar's first child, so a change
// counts only if it has travelled from the menu to the toolbar made from it.
class MenuRibbon : public vktest::Fixture
{
};

QToolButton* boton(Componente_t* barra)
{
    return qobject_cast<QToolButton*>(vk_host_widget(comp_getHijo(barra, 0)));
}

TEST_F(MenuRibbon, TheMenusLookReachesItsToolbarsAndCanBeTakenBack)
{
    ArbolMenu_t* menu = arbmenu_creaMenu("menu", "");
    arbmenu_anade(menu, arbmenu_creaOpcionConVisibilidad_u("siguiente", u"Next", nullptr, 0, 0,
                                                           imagen_creaPredefinida(0, 16, 16), nullptr, FALSO, 0, 0));
    Componente_t* barra = toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, FALSO, FALSO, 0);
    ASSERT_EQ(comp_getNumHijos(barra), 1u);
    EXPECT_EQ(boton(barra)->toolButtonStyle(), Qt::ToolButtonIconOnly);

    arbmenu_set_aspecto_boton_ribbon(menu, 20);
    ASSERT_EQ(comp_getNumHijos(barra), 1u);
    // The button is fetched again after the switch, so the test holds whether the toolbar restyles
    // its widget or replaces it.
    QToolButton* b = boton(barra);
    EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_TRUE(b->autoRaise());
    EXPECT_GE(b->minimumWidth(), 20);
    EXPECT_GE(b->minimumHeight(), 20);

    arbmenu_set_aspecto_boton_ribbon(menu, 0);
    EXPECT_EQ(boton(barra)->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_FALSE(boton(barra)->autoRaise());
    comp_destruye(&barra);
    arbmenu_destruye(&menu);
}

} // namespace
