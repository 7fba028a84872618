// Drawing areas: a frame whose receivers paint inside its border.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/dibujo_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areadib.h"

#include <QFrame>
#include <QPainter>

#include <algorithm>

namespace {

// Makes drawing areas: a component paired with a framed widget that hands its painting to the
// component's receivers. A repaint draws the frame first and then calls the receivers, clipped to
// the inside of the border. Changes of picture or colour just schedule such a repaint, while a new
// minimum size also asks the parent for a new layout.
constexpr const char* modulo = "velkit areas de dibujo";
constexpr uint32_t lado_maximo = 0xFFFF;

// Limits a side before the cast to int: 70000 becomes 65535.
int lado(uint32_t pixeles)
{
    return static_cast<int>(std::min(pixeles, lado_maximo));
}

// Keeps its sizes without the border; the size hints add it, so receivers get the full size asked
// for.
class VkLienzo : public QFrame
{
public:
    explicit VkLienzo(QSize tamano) : tamano_(tamano), minimo_(tamano)
    {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        // Mouse receivers hear moves with no button held too.
        setMouseTracking(true);
        setProperty(vk_propiedad_dibujo_propio, true);
    }

    void set_minimo(QSize minimo)
    {
        minimo_ = minimo;
        // The preferred size grows but does not shrink: 100 x 50 with a minimum of 80 x 60 becomes
        // 100 x 60.
        tamano_ = tamano_.expandedTo(minimo);
        updateGeometry();
    }

    QSize sizeHint() const override { return tamano_ + marco(); }
    QSize minimumSizeHint() const override { return minimo_ + marco(); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        // With no component tied to the widget there are no receivers to call, and just the frame
        // is painted.
        Componente_t* comp = vk_comp_de_widget(this);
        if (comp == nullptr)
            return;
        QPainter p(this);
        p.setClipRect(contentsRect());
        vk_lanza_dibujo(comp, p, contentsRect());
    }

private:
    QSize marco() const
    {
        const QMargins m = contentsMargins();
        return {m.left() + m.right(), m.top() + m.bottom()};
    }

    QSize tamano_, minimo_;
};

VkAreaDibujo* area_de(Componente_t* comp, int linea)
{
    auto* area = dynamic_cast<VkAreaDibujo*>(comp);
    if (area == nullptr)
        error_interno("the component is a drawing area", modulo, linea, 0);
    return area;
}

} // namespace

VkAreaDibujo::VkAreaDibujo(const char* nombre_area, uint32_t ancho, uint32_t alto)
    : Componente_t(nombre_area, new VkLienzo(QSize(lado(ancho), lado(alto))))
{
    // Its receivers draw for the size it was made of: a larger dialog leaves
    // the room around it.
    tamano_dado = true;
}

void VkAreaDibujo::muestra_icono()
{
    if (QWidget* w = vk_widget_si_tiene(this))
        w->update();
}

// The picture is not destroyed here, so the lender must keep it alive until it lends another or
// null. Null brings back the area's own icon.
void VkAreaDibujo::presta_imagen(Imagen_t* imagen)
{
    prestada_ = imagen;
    if (QWidget* w = vk_widget_si_tiene(this))
        w->update();
}

Componente_t* areadib_crea(const char* nombre, uint32_t ancho, uint32_t alto)
{
    return new VkAreaDibujo(nombre, ancho, alto);
}

void areadib_colorDeFondoRGB(Componente_t* area, uint32_t rgb)
{
    // Image areas that clear their background are accepted too; any other component goes to
    // area_de, which reports it and gives null.
    Componente_t* a = vk_es_area_imagen_con_fondo(area) ? area : area_de(area, __LINE__);
    if (a != nullptr) {
        QPalette p = vk_widget_si_tiene(a)->palette();
        p.setColor(QPalette::Window, vk_qcolor(rgb));
        vk_widget_si_tiene(a)->setPalette(p);
        // Filling may have been turned off by areadib_sinColorDeFondo, and the colour would not
        // show without it.
        vk_widget_si_tiene(a)->setAutoFillBackground(true);
        vk_widget_si_tiene(a)->update();
    }
}

void areadib_sinColorDeFondo(Componente_t* area)
{
    if (VkAreaDibujo* a = area_de(area, __LINE__)) {
        vk_widget_si_tiene(a)->setAutoFillBackground(false);
        vk_widget_si_tiene(a)->update();
    }
}

void areadib_setAnchoMinimo(Componente_t* area, uint32_t ancho, uint32_t alto)
{
    if (VkAreaDibujo* a = area_de(area, __LINE__)) {
        // The cast holds because the constructor of VkAreaDibujo gives it a VkLienzo as its
        // widget.
        static_cast<VkLienzo*>(vk_widget_si_tiene(a))->set_minimo(QSize(lado(ancho), lado(alto)));
        if (a->padre != nullptr)
            vk_pide_redisposicion(a);
    }
}
