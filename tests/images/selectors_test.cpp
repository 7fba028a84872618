// Image selectors, inline and through a dialog, the fixed grids and the
// groups of positioned images.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include "vormika/gruimagen.h"
#include "vormika/imagsel.h"

#include "platform/velkit.h"

#include <QImage>

#include <string>

namespace {

// Runs image selectors and strips of positioned pictures inside dialogs driven by a scripted user,
// then compares what the widgets show with what the caller's variable holds once the dialog has
// ended. The pictures are solid-colour squares made here, so one pixel is enough to recognise one,
// and widgets are found by paths such as botones/3/3. A selector keeps the address of the choice
// variable and writes through it as late as accept, so the variable must outlive the dialog.
// Refused input shows as a null panel plus a recorded internal error, which the test then
// collects.
class Selectors : public vktest::Fixture
{
protected:
    // Plain outlines make the pressed picture easy to tell: only it has a
    // border in the pressed colour.
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        pnpaleta_set_gradiente_imagbot(FALSO);
    }
    void TearDown() override
    {
        // The setting belongs to the palette and not to one dialog, so it is put back here; left
        // off, it would carry over into later tests of the same process.
        pnpaleta_set_gradiente_imagbot(CIERTO);
        vktest::Fixture::TearDown();
    }
};

// The top byte of the colour is alpha in this format: 0x445566 fills with fully transparent pixels
// and 0xFF445566 with opaque ones, so the test that reads the drawn picture back from the screen
// passes the second form.
Imagen_t* picture(QRgb color, int lado = 12)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(imagen);
}

ArrEstructura_imagsel_t entries(uint32_t n)
{
    ArrEstructura_imagsel_t a = arr_CreaPunteroConTipo(0);
    for (uint32_t i = 0; i < n; ++i) {
        const std::u16string texto = u"Section " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        // Up to five entries the colour channels do not run into each other: entry 4 gets 0x102030
        // * 5 = 0x50A0F0, while a sixth would carry from blue into green.
        imagsel_append_imagen_u(a, texto.c_str(), picture(0x102030 * (i + 1)));
    }
    return a;
}

// Looks at the corner pixel because the border is drawn there. This relies on the gradient being
// off, as SetUp leaves it.
bool pressed(vktest::User& u, uint32_t i)
{
    const QColor c = u.pixel("botones/" + std::to_string(i) + "/foto", 0, 0);
    const uint32_t pulsado = pnpaleta_color_rgbe_tema_fondo(vk_fondo_boton_imagen::pulsado);
    // The colour read back carries alpha in its top byte, so the mask leaves only red, green and
    // blue to compare.
    return (static_cast<uint32_t>(c.rgb()) & 0xFFFFFFu) == pulsado;
}

// What the dynamic panel of picture i holds now.
Componente_t* content(vktest::User& u, uint32_t i)
{
    // Callers use this pointer only as an identity: a different address after a press means the
    // panel was rebuilt. It must not be dereferenced later, since the press may have replaced the
    // component.
    return comp_getHijo(u.find("botones/" + std::to_string(i)), 0);
}

TEST_F(Selectors, APressReplacesTwoButtonsAndAcceptWritesThePosition)
{
    uint32_t eleccion = VK_NINGUNO;
    ArrEstructura_imagsel_t a = entries(5);
    Panel_t* p = imagsel_panel(&a, imagsel_modo::en_linea, 3, FALSO, FALSO, &eleccion);
    const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
        for (uint32_t i = 0; i < 5; ++i)
            EXPECT_FALSE(pressed(u, i)) << "no choice shows nothing pressed";
        EXPECT_EQ(u.geometry("botones/3").top(), u.geometry("botones/4").top()) << "five in three columns: two rows";
        EXPECT_GT(u.geometry("botones/3").top(), u.geometry("botones/0").top());
        // The first number names the panel that gets rebuilt and the second the button inside it.
        // Picture 3 is pressed first so that the next press has an old choice to release as well
        // as a new one to mark.
        u.click("botones/3/3");
        EXPECT_TRUE(pressed(u, 3));
        // Taken after the first press, so the comparison below covers the second press alone:
        // panels 1 and 3 must change, and 0, 2 and 4 must stay the same objects.
        Componente_t* antes[5];
        for (uint32_t i = 0; i < 5; ++i)
            antes[i] = content(u, i);
        u.click("botones/1/1");
        EXPECT_TRUE(pressed(u, 1));
        EXPECT_FALSE(pressed(u, 3));
        for (uint32_t i : {0u, 2u, 4u})
            EXPECT_EQ(content(u, i), antes[i]) << "button " << i << " is not rebuilt";
        EXPECT_NE(content(u, 1), antes[1]);
        EXPECT_NE(content(u, 3), antes[3]);
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("botones/1/1"))), "Section B");
        EXPECT_EQ(eleccion, VK_NINGUNO) << "nothing is written before accept";
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(eleccion, 1u);
}

TEST_F(Selectors, CancelLeavesTheChoiceAlone)
{
    uint32_t eleccion = 2;
    ArrEstructura_imagsel_t a = entries(3);
    vktest::run_dialog(imagsel_panel(&a, imagsel_modo::en_linea, 3, CIERTO, FALSO, &eleccion), [&](vktest::User& u) {
        EXPECT_TRUE(pressed(u, 2));
        u.click("botones/0/0");
        u.press_cancel();
    });
    EXPECT_EQ(eleccion, 2u);
}

TEST_F(Selectors, ClosingOnPressEndsTheDialogEvenOnTheChosenPicture)
{
    // The choice starts at 0, so pressing 0 changes nothing and pressing 1 does. Both must end the
    // dialog as accepted, and the script presses no OK: the click alone has to do it.
    for (uint32_t pulsada : {0u, 1u}) {
        uint32_t eleccion = 0;
        ArrEstructura_imagsel_t a = entries(2);
        const auto r = vktest::run_dialog(
            imagsel_panel(&a, imagsel_modo::en_linea, 2, FALSO, CIERTO, &eleccion),
            [&](vktest::User& u) { u.click("botones/" + std::to_string(pulsada) + "/" + std::to_string(pulsada)); });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(eleccion, pulsada);
    }
}

TEST_F(Selectors, TheButtonModeChoosesInADialogAndWritesOnlyOnAccept)
{
    for (bool aceptar : {false, true}) {
        uint32_t eleccion = 0;
        ArrEstructura_imagsel_t a = entries(4);
        const auto r = vktest::run_dialog(
            imagsel_panel(&a, imagsel_modo::boton_y_dialogo, 2, FALSO, FALSO, &eleccion), [&](vktest::User& u) {
                EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("seleccionado"))), "Section A");
                // The script for the inner dialog is registered before the click that opens it. It
                // ends with the press on a picture, without OK, so that press must also close the
                // inner dialog.
                u.expect_dialog([](vktest::User& d) {
                    EXPECT_TRUE(pressed(d, 0));
                    d.click("botones/2/2");
                });
                u.click("seleccionado");
                EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("seleccionado"))), "Section C");
                // Position 2 was chosen, so the icon has the colour of the third entry, 0x102030 *
                // 3 = 0x306090.
                EXPECT_EQ(imagen_getPixel(comp_getIcono(u.find("seleccionado")), 0, 0), 0x102030u * 3);
                EXPECT_EQ(eleccion, 0u);
                u.expect_dialog([](vktest::User& d) {
                    EXPECT_TRUE(pressed(d, 2)) << "the dialog starts from the button's choice";
                    EXPECT_NE(vk_host_boton_cancelar(d.dialog()), nullptr) << "the user may leave it";
                    d.press_escape();
                });
                u.click("seleccionado");
                EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("seleccionado"))), "Section C");
                if (aceptar)
                    u.press_ok();
                else
                    u.press_cancel();
            });
        EXPECT_EQ(r.accepted, aceptar);
        // The inner dialog changes only what the button shows. The caller's variable goes from 0
        // to 2 if the outer dialog is accepted, and stays 0 if it is cancelled.
        EXPECT_EQ(eleccion, aceptar ? 2u : 0u);
    }
}

TEST_F(Selectors, BadShapesAndChoicesAreInternalErrors)
{
    // With three pictures the valid positions are 0 to 2, so 7 finds none in the button mode. The
    // value stays for the later cases, which must fail on their own conditions instead.
    uint32_t eleccion = 7;
    ArrEstructura_imagsel_t a = entries(3);
    EXPECT_EQ(imagsel_panel(&a, imagsel_modo::boton_y_dialogo, 2, FALSO, FALSO, &eleccion), nullptr);
    expect_internal_error("(imagen_seleccionada) != NULL");
    // Each case gets a new array, because the previous one was handed over by address in the
    // refused call; the test frees none of them itself.
    a = entries(3);
    EXPECT_EQ(imagsel_panel(&a, imagsel_modo::en_linea, 0, FALSO, FALSO, &eleccion), nullptr);
    expect_internal_error("columnas > 0");
    a = entries(0);
    EXPECT_EQ(imagsel_panel(&a, imagsel_modo::en_linea, 2, FALSO, FALSO, &eleccion), nullptr);
    expect_internal_error("num_imagenes > 0");
    a = entries(2);
    EXPECT_EQ(imagsel_panel(&a, 2, 2, FALSO, FALSO, &eleccion), nullptr);
    EXPECT_EQ(take_internal_errors().size(), 1u);
    // Without an array the picture handed over is freed, not leaked.
    imagsel_append_imagen_u(nullptr, u"Lost", picture(0xFF112233));
    expect_internal_error("(array) != NULL");
}

// There is no range check, so it may only be asked for 0 to 2. The texts are literals and need no
// freeing.
const char* text_of(uint32_t valor)
{
    static const char* textos[] = {"Left", "Right", "Up"};
    return textos[valor];
}

Imagen_t* picture_of(uint32_t valor)
{
    return picture(0x203040 * (valor + 1));
}

TEST_F(Selectors, FixedGridsTakeTheirValuesInOrder)
{
    uint32_t eleccion = 0;
    Panel_t* p = imagsel_nousar_crea_1x3(&eleccion, imagsel_modo::en_linea, text_of, picture_of, 0, 1, 2);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("botones/2/2"))), "Up");
        u.click("botones/1/1");
        u.press_ok();
    });
    EXPECT_EQ(eleccion, 1u);
    // Each value must equal the number of pictures already added. The first, 0, fits an empty
    // array; the second, 2, arrives when the array holds one, so the grid is refused.
    EXPECT_EQ(imagsel_nousar_crea_1x2(&eleccion, imagsel_modo::en_linea, nullptr, picture_of, 0, 2), nullptr);
    expect_internal_error("valor == arr_NumElemsPunteroST(datos_imagenes, imagsel_t)");
}

TEST_F(Selectors, PositionedImagesShowOneStripPerGroupInNumberOrder)
{
    gruimagen_t* g = gruimagen_crea();
    // Areas are numbered in the order of appending, not by group: picture 1 is alone in group 0,
    // and pictures 0 and 2 share group 1.
    for (uint32_t grupo : {1u, 0u, 1u}) {
        Imagen_t* imagen = picture(0x445566);
        gruimagen_append_imagen_con_dimensiones(g, &imagen, grupo, 20, 10);
        EXPECT_EQ(imagen, nullptr) << "the group takes the picture over";
    }
    EXPECT_EQ(gruimagen_num_imagenes(g), 3u);
    vktest::run_dialog(gruimagen_panel(g), [&](vktest::User& u) {
        EXPECT_LT(u.geometry("imagen_posicionada_1").top(), u.geometry("imagen_posicionada_0").top())
            << "group 0 first";
        EXPECT_EQ(u.geometry("imagen_posicionada_0").top(), u.geometry("imagen_posicionada_2").top());
        EXPECT_LT(u.geometry("imagen_posicionada_0").left(), u.geometry("imagen_posicionada_2").left());
        u.press_ok();
    });
    EXPECT_EQ(gruimagen_num_imagenes(g), 3u) << "the group stays the caller's";
    // Laid out vertically: the groups side by side, each group's pictures stacked.
    EXPECT_EQ(gruimagen_set_disposicion_vertical_imagenes(g), g);
    vktest::run_dialog(gruimagen_panel(g), [&](vktest::User& u) {
        EXPECT_LT(u.geometry("imagen_posicionada_1").left(), u.geometry("imagen_posicionada_0").left())
            << "group 0 first";
        EXPECT_EQ(u.geometry("imagen_posicionada_0").left(), u.geometry("imagen_posicionada_2").left());
        EXPECT_LT(u.geometry("imagen_posicionada_0").top(), u.geometry("imagen_posicionada_2").top());
        u.press_ok();
    });

    gruimagen_t* con_hueco = gruimagen_crea();
    // Group 1 is left without pictures between groups 0 and 2, and that empty group makes the
    // panel fail.
    for (uint32_t grupo : {0u, 2u}) {
        Imagen_t* imagen = picture(0x445566);
        gruimagen_append_imagen_con_dimensiones(con_hueco, &imagen, grupo, 20, 10);
    }
    EXPECT_EQ(gruimagen_panel(con_hueco), nullptr);
    expect_internal_error("num_imagenes > 0");
    gruimagen_destruye(&g);
    gruimagen_destruye(&con_hueco);
    EXPECT_EQ(g, nullptr);
}

TEST_F(Selectors, PositionedImagesAreAreasOfTheirDisplaySizeShowingThePictureAtIt)
{
    // Pictures of 5 pixels, shown at 10, 30 (group 0) and 20 (group 1), in a
    // dialog wider than any strip.
    gruimagen_t* g = gruimagen_crea();
    const uint32_t lados[] = {10, 20, 30};
    const uint32_t grupos[] = {0, 1, 0};
    // Pictures 0 and 2, of 10 and 30 pixels, form group 0, and picture 1, of 20, forms group 1.
    // The widest strip is therefore 40 pixels.
    for (size_t i = 0; i < 3; ++i) {
        Imagen_t* imagen = picture(0xFF445566, 5);
        gruimagen_append_imagen_con_dimensiones(g, &imagen, grupos[i], lados[i], lados[i]);
    }
    Panel_t* p = panel_crea("ancho");
    Componente_t* texto = sttext_crea_u(u"A caption wider than every strip of pictures", vk_justifica::izquierda);
    panel_anade(p, texto);
    panel_anadePanel(p, gruimagen_panel(g));
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Well over the 40 pixels needed, so an area that stretched to fill its row would show up
        // in the size checks below.
        ASSERT_GT(u.geometry("grupo_imagenes").width(), 100);
        for (size_t i = 0; i < 3; ++i) {
            const std::string area = "imagen_posicionada_" + std::to_string(i);
            const int lado = static_cast<int>(lados[i]);
            EXPECT_EQ(u.geometry(area).size(), QSize(lado, lado)) << area;
            // The whole area shows the picture, corner to corner.
            EXPECT_EQ(u.pixel(area, 0, 0), QColor(0x445566)) << area;
            EXPECT_EQ(u.pixel(area, lado - 1, lado - 1), QColor(0x445566)) << area;
        }
        // Group 0 side by side, the smaller one centred on the larger one's row.
        const QRect a = u.geometry("imagen_posicionada_0"), b = u.geometry("imagen_posicionada_2");
        // QRect::right() is the last column inside the rectangle, so one more is the neighbour's
        // first: the two areas touch without a gap.
        EXPECT_EQ(b.left(), a.right() + 1);
        EXPECT_EQ(a.center().y(), b.center().y());
        u.press_cancel();
    });
    gruimagen_destruye(&g);
}

} // namespace
