// Pictures made of two others, painted with Qt on a transparent ground.
#include "platform/velkit/imagen_compuesta.h"
#include "host/toolkit/imagen_qt.h"
#include "platform/qzassert.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr const char* modulo = "velkit imagenes";

QImage lienzo(int ancho, int alto)
{
    QImage imagen(std::max(ancho, 1), std::max(alto, 1), QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    return imagen;
}

} // namespace

Imagen_t* imagen_dame_concatenada(Imagen_t* izquierda, Imagen_t* derecha)
{
    if (izquierda == nullptr || derecha == nullptr) {
        error_interno(izquierda == nullptr ? "(izquierda) != NULL" : "(derecha) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    const QImage& a = izquierda->imagen;
    const QImage& b = derecha->imagen;
    const int alto = std::max(a.height(), b.height());
    QImage imagen = lienzo(a.width() + b.width(), alto);
    QPainter p(&imagen);
    p.drawImage(0, (alto - a.height()) / 2, a);
    p.drawImage(a.width(), (alto - b.height()) / 2, b);
    p.end();
    return vk_imagen_desde_qimage(std::move(imagen));
}

Imagen_t* imagen_dame_sobrepuesta(Imagen_t* base, Imagen_t* sobrepuesta)
{
    if (base == nullptr || sobrepuesta == nullptr) {
        error_interno(base == nullptr ? "(base) != NULL" : "(sobrepuesta) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    QImage imagen = lienzo(base->imagen.width(), base->imagen.height());
    QPainter p(&imagen);
    p.drawImage(0, 0, base->imagen);
    p.drawImage(0, 0, sobrepuesta->imagen);
    p.end();
    return vk_imagen_desde_qimage(std::move(imagen));
}
