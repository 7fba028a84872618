// Picture buttons: the framed looks painted by the library, captions, and
// the looks out of range.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"
#include "images/imagbot_interno.h"
#include "resources/icons.h"
#include "support/handler.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

#include <QColor>
#include <QImage>

namespace {

// Puts the gradient setting back after each test, because some tests switch it off and the setting
// outlives the button.
class ImageButtons : public vktest::Fixture
{
protected:
    void TearDown() override
    {
        // Done here and not at the end of a test, so that a test left early by a fatal assertion
        // also restores it.
        pnpaleta_set_gradiente_imagbot(CIERTO);
        vktest::Fixture::TearDown();
    }
};

// Gives a flat picture of a chosen size; the frame widths tested below follow from that size.
Imagen_t* picture(int ancho, int alto, QRgb color = 0x336699)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(imagen);
}

// Loaded as a true icon, because the tests need the ico type and not just a 16 x 16 picture.
Imagen_t* icon16()
{
    return imagen_nousar_carga_recurso(icono_recurso_abrir, 0, "test", "abrir");
}

void cuenta(Evento_t*, int* pulsaciones)
{
    ++*pulsaciones;
}

// QColor::rgb sets the alpha byte to 0xFF, so it is masked off before the comparison with the
// palette's plain colours.
uint32_t rgb(const QColor& c)
{
    return static_cast<uint32_t>(c.rgb()) & 0xFFFFFFu;
}

// The theme colour that the frame is shaded from; it depends on whether the button is pressed.
uint32_t base(qzbool pulsado)
{
    return pnpaleta_color_rgbe_tema_fondo(pulsado == CIERTO ? vk_fondo_boton_imagen::pulsado
                                                            : vk_fondo_boton_imagen::normal);
}

// The colour inside the frame: the base colour for the same state, transformed by the palette with
// 0.8.
uint32_t fill(qzbool pulsado)
{
    return pnpaleta_color_rgbc_tema_transformado(base(pulsado), 0.8);
}

// The frame around the picture button, in pixels, from the left edge.
int frame_of(vktest::User& u)
{
    // Both left edges are taken in the same coordinates, so their difference is the width of the
    // frame on that side.
    return u.geometry("foto/b").left() - u.geometry("foto").left();
}

TEST_F(ImageButtons, FramedLooksSizeTheirFrameFromThePicture)
{
    struct Caso
    {
        const char* que;
        // A function and not a picture, so that each picture is made only when its case runs and
        // goes straight to the button that takes it.
        Imagen_t* (*imagen)();
        const WCHAR* texto;
        qzbool pulsado;
        int marco;
    };
    // The widths are sums. The pressed icon with a caption has 2 rings, 2 more pixels and 1 for
    // the thin frame, which makes 5; the 40 x 40 picture has 3 + 2 = 5.
    const Caso casos[] = {
        {"a 16 x 16 icon is small but not under 16: 2 rings and 2 more", icon16, nullptr, FALSO, 4},
        {"a pressed icon with a caption adds the thin frame", icon16, u"Open", CIERTO, 5},
        {"unpressed, the icon became a bitmap first: no thin frame", icon16, u"Open", FALSO, 4},
        {"150 x 250 is not under 200 both ways: 10 rings", [] { return picture(150, 250); }, nullptr, FALSO, 10},
        {"40 x 40: 3 rings and 2 more", [] { return picture(40, 40); }, nullptr, FALSO, 5},
        {"100 x 100: 4 rings", [] { return picture(100, 100); }, nullptr, FALSO, 4},
    };
    for (const Caso& c : casos) {
        Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen(
            "b", c.imagen(), {.texto = c.texto, .pulsado = c.pulsado, .aspecto = imagbot_aspecto::foto});
        vktest::run_dialog(p, [&](vktest::User& u) {
            EXPECT_EQ(frame_of(u), c.marco) << c.que;
            u.press_ok();
        });
    }
}

TEST_F(ImageButtons, AnUnpressedSmallIconBecomesABitmapAndGetsNoBorderUntilPressed)
{
    for (qzbool pulsado : {FALSO, CIERTO}) {
        Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen(
            "b", icon16(), {.pulsado = pulsado, .aspecto = imagbot_aspecto::foto_gris});
        vktest::run_dialog(p, [&](vktest::User& u) {
            // Only the unpressed button converts the icon, so the type of the picture on show
            // tells which way was taken.
            EXPECT_EQ(imagen_get_tipo(comp_getIcono(u.find("foto/b"))),
                      pulsado == CIERTO ? vk_tipo_imagen::ico : vk_tipo_imagen::bmp);
            // The outermost corner pixel belongs to the bevel if there is one; otherwise the fill
            // reaches it.
            const uint32_t esquina = rgb(u.pixel("foto", 0, 0));
            if (pulsado == CIERTO)
                EXPECT_NE(esquina, fill(pulsado)) << "a pressed button is bevelled";
            else
                EXPECT_EQ(esquina, fill(pulsado)) << "filled, no bevel";
            u.press_ok();
        });
    }
}

TEST_F(ImageButtons, ShadedButtonsGetAThinFrameOnlyAroundSmallPictures)
{
    struct Caso
    {
        int32_t aspecto;
        int lado; // 0: no picture
        int marco;
    };
    // The step lies between 16 and 17 pixels: a side of 16 gives 1, a side of 17 gives 2, and no
    // picture at all counts as small.
    const Caso casos[] = {
        {imagbot_aspecto::boton, 0, 1},
        {imagbot_aspecto::boton, 16, 1},
        {imagbot_aspecto::boton, 17, 2},
        {imagbot_aspecto::boton_seleccionado_en_fondo_blanco, 40, 2},
    };
    for (const Caso& c : casos) {
        Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen("b", c.lado == 0 ? nullptr : picture(c.lado, c.lado),
                                                            {.aspecto = c.aspecto});
        vktest::run_dialog(p, [&](vktest::User& u) {
            // Measured from the top, between the outer capsule and the first component named "b"
            // inside it.
            EXPECT_EQ(u.geometry("b").top() - u.geometry("capsula").top(), c.marco)
                << "look " << c.aspecto << ", side " << c.lado;
            u.press_ok();
        });
    }
}

TEST_F(ImageButtons, TheConvertedIconKeepsItsDarkPixelsAndLosesItsBackground)
{
    // A 16 x 16 PNG-kind icon: transparent all round, one opaque black pixel.
    QImage dibujo(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before the single dot is set.
    dibujo.fill(Qt::transparent);
    dibujo.setPixel(8, 8, 0xFF000000);
    Imagen_t* icono = vk_imagen_desde_qimage(dibujo);
    // The kind is set by hand, so that the button treats the picture as an icon to convert.
    icono->tipo = vk_tipo_imagen::png;
    Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen("b", icono, {.aspecto = imagbot_aspecto::foto});
    vktest::run_dialog(p, [&](vktest::User& u) {
        const QImage mostrada = comp_getIcono(u.find("foto/b"))->imagen;
        // The conversion lays the icon on white and then makes that white transparent, so an empty
        // corner must come out with alpha 0.
        EXPECT_EQ(qAlpha(mostrada.pixel(0, 0)), 0) << "the white it was laid on is transparent";
        EXPECT_EQ(mostrada.pixel(8, 8), 0xFF000000u) << "the drawing stays";
        u.press_ok();
    });
}

TEST_F(ImageButtons, TheBevelRingsShadeFromTheBaseColour)
{
    Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen("b", picture(10, 10),
                                                        {.pulsado = CIERTO, .aspecto = imagbot_aspecto::foto});
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Starts from the theme's panel colour, and the search through the component and its
        // parents is given the chance to replace it.
        uint32_t fondo = pnpaleta_color_rgbe_tema_fondo_panel();
        comp_getColorFondoRecursivamente(u.find("foto"), &fondo);
        // Half way down the left side, away from the corners where the shading of two sides meets.
        const int medio = u.geometry("foto").height() / 2;
        const uint32_t cb = base(CIERTO);
        // The rings are counted from the edge: column 0 is the outer one, column 1 the inner one,
        // and column 2 is already the fill.
        EXPECT_EQ(rgb(u.pixel("foto", 1, medio)), idcolor_color_rgba_modificado(cb, -0.1)) << "innermost ring";
        // With two rings the step is 0.26 / 2 = 0.13. The outer ring takes one step from the base
        // colour and is then mixed with the background at 0.8.
        EXPECT_EQ(rgb(u.pixel("foto", 0, medio)),
                  idcolor_color_rgb_mezcla(fondo, idcolor_color_rgba_modificado(cb, 0.26 / 2 * 1), 0.8))
            << "outer ring, shaded towards the background";
        EXPECT_EQ(rgb(u.pixel("foto", 2, medio)), fill(CIERTO)) << "inside the rings, the fill";
        u.press_ok();
    });
}

TEST_F(ImageButtons, WithoutGradientsTheBorderIsPlainOutlines)
{
    // The setting belongs to the palette and not to one button, so it must be changed before the
    // button is made; TearDown turns it on again.
    pnpaleta_set_gradiente_imagbot(FALSO);
    Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen("b", picture(10, 10),
                                                        {.pulsado = CIERTO, .aspecto = imagbot_aspecto::foto});
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Without shading a corner has the same colour as the sides, so the points (0, 0) and (1,
        // 1) each hit one outline and (2, 2) the fill.
        for (int i : {0, 1})
            EXPECT_EQ(rgb(u.pixel("foto", i, i)), base(CIERTO)) << "outline " << i;
        EXPECT_EQ(rgb(u.pixel("foto", 2, 2)), fill(CIERTO));
        u.press_ok();
    });
}

TEST_F(ImageButtons, TheShadowPhotoIsPaintedOnlyWhilePressed)
{
    pnpaleta_set_gradiente_imagbot(FALSO);
    // The same picture and look in both rounds, so the white face can come only from the pressed
    // state.
    for (qzbool pulsado : {FALSO, CIERTO}) {
        Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen(
            "b", picture(10, 10), {.pulsado = pulsado, .aspecto = imagbot_aspecto::foto_con_sombra});
        vktest::run_dialog(p, [&](vktest::User& u) {
            // On the button's face, inside its edge: the face shows the panel.
            const uint32_t dentro = rgb(u.pixel("foto", 4, 4));
            if (pulsado == CIERTO)
                EXPECT_EQ(dentro, 0xFFFFFFu) << "filled white";
            else
                EXPECT_NE(dentro, 0xFFFFFFu) << "nothing painted";
            u.press_ok();
        });
    }
}

TEST_F(ImageButtons, ACaptionGoesUnderThePictureAndNoCaptionGivesNoWrapper)
{
    for (int32_t aspecto : {imagbot_aspecto::simple, imagbot_aspecto::foto, imagbot_aspecto::boton_xp,
                            imagbot_aspecto::boton, imagbot_aspecto::boton_seleccionado_en_fondo_blanco}) {
        for (const WCHAR* texto : {static_cast<const WCHAR*>(nullptr), u"", u"Beam"}) {
            Panel_t* p =
                vk::imagbot::imagbot_crea_boton_imagen("b", picture(20, 20), {.texto = texto, .aspecto = aspecto});
            const bool con_texto = texto != nullptr && texto[0] != u'\0';
            // The outer component shows which way was taken: "boton" holds picture and caption,
            // while "capsula" holds the button alone. An empty string counts as no caption.
            EXPECT_STREQ(comp_getNombre(panel_getComp(p)), con_texto ? "boton" : "capsula") << aspecto;
            vktest::run_dialog(p, [&](vktest::User& u) {
                if (con_texto) {
                    // The caption is the first child of the text part, not the text of the button
                    // itself.
                    EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(u.find("boton/texto"), 0))), "Beam");
                }
                u.press_ok();
            });
        }
    }
}

TEST_F(ImageButtons, PressesRunTheReceiverOnlyWhileActive)
{
    int pulsaciones = 0;
    // Goes through the looks by number, with the last one included, so a look added before ultimo
    // is tested without a change here.
    for (int32_t aspecto = 0; aspecto <= imagbot_aspecto::ultimo; ++aspecto) {
        for (qzbool activo : {CIERTO, FALSO}) {
            // Set back for each button, so the expected count is 1 or 0 and does not depend on the
            // rounds before.
            pulsaciones = 0;
            int* destino = &pulsaciones;
            Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen("b", picture(20, 20),
                                                                {.texto = u"Beam",
                                                                 .tooltip = u"A beam",
                                                                 .aspecto = aspecto,
                                                                 .receptor = vk::action_receiver<cuenta>(destino),
                                                                 .activo = activo});
            // The shaded looks put the button on a background panel of its name.
            const bool sobre_fondo = aspecto == imagbot_aspecto::boton ||
                                     aspecto == imagbot_aspecto::boton_seleccionado_en_fondo_blanco ||
                                     aspecto == imagbot_aspecto::seleccion_texto;
            // A shaded look not listed above would be looked for as plain "b", and the press would
            // then go to the background panel.
            const std::string boton = sobre_fondo ? "b/b" : "b";
            vktest::run_dialog(p, [&](vktest::User& u) {
                // The click is sent to inactive buttons as well; there the receiver must stay
                // silent, though the tooltip is still set.
                u.click(boton);
                EXPECT_EQ(pulsaciones, activo == CIERTO ? 1 : 0) << "look " << aspecto;
                EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find(boton))), "A beam");
                u.press_ok();
            });
        }
    }
}

TEST_F(ImageButtons, TheRibbonLookIsTickedWhenPressed)
{
    Panel_t* p = vk::imagbot::imagbot_crea_boton_imagen(
        "b", picture(32, 32), {.texto = u"Load", .pulsado = CIERTO, .aspecto = imagbot_aspecto::ribbon});
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_TRUE(u.checked("b"));
        EXPECT_EQ(u.text("b"), "Load");
        // The tick comes from the pulsado given at creation. A checkable button would normally
        // flip on a click, and this one must not.
        u.click("b");
        EXPECT_TRUE(u.checked("b")) << "a press changes nothing shown";
        u.press_ok();
    });
}

TEST_F(ImageButtons, ALookOutOfRangeIsAnInternalError)
{
    // Relies on 9 lying beyond imagbot_aspecto::ultimo; if looks were added up to that number, a
    // larger one would be needed here.
    EXPECT_EQ(vk::imagbot::imagbot_crea_boton_imagen("b", picture(20, 20), {.aspecto = 9}), nullptr);
    expect_internal_error("");
}

} // namespace
