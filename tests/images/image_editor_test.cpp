// The multi-image editor, with and without an empty cell for dropped files,
// and the image control with a default value.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"
#include "images/pnselimg_interno.h"

#include "platform/velkit.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace {

class ImageEditor : public vktest::Fixture
{
protected:
    // The format is given explicitly, so the content is a real PNG whatever extension the name
    // has. One test uses this to write a valid picture under a .txt name.
    QString png(const std::string& nombre, QRgb color) const
    {
        QImage imagen(8, 8, QImage::Format_ARGB32);
        imagen.fill(color);
        QString path = QString::fromStdString((temp_dir() / nombre).string());
        imagen.save(path, "png");
        return path;
    }
};

// Callers pass colours without alpha, such as 0xFF0000, so the top byte of these pixels is zero.
// The helpers that read colours back mask that byte, and both sources compare alike.
Imagen_t* picture(QRgb color)
{
    QImage imagen(8, 8, QImage::Format_ARGB32);
    imagen.fill(color);
    return vk_imagen_desde_qimage(imagen);
}

// The array holds the pointers and the test owns both the array and the pictures; destroy()
// releases them together.
ArrPuntero pictures(std::initializer_list<QRgb> colores)
{
    ArrPuntero a = arr_CreaPunteroConTipo(0);
    for (QRgb c : colores)
        arr_AppendPunteroConTipo(a, picture(c));
    return a;
}

// The colours of the array's pictures, in order.
std::vector<uint32_t> colours(ArrPuntero a)
{
    std::vector<uint32_t> r;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(a); ++i)
        r.push_back(imagen_getPixel(static_cast<Imagen_t*>(arr_GetPunteroConTipo(a, i)), 0, 0) & 0xFFFFFFu);
    return r;
}

// The callback releases each picture through the address of its slot, and the same call disposes
// of the array. It takes the address of the caller's variable, so the array must not be used
// afterwards.
void destroy(ArrPuntero* a)
{
    arr_DestruyeEstructurasConTipo(a, [](void** e) { imagen_destruye(reinterpret_cast<Imagen_t**>(e)); });
}

// Searches depth first: a child is compared by name, then everything under it, and only then the
// next child. The component c itself is not compared. Returns null when no descendant has the
// name.
Componente_t* below(Componente_t* c, const std::string& nombre)
{
    for (uint32_t i = 0; i < comp_getNumHijos(c); ++i) {
        Componente_t* h = comp_getHijo(c, i);
        if (nombre == comp_getNombre(h))
            return h;
        if (Componente_t* r = below(h, nombre))
            return r;
    }
    return nullptr;
}

// Cell i of the editor's grid, and the parts a person uses in it.
Componente_t* cell(vktest::User& u, uint32_t i)
{
    // Looked up again on each call, so the index refers to the grid as it is now, even after a
    // drop has changed the number of cells.
    return comp_getHijo(u.find("pnselimg_imagenes"), i);
}
// The picture's area: the innermost component named "usuario".
Componente_t* area_in(Componente_t* c)
{
    Componente_t* r = below(c, "usuario");
    // Components of this name are nested, so each round goes one level deeper until none is left
    // below. The result stays null if the first search finds nothing.
    while (r != nullptr && below(r, "usuario") != nullptr)
        r = below(r, "usuario");
    return r;
}
Componente_t* area(vktest::User& u, uint32_t i)
{
    return area_in(cell(u, i));
}
// Returns 0 for a cell without a picture, which is also the value of a black one. A test that must
// tell them apart needs another colour.
uint32_t shown(vktest::User& u, uint32_t i)
{
    Imagen_t* icono = comp_getIcono(area(u, i));
    return icono != nullptr ? imagen_getPixel(icono, 0, 0) & 0xFFFFFFu : 0;
}
void remove(vktest::User& u, uint32_t i)
{
    // Several cells have a button of this name, so it is searched for below its own cell and its
    // widget is clicked directly. The pending events are then processed, so that the next check
    // sees their effect.
    QTest::mouseClick(vk_host_widget(below(cell(u, i), "borrar_usuario")), Qt::LeftButton);
    QApplication::processEvents();
}
uint32_t cells(vktest::User& u)
{
    return comp_getNumHijos(u.find("pnselimg_imagenes"));
}

TEST_F(ImageEditor, DeletingAPictureAndAcceptingClosesTheGap)
{
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        ArrPuntero a = pictures({0xFF0000, 0x00FF00, 0x0000FF});
        vktest::run_dialog(pnselimg_panel_edicion_imagenes(a, 2, 40, 40, FALSO, 0), [&](vktest::User& u) {
            EXPECT_EQ(cells(u), 3u);
            EXPECT_EQ(shown(u, 2), 0x0000FFu);
            // Removes the middle one of three, so that an accept has to move the blue picture from
            // place 2 to place 1.
            remove(u, 1);
            EXPECT_EQ(colours(a).size(), 3u) << "nothing written before the accept";
            if (acepta)
                u.press_ok();
            else
                u.press_cancel();
        });
        // The accepted run keeps red and blue in their order; the cancelled run keeps the three
        // original pictures.
        const std::vector<uint32_t> quedan =
            acepta ? std::vector<uint32_t>{0xFF0000, 0x0000FF} : std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF};
        EXPECT_EQ(colours(a), quedan);
        destroy(&a);
    }
    // With no pictures and no cell for adding, the grid has no cells at all, and accepting must
    // leave the array empty.
    ArrPuntero vacio = arr_CreaPunteroConTipo(0);
    vktest::run_dialog(pnselimg_panel_edicion_imagenes(vacio, 3, 40, 40, FALSO, 0), [&](vktest::User& u) {
        EXPECT_EQ(cells(u), 0u);
        u.press_ok();
    });
    EXPECT_EQ(arr_NumElemsPuntero(vacio), 0u);
    destroy(&vacio);
}

TEST_F(ImageEditor, DropsOnTheEmptyCellAddUpToTheMaximum)
{
    // Two pictures with a maximum of three leave exactly one place to fill.
    ArrPuntero a = pictures({0xFF0000, 0x00FF00});
    const QString azul = png("blue.png", 0xFF0000FF);
    vktest::run_dialog(pnselimg_panel_edicion_imagenes(a, 3, 40, 40, CIERTO, 3), [&](vktest::User& u) {
        EXPECT_EQ(cells(u), 3u);
        EXPECT_EQ(shown(u, 2), 0u) << "the empty cell";
        // The first file holds a valid PNG, so it is its .txt name that gets it skipped. Blue
        // takes the free place, and the last file finds the maximum already reached.
        vk_host_suelta_ficheros(area(u, 2), {png("notes.txt", 0xFF000000), azul, png("more.png", 0xFFFFFFFF)});
        EXPECT_EQ(cells(u), 3u) << "full: no empty cell";
        EXPECT_EQ(shown(u, 2), 0x0000FFu);
        EXPECT_EQ(colours(a).size(), 2u) << "the caller's array waits for the accept";
        u.press_ok();
    });
    EXPECT_EQ(colours(a), (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
    destroy(&a);
}

TEST_F(ImageEditor, ASecondDropKeepsTheFirstAndEarlierEditsAndCancelKeepsTheArray)
{
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        ArrPuntero a = pictures({0xFF0000, 0x00FF00});
        vktest::run_dialog(pnselimg_panel_edicion_imagenes(a, 2, 40, 40, CIERTO, 5), [&](vktest::User& u) {
            // The cell of the deleted picture is still counted until a drop arrives, which is why
            // the empty cell below is number 2 and not 1.
            remove(u, 0);
            vk_host_suelta_ficheros(area(u, 2), {png("blue.png", 0xFF0000FF)});
            EXPECT_EQ(cells(u), 3u) << "the deleted picture is gone, the drop added one, and an empty cell";
            // The grid is now green, blue and empty, so cell 2 is again the empty one. This drop
            // gives green, blue, white and empty, four cells in all.
            vk_host_suelta_ficheros(area(u, 2), {png("white.png", 0xFFFFFFFF)});
            EXPECT_EQ(cells(u), 4u);
            EXPECT_EQ(shown(u, 0), 0x00FF00u);
            EXPECT_EQ(shown(u, 1), 0x0000FFu);
            EXPECT_EQ(shown(u, 2), 0xFFFFFFu);
            if (acepta)
                u.press_ok();
            else
                u.press_cancel();
        });
        // A cancel discards the deletion and both drops together, so red is back and nothing has
        // been added.
        const std::vector<uint32_t> quedan =
            acepta ? std::vector<uint32_t>{0x00FF00, 0x0000FF, 0xFFFFFF} : std::vector<uint32_t>{0xFF0000, 0x00FF00};
        EXPECT_EQ(colours(a), quedan);
        destroy(&a);
    }
}

TEST_F(ImageEditor, AFullArrayIsRefusedForAdding)
{
    ArrPuntero a = pictures({0xFF0000, 0x00FF00});
    // Two pictures with a maximum of two leave no room, so no panel is created and an internal
    // error is reported. The array remains the caller's, with its contents unchanged.
    EXPECT_EQ(pnselimg_panel_edicion_imagenes(a, 2, 40, 40, CIERTO, 2), nullptr);
    expect_internal_error("num_imagenes < num_maximo_imagenes");
    EXPECT_EQ(colours(a).size(), 2u);
    destroy(&a);
}

// Finds the action by its object name among the widget's descendants and triggers it without
// opening a menu. A failed ASSERT returns from this function only, and the calling test goes on.
void trigger(Componente_t* c, const char* accion)
{
    QAction* a = vk_host_widget(c)->findChild<QAction*>(QString::fromLatin1(accion));
    ASSERT_NE(a, nullptr) << accion;
    a->trigger();
}

uint32_t colour_of(const imagnfic_t* r)
{
    Imagen_t* imagen = imagnfic_imagen(r);
    const uint32_t c = imagen_getPixel(imagen, 0, 0) & 0xFFFFFFu;
    imagen_destruye(&imagen);
    return c;
}

TEST_F(ImageEditor, TheDefaultValueIsShownAndWrittenOnlyOnAccept)
{
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(acepta ? "accepted" : "cancelled");
        Imagen_t* rojo = picture(0xFF0000);
        Imagen_t* verde = picture(0x00FF00);
        imagnfic_t* valor = imagnfic_crea_imagen(rojo);
        imagnfic_t* programa = nullptr;
        // Three separate records are in play: the current value, the program value, which does not
        // exist yet, and the default.
        imagnfic_t* defecto = imagnfic_crea_imagen(verde);
        pnselimg_t* control = nullptr;
        vktest::run_dialog(vk::pnselimg::pnselimg_panel_imagen_de_disco_con_valor_defecto(&valor, &programa, defecto,
                                                                                          40, 40, &control),
                           [&](vktest::User& u) {
                               ASSERT_NE(control, nullptr);
                               // Puts the default in the control's working copy. The record behind
                               // valor must stay red until the accept.
                               trigger(u.find("ConValorDefecto"), "volver_defecto");
                               Imagen_t* mostrada = comp_getIcono(area_in(u.find("ConValorDefecto")));
                               ASSERT_NE(mostrada, nullptr);
                               EXPECT_EQ(imagen_getPixel(mostrada, 0, 0) & 0xFFFFFFu, 0x00FF00u)
                                   << "the default is shown";
                               EXPECT_EQ(colour_of(valor), 0xFF0000u) << "and not yet written";
                               // Triggered after the default has been shown, so the value to be
                               // saved for the program is green, not the red it started with.
                               trigger(u.find("ConValorDefecto"), "guardar_programa");
                               if (acepta)
                                   u.press_ok();
                               else
                                   u.press_cancel();
                           });
        EXPECT_EQ(colour_of(valor), acepta ? 0x00FF00u : 0xFF0000u);
        if (acepta) {
            ASSERT_NE(programa, nullptr);
            EXPECT_EQ(colour_of(programa), 0x00FF00u) << "saved as the program value";
        } else {
            EXPECT_EQ(programa, nullptr);
        }
        // After the cancelled run programa is still null, so the release then receives the address
        // of a null pointer.
        for (imagnfic_t** r : {&valor, &programa, &defecto})
            imagnfic_destruye(r);
        // The records were created from these pictures without taking them over, so the test
        // releases both.
        imagen_destruye(&rojo);
        imagen_destruye(&verde);
    }
}

} // namespace
