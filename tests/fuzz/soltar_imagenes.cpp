// The file lists dropped onto an image control: the bytes of the drag's
// list of addresses ("text/uri-list"), in which "file:///fuzz/" stands for
// a directory of good and bad pictures. The control takes the first file
// dropped when it reads as a picture and ignores every other file; the
// caller's record changes only on accept, to that picture.
#include "tests/fuzz/fuzz.h"

#include "vormika/pnselimg.h"

#include "host/driver_hooks.h"

#include "platform/fundal2.h"
#include "platform/qzarmem.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Drops each input on the control twice, in a dialog that is first rejected and then accepted, and
// compares the caller's record with an expected colour worked out beforehand from the same address
// list. Pictures are told apart by their top-left pixel alone, so each good picture written here
// is filled with one plain colour. The initializer has to run first, because it writes the
// directory that the rewritten addresses point into.
constexpr QRgb azul = 0xFF0000FF;

QString en_carpeta(const char* nombre)
{
    return QString::fromStdString((vkfuzz::carpeta() / "imagenes" / nombre).string());
}

void imagen(const char* nombre, const char* formato, QRgb color)
{
    QImage i(4, 3, QImage::Format_ARGB32);
    i.fill(color);
    i.save(en_carpeta(nombre), formato);
}

// An image that is not valid gives 0xFFFFFFFF. Its top byte is set, so it cannot pass for blue
// masked to 24 bits.
uint32_t color_de(const imagnfic_t* r)
{
    Imagen_t* i = imagnfic_imagen(r);
    const uint32_t c = imagen_esValida(i) == CIERTO ? imagen_getPixel(i, 0, 0) : 0xFFFFFFFF;
    imagen_destruye(&i);
    return c;
}

// The search resumes after the inserted text, so a replacement that itself contains the pattern is
// not replaced again. The pattern must not be empty: it would be found at every position and the
// loop would not end.
std::string reemplaza(std::string texto, const std::string& de, const std::string& por)
{
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + por.size()))
        texto.replace(i, de.size(), por);
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    vkfuzz::arranca(argc, argv);
    // A directory with a picture's name: the path exists but cannot be read as a file.
    std::filesystem::create_directories(vkfuzz::carpeta() / "imagenes" / "carpeta.png");
    imagen("azul.png", "png", azul);
    imagen("rojo.png", "png", 0xFFFF0000);
    imagen("verde.bmp", "bmp", 0xFF00FF00);
    // The PNG signature followed by plain text, so a check of the first bytes alone would take it
    // for a picture.
    vkfuzz::escribe(vkfuzz::carpeta() / "imagenes" / "roto.png", "\x89PNG\r\n\x1a\n roto");
    vkfuzz::escribe(vkfuzz::carpeta() / "imagenes" / "texto.txt", "hola");
    vkfuzz::escribe(vkfuzz::carpeta() / "imagenes" / "vacio.pcx", "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamanyo)
{
    const std::string lista = reemplaza(std::string(reinterpret_cast<const char*>(datos), tamanyo), "file:///fuzz/",
                                        QUrl::fromLocalFile(en_carpeta("")).toString().toStdString());
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), QByteArray(lista.data(), static_cast<qsizetype>(lista.size())));
    // What the control must take: the first local file, when it is a picture.
    QString primero;
    // The loop stops at the first local file even if it is no picture: texto.txt followed by
    // rojo.png leaves the record expected to stay blue.
    for (const QUrl& u : mime.urls())
        if (u.isLocalFile()) {
            primero = u.toLocalFile();
            break;
        }
    uint32_t tipo = 0;
    const bool es_imagen = !primero.isEmpty() && imagen_es_fichero_de_imagen_valido_u(
                                                     reinterpret_cast<const WCHAR*>(primero.utf16()), &tipo) == CIERTO;
    uint32_t esperado = azul & 0xFFFFFF;
    if (es_imagen) {
        imagnfic_t* r = imagnfic_crea_imagen_de_disco(tipo, reinterpret_cast<const WCHAR*>(primero.utf16()));
        esperado = color_de(r);
        imagnfic_destruye(&r);
    }

    // Counted after the reference picture is destroyed and before the record is created, so the
    // record must be gone again before the final comparison.
    const uint64_t bloques = qzarspy_bloques_vivos();
    const QString azul_png = en_carpeta("azul.png");
    imagnfic_t* registro =
        imagnfic_crea_imagen_de_disco(vk_tipo_imagen::png, reinterpret_cast<const WCHAR*>(azul_png.utf16()));
    // Rejecting comes first because both passes share the record: it must still be blue when the
    // accepting pass begins.
    for (const bool aceptar : {false, true}) {
        Panel_t* panel = pnselimg_panel_imagen_de_disco(&registro, 100, 100, nullptr);
        vkfuzz::al_abrir([&](Dialogo_t* d) {
            QWidget* area = vk_host_widget(vkfuzz::busca(d, "usuario/usuario/usuario"));
            VKFUZZ_CHECK(area != nullptr);
            // As from the desktop: the drag enters, then drops.
            const QPoint centro = area->rect().center();
            QDragEnterEvent entra(centro, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &entra);
            QDropEvent suelta(QPointF(centro), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(area, &suelta);
            if (!aceptar)
                vk_host_ventana(d)->reject();
        });
        const bool aceptado = dlgokcan_lanza_u("fuzz", nullptr, u"fuzz", panel, FALSO, 0) == vk_respuesta_aceptar;
        VKFUZZ_CHECK(aceptado == aceptar);
        VKFUZZ_CHECK(registro != nullptr && color_de(registro) == (aceptar ? esperado : (azul & 0xFFFFFF)));
    }
    imagnfic_destruye(&registro);
    VKFUZZ_CHECK(vkfuzz::sin_errores());
    VKFUZZ_CHECK(qzarspy_bloques_vivos() == bloques);
    return 0;
}
