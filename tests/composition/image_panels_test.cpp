// Image panels and filler panels, as a person sees them.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace {

using vktest::run_dialog;
using vktest::User;

// Both colours carry a full alpha byte because QColor::rgb() gives an opaque value, and the tests
// compare against that.
constexpr QRgb blanco = 0xFFFFFFFF;
constexpr QRgb rojo = 0xFFD02020;
constexpr int lado = 12;

// A white picture with a red square in its middle, as pictures with a plain
// background usually are.
Imagen_t* imagen_de_prueba()
{
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(blanco);
    // The square covers 4 to 7 in both directions and leaves four white pixels on each side. The
    // tests rely on this: point (5, 5) must be red, and corner (0, 0) belongs to the white
    // background.
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            imagen.setPixel(x, y, rojo);
    return vk_imagen_desde_qimage(imagen);
}

// What the dialog shows at a point of a component, background included.
QColor en_pantalla(const User& user, const std::string& path, int x, int y)
{
    // The whole window is grabbed, not the component alone, so that whatever is painted behind a
    // transparent picture is in the image too. The point is therefore moved into window
    // coordinates first. It indexes the image directly, which matches at a device pixel ratio of
    // 1.
    QWidget* w = user.widget(path);
    const QPoint punto = w->mapTo(w->window(), QPoint(x, y));
    return w->window()->grab().toImage().pixelColor(punto);
}

// The same at a point of the picture, which an area shows centred.
QColor en_imagen(const User& user, const std::string& path, int x, int y)
{
    // Half of the spare room goes before the picture. In an area 14 high, (14 - 12) / 2 = 1, so
    // row 0 of the picture is row 1 of the area, just inside a border of one pixel.
    const QSize area = user.geometry(path).size();
    return en_pantalla(user, path, (area.width() - lado) / 2 + x, (area.height() - lado) / 2 + y);
}

QRgb rgb(uint32_t color)
{
    // Palette and theme colours come as 0xRRGGBB, so 0x3366CC has to become 0xFF3366CC before it
    // can equal a grabbed pixel.
    return 0xFF000000u | color;
}

// Dark mode, language and desktop size are set through calls that take no object, so they outlive
// a test. They are put back here, which also happens when a test body stops early at a failed
// assertion, and before the base fixture closes down.
class ImagePanels : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        pnpaleta_set_dark_mode(FALSO);
        msidioma_set_idioma(vk_idioma::ingles);
        toolkit_set_escritorio_prueba(0, 0);
        vktest::Fixture::TearDown();
    }
};

TEST_F(ImagePanels, ATransparentPictureShowsWhatLiesBehindIt)
{
    struct Caso
    {
        bool oscuro;
        bool transparente;
    };
    // The mode is set before the picture and its panel are made, so that building and painting
    // both happen under it. Each round makes its own picture, since the panel takes the previous
    // one.
    for (const Caso c : {Caso{false, false}, Caso{false, true}, Caso{true, false}, Caso{true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.oscuro ? "dark" : "light") << (c.transparente ? ", transparent" : ""));
        pnpaleta_set_dark_mode(c.oscuro ? CIERTO : FALSO);
        Imagen_t* imagen = imagen_de_prueba();
        Panel_t* panel = c.transparente ? pnpanel_panel_imagen_transparente(imagen) : pnpanel_panel_imagen(imagen);
        Panel_t* fondo = pnpanel_encapsula_panel_pegado(panel);
        // A colour found nowhere in the picture, so a corner pixel that shows it can only come
        // from the panel behind.
        comp_setColorFondo(panel_getComp(fondo), 0x3366CC);
        run_dialog(fondo, [&](User& user) {
            EXPECT_EQ(user.geometry("imagen").height(), lado);
            EXPECT_EQ(en_imagen(user, "imagen", 5, 5).rgb(), rojo);
            // The corner is white in the picture itself. An opaque panel keeps it white, a
            // transparent one shows 0x3366CC in light mode, and in dark mode it shows the
            // palette's dark panel colour instead of the panel behind. The red centre stays red in
            // all four cases.
            const QRgb esquina = en_imagen(user, "imagen", 0, 0).rgb();
            if (!c.transparente)
                EXPECT_EQ(esquina, blanco);
            else if (c.oscuro)
                EXPECT_EQ(esquina, rgb(pnpaleta_color_rgb(vk_color::panel_oscuro)));
            else
                EXPECT_EQ(esquina, rgb(0x3366CC)) << "the panel behind shows through";
            user.press_cancel();
        });
    }
}

TEST_F(ImagePanels, SunkenPicturesHaveABorderAndTooltipsAreCopied)
{
    std::u16string consejo = u"Sección tipo";
    Panel_t* hundida = pnpanel_panel_imagen_hundida(imagen_de_prueba());
    Panel_t* con_consejo = pnpanel_panel_imagen_con_tooltip_u(imagen_de_prueba(), consejo.c_str());
    // The new text is shorter than the old, so it overwrites the same buffer the panel was given.
    // A panel that had kept the pointer would show "changed" as its tooltip.
    consejo.assign(u"changed");
    run_dialog(pnpanel_crea_en_horizontal_2("fila", hundida, con_consejo, 0), [&](User& user) {
        EXPECT_EQ(user.geometry("fila/capsula/imagen").height(), lado + 2) << "a border of one pixel";
        // Point (0, 0) is read in two ways: counted from the picture it is white, counted from the
        // area it falls on the border around the picture.
        EXPECT_EQ(en_imagen(user, "fila/capsula/imagen", 0, 0).rgb(), blanco);
        EXPECT_NE(en_pantalla(user, "fila/capsula/imagen", 0, 0).rgb(), blanco) << "the border";
        // The second picture is reached by position, as the first child of the row's second child,
        // and not by a path of names.
        Componente_t* segunda = comp_getHijo(comp_getHijo(user.find("fila"), 1), 0);
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(segunda)), "Sección tipo");
        user.press_cancel();
    });
}

TEST_F(ImagePanels, APictureBesideItsTextAndAWizardPage)
{
    Panel_t* con_texto = pnpanel_panel_imagen_con_texto(imagen_de_prueba(), "Sección en I");
    Panel_t* datos = pnpanel_encapsula(sttext_crea_u(u"Paso 1", vk_justifica::izquierda), vk_alinea::izquierda);
    Panel_t* asistente = pnpanel_panel_asistente("paso", imagen_de_prueba(), datos);
    run_dialog(pnpanel_crea_en_vertical_2("todo", con_texto, asistente, 0), [&](User& user) {
        EXPECT_EQ(user.text("imagen_con_texto/sttext"), "Sección en I");
        const QRect imagen = user.geometry("imagen_con_texto/imagen");
        const QRect texto = user.geometry("imagen_con_texto/sttext");
        EXPECT_LE(imagen.right(), texto.left());
        EXPECT_EQ(imagen.top(), user.geometry("imagen_con_texto").top()) << "the picture keeps to the top";
        Componente_t* exterior = user.find("paso");
        // The wizard page is a panel within a panel, both named "paso": child 0 stands beside the
        // inner panel, which is child 1 and holds the data. Hence the doubled name in the path to
        // the text.
        ASSERT_EQ(comp_getNumHijos(exterior), 2u);
        EXPECT_STREQ(comp_getNombre(comp_getHijo(exterior, 1)), "paso");
        EXPECT_LT(user.geometry("paso/imagen").right(), user.geometry("paso/paso/sttext").left());
        user.press_cancel();
    });
    // Without a data panel the inner panel is still made and merely stays empty. This page is
    // never shown in a dialog, so the test destroys it itself.
    Panel_t* solo = pnpanel_panel_asistente("solo", imagen_de_prueba(), nullptr);
    EXPECT_EQ(comp_getNumHijos(comp_getHijo(panel_getComp(solo), 1)), 0u) << "no panel, nothing added";
    Componente_t* c = panel_getComp(solo);
    comp_destruye(&c);
}

TEST_F(ImagePanels, ADataPanelBesideAPicture)
{
    struct Caso
    {
        bool crece;
        qzbool con_marco;
    };
    for (const Caso c : {Caso{false, FALSO}, Caso{true, FALSO}, Caso{true, CIERTO}}) {
        SCOPED_TRACE(testing::Message() << (c.crece ? "growing" : "fixed") << (c.con_marco ? ", framed" : ""));
        Panel_t* datos =
            c.crece ? pnpanel_encapsula_panel_en_bordes(
                          pnpanel_encapsula_comp_en_bordes(sttext_crea_u(u"Perfil", vk_justifica::izquierda)))
                    : pnpanel_encapsula(sttext_crea_u(u"Perfil", vk_justifica::izquierda), vk_alinea::izquierda);
        if (c.crece)
            panel_estableceDimensiones(datos, VK_NINGUNO, VK_NINGUNO);
        Panel_t* panel = pnpanel_panel_imagen_y_datos(imagen_de_prueba(), datos, "Sección", c.con_marco);
        // The data panel decides the shape of the result: if it cannot be resized, the root is a
        // "capsula" around "img_y_dat", otherwise "img_y_dat" is the root itself. Its state is
        // read after the call, while the new panel still holds it.
        const bool envuelto = panel_esRedimensionable(datos) == FALSO;
        EXPECT_STREQ(comp_getNombre(panel_getComp(panel)), envuelto ? "capsula" : "img_y_dat");
        run_dialog(panel, [&](User& user) {
            EXPECT_EQ(user.geometry("img_y_dat").topLeft(), QPoint(0, 0)) << "no outer margin from the dialog";
            const QRect imagen = user.geometry("img_y_dat/imagen");
            const QRect texto = user.geometry("img_y_dat/sttext");
            EXPECT_LT(imagen.right(), texto.left());
            // With a frame the picture starts four pixels below the top of the panel, without one
            // it starts level with it.
            EXPECT_EQ(imagen.top(), user.geometry("img_y_dat").top() + (c.con_marco ? 4 : 0));
            EXPECT_EQ(vktest::utf8(comp_getToolTip_u(user.find("img_y_dat/imagen"))), "Sección");
            if (c.con_marco) {
                const QRect celda = user.geometry("img_y_dat/capsula");
                // The sample is taken in the bottom row of the framed cell, one pixel in from the
                // left, away from the text, and must have the group panel's background colour.
                EXPECT_EQ(en_pantalla(user, "img_y_dat/capsula", 1, celda.height() - 1).rgb(),
                          rgb(pnpaleta_color_rgbe_tema_fondo_grupanel(nullptr, 0, 0)));
            }
            user.press_cancel();
        });
    }
}

TEST_F(ImagePanels, APictureWithoutItsDataPanelIsReportedAndFreed)
{
    // The count takes in every widget of the application, so a picture panel left alive by the
    // refused call would raise it.
    const auto antes = QApplication::allWidgets().size();
    EXPECT_EQ(pnpanel_panel_imagen_y_datos_u(imagen_de_prueba(), nullptr, u"Sección", FALSO), nullptr);
    expect_internal_error("(panel_datos) != NULL");
    EXPECT_EQ(QApplication::allWidgets().size(), antes) << "no picture panel left behind";
}

TEST_F(ImagePanels, FillerPanelsTakeTheirRoom)
{
    // The desktop size has to be set before the maximised panel is built, because that panel takes
    // its size from it: 200 high exactly, and at least 300 wide.
    toolkit_set_escritorio_prueba(300, 200);
    Panel_t* vacio = pnpanel_panel_fondo_vacio();
    Panel_t* maximo = pnpanel_panel_fondo_vacio_con_tamano_maximizado();
    Panel_t* barra = pnpanel_panel_simula_barra_botones_vacio();
    Panel_t* todo = pnpanel_crea_en_vertical_3("todo", vacio, maximo, barra, 0);
    run_dialog(todo, [&](User& user) {
        EXPECT_EQ(user.geometry("todo/vacio").height(), 100);
        EXPECT_EQ(en_pantalla(user, "todo/vacio", 50, 50).rgb(),
                  rgb(pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::panel_vacio)));
        EXPECT_EQ(comp_getHijo(user.find("todo"), 1), panel_getComp(maximo));
        uint32_t ancho = 0;
        uint32_t alto = 0;
        comp_getDimension(panel_getComp(maximo), &ancho, &alto);
        EXPECT_EQ(alto, 200u);
        EXPECT_GE(ancho, 300u);
        comp_getDimension(panel_getComp(barra), nullptr, &alto);
        // The height is made of one size of 20, two of 1 and two fixed pixels. Were
        // pnpaleta_tamano to return its argument unchanged, that would be 20 + 2 + 2 = 24.
        EXPECT_EQ(alto, pnpaleta_tamano(20) + 2u * pnpaleta_tamano(1) + 2u);
        user.press_cancel();
    });
    // A width of 70000 is above 0xFFFF, which is 65535, so an internal error is reported. A panel
    // comes back all the same and has to be destroyed here.
    Panel_t* demasiado = pnpanel_panel_fondo_vacio_con_tamanyo(70000, 10);
    expect_internal_error("0xFFFF");
    Componente_t* c = panel_getComp(demasiado);
    comp_destruye(&c);
}

TEST_F(ImagePanels, TheNoDataPanelSaysEmptyInTheCurrentLanguage)
{
    struct Caso
    {
        uint32_t idioma;
        const char* texto;
    };
    for (const Caso caso : {Caso{vk_idioma::ingles, "Empty"}, Caso{vk_idioma::espanol, "Vacío"}}) {
        // The language is chosen before the panel is built, so the text is right whether it is
        // looked up on building or on painting.
        msidioma_set_idioma(caso.idioma);
        Panel_t* panel = pnpanel_encapsula_panel_en_bordes(pnpanel_panel_sin_datos());
        panel_estableceDimensiones(panel, 200, 120);
        run_dialog(panel, [&](User& user) {
            EXPECT_EQ(user.text("sttext"), caso.texto);
            const QRect fuera = user.geometry("capsula");
            const QRect dentro = user.geometry("sttext");
            // The outer size must be exact, while the centres may differ by one pixel, because
            // QRect::center() rounds: a span of 200 pixels from 0 has its centre at 99.
            EXPECT_EQ(fuera.size(), QSize(200, 120)) << "it fills its room";
            EXPECT_NEAR(dentro.center().x(), fuera.center().x(), 1) << "and centres the text";
            EXPECT_NEAR(dentro.center().y(), fuera.center().y(), 1);
            user.press_cancel();
        });
    }
}

} // namespace
