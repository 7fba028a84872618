// The layout engine, seen through geometry: every kind places its children
// in cells; spare room goes by the alignment of each axis.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"
#include "host/toolkit/imagen_qt.h"

#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

using namespace tktest;

namespace {

// Adds nothing to the shared fixture but a suite name. The tests build their panels first, then
// read positions and sizes inside the function handed to run_dialog, while the dialog is up, and
// end the dialog from there with a button.
class Layout : public vktest::Fixture
{
};

// A panel made without a layout of its own puts its children one below another: b starts at 10,
// the height of a. The panel is as wide as its widest child, max(40, 30) = 40, and as high as
// their sum, 10 + 20 = 30.
TEST_F(Layout, PlainPanelStacksVertically)
{
    Panel_t* p = panel_con("p", {comp(bloque("a", 40, 10)), comp(bloque("b", 30, 20))});
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "a", "p").topLeft(), QPoint(0, 0));
        EXPECT_EQ(relativa(u, "b", "p").topLeft(), QPoint(0, 10));
        EXPECT_EQ(u.geometry("p").size(), QSize(40, 30));
        u.press_cancel();
    });
}

// Two 40x10 blocks stacked in a panel made 100x200.
struct CasoAlineacion
{
    const char* nombre;
    // GoogleTest finds this by argument-dependent lookup and names the case in its messages,
    // instead of dumping the bytes of the struct.
    friend void PrintTo(const CasoAlineacion& caso, std::ostream* os) { *os << caso.nombre; }
    // One of the vk_alinea values; it speaks for a single axis and leaves the other as it was.
    uint32_t codigo;
    // Chooses the call that applies the code: panel_alinearPegado when true, panel_alinear when
    // false.
    bool pegado;
    // Expected places of the two blocks, relative to the panel, as x, y, width and height.
    QRect a, b;
};

// Joins the dialog fixture with the table of cases, so each case runs as a test of its own with a
// fresh fixture.
class Alignment : public vktest::Fixture, public ::testing::WithParamInterface<CasoAlineacion>
{
};

TEST_P(Alignment, PlacesChildrenAndSpareRoom)
{
    const CasoAlineacion caso = GetParam();
    Panel_t* p = panel_con("p", {comp(bloque("a", 40, 10)), comp(bloque("b", 40, 10))});
    // Two 40x10 blocks in 100x200 leave 60 pixels to spare across and 180 down, and those are what
    // the cases hand out.
    panel_estableceDimensiones(p, 100, 200);
    (caso.pegado ? panel_alinearPegado : panel_alinear)(p, caso.codigo);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("p").size(), QSize(100, 200));
        EXPECT_EQ(relativa(u, "a", "p"), caso.a);
        EXPECT_EQ(relativa(u, "b", "p"), caso.b);
        u.press_cancel();
    });
}

using vk_alinea::abajo;
using vk_alinea::arriba;
using vk_alinea::centro_horizontal;
using vk_alinea::centro_vertical;
using vk_alinea::derecha;
using vk_alinea::expandido_horizontal;
using vk_alinea::expandido_vertical;
using vk_alinea::izquierda;

// Stuck cells are 10 high and move as one: at the bottom they start at 200 - 20 = 180, in the
// centre at 180 / 2 = 90. Cells that share the height get 100 each, so a child at the bottom of
// its cell sits at 90 and a centred one at 45. The vertical codes leave the children 100 wide;
// left, right and centre keep them 40 wide, at x 0, 60 and 30, and fill the height. WholeWidth is
// asked for as stuck, yet its cells still share the height, as its code names only the horizontal
// axis.
INSTANTIATE_TEST_SUITE_P(
    Layout, Alignment,
    ::testing::Values(
        // Stuck: the cells stay together, the spare room outside them.
        CasoAlineacion{"StuckTop", arriba, true, {0, 0, 100, 10}, {0, 10, 100, 10}},
        CasoAlineacion{"StuckBottom", abajo, true, {0, 180, 100, 10}, {0, 190, 100, 10}},
        CasoAlineacion{"StuckCentre", centro_vertical, true, {0, 90, 100, 10}, {0, 100, 100, 10}},
        // Not stuck: the cells share the room, each child sits in its own.
        CasoAlineacion{"Top", arriba, false, {0, 0, 100, 10}, {0, 100, 100, 10}},
        CasoAlineacion{"Bottom", abajo, false, {0, 90, 100, 10}, {0, 190, 100, 10}},
        CasoAlineacion{"Centre", centro_vertical, false, {0, 45, 100, 10}, {0, 145, 100, 10}},
        CasoAlineacion{"WholeHeight", expandido_vertical, false, {0, 0, 100, 100}, {0, 100, 100, 100}},
        CasoAlineacion{"Left", izquierda, false, {0, 0, 40, 100}, {0, 100, 40, 100}},
        CasoAlineacion{"Right", derecha, false, {60, 0, 40, 100}, {60, 100, 40, 100}},
        CasoAlineacion{"CentreHorizontally", centro_horizontal, false, {30, 0, 40, 100}, {30, 100, 40, 100}},
        CasoAlineacion{"WholeWidth", expandido_horizontal, true, {0, 0, 100, 100}, {0, 100, 100, 100}}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// Flips the state on each click, so one button both hides and brings back; the layout is redone as
// well, which gives up or restores the room.
void oculta_sin_espacio(Evento_t*, Componente_t* c)
{
    comp_set_visible_and_resize(c, comp_esVisibleCompSinMirarPadres(c) == CIERTO ? FALSO : CIERTO);
}

// The same flip without a new layout: the hidden component leaves a hole of its own size.
void oculta_con_espacio(Evento_t*, Componente_t* c)
{
    comp_setVisible(c, comp_esVisibleCompSinMirarPadres(c) == CIERTO ? FALSO : CIERTO);
}

// Both ways of hiding act on the same block a, and the top of b tells them apart: 10 while the
// room of a is kept, 0 once it is given up.
TEST_F(Layout, HidingKeepsTheRoomUnlessResizing)
{
    Componente_t* a = comp(bloque("a", 40, 10));
    Componente_t* b = comp(bloque("b", 40, 10));
    Panel_t* p = panel_con("p", {a, b});
    // With the cells stuck to the top, the top of b is just the height taken above it, with no
    // share of spare room mixed in.
    panel_alinearPegado(p, arriba);
    // The buttons sit in a panel of their own, so that they take no part in the geometry of p.
    Panel_t* botones =
        panel_con("botones", {boton<oculta_con_espacio>("mantiene", a), boton<oculta_sin_espacio>("cede", a)},
                  dispcaja_creaCajaHorizontal());
    vktest::run_dialog(panel_con("raiz", {comp(suelto(p)), comp(botones)}), [&](vktest::User& u) {
        u.click("mantiene");
        EXPECT_FALSE(u.visible("a"));
        EXPECT_EQ(relativa(u, "b", "p").top(), 10);
        // Brings a back before the other button is tried; both handlers flip, so from a hidden a
        // the next click would show it instead.
        u.click("mantiene");
        u.click("cede");
        EXPECT_FALSE(u.visible("a"));
        EXPECT_EQ(relativa(u, "b", "p").top(), 0);
        // Only b is left to count: 10, not 20.
        EXPECT_EQ(u.geometry("p").height(), 10);
        u.click("cede");
        EXPECT_EQ(relativa(u, "b", "p").top(), 10);
        u.press_cancel();
    });
}

// Only the cells at (0, 0) and (2, 2) are filled. The middle row and column are empty and count
// for nothing, not even for a margin of their own.
TEST_F(Layout, EmptyRowsAndColumnsTakeNoRoom)
{
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(3, 3));
    Componente_t* primero = comp(bloque("primero", 10, 10));
    panel_anadeEnGrid(grid, 0, 0, primero);
    panel_anadeEnGrid(grid, 2, 2, comp(bloque("ultimo", 10, 10)));
    panel_set_margen_entre_celdas(grid, 5);
    vktest::run_dialog(panel_con("raiz", {comp(suelto(grid)), boton<oculta_sin_espacio>("cede", primero)}),
                       [&](vktest::User& u) {
                           // 10 for the first block plus a single gap of 5. If the empty middle
                           // had kept its gap as well, this would be 20.
                           EXPECT_EQ(relativa(u, "ultimo", "grid").topLeft(), QPoint(15, 15));
                           EXPECT_EQ(u.geometry("grid").size(), QSize(25, 25));
                           // The emptied row and column close.
                           u.click("cede");
                           // With its only block hidden, the first row and column close along with
                           // the gap after them, and the last block is the whole grid.
                           EXPECT_EQ(relativa(u, "ultimo", "grid").topLeft(), QPoint(0, 0));
                           EXPECT_EQ(u.geometry("grid").size(), QSize(10, 10));
                           u.press_cancel();
                       });
}

// Every kind of extra room gets a different number, so that two of them swapped or one counted
// twice would show in the sums.
TEST_F(Layout, MarginsFrameAndSeparationsAddRoom)
{
    Panel_t* p = panel_con("p", {comp(bloque("a", 20, 10)), comp(bloque("b", 20, 10))});
    panel_setMargen(p, 3, 5);
    panel_setMargenVertical(p, 7, 11);
    panel_setMarco(p, 2);
    // Rows count from 0, so this is the row of b: 4 pixels before it and 6 after.
    panel_setSeparacionFila(p, 1, 4, 6);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        // Left is frame 2 + margin 3 = 5; top is frame 2 + margin 7 = 9.
        EXPECT_EQ(relativa(u, "a", "p"), QRect(5, 9, 20, 10));
        // b starts at 9 + 10 + 4 = 23: the top of a, its height and the separation before row 1.
        EXPECT_EQ(relativa(u, "b", "p"), QRect(5, 23, 20, 10));
        EXPECT_EQ(u.geometry("p").size(), QSize(2 + 3 + 20 + 5 + 2, 2 + 7 + 10 + 4 + 10 + 6 + 11 + 2));
        u.press_cancel();
    });
}

// Column 0 keeps the natural width of its child, and the other column takes what remains after it
// and the gap: 200 - 20 - 4 = 176.
TEST_F(Layout, MarginBetweenCellsAndAFixedColumn)
{
    Panel_t* fila =
        panel_con("fila", {comp(bloque("a", 20, 10)), comp(bloque("b", 20, 10))}, dispcaja_creaCajaHorizontal());
    panel_set_margen_entre_celdas(fila, 4);
    panel_setColumnaDeTamanoFijo(fila, 0);
    // Only the width is fixed; VK_NINGUNO leaves the height to the contents, so the row stays 10
    // high.
    panel_estableceDimensiones(fila, 200, VK_NINGUNO);
    vktest::run_dialog(suelto(fila), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "a", "fila"), QRect(0, 0, 20, 10));
        EXPECT_EQ(relativa(u, "b", "fila"), QRect(24, 0, 176, 10));
        u.press_cancel();
    });
}

// North and south run the whole width at their own height, and the sides fill what is left between
// them at their own width. The centre gets the rest: 200 - 20 - 30 = 150 by 100 - 10 - 10 = 80.
TEST_F(Layout, BorderAreasGiveTheSpareRoomToTheCentre)
{
    Panel_t* p = panel_creaConDisposicion("p", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(p, comp(bloque("norte", 10, 10)), vk_borde::norte);
    panel_anadeEnBorde(p, comp(bloque("sur", 10, 10)), vk_borde::sur);
    panel_anadeEnBorde(p, comp(bloque("oeste", 20, 10)), vk_borde::oeste);
    panel_anadeEnBorde(p, comp(bloque("este", 30, 10)), vk_borde::este);
    panel_anadeEnBorde(p, comp(bloque("centro", 10, 10)), vk_borde::centro);
    panel_estableceDimensiones(p, 200, 100);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "centro", "p"), QRect(20, 10, 150, 80));
        EXPECT_EQ(relativa(u, "norte", "p"), QRect(0, 0, 200, 10));
        EXPECT_EQ(relativa(u, "este", "p"), QRect(170, 10, 30, 80));
        EXPECT_EQ(relativa(u, "sur", "p"), QRect(0, 90, 200, 10));
        u.press_cancel();
    });
}

// No size is set here, so the width comes from the widest band: north asks for 100, the middle
// band only for 10 + 10 + 10 = 30. The 70 pixels of difference all go to the centre, 10 + 70 = 80,
// and the sides stay at 10.
TEST_F(Layout, AWideNorthWidensTheCentreNotASide)
{
    Panel_t* p = panel_creaConDisposicion("p", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(p, comp(bloque("norte", 100, 10)), vk_borde::norte);
    panel_anadeEnBorde(p, comp(bloque("oeste", 10, 10)), vk_borde::oeste);
    panel_anadeEnBorde(p, comp(bloque("centro", 10, 10)), vk_borde::centro);
    panel_anadeEnBorde(p, comp(bloque("este", 10, 10)), vk_borde::este);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "oeste", "p"), QRect(0, 10, 10, 10));
        EXPECT_EQ(relativa(u, "centro", "p"), QRect(10, 10, 80, 10));
        EXPECT_EQ(relativa(u, "este", "p"), QRect(90, 10, 10, 10));
        u.press_cancel();
    });
}

// A column is as wide as its widest child and a row as high as its highest: columns of max(10, 20)
// = 20 and 30, rows of max(10, 5) = 10 and 15. The block b, 30x5 by itself, is therefore stretched
// to 10 high. With equal columns the widest child, 50, sets all three, so y starts at 50, z at 100
// and the whole is 150.
TEST_F(Layout, GridCellsAndEqualColumns)
{
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(2, 2));
    panel_anadeEnGrid(grid, 0, 0, comp(bloque("a", 10, 10)));
    panel_anadeEnGrid(grid, 0, 1, comp(bloque("b", 30, 5)));
    panel_anadeEnGrid(grid, 1, 0, comp(bloque("c", 20, 15)));
    Panel_t* iguales =
        panel_con("iguales", {comp(bloque("x", 10, 10)), comp(bloque("y", 50, 10)), comp(bloque("z", 20, 10))},
                  dispcaja_creaGridColumnasIguales(1, 3));
    vktest::run_dialog(panel_con("raiz", {comp(suelto(grid)), comp(suelto(iguales))}), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "b", "grid"), QRect(20, 0, 30, 10));
        EXPECT_EQ(relativa(u, "c", "grid"), QRect(0, 10, 20, 15));
        EXPECT_EQ(u.geometry("grid").size(), QSize(50, 25));
        EXPECT_EQ(relativa(u, "y", "iguales").left(), 50);
        EXPECT_EQ(relativa(u, "z", "iguales").left(), 100);
        EXPECT_EQ(u.geometry("iguales").width(), 150);
        u.press_cancel();
    });
}

// Handler of the layer buttons; the panel and the number are those given when each button was
// made. The number is passed on unchecked, which lets the test ask for a layer that is not there.
void muestra_capa(Evento_t*, Panel_t* capas, uint32_t capa)
{
    dispcapa_muestraCapa(capas, capa);
}

// The panel reserves the larger of each dimension, 50x40, whichever layer shows, so changing
// layers never resizes it. Layer 0 shows first; asking for layer 7 of two hides both and keeps the
// size.
TEST_F(Layout, LayersTakeTheLargestSizeAndShowOneAtATime)
{
    Panel_t* capas = panel_con("capas", {comp(bloque("cero", 30, 10)), comp(bloque("uno", 50, 40))},
                               dispcapa_creaDisposicionEnCapas());
    Panel_t* botones =
        panel_con("botones", {boton<muestra_capa>("a1", capas, 1u), boton<muestra_capa>("a7", capas, 7u)});
    vktest::run_dialog(panel_con("raiz", {comp(suelto(capas)), comp(botones)}), [&](vktest::User& u) {
        EXPECT_EQ(u.geometry("capas").size(), QSize(50, 40));
        EXPECT_TRUE(u.visible("cero"));
        EXPECT_FALSE(u.visible("uno"));
        u.click("a1");
        EXPECT_FALSE(u.visible("cero"));
        EXPECT_TRUE(u.visible("uno"));
        EXPECT_EQ(relativa(u, "uno", "capas"), QRect(0, 0, 50, 40));
        u.click("a7");
        EXPECT_FALSE(u.visible("cero"));
        EXPECT_FALSE(u.visible("uno"));
        EXPECT_EQ(u.geometry("capas").size(), QSize(50, 40));
        u.press_cancel();
    });
}

// 200 pixels to share plus the divider's 6.
Panel_t* split(const char* nombre, bool grabable)
{
    // The shares apply to what the divider leaves: 0.25 and 0.75 of 200 give 50 and 150, with the
    // 6 pixels of the divider between them.
    Panel_t* s = panel_creaConDisposicion(nombre, dispporc_creaCajaHorizontal());
    panel_setEnProp(s, bloque("primero", 10, 10), 0.25);
    // Added between the two blocks because the parts lie side by side in the order in which they
    // are added.
    panel_anadePanelMovilEx(s, 0, VK_NINGUNO, VK_NINGUNO, 0);
    panel_setEnProp(s, bloque("segundo", 10, 10), 0.75);
    panel_estableceDimensiones(s, 206, 30);
    if (grabable)
        panel_setGrabablePanelMovil(s);
    return s;
}

TEST_F(Layout, ProportionalSplitFollowsItsDividerAndRemembersIt)
{
    vktest::run_dialog(split("reparto", true), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "primero", "reparto"), QRect(0, 0, 50, 30));
        EXPECT_EQ(relativa(u, "divisor", "reparto"), QRect(50, 0, 6, 30));
        EXPECT_EQ(relativa(u, "segundo", "reparto"), QRect(56, 0, 150, 30));
        // The points are relative to the divider, so only their difference counts: 51 - 1 = 50
        // pixels to the right. The first part grows from 50 to 100, and 100 of 200 is the 0.5 read
        // back below.
        u.drag("divisor", QPoint(1, 15), QPoint(51, 15));
        EXPECT_EQ(relativa(u, "primero", "reparto").width(), 100);
        EXPECT_EQ(relativa(u, "segundo", "reparto"), QRect(106, 0, 100, 30));
        EXPECT_DOUBLE_EQ(panel_getPorcentajePanelMovil(panel_getPanel(u.find("reparto"))), 0.5);
        u.press_ok();
    });
    // A newly built panel with the same name. It is created with 0.25 again, but the proportion
    // kept from the accepted dialog replaces that, and the first part opens at 100.
    vktest::run_dialog(split("reparto", true), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "primero", "reparto").width(), 100);
        u.press_cancel();
    });
    // Another name keeps its own proportion.
    vktest::run_dialog(split("otro", true), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "primero", "otro").width(), 50);
        u.press_cancel();
    });
}

// A square picture whose outer quarter on each side is `borde` and whose
// middle is white: drawn at another size, its corners tell whether it was
// scaled to that size or cut from its own.
Imagen_t* enmarcada(int lado, QRgb borde)
{
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    // QColor made from a QRgb ignores the alpha byte and is opaque. The colours passed in have
    // that byte at zero, and filling with the raw number would give a transparent picture.
    imagen.fill(QColor(borde));
    // The painter is a temporary that ends with this statement, so the image is no longer being
    // painted on when it is converted. For a side of 8 the white square covers pixels 2 to 5.
    QPainter(&imagen).fillRect(lado / 4, lado / 4, lado / 2, lado / 2, Qt::white);
    return vk_imagen_desde_qimage(imagen);
}

// Images, drawing areas and icon buttons made with a size must keep it both when the dialog opens
// and after it has grown.
TEST_F(Layout, WhatIsMadeOfASizeKeepsItInAnyRoomAndDrawsItsPictureAtIt)
{
    Componente_t* dibujo = areadib_crea("dibujo", 40, 30);
    comp_setBorde(dibujo, FALSO);
    Panel_t* fila = panel_con("fila",
                              {areaimg_creaConTamanyo("a10", enmarcada(8, 0x00FF00), 10, 10),
                               areaimg_creaConTamanyo("a20", enmarcada(8, 0x00FF00), 20, 20)},
                              dispcaja_creaCajaHorizontal());
    Panel_t* p = panel_con(
        "p", {comp(bloque("ancho", 300, 10)), areaimg_creaConTamanyo("imagen", enmarcada(8, 0xFF0000), 30, 20), dibujo,
              boton_creaIconoPlanoConTamanyo("boton", enmarcada(32, 0x0000FF), nullptr, 16, 16), comp(fila)});
    vktest::run_dialog(
        p,
        [&](vktest::User& u) {
            // Run before and after the resize, with the same numbers expected. QRect::right() is
            // the last pixel inside the rectangle, hence the + 1 where the two images touch.
            const auto mide = [&] {
                EXPECT_EQ(u.geometry("imagen").size(), QSize(30, 20));
                EXPECT_EQ(u.geometry("dibujo").size(), QSize(40, 30));
                EXPECT_EQ(u.geometry("boton").size(), QSize(16, 16));
                EXPECT_EQ(u.geometry("a10").size(), QSize(10, 10));
                EXPECT_EQ(u.geometry("a20").size(), QSize(20, 20));
                // The box's spare room goes to no cell of theirs: they stay side by side.
                EXPECT_EQ(u.geometry("a20").left(), u.geometry("a10").right() + 1);
            };
            mide();
            // In the 300 pixels of the stack, each sits centred.
            EXPECT_EQ(relativa(u, "imagen", "p").left(), (300 - 30) / 2);
            // Each picture is drawn at the size given, not at its own.
            for (const QPoint& esquina : {QPoint(0, 0), QPoint(29, 19)})
                EXPECT_EQ(u.pixel("imagen", esquina.x(), esquina.y()), QColor(0xFF0000));
            EXPECT_EQ(u.pixel("imagen", 15, 10), QColor(Qt::white));
            // The corner (15, 15) tells scaling from cutting: in the 32 pixel picture white runs
            // from 8 to 23, so a 16 pixel cut from its top left would be white there, while the
            // scaled picture shows its blue edge.
            for (const QPoint& esquina : {QPoint(0, 0), QPoint(15, 15)})
                EXPECT_EQ(u.pixel("boton", esquina.x(), esquina.y()), QColor(0x0000FF));
            EXPECT_EQ(u.pixel("boton", 8, 8), QColor(Qt::white));
            QDialog* v = vk_host_ventana(u.dialog());
            v->resize(v->width() + 300, v->height() + 200);
            // The new size reaches the children through the event queue, so it has to be emptied
            // before measuring again.
            QApplication::processEvents();
            mide();
            u.press_cancel();
        },
        true);
}

// Sixty columns of text want far more than the room given. An area may shrink below that natural
// width, but not below a minimum set on it, even when the minimum is wider than the panel around
// it.
TEST_F(Layout, ATextAreaNarrowsDownToTheSmallestSizeItIsGiven)
{
    const auto area = [](const char* nombre) {
        return edittext_creaAreaTextoSoloLectura_u(nombre, u"Sixty columns of text", 4, 60, 0);
    };
    Componente_t* con_minimo = area("con_minimo");
    comp_setDimMinimaExigida(con_minimo, 150, 40);
    Panel_t* holgada = panel_con("holgada", {area("natural")});
    // Two areas of sixty columns side by side in 100 pixels.
    Panel_t* estrecha = panel_con("estrecha", {area("libre"), con_minimo}, dispcaja_creaCajaHorizontal());
    panel_estableceDimensiones(estrecha, 100, 100);
    Panel_t* p = panel_con("p", {comp(holgada), comp(estrecha)}, dispcaja_creaCajaHorizontal());
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        const int natural = u.geometry("natural").width();
        // Guards the checks below: if sixty columns were not wider than 150 in the current font, a
        // width of 150 would not show that the area had narrowed.
        ASSERT_GT(natural, 150);
        EXPECT_EQ(u.geometry("con_minimo").width(), 150);
        EXPECT_LT(u.geometry("libre").width(), 150) << "without a smallest size of its own, below the other";
        u.press_cancel();
    });
}

} // namespace

// A titled frame keeps its title whole: the contents start below the title
// line and the panel is never narrower than the title.
TEST_F(Layout, TitledFrameMakesRoomForItsTitle)
{
    Panel_t* p = panel_con("p", {comp(bloque("a", 10, 10))});
    panel_setTituloMarco_u(p, u"A rather long frame title", 2);
    vktest::run_dialog(suelto(p), [&](vktest::User& u) {
        // Measured with the font of the panel itself, so the test holds with whatever font the
        // platform supplies. The checks are lower bounds, as the frame adds room of its own around
        // the title.
        const int alto_letra = QFontMetrics(u.widget("p")->font()).height();
        const int ancho_titulo = QFontMetrics(u.widget("p")->font()).horizontalAdvance("A rather long frame title");
        EXPECT_GE(relativa(u, "a", "p").top(), alto_letra);
        EXPECT_GT(u.geometry("p").width(), ancho_titulo);
        u.press_cancel();
    });
}
