// Looks drawn behind a panel's children, and the small picture panels.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"

#include "platform/velkit.h"

#include <QImage>
#include <QWidget>

namespace {

// Builds panels with a known look, shows them in a dialog and checks single pixels and child
// positions of the result. con_hijo makes a panel around a block of known size, suelto wraps it so
// that the dialog does not stretch it, and captura turns the shown widget into an image whose
// colours are compared through rgb. Looks are set before run_dialog, and the pixels are read
// inside its callback, while the widgets are on show. Calls with a refused argument are followed
// by expect_internal_error with the text to be reported.
class Backgrounds : public vktest::Fixture
{
};

// A panel holding one block of 30 x 10 pixels named "hijo", packed into the
// top left corner of the dialog so that it keeps its natural size.
Panel_t* con_hijo(const char* nombre)
{
    Panel_t* hijo = panel_crea("hijo");
    // The block has no content to give it a size, so this minimum fixes the numbers that the
    // expected coordinates are added up from.
    comp_setDimMinimaExigida(panel_getComp(hijo), 30, 10);
    Panel_t* p = panel_crea(nombre);
    panel_anadePanel(p, hijo);
    return p;
}

Panel_t* suelto(Panel_t* panel)
{
    Panel_t* fuera = panel_crea("fuera");
    panel_anadePanel(fuera, panel);
    panel_alinearPegado(fuera, vk_alinea::izquierda);
    panel_alinearPegado(fuera, vk_alinea::arriba);
    return fuera;
}

QImage captura(vktest::User& u, const std::string& nombre)
{
    // The image holds this widget and its children alone, so pixel (0, 0) is the widget's own
    // corner, wherever the dialog placed it.
    return u.widget(nombre)->grab().toImage();
}

QRgb rgb(uint32_t c)
{
    // The toolkit's colours carry no alpha, while QImage::pixel returns it in the top byte.
    // Without the opaque alpha added here no comparison could match.
    return 0xFF000000u | c;
}

TEST_F(Backgrounds, EachSideOfAFlatLookHasItsPaddingBorderAndColour)
{
    Panel_t* p = con_hijo("plano");
    // Left, right, top, bottom: padding, width, colour.
    pnfondo_set_apariencia_panel_plano_ex(p, 0xFFFFFF, 1, 2, 0xFF0000, 0, 3, 0x00FF00, 2, 1, 0x0000FF, 4, 0, 0x000000);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        const QImage i = captura(u, "plano");
        const QRect hijo = u.widget("hijo")->geometry();
        // On each side the room is padding plus width: 1 + 2 = 3 on the left and 2 + 1 = 3 above.
        // The right gives 0 + 3 and the bottom 4 + 0, hence a size of 36 x 17.
        EXPECT_EQ(hijo, QRect(3, 3, 30, 10)) << "border and padding before the child";
        EXPECT_EQ(i.size(), QSize(3 + 30 + 3, 3 + 10 + 4));
        EXPECT_EQ(i.pixel(1, 8), rgb(0xFF0000));
        EXPECT_EQ(i.pixel(2, 8), rgb(0xFFFFFF)) << "padding shows the background";
        // The right side has no padding, so its border starts directly after the child, at 3 + 30
        // = 33.
        EXPECT_EQ(i.pixel(33, 8), rgb(0x00FF00));
        EXPECT_EQ(i.pixel(10, 0), rgb(0x0000FF));
        EXPECT_EQ(i.pixel(10, i.height() - 1), rgb(0xFFFFFF)) << "a border of width 0 draws nothing";
        u.press_ok();
    });
}

TEST_F(Backgrounds, ANewLookReplacesTheOldOneAndItsRoom)
{
    Panel_t* p = con_hijo("plano");
    // This look takes 2 + 3 = 5 on each side. If its room outlived the next call, the child would
    // sit at (5, 5) and not at (0, 0).
    pnfondo_set_apariencia_panel_plano(p, 2, 3, 0xFFFFFF, 0x000000);
    pnfondo_set_apariencia_panel_plano(p, 0, 0, 0x336699, VK_NINGUNO);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        EXPECT_EQ(u.widget("hijo")->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(captura(u, "plano").pixel(0, 0), rgb(0x336699));
        u.press_ok();
    });
}

TEST_F(Backgrounds, TheTooltipLookFollowsTheTheme)
{
    for (const qzbool oscuro : {FALSO, CIERTO}) {
        // The mode is shared by the whole process, so it is set before the look and the expected
        // colour are asked for, and put back to light after the loop for the tests that follow.
        pnpaleta_set_dark_mode(oscuro);
        Panel_t* p = con_hijo("ayu");
        pnfondo_set_apariencia_panel_tooltip(p);
        const uint32_t fondo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tooltip_activo);
        vktest::run_dialog(suelto(p), [&](vktest::User& u) {
            const QImage i = captura(u, "ayu");
            const QPoint hijo = u.widget("hijo")->geometry().topLeft();
            EXPECT_GT(hijo.x(), 1) << "padding inside the border";
            EXPECT_EQ(hijo.x(), hijo.y());
            // With the border pixel at x = 0 and the background already at (1, 1), the border is
            // one pixel wide.
            EXPECT_EQ(i.pixel(1, 1), rgb(fondo));
            EXPECT_NE(i.pixel(0, 5), rgb(fondo)) << "a border";
            u.press_ok();
        });
    }
    pnpaleta_set_dark_mode(FALSO);
}

TEST_F(Backgrounds, AFrameIsDrawnOverTheLookAndTakesItsRoom)
{
    Panel_t* p = con_hijo("marco");
    pnfondo_set_apariencia_panel_plano(p, 0, 0, 0xFFFFFF, VK_NINGUNO);
    pnfondo_set_tipo_marco(p, vk_tipo_marco::linea);
    // The refused type must leave the line frame in place: the child at (1, 1) below shows that
    // its one pixel of room is still taken.
    pnfondo_set_tipo_marco(p, 7);
    expect_internal_error("tipo <= 3");
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        const QImage i = captura(u, "marco");
        EXPECT_EQ(u.widget("hijo")->geometry().topLeft(), QPoint(1, 1));
        EXPECT_NE(i.pixel(0, 5), rgb(0xFFFFFF));
        EXPECT_EQ(i.pixel(0, 5), i.pixel(i.width() - 1, 5));
        EXPECT_EQ(i.pixel(1, 5), rgb(0xFFFFFF));
        u.press_ok();
    });
}

TEST_F(Backgrounds, ACylinderIsLitAboveTheJoin)
{
    Panel_t* p = panel_crea("cilindro");
    panel_estableceDimensiones(p, 40, 40);
    // The last argument places the join in tenths of the height: 5 of 10 on 40 rows puts it
    // between rows 19 and 20, the two rows compared below.
    pnfondo_set_apariencia_cilindro(panel_getComp(p), 0x808080, 0.2, 0.7, 1, 0, 0, 0.2, 0.35, 1, 0, 0, 5);
    // The refused call passes zeros for the lightening, so the brightness checks would fail if any
    // of it replaced the look set before.
    pnfondo_set_apariencia_cilindro(panel_getComp(p), 0x808080, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 11);
    expect_internal_error("decimas_union <= 10");
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        const QImage i = captura(u, "cilindro");
        const auto luz = [&](int y) { return qGray(i.pixel(20, y)); };
        EXPECT_LT(luz(0), luz(19)) << "lighter towards the join";
        EXPECT_GT(luz(19), luz(20)) << "a step at the join, half way down";
        EXPECT_GT(luz(20), luz(39));
        EXPECT_GT(luz(39), qGray(rgb(0x808080))) << "0.2 towards white at the edges";
        u.press_ok();
    });
}

TEST_F(Backgrounds, PicturePanelsShowTheirPictureAtItsSizeOrScaled)
{
    QImage azul(10, 4, QImage::Format_ARGB32);
    azul.fill(0xFF0000FF);
    Componente_t* icono = nullptr;
    Panel_t* ico = pnfondo_panel_icono_cambiable_simple("ico", vk_imagen_desde_qimage(azul), 0xFFFF00, &icono);
    ASSERT_NE(icono, nullptr);
    Imagen_t* prestada = vk_imagen_desde_qimage(azul);
    Panel_t* escalada = pnfondo_panel_imagen_escalada(prestada, 1.25);
    Panel_t* fila = panel_creaConDisposicion("fila", dispcaja_creaCajaHorizontal());
    panel_anadePanel(fila, ico);
    panel_anadePanel(fila, escalada);
    vktest::run_dialog(suelto(fila), [&](vktest::User& u) {
        EXPECT_EQ(u.widget("ico/icono")->size(), QSize(10, 4));
        // 10 x 4 times 1.25 is 12.5 x 5, and the half is rounded up. Pixel (12, 4) is then the
        // last one, so the picture must fill the rounded size too.
        EXPECT_EQ(u.widget("pnfondo_imagen_escalada/imagen")->size(), QSize(13, 5)) << "12.5 and 5 rounded";
        EXPECT_EQ(captura(u, "pnfondo_imagen_escalada/imagen").pixel(12, 4), rgb(0x0000FF));

        // A changed picture is centred in the same room, on the background.
        QImage rojo(2, 2, QImage::Format_ARGB32);
        rojo.fill(0xFFFF0000);
        comp_setIcono(icono, vk_imagen_desde_qimage(rojo));
        const QImage i = captura(u, "ico/icono");
        // A 2 x 2 picture centred in 10 x 4 starts at ((10 - 2) / 2, (4 - 2) / 2) = (4, 1).
        EXPECT_EQ(i.pixel(4, 1), rgb(0xFF0000));
        EXPECT_EQ(i.pixel(0, 0), rgb(0xFFFF00));
        u.press_ok();
    });
    imagen_destruye(&prestada); // the panel only lent it

    // A refused scale still yields a panel. It never enters a dialog, so the test destroys it by
    // hand.
    Panel_t* uno = pnfondo_panel_imagen_escalada(nullptr, 0);
    expect_internal_error("escala > 0");
    Componente_t* c = panel_getComp(uno);
    comp_destruye(&c);
}

} // namespace

namespace {

TEST_F(Backgrounds, AToolbarOfButtonsPaintsItsGradientOnlyWhenAsked)
{
    for (const qzbool degradado : {FALSO, CIERTO}) {
        Componente_t* barra = toolbar_creaEx("barra", FALSO, CIERTO, 0);
        toolbar_anadeBoton(barra, tbboton_crea("uno", nullptr));
        // Switching the gradient on first makes the FALSO round prove that it can be taken away
        // again, not merely that it is absent by default.
        toolbar_setFondoDegradado(barra, CIERTO);
        toolbar_setFondoDegradado(barra, degradado);
        Panel_t* p = panel_crea("p");
        panel_anade(p, barra);
        vktest::run_dialog(suelto(p), [&](vktest::User& u) {
            const QImage i = captura(u, "barra");
            const int x = i.width() - 1; // right of the button
            // A gradient from top to bottom gives the two ends of one column different colours; a
            // plain bar gives them the same.
            EXPECT_EQ(i.pixel(x, 0) != i.pixel(x, i.height() - 1), degradado == CIERTO);
            u.press_ok();
        });
    }
    toolbar_setFondoDegradado(nullptr, CIERTO);
    expect_internal_error("a toolbar of buttons");
}

} // namespace
