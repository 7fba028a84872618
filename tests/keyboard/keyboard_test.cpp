// Every gallery page worked with the keyboard alone. On each tab page of a
// page, Tab must reach every control a person can use exactly once a round,
// in reading order; Enter accepts the dialog and Escape cancels it.
//
// Reading order, as a step from one control to the next: within a row (the
// two overlap vertically, each by its centre) the next control is to the
// right; a step upwards is only allowed into a column to the right (the next
// column, group or frame begins at the top); any step downwards is fine.
// The one step back from the dialog's buttons to the page ends the round; a
// window without OK and Cancel (the front window) begins its round at its
// top left control.
#include "examples/gallery/front.h"
#include "examples/gallery/pages.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "host/driver_hooks.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Pixels two controls may be out of line and still count as lined up.
constexpr int holgura = 4;
// Pages whose OK asks something first, and what; the answer is yes.
constexpr std::array<std::pair<std::string_view, const char*>, 1> preguntas_al_aceptar = {{
    {"files", "does not exist"},
}};

// Tab presses a control that moves within itself (a table's cells) may take.
constexpr int pulsaciones_por_control = 400;

// What the Tab key may stop at: shown, enabled, taking focus from the
// keyboard and not handing it on to another widget.
bool enfocable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->focusProxy() == nullptr;
}

std::string describe(const QWidget* w, const QWidget* ventana)
{
    const QRect r(w->mapTo(ventana, QPoint(0, 0)), w->size());
    std::ostringstream s;
    s << w->metaObject()->className();
    for (const QObject* o = w; o != nullptr && o != ventana; o = o->parent())
        if (!o->objectName().isEmpty()) {
            s << " '" << o->objectName().toStdString() << "'";
            break;
        }
    s << " at (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return s.str();
}

QRect rect_en(const QWidget* w, const QWidget* ventana)
{
    return {w->mapTo(ventana, QPoint(0, 0)), w->size()};
}

bool mismo_renglon(const QRect& a, const QRect& b)
{
    const int ca = a.center().y();
    const int cb = b.center().y();
    return cb >= a.top() && cb <= a.bottom() && ca >= b.top() && ca <= b.bottom();
}

// Empty when the step from `a` to `b` keeps reading order, else why not.
std::string paso_fuera_de_orden(const QRect& a, const QRect& b)
{
    if (mismo_renglon(a, b))
        return b.left() >= a.left() - holgura ? "" : "goes back left within a row";
    if (b.center().y() < a.center().y() && b.left() < a.right() - holgura)
        return "goes up without moving to a column on the right";
    return "";
}

class Keyboard : public vktest::Fixture, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A page keeps variables made the first time it is built (some from
        // the temporary folder the fixture sets); built once before counting,
        // they are not taken for a leak.
        if (const GalleryPage* p = pagina()) {
            Componente_t* c = panel_getComp(p->construye());
            comp_destruye(&c);
        }
        keep_tracked_blocks();
    }

    const GalleryPage* pagina() const
    {
        for (const GalleryPage& p : gallery_pages())
            if (p.nombre == GetParam())
                return &p;
        return nullptr;
    }
};

// Walks one round of the Tab chain from the control that has the focus and
// checks it against the rules above.
void recorre_una_vuelta(QDialog* ventana, const std::string& donde)
{
    SCOPED_TRACE(donde);
    std::set<QWidget*> esperados;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (enfocable(w))
            esperados.insert(w);
    ASSERT_FALSE(esperados.empty());

    QWidget* inicio = ventana->focusWidget();
    ASSERT_NE(inicio, nullptr) << "nothing has the focus";
    std::vector<QWidget*> vuelta{inicio};
    for (int i = 0; i < pulsaciones_por_control * static_cast<int>(esperados.size() + 1); ++i) {
        QWidget* antes = ventana->focusWidget();
        QTest::keyClick(antes, Qt::Key_Tab);
        ASSERT_TRUE(ventana->isVisible()) << "Tab on " << describe(antes, ventana) << " closed the dialog";
        QWidget* ahora = ventana->focusWidget();
        ASSERT_NE(ahora, nullptr) << "Tab on " << describe(antes, ventana) << " left nothing focused";
        // A control may move within itself first (a table's cells).
        if (ahora == vuelta.back())
            continue;
        if (ahora == inicio)
            break;
        vuelta.push_back(ahora);
    }
    ASSERT_EQ(ventana->focusWidget(), inicio) << "Tab never came back to " << describe(inicio, ventana) << "; stuck on "
                                              << describe(ventana->focusWidget(), ventana);

    // Each control once, and nothing Tab cannot reach.
    std::map<QWidget*, int> visitas;
    for (QWidget* w : vuelta)
        ++visitas[w];
    for (const auto& [w, n] : visitas) {
        EXPECT_EQ(n, 1) << describe(w, ventana) << " reached " << n << " times a round";
        EXPECT_TRUE(esperados.count(w) == 1) << describe(w, ventana) << " took the focus but is not a usable control";
    }
    for (QWidget* w : esperados)
        EXPECT_EQ(visitas.count(w), 1U) << "Tab never reaches " << describe(w, ventana);

    // The round begins where the page begins: after the dialog's buttons.
    if (auto* botones = ventana->findChild<QDialogButtonBox*>()) {
        const auto es_boton = [&](QWidget* w) { return botones->isAncestorOf(w); };
        const auto ultimo_boton = std::find_if(vuelta.rbegin(), vuelta.rend(), es_boton);
        ASSERT_NE(ultimo_boton, vuelta.rend()) << "Tab never reaches the dialog's buttons";
        std::rotate(vuelta.begin(), ultimo_boton.base(), vuelta.end());
        EXPECT_TRUE(
            std::all_of(vuelta.end() - std::count_if(vuelta.begin(), vuelta.end(), es_boton), vuelta.end(), es_boton))
            << "the dialog's buttons are not the end of the Tab round";
    } else {
        const auto arriba_izquierda = [&](QWidget* a, QWidget* b) {
            const QRect ra = rect_en(a, ventana);
            const QRect rb = rect_en(b, ventana);
            return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
        };
        std::rotate(vuelta.begin(), std::min_element(vuelta.begin(), vuelta.end(), arriba_izquierda), vuelta.end());
    }

    for (size_t i = 0; i + 1 < vuelta.size(); ++i) {
        const std::string fallo = paso_fuera_de_orden(rect_en(vuelta[i], ventana), rect_en(vuelta[i + 1], ventana));
        EXPECT_TRUE(fallo.empty()) << "Tab from " << describe(vuelta[i], ventana) << " to "
                                   << describe(vuelta[i + 1], ventana) << " " << fallo;
    }
}

// The tab controls of the window shown now, outermost first.
std::vector<QTabWidget*> solapas_visibles(QDialog* ventana)
{
    std::vector<QTabWidget*> r;
    for (QTabWidget* t : ventana->findChildren<QTabWidget*>())
        if (t->isVisible())
            r.push_back(t);
    return r;
}

// Each page of the outermost tab control of the dialog in turn; nested ones
// as they open.
void recorre_el_dialogo(vktest::User& u, const std::string& nombre)
{
    QDialog* ventana = vk_host_ventana(u.dialog());
    const std::vector<QTabWidget*> solapas = solapas_visibles(ventana);
    QPointer<QTabWidget> exterior = solapas.empty() ? nullptr : solapas.front();
    const int paginas = exterior != nullptr ? exterior->count() : 1;
    for (int i = 0; i < paginas; ++i) {
        if (exterior != nullptr) {
            exterior->setCurrentIndex(i);
            exterior->tabBar()->setFocus(Qt::TabFocusReason);
        } else if (ventana->focusWidget() == nullptr) {
            QWidget* w = ventana->nextInFocusChain();
            while (w != ventana && !enfocable(w))
                w = w->nextInFocusChain();
            w->setFocus(Qt::TabFocusReason);
        }
        recorre_una_vuelta(ventana, nombre + ", tab page " + std::to_string(i));
    }
}

TEST_P(Keyboard, TabReachesEveryControlOnceInReadingOrder)
{
    const GalleryPage* pagina = this->pagina();
    ASSERT_NE(pagina, nullptr);
    vktest::run_dialog(
        pagina->construye(),
        [&](vktest::User& u) {
            recorre_el_dialogo(u, pagina->nombre);
            u.press_cancel();
        },
        true);
}

TEST_P(Keyboard, EnterAcceptsAndEscapeCancels)
{
    const GalleryPage* pagina = this->pagina();
    ASSERT_NE(pagina, nullptr);
    const auto pulsa = [&](Qt::Key tecla) {
        return vktest::run_dialog(pagina->construye(), [&](vktest::User& u) {
            QDialog* ventana = vk_host_ventana(u.dialog());
            QWidget* foco = ventana->focusWidget() != nullptr ? ventana->focusWidget() : ventana;
            if (tecla == Qt::Key_Return)
                for (const auto& [nombre, pregunta] : preguntas_al_aceptar)
                    if (nombre == pagina->nombre)
                        u.expect_message(pregunta);
            QTest::keyClick(foco, tecla);
        });
    };
    EXPECT_FALSE(pulsa(Qt::Key_Escape).accepted) << "Escape did not cancel " << pagina->nombre;
    EXPECT_TRUE(pulsa(Qt::Key_Return).accepted) << "Enter did not accept " << pagina->nombre;
    // What OK wrote is the page's data now.
    keep_tracked_blocks();
}

INSTANTIATE_TEST_SUITE_P(GalleryPages, Keyboard, ::testing::ValuesIn(gallery_page_names()),
                         [](const auto& caso) { return gallery_page_identifier(caso.param); });

// The front window, with the theme and language the process had before.
class FrontWindow : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        oscuro_antes_ = pnpaleta_get_dark_mode();
        idioma_antes_ = msidioma_dame_idioma();
    }
    void TearDown() override
    {
        pnpaleta_set_dark_mode(oscuro_antes_);
        msidioma_set_idioma(idioma_antes_);
        Fixture::TearDown();
    }

private:
    qzbool oscuro_antes_ = FALSO;
    uint32_t idioma_antes_ = 0;
};

TEST_F(FrontWindow, TabReachesEveryControlOnceInReadingOrderAndEscapeLeaves)
{
    vktest::expect_dialog([](vktest::User& u) {
        recorre_el_dialogo(u, "front window");
        u.press_escape();
    });
    gallery_run_front();
}

// OK on the page the user chose; a page whose OK asks first is answered yes.
void acepta_la_pagina(vktest::User& u, const std::string& nombre)
{
    for (const auto& [pagina, pregunta] : preguntas_al_aceptar)
        if (pagina == nombre)
            u.expect_message(pregunta);
    u.press_ok();
}

TEST_F(FrontWindow, EveryPageOpensFromItsButtonAndWhatItAcceptedShowsThere)
{
    vktest::expect_dialog([](vktest::User& u) {
        for (const GalleryPage& p : gallery_pages()) {
            SCOPED_TRACE(p.nombre);
            u.expect_dialog([&](vktest::User& pagina) {
                EXPECT_EQ(vk_host_ventana(pagina.dialog())->windowTitle().toStdString(), p.descripcion);
                acepta_la_pagina(pagina, p.nombre);
            });
            u.click(p.nombre);
            const std::string valores = u.text("valores");
            EXPECT_EQ(valores.rfind(p.descripcion + ":\n", 0), 0U) << valores;
            EXPECT_GT(valores.size(), p.descripcion.size() + 2) << valores;
        }
        // A cancelled page leaves what the last one accepted.
        const std::string antes = u.text("valores");
        u.expect_dialog([](vktest::User& pagina) { pagina.press_cancel(); });
        u.click("editforms");
        EXPECT_EQ(u.text("valores"), antes);
        u.click("botonCancelar");
    });
    gallery_run_front();
    // What OK wrote is the pages' data now.
    keep_tracked_blocks();
}

TEST_F(FrontWindow, APageOpensWithTheSpaceBarAndItsValuesShowAfterTheirNames)
{
    vktest::expect_dialog([](vktest::User& u) {
        u.expect_dialog([](vktest::User& pagina) {
            pagina.type("plantas", "12");
            pagina.key("", Qt::Key_Return);
        });
        QWidget* boton = u.widget("editforms");
        boton->setFocus(Qt::TabFocusReason);
        u.key("editforms", Qt::Key_Space);
        EXPECT_NE(u.text("valores").find("\nplantas: 12\n"), std::string::npos) << u.text("valores");
        u.press_escape();
    });
    gallery_run_front();
    keep_tracked_blocks();
}

TEST_F(FrontWindow, ThemeAndLanguageChosenThereApplyToThePagesOpenedNext)
{
    std::vector<std::string> textos_ok;
    const auto abre = [&](vktest::User& u, qzbool oscuro, uint32_t idioma) {
        u.expect_dialog([&, oscuro, idioma](vktest::User& pagina) {
            EXPECT_EQ(pnpaleta_get_dark_mode(), oscuro);
            EXPECT_EQ(msidioma_dame_idioma(), idioma);
            textos_ok.push_back(vk_host_boton_ok(pagina.dialog())->text().toStdString());
            pagina.press_cancel();
        });
        u.click("options");
    };
    vktest::expect_dialog([&](vktest::User& u) {
        u.click("oscuro");
        u.click("ingles");
        abre(u, CIERTO, vk_idioma::ingles);
        u.click("claro");
        u.click("espanol");
        abre(u, FALSO, vk_idioma::espanol);
        u.press_escape();
    });
    gallery_run_front();
    ASSERT_EQ(textos_ok.size(), 2U);
    EXPECT_NE(textos_ok[0], textos_ok[1]) << "the OK button reads " << textos_ok[0] << " in both languages";
}

} // namespace
