// Image areas: a frame that paints one picture it owns, centred in its room.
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

/// How an area of a fixed size draws its picture: at its natural size,
/// centred, or scaled to the whole area, smoothly or pixel by pixel.
enum class Escalado { ninguno, por_pixeles, suave };

class VkMarcoImagen : public QFrame
{
public:
    explicit VkMarcoImagen(QSize tamanyo_fijo, Escalado escalado = Escalado::ninguno)
        : tamanyo_fijo_(tamanyo_fijo), escalado_(escalado)
    {
        setFrameStyle(QFrame::NoFrame);
        // An area that clears its background fills it before the picture,
        // and keeps exactly its size.
        setAutoFillBackground(escalado != Escalado::ninguno);
        if (escalado != Escalado::ninguno)
            setFixedSize(tamanyo_fijo);
    }
    bool escala() const { return escalado_ != Escalado::ninguno; }

    void set_imagen(const Imagen_t* imagen)
    {
        pixmap_ = vk_imagen_pixmap(imagen, 0);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QSize dentro = tamanyo_fijo_.isValid() ? tamanyo_fijo_ : pixmap_.size();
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
        if (escala()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, escalado_ == Escalado::suave);
            p.drawPixmap(r, pixmap_);
            return;
        }
        const QPoint origen(r.left() + (r.width() - pixmap_.width()) / 2,
                            r.top() + (r.height() - pixmap_.height()) / 2);
        p.drawPixmap(origen, pixmap_);
    }

private:
    QSize tamanyo_fijo_;
    Escalado escalado_;
    QPixmap pixmap_;
};

class VkAreaImagen : public Componente_t
{
public:
    VkAreaImagen(const char* nombre_area, Imagen_t* imagen, QSize tamanyo_fijo, Escalado escalado = Escalado::ninguno)
        : Componente_t(nombre_area, new VkMarcoImagen(tamanyo_fijo, escalado))
    {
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
        static_cast<VkMarcoImagen*>(widget.data())->set_imagen(imagen_);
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
    return new VkAreaImagen(nombre, imagen, QSize());
}

Componente_t* areaimg_creaConTamanyo(const char* nombre, Imagen_t* imagen, uint32_t ancho, uint32_t alto)
{
    return new VkAreaImagen(
        nombre, imagen,
        QSize(static_cast<int>(std::min<uint32_t>(ancho, 0xFFFF)), static_cast<int>(std::min<uint32_t>(alto, 0xFFFF))));
}

Componente_t* areaimg_crea_con_borrado_de_fondo(const char* nombre, qzbool reducida, uint32_t ancho, uint32_t alto)
{
    const QSize tamanyo(static_cast<int>(std::clamp<uint32_t>(ancho, 1, 0xFFFF)),
                        static_cast<int>(std::clamp<uint32_t>(alto, 1, 0xFFFF)));
    return new VkAreaImagen(nombre, nullptr, tamanyo, reducida == CIERTO ? Escalado::suave : Escalado::por_pixeles);
}

bool vk_es_area_imagen_con_fondo(const Componente_t* comp)
{
    const auto* area = dynamic_cast<const VkAreaImagen*>(comp);
    return area != nullptr && static_cast<const VkMarcoImagen*>(area->widget.data())->escala();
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
