// Pictures in a modeless window of their own: the area's size and scaling,
// the title repeated above a small picture, the cascade, the window's life
// beside its owner, and the button that shows a large picture.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"
#include "support/handler.h"

#include "vormika/modelessimg.h"
#include "vormika/pnbotima.h"
#include "vormika/pnpanel.h"

#include "platform/user32.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class ModelessImage : public vktest::Fixture
{
};

// Alternate columns of black and white, so that smooth reduction shows grey
// where scaling pixel by pixel shows only black or white.
Imagen_t* rayas(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int x = 0; x < ancho; ++x)
        for (int y = 0; y < alto; ++y)
            imagen.setPixel(x, y, x % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF);
    return vk_imagen_desde_qimage(imagen);
}

// Expects exactly one window but cannot use ASSERT, since it returns a value. With several windows
// it reports the failure and returns the last, and with none it returns null.
Dialogo_t* unica_ventana()
{
    const std::vector<Dialogo_t*> ventanas = vk_host_ventanas_modeless();
    EXPECT_EQ(ventanas.size(), 1u);
    return ventanas.empty() ? nullptr : ventanas.back();
}

// Receives the event of a window being closed and counts it, so that a test can tell one
// notification from none or from two.
void cuenta(Evento_t*, int* veces)
{
    ++*veces;
}

/// What opening a window from a button of a running dialog gives.
struct Lanzamiento
{
    const char16_t* titulo = u"Detail";
    int ancho = 10;
    int alto = 10;
    double escala = 1.0;
    qzbool reducida = FALSO;
    // Null means that the window is opened without a cascade counter, as in the tests that do not
    // look at its position.
    uint32_t* contador = nullptr;
    Imagen_t* imagen = nullptr; // what the caller's pointer holds afterwards
    int cerradas = 0;
};

// Runs as the action of the button. The button itself is passed as the owner, which ties the life
// of the window to the dialog that contains it.
void lanza(Evento_t* evento, Lanzamiento* l)
{
    Imagen_t* imagen = rayas(l->ancho, l->alto);
    modelessimg_lanza_dialogo(evtaccion_getComponente(evento), const_cast<char*>("imagen"), l->titulo, &imagen,
                              const_cast<char*>("area"),
                              vk::event_receiver<cuenta>(vk_evento::ventana_cerrada, &l->cerradas), l->escala,
                              l->reducida, 0x00FF00, l->contador);
    // The launch receives the address of the local pointer and may change it. Storing it
    // afterwards lets the test check that the picture was taken over.
    l->imagen = imagen;
}

// The action keeps the pointer l, so the structure must outlive the dialog. The tests declare it
// as a local variable before they run the dialog.
Panel_t* con_boton(Lanzamiento* l)
{
    Panel_t* p = panel_creaConDisposicion("p", dispcaja_creaCajaVertical());
    panel_anade(p, boton_crea_u("abrir", u"Open", vk::action_receiver<lanza>(l)));
    return p;
}

// Looking at red alone is enough, since the three channels are equal in black, white and grey. A
// black and a white column average about 127, well inside the limits, and the green background
// passed by lanza has no red and is not counted.
bool gris(const QColor& c)
{
    return c.red() > 20 && c.red() < 235;
}

TEST_F(ModelessImage, TheAreaIsThePictureScaledAndAtLeast25PixelsEachWay)
{
    struct Caso
    {
        int ancho, alto;
        double escala;
        qzbool reducida;
        int area_ancho, area_alto;
        bool suave;
    };
    // At scale 0.5 a picture of 300 x 40 becomes 150 x 20, and the height is then raised to 25.
    // Likewise 61 x 40 becomes 30.5 x 20, which ends as 31 x 25.
    const Caso casos[] = {
        {10, 10, 1.0, CIERTO, 25, 25, false},  // small pictures are raised to 25
        {300, 40, 0.5, CIERTO, 150, 25, true}, // reduced smoothly when asked
        {300, 40, 0.5, FALSO, 150, 25, false},
        {60, 40, 1.0, CIERTO, 60, 40, false}, // the flag counts only below scale 1
        {61, 40, 0.5, FALSO, 31, 25, false},  // 30.5 rounds up
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto) + " at " + std::to_string(c.escala));
        Lanzamiento l{.ancho = c.ancho, .alto = c.alto, .escala = c.escala, .reducida = c.reducida};
        vktest::run_dialog(con_boton(&l), [&](vktest::User& u) {
            u.click("abrir");
            // The opened window gets a driver of its own, so that names are looked up there and
            // not in the dialog that holds the button.
            vktest::User ventana(unica_ventana());
            ASSERT_TRUE(ventana.visible("area"));
            EXPECT_EQ(ventana.geometry("area").size(), QSize(c.area_ancho, c.area_alto));
            bool hay_gris = false;
            // Goes along the middle row over the full width, because the stripes are vertical and
            // one row crosses them all. A single grey pixel is enough to show smoothing.
            for (int x = 0; x < c.area_ancho; ++x)
                hay_gris = hay_gris || gris(ventana.pixel("area", x, c.area_alto / 2));
            EXPECT_EQ(hay_gris, c.suave);
            u.press_ok();
        });
        EXPECT_EQ(l.imagen, nullptr); // taken over
    }
}

TEST_F(ModelessImage, TheWindowStaysBesideItsDialogHidesWhenClosedAndDiesWithIt)
{
    Lanzamiento l{.titulo = u"A long title for a window that shows a rather wide picture", .ancho = 400};
    vktest::run_dialog(con_boton(&l), [&](vktest::User& u) {
        u.click("abrir");
        Dialogo_t* d = unica_ventana();
        ASSERT_NE(d, nullptr);
        // Still usable after the close below, because closing only hides the window.
        QDialog* w = vk_host_ventana(d);
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->windowTitle().toStdString(), "A long title for a window that shows a rather wide picture");
        // The dialog below goes on while the window is open.
        EXPECT_TRUE(u.enabled("abrir"));
        vktest::User ventana(d);
        ventana.close_window();
        EXPECT_EQ(l.cerradas, 1);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(vk_host_ventanas_modeless().size(), 1u); // hidden, not destroyed
        // The hidden window is not shown again: a second press creates another, so two are listed
        // from here on.
        u.click("abrir");
        EXPECT_EQ(vk_host_ventanas_modeless().size(), 2u);
        u.press_ok();
    });
    // The end of the dialog destroys both windows, the visible one and the hidden one.
    EXPECT_TRUE(vk_host_ventanas_modeless().empty());
}

TEST_F(ModelessImage, TheWindowDiesWithItsOwner)
{
    // The owner is a lone component outside any dialog, so destroying it is the only thing that
    // can end the window here.
    Componente_t* propietario = sttext_creaSimple_u(u"owner");
    Imagen_t* imagen = rayas(30, 30);
    modelessimg_lanza_dialogo(propietario, const_cast<char*>("imagen"), u"Detail", &imagen, const_cast<char*>("area"),
                              nullptr, 1.0, FALSO, VK_NINGUNO, nullptr);
    EXPECT_EQ(imagen, nullptr);
    Dialogo_t* d = unica_ventana();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(vk_host_ventana(d)->isVisible());
    comp_destruye(&propietario);
    EXPECT_TRUE(vk_host_ventanas_modeless().empty());
}

// Destroys the owner while the close event of its window is still being delivered. The pointer is
// passed by address, so the test sees it set to null.
void destruye_propietario(Evento_t*, Componente_t** propietario)
{
    comp_destruye(propietario);
}

TEST_F(ModelessImage, AnOwnerDestroyedWhenItsWindowClosesTakesTheWindowAlong)
{
    Componente_t* propietario = sttext_creaSimple_u(u"owner");
    Imagen_t* imagen = rayas(30, 30);
    modelessimg_lanza_dialogo(propietario, const_cast<char*>("imagen"), u"Detail", &imagen, const_cast<char*>("area"),
                              vk::event_receiver<destruye_propietario>(vk_evento::ventana_cerrada, &propietario), 1.0,
                              FALSO, VK_NINGUNO, nullptr);
    Dialogo_t* d = unica_ventana();
    ASSERT_NE(d, nullptr);
    // Owner and window are both gone when this call returns, so d must not be used after it.
    vktest::User(d).close_window();
    EXPECT_EQ(propietario, nullptr);
    EXPECT_TRUE(vk_host_ventanas_modeless().empty());
    // Carries out the deletions left to deleteLater now, so that an error in one of them appears
    // in this test and not in a later one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ModelessImage, CascadedWindowsStepByATitleBarAndFrameAndTheCounterWraps)
{
    struct Caso
    {
        uint32_t contador, pasos, despues;
    };
    // The window is placed one step beyond the counter's value, and the counter then advances.
    // From 5 it moves 6 steps and leaves 6; from 14 it moves 15 steps and goes back to 0.
    for (const Caso c : {Caso{0, 1, 1}, Caso{5, 6, 6}, Caso{14, 15, 0}}) {
        SCOPED_TRACE(c.contador);
        uint32_t contador = c.contador;
        Lanzamiento l{.contador = &contador};
        vktest::run_dialog(con_boton(&l), [&](vktest::User& u) {
            u.click("abrir");
            QDialog* padre = vk_host_ventana(u.dialog());
            const uintptr_t handle = dialogo_obtenerHandleDeVentana(u.dialog());
            // The frame and title heights depend on the kind of window, so the expected step is
            // worked out from the styles of the parent dialog and not from fixed numbers.
            const int marco = GetSystemMetrics((GetWindowLongA(handle, GWL_STYLE) & WS_THICKFRAME) != 0
                                                   ? vk_metrica::marco_redimensionable
                                                   : vk_metrica::marco_dialogo);
            const int titulo = GetSystemMetrics((GetWindowLongA(handle, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0
                                                    ? vk_metrica::alto_titulo_pequeno
                                                    : vk_metrica::alto_titulo);
            // With a step of zero the positions would match without any cascade, so the test stops
            // here in that case.
            ASSERT_GT(titulo + marco, 0);
            const int paso = static_cast<int>(c.pasos) * (titulo + marco);
            QDialog* w = vk_host_ventana(unica_ventana());
            // Compares the outer corners, frames included. The shift is the same to the right and
            // downwards.
            EXPECT_EQ(w->frameGeometry().topLeft(), padre->frameGeometry().topLeft() + QPoint(paso, paso));
            u.press_ok();
        });
        EXPECT_EQ(contador, c.despues);
    }
}

TEST_F(ModelessImage, TheWindowOfALargePictureStaysWithinTheDesktop)
{
    // Replaces the desktop size with a small one, so that a picture of 1000 x 800 exceeds it both
    // ways whatever screen the test runs on.
    toolkit_set_escritorio_prueba(300, 200);
    Lanzamiento l{.ancho = 1000, .alto = 800};
    vktest::run_dialog(con_boton(&l), [&](vktest::User& u) {
        u.click("abrir");
        const QSize tamanyo = vk_host_ventana(unica_ventana())->size();
        EXPECT_LE(tamanyo.width(), 300);
        EXPECT_LE(tamanyo.height(), 200);
        u.press_ok();
    });
    // Puts the setting back to 0, 0, so that the small desktop does not reach the tests that
    // follow.
    toolkit_set_escritorio_prueba(0, 0);
}

TEST_F(ModelessImage, ATitleTheWindowWouldCutIsRepeatedAboveThePicture)
{
    // A picture 40 pixels wide gives a window too narrow for this title, so the text must appear
    // inside it as well.
    Lanzamiento largo{.titulo = u"Section of the retaining wall at the second joint, seen from the north", .ancho = 40};
    vktest::run_dialog(con_boton(&largo), [&](vktest::User& u) {
        u.click("abrir");
        vktest::User ventana(unica_ventana());
        ASSERT_NE(ventana.try_find("sttext"), nullptr);
        EXPECT_EQ(ventana.text("sttext"), "Section of the retaining wall at the second joint, seen from the north");
        // The repeated title has a maximum width of 200 pixels, so a long text does not stretch
        // the window to its full length.
        EXPECT_EQ(sttext_getAnchoMaximoPixels(sttext_getStText(ventana.find("sttext"))), 200u);
        EXPECT_LT(ventana.geometry("sttext").bottom(), ventana.geometry("area").top());
        u.press_ok();
    });
    // Here the title is short and the picture wide, so the window has room for it and no text is
    // added.
    Lanzamiento corto{.titulo = u"Joint", .ancho = 400};
    vktest::run_dialog(con_boton(&corto), [&](vktest::User& u) {
        u.click("abrir");
        vktest::User ventana(unica_ventana());
        EXPECT_EQ(ventana.try_find("sttext"), nullptr);
        u.press_ok();
    });
}

TEST_F(ModelessImage, ThePanelAloneShowsThePictureAtItsSizeOnItsBackground)
{
    QImage pequena(8, 8, QImage::Format_RGB32);
    pequena.fill(0xFF0000FF);
    Imagen_t* imagen = vk_imagen_desde_qimage(pequena);
    // The panel takes over the picture and sets the caller's pointer to null. It opens no window,
    // so the test shows it in an ordinary dialog.
    Panel_t* panel =
        modelessimg_panel_mostrar_imagen(const_cast<char*>("solo"), &imagen, const_cast<char*>("area"), 0xFF0000);
    EXPECT_EQ(imagen, nullptr);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        // An 8-pixel picture on a 25-pixel area: the picture fills the area.
        EXPECT_EQ(u.geometry("area").size(), QSize(25, 25));
        EXPECT_EQ(u.pixel("area", 12, 12), QColor(0, 0, 255));
        u.press_ok();
    });
}

TEST_F(ModelessImage, TheLargeImageButtonShowsItsPictureEveryTimeItIsPressed)
{
    const WCHAR titulo[] = u"Steel section";
    // Both pictures are handed over in the call and the test keeps no pointer to release: the
    // small one is for the button, the large one for the dialog it opens.
    Panel_t* panel = pnpanel_panel_boton_imagen_abre_imagen_grande_u(const_cast<char*>("grande"), rayas(16, 16),
                                                                     u"Show it larger", rayas(120, 80), titulo);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_EQ(u.widget("abreImagenGrande")->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(u.widget("abreImagenGrande")->toolTip().toStdString(), "Show it larger");
        EXPECT_GE(u.geometry("abreImagenGrande").width(), 16);
        // Pressed twice because the panel must still have the large picture after the first dialog
        // has closed. If that dialog used it up, the second press would have nothing to show.
        for (int vez = 0; vez < 2; ++vez) {
            u.expect_dialog([](vktest::User& d) {
                EXPECT_EQ(vk_host_ventana(d.dialog())->windowTitle().toStdString(), "Steel section");
                uint32_t ancho = 0, alto = 0;
                // The area in the dialog holds the picture at its full 120 x 80, not the 16 x 16
                // one of the button.
                imagen_getDimension(areaimg_getImagen(d.find("detalle/detalle")), &ancho, &alto);
                EXPECT_EQ(ancho, 120u);
                EXPECT_EQ(alto, 80u);
                d.press_cancel();
            });
            u.click("abreImagenGrande");
        }
        u.press_ok();
    });
}

TEST_F(ModelessImage, TheLargeImageButtonIsTheSizeOfItsIconInAWidePanel)
{
    Panel_t* p = panel_crea("ancho");
    // This caption is there only to widen the panel, which gives the button room it must not take.
    panel_anade(p, sttext_crea_u(u"A caption much wider than the button's icon", vk_justifica::izquierda));
    panel_anadePanel(p, pnpanel_panel_boton_imagen_abre_imagen_grande_u(const_cast<char*>("grande"), rayas(24, 16),
                                                                        u"Show it larger", rayas(120, 80), u"Section"));
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Confirms that the panel is really much wider than the icon; otherwise the size check
        // below would pass without showing anything.
        ASSERT_GT(u.geometry("ancho").width(), 100);
        // The button measures exactly the 24 x 16 of its icon, with no margin added and no
        // stretching to the panel's width.
        EXPECT_EQ(u.geometry("abreImagenGrande").size(), QSize(24, 16));
        u.press_cancel();
    });
}

} // namespace
