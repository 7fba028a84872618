// Alt shortcuts of buttons and checks. Qt's own mnemonics need an active
// window; one application filter also serves Alt and a letter typed anywhere
// in a window, pressing the visible, enabled button or check of that window
// whose shortcut it is.
#include "host/toolkit/teclarapida_qt.h"

#include "host/toolkit/componente_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVariant>

namespace {

constexpr const char* propiedad = "vk_tecla_rapida";

class FiltroTeclas : public QObject
{
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != Qt::AltModifier ||
            tecla->key() < Qt::Key_A || tecla->key() > Qt::Key_Z)
            return false;
        const char letra = static_cast<char>('a' + (tecla->key() - Qt::Key_A));
        QWidget* ventana = static_cast<QWidget*>(objeto)->window();
        for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>()) {
            const QVariant v = boton->property(propiedad);
            if (!v.isValid() || v.toChar() != QLatin1Char(letra) || !boton->isVisible() || !boton->isEnabled())
                continue;
            if (Componente_t* comp = vk_comp_de_widget(boton))
                comp->pulsa();
            else
                boton->click();
            return true;
        }
        return false;
    }
};

} // namespace

void vk_pon_tecla_rapida(QWidget* boton, char tecla)
{
    static FiltroTeclas* filtro = nullptr;
    if (filtro == nullptr) {
        filtro = new FiltroTeclas;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
    const char minuscula = tecla >= 'A' && tecla <= 'Z' ? static_cast<char>(tecla - 'A' + 'a') : tecla;
    boton->setProperty(propiedad, minuscula != 0 ? QVariant(QChar(QLatin1Char(minuscula))) : QVariant());
}
