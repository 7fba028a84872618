// Pictures made of two others: side by side and one over the other.
#include "tests/driver/fixture.h"

#include "host/toolkit/imagen_qt.h"
#include "platform/velkit.h"

#include <QImage>

namespace {

// Composes solid-coloured pictures and reads single pixels of the result to see where each part
// landed. The composing calls return a new handle and leave their parts alone, so the tests
// destroy the parts as well as the result. When a part is missing no handle comes back, only null
// and a recorded error.
class ComposedImages : public vktest::Fixture
{
};

Imagen_t* lleno(int ancho, int alto, QRgb color)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(std::move(imagen));
}

// QRgb is laid out as 0xAARRGGBB, so the first two are opaque and the last has alpha 0, which is
// what uncovered places must hold.
constexpr QRgb rojo = 0xFFFF0000, azul = 0xFF0000FF, transparente = 0x00000000;

TEST_F(ComposedImages, SideBySideCentresTheShorterOne)
{
    Imagen_t* alta = lleno(4, 10, rojo);
    Imagen_t* baja = lleno(3, 4, azul);
    Imagen_t* juntas = imagen_dame_concatenada(alta, baja);
    uint32_t ancho = 0, alto = 0;
    imagen_getDimension(juntas, &ancho, &alto);
    // The widths add up, 4 + 3 = 7, while the height is that of the taller picture.
    EXPECT_EQ(ancho, 7u);
    EXPECT_EQ(alto, 10u);
    EXPECT_EQ(juntas->imagen.pixel(0, 0), rojo);
    // The blue part starts at x = 4 with (10 - 4) / 2 = 3 empty rows above it: rows 3 to 6 are
    // blue, rows 2 and 7 stay transparent.
    EXPECT_EQ(juntas->imagen.pixel(4, 2), transparente);
    EXPECT_EQ(juntas->imagen.pixel(4, 3), azul);
    EXPECT_EQ(juntas->imagen.pixel(6, 6), azul);
    EXPECT_EQ(juntas->imagen.pixel(6, 7), transparente);
    for (Imagen_t* i : {alta, baja, juntas})
        imagen_destruye(&i);
}

TEST_F(ComposedImages, AnOverlayShowsTheBaseThroughItsTransparentPixels)
{
    Imagen_t* base = lleno(6, 6, rojo);
    QImage marca(6, 6, QImage::Format_ARGB32);
    marca.fill(Qt::transparent);
    marca.setPixel(5, 0, azul);
    Imagen_t* sobre = vk_imagen_desde_qimage(marca);
    Imagen_t* compuesta = imagen_dame_sobrepuesta(base, sobre);
    EXPECT_EQ(compuesta->imagen.size(), QSize(6, 6));
    EXPECT_EQ(compuesta->imagen.pixel(5, 0), azul);
    EXPECT_EQ(compuesta->imagen.pixel(0, 5), rojo);
    // The parts stay as they were, the caller's.
    EXPECT_EQ(base->imagen.pixel(5, 0), rojo);
    for (Imagen_t* i : {base, sobre, compuesta})
        imagen_destruye(&i);
}

TEST_F(ComposedImages, AnOverlayIsCentredOverEverySizeOfAnIconAndShrunkToFit)
{
    QImage de16(16, 16, QImage::Format_ARGB32), de32(32, 32, QImage::Format_ARGB32);
    de16.fill(rojo);
    de32.fill(rojo);
    // Built by hand to get several sizes: the main picture, then the list with 16 and 32.
    Imagen_t* icono = new Imagen_t{de16, {de16, de32}};
    Imagen_t* marca = lleno(8, 8, azul);
    Imagen_t* compuesta = imagen_dame_sobrepuesta(icono, marca);
    // A mark of 8 in 16 leaves (16 - 8) / 2 = 4 pixels on each side, so 3 is still red and 4 is
    // blue.
    EXPECT_EQ(compuesta->imagen.pixel(3, 3), rojo);
    EXPECT_EQ(compuesta->imagen.pixel(4, 4), azul);
    ASSERT_EQ(compuesta->tamanyos.size(), 2u);
    // In the 32 size the margin is (32 - 8) / 2 = 12. Red at 11 shows that the mark keeps its 8
    // pixels instead of growing with the icon.
    EXPECT_EQ(compuesta->tamanyos[1].pixel(16, 16), azul);
    EXPECT_EQ(compuesta->tamanyos[1].pixel(11, 11), rojo);
    // A larger overlay is shrunk into the base.
    Imagen_t* grande = lleno(64, 64, azul);
    Imagen_t* cubierta = imagen_dame_sobrepuesta(marca, grande);
    EXPECT_EQ(cubierta->imagen.size(), QSize(8, 8));
    EXPECT_EQ(cubierta->imagen.pixel(0, 0), azul);
    for (Imagen_t* i : {icono, marca, compuesta, grande, cubierta})
        imagen_destruye(&i);
}

TEST_F(ComposedImages, AMissingPartIsAnInternalError)
{
    Imagen_t* base = lleno(2, 2, rojo);
    // The error is fetched after the call, and its text quotes the condition that failed, which
    // tells which argument was null.
    EXPECT_EQ(imagen_dame_concatenada(base, nullptr), nullptr);
    expect_internal_error("(derecha) != NULL");
    EXPECT_EQ(imagen_dame_sobrepuesta(nullptr, base), nullptr);
    expect_internal_error("(base) != NULL");
    imagen_destruye(&base);
}

} // namespace
