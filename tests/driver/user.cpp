/*
 * Runs test scripts against real dialogs. Scripts wait in one queue shared by the whole program;
 * each dialog that opens calls al_abrir, which takes the oldest script and hands it a User bound
 * to that dialog. The User's actions send Qt events, and an action that opens another dialog
 * brings control back to al_abrir for the next script. After each action the queue is compared
 * with its earlier length, which shows whether an awaited dialog failed to open.
 */
#include "tests/driver/user.h"

#include "host/driver_hooks.h"

#include "platform/velkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>

namespace vktest {

namespace {

std::deque<Script>& pendientes()
{
    static std::deque<Script> cola;
    return cola;
}

void cierra(Dialogo_t* d)
{
    if (vk_host_es_mensaje(d)) {
        // Cancel is preferred, and OK is the way out for a box that has no Cancel button.
        QPushButton* b = vk_host_boton_cancelar(d) != nullptr ? vk_host_boton_cancelar(d) : vk_host_boton_ok(d);
        if (b != nullptr)
            b->click();
    } else {
        // Ends with 0, which run_dialog does not count as accepted.
        dlgokcan_finalizar(d, 0);
    }
}

bool abierto(Dialogo_t* d)
{
    QDialog* v = vk_host_ventana(d);
    return v != nullptr && v->isVisible();
}

void al_abrir(Dialogo_t* d)
{
    // With no script to answer it, the dialog is reported and closed at once, so the test goes on
    // instead of waiting for input.
    if (pendientes().empty()) {
        ADD_FAILURE() << (vk_host_es_mensaje(d)
                              ? "unexpected message box: " + vk_host_texto_mensaje(d).toStdString()
                              : "unexpected dialog: " + vk_host_ventana(d)->windowTitle().toStdString());
        cierra(d);
        return;
    }
    // The script leaves the queue before it runs: a dialog it opens re-enters this function and
    // must find the next script at the front, and the script may queue more itself.
    Script script = std::move(pendientes().front());
    pendientes().pop_front();
    User user(d);
    script(user);
    if (abierto(d)) {
        ADD_FAILURE() << "a script left its dialog open; cancelling it";
        cierra(d);
    }
}

} // namespace

void install_dialog_hook()
{
    // Every time: a test may have put a hook of its own in the meantime.
    vk_host_set_gancho_dialogo(&al_abrir);
}

namespace {

// Looks at all direct children before going deeper, so a direct child wins over a namesake inside
// an earlier sibling. Below that the search finishes one child's subtree before starting the next,
// so the first match need not be the shallowest in the tree.
Componente_t* busca(Componente_t* desde, const std::string& nombre)
{
    if (desde == nullptr)
        return nullptr;
    for (uint32_t i = 0; i < comp_getNumHijos(desde); ++i) {
        Componente_t* h = comp_getHijo(desde, i);
        if (nombre == comp_getNombre(h))
            return h;
    }
    for (uint32_t i = 0; i < comp_getNumHijos(desde); ++i)
        if (Componente_t* c = busca(comp_getHijo(desde, i), nombre))
            return c;
    return nullptr;
}

// Where a click takes effect: a check box reacts only on its box and text,
// which may be far narrower than the room it was given.
QPoint centro(QWidget* w)
{
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        // The style works out the click area from the text and icon size, so the option must carry
        // the values of this very check box.
        QStyleOptionButton opcion;
        opcion.initFrom(check);
        opcion.text = check->text();
        opcion.iconSize = check->iconSize();
        return check->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opcion, check).center();
    }
    return w->rect().center();
}

} // namespace

// A null text gives an empty string.
std::string utf8(const WCHAR* texto)
{
    // Not QString::fromUtf16, which would take a leading U+FEFF or U+FFFE
    // for a byte-order mark.
    return texto != nullptr ? QStringView(texto).toString().toStdString() : std::string();
}

Componente_t* User::try_find(const std::string& path) const
{
    Componente_t* actual = panel_getComp(dialogo_getPanel(dialogo_));
    if (actual == nullptr)
        return nullptr;
    size_t inicio = 0;
    bool primero = true;
    // For "a/b" the first turn takes "a" and moves the start to 2, and the second finds no more
    // slashes, takes "b" and stops. Each name is searched below the component found before it.
    while (inicio <= path.size()) {
        const size_t fin = path.find('/', inicio);
        const std::string nombre = path.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        // Only the first name may mean the root component itself; without this test a path
        // starting with the panel's own name would be looked for among its descendants.
        if (!(primero && nombre == comp_getNombre(actual)))
            actual = busca(actual, nombre);
        if (actual == nullptr)
            return nullptr;
        primero = false;
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    return actual;
}

// A missing component is a non-fatal failure and null is returned, so the script goes on and
// callers must check.
Componente_t* User::find(const std::string& path) const
{
    Componente_t* c = try_find(path);
    if (c == nullptr)
        ADD_FAILURE() << "no component at \"" << path << "\"";
    return c;
}

QWidget* User::widget(const std::string& path) const
{
    return vk_host_widget(find(path));
}

// Given the queue length from before the action, decides whether an awaited dialog opened. With
// one script waiting, a dialog that opens takes it and leaves 0, which passes; if 1 remains and
// this dialog is still visible, the test fails. The queue is then emptied so that a later dialog
// does not receive a script meant for this one.
void User::after_action(size_t pendientes_antes, const std::string& accion)
{
    QApplication::processEvents();
    // An action that ended its own dialog leaves the next one to whoever
    // opened this one, which goes on only once the script returns.
    if (pendientes().size() >= pendientes_antes && pendientes_antes > 0 && abierto(dialogo_)) {
        ADD_FAILURE() << accion << " did not open the dialog a script was waiting for";
        pendientes().clear();
    }
}

void User::type(const std::string& path, const std::string& texto)
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return;
    // Read before the first event, because any event below may open a dialog and use up a script.
    // The other actions keep the same order.
    const size_t antes = pendientes().size();
    w->setFocus(Qt::OtherFocusReason);
    // The old text is selected and deleted through keys, so the field handles the clearing as it
    // would a person's.
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, QString::fromStdString(texto));
    // Leaving the field finishes the edit, as Tab would.
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    // The event goes straight to the widget, without giving the focus to another one.
    QApplication::sendEvent(w, &salida);
    after_action(antes, "typing into " + path);
}

void User::click(const std::string& path)
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return;
    const size_t antes = pendientes().size();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, centro(w));
    after_action(antes, "clicking " + path);
}

void User::choose(const std::string& path, const std::string& texto)
{
    auto* combo = qobject_cast<QComboBox*>(widget(path));
    if (combo == nullptr) {
        ADD_FAILURE() << path << " is no drop-down";
        return;
    }
    // Looked up before any key is sent, so a wrong text leaves the drop-down as it was.
    const int destino = combo->findText(QString::fromStdString(texto));
    if (destino < 0) {
        ADD_FAILURE() << path << " has no entry " << texto;
        return;
    }
    const size_t antes = pendientes().size();
    combo->setFocus(Qt::OtherFocusReason);
    // Each key moves to the next entry that can be picked; a disabled one is
    // skipped, so the steps are bounded by the number of entries.
    for (int paso = 0; paso <= combo->count() && combo->currentIndex() != destino; ++paso)
        QTest::keyClick(combo, combo->currentIndex() < destino ? Qt::Key_Down : Qt::Key_Up);
    // With four entries, starting at 0 and wanting 2, a disabled entry 1 is stepped over by one
    // Down. If 2 itself is disabled, the keys swing between 1 and 3 until the bound of five steps
    // ends the loop, and the failure is reported here.
    if (combo->currentIndex() != destino)
        ADD_FAILURE() << "the entry " << texto << " of " << path << " cannot be picked";
    after_action(antes, "choosing in " + path);
}

void User::double_click(const std::string& path)
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return;
    const size_t antes = pendientes().size();
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, centro(w));
    after_action(antes, "double-clicking " + path);
}

void User::key(const std::string& path, int qt_key, int qt_modifiers)
{
    // An empty path sends the key to the dialog's window instead of a component.
    QWidget* w = path.empty() ? static_cast<QWidget*>(vk_host_ventana(dialogo_)) : widget(path);
    if (w == nullptr)
        return;
    const size_t antes = pendientes().size();
    QTest::keyClick(w, static_cast<Qt::Key>(qt_key), static_cast<Qt::KeyboardModifiers>(qt_modifiers));
    after_action(antes, "pressing a key");
}

void User::drag(const std::string& path, QPoint desde, QPoint hasta)
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return;
    const size_t antes = pendientes().size();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, desde);
    // A move event names no button as its cause but carries the left one as held, which is how a
    // widget tells a drag from a plain move. Both points are in the widget's own coordinates.
    QMouseEvent mueve(QEvent::MouseMove, QPointF(hasta), w->mapToGlobal(QPointF(hasta)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &mueve);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, hasta);
    after_action(antes, "dragging " + path);
}

void User::drag_through(const std::string& path, const std::vector<QPoint>& puntos, int qt_button)
{
    drag_through(widget(path), puntos, qt_button);
}

void User::drag_through(QWidget* w, const std::vector<QPoint>& puntos, int qt_button)
{
    // Also catches the null the overload taking a path may pass on, and an empty list, on which
    // front() would be undefined.
    if (w == nullptr || puntos.empty())
        return;
    const size_t antes = pendientes().size();
    const auto boton = static_cast<Qt::MouseButton>(qt_button);
    QTest::mousePress(w, boton, Qt::NoModifier, puntos.front());
    // Three points give a press at the first, moves to the second and third, and a release at the
    // third; a single point gives a press and release with no move.
    for (size_t i = 1; i < puntos.size(); ++i) {
        QMouseEvent mueve(QEvent::MouseMove, QPointF(puntos[i]), w->mapToGlobal(QPointF(puntos[i])), Qt::NoButton,
                          boton, Qt::NoModifier);
        QApplication::sendEvent(w, &mueve);
    }
    QTest::mouseRelease(w, boton, Qt::NoModifier, puntos.back());
    after_action(antes, "dragging " + w->objectName().toStdString());
}

void User::wheel(const std::string& path, int angulo)
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return;
    const size_t antes = pendientes().size();
    const QPointF p = centro(w);
    // Only the vertical angle is filled in; the pixel delta stays null, as with an ordinary wheel
    // mouse.
    QWheelEvent rueda(p, w->mapToGlobal(p), QPoint(), QPoint(0, angulo), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &rueda);
    after_action(antes, "turning the wheel over " + path);
}

void User::press_ok()
{
    QPushButton* b = vk_host_boton_ok(dialogo_);
    // A fatal assertion returns from this method only; the script that called it goes on.
    ASSERT_NE(b, nullptr) << "the dialog has no OK button";
    const size_t antes = pendientes().size();
    QTest::mouseClick(b, Qt::LeftButton);
    after_action(antes, "pressing OK");
}

void User::press_cancel()
{
    QPushButton* b = vk_host_boton_cancelar(dialogo_);
    ASSERT_NE(b, nullptr) << "the dialog has no Cancel button";
    const size_t antes = pendientes().size();
    QTest::mouseClick(b, Qt::LeftButton);
    after_action(antes, "pressing Cancel");
}

void User::press_escape()
{
    const size_t antes = pendientes().size();
    // Sent to the window itself, whichever field has the focus.
    QTest::keyClick(vk_host_ventana(dialogo_), Qt::Key_Escape);
    after_action(antes, "pressing Escape");
}

void User::close_window()
{
    const size_t antes = pendientes().size();
    // Closing goes through the window's close event, which may refuse it; a dialog still open when
    // its script ends is reported by al_abrir.
    vk_host_ventana(dialogo_)->close();
    after_action(antes, "closing the window");
}

std::string User::text(const std::string& path) const
{
    Componente_t* c = find(path);
    return c != nullptr ? utf8(comp_getTexto_u(c)) : std::string();
}

bool User::visible(const std::string& path) const
{
    // Qt counts a widget as visible only when its ancestors are shown too, so a component on a
    // hidden page reads as false.
    QWidget* w = widget(path);
    return w != nullptr && w->isVisible();
}

bool User::enabled(const std::string& path) const
{
    QWidget* w = widget(path);
    return w != nullptr && w->isEnabled();
}

bool User::checked(const std::string& path) const
{
    Componente_t* c = find(path);
    // Read from the component, not the widget; a state other than CIERTO counts as unchecked.
    return c != nullptr && comp_estaMarcado(c) == CIERTO;
}

QRect User::geometry(const std::string& path) const
{
    QWidget* w = widget(path);
    if (w == nullptr)
        return {};
    // Mapped through all parents up to the window, since the widget's own position is relative to
    // its direct parent only.
    const QPoint origen = w->mapTo(vk_host_ventana(dialogo_), QPoint(0, 0));
    return {origen, w->size()};
}

QColor User::pixel(const std::string& path, int x, int y) const
{
    QWidget* w = widget(path);
    // The widget is rendered afresh into an image, so windows covering it do not matter. The
    // coordinates are pixels of that image, and a missing component gives an invalid colour.
    return w != nullptr ? w->grab().toImage().pixelColor(x, y) : QColor();
}

std::string User::message_text() const
{
    return vk_host_texto_mensaje(dialogo_).toStdString();
}

bool User::is_message() const
{
    return vk_host_es_mensaje(dialogo_);
}

void User::expect_dialog(Script script)
{
    // The namespace must be written out: the bare name would find this member and call itself
    // without end.
    vktest::expect_dialog(std::move(script));
}

void User::expect_message(const std::string& contiene, bool si)
{
    vktest::expect_message(contiene, si);
}

void expect_dialog(Script script)
{
    install_dialog_hook();
    // Scripts are served in the order they were queued, so expectations must be queued in the
    // order the dialogs will open.
    pendientes().push_back(std::move(script));
}

void expect_message(const std::string& contiene, bool si)
{
    // The text and the answer are captured by value, because the script runs after this function
    // has returned.
    expect_dialog([contiene, si](User& user) {
        EXPECT_TRUE(user.is_message()) << "expected a message box";
        EXPECT_NE(user.message_text().find(contiene), std::string::npos)
            << "message \"" << user.message_text() << "\" does not contain \"" << contiene << "\"";
        // If the box lacks the wanted button nothing is clicked, and al_abrir then reports the box
        // as left open and closes it.
        QPushButton* b = si ? vk_host_boton_ok(user.dialog()) : vk_host_boton_cancelar(user.dialog());
        if (b != nullptr)
            QTest::mouseClick(b, Qt::LeftButton);
    });
}

void check_no_pending_dialogs(const std::string& donde)
{
    if (!pendientes().empty()) {
        ADD_FAILURE() << donde << ": " << pendientes().size() << " expected dialog(s) never opened";
        // Emptied after the report, so that leftovers do not answer dialogs of the next test.
        pendientes().clear();
    }
}

DialogResult run_dialog(Panel_t* panel, Script script, bool redimensionable)
{
    // The script must be queued before the launch, which is when the hook asks for it. Scripts
    // already waiting would be served first and meet this panel's dialog, so those for nested
    // dialogs belong inside the script.
    expect_dialog(std::move(script));
    const uint32_t r = dlgokcan_lanza_u("test", nullptr, u"test", panel, redimensionable ? CIERTO : FALSO, 0);
    // Counts the whole queue, so a script that the dialog's own script queued and that was never
    // used fails here too.
    check_no_pending_dialogs("run_dialog");
    // Only a result of exactly 1 is acceptance.
    return {r == 1};
}

} // namespace vktest
