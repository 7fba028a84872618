// Colour keys and scaled copies of images, and the painting plane's pixels.
#include "tests/driver/fixture.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzarplan.h"
#include "platform/velkit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/tree.h"

#include <QImage>
#include <QTreeWidget>

#include <array>

namespace {

// Covers colour keys, scaled copies, tree icons and drawing on a painting plane, checked by
// reading pixels or limits. An Imagen_t here holds a main image and a list of sizes, and clearing
// a colour has to reach both. Drawing goes through a callback: `pinta` is handed to the image
// maker, which has it draw on a plane, and the result is compared pixel by pixel.
class ImagesAndPlanes : public vktest::Fixture
{
};

QImage de_color(int lado, QRgb color)
{
    QImage i(lado, lado, QImage::Format_ARGB32);
    i.fill(color);
    return i;
}

TEST_F(ImagesAndPlanes, AColourKeyClearsThatColourInEverySizeOfAnIcon)
{
    Imagen_t* icono = new Imagen_t{de_color(16, 0xFFFF00FF), {de_color(16, 0xFFFF00FF), de_color(32, 0xFFFF00FF)}};
    // One pixel in another colour shows that the key clears by colour and not the whole image.
    icono->imagen.setPixel(3, 3, 0xFF102030);
    EXPECT_EQ(imagen_dame_color_fondo_rgb(icono), 0xFF00FFu);
    imagen_setTransparente(icono, FALSO, 0xFF00FF);
    EXPECT_EQ(icono->imagen.pixelColor(0, 0).alpha(), 255) << "0 leaves the image as it is";
    imagen_setTransparente(icono, CIERTO, 0xFF00FF);
    EXPECT_EQ(icono->imagen.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icono->imagen.pixelColor(3, 3).alpha(), 255);
    EXPECT_EQ(icono->tamanyos[1].pixelColor(31, 31).alpha(), 0);

    // A scaled copy takes the icon's image nearest to the size asked for.
    icono->tamanyos[1] = de_color(32, 0xFF00FF00);
    // Width 24 is as far from 16 as from 32, but height 30 is nearer 32. The 32 size was painted
    // green so that the copy's colour tells its source.
    Imagen_t* copia = imagen_copiaConTamanyo(icono, 24, 30);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->imagen.size(), QSize(24, 30));
    EXPECT_EQ(copia->imagen.pixel(12, 15), 0xFF00FF00u);
    imagen_destruye(&copia);
    EXPECT_EQ(imagen_copiaConTamanyo(icono, 0, 8), nullptr);
    expect_internal_error("0 < ancho");
    // A null image gives null with no internal error expected, unlike the zero width before it.
    EXPECT_EQ(imagen_copiaConTamanyo(nullptr, 8, 8), nullptr);
    imagen_destruye(&icono);
}

void pinta(qzarplan_t* plano, void*)
{
    qzarplan_escr_color_rgb(plano, 0x0000FF);
    qzplan_escr_rectangulo_relleno(plano, 1, 0, 2, 1); // the bottom left, y upwards
    qzplan_escr_color(plano, 1);
    qzplan_escr_pluma(plano, 1);
    qzplan_escr_rectangulo(plano, 0, 0, 9, 9);
}

// Items given one image share its picture, yet an item given the image after
// its pixels changed shows the new pixels, and the earlier items keep theirs.
TEST_F(ImagesAndPlanes, TreeItemsShowAnImageAsItWasWhenGiven)
{
    Tree_t* tree = nullptr;
    Componente_t* comp = tree_crea("arbol", 200, 200, &tree);
    Imagen_t* icono = new Imagen_t{de_color(16, 0xFFFF00FF), {de_color(16, 0xFFFF00FF)}};
    TreeItem_t* raiz = tree_insertaItemW(tree, nullptr, u"raiz");
    TreeItem_t* antes = tree_insertaItemW(tree, raiz, u"antes");
    TreeItem_t* igual = tree_insertaItemW(tree, raiz, u"igual");
    tree_setIconoItemCerrado(antes, icono);
    tree_setIconoItemCerrado(igual, icono);
    // The first two items already have their icon, so clearing the key now must not reach them:
    // alpha 255, 255 and then 0 for the third.
    imagen_setTransparente(icono, CIERTO, 0xFF00FF);
    TreeItem_t* despues = tree_insertaItemW(tree, raiz, u"despues");
    tree_setIconoItemCerrado(despues, icono);

    auto* vista = qobject_cast<QTreeWidget*>(vk_host_widget(comp));
    ASSERT_NE(vista, nullptr);
    QTreeWidgetItem* q = vista->topLevelItem(0);
    ASSERT_EQ(q->childCount(), 3);
    // Children are in order of insertion: 0 is `antes`, 1 `igual`, 2 `despues`. The corner pixel
    // was 0xFF00FF, so its alpha tells whether the key had been cleared.
    auto alfa = [&](int hijo) { return q->child(hijo)->icon(0).pixmap(16, 16).toImage().pixelColor(0, 0).alpha(); };
    EXPECT_EQ(alfa(0), 255);
    EXPECT_EQ(alfa(1), 255);
    EXPECT_EQ(alfa(2), 0) << "the pixels as they are now, not as another item was given them";
    comp_destruye(&comp);
    imagen_destruye(&icono);
}

TEST_F(ImagesAndPlanes, APaintingPlaneCoversWholePixelsBothCornersIncluded)
{
    Imagen_t* imagen =
        imagdib_nousar_creaImagenDeDibujoConColorDeFondo(pinta, 0, 0, 9, 9, nullptr, 10, 10, 0xFFFFFF, 0);
    const QImage& p = imagen->imagen;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool borde = x == 0 || y == 0 || x == 9 || y == 9;
            // Corners 1, 0 and 2, 1 count both ends: columns 1 and 2, and rows 9 and 8, since y
            // runs upwards. Row 9 is then covered by the outline, which leaves blue at row 8.
            const bool relleno = (x == 1 || x == 2) && (y == 8 || y == 9);
            const QRgb esperado = borde ? 0xFFFF0000 : relleno ? 0xFF0000FF : 0xFFFFFFFF; // the outline comes last
            EXPECT_EQ(p.pixel(x, y), esperado) << x << ", " << y;
        }
    imagen_destruye(&imagen);

    qzarplan_t* registro = qzplan_abre_rectangulo();
    EXPECT_EQ(qzplan_rectangulo_tiene_limites(registro), FALSO);
    qzplan_escr_linea(registro, -2, 5, 3, -1);
    qzplan_escr_rectangulo(registro, 0, 0, 4, 4);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    qzplan_obtener_rectangulo(registro, &x1, &y1, &x2, &y2);
    EXPECT_EQ(qzarplan_es_salida_pantalla(registro), FALSO);
    // The limits join both shapes: x from -2 (line) to 4 (rectangle), y from -1 to 5 (line).
    EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{-2.0, -1.0, 4.0, 5.0}));
    qzplan_cierra(&registro);
    EXPECT_EQ(registro, nullptr);

    EXPECT_EQ(imagdib_nousar_creaImagenDeDibujoConColorDeFondo(pinta, 0, 0, 1, 1, nullptr, 9000, 10, 0, 0), nullptr);
    expect_internal_error("8192");
}

} // namespace
