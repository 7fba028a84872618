// Scroll views, seen and moved as a person does: bars that come and go, the
// wheel, panning with the middle button, dragging a thumb, native bars.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"
#include "vormika/pnscrollview.h"

#include "host/driver_hooks.h"

#include "platform/velkit.h"

#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include <cstdlib>
#include <string>

namespace {

using namespace pnscrollview_tipo_scrollbar;
using namespace pnscrollview_modo_barra;

// Scroll views around content of a known size, run in a dialog and judged by where the content
// ends up. The helpers below build the content, give the view its size and read the position back.
// The wrapper test sets two environment variables that decide which kind of bar is built, so the
// fixture clears them after a test.
class ScrollView : public vktest::Fixture
{
protected:
    // The variables belong to the process, so a value left behind would choose the bars of the
    // next test. Clearing them here rather than at the end of a test body also covers a body that
    // an ASSERT has left early.
    void TearDown() override
    {
        unsetenv("VORMIKA_OWNERDRAW");
        unsetenv("VORMIKA_WINDOWS");
        vktest::Fixture::TearDown();
    }
};

// Content of a fixed size; the view is given 200 x 150 pixels.
constexpr int ancho_vista = 200, alto_vista = 150;

// The name matters: posicion() and the wheel calls look the panel up as "contenido". When the view
// refuses to be built, the panel is still the test's to destroy.
Panel_t* contenido(uint32_t ancho, uint32_t alto)
{
    Panel_t* p = panel_crea("contenido");
    panel_estableceDimensiones(p, ancho, alto);
    return p;
}

// The border layout gives its centre, the view, the whole of the outer panel. Content of 400 x 300
// therefore overflows both axes and content of 100 x 80 overflows neither.
Panel_t* en_vista(Panel_t* vista)
{
    Panel_t* fuera = panel_creaConDisposicion("fuera", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(fuera, vista, vk_borde::centro);
    panel_estableceDimensiones(fuera, ancho_vista, alto_vista);
    return fuera;
}

// Top left corner of the content as the toolkit reports it. Scrolling forward makes it negative:
// content moved up by 10 pixels is at (0, -10).
QPoint posicion(vktest::User& u)
{
    // Starting at 1 keeps a call that writes nothing from passing as the origin.
    int32_t x = 1, y = 1;
    panel_getPosicionVentana(panel_getPanel(u.find("contenido")), &x, &y, nullptr, nullptr);
    return {x, y};
}

// The frame's children: container, then the horizontal and vertical bar.
QWidget* barra(vktest::User& u, uint32_t indice)
{
    // Index 2 is the vertical bar only in a view that has both. With a single bar the view has two
    // children, so that bar is at index 1.
    return vk_host_widget(comp_getHijo(u.find("scrollview"), indice));
}

// Paint events of one widget.
class Pinturas : public QObject
{
public:
    // Counting begins here, so what the widget painted earlier is left out. Qt does not take
    // ownership of a filter; it drops the filter when this object dies.
    explicit Pinturas(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees the event before the widget does, so the count is of paints delivered.
        if (e->type() == QEvent::Paint)
            ++cuenta;
        // False passes the event on; true would swallow it and the widget would not paint.
        return false;
    }
    int cuenta = 0;
};

TEST_F(ScrollView, ContentThatFitsNeedsNoBar)
{
    // Mode 1 hides the bar, mode 2 shows it disabled; nothing moves.
    vktest::run_dialog(en_vista(pnscrollview_crea(contenido(100, 80), rectangulo, si_hace_falta, siempre, 10, 10)),
                       [&](vktest::User& u) {
                           // Content of 100 x 80 in a view of 200 x 150 leaves nothing to scroll
                           // on either axis, so the two modes can be compared in one view.
                           EXPECT_FALSE(barra(u, 1)->isVisible());
                           EXPECT_TRUE(barra(u, 2)->isVisible());
                           EXPECT_FALSE(barra(u, 2)->isEnabled());
                           // Both gestures push the content forward, the wheel by a notch and the
                           // pan by 40 pixels up and left. A view that ignored its limits would
                           // show it as a negative position.
                           u.wheel("contenido", -120);
                           u.drag_through("scrollview_contenedor", {{50, 50}, {10, 10}}, Qt::MiddleButton);
                           EXPECT_EQ(posicion(u), QPoint(0, 0));
                           u.press_cancel();
                       });
}

TEST_F(ScrollView, TheWheelMovesOneStepPerNotchWhateverItsSize)
{
    vktest::run_dialog(
        en_vista(pnscrollview_crea(contenido(400, 300), rectangulo, si_hace_falta, si_hace_falta, 10, 10)),
        [&](vktest::User& u) {
            ASSERT_TRUE(barra(u, 1)->isVisible());
            ASSERT_TRUE(barra(u, 2)->isVisible());
            // Taken from the palette, so the test follows the step the view uses instead of fixing
            // a number of pixels.
            const int paso = pnpaleta_tamano(vk_tamano::paso_rueda);
            u.wheel("contenido", -120);
            EXPECT_EQ(posicion(u), QPoint(0, -paso)) << "over the content the vertical axis moves";
            // Qt counts 120 per notch, so this is one event worth four notches. It must still add
            // a single step: two in total, not five.
            u.wheel("contenido", -480);
            EXPECT_EQ(posicion(u), QPoint(0, -2 * paso));
            u.wheel("contenido", 120);
            u.wheel("contenido", 120);
            EXPECT_EQ(posicion(u), QPoint(0, 0)) << "stops at the start";
            // Over the horizontal bar the horizontal axis moves.
            u.wheel("scrollview/scrollbar_dib", -120);
            // The content was back at the origin, so this point also shows that the vertical axis
            // stayed still.
            EXPECT_EQ(posicion(u), QPoint(-paso, 0));
            u.press_cancel();
        });
}

TEST_F(ScrollView, PanningStopsAtTheEndAndComesBackAtOnce)
{
    vktest::run_dialog(
        en_vista(pnscrollview_crea(contenido(400, 300), rectangulo, si_hace_falta, si_hace_falta, 10, 10)),
        [&](vktest::User& u) {
            const QSize vista = u.widget("scrollview_contenedor")->size();
            // The furthest the content can go up, from the live height of the container. With a
            // container 140 pixels high it is 140 - 300 = -160.
            const int fin_y = vista.height() - 300;
            // Without overflow the limit would not be negative and the pans below would have
            // nowhere to go.
            ASSERT_LT(fin_y, 0);
            u.drag_through("scrollview_contenedor", {{100, 100}, {100, 90}}, Qt::MiddleButton);
            EXPECT_EQ(posicion(u), QPoint(0, -10)) << "the content follows the pointer";
            // The pointer goes 1000 pixels up, far past the end, then 10 back. With a limit of
            // -160 the content stops there and returns to -150 at once. If the excess were
            // remembered, it would stay at -160 until the pointer had come all the way back.
            u.drag_through("scrollview_contenedor", {{100, 100}, {100, -900}, {100, -890}}, Qt::MiddleButton);
            EXPECT_EQ(posicion(u), QPoint(0, fin_y + 10)) << "the drag started again at the limit";
            // The left button does not pan.
            u.drag_through("scrollview_contenedor", {{100, 100}, {100, 200}}, Qt::LeftButton);
            // The drag went 100 pixels down, a direction in which the content has room, so a pan
            // by the left button would have shown.
            EXPECT_EQ(posicion(u), QPoint(0, fin_y + 10));
            u.press_cancel();
        });
}

TEST_F(ScrollView, DraggingAThumbMovesTheContentByItsRatio)
{
    vktest::run_dialog(
        en_vista(pnscrollview_crea(contenido(400, 300), rectangulo, si_hace_falta, si_hace_falta, 10, 10)),
        [&](vktest::User& u) {
            QWidget* vertical = barra(u, 2);
            const int extremo = pnpaleta_tamano(vk_tamano::margen_cursor_scroll);
            // Content pixels per pixel of thumb: the content's length over the track's, which is
            // the bar without the margin at both ends. A bar of 140 with margins of 10 has a track
            // of 120, so the ratio is 300 / 120 = 2.5.
            const double ratio = 300.0 / (vertical->height() - 2 * extremo);
            u.drag_through(vertical, {{5, 10}, {5, 20}}, Qt::LeftButton);
            // With that ratio, 10 pixels of thumb move the content 25. The cast drops the
            // fraction, so a product of 25.7 would also expect -25.
            EXPECT_EQ(posicion(u), QPoint(0, -static_cast<int>(10 * ratio)));
            // The thumb is painted where the content is: track above, thumb below.
            const QImage imagen = vertical->grab().toImage();
            // The same sum backwards, from content to track. The factors cancel out to 10, or to 9
            // if floating point falls just short, so the thumb begins about 10 pixels below the
            // margin.
            const int arriba = extremo + static_cast<int>(10 * ratio * (vertical->height() - 2 * extremo) / 300.0);
            // Two pixels further in, the sample is on the thumb even with that rounding. The mask
            // drops the alpha byte of the pixel, which the palette colour is compared without.
            EXPECT_EQ(imagen.pixel(vertical->width() / 2, arriba + 2) & 0xFFFFFF,
                      pnpaleta_color_rgbe_tema_borde(vk_borde_tema::cursor_scroll));
            // One pixel below the margin lies in the stretch the thumb has just left, so the track
            // must show there again.
            EXPECT_EQ(imagen.pixel(vertical->width() / 2, extremo + 1) & 0xFFFFFF,
                      pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::pista_scroll));
            u.press_cancel();
        });
}

TEST_F(ScrollView, AWheelNotchCostsOnePaint)
{
    // A notch is many one-pixel steps; they paint once, when the window does.
    vktest::run_dialog(
        en_vista(pnscrollview_crea(contenido(400, 300), rectangulo, si_hace_falta, si_hace_falta, 10, 10)),
        [&](vktest::User& u) {
            // Installed once the dialog is open, so the first painting of the bar is not in the
            // count.
            Pinturas pinturas(barra(u, 2));
            u.wheel("contenido", -120);
            // Qt merges pending updates of a widget into one paint event, delivered by the event
            // loop. Running the loop here makes sure a paint still waiting is counted.
            QApplication::processEvents();
            EXPECT_EQ(pinturas.cuenta, 1);
            // The count alone does not say how far the content went; this shows that the one paint
            // stands for a full step.
            EXPECT_EQ(posicion(u).y(), -pnpaleta_tamano(vk_tamano::paso_rueda));
            u.press_cancel();
        });
}

TEST_F(ScrollView, NativeBarsMoveTheContent)
{
    // Mode 0 asks for no horizontal bar, which content of 150 pixels in a view of 200 does not
    // need.
    vktest::run_dialog(en_vista(pnscrollview_crea(contenido(150, 300), windows, 0, si_hace_falta, 10, 10)),
                       [&](vktest::User& u) {
                           auto* nativa = qobject_cast<QScrollBar*>(u.widget("scrollbar_vert"));
                           ASSERT_NE(nativa, nullptr);
                           ASSERT_TRUE(nativa->isVisible());
                           // A bar that accepted the focus would take it from the field being
                           // edited when clicked.
                           EXPECT_EQ(nativa->focusPolicy(), Qt::NoFocus);
                           // The thumb is half the track: one page down reaches the end.
                           nativa->triggerAction(QAbstractSlider::SliderPageStepAdd);
                           // A container of 150 pixels leaves 150 to scroll and a page is also
                           // 150, so one page goes from 0 to 150 - 300 = -150.
                           EXPECT_EQ(posicion(u).y(), u.widget("scrollview_contenedor")->height() - 300);
                           nativa->triggerAction(QAbstractSlider::SliderToMinimum);
                           EXPECT_EQ(posicion(u).y(), 0);
                           // The wheel over the bar steps as everywhere, not as the bar would.
                           const int antes = posicion(u).y();
                           // Starting from the top leaves room for a whole step. A QScrollBar on
                           // its own would move by its single step times the wheel lines of the
                           // system.
                           u.wheel("scrollbar_vert", -120);
                           EXPECT_EQ(posicion(u).y(), antes - pnpaleta_tamano(vk_tamano::paso_rueda));
                           u.press_cancel();
                       });
}

TEST_F(ScrollView, ArrowButtonsStepByTheVisibleLengthAndStopAtTheEnds)
{
    vktest::run_dialog(
        en_vista(pnscrollview_crea(contenido(500, 40), flechas, si_hace_falta, 0, 10, 10)), [&](vktest::User& u) {
            ASSERT_TRUE(u.visible("boton_begin"));
            EXPECT_FALSE(u.enabled("boton_begin")) << "at the start";
            EXPECT_TRUE(u.enabled("boton_end"));
            const int vista = u.geometry("scrollview_contenedor").width();
            // What stays in sight between two clicks. With a visible width of 180, a wheel step of
            // 20 and margins of 5, the overlap is 30 and a click moves 150. A width of 50 is not
            // above 2 x 30, so a click moves the whole 50.
            const int solape = pnpaleta_tamano(vk_tamano::paso_rueda) + 2 * pnpaleta_tamano(vk_tamano::margen_flecha);
            const int paso = vista > 2 * solape ? vista - solape : vista;
            u.click("boton_end");
            EXPECT_EQ(posicion(u), QPoint(-paso, 0));
            EXPECT_TRUE(u.enabled("boton_begin"));
            // The test of the button skips the click once the end is reached, and the fixed count
            // ends the loop even if the button stayed enabled.
            for (int i = 0; i < 5; ++i)
                if (u.enabled("boton_end"))
                    u.click("boton_end");
            // The last click is cut short. With a width of 180 the stops are -150, -300 and -320,
            // not -450.
            EXPECT_EQ(posicion(u), QPoint(vista - 500, 0)) << "stops at the end";
            EXPECT_FALSE(u.enabled("boton_end"));
            u.click("boton_begin");
            // Going back starts from the end itself, so from -320 one step gives -170 and not the
            // earlier stop at -150.
            EXPECT_EQ(posicion(u), QPoint(vista - 500 + paso, 0));
            u.press_cancel();
        });
    // Content that fits hides the buttons of a mode-1 bar.
    vktest::run_dialog(en_vista(pnscrollview_crea(contenido(100, 40), flechas, si_hace_falta, 0, 10, 10)),
                       [&](vktest::User& u) {
                           EXPECT_FALSE(u.visible("boton_begin"));
                           EXPECT_FALSE(u.visible("boton_end"));
                           u.press_cancel();
                       });
    Panel_t* suelto = contenido(10, 10);
    // Arrow buttons serve a single axis; with both requested the view is refused and the condition
    // reported.
    EXPECT_EQ(pnscrollview_crea(suelto, flechas, si_hace_falta, si_hace_falta, 10, 10), nullptr);
    expect_internal_error("pnscrollview->pnscrollbar_vert == NULL");
    // The refused panel was given to nobody, so it is destroyed here. comp_destruye takes the
    // address of the pointer, hence the variable.
    Componente_t* c = panel_getComp(suelto);
    comp_destruye(&c);
}

TEST_F(ScrollView, KindsAndTypesOutOfRangeBuildNothing)
{
    Panel_t* suelto = contenido(10, 10);
    EXPECT_EQ(pnscrollview_crea(suelto, 6, 1, 1, 10, 10), nullptr);
    expect_internal_error("tipo <= scroll_toolkit");
    EXPECT_EQ(pnpanel_encapsula_panel_con_scroll(suelto, 5), nullptr);
    expect_internal_error("tipo <= scroll_view");
    // Both refusals came before the panel was put in anything; with a parent it could not be
    // destroyed on its own below.
    EXPECT_EQ(comp_getPadre(panel_getComp(suelto)), nullptr) << "the content stays the caller's";
    Componente_t* c = panel_getComp(suelto);
    comp_destruye(&c);
}

TEST_F(ScrollView, WrapperChoosesTheToolkitOrTheScrollView)
{
    struct Caso
    {
        const char* owner_draw;
        const char* windows;
        uint32_t tipo;
        const char* resultado;
        uint32_t hijos; // of a scroll view: container and bars
    };
    // With no variable set the type decides: a plain axis gives the toolkit's scroll panel,
    // scroll_view the drawn one with both bars. Owner drawing turns even a plain vertical into a
    // scroll view, with its one bar; the windows variable gives scroll_view a native panel with a
    // single child.
    const Caso casos[] = {
        {nullptr, nullptr, pnpanel_tipo_scroll::horizontal, "pnpanel_scroll", 1},
        {nullptr, nullptr, pnpanel_tipo_scroll::scroll_view, "scrollview", 3},
        {"1", nullptr, pnpanel_tipo_scroll::vertical, "scrollview", 2},
        {nullptr, "10", pnpanel_tipo_scroll::scroll_view, "pnscrollview_normal", 1},
    };
    for (const Caso& caso : casos) {
        // Both variables are set or cleared in each round. Otherwise the owner drawing of the
        // third case would still be on in the fourth and decide its result.
        caso.owner_draw != nullptr ? setenv("VORMIKA_OWNERDRAW", caso.owner_draw, 1) : unsetenv("VORMIKA_OWNERDRAW");
        caso.windows != nullptr ? setenv("VORMIKA_WINDOWS", caso.windows, 1) : unsetenv("VORMIKA_WINDOWS");
        Panel_t* p = pnpanel_encapsula_panel_con_scroll(contenido(50, 50), caso.tipo);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(comp_getNombre(panel_getComp(p)), caso.resultado) << caso.tipo;
        EXPECT_EQ(comp_getNumHijos(panel_getComp(p)), caso.hijos) << caso.tipo;
        Componente_t* c = panel_getComp(p);
        comp_destruye(&c);
    }
    // The last case left owner drawing unset, so this first answer depends on the windows variable
    // alone. The second has both set and so shows which one wins.
    setenv("VORMIKA_WINDOWS", "10", 1);
    EXPECT_EQ(pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(), windows);
    setenv("VORMIKA_OWNERDRAW", "1", 1);
    EXPECT_EQ(pnscrollview_tipo_scrollbar_RECT_o_WINDOWS(), rectangulo) << "owner drawing wins";
}

} // namespace
