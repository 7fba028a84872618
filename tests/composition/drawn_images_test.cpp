// Images and icons drawn by the caller's callbacks.
#include "tests/driver/fixture.h"

#include "host/toolkit/imagen_qt.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/pointra.h"
#include "platform/velkit.h"

#include <QImage>

#include <set>

namespace {

// Lets callbacks paint images and icons, then checks the pixels of the result and the plane limits
// that the callback saw. Most tests share one path: rectangulo wraps dibuja_rectangulo with a
// Registro, a maker runs it once or twice and returns the image, and the test reads the pixels
// through pixeles. The makers that take a callback by address destroy it and clear the pointer,
// even when they refuse the request, so a new callback is needed for each call. The caller
// destroys the image.
constexpr uint32_t azul = 0x2050C0;

// Must outlive the maker's call, as the callback writes into it. The limits are overwritten on
// each pass, so they end up as those of the last one, while veces adds up.
struct Registro
{
    int veces = 0;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

// Draws a filled rectangle (nothing when its size is 0) and notes what the plane shows.
void dibuja_rectangulo(qzarplan_t* plano, Registro* registro, double ancho, double alto)
{
    ++registro->veces;
    qzplan_obtener_limites(plano, &registro->xmin, &registro->ymin, &registro->xmax, &registro->ymax);
    if (ancho > 0) {
        qzarplan_escr_color_rgb(plano, azul);
        qzplan_escr_rectangulo_relleno(plano, 0, 0, ancho, alto);
    }
}

// The nullptr stands in the place of the plane, which is supplied when the callback is run; the
// remaining arguments are bound now.
callback_t* rectangulo(Registro* registro, double ancho, double alto)
{
    return vk::callback<dibuja_rectangulo>(nullptr, registro, ancho, alto);
}

// Fills in both points even when it answers FALSO, so a maker that used them without looking at
// the answer would be caught.
qzbool da_limites(punto_t* p1, punto_t* p2, qzbool responde)
{
    *p1 = {0, 0};
    *p2 = {100, 50};
    return responde;
}

// The reference points into the image and is valid only until imagen_destruye.
const QImage& pixeles(const Imagen_t* imagen)
{
    return imagen->imagen;
}

class DrawnImages : public vktest::Fixture
{
protected:
    // The dark theme is global state; resetting it here also covers a test that stops early at a
    // failed assertion.
    void TearDown() override
    {
        pnpaleta_set_dark_mode(FALSO);
        vktest::Fixture::TearDown();
    }
};

TEST_F(DrawnImages, TheCallbackDrawsTwiceAndFillsTheImageWithItsDrawing)
{
    Registro r;
    callback_t* callback = rectangulo(&r, 10, 20);
    Imagen_t* imagen = pnpanel_crea_imagen_con_funcion_dibujo(&callback, 10, 20, FALSO, CIERTO, 0xFFFFFF);
    EXPECT_EQ(callback, nullptr) << "destroyed and cleared";
    EXPECT_EQ(r.veces, 2) << "once to find the extent, once to paint";
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(pixeles(imagen).size(), QSize(10, 20));
    // Two opposite corners and the centre: blue at all three means the drawing was scaled to the
    // full 10 by 20 pixels, leaving no white border.
    for (QPoint p : {QPoint(0, 0), QPoint(9, 19), QPoint(5, 10)})
        EXPECT_EQ(pixeles(imagen).pixel(p), 0xFF000000u | azul);
    EXPECT_EQ(r.xmax, 10);
    imagen_destruye(&imagen);
}

TEST_F(DrawnImages, TheBackgroundFollowsTheTheme)
{
    struct Caso
    {
        bool oscuro;
        qzbool propio;
        int alfa;
        uint32_t color;
    };
    // Without a colour of its own the image is transparent on the light theme and filled with the
    // panel colour on the dark one. An own colour is opaque and wins on both.
    const Caso casos[] = {
        {false, FALSO, 0, 0xFFFFFF},
        {true, FALSO, 255, pnpaleta_color_rgb(vk_color::panel_oscuro)},
        {false, CIERTO, 255, 0xFFFFFF},
        {true, CIERTO, 255, 0xFFFFFF},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.oscuro ? "dark" : "light") << (c.propio ? ", own white" : ""));
        pnpaleta_set_dark_mode(c.oscuro ? CIERTO : FALSO);
        Registro r;
        callback_t* callback = rectangulo(&r, 4, 2);
        // Limits of 100 by 50 on 16 by 8 pixels give 0.16 pixels per unit. The 4 by 2 rectangle
        // thus covers 0.64 by 0.32 pixels, less than one, and still has to colour its pixel fully.
        callback_t* limites = vk::callback<da_limites>(nullptr, nullptr, CIERTO);
        Imagen_t* imagen =
            pnpanel_crea_imagen_con_funcion_dibujo_y_limites(&callback, &limites, 16, 8, FALSO, c.propio, 0xFFFFFF);
        // The top right corner, far from the drawing. The plane's origin is at the bottom left,
        // which is row 7 of the image.
        const QColor fondo = pixeles(imagen).pixelColor(15, 0);
        EXPECT_EQ(fondo.alpha(), c.alfa);
        EXPECT_EQ(fondo.rgb() & 0xFFFFFFu, c.color);
        const QColor dibujo = pixeles(imagen).pixelColor(0, 7);
        EXPECT_EQ(dibujo.alpha(), 255) << "the drawing, at the bottom left, stays opaque";
        EXPECT_EQ(dibujo.rgb() & 0xFFFFFFu, azul);
        imagen_destruye(&imagen);
    }
}

TEST_F(DrawnImages, ThePlaneSpansWhatTheCallersSay)
{
    struct Caso
    {
        const char* nombre;
        bool icono;
        double ancho_dibujo;
        int limites; // -1 none, else the limits callback's answer
        qzbool margen;
        double xmin, ymin, xmax, ymax;
    };
    // The margin is one hundredth of the width on all sides: 0.16 for 16, 1 for 100. An icon spans
    // 0 to size minus one. With nothing drawn or no limits given, the plane takes the image size
    // and gets no margin, although one is asked for.
    const Caso casos[] = {
        {"icon", true, 4, -1, FALSO, 0, 0, 15, 7},
        {"nothing drawn", false, 0, -1, CIERTO, 0, 0, 16, 8},
        {"drawn, with margin", false, 16, -1, CIERTO, -0.16, -0.16, 16.16, 8.16},
        {"limits", false, 4, CIERTO, FALSO, 0, 0, 100, 50},
        {"limits with margin", false, 4, CIERTO, CIERTO, -1, -1, 101, 51},
        {"no limits given", false, 4, FALSO, CIERTO, 0, 0, 102, 52},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Registro r;
        callback_t* callback = rectangulo(&r, c.ancho_dibujo, c.ancho_dibujo / 2);
        callback_t* limites = vk::callback<da_limites>(nullptr, nullptr, static_cast<qzbool>(c.limites));
        // 102 by 52 is the 100 by 50 of da_limites plus a margin of 1 on each side, so one unit is
        // one pixel in that case.
        const uint32_t ancho = c.limites >= 0 ? 102 : 16;
        const uint32_t alto = c.limites >= 0 ? 52 : 8;
        Imagen_t* imagen =
            c.icono ? pnpanel_crea_icono_dibujo(&callback, ancho, alto)
            : c.limites >= 0
                ? pnpanel_crea_imagen_con_funcion_dibujo_y_limites(&callback, &limites, ancho, alto, c.margen, FALSO, 0)
                : pnpanel_crea_imagen_con_funcion_dibujo(&callback, ancho, alto, c.margen, FALSO, 0);
        // In these rows the limits callback was not handed to a maker, so the test has to free it
        // itself.
        if (c.limites < 0) {
            EXPECT_NE(limites, nullptr);
            callback_nousar_destruye(&limites);
        }
        EXPECT_EQ(limites, nullptr);
        // An icon or a limits callback needs no pass to find the extent, so the drawing runs only
        // once.
        EXPECT_EQ(r.veces, c.icono || c.limites >= 0 ? 1 : 2);
        EXPECT_NEAR(r.xmin, c.xmin, 1e-9);
        EXPECT_NEAR(r.ymin, c.ymin, 1e-9);
        EXPECT_NEAR(r.xmax, c.xmax, 1e-9);
        EXPECT_NEAR(r.ymax, c.ymax, 1e-9);
        imagen_destruye(&imagen);
    }
}

TEST_F(DrawnImages, AColouredSquareIconWithItsOutline)
{
    constexpr uint32_t rojo = 0xC02020;
    const uint32_t oscuro = idcolor_color_rgba_modificado(rojo, -0.25);
    for (uint8_t contorno : {uint8_t{0}, uint8_t{2}}) {
        SCOPED_TRACE(testing::Message() << "outline " << int{contorno});
        Imagen_t* imagen = pnpanel_crea_icono_color_rgb(16, 16, rojo, 8, 8, contorno);
        const QImage& p = pixeles(imagen);
        std::set<uint32_t> colores;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // An 8 pixel square centred in 16 starts at (16 - 8) / 2 = 4 and ends at 11. The
                // same test holds with an outline of 2, so the outline lies inside the square.
                const bool dentro = x >= 4 && x < 12 && y >= 4 && y < 12;
                EXPECT_EQ(p.pixelColor(x, y).alpha(), dentro ? 255 : 0) << x << ", " << y;
                if (dentro)
                    colores.insert(p.pixel(x, y) & 0xFFFFFFu);
            }
        EXPECT_EQ(colores.count(rojo), 1u);
        // The set holds the fill alone, or the fill and its darker outline. A blended edge pixel
        // would add one more colour.
        EXPECT_EQ(colores.count(oscuro), contorno > 0 ? 1u : 0u);
        EXPECT_EQ(colores.size(), contorno > 0 ? 2u : 1u) << "no smoothing";
        imagen_destruye(&imagen);
    }
    // Centred, a 4 pixel square covers columns 6 to 9; moved by 3 it covers 9 to 12. Column 8 is
    // therefore empty and column 10 filled, the reverse of the centred square.
    Imagen_t* movido = pnpanel_crea_icono_color_rgb_ex(16, 16, rojo, 4, 4, 3, 0, 0);
    EXPECT_EQ(pixeles(movido).pixelColor(9, 8).alpha(), 255);
    EXPECT_EQ(pixeles(movido).pixelColor(10, 8).alpha(), 255);
    EXPECT_EQ(pixeles(movido).pixelColor(8, 8).alpha(), 0) << "moved right by 3";
    imagen_destruye(&movido);
}

void dibuja_sin_dato(qzarplan_t* plano)
{
    qzplan_escr_rectangulo_relleno(plano, 0, 0, 3, 3);
}

// Takes the datum before the plane. The datum must point to an int, which counts the passes.
void dibuja_con_dato(void* dato, qzarplan_t* plano)
{
    ++*static_cast<int*>(dato);
    qzplan_escr_rectangulo_relleno(plano, 0, 0, 3, 3);
}

// The first slot takes a function without a datum, the second one with it; exactly one may be
// filled, as the next test shows.
TEST_F(DrawnImages, PlainFunctionsDrawWithOrWithoutADatum)
{
    int veces = 0;
    Imagen_t* con_dato =
        pnpanel_nousar_crea_imagen_con_funcion_dibujo(nullptr, dibuja_con_dato, &veces, FALSO, 8, 8, FALSO, FALSO, 0);
    EXPECT_EQ(veces, 2);
    Imagen_t* sin_dato =
        pnpanel_nousar_crea_imagen_con_funcion_dibujo(dibuja_sin_dato, nullptr, nullptr, CIERTO, 8, 8, FALSO, FALSO, 0);
    EXPECT_NE(con_dato, nullptr);
    EXPECT_NE(sin_dato, nullptr);
    imagen_destruye(&con_dato);
    imagen_destruye(&sin_dato);
}

TEST_F(DrawnImages, WrongRequestsAreReportedAndTheCallbackStillDies)
{
    Registro r;
    struct Caso
    {
        const char* error;
        // Kept as a function so that each request runs inside its own turn of the loop, right
        // before its message is checked.
        std::function<Imagen_t*()> pide;
    };
    const Caso casos[] = {
        {"(callback) != NULL", [] { return pnpanel_crea_icono_dibujo(nullptr, 8, 8); }},
        {"o.ancho > 0",
         [&] {
             callback_t* c = rectangulo(&r, 1, 1);
             return pnpanel_crea_imagen_con_funcion_dibujo(&c, 0, 8, FALSO, FALSO, 0);
         }},
        {"VK_NINGUNO",
         [&] {
             callback_t* c = rectangulo(&r, 1, 1);
             return pnpanel_crea_icono_dibujo(&c, VK_NINGUNO, 8);
         }},
        {"func_dibuja1 == NULL",
         [] {
             return pnpanel_nousar_crea_imagen_con_funcion_dibujo(dibuja_sin_dato, dibuja_con_dato, nullptr, FALSO, 8,
                                                                  8, FALSO, FALSO, 0);
         }},
        {"(func_dibuja1) != NULL",
         [] {
             return pnpanel_nousar_crea_imagen_con_funcion_dibujo(nullptr, nullptr, nullptr, FALSO, 8, 8, FALSO, FALSO,
                                                                  0);
         }},
        {"ancho_cuadrado <= ancho_icono", [] { return pnpanel_crea_icono_color_rgb(8, 8, 0, 9, 4, 0); }},
        {"alto_cuadrado <= alto_icono", [] { return pnpanel_crea_icono_color_rgb(8, 8, 0, 4, 9, 0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(c.pide(), nullptr);
        expect_internal_error(c.error);
    }
    // The callbacks built above share this Registro; zero shows that the requests are refused
    // before anything is drawn.
    EXPECT_EQ(r.veces, 0);
}

// The size to draw, and the layers received over all passes.
struct Documento
{
    double ancho;
    double alto;
    std::set<int> capas;
};

// With a width of 0 nothing is drawn, so the plane has no extent to measure.
void genera_documento(void* dato, qzarplan_t* plano, uint8_t capa, uint8_t capa_texto)
{
    auto* d = static_cast<Documento*>(dato);
    d->capas.insert(capa);
    d->capas.insert(capa_texto);
    if (d->ancho > 0)
        qzplan_escr_rectangulo(plano, 0, 0, d->ancho, d->alto);
}

TEST_F(DrawnImages, ADocumentImageIsSizedFromItsExtent)
{
    struct Caso
    {
        double ancho, alto;
        QSize tamanyo;
    };
    // The expected sizes amount to 4500 pixels per unit: 0.01 gives 45 and 0.002 gives 9. A height
    // of 0 would give no rows, so it is raised to 1.
    for (const Caso& c : {Caso{0.01, 0.002, {45, 9}}, Caso{0.01, 0.0, {45, 1}}}) {
        Documento d{c.ancho, c.alto, {}};
        Imagen_t* imagen = pnpanel_nousar_crea_imagen_documento_para_referen(&d, FALSO, genera_documento);
        ASSERT_NE(imagen, nullptr);
        EXPECT_EQ(pixeles(imagen).size(), c.tamanyo);
        EXPECT_EQ(pixeles(imagen).pixelColor(0, 0).alpha(), 255) << "the outline";
        // Both layer arguments must be 0 on each pass; any other value would stay in the set.
        EXPECT_EQ(d.capas, std::set<int>{0});
        imagen_destruye(&imagen);
    }
    // Unlike the flat line above, an empty document has no extent at all, so it gives a report and
    // null instead of a tiny image.
    Documento vacio{0, 0, {}};
    EXPECT_EQ(pnpanel_nousar_crea_imagen_documento_para_referen(&vacio, FALSO, genera_documento), nullptr);
    expect_internal_error("hay_limites == CIERTO");
}

} // namespace
