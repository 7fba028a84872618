// A random user, seeded and bounded, works every gallery page: clicks,
// double and right clicks, keys, junk text, pastes, resizes, OK and Cancel,
// in whatever dialog is open at the time, nested ones and message boxes
// included. Nothing may crash, leak or raise an internal error (the fixture
// checks internal errors, the leak sanitizer memory lost). The page reopens after OK or Cancel until its
// actions are spent.
//
// VK_ABUSE_ACTIONS sets the actions a page gets (default 300) and
// VK_ABUSE_SEED the seed (default 1); a failure names both.
#include "examples/gallery/pages.h"
#include "tests/driver/fixture.h"

#include "host/base/interno.h"
#include "host/driver_hooks.h"
#include "platform/velkit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <random>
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

// The user: one action at a time in the innermost dialog open, each from the
// event loop, so that a dialog an action opens is worked in its turn.
struct Usuario
{
    std::mt19937_64 azar;
    uint64_t acciones = 0;
    bool en_marcha = false;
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
};

TEST_P(Abuse, ARandomUserBreaksNothing)
{
    const uint64_t acciones = from_env("VK_ABUSE_ACTIONS", 300);
    const uint64_t semilla = from_env("VK_ABUSE_SEED", 1);
    const GalleryPage* pagina = this->pagina();
    ASSERT_NE(pagina, nullptr);
    SCOPED_TRACE("page " + pagina->nombre + ", VK_ABUSE_SEED=" + std::to_string(semilla) +
                 ", VK_ABUSE_ACTIONS=" + std::to_string(acciones));

    Usuario& u = usuario();
    u.azar.seed(semilla ^ std::hash<std::string>{}(pagina->nombre));
    u.acciones = acciones;
    const std::u16string titulo(pagina->descripcion.begin(), pagina->descripcion.end());
    while (u.acciones > 0) {
        const uint64_t antes = u.acciones;
        // What the page prints after OK is only for the eye: it is left out.
        dlgokcan_lanza_u("gallery", nullptr, titulo.c_str(), pagina->construye(), CIERTO, 0);
        // A page that closes without a single action would loop for ever.
        if (u.acciones == antes)
            --u.acciones;
    }
    EXPECT_TRUE(u.abiertos.empty() || u.actual() == nullptr) << "a dialog stayed open";
    // What the user added and accepted (rows, levels, recent folders) is the
    // page's data now; memory nothing holds any more is the leak checker's.
    keep_tracked_blocks();
}

INSTANTIATE_TEST_SUITE_P(GalleryPages, Abuse, ::testing::ValuesIn(gallery_page_names()),
                         [](const auto& caso) { return gallery_page_identifier(caso.param); });

} // namespace
