// Optional-image values: kinds, copies, comparison, the picture shown and
// the stored form.
#include "tests/driver/fixture.h"

#include "host/toolkit/imagen_qt.h"

#include "vormika/imagnsel.h"

#include "platform/velkit.h"

#include <QImage>

#include <vector>

namespace {

// Adds nothing to the base; it gives these tests a suite of their own with access to the error
// helpers.
class OptionalImage : public vktest::Fixture
{
};

// The caller owns the image returned. Every pixel has the same colour, which is why reading pixel
// (0, 0) is enough later.
Imagen_t* picture(QRgb color)
{
    QImage imagen(6, 4, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(imagen);
}

uint32_t colour(Imagen_t* imagen)
{
    return imagen_getPixel(imagen, 0, 0) & 0xFFFFFFu;
}

std::vector<uint8_t> stored(const imagnsel_t* v)
{
    qzarsave_flujo_t f = qzarsave_crea_escritura();
    imagnsel_graba(v, f);
    size_t n = 0;
    const uint8_t* b = qzarsave_bytes(f, &n);
    // The bytes are copied out before the stream they come from is freed.
    std::vector<uint8_t> bytes(b, b + n);
    qzarsave_libera(&f);
    return bytes;
}

// Reads a value back; the stream is freed also when a read throws.
imagnsel_t* read(const std::vector<uint8_t>& bytes)
{
    struct Flujo
    {
        qzarsave_flujo_t f;
        ~Flujo() { qzarsave_libera(&f); }
    } flujo{qzarsave_crea_lectura(bytes.data(), bytes.size())};
    // The value is read before flujo's destructor runs, so the stream stays open for the whole
    // read.
    return imagnsel_lee(flujo.f);
}

TEST_F(OptionalImage, KindsShowTheirPictures)
{
    Imagen_t* rojo = picture(0xFF0000);
    Imagen_t* azul = picture(0x0000FF);
    imagnsel_t* predefinida = imagnsel_crea_por_defecto();
    imagnsel_t* usuario = imagnsel_crea_por_defecto_con_imagen(azul);
    imagen_destruye(&azul);
    EXPECT_EQ(predefinida->tipo, imagnsel_tipo::predefinida);
    EXPECT_EQ(predefinida->imagnfic, nullptr);
    EXPECT_EQ(imagnsel_se_muestra_imagen(predefinida), CIERTO);
    // Both values get the same red fallback. The predefined one shows it, 0xFF0000, and the user
    // one ignores it for its own picture, 0x0000FF.
    for (const auto& [valor, esperado] : {std::pair{predefinida, 0xFF0000u}, std::pair{usuario, 0x0000FFu}}) {
        Imagen_t* mostrada = imagnsel_imagen_a_mostrar(valor, rojo);
        EXPECT_EQ(colour(mostrada), esperado);
        // If the fallback itself came back, the destroy on the next line would free rojo while it
        // is still in use.
        EXPECT_NE(mostrada, rojo) << "a copy the caller owns";
        imagen_destruye(&mostrada);
    }
    // Changing the kind alone is enough to stop the value from showing anything, even with a
    // fallback at hand.
    predefinida->tipo = imagnsel_tipo::ninguna;
    EXPECT_EQ(imagnsel_se_muestra_imagen(predefinida), FALSO);
    EXPECT_EQ(imagnsel_imagen_a_mostrar(predefinida, rojo), nullptr);
    take_internal_errors();
    imagnsel_destruye(&predefinida);
    imagnsel_destruye(&usuario);
    // Destroying through the pointer's address also clears the caller's pointer.
    EXPECT_EQ(usuario, nullptr);
    imagen_destruye(&rojo);
}

TEST_F(OptionalImage, APredefinedValueKeepsItsOldRecordThroughCopyAndStorage)
{
    Imagen_t* verde = picture(0x00FF00);
    imagnsel_t* antiguo = imagnsel_crea_por_defecto_con_imagen(verde);
    // Only the kind changes, so the value is predefined and still carries the green record. A
    // value from imagnsel_crea_por_defecto has none.
    antiguo->tipo = imagnsel_tipo::predefinida;
    imagnsel_t* copia = imagnsel_copia(antiguo);
    ASSERT_NE(copia->imagnfic, nullptr);
    imagnsel_t* leido = read(stored(copia));
    ASSERT_NE(leido->imagnfic, nullptr) << "the record travels with the predefined kind";
    EXPECT_EQ(leido->tipo, imagnsel_tipo::predefinida);
    Imagen_t* guardada = imagnfic_imagen_copia(leido->imagnfic);
    EXPECT_EQ(colour(guardada), 0x00FF00u);
    imagen_destruye(&guardada);
    imagnsel_t* sin_registro = imagnsel_crea_por_defecto();
    // One side holds a green record and the other a null one, yet they are equal because both are
    // predefined.
    EXPECT_EQ(imagnsel_iguales(leido, sin_registro), CIERTO) << "records of predefined values do not count";

    // One step away from 0x00FF00 in a single channel, so the comparison has to be exact to tell
    // u1 from u2.
    Imagen_t* otra = picture(0x00FE00);
    imagnsel_t* u1 = imagnsel_crea_por_defecto_con_imagen(verde);
    imagnsel_t* u2 = imagnsel_crea_por_defecto_con_imagen(otra);
    // Rebuilt from bytes, so it shares no record with u1 and can be equal only by content.
    imagnsel_t* u3 = read(stored(u1));
    EXPECT_EQ(imagnsel_iguales(u1, u2), FALSO);
    EXPECT_EQ(imagnsel_iguales(u1, u3), CIERTO);
    EXPECT_EQ(imagnsel_iguales(u1, sin_registro), FALSO) << "different kinds";
    for (imagnsel_t** v : {&antiguo, &copia, &leido, &sin_registro, &u1, &u2, &u3})
        imagnsel_destruye(v);
    imagen_destruye(&verde);
    imagen_destruye(&otra);
}

TEST_F(OptionalImage, BadStoredValuesAreReported)
{
    // A user image without record, as a damaged file may hold it.
    qzarsave_flujo_t f = qzarsave_crea_escritura();
    // Builds the stored form by hand: the version 0, the kind, then an optional record marked as
    // absent.
    qzarsave_graba_uchar(0, f);
    qzarsave_graba_ushort(imagnsel_tipo::usuario, f);
    qzarsave_graba_estructura_opcional2(nullptr, f, nullptr);
    size_t n = 0;
    const uint8_t* b = qzarsave_bytes(f, &n);
    const std::vector<uint8_t> sin_registro(b, b + n);
    qzarsave_libera(&f);
    imagnsel_t* v = read(sin_registro);
    expect_internal_error("(imagnsel->imagnfic) != NULL");
    // The stored kind was usuario; without a record it is lowered to ninguna, so the value can
    // still be used.
    EXPECT_EQ(v->tipo, imagnsel_tipo::ninguna) << "reading goes on with no image";
    EXPECT_EQ(imagnsel_se_muestra_imagen(v), FALSO);
    imagnsel_destruye(&v);

    std::vector<uint8_t> tipo_desconocido = sin_registro;
    // The version takes bytes 0 and 1 and the kind's tag byte 2, which puts the low byte of the
    // kind at index 3. The value 3 matches no kind.
    tipo_desconocido[3] = 3; // the low byte of the kind, after its tag
    v = read(tipo_desconocido);
    expect_internal_error("default");
    EXPECT_EQ(v->tipo, imagnsel_tipo::ninguna);
    imagnsel_destruye(&v);

    // The assignment inside the call keeps the pointer, so the value can be destroyed once its
    // bytes are taken.
    std::vector<uint8_t> otra_version = stored(v = imagnsel_crea_por_defecto());
    imagnsel_destruye(&v);
    qzarsave_flujo_t g = qzarsave_crea_escritura();
    qzarsave_graba_uchar(1, g);
    size_t m = 0;
    const uint8_t* c = qzarsave_bytes(g, &m);
    // Only the version at the front is replaced, 0 by 1. The kind behind it stays intact, so it is
    // still read as predefined.
    std::copy(c, c + m, otra_version.begin());
    qzarsave_libera(&g);
    v = read(otra_version);
    expect_internal_error("version == 0");
    EXPECT_EQ(v->tipo, imagnsel_tipo::predefinida) << "reading goes on";
    imagnsel_destruye(&v);

    std::vector<uint8_t> cortado = stored(v = imagnsel_crea_por_defecto());
    imagnsel_destruye(&v);
    // With one byte missing the read throws instead of reporting and going on, so there is no
    // value to destroy.
    cortado.resize(cortado.size() - 1);
    EXPECT_THROW(read(cortado), qzarsave_error_t);

    // Kind 7 cannot be copied: the result is null and the error is reported.
    imagnsel_t fuera{7, nullptr};
    EXPECT_EQ(imagnsel_copia(&fuera), nullptr);
    take_internal_errors();
    imagnsel_destruye(nullptr);
    expect_internal_error("(imagnsel) != NULL");
}

} // namespace
