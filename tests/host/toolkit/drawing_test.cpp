// Drawing areas, their paint receivers and the primitives those draw with.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"

#include "support/handler.h"

#include "platform/velkit.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace {

// Paints in drawing areas inside open dialogs and checks the captured pixels or the lengths
// measured while painting. A test writes its drawing as a Pintor lambda; area_con attaches it to
// an area through a paint receiver, suelto places the area in a panel, and captura grabs the
// widget, which runs the receivers. Lambdas leave their findings in locals captured by reference,
// so those are read only after painting. Areas hold the Pintor by address, so it must outlive the
// dialog.
class Drawing : public vktest::Fixture
{
};

using Pintor = std::function<void(DatosGraficos_t*, Componente_t*)>;

// Bridges a paint event to the test's lambda, handing it the drawing context and the component
// that is being painted.
void pinta(Evento_t* evento, Pintor* pintor)
{
    (*pintor)(evtdibujo_getDatosGraficos(evento), evtcomp_getComponente(evento));
}

// The border is off by default, so that pixel 0, 0 of a capture is also point 0, 0 for the
// painter. With a border the drawing coordinates start further in.
Componente_t* area_con(const char* nombre, uint32_t ancho, uint32_t alto, Pintor* pintor, bool con_borde = false)
{
    Componente_t* area = areadib_crea(nombre, ancho, alto);
    if (!con_borde)
        comp_setBorde(area, FALSO);
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(&vk::adapter<pinta>, vk::block<pinta>(pintor), 1));
    return area;
}

// The area alone in the top left corner of the dialog, at its natural size.
Panel_t* suelto(Componente_t* area, uint32_t fondo = VK_NINGUNO)
{
    Panel_t* p = panel_crea("fuera");
    panel_anade(p, area);
    panel_alinearPegado(p, vk_alinea::izquierda);
    panel_alinearPegado(p, vk_alinea::arriba);
    if (fondo != VK_NINGUNO)
        comp_setColorFondo(panel_getComp(p), fondo);
    return p;
}

// Grabbing renders the widget, so a call is enough to run the painters even where the picture
// itself is dropped.
QImage captura(vktest::User& u, const std::string& nombre)
{
    return u.widget(nombre)->grab().toImage();
}

// The bounding box of the pixels of `imagen` that are not `fondo`.
QRect tinta(const QImage& imagen, QRgb fondo)
{
    // Starts as a null rectangle and grows by one pixel at a time, so it stays null when nothing
    // differs. Both colours get full alpha before comparing, which lets 0xFFFFFF match an opaque
    // white pixel.
    QRect r;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if ((imagen.pixel(x, y) | 0xFF000000) != (fondo | 0xFF000000))
                r |= QRect(x, y, 1, 1);
    return r;
}

TEST_F(Drawing, ReceiversPaintTheAreaInsideItsBorderInOrder)
{
    QRect limites;
    Pintor rellena = [&](DatosGraficos_t* d, Componente_t*) {
        // Preset to -1, so a value the call failed to fill in would not match the content
        // rectangle.
        int32_t x = -1, y = -1, w = -1, h = -1;
        datgraf_getLimites(d, &x, &y, &w, &h);
        limites = QRect(x, y, w, h);
        datgraf_dibujaRectanguloRelleno(d, x, y, x + w, y + h, 0x00FF00);
    };
    Pintor marca = [&](DatosGraficos_t* d, Componente_t* c) {
        int32_t derecha = 0, abajo = 0;
        comp_getCoordenadas(c, nullptr, nullptr, &derecha, &abajo);
        datgraf_setTintaRGB(d, 0x0000FF);
        datgraf_dibujaMarcoRectangulo(d, 5, 5, 15, 10); // far corner exclusive
    };
    Componente_t* area = area_con("area", 40, 30, &rellena, true);
    // A second receiver on the same area. It runs after the filling one; the other way round, the
    // green would cover the blue outline.
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(&vk::adapter<pinta>, vk::block<pinta>(&marca), 1));
    vktest::run_dialog(suelto(area), [&](vktest::User& u) {
        const QImage i = captura(u, "area");
        const QRect dentro = u.widget("area")->contentsRect();
        // The whole widget is the content plus a border of equal width on opposite sides, hence
        // twice the left and top offsets.
        EXPECT_EQ(i.size(), dentro.size() + QSize(2 * dentro.left(), 2 * dentro.top()));
        EXPECT_EQ(dentro.size(), QSize(40, 30)) << "the size asked for is inside the border";
        EXPECT_EQ(limites, dentro);
        EXPECT_NE(i.pixel(0, 0), 0xFF00FF00u) << "the border is the area's own";
        EXPECT_EQ(i.pixel(dentro.left(), dentro.top()), 0xFF00FF00u);
        // From 5, 5 to 15, 10 with the far corner left out, the outline covers columns 5 to 14 and
        // rows 5 to 9. These are its four corners and a point on its bottom edge.
        for (const QPoint p : {QPoint(5, 5), QPoint(14, 5), QPoint(5, 9), QPoint(14, 9), QPoint(10, 9)})
            EXPECT_EQ(i.pixel(p), 0xFF0000FFu) << p.x() << ", " << p.y();
        // The first two lie one pixel beyond the outline. The third is inside it and stays green
        // because only the frame is drawn.
        for (const QPoint p : {QPoint(15, 5), QPoint(5, 10), QPoint(10, 7)})
            EXPECT_EQ(i.pixel(p), 0xFF00FF00u) << p.x() << ", " << p.y() << " is not on the outline";
        u.press_ok();
    });
}

TEST_F(Drawing, AnAreaFillsItsOwnColourNoneOrItsParents)
{
    // Paints nothing, so the pixel read below is pure background.
    Pintor nada = [](DatosGraficos_t*, Componente_t*) {};
    struct Caso
    {
        const char* que;
        uint32_t propio; // VK_NINGUNO: no own colour
        bool sin_fondo;
        QRgb esperado;
    };
    for (const Caso& c : {Caso{"inherited", VK_NINGUNO, false, 0xFF203040}, Caso{"own", 0xC08000, false, 0xFFC08000},
                          Caso{"none", 0xC08000, true, 0xFF203040}}) {
        Componente_t* area = area_con("area", 20, 20, &nada);
        if (c.propio != VK_NINGUNO)
            areadib_colorDeFondoRGB(area, c.propio);
        // Comes after the colour is set: in the "none" case the area has 0xC08000 and then gives
        // up its background, so the panel's 0x203040 must show.
        if (c.sin_fondo)
            areadib_sinColorDeFondo(area);
        vktest::run_dialog(suelto(area, 0x203040), [&](vktest::User& u) {
            // The panel is captured and not the area, because what shows through the area belongs
            // to the panel. geometry() is in the parent's coordinates, so centro can index this
            // picture.
            const QImage fuera = captura(u, "fuera");
            const QPoint centro = u.widget("area")->geometry().center();
            EXPECT_EQ(fuera.pixel(centro), c.esperado) << c.que;
            u.press_ok();
        });
    }
}

TEST_F(Drawing, TextStandsAgainstItsPointAtAnyAngle)
{
    const WCHAR* texto = u"Editar";
    int32_t largo = 0;
    QRect horizontal, vertical;
    Pintor escribe = [&](DatosGraficos_t* d, Componente_t*) {
        // Measured inside the painter because it needs the drawing context. largo is then used
        // both to draw the text and to check its extent.
        datgraf_longitudTrozoTexto_u(d, texto, 0, 6, 16, 16, 0, &largo);
        datgraf_setTintaYFondo(d, vk_indice_color::negro, vk_indice_color::blanco);
        datgraf_dibujaTexto_u(d, texto, 60, 20, vk_referencia_texto::centro, 16, 16, 0, largo);
        // The angle is in tenths of a degree: 900 is a quarter turn.
        datgraf_dibujaTexto_u(d, texto, 20, 100, vk_referencia_texto::centro, 16, 16, 900, largo);
    };
    Componente_t* area = area_con("area", 120, 160, &escribe);
    areadib_colorDeFondoRGB(area, 0xFFFFFF);
    vktest::run_dialog(suelto(area), [&](vktest::User& u) {
        const QImage i = captura(u, "area");
        // The two texts are cut apart before measuring: the first lies in the top 40 rows, the
        // second in the left strip below them. translated puts the second box back into the area's
        // own coordinates.
        horizontal = tinta(i.copy(0, 0, 120, 40), 0xFFFFFF);
        vertical = tinta(i.copy(0, 40, 40, 120), 0xFFFFFF).translated(0, 40);
        u.press_ok();
    });
    // ASSERT, since the comparisons below would say little about a text with no length.
    ASSERT_GT(largo, 20);
    EXPECT_NEAR(horizontal.width(), largo, 3);
    EXPECT_LT(horizontal.height(), horizontal.width());
    EXPECT_NEAR(horizontal.center().x(), 60, 2);
    EXPECT_NEAR(horizontal.center().y(), 20, 3);
    // Turned a quarter: as long upwards as the text, centred on its point.
    EXPECT_NEAR(vertical.height(), largo, 3);
    EXPECT_LT(vertical.width(), vertical.height());
    EXPECT_NEAR(vertical.center().x(), 20, 3);
    EXPECT_NEAR(vertical.center().y(), 100, 2);
}

TEST_F(Drawing, MeasuresCountOnlyTheCharactersAskedForAndFollowTheStyle)
{
    // fuera starts at -1 because its expected result is 0, which an untouched variable must not be
    // able to fake.
    int32_t todo = 0, trozo = 0, fuera = -1, negrita = 0, doble = 0;
    Pintor mide = [&](DatosGraficos_t* d, Componente_t*) {
        // Asks for 100 characters of a text that has 4; the count stops at its end.
        datgraf_longitudTrozoTexto_u(d, u"WWWW", 0, 100, 16, 16, 0, &todo);
        datgraf_longitudTrozoTexto_u(d, u"WWWW", 2, 2, 16, 16, 900, &trozo);
        // Index 4 is just past the last character, so nothing is left to measure.
        datgraf_longitudTrozoTexto_u(d, u"WWWW", 4, 2, 16, 16, 0, &fuera);
        datgraf_longitudTrozoTexto_u(d, u"WWWW", 0, 4, 16, 32, 0, &doble);
        // The style holds for the measures that follow it, so it is set after the plain ones; any
        // earlier and doble would be bold too.
        datgraf_setEstiloTexto(d, vk_estilo_texto::negrita);
        datgraf_longitudTrozoTexto_u(d, u"WWWW", 0, 4, 16, 16, 0, &negrita);
    };
    vktest::run_dialog(suelto(area_con("area", 10, 10, &mide)), [](vktest::User& u) {
        captura(u, "area");
        u.press_ok();
    });
    EXPECT_GT(todo, 0);
    EXPECT_NEAR(trozo * 2, todo, 2) << "the angle does not change a length";
    EXPECT_EQ(fuera, 0);
    EXPECT_GT(negrita, todo);
    EXPECT_NEAR(doble, 2 * todo, todo / 4.0) << "a cell twice as wide stretches the characters";
}

TEST_F(Drawing, PicturesAreStretchedOrCentredAndCut)
{
    QImage rojo(4, 2, QImage::Format_ARGB32);
    rojo.fill(0xFFFF0000);
    rojo.setPixel(0, 0, 0x00000000);
    Componente_t* area = nullptr;
    Pintor dibuja = [&](DatosGraficos_t* d, Componente_t* c) {
        Imagen_t* imagen = comp_getIcono(c);
        // 4 x 2 stretched to 40 x 20 is ten times each way, so the transparent corner pixel
        // becomes a block of 10 x 10 and point 5, 5 falls inside it.
        datgraf_dibujaImagenenEnCuadro(d, imagen, 0, 0, 40, 20, CIERTO, FALSO, CIERTO);
        // Centred, the picture starts at 50 - (4 - 2) / 2 = 49, so 50 and 51 show its columns 1
        // and 2.
        datgraf_dibujaImagenenEnCuadro(d, imagen, 50, 0, 2, 2, FALSO, FALSO, FALSO);
    };
    area = area_con("area", 60, 20, &dibuja);
    areadib_colorDeFondoRGB(area, 0x0000FF);
    // The area takes over the picture, which is why the test does not destroy it; the painter gets
    // it back through comp_getIcono.
    comp_setIcono(area, vk_imagen_desde_qimage(rojo));
    vktest::run_dialog(suelto(area), [&](vktest::User& u) {
        const QImage i = captura(u, "area");
        EXPECT_EQ(i.pixel(39, 19), 0xFFFF0000u) << "stretched to the box";
        EXPECT_EQ(i.pixel(40, 10), 0xFF0000FFu);
        EXPECT_EQ(i.pixel(5, 5), 0xFF0000FFu) << "a transparent pixel shows what lies below";
        // Natural size 4 x 2 centred in 2 x 2: the middle two columns, the
        // transparent corner falls outside.
        EXPECT_EQ(i.pixel(50, 0), 0xFFFF0000u);
        EXPECT_EQ(i.pixel(52, 0), 0xFF0000FFu) << "cut to the box";
        u.press_ok();
    });

    // Setting a picture again replaces the old one, which the area destroyed.
    Componente_t* otra = areadib_crea("otra", 4, 4);
    EXPECT_EQ(comp_getIcono(otra), nullptr);
    comp_setIcono(otra, vk_imagen_desde_qimage(rojo));
    // The size differs from the first picture's, so the check can tell which of the two is kept.
    comp_setIcono(otra, vk_imagen_desde_qimage(rojo.scaled(8, 8)));
    EXPECT_EQ(comp_getIcono(otra)->imagen.size(), QSize(8, 8));
    comp_destruye(&otra);
}

TEST_F(Drawing, GreysOfTheColourIndexFollowTheTheme)
{
    QRgb claro = 0, oscuro = 0;
    // Redirected on each pass, so that one dialog callback fills claro first and oscuro second.
    QRgb* destino = &claro;
    Pintor tinta_gris = [&](DatosGraficos_t* d, Componente_t*) {
        datgraf_setTintaYFondo(d, vk_indice_color::gris, vk_indice_color::blanco);
        datgraf_dibujaMarcoRectangulo(d, 0, 0, 4, 4);
    };
    for (const qzbool modo : {FALSO, CIERTO}) {
        pnpaleta_set_dark_mode(modo);
        destino = modo == CIERTO ? &oscuro : &claro;
        vktest::run_dialog(suelto(area_con("area", 4, 4, &tinta_gris)), [&](vktest::User& u) {
            *destino = captura(u, "area").pixel(0, 0);
            u.press_ok();
        });
    }
    // The mode is global and outlives the dialogs, so it is put back for the tests that run
    // afterwards.
    pnpaleta_set_dark_mode(FALSO);
    EXPECT_EQ(claro, 0xFF808080u);
    EXPECT_EQ(oscuro, 0xFFC0C0C0u);
}

TEST_F(Drawing, WrongArgumentsAreReported)
{
    Pintor malo = [&](DatosGraficos_t* d, Componente_t*) {
        // Three calls, each with an argument outside its range: colour index 16 where 15 is the
        // last, an unknown style, and alignment 10 where 9 is the last. A rejected call does not
        // stop the painter, so the errors arrive in this order.
        datgraf_setTintaYFondo(d, 16, 0);
        datgraf_setEstiloTexto(d, 16);
        datgraf_dibujaTexto_u(d, u"x", 0, 0, 10, 16, 16, 0, 0);
    };
    vktest::run_dialog(suelto(area_con("area", 4, 4, &malo)), [](vktest::User& u) {
        captura(u, "area");
        u.press_ok();
    });
    const auto errores = take_internal_errors();
    // ASSERT, because the lines below index the list up to 2.
    ASSERT_EQ(errores.size(), 3u);
    EXPECT_EQ(errores[0].expresion, "tinta < 16 && fondo < 16");
    EXPECT_EQ(errores[1].expresion, "a text style the toolkit knows");
    EXPECT_EQ(errores[2].expresion, "alineacion <= 9");

    // A text component is not a drawing area, so the areadib call reports an error; the component
    // itself stays usable and is destroyed as usual.
    Componente_t* texto = sttext_creaSimple_u(u"x");
    areadib_sinColorDeFondo(texto);
    expect_internal_error("a drawing area");
    comp_destruye(&texto);
}

} // namespace
