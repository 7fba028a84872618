// Drawn buttons and help buttons with their three help dialogs.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"
#include "support/handler.h"

#include "vormika/botondib.h"
#include "vormika/btnayuda.h"
#include "vormika/pnpanel.h"

#include "platform/qzarplan.h"
#include "platform/velkit.h"

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include <string>

namespace {

class HelpButtons : public vktest::Fixture
{
};

// The tooltip shared by the help buttons, whichever function creates them.
constexpr const char* invitacion = "Click to view detailed information on this subject";

std::string tooltip(Componente_t* c)
{
    return vktest::utf8(comp_getToolTip_u(c));
}

std::string title(vktest::User& d)
{
    return vk_host_ventana(d.dialog())->windowTitle().toStdString();
}

// A lamp the drawn button shows lit or not.
struct Lampara
{
    bool encendida = false;
    int dibujos = 0;
};

// Paints from the lamp's state at the moment of the call, so the picture is only as fresh as the
// last drawing.
void dibuja_lampara(void* dato, qzarplan_t* plano)
{
    auto* l = static_cast<Lampara*>(dato);
    ++l->dibujos;
    qzarplan_escr_color_rgb(plano, l->encendida ? 0xFFCC00 : 0x202020);
    // Covers the whole 20 x 20 button, so the pixel at its centre always has the lamp's colour.
    qzplan_escr_rectangulo_relleno(plano, 0.0, 0.0, 20.0, 20.0);
}

// The receiver made from this function passes the lamp as a typed pointer, so no cast is needed.
void conmuta(Evento_t*, Lampara* l)
{
    l->encendida = !l->encendida;
}

// Samples the middle of the icon, (10, 10) for a 20 x 20 one, and drops the top byte before the
// comparison.
uint32_t centre_of_icon(Componente_t* boton)
{
    Imagen_t* icono = comp_getIcono(boton);
    uint32_t w = 0, h = 0;
    imagen_getDimension(icono, &w, &h);
    return imagen_getPixel(icono, w / 2, h / 2) & 0xFFFFFFu;
}

TEST_F(HelpButtons, ADrawnButtonShowsWhatItsHandlerLeft)
{
    Lampara lampara;
    botondib_control_t* control = nullptr;
    Componente_t* boton = botondib_nousar_crea_boton_dibujado("lampara", 20, 20, &dibuja_lampara, &lampara,
                                                              vk::action_receiver<conmuta>(&lampara), &control);
    ASSERT_NE(control, nullptr);
    uint32_t w = 0, h = 0;
    imagen_getDimension(comp_getIcono(boton), &w, &h);
    EXPECT_EQ(w, 20u);
    EXPECT_EQ(h, 20u);
    // The picture is already painted when the button is created, before any dialog shows it.
    EXPECT_EQ(centre_of_icon(boton), 0x202020u);
    vktest::run_dialog(pnpanel_encapsula(boton, vk_alinea::izquierda), [&](vktest::User& u) {
        // The press first runs conmuta, which flips the lamp, and then the button paints itself
        // again. In the other order the icon would still show the unlit colour.
        u.click("lampara");
        EXPECT_TRUE(lampara.encendida);
        EXPECT_EQ(centre_of_icon(u.find("lampara")), 0xFFCC00u) << "painted again after the caller's handler";
        lampara.encendida = false;
        // This change comes from outside a press, so the picture is brought up to date by an
        // explicit call on the control.
        botondib_actualiza_imagen_boton(control);
        EXPECT_EQ(centre_of_icon(u.find("lampara")), 0x202020u);
        u.press_cancel();
    });
    botondib_actualiza_imagen_boton(nullptr);
    expect_internal_error("(control_botondib) != NULL");
}

TEST_F(HelpButtons, APlainHelpButtonIsTheIconOrATextButton)
{
    // Null, empty and whitespace-only captions all count as no caption. The cast gives the list
    // one element type, since nullptr alone would have its own.
    for (const WCHAR* blanco : {static_cast<const WCHAR*>(nullptr), u"", u"  \t "}) {
        Componente_t* icono = btnayuda_creaBotonAyuda_u("ayuda_texto", blanco, nullptr);
        // Without a caption the name passed in is not used: the component is called "ayuda".
        EXPECT_EQ(comp_getNombre(icono), std::string("ayuda")) << "the flat help icon";
        uint32_t w = 0, h = 0;
        imagen_getDimension(comp_getIcono(icono), &w, &h);
        EXPECT_EQ(w, 16u);
        EXPECT_EQ(tooltip(icono), invitacion);
        // These buttons are never put in a panel, so the test has to destroy them itself.
        comp_destruye(&icono);
    }
    Componente_t* boton = btnayuda_creaBotonAyuda_u("ayuda_texto", u"About loads", nullptr);
    // With a real caption the button keeps the caller's name, and it still carries an icon.
    EXPECT_EQ(comp_getNombre(boton), std::string("ayuda_texto"));
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(boton)), "About loads");
    EXPECT_NE(comp_getIcono(boton), nullptr);
    EXPECT_EQ(tooltip(boton), invitacion);
    comp_destruye(&boton);
}

TEST_F(HelpButtons, TheFlatHelpIconKeepsItsSixteenPixelsInAWidePanel)
{
    Panel_t* p = panel_crea("ancho");
    // This caption sets the width of the panel, which leaves the help icon below it far more room
    // than it needs.
    panel_anade(p, sttext_crea_u(u"A caption much wider than a help button", vk_justifica::izquierda));
    panel_anade(p, btnayuda_creaBotonAyuda_u("ayuda_texto", u" ", nullptr));
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Without a panel clearly wider than the icon the next check would prove nothing about
        // stretching.
        ASSERT_GT(u.geometry("ancho").width(), 100);
        EXPECT_EQ(u.geometry("ayuda").size(), QSize(16, 16));
        u.press_cancel();
    });
}

TEST_F(HelpButtons, TheToolbarHelpShowsItsOwnCopyOfTheText)
{
    // An array and not a literal, so that it can be changed after the button is made.
    char texto[] = "Loads are factored.";
    Componente_t* ansi = btnayuda_creaToolbarAyuda("ayuda_ansi", texto);
    // If the button kept only the pointer, its message would now begin with "X" and the expected
    // text would not match.
    texto[0] = 'X';
    Componente_t* wide = btnayuda_creaToolbarAyuda_u("ayuda_wide", u"Spans in metres.");
    EXPECT_EQ(tooltip(ansi), invitacion);
    EXPECT_NE(comp_getIcono(ansi), nullptr);
    Componente_t* barra = toolbar_creaEx("barra", FALSO, CIERTO, 0);
    toolbar_anadeBoton(barra, ansi);
    toolbar_anadeBoton(barra, wide);
    vktest::run_dialog(pnpanel_encapsula(barra, vk_alinea::izquierda), [&](vktest::User& u) {
        // The expected message is set before the press that shows it, and each press uses up its
        // own.
        u.expect_message("Loads are factored.");
        u.click("ayuda_ansi");
        u.expect_message("Spans in metres.");
        u.click("ayuda_wide");
        u.press_cancel();
    });
    EXPECT_EQ(btnayuda_creaToolbarAyuda("x", nullptr), nullptr);
    expect_internal_error("(textoAyuda) != NULL");
}

// Builds a new panel on each call. The buttons take this function rather than a finished panel,
// and the tests find the result by the name "capsula".
Panel_t* panel_de_ayuda()
{
    return pnpanel_encapsula(sttext_crea_u(u"Caller's panel", vk_justifica::izquierda), vk_alinea::izquierda);
}

TEST_F(HelpButtons, TheHelpDialogShowsItsTextAboveThePanel)
{
    for (const bool con_panel : {true, false}) {
        SCOPED_TRACE(con_panel ? "with a panel" : "text only");
        Componente_t* boton = btnayuda_creaBotonAyudaConPanel("ayuda", "Loads", "Loads are factored.",
                                                              con_panel ? &panel_de_ayuda : nullptr);
        EXPECT_EQ(tooltip(boton), invitacion);
        vktest::run_dialog(pnpanel_encapsula(boton, vk_alinea::izquierda), [&](vktest::User& u) {
            u.expect_dialog([&](vktest::User& d) {
                EXPECT_EQ(title(d), "Loads");
                EXPECT_EQ(d.text("ayuda/texto/mensaje"), "Loads are factored.");
                // The separating line comes with the panel: text and line make two children, and
                // the text alone makes one.
                EXPECT_EQ(comp_getNumHijos(d.find("ayuda/texto")), con_panel ? 2u : 1u) << "the line under the text";
                EXPECT_EQ(d.try_find("ayuda/capsula") != nullptr, con_panel);
                d.press_ok();
            });
            u.click("ayuda");
            u.press_cancel();
        });
    }
}

TEST_F(HelpButtons, TheHelpDialogWithoutHeaderHoldsOnlyThePanel)
{
    Componente_t* boton = btnayuda_creaBotonAyudaConPanelSinTextoCabecera_u("ayuda", u"Spans", &panel_de_ayuda);
    vktest::run_dialog(pnpanel_encapsula(boton, vk_alinea::izquierda), [&](vktest::User& u) {
        u.expect_dialog([&](vktest::User& d) {
            EXPECT_EQ(title(d), "Spans");
            // No message component exists at all in this form, rather than an empty one.
            EXPECT_EQ(d.try_find("mensaje"), nullptr);
            EXPECT_NE(d.try_find("capsula"), nullptr);
            d.press_cancel();
        });
        u.click("ayuda");
        u.press_cancel();
    });
    // A missing function is not refused at creation. The error comes with the press, and no dialog
    // is expected to open.
    Componente_t* sin_funcion = btnayuda_creaBotonAyudaConPanelSinTextoCabecera_u("ayuda", u"Spans", nullptr);
    vktest::run_dialog(pnpanel_encapsula(sin_funcion, vk_alinea::izquierda), [&](vktest::User& u) {
        u.click("ayuda");
        expect_internal_error("(func_panel) != NULL");
        u.press_cancel();
    });
}

// The fill is an opaque ARGB value. Width and height are passed separately so that the test can
// recognise the picture by its size.
Imagen_t* picture(int ancho, int alto)
{
    QImage imagen(ancho, alto, QImage::Format_ARGB32);
    imagen.fill(0xFF2266AA);
    return vk_imagen_desde_qimage(imagen);
}

TEST_F(HelpButtons, TheImageHelpShowsAFreshCopyOnEveryPress)
{
    Imagen_t* imagen = picture(40, 30);
    // The address of the pointer is passed, but the pointer is not cleared. From here on the
    // button owns the image, and the test uses the pointer only for comparing.
    Componente_t* boton = btnayuda_creaBotonAyudaConImagen_u("ayuda_imagen", u"The section of the beam.", &imagen);
    EXPECT_NE(imagen, nullptr) << "the caller's pointer is left as it was";
    EXPECT_EQ(tooltip(boton), invitacion);
    vktest::run_dialog(pnpanel_encapsula(boton, vk_alinea::izquierda), [&](vktest::User& u) {
        // Lives outside the loop to carry the image of the first dialog into the second. It is
        // null in the first round, so only the second really compares.
        Imagen_t* anterior = nullptr;
        for (int i = 0; i < 2; ++i) {
            u.expect_dialog([&](vktest::User& d) {
                EXPECT_EQ(title(d), "Information");
                EXPECT_EQ(vk_host_boton_ok(d.dialog())->text().toStdString(), "Accept");
                // With no cancel button, Escape must still close the dialog, which is why the two
                // rounds close it in different ways.
                EXPECT_EQ(vk_host_boton_cancelar(d.dialog()), nullptr) << "one button";
                EXPECT_EQ(d.text("mensaje"), "The section of the beam.");
                Imagen_t* mostrada = areaimg_getImagen(d.find("mensaje_imagen/mensaje_imagen/imagen"));
                ASSERT_NE(mostrada, nullptr);
                EXPECT_NE(mostrada, imagen) << "a copy";
                EXPECT_NE(mostrada, anterior);
                anterior = mostrada;
                uint32_t w = 0, h = 0;
                imagen_getDimension(mostrada, &w, &h);
                // The copy keeps the width of the 40 x 30 picture that was handed over.
                EXPECT_EQ(w, 40u);
                EXPECT_NE(d.try_find("dlgavis_icono/icono"), nullptr);
                if (i == 0)
                    d.press_ok();
                else
                    d.press_escape();
            });
            u.click("ayuda");
        }
        u.press_cancel();
    });
    // The fixture's leak check sees the image freed with the button.
}

void abre_documento(Evento_t*, int* aperturas)
{
    ++*aperturas;
}

TEST_F(HelpButtons, TheDocumentHelpRunsTheCallersAction)
{
    int aperturas = 0;
    // The result is already a panel, so it goes to the dialog without the wrapping that the other
    // buttons need.
    Panel_t* panel = btnayuda_creaBotonAyudaDocumento("manual", vk::action_receiver<abre_documento>(&aperturas));
    vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_EQ(u.text("manual/manual/manual"), "Help");
        EXPECT_EQ(tooltip(u.find("manual/manual/manual")), invitacion);
        EXPECT_NE(comp_getIcono(u.find("manual/manual/manual")), nullptr);
        u.click("manual/manual/manual");
        u.press_cancel();
    });
    // Counts the single press; cancelling the dialog afterwards neither undoes nor repeats the
    // action.
    EXPECT_EQ(aperturas, 1);
    // A button without an action would have nothing to open, so it is refused at creation.
    EXPECT_EQ(btnayuda_creaBotonAyudaDocumento("manual", nullptr), nullptr);
    expect_internal_error("(rcp_accion) != NULL");
}

} // namespace
