// Images made of two others: side by side, or one over the other.
#include "host/toolkit/imagen_qt.h"
#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* modulo = "velkit imagen composicion";

// A side is at least 1 so that the painter has something to paint on even if both pictures are
// empty. The fill is needed because a new QImage holds undefined pixels.
QImage lienzo(int ancho, int alto)
{
    QImage imagen(std::max(ancho, 1), std::max(alto, 1), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    return imagen;
}

// The shorter picture is centred in height: 16 beside 32 starts at y = 8. With an odd difference
// the spare row falls below it.
QImage lado_a_lado(const QImage& izquierda, const QImage& derecha)
{
    const int alto = std::max(izquierda.height(), derecha.height());
    QImage resultado = lienzo(izquierda.width() + derecha.width(), alto);
    QPainter pintor(&resultado);
    pintor.drawImage(0, (alto - izquierda.height()) / 2, izquierda);
    pintor.drawImage(izquierda.width(), (alto - derecha.height()) / 2, derecha);
    // The painter must let go of `resultado` before it is converted.
    pintor.end();
    return resultado.convertToFormat(QImage::Format_ARGB32);
}

// The result always has the base's size, at least 1 by 1. A larger top picture is shrunk in
// proportion, so 32 by 16 over 16 by 16 becomes 16 by 8 at y = 4; a smaller one is centred and
// never enlarged.
QImage superpuesta(const QImage& base, const QImage& encima)
{
    QImage resultado = lienzo(base.width(), base.height());
    QPainter pintor(&resultado);
    pintor.drawImage(0, 0, base);
    QImage arriba = encima;
    if (arriba.width() > base.width() || arriba.height() > base.height())
        arriba = arriba.scaled(base.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pintor.drawImage((base.width() - arriba.width()) / 2, (base.height() - arriba.height()) / 2, arriba);
    pintor.end();
    return resultado.convertToFormat(QImage::Format_ARGB32);
}

/// The image of `imagen` nearest in width to `ancho`: one of its icon sizes,
/// or the image itself.
const QImage& cercana(const Imagen_t* imagen, int ancho)
{
    // The main image is the starting choice and only a strictly nearer size replaces it, so a tie
    // keeps the earlier candidate.
    const QImage* elegida = &imagen->imagen;
    for (const QImage& i : imagen->tamanyos)
        if (std::abs(i.width() - ancho) < std::abs(elegida->width() - ancho))
            elegida = &i;
    return *elegida;
}

// The caller passes its own text and line so that the report points to it and not to this helper.
bool presentes(const Imagen_t* a, const Imagen_t* b, const char* expresion, int linea)
{
    if (a != nullptr && b != nullptr)
        return true;
    error_interno(expresion, modulo, linea, 0);
    return false;
}

} // namespace

Imagen_t* imagen_dame_concatenada(Imagen_t* izquierda, Imagen_t* derecha)
{
    if (!presentes(izquierda, derecha, "(izquierda) != NULL && (derecha) != NULL", __LINE__))
        return nullptr;
    // Joins the two chosen images alone; the result has no size list.
    return vk_imagen_desde_qimage(lado_a_lado(izquierda->imagen, derecha->imagen));
}

Imagen_t* imagen_dame_sobrepuesta(Imagen_t* base, Imagen_t* encima)
{
    if (!presentes(base, encima, "(base) != NULL && (encima) != NULL", __LINE__))
        return nullptr;
    // The top picture is chosen anew for each base size, so a small icon gets the small version of
    // the mark instead of a shrunken large one.
    Imagen_t* resultado = vk_imagen_desde_qimage(superpuesta(base->imagen, cercana(encima, base->imagen.width())));
    // Following the base's order keeps the new list smallest first, as Imagen_t requires.
    for (const QImage& tamanyo : base->tamanyos)
        resultado->tamanyos.push_back(superpuesta(tamanyo, cercana(encima, tamanyo.width())));
    resultado->tipo = base->tipo;
    return resultado;
}
