// Every export that appends a page to a tab control, wide and narrow: the
// tab shows the title as given and its help, the page holds the caller's
// panel, and a page with an activation check shows its content only while
// ticked and writes the check on OK.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QCheckBox>
#include <QTabWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

class AppendedPageExports : public vktest::Fixture
{
};

struct Pagina
{
    Panel_t* panel = nullptr;
    qzbool activa = FALSO;
    uint32_t indice = 99;
    Componente_t* tab = nullptr;
};

struct Caso
{
    const char* nombre;
    std::function<void(Pagina&)> anade;
    bool con_ayuda;
    bool con_check;
};

Panel_t* con_edit(uint32_t* valor)
{
    Panel_t* p = panel_creaConDisposicion("pagina", dispcaja_creaCajaVertical());
    panel_anade(p, editulon_getComp(nousar_editulon_crea_u("valor", valor, 0, 100, 1, VK_SIN_UNIDAD, u"n", 4)));
    return p;
}

TEST_F(AppendedPageExports, EachAppendsItsPageWithItsTitleHelpAndCheck)
{
    const std::vector<Caso> casos = {
        {"u", [](Pagina& p) { pnpanel_append_solapa_u(u"Hoja", p.panel, p.tab); }, false, false},
        {"ansi", [](Pagina& p) { pnpanel_append_solapa("Hoja", p.panel, p.tab); }, false, false},
        {"con_ayuda_u", [](Pagina& p) { pnpanel_append_solapa_con_ayuda_u(u"Hoja", u"Ayuda", p.panel, p.tab); }, true,
         false},
        {"con_ayuda", [](Pagina& p) { pnpanel_append_solapa_con_ayuda("Hoja", "Ayuda", p.panel, p.tab); }, true, false},
        {"con_ayuda_con_margen_u",
         [](Pagina& p) { pnpanel_append_solapa_con_ayuda_con_margen_u(u"Hoja", u"Ayuda", p.panel, p.tab); }, true,
         false},
        {"con_margen", [](Pagina& p) { pnpanel_append_solapa_con_margen("Hoja", p.panel, p.tab); }, false, false},
        {"alineada", [](Pagina& p) { pnpanel_append_solapa_alineada("Hoja", p.panel, p.tab); }, false, false},
        {"con_checkbox_u",
         [](Pagina& p) {
             pnpanel_append_solapa_con_checkbox_u(u"Hoja", u"Ayuda", p.panel, &p.activa, p.tab, &p.indice);
         },
         true, true},
        {"con_checkbox",
         [](Pagina& p) { pnpanel_append_solapa_con_checkbox("Hoja", "Ayuda", p.panel, &p.activa, p.tab, &p.indice); },
         true, true},
        {"con_checkbox_con_margen_u",
         [](Pagina& p) {
             pnpanel_append_solapa_con_checkbox_con_margen_u(u"Hoja", u"Ayuda", p.panel, &p.activa, p.tab, &p.indice);
         },
         true, true},
        {"con_checkbox_alineada",
         [](Pagina& p) {
             pnpanel_append_solapa_con_checkbox_alineada("Hoja", "Ayuda", p.panel, &p.activa, p.tab, &p.indice);
         },
         true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Tab_t* tab = nullptr;
        Pagina p;
        p.tab = tab_crea("tabs", &tab);
        pnpanel_append_solapa_u(u"Primera", panel_crea("primera"), p.tab);
        uint32_t valor = 1;
        p.panel = con_edit(&valor);
        c.anade(p);
        ASSERT_EQ(tab_numCarpetas(tab), 2u);
        if (c.con_check) {
            EXPECT_EQ(p.indice, 1u) << "the index of the appended page";
        }
        Panel_t* raiz = panel_crea("raiz");
        panel_anade(raiz, p.tab);
        vktest::run_dialog(raiz, [&](vktest::User& u) {
            auto* w = qobject_cast<QTabWidget*>(u.widget("tabs"));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->tabText(1).toStdString(), "Hoja");
            EXPECT_EQ(w->tabToolTip(1).toStdString(), c.con_ayuda ? "Ayuda" : "");
            w->setCurrentIndex(1);
            QCheckBox* check = w->findChild<QCheckBox*>("activacion");
            ASSERT_EQ(check != nullptr, c.con_check);
            if (check != nullptr) {
                EXPECT_FALSE(u.visible("pagina/valor")) << "unticked, the page shows nothing";
                check->click();
            }
            ASSERT_TRUE(u.visible("pagina/valor"));
            u.type("pagina/valor", "42");
            u.press_ok();
        });
        EXPECT_EQ(valor, 42u);
        EXPECT_EQ(p.activa, c.con_check ? CIERTO : FALSO);
    }
}

} // namespace
