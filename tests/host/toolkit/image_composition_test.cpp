// Images made of two others: side by side, and one over the other.
#include "tests/driver/fixture.h"

#include "host/toolkit/imagen_qt.h"

#include "platform/velkit/imagen.h"

#include <QImage>

namespace {

// Builds plain coloured images, joins them and reads single pixels to see where the parts landed.
// Every image made here, part or result, is destroyed by the test that made it, since the joining
// calls leave their parts to the caller.
class ImageComposition : public vktest::Fixture
{
};

QImage de_color(int ancho, int alto, QRgb color)
{
    QImage i(ancho, alto, QImage::Format_ARGB32);
    i.fill(color);
    return i;
}

TEST_F(ImageComposition, SideBySideCentresTheShorterImage)
{
    Imagen_t* izquierda = vk_imagen_desde_qimage(de_color(16, 16, 0xFFFF0000));
    Imagen_t* derecha = vk_imagen_desde_qimage(de_color(8, 4, 0xFF0000FF));
    Imagen_t* juntas = imagen_dame_concatenada(izquierda, derecha);
    uint32_t ancho = 0, alto = 0;
    imagen_getDimension(juntas, &ancho, &alto);
    EXPECT_EQ(ancho, 24u);
    EXPECT_EQ(alto, 16u);
    EXPECT_EQ(juntas->imagen.pixel(15, 0), 0xFFFF0000u);
    // The 4 rows of the blue image, centred in 16, are rows 6 to 9: row 7 is blue and row 1 above
    // it is transparent.
    EXPECT_EQ(juntas->imagen.pixel(20, 7), 0xFF0000FFu);
    EXPECT_EQ(juntas->imagen.pixelColor(20, 1).alpha(), 0);
    // The parts stay the caller's.
    EXPECT_EQ(izquierda->imagen.width(), 16);
    for (Imagen_t** i : {&izquierda, &derecha, &juntas})
        imagen_destruye(i);
}

TEST_F(ImageComposition, AnOverlayIsCentredOverEverySizeOfAnIcon)
{
    Imagen_t* base =
        new Imagen_t{de_color(16, 16, 0xFFFF0000), {de_color(16, 16, 0xFFFF0000), de_color(32, 32, 0xFFFF0000)}};
    Imagen_t* encima = vk_imagen_desde_qimage(de_color(8, 8, 0xFF00FF00));
    encima->imagen.setPixel(0, 0, 0x00000000); // a transparent pixel shows the base
    Imagen_t* juntas = imagen_dame_sobrepuesta(base, encima);
    EXPECT_EQ(juntas->imagen.size(), QSize(16, 16));
    EXPECT_EQ(juntas->imagen.pixel(0, 0), 0xFFFF0000u);
    // Centred, 8 in 16 leaves 4 on each side, so 4, 4 is the overlay's cleared corner and 8, 8 its
    // green inside.
    EXPECT_EQ(juntas->imagen.pixel(4, 4), 0xFFFF0000u);
    EXPECT_EQ(juntas->imagen.pixel(8, 8), 0xFF00FF00u);
    ASSERT_EQ(juntas->tamanyos.size(), 2u);
    EXPECT_EQ(juntas->tamanyos[1].pixel(16, 16), 0xFF00FF00u);
    EXPECT_EQ(juntas->tamanyos[1].pixel(4, 4), 0xFFFF0000u);
    // A larger overlay is shrunk into the base.
    Imagen_t* grande = vk_imagen_desde_qimage(de_color(64, 64, 0xFF00FF00));
    // Here `encima` is the base: its corner was cleared, so green at 0, 0 has to come from the
    // shrunk overlay.
    Imagen_t* cubierta = imagen_dame_sobrepuesta(encima, grande);
    EXPECT_EQ(cubierta->imagen.size(), QSize(8, 8));
    EXPECT_EQ(cubierta->imagen.pixel(0, 0), 0xFF00FF00u);
    for (Imagen_t** i : {&base, &encima, &juntas, &grande, &cubierta})
        imagen_destruye(i);
}

TEST_F(ImageComposition, AMissingPartIsAnInternalError)
{
    Imagen_t* una = vk_imagen_desde_qimage(de_color(4, 4, 0xFFFFFFFF));
    // A null part gives null and reports the condition that failed; `una` remains the test's to
    // destroy.
    EXPECT_EQ(imagen_dame_concatenada(una, nullptr), nullptr);
    expect_internal_error("(derecha) != NULL");
    EXPECT_EQ(imagen_dame_sobrepuesta(nullptr, una), nullptr);
    expect_internal_error("(base) != NULL");
    imagen_destruye(&una);
}

} // namespace
