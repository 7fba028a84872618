// Option groups shown as pictures: picture buttons that behave as radios,
// the one button that opens the set in a dialog, the picture beside radios.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/toolkit/imagen_qt.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/rellamo.h"
#include "platform/velkit.h"

#include <QImage>
#include <QWidget>

#include <string>

namespace {

class Pictures : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

constexpr uint32_t none = VK_NINGUNO;
constexpr const char* ulong_name = "ULONG";

Imagen_t* picture(QRgb color, int lado = 24)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(imagen);
}

radiogru_t* picture_group(uint32_t* v, int n, bool first_icon_only = false)
{
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", v, nullptr, nullptr, ulong_name);
    for (int i = 0; i < n; ++i) {
        const std::string name = "op" + std::to_string(i);
        const bool solo_icono = first_icon_only && i == 0;
        radiogru_nousar_anade_u(g, name.c_str(), solo_icono ? picture(0x00FF00, 16) : nullptr, u"Section", nullptr,
                                nullptr, solo_icono ? nullptr : picture(0x102030 * (i + 1)), none, none,
                                static_cast<uint32_t>(i), nullptr, nullptr, nullptr, nullptr, ulong_name);
    }
    return g;
}

/// The path of the pressable button of option i: the names nest, the
/// dynamic panel, the button's panels and the button all carrying the
/// option's name.
std::string press_path(vktest::User& u, int i)
{
    const std::string name = "op" + std::to_string(i);
    const std::string paso = "/" + name;
    std::string path = "capsula/grupo/" + name;
    while (u.try_find(path + paso) != nullptr)
        path += paso;
    return path;
}

/// The picture button shown for option i now.
Componente_t* button(vktest::User& u, int i)
{
    return comp_getHijo(u.find("capsula/grupo/op" + std::to_string(i)), 0);
}

int presses = 0;
void on_press(Dialogo_t* dialogo)
{
    EXPECT_NE(dialogo, nullptr);
    ++presses;
}

TEST_F(Pictures, PictureButtonsActAsRadiosAndRunTheButtonCallbackOnEveryPress)
{
    presses = 0;
    uint32_t v = 1;
    radiogru_t* g = picture_group(&v, 3, true);
    callback_t* cb = vk::callback<on_press>(static_cast<Dialogo_t*>(nullptr));
    radiogru_anade_receptor_boton(g, &cb);
    EXPECT_EQ(cb, nullptr);
    Panel_t* p = radiogru_panel_imagenes_aspecto_foto_con_capas(g, 1, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        // An option without a picture shows its icon on its button.
        EXPECT_NE(u.try_find("capsula/grupo/op0/foto"), nullptr);
        Componente_t* antes = button(u, 1);
        u.click(press_path(u, 2));
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), 2u);
        EXPECT_NE(button(u, 1), antes) << "the released button is made again";
        Componente_t* pulsado = button(u, 2);
        u.click(press_path(u, 2));
        EXPECT_EQ(button(u, 2), pulsado) << "pressing the pressed button changes nothing";
        EXPECT_EQ(presses, 2);
        u.press_ok();
    });
    EXPECT_EQ(v, 2u);
}

TEST_F(Pictures, APressThenCancelLeavesTheVariable)
{
    uint32_t v = 1;
    radiogru_t* g = picture_group(&v, 3);
    vktest::run_dialog(radiogru_panel_imagenes_aspecto_foto_con_capas(g, 1, nullptr), [&](vktest::User& u) {
        u.click(press_path(u, 0));
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), 0u);
        u.press_cancel();
    });
    EXPECT_EQ(v, 1u);
}

TEST_F(Pictures, TheFirstPressWithNothingSelectedIsNoError)
{
    uint32_t v = 1;
    radiogru_t* g = picture_group(&v, 2);
    radiogru_nousar_set_valor_seleccionado(g, 7, ulong_name, FALSO);
    vktest::run_dialog(radiogru_panel_imagenes_aspecto_boton_con_capas(g, 1, nullptr), [&](vktest::User& u) {
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), none);
        // OK with nothing pressed keeps the dialog open.
        u.expect_message("You must select an option.");
        u.press_ok();
        u.click(press_path(u, 1));
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), 1u);
        u.press_ok();
    });
    EXPECT_EQ(v, 1u);
}

TEST_F(Pictures, TheSelectionButtonOpensByItselfWhenNothingIsChosenAndCancelKeepsTheStart)
{
    // Escape before any pick, a pick then OK, a pick then Cancel, a pick then
    // the close control.
    struct Case
    {
        bool pick;
        void (vktest::User::*leave)();
    };
    for (const Case c : {Case{false, &vktest::User::press_escape}, Case{true, &vktest::User::press_ok},
                         Case{true, &vktest::User::press_cancel}, Case{true, &vktest::User::close_window}}) {
        const bool pick = c.pick;
        const bool chosen = pick && c.leave == &vktest::User::press_ok;
        uint32_t v = none;
        radiogru_t* g = picture_group(&v, 3);
        Panel_t* p = radiogru_panel_boton_seleccion_imagen_sin_tamanyo_dado_con_capas_u(g, u"Choose", 0, nullptr);
        // The picking dialog opens as soon as the dialog holding the button
        // does, before that one's own script runs.
        vktest::expect_dialog([&](vktest::User& d) {
            // Columns 0 lay every picture out in one row.
            EXPECT_EQ(d.geometry("botones/0").top(), d.geometry("botones/2").top());
            if (pick) {
                // The dialog of the button is still to run its own script:
                // the press goes straight to the picture, past the driver's
                // wait for that script.
                comp_provocaClickSimulado(d.find("botones/2/2"));
            }
            (d.*c.leave)();
        });
        const auto r = vktest::run_dialog(p, [&](vktest::User& u) {
            EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), chosen ? 2u : 0u);
            EXPECT_EQ(comp_esVisibleCompSinMirarPadres(comp_getHijo(u.find("imagenes"), chosen ? 2 : 0)), CIERTO);
            u.press_ok();
        });
        (void)r;
        vktest::check_no_pending_dialogs("picking");
        EXPECT_EQ(v, chosen ? 2u : 0u);
    }
}

TEST_F(Pictures, WithIconFilesOnlyTheSelectionButtonIsAToolbarButtonThatFollowsTheChoice)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "op0", nullptr, u"First", u"The first", nullptr, pnpanel_icono_ayuda(), none, none, 0,
                            nullptr, nullptr, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "op1", nullptr, u"Second", nullptr, nullptr, pnpanel_icono_ayuda(), none, none, 1,
                            nullptr, nullptr, nullptr, nullptr, ulong_name);
    Panel_t* p = radiogru_panel_boton_seleccion_imagen_con_capas_u(g, u"Choose", 2, nullptr);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("imagenes"), nullptr);
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("img_selec"))), "The first");
        u.expect_dialog([](vktest::User& d) {
            d.click("botones/1/1");
            d.press_ok();
        });
        u.click("img_selec");
        EXPECT_EQ(radiogru_nousar_get_valor_seleccionado_como_ulong(g), 1u);
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("img_selec"))), "Second") << "no tooltip: the text";
        u.press_ok();
    });
    EXPECT_EQ(v, 1u);
}

/// What a person sees of the face of option i's button, beside its caption:
/// the colour of the window at a point just inside its left edge.
QColor face(vktest::User& u, int i)
{
    QWidget* b = u.widget(press_path(u, i));
    if (b == nullptr)
        return {};
    const QPoint p = b->mapTo(b->window(), QPoint(5, b->height() / 2));
    return b->window()->grab().toImage().pixelColor(p);
}

class PicturesInTheme : public Pictures, public ::testing::WithParamInterface<qzbool>
{
protected:
    void TearDown() override
    {
        pnpaleta_set_dark_mode(FALSO);
        Pictures::TearDown();
    }
};

TEST_P(PicturesInTheme, UnpressedTextButtonsShowWhetherTheirOptionPasses)
{
    pnpaleta_set_dark_mode(GetParam());
    uint32_t v = 2;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    const char16_t* textos[] = {u"Fails", u"Passes", u"Chosen"};
    for (uint32_t i = 0; i < 3; ++i) {
        const std::string name = "op" + std::to_string(i);
        radiogru_nousar_anade_u(g, name.c_str(), nullptr, textos[i], nullptr, nullptr, nullptr, none, none, i, nullptr,
                                nullptr, nullptr, nullptr, ulong_name);
        radiogru_set_tipo_cumple_boton(g, i == 0 ? 0 : 1);
    }
    vktest::run_dialog(radiogru_panel_aspecto_seleccion_texto_con_capas(g, 1, nullptr), [&](vktest::User& u) {
        // Neither of the first two is pressed: their faces already tell the
        // failing option (theme colour 38) from the passing one (44).
        const QColor falla = face(u, 0), cumple = face(u, 1);
        EXPECT_GT(falla.red(), falla.green()) << falla.name().toStdString();
        EXPECT_GT(cumple.green(), cumple.red()) << cumple.name().toStdString();
        u.click(press_path(u, 0));
        const QColor pulsada = face(u, 0);
        EXPECT_GT(pulsada.red(), pulsada.green()) << "pressed, it keeps its colour";
        EXPECT_NE(pulsada, falla) << "and looks pressed";
        u.press_cancel();
    });
    EXPECT_EQ(v, 2u);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, PicturesInTheme, ::testing::Values(FALSO, CIERTO));

} // namespace
