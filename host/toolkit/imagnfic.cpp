// Image-file records and pictures read from disk. Qt decodes BMP, PNG, JPEG,
// ICO and CUR; PCX has a reader of its own; metafiles are not shown.
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/pcx_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/fundal2.h"
#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <array>
#include <string>

// Holds a picture together with the file name and kind it came from, and reads, compares, copies
// and stores such records. Bytes from disk or from a save stream pass through decodifica, which
// enforces the size limits and yields ARGB32 or a null image. A null `imagen` covers three states,
// told apart by `en_blanco` and `fichero`: empty, deliberately blank, and a file that could not be
// read. imagen_de turns each state into an Imagen_t for the caller to release.
struct imagnfic_t
{
    QImage imagen; // null when empty, blank or unreadable
    bool en_blanco = false;
    std::u16string fichero; // empty for pictures from memory
    uint32_t tipo = vk_tipo_imagen::bmp;
};

namespace {

constexpr const char* modulo = "fundal2 imagnfic";
/// Larger files and pictures are refused rather than read.
constexpr qint64 bytes_maximos_fichero = 64ll * 1024 * 1024;
// Applies to width and height separately: 10000 is accepted, 10001 is not.
constexpr int lado_maximo = 10000;
constexpr int megas_maximos_decodificados = 256;
// The first byte of a stored record. imagnfic_lee refuses any other value, so a change in the
// stored layout needs a new number here and a reader for the old one.
constexpr uint8_t version_registro = 1;

// Null means Qt is not to be asked. PCX would also end there, but decodifica sends it to its own
// reader first.
const char* formato_qt(uint32_t tipo)
{
    switch (tipo) {
    case vk_tipo_imagen::ico: return "ico";
    case vk_tipo_imagen::cur: return "cur";
    case vk_tipo_imagen::bmp: return "bmp";
    case vk_tipo_imagen::jpeg: return "jpeg";
    case vk_tipo_imagen::png: return "png";
    default: return nullptr;
    }
}

// What Qt's decoders read within the limits, or a null image.
QImage lee_con_qt(const QByteArray& bytes, uint32_t tipo)
{
    const char* formato = formato_qt(tipo);
    if (formato == nullptr)
        return {}; // metafiles
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader lector(&buffer, formato);
    // The bytes decide the decoder, so a PNG saved with a .bmp extension still reads.
    lector.setDecideFormatFromContent(true);
    lector.setAllocationLimit(megas_maximos_decodificados);
    // Asks for the size before decoding, so an oversized picture is refused without allocating its
    // pixels. Some formats cannot tell the size in advance, hence the second check after the read.
    const QSize tamanyo = lector.size();
    if (tamanyo.isValid() && (tamanyo.width() > lado_maximo || tamanyo.height() > lado_maximo))
        return {};
    QImage imagen = lector.read();
    if (imagen.isNull() || imagen.width() > lado_maximo || imagen.height() > lado_maximo)
        return {};
    return imagen;
}

// The picture in the bytes, or a null image when they do not decode within
// the limits. Every picture is held in one pixel format, so that a record
// read back from a save stream (where pictures travel as PNG) is equal to
// the one stored, whatever file it came from.
QImage decodifica(const QByteArray& bytes, uint32_t tipo)
{
    const QImage imagen = tipo == vk_tipo_imagen::pcx ? vk_lee_pcx(bytes, lado_maximo) : lee_con_qt(bytes, tipo);
    return imagen.isNull() ? imagen : imagen.convertToFormat(QImage::Format_ARGB32);
}

// A missing, oversized or undecodable file gives the same null image. The size is checked before
// readAll so that a huge file is never brought into memory.
QImage lee_fichero(const std::u16string& path, uint32_t tipo)
{
    QFile fichero(vk_qstring(path));
    if (!fichero.open(QIODevice::ReadOnly) || fichero.size() > bytes_maximos_fichero)
        return {};
    return decodifica(fichero.readAll(), tipo);
}

// One transparent pixel, the same size imagnfic_dimension gives for a record without pixels.
QImage blanca()
{
    QImage imagen(1, 1, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    return imagen;
}

Imagen_t* imagen_de(const imagnfic_t* r)
{
    if (r == nullptr) {
        error_interno("(imagnfic) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // A file that could not be read gives a picture that is not valid.
    if (r->imagen.isNull() && !r->en_blanco && !r->fichero.empty())
        return new Imagen_t{QImage(), {}, r->tipo};
    // A record without pixels and without a file name, or one marked blank, yields the transparent
    // pixel, which imagen_esValida accepts.
    return new Imagen_t{r->imagen.isNull() ? blanca() : r->imagen, {}, r->tipo};
}

} // namespace

// The extension selects the kind, and the file must then really decode. The first matching
// extension settles the answer, and `tipo` is written only on success.
qzbool imagen_es_fichero_de_imagen_valido_u(const WCHAR* path, uint32_t* tipo)
{
    if (path == nullptr)
        return FALSO;
    for (const vk_extension_imagen_t& e : vk_extensiones_imagen)
        if (widestr_nousar_es_subcadena_final_may_o_min(path, e.final) == CIERTO) {
            if (lee_fichero(path, e.tipo).isNull())
                return FALSO;
            if (tipo != nullptr)
                *tipo = e.tipo;
            return CIERTO;
        }
    return FALSO;
}

imagnfic_t* imagnfic_crea_vacia()
{
    return new imagnfic_t;
}

imagnfic_t* imagnfic_crea_vacia_en_blanco()
{
    auto* r = new imagnfic_t;
    r->en_blanco = true;
    return r;
}

// Takes the chosen image and the kind, not the other sizes of an icon. The caller keeps `imagen`;
// null gives an empty record.
imagnfic_t* imagnfic_crea_imagen(Imagen_t* imagen)
{
    auto* r = new imagnfic_t;
    if (imagen != nullptr) {
        r->imagen = imagen->imagen;
        r->tipo = imagen->tipo;
    }
    return r;
}

// Always returns a record. The file name is kept even if reading fails, which is how imagen_de
// later knows to give a picture that is not valid.
imagnfic_t* imagnfic_crea_imagen_de_disco(uint32_t tipo, const WCHAR* path)
{
    auto* r = new imagnfic_t;
    r->tipo = tipo;
    r->fichero = path != nullptr ? std::u16string(path) : std::u16string();
    if (tipo >= vk_tipo_imagen::num_tipos)
        error_interno_default_error(0, 0, modulo, __LINE__, 0);
    else if (path != nullptr)
        r->imagen = lee_fichero(r->fichero, tipo);
    return r;
}

imagnfic_t* imagnfic_copia(const imagnfic_t* registro)
{
    return registro != nullptr ? new imagnfic_t(*registro) : nullptr;
}

void imagnfic_destruye(imagnfic_t** registro)
{
    if (registro == nullptr)
        return;
    delete *registro;
    *registro = nullptr;
}

void imagnfic_asigna(imagnfic_t* destino, const imagnfic_t* origen)
{
    if (destino == nullptr || origen == nullptr) {
        error_interno(destino == nullptr ? "(destino) != NULL" : "(origen) != NULL", modulo, __LINE__, 0);
        return;
    }
    *destino = *origen;
}

// Two nulls are equal. The file name counts too, so identical pixels from two different paths are
// not equal records.
qzbool imagnfic_iguales(const imagnfic_t* a, const imagnfic_t* b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? CIERTO : FALSO;
    return a->en_blanco == b->en_blanco && a->fichero == b->fichero && a->tipo == b->tipo && a->imagen == b->imagen
               ? CIERTO
               : FALSO;
}

Imagen_t* imagnfic_imagen(const imagnfic_t* registro)
{
    return imagen_de(registro);
}

// imagen_de builds a new object on each call, so this and imagnfic_imagen both give the caller
// something to release.
Imagen_t* imagnfic_imagen_copia(const imagnfic_t* registro)
{
    return imagen_de(registro);
}

void imagnfic_dimension(const imagnfic_t* registro, uint32_t* ancho, uint32_t* alto)
{
    if (registro == nullptr) {
        error_interno("(imagnfic) != NULL", modulo, __LINE__, 0);
        return;
    }
    const QSize s = registro->imagen.isNull() ? QSize(1, 1) : registro->imagen.size();
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(s.width());
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(s.height());
}

// Looks only at the pixels, so a record whose file could not be read also answers CIERTO.
qzbool imagnfic_es_imagen_vacia_o_en_blanco(const imagnfic_t* registro)
{
    if (registro == nullptr) {
        error_interno("(imagnfic) != NULL", modulo, __LINE__, 0);
        return CIERTO;
    }
    return registro->imagen.isNull() ? CIERTO : FALSO;
}

// The stored form: version, blank flag, kind, file name, and the picture as
// PNG bytes (none when it has no picture).
void imagnfic_graba(const imagnfic_t* registro, qzarsave_flujo_t flujo)
{
    if (registro == nullptr) {
        error_interno("(imagnfic) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The order of these writes is the format; imagnfic_lee reads the same fields in the same
    // order.
    qzarsave_graba_uchar(version_registro, flujo);
    qzarsave_graba_uchar(registro->en_blanco ? 1 : 0, flujo);
    qzarsave_graba_ulong(registro->tipo, flujo);
    qzarsave_graba_cadena_u(registro->fichero.c_str(), flujo);
    QByteArray png;
    if (!registro->imagen.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        registro->imagen.save(&buffer, "png");
    }
    // Without a picture this stores zero bytes, which the reader takes as a null image.
    qzarsave_graba_bytes(reinterpret_cast<const uint8_t*>(png.constData()), static_cast<size_t>(png.size()), flujo);
}

// Each refusal throws before the record is allocated, so a bad stream leaves no half-built record
// behind.
imagnfic_t* imagnfic_lee(qzarsave_flujo_t flujo)
{
    if (qzarsave_lee_uchar(flujo) != version_registro)
        throw qzarsave_error_t{"an image-file record of an unknown version"};
    const bool en_blanco = qzarsave_lee_uchar(flujo) != 0;
    const uint32_t tipo = qzarsave_lee_ulong(flujo);
    if (tipo >= vk_tipo_imagen::num_tipos)
        throw qzarsave_error_t{"an image kind out of range"};
    WCHAR* fichero = qzarsave_lee_cadena_u(flujo);
    const std::u16string nombre = fichero != nullptr ? std::u16string(fichero) : std::u16string();
    // The name has been copied, and the raw string is released before the next read, which could
    // leave by an exception.
    widestr_nousar_destruye(&fichero, modulo, __LINE__);
    const std::vector<uint8_t> png = qzarsave_lee_bytes(flujo, static_cast<size_t>(bytes_maximos_fichero));
    QImage imagen;
    if (!png.empty()) {
        imagen = decodifica(QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size())),
                            vk_tipo_imagen::png);
        // Stored bytes that do not decode are an error, unlike an empty block, which is a record
        // without a picture.
        if (imagen.isNull())
            throw qzarsave_error_t{"a picture that does not decode"};
    }
    auto* r = new imagnfic_t;
    r->imagen = std::move(imagen);
    r->en_blanco = en_blanco;
    r->tipo = tipo;
    r->fichero = nombre;
    return r;
}
