// Layers added while their dialog runs, the room a proportional box asks for,
// a caller's panel as its divider, and the pictures of the three data levels.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"
#include "platform/fundal2.h"

namespace {

using namespace tktest;

// Runs dialogs whose layout changes or is shared out, and measures the resulting widgets.
// Listeners and buttons write to a Log that the test reads back. For the strip used as a divider,
// `reparto_con_tira` adds pane, strip and pane in that order and widens the box by the strip's own
// width, so the panes share a round 200 pixels.
class LayersAndSplits : public vktest::Fixture
{
};

void cambia_capa(Evento_t*, Panel_t* capas, Log* log)
{
    dispcapa_cerrar(capas, 0, CIERTO);
    Panel_t* nuevo = bloque("nuevo", 300, 200);
    // Listening starts before the layer is added; attached afterwards, it would miss an event
    // raised by the adding itself.
    escucha(comp(nuevo), *log, {vk_evento::mostrado});
    panel_anadePanel(capas, nuevo);
}

TEST_F(LayersAndSplits, ALayerAddedWhileTheDialogRunsIsShownAndLaidOut)
{
    Log log;
    Panel_t* capas = panel_con("capas", {comp(bloque("viejo", 10, 10))}, dispcapa_creaDisposicionEnCapas());
    Panel_t* raiz = panel_con("raiz", {comp(capas), boton<cambia_capa>("cambia", capas, &log)});
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        u.click("cambia");
        EXPECT_EQ(log, Log{"nuevo:4"});
        EXPECT_TRUE(u.visible("nuevo"));
        // The closed layer was 10 x 10, so the full 300 x 200 shows that the dialog made room for
        // the new one.
        EXPECT_EQ(u.geometry("nuevo").size(), QSize(300, 200));
        u.press_cancel();
    });
    // Built before the dialog opens, a layer waits for the dialog's own event.
    EXPECT_EQ(log, Log{"nuevo:4"});
}

void anota_pulsado(Evento_t*, Log* log)
{
    log->push_back("pulsado");
}

// 200 pixels to share between the two blocks, beside the strip's own width.
Panel_t* reparto_con_tira(Log* log, int* ancho_tira)
{
    Panel_t* s = panel_creaConDisposicion("reparto", dispporc_creaCajaHorizontal());
    // Shares of the 200 pixels: 0.25 gives 50 and 0.75 gives 150.
    panel_setEnProp(s, bloque("primero", 10, 10), 0.25);
    Panel_t* tira = panel_con("tira", {boton<anota_pulsado>("b", log)}, dispcaja_creaCajaVertical());
    panel_alinearPegado(tira, vk_alinea::centro_vertical);
    *ancho_tira = vk_host_widget(comp(tira))->sizeHint().width();
    panel_anadePanelMovil_externo(s, tira);
    panel_setEnProp(s, bloque("segundo", 10, 10), 0.75);
    panel_estableceDimensiones(s, static_cast<uint32_t>(200 + *ancho_tira), 120);
    return s;
}

TEST_F(LayersAndSplits, ACallersPanelServesAsTheDividerAndDragsLikeOne)
{
    Log log;
    int ancho = 0;
    vktest::run_dialog(reparto_con_tira(&log, &ancho), [&](vktest::User& u) {
        EXPECT_EQ(relativa(u, "primero", "reparto").width(), 50);
        EXPECT_EQ(relativa(u, "tira", "reparto"), QRect(50, 0, ancho, 120));
        EXPECT_EQ(relativa(u, "segundo", "reparto").left(), 50 + ancho);

        // Its button works as a button and leaves the divider where it was.
        u.click("b");
        EXPECT_EQ(log, Log{"pulsado"});
        EXPECT_EQ(relativa(u, "tira", "reparto").left(), 50);

        // The grip at y 2 is near the top, clear of the button centred in the strip. Moving 50 to
        // the right takes the first pane from 50 to 100 and leaves 200 - 100 = 100 to the second.
        u.drag("tira", QPoint(1, 2), QPoint(51, 2));
        EXPECT_EQ(relativa(u, "primero", "reparto").width(), 100);
        EXPECT_EQ(relativa(u, "segundo", "reparto"), QRect(100 + ancho, 0, 100, 120));
        u.press_cancel();
    });
}

TEST_F(LayersAndSplits, AnEvenSplitGivesEachSideAtLeastItsNaturalLength)
{
    Panel_t* s = panel_creaConDisposicion("reparto", dispporc_creaCajaHorizontal());
    panel_setEnProp(s, bloque("estrecho", 40, 10), 0.5);
    panel_anadePanelMovil(s);
    panel_setEnProp(s, bloque("ancho", 160, 10), 0.5);
    vktest::run_dialog(suelto(s), [&](vktest::User& u) {
        // Half the room must hold 160, so the box asks for 320 beside the divider, and the pane
        // that needs 40 gets 160 as well.
        EXPECT_EQ(u.geometry("estrecho").width(), 160);
        EXPECT_EQ(u.geometry("ancho").width(), 160);
        u.press_cancel();
    });
}

TEST_F(LayersAndSplits, ADividerOutsideAProportionalBoxIsRefusedAndFreed)
{
    Panel_t* caja = panel_creaConDisposicion("caja", dispcaja_creaCajaVertical());
    // The test keeps no pointer to `tira`, so freeing it falls to the refusing call; the box ends
    // with no children.
    panel_anadePanelMovil_externo(caja, panel_crea("tira"));
    expect_internal_error("proportional box");
    EXPECT_EQ(comp_getNumHijos(comp(caja)), 0u);
    Componente_t* c = comp(caja);
    comp_destruye(&c);
}

TEST_F(LayersAndSplits, TheDataLevelPicturesAreTheirOwnIcons)
{
    Imagen_t* (*const crea[])() = {&tricobas_programa, &tricobas_usuario, &tricobas_obra};
    std::vector<uint32_t> centros;
    for (auto f : crea) {
        Imagen_t* imagen = f();
        ASSERT_NE(imagen, nullptr);
        uint32_t ancho = 0, alto = 0;
        imagen_getDimension(imagen, &ancho, &alto);
        EXPECT_EQ(ancho, 16u);
        EXPECT_EQ(alto, 16u);
        centros.push_back(imagen_getPixel(imagen, 7, 11));
        imagen_destruye(&imagen);
    }
    // Three different drawings.
    EXPECT_NE(centros[0], centros[1]);
    // Differing is not transitive, so the first and third are compared as well.
    EXPECT_NE(centros[1], centros[2]);
    EXPECT_NE(centros[0], centros[2]);
}

} // namespace
