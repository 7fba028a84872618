// Sizes of the desktop's look and the style bits of a window, as the window
// system reports them, taken from the application's style.
#include "platform/user32.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

int alto_titulo(bool herramienta)
{
    // The style picks the height from the option's flags: with Qt::Tool it gives the small title
    // bar of a tool window, with Qt::Window the full one. Without the option it could not tell the
    // two apart.
    QStyleOptionTitleBar opcion;
    opcion.titleBarFlags = herramienta ? Qt::Tool : Qt::Window;
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, &opcion);
}

QRect pantalla()
{
    // With no screen attached the answer is an empty rectangle, so width and height both come out
    // as 0.
    const QScreen* s = QGuiApplication::primaryScreen();
    return s != nullptr ? s->geometry() : QRect();
}

bool es_herramienta(const QWidget* w)
{
    // Window types share bits: Qt::Tool contains the bits of Qt::Window and Qt::Dialog. The whole
    // type has to be masked out and compared; a plain bit test would take an ordinary dialog for a
    // tool window.
    return (w->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
}

bool redimensionable(const QWidget* w)
{
    // A widget whose minimum and maximum sizes are equal cannot be resized, even without the
    // fixed-size hint.
    return !w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint) && w->minimumSize() != w->maximumSize();
}

} // namespace

int GetSystemMetrics(int indice)
{
    // The style and the screens need the application object, so before it exists the sizes are 0,
    // the same answer an unknown index gets.
    if (QApplication::instance() == nullptr)
        return 0;
    switch (indice) {
    case vk_metrica::ancho_pantalla: return pantalla().width();
    case vk_metrica::alto_pantalla: return pantalla().height();
    case vk_metrica::alto_titulo: return alto_titulo(false);
    case vk_metrica::alto_titulo_pequeno: return alto_titulo(true);
    case vk_metrica::marco_dialogo: return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case vk_metrica::marco_redimensionable:
        return QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    default: return 0;
    }
}

int32_t GetWindowLongA(uintptr_t ventana, int indice)
{
    // An id that belongs to no widget of this process finds nothing and reads as 0, which a caller
    // cannot tell from a window with no style bits.
    const QWidget* w = ventana != 0 ? QWidget::find(static_cast<WId>(ventana)) : nullptr;
    if (w == nullptr)
        return 0;
    switch (indice) {
    case GWL_STYLE: return redimensionable(w) ? WS_THICKFRAME : 0;
    case GWL_EXSTYLE: return es_herramienta(w) ? WS_EX_TOOLWINDOW : 0;
    default: return 0;
    }
}
