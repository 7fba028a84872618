// Every title export, wide and narrow, over one small panel: the title shows
// its text, bold or plain, above or left of the panel, indenting the panel
// when the name says so, with its help when given.
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <QLabel>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace {

// One table drives the whole test: a row wraps a button in a title, the result is shown, and the
// label found on screen is compared with the row's flags. A new export needs a new row.
class TitleExports : public vktest::Fixture
{
};

enum class Lugar { encima, izquierda };

// A call and what must be seen after it.
struct Caso
{
    const char* nombre;
    // The exports differ in character type and some take a help text as well. A lambda fixes those
    // arguments, so that what is left is one signature over the caller's panel variable.
    std::function<Panel_t**(Panel_t**)> pon;
    Lugar lugar;
    bool negrita;
    bool indenta;
    bool con_ayuda;
};

// A widget's own rectangle is relative to its parent, and title and button have different parents.
// Mapping to the window makes the two comparable.
QRect en_ventana(QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

// Finds the title by what it shows, at any depth below the root, because the layouts nest it
// differently. Trimming ignores spaces added around the text. The first match is returned, or null
// if no label has that text.
QLabel* rotulo(QWidget* raiz, const QString& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->text().trimmed() == texto)
            return l;
    return nullptr;
}

TEST_F(TitleExports, EachPutsItsTitleWhereItsNameSays)
{
    using L = Lugar;
    // Nine pairs, the narrow export and then its wide twin. The flags of a pair must be equal,
    // since the two differ only in the type of the text. The "en_bordes" rows expect the same
    // placement as the plain ones above the panel.
    const std::vector<Caso> casos = {
        {"a_panel", [](Panel_t** p) { return pnpanel_pon_titulo_a_panel("Cargas", p); }, L::encima, false, false,
         false},
        {"a_panel_u", [](Panel_t** p) { return pnpanel_pon_titulo_a_panel_u(u"Cargas", p); }, L::encima, false, false,
         false},
        {"a_panel_con_indentacion", [](Panel_t** p) { return pnpanel_pon_titulo_a_panel_con_indentacion("Cargas", p); },
         L::encima, false, true, false},
        {"a_panel_con_indentacion_u",
         [](Panel_t** p) { return pnpanel_pon_titulo_a_panel_con_indentacion_u(u"Cargas", p); }, L::encima, false, true,
         false},
        {"a_panel_en_bordes", [](Panel_t** p) { return pnpanel_pon_titulo_a_panel_en_bordes("Cargas", p); }, L::encima,
         false, false, false},
        {"a_panel_en_bordes_u", [](Panel_t** p) { return pnpanel_pon_titulo_a_panel_en_bordes_u(u"Cargas", p); },
         L::encima, false, false, false},
        {"a_izquierda_panel", [](Panel_t** p) { return pnpanel_pon_titulo_a_izquierda_panel("Cargas", p); },
         L::izquierda, false, false, false},
        {"a_izquierda_panel_u", [](Panel_t** p) { return pnpanel_pon_titulo_a_izquierda_panel_u(u"Cargas", p); },
         L::izquierda, false, false, false},
        {"negrita_a_panel", [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel("Cargas", p); }, L::encima,
         true, false, false},
        {"negrita_a_panel_u", [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel_u(u"Cargas", p); }, L::encima,
         true, false, false},
        {"negrita_a_panel_con_indentacion",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel_con_indentacion("Cargas", p); }, L::encima, true,
         true, false},
        {"negrita_a_panel_con_indentacion_u",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel_con_indentacion_u(u"Cargas", p); }, L::encima,
         true, true, false},
        {"negrita_a_panel_en_bordes",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel_en_bordes("Cargas", p); }, L::encima, true, false,
         false},
        {"negrita_a_panel_en_bordes_u",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_panel_en_bordes_u(u"Cargas", p); }, L::encima, true,
         false, false},
        {"negrita_a_izquierda_panel",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_izquierda_panel("Cargas", p); }, L::izquierda, true,
         false, false},
        {"negrita_a_izquierda_panel_u",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_a_izquierda_panel_u(u"Cargas", p); }, L::izquierda, true,
         false, false},
        {"negrita_con_ayuda_a_panel",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_con_ayuda_a_panel("Cargas", "Ayuda", p); }, L::encima,
         true, false, true},
        {"negrita_con_ayuda_a_panel_u",
         [](Panel_t** p) { return pnpanel_pon_titulo_negrita_con_ayuda_a_panel_u(u"Cargas", u"Ayuda", p); }, L::encima,
         true, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Aligned to the top left, the button keeps its own size and sits at the panel's edge, so
        // its position is that of the panel. Its text is not "Cargas" and it is not a label, so
        // the search for the title cannot find it.
        Panel_t* panel = pnpanel_encapsula_comp_alineado(boton_crea_u("dato", u"Dato", nullptr),
                                                         pnpanel_alineacion::arriba_izquierda);
        // Kept for the comparison below, as the call overwrites the variable.
        Panel_t* original = panel;
        EXPECT_EQ(c.pon(&panel), &panel) << "the caller's variable comes back";
        // Stops the test here if nothing was wrapped, before a dialog without a title is opened.
        ASSERT_NE(panel, original) << "the variable now holds the titled panel";
        vktest::run_dialog(panel, [&](vktest::User& u) {
            // The search starts at the titled panel, which the variable holds by now.
            QLabel* titulo = rotulo(vk_host_widget(panel_getComp(panel)), QStringLiteral("Cargas"));
            ASSERT_NE(titulo, nullptr);
            EXPECT_EQ(titulo->font().bold(), c.negrita);
            const QRect t = en_ventana(titulo), d = u.geometry("dato");
            if (c.lugar == Lugar::encima) {
                // Strictly less, because bottom() is the last row of the title: one that ends at
                // 15 allows a button from 16 on. An overlap of a single row fails.
                EXPECT_LT(t.bottom(), d.top());
                if (c.indenta) {
                    // An indented panel must begin to the right of its title, by whatever amount
                    // the palette gives.
                    EXPECT_GT(d.left(), t.left());
                } else {
                    // Without indentation the left edges must match to the pixel, so a stray
                    // margin around the title or the panel fails here.
                    EXPECT_EQ(d.left(), t.left());
                }
            } else {
                // For titles on the left only the horizontal order is checked.
                EXPECT_LT(t.right(), d.left());
            }
            // Goes from the label back to its component, so the help is looked for on the title
            // itself.
            const WCHAR* ayuda = comp_getAyuda_u(vk_host_comp_de_widget(titulo));
            // A null and an empty help both count as none, so the rows without help accept either.
            EXPECT_EQ(ayuda != nullptr && ayuda[0] != 0, c.con_ayuda);
            u.press_cancel();
        });
    }
}

} // namespace
