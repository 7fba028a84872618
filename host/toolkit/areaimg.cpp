// Image areas: a frame that paints one picture it owns, at its own size or at
// the size the area was made of.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areaimg.h"
#include "platform/velkit/imagen.h"

#include <QFrame>
#include <QPainter>

#include <algorithm>

namespace {

constexpr const char* modulo = "velkit areas de imagen";

/// How an area draws its picture: at its natural size, centred, or scaled to
/// the whole area, smoothly or pixel by pixel.
enum class Escalado { ninguno, por_pixeles, suave };

/// What an area is made of: a picture at its own size; a size of its own,
/// the picture drawn at it; or a size of its own whose background it clears.
struct Forma
{
    QSize tamanyo;
    Escalado escalado = Escalado::ninguno;
    bool borra_fondo = false;
};

class VkMarcoImagen : public QFrame
{
public:
    explicit VkMarcoImagen(const Forma& forma) : forma_(forma)
    {
        setFrameStyle(QFrame::NoFrame);
        // An area that clears its background fills it before the picture.
        setAutoFillBackground(forma.borra_fondo);
    }
    bool borra_fondo() const { return forma_.borra_fondo; }

    void set_imagen(const Imagen_t* imagen)
    {
        // Of an icon's images, the one nearest to the size it is drawn at.
        const QSize t = forma_.tamanyo;
        pixmap_ = vk_imagen_pixmap(imagen, t.isValid() ? std::max(t.width(), t.height()) : 0);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QSize dentro = forma_.tamanyo.isValid() ? forma_.tamanyo : pixmap_.size();
        const int f = 2 * frameWidth();
        return dentro + QSize(f, f);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (pixmap_.isNull())
            return;
        QPainter p(this);
        const QRect r = contentsRect();
        if (forma_.escalado != Escalado::ninguno) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, forma_.escalado == Escalado::suave);
            p.drawPixmap(r, pixmap_);
            return;
        }
        const QPoint origen(r.left() + (r.width() - pixmap_.width()) / 2,
                            r.top() + (r.height() - pixmap_.height()) / 2);
        p.drawPixmap(origen, pixmap_);
    }

private:
    Forma forma_;
    QPixmap pixmap_;
};

class VkAreaImagen : public Componente_t
{
public:
    VkAreaImagen(const char* nombre_area, Imagen_t* imagen, const Forma& forma)
        : Componente_t(nombre_area, new VkMarcoImagen(forma))
    {
        tamano_dado = forma.tamanyo.isValid();
        cambia(imagen);
    }
    ~VkAreaImagen() override { imagen_destruye(&imagen_); }
    VkAreaImagen(const VkAreaImagen&) = delete;
    VkAreaImagen& operator=(const VkAreaImagen&) = delete;

    void cambia(Imagen_t* imagen)
    {
        if (imagen != imagen_)
            imagen_destruye(&imagen_);
        imagen_ = imagen;
        static_cast<VkMarcoImagen*>(vk_widget_si_tiene(this))->set_imagen(imagen_);
    }
    Imagen_t* imagen() const { return imagen_; }

private:
    Imagen_t* imagen_ = nullptr;
};

VkAreaImagen* area_de(Componente_t* comp, int linea)
{
    auto* area = dynamic_cast<VkAreaImagen*>(comp);
    if (area == nullptr)
        error_interno("the component is an image area", modulo, linea, 0);
    return area;
}

} // namespace

Componente_t* areaimg_crea(const char* nombre, Imagen_t* imagen)
{
    return new VkAreaImagen(nombre, imagen, {});
}

Componente_t* areaimg_creaConTamanyo(const char* nombre, Imagen_t* imagen, uint32_t ancho, uint32_t alto)
{
    const QSize tamanyo(static_cast<int>(std::min<uint32_t>(ancho, 0xFFFF)),
                        static_cast<int>(std::min<uint32_t>(alto, 0xFFFF)));
    return new VkAreaImagen(nombre, imagen, {.tamanyo = tamanyo, .escalado = Escalado::suave});
}

Componente_t* areaimg_crea_con_borrado_de_fondo(const char* nombre, qzbool reducida, uint32_t ancho, uint32_t alto)
{
    const QSize tamanyo(static_cast<int>(std::clamp<uint32_t>(ancho, 1, 0xFFFF)),
                        static_cast<int>(std::clamp<uint32_t>(alto, 1, 0xFFFF)));
    return new VkAreaImagen(nombre, nullptr,
                            {.tamanyo = tamanyo,
                             .escalado = reducida == CIERTO ? Escalado::suave : Escalado::por_pixeles,
                             .borra_fondo = true});
}

bool vk_es_area_imagen_con_fondo(const Componente_t* comp)
{
    const auto* area = dynamic_cast<const VkAreaImagen*>(comp);
    return area != nullptr && static_cast<const VkMarcoImagen*>(vk_widget_si_tiene(area))->borra_fondo();
}

void areaimg_cambiaImagen(Componente_t* area, Imagen_t* imagen)
{
    if (VkAreaImagen* a = area_de(area, __LINE__)) {
        a->cambia(imagen);
        if (a->padre != nullptr)
            vk_pide_redisposicion(a);
        return;
    }
    imagen_destruye(&imagen);
}

Imagen_t* areaimg_getImagen(Componente_t* area)
{
    VkAreaImagen* a = area_de(area, __LINE__);
    return a != nullptr ? a->imagen() : nullptr;
}
