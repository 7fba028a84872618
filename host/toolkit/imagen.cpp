// Images: built-in icons decoded from the ICO files the library carries, and the system's message icons.
#include "platform/velkit/imagen.h"
#include "host/toolkit/imagen_qt.h"
#include "platform/qzassert.h"
#include "platform/velkit/paleta.h"
#include "support/check.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

// Decodes ICO data into Imagen_t objects, makes message icons from the Qt style, and copies,
// resizes, keys out and flattens them. Loading runs through carga_recurso: the builder supplies
// the bytes, decodifica_icono turns them into images sorted by width, dark glyphs are lightened
// for a dark theme, and one image is chosen by size. The chosen image lives in `imagen` and the
// full set in `tamanyos`, so a change of pixels has to reach both. Functions that return an
// Imagen_t hand over a new object, which the caller releases with imagen_destruye.
VK_MODULO("velkit")

namespace {

// Larger than any icon or message box; a bigger request is a caller's mistake, not a wish.
constexpr uint32_t lado_maximo = 1024;

// The edge tried when the caller passes 0; carga_recurso falls back to the smallest image if the
// icon has none of this width.
constexpr uint32_t tamanyo_por_defecto = 16;

namespace tipo_predefinido {
// Callers pass these numbers as `tipo` to imagen_creaPredefinida. A new kind needs a case in
// pixmap_del_tipo and a change to the text "tipo <= 3" reported there.
constexpr uint32_t informacion = 0;
constexpr uint32_t aviso = 1;
constexpr uint32_t error = 2;
constexpr uint32_t pregunta = 3;
} // namespace tipo_predefinido

// Lets an error report carry a module name even when the caller gave none.
const char* modulo_o_velkit(const char* modulo)
{
    return modulo != nullptr ? modulo : vk_modulo;
}

// The image of `tamanyos` (smallest first, not empty) whose edge is nearest to `tamanyo`; on a tie the larger.
const QImage& mas_cercana(const std::vector<QImage>& tamanyos, int tamanyo)
{
    // The search relies on ascending order: `<=` lets a later, larger image replace an equally
    // near one. With edges 16, 32 and 48 and a request of 40, both 32 and 48 are 8 away and 48
    // wins. The result refers into `tamanyos`, so it must not outlive that vector.
    const QImage* elegida = &tamanyos.front();
    for (const QImage& imagen : tamanyos)
        if (std::abs(imagen.width() - tamanyo) <= std::abs(elegida->width() - tamanyo))
            elegida = &imagen;
    return *elegida;
}

// Reads a little-endian 32-bit number at any alignment. Each byte is widened before its shift, so
// a high byte of 0x80 or more does not run into the sign of an int. Bytes 28 00 00 00 (hex) give
// 40.
uint32_t lee32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Qt's icon reader keeps only the colours of a 24-bit image and drops its
// transparency mask; the mask is applied here, every offset checked against
// the file.
void aplica_mascara_24_bits(const datos_icono_recurso_t& datos, int indice, QImage& imagen)
{
    // `indice` must be the position in the file's own directory, and `imagen` must already be
    // ARGB32, since the value 0 written below means a transparent pixel only in a format with
    // alpha.
    const uint8_t* b = datos.bytes;
    const uint64_t n = datos.tamanyo;
    // An ICO file starts with a 6-byte header followed by 16-byte entries; within an entry the
    // data size is at offset 8 and the data position at 12. Entry 2 therefore starts at 6 + 32 =
    // 38.
    const uint64_t entrada = 6 + 16 * static_cast<uint64_t>(indice);
    if (n < entrada + 16)
        return;
    // Both are kept in 64 bits so that the sums in the next test cannot wrap around, whatever the
    // file says.
    const uint64_t tam = lee32(b + entrada + 8), inicio = lee32(b + entrada + 12);
    // A first field other than 40 means the data are not a plain bitmap header, as with a PNG
    // stored inside the icon; such an image is left as Qt read it.
    if (inicio + 40 > n || inicio + tam > n || lee32(b + inicio) != 40)
        return;
    const uint8_t* dib = b + inicio;
    // The height in an icon's bitmap header counts the colour rows and the mask rows together,
    // hence the half.
    const int ancho = static_cast<int>(lee32(dib + 4)), alto = static_cast<int>(lee32(dib + 8)) / 2;
    const int bits = dib[14] | dib[15] << 8;
    if (bits != 24 || ancho != imagen.width() || alto != imagen.height() || ancho <= 0 || alto <= 0)
        return;
    // Bitmap rows are padded to whole 4-byte units. At a width of 17, a colour row is (408 + 31) /
    // 32 = 13 units, or 52 bytes, and a mask row is one unit, or 4 bytes.
    const uint64_t fila_color = ((static_cast<uint64_t>(ancho) * 24 + 31) / 32) * 4;
    const uint64_t fila_mascara = ((static_cast<uint64_t>(ancho) + 31) / 32) * 4;
    // The mask follows the header and the colour rows: for a 16 by 16 image, 40 + 48 * 16 = 808.
    // The mask then takes 4 * 16 = 64 bytes, so the entry must hold at least 872.
    const uint64_t mascara = 40 + fila_color * static_cast<uint64_t>(alto);
    if (mascara + fila_mascara * static_cast<uint64_t>(alto) > tam)
        return;
    for (int y = 0; y < alto; ++y) {
        // Rows are stored bottom up, so the top row of the picture is the last one of the mask.
        // Within a row the highest bit is the leftmost pixel: x = 10 is bit 0x20 of byte 1. A set
        // bit means transparent.
        const uint8_t* fila = dib + mascara + fila_mascara * static_cast<uint64_t>(alto - 1 - y);
        for (int x = 0; x < ancho; ++x)
            if (fila[x / 8] & (0x80 >> (x % 8)))
                imagen.setPixel(x, y, 0);
    }
}

// Every image of an ICO file, smallest first. Empty when the bytes are not an icon Qt can decode.
std::vector<QImage> decodifica_icono(const datos_icono_recurso_t& datos)
{
    std::vector<QImage> imagenes;
    if (datos.bytes == nullptr || datos.tamanyo == 0 || datos.tamanyo > static_cast<uint64_t>(INT_MAX))
        return imagenes;
    // The bytes live in the library's read-only data for the whole process; Qt reads them in place.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(datos.bytes), static_cast<qsizetype>(datos.tamanyo));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return imagenes;
    // The reader walks the buffer through a pointer, so `buffer` and the bytes behind it have to
    // stay alive until the loop ends.
    QImageReader lector(&buffer, "ico");
    const int cuantas = lector.imageCount();
    for (int i = 0; i < cuantas; ++i) {
        if (!lector.jumpToImage(i))
            break;
        QImage imagen = lector.read();
        // One unreadable image rejects the whole icon, whereas a failed jump above merely ends the
        // list with what was read so far.
        if (imagen.isNull())
            return {};
        imagen = imagen.convertToFormat(QImage::Format_ARGB32);
        // The mask has to be applied before the sort, while `i` still equals the directory
        // position of the image.
        aplica_mascara_24_bits(datos, i, imagen);
        imagenes.push_back(std::move(imagen));
    }
    // mas_cercana and the fallback to front() need this order. Being stable, the sort keeps images
    // of equal width in file order, and mas_cercana then takes the last of them.
    std::stable_sort(imagenes.begin(), imagenes.end(),
                     [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
    return imagenes;
}

// Glyphs drawn in dark grey (arrows, crosses, chevrons) would vanish on the
// dark theme's windows: there their lightness is turned over, so that they
// are drawn light. Icons with colour, or with light parts, stay as drawn.
constexpr float saturacion_de_glifo = 0.25f;
// Both limits must hold for every visible pixel. As the lightness is at most 0.45, the turned-over
// value is at least 0.55.
constexpr float claridad_de_glifo = 0.45f;

// Works in two passes over a copy: the first decides, the second changes. `imagen` is replaced
// only at the end, so an early return leaves it exactly as it was. Each image of an icon is judged
// by itself.
void aclara_glifo_oscuro(QImage& imagen)
{
    QImage argb = imagen.convertToFormat(QImage::Format_ARGB32);
    bool alguno = false;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            // Fully transparent pixels are skipped because their stored colour is never seen and
            // should not decide the matter.
            const QColor c = argb.pixelColor(x, y);
            if (c.alpha() == 0)
                continue;
            if (c.hslSaturationF() > saturacion_de_glifo || c.lightnessF() > claridad_de_glifo)
                return;
            alguno = true;
        }
    if (!alguno)
        return;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            // A lightness of 0.2 becomes 0.8, with saturation and alpha kept so that soft edges
            // stay soft. Qt reports a hue of -1 for greys, which fromHslF does not accept, so it
            // is raised to 0.
            const QColor c = argb.pixelColor(x, y);
            if (c.alpha() != 0)
                argb.setPixelColor(x, y,
                                   QColor::fromHslF(std::max(0.0f, c.hslHueF()), c.hslSaturationF(),
                                                    1.0f - c.lightnessF(), c.alphaF()));
        }
    imagen = std::move(argb);
}

// Loads an icon through its builder; `tamanyo` 0 asks for the default image (16 pixels, or the smallest).
Imagen_t* carga_recurso(vk_func_icono_t builder, uint32_t tamanyo, const char* modulo, const char* nombre)
{
    if (builder == nullptr) {
        error_interno("(builder) != NULL", modulo_o_velkit(modulo), __LINE__, 0);
        return nullptr;
    }
    icono_recurso_t icono{};
    const datos_icono_recurso_t* datos = builder(&icono);
    if (datos == nullptr) {
        error_interno("(datos) != NULL", modulo_o_velkit(modulo), __LINE__, 0);
        return nullptr;
    }
    // These are copies of the decoded pixels, so the changes below never touch the icon data the
    // builder supplied.
    std::vector<QImage> tamanyos = decodifica_icono(*datos);
    if (tamanyos.empty()) {
        const std::string mensaje =
            std::string("the icon \"") + (nombre != nullptr ? nombre : "") + "\" is not an icon file that decodes";
        error_interno_msg(mensaje.c_str(), modulo_o_velkit(modulo), __LINE__);
        return nullptr;
    }
    // The lightening is written into the pixels at load time and depends on the theme in force at
    // that moment.
    if (pnpaleta_get_dark_mode() == CIERTO)
        for (QImage& i : tamanyos)
            aclara_glifo_oscuro(i);
    // A request above 1024 is lowered to 1024 here rather than refused, which also keeps the
    // conversion to int in range.
    const int pedido = static_cast<int>(tamanyo != 0 ? std::min(tamanyo, lado_maximo) : tamanyo_por_defecto);
    // Without a request, 16 counts only if an image has exactly that width. An icon with edges 8
    // and 24 then gives 8, the smallest, although the nearest-size search would have picked 24.
    const bool hay_pedido = tamanyo != 0 || std::any_of(tamanyos.begin(), tamanyos.end(),
                                                        [&](const QImage& i) { return i.width() == pedido; });
    // Has to be a QImage of its own, not a reference, because the vector it comes from is moved
    // away in the next statement.
    QImage elegida = hay_pedido ? mas_cercana(tamanyos, pedido) : tamanyos.front();
    return new Imagen_t{std::move(elegida), std::move(tamanyos), vk_tipo_imagen::ico};
}

// SP_CustomBase serves as the answer for an unknown kind; imagen_creaPredefinida tests for it and
// refuses.
QStyle::StandardPixmap pixmap_del_tipo(uint32_t tipo)
{
    switch (tipo) {
    case tipo_predefinido::informacion: return QStyle::SP_MessageBoxInformation;
    case tipo_predefinido::aviso: return QStyle::SP_MessageBoxWarning;
    case tipo_predefinido::error: return QStyle::SP_MessageBoxCritical;
    case tipo_predefinido::pregunta: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_CustomBase;
    }
}

} // namespace

// Picks among the stored sizes and never scales: an icon with 16 and 32 asked for 24 gives the 32
// image. An image without a size list ignores the preference.
QPixmap vk_imagen_pixmap(const Imagen_t* imagen, int tamanyo_preferido)
{
    if (imagen == nullptr)
        return {};
    if (tamanyo_preferido > 0 && !imagen->tamanyos.empty())
        return QPixmap::fromImage(mas_cercana(imagen->tamanyos, tamanyo_preferido));
    return QPixmap::fromImage(imagen->imagen);
}

// The size list stays empty and `tipo` keeps the struct's default, so a caller that needs either
// fills it in afterwards.
Imagen_t* vk_imagen_desde_qimage(QImage imagen)
{
    return new Imagen_t{std::move(imagen), {}};
}

// The unnamed number is ignored; the 0 passed on asks carga_recurso for its default image.
Imagen_t* imagen_nousar_carga_recurso(vk_func_icono_t builder, uint32_t, const char* modulo, const char* nombre)
{
    return carga_recurso(builder, 0, modulo, nombre);
}

// Zero is refused here because carga_recurso would read it as a request for the default. The
// result is the nearest stored image, not a scaled one, so its size may differ from `tamanyo`.
Imagen_t* imagen_nousar_carga_recurso_con_tamanyo(vk_func_icono_t builder, uint32_t tamanyo, uint32_t,
                                                  const char* modulo, const char* nombre)
{
    if (tamanyo == 0) {
        error_interno("tamanyo > 0", modulo_o_velkit(modulo), __LINE__, 0);
        return nullptr;
    }
    return carga_recurso(builder, tamanyo, modulo, nombre);
}

// A zero for either side is filled in separately from the style's message icon size: 48 by 0 with
// a metric of 32 gives 48 by 32, stretched if need be. The result has no size list.
Imagen_t* imagen_creaPredefinida(uint32_t tipo, uint32_t ancho, uint32_t alto)
{
    const QStyle::StandardPixmap cual = pixmap_del_tipo(tipo);
    REQUIRE_TEXT_OR(cual != QStyle::SP_CustomBase, "tipo <= 3", nullptr);
    // Checked before the sides are converted to int below.
    REQUIRE_TEXT_OR(ancho <= lado_maximo && alto <= lado_maximo, "ancho <= 1024 && alto <= 1024", nullptr);
    // The style belongs to the application object, which every program using the toolkit creates first.
    REQUIRE_TEXT_OR(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr, "QApplication exists",
                    nullptr);
    QStyle* estilo = QApplication::style();
    const int lado = estilo->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const QSize tamanyo(ancho != 0 ? static_cast<int>(ancho) : lado, alto != 0 ? static_cast<int>(alto) : lado);
    QImage imagen = estilo->standardIcon(cual).pixmap(tamanyo).toImage();
    // An icon answers with its nearest image and never enlarges; the caller asked for an exact size.
    if (imagen.size() != tamanyo)
        imagen = imagen.scaled(tamanyo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return vk_imagen_desde_qimage(imagen.convertToFormat(QImage::Format_ARGB32));
}

// Copies the chosen image, the size list and the kind. Null gives null without a report.
Imagen_t* imagen_copia(Imagen_t* imagen)
{
    if (imagen == nullptr)
        return nullptr;
    return new Imagen_t(*imagen);
}

// Needs no test of its own, since imagen_copia already lets null through.
Imagen_t* imagen_copia_opcional(Imagen_t* imagen)
{
    return imagen_copia(imagen);
}

// Takes the address of the caller's pointer and clears it, so a second call with the same variable
// deletes null and does nothing.
void imagen_destruye(Imagen_t** imagen)
{
    if (imagen == nullptr)
        return;
    delete *imagen;
    *imagen = nullptr;
}

void imagen_destruye_opcional(Imagen_t** imagen)
{
    if (imagen != nullptr && *imagen != nullptr)
        imagen_destruye(imagen);
}

// Either output may be null when the caller wants one side only. The answer is the chosen image's
// size, whatever other sizes the icon holds.
void imagen_getDimension(Imagen_t* imagen, uint32_t* ancho, uint32_t* alto)
{
    REQUIRE_NOT_NULL(imagen);
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(imagen->imagen.width());
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(imagen->imagen.height());
}

// The alpha byte is cut off, so opaque red 0xFFFF0000 answers 0xFF0000 and a transparent pixel
// answers its stored colour. A result of 0 may be black or a refused call.
uint32_t imagen_getPixel(Imagen_t* imagen, uint32_t x, uint32_t y)
{
    REQUIRE_NOT_NULL_OR(imagen, 0);
    // Also covers an object without pixels: its width is 0, so no x passes.
    REQUIRE_TEXT_OR(x < static_cast<uint32_t>(imagen->imagen.width()) &&
                        y < static_cast<uint32_t>(imagen->imagen.height()),
                    "x < ancho && y < alto", 0);
    return static_cast<uint32_t>(imagen->imagen.pixel(static_cast<int>(x), static_cast<int>(y))) & 0xFFFFFFu;
}

namespace {

// Clears the alpha of every pixel of colour `rgb`.
void quita_color(QImage& imagen, uint32_t rgb)
{
    if (imagen.isNull())
        return;
    // The rows below are read as 32-bit QRgb values, which is right only for a 32-bit format.
    if (imagen.format() != QImage::Format_ARGB32)
        imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    // The key is fully opaque, so pixels already partly transparent do not match. For 0xFF00FF the
    // key is 0xFFFF00FF and a match becomes 0x00FF00FF: the colour stays, and imagen_getPixel
    // answers as before.
    const QRgb clave = 0xFF000000u | (rgb & 0xFFFFFFu);
    for (int y = 0; y < imagen.height(); ++y) {
        // scanLine on a non-const image first separates pixels shared with copies, so those copies
        // keep their colour.
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x)
            if (fila[x] == clave)
                fila[x] = rgb & 0xFFFFFFu;
    }
}

} // namespace

// Works in one direction: any value other than CIERTO returns at once and does not make pixels
// opaque again.
void imagen_setTransparente(Imagen_t* imagen, qzbool transparente, uint32_t rgb)
{
    REQUIRE_NOT_NULL(imagen);
    if (transparente != CIERTO)
        return;
    // The chosen image and the size list are separate, and both need the change, or
    // vk_imagen_pixmap would show the old ground at some sizes.
    quita_color(imagen->imagen, rgb);
    for (QImage& otra : imagen->tamanyos)
        quita_color(otra, rgb);
}

// Takes the top left pixel as the ground colour, in the form imagen_setTransparente accepts.
uint32_t imagen_dame_color_fondo_rgb(Imagen_t* imagen)
{
    REQUIRE_NOT_NULL_OR(imagen, 0);
    if (imagen->imagen.isNull())
        return 0;
    return static_cast<uint32_t>(imagen->imagen.pixel(0, 0)) & 0xFFFFFFu;
}

// Stretches to exactly the size given, without keeping proportions. The copy is a single image: it
// has no size list and takes the default kind.
Imagen_t* imagen_copiaConTamanyo(Imagen_t* imagen, uint32_t ancho, uint32_t alto)
{
    if (imagen == nullptr)
        return nullptr;
    REQUIRE_TEXT_OR(ancho != 0 && alto != 0 && ancho <= lado_maximo && alto <= lado_maximo, "0 < ancho, alto <= 1024",
                    nullptr);
    const QSize tamanyo(static_cast<int>(ancho), static_cast<int>(alto));
    // The longer side picks the source: 40 by 20 from edges 16, 32 and 48 starts from 48, the
    // larger on a tie, and is then scaled down.
    const QImage& origen = imagen->tamanyos.empty()
                               ? imagen->imagen
                               : mas_cercana(imagen->tamanyos, static_cast<int>(std::max(ancho, alto)));
    QImage copia =
        origen.size() == tamanyo ? origen : origen.scaled(tamanyo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return vk_imagen_desde_qimage(std::move(copia));
}

uint32_t imagen_get_tipo(Imagen_t* imagen)
{
    REQUIRE_NOT_NULL_OR(imagen, vk_tipo_imagen::bmp);
    return imagen->tipo;
}

// Flattens the chosen image on an opaque ground of colour `fondo`, so transparent parts show that
// colour. The unnamed number is ignored.
Imagen_t* imagen_convierte_a_bitmap(Imagen_t* imagen, uint32_t, uint32_t fondo, uint32_t resolucion)
{
    REQUIRE_NOT_NULL_OR(imagen, nullptr);
    QImage bitmap(imagen->imagen.size(), QImage::Format_RGB32);
    bitmap.fill(QColor(static_cast<QRgb>(fondo & 0xFFFFFFu)));
    {
        // The inner block ends the painter before the bitmap is changed and converted below.
        QPainter pintor(&bitmap);
        pintor.drawImage(0, 0, imagen->imagen);
    }
    // Dots per metre, as Qt keeps them.
    const int puntos_por_metro = static_cast<int>(std::lround(resolucion / 0.0254));
    // `resolucion` is in dots per inch: 96 / 0.0254 is about 3779.5 and is stored as 3780.
    bitmap.setDotsPerMeterX(puntos_por_metro);
    bitmap.setDotsPerMeterY(puntos_por_metro);
    return vk_imagen_desde_qimage(bitmap.convertToFormat(QImage::Format_ARGB32));
}

// Tells an object with pixels from one without, such as the picture of a file that could not be
// read. Null is simply not valid and raises no report.
qzbool imagen_esValida(Imagen_t* imagen)
{
    return imagen != nullptr && !imagen->imagen.isNull() ? CIERTO : FALSO;
}
