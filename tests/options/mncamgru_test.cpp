// The group navigation menu: which moves are offered for the current group,
// the caller's say on every change, the title drop-down and the toolbar.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/mncamgru.h"
#include "vormika/pnpanel.h"

#include "platform/serixa.h"
#include "platform/velkit.h"

#include <QComboBox>
#include <QImage>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

// Fixture for the tests that drive the group menu through a dialog or directly by its functions.
// Each test makes its own Llamante, whose address goes to the menu and comes back in the
// callbacks, so it must outlive the menu record.
class GroupMenu : public vktest::Fixture
{
};

constexpr const char* tipo_opcion = "struct ArbolMenu_t *";

// The caller's side: it records what it was asked and answers as told.
struct Llamante
{
    // Answer that cambia gives; tests switch it to false to refuse a move.
    bool acepta = true;
    // Group indices asked for, in order, refused ones included.
    std::vector<uint32_t> pedidos;
    bool con_dialogo = false;
    // Group index and, in the next field, group count that selecciona writes back to the menu.
    uint32_t seleccion_pone = 0;
    uint32_t seleccion_grupos = 0;
    // Number of selection calls. Its address also serves as the separate selection datum, which
    // selecciona checks.
    int selecciones = 0;
};

// Notes the request before answering, so a refused move also appears in pedidos. con_dialogo
// reflects just the latest call.
qzbool cambia(void* dato, uint32_t indice, Dialogo_t* dialogo)
{
    auto* l = static_cast<Llamante*>(dato);
    l->pedidos.push_back(indice);
    l->con_dialogo = dialogo != nullptr;
    return l->acepta ? CIERTO : FALSO;
}

// Reports a choice by writing both the index and the group count. It leaves pedidos alone, so a
// test can tell a selection from a move that went through cambia. A menu whose selection is used
// must be created with &l.selecciones as its selection datum.
qzbool selecciona(void* dato, void* dato_seleccion, uint32_t* indice, uint32_t* num_grupos, Dialogo_t*)
{
    auto* l = static_cast<Llamante*>(dato);
    EXPECT_EQ(dato_seleccion, &l->selecciones);
    ++l->selecciones;
    *indice = l->seleccion_pone;
    *num_grupos = l->seleccion_grupos;
    return CIERTO;
}

// The caller owns the returned array and frees it with arr_DestruyeCADENA_u.
ArrCADENA_u titulos(std::initializer_list<const WCHAR*> textos)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const WCHAR* t : textos)
        arr_AppendCADENA_u(a, t);
    return a;
}

// Writes one character per option in array order, 1 for enabled and 0 for disabled. With the
// left/right form on the first of three groups this gives "00111": first and previous off, the
// rest on.
std::string activas(ArrPuntero opciones)
{
    std::string s;
    for (uint32_t i = 0; i < arr_NumElemsPuntero(opciones); ++i) {
        auto* o = static_cast<ArbolMenu_t*>(arr_GetPunteroConTipo(opciones, i, tipo_opcion));
        s += arbmenu_estaActivo(o) == CIERTO ? '1' : '0';
    }
    return s;
}

struct Estado
{
    uint32_t num_grupos, indice;
    const char* izquierda_derecha; // first, previous, selection, next, last
    const char* arriba_abajo;      // next, selection, previous
};

// The moves offered follow the group count and the current group; the
// up/down form also switches its selection off with one group or none.
TEST_F(GroupMenu, OptionsAreEnabledForTheCurrentGroup)
{
    // With three groups, group 0 has nothing before it and group 2 nothing after it, while group 1
    // allows every move. With no groups the index is still given as 0.
    const Estado estados[] = {
        {0, 0, "00100", "000"}, {1, 0, "00100", "000"}, {3, 0, "00111", "110"},
        {3, 1, "11111", "111"}, {3, 2, "11100", "011"},
    };
    Llamante l;
    ArrPuntero lr = arr_CreaPunteroConTipo(0, tipo_opcion);
    // The caller's own menu: the left/right form adds its options to it and also lists them in lr,
    // and both must hold the same pointers.
    ArbolMenu_t* menu = arbmenu_creaMenu("mio", "");
    mncamgru_t* izq_der =
        mncamgru_nousar_crea_izquierda_derecha(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, cambia,
                                               selecciona, &l, &l.selecciones, menu, lr);
    mncamgru_t* arr_ab = mncamgru_nousar_crea_subir_bajar(u"Groups", nullptr, nullptr, nullptr, nullptr, cambia,
                                                          selecciona, &l, &l.selecciones);
    // Asking for the menu hands it over, so the test destroys it itself further down.
    ArbolMenu_t* propio = mncamgru_menu(arr_ab);
    // Copies the option pointers into an array so that activas can read this form as well.
    ArrPuntero ud = arr_CreaPunteroConTipo(0, tipo_opcion);
    for (uint32_t i = 0; i < arbmenu_numOpciones(propio); ++i)
        arr_AppendPunteroConTipo(ud, arbmenu_getOpcion(propio, i), tipo_opcion);

    // In option order, which is also the order of the characters in izquierda_derecha. BajarG is
    // the move to the previous group and SubirG the move to the next.
    const std::vector<std::string> nombres_lr = {"PrincipioG", "BajarG", "SeleccionG", "SubirG", "FinalG"};
    for (uint32_t i = 0; i < arbmenu_numOpciones(menu); ++i) {
        EXPECT_EQ(arbmenu_getNombre(arbmenu_getOpcion(menu, i)), nombres_lr[i]);
        EXPECT_EQ(arr_GetPunteroConTipo(lr, i, tipo_opcion), arbmenu_getOpcion(menu, i));
    }
    // Stops the test here if the count is wrong, since the lines below read options up to index 2.
    ASSERT_EQ(arbmenu_numOpciones(propio), 3u);
    EXPECT_STREQ(arbmenu_getNombre(arbmenu_getOpcion(propio, 0)), "SubirG") << "next comes first";
    EXPECT_STREQ(arbmenu_getNombre(arbmenu_getOpcion(propio, 2)), "BajarG");

    for (const Estado& e : estados) {
        SCOPED_TRACE(std::to_string(e.num_grupos) + "/" + std::to_string(e.indice));
        mncamgru_define_grupos(izq_der, e.num_grupos, e.indice);
        mncamgru_define_grupos(arr_ab, e.num_grupos, e.indice);
        EXPECT_EQ(activas(lr), e.izquierda_derecha);
        EXPECT_EQ(activas(ud), e.arriba_abajo);
    }
    EXPECT_TRUE(l.pedidos.empty()) << "defining the groups asks nobody";

    // The caller's menu and the handed-over one may die first: the record
    // keeps its options alive and still refreshes them safely.
    arbmenu_destruye(&menu);
    arbmenu_destruye(&propio);
    // Group 1 of 2 is the last one, so next and last go off: "11100". lr can still be read because
    // the record is alive.
    mncamgru_define_grupos(izq_der, 2, 1);
    EXPECT_EQ(activas(lr), "11100");
    // No destroy function is given, because the array just points at the options and doesn't own
    // them.
    arr_DestruyeEstructurasConTipo(&lr, nullptr);
    arr_DestruyeEstructurasConTipo(&ud, nullptr);
    mncamgru_destruye(&izq_der);
    mncamgru_destruye(&arr_ab);
    EXPECT_EQ(izq_der, nullptr);
}

// Every move asks the caller first; a refusal leaves the group and the
// enabled states as they were.
TEST_F(GroupMenu, MovesAskTheCallerFirst)
{
    Llamante l;
    // Just the "Start" label is given; a null text leaves the built-in one, as the "Next" tooltip
    // shows.
    mncamgru_t* d = mncamgru_nousar_crea_izquierda_derecha(u"Groups", nullptr, u"Start", nullptr, nullptr, nullptr,
                                                           nullptr, cambia, nullptr, &l, nullptr, nullptr, nullptr);
    // Starts on the first of four groups, where the first and previous moves are off.
    mncamgru_define_grupos(d, 4, 0);
    vktest::run_dialog(mncamgru_panel(d), [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("SeleccionG"), nullptr) << "no selection callback, no selection option";
        EXPECT_EQ(u.text("PrincipioG"), "Start");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("SubirG"))), "Next");
        EXPECT_FALSE(u.enabled("PrincipioG"));
        EXPECT_FALSE(u.enabled("BajarG"));
        u.click("SubirG");
        EXPECT_EQ(mncamgru_indice_grupo_actual(d), 1u);
        // A click passes the dialog to the callback, unlike the direct calls after the dialog,
        // which pass null.
        EXPECT_TRUE(l.con_dialogo);
        EXPECT_TRUE(u.enabled("BajarG"));
        u.click("FinalG");
        EXPECT_EQ(mncamgru_indice_grupo_actual(d), 3u);
        EXPECT_FALSE(u.enabled("SubirG"));
        EXPECT_FALSE(u.enabled("FinalG"));
        l.acepta = false;
        u.click("PrincipioG");
        // Refused, so the group stays at 3 and the options must still be those of the last group.
        EXPECT_EQ(mncamgru_indice_grupo_actual(d), 3u);
        EXPECT_TRUE(u.enabled("PrincipioG"));
        EXPECT_FALSE(u.enabled("SubirG"));
        l.acepta = true;
        u.click("BajarG");
        u.press_ok();
    });
    // From group 0, next asks for 1 and last for 3. First asks for 0 and is refused, so previous
    // starts from 3 and asks for 2.
    EXPECT_EQ(l.pedidos, (std::vector<uint32_t>{1, 3, 0, 2}));
    EXPECT_EQ(mncamgru_indice_grupo_actual(d), 2u);

    l.acepta = false;
    // A change made from code also needs the caller's consent, and a refusal leaves group 2
    // current.
    mncamgru_cambia_a_grupo(d, 0, nullptr);
    EXPECT_EQ(mncamgru_indice_grupo_actual(d), 2u);
    l.acepta = true;
    mncamgru_cambia_a_grupo(d, 0, nullptr);
    EXPECT_EQ(mncamgru_indice_grupo_actual(d), 0u);
    mncamgru_destruye(&d);
}

// The title drop-down shows the current group's title; a refused pick puts it
// back; it is at least 100 pixels wide and unfolds 20 lines, or the width the
// caller set. After the dialog, new titles reach no dead drop-down.
TEST_F(GroupMenu, TheTitleDropDownFollowsTheGroup)
{
    // 0 stands for leaving the width unset, which tests the default of 100 pixels.
    for (uint16_t ancho : {uint16_t{0}, uint16_t{260}}) {
        SCOPED_TRACE(ancho);
        Llamante l;
        mncamgru_t* d =
            mncamgru_nousar_crea_izquierda_derecha(u"Groups", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   cambia, selecciona, &l, &l.selecciones, nullptr, nullptr);
        ArrCADENA_u t = titulos({u"Ground floor", u"First floor", u"Roof"});
        mncamgru_define_grupos_con_textos(d, t, 1);
        // The array is freed before the panel is built, yet the drop-down shows the titles, so the
        // menu can't depend on the caller's array.
        arr_DestruyeCADENA_u(&t);
        // The width may be set just after the titles and just with a value above 0; anything else
        // is an internal error.
        if (ancho > 0)
            mncamgru_set_ancho_minimo_titulos_grupos(d, ancho);
        vktest::run_dialog(mncamgru_panel(d), [&](vktest::User& u) {
            auto* combo = qobject_cast<QComboBox*>(u.widget("cajasel_titulos_grupo"));
            ASSERT_NE(combo, nullptr);
            EXPECT_GE(combo->width(), ancho > 0 ? ancho : 100);
            EXPECT_EQ(combo->maxVisibleItems(), 20);
            EXPECT_EQ(combo->count(), 3);
            EXPECT_EQ(u.text("cajasel_titulos_grupo"), "First floor");
            // A refused pick from the open list puts the drop-down back.
            l.acepta = false;
            // Qt emits activated for a choice by the user, not for setCurrentIndex, so the signal
            // is sent by hand to complete the pick.
            combo->setCurrentIndex(2);
            emit combo->activated(2);
            EXPECT_EQ(u.text("cajasel_titulos_grupo"), "First floor");
            EXPECT_EQ(mncamgru_indice_grupo_actual(d), 1u);
            l.acepta = true;
            u.choose("cajasel_titulos_grupo", "Roof");
            EXPECT_EQ(mncamgru_indice_grupo_actual(d), 2u);
            EXPECT_FALSE(u.enabled("SubirG"));
            u.click("PrincipioG");
            EXPECT_EQ(u.text("cajasel_titulos_grupo"), "Ground floor");
            u.press_ok();
        });
        // The first 2 is the refused pick, the second the accepted one, and 0 comes from the
        // button for the first group.
        EXPECT_EQ(l.pedidos, (std::vector<uint32_t>{2, 2, 0}));
        ArrCADENA_u otros = titulos({u"A", u"B"});
        // The drop-down went away with the dialog but the record lives on, so this call must not
        // touch the old widget.
        mncamgru_define_grupos_con_textos(d, otros, 0);
        arr_DestruyeCADENA_u(&otros);
        mncamgru_destruye(&d);
    }
}

// The caller's chooser may change the group and the count; the options follow.
TEST_F(GroupMenu, TheSelectionCallbackMayChangeEverything)
{
    Llamante l;
    // Index 4 of 5 groups is the last one, so after the selection previous is on and next is off.
    l.seleccion_pone = 4;
    l.seleccion_grupos = 5;
    mncamgru_t* d = mncamgru_nousar_crea_izquierda_derecha_sin_botones_primero_y_ultimo(
        u"Groups", u"Pick a group from the list", nullptr, u"Pick", nullptr, cambia, selecciona, &l, &l.selecciones,
        nullptr, nullptr);
    // With one group this form leaves the selection on, and that is what allows the click below to
    // bring in more groups.
    mncamgru_define_grupos(d, 1, 0);
    Panel_t* barra = mncamgru_panel(d);
    vktest::run_dialog(barra, [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("PrincipioG"), nullptr);
        EXPECT_EQ(u.try_find("FinalG"), nullptr);
        EXPECT_EQ(u.widget("SeleccionG")->whatsThis().toStdString(), "Pick a group from the list");
        EXPECT_TRUE(u.enabled("SeleccionG"));
        EXPECT_FALSE(u.enabled("SubirG"));
        u.click("SeleccionG");
        EXPECT_EQ(l.selecciones, 1);
        EXPECT_EQ(mncamgru_indice_grupo_actual(d), 4u);
        EXPECT_TRUE(u.enabled("BajarG"));
        EXPECT_FALSE(u.enabled("SubirG"));
        u.press_ok();
    });
    // The selection sets the group directly, without asking cambia as well.
    EXPECT_TRUE(l.pedidos.empty());
    mncamgru_destruye(&d);
}

// A component's activation refreshes the options.
TEST_F(GroupMenu, ActivationRefreshes)
{
    Llamante l;
    ArrPuntero opciones = arr_CreaPunteroConTipo(0, tipo_opcion);
    mncamgru_t* d = mncamgru_nousar_crea_izquierda_derecha(u"Groups", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, cambia, nullptr, &l, nullptr, nullptr, opciones);
    // On the first of two groups next is allowed, so a refresh has to turn it on.
    mncamgru_define_grupos(d, 2, 0);
    Panel_t* p = pnpanel_encapsula(sttext_crea_u(u"form", vk_justifica::izquierda), vk_alinea::izquierda);
    // Ties the refresh to the panel's component: each time it becomes active, the options are set
    // again from the current group.
    mncamgru_anyade_receptor_activado(d, panel_getComp(p));
    // Without a selection callback there is no selection option, so the order is first, previous,
    // next, last and next is at index 2 instead of 3.
    auto* siguiente = static_cast<ArbolMenu_t*>(arr_GetPunteroConTipo(opciones, 2, tipo_opcion));
    ASSERT_STREQ(arbmenu_getNombre(siguiente), "SubirG");
    vktest::run_dialog(p, [&](vktest::User& u) {
        // Switched off first so that switching it on again is a real activation.
        comp_setActivo(panel_getComp(p), FALSO);
        // Puts the option in a state that doesn't fit the group. If it is on again afterwards, the
        // activation must have refreshed it.
        arbmenu_setActivo(siguiente, FALSO);
        comp_setActivo(panel_getComp(p), CIERTO);
        EXPECT_EQ(arbmenu_estaActivo(siguiente), CIERTO);
        u.press_cancel();
    });
    arr_DestruyeEstructurasConTipo(&opciones, nullptr);
    mncamgru_destruye(&d);
}

TEST_F(GroupMenu, CopyPanelExplainsWhatToPress)
{
    Componente_t* boton = boton_crea_u("copiar", u"Copy", nullptr);
    // The last text is the button's name as quoted in the explanation, so it should match the
    // label on the button itself.
    Panel_t* p = mncamgru_panel_copiar_con_explicacion(
        pnpanel_encapsula(sttext_crea_u(u"groups", vk_justifica::izquierda), vk_alinea::izquierda), boton, u"Copy");
    ASSERT_EQ(comp_getNumHijos(panel_getComp(p)), 4u);
    // The panel holds the very button passed in, as the third of its four children.
    EXPECT_EQ(comp_getHijo(panel_getComp(p), 2), boton);
    vktest::run_dialog(p, [&](vktest::User& u) {
        const std::string texto = vktest::utf8(comp_getTexto_u(comp_getHijo(u.find("ayu/tooltip"), 0)));
        EXPECT_NE(texto.find("press the 'Copy' button to carry out the copy."), std::string::npos) << texto;
        u.press_cancel();
    });
    // Each call returns an image that the caller must destroy.
    for (Imagen_t* (*icono)() : {mncamgru_icono_subir, mncamgru_icono_seleccion, mncamgru_icono_bajar}) {
        Imagen_t* i = icono();
        uint32_t ancho = 0, alto = 0;
        imagen_getDimension(i, &ancho, &alto);
        EXPECT_EQ(ancho, 16u);
        EXPECT_EQ(alto, 16u);
        imagen_destruye(&i);
    }
}

// The eight options of the two forms each show an icon of their own.
TEST_F(GroupMenu, EveryOptionShowsItsOwnIcon)
{
    Llamante l;
    mncamgru_t* izq_der =
        mncamgru_nousar_crea_izquierda_derecha(u"Groups", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, cambia,
                                               selecciona, &l, nullptr, nullptr, nullptr);
    mncamgru_t* arr_ab = mncamgru_nousar_crea_subir_bajar(u"Groups", nullptr, nullptr, nullptr, nullptr, cambia,
                                                          selecciona, &l, nullptr);
    ArbolMenu_t* menu = mncamgru_menu(arr_ab);
    // Both forms sit in one panel and share option names, so the paths below tell them apart: the
    // button panel for left/right, the toolbar menu for up/down.
    Panel_t* p = pnpanel_crea_en_vertical_2("formas", mncamgru_panel(izq_der), pnpanel_panel_toolbar_menu(menu),
                                            pnpanel_alineacion::arriba_izquierda);
    vktest::run_dialog(p, [&](vktest::User& u) {
        std::vector<QImage> iconos;
        for (const char* ruta :
             {"formas/panel_botones_mov_formulario/PrincipioG", "formas/panel_botones_mov_formulario/BajarG",
              "formas/panel_botones_mov_formulario/SeleccionG", "formas/panel_botones_mov_formulario/SubirG",
              "formas/panel_botones_mov_formulario/FinalG", "formas/menu/SubirG", "formas/menu/SeleccionG",
              "formas/menu/BajarG"}) {
            // Gives null if the path finds no tool button, and the ASSERT then leaves just the
            // lambda, not the whole test.
            auto* b = qobject_cast<QToolButton*>(u.widget(ruta));
            ASSERT_NE(b, nullptr) << ruta;
            // Both icons are rendered at the same size, so comparing them compares their pixels
            // rather than their dimensions.
            const QImage imagen = b->icon().pixmap(16, 16).toImage();
            EXPECT_FALSE(imagen.isNull()) << ruta;
            // Each icon is compared with those before it, so all eight are checked against each
            // other.
            for (const QImage& otra : iconos)
                EXPECT_NE(imagen, otra) << ruta;
            iconos.push_back(imagen);
        }
        u.press_cancel();
    });
    arbmenu_destruye(&menu);
    mncamgru_destruye(&izq_der);
    mncamgru_destruye(&arr_ab);
}

TEST_F(GroupMenu, RefusedCallsAreInternalErrors)
{
    Llamante l;
    // Created without a change callback, which is accepted here and becomes an error when a change
    // is asked for.
    mncamgru_t* d = mncamgru_nousar_crea_izquierda_derecha(u"Groups", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr, nullptr, &l, nullptr, nullptr, nullptr);
    // Refused because there are no titles yet, so the width isn't recorded and can still be set
    // below.
    mncamgru_set_ancho_minimo_titulos_grupos(d, 120);
    expect_internal_error("titulos_grupos_opcional != nullptr");
    ArrCADENA_u t = titulos({u"A", u"B"});
    mncamgru_define_grupos_con_textos(d, t, 0);
    arr_DestruyeCADENA_u(&t);
    mncamgru_set_ancho_minimo_titulos_grupos(d, 0);
    expect_internal_error("num_pixels > 0");
    mncamgru_set_ancho_minimo_titulos_grupos(d, 120);
    // The first width was accepted, so a second one is refused even though its value is valid.
    mncamgru_set_ancho_minimo_titulos_grupos(d, 130);
    expect_internal_error("con_ancho_minimo_titulos_grupos == FALSO");
    // With nobody to ask, the change is an internal error instead of going ahead.
    mncamgru_cambia_a_grupo(d, 1, nullptr);
    expect_internal_error("func_se_cambia_de_grupo != nullptr");

    Panel_t* p = mncamgru_panel(d);
    // The record allows one drop-down at a time, so a second panel is refused while the first one
    // exists.
    EXPECT_EQ(mncamgru_panel(d), nullptr);
    expect_internal_error("datos_cambio_grupo->cajasel_grupo == NULL");
    // With titles set, the count must match them: 3 groups against 2 titles is refused.
    mncamgru_define_grupos(d, 3, 0);
    expect_internal_error("num_grupos == arr_NumElemsCADENA_u(titulos_grupos_opcional)");
    // This panel was never shown in a dialog, so the test destroys it itself before asking for the
    // menu.
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);

    // The first call hands the menu over. From then on both the menu and the panel are refused,
    // each with a null result.
    ArbolMenu_t* m = mncamgru_menu(d);
    EXPECT_EQ(mncamgru_menu(d), nullptr);
    expect_internal_error("destruir_menu == CIERTO");
    EXPECT_EQ(mncamgru_panel(d), nullptr);
    expect_internal_error("destruir_menu == CIERTO");
    arbmenu_destruye(&m);
    mncamgru_destruye(&d);

    // A null record is reported and answered with VK_NINGUNO.
    EXPECT_EQ(mncamgru_indice_grupo_actual(nullptr), VK_NINGUNO);
    expect_internal_error("(datos_cambio_grupo) != NULL");
}

} // namespace
