// A random user, seeded and bounded, works every gallery page and the front
// window: clicks, double and right clicks, keys, junk text, pastes, resizes,
// OK and Cancel, in whatever dialog is open at the time, nested ones and
// message boxes included. Nothing may crash, leak or raise an internal error
// (the fixture checks internal errors, the leak sanitizer memory lost). The
// page reopens after OK or Cancel until its actions are spent.
//
// A dialog a page opens from code (a search, a picker, an editor, a page of
// the front window) hides behind one button among many, often on a tab page
// not shown: every few actions the user presses the next button of the
// dialog in front, in turn, and then works the dialog it opened like any
// other. Each page must reach what it is known to open.
//
// VK_ABUSE_ACTIONS sets the actions a page gets (default 300) and
// VK_ABUSE_SEED the seed (default 1); a failure names both.
#include "examples/gallery/front.h"
#include "examples/gallery/pages.h"
#include "tests/driver/fixture.h"

#include "host/base/interno.h"
#include "host/driver_hooks.h"
#include "platform/dragvia.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

uint64_t from_env(const char* name, uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 10) : fallback;
}

// Texts a careless or hostile user might type or paste: numbers of every
// shape, separators, huge and empty fields, other scripts, control bytes.
const std::array<QString, 16> junk = {
    QStringLiteral("0"),
    QStringLiteral("-1"),
    QStringLiteral("1e308"),
    QStringLiteral("-1e-320"),
    QStringLiteral("3,5"),
    QStringLiteral("12.5.7"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("4294967296"),
    QStringLiteral("  "),
    QStringLiteral("a\tb\tc\r\nd\te\n\n\tf"),
    QStringLiteral("Ñandú ÄÖÜ ßœ ∑ ≠"),
    QStringLiteral("漢字 テスト"),
    QStringLiteral("C:\\..\\..\\x;rm -rf /'\"$(id)`"),
    QString(5000, QLatin1Char('9')),
    QString(QChar(0x0007)) + QStringLiteral("x") + QChar(0xFFFD),
};

constexpr std::array<Qt::Key, 20> keys = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return,    Qt::Key_Enter,
                                          Qt::Key_Escape, Qt::Key_Space,   Qt::Key_Up,        Qt::Key_Down,
                                          Qt::Key_Left,   Qt::Key_Right,   Qt::Key_PageDown,  Qt::Key_Home,
                                          Qt::Key_End,    Qt::Key_Delete,  Qt::Key_Backspace, Qt::Key_Insert,
                                          Qt::Key_F2,     Qt::Key_F4,      Qt::Key_Asterisk,  Qt::Key_Plus};

// What stands for the front window among the pages.
const std::string portada = "front";

// The user presses the next button of a dialog once every so many of its
// actions in that dialog.
constexpr uint64_t cada_cuantas_un_boton = 4;
// The front window's budget, in the actions of a page.
constexpr uint64_t acciones_de_la_portada = 3;

// What each page opens from code, by the names of the dialogs, reached with
// the default seed and budget; message boxes are "mensaje".
const std::map<std::string, std::set<std::string>>& lo_que_abre()
{
    static const std::map<std::string, std::set<std::string>> tabla = [] {
        std::map<std::string, std::set<std::string>> t = {
            {"editforms", {"mensaje"}},
            {"composition", {"mensaje"}},
            {"editors", {"calculadora", "seccion", "emplazamiento", "catalogo"}},
            {"filefields", {"selecDir", "edicion", "buscar"}},
            {"files", {"selecDir", "mensaje"}},
            {"images", {"seleccion", "ver_big", "mostrarDetalle", "carga", "color", "ayuda", "help_con_imagen"}},
            {"lists", {"asignacion_multiple"}},
            {"options", {"resumen"}},
            {"tables", {"edicion pto"}},
        };
        for (const std::string& nombre : gallery_page_names())
            t[portada].insert(nombre);
        return t;
    }();
    return tabla;
}

// The buttons of a window, in the order they were made, those on tab pages
// not shown included: pressing one is the one way to what a dialog opens.
// The dialog's own OK and Cancel, and checks and radios, are left to the
// other actions.
std::vector<QAbstractButton*> botones_de(Dialogo_t* d)
{
    std::vector<QAbstractButton*> r;
    for (QAbstractButton* b : vk_host_ventana(d)->findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(b) == nullptr && qobject_cast<QRadioButton*>(b) == nullptr &&
            b != vk_host_boton_ok(d) && b != vk_host_boton_cancelar(d))
            r.push_back(b);
    return r;
}

// Brings the tab pages that hold `w` to the front, as a click on each tab
// would.
void trae_al_frente(QWidget* w, QWidget* ventana)
{
    for (QWidget* h = w; h != nullptr && h != ventana; h = h->parentWidget()) {
        auto* pila = qobject_cast<QStackedWidget*>(h->parentWidget());
        if (pila == nullptr)
            continue;
        if (auto* solapas = qobject_cast<QTabWidget*>(pila->parentWidget()))
            solapas->setCurrentWidget(h);
    }
}

// The user: one action at a time in the innermost dialog open, each from the
// event loop, so that a dialog an action opens is worked in its turn.
struct Usuario
{
    std::mt19937_64 azar;
    uint64_t acciones = 0;
    bool en_marcha = false;
    // Turns waited for a dialog that took the input to be named.
    uint32_t esperas = 0;
    static constexpr uint32_t max_esperas = 100;
    // The actions done in a dialog and the next of its buttons to press, by
    // the dialog's name.
    struct Turno
    {
        uint64_t hechas = 0;
        size_t boton = 0;
    };
    std::map<std::string, Turno> turno;
    // The names of the dialogs that opened.
    std::set<std::string> alcanzados;
    // A dialog's record may live on the stack of the call that runs it: it is
    // trusted only while its window lives.
    struct Abierto
    {
        Dialogo_t* dialogo;
        QPointer<QDialog> ventana;
    };
    std::vector<Abierto> abiertos;

    uint32_t hasta(uint32_t n) { return static_cast<uint32_t>(azar() % n); }

    Dialogo_t* actual()
    {
        while (!abiertos.empty()) {
            if (abiertos.back().ventana != nullptr && abiertos.back().ventana->isVisible())
                return abiertos.back().dialogo;
            abiertos.pop_back();
        }
        return nullptr;
    }

    void sigue()
    {
        if (en_marcha)
            return;
        en_marcha = true;
        QTimer::singleShot(0, [this] { paso(); });
    }

    void paso()
    {
        // The next step first: an action that opens a dialog returns only
        // when that dialog ends, and the step must run inside it meanwhile.
        Dialogo_t* d = actual();
        if (d == nullptr) {
            en_marcha = false;
            return;
        }
        QTimer::singleShot(0, [this] { paso(); });
        // A dialog that an action opened takes the input at once, a turn
        // before its hook names it: until then the one behind it is out of a
        // person's reach, and the user waits rather than click through.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != vk_host_ventana(d)) {
            if (++esperas < max_esperas)
                return;
            if (esperas == max_esperas)
                ADD_FAILURE() << "a window took the input and no dialog of the library started in it";
        } else {
            esperas = 0;
        }
        if (QWidget* menu = QApplication::activePopupWidget()) {
            if (acciones == 0 || hasta(3) == 0)
                QTest::keyClick(menu, Qt::Key_Escape);
            else
                QTest::keyClick(menu, hasta(2) == 0 ? Qt::Key_Down : Qt::Key_Return);
            return;
        }
        if (acciones == 0) {
            cierra(d);
            return;
        }
        --acciones;
        actua(d);
    }

    static void cierra(Dialogo_t* d)
    {
        if (vk_host_es_mensaje(d)) {
            QPushButton* b = vk_host_boton_cancelar(d) != nullptr ? vk_host_boton_cancelar(d) : vk_host_boton_ok(d);
            if (b != nullptr)
                b->click();
            return;
        }
        if (!dialogo_finalizar(d, 0, 0))
            dialogo_procesaCierre(d);
    }

    QWidget* alguno(QWidget* ventana)
    {
        std::vector<QWidget*> vivos{ventana};
        for (QWidget* w : ventana->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled())
                vivos.push_back(w);
        return vivos[hasta(static_cast<uint32_t>(vivos.size()))];
    }

    // Typed as a keyboard of any layout would: each character its own key
    // press carrying the text.
    static void teclea(QWidget* foco, const QString& texto)
    {
        for (const QChar c : texto) {
            QPointer<QWidget> destino = foco;
            QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(destino, &pulsa);
            if (destino.isNull())
                return;
            QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(destino, &suelta);
            if (destino.isNull())
                return;
        }
    }

    QPoint punto(QWidget* w)
    {
        return {static_cast<int>(hasta(std::max(1, w->width()))), static_cast<int>(hasta(std::max(1, w->height())))};
    }

    static void pulsa_el_siguiente_boton(QDialog* ventana, const std::vector<QAbstractButton*>& botones, size_t& i)
    {
        QPointer<QAbstractButton> b = botones[i++ % botones.size()];
        trae_al_frente(b, ventana);
        QApplication::processEvents();
        // A button still hidden or disabled waits for its next turn.
        if (!b.isNull() && b->isVisible() && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    }

    void actua(Dialogo_t* d)
    {
        QDialog* ventana = vk_host_ventana(d);
        if (vk_host_es_mensaje(d)) {
            // A message box has little to do but be answered.
            QPushButton* b = hasta(2) == 0 ? vk_host_boton_ok(d) : vk_host_boton_cancelar(d);
            if (b == nullptr)
                b = vk_host_boton_ok(d);
            if (b != nullptr)
                b->click();
            return;
        }
        Turno& t = turno[ventana->objectName().toStdString()];
        if (t.hechas++ % cada_cuantas_un_boton == 0) {
            const std::vector<QAbstractButton*> botones = botones_de(d);
            if (!botones.empty()) {
                pulsa_el_siguiente_boton(ventana, botones, t.boton);
                return;
            }
        }
        QPointer<QWidget> w = alguno(ventana);
        QWidget* foco = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : ventana;
        switch (hasta(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, punto(w)); break;
        case 5: QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, punto(w)); break;
        case 6: QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, punto(w)); break;
        case 7:
        case 8:
        case 9:
        case 10: QTest::keyClick(foco, keys[hasta(keys.size())]); break;
        case 11:
        case 12:
        case 13: teclea(foco, junk[hasta(junk.size())].left(64)); break;
        case 14:
        case 15:
            QApplication::clipboard()->setText(junk[hasta(junk.size())]);
            QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
            break;
        case 16: QTest::keyClick(foco, Qt::Key_A, Qt::ControlModifier); break;
        case 17: ventana->resize(static_cast<int>(100 + hasta(1500)), static_cast<int>(80 + hasta(1000))); break;
        case 18:
            if (QPushButton* ok = vk_host_boton_ok(d))
                ok->click();
            break;
        default:
            if (QPushButton* cancelar = vk_host_boton_cancelar(d))
                cancelar->click();
            break;
        }
    }
};

Usuario& usuario()
{
    static Usuario u;
    return u;
}

void al_abrir(Dialogo_t* d)
{
    usuario().alcanzados.insert(vk_host_ventana(d)->objectName().toStdString());
    usuario().abiertos.push_back({d, vk_host_ventana(d)});
    usuario().sigue();
}

// Files asked for are refused, as a person cancelling the system's dialog.
QString sin_fichero(const QString&, const QString&, const QString&, const QStringList&)
{
    return {};
}

// The colour dialog is answered at random: a new colour, or cancelled.
bool elige_color(uint32_t inicial, uint32_t* elegido)
{
    if (usuario().hasta(2) == 0)
        return false;
    *elegido = (inicial ^ static_cast<uint32_t>(usuario().azar())) & 0xFFFFFFu;
    return true;
}

// Links and documents are "opened" without starting any program.
bool sin_programa(const QString&, const QStringList&)
{
    return true;
}

// A file dragged out finds no target.
qzbool sin_destino(const char*, uint32_t)
{
    return FALSO;
}

class Abuse : public vktest::Fixture, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The user may type any path at all: nothing is written outside the
        // test's own directory.
        vk_host::confina_escritura(temp_dir().string());
        vk_host_set_gancho_dialogo(&al_abrir);
        vk_host_set_respuesta_dialogo_fichero(&sin_fichero);
        vk_host_set_respuesta_dialogo_color(&elige_color);
        vk_host_set_abridor(&sin_programa);
        dragcom_prueba_intercepta(&sin_destino);
        // The front window's choices are the process's: they are put back.
        oscuro_antes_ = pnpaleta_get_dark_mode();
        idioma_antes_ = msidioma_dame_idioma();
        // A page keeps its variables from one opening to the next, made the
        // first time it is built: built once before counting, they are not
        // taken for a leak.
        if (const GalleryPage* p = pagina()) {
            Componente_t* c = panel_getComp(p->construye());
            comp_destruye(&c);
        }
        keep_tracked_blocks();
    }
    void TearDown() override
    {
        pnpaleta_set_dark_mode(oscuro_antes_);
        msidioma_set_idioma(idioma_antes_);
        dragcom_prueba_intercepta(nullptr);
        vk_host_set_abridor(nullptr);
        vk_host_set_respuesta_dialogo_color(nullptr);
        vk_host_set_respuesta_dialogo_fichero(nullptr);
        vk_host::confina_escritura({});
        Fixture::TearDown();
    }

    const GalleryPage* pagina() const
    {
        for (const GalleryPage& p : gallery_pages())
            if (p.nombre == GetParam())
                return &p;
        return nullptr;
    }

private:
    qzbool oscuro_antes_ = FALSO;
    uint32_t idioma_antes_ = 0;
};

TEST_P(Abuse, ARandomUserBreaksNothing)
{
    constexpr uint64_t acciones_por_defecto = 300;
    constexpr uint64_t semilla_por_defecto = 1;
    const uint64_t acciones = from_env("VK_ABUSE_ACTIONS", acciones_por_defecto);
    const uint64_t semilla = from_env("VK_ABUSE_SEED", semilla_por_defecto);
    const GalleryPage* pagina = this->pagina();
    ASSERT_TRUE(pagina != nullptr || GetParam() == portada);
    SCOPED_TRACE("page " + GetParam() + ", VK_ABUSE_SEED=" + std::to_string(semilla) +
                 ", VK_ABUSE_ACTIONS=" + std::to_string(acciones));

    Usuario& u = usuario();
    u.azar.seed(semilla ^ std::hash<std::string>{}(GetParam()));
    // The front window opens every page, and works each a while.
    u.acciones = pagina != nullptr ? acciones : acciones * acciones_de_la_portada;
    u.turno.clear();
    u.esperas = 0;
    u.alcanzados.clear();
    while (u.acciones > 0) {
        const uint64_t antes = u.acciones;
        if (pagina != nullptr)
            gallery_open_page(*pagina, nullptr);
        else
            gallery_run_front();
        // A page that closes without a single action would loop for ever.
        if (u.acciones == antes)
            --u.acciones;
    }
    EXPECT_TRUE(u.abiertos.empty() || u.actual() == nullptr) << "a dialog stayed open";

    std::string vistos;
    for (const std::string& nombre : u.alcanzados)
        vistos += " " + nombre;
    RecordProperty("dialogs", vistos);
    // Which buttons are still enabled at their turn is the seed's doing, and a
    // smaller budget may end before every one had it: the known road is that
    // of the default run.
    const auto esperados = lo_que_abre().find(GetParam());
    if (acciones == acciones_por_defecto && semilla == semilla_por_defecto && esperados != lo_que_abre().end()) {
        for (const std::string& nombre : esperados->second)
            EXPECT_EQ(u.alcanzados.count(nombre), 1U)
                << "never reached the dialog " << nombre << "; reached:" << vistos;
    }
    // What the user added and accepted (rows, levels, recent folders) is the
    // page's data now; memory nothing holds any more is the leak checker's.
    keep_tracked_blocks();
}

std::vector<std::string> paginas_y_portada()
{
    std::vector<std::string> r = gallery_page_names();
    r.push_back(portada);
    return r;
}

INSTANTIATE_TEST_SUITE_P(GalleryPages, Abuse, ::testing::ValuesIn(paginas_y_portada()),
                         [](const auto& caso) { return gallery_page_identifier(caso.param); });

} // namespace
