// Drawing views: the window they show, zooms, the whole drawing, and what is
// drawn on their plane reaching the area's pixels.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/qzarplan.h"
#include "platform/trazel.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QWidget>

namespace {

// Checks drawing views by what they report and by the pixels read back from the area. A Dibujo
// holds one rectangle; `dibuja` paints it and `limites` gives its extent, and both read it through
// the data pointer when called, so a test can change its Dibujo and ask the view to redraw or fit
// again. ConVista builds the area, view and panel, and run_dialog then runs the script on the open
// dialog. Windows are in drawing units with y upwards, pixel rows count downwards.
class DrawingView : public vktest::Fixture
{
};

// Pixels are read back with their alpha, so these constants carry 0xFF on top, while the colours
// handed to the plane are plain 0xRRGGBB: 0x0000FF drawn is read as 0xFF0000FF.
constexpr QRgb blanco = 0xFFFFFFFF;
constexpr QRgb verde = 0xFF00FF00;
constexpr QRgb azul = 0xFF0000FF;
constexpr QRgb negro = 0xFF000000;

// A filled rectangle in one colour; its extent counts for the whole drawing
// when `cuenta` is set.
struct Dibujo
{
    double x1, y1, x2, y2;
    uint32_t rgb = 0x00FF00;
    qzbool cuenta = CIERTO;
};

void dibuja(qzarplan_t* plano, void* dato)
{
    const auto* d = static_cast<Dibujo*>(dato);
    qzarplan_escr_color_rgb(plano, d->rgb);
    qzplan_escr_rectangulo_relleno(plano, d->x1, d->y1, d->x2, d->y2);
}

// The corners are written even when the answer is FALSO; it is the return value that tells the
// view whether to count them.
qzbool limites(double* x1, double* y1, double* x2, double* y2, void* dato)
{
    const auto* d = static_cast<Dibujo*>(dato);
    *x1 = d->x1;
    *y1 = d->y1;
    *x2 = d->x2;
    *y2 = d->y2;
    return d->cuenta;
}

struct Ventana
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Ventana ventana(vistaqzp_t* vista)
{
    Ventana v;
    vistaqzp_getLimitesVentana(vista, &v.x1, &v.y1, &v.x2, &v.y2);
    return v;
}

#define EXPECT_WINDOW(vista, ex1, ey1, ex2, ey2)                                                                       \
    do {                                                                                                               \
        const Ventana v_ = ventana(vista);                                                                             \
        EXPECT_DOUBLE_EQ(v_.x1, ex1);                                                                                  \
        EXPECT_DOUBLE_EQ(v_.y1, ey1);                                                                                  \
        EXPECT_DOUBLE_EQ(v_.x2, ex2);                                                                                  \
        EXPECT_DOUBLE_EQ(v_.y2, ey2);                                                                                  \
    } while (0)

// A borderless area of 101 x 51 pixels (100 x 50 between corner centres),
// alone at the top left of its dialog, with a view over `dibujo`.
struct ConVista
{
    Componente_t* area = nullptr;
    vistaqzp_t* vista = nullptr;
    Panel_t* panel = nullptr;

    explicit ConVista(Dibujo* dibujo, qzbool completa = CIERTO)
    {
        // 101 pixels leave 100 steps between the first and last column, and 51 leave 50, so a
        // window 200 units wide moves exactly 2 units a pixel.
        area = areadib_crea("area", 101, 51);
        comp_setBorde(area, FALSO);
        vista =
            vistaqzp_nousar_crea(area, vistaqzp_nousar_crea_receptor_dibujo(&dibuja, &limites, dibujo), 0, completa);
        panel = panel_crea("fuera");
        panel_anade(panel, area);
        panel_alinearPegado(panel, vk_alinea::izquierda);
        panel_alinearPegado(panel, vk_alinea::arriba);
    }
};

QRgb pixel(vktest::User& u, int x, int y)
{
    return u.pixel("area", x, y).rgba();
}

TEST_F(DrawingView, TheWholeViewShowsTheDrawingsExtentInTheAreasProportions)
{
    // 4:1 drawing in a 2:1 area: the window grows in height, centred.
    Dibujo d{0, 0, 200, 50};
    ConVista c(&d);
    EXPECT_EQ(vistaqzp_getAreaDibujo(c.vista), c.area);
    // Width 200 at 2:1 asks for a height of 100; centred on y 25, the middle of 0 to 50, that runs
    // from -25 to 75.
    EXPECT_WINDOW(c.vista, 0, -25, 200, 75);
    EXPECT_EQ(vistaqzp_hayZoom(c.vista), FALSO);
    vktest::run_dialog(c.panel, [&](vktest::User& u) {
        EXPECT_EQ(pixel(u, 50, 25), verde);
        EXPECT_EQ(pixel(u, 0, 13), verde) << "y 50 falls on row 12.5";
        // Row r stands at y 75 - 2r: row 37 is y 1, still inside, and row 38 is y -1, outside. In
        // the same way row 12 is y 51, just above the drawing.
        EXPECT_EQ(pixel(u, 100, 37), verde);
        EXPECT_EQ(pixel(u, 50, 12), blanco);
        EXPECT_EQ(pixel(u, 50, 38), blanco);
        double x = 0, y = 0;
        vistaqzp_pixelsAMetrosPunto(c.vista, 0, 0, &x, &y);
        EXPECT_DOUBLE_EQ(x, 0);
        EXPECT_DOUBLE_EQ(y, 75);
        vistaqzp_pixelsAMetrosPunto(c.vista, 100, 50, &x, &y);
        EXPECT_DOUBLE_EQ(x, 200);
        EXPECT_DOUBLE_EQ(y, -25);
        u.press_ok();
    });
}

TEST_F(DrawingView, AZoomChangesTheWindowAndTheWholeViewUndoesIt)
{
    Dibujo d{0, 0, 200, 50};
    ConVista c(&d);
    vktest::run_dialog(c.panel, [&](vktest::User& u) {
        // A rectangle of 1:1 in a 2:1 area: the window grows in width.
        vistaqzp_haceZoom(c.vista, 10, 10, 20, 20);
        // Height 10 asks for width 20; around x 15 that is 5 to 25. All of it lies within the
        // drawing, hence green in both corners.
        EXPECT_WINDOW(c.vista, 5, 10, 25, 20);
        EXPECT_EQ(vistaqzp_hayZoom(c.vista), CIERTO);
        EXPECT_EQ(pixel(u, 0, 0), verde);
        EXPECT_EQ(pixel(u, 100, 50), verde);
        double x = 0, y = 0;
        vistaqzp_pixelsAMetrosPunto(c.vista, 50, 25, &x, &y);
        EXPECT_DOUBLE_EQ(x, 15);
        EXPECT_DOUBLE_EQ(y, 15);

        // Zooming out past the drawing is no zoom.
        vistaqzp_haceZoom(c.vista, -100, -100, 300, 100);
        EXPECT_EQ(vistaqzp_hayZoom(c.vista), FALSO);

        vistaqzp_haceZoom(c.vista, 10, 10, 20, 20);
        vistaqzp_ventanaCompleta(c.vista);
        EXPECT_WINDOW(c.vista, 0, -25, 200, 75);
        EXPECT_EQ(vistaqzp_hayZoom(c.vista), FALSO);
        EXPECT_EQ(pixel(u, 50, 5), blanco);
        u.press_ok();
    });
}

TEST_F(DrawingView, ReceptorsAddedDrawAfterTheFirstAndOnlyThoseWithAnExtentCount)
{
    Dibujo d{0, 0, 100, 50};
    Dibujo marco{40, 20, 60, 30, 0x0000FF, FALSO};
    Dibujo lejos{0, 0, 400, 50, 0xFF0000, FALSO};
    ConVista c(&d);
    // The receptors keep pointing at these locals, which is why the later change to `lejos`
    // reaches the view. `marco` does not count, so it leaves the window alone.
    vistaqzp_anadeReceptorDibujoInt(c.vista, vistaqzp_nousar_crea_receptor_dibujo(&dibuja, &limites, &marco));
    vistaqzp_receptor_t* quitado = vistaqzp_nousar_crea_receptor_dibujo(nullptr, &limites, &lejos);
    vistaqzp_anadeReceptorDibujoInt(c.vista, quitado);
    vktest::run_dialog(c.panel, [&](vktest::User& u) {
        EXPECT_WINDOW(c.vista, 0, 0, 100, 50);
        EXPECT_EQ(pixel(u, 50, 25), azul) << "drawn over the first receptor's drawing";
        EXPECT_EQ(pixel(u, 10, 25), verde);

        lejos.cuenta = CIERTO;
        vistaqzp_ventanaCompleta(c.vista);
        // The union is now 0 to 400 by 0 to 50: width 400 asks for height 200, centred on y 25.
        EXPECT_WINDOW(c.vista, 0, -75, 400, 125);
        vistaqzp_quitaReceptorDibujoQzarplan(c.vista, quitado);
        vistaqzp_ventanaCompleta(c.vista);
        EXPECT_WINDOW(c.vista, 0, 0, 100, 50);

        vistaqzp_quitaReceptorDibujoQzarplan(c.vista, quitado);
        expect_internal_error("a receptor added to the view");
        u.press_ok();
    });
}

// Counts the paint events a widget receives.
class CuentaPintados : public QObject
{
public:
    int pintados = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pintados;
        // False hands the event on to the widget; true would swallow the paint being counted.
        return false;
    }
};

TEST_F(DrawingView, WhatIsDrawnOnThePlaneOutsideAPaintShowsAndLastsUntilTheViewPaintsAnew)
{
    Dibujo d{0, 0, 100, 50};
    ConVista c(&d);
    vktest::run_dialog(c.panel, [&](vktest::User& u) {
        EXPECT_EQ(pixel(u, 10, 10), verde);
        CuentaPintados cuenta;
        u.widget("area")->installEventFilter(&cuenta);
        // Paints still queued from opening are run off before the count returns to zero, so what
        // is counted later comes from the drawing below.
        QApplication::processEvents();
        cuenta.pintados = 0;
        qzarplan_t* plano = vistaqzp_nousar_getQzarplan(c.vista);
        ASSERT_NE(plano, nullptr);
        qzplan_Guardar(plano);
        qzarplan_escr_color_rgb(plano, 0xFF0000);
        // `dibuja` sets its own colour but not the mode, so XOR is set between Guardar and Reponer
        // to keep it out of later paints.
        qzplan_set_XOR(plano, CIERTO);
        qzplan_escr_rectangulo(plano, 10, 10, 30, 30);
        qzplan_Reponer(plano);
        QApplication::processEvents();
        EXPECT_GT(cuenta.pintados, 0) << "the area is told to paint again";
        u.widget("area")->removeEventFilter(&cuenta);
        // Red shows as red on white; on green it shows green ^ red ^ white.
        EXPECT_EQ(pixel(u, 10, 40), azul) << "the outline stands on the plane";
        EXPECT_EQ(pixel(u, 20, 30), verde) << "inside the outline nothing changed";

        // A repaint asked for paints the drawing anew; a locked view waits.
        d.rgb = 0x000000;
        vistaqzp_set_bloquea_desbloquea_dibujo_glsl(c.vista, CIERTO);
        vistaqzp_redibujaInmediatamente(c.vista);
        vistaqzp_haceZoom(c.vista, 0, 0, 50, 25);
        // The lock holds back the pixels but not the window, which has already moved to the zoom.
        EXPECT_WINDOW(c.vista, 0, 0, 50, 25);
        EXPECT_EQ(pixel(u, 10, 40), azul);
        vistaqzp_set_bloquea_desbloquea_dibujo_glsl(c.vista, FALSO);
        vistaqzp_ventanaCompleta(c.vista);
        vistaqzp_redibujaInmediatamente(c.vista);
        // Were the outline still there, XOR over black would give 0x00FFFF, so black proves that
        // it went.
        EXPECT_EQ(pixel(u, 10, 40), negro) << "the outline went with the new paint";
        EXPECT_EQ(pixel(u, 10, 10), negro);
        u.press_ok();
    });
}

TEST_F(DrawingView, WithoutTheWholeViewItShowsAUnitAPixel)
{
    Dibujo d{0, 0, 10, 10};
    ConVista c(&d, FALSO);
    // The window starts at the origin and takes its size from the area's 100 x 50 steps; the
    // drawing's extent plays no part.
    EXPECT_WINDOW(c.vista, 0, 0, 100, 50);
    vktest::run_dialog(c.panel, [&](vktest::User& u) {
        EXPECT_EQ(pixel(u, 5, 45), verde);
        EXPECT_EQ(pixel(u, 20, 45), blanco);
        u.press_ok();
    });
}

TEST_F(DrawingView, OnlyADrawingAreaWithoutAViewTakesOne)
{
    Dibujo d{0, 0, 10, 10};
    Componente_t* area = areadib_crea("area", 20, 20);
    ASSERT_NE(vistaqzp_nousar_crea(area, nullptr, 0, CIERTO), nullptr);
    // The area already has a view, even though that one was made without a receptor.
    EXPECT_EQ(vistaqzp_nousar_crea(area, vistaqzp_nousar_crea_receptor_dibujo(&dibuja, &limites, &d), 0, CIERTO),
              nullptr);
    expect_internal_error("an area without a view");
    Componente_t* boton = boton_crea("b", "B", nullptr);
    EXPECT_EQ(vistaqzp_nousar_crea(boton, nullptr, 0, CIERTO), nullptr);
    expect_internal_error("a drawing area");
    comp_destruye(&boton);
    comp_destruye(&area);
}

} // namespace
