// Box panels place their children without a widget of their own until one is
// needed: what a person sees must not tell.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"

#include <QDialog>
#include <QTest>

using namespace tktest;

namespace {

class Boxes : public vktest::Fixture
{
};

Panel_t* caja(const char* nombre, std::initializer_list<Componente_t*> hijos, bool horizontal = true)
{
    return panel_con(nombre, hijos, horizontal ? dispcaja_creaCajaHorizontal() : dispcaja_creaCajaVertical());
}

// The component whose widget the control's widget lies on.
std::string sobre(vktest::User& u, const char* control)
{
    return comp_getNombre(vk_host_comp_de_widget(u.widget(control)->parentWidget()));
}

// Where a control of a box lies when boxes get no widget until they need one,
// and when every box has one from the start (VORMIKA_CAJAS_CON_WIDGET).
std::string sobre_segun_modo(const char* sin_widget, const char* con_widget)
{
    return qEnvironmentVariableIntValue("VORMIKA_CAJAS_CON_WIDGET") != 0 ? con_widget : sin_widget;
}

TEST_F(Boxes, HidingOrDisablingABoxReachesWhatItHoldsAndGivesItBack)
{
    uint32_t plantas = 3;
    Componente_t* edit = edit_numero("plantas", &plantas, 0, 10);
    Panel_t* interior = caja("interior", {sttext_crea_u(u"Plantas", vk_justifica::izquierda), edit});
    Panel_t* exterior = caja("exterior", {comp(interior)}, false);
    vktest::run_dialog(panel_con("raiz", {comp(exterior)}), [&](vktest::User& u) {
        EXPECT_EQ(sobre(u, "plantas"), sobre_segun_modo("raiz", "interior"));

        comp_setActivo(comp(exterior), FALSO);
        EXPECT_FALSE(u.enabled("plantas"));
        // What comes into a disabled box is disabled, and given back with it.
        panel_anade(interior, comp(bloque("tarde", 10, 10)));
        EXPECT_FALSE(u.enabled("tarde"));
        comp_setActivo(comp(exterior), CIERTO);
        EXPECT_TRUE(u.enabled("plantas"));
        EXPECT_TRUE(u.enabled("tarde"));

        // A control disabled on its own stays so when its box comes back.
        comp_setActivo(edit, FALSO);
        comp_setActivo(comp(interior), FALSO);
        comp_setActivo(comp(interior), CIERTO);
        EXPECT_FALSE(u.enabled("plantas"));
        comp_setActivo(edit, CIERTO);

        comp_set_visible_and_resize(comp(exterior), FALSO);
        EXPECT_FALSE(u.visible("plantas"));
        EXPECT_FALSE(u.visible("tarde"));
        // Shown again, the outer box still hides what the inner one holds
        // while the inner one is hidden.
        comp_set_visible_and_resize(comp(interior), FALSO);
        comp_set_visible_and_resize(comp(exterior), CIERTO);
        EXPECT_FALSE(u.visible("plantas"));
        comp_set_visible_and_resize(comp(interior), CIERTO);
        EXPECT_TRUE(u.visible("plantas"));
        EXPECT_TRUE(u.visible("tarde"));

        u.type("plantas", "7");
        u.press_ok();
    });
    EXPECT_EQ(plantas, 7u);
}

TEST_F(Boxes, SizesAndPlacesAreThoseOfTheRoomTheBoxTakes)
{
    // The text lies in a panel with a widget of its own, which Qt alone
    // tells of its new size: the boxes above must measure again.
    Panel_t* con_texto = panel_con("con_texto", {sttext_crea_u(u"Luz", vk_justifica::izquierda)});
    Panel_t* interior = caja("interior", {comp(bloque("a", 30, 10)), comp(bloque("b", 40, 12)), comp(con_texto)});
    Panel_t* exterior = caja("exterior", {comp(bloque("c", 20, 20)), comp(interior)});
    vktest::run_dialog(suelto(exterior), [&](vktest::User& u) {
        uint32_t ancho = 0, alto = 0;
        const int ancho_texto = u.geometry("con_texto").width();
        comp_getDimension(comp(interior), &ancho, &alto);
        EXPECT_EQ(ancho, static_cast<uint32_t>(70 + ancho_texto));
        EXPECT_EQ(alto, 20u);
        int32_t x = 0, y = 0;
        comp_getPosicion(comp(interior), &x, &y);
        EXPECT_EQ(x, 20);
        comp_getPosicion(comp_getHijo(comp(interior), 1), &x, &y);
        EXPECT_EQ(x, 30);
        EXPECT_EQ(u.geometry("b").left() - u.geometry("c").left(), 50);

        comp_setTexto_u(comp_getHijo(comp(con_texto), 0), u"Luz del vano entre apoyos");
        // Qt passes a widget's new size one widget up per round of posted
        // events: boxes that have widgets of their own take a round each.
        for (int ronda = 0; ronda < 4; ++ronda)
            QApplication::processEvents();
        EXPECT_GT(u.geometry("con_texto").width(), ancho_texto);
        EXPECT_EQ(u.geometry("con_texto/sttext").width(), u.geometry("con_texto").width());
        comp_getDimension(comp(interior), &ancho, &alto);
        EXPECT_EQ(ancho, static_cast<uint32_t>(70 + u.geometry("con_texto").width()));
        u.press_cancel();
    });
}

TEST_F(Boxes, ABoxThatGetsAWidgetWhileShownKeepsWhatItShows)
{
    uint32_t plantas = 3;
    Componente_t* edit = edit_numero("plantas", &plantas, 0, 10);
    Panel_t* interior = caja("interior", {edit, sttext_crea_u(u"Canto", vk_justifica::izquierda)});
    Panel_t* exterior = caja("exterior", {comp(interior)}, false);
    vktest::run_dialog(suelto(exterior), [&](vktest::User& u) {
        const QRect antes = u.geometry("interior/sttext");
        comp_setFoco(edit);
        QWidget* ventana = u.widget("plantas")->window();
        ASSERT_EQ(ventana->focusWidget(), u.widget("plantas"));
        comp_setToolTip_u(comp(interior), u"Canto de la losa");
        EXPECT_EQ(sobre(u, "interior/sttext"), "interior");
        EXPECT_EQ(ventana->focusWidget(), u.widget("plantas"));
        comp_setActivo(comp(exterior), FALSO);
        comp_setColorFondo(comp(interior), 0xFFEECC);
        EXPECT_EQ(sobre(u, "interior/sttext"), "interior");
        EXPECT_EQ(u.geometry("interior/sttext"), antes);
        EXPECT_TRUE(u.visible("interior/sttext"));
        EXPECT_FALSE(u.enabled("interior/sttext"));
        comp_setActivo(comp(exterior), CIERTO);
        EXPECT_TRUE(u.enabled("interior/sttext"));
        u.press_cancel();
    });
}

TEST_F(Boxes, ABoxLeavesItsParentWithWhatItHolds)
{
    Panel_t* movil = caja("movil", {comp(bloque("texto", 10, 10))});
    Panel_t* izquierda = caja("izquierda", {comp(movil)}, false);
    Panel_t* derecha = panel_con("derecha", {comp(bloque("d", 10, 10))});
    vktest::run_dialog(panel_con("raiz", {comp(izquierda), comp(derecha)}, dispcaja_creaCajaHorizontal()),
                       [&](vktest::User& u) {
                           comp_setActivo(comp(izquierda), FALSO);
                           panel_anade(derecha, comp(movil));
                           comp_redisponeDialogoComponente(comp(derecha), 0);
                           EXPECT_EQ(sobre(u, "texto"), sobre_segun_modo("derecha", "movil"));
                           EXPECT_TRUE(u.enabled("texto"));
                           EXPECT_TRUE(u.visible("texto"));
                           Componente_t* c = comp(movil);
                           comp_destruye(&c);
                           EXPECT_EQ(u.try_find("texto"), nullptr);
                           u.press_cancel();
                       });
}

void anota_bajo(Evento_t* evento, Componente_t** bajo)
{
    *bajo = evtraton_getComponente(evento);
}

TEST_F(Boxes, TheRoomOfABoxIsTheBoxUnderThePointer)
{
    Componente_t* bajo = nullptr;
    Panel_t* interior = caja("interior", {comp(bloque("a", 10, 10))});
    panel_estableceDimensiones(interior, 80, 30);
    panel_alinearPegado(interior, vk_alinea::izquierda);
    panel_alinearPegado(interior, vk_alinea::arriba);
    Panel_t* raiz = panel_con("raiz", {comp(bloque("antes", 40, 40)), comp(interior)}, dispcaja_creaCajaVertical());
    panel_alinearPegado(raiz, vk_alinea::arriba);
    panel_alinearPegado(raiz, vk_alinea::izquierda);
    Panel_t* fuera = panel_con("fuera", {comp(raiz)});
    comp_anadeReceptorRaton(comp(fuera),
                            rcpraton_creaConDato(&vk::adapter<anota_bajo>, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, vk::block<anota_bajo>(&bajo)));
    vktest::run_dialog(fuera, [&](vktest::User& u) {
        // The outer box got a widget for the receiver; the inner one has none
        // unless every box has one. The click goes where Qt would send it:
        // to the widget under the pointer.
        const QRect a = u.geometry("a");
        QWidget* w = u.widget("fuera");
        const QPoint vacio = w->mapFrom(static_cast<QWidget*>(vk_host_ventana(panel_getDialogoPadre(fuera))),
                                        a.topLeft() + QPoint(40, 5));
        QWidget* bajo_punto = w->childAt(vacio) != nullptr ? w->childAt(vacio) : w;
        QTest::mouseClick(bajo_punto, Qt::LeftButton, Qt::NoModifier, bajo_punto->mapFrom(w, vacio));
        EXPECT_EQ(bajo, comp(interior));
        EXPECT_EQ(u.geometry("a").size(), QSize(10, 10));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        EXPECT_NE(bajo, comp(interior));
        u.press_cancel();
    });
}

} // namespace
