// Paintbrush pictures: a 128-byte header, rows compressed with run lengths,
// and for 8-bit pictures a palette at the end.
#include "host/toolkit/pcx_qt.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int largo_cabecera = 128;
constexpr uint8_t marca_fabricante = 0x0A;
constexpr uint8_t codificacion_rle = 1;
constexpr uint8_t marca_paleta = 0x0C;
constexpr size_t largo_paleta_256 = 768;
/// One byte pair of the compressed rows gives at most 63 bytes.
constexpr size_t bytes_maximos_por_byte = 63;
/// Pictures that would take more memory than this are refused.
constexpr size_t bytes_maximos_imagen = size_t{256} * 1024 * 1024;
constexpr size_t bytes_por_pixel = 4;

int u16(const QByteArray& b, int i)
{
    return static_cast<uint8_t>(b[i]) | (static_cast<uint8_t>(b[i + 1]) << 8);
}

QRgb color_paleta(const uint8_t* p, size_t i)
{
    return qRgb(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
}

} // namespace

QImage vk_lee_pcx(const QByteArray& bytes, int lado_maximo)
{
    if (bytes.size() < largo_cabecera)
        return {};
    const auto* d = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (d[0] != marca_fabricante || d[2] != codificacion_rle)
        return {};
    const int bits = d[3];
    const int xmin = u16(bytes, 4), ymin = u16(bytes, 6), xmax = u16(bytes, 8), ymax = u16(bytes, 10);
    const int planos = d[65];
    const int por_linea = u16(bytes, 66);
    if (xmax < xmin || ymax < ymin)
        return {};
    const int ancho = xmax - xmin + 1, alto = ymax - ymin + 1;
    if (ancho > lado_maximo || alto > lado_maximo)
        return {};
    const bool mono = bits == 1 && planos == 1, ega = bits == 1 && planos == 4;
    const bool indexado = bits == 8 && planos == 1, color = bits == 8 && planos == 3;
    if (!mono && !ega && !indexado && !color)
        return {};
    if (por_linea == 0 || por_linea < (ancho * bits + 7) / 8 || por_linea > lado_maximo)
        return {};

    // Decode every scan line of every plane; the runs may cross lines. A
    // header that claims more than the file can hold, or a picture too large
    // to keep, is refused before anything is allocated for it.
    const size_t largo_fila = static_cast<size_t>(por_linea) * static_cast<size_t>(planos);
    const size_t largo_filas = largo_fila * static_cast<size_t>(alto);
    const auto total = static_cast<size_t>(bytes.size());
    if (largo_filas > (total - largo_cabecera) * bytes_maximos_por_byte ||
        static_cast<size_t>(ancho) * static_cast<size_t>(alto) * bytes_por_pixel > bytes_maximos_imagen)
        return {};
    std::vector<uint8_t> filas(largo_filas);
    size_t pos = largo_cabecera;
    size_t escrito = 0;
    while (escrito < filas.size()) {
        if (pos >= total)
            return {};
        uint8_t b = d[pos++];
        size_t cuenta = 1;
        if ((b & 0xC0) == 0xC0) {
            cuenta = b & 0x3F;
            if (pos >= total)
                return {};
            b = d[pos++];
        }
        for (size_t i = 0; i < cuenta && escrito < filas.size(); ++i)
            filas[escrito++] = b;
    }

    const uint8_t* paleta256 = nullptr;
    if (indexado) {
        if (total < largo_paleta_256 + 1 || total - largo_paleta_256 - 1 < pos ||
            d[total - largo_paleta_256 - 1] != marca_paleta)
            return {};
        paleta256 = d + total - largo_paleta_256;
    }
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y) {
        const uint8_t* fila = filas.data() + largo_fila * static_cast<size_t>(y);
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            const auto bit = [&](int plano) { return (fila[plano * por_linea + x / 8] >> (7 - x % 8)) & 1; };
            if (color)
                destino[x] = qRgb(fila[x], fila[por_linea + x], fila[2 * por_linea + x]);
            else if (indexado)
                destino[x] = color_paleta(paleta256, fila[x]);
            else if (mono)
                destino[x] = bit(0) != 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            else
                destino[x] =
                    color_paleta(d + 16, static_cast<size_t>(bit(0) | (bit(1) << 1) | (bit(2) << 2) | (bit(3) << 3)));
        }
    }
    return imagen;
}
