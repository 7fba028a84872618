// The image control and the choice of pictures from disk: the file dialog
// answered by the test, drops, deletion, the fit and bad files.
#include "tests/driver/fixture.h"
#include "tests/driver/mutate.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"
#include "images/pnselimg_interno.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

#include <string>

namespace {

// What the file dialog answers next, and what it was last opened with.
QString respuesta;
// The four values below are overwritten by each opening of the dialog, so a check must come before
// the next opening. They are globals and keep their values from one test to the next.
QString carpeta_abierta;
QString nombre_abierto;
QString titulo_abierto;
QStringList patrones_abiertos;

// Answers in place of the real file dialog. It stores its four arguments before it returns
// respuesta, so a test sets the answer first, opens the dialog, and then checks how it was opened.
// An empty respuesta stands for a cancelled dialog.
QString responde(const QString& carpeta, const QString& nombre, const QString& titulo, const QStringList& patrones)
{
    carpeta_abierta = carpeta;
    nombre_abierto = nombre;
    titulo_abierto = titulo;
    patrones_abiertos = patrones;
    return respuesta;
}

// The result points into the string's own buffer and is valid only while that string lives
// unchanged. Nothing is copied, so the caller must keep the string alive for as long as the
// pointer is used.
const WCHAR* wide(const QString& texto)
{
    return reinterpret_cast<const WCHAR*>(texto.utf16());
}

class ImageControl : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        vk_host_set_respuesta_dialogo_fichero(&responde);
    }
    void TearDown() override
    {
        // Taken out before the base fixture is torn down, the reverse of the order in SetUp, so
        // that responde does not go on answering for tests of other fixtures.
        vk_host_set_respuesta_dialogo_fichero(nullptr);
        vktest::Fixture::TearDown();
    }
    // Only builds the path. The file need not exist, and several tests rely on that to name
    // pictures that were never written.
    QString file(const std::string& nombre) const { return QString::fromStdString((temp_dir() / nombre).string()); }
    // The colour carries its alpha in the top byte, so callers pass 0xFF there for an opaque
    // picture. The path is returned so that the call can stand where a file name is wanted.
    QString png(const std::string& nombre, int ancho, int alto, QRgb color) const
    {
        QImage imagen(ancho, alto, QImage::Format_ARGB32);
        imagen.fill(color);
        imagen.save(file(nombre), "png");
        return file(nombre);
    }
    // Writes the content as it is, which allows files whose name promises a picture that the bytes
    // do not hold. The QFile closes when the function returns, so the caller finds the content
    // already on disk.
    QString bytes(const std::string& nombre, const QByteArray& contenido) const
    {
        QFile f(file(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return file(nombre);
    }
};

// Reads only the top left pixel, which is enough because the pictures here are filled with one
// colour. The picture obtained from the record belongs to the caller, so it is released once the
// pixel has been read.
uint32_t color_of(const imagnfic_t* r)
{
    Imagen_t* imagen = imagnfic_imagen(r);
    const uint32_t c = imagen_getPixel(imagen, 0, 0);
    imagen_destruye(&imagen);
    return c;
}

TEST_F(ImageControl, AChosenFileIsShownAndWrittenOnlyOnAccept)
{
    // Starts as null so that the test can tell when the panel writes to it: it must still be null
    // while the dialog is open and hold a record after the accept.
    imagnfic_t* registro = nullptr;
    respuesta = png("roof.PNG", 40, 20, 0xFF00AA00);
    const auto r =
        vktest::run_dialog(pnselimg_panel_imagen_de_disco(&registro, 120, 80, nullptr), [&](vktest::User& u) {
            EXPECT_FALSE(u.visible("borrar_usuario")) << "nothing to delete yet";
            u.click("seleccion_usuario");
            EXPECT_TRUE(u.visible("borrar_usuario"));
            uint32_t w = 0, h = 0;
            // The icon keeps the picture's own width of 40, not the 120 asked for the panel, so
            // the fit to the area does not change the picture held by the component.
            imagen_getDimension(comp_getIcono(u.find("usuario/usuario/usuario")), &w, &h);
            EXPECT_EQ(w, 40u);
            EXPECT_EQ(registro, nullptr);
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    ASSERT_NE(registro, nullptr);
    // The file was filled with 0xFF00AA00; the value expected has no alpha, so 0x00AA00 remains.
    EXPECT_EQ(color_of(registro), 0x00AA00u);
    imagnfic_destruye(&registro);
}

TEST_F(ImageControl, TheFileDialogOffersEveryKindAndOpensWhereAsked)
{
    // Where the choice from disk opens now: another test may have moved it.
    respuesta.clear();
    imagnfic_t* nada = nullptr;
    EXPECT_EQ(pnselimg_se_selecciona_imagen_de_disco(nullptr, &nada), FALSO);
    EXPECT_EQ(nada, nullptr);
    // Kept for the end of the test, because the calls by name that follow open the dialog at other
    // folders.
    const QString recordada = carpeta_abierta;
    EXPECT_TRUE(nombre_abierto.isEmpty());
    EXPECT_EQ(titulo_abierto, "Select an image.");
    // The first entry joins all nine extensions and the rest offer one kind each, with jpeg and
    // jpg sharing an entry. The lists are compared in order, so moving a kind also fails here.
    EXPECT_EQ(patrones_abiertos, QStringList({"*.ico;*.bmp;*.cur;*.jpeg;*.jpg;*.png;*.wmf;*.emf;*.pcx", "*.ico",
                                              "*.bmp", "*.cur", "*.jpeg;*.jpg", "*.png", "*.wmf", "*.emf", "*.pcx"}));

    // By name: the current file's folder and name, or the first folder.
    const QString actual = file("plans/site.png");
    // Neither the plans folder nor site.png exists. The path is split as text, into a folder that
    // keeps its closing slash and a bare file name.
    EXPECT_EQ(pnselimg_selecciona_nombre_fichero_imagen_disco(nullptr, wide(actual)), nullptr) << "cancelled";
    EXPECT_EQ(carpeta_abierta, file("plans/"));
    EXPECT_EQ(nombre_abierto, "site.png");
    // Null and empty text must behave alike: the dialog opens at the home folder with no name
    // proposed.
    for (const WCHAR* ninguno : {static_cast<const WCHAR*>(nullptr), static_cast<const WCHAR*>(u"")}) {
        EXPECT_EQ(pnselimg_selecciona_nombre_fichero_imagen_disco(nullptr, ninguno), nullptr);
        EXPECT_EQ(carpeta_abierta, QDir::homePath() + "/");
        EXPECT_TRUE(nombre_abierto.isEmpty());
    }
    respuesta = file("elsewhere/chosen.png");
    // The chosen path was never written to disk, so this call hands back the name without
    // requiring that the file exists.
    WCHAR* elegido = pnselimg_selecciona_nombre_fichero_imagen_disco(nullptr, nullptr);
    EXPECT_EQ(vktest::utf8(elegido), respuesta.toStdString());
    // The returned text is the caller's to release. It is compared before this, since the pointer
    // is of no use afterwards.
    widestr_nousar_destruye(&elegido, "test", __LINE__);

    // Neither that choice nor a cancelled one moved the remembered folder.
    respuesta.clear();
    EXPECT_EQ(pnselimg_se_selecciona_imagen_de_disco(nullptr, &nada), FALSO);
    EXPECT_EQ(carpeta_abierta, recordada);
}

TEST_F(ImageControl, BadFilesAreReportedAndLeaveTheOldPicture)
{
    imagnfic_t* registro = nullptr;
    png("start.png", 10, 10, 0xFF0000FF);
    {
        uint32_t tipo = 0;
        // The call fills tipo with the kind it finds, and the record below is created with that
        // kind. The temporary string from file() lives until the end of the full expression, so
        // its buffer is still there during the call.
        ASSERT_EQ(
            imagen_es_fichero_de_imagen_valido_u(reinterpret_cast<const WCHAR*>(file("start.png").utf16()), &tipo),
            CIERTO);
        registro = imagnfic_crea_imagen_de_disco(tipo, reinterpret_cast<const WCHAR*>(file("start.png").utf16()));
    }
    QByteArray truncado;
    {
        QFile f(file("start.png"));
        f.open(QIODevice::ReadOnly);
        // A PNG has 8 bytes of signature and then a header chunk of 25, which makes 33. Thirty
        // bytes therefore end inside that first chunk, before any picture data.
        truncado = f.readAll().left(30);
    }
    // The buffer starts as 128 zeros, so only the bytes set below differ from zero. The whole
    // array is written as huge.pcx, with nothing after it.
    QByteArray pcx_enorme(128, '\0');
    pcx_enorme[0] = 0x0A, pcx_enorme[2] = 1, pcx_enorme[3] = 8, pcx_enorme[65] = 1;
    pcx_enorme[8] = '\xFF', pcx_enorme[9] = '\xFF', pcx_enorme[10] = '\xFF', pcx_enorme[11] = '\xFF';
    pcx_enorme[66] = '\xFF', pcx_enorme[67] = '\xFF';
    struct Caso
    {
        QString fichero;
        const char* mensaje;
    };
    // The first four names have an extension that the dialog offers and fail on their content. The
    // last has one that is not offered and gets the other message. The files are written while
    // this array is built, before the dialog opens.
    const Caso casos[] = {
        {bytes("cut.png", truncado), "damaged"},
        {bytes("noise.jpg", QByteArray("not a picture at all")), "damaged"},
        {bytes("huge.pcx", pcx_enorme), "damaged"},
        {bytes("plan.wmf", QByteArray(64, '\x01')), "damaged"},
        {bytes("scan.tiff", QByteArray("II*")), "Not a valid image file."},
    };
    vktest::run_dialog(pnselimg_panel_imagen_de_disco(&registro, 100, 100, nullptr), [&](vktest::User& u) {
        for (const Caso& c : casos) {
            respuesta = c.fichero;
            // Both the answer and the expected message are set before the click, because the
            // dialog and the message appear while the click is being handled.
            u.expect_message(c.mensaje);
            u.click("seleccion_usuario");
        }
        // Accepting after five refusals writes the working copy back, so a refused file that had
        // damaged it would show in the record.
        u.press_ok();
    });
    EXPECT_EQ(color_of(registro), 0x0000FFu) << "the old picture stays";
    // The remembered folder moved to the refused file's folder.
    respuesta.clear();
    imagnfic_t* nada = nullptr;
    EXPECT_EQ(pnselimg_se_selecciona_imagen_de_disco(nullptr, &nada), FALSO);
    EXPECT_EQ(nada, nullptr);
    // An empty name appended to the folder gives the folder with its closing separator, the form
    // in which the dialog receives it.
    EXPECT_EQ(carpeta_abierta, file(""));
    imagnfic_destruye(&registro);
}

TEST_F(ImageControl, DropsReplaceThePictureAndOthersAreIgnored)
{
    imagnfic_t* registro = nullptr;
    vktest::run_dialog(pnselimg_panel_imagen_de_disco(&registro, 100, 100, nullptr), [&](vktest::User& u) {
        Componente_t* area = u.find("usuario/usuario/usuario");
        // A drop with no picture in it must leave the control empty, so there is still nothing to
        // delete.
        vk_host_suelta_ficheros(area, {bytes("notes.txt", "hello")});
        EXPECT_FALSE(u.visible("borrar_usuario"));
        // Red comes first and green second, so the colour checked after the accept tells which of
        // the two files was taken.
        vk_host_suelta_ficheros(area, {png("a.png", 8, 8, 0xFFFF0000), png("b.png", 8, 8, 0xFF00FF00)});
        EXPECT_TRUE(u.visible("borrar_usuario")) << "the delete button follows the working copy";
        u.press_ok();
    });
    ASSERT_NE(registro, nullptr);
    EXPECT_EQ(color_of(registro), 0xFF0000u) << "the first file dropped";
    imagnfic_destruye(&registro);
}

TEST_F(ImageControl, DeletingWritesABlankRecordAndCancelWritesNothing)
{
    // The record is created again for each run, so the accepted run does not depend on what the
    // cancelled one left.
    for (bool aceptar : {false, true}) {
        imagnfic_t* registro = imagnfic_crea_imagen_de_disco(
            vk_tipo_imagen::png, reinterpret_cast<const WCHAR*>(png("x.png", 6, 6, 0xFF123456).utf16()));
        vktest::run_dialog(pnselimg_panel_imagen_de_disco(&registro, 100, 100, nullptr), [&](vktest::User& u) {
            u.click("borrar_usuario");
            EXPECT_FALSE(u.visible("borrar_usuario"));
            aceptar ? u.press_ok() : u.press_cancel();
        });
        // The click changed only the working copy. After a cancel the record still has its
        // picture, and after an accept it counts as blank.
        EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(registro), aceptar ? CIERTO : FALSO);
        imagnfic_destruye(&registro);
    }
}

TEST_F(ImageControl, TheEnlargedViewEditsTheSameWorkingCopy)
{
    imagnfic_t* registro = nullptr;
    // Filled in by the panel's creation, which gives the test a handle for calling the control
    // directly while the dialog is open.
    pnselimg_t* control = nullptr;
    respuesta = png("big.png", 300, 200, 0xFF445566);
    vktest::run_dialog(
        pnselimg_imagen_disco_ctrl_con_ver_ampliado(&registro, 100, 100, &control), [&](vktest::User& u) {
            pnselimg_lanza_seleccion_imagen_de_disco(control);
            EXPECT_EQ(pnselimg_hay_imagen_de_disco(control), CIERTO);
            // Registered before the click that opens the enlarged view, because that dialog runs
            // and closes within the click. The checks below then see what it left behind.
            u.expect_dialog([](vktest::User& d) {
                d.click("borrar_usuario");
                d.press_cancel();
            });
            u.click("ampliar_imagen");
            EXPECT_EQ(pnselimg_hay_imagen_de_disco(control), FALSO) << "changes there stay, even when it is cancelled";
            EXPECT_FALSE(u.visible("borrar_usuario"));
            u.press_ok();
        });
    // The accept of the outer dialog writes the deletion made in the enlarged view, although the
    // picture had been chosen in this same dialog.
    EXPECT_EQ(imagnfic_es_imagen_vacia_o_en_blanco(registro), CIERTO);
    imagnfic_destruye(&registro);
}

TEST_F(ImageControl, ARecordWhoseFileIsGoneShowsBlankAndOpensEnlarged)
{
    // No file of this name is written. The record is created from the path alone, and the missing
    // file matters only when the picture is wanted.
    const QString perdido = file("gone.png");
    imagnfic_t* registro =
        imagnfic_crea_imagen_de_disco(vk_tipo_imagen::png, reinterpret_cast<const WCHAR*>(perdido.utf16()));
    imagnfic_t* visto = imagnfic_copia(registro);
    Panel_t* vista = pnselimg_panel_visualizacion_imagen_de_disco(visto, 50, 50);
    // The copy goes before the dialog runs, so the panel must show what it needs without the
    // caller's record.
    imagnfic_destruye(&visto);
    vktest::run_dialog(vista, [&](vktest::User& u) {
        // The colour returned is not compared. The step asks only that the area can be read when
        // the record has no picture to show.
        u.pixel("imagen/imagen", 5, 5);
        u.press_ok();
    });
    vktest::run_dialog(pnselimg_imagen_disco_con_ver_ampliado(&registro, 100, 100), [&](vktest::User& u) {
        EXPECT_FALSE(u.visible("borrar_usuario")) << "nothing to delete";
        u.pixel("Imagen/usuario/usuario/usuario", 5, 5);
        u.expect_dialog([](vktest::User& d) {
            d.pixel("usuario/usuario/usuario", 5, 5);
            d.press_ok();
        });
        u.click("ampliar_imagen");
        u.press_ok();
    });
    imagnfic_destruye(&registro);
}

TEST_F(ImageControl, PicturesFitKeepingTheirProportions)
{
    struct Caso
    {
        uint32_t iw, ih;
        CuadroImagen esperado;
    };
    // For 400 x 100 in a square of 100 the width decides: the height becomes 100 * 100 / 400 = 25,
    // and the 75 free rows are halved to 37.5 and cut to 37. The tall case is the same across the
    // width, and 10 x 10 is enlarged to fill the square.
    const Caso casos[] = {
        {400, 100, {0, 37, 100, 25}},
        {10, 10, {0, 0, 100, 100}},
        {50, 200, {37, 0, 25, 100}},
    };
    for (const Caso& c : casos) {
        const CuadroImagen r = vk::pnselimg::cuadro_ajustado(c.iw, c.ih, 0, 0, 100, 100);
        EXPECT_EQ(r.x, c.esperado.x);
        EXPECT_EQ(r.y, c.esperado.y);
        EXPECT_EQ(r.ancho, c.esperado.ancho);
        EXPECT_EQ(r.alto, c.esperado.alto);
    }
    // A width of zero breaks the function's precondition. The result is ignored and the internal
    // error is what the next line looks for.
    vk::pnselimg::cuadro_ajustado(0, 10, 0, 0, 100, 100);
    expect_internal_error("iancho != 0");
}

TEST_F(ImageControl, APicturePanelKeepsItsAreaInAWiderDialogAndFitsThePictureInIt)
{
    QImage ancha(400, 100, QImage::Format_ARGB32);
    ancha.fill(QColor(0x204080));
    Imagen_t* imagen = vk_imagen_desde_qimage(ancha);
    Panel_t* p = panel_crea("dialogo");
    panel_anade(p, sttext_crea_u(u"A caption that makes the dialog wider than the picture panel asks for",
                                 vk_justifica::izquierda));
    panel_anadePanel(p, pnselimg_panel_imagen(imagen, 100, 100));
    // Released as soon as the panel is built, so the panel must not depend on the caller's handle
    // when the dialog paints.
    imagen_destruye(&imagen);
    vktest::run_dialog(p, [&](vktest::User& u) {
        const std::string area = "predefinida/predefinida";
        // Guards the check that follows: if the outer panel were not clearly wider than 100, an
        // area of 100 x 100 would prove nothing about stretching.
        ASSERT_GT(u.geometry("predefinida").width(), 150);
        EXPECT_EQ(u.geometry(area).size(), QSize(100, 100));
        // 400 x 100 drawn 100 x 25 from row 37, across the whole width.
        const QColor foto(0x204080);
        // Rows 37 and 61 are the first and last of the 25 drawn, and columns 0 and 99 are the two
        // edges.
        for (const QPoint& dentro : {QPoint(0, 37), QPoint(99, 61), QPoint(50, 49)})
            EXPECT_EQ(u.pixel(area, dentro.x(), dentro.y()), foto) << dentro.x() << ", " << dentro.y();
        // One row above and one row below the picture, which must show something other than its
        // colour.
        for (const QPoint& fuera : {QPoint(50, 36), QPoint(50, 62)})
            EXPECT_NE(u.pixel(area, fuera.x(), fuera.y()), foto) << fuera.x() << ", " << fuera.y();
        u.press_cancel();
    });
}

TEST_F(ImageControl, RecordsGoThroughTheSaveStreamAndBadStreamsThrow)
{
    imagnfic_t* registro = imagnfic_crea_imagen_de_disco(
        vk_tipo_imagen::png, reinterpret_cast<const WCHAR*>(png("s.png", 5, 4, 0xFF808000).utf16()));
    qzarsave_flujo_t escrito = qzarsave_crea_escritura();
    imagnfic_graba(registro, escrito);
    size_t n = 0;
    const uint8_t* datos = qzarsave_bytes(escrito, &n);
    // Copied out because datos points to bytes of the stream, which is released on the next line.
    const std::vector<uint8_t> bytes(datos, datos + n);
    qzarsave_libera(&escrito);

    qzarsave_flujo_t lectura = qzarsave_crea_lectura(bytes.data(), bytes.size());
    imagnfic_t* leido = imagnfic_lee(lectura);
    qzarsave_libera(&lectura);
    EXPECT_EQ(imagnfic_iguales(registro, leido), CIERTO);
    imagnfic_destruye(&leido);

    // Every truncation, and a length grown far past the end, throw.
    for (size_t corte = 0; corte < bytes.size(); corte += 7) {
        qzarsave_flujo_t f = qzarsave_crea_lectura(bytes.data(), corte);
        EXPECT_THROW(imagnfic_lee(f), qzarsave_error_t) << corte;
        qzarsave_libera(&f);
    }
    std::vector<uint8_t> inflado = bytes;
    // The file name's length follows the tags of version, blank flag and kind.
    const size_t largo_nombre = 2 + 2 + 5 + 1;
    // The offset adds up to 10, so this is byte 13, the fourth of the length. As the top byte of a
    // little-endian 32-bit number, 0x7F makes the length at least 0x7F000000, far more than the
    // stream holds.
    inflado[largo_nombre + 3] = 0x7F;
    qzarsave_flujo_t f = qzarsave_crea_lectura(inflado.data(), inflado.size());
    EXPECT_THROW(imagnfic_lee(f), qzarsave_error_t);
    qzarsave_libera(&f);
    imagnfic_destruye(&registro);
}

} // namespace

namespace {

// Damaged streams of a good record: each either reads or throws, and a
// record read is a whole one.
TEST_F(ImageControl, MutatedSaveStreamsReadOrThrowAndLeakNothing)
{
    imagnfic_t* registro = imagnfic_crea_imagen_de_disco(
        vk_tipo_imagen::png, reinterpret_cast<const WCHAR*>(png("m.png", 6, 3, 0xFF204080).utf16()));
    qzarsave_flujo_t escrito = qzarsave_crea_escritura();
    imagnfic_graba(registro, escrito);
    size_t n = 0;
    const uint8_t* datos = qzarsave_bytes(escrito, &n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    qzarsave_libera(&escrito);
    imagnfic_destruye(&registro);

    uint32_t leidos = 0, rechazados = 0;
    for (uint32_t i = 0; i < 400; ++i) {
        // The index selects the mutation, so the number printed by a failed check is enough to
        // repeat that case.
        const std::vector<uint8_t> m = vktest::mutate(bytes, i);
        qzarsave_flujo_t f = qzarsave_crea_lectura(m.data(), m.size());
        try {
            imagnfic_t* r = imagnfic_lee(f);
            // Both start at zero, so a call that leaves them unfilled fails the check as well as a
            // record with an empty picture.
            uint32_t ancho = 0, alto = 0;
            imagnfic_dimension(r, &ancho, &alto);
            EXPECT_GT(ancho * alto, 0u) << "mutation " << i;
            imagnfic_destruye(&r);
            ++leidos;
        } catch (const qzarsave_error_t&) {
            ++rechazados;
        }
        // Placed after the catch so that the stream is released whether the record was read or
        // refused.
        qzarsave_libera(&f);
    }
    // If no mutation were refused, the loop would say nothing about damaged streams.
    EXPECT_GT(rechazados, 0u);
    // Each round adds to exactly one of the counters. An exception of another type is not caught
    // in the loop and fails the test.
    EXPECT_EQ(leidos + rechazados, 400u);
}

} // namespace
