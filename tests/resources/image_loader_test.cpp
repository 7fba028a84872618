// The toolkit's image loader over the built-in icons, and the system's message icons.
#include "composition/pnpanel_icons.h"
#include "host/toolkit/imagen_qt.h"
#include "platform/velkit/imagen.h"
#include "resources/icons.h"
#include "tests/driver/fixture.h"

#include <string>

namespace {

// Returns the width and also checks that the image is square. That check is not fatal, so the
// caller still gets a width to compare. Both values start at 0, so a call that writes nothing
// yields 0.
uint32_t ancho_de(Imagen_t* imagen)
{
    uint32_t ancho = 0;
    uint32_t alto = 0;
    imagen_getDimension(imagen, &ancho, &alto);
    EXPECT_EQ(ancho, alto);
    return ancho;
}

// Counts each pixel whose alpha is not 0, so a half-transparent edge pixel counts as much as an
// opaque one.
int pixeles_visibles(const QImage& imagen)
{
    int visibles = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            visibles += qAlpha(imagen.pixel(x, y)) != 0 ? 1 : 0;
    return visibles;
}

const uint8_t no_es_un_icono[] = "BM this is no icon file";

// Stands in for an icon builder, with the signature the loader expects. The record is static
// because its address goes out twice, through icono and as the result, and must stay valid after
// the return. The size includes the literal's closing zero byte.
const datos_icono_recurso_t* icono_roto(icono_recurso_t* icono)
{
    static datos_icono_recurso_t datos;
    datos = {no_es_un_icono, sizeof no_es_un_icono, 0};
    icono->tipo = 0;
    icono->datos = &datos;
    return &datos;
}

class ImageLoader : public vktest::Fixture
{
};

TEST_F(ImageLoader, PicksTheDefaultOrTheNearestSize)
{
    struct Caso
    {
        vk_func_icono_t builder;
        uint32_t pedido; // 0: no size given
        uint32_t esperado;
    };
    // Worked distances: 33 is 1 from 32 but 3 from 36, so 32 wins; 45 is 3 from 48; 28 is 4 from
    // both 24 and 32, and the larger is taken.
    const Caso casos[] = {
        {icono_recurso_abrir, 0, 16},        // several sizes: 16 is the default
        {icono_recurso_f_ant, 0, 16},        //
        {pnpanel_icono_recurso_ok, 36, 36},  // exact
        {pnpanel_icono_recurso_ok, 33, 32},  // nearest below
        {pnpanel_icono_recurso_ok, 45, 48},  // nearest above
        {pnpanel_icono_recurso_ok, 28, 32},  // a tie goes to the larger
        {pnpanel_icono_recurso_ok, 500, 64}, // beyond the largest
        {pnpanel_icono_recurso_ok, 1, 16},   // below the smallest
        {icono_recurso_cancel, 48, 16},      // a single image is never scaled
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("asked for " + std::to_string(caso.pedido));
        // A request of 0 picks the loader without a size parameter; 0 is never passed on as a
        // size.
        Imagen_t* imagen = caso.pedido == 0
                               ? imagen_nousar_carga_recurso(caso.builder, 0, "vktest", "x")
                               : imagen_nousar_carga_recurso_con_tamanyo(caso.builder, caso.pedido, 0, "vktest", "x");
        ASSERT_NE(imagen, nullptr);
        EXPECT_EQ(ancho_de(imagen), caso.esperado);
        imagen_destruye(&imagen);
        EXPECT_EQ(imagen, nullptr);
    }
}

TEST_F(ImageLoader, ReadsColoursAsRedGreenBlue)
{
    Imagen_t* error = imagen_nousar_carga_recurso(icono_recurso_error, 0, "vktest", "error");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(imagen_getPixel(error, 8, 8), 0xFFFFFFu) << "the white cross meets at the centre";
    // The disc is what proves the channel order: with red and blue swapped it would read 0x3131E0,
    // while white reads the same either way.
    EXPECT_EQ(imagen_getPixel(error, 8, 3), 0xE03131u) << "the red disc";
    imagen_destruye(&error);
}

TEST_F(ImageLoader, ACopySharesThePixelsAndOutlivesTheOriginal)
{
    Imagen_t* original = imagen_nousar_carga_recurso_con_tamanyo(icono_recurso_warning, 32, 0, "vktest", "warning");
    ASSERT_NE(original, nullptr);
    Imagen_t* copia = imagen_copia(original);
    ASSERT_NE(copia, nullptr);
    // constBits() does not detach a shared QImage, as bits() would, so equal addresses mean that
    // both images use one pixel buffer.
    EXPECT_EQ(copia->imagen.constBits(), original->imagen.constBits());
    // Read before the original goes, because destroying it sets the pointer to null.
    const uint32_t centro = imagen_getPixel(original, 16, 20);
    imagen_destruye(&original);
    EXPECT_EQ(ancho_de(copia), 32u);
    EXPECT_EQ(imagen_getPixel(copia, 16, 20), centro);
    EXPECT_EQ(vk_imagen_pixmap(copia, 64).width(), 64) << "a copy keeps every size of the icon";
    imagen_destruye(&copia);
    // The first call left copia null, so this one gets the address of a null pointer and the next
    // gets no address at all.
    imagen_destruye(&copia);
    imagen_destruye(nullptr);
    EXPECT_EQ(imagen_copia(nullptr), nullptr);
}

TEST_F(ImageLoader, ReportsAMissingBuilderOrABrokenFile)
{
    EXPECT_EQ(imagen_nousar_carga_recurso(nullptr, 0, "vktest", "abrir"), nullptr);
    auto errores = take_internal_errors();
    // Fatal, since errores[0] is read next.
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].expresion, "(builder) != NULL");
    EXPECT_EQ(errores[0].modulo, "vktest") << "the caller's module is named";

    EXPECT_EQ(imagen_nousar_carga_recurso_con_tamanyo(icono_roto, 16, 0, "vktest", "roto"), nullptr);
    expect_internal_error("\"roto\"");

    Imagen_t* imagen = imagen_nousar_carga_recurso(icono_recurso_ok, 0, "vktest", "ok");
    // Columns count from 0, so 16 is already outside an image 16 pixels wide. The read gives 0 and
    // reports the condition that failed.
    EXPECT_EQ(imagen_getPixel(imagen, 16, 0), 0u);
    expect_internal_error("x < ancho");
    imagen_destruye(&imagen);
}

TEST_F(ImageLoader, SystemIconsAreDrawnAtTheSizeAsked)
{
    // Starts as a null image, which differs from whatever the first kind draws. Later rounds
    // compare with the kind just before.
    QImage anterior;
    for (uint32_t tipo = 0; tipo <= 3; ++tipo) {
        SCOPED_TRACE("kind " + std::to_string(tipo));
        Imagen_t* imagen = imagen_creaPredefinida(tipo, 40, 40);
        ASSERT_NE(imagen, nullptr);
        EXPECT_EQ(ancho_de(imagen), 40u);
        // More than 400 of the 1600 pixels must show, so a blank or nearly blank drawing fails.
        EXPECT_GT(pixeles_visibles(imagen->imagen), 40 * 40 / 4);
        EXPECT_NE(imagen->imagen, anterior) << "each kind has its own icon";
        // The QImage copy keeps its own reference to the pixels, so it stays usable after imagen
        // is destroyed.
        anterior = imagen->imagen;
        imagen_destruye(&imagen);
    }
    // 4 is the first value past the valid kinds 0 to 3.
    EXPECT_EQ(imagen_creaPredefinida(4, 32, 32), nullptr);
    expect_internal_error("tipo <= 3");
}

} // namespace

namespace {

class IconMasks : public vktest::Fixture
{
};

// A 24-bit image carries its transparency in a mask of its own: the corners
// of the shared pencil are transparent, not black.
TEST_F(IconMasks, TwentyFourBitImagesKeepTheirTransparentPixels)
{
    Imagen_t* lapiz = imagen_nousar_carga_recurso(icono_recurso_editar, 0, "tests", "editar");
    ASSERT_NE(lapiz, nullptr);
    QPixmap p = vk_imagen_pixmap(lapiz, 16);
    // QPixmap gives no access to single pixels, hence the conversion. Alpha 0 is checked because a
    // black corner would be opaque.
    EXPECT_EQ(p.toImage().pixelColor(0, 0).alpha(), 0);
    imagen_destruye(&lapiz);
}

} // namespace
