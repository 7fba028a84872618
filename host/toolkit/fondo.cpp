// Drawn lines in panels of their own, and looks drawn behind a panel's
// children: a filter on the panel's widget paints them before the children,
// and the panel's layout keeps room for their borders.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dibujo_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/areadib.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/sttext.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cmath>
#include <optional>

namespace {

// Paints flat, cylinder and framed looks behind a panel's children, and builds small panels that
// hold a line, an icon or a scaled picture. A look setter validates its target, gets the VkFondo
// attached to the widget, changes its state and calls aplica, which updates the layout's room and
// asks for a repaint. VkFondo then paints that state whenever the widget gets a paint event. The
// flat look and the cylinder replace each other, while the frame is kept apart and can go with
// either. The picture panels work differently: they wrap a drawing area whose receiver draws the
// picture.
constexpr const char* modulo = "velkit fondos";

// How much of the text colour a border of the theme takes over the window.
constexpr double peso_borde = 0.35;
// The join of a cylinder is given in tenths of the height, so 5 lies halfway down.
constexpr uint32_t decimas_enteras = 10;
constexpr double luz_brillo = 0.5;
constexpr double peso_luz_oscuro = 0.3;

// Mixes each channel linearly: t of 0 gives a, 1 gives b. The transparency of the inputs is
// dropped, and t must stay within 0 to 1 to keep the channels in range.
QColor mezcla(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

// A fraction towards white, or towards black when negative. Under the dark
// theme light counts half, so that a lit surface keeps light text readable.
QColor con_luz(const QColor& c, double luz)
{
    // The limit keeps the weight given to mezcla within 0 to 1. Under the dark theme 0.5 towards
    // white becomes 0.15, while -0.5 towards black is not reduced.
    luz = std::clamp(luz, -1.0, 1.0);
    if (luz > 0 && pnpaleta_get_dark_mode() == CIERTO)
        luz *= peso_luz_oscuro;
    return luz >= 0 ? mezcla(c, Qt::white, luz) : mezcla(c, Qt::black, -luz);
}

// The theme's border: the palette follows the dark theme.
QColor borde_tema()
{
    const QPalette p = QApplication::palette();
    return mezcla(p.color(QPalette::Window), p.color(QPalette::WindowText), peso_borde);
}

// One side of a flat look. Without a colour the border is neither drawn nor given room, but the
// margin still counts.
struct Lado
{
    int margen = 0;
    int grosor = 0;
    std::optional<QColor> color;
};

// A flat look: left, right, top, bottom.
struct Plano
{
    std::optional<QColor> fondo;
    std::array<Lado, 4> lados;
};

// One half of a cylinder. The lights are fractions as con_luz takes them, luz_borde at the outer
// edge and luz_union at the join; without degradado the half is filled flat with luz_borde, and
// luz_union has no effect.
struct Mitad
{
    double luz_borde = 0, luz_union = 0;
    bool degradado = true, brillo = false;
    int radio = 0;
};

struct Cilindro
{
    QColor color;
    Mitad arriba, abajo;
    uint32_t decimas_union = decimas_enteras / 2;
};

// The outline of the rectangle with its top corners rounded by `arriba` and
// its bottom ones by `abajo`.
QPainterPath contorno(const QRectF& r, qreal arriba, qreal abajo)
{
    // Each radius is held to half the width and half the height, so that corners cannot overlap:
    // 20 on a rectangle of 100 by 30 becomes 15.
    arriba = std::min({arriba, r.width() / 2, r.height() / 2});
    abajo = std::min({abajo, r.width() / 2, r.height() / 2});
    QPainterPath p;
    p.moveTo(r.left() + arriba, r.top());
    p.lineTo(r.right() - arriba, r.top());
    // Qt measures angles counterclockwise from three o'clock, so a start of 90 and a sweep of -90
    // runs clockwise from the top to the right side. The other corners turn the same way, each
    // starting where the line before it ends.
    p.arcTo(QRectF(r.right() - 2 * arriba, r.top(), 2 * arriba, 2 * arriba), 90, -90);
    p.lineTo(r.right(), r.bottom() - abajo);
    p.arcTo(QRectF(r.right() - 2 * abajo, r.bottom() - 2 * abajo, 2 * abajo, 2 * abajo), 0, -90);
    p.lineTo(r.left() + abajo, r.bottom());
    p.arcTo(QRectF(r.left(), r.bottom() - 2 * abajo, 2 * abajo, 2 * abajo), 270, -90);
    p.lineTo(r.left(), r.top() + arriba);
    p.arcTo(QRectF(r.left(), r.top(), 2 * arriba, 2 * arriba), 180, -90);
    p.closeSubpath();
    return p;
}

// A child of the widget it paints, so Qt destroys it together with the widget and nobody else
// needs to keep or delete it.
class VkFondo : public QObject
{
public:
    // fondo_de finds the object by this name and casts it without a check, so no other direct
    // child of the widget may carry it.
    static constexpr const char* nombre_objeto = "vk_fondo_dibujado";

    explicit VkFondo(QWidget* w) : QObject(w), widget_(w)
    {
        setObjectName(QString::fromLatin1(nombre_objeto));
        w->installEventFilter(this);
    }

    std::optional<Plano> plano;
    std::optional<Cilindro> cilindro;
    uint32_t marco = vk_tipo_marco::ninguno;

    /// The room its borders and padding take on each side.
    QMargins ocupa() const
    {
        QMargins m;
        if (plano) {
            const auto& l = plano->lados;
            const auto lado = [](const Lado& x) { return x.margen + (x.color ? x.grosor : 0); };
            // QMargins takes left, top, right, bottom, while the sides are stored left, right,
            // top, bottom, hence the indices 0, 2, 1, 3.
            m = QMargins(lado(l[0]), lado(l[2]), lado(l[1]), lado(l[3]));
        }
        const int g = grosor_marco();
        // The frame's room is added to that of the flat look: a margin of 4, a coloured border of
        // 2 and a raised frame of 2 take 8 pixels on a side. A cylinder takes none.
        return m + QMargins(g, g, g, g);
    }

    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == widget_ && e->type() == QEvent::Paint) {
            // This painter ends with the block, before the widget handles the event and may open
            // its own; Qt allows one active painter on a widget at a time.
            QPainter p(widget_);
            pinta(p, widget_->rect());
        }
        // The event is passed on even after painting, so the widget still draws its own content
        // over the look.
        return false;
    }

private:
    // Must agree with what pinta_marco draws, one line or two rings, or the children would overlap
    // the frame or stand off from it.
    int grosor_marco() const
    {
        switch (marco) {
        case vk_tipo_marco::linea: return 1;
        case vk_tipo_marco::realzado:
        case vk_tipo_marco::hundido: return 2;
        default: return 0;
        }
    }

    void pinta(QPainter& p, const QRect& r) const
    {
        if (plano)
            pinta_plano(p, r);
        if (cilindro)
            pinta_cilindro(p, r);
        // Painted last, so that the fill of the flat look or the cylinder does not cover the
        // frame.
        pinta_marco(p, r);
    }

    void pinta_plano(QPainter& p, const QRect& r) const
    {
        if (plano->fondo)
            p.fillRect(r, *plano->fondo);
        const auto& [izq, der, arr, aba] = plano->lados;
        if (izq.color && izq.grosor > 0)
            p.fillRect(QRect(r.left(), r.top(), izq.grosor, r.height()), *izq.color);
        // QRect::right() is the last column inside, hence the 1: in a width of 100 from 0, a
        // border of 3 starts at 99 - 3 + 1 = 97 and fills columns 97 to 99.
        if (der.color && der.grosor > 0)
            p.fillRect(QRect(r.right() - der.grosor + 1, r.top(), der.grosor, r.height()), *der.color);
        // The top and bottom borders span the full width and come after the side ones, so the
        // corners take their colours.
        if (arr.color && arr.grosor > 0)
            p.fillRect(QRect(r.left(), r.top(), r.width(), arr.grosor), *arr.color);
        if (aba.color && aba.grosor > 0)
            p.fillRect(QRect(r.left(), r.bottom() - aba.grosor + 1, r.width(), aba.grosor), *aba.color);
    }

    void pinta_cilindro(QPainter& p, const QRect& r) const
    {
        const Cilindro& c = *cilindro;
        // First row of the lower half, rounded down: a height of 25 with 5 tenths gives 12 rows
        // above and 13 below. With 0 or 10 tenths one half is empty and parte skips it.
        const int union_y =
            r.top() + r.height() * static_cast<int>(c.decimas_union) / static_cast<int>(decimas_enteras);
        // The clip and the antialiasing set below must not reach the frame, which is drawn
        // afterwards with the same painter.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, c.arriba.radio > 0 || c.abajo.radio > 0);
        p.setClipPath(contorno(QRectF(r), c.arriba.radio, c.abajo.radio));
        const auto parte = [&](const Mitad& m, const QRect& zona, bool es_arriba) {
            if (zona.isEmpty())
                return;
            const QColor borde = con_luz(c.color, m.luz_borde);
            if (!m.degradado) {
                p.fillRect(zona, borde);
            } else {
                // From the outer edge to the join.
                QLinearGradient g(QPointF(0, es_arriba ? zona.top() : zona.bottom() + 1),
                                  QPointF(0, es_arriba ? zona.bottom() + 1 : zona.top()));
                // Position 0 is the top of the upper half and the bottom of the lower one. Both
                // halves therefore reach luz_union at the join, and equal values there give the
                // same colour on both sides.
                g.setColorAt(0, borde);
                g.setColorAt(1, con_luz(c.color, m.luz_union));
                p.fillRect(zona, g);
            }
            // One row at the outer edge, lit from the border colour and not from the base colour,
            // so it stands out even where the edge is already light.
            if (m.brillo)
                p.fillRect(QRect(zona.left(), es_arriba ? zona.top() : zona.bottom(), zona.width(), 1),
                           con_luz(borde, luz_brillo));
        };
        parte(c.arriba, QRect(QPoint(r.left(), r.top()), QPoint(r.right(), union_y - 1)), true);
        parte(c.abajo, QRect(QPoint(r.left(), union_y), QPoint(r.right(), r.bottom())), false);
        p.restore();
    }

    void pinta_marco(QPainter& p, const QRect& r) const
    {
        if (marco == vk_tipo_marco::ninguno)
            return;
        if (marco == vk_tipo_marco::linea) {
            p.setPen(borde_tema());
            p.setBrush(Qt::NoBrush);
            // A one pixel pen draws drawRect's right and bottom lines one pixel beyond the given
            // size, so the rectangle is made smaller by 1 to keep them inside the widget.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            return;
        }
        // Two rings, light on the lit sides and dark on the others.
        const QPalette pal = QApplication::palette();
        const bool realzado = marco == vk_tipo_marco::realzado;
        // Index 0 is the outer ring and 1 the inner one. A sunken frame swaps the palette's light
        // and dark roles, which turns the lighting round.
        const std::array<QColor, 2> luz = {pal.color(realzado ? QPalette::Light : QPalette::Dark),
                                           pal.color(realzado ? QPalette::Midlight : QPalette::Mid)};
        const std::array<QColor, 2> sombra = {pal.color(realzado ? QPalette::Dark : QPalette::Light),
                                              pal.color(realzado ? QPalette::Mid : QPalette::Midlight)};
        // Ring i lies i pixels inside the widget, so the two rings fill the 2 pixels that
        // grosor_marco reserves. The bottom and right lines come last and take the top right and
        // bottom left corners.
        for (int i = 0; i < 2; ++i) {
            const QRect a = r.adjusted(i, i, -i, -i);
            p.fillRect(QRect(a.left(), a.top(), a.width(), 1), luz[i]);
            p.fillRect(QRect(a.left(), a.top(), 1, a.height()), luz[i]);
            p.fillRect(QRect(a.left(), a.bottom(), a.width(), 1), sombra[i]);
            p.fillRect(QRect(a.right(), a.top(), 1, a.height()), sombra[i]);
        }
    }

    QWidget* widget_;
};

// The widget must exist already, which the setters ensure by calling vk_widget_creandolo first. A
// second call returns the same object, so a new setting changes the present look and does not
// stack another painter on it.
VkFondo* fondo_de(Componente_t* comp)
{
    QWidget* w = vk_widget_si_tiene(comp);
    // Found by name: the class has no meta-object of its own to cast by.
    QObject* f = w->findChild<QObject*>(QString::fromLatin1(VkFondo::nombre_objeto), Qt::FindDirectChildrenOnly);
    return f != nullptr ? static_cast<VkFondo*>(f) : new VkFondo(w);
}

// The panel's layout keeps the look's room, and the panel paints anew.
void aplica(Componente_t* comp, VkFondo* fondo)
{
    if (comp->disposicion != nullptr) {
        comp->disposicion->fondo = fondo->ocupa();
        comp->disposicion->invalidate();
        // Tells the layouts around the panel that its size hint may have changed; the repaint
        // alone would not make them give it more room.
        vk_widget_si_tiene(comp)->updateGeometry();
    }
    vk_widget_si_tiene(comp)->update();
}

// Creates the panel's widget if it has none yet. The line number comes from the calling setter, so
// the error report points there and not here.
Componente_t* panel_valido(Panel_t* panel, int linea)
{
    Componente_t* comp = panel != nullptr ? vk_comp(panel) : nullptr;
    if (vk_widget_creandolo(comp) == nullptr) {
        error_interno("(panel) != NULL", modulo, linea, 0);
        return nullptr;
    }
    return comp;
}

// VK_NINGUNO stands for no colour: a background is then not filled, and a side loses both its
// border and the room for it.
std::optional<QColor> color_o_nada(uint32_t rgb)
{
    return rgb == VK_NINGUNO ? std::nullopt : std::optional<QColor>(vk_qcolor(rgb));
}

void pon_plano(Componente_t* comp, const Plano& plano)
{
    VkFondo* f = fondo_de(comp);
    f->plano = plano;
    f->cilindro.reset();
    aplica(comp, f);
}

// Paints the picture of the drawing area whose receiver this is.
void pinta_icono(Evento_t* evento, bloque_parametros_t*)
{
    Componente_t* area = evtcomp_getComponente(evento);
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
    datgraf_getLimites(datos, &x, &y, &ancho, &alto);
    // The icon is asked for at each paint, so one set later on the area appears the next time it
    // is drawn.
    datgraf_dibujaImagenenEnCuadro(datos, comp_getIcono(area), x, y, ancho, alto, FALSO, FALSO, CIERTO);
}

void pinta_escalada(Evento_t* evento, bloque_parametros_t*)
{
    Componente_t* area = evtcomp_getComponente(evento);
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
    datgraf_getLimites(datos, &x, &y, &ancho, &alto);
    auto* a = dynamic_cast<VkAreaDibujo*>(area);
    // The picture is the one handed over with presta_imagen, not the component's icon as in
    // pinta_icono.
    datgraf_dibujaImagenenEnCuadro(datos, a != nullptr ? a->imagen() : nullptr, x, y, ancho, alto, CIERTO, CIERTO,
                                   CIERTO);
}

// No picture counts as 0 by 0, so the panels can be built before there is anything to show.
QSize tamano_de(Imagen_t* imagen)
{
    uint32_t ancho = 0, alto = 0;
    if (imagen != nullptr)
        imagen_getDimension(imagen, &ancho, &alto);
    return {static_cast<int>(ancho), static_cast<int>(alto)};
}

// A panel holding only the area at its own size, centred across and at the
// top, whatever room the panel gets.
Panel_t* panel_de_area(const char* nombre, Componente_t* area)
{
    Panel_t* p = panel_crea(nombre);
    panel_anade(p, area);
    panel_alinearPegado(p, vk_alinea::centro_horizontal);
    panel_alinearPegado(p, vk_alinea::centro_vertical);
    return p;
}

} // namespace

// The line stretches across the panel at mid height, with the margin kept above and below it.
Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_horizontal");
    panel_anade(p, sttext_lineaHorizontal(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_horizontal);
    panel_alinearPegado(p, vk_alinea::centro_vertical);
    panel_setMargenVertical(p, margen, margen);
    return p;
}

// The counterpart for a line from top to bottom, so here the margin goes to its left and right.
Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_vertical");
    panel_anade(p, sttext_lineaVertical(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_vertical);
    panel_alinearPegado(p, vk_alinea::centro_horizontal);
    panel_setMargen(p, margen, margen);
    return p;
}

void pnfondo_set_apariencia_panel_tooltip(Panel_t* panel)
{
    Componente_t* comp = panel_valido(panel, __LINE__);
    if (comp == nullptr)
        return;
    const int margen = pnpaleta_tamano(vk_tamano::margen_celdas);
    const int grosor = pnpaleta_tamano(vk_tamano::marco_pequeno);
    Plano plano;
    plano.fondo = vk_qcolor(pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::tooltip_activo));
    // The border colour is fixed here when the look is set, while a line frame asks the palette
    // anew at each paint.
    plano.lados.fill(Lado{margen, grosor, borde_tema()});
    pon_plano(comp, plano);
}

void pnfondo_set_apariencia_panel_plano(Panel_t* panel, uint16_t margen, uint16_t grosor, uint32_t color_fondo,
                                        uint32_t color_borde)
{
    // The longer form takes the background colour first and then margin, thickness and colour for
    // each side.
    pnfondo_set_apariencia_panel_plano_ex(panel, color_fondo, margen, grosor, color_borde, margen, grosor, color_borde,
                                          margen, grosor, color_borde, margen, grosor, color_borde);
}

void pnfondo_set_apariencia_panel_plano_ex(Panel_t* panel, uint32_t color_fondo, uint16_t margen_izquierda,
                                           uint16_t grosor_izquierda, uint32_t color_izquierda, uint16_t margen_derecha,
                                           uint16_t grosor_derecha, uint32_t color_derecha, uint16_t margen_arriba,
                                           uint16_t grosor_arriba, uint32_t color_arriba, uint16_t margen_abajo,
                                           uint16_t grosor_abajo, uint32_t color_abajo)
{
    Componente_t* comp = panel_valido(panel, __LINE__);
    if (comp == nullptr)
        return;
    Plano plano;
    plano.fondo = color_o_nada(color_fondo);
    // The order left, right, top, bottom is relied on by position in both ocupa and pinta_plano,
    // so all three must change together.
    plano.lados = {Lado{margen_izquierda, grosor_izquierda, color_o_nada(color_izquierda)},
                   Lado{margen_derecha, grosor_derecha, color_o_nada(color_derecha)},
                   Lado{margen_arriba, grosor_arriba, color_o_nada(color_arriba)},
                   Lado{margen_abajo, grosor_abajo, color_o_nada(color_abajo)}};
    pon_plano(comp, plano);
}

void pnfondo_set_apariencia_cilindro(Componente_t* comp, uint32_t color, double luz_borde_arriba,
                                     double luz_union_arriba, uint16_t degradado_arriba, uint16_t brillo_arriba,
                                     uint16_t radio_arriba, double luz_borde_abajo, double luz_union_abajo,
                                     uint16_t degradado_abajo, uint16_t brillo_abajo, uint16_t radio_abajo,
                                     uint32_t decimas_union)
{
    if (vk_widget_creandolo(comp) == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // More than 10 tenths would put the join below the component. The call is refused before
    // anything changes, so the former look stays.
    if (decimas_union > decimas_enteras) {
        error_interno("decimas_union <= 10", modulo, __LINE__, 0);
        return;
    }
    // A NaN would pass through std::clamp in con_luz unchanged, so values that are not finite
    // become 0 here, which is the plain base colour.
    const auto luz = [](double v) { return std::isfinite(v) ? v : 0.0; };
    Cilindro c;
    c.color = vk_qcolor(color);
    // Only the exact value CIERTO turns a flag on; another non-zero number counts as off.
    c.arriba = Mitad{luz(luz_borde_arriba), luz(luz_union_arriba), degradado_arriba == CIERTO, brillo_arriba == CIERTO,
                     radio_arriba};
    c.abajo = Mitad{luz(luz_borde_abajo), luz(luz_union_abajo), degradado_abajo == CIERTO, brillo_abajo == CIERTO,
                    radio_abajo};
    c.decimas_union = decimas_union;
    VkFondo* f = fondo_de(comp);
    f->cilindro = c;
    f->plano.reset();
    aplica(comp, f);
}

void pnfondo_set_tipo_marco(Panel_t* panel, uint32_t tipo)
{
    Componente_t* comp = panel_valido(panel, __LINE__);
    if (comp == nullptr)
        return;
    // The frame types are compared as plain numbers with hundido as the highest. A larger one is
    // reported and the present frame is kept.
    if (tipo > vk_tipo_marco::hundido) {
        error_interno("tipo <= 3", modulo, __LINE__, 0);
        return;
    }
    VkFondo* f = fondo_de(comp);
    f->marco = tipo;
    aplica(comp, f);
}

// The area is created at the size of this first icon. A caller that wants to change the icon later
// passes icono_comp to receive the area; null is accepted when it does not.
Panel_t* pnfondo_panel_icono_cambiable_simple(const char* nombre, Imagen_t* icono, uint32_t color_fondo,
                                              Componente_t** icono_comp)
{
    const QSize s = tamano_de(icono);
    Componente_t* area = areadib_crea("icono", static_cast<uint32_t>(s.width()), static_cast<uint32_t>(s.height()));
    comp_setBorde(area, FALSO);
    if (color_fondo == VK_NINGUNO)
        areadib_sinColorDeFondo(area);
    else
        areadib_colorDeFondoRGB(area, color_fondo);
    if (icono != nullptr)
        comp_setIcono(area, icono);
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(pinta_icono, nullptr, 1));
    if (icono_comp != nullptr)
        *icono_comp = area;
    return panel_de_area(nombre, area);
}

Panel_t* pnfondo_panel_imagen_escalada(Imagen_t* imagen, double escala)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is caught as
    // well. The error is reported and the panel is still built, at scale 1.
    if (!(escala > 0) || !std::isfinite(escala)) {
        error_interno("escala > 0", modulo, __LINE__, 0);
        escala = 1;
    }
    const QSize s = tamano_de(imagen);
    const auto lado = [escala](int n) {
        // Rounds halves up and limits the side to 0 to 65535: 33 pixels at a scale of 0.5 give
        // 16.5 and so 17.
        return static_cast<uint32_t>(std::clamp(std::floor(n * escala + 0.5), 0.0, double{0xFFFF}));
    };
    // The cast holds only as long as areadib_crea returns a VkAreaDibujo, the class that
    // presta_imagen below belongs to.
    auto* area = static_cast<VkAreaDibujo*>(areadib_crea("imagen", lado(s.width()), lado(s.height())));
    comp_setBorde(area, FALSO);
    areadib_sinColorDeFondo(area);
    area->presta_imagen(imagen);
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(pinta_escalada, nullptr, 1));
    return panel_de_area("pnfondo_imagen_escalada", area);
}
