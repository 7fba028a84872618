// The overview map: its window and toggle option, the frame of the active
// view, marking a rectangle with two clicks, the pointer leaving, views
// handed over, and a map destroyed while its window and views live on.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/componente_qt.h"

#include "vormika/pnlmapa.h"

#include "platform/qzarplan.h"
#include "platform/trazel.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <functional>

#include <string>
#include <vector>

namespace {

// The drawing measures 200 by 100 units and the views are 201 by 101 pixels without a border, so
// an unzoomed view has about one pixel per unit.
constexpr double ancho_dibujo = 200;
constexpr double alto_dibujo = 100;

/// What the map's callbacks saw.
struct Escena
{
    int dibujos = 0;
    int primeras = 0;
};

// Draws nothing on purpose: any dark pixel on the map then comes from a frame or a band, which is
// what oscuros counts.
void dibuja_mapa(qzarplan_t*, void* dato)
{
    ++static_cast<Escena*>(dato)->dibujos; // a white map: only frames and bands show
}

// The map and both views share this function, so they agree on the extent of the drawing.
qzbool limites(double* x1, double* y1, double* x2, double* y2, void*)
{
    *x1 = 0;
    *y1 = 0;
    *x2 = ancho_dibujo;
    *y2 = alto_dibujo;
    return CIERTO;
}

// Runs when the map is first shown, and again when it is shown after its window was closed, but
// not after it was only hidden.
void primera_vez(void* dato, qzarplan_t* plano)
{
    EXPECT_NE(plano, nullptr);
    ++static_cast<Escena*>(dato)->primeras;
}

// Paints the two views only; the map has dibuja_mapa.
void dibuja_vista(qzarplan_t* plano, void*)
{
    qzarplan_escr_color_rgb(plano, 0xCCDDEE);
    qzplan_escr_rectangulo_relleno(plano, 0, 0, ancho_dibujo, alto_dibujo);
}

struct Ventana
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Compares the doubles exactly. That suits a check that a view was not touched; computed
    // windows are compared with a tolerance instead.
    bool operator==(const Ventana&) const = default;
};

Ventana ventana_de(vistaqzp_t* vista)
{
    Ventana v;
    vistaqzp_getLimitesVentana(vista, &v.x1, &v.y1, &v.x2, &v.y2);
    return v;
}

/// The view tied to a drawing area.
vistaqzp_t* vista_de(Componente_t* area)
{
    // The data are untyped pointers, so the type name stored beside each one has to match before
    // the cast. The result is null if the area has no view.
    for (const auto& d : area->datos)
        if (d.tipo == "struct vistaqzp_t *")
            return static_cast<vistaqzp_t*>(d.dato);
    return nullptr;
}

class OverviewMap : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        // The fifth argument says whether the map takes clicks; one test below replaces this map
        // with one made with FALSO.
        mapa = pnlmapa_nousar_crea(&escena, dibuja_mapa, limites, primera_vez, CIERTO, FALSO);
    }
    void TearDown() override
    {
        // A test may have destroyed the map already, and destroying a null map is reported as an
        // internal error.
        if (mapa != nullptr)
            pnlmapa_destruye(&mapa);
        vktest::Fixture::TearDown();
    }

    /// A dialog with the map's option on a toolbar and two drawing views.
    Panel_t* escenario()
    {
        menu = arbmenu_creaMenu("vistas", "");
        arbmenu_anade(menu, pnlmapa_get_arbmenu(mapa));
        Panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
        panel_anade(p, toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, CIERTO, CIERTO, 0));
        for (const char* nombre : {"vista", "otra"}) {
            Componente_t* area = areadib_crea(nombre, 201, 101);
            comp_setBorde(area, FALSO);
            // The view is kept in vista or otra by its area's name. Both pointers hold only while
            // the dialog lives, so each run of corre sets them anew.
            vistaqzp_t* v = vistaqzp_nousar_crea(
                area, vistaqzp_nousar_crea_receptor_dibujo(dibuja_vista, limites, nullptr), 0, CIERTO);
            (std::string(nombre) == "vista" ? vista : otra) = v;
            panel_anade(p, area);
        }
        return p;
    }
    /// Runs the scene; the map is switched on first, over the dialog.
    void corre(const std::function<void(vktest::User&, vktest::User&)>& guion)
    {
        // The order matters: the scene creates the views, one is made active so that the option is
        // enabled, and only then can the click in the dialog open the map.
        Panel_t* panel = escenario();
        pnlmapa_setVistaActiva(mapa, vista);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            u.click("pnl_botonMapa");
            Dialogo_t* d = ventana_mapa();
            ASSERT_NE(d, nullptr);
            vktest::User m(d);
            // The script gets two users: the first acts on the dialog, the second on the map
            // window.
            guion(u, m);
            pnlmapa_setVistaActiva(mapa, nullptr); // before the views die
            u.press_ok();
        });
        // Freed after the dialog has ended, because the toolbar inside it was built from this
        // menu.
        arbmenu_destruye(&menu);
    }

    // Returns null for no window and also for several, so an unexpected second map window stops
    // the script as well.
    static Dialogo_t* ventana_mapa()
    {
        const std::vector<Dialogo_t*> v = vk_host_ventanas_modeless();
        return v.size() == 1 ? v[0] : nullptr;
    }
    static QWidget* area_mapa(vktest::User& m) { return m.widget("pnlmapa_areaDibujo"); }
    static vistaqzp_t* vista_mapa(vktest::User& m) { return vista_de(m.find("pnlmapa_areaDibujo")); }

    /// Dark pixels inside the map's border: frames and bands.
    static int oscuros(vktest::User& m)
    {
        QWidget* w = area_mapa(m);
        const QImage imagen = w->grab().toImage();
        // Leaves out two more pixels on each side to keep the border out of the count. For the
        // map's 100 by 75 pixels, 96 by 71 are examined.
        const QRect dentro = w->contentsRect().adjusted(2, 2, -2, -2);
        int n = 0;
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                n += qGray(imagen.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    }
    // Presses and releases at one point, then lets pending events run so that the repaints a click
    // causes are done before pixels are counted.
    static void suelta(vktest::User& m, QPoint p, Qt::MouseButton boton = Qt::LeftButton)
    {
        QTest::mouseClick(area_mapa(m), boton, Qt::NoModifier, p);
        QApplication::processEvents();
    }
    static void mueve(vktest::User& m, QPoint p)
    {
        QWidget* w = area_mapa(m);
        // No button is held during the move: a rectangle is marked by click, move and click, not
        // by dragging.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void sale(vktest::User& m)
    {
        // Sends the leave event straight to the area, so the result does not depend on where the
        // real pointer is.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(area_mapa(m), &e);
    }

    Escena escena;
    pnlmapa_t* mapa = nullptr;
    ArbolMenu_t* menu = nullptr;
    vistaqzp_t* vista = nullptr;
    vistaqzp_t* otra = nullptr;
};

TEST_F(OverviewMap, TheOptionOpensTheMapOverTheDialogShowingTheWholeDrawingOnce)
{
    corre([&](vktest::User& u, vktest::User& m) {
        QDialog* w = vk_host_ventana(m.dialog());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->windowTitle().toStdString(), "Map");
        EXPECT_FALSE(w->windowIcon().isNull());
        EXPECT_TRUE(u.checked("pnl_botonMapa"));
        EXPECT_TRUE(u.widget("pnl_botonMapa")->toolTip().contains("View the map"));
        EXPECT_EQ(escena.primeras, 1);
        EXPECT_GT(escena.dibujos, 0);
        // The window must contain the whole drawing but may be larger, as the shapes differ. With
        // one scale for both axes, 200 units over 100 pixels make 2 units per pixel, so 75 pixels
        // of height cover 150 units for a drawing of 100.
        const Ventana v = ventana_de(vista_mapa(m));
        EXPECT_LE(v.x1, 0);
        EXPECT_GE(v.x2, ancho_dibujo);
        EXPECT_LE(v.y1, 0);
        EXPECT_GE(v.y2, alto_dibujo);
        EXPECT_EQ(m.widget("pnlmapa_areaDibujo")->cursor().shape(), Qt::CrossCursor);
        // The map is drawn for its 100 by 75 pixels: a larger window leaves
        // room around it.
        EXPECT_EQ(area_mapa(m)->contentsRect().size(), QSize(100, 75));
        w->resize(w->width() + 200, w->height() + 150);
        QApplication::processEvents();
        EXPECT_EQ(area_mapa(m)->contentsRect().size(), QSize(100, 75));
    });
}

TEST_F(OverviewMap, TwoClicksZoomTheActiveViewOntoTheBandThatFollowsThePointer)
{
    corre([&](vktest::User&, vktest::User& m) {
        // The later counts are compared with this one, taken before anything is marked.
        const int base = oscuros(m);
        suelta(m, {20, 20});
        EXPECT_EQ(oscuros(m), base); // the band has no size yet
        mueve(m, {60, 50});
        EXPECT_GT(oscuros(m), base);
        mueve(m, {60, 50}); // moves of the same point change nothing
        const int con_banda = oscuros(m);
        mueve(m, {70, 55});
        EXPECT_NE(oscuros(m), base);

        double ax = 0, ay = 0, bx = 0, by = 0;
        // Turns the two clicked pixels into drawing coordinates with the map's view, since the
        // clicks fall on the map and not on the active view.
        vistaqzp_pixelsAMetrosPunto(vista_mapa(m), 20, 20, &ax, &ay);
        vistaqzp_pixelsAMetrosPunto(vista_mapa(m), 70, 55, &bx, &by);
        Ventana esperada;
        // Computed before the second click, because that click changes the active view's scales,
        // which this call reads. The result can differ from the marked rectangle, so the window is
        // compared with it and not with the two corners.
        escal_RectanguloVentanaParaZoom(qzplan_get_escalas(vistaqzp_nousar_getQzarplan(vista)), ax, ay, bx, by,
                                        &esperada.x1, &esperada.y1, &esperada.x2, &esperada.y2);
        suelta(m, {70, 55});
        EXPECT_EQ(vistaqzp_hayZoom(vista), CIERTO);
        const Ventana v = ventana_de(vista);
        EXPECT_NEAR(v.x1, esperada.x1, 1e-6);
        EXPECT_NEAR(v.y1, esperada.y1, 1e-6);
        EXPECT_NEAR(v.x2, esperada.x2, 1e-6);
        EXPECT_NEAR(v.y2, esperada.y2, 1e-6);
        EXPECT_GT(con_banda, 0);
        // The band is down and the view's frame stands on the map: a map
        // painted anew shows the same.
        vistaqzp_redibujaInmediatamente(vista);
        const int con_marco = oscuros(m);
        EXPECT_GT(con_marco, base);
        pnlmapa_actualizarMapa(mapa, CIERTO);
        EXPECT_EQ(oscuros(m), con_marco);
    });
}

TEST_F(OverviewMap, MarksThatEndWithoutSizeOrAreCancelledLeaveTheViewAsItWas)
{
    // Each case holds just the steps that end a marking. The first click at (20, 20) and the
    // checks afterwards are common to all of them.
    struct Caso
    {
        const char* que;
        std::function<void(vktest::User&)> acaba;
    };
    const std::vector<Caso> casos = {
        {"a second click in place",
         [](vktest::User& m) {
             // Both corners are the same point, so the rectangle has no size and there is nothing
             // to zoom onto.
             suelta(m, {20, 20});
         }},
        {"the right button",
         [](vktest::User& m) {
             mueve(m, {60, 50});
             suelta(m, {60, 50}, Qt::RightButton);
         }},
        {"the middle button",
         [](vktest::User& m) {
             mueve(m, {60, 50});
             suelta(m, {60, 50}, Qt::MiddleButton);
         }},
        {"the pointer leaving, then a click",
         [](vktest::User& m) {
             mueve(m, {60, 50});
             sale(m);
             EXPECT_EQ(oscuros(m), 0); // the band went with the pointer
             // No move comes before this click, so no band is up again; it must not zoom onto the
             // rectangle from (20, 20) to (60, 50).
             suelta(m, {60, 50});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Every case gets a new dialog with new, unzoomed views, while the map object from SetUp
        // stays the same.
        corre([&](vktest::User&, vktest::User& m) {
            const Ventana antes = ventana_de(vista);
            // An unzoomed view has no frame on the map, so the count starts at zero and the later
            // checks can ask for exactly zero.
            ASSERT_EQ(oscuros(m), 0);
            suelta(m, {20, 20});
            c.acaba(m);
            EXPECT_TRUE(ventana_de(vista) == antes);
            EXPECT_EQ(vistaqzp_hayZoom(vista), FALSO);
            EXPECT_EQ(oscuros(m), 0);
            // The marking is over: the next click starts another.
            suelta(m, {10, 10});
            mueve(m, {50, 40});
            EXPECT_GT(oscuros(m), 0);
            suelta(m, {50, 40});
            // A full marking works after each ending, which shows that no half-finished state was
            // left behind.
            EXPECT_EQ(vistaqzp_hayZoom(vista), CIERTO);
        });
    }
}

TEST_F(OverviewMap, TheFrameIsTakenDownWhileMarkingAndComesBackWhenThePointerLeaves)
{
    corre([&](vktest::User&, vktest::User& m) {
        // Zooms onto a quarter of the drawing's width and height, 50 of 200 and 25 of 100, so that
        // the frame lies well inside the map. The view is then repainted at once, before the
        // pixels are counted.
        vistaqzp_haceZoom(vista, 50, 25, 100, 50);
        vistaqzp_redibujaInmediatamente(vista);
        const int marco = oscuros(m);
        ASSERT_GT(marco, 0);
        suelta(m, {20, 20});
        // The first click takes the frame down, and the band has no size yet, so nothing dark is
        // left.
        EXPECT_EQ(oscuros(m), 0);
        sale(m);
        // The same count as before the click means that the whole frame is back and no trace of
        // the marking remains.
        EXPECT_EQ(oscuros(m), marco);
        // No new click is needed for the band to return: leaving the map hides the marking but
        // does not end it.
        mueve(m, {60, 50});
        EXPECT_NE(oscuros(m), marco); // frame down again, the band up
        suelta(m, {60, 50}, Qt::RightButton);
        EXPECT_EQ(oscuros(m), 0);
        // The frame comes back with the next painting of the map.
        pnlmapa_actualizarMapa(mapa, CIERTO);
        EXPECT_EQ(oscuros(m), marco);
    });
}

TEST_F(OverviewMap, OnlyTheActiveViewHasAFrameAndViewsHandedOverFollow)
{
    corre([&](vktest::User&, vktest::User& m) {
        // The map follows one view at a time. From here on, zooming the first view must leave no
        // mark on it, while zooming the second one must.
        pnlmapa_setVistaActiva(mapa, otra);
        vistaqzp_haceZoom(vista, 50, 25, 100, 50);
        vistaqzp_redibujaInmediatamente(vista);
        EXPECT_EQ(oscuros(m), 0); // the first view no longer frames the map
        vistaqzp_haceZoom(otra, 0, 0, 50, 25);
        vistaqzp_redibujaInmediatamente(otra);
        EXPECT_GT(oscuros(m), 0);
        pnlmapa_setVistaActiva(mapa, otra); // the same view again: still one frame
        pnlmapa_actualizarMapa(mapa, CIERTO);
        vistaqzp_redibujaInmediatamente(otra);
        EXPECT_GT(oscuros(m), 0);
    });
}

TEST_F(OverviewMap, AMapThatTakesNoClicksStillFramesTheActiveView)
{
    // Replaces the map from SetUp before corre builds the menu, because the menu takes its option
    // from the current map.
    pnlmapa_destruye(&mapa);
    mapa = pnlmapa_nousar_crea(&escena, dibuja_mapa, limites, primera_vez, FALSO, FALSO);
    corre([&](vktest::User&, vktest::User& m) {
        EXPECT_EQ(oscuros(m), 0);
        vistaqzp_haceZoom(vista, 50, 25, 100, 50);
        vistaqzp_redibujaInmediatamente(vista);
        EXPECT_GT(oscuros(m), 0) << "the frame follows the view's zoom";
        // With the whole drawing in view again there is no part left to frame, so the frame goes.
        vistaqzp_ventanaCompleta(vista);
        vistaqzp_redibujaInmediatamente(vista);
        EXPECT_EQ(oscuros(m), 0) << "and goes when the view shows everything";
    });
}

TEST_F(OverviewMap, WithoutAViewTheOptionIsOffAndTheMapComesBackWithTheNextView)
{
    corre([&](vktest::User& u, vktest::User& m) {
        QDialog* w = vk_host_ventana(m.dialog());
        pnlmapa_setVistaActiva(mapa, nullptr);
        EXPECT_FALSE(u.enabled("pnl_botonMapa"));
        EXPECT_FALSE(w->isVisible());
        // The option is disabled but stays pressed. That pressed state is what brings the window
        // back by itself when a view is set again.
        EXPECT_TRUE(u.checked("pnl_botonMapa"));
        pnlmapa_setVistaActiva(mapa, vista);
        EXPECT_TRUE(u.enabled("pnl_botonMapa"));
        EXPECT_TRUE(w->isVisible());
        // Coming back with a view is not a first show, so the callback has not run again.
        EXPECT_EQ(escena.primeras, 1);
    });
}

TEST_F(OverviewMap, HidingOrClosingReleasesTheOptionAndShowingAfterHidingSkipsTheFirstShow)
{
    corre([&](vktest::User& u, vktest::User& m) {
        QDialog* w = vk_host_ventana(m.dialog());
        // Unlike taking the view away, hiding the map releases the option, so it needs a new click
        // to come back.
        pnlmapa_ocultarMapa(mapa);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(u.checked("pnl_botonMapa"));
        u.click("pnl_botonMapa");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(escena.primeras, 1);
        // Closing the window counts as a new first show.
        m.close_window();
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(u.checked("pnl_botonMapa"));
        u.click("pnl_botonMapa");
        EXPECT_TRUE(w->isVisible());
        // The count goes from 1 to 2 here, whereas showing the map after hiding it left the count
        // at 1.
        EXPECT_EQ(escena.primeras, 2);
        u.click("pnl_botonMapa");
        EXPECT_FALSE(w->isVisible());
        // The window is now hidden but still listed: hiding, closing and showing again all reuse
        // it.
        EXPECT_EQ(vk_host_ventanas_modeless().size(), 1u); // one window all along
    });
    EXPECT_TRUE(vk_host_ventanas_modeless().empty()); // it died with its dialog
    // An option still pressed with no window would make this call report an internal error, as the
    // misuse test shows.
    pnlmapa_actualizarMapa(mapa, CIERTO);             // the option was released with it
    pnlmapa_ocultarMapa(mapa);
}

TEST_F(OverviewMap, AfterTheMapIsDestroyedItsWindowAndViewsDoNothing)
{
    corre([&](vktest::User&, vktest::User& m) {
        // Taken before the map is destroyed, so the events below can still be sent to the area
        // that outlives it.
        QWidget* area = area_mapa(m);
        pnlmapa_destruye(&mapa);
        EXPECT_EQ(mapa, nullptr);
        // Counted after the destruction, so any further call of the drawing function would show up
        // as a difference.
        const int dibujos = escena.dibujos;
        // Goes through everything the map used to react to: a zoomed and repainted view, a click,
        // a move and the closing of the window.
        vistaqzp_haceZoom(vista, 50, 25, 100, 50);
        vistaqzp_redibujaInmediatamente(vista);
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, {20, 20});
        QMouseEvent e(QEvent::MouseMove, QPointF(60, 50), QPointF(area->mapToGlobal(QPoint(60, 50))), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &e);
        m.close_window();
        EXPECT_EQ(escena.dibujos, dibujos);
        // When the script returns, corre still calls pnlmapa_setVistaActiva on mapa, so it must
        // point to a living map again.
        mapa = pnlmapa_nousar_crea(&escena, dibuja_mapa, limites, primera_vez, CIERTO, FALSO); // for the script's end
    });
}

TEST_F(OverviewMap, MisuseIsReported)
{
    // Two separate checks: first a null address, then the address of a null pointer, each with its
    // own message.
    pnlmapa_destruye(nullptr);
    expect_internal_error("(mapa) != NULL");
    pnlmapa_t* ninguno = nullptr;
    pnlmapa_destruye(&ninguno);
    expect_internal_error("(*mapa) != NULL");

    // The option pressed before any window exists.
    ArbolMenu_t* opcion = pnlmapa_get_arbmenu(mapa);
    // Sets the pressed state directly, without the click that would have made the window, so the
    // update finds an option that is on and no window.
    arbmenu_setPulsado(opcion, CIERTO);
    pnlmapa_actualizarMapa(mapa, FALSO);
    expect_internal_error("(mapa->dialogoMapa) != NULL");
    // Its first press then releases it, and a window is made only for a press.
    menu = arbmenu_creaMenu("vistas", "");
    arbmenu_anade(menu, opcion);
    Panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
    panel_anade(p, toolbar_creaBarraBotonesConArbolMenu(menu, 0, 0, CIERTO, CIERTO, 0));
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The option is already pressed, so the click releases it. The handler expects a pressed
        // option, reports the mismatch and makes no window.
        u.click("pnl_botonMapa");
        u.press_ok();
    });
    expect_internal_error("arbmenu_estaPulsado(arbmenu_mapa) == CIERTO");
    EXPECT_TRUE(vk_host_ventanas_modeless().empty());
    arbmenu_destruye(&menu);
}

} // namespace
