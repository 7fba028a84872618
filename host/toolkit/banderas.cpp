// Country flags, drawn at the size a list row shows them: stripes, crosses
// and discs, each flag described by a row of a table.
#include "platform/velkit/banderas.h"

#include "host/toolkit/imagen_qt.h"

#include <QPainter>

#include <array>

namespace {

// The stripes, the disc's centre, the triangle's height and the frame follow these two sizes. The
// crosses, the disc's radius and the triangle's reach are fixed pixel numbers in dibuja, so a
// change here means changing those as well.
constexpr int ancho = 16;
constexpr int alto = 11;
constexpr QRgb marco = 0xFF808080;

// For triangulo_izquierdo the three colours are read as upper half, lower half and triangle, not
// as field and figures.
enum class Dibujo { horizontal, vertical, cruz_nordica, cruz_centrada, disco, triangulo_izquierdo };

/// A flag: its design and up to three colours (stripes from top or left;
/// for crosses and discs, the field, then the figure, then an inner figure).
/// `pesos` give the stripes' relative widths.
struct Bandera
{
    Dibujo dibujo;
    // Colours are 0xAARRGGBB. In a Nordic cross a third colour of 0 means there is no inner cross;
    // opaque black is 0xFF000000, so the two cannot be confused.
    std::array<QRgb, 3> colores;
    // A weight of 0 drops its stripe, which is how flags of two stripes fit the three slots. The
    // weights must not add up to 0, because cortes divides by their sum.
    std::array<int, 3> pesos = {1, 1, 1};
};

constexpr QRgb rojo = 0xFFD52B1E, amarillo = 0xFFF1BF00, verde = 0xFF009246, blanco = 0xFFFFFFFF, azul = 0xFF0055A4,
               negro = 0xFF000000, oro = 0xFFFFCE00, naranja = 0xFFFF883E, celeste = 0xFF74ACDF,
               azul_nordico = 0xFF006AA7, amarillo_nordico = 0xFFFECC00, rojo_nordico = 0xFFC8102E,
               azul_oscuro = 0xFF00205B, verde_oscuro = 0xFF006A44, rojo_peru = 0xFFD91023, verde_nigeria = 0xFF008751,
               azul_finlandia = 0xFF002F6C;

// The row number is the index of the flag's picture in the array that qzterria_banderas_paises
// returns, so rows must not be reordered on their own. Too many rows fail to compile, but a
// missing one does not: the last element would become horizontal stripes of colour 0, an empty
// frame.
constexpr std::array<Bandera, vk_pais::num_paises> banderas = {{
    {Dibujo::horizontal, {rojo, amarillo, rojo}, {1, 2, 1}},               // espanya
    {Dibujo::vertical, {0xFF006600, 0xFFFF0000, 0}, {2, 3, 0}},            // portugal
    {Dibujo::vertical, {azul, blanco, 0xFFEF4135}},                        // francia
    {Dibujo::vertical, {verde, blanco, 0xFFCE2B37}},                       // italia
    {Dibujo::horizontal, {negro, 0xFFDD0000, oro}},                        // alemania
    {Dibujo::vertical, {negro, 0xFFFDDA24, 0xFFEF3340}},                   // belgica
    {Dibujo::horizontal, {0xFFAE1C28, blanco, 0xFF21468B}},                // paises_bajos
    {Dibujo::vertical, {0xFF169B62, blanco, naranja}},                     // irlanda
    {Dibujo::horizontal, {0xFFED2939, blanco, 0xFFED2939}},                // austria
    {Dibujo::horizontal, {blanco, 0xFFDC143C, 0}, {1, 1, 0}},              // polonia
    {Dibujo::vertical, {0xFF002B7F, 0xFFFCD116, 0xFFCE1126}},              // rumania
    {Dibujo::horizontal, {blanco, 0xFF00966E, 0xFFD62612}},                // bulgaria
    {Dibujo::horizontal, {0xFFCD2A3E, blanco, 0xFF436F4D}},                // hungria
    {Dibujo::horizontal, {blanco, 0xFF0039A6, 0xFFD52B1E}},                // rusia
    {Dibujo::horizontal, {0xFFFDB913, verde_oscuro, 0xFFC1272D}},          // lituania
    {Dibujo::cruz_nordica, {azul_nordico, amarillo_nordico, 0}},           // suecia
    {Dibujo::cruz_nordica, {rojo_nordico, blanco, 0}},                     // dinamarca
    {Dibujo::cruz_nordica, {blanco, azul_finlandia, 0}},                   // finlandia
    {Dibujo::cruz_nordica, {0xFFBA0C2F, blanco, azul_oscuro}},             // noruega
    {Dibujo::cruz_centrada, {0xFFDA291C, blanco, 0}},                      // suiza
    {Dibujo::triangulo_izquierdo, {blanco, 0xFFD7141A, 0xFF11457E}},       // chequia
    {Dibujo::disco, {blanco, 0xFFBC002D, 0}},                              // japon
    {Dibujo::horizontal, {0xFFFCD116, 0xFF003893, 0xFFCE1126}, {2, 1, 1}}, // colombia
    {Dibujo::vertical, {rojo_peru, blanco, rojo_peru}},                    // peru
    {Dibujo::horizontal, {celeste, blanco, celeste}},                      // argentina
    {Dibujo::vertical, {verde_nigeria, blanco, verde_nigeria}},            // nigeria
}};

/// Stripes of relative widths over `largo` pixels: the start of each.
std::array<int, 4> cortes(const std::array<int, 3>& pesos, int largo)
{
    const int total = pesos[0] + pesos[1] + pesos[2];
    std::array<int, 4> c{};
    int acumulado = 0;
    for (size_t i = 0; i < 3; ++i) {
        // Multiplying before dividing loses less than a pixel per edge. Weights {2, 1, 1} over 11
        // pixels give starts 0, 22 / 4 = 5 and 33 / 4 = 8, hence stripes of 5, 3 and 3.
        c[i] = acumulado * largo / total;
        acumulado += pesos[i];
    }
    // The fourth entry is the far edge, so a stripe's width is the difference between neighbours.
    // Equal weights over 16 give 0, 5, 10, 16, and the last stripe takes the spare pixel.
    c[3] = largo;
    return c;
}

void franjas(QPainter& p, const Bandera& b, bool horizontales)
{
    const std::array<int, 4> c = cortes(b.pesos, horizontales ? alto : ancho);
    for (size_t i = 0; i < 3; ++i) {
        if (b.pesos[i] == 0)
            continue;
        const QColor color = QColor::fromRgba(b.colores[i]);
        if (horizontales)
            p.fillRect(0, c[i], ancho, c[i + 1] - c[i], color);
        else
            p.fillRect(c[i], 0, c[i + 1] - c[i], alto, color);
    }
}

QImage dibuja(const Bandera& b)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before anything is drawn.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    const QColor c0 = QColor::fromRgba(b.colores[0]), c1 = QColor::fromRgba(b.colores[1]),
                 c2 = QColor::fromRgba(b.colores[2]);
    switch (b.dibujo) {
    case Dibujo::horizontal: franjas(p, b, true); break;
    case Dibujo::vertical: franjas(p, b, false); break;
    case Dibujo::cruz_nordica:
        p.fillRect(0, 0, ancho, alto, c0);
        // The upright covers columns 4 to 6 and the bar rows 4 to 6, which sets the crossing left
        // of the centre.
        p.fillRect(4, 0, 3, alto, c1);
        p.fillRect(0, 4, ancho, 3, c1);
        // The inner cross is one pixel wide along the middle of the three-pixel one, column 5 and
        // row 5, and must come after it to stay visible.
        if (b.colores[2] != 0) {
            p.fillRect(5, 0, 1, alto, c2);
            p.fillRect(0, 5, ancho, 1, c2);
        }
        break;
    case Dibujo::cruz_centrada:
        p.fillRect(0, 0, ancho, alto, c0);
        // Columns 7 and 8 are the middle of 16, and rows 2 to 8 centre on row 5 of 11. The bar
        // below spans columns 4 to 11 on the same centre.
        p.fillRect(7, 2, 2, 7, c1);
        p.fillRect(4, 4, 8, 3, c1);
        break;
    case Dibujo::disco:
        p.fillRect(0, 0, ancho, alto, c0);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c1);
        p.drawEllipse(QPointF(ancho / 2.0, alto / 2.0), 3.2, 3.2);
        break;
    case Dibujo::triangulo_izquierdo: {
        // With 11 rows the halves cannot be equal: alto / 2 + 1 is 6, so the upper colour takes
        // rows 0 to 5 and the lower one rows 6 to 10.
        p.fillRect(0, 0, ancho, alto / 2 + 1, c0);
        p.fillRect(0, alto / 2 + 1, ancho, alto - alto / 2 - 1, c1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c2);
        const std::array<QPointF, 3> triangulo = {QPointF(0, 0), QPointF(8, alto / 2.0), QPointF(0, alto)};
        p.drawPolygon(triangulo.data(), static_cast<int>(triangulo.size()));
        break;
    }
    }
    // The disc and the triangle leave antialiasing on and a brush set. Both are undone here, or
    // the frame would blur and drawRect would fill over the flag.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor::fromRgba(marco));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the -
    // 1 that keeps the right and bottom edges inside the image.
    p.drawRect(0, 0, ancho - 1, alto - 1);
    return imagen;
}

} // namespace

ArrPuntero qzterria_banderas_paises()
{
    // Each call draws the flags again into a new array; nothing is cached here.
    ArrPuntero imagenes = arr_CreaPunteroConTipo(0, "Imagen_t *");
    for (const Bandera& b : banderas)
        arr_AppendPunteroConTipo(imagenes, vk_imagen_desde_qimage(dibuja(b)), "Imagen_t *");
    return imagenes;
}
