// Message panels, labels, an image beside a bold text and the bound text area.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "vormika/pnetiqueta.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class MessagePanels : public vktest::Fixture
{
};

TEST_F(MessagePanels, KindsShowTheirBackgroundAndTheFrameComesOff)
{
    struct Caso
    {
        const char* que;
        Panel_t* panel;
        // VK_NINGUNO marks the kinds whose background is not checked.
        uint32_t fondo;
        // The distance expected from the top of the box to the top of the icon, 0 where the frame
        // is left off.
        int marco;
    };
    const int marco = pnpaleta_tamano(vk_tamano::marco_mensaje);
    const Caso casos[] = {
        {"information", pnpanel_panel_info("Información"), VK_NINGUNO, marco},
        {"question", pnpanel_panel_pregunta_u(u"¿Seguro?"), VK_NINGUNO, marco},
        {"warning", pnpanel_panel_advertencia_u(u"Cuidado"), vk_fondo_tema::advertencia, marco},
        {"warning without frame", pnpanel_panel_advertencia_sin_margen_exterior_u(u"Cuidado"),
         vk_fondo_tema::advertencia, 0},
        {"error", pnpanel_panel_error("Error"), vk_fondo_tema::error, marco},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vktest::run_dialog(c.panel, [&](vktest::User& u) {
            // All the kinds name their box "advertencia", information and question included, so
            // one path serves every case.
            const QRect caja = u.geometry("advertencia");
            const QRect icono = u.geometry("advertencia/icono");
            EXPECT_EQ(icono.top() - caja.top(), c.marco);
            EXPECT_EQ(icono.width(), 32);
            if (c.fondo != VK_NINGUNO) {
                // The theme colour has no alpha byte, so the pixel's own is masked off: 0xFFD02020
                // would be compared as 0xD02020.
                EXPECT_EQ(u.pixel("advertencia", 1, 1).rgb() & 0xFFFFFF, pnpaleta_color_rgbe_tema_fondo(c.fondo));
            }
            u.press_cancel();
        });
    }
    // A long message wraps at 70 characters.
    Panel_t* largo = pnpanel_panel_info_u(u"Este mensaje es bastante largo, tanto que no cabe en una sola línea de "
                                          u"setenta caracteres y tiene que partirse.");
    // The message has 111 characters. Broken at 70, the first line ends at "de" and the other 40
    // characters go to a second one, so the text must be at least two character heights tall.
    vktest::run_dialog(largo, [&](vktest::User& u) {
        uint32_t alto = 0;
        toolkit_getDimensionChar(vk_letra::normal, nullptr, &alto);
        EXPECT_GE(u.geometry("advertencia/sttext").height(), static_cast<int>(2 * alto));
        u.press_cancel();
    });
}

TEST_F(MessagePanels, ALabelShowsItsKindsIconBesideAReadOnlyText)
{
    Panel_t* etiqueta = pnetiqueta_panel("Texto de la etiqueta", pnetiqueta_tipo::pregunta, 3, 30);
    vktest::run_dialog(etiqueta, [&](vktest::User& u) {
        // The text area has the same name as the panel around it. The cast gives null for any
        // other kind of widget, so the assertion has to come before the pointer is used.
        auto* area = qobject_cast<QPlainTextEdit*>(u.widget("info/info"));
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isReadOnly());
        EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(area->toPlainText().toStdString(), "Texto de la etiqueta");
        EXPECT_GT(u.geometry("info/icono").width(), 0);
        u.press_cancel();
    });
    // Kind 4 fails the check against the number of icons, so there are at most four kinds, from 0
    // to 3. The call returns null, and the error it reported is then claimed by its text.
    EXPECT_EQ(pnetiqueta_panel_u(u"x", 4, 1, 1), nullptr);
    expect_internal_error("tipo < iconos.size()");
}

TEST_F(MessagePanels, TheBoundAreaWritesOnlyWhatTheUserChanged)
{
    // Line ends of the caller's own survive when the text is left alone.
    WCHAR* intacto = widestr_nousar_copia(u"uno\r\ndos", "test", __LINE__);
    // The test owns both strings, but OK may replace them through the addresses given to the
    // panels. They are therefore freed at the end through the same variables, once the dialog is
    // done.
    WCHAR* cambiado = widestr_nousar_copia(u"viejo", "test", __LINE__);
    Componente_t* area = nullptr;
    Panel_t* a = pnpanel_panel_area_texto_con_dato("a", u"Notas", &intacto, 3, 20, nullptr);
    Panel_t* b = pnpanel_panel_area_texto_con_dato("b", nullptr, &cambiado, 3, 20, &area);
    ASSERT_NE(area, nullptr);
    EXPECT_STREQ(comp_getNombre(area), "edicion_descripcion");
    EXPECT_EQ(comp_getNumHijos(panel_getComp(b)), 1u) << "no title";
    const auto r = vktest::run_dialog(pnpanel_crea_en_vertical_2("caja", a, b, 0), [&](vktest::User& u) {
        QWidget* w = u.widget("b/edicion_descripcion");
        // The cursor of a fresh area stands at the start, so the typed "nuevo " goes in front of
        // "viejo".
        w->setFocus();
        QTest::keyClicks(w, "nuevo ");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    // A Qt text edit hands back its lines without carriage returns, so writing the untouched area
    // back would have lost the one in this string. The other area did change and is written.
    EXPECT_EQ(vktest::utf8(intacto), "uno\r\ndos");
    EXPECT_EQ(vktest::utf8(cambiado), "nuevo viejo");
    widestr_nousar_destruye(&intacto, "test", __LINE__);
    widestr_nousar_destruye(&cambiado, "test", __LINE__);
}

TEST_F(MessagePanels, TheBoundAreaNarrowsToFourCharactersAndKeepsItsRows)
{
    WCHAR* texto = widestr_nousar_copia(u"Notes on the loads", "test", __LINE__);
    Panel_t* p = pnpanel_panel_area_texto_con_dato("notas", u"Notes", &texto, 5, 60, nullptr);
    uint32_t w = 0, h = 0;
    toolkit_getDimensionChar(0, &w, &h);
    vktest::run_dialog(
        p,
        [&](vktest::User& u) {
            const QRect natural = u.geometry("notas/edicion_descripcion");
            // The bound is well under the sixty columns asked for. It only shows that the area
            // starts out wide, so that the narrowing below means something.
            EXPECT_GT(natural.width(), static_cast<int>(40 * w));
            QDialog* v = vk_host_ventana(u.dialog());
            // Qt does not shrink a window below its minimum size, so asking for 60 by 60 brings it
            // down to the least its contents allow.
            v->resize(60, 60);
            // Lets the layout settle, otherwise the geometry read next could still be the old one.
            QApplication::processEvents();
            const QRect estrecha = u.geometry("notas/edicion_descripcion");
            EXPECT_LT(estrecha.width(), natural.width()) << "sixty columns are what it asks for, not what it needs";
            EXPECT_GE(estrecha.width(), static_cast<int>(4 * w));
            EXPECT_GE(estrecha.height(), static_cast<int>(5 * h)) << "five rows stay in sight";
            u.press_cancel();
        },
        true);
    widestr_nousar_destruye(&texto, "test", __LINE__);
}

TEST_F(MessagePanels, TheImageSitsBesideABoldText)
{
    Panel_t* p =
        pnpanel_panel_imagen_con_texto_negrita_u(imagen_creaPredefinida(0, 32, 32), u"Perfil laminado en caliente");
    // The bold variant uses the same component names as the plain picture with text, so the font
    // has to be read from the static text itself.
    EXPECT_STREQ(comp_getNombre(panel_getComp(p)), "imagen_con_texto");
    vktest::run_dialog(p, [&](vktest::User& u) {
        Componente_t* texto = u.find("imagen_con_texto/sttext");
        EXPECT_EQ(sttext_getTipoLetra(sttext_getStText(texto)), vk_letra::negrita);
        EXPECT_GE(u.geometry("imagen_con_texto/sttext").left(), u.geometry("imagen_con_texto/imagen").right());
        u.press_cancel();
    });
}

} // namespace
