// The exports that put separator lines around a caller's panel: each line
// sits on the side its name and switches say, and the "if there is a panel"
// lines exist only for a panel.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QRect>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class LineExports : public vktest::Fixture
{
};

// Gives a line's rectangle in window coordinates, so that it can be compared with the geometry of
// "dato".
QRect en_ventana(QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

Panel_t* dato()
{
    return pnpanel_encapsula_comp_alineado(boton_crea_u("dato", u"Dato", nullptr), pnpanel_alineacion::expandido);
}

// The sides a line may take around the panel: n, s, w, e.
struct Caso
{
    const char* nombre;
    std::function<Panel_t*(Panel_t*)> envuelve;
    // One letter for each expected line, so the length of the string is also the number of lines.
    // The order of the letters does not matter.
    std::string lados;
};

TEST_F(LineExports, EachLineSitsOnTheSideItsCallSays)
{
    // In the exports with two switches the first one stands for the top or left line and the
    // second for the bottom or right one, so CIERTO, FALSO gives "n" or "w". The exports for a
    // single line are each tried with one value of their switch.
    const std::vector<Caso> casos = {
        {"abajo", [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_abajo(p, CIERTO); }, "s"},
        {"arriba", [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_arriba(p, FALSO); }, "n"},
        {"arriba_abajo 1 1",
         [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_arriba_abajo(p, CIERTO, CIERTO); }, "ns"},
        {"arriba_abajo 1 0",
         [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_arriba_abajo(p, CIERTO, FALSO); }, "n"},
        {"arriba_abajo 0 1",
         [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_arriba_abajo(p, FALSO, CIERTO); }, "s"},
        {"arriba_abajo 0 0",
         [](Panel_t* p) { return pnpanel_panel_con_linea_horizontal_arriba_abajo(p, FALSO, FALSO); }, ""},
        {"izquierda_derecha 1 1",
         [](Panel_t* p) { return pnpanel_panel_con_linea_vertical_izquierda_derecha(p, CIERTO, CIERTO); }, "we"},
        {"izquierda_derecha 1 0",
         [](Panel_t* p) { return pnpanel_panel_con_linea_vertical_izquierda_derecha(p, CIERTO, FALSO); }, "w"},
        {"izquierda_derecha 0 1",
         [](Panel_t* p) { return pnpanel_panel_con_linea_vertical_izquierda_derecha(p, FALSO, CIERTO); }, "e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Panel_t* panel = c.envuelve(dato());
        Componente_t* raiz = panel_getComp(panel);
        // The root holds the caller's panel and one child for each line: "ns" makes three
        // children. The check comes before the dialog, so a wrong number ends the test early.
        ASSERT_EQ(comp_getNumHijos(raiz), 1 + c.lados.size());
        panel_estableceDimensiones(panel, 200, 120);
        vktest::run_dialog(panel, [&](vktest::User& u) {
            const QRect d = u.geometry("dato");
            std::string vistos;
            for (uint32_t i = 0; i < comp_getNumHijos(raiz); ++i) {
                QWidget* w = vk_host_widget(comp_getHijo(raiz, i));
                // Leaves out the child that holds the button. findChild looks only at descendants,
                // so a child that is the button itself needs the second test.
                if (w->findChild<QWidget*>("dato") != nullptr || w->objectName() == "dato")
                    continue;
                const QRect l = en_ventana(w);
                // QRect::bottom() is the last row inside the rectangle, so a line one pixel high
                // at y 0 has bottom 0 and lies above a button that starts at y 1. A line that
                // overlaps the button on both axes gets a '?', which no case expects.
                if (l.bottom() < d.top())
                    vistos += 'n';
                else if (l.top() > d.bottom())
                    vistos += 's';
                else if (l.right() < d.left())
                    vistos += 'w';
                else if (l.left() > d.right())
                    vistos += 'e';
                else
                    vistos += '?';
            }
            // Children come in the order the panel added them, so both strings are sorted before
            // comparing: "we" and "ew" both become "ew".
            std::sort(vistos.begin(), vistos.end());
            std::string esperados = c.lados;
            std::sort(esperados.begin(), esperados.end());
            EXPECT_EQ(vistos, esperados);
            u.press_cancel();
        });
    }
}

TEST_F(LineExports, LinesForAPanelExistOnlyWhenThereIsOne)
{
    for (const auto& f : std::vector<std::function<Panel_t*(Panel_t*)>>{
             pnpanel_linea_horizontal_si_hay_panel, pnpanel_linea_horizontal_con_margen_si_hay_panel,
             pnpanel_linea_vertical_si_hay_panel}) {
        EXPECT_EQ(f(nullptr), nullptr);
        Panel_t* p = dato();
        // The panel is only asked about, not taken in: the line comes back as a panel of its own.
        // Neither goes into a dialog, so the loop below destroys the two separately.
        Panel_t* linea = f(p);
        ASSERT_NE(linea, nullptr);
        for (Panel_t* x : {p, linea}) {
            Componente_t* comp = panel_getComp(x);
            comp_destruye(&comp);
        }
    }
}

} // namespace
