// Paintbrush pictures read from damaged files: a picture whole or none.
#include "tests/driver/fixture.h"
#include "tests/driver/mutate.h"

#include "host/toolkit/pcx_qt.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"
#include "platform/velkit/imagen.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class Pcx : public vktest::Fixture
{
};

constexpr int lado_maximo = 10000;

// A 4 x 3 picture of 256 colours: header, rows in runs, palette.
std::vector<uint8_t> pcx_bueno()
{
    std::vector<uint8_t> b(128, 0);
    b[0] = 0x0A, b[1] = 5, b[2] = 1, b[3] = 8;
    b[8] = 3, b[10] = 2;  // xmax, ymax
    b[65] = 1, b[66] = 4; // one plane, four bytes a line
    b[68] = 1;
    for (int fila = 0; fila < 3; ++fila) {
        b.push_back(0xC2); // a run of two
        b.push_back(static_cast<uint8_t>(fila));
        b.push_back(7);
        b.push_back(0xC1); // a run of one of a value above 0xBF
        b.push_back(0xC5);
    }
    b.push_back(0x0C);
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c)
            b.push_back(static_cast<uint8_t>(i * (c + 1)));
    return b;
}

QImage lee(const std::vector<uint8_t>& b)
{
    return vk_lee_pcx(QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())),
                      lado_maximo);
}

TEST_F(Pcx, MutatedFilesGiveAWholePictureOrNone)
{
    const QImage bueno = lee(pcx_bueno());
    ASSERT_EQ(bueno.size(), QSize(4, 3));
    EXPECT_EQ(bueno.pixel(3, 0), qRgb(0xC5, 0x8A, 0x4F));
    int nulas = 0;
    for (uint32_t i = 0; i < 2000; ++i) {
        const QImage img = lee(vktest::mutate(pcx_bueno(), i));
        if (img.isNull()) {
            ++nulas;
            continue;
        }
        EXPECT_LE(img.width(), lado_maximo) << "mutation " << i;
        EXPECT_LE(img.height(), lado_maximo) << "mutation " << i;
        // Every pixel can be read.
        volatile QRgb ultimo = img.pixel(img.width() - 1, img.height() - 1);
        (void)ultimo;
    }
    EXPECT_GT(nulas, 0);
}

// A picture read from a PCX file is stored in a project and read back as the
// same record, as pictures of every other kind are.
TEST_F(Pcx, APictureFromAFileComesBackEqualFromASaveStream)
{
    const std::vector<uint8_t> bytes = pcx_bueno();
    const std::filesystem::path ruta = temp_dir() / "f.pcx";
    std::ofstream(ruta, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    imagnfic_t* registro = imagnfic_crea_imagen_de_disco(vk_tipo_imagen::pcx, ruta.u16string().c_str());
    qzarsave_flujo_t escrito = qzarsave_crea_escritura();
    imagnfic_graba(registro, escrito);
    size_t n = 0;
    const uint8_t* guardado = qzarsave_bytes(escrito, &n);
    qzarsave_flujo_t leido = qzarsave_crea_lectura(guardado, n);
    imagnfic_t* otro = imagnfic_lee(leido);
    EXPECT_EQ(imagnfic_iguales(registro, otro), CIERTO);
    qzarsave_libera(&leido);
    qzarsave_libera(&escrito);
    imagnfic_destruye(&otro);
    imagnfic_destruye(&registro);
}

} // namespace
