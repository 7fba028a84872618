// Drawing primitives of a paint event.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/paleta.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace {

// Paints on the QPainter held in a DatosGraficos_t during a paint event. The setters leave the
// text weight, ink and background in that record, and text, frames and lines take the ink from it,
// so a setter has to run before the drawing it is meant for. Measuring and drawing text both build
// their font through fuente_de, which keeps a measured width in step with the drawn one. The
// functions called from outside first pass through valido, which reports a record without a
// painter and makes them return without drawing.
constexpr const char* modulo = "velkit dibujo";

// The 16-colour palette.
constexpr std::array<QRgb, 16> paleta = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

QColor color(uint32_t indice)
{
    // The index wraps round the 16 entries, so 17 gives entry 1 (0x800000) instead of reading past
    // the table. QColor ignores the alpha byte of a QRgb, so the colour is opaque.
    return QColor(paleta[indice % paleta.size()]);
}

QFont fuente_de(const DatosGraficos_t* d, uint16_t alto)
{
    // Works on a copy, so the record keeps its own font and weight. Qt refuses a pixel size of 0,
    // hence the minimum of 1.
    QFont f = d->fuente;
    f.setPixelSize(std::max<int>(1, alto));
    return f;
}

// Takes the caller's line so that the report points at the drawing function that was called, not
// at this check.
bool valido(const DatosGraficos_t* d, int linea)
{
    if (d == nullptr || d->pintor == nullptr) {
        error_interno("(datos) != NULL", modulo, linea, 0);
        return false;
    }
    return true;
}

QString trozo(const WCHAR* texto, uint16_t inicio, uint16_t num)
{
    const QString t = texto != nullptr ? QString::fromUtf16(texto) : QString();
    // A range past the end is clipped: with "abcdef", inicio 4 and num 10 give "ef", and inicio 9
    // gives an empty string.
    return t.mid(inicio, num);
}

} // namespace

void datgraf_setEstiloTexto(DatosGraficos_t* datos, uint32_t estilo)
{
    if (!valido(datos, __LINE__))
        return;
    datos->fuente.setBold(estilo == vk_estilo_texto::negrita);
}

void datgraf_setTintaYFondo(DatosGraficos_t* datos, uint32_t tinta, uint32_t fondo)
{
    if (!valido(datos, __LINE__))
        return;
    datos->tinta = color(tinta);
    datos->fondo = color(fondo);
}

void datgraf_longitudTrozoTexto_u(DatosGraficos_t* datos, const WCHAR* texto, uint16_t inicio, uint16_t num,
                                  uint16_t alto, uint16_t, uint32_t, int32_t* longitud)
{
    // On this return *longitud keeps whatever the caller had in it.
    if (!valido(datos, __LINE__) || longitud == nullptr)
        return;
    *longitud = QFontMetrics(fuente_de(datos, alto)).horizontalAdvance(trozo(texto, inicio, num));
}

void datgraf_dibujaTexto_u(DatosGraficos_t* datos, const WCHAR* texto, int32_t x, int32_t y, uint32_t justificacion,
                           uint16_t alto, uint16_t, int32_t angulo, int32_t)
{
    if (!valido(datos, __LINE__) || texto == nullptr)
        return;
    QPainter& p = *datos->pintor;
    // The shift and rotation below would otherwise pile up on whatever is painted next.
    p.save();
    const QFont f = fuente_de(datos, alto);
    p.setFont(f);
    p.setPen(datos->tinta);
    p.translate(x, y);
    // The angle comes in tenths of a degree, counter-clockwise; QPainter turns clockwise, hence
    // the sign. An angulo of 900 becomes -90 and the text reads upwards.
    p.rotate(-angulo / 10.0);
    const QFontMetrics m(f);
    const QString t = QString::fromUtf16(texto);
    const int ancho = m.horizontalAdvance(t);
    const int dx = justificacion == vk_referencia_texto::centro ? -ancho / 2 : 0;
    // drawText places the baseline, not the top. Centred with ascent 12 and descent 4, the
    // baseline falls 4 below the point and the text spans -8 to +8; otherwise the text hangs down
    // from y.
    const int dy = justificacion == vk_referencia_texto::centro ? (m.ascent() - m.descent()) / 2 : m.ascent();
    p.drawText(dx, dy, t);
    p.restore();
}

void datgraf_dibujaFondoDegradado(DatosGraficos_t* datos, int32_t izquierda, int32_t arriba, int32_t derecha,
                                  int32_t abajo)
{
    if (!valido(datos, __LINE__))
        return;
    const bool oscuro = pnpaleta_get_dark_mode() == CIERTO;
    QLinearGradient g(izquierda, arriba, derecha, arriba);
    g.setColorAt(0, oscuro ? QColor(0x2F, 0x4A, 0x6B) : QColor(0xDD, 0xEB, 0xF8));
    g.setColorAt(1, oscuro ? QColor(0x1E, 0x33, 0x4D) : QColor(0xB7, 0xD3, 0xEE));
    // derecha and abajo are exclusive, while a QRect made from two points includes both: 0 to 100
    // fills pixels 0 to 99.
    datos->pintor->fillRect(QRect(QPoint(izquierda, arriba), QPoint(derecha - 1, abajo - 1)), g);
}

void datgraf_dibujaImagenenEnCuadro(DatosGraficos_t* datos, Imagen_t* imagen, int32_t x, int32_t y, uint32_t ancho,
                                    uint32_t alto, uint32_t, uint32_t, uint32_t)
{
    if (!valido(datos, __LINE__) || imagen == nullptr)
        return;
    // The larger side is the one size asked for; drawPixmap then stretches the result to ancho by
    // alto.
    const QPixmap p = vk_imagen_pixmap(imagen, static_cast<int>(std::max(ancho, alto)));
    datos->pintor->drawPixmap(QRect(x, y, static_cast<int>(ancho), static_cast<int>(alto)), p);
}

void datgraf_setTintaRGB(DatosGraficos_t* datos, uint32_t rgb)
{
    if (!valido(datos, __LINE__))
        return;
    datos->tinta = QColor(static_cast<QRgb>(rgb & 0xFFFFFFu));
}

// Outlines, lines and points are drawn pixel by pixel, without smoothing, so
// that a frame of rings lands on exact pixels.
void datgraf_dibujaMarcoRectangulo(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!valido(datos, __LINE__))
        return;
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter& p = *datos->pintor;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    const QColor c = datos->tinta;
    // x2 and y2 lie just outside the frame: from 0 to 10 the right and bottom edges are drawn at
    // pixel 9.
    p.fillRect(QRect(x1, y1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), c);
    p.fillRect(QRect(x1, y1, 1, y2 - y1), c);
    p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), c);
    p.restore();
}

void datgraf_dibujaLinea(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!valido(datos, __LINE__))
        return;
    QPainter& p = *datos->pintor;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both ends are painted, unlike the frame's far edges: from x 5 to x 2 gives 4 pixels. The
    // ends are sorted because a QRect with swapped corners is not valid.
    if (x1 == x2 || y1 == y2) {
        // Straight lines cover exactly the pixels between their ends.
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                   datos->tinta);
    } else {
        QPen pen(datos->tinta);
        pen.setWidth(1);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(x1, y1, x2, y2);
    }
    p.restore();
}

void datgraf_dibujaPunto(DatosGraficos_t* datos, int32_t x, int32_t y, uint32_t rgb)
{
    if (!valido(datos, __LINE__))
        return;
    datos->pintor->fillRect(QRect(x, y, 1, 1), QColor(static_cast<QRgb>(rgb & 0xFFFFFFu)));
}

void datgraf_getLimites(DatosGraficos_t* datos, int32_t* x, int32_t* y, int32_t* ancho, int32_t* alto)
{
    if (!valido(datos, __LINE__))
        return;
    // The limits are those of the whole device, not of the area being repainted.
    const QPaintDevice* d = datos->pintor->device();
    if (x != nullptr)
        *x = 0;
    if (y != nullptr)
        *y = 0;
    if (ancho != nullptr)
        *ancho = d != nullptr ? d->width() : 0;
    if (alto != nullptr)
        *alto = d != nullptr ? d->height() : 0;
}
