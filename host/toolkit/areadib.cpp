// Drawing areas. What they show is painted by their drawing receivers
// (datgraf.cpp); their mouse events reach receivers through raton.cpp.
#include "host/toolkit/componente_qt.h"

#include "platform/velkit/areadib.h"

#include <QWidget>

namespace {

class VkAreaWidget : public QWidget
{
public:
    explicit VkAreaWidget(QSize natural) : natural_(natural) { setMouseTracking(true); }
    QSize sizeHint() const override { return natural_; }
    QSize minimumSizeHint() const override { return natural_; }

private:
    QSize natural_;
};

} // namespace

Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto)
{
    return new Componente_t(nombre, new VkAreaWidget(QSize(static_cast<int>(ancho), static_cast<int>(alto))));
}
