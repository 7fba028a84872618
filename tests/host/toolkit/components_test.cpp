// Components before and inside a dialog: existence, names, children, own
// flags and the visible-edit test.
#include "tests/host/toolkit/toolkit_test.h"

#include "host/driver_hooks.h"

using namespace tktest;

namespace {

// Builds small component trees and checks what they report, first with no dialog open and then
// inside one: values accepted into the caller's variable, order of children, inherited flags, and
// the search for a visible edit. A tree that never enters a dialog is destroyed by the test
// through comp_destruye, while a tree given to vktest::run_dialog is not touched after that call
// returns. The parameterised tests take a case struct with function pointers, so one body serves
// several flags or several tree shapes.
class Components : public vktest::Fixture
{
};

TEST_F(Components, LiveWithoutParentOrDialogAndOpenNoWindow)
{
    // Taken before anything is built, so the later checks compare with whatever windows are
    // already open rather than with zero.
    const int ventanas = ventanas_visibles();
    uint32_t plantas = 5;
    Componente_t* edit = edit_numero("plantas", &plantas, 0, 10);
    comp_setVisible(edit, CIERTO);
    comp_setActivo(edit, FALSO);
    // The edit is disabled by now, yet code can still set its text, and the accept further down
    // still writes that text to plantas.
    comp_setTexto_u(edit, u"7");
    EXPECT_EQ(vktest::utf8(comp_getTexto_u(edit)), "7");
    EXPECT_EQ(comp_estaActivo(edit), FALSO);

    Panel_t* panel = panel_con("solo", {edit});
    comp_setVisible(comp(panel), CIERTO);
    EXPECT_EQ(ventanas_visibles(), ventanas);
    EXPECT_EQ(panel_esta_creado(panel), FALSO);

    // Accepting the panel reaches the edit inside it and moves its text into the bound variable:
    // plantas goes from 5 to 7.
    comp_aceptaDatosComponente(comp(panel));
    EXPECT_EQ(plantas, 7u);
    // 70 is above the limit of 10. The message has to be announced before the call that raises it;
    // that call then answers FALSO and plantas keeps its 7.
    comp_setTexto_u(edit, u"70");
    vktest::expect_message("must lie between 0 and 10");
    EXPECT_EQ(comp_seAceptaDatosComponenteParaCerrar(comp(panel)), FALSO);
    vktest::check_no_pending_dialogs("accepting without a dialog");
    EXPECT_EQ(plantas, 7u);

    // comp_destruye takes the address of a handle and sets it to null, hence the local copy. panel
    // and edit still hold their old addresses afterwards and must not be used again.
    Componente_t* c = comp(panel);
    comp_destruye(&c);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(ventanas_visibles(), ventanas);
}

TEST_F(Components, CountAsCreatedOnlyOnceTheirDialogOpens)
{
    // The panel already has a child here and still does not count as created, so filling it is not
    // what makes the difference.
    Panel_t* panel = panel_con("raiz", {comp(bloque("a", 10, 10))});
    EXPECT_EQ(panel_esta_creado(panel), FALSO);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        EXPECT_EQ(panel_esta_creado(panel), CIERTO);
        u.press_cancel();
    });
}

TEST_F(Components, NamesAreCopiedMayRepeatAndKeepTheirPointer)
{
    char nombre[] = "fila";
    // Same characters as the panel's name but at another address, which tells a comparison of
    // pointers from one of text.
    static const char igual[] = "fila";
    Panel_t* p = panel_crea(nombre);
    nombre[0] = 'X';
    EXPECT_STREQ(comp_getNombre(comp(p)), "fila");
    // nombre now reads "Xila" and still matches, because the address given at creation is what is
    // compared; igual reads "fila" and does not match.
    EXPECT_EQ(comp_idUnico_igual(comp(p), nombre), CIERTO);
    EXPECT_EQ(comp_idUnico_igual(comp(p), igual), FALSO);

    // Siblings may share a name: both blocks are kept and counted, so a name alone does not
    // identify a child.
    panel_anade(p, comp(bloque("x", 1, 1)));
    panel_anade(p, comp(bloque("x", 1, 1)));
    EXPECT_EQ(comp_getNumHijos(comp(p)), 2u);
    EXPECT_STREQ(comp_getNombre(comp_getHijo(comp(p), 1)), "x");
    Componente_t* c = comp(p);
    comp_destruye(&c);
}

TEST_F(Components, ChildrenCountInOrderOfAdditionHiddenOnesIncluded)
{
    Componente_t* a = comp(bloque("a", 1, 1));
    Componente_t* b = comp(bloque("b", 1, 1));
    Componente_t* c = comp(bloque("c", 1, 1));
    // b and c are hidden in two different ways before they are added. Neither way takes a child
    // out of the count or shifts the indices: b is still 1 and c is still 2.
    comp_setVisible(b, FALSO);
    comp_set_visible_and_resize(c, FALSO);
    Panel_t* pila = panel_con("pila", {a, b, c});
    EXPECT_EQ(comp_getNumHijos(comp(pila)), 3u);
    EXPECT_EQ(comp_getHijo(comp(pila), 1), b);
    EXPECT_EQ(comp_getHijo(comp(pila), 2), c);
    EXPECT_EQ(comp_getPadre(b), comp(pila));

    // A grid counts in order of addition, not by cell.
    Panel_t* grid = panel_creaConDisposicion("grid", dispcaja_creaGrid(2, 2));
    Componente_t* abajo = comp(bloque("abajo", 1, 1));
    Componente_t* arriba = comp(bloque("arriba", 1, 1));
    // The far cell is filled first, so abajo is child 0 although arriba sits in cell 0, 0.
    panel_anadeEnGrid(grid, 1, 1, abajo);
    panel_anadeEnGrid(grid, 0, 0, arriba);
    EXPECT_EQ(comp_getHijo(comp(grid), 0), abajo);

    // In a proportional split the divider is child 1.
    Panel_t* split = panel_creaConDisposicion("split", dispporc_creaCajaHorizontal());
    Panel_t* primero = bloque("primero", 1, 1);
    Panel_t* segundo = bloque("segundo", 1, 1);
    panel_setEnProp(split, primero, 0.3);
    panel_anadePanelMovilEx(split, 0, VK_NINGUNO, VK_NINGUNO, 0);
    panel_setEnProp(split, segundo, 0.7);
    // ASSERT, because the checks below ask for child 2. Two blocks and the divider give three
    // children, so the second block is not found at index 1.
    ASSERT_EQ(comp_getNumHijos(comp(split)), 3u);
    EXPECT_EQ(comp_getHijo(comp(split), 0), comp(primero));
    EXPECT_EQ(comp_getHijo(comp(split), 2), comp(segundo));

    // None of these trees entered a dialog, so they are destroyed here, each root taking its
    // children with it.
    for (Panel_t* p : {pila, grid, split}) {
        Componente_t* raiz = comp(p);
        comp_destruye(&raiz);
    }
}

// Which flag is set on whom, and what the person sees afterwards.
struct CasoFlag
{
    const char* nombre;
    // GoogleTest finds this friend by argument lookup and prints the case's name in a failure
    // instead of its raw bytes.
    friend void PrintTo(const CasoFlag& caso, std::ostream* os) { *os << caso.nombre; }
    void (*fija)(Componente_t*, qzbool);
    // Reads by name what the person sees, with the effect of the parents included.
    bool (vktest::User::*lee)(const std::string&) const;
    // Reads the component's own flag, whatever its parents say.
    qzbool (*propio)(Componente_t*);
};

class OwnFlags : public vktest::Fixture, public ::testing::WithParamInterface<CasoFlag>
{
};

TEST_P(OwnFlags, AreInheritedWithoutOverwritingAChild)
{
    const CasoFlag caso = GetParam();
    Componente_t* propio = comp(bloque("propio", 10, 10));
    Componente_t* hermano = comp(bloque("hermano", 10, 10));
    Panel_t* padre = panel_con("padre", {propio, hermano});
    // Set before the dialog: the flags belong to the components, not the widgets.
    caso.fija(propio, FALSO);
    caso.fija(comp(padre), FALSO);
    vktest::run_dialog(panel_con("raiz", {comp(padre)}), [&](vktest::User& u) {
        // hermano was never set: it looks off only because padre is, and its own flag is still
        // CIERTO.
        EXPECT_FALSE((u.*caso.lee)("hermano"));
        EXPECT_EQ(caso.propio(hermano), CIERTO);
        // Turning padre on again brings back hermano alone. propio keeps the FALSO it was given
        // itself until its own flag is set.
        caso.fija(comp(padre), CIERTO);
        EXPECT_TRUE((u.*caso.lee)("hermano"));
        EXPECT_FALSE((u.*caso.lee)("propio"));
        EXPECT_EQ(caso.propio(propio), FALSO);
        caso.fija(propio, CIERTO);
        EXPECT_TRUE((u.*caso.lee)("propio"));
        u.press_cancel();
    });
}

// Visibility needs the reader that does not look at the parents, whereas comp_estaActivo already
// answers for the component alone. The lambda names the cases after their flag instead of
// numbering them.
INSTANTIATE_TEST_SUITE_P(
    Components, OwnFlags,
    ::testing::Values(CasoFlag{"visible", comp_setVisible, &vktest::User::visible, comp_esVisibleCompSinMirarPadres},
                      CasoFlag{"enabled", comp_setActivo, &vktest::User::enabled, comp_estaActivo}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// A tree shape and whether a visible edit must be found in it. The shape is a function and not a
// ready panel because the test needs two fresh trees, one to destroy and one to give to a dialog.
struct CasoEdicion
{
    const char* nombre;
    friend void PrintTo(const CasoEdicion& caso, std::ostream* os) { *os << caso.nombre; }
    Panel_t* (*construye)(uint32_t* dato);
    bool tiene;
};

Panel_t* edit_suelto(uint32_t* dato)
{
    return panel_con("raiz", {edit_numero("n", dato, 0, 9)});
}

// Has no edit to bind; the unused parameter keeps the signature that CasoEdicion::construye
// expects.
Panel_t* solo_textos(uint32_t*)
{
    return panel_con("raiz", {sttext_crea_u(u"text", vk_justifica::izquierda), comp(bloque("b", 1, 1))});
}

Panel_t* edit_oculto(uint32_t* dato)
{
    Componente_t* e = edit_numero("n", dato, 0, 9);
    comp_setVisible(e, FALSO);
    return panel_con("raiz", {sttext_crea_u(u"text", vk_justifica::izquierda), e});
}

Panel_t* edit_oculto_sin_espacio(uint32_t* dato)
{
    Componente_t* e = edit_numero("n", dato, 0, 9);
    comp_set_visible_and_resize(e, FALSO);
    return panel_con("raiz", {e});
}

// The edit's own flag is untouched and only the panel around it is hidden, so looking at the edit
// alone would give the wrong answer.
Panel_t* edit_en_panel_oculto(uint32_t* dato)
{
    Panel_t* dentro = panel_con("dentro", {edit_numero("n", dato, 0, 9)});
    comp_setVisible(comp(dentro), FALSO);
    return panel_con("raiz", {comp(dentro)});
}

// Expected to count: neither the edit nor its panel has been hidden, and lying in a layer that is
// not shown is not the same as being hidden.
Panel_t* edit_en_capa_no_mostrada(uint32_t* dato)
{
    return panel_con("raiz", {comp(bloque("capa0", 1, 1)), comp(panel_con("capa1", {edit_numero("n", dato, 0, 9)}))},
                     dispcapa_creaDisposicionEnCapas());
}

class VisibleEdit : public vktest::Fixture, public ::testing::WithParamInterface<CasoEdicion>
{
};

// The answer must be the same twice: for a tree with no dialog, and for a second one nested in
// fuera while the dialog is open. There the question is put to con_dialogo and not to the dialog's
// root.
TEST_P(VisibleEdit, CountsEditsNotHiddenWithinTheSubtreeDialogOrNot)
{
    uint32_t dato = 1;
    Panel_t* sin_dialogo = GetParam().construye(&dato);
    EXPECT_EQ(velkit_tiene_componente_edicion_visible_en_pantalla(comp(sin_dialogo)) == CIERTO, GetParam().tiene);
    Componente_t* c = comp(sin_dialogo);
    comp_destruye(&c);

    Panel_t* con_dialogo = GetParam().construye(&dato);
    vktest::run_dialog(panel_con("fuera", {comp(con_dialogo)}), [&](vktest::User& u) {
        EXPECT_EQ(velkit_tiene_componente_edicion_visible_en_pantalla(comp(con_dialogo)) == CIERTO, GetParam().tiene);
        u.press_cancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Components, VisibleEdit,
                         ::testing::Values(CasoEdicion{"Edit", edit_suelto, true},
                                           CasoEdicion{"OnlyTexts", solo_textos, false},
                                           CasoEdicion{"HiddenEdit", edit_oculto, false},
                                           CasoEdicion{"HiddenWithoutRoom", edit_oculto_sin_espacio, false},
                                           CasoEdicion{"InHiddenPanel", edit_en_panel_oculto, false},
                                           CasoEdicion{"InLayerNotShown", edit_en_capa_no_mostrada, true}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace

namespace {

// A toggle button stays down between presses; an ordinary one never does,
// and making a toggle ordinary again lets it up.
TEST_F(Components, ToggleButtonsStayDownBetweenPresses)
{
    Componente_t* conmuta = boton_crea_u("conmuta", u"Snap", nullptr);
    Componente_t* normal = boton_crea_u("normal", u"Redraw", nullptr);
    comp_setInterruptor(conmuta, CIERTO);
    vktest::run_dialog(suelto(panel_con("p", {conmuta, normal})), [&](vktest::User& u) {
        // The first click marks conmuta and the mark survives the click on its neighbour; only the
        // second click on conmuta itself releases it.
        u.click("p/conmuta");
        u.click("p/normal");
        EXPECT_EQ(comp_estaMarcado(conmuta), CIERTO);
        EXPECT_EQ(comp_estaMarcado(normal), FALSO);
        u.click("p/conmuta");
        EXPECT_EQ(comp_estaMarcado(conmuta), FALSO);
        // Marked from code first, so the FALSO that follows comes from turning the button into an
        // ordinary one and not from a click.
        comp_setMarcado(conmuta, CIERTO);
        comp_setInterruptor(conmuta, FALSO);
        EXPECT_EQ(comp_estaMarcado(conmuta), FALSO);
        u.press_cancel();
    });
}

} // namespace
