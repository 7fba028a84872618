// The title rows of a form, wide and narrow: each shows its texts above the
// row that follows it, bold when its name says so.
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

// Puts each kind of title row above a plain number row and checks the labels by their place in the
// open window. A table pairs a creation call with the expected texts and weight, and one loop
// builds, opens and cancels a form for each entry.
class TitleRowExports : public vktest::Fixture
{
};

// Spaces around the label's text are ignored and hidden labels are skipped. The result is null
// when nothing matches, so callers must check it.
QLabel* rotulo(QWidget* raiz, const std::string& texto)
{
    for (QLabel* l : raiz->findChildren<QLabel*>())
        if (l->isVisible() && l->text().trimmed().toStdString() == texto)
            return l;
    return nullptr;
}

// Labels may sit in different parents; mapping to the window gives rectangles that can be compared
// with each other.
QRect en_ventana(QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

struct Caso
{
    const char* nombre;
    // A function rather than a finished row, so that a row is made just when its form takes it.
    std::function<i_edit_t*()> crea;
    std::vector<std::string> textos;
    bool negrita;
};

TEST_F(TitleRowExports, EachShowsItsTextsAboveTheNextRow)
{
    const std::vector<Caso> casos = {
        {"titulo", [] { return pnpanel_ed_titulo("Cargas"); }, {"Cargas"}, false},
        {"titulo_negrita", [] { return pnpanel_ed_titulo_negrita("Cargas"); }, {"Cargas"}, true},
        {"titulo_con_aspecto", [] { return pnpanel_ed_titulo_con_aspecto("Cargas", 0); }, {"Cargas"}, false},
        {"titulo_negrita_con_aspecto",
         [] { return pnpanel_ed_titulo_negrita_con_aspecto("Cargas", 0); },
         {"Cargas"},
         true},
        {"titulos_2columnas",
         [] { return pnpanel_ed_titulos_2columnas("Mínimo", "Máximo"); },
         {"Mínimo", "Máximo"},
         false},
        {"titulos_3columnas_u",
         [] { return pnpanel_ed_titulos_3columnas_u(u"X", u"Y", u"Z"); },
         {"X", "Y", "Z"},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        uint32_t n = 0;
        Panel_t* forma =
            pnpanel_crea_en_vertical_edits_2("forma", c.crea(), pnpanel_ed_ulong_u("n", u"Vanos", &n, 0, 9, nullptr));
        vktest::run_dialog(forma, [&](vktest::User& u) {
            const QRect fila = u.geometry("n");
            // Starting at -1 lets a first label at x = 0 pass the strict comparison; after that,
            // each label must begin to the right of the previous one's end.
            int izquierda = -1;
            for (const std::string& t : c.textos) {
                QLabel* l = rotulo(u.widget("forma"), t);
                ASSERT_NE(l, nullptr) << t;
                EXPECT_EQ(l->font().bold(), c.negrita) << t;
                const QRect r = en_ventana(l);
                EXPECT_LT(r.bottom(), fila.top()) << t;
                EXPECT_GT(r.left(), izquierda) << t << " follows the previous column";
                izquierda = r.right();
            }
            u.press_cancel();
        });
    }
}

} // namespace
