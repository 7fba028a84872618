// The two-picture toggle button and the edit-action button: what they show,
// what they hand the caller's edit function, and what reaches the caller's
// data on accept and on cancel.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include "vormika/pnlboton.h"

#include "platform/qzarmem.h"
#include "platform/velkit.h"

#include <QAbstractButton>
#include <QImage>
#include <QToolButton>

namespace {

class EditButtons : public vktest::Fixture
{
};

// Red is passed as the first picture, shown for CIERTO, and blue as the second, shown for other
// states.
constexpr uint32_t rojo = 0xFF0000;
constexpr uint32_t azul = 0x0000FF;

// One flat colour over the whole 16 x 16 picture, so the single pixel sampled at its middle is
// enough to tell which picture is shown.
Imagen_t* de_color(uint32_t rgb)
{
    QImage imagen(16, 16, QImage::Format_RGB32);
    imagen.fill(QColor::fromRgb(rgb));
    return vk_imagen_desde_qimage(imagen);
}

uint32_t color_del_icono(vktest::User& u)
{
    // No mask is applied, so the comparisons with rojo and azul also require the top byte of the
    // pixel to read as zero.
    return imagen_getPixel(comp_getIcono(u.find("modo/modo")), 8, 8);
}

TEST_F(EditButtons, TheToggleShowsItsStatesPictureAndWritesTheStateOnlyOnAccept)
{
    struct Caso
    {
        // May hold a value other than FALSO and CIERTO: the last case starts from 2.
        qzbool inicial;
        int pulsaciones;
        bool aceptar;
        // The value expected in the caller's variable after the dialog closes, whichever way it
        // closed.
        qzbool final;
    };
    const Caso casos[] = {
        {FALSO, 2, true, FALSO},                             // twice back where it was
        {CIERTO, 2, true, CIERTO},                           // the same from 1
        {CIERTO, 1, true, FALSO},  {FALSO, 1, false, FALSO}, // cancelled: the variable stays
        {2, 1, true, CIERTO},                                // 2 shows state 0's picture; a press gives 1
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inicial << " pressed " << c.pulsaciones);
        qzbool activo = c.inicial;
        Panel_t* panel = pnlBoton_panel_boton_dos_imagenes(const_cast<char*>("modo"), de_color(rojo), de_color(azul),
                                                           u"Mode", &activo);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            // Only CIERTO itself selects the red picture; a start value of 2 is not treated as
            // true.
            EXPECT_EQ(color_del_icono(u), c.inicial == CIERTO ? rojo : azul);
            EXPECT_EQ(u.widget("modo/modo")->toolTip().toStdString(), "Mode");
            auto* boton = qobject_cast<QAbstractButton*>(u.widget("modo/modo"));
            ASSERT_NE(boton, nullptr);
            // The toggle is not Qt's checked state. The picture alone shows it, so a test cannot
            // ask the widget whether it is on.
            EXPECT_FALSE(boton->isCheckable());
            // Follows the state the button should hold. Starting from 2 it is FALSO, the first
            // press makes it CIERTO with the red picture, and accepting writes CIERTO.
            qzbool estado = c.inicial == CIERTO ? CIERTO : FALSO;
            for (int i = 0; i < c.pulsaciones; ++i) {
                u.click("modo/modo");
                estado = estado == CIERTO ? FALSO : CIERTO;
                EXPECT_EQ(color_del_icono(u), estado == CIERTO ? rojo : azul);
                // Compared with the start value after each press, so a write before the OK would
                // be caught even when a second press would undo it.
                EXPECT_EQ(activo, c.inicial);
            }
            c.aceptar ? u.press_ok() : u.press_cancel();
        });
        EXPECT_EQ(activo, c.final);
    }
}

TEST_F(EditButtons, TheToggleRefusesAMissingVariableAndFreesItsPictures)
{
    // Both pictures are already handed over when the null variable is refused, so the caller has
    // no pointer left with which to free them.
    EXPECT_EQ(
        pnlBoton_panel_boton_dos_imagenes(const_cast<char*>("modo"), de_color(rojo), de_color(azul), nullptr, nullptr),
        nullptr);
    expect_internal_error("(activo) != NULL");
}

// The datum being edited. It is allocated with new throughout, to match the delete in
// destruye_dato.
struct Dato
{
    int valor = 0;
};

// Gives the button a separate object to edit. It must allocate with new, because destruye_dato
// releases the copy with delete.
void* copia_dato(const void* dato)
{
    return new Dato(*static_cast<const Dato*>(dato));
}

// Takes the address of the pointer so that it can also clear it; a second call would then delete
// null, which does nothing.
void destruye_dato(void** dato)
{
    delete static_cast<Dato*>(*dato);
    *dato = nullptr;
}

/// The caller's context: the two fields the button fills, then its own.
struct Contexto
{
    // The button receives the context as a void pointer and still fills this field and the next,
    // so both must stay first and in this order.
    Dialogo_t* dialogo = nullptr;
    void* copia = nullptr;
    int llamadas = 0;
};

// Called on each press with the caller's context. It edits the copy found there and never touches
// the original datum.
void edita(void* contexto)
{
    auto* c = static_cast<Contexto*>(contexto);
    ++c->llamadas;
    static_cast<Dato*>(c->copia)->valor += 10;
}

TEST_F(EditButtons, TheEditFunctionWorksOnACopyThatReachesTheDatumOnlyOnAccept)
{
    for (const bool aceptar : {true, false}) {
        // On the heap, since the button is given the address of this pointer together with the
        // functions that copy and destroy what it points to.
        auto* dato = new Dato{5};
        Contexto contexto;
        void* copia = nullptr;
        // The FALSO near the end says that the button must not free the context, which here is a
        // local variable of the test.
        Panel_t* panel = pnlBoton_nousar_LanzarDialogoSinCheck(
            const_cast<char*>("editar"), u"Edit…", nullptr, nullptr, copia_dato, destruye_dato, edita,
            reinterpret_cast<void**>(&dato), &contexto, FALSO, &copia);
        // The copy exists as soon as the panel is made, before any press, and its address comes
        // back through the last argument.
        ASSERT_NE(copia, nullptr);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            u.click("editar/editar");
            u.click("editar/editar");
            EXPECT_EQ(contexto.dialogo, u.dialog());
            EXPECT_EQ(contexto.copia, copia);
            // Both presses work on the same copy: 5 + 10 + 10 = 25. A new copy for each press
            // would have given 15.
            EXPECT_EQ(static_cast<Dato*>(copia)->valor, 25);
            EXPECT_EQ(dato->valor, 5);
            aceptar ? u.press_ok() : u.press_cancel();
        });
        // The edit function runs at the press, so the count is 2 even when the dialog is then
        // cancelled.
        EXPECT_EQ(contexto.llamadas, 2);
        EXPECT_EQ(dato->valor, aceptar ? 25 : 5);
        // Deleted through the variable as it stands after the dialog, so this holds whether
        // accepting changed the object or the pointer.
        delete dato;
    }
}

TEST_F(EditButtons, TheButtonIsAToolbarButtonATextButtonOrAnIconButton)
{
    // Text and icon together give a toolbar button; either of them alone gives a plain one.
    struct Caso
    {
        const char16_t* texto;
        bool con_icono;
        bool toolbar;
        // The caption expected on the widget: an empty one when no text was passed.
        const char* muestra;
    };
    const Caso casos[] = {
        {u"Edit", true, true, "Edit"},
        {u"Edit", false, false, "Edit"},
        {nullptr, true, false, ""},
    };
    for (const Caso& c : casos) {
        auto* dato = new Dato{1};
        // A context the button frees: a block of the base allocator.
        auto* contexto = static_cast<Contexto*>(qzarspy_nousar_malloc(sizeof(Contexto)));
        *contexto = {};
        // CIERTO hands the context over to the button, and a null last argument means that the
        // caller does not ask for the copy.
        Panel_t* panel = pnlBoton_nousar_LanzarDialogoSinCheck(
            const_cast<char*>("editar"), c.texto, u"Edit the section", c.con_icono ? de_color(rojo) : nullptr,
            copia_dato, destruye_dato, edita, reinterpret_cast<void**>(&dato), contexto, CIERTO, nullptr);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            // The toolbar adds one level to the path of the button.
            QWidget* w = u.widget(c.toolbar ? "editar/editar/editar" : "editar/editar");
            auto* boton = qobject_cast<QAbstractButton*>(w);
            ASSERT_NE(boton, nullptr);
            EXPECT_EQ(qobject_cast<QToolButton*>(w) != nullptr, c.toolbar);
            EXPECT_EQ(boton->text().toStdString(), c.muestra);
            EXPECT_EQ(boton->icon().isNull(), !c.con_icono);
            EXPECT_EQ(boton->toolTip().toStdString(), "Edit the section");
            u.click(c.toolbar ? "editar/editar/editar" : "editar/editar");
            // Read while the dialog is still open, because the button owns the context and the
            // block may be gone afterwards.
            EXPECT_EQ(contexto->llamadas, 1);
            u.press_ok();
        });
        // One press and an OK: 1 + 10 = 11 for each of the three forms.
        EXPECT_EQ(dato->valor, 11);
        delete dato;
    }
}

TEST_F(EditButtons, AMissingDatumIsRefusedAndWhatWasHandedOverIsFreed)
{
    // The address passed on is valid and only the pointer behind it is null, which is the case the
    // error text names.
    Dato* dato = nullptr;
    void* contexto = qzarspy_nousar_malloc(sizeof(Contexto));
    EXPECT_EQ(pnlBoton_nousar_LanzarDialogoSinCheck(const_cast<char*>("editar"), u"Edit", nullptr, de_color(rojo),
                                                    copia_dato, destruye_dato, edita, reinterpret_cast<void**>(&dato),
                                                    contexto, CIERTO, nullptr),
              nullptr);
    expect_internal_error("(*datosEditar) != NULL");
}

} // namespace
