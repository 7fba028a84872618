// Pop-up menus picked by the user, and the country flags.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <set>

namespace {

using tktest::Log;

// Picks entries in pop-up menus as a user would, and checks a component's screen position and the
// country flags. The fixture installs elige as the menu hook; it reads the text to pick from
// a_elegir and leaves the entries it saw in vistas, while the menu's actions write to the test's
// own Log. Both statics outlive a test, so a_elegir has to be set before the menu is launched.
std::string& a_elegir()
{
    static std::string t;
    return t;
}

std::vector<std::string>& vistas()
{
    static std::vector<std::string> v;
    return v;
}

// Entries are listed up to the picked one, since the loop stops after the click. A text that
// matches no entry lists the whole menu, which Escape then closes.
void elige(QMenu* m)
{
    vistas().clear();
    for (QAction* a : m->actions()) {
        vistas().push_back(a->isSeparator() ? "-" : a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
        if (!a->isSeparator() && a->text().toStdString() == a_elegir()) {
            // actionGeometry is in the menu's own coordinates, which mouseClick expects.
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
            break;
        }
    }
    // A click on a disabled entry leaves the menu open.
    if (m->isVisible())
        QTest::keyClick(m, Qt::Key_Escape);
}

void anota(Evento_t*, Log* log, const char* que)
{
    log->push_back(que);
}

class PopUpMenus : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        vk_host_set_gancho_menu(elige);
    }
    void TearDown() override
    {
        // Taken out before the base teardown, so that elige gets no menu opened after this test.
        vk_host_set_gancho_menu(nullptr);
        Fixture::TearDown();
    }
};

TEST_F(PopUpMenus, ThePickedEntryRunsBeforeTheCallReturnsAndDisabledOnesCannotBePicked)
{
    Log log;
    ArbolMenu_t* menu = arbmenu_creaMenu("popup", "");
    arbmenu_anadeOpcionConVisibilidad_u(menu, "uno", u"One", vk::action_receiver<anota>(&log, "one"), 0, 0, 0);
    arbmenu_anadeSeparador(menu);
    ArbolMenu_t* dos =
        arbmenu_anadeOpcionConVisibilidad_u(menu, "dos", u"Two", vk::action_receiver<anota>(&log, "two"), 0, 0, 0);
    arbmenu_setActivo(dos, FALSO);
    EXPECT_EQ(arbmenu_esSeparador(arbmenu_getOpcion(menu, 1)), CIERTO);
    for (const char* texto : {"One", "Two", ""}) {
        a_elegir() = texto;
        mnucontex_lanza_menu_contextual(menu, 10, 10, nullptr);
    }
    // elige clears vistas at the start, so this is the list of the last launch. The log spans the
    // three launches: its single entry shows that clicking the disabled Two ran nothing.
    EXPECT_EQ(vistas(), (std::vector<std::string>{"One", "-", "Two (off)"}));
    EXPECT_EQ(log, (Log{"one"}));
    arbmenu_destruye(&menu);
}

TEST_F(PopUpMenus, AComponentsPointOnTheScreen)
{
    Panel_t* p = tktest::bloque("b", 50, 40);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Both go in as a point inside the component and come back as the screen position.
        int32_t x = 3, y = 4;
        comp_coordenadasComponenteAPantalla(u.find("b"), &x, &y);
        const QPoint esperado = u.widget("b")->mapToGlobal(QPoint(3, 4));
        EXPECT_EQ(QPoint(x, y), esperado);
        u.press_cancel();
    });
}

TEST(CountryFlags, OneDistinctFlagPerCountryAtListSize)
{
    ArrPuntero banderas = qzterria_banderas_paises();
    ASSERT_EQ(arr_NumElemsPuntero(banderas), vk_pais::num_paises);
    std::set<std::vector<QRgb>> distintas;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(banderas); ++i) {
        auto* imagen = static_cast<Imagen_t*>(arr_GetPunteroConTipo(banderas, i, "Imagen_t *"));
        uint32_t ancho = 0, alto = 0;
        imagen_getDimension(imagen, &ancho, &alto);
        EXPECT_EQ(ancho, 16u);
        EXPECT_EQ(alto, 11u);
        std::vector<QRgb> pixeles;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 16; ++x)
                pixeles.push_back(imagen->imagen.pixel(x, y));
        // Equal pictures collapse into one element of the set, so its size matches the number of
        // countries only if no two flags share the same 176 pixels.
        distintas.insert(pixeles);
    }
    EXPECT_EQ(distintas.size(), vk_pais::num_paises);
    arr_DestruyeEstructurasConTipo(&banderas, [](void** e) { imagen_destruye(reinterpret_cast<Imagen_t**>(e)); });
}

} // namespace
