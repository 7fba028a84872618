// Pictures made of two others, painted with Qt on a transparent ground.
#include "platform/velkit/imagen_compuesta.h"
#include "host/toolkit/imagen_qt.h"
#include "platform/qzassert.h"
#include "support/check.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <utility>

// Joins two pictures side by side or lays one over the centre of the other, and returns the result
// as a new Imagen_t. The helpers paint plain QImages on a transparent canvas, while the two public
// functions check their arguments and choose which stored sizes to combine. The inputs are only
// read and remain the caller's.
VK_MODULO("velkit imagenes")

namespace {

// The canvas is in ARGB32 already, so the painted result goes out without a conversion.
QImage lienzo(int ancho, int alto)
{
    QImage imagen(std::max(ancho, 1), std::max(alto, 1), QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    return imagen;
}

// Heights 24 and 16 give a canvas 24 high, with the second picture at y = 4.
QImage lado_a_lado(const QImage& a, const QImage& b)
{
    const int alto = std::max(a.height(), b.height());
    QImage imagen = lienzo(a.width() + b.width(), alto);
    QPainter p(&imagen);
    p.drawImage(0, (alto - a.height()) / 2, a);
    p.drawImage(a.width(), (alto - b.height()) / 2, b);
    p.end();
    return imagen;
}

QImage encima_de(const QImage& base, const QImage& sobrepuesta)
{
    QImage imagen = lienzo(base.width(), base.height());
    QImage arriba = sobrepuesta;
    // One side too long is enough to shrink: 20 by 10 over 16 by 16 becomes 16 by 8.
    if (arriba.width() > base.width() || arriba.height() > base.height())
        arriba = arriba.scaled(base.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&imagen);
    p.drawImage(0, 0, base);
    p.drawImage((base.width() - arriba.width()) / 2, (base.height() - arriba.height()) / 2, arriba);
    p.end();
    return imagen;
}

/// The image of `imagen` nearest in width to `ancho`: one of its icon sizes,
/// or the image itself.
const QImage& cercana(const Imagen_t* imagen, int ancho)
{
    // On a tie the main image stays: at a width of 24, a main image of 16 is kept over a stored
    // 32.
    const QImage* elegida = &imagen->imagen;
    for (const QImage& i : imagen->tamanyos)
        if (std::abs(i.width() - ancho) < std::abs(elegida->width() - ancho))
            elegida = &i;
    return *elegida;
}

} // namespace

Imagen_t* imagen_dame_concatenada(Imagen_t* izquierda, Imagen_t* derecha)
{
    REQUIRE_NOT_NULL_OR(izquierda, nullptr);
    REQUIRE_NOT_NULL_OR(derecha, nullptr);
    return vk_imagen_desde_qimage(lado_a_lado(izquierda->imagen, derecha->imagen));
}

Imagen_t* imagen_dame_sobrepuesta(Imagen_t* base, Imagen_t* sobrepuesta)
{
    REQUIRE_NOT_NULL_OR(base, nullptr);
    REQUIRE_NOT_NULL_OR(sobrepuesta, nullptr);
    Imagen_t* resultado = vk_imagen_desde_qimage(encima_de(base->imagen, cercana(sobrepuesta, base->imagen.width())));
    // One composed image per stored size of the base; a base that is not an icon leaves the list
    // empty.
    for (const QImage& tamanyo : base->tamanyos)
        resultado->tamanyos.push_back(encima_de(tamanyo, cercana(sobrepuesta, tamanyo.width())));
    // Restores the base's kind, which vk_imagen_desde_qimage does not know.
    resultado->tipo = base->tipo;
    return resultado;
}
