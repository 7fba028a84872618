// Receivers that show the whole drawing of a drawing view again.
#include "tests/driver/fixture.h"
#include "tests/driver/list.h"
#include "tests/driver/user.h"

#include "vormika/rcpcomun.h"

#include "platform/qzarplan.h"
#include "platform/serixa.h"
#include "platform/trazel.h"
#include "platform/velkit.h"

#include <functional>

namespace {

using vktest::run_dialog;
using vktest::User;

// Checks that each way of attaching a whole-drawing receiver undoes the zoom of a drawing view. A
// table gives, per case, how to build the triggering component, an optional preparation and the
// user's action. One loop puts view and component into a dialog, prepares, zooms in, acts, and
// compares the resulting window with the one vistaqzp_ventanaCompleta sets. The zoom has to come
// after the preparation, so that the action alone can account for its disappearance.
class WholeDrawingReceivers : public vktest::Fixture
{
};

void dibuja(qzarplan_t* plano, void*)
{
    qzplan_escr_rectangulo_relleno(plano, 0, 0, 100, 50);
}

// These limits match the rectangle that dibuja draws, 0 to 100 by 0 to 50; a change in one needs
// the same change in the other.
qzbool limites(double* x1, double* y1, double* x2, double* y2, void*)
{
    *x1 = 0;
    *y1 = 0;
    *x2 = 100;
    *y2 = 50;
    return CIERTO;
}

// What each case builds beside the view, and what the user does to it.
struct Caso
{
    const char* que;
    // The last parameter is an output: builders that make a list store it there, and the others
    // leave it null.
    std::function<Componente_t*(vistaqzp_t*, ArrCADENA_u, Lista_t**)> construye;
    std::function<void(User&, Lista_t*)> prepara;
    std::function<void(User&)> actua;
};

Componente_t* lista_de_textos(ArrCADENA_u textos, Lista_t** lista)
{
    return lista_nousar_creaArrCadenau("lista", u"Name", textos, vk_seleccion_lista::una_fila, FALSO, 200, 120, CIERTO,
                                       CIERTO, lista, FALSO);
}

TEST_F(WholeDrawingReceivers, EachShowsTheWholeDrawingOnItsOwnEvent)
{
    const Caso casos[] = {
        {"action",
         [](vistaqzp_t* v, ArrCADENA_u, Lista_t**) {
             Componente_t* b = boton_crea("disparo", "Whole", nullptr);
             rcpcomun_setReceptorAccionVistaCompleta(b, v);
             return b;
         },
         nullptr, [](User& u) { u.click("disparo"); }},
        {"change",
         [](vistaqzp_t* v, ArrCADENA_u, Lista_t**) {
             // The check keeps using this address after the builder has returned, so the variable
             // has to be static and not a local of the lambda.
             static qzbool marca = FALSO;
             Componente_t* c = nousar_check_crea_u("disparo", u"Whole", &marca);
             rcpcomun_setReceptorCambioVistaCompleta(c, v);
             return c;
         },
         nullptr, [](User& u) { u.click("disparo"); }},
        {"selection",
         [](vistaqzp_t* v, ArrCADENA_u t, Lista_t** l) {
             Componente_t* c = lista_de_textos(t, l);
             // This receiver goes on the component, while the two list cases below attach theirs
             // to the Lista_t that lista_de_textos has just stored in *l.
             rcpcomun_setReceptorSeleccionVistaCompleta(c, v);
             return c;
         },
         nullptr, [](User& u) { vktest::click_cell(u, "lista", 1, 0); }},
        {"list row",
         [](vistaqzp_t* v, ArrCADENA_u t, Lista_t** l) {
             Componente_t* c = lista_de_textos(t, l);
             rcpcomun_setReceptorListaVistaCompleta(*l, v);
             return c;
         },
         nullptr, [](User& u) { vktest::click_cell(u, "lista", 1, 0); }},
        {"list edit",
         [](vistaqzp_t* v, ArrCADENA_u t, Lista_t** l) {
             Componente_t* c = lista_de_textos(t, l);
             rcpcomun_setReceptorListaVistaCompleta(*l, v);
             return c;
         },
         // The row is selected first, so that only the edit's action is left.
         [](User&, Lista_t* l) { lista_setIndiceSeleccionado(l, 0); },
         [](User& u) { vktest::edit_cell(u, "lista", 0, 0, "z"); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Componente_t* area = areadib_crea("area", 101, 51);
        vistaqzp_t* vista =
            vistaqzp_nousar_crea(area, vistaqzp_nousar_crea_receptor_dibujo(&dibuja, &limites, nullptr), 0, CIERTO);
        Lista_t* lista = nullptr;
        ArrCADENA_u textos = arr_CreaCADENA_u(0);
        arr_AppendCADENA_u(textos, u"a");
        arr_AppendCADENA_u(textos, u"b");
        Panel_t* panel = panel_crea("datos");
        panel_anade(panel, area);
        panel_anade(panel, c.construye(vista, textos, &lista));
        run_dialog(panel, [&](User& u) {
            if (c.prepara)
                c.prepara(u, lista);
            vistaqzp_haceZoom(vista, 10, 10, 20, 20);
            // Without this the later check for no zoom could pass simply because the view was
            // never zoomed.
            ASSERT_EQ(vistaqzp_hayZoom(vista), CIERTO);
            c.actua(u);
            EXPECT_EQ(vistaqzp_hayZoom(vista), FALSO);
            // The window left by the receiver is read before the view is told to show the whole
            // drawing. In the opposite order the reference would be compared with itself.
            double x1 = -1, y1 = -1, x2 = -1, y2 = -1;
            vistaqzp_getLimitesVentana(vista, &x1, &y1, &x2, &y2);
            vistaqzp_ventanaCompleta(vista);
            double e[4] = {};
            vistaqzp_getLimitesVentana(vista, &e[0], &e[1], &e[2], &e[3]);
            EXPECT_DOUBLE_EQ(x1, e[0]);
            EXPECT_DOUBLE_EQ(y1, e[1]);
            EXPECT_DOUBLE_EQ(x2, e[2]);
            EXPECT_DOUBLE_EQ(y2, e[3]);
            u.press_ok();
        });
        // The texts back the list, so they are freed only when the dialog has finished.
        arr_DestruyeCADENA_u(&textos);
    }
}

} // namespace
