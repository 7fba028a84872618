// Drawing areas. What they show is painted by their drawing receivers
// (datgraf.cpp); their mouse events reach receivers through raton.cpp.
#include "host/toolkit/componente_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areadib.h"

#include <QWidget>

namespace {

class VkAreaWidget : public QWidget
{
public:
    explicit VkAreaWidget(QSize natural) : natural_(natural) { setMouseTracking(true); }
    QSize sizeHint() const override { return natural_.expandedTo(minimo_); }
    QSize minimumSizeHint() const override { return natural_.expandedTo(minimo_); }
    void pon_minimo(QSize minimo)
    {
        minimo_ = minimo;
        updateGeometry();
    }

private:
    QSize natural_;
    QSize minimo_{0, 0};
};

} // namespace

Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto)
{
    return new Componente_t(nombre, new VkAreaWidget(QSize(static_cast<int>(ancho), static_cast<int>(alto))));
}

namespace {

VkAreaWidget* area_de(Componente_t* area, int linea)
{
    auto* w = area != nullptr ? dynamic_cast<VkAreaWidget*>(area->widget.data()) : nullptr;
    if (w == nullptr)
        error_interno("a drawing area", "velkit areas", linea, 0);
    return w;
}

} // namespace

void areadib_sinColorDeFondo(Componente_t* area)
{
    if (VkAreaWidget* w = area_de(area, __LINE__))
        w->setAutoFillBackground(false);
}

void areadib_setAnchoMinimo(Componente_t* area, uint32_t ancho, uint32_t alto)
{
    if (VkAreaWidget* w = area_de(area, __LINE__))
        w->pon_minimo(QSize(static_cast<int>(ancho), static_cast<int>(alto)));
}
