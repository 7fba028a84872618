// Radio groups whose radios sit in different panels, drop-downs with limits
// and defaults, mini tabs that hide pages, and layers sized to the one shown.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "platform/qzarmem.h"
#include "platform/rellamo.h"
#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <cstring>

namespace {

using RadioGroup = vktest::Fixture;

// Works radio groups, drop-downs, mini tabs, layers and a panel with a default inside running
// dialogs. Variables bound when a component is created are compared during the dialog and after it
// closes, because the moment of writing is part of what is tested. trigger looks under a widget
// for an action by its object name: volver_defecto returns to the default and guardar_programa
// stores the current value as the program's. The last test supplies its own copy, compare and show
// functions over Caja, with mostrado recording what was shown.
void trigger(vktest::User& u, const std::string& path, const char* accion)
{
    QAction* a = u.widget(path)->findChild<QAction*>(QString::fromLatin1(accion));
    // A failed ASSERT leaves only this function; the test that called it carries on with the
    // failure recorded.
    ASSERT_NE(a, nullptr) << path << " offers no " << accion;
    a->trigger();
}

TEST_F(RadioGroup, RadiosInSeveralPanelsAreOneChoiceWrittenOnOk)
{
    uint32_t indice = 1, programa = 9;
    // The group starts on the value in indice, 1, has 2 as its default, and gets programa as the
    // place for the saved value. The 9 matches no radio, so a write to it is easy to see.
    Componente_t* comp = nousar_radiogrp_creaConValorDefecto("grupo", &indice, 2, &programa);
    RadioGrupo_t* g = radiogrp_getRadioGrupo(comp);
    Panel_t* izquierda = panel_crea("izquierda");
    Panel_t* derecha = panel_creaConDisposicion("derecha", dispcaja_creaGrid(2, 1));
    Componente_t* r0 = radiogrp_anadeRadio_u(g, izquierda, "r0", u"Zero");
    Componente_t* r1 = nullptr;
    radiogrp_anadeRadioEnGridEx_u(g, derecha, "r1", u"One", 1, 0, &r1);
    radiogrp_anadeRadioEx_u(g, izquierda, "r2", u"Two", nullptr);
    comp_setActivo(r1, FALSO);
    EXPECT_EQ(radiogrp_getEstado(g), 1u) << "a disabled radio may be selected";
    Panel_t* raiz = panel_creaConDisposicion("raiz", dispcaja_creaCajaHorizontal());
    panel_anadePanel(raiz, izquierda);
    panel_anadePanel(raiz, derecha);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        EXPECT_TRUE(u.checked("r1"));
        u.click("r0");
        EXPECT_TRUE(u.checked("r0"));
        EXPECT_FALSE(u.checked("r1"));
        u.click("r0");
        EXPECT_TRUE(u.checked("r0")) << "clicking the chosen radio keeps it";
        trigger(u, "r0", "volver_defecto");
        EXPECT_TRUE(u.checked("r2"));
        trigger(u, "r2", "guardar_programa");
        // r2 is already chosen here, but indice keeps its starting value until OK.
        EXPECT_EQ(indice, 1u);
        u.press_ok();
    });
    EXPECT_EQ(indice, 2u);
    EXPECT_EQ(programa, 2u);
    (void)r0;
}

TEST_F(RadioGroup, LongRadioTextsBreakAtBlanks)
{
    uint32_t indice = 0;
    RadioGrupo_t* g = radiogrp_getRadioGrupo(nousar_radiogrp_crea("grupo", &indice));
    Panel_t* p = panel_crea("p");
    Componente_t* r = radiogrp_anadeRadio_u(g, p, "r", u"a long text of words");
    radiogrp_estableceAnchoMaximoRadioBotones(g, 8);
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(r)), "a long text of words") << "the text read is the caller's";
    vktest::run_dialog(p, [&](vktest::User& u) {
        // The limit is 8 characters a line: "a long" has 6 and the next word would make 11, while
        // "text of" has 7 and the next would make 13.
        EXPECT_EQ(static_cast<QRadioButton*>(u.widget("r"))->text().toStdString(), "a long\ntext of\nwords");
        u.press_cancel();
    });
}

TEST_F(RadioGroup, ADropDownKeepsItsWidthLimitsAndWritesItsProgramIndex)
{
    uint32_t indice = 0, programa = 0;
    // Both variables start at 0 and the default is 1, so finding 1 in them afterwards proves that
    // the default was taken, written on OK and saved for the program.
    Componente_t* comp = nousar_cajasel_creaULongConValorDefecto("caja", &indice, 1, &programa);
    CajaSeleccion_t* caja = cajasel_getCajaSeleccion(comp);
    cajasel_anade_u(caja, u"Short");
    cajasel_anade_u(caja, u"A much longer entry than the drop-down may show at its widest");
    cajasel_setAnchoMaximo(caja, 120);
    cajasel_setNumLineasVisiblesAlDesplegar(caja, 3);
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp);
    // Without entries this drop-down has no text to widen it, so its width rests on the minimum.
    Componente_t* estrecha = cajasel_crea("estrecha");
    cajasel_setAnchoMinimo(cajasel_getCajaSeleccion(estrecha), 200);
    panel_anade(p, estrecha);
    vktest::run_dialog(p, [&](vktest::User& u) {
        EXPECT_LE(u.geometry("caja").width(), 120);
        EXPECT_GE(u.geometry("estrecha").width(), 200);
        EXPECT_EQ(static_cast<QComboBox*>(u.widget("caja"))->maxVisibleItems(), 3);
        trigger(u, "caja", "volver_defecto");
        trigger(u, "caja", "guardar_programa");
        u.press_ok();
    });
    EXPECT_EQ(indice, 1u);
    EXPECT_EQ(programa, 1u);
}

TEST_F(RadioGroup, MiniTabsHidePagesAndTheFrontPageGivesWay)
{
    Tab_t* tab = nullptr;
    Componente_t* comp = tab_creaMini("mini", 0, &tab);
    tab_setTipoMarcoMini(tab, vk_marco_mini::marco_ajustado);
    for (const char* n : {"a", "b", "c"}) {
        Panel_t* pagina = panel_crea(n);
        panel_setTexto(pagina, n);
        tab_anadeSolapaATab(tab, pagina);
    }
    Panel_t* p = panel_crea("p");
    panel_anade(p, comp);
    vktest::run_dialog(p, [&](vktest::User& u) {
        auto* w = static_cast<QTabWidget*>(u.widget("mini"));
        // The last page is brought to the front so that hiding it forces the tab to choose
        // another.
        tab_muestraSolapa(tab, 2);
        // Only entries 0 and 1 are set. Entry 2 stays as created and has to count as hidden; the
        // page before it, 1, then comes to the front.
        ArrBool visibles = arr_CreaBOOL(3);
        arr_SetBOOL(visibles, 0, CIERTO);
        arr_SetBOOL(visibles, 1, CIERTO);
        tab_establece_visibilidad_de_solapas(tab, visibles);
        EXPECT_FALSE(w->isTabVisible(2));
        EXPECT_EQ(tab_solapaActiva(tab), 1u);
        arr_DestruyeBOOL(&visibles);
        // Not a frame type the call accepts: it is expected to be reported, which is checked once
        // the dialog has closed.
        tab_setTipoMarcoMini(tab, 7);
        u.press_cancel();
    });
    expect_internal_error("default");
}

TEST_F(RadioGroup, LayersShownWithResizeTakeTheSizeOfTheShownLayer)
{
    Panel_t* capas = panel_creaConDisposicion("capas", dispcapa_creaDisposicionEnCapas());
    Panel_t* grande = panel_crea("grande");
    panel_estableceDimensiones(grande, 300, 200);
    Panel_t* pequena = panel_crea("pequena");
    panel_estableceDimensiones(pequena, 50, 20);
    panel_anadePanel(capas, grande);
    panel_anadePanel(capas, pequena);
    Panel_t* p = panel_crea("p");
    panel_anadePanel(p, capas);
    vktest::run_dialog(p, [&](vktest::User& u) {
        QWidget* w = u.widget("capas");
        // Showing a layer this way leaves the room for the largest one, so the hint still covers
        // the 200 of grande. The variant with resize goes by pequena alone, which is 20 high.
        dispcapa_muestraCapa(capas, 1);
        EXPECT_GE(w->sizeHint().height(), 200);
        dispcapa_muestraCapa_and_resize(capas, 1);
        EXPECT_LT(w->sizeHint().height(), 100);
        // Qt handles layout changes through posted events, so the new geometry can be read only
        // after these have run.
        QApplication::processEvents();
        EXPECT_LT(u.geometry("capas").height(), 100) << "the dialog shrinks with it";
        u.press_cancel();
    });
}

// The value behind the panel of the last test, which reaches it through void pointers and the
// functions below.
struct Caja
{
    uint32_t valor;
};

// Takes the destination first, while copia takes the origin first. Both have the same type, so
// swapping them in the call that creates the panel would compile and copy the wrong way.
void pon(void* destino, void* origen)
{
    static_cast<Caja*>(destino)->valor = static_cast<Caja*>(origen)->valor;
}

void copia(void* origen, void* destino)
{
    pon(destino, origen);
}

qzbool iguales(void* a, void* b)
{
    return static_cast<Caja*>(a)->valor == static_cast<Caja*>(b)->valor ? CIERTO : FALSO;
}

// Written by muestra and set back to 0 in each round, so that a value from the round before cannot
// pass for a new one.
uint32_t mostrado = 0;
// The block begins with the address of a Caja, copied out with memcpy because raw bytes promise no
// alignment for a pointer. The callback is created with a null pointer there, so the panel has to
// fill in a real address before the call, as it is dereferenced unchecked.
void* muestra(bloque_parametros_t* bloque)
{
    const uint8_t* bytes = qzarspy_bloque_bytes(bloque);
    void* caja = nullptr;
    std::memcpy(&caja, bytes, sizeof caja);
    mostrado = static_cast<Caja*>(caja)->valor;
    return nullptr;
}

TEST_F(RadioGroup, APanelWithADefaultReturnsItsValueToTheDefaultAndSavesTheProgramValue)
{
    // In both rounds the default takes actual from 7 to 3. programa keeps its 5 in the first and
    // becomes 3 in the second, which shows that OK alone does not save it.
    for (const bool guardar : {false, true}) {
        Caja actual{7}, defecto{3}, programa{5};
        mostrado = 0;
        Panel_t* p = panel_nousar_creaConDisposicionConValorDefecto(
            "con_defecto", &actual, &defecto, &programa, &pon,
            callback_nousar_crea(&muestra, qzarspy_parametro(1, size_t{8}, static_cast<void*>(nullptr))), &copia,
            &iguales, dispcaja_creaCajaVertical());
        panel_anade(p, sttext_creaSimple_u(u"Value"));
        vktest::run_dialog(p, [&](vktest::User& u) {
            trigger(u, "con_defecto", "volver_defecto");
            // Unlike the radio group's index, the panel's value has changed before OK is pressed.
            EXPECT_EQ(actual.valor, 3u);
            EXPECT_EQ(mostrado, 3u);
            if (guardar)
                trigger(u, "con_defecto", "guardar_programa");
            u.press_ok();
        });
        EXPECT_EQ(programa.valor, guardar ? 3u : 5u);
    }
}

} // namespace
