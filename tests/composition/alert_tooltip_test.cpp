// Alert panels, tooltip panels and the background that follows a check. The
// leak sanitizer catches a caller's icon that an alert forgets to destroy.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QLabel>

#include <string>

namespace {

class Alerts : public vktest::Fixture
{
};

// The width in pixels of the picture the alert shows. The cast gives null for a null pointer or
// for a widget that is not a label, and the result is then 0, so an icon that is not there fails a
// comparison with 16, 24 or 32 instead of crashing the test.
int icon_side(vktest::User& u)
{
    auto* etiqueta = qobject_cast<QLabel*>(u.widget("alert/icono/icono"));
    return etiqueta == nullptr ? 0 : etiqueta->pixmap().width();
}

// The width passed below is 40, so the first two texts lie on either side of it: 30 characters
// take the 24 pixel icon, 50 the 32 pixel one. A line break is enough for the large icon, however
// short its lines.
TEST_F(Alerts, TheAutomaticIconIsSmallForOneShortLine)
{
    struct Caso
    {
        const char* que;
        std::u16string texto;
        int lado;
        // The gap between icon and text, as a multiple of the cell margin.
        double separacion;
    };
    const Caso casos[] = {
        {"30 characters", std::u16string(30, u'a'), 24, 1.25},
        {"50 characters", std::u16string(50, u'a'), 32, 1.5},
        {"a line break", u"corto\ncorto", 32, 1.5},
    };
    const int s = pnpaleta_tamano(vk_tamano::margen_celdas);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        vktest::run_dialog(pnpanel_alert(pnpanel_tipo_alerta::advertencia, c.texto.c_str(), 40), [&](vktest::User& u) {
            EXPECT_EQ(icon_side(u), c.lado);
            // QRect::right() is the last column inside the rectangle, so one more is taken off to
            // count only the columns between. An icon at 10 with width 24 ends at 33; a box
            // starting at 40 leaves 40 - 33 - 1 = 6.
            const int hueco = u.geometry("alert/caja").left() - u.geometry("alert/icono").right() - 1;
            // The product is cut, not rounded: a margin of 5 would give 6.25 and so a gap of 6.
            EXPECT_EQ(hueco, static_cast<int>(s * c.separacion));
            u.press_cancel();
        });
    }
}

TEST_F(Alerts, KindsPaintTheirColoursAndKindFourHasNoIcon)
{
    const int s = pnpaleta_tamano(vk_tamano::margen_celdas);
    for (uint32_t tipo = pnpanel_tipo_alerta::error; tipo <= pnpanel_tipo_alerta::neutra; ++tipo) {
        SCOPED_TRACE(tipo);
        vktest::run_dialog(pnpanel_alert_ex(tipo, u"Texto", vk_letra::normal, 40, nullptr, nullptr,
                                            pnpanel_icono_alerta::de_32, pnpanel_borde_alerta::fino),
                           [&](vktest::User& u) {
                               // Theme colours go in pairs, the background and then its border, in
                               // the order of the kinds. Kind 1 reads its background at error + 2
                               // and its border at error + 3. A colour put between them would
                               // shift those of the kinds after it.
                               const uint32_t fondo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::error + 2 * tipo);
                               const uint32_t borde =
                                   pnpaleta_color_rgbe_tema_borde(vk_fondo_tema::error + 2 * tipo + 1);
                               // The mask drops the alpha that Qt keeps in the top byte, as the
                               // palette's colour is compared without it: 0xFF336699 becomes
                               // 0x336699.
                               EXPECT_EQ(u.pixel("alert", 0, 0).rgb() & 0xFFFFFF, borde);
                               // Two pixels in from the corner is already past the fine border.
                               EXPECT_EQ(u.pixel("alert", 2, 2).rgb() & 0xFFFFFF, fondo);
                               if (tipo == pnpanel_tipo_alerta::neutra) {
                                   EXPECT_EQ(u.try_find("alert/icono"), nullptr);
                                   // The 1 is the fine border's own pixel and s the padding. With
                                   // no icon the text box must not keep the space that would have
                                   // parted them.
                                   EXPECT_EQ(u.geometry("alert/caja").left() - u.geometry("alert").left(), s + 1)
                                       << "no gap, only the padding inside the border";
                               } else {
                                   EXPECT_EQ(icon_side(u), 32);
                               }
                               u.press_cancel();
                           });
    }
}

TEST_F(Alerts, TheCallersIconIsShownAtTheSizeOrDestroyed)
{
    // The image is made at 32 and asked for at 16, so a panel that ignored the size would show 32.
    // The test never frees the image: the call takes it over.
    vktest::run_dialog(pnpanel_alert_ex(pnpanel_tipo_alerta::neutra, u"Propio", vk_letra::normal, 40,
                                        imagen_creaPredefinida(vk_icono_sistema::informacion, 32, 32), nullptr,
                                        pnpanel_icono_alerta::de_16, pnpanel_borde_alerta::sin_borde),
                       [&](vktest::User& u) {
                           EXPECT_EQ(icon_side(u), 16) << "a kind without an icon still shows the caller's";
                           u.press_cancel();
                       });
    // Not shown: size 0, and a bad size, border mode or kind.
    Panel_t* sin_icono = pnpanel_alert_ex(pnpanel_tipo_alerta::error, u"x", vk_letra::normal, 40,
                                          imagen_creaPredefinida(vk_icono_sistema::informacion, 32, 32), nullptr,
                                          pnpanel_icono_alerta::sin_icono, pnpanel_borde_alerta::fino);
    vktest::run_dialog(sin_icono, [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("alert/icono"), nullptr);
        u.press_cancel();
    });
    // Both the size 5 and the border mode 7 are out of range. Each raises its own error, yet a
    // usable panel comes back, one without an icon.
    Panel_t* mal_tamano =
        pnpanel_alert_ex(pnpanel_tipo_alerta::error, u"x", vk_letra::normal, 40,
                         imagen_creaPredefinida(vk_icono_sistema::informacion, 32, 32), nullptr, 5, 7);
    const auto errores = take_internal_errors();
    // This has to stop the test when it fails, since the lines below index both entries. Their
    // order is part of the check: the border mode is looked at before the size. The texts are the
    // failed conditions themselves, so renaming a variable in them breaks this test.
    ASSERT_EQ(errores.size(), 2u);
    EXPECT_EQ(errores[0].expresion, "modo < modos_borde.size()");
    EXPECT_EQ(errores[1].expresion, "tamano == pnpanel_icono_alerta::sin_icono");
    vktest::run_dialog(mal_tamano, [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("alert/icono"), nullptr);
        u.press_cancel();
    });
    // A bad kind keeps neither the icon nor the panel below.
    bool inferior_destruido = false;
    Panel_t* inferior = pnpanel_panel_fondo_vacio_con_tamanyo(50, 20);
    // Hangs the flag on the panel's component with a function that sets it, which makes the
    // destruction visible from here. The function is passed as a plain pointer and can't capture,
    // so it reaches the flag through the data.
    comp_destruyeDato(panel_getComp(inferior), "bool *", &inferior_destruido,
                      [](void** dato) { *static_cast<bool*>(*dato) = true; });
    // Unlike a bad size or border, a bad kind gives no panel at all. The caller has nothing left
    // to free: the icon and the panel below go with the refused call.
    EXPECT_EQ(pnpanel_alert_ex(5, u"x", vk_letra::normal, 40,
                               imagen_creaPredefinida(vk_icono_sistema::informacion, 32, 32), inferior,
                               pnpanel_icono_alerta::automatico, pnpanel_borde_alerta::fino),
              nullptr);
    expect_internal_error("tipo < tipos_alerta.size()");
    EXPECT_TRUE(inferior_destruido);
}

// An empty text makes no text box, and the panel below keeps its own height of 20 beside the icon.
TEST_F(Alerts, APanelBelowStandsAloneWithoutText)
{
    vktest::run_dialog(pnpanel_alert_ex(pnpanel_tipo_alerta::informacion, u"", vk_letra::normal, 40, nullptr,
                                        pnpanel_panel_fondo_vacio_con_tamanyo(50, 20), pnpanel_icono_alerta::automatico,
                                        pnpanel_borde_alerta::barra_y_fino),
                       [&](vktest::User& u) {
                           EXPECT_EQ(u.try_find("alert/caja"), nullptr);
                           EXPECT_EQ(u.geometry("alert/alert_y_inf/vacio").height(), 20);
                           EXPECT_EQ(icon_side(u), 32) << "an empty text takes the large icon";
                           // A bar as wide as a character at the left, a line elsewhere.
                           const int barra = pnpaleta_ancho_font_px(1.1);
                           const uint32_t borde = pnpaleta_color_rgbe_tema_borde(vk_fondo_tema::informacion + 1);
                           // Columns count from 0, so a bar 8 pixels wide fills 0 to 7: the last
                           // one, barra - 1, has the border's colour and the next one has not. Row
                           // 10 keeps clear of the line along the top.
                           EXPECT_EQ(u.pixel("alert", barra - 1, 10).rgb() & 0xFFFFFF, borde);
                           EXPECT_NE(u.pixel("alert", barra, 10).rgb() & 0xFFFFFF, borde);
                           u.press_cancel();
                       });
    // Neither text nor panel nor icon: an empty alert box.
    vktest::run_dialog(pnpanel_alert_ex(pnpanel_tipo_alerta::neutra, nullptr, vk_letra::normal, 40, nullptr, nullptr,
                                        pnpanel_icono_alerta::automatico, pnpanel_borde_alerta::fino),
                       [&](vktest::User& u) {
                           EXPECT_EQ(comp_getNumHijos(u.find("alert")), 0u);
                           u.press_cancel();
                       });
}

class Tooltips : public vktest::Fixture
{
};

// The title comes first and in bold, the text after it, with its tab turned into five spaces.
TEST_F(Tooltips, TitleTextAndTabs)
{
    Panel_t* p = pnpanel_panel_tooltip_con_titulo("Título", "a\tb", 40);
    vktest::run_dialog(p, [&](vktest::User& u) {
        Componente_t* titulo = comp_getHijo(u.find("ayu/tooltip"), 0);
        Componente_t* texto = comp_getHijo(u.find("ayu/tooltip"), 1);
        EXPECT_EQ(sttext_getTipoLetra(sttext_getStText(titulo)), vk_letra::negrita);
        EXPECT_EQ(vktest::utf8(comp_getTexto_u(texto)), "a     b");
        u.press_cancel();
    });
    // A null text still gives a panel, only an empty one. No dialog runs it, so the test destroys
    // it through its component.
    Panel_t* vacio = pnpanel_panel_tooltip_sin_fondo_u(nullptr, 40);
    EXPECT_EQ(comp_getNumHijos(panel_getComp(vacio)), 0u);
    Componente_t* c = panel_getComp(vacio);
    comp_destruye(&c);
}

TEST_F(Tooltips, OneShortLineIsCentredAnythingElseSitsAtTheTop)
{
    // The panels are made as the table is filled, and each is handed to a box and its dialog once.
    // A case can't be run a second time with the same panel.
    struct Caso
    {
        const char* que;
        Panel_t* panel;
        bool centrado;
    };
    const Caso casos[] = {
        {"image and short text", pnpanel_panel_tooltip_con_imagen(imagen_creaPredefinida(0, 32, 32), "Corto", 40),
         true},
        {"image and long text", pnpanel_panel_tooltip_con_imagen_u(imagen_creaPredefinida(0, 32, 32), u"uno\ndos", 40),
         false},
        {"title", pnpanel_panel_tooltip_sin_fondo_con_titulo_u(u"T", u"Corto", 40), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A tall neighbour gives the tooltip more height than it needs.
        Panel_t* caja =
            pnpanel_crea_en_horizontal_2("fila", c.panel, pnpanel_panel_fondo_vacio_con_tamanyo(10, 200), 0);
        vktest::run_dialog(caja, [&](vktest::User& u) {
            const QRect ayu = u.geometry("ayu");
            const QRect contenido = u.geometry("ayu/tooltip/sttext");
            if (c.centrado)
                EXPECT_NEAR(contenido.center().y(), ayu.center().y(), 2);
            else
                EXPECT_LT(contenido.top() - ayu.top(), 20);
            u.press_cancel();
        });
    }
}

// The link must apply the state the check has at the time of the call, not just later changes: the
// box is ticked first, and the first pixel is read before any click. Two clicks then go through
// both colours and back.
TEST_F(Tooltips, TheBackgroundFollowsTheCheck)
{
    Componente_t* check = check_creaSinDato_u("check", u"Resaltar");
    comp_setMarcado(check, CIERTO);
    Panel_t* panel = pnpanel_panel_fondo_vacio_con_tamanyo(40, 20);
    pnpanel_activa_desactiva_fondo_tooltip_segun_check(panel, check);
    Panel_t* caja = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    panel_anade(caja, check);
    panel_anadePanel(caja, panel);
    vktest::run_dialog(caja, [&](vktest::User& u) {
        const uint32_t activo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tooltip_activo);
        const uint32_t inactivo = pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tooltip_inactivo);
        EXPECT_EQ(u.pixel("caja/vacio", 5, 5).rgb() & 0xFFFFFF, activo) << "ticked before the call";
        u.click("caja/check");
        EXPECT_EQ(u.pixel("caja/vacio", 5, 5).rgb() & 0xFFFFFF, inactivo);
        u.click("caja/check");
        EXPECT_EQ(u.pixel("caja/vacio", 5, 5).rgb() & 0xFFFFFF, activo);
        u.press_cancel();
    });
}

class DocumentTooltip : public vktest::Fixture
{
protected:
    // The screen set by a case belongs to no object and would outlast the test, so it is put back
    // to zeros here, which happens even after a fatal failure.
    void TearDown() override
    {
        toolkit_set_escritorio_prueba(0, 0);
        toolkit_set_resolucion_prueba(0);
        vktest::Fixture::TearDown();
    }
};

// What the generator saw, for the test to read afterwards. The flags start false, so a generator
// that is never called fails the checks.
struct Documento
{
    int generado = 0;
    bool reservado_nulo = false;
    bool para_pantalla = false;
};

// The outer RTF group opens in the first line and closes in the second, so the lines make a whole
// document only when joined in order. The array is left to the caller.
ArrCADENA genera(void* reservado, void* documento, qzbool para_impresora)
{
    auto* d = static_cast<Documento*>(documento);
    ++d->generado;
    d->reservado_nulo = reservado == nullptr;
    d->para_pantalla = para_impresora == FALSO;
    ArrCADENA lineas = arr_CreaCADENA(0);
    arr_AppendCADENA(lineas, "{\\rtf1 {\\b Viga} IPE 300\\par");
    arr_AppendCADENA(lineas, "Acero S275}");
    return lineas;
}

// The callback is a plain function with no room for a capture, so it leaves the pointer it was
// given here. Each case clears it first, or the one before could pass for it.
Documento* destruido = nullptr;
// Frees nothing, as the document lives on the test's stack. It nulls the caller's pointer, which
// the test checks.
void destruye(void** documento)
{
    destruido = static_cast<Documento*>(*documento);
    *documento = nullptr;
}

// The expected widths fit together: 97 - 5 = 92, then 92 * 1920 / 1280 = 138 on the wide screen
// and 92 * 96 / 120 = 73.6, rounded to 74, on the dense one.
TEST_F(DocumentTooltip, TheDocumentGoesOnceItsTextIsShownAtAWidthOfTheScreen)
{
    struct Caso
    {
        const char* que;
        uint32_t ancho_escritorio, alto_escritorio, resolucion;
        int ancho_texto;
    };
    const Caso casos[] = {
        {"the screen the width is given for", 1280, 1024, 96, 97},
        {"a wide screen takes five more off and scales up", 1920, 1080, 96, 138},
        {"a dense screen takes five more off and scales down", 1280, 1024, 120, 74},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Screen and resolution are set before the panel is built, as its width depends on them.
        toolkit_set_escritorio_prueba(c.ancho_escritorio, c.alto_escritorio);
        toolkit_set_resolucion_prueba(c.resolucion);
        Documento d;
        void* documento = &d;
        destruido = nullptr;
        Panel_t* p = pnpanel_nousar_panel_documento_fondo_tooltip(&documento, 500, genera, destruye);
        // All this is checked before the dialog runs: the document is generated once and gone when
        // the call returns, so the panel must hold the text by itself.
        EXPECT_EQ(d.generado, 1);
        EXPECT_TRUE(d.reservado_nulo && d.para_pantalla);
        EXPECT_EQ(destruido, &d);
        EXPECT_EQ(documento, nullptr);
        vktest::run_dialog(p, [&](vktest::User& u) {
            EXPECT_EQ(u.geometry("fondo_tooltip/rtf").width(), c.ancho_texto);
            EXPECT_NE(u.text("fondo_tooltip/rtf").find("IPE 300"), std::string::npos);
            u.press_cancel();
        });
    }
    void* documento = nullptr;
    EXPECT_EQ(pnpanel_nousar_panel_documento_fondo_tooltip(nullptr, 500, genera, destruye), nullptr);
    expect_internal_error("(documento) != NULL");
    // Here the address is good though the pointer in it is null, and the error expected is the one
    // about the generator.
    EXPECT_EQ(pnpanel_nousar_panel_documento_fondo_tooltip(&documento, 500, nullptr, destruye), nullptr);
    expect_internal_error("(genera) != NULL");
}

} // namespace
