// The application's look: one style everywhere, and the dark theme's palette.
#include "host/toolkit/tema_qt.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The style rings radio buttons and boxes check boxes with a shade of the
// window colour, which on a dark window is darker still and cannot be seen.
// In the dark theme they are ringed with the colour of a light window.
class EstiloOscuro : public QProxyStyle
{
public:
    EstiloOscuro() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* widget) const override
    {
        if (opcion != nullptr && (elemento == PE_IndicatorRadioButton || elemento == PE_IndicatorCheckBox)) {
            // A copy of the option's own kind: the style reads a check box's
            // state from it.
            if (const auto* boton = qstyleoption_cast<const QStyleOptionButton*>(opcion)) {
                QStyleOptionButton con_aro(*boton);
                con_aro.palette.setColor(QPalette::Window, aro);
                QProxyStyle::drawPrimitive(elemento, &con_aro, pintor, widget);
            } else {
                QStyleOption con_aro(*opcion);
                con_aro.palette.setColor(QPalette::Window, aro);
                QProxyStyle::drawPrimitive(elemento, &con_aro, pintor, widget);
            }
            return;
        }
        QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
    }

private:
    const QColor aro{0xC8, 0xCD, 0xD2};
};

} // namespace

void vk_aplica_tema(bool oscuro)
{
    if (qApp == nullptr)
        return;
    if (oscuro)
        QApplication::setStyle(new EstiloOscuro);
    else
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!oscuro) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    QPalette p;
    const QColor fondo(0x2B, 0x2F, 0x34), base(0x1F, 0x22, 0x26), texto(0xE6, 0xE8, 0xEA);
    const QColor apagado(0x80, 0x86, 0x8C), resalte(0x3D, 0x7E, 0xC8);
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, fondo);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, fondo.lighter(115));
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, resalte);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, resalte.lighter(130));
    p.setColor(QPalette::PlaceholderText, apagado);
    p.setColor(QPalette::Light, fondo.lighter(150));
    p.setColor(QPalette::Midlight, fondo.lighter(125));
    p.setColor(QPalette::Mid, fondo.darker(130));
    p.setColor(QPalette::Dark, fondo.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, apagado);
    QApplication::setPalette(p);
}
