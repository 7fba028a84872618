// A drawing plane's saved states, its XOR mode on a kept image, and the zoom
// window of its scales.
#include "tests/driver/fixture.h"

#include "host/toolkit/plano_qt.h"

#include "platform/qzarplan.h"

#include <QImage>

#include <array>
#include <string>

namespace {

// Draws on small planes backed by an image and checks single pixels, so that expected values can
// be worked out by hand. The planes drawn on have one unit a pixel and y upwards, which makes the
// image row height - 1 - y. Saved states, XOR outlines and line types are judged by the pixels
// they leave, and the zoom window by the numbers its scales return. A step meant to fail is
// followed by expect_internal_error with a text from the report.
class PlaneState : public vktest::Fixture
{
};

constexpr uint32_t negro_indice = 7;
// A QRgb carries its alpha in the top byte, hence the leading FF; the planes take colours as
// 0xRRGGBB without it.
constexpr QRgb blanco = 0xFFFFFFFF;
constexpr QRgb azul = 0xFF0000FF;

// A frame that removes itself when drawn again.
void marco_xor(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    // The pen, colour and line type are changed between Guardar and Reponer, so the caller's own
    // come back afterwards.
    qzplan_Guardar(plano);
    qzplan_escr_pluma(plano, 1);
    qzplan_escr_color(plano, negro_indice);
    qzplan_escr_tipo_linea(plano, vk_tipo_linea::trazo_punto);
    qzplan_set_XOR(plano, CIERTO);
    qzplan_escr_rectangulo(plano, x1, y1, x2, y2);
    qzplan_set_XOR(plano, FALSO);
    qzplan_Reponer(plano);
}

TEST_F(PlaneState, AnXorFrameShowsOnTheKeptImageAndGoesWhenDrawnAgain)
{
    // One unit a pixel, y upwards: row 0 of the image is y = 19.
    qzarplan_t* plano = vk_plano_crea_imagen(20, 20, 0, 0, 19, 19, 0xFFFFFF);
    ASSERT_NE(plano, nullptr);
    EXPECT_EQ(qzarplan_es_salida_pantalla(plano), CIERTO);
    qzarplan_escr_color_rgb(plano, 0x0000FF);
    qzplan_escr_rectangulo_relleno(plano, 0, 0, 9, 19); // the left half blue
    // A deep copy, because the plane goes on drawing on its image and the comparison below needs
    // the pixels as they are now.
    const QImage antes = vk_plano_imagen(plano).copy();

    marco_xor(plano, 2, 2, 15, 15);
    const QImage& i = vk_plano_imagen(plano);
    // Row 4 is y = 19 - 4 = 15, the top side of the frame, and x = 12 lies outside the blue half,
    // which ends at x = 9.
    EXPECT_EQ(i.pixel(12, 4), 0xFF000000u) << "black on the white background";
    EXPECT_NE(i.pixel(2, 4), azul) << "visible over the drawing too";
    // Row 17 is y = 2, so these are the two corners on the left. A corner combined once for each
    // of its two sides would cancel itself out and show plain blue.
    EXPECT_EQ(i.pixel(2, 17), i.pixel(2, 4)) << "the corners are combined once, like every pixel";
    EXPECT_EQ(i.pixel(12, 10), blanco) << "an outline only";

    marco_xor(plano, 2, 2, 15, 15);
    EXPECT_EQ(vk_plano_imagen(plano), antes);

    // The saved state came back: blue, painting.
    qzplan_escr_rectangulo_relleno(plano, 18, 18, 19, 19);
    EXPECT_EQ(vk_plano_imagen(plano).pixel(19, 0), azul);
    qzplan_cierra(&plano);
    EXPECT_EQ(plano, nullptr);
}

TEST_F(PlaneState, AnOutlineIsCutByItsLineType)
{
    struct Caso
    {
        uint32_t tipo;
        const char* fila; // the top side, left to right: '#' drawn, '.' skipped
    };
    // The patterns start at the left corner and repeat. Dashes are 4 drawn and 2 skipped, so 20
    // pixels hold three periods of 6 and the first 2 pixels of a fourth; the dash and dot pattern
    // has a period of 9 and fits twice, with 2 pixels over.
    const Caso casos[] = {
        {vk_tipo_linea::continua, "####################"},
        {vk_tipo_linea::trazos, "####..####..####..##"},
        {vk_tipo_linea::puntos, "#..#..#..#..#..#..#."},
        {vk_tipo_linea::trazo_punto, "####..#..####..#..##"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        qzarplan_t* plano = vk_plano_crea_imagen(20, 10, 0, 0, 19, 9, 0xFFFFFF);
        qzplan_escr_color(plano, negro_indice);
        qzplan_escr_tipo_linea(plano, c.tipo);
        qzplan_escr_rectangulo(plano, 0, 0, 19, 9);
        std::string fila;
        for (int x = 0; x < 20; ++x)
            fila += vk_plano_imagen(plano).pixel(x, 0) == blanco ? '.' : '#';
        EXPECT_EQ(fila, c.fila);
        qzplan_cierra(&plano);
    }
}

TEST_F(PlaneState, SavedStatesNestAndAnUnmatchedRestoreIsReported)
{
    qzarplan_t* plano = vk_plano_crea_imagen(4, 4, 0, 0, 3, 3, 0xFFFFFF);
    qzarplan_escr_color_rgb(plano, 0xFF0000);
    qzplan_Guardar(plano);
    qzarplan_escr_color_rgb(plano, 0x00FF00);
    qzplan_Guardar(plano);
    qzarplan_escr_color_rgb(plano, 0x0000FF);
    // Drops the blue and returns to green, the state saved last; the second restore returns to
    // red. The two squares at y = 0, which is row 3, record the colour after each restore.
    qzplan_Reponer(plano);
    qzplan_escr_rectangulo_relleno(plano, 0, 0, 0, 0);
    qzplan_Reponer(plano);
    qzplan_escr_rectangulo_relleno(plano, 1, 0, 1, 0);
    EXPECT_EQ(vk_plano_imagen(plano).pixel(0, 3), 0xFF00FF00u);
    EXPECT_EQ(vk_plano_imagen(plano).pixel(1, 3), 0xFFFF0000u);
    // Two saves have already been matched by two restores, so this third one finds nothing to
    // restore.
    qzplan_Reponer(plano);
    expect_internal_error("qzplan_Guardar");
    qzplan_cierra(&plano);

    EXPECT_EQ(vk_plano_crea_imagen(0, 4, 0, 0, 1, 1, 0), nullptr);
    expect_internal_error("0 < ancho");
}

TEST_F(PlaneState, AZoomWindowHasTheProportionsOfThePixelsInTheTurnedAxes)
{
    // 101 x 51 pixels: the window is twice as wide as it is high.
    qzarplan_t* plano = vk_plano_crea_imagen(101, 51, 0, 0, 100, 50, 0xFFFFFF);
    escalas_t* escalas = qzplan_get_escalas(plano);
    ASSERT_NE(escalas, nullptr);
    struct Caso
    {
        double x1, y1, x2, y2;
        double vx1, vy1, vx2, vy2;
    };
    // The ratio is 100 to 50, the steps between pixels, not 101 to 51. The first rectangle is 10
    // high and so needs a width of 20, centred on x = 5: from -5 to 15. The third is 40 wide and
    // needs a height of 20, centred on y = 1: from -9 to 11.
    for (const Caso& c : {Caso{0, 0, 10, 10, -5, 0, 15, 10},           // widened across
                          Caso{10, 10, 0, 30, 5 - 20, 10, 5 + 20, 30}, // corners in any order
                          Caso{0, 0, 40, 2, 0, -9, 40, 11}}) {         // widened upwards
        double v[4] = {};
        escal_RectanguloVentanaParaZoom(escalas, c.x1, c.y1, c.x2, c.y2, &v[0], &v[1], &v[2], &v[3]);
        EXPECT_DOUBLE_EQ(v[0], c.vx1);
        EXPECT_DOUBLE_EQ(v[1], c.vy1);
        EXPECT_DOUBLE_EQ(v[2], c.vx2);
        EXPECT_DOUBLE_EQ(v[3], c.vy2);
    }

    // A quarter turn: the rectangle 40 wide and 2 high stands 2 wide and 40 high.
    escal_setGiro(escalas, CIERTO, 0, 2);
    qzbool con_giro = FALSO;
    // Neither 9 is a possible cosine or sine, so a value left unwritten would show.
    double coseno = 9, seno = 9;
    escal_getGiro(escalas, &con_giro, &coseno, &seno);
    EXPECT_EQ(con_giro, CIERTO);
    EXPECT_DOUBLE_EQ(coseno, 0);
    EXPECT_DOUBLE_EQ(seno, 1) << "normalised";
    double v[4] = {};
    escal_RectanguloVentanaParaZoom(escalas, 0, 0, 40, 2, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_NEAR(v[3] - v[1], 40, 1e-9);
    // The height of 40 now decides, and the width follows as 2 x 40 = 80.
    EXPECT_NEAR(v[2] - v[0], 80, 1e-9);

    // A vector of length zero has no direction and cannot be normalised. With the turn switched
    // off the same zeros are accepted, and are read back as cosine 1 and sine 0.
    escal_setGiro(escalas, CIERTO, 0, 0);
    expect_internal_error("a cosine and sine of a turn");
    escal_setGiro(escalas, FALSO, 0, 0);
    escal_getGiro(escalas, &con_giro, &coseno, &seno);
    EXPECT_EQ(con_giro, FALSO);
    EXPECT_DOUBLE_EQ(coseno, 1);
    EXPECT_DOUBLE_EQ(seno, 0);
    qzplan_cierra(&plano);

    // A recording plane has no pixels: the window is the rectangle's extent.
    qzarplan_t* registro = qzplan_abre_rectangulo();
    escal_RectanguloVentanaParaZoom(qzplan_get_escalas(registro), 3, 1, 0, 2, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ((std::array<double, 4>{v[0], v[1], v[2], v[3]}), (std::array<double, 4>{0, 1, 3, 2}));
    qzplan_cierra(&registro);
}

} // namespace
