// Pictures made of two others: side by side and one over the other.
#include "tests/driver/fixture.h"

#include "host/toolkit/imagen_qt.h"
#include "platform/velkit.h"

#include <QImage>

namespace {

class ComposedImages : public vktest::Fixture
{
};

Imagen_t* lleno(int ancho, int alto, QRgb color)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(std::move(imagen));
}

constexpr QRgb rojo = 0xFFFF0000, azul = 0xFF0000FF, transparente = 0x00000000;

TEST_F(ComposedImages, SideBySideCentresTheShorterOne)
{
    Imagen_t* alta = lleno(4, 10, rojo);
    Imagen_t* baja = lleno(3, 4, azul);
    Imagen_t* juntas = imagen_dame_concatenada(alta, baja);
    uint32_t ancho = 0, alto = 0;
    imagen_getDimension(juntas, &ancho, &alto);
    EXPECT_EQ(ancho, 7u);
    EXPECT_EQ(alto, 10u);
    EXPECT_EQ(juntas->imagen.pixel(0, 0), rojo);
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

TEST_F(ComposedImages, AMissingPartIsAnInternalError)
{
    Imagen_t* base = lleno(2, 2, rojo);
    EXPECT_EQ(imagen_dame_concatenada(base, nullptr), nullptr);
    expect_internal_error("(derecha) != NULL");
    EXPECT_EQ(imagen_dame_sobrepuesta(nullptr, base), nullptr);
    expect_internal_error("(base) != NULL");
    imagen_destruye(&base);
}

} // namespace
