// The adjustments of a row that a person sees, each through its own export,
// wide and narrow: bold title or units, a subtitle, tooltips, and additional
// buttons that run their callback when pressed.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class RowAdjustmentExports : public vktest::Fixture
{
};

QLabel* rotulo(QWidget* raiz, const QString& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed() == texto)
            return l;
    return nullptr;
}

int pulsaciones = 0;
void pulsado(Dialogo_t*)
{
    ++pulsaciones;
}

struct Caso
{
    const char* nombre;
    std::function<void(i_edit_t*)> ajusta;
    std::function<void(vktest::User&, QWidget*)> comprueba;
};

TEST_F(RowAdjustmentExports, EachAdjustmentShowsOnTheRow)
{
    const auto negrita = [](const char* texto, bool esperado) {
        return [texto, esperado](vktest::User&, QWidget* forma) {
            QLabel* l = rotulo(forma, QString::fromUtf8(texto));
            ASSERT_NE(l, nullptr) << texto;
            EXPECT_EQ(l->font().bold(), esperado) << texto;
        };
    };
    const auto boton_que_pulsa = [](const char* texto, const char* tooltip) {
        return [texto, tooltip](vktest::User& u, QWidget*) {
            auto* b = qobject_cast<QAbstractButton*>(u.widget("bot_adi"));
            ASSERT_NE(b, nullptr);
            if (texto != nullptr) {
                EXPECT_EQ(b->text().toStdString(), texto);
            }
            EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("bot_adi"))), tooltip);
            const int antes = pulsaciones;
            u.click("bot_adi");
            EXPECT_EQ(pulsaciones, antes + 1) << "the button runs its callback";
        };
    };
    const std::vector<Caso> casos = {
        {"sin ajuste", [](i_edit_t*) {},
         [&](vktest::User& u, QWidget* f) {
             negrita("Luz", false)(u, f);
             negrita("m", false)(u, f);
         }},
        {"en_negrita_titulo", pnpanel_ed_set_en_negrita_titulo, negrita("Luz", true)},
        {"en_negrita_unidades", pnpanel_ed_set_en_negrita_unidades, negrita("m", true)},
        {"subtitulo", [](i_edit_t* e) { pnpanel_ed_set_subtitulo(e, "Entre ejes", CIERTO); },
         negrita("Entre ejes", true)},
        {"subtitulo_u", [](i_edit_t* e) { pnpanel_ed_set_subtitulo_u(e, u"Entre ejes", FALSO); },
         negrita("Entre ejes", false)},
        {"tooltip_titulo", [](i_edit_t* e) { pnpanel_ed_set_tooltip_titulo(e, u"Distancia libre"); },
         [](vktest::User&, QWidget* f) {
             QLabel* l = rotulo(f, QStringLiteral("Luz"));
             ASSERT_NE(l, nullptr);
             EXPECT_EQ(vktest::utf8(comp_getToolTip_u(vk_host_comp_de_widget(l))), "Distancia libre");
         }},
        {"tooltip", [](i_edit_t* e) { pnpanel_ed_set_tooltip(e, u"Entre caras"); },
         [](vktest::User& u, QWidget*) { EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("luz"))), "Entre caras"); }},
        {"boton_adicional_edit",
         [](i_edit_t* e) {
             pnpanel_ed_set_boton_adicional_edit(e, nullptr, "Medir", "Mide la luz", vk::callback<pulsado>(nullptr),
                                                 nullptr);
         },
         boton_que_pulsa("Medir", "Mide la luz")},
        {"boton_adicional_importacion_edit",
         [](i_edit_t* e) {
             pnpanel_ed_set_boton_adicional_importacion_edit(e, "Importar", vk::callback<pulsado>(nullptr), nullptr);
         },
         boton_que_pulsa(nullptr, "Importar")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        double luz = 4.0;
        i_edit_t* fila = pnpanel_ed_double_sinconv_u("luz", u"Luz", &luz, 0, 50, u"m", 0.1, nullptr);
        c.ajusta(fila);
        uint32_t otro = 0;
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", fila, pnpanel_ed_ulong_u("otro", u"Otro", &otro, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            c.comprueba(u, u.widget("forma"));
            u.press_cancel();
        });
    }
}

TEST_F(RowAdjustmentExports, AFreeStandingAdditionalButtonRunsItsCallback)
{
    Componente_t* boton = nullptr;
    Panel_t* panel =
        pnpanel_panel_boton_adicional_ed(nullptr, u"Medir", u"Mide la luz", vk::callback<pulsado>(nullptr), &boton);
    ASSERT_NE(boton, nullptr);
    const int antes = pulsaciones;
    vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_EQ(u.text("bot_adi"), "Medir");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(boton)), "Mide la luz");
        u.click("bot_adi");
        u.press_cancel();
    });
    EXPECT_EQ(pulsaciones, antes + 1);
}

} // namespace
