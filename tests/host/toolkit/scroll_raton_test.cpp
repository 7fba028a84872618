// The scroll container, mouse receivers and the layout events of the toolkit.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "platform/velkit.h"

#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// Runs panels in real dialogs to check how far a scrolled canvas may move, which mouse events
// climb from a child to a receiver on its parent, and when layout and resize events arrive. Panels
// of fixed size make the expected positions computable. The handlers write into variables of the
// test body, which outlive the dialog, and the scripts end by cancelling it. One test needs no
// dialog, since the receiver is refused when it is created.
class ToolkitScroll : public vktest::Fixture
{
};

Panel_t* fijo(const char* nombre, uint32_t ancho, uint32_t alto)
{
    Panel_t* p = panel_crea(nombre);
    panel_estableceDimensiones(p, ancho, alto);
    return p;
}

// Gives the scroll panel a window of known size: it fills the centre of a border layout whose
// outer panel is fixed at ancho x alto.
Panel_t* con_tamano(Panel_t* dentro, uint32_t ancho, uint32_t alto)
{
    Panel_t* fuera = panel_creaConDisposicion("fuera", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(fuera, dentro, vk_borde::centro);
    panel_estableceDimensiones(fuera, ancho, alto);
    return fuera;
}

TEST_F(ToolkitScroll, TheCanvasPositionIsClamped)
{
    Panel_t* scroll = panel_creaConDisposicionConScroll_ex("scroll", dispcaja_creaCajaVertical(),
                                                           vk_scroll::ambos_sin_barras, 10, 10);
    Panel_t* hijo = fijo("hijo", 300, 200);
    panel_anadePanel(scroll, hijo);
    vktest::run_dialog(con_tamano(scroll, 200, 80), [&](vktest::User& u) {
        // Both start at 1, so reading 0, 0 proves that the call wrote them.
        int32_t x = 1, y = 1;
        uint32_t ancho = 0, alto = 0;
        panel_getPosicionVentana(hijo, &x, &y, &ancho, &alto);
        EXPECT_EQ(QPoint(x, y), QPoint(0, 0));
        EXPECT_EQ(QSize(static_cast<int>(ancho), static_cast<int>(alto)), QSize(300, 200));
        EXPECT_EQ(u.widget("scroll")->size(), QSize(200, 80)) << "no bar of its own takes room";
        // Each axis is limited by itself: -50 lies within the range and is kept, while 30 is cut
        // to 0.
        panel_setPosicionVentana(hijo, -50, 30);
        // The size may be left out with null pointers when only the position is wanted.
        panel_getPosicionVentana(hijo, &x, &y, nullptr, nullptr);
        EXPECT_EQ(QPoint(x, y), QPoint(-50, 0)) << "never below 0";
        // The lower limit is window minus canvas: 200 - 300 = -100 across and 80 - 200 = -120
        // down, so -1000 stops there on both axes.
        panel_setPosicionVentana(hijo, -1000, -1000);
        panel_getPosicionVentana(hijo, &x, &y, nullptr, nullptr);
        EXPECT_EQ(QPoint(x, y), QPoint(200 - 300, 80 - 200)) << "the canvas still covers the window";
        // The component reports the limited position too, not the one that was asked for.
        comp_getPosicion(panel_getComp(hijo), &x, &y);
        EXPECT_EQ(QPoint(x, y), QPoint(-100, -120));
        u.press_cancel();
    });
}

struct Registro
{
    std::vector<uint32_t> botones;
    std::vector<uint32_t> ruedas;
    // Overwritten by each event, so after the dialog it holds the component of the last one.
    Componente_t* bajo = nullptr;
};

void anota(Evento_t* evento, Registro* r)
{
    r->botones.push_back(evtraton_getBoton(evento));
    r->bajo = evtraton_getComponente(evento);
}

void anota_rueda(Evento_t* evento, Registro* r)
{
    // A turn towards the user is negative and wraps in the unsigned vector, so the expected value
    // is -240 cast the same way.
    r->ruedas.push_back(static_cast<uint32_t>(evtraton_getIncrementoRueda(evento)));
}

TEST_F(ToolkitScroll, MouseEventsOfAChildReachItsAncestors)
{
    Registro registro;
    Panel_t* hijo = fijo("hijo", 60, 40);
    Panel_t* padre = panel_crea("padre");
    panel_anadePanel(padre, hijo);
    // Pressed, released and moved in one receiver on the parent.
    comp_anadeReceptorRaton(panel_getComp(padre),
                            rcpraton_creaConDato(nullptr, nullptr, &vk::adapter<anota>, &vk::adapter<anota>, nullptr,
                                                 &vk::adapter<anota>, nullptr, nullptr, nullptr,
                                                 &vk::adapter<anota_rueda>, vk::block<anota>(&registro)));
    vktest::run_dialog(padre, [&](vktest::User& u) {
        QWidget* w = u.widget("hijo");
        // Sent straight to the widget because the drag below only moves with a button held, and
        // this case needs a move with none.
        QMouseEvent mueve(QEvent::MouseMove, QPointF(6, 6), w->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &mueve);
        u.drag_through("hijo", {{5, 5}, {9, 9}}, Qt::MiddleButton);
        u.wheel("hijo", -240);
        u.press_cancel();
    });
    // The move inside the drag reports the held button, so press, move and release all read as
    // central. An event delivered twice, once for the child and once for the parent, would make
    // the list longer.
    EXPECT_EQ(registro.botones, (std::vector<uint32_t>{vk_boton_raton::ninguno, vk_boton_raton::central,
                                                       vk_boton_raton::central, vk_boton_raton::central}))
        << "a move without a button, then press, move and release of the middle button, each once";
    EXPECT_EQ(registro.ruedas, (std::vector<uint32_t>{static_cast<uint32_t>(-240)}));
    EXPECT_NE(registro.bajo, nullptr);
}

TEST_F(ToolkitScroll, AHandlerInASlotNotServedIsReported)
{
    // Slot 8 is not served.
    EXPECT_EQ(rcpraton_creaConDato(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &vk::adapter<anota>,
                                   nullptr, nullptr, nullptr),
              nullptr);
    // A refusal shows in two ways: the null result above and an internal error with this text.
    expect_internal_error("a mouse handler in a slot the toolkit serves");
}

void cuenta(Evento_t*, int* n)
{
    ++*n;
}

TEST_F(ToolkitScroll, APanelIsToldWhenItIsLaidOutAndResized)
{
    int dispuesto = 0, redimensionado = 0;
    Panel_t* p = fijo("p", 50, 50);
    // Registered before the dialog opens, so the first layout is counted as well.
    vk::on_event<cuenta>(panel_getComp(p), vk_evento::dispuesto, &dispuesto);
    vk::on_event<cuenta>(panel_getComp(p), vk_evento::redimensionado, &redimensionado);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Only a lower bound, because the test does not fix how many passes opening the dialog
        // takes.
        EXPECT_GE(dispuesto, 1);
        EXPECT_GE(redimensionado, 1);
        // Taken after the opening passes, so the call below can be checked for exactly one more.
        const int antes = dispuesto;
        comp_redisponeComponente(panel_getComp(p));
        EXPECT_EQ(dispuesto, antes + 1) << "before the re-layout call returns";
        u.press_cancel();
    });
}

TEST_F(ToolkitScroll, AControlIsToldWhenItIsResized)
{
    int redimensionado = 0;
    Panel_t* p = panel_crea("p");
    Componente_t* texto = sttext_creaSimple_u(u"Luz");
    panel_anade(p, texto);
    // Listened to after it joined its panel: it is still told.
    vk::on_event<cuenta>(texto, vk_evento::redimensionado, &redimensionado);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_GE(redimensionado, 1);
        const int antes = redimensionado;
        // The text was created without a name; the driver finds it as "sttext".
        const int ancho = u.geometry("sttext").width();
        // The longer text needs more width, so the control really changes size and the event has a
        // cause.
        comp_setTextoYRedimensiona_u(texto, u"Luz máxima entre pilares del vano");
        EXPECT_GT(u.geometry("sttext").width(), ancho);
        EXPECT_EQ(redimensionado, antes + 1) << "before the re-layout call returns";
        u.press_cancel();
    });
}

} // namespace
