// Drawing receivers: the component's paint event runs them with a painter.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dibujo_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"
#include "platform/velkit/datgraf.h"

#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/letra_qt.h"
#include "host/toolkit/texto_qt.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/sttext.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Runs drawing receivers when a widget paints, and gives them the primitives they draw with.
// `comp_setReceptorDibujo` puts one shared event filter on the component's widget; on a paint
// event the filter opens a painter and `vk_lanza_dibujo` hands it to the receivers in a
// `DatosGraficos_t`. That record lives for one paint and carries the painter, the limits, the ink,
// the background and the text style, which the setters change and the later drawing calls read.
// Drawing calls without a record or a painter report an internal error and draw nothing.
constexpr const char* modulo = "velkit dibujo";

// Indexed by the `vk_indice_color` values, so the order of the entries must follow them.
constexpr std::array<uint32_t, vk_indice_color::num_colores> colores_indice = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// `indice` must be below `num_colores`, as the table is read unchecked; `datgraf_setTintaYFondo`
// tests it first.
QColor color_indice(uint32_t indice)
{
    // In dark mode black and white trade places, and so do the two greys, so that ink and paper
    // chosen for a light window keep their contrast. The other indices keep their colour.
    if (pnpaleta_get_dark_mode() == CIERTO) {
        switch (indice) {
        case vk_indice_color::negro: indice = vk_indice_color::blanco; break;
        case vk_indice_color::blanco: indice = vk_indice_color::negro; break;
        case vk_indice_color::gris_claro: indice = vk_indice_color::gris; break;
        case vk_indice_color::gris: indice = vk_indice_color::gris_claro; break;
        default: break;
        }
    }
    return vk_qcolor(colores_indice[indice]);
}

// `linea` is the caller's `__LINE__`, so the report points at the drawing call that was misused
// and not at this check.
bool hay_datos(const DatosGraficos_t* datos, int linea)
{
    if (datos == nullptr || datos->pintor == nullptr) {
        error_interno("(datos) != NULL", modulo, linea, 0);
        return false;
    }
    return true;
}

// The font of the texts: the dialog font at `alto` pixels a character cell;
// a cell `ancho` wide other than `alto` stretches it.
QFont fuente(const DatosGraficos_t& datos, uint16_t alto, uint16_t ancho)
{
    // Every setting below changes this local font only. Drawing and measuring both get their font
    // here, so a measured length matches the drawn text as long as size and style are the same.
    QFont f = vk_fuente(vk_letra::normal);
    f.setPixelSize(std::max<int>(1, alto));
    // The stretch is a percentage of the natural width: `alto` 16 with `ancho` 8 gives 50, half as
    // wide. An `ancho` of 0 or equal to `alto` leaves the font's own width. The clamp keeps to the
    // range `setStretch` takes.
    if (ancho != 0 && ancho != alto)
        f.setStretch(std::clamp(ancho * 100 / std::max<int>(1, alto), 1, 4000));
    f.setBold((datos.estilo_texto & vk_estilo_texto::negrita) != 0);
    f.setItalic((datos.estilo_texto & vk_estilo_texto::cursiva) != 0);
    f.setUnderline((datos.estilo_texto & vk_estilo_texto::subrayado) != 0);
    return f;
}

// Paints through the receivers of the widget's component. A filter is called
// inside the widget's paint event, so a painter may be opened on it here.
class FiltroDibujo : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* w = static_cast<QWidget*>(objeto);
        Componente_t* comp = vk_comp_de_widget(w);
        // `vk_comp_de_widget` also answers for widgets inside the component's own, so the
        // comparison leaves those to paint themselves. A widget that carries the own-drawing
        // property is left to its own paint event as well.
        if (comp == nullptr || vk_widget_si_tiene(comp) != w || !vk_tiene_dibujo(comp) ||
            w->property(vk_propiedad_dibujo_propio).toBool())
            return false;
        // The background was filled before the paint event; what the
        // receivers draw is all the component paints.
        QPainter pintor(w);
        // The answer true that follows ends the event here: the widget's own `paintEvent` does not
        // run, and so cannot paint over the receivers' work.
        vk_lanza_dibujo(comp, pintor, w->rect());
        return true;
    }
};

// One filter serves all widgets, as it keeps no state and finds the component anew from the widget
// at each event.
FiltroDibujo* filtro_dibujo()
{
    static auto* filtro = new FiltroDibujo; // lives as long as the process
    return filtro;
}

} // namespace

bool vk_tiene_dibujo(const Componente_t* comp)
{
    for (const auto& r : comp->receptores)
        if (r->tipo == TipoReceptor::dibujo)
            return true;
    return false;
}

void vk_lanza_dibujo(Componente_t* comp, QPainter& pintor, const QRect& limites)
{
    // On the stack: the pointer a receiver gets through the event is dead once this call returns
    // and must not be kept.
    DatosGraficos_t datos;
    datos.pintor = &pintor;
    datos.limites = limites;
    // Until a receiver sets them, ink and background are the theme's text and window.
    const QPalette paleta = QApplication::palette();
    datos.tinta = paleta.color(QPalette::WindowText);
    datos.fondo = paleta.color(QPalette::Window);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    // Held across the whole loop, so that a component destroyed by a handler is freed only after
    // the last use of `comp` and its receivers here.
    VkDespacho despacho;
    Evento_t evento;
    evento.componente = comp;
    evento.datos_graficos = &datos;
    // By index, with the size read again each turn: a handler may add a receiver, and the growing
    // vector would invalidate iterators. `r` stays good, since the vector holds pointers to the
    // receivers.
    for (size_t i = 0; i < comp->receptores.size() && !evento.parar; ++i) {
        Receptor_t* r = comp->receptores[i].get();
        if (r->tipo == TipoReceptor::dibujo) {
            // Each receiver starts from the painter as the event gave it.
            pintor.save();
            // Only the painter is put back afterwards. Ink, background and text style live in
            // `datos`, so what one receiver sets there is still in force for the next.
            r->manejador(&evento, r->bloque);
            pintor.restore();
        }
    }
}

// Takes over `bloque` even on failure: without a handler the block is destroyed here and the
// caller gets null, which `comp_setReceptorDibujo` then ignores quietly.
ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::dibujo;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

// Takes ownership of `receptor`, which is deleted when refused, so the caller must not use it
// after an error.
void comp_setReceptorDibujo(Componente_t* comp, ReceptorDibujo_t* receptor)
{
    if (receptor == nullptr)
        return;
    // The filter needs a real widget to sit on, so a box panel is given its own here.
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr || receptor->tipo != TipoReceptor::dibujo) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "a drawing receiver", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    // The test has to come before the receiver is appended; afterwards it would be true each time
    // and the filter would never be installed. Later drawing receivers share the filter already
    // there.
    if (!vk_tiene_dibujo(comp))
        w->installEventFilter(filtro_dibujo());
    comp->receptores.emplace_back(receptor);
}

DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento)
{
    return evento != nullptr ? evento->datos_graficos : nullptr;
}

void datgraf_dibujaRectanguloRelleno(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     uint32_t rgb)
{
    if (!hay_datos(datos, __LINE__) || x2 <= x1 || y2 <= y1)
        return;
    // `x2` and `y2` lie outside the rectangle, while a `QRect` made of two points includes both,
    // hence the minus 1. From x 10 to 14 the pixels 10 to 13 are filled.
    datos->pintor->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), vk_qcolor(rgb));
}

void datgraf_getLimites(DatosGraficos_t* datos, int32_t* x, int32_t* y, int32_t* ancho, int32_t* alto)
{
    // Without graphic data the empty `QRect` makes all four answers 0, so the caller's variables
    // are set in every case. Any of the pointers may be null.
    const QRect r = hay_datos(datos, __LINE__) ? datos->limites : QRect();
    if (x != nullptr)
        *x = r.x();
    if (y != nullptr)
        *y = r.y();
    if (ancho != nullptr)
        *ancho = r.width();
    if (alto != nullptr)
        *alto = r.height();
}

void datgraf_dibujaMarcoRectangulo(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!hay_datos(datos, __LINE__) || x2 <= x1 || y2 <= y1)
        return;
    // Four bands of one pixel, so that the outline covers exactly the edge
    // pixels of what the filled rectangle would.
    QPainter& p = *datos->pintor;
    // From (0,0) to (4,3) the bands are rows 0 and 2, four pixels wide, and columns 0 and 3, three
    // high.
    const int w = x2 - x1, h = y2 - y1;
    p.fillRect(QRect(x1, y1, w, 1), datos->tinta);
    p.fillRect(QRect(x1, y2 - 1, w, 1), datos->tinta);
    p.fillRect(QRect(x1, y1, 1, h), datos->tinta);
    p.fillRect(QRect(x2 - 1, y1, 1, h), datos->tinta);
}

void datgraf_dibujaLinea(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!hay_datos(datos, __LINE__))
        return;
    QPainter& p = *datos->pintor;
    // Both ends are included, unlike the far edges of the rectangles: x 5 to 9 paints five pixels.
    // The ends may come in either order, and equal ends paint a single pixel.
    if (x1 == x2 || y1 == y2) {
        // Level and upright lines cover exactly the pixels between their ends.
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                   datos->tinta);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pluma(datos->tinta);
    pluma.setWidth(1);
    // A square cap covers the end point too, which a flat one would leave out.
    pluma.setCapStyle(Qt::SquareCap);
    p.setPen(pluma);
    p.drawLine(x1, y1, x2, y2);
    p.restore();
}

void datgraf_dibujaPunto(DatosGraficos_t* datos, int32_t x, int32_t y, uint32_t rgb)
{
    if (hay_datos(datos, __LINE__))
        datos->pintor->fillRect(QRect(x, y, 1, 1), vk_qcolor(rgb));
}

void datgraf_dibujaFondoDegradado(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!hay_datos(datos, __LINE__) || x2 <= x1 || y2 <= y1)
        return;
    // Light over the theme's highlight: the application palette follows the
    // dark theme.
    const QPalette paleta = QApplication::palette();
    // `t` is the share of `b`: 0.12 keeps 88 % of the first colour and adds 12 % of the highlight.
    const auto mezcla = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                                static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                                static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
    };
    const QColor resalte = paleta.color(QPalette::Highlight);
    // Both points share `x1`, so the colour changes only from top to bottom.
    QLinearGradient g(QPointF(x1, y1), QPointF(x1, y2));
    g.setColorAt(0, mezcla(paleta.color(QPalette::Base), resalte, 0.12));
    g.setColorAt(1, mezcla(paleta.color(QPalette::Window), resalte, 0.45));
    datos->pintor->fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), g);
}

void datgraf_dibujaImagenenEnCuadro(DatosGraficos_t* datos, Imagen_t* imagen, int32_t x, int32_t y, int32_t ancho,
                                    int32_t alto, qzbool escalar, qzbool suavizar, qzbool transparente)
{
    if (!hay_datos(datos, __LINE__) || imagen == nullptr || imagen->imagen.isNull() || ancho <= 0 || alto <= 0)
        return;
    QPainter& p = *datos->pintor;
    const QRect caja(x, y, ancho, alto);
    QImage fuente_img = imagen->imagen;
    // When transparency is not wanted, the image is laid on white in a copy; the caller's
    // `Imagen_t` stays as it was.
    if (transparente != CIERTO && fuente_img.hasAlphaChannel()) {
        QImage opaca(fuente_img.size(), QImage::Format_RGB32);
        opaca.fill(Qt::white);
        QPainter q(&opaca);
        q.drawImage(0, 0, fuente_img);
        // The painter must let go of `opaca` before the image is shared by the assignment below.
        q.end();
        fuente_img = opaca;
    }
    p.save();
    // Intersecting keeps a clip the receiver has set itself; replacing it would let the image
    // spill outside that clip.
    p.setClipRect(caja, Qt::IntersectClip);
    if (escalar == CIERTO) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, suavizar == CIERTO);
        p.drawImage(caja, fuente_img);
    } else {
        // Unscaled, the image is centred and the clip cuts what sticks out: 16 pixels in a box of
        // 10 start at -3 and lose 3 on each side. Scaled, it fills the box whatever its
        // proportions.
        p.drawImage(QPoint(x + (ancho - fuente_img.width()) / 2, y + (alto - fuente_img.height()) / 2), fuente_img);
    }
    p.restore();
}

void datgraf_setTintaYFondo(DatosGraficos_t* datos, uint32_t tinta, uint32_t fondo)
{
    if (!hay_datos(datos, __LINE__))
        return;
    // Both indices are tested before either is used, so a bad one leaves ink and background
    // unchanged.
    if (tinta >= vk_indice_color::num_colores || fondo >= vk_indice_color::num_colores) {
        error_interno("tinta < 16 && fondo < 16", modulo, __LINE__, 0);
        return;
    }
    datos->tinta = color_indice(tinta);
    datos->fondo = color_indice(fondo);
}

void datgraf_setTintaRGB(DatosGraficos_t* datos, uint32_t rgb)
{
    // Unlike an indexed ink, this one does not go through the dark mode exchange of
    // `color_indice`.
    if (hay_datos(datos, __LINE__))
        datos->tinta = vk_qcolor(rgb);
}

void datgraf_setEstiloTexto(DatosGraficos_t* datos, uint32_t estilo)
{
    if (!hay_datos(datos, __LINE__))
        return;
    // One unknown bit refuses the whole value and the former style stays. An accepted value
    // replaces the style, it does not add to it.
    if ((estilo & ~vk_estilo_texto::todos) != 0) {
        error_interno("a text style the toolkit knows", modulo, __LINE__, 0);
        return;
    }
    datos->estilo_texto = estilo;
}

void datgraf_dibujaTexto_u(DatosGraficos_t* datos, const WCHAR* texto, int32_t x, int32_t y, uint32_t alineacion,
                           uint16_t alto, uint16_t ancho, int32_t angulo, int32_t longitud)
{
    if (!hay_datos(datos, __LINE__) || texto == nullptr)
        return;
    if (alineacion > vk_referencia_texto::abajo_derecha) {
        error_interno("alineacion <= 9", modulo, __LINE__, 0);
        return;
    }
    const QString t = vk_qstring(texto);
    const QFont f = fuente(*datos, alto, ancho);
    const QFontMetrics m(f);
    // A positive `longitud` stands in for the measured width when the text is anchored and its
    // background filled.
    const int largo = longitud > 0 ? longitud : m.horizontalAdvance(t);
    // The text's own frame: the anchor at the origin, the line along x.
    int dx = 0, dy = 0;
    if (alineacion != vk_referencia_texto::linea_base) {
        // Values 1 to 9 are a grid read by rows. 6 gives column 2 and row 1: the text ends at the
        // anchor and is centred on it in height. With ascent 12 and descent 4 the baseline drops
        // by 4, so the text spans from -8 to 8.
        const auto columna = static_cast<int>((alineacion - 1) % 3), fila = static_cast<int>((alineacion - 1) / 3);
        dx = -largo * columna / 2;
        dy = fila == 0 ? m.ascent() : fila == 1 ? (m.ascent() - m.descent()) / 2 : -m.descent();
    }
    QPainter& p = *datos->pintor;
    p.save();
    // Moving before turning makes the anchor the pivot, so (x, y) stays put at any angle.
    p.translate(x, y);
    // `angulo` is in tenths of a degree, counter-clockwise, while Qt turns clockwise: 900 becomes
    // -90 and the text runs upwards.
    p.rotate(-angulo / 10.0);
    // Filled before the text is drawn, and in the turned frame, so the band tilts with the line.
    if ((datos->estilo_texto & vk_estilo_texto::opaco) != 0)
        p.fillRect(QRect(dx, dy - m.ascent(), largo, m.ascent() + m.descent()), datos->fondo);
    p.setFont(f);
    p.setPen(datos->tinta);
    p.drawText(QPoint(dx, dy), t);
    p.restore();
}

void datgraf_longitudTrozoTexto_u(DatosGraficos_t* datos, const WCHAR* texto, uint16_t inicio, uint16_t num_caracteres,
                                  uint16_t alto, uint16_t ancho, int32_t, int32_t* longitud)
{
    if (longitud == nullptr) {
        error_interno("(longitud) != NULL", modulo, __LINE__, 0);
        return;
    }
    *longitud = 0;
    if (!hay_datos(datos, __LINE__) || texto == nullptr)
        return;
    const QString t = vk_qstring(texto);
    // A start at or past the end leaves the length at 0. A count that reaches past the end is cut
    // by `mid`: from 4, ten characters of "abcdef" measure "ef".
    if (inicio >= t.size())
        return;
    *longitud = QFontMetrics(fuente(*datos, alto, ancho)).horizontalAdvance(t.mid(inicio, num_caracteres));
}

void comp_getCoordenadas(Componente_t* comp, int32_t* izquierda, int32_t* arriba, int32_t* derecha, int32_t* abajo)
{
    // Asks for the size without making a widget, so a box panel answers with the room it was last
    // given. The coordinates are the component's own: left and top are 0, and right and bottom are
    // one past the last pixel, as the rectangle calls expect.
    const QSize s = vk_tamano_de(comp);
    if (comp == nullptr)
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
    if (izquierda != nullptr)
        *izquierda = 0;
    if (arriba != nullptr)
        *arriba = 0;
    if (derecha != nullptr)
        *derecha = s.width();
    if (abajo != nullptr)
        *abajo = s.height();
}

void comp_set_estilo_adicional(Componente_t* comp, uint32_t estilo)
{
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (estilo != vk_estilo_adicional::opaco) {
        error_interno("an additional style the toolkit knows", modulo, __LINE__, 0);
        return;
    }
    // Qt then no longer clears the widget before a paint event, so the receivers have to cover
    // every pixel themselves or old content stays visible.
    w->setAttribute(Qt::WA_OpaquePaintEvent, true);
}
