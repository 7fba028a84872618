// The test driver plays the user. It finds components by name or path, acts
// through Qt's real input events, reads what is shown, and scripts nested
// dialogs and message boxes. A script that never meets its dialog fails the
// test instead of hanging; so does a dialog nobody expected, or one a script
// leaves open (the driver then cancels it).
#pragma once

#include "platform/vk_types.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace vktest {

class User;
using Script = std::function<void(User&)>;

struct DialogResult
{
    bool accepted = false;
};

class User
{
public:
    explicit User(Dialogo_t* dialogo) : dialogo_(dialogo) {}

    Dialogo_t* dialog() const { return dialogo_; }

    /// The component at `path`: names separated by '/', each found anywhere
    /// below the previous one (depth first). Fails the test when missing.
    Componente_t* find(const std::string& path) const;
    /// Null when missing, without failing.
    Componente_t* try_find(const std::string& path) const;
    QWidget* widget(const std::string& path) const;

    // Acting. Each waits for what it caused, nested dialogs included.
    /// Replaces the text of an edit by typing `texto` (UTF-8).
    void type(const std::string& path, const std::string& texto);
    void click(const std::string& path);
    void double_click(const std::string& path);
    /// Picks the entry `texto` (UTF-8) of a drop-down with the arrow keys,
    /// as a person does without opening it. Fails when it cannot be reached.
    void choose(const std::string& path, const std::string& texto);
    void key(const std::string& path, int qt_key, int qt_modifiers = 0);
    void drag(const std::string& path, QPoint desde, QPoint hasta);
    /// A drag in steps with any button (a Qt::MouseButton): pressed at the
    /// first point, moved through the others, released at the last.
    void drag_through(const std::string& path, const std::vector<QPoint>& puntos, int qt_button);
    void drag_through(QWidget* w, const std::vector<QPoint>& puntos, int qt_button);
    /// Turns the wheel over the component's centre; 120 is one notch away
    /// from the user.
    void wheel(const std::string& path, int angulo);
    void press_ok();
    void press_cancel();
    void press_escape();
    /// The window's close control.
    void close_window();

    // Reading what is shown.
    std::string text(const std::string& path) const;
    bool visible(const std::string& path) const;
    bool enabled(const std::string& path) const;
    bool checked(const std::string& path) const;
    /// Geometry in the dialog's coordinates.
    QRect geometry(const std::string& path) const;
    QColor pixel(const std::string& path, int x, int y) const;
    /// The text of a message box.
    std::string message_text() const;
    bool is_message() const;

    /// The next dialog that opens runs `script`.
    void expect_dialog(Script script);
    /// The next dialog is a message box containing `contiene`; answered Yes
    /// (or OK) when `si`, else No.
    void expect_message(const std::string& contiene, bool si = true);

private:
    void after_action(size_t pendientes_antes, const std::string& accion);
    Dialogo_t* dialogo_;
};

/// Opens `panel` in an OK/Cancel dialog and runs `script` inside it.
DialogResult run_dialog(Panel_t* panel, Script script, bool redimensionable = false);
/// Queues a script for the next dialog opened by code the test calls itself.
void expect_dialog(Script script);
void expect_message(const std::string& contiene, bool si = true);
/// Makes every dialog go through the driver, so that one nobody expected
/// fails the test instead of waiting for a person.
void install_dialog_hook();
/// Fails when a queued script never met its dialog, and forgets it.
void check_no_pending_dialogs(const std::string& donde);

/// UTF-8 for a wide text.
std::string utf8(const WCHAR* texto);

} // namespace vktest
