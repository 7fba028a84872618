// The edit panel of an optional-image value: the kind radios, the layer of
// each kind, the file choice that steps back when cancelled, and what the
// accept writes.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include "vormika/imagnsel.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QImage>

#include <string>

namespace {

// Answer handed back by the file dialog stub. SetUp leaves it empty, which the panel takes as a
// cancelled choice; a test that wants a file puts its path here before running the dialog.
QString respuesta;
int dialogos_fichero = 0;

// Takes the place of the file dialog and returns at once. It has no context argument, so its
// answer and its count live in the two variables above, and the count tells whether the panel
// asked at all.
QString responde(const QString&, const QString&, const QString&, const QStringList&)
{
    ++dialogos_fichero;
    return respuesta;
}

class OptionalImagePanel : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        vktest::Fixture::SetUp();
        vk_host_set_respuesta_dialogo_fichero(&responde);
        respuesta.clear();
        dialogos_fichero = 0;
        predefinida = picture(0xFF0000);
    }
    void TearDown() override
    {
        // Freed only after the test body, so the image outlives every panel that edit built with
        // it.
        imagen_destruye(&predefinida);
        // The hook holds the stub's address beyond this test, so it is cleared for whatever runs
        // next in the same process.
        vk_host_set_respuesta_dialogo_fichero(nullptr);
        vktest::Fixture::TearDown();
    }
    QString png(const std::string& nombre, QRgb color) const
    {
        QImage imagen(8, 8, QImage::Format_ARGB32);
        imagen.fill(color);
        QString path = QString::fromStdString((temp_dir() / nombre).string());
        imagen.save(path, "png");
        return path;
    }
    static Imagen_t* picture(QRgb color)
    {
        QImage imagen(8, 8, QImage::Format_ARGB32);
        imagen.fill(color);
        return vk_imagen_desde_qimage(imagen);
    }
    // The label "Size" plays the caller's own options; the tests look for it as "capsula".
    // Accepting writes to valor, while programa and defecto are only passed along.
    Panel_t* edit(imagnsel_t* valor, imagnsel_t* programa, const imagnsel_t* defecto)
    {
        return imagnsel_panel_edicion_con_valor_defecto(
            valor, programa, defecto, predefinida,
            pnpanel_encapsula(sttext_crea_u(u"Size", vk_justifica::izquierda), vk_alinea::izquierda), 60, 60);
    }
    Imagen_t* predefinida = nullptr;
};

// Returns the first visible layer in the order tried, or "none". The user kind's layer is named
// "ConValorDefecto", so the result matches the radio's name only for the other two kinds.
std::string layer(vktest::User& u)
{
    for (const char* capa : {"ninguna", "predefinida", "ConValorDefecto"})
        if (u.visible(std::string("edicion tipo imagen/") + capa))
            return capa;
    return "none";
}

uint32_t colour_of(const imagnfic_t* r)
{
    // The image obtained here is released below, while the record r stays with its owner.
    Imagen_t* imagen = imagnfic_imagen(r);
    // The mask drops the alpha byte: 0xFF00AA00 gives 0x00AA00.
    const uint32_t c = imagen_getPixel(imagen, 0, 0) & 0xFFFFFFu;
    imagen_destruye(&imagen);
    return c;
}

TEST_F(OptionalImagePanel, CancellingTheFileChoiceStepsBackToThePreviousKind)
{
    // Two starting kinds show that the step back goes to the kind chosen last and not to a fixed
    // one.
    for (const char* anterior : {"ninguna", "predefinida"}) {
        SCOPED_TRACE(anterior);
        // SetUp runs once for the whole test, so each pass of the loop clears the count itself.
        dialogos_fichero = 0;
        imagnsel_t* valor = imagnsel_crea_por_defecto();
        imagnsel_t* programa = imagnsel_crea_por_defecto();
        imagnsel_t* defecto = imagnsel_crea_por_defecto();
        const auto r = vktest::run_dialog(edit(valor, programa, defecto), [&](vktest::User& u) {
            EXPECT_EQ(layer(u), "predefinida") << "the kind the value starts with";
            u.click(std::string("tipo imagen/") + anterior);
            // The answer is still empty, so this click is a cancelled file choice.
            u.click("tipo imagen/usuario");
            EXPECT_EQ(dialogos_fichero, 1) << "no image held: the file choice opens at once";
            EXPECT_TRUE(u.checked(std::string("tipo imagen/") + anterior));
            EXPECT_FALSE(u.checked("tipo imagen/usuario"));
            EXPECT_EQ(layer(u), anterior);
            EXPECT_EQ(u.visible("capsula"), std::string(anterior) != "ninguna") << "the caller's options panel";
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        // Checks the written value too: the step back must reach what accepting stores, not just
        // the radios on screen.
        EXPECT_EQ(valor->tipo,
                  std::string(anterior) == "ninguna" ? imagnsel_tipo::ninguna : imagnsel_tipo::predefinida);
        for (imagnsel_t** v : {&valor, &programa, &defecto})
            imagnsel_destruye(v);
    }
}

TEST_F(OptionalImagePanel, AChosenFileIsWrittenOnlyWhileItsKindIsChosen)
{
    for (const bool usuario : {true, false}) {
        SCOPED_TRACE(usuario ? "user image accepted" : "predefined accepted");
        dialogos_fichero = 0;
        imagnsel_t* valor = imagnsel_crea_por_defecto();
        imagnsel_t* programa = imagnsel_crea_por_defecto();
        imagnsel_t* defecto = imagnsel_crea_por_defecto();
        // Set before the dialog runs, because the first click on the user kind reads it.
        respuesta = png("roof.png", 0xFF00AA00);
        vktest::run_dialog(edit(valor, programa, defecto), [&](vktest::User& u) {
            u.click("tipo imagen/usuario");
            EXPECT_EQ(layer(u), "ConValorDefecto");
            EXPECT_TRUE(u.visible("capsula"));
            // Going away and back hides the user layer for a moment; the image chosen must survive
            // that, so the count stays at 1.
            u.click("tipo imagen/predefinida");
            u.click("tipo imagen/usuario");
            EXPECT_EQ(dialogos_fichero, 1) << "an image is held: shown without asking again";
            // In the second pass the panel holds an image but ends on the predefined kind, so
            // accepting must leave the record null.
            if (!usuario)
                u.click("tipo imagen/predefinida");
            u.press_ok();
        });
        EXPECT_EQ(valor->tipo, usuario ? imagnsel_tipo::usuario : imagnsel_tipo::predefinida);
        if (usuario) {
            ASSERT_NE(valor->imagnfic, nullptr);
            EXPECT_EQ(colour_of(valor->imagnfic), 0x00AA00u);
        } else {
            EXPECT_EQ(valor->imagnfic, nullptr) << "only the visible layer's data are accepted";
        }
        for (imagnsel_t** v : {&valor, &programa, &defecto})
            imagnsel_destruye(v);
    }
}

TEST_F(OptionalImagePanel, AUserImageWhosePictureWasDeletedStepsBackToPredefined)
{
    Imagen_t* azul = picture(0x0000FF);
    imagnsel_t* valor = imagnsel_crea_por_defecto_con_imagen(azul);
    imagen_destruye(&azul);
    imagnfic_t* en_blanco = imagnfic_crea_vacia_en_blanco();
    // Blanks the value's record but leaves its kind as usuario, a state the creating functions
    // used here do not give. The blank record is destroyed next, so the value must not depend on
    // it.
    imagnfic_asigna(valor->imagnfic, en_blanco);
    imagnfic_destruye(&en_blanco);
    imagnsel_t* programa = imagnsel_crea_por_defecto();
    imagnsel_t* defecto = imagnsel_crea_por_defecto();
    const auto r = vktest::run_dialog(edit(valor, programa, defecto), [&](vktest::User& u) {
        // No click has been made yet, so the one call comes from opening the panel. Its empty
        // answer then moves the choice to the predefined kind.
        EXPECT_EQ(dialogos_fichero, 1) << "opening on a user image without picture asks for one";
        EXPECT_TRUE(u.checked("tipo imagen/predefinida"));
        EXPECT_EQ(layer(u), "predefinida");
        u.press_cancel();
    });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(valor->tipo, imagnsel_tipo::usuario) << "Cancel writes nothing";
    for (imagnsel_t** v : {&valor, &programa, &defecto})
        imagnsel_destruye(v);
}

TEST_F(OptionalImagePanel, ABadValueGivesNoPanel)
{
    imagnsel_t* bueno = imagnsel_crea_por_defecto();
    // Kind 5 is none of the three kinds. The value lives on the stack and so is never passed to
    // imagnsel_destruye.
    imagnsel_t malo{5, nullptr};
    EXPECT_EQ(imagnsel_panel_edicion_con_valor_defecto(bueno, &malo, bueno, predefinida, nullptr, 60, 60), nullptr);
    // Collects what the refused call reported without checking its text.
    take_internal_errors();
    imagnsel_destruye(&bueno);
}

} // namespace
