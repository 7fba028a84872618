// The built-in icons as files: every one is a complete icon file with the images its callers rely on, and every
// builder hands out the same descriptor into the library's data.
#include "composition/pnpanel_icons.h"
#include "host/toolkit/imagen_qt.h"
#include "platform/velkit/imagen.h"
#include "resources/icons.h"
#include "tests/driver/fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Compares a table of expected images with the built-in icons in two independent ways: lee_icono
// parses the raw bytes, and the toolkit's loader decodes the same icon into pictures. A fault in
// the data and a fault in the loader can thus be told apart. The remaining tests call the builders
// directly to see that they give repeatable results, and load two icons that share a name to see
// that they are not mixed up.
struct Imagen
{
    uint32_t lado;
    uint32_t bits;
    // Lets whole lists be compared at once, so side, depth, number and order of the images all
    // have to match.
    bool operator==(const Imagen&) const = default;
};

// Ties an icon's two access paths together: builder fills a record and returns the descriptor,
// while descriptor returns it directly. The expected images stand in the order in which the file
// lists them.
struct Icono
{
    const char* nombre;
    vk_func_icono_t builder;
    const datos_icono_recurso_t* (*descriptor)();
    std::vector<Imagen> imagenes;
};

const std::vector<Imagen> cinco_tamanyos = {{16, 32}, {24, 32}, {32, 32}, {48, 32}, {64, 32}};

// A new entry also needs the count in EveryFileHoldsTheListedImagesAndDecodes raised. The names go
// into failure messages and to the loader, and "vacio" is the one allowed to be blank.
const std::vector<Icono> iconos = {
    {"abrir", icono_recurso_abrir, datos_icono_recurso_abrir, cinco_tamanyos},
    {"actualizar", icono_recurso_actualizar, datos_icono_recurso_actualizar, {{16, 24}}},
    {"bomba", icono_recurso_bomba, datos_icono_recurso_bomba, cinco_tamanyos},
    {"borrar", icono_recurso_borrar, datos_icono_recurso_borrar, {{16, 4}, {32, 32}}},
    {"cancel", icono_recurso_cancel, datos_icono_recurso_cancel, {{16, 4}}},
    {"candado0", icono_recurso_candado0, datos_icono_recurso_candado0, {{16, 8}}},
    {"candado1", icono_recurso_candado1, datos_icono_recurso_candado1, {{16, 8}}},
    {"carpce16", icono_recurso_carpce16, datos_icono_recurso_carpce16, {{16, 8}}},
    {"checkout", icono_recurso_checkout, datos_icono_recurso_checkout, {{16, 4}}},
    {"copiar", icono_recurso_copiar, datos_icono_recurso_copiar, {{16, 4}, {32, 32}}},
    {"copiarppact", icono_recurso_copiarppact, datos_icono_recurso_copiarppact, {{16, 4}}},
    {"editar", icono_recurso_editar, datos_icono_recurso_editar, {{16, 24}, {32, 32}}},
    {"entirn16", icono_recurso_entirn16, datos_icono_recurso_entirn16, cinco_tamanyos},
    {"error", icono_recurso_error, datos_icono_recurso_error, cinco_tamanyos},
    {"f_abajo", icono_recurso_f_abajo, datos_icono_recurso_f_abajo, {{16, 4}}},
    {"f_ant", icono_recurso_f_ant, datos_icono_recurso_f_ant, {{16, 4}, {32, 24}}},
    {"f_arriba", icono_recurso_f_arriba, datos_icono_recurso_f_arriba, {{16, 4}}},
    {"f_sig", icono_recurso_f_sig, datos_icono_recurso_f_sig, {{16, 4}}},
    {"get", icono_recurso_get, datos_icono_recurso_get, {{16, 4}}},
    {"help16", icono_recurso_help16, datos_icono_recurso_help16, cinco_tamanyos},
    {"info", icono_recurso_info, datos_icono_recurso_info, {{16, 8}}},
    {"info2", icono_recurso_info2, datos_icono_recurso_info2, cinco_tamanyos},
    {"interrog", icono_recurso_interrog, datos_icono_recurso_interrog, cinco_tamanyos},
    {"lst_asignar", icono_recurso_lst_asignar, datos_icono_recurso_lst_asignar, cinco_tamanyos},
    {"lst_borrar", icono_recurso_lst_borrar, datos_icono_recurso_lst_borrar, {{16, 32}}},
    {"lst_buscar", icono_recurso_lst_buscar, datos_icono_recurso_lst_buscar, cinco_tamanyos},
    {"lst_copiar", icono_recurso_lst_copiar, datos_icono_recurso_lst_copiar, {{16, 8}}},
    {"lst_editar", icono_recurso_lst_editar, datos_icono_recurso_lst_editar, {{16, 32}}},
    {"lst_f_abajo", icono_recurso_lst_f_abajo, datos_icono_recurso_lst_f_abajo, {{16, 32}}},
    {"lst_f_arriba", icono_recurso_lst_f_arriba, datos_icono_recurso_lst_f_arriba, {{16, 32}}},
    {"lst_mas", icono_recurso_lst_mas, datos_icono_recurso_lst_mas, {{16, 8}}},
    {"mas", icono_recurso_mas, datos_icono_recurso_mas, {{16, 4}}},
    {"ok", icono_recurso_ok, datos_icono_recurso_ok, {{16, 4}}},
    {"papele16", icono_recurso_papele16, datos_icono_recurso_papele16, {{16, 4}}},
    {"pegarppact", icono_recurso_pegarppact, datos_icono_recurso_pegarppact, {{16, 4}}},
    {"pn_f_down", icono_recurso_pn_f_down, datos_icono_recurso_pn_f_down, {{16, 32}}},
    {"pn_f_up", icono_recurso_pn_f_up, datos_icono_recurso_pn_f_up, {{16, 32}}},
    {"vacio", icono_recurso_vacio, datos_icono_recurso_vacio, {{16, 4}, {32, 4}}},
    {"valcorte", icono_recurso_valcorte, datos_icono_recurso_valcorte, {{16, 8}}},
    {"warning", icono_recurso_warning, datos_icono_recurso_warning, cinco_tamanyos},
    {"pnpanel_desbloqueado", pnpanel_icono_recurso_desbloqueado, datos_pnpanel_icono_recurso_desbloqueado, {{16, 8}}},
    {"pnpanel_bloqueado", pnpanel_icono_recurso_bloqueado, datos_pnpanel_icono_recurso_bloqueado, {{16, 8}}},
    {"pnpanel_ok",
     pnpanel_icono_recurso_ok,
     datos_pnpanel_icono_recurso_ok,
     {{16, 32}, {20, 32}, {24, 32}, {32, 32}, {36, 32}, {40, 32}, {48, 32}, {64, 32}}},
};

// Icon files store numbers with the low byte first. Joining single bytes works at any alignment
// and on any host: 0x10 followed by 0x01 gives 0x0110, or 272.
uint32_t lee16(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0] | p[1] << 8);
}
uint32_t lee32(const uint8_t* p)
{
    // The top byte is widened to unsigned before its shift, since a value of 0x80 or more shifted
    // by 24 as an int would run into the sign bit.
    return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | uint32_t{p[3]} << 24;
}
// Bytes in one row of pixels, padded to a multiple of four. A 16-pixel row takes 8 bytes at 4 bits
// per pixel, and its one-bit mask row takes 4 bytes although 2 would hold the bits.
uint32_t fila(uint32_t lado, uint32_t bits)
{
    return (lado * bits + 31) / 32 * 4;
}

// Reads the icon directory and checks every image's header against its entry and the file. Returns the images
// as the file declares them; a fault is reported and ends the reading.
std::vector<Imagen> lee_icono(const uint8_t* bytes, uint64_t tamanyo)
{
    std::vector<Imagen> imagenes;
    // The size is tested first, so the two reads after it stay inside the file. An icon directory
    // starts with a zero word and then the type 1.
    if (tamanyo < 6 || lee16(bytes) != 0 || lee16(bytes + 2) != 1) {
        ADD_FAILURE() << "no icon directory";
        return imagenes;
    }
    const uint32_t cuantas = lee16(bytes + 4);
    // Each entry takes 16 bytes after the 6-byte directory, so five images need 86 bytes before
    // any picture data. This has to hold before the loop reads an entry.
    if (6 + 16 * uint64_t{cuantas} > tamanyo) {
        ADD_FAILURE() << "the entries run past the file";
        return imagenes;
    }
    for (uint32_t i = 0; i < cuantas; ++i) {
        const uint8_t* entrada = bytes + 6 + 16 * size_t{i};
        // The side is stored in one byte, where 0 stands for 256.
        const uint32_t lado = entrada[0] == 0 ? 256 : entrada[0];
        const uint32_t bits = lee16(entrada + 6);
        const uint32_t longitud = lee32(entrada + 8);
        const uint32_t desde = lee32(entrada + 12);
        SCOPED_TRACE("image " + std::to_string(i) + " of " + std::to_string(lado) + " px");
        EXPECT_EQ(entrada[1], entrada[0]) << "not square";
        // The entry gives 16 colours for a 4-bit image. For 8 bits the count of 256 does not fit
        // in a byte and is stored as 0, as it is for the deeper images.
        EXPECT_EQ(entrada[2], bits == 4 ? 16 : 0) << "colour count";
        // The sum is made in 64 bits so that a large offset plus a length cannot wrap and pass.
        // Together with the minimum of 40 bytes it guards the header reads that follow, which is
        // why a failure ends the function.
        if (uint64_t{desde} + longitud > tamanyo || longitud < 40) {
            ADD_FAILURE() << "the image runs past the file";
            return imagenes;
        }
        const uint8_t* dib = bytes + desde;
        EXPECT_EQ(lee32(dib), 40u) << "header size";
        EXPECT_EQ(lee32(dib + 4), lado);
        // The header counts the colour rows and the mask rows together, so a 16-pixel icon
        // declares a height of 32.
        EXPECT_EQ(lee32(dib + 8), 2 * lado) << "height counts the mask";
        EXPECT_EQ(lee16(dib + 12), 1u) << "planes";
        EXPECT_EQ(lee16(dib + 14), bits) << "bits in the header and the entry";
        EXPECT_EQ(lee32(dib + 16), 0u) << "compressed";
        // Images of up to 8 bits have a palette. The header may state its number of colours; 0
        // means the full set, for instance 16 at 4 bits.
        const uint32_t colores = bits <= 8 ? (lee32(dib + 32) != 0 ? lee32(dib + 32) : 1u << bits) : 0;
        // A 16-pixel image at 4 bits with a full palette needs 40 + 64 + 16 * (8 + 4) = 296 bytes.
        // At 32 pixels and 32 bits it is 40 + 32 * (128 + 4) = 4264, with no palette.
        const uint64_t esperada = 40 + 4 * colores + uint64_t{lado} * (fila(lado, bits) + fila(lado, 1));
        EXPECT_EQ(longitud, esperada) << "header, palette, colours and mask";
        // The image is recorded even when one of the header checks above has failed, so the
        // caller's comparison still shows the complete list.
        imagenes.push_back({lado, bits});
    }
    return imagenes;
}

// A pixel counts as visible as soon as its alpha is not zero, whatever its colour, and the search
// stops at the first one found.
bool tiene_pixeles_visibles(const QImage& imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) != 0)
                return true;
    return false;
}

class BuiltInIcons : public vktest::Fixture
{
};

TEST_F(BuiltInIcons, EveryFileHoldsTheListedImagesAndDecodes)
{
    EXPECT_EQ(iconos.size(), 43u);
    for (const Icono& icono : iconos) {
        SCOPED_TRACE(icono.nombre);
        const datos_icono_recurso_t* datos = icono.descriptor();
        ASSERT_NE(datos, nullptr);
        ASSERT_NE(datos->bytes, nullptr);
        EXPECT_EQ(datos->reservado, 0u);
        // Checks the raw bytes without the loader; the steps after it decode the same icon through
        // the loader.
        EXPECT_EQ(lee_icono(datos->bytes, datos->tamanyo), icono.imagenes);

        // The loader must read back every image, and only "vacio" may be blank.
        Imagen_t* imagen = imagen_nousar_carga_recurso(icono.builder, 0, "vktest", icono.nombre);
        ASSERT_NE(imagen, nullptr);
        // The sizes have to agree before the loop uses one index for both lists.
        ASSERT_EQ(imagen->tamanyos.size(), icono.imagenes.size());
        for (size_t i = 0; i < icono.imagenes.size(); ++i) {
            EXPECT_EQ(static_cast<uint32_t>(imagen->tamanyos[i].width()), icono.imagenes[i].lado);
            EXPECT_EQ(tiene_pixeles_visibles(imagen->tamanyos[i]), std::string(icono.nombre) != "vacio")
                << icono.imagenes[i].lado << " px";
        }
        imagen_destruye(&imagen);
    }
}

TEST_F(BuiltInIcons, ABuilderFillsTheSameRecordEveryTime)
{
    for (const Icono& icono : iconos) {
        SCOPED_TRACE(icono.nombre);
        icono_recurso_t primero;
        icono_recurso_t segundo;
        // The records start with different bytes, so any byte a builder leaves unwritten still
        // differs between them and the comparison of the whole records below fails.
        std::memset(&primero, 0xAB, sizeof primero);
        std::memset(&segundo, 0xCD, sizeof segundo);
        const datos_icono_recurso_t* a = icono.builder(&primero);
        // A copy taken before the second call reveals a builder that changes the shared
        // descriptor; comparing the pointers alone would not.
        const datos_icono_recurso_t a_copia = *a;
        const datos_icono_recurso_t* b = icono.builder(&segundo);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a, icono.descriptor());
        EXPECT_EQ(primero.tipo, 0u);
        const datos_icono_recurso_t* guardado = primero.datos; // the record is packed: no reference to a field
        EXPECT_EQ(guardado, a);
        EXPECT_EQ(0, std::memcmp(&primero, &segundo, sizeof primero));
        EXPECT_EQ(0, std::memcmp(&a_copia, b, sizeof a_copia));
    }
}

TEST_F(BuiltInIcons, TwoIconsNamedOkAreToldApartByTheirBuilder)
{
    // Both loads pass the same package and the same name, so only the builder can tell the icons
    // apart. A loader that looked them up by name alone would return the same images twice.
    Imagen_t* del_panel = imagen_nousar_carga_recurso(pnpanel_icono_recurso_ok, 0, "pnpanel", "ok");
    Imagen_t* compartido = imagen_nousar_carga_recurso(icono_recurso_ok, 0, "pnpanel", "ok");
    ASSERT_NE(del_panel, nullptr);
    ASSERT_NE(compartido, nullptr);
    std::vector<int> lados;
    for (const QImage& i : del_panel->tamanyos)
        lados.push_back(i.width());
    EXPECT_EQ(lados, (std::vector<int>{16, 20, 24, 32, 36, 40, 48, 64}));
    // The shared icon has a single image against eight for the panel's, so the counts alone
    // already separate the two. With one image, the reported dimension can only be that image's 16
    // by 16.
    ASSERT_EQ(compartido->tamanyos.size(), 1u);
    uint32_t ancho = 0;
    uint32_t alto = 0;
    imagen_getDimension(compartido, &ancho, &alto);
    EXPECT_EQ(ancho, 16u);
    EXPECT_EQ(alto, 16u);
    imagen_destruye(&del_panel);
    imagen_destruye(&compartido);
}

} // namespace
