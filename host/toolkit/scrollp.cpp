// Scroll containers and native scroll bars.
//
// A scroll container is a panel shown through a frame widget: a clipping
// window and, for the kinds that have them, Qt scroll bars. Its children are
// laid out on a canvas inside the window; the canvas is moved, never the
// children, so their layout stays the panel's own.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/scrollp.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr const char* modulo = "velkit scroll";

// When the bars show. Kinds with ninguna create no bars at all, so their content moves only
// through panel_setPosicionVentana.
enum class Barras { ninguna, mientras_haga_falta, siempre };

// The two flags name the axes along which the canvas may outgrow the window and move. They hold
// whether or not the kind has bars.
struct TipoScroll
{
    uint32_t codigo;
    bool horizontal;
    bool vertical;
    Barras barras;
};

constexpr std::array<TipoScroll, 6> tipos = {{
    {vk_scroll::horizontal, true, false, Barras::mientras_haga_falta},
    {vk_scroll::vertical, false, true, Barras::mientras_haga_falta},
    {vk_scroll::vertical_con_barra, false, true, Barras::siempre},
    {vk_scroll::vertical_sin_barra, false, true, Barras::ninguna},
    {vk_scroll::ambos, true, true, Barras::mientras_haga_falta},
    {vk_scroll::ambos_sin_barras, true, true, Barras::ninguna},
}};

const TipoScroll* busca_tipo(uint32_t codigo)
{
    for (const TipoScroll& t : tipos)
        if (t.codigo == codigo)
            return &t;
    return nullptr;
}

int grosor_barra()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

struct PanelScroll_t;

// The frame: window and bars, sized from the canvas's layout.
class VkMarcoScroll : public QWidget
{
public:
    explicit VkMarcoScroll(PanelScroll_t* panel) : panel_(panel) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    PanelScroll_t* panel_;
};

// The canvas tells the frame when its content asks for another size.
class VkLienzo : public QWidget
{
public:
    explicit VkLienzo(PanelScroll_t* panel) : panel_(panel) {}

protected:
    bool event(QEvent* e) override;

private:
    PanelScroll_t* panel_;
};

struct PanelScroll_t : Panel_t
{
    // The frame and the canvas receive this before the object is fully built, so their
    // constructors may only store the pointer.
    PanelScroll_t(const char* nombre_panel, Disposicion_t* disp, const TipoScroll& t, int ancho_min, int alto_min)
        : Panel_t(nombre_panel, disp, new VkMarcoScroll(this), new VkLienzo(this)), tipo(t), ancho_minimo(ancho_min),
          alto_minimo(alto_min)
    {
        // Builds the nesting frame, window, canvas. The canvas must be a child of the window,
        // because a widget clips its children and that is what hides the part scrolled away.
        lienzo = disposicion->parentWidget();
        ventana = new QWidget(vk_widget_si_tiene(this));
        lienzo->setParent(ventana);
        // The canvas is sized here, not by Qt's constraints on its layout.
        disposicion->setSizeConstraint(QLayout::SetNoConstraint);
        if (tipo.barras != Barras::ninguna) {
            if (tipo.horizontal)
                barra_h = crea_barra(Qt::Horizontal);
            if (tipo.vertical)
                barra_v = crea_barra(Qt::Vertical);
        }
        crece = true;
    }

    // Bars start hidden, and recoloca decides when they show. Using the frame as the connection's
    // context ends the connection with the frame.
    QScrollBar* crea_barra(Qt::Orientation orientacion)
    {
        QWidget* marco = vk_widget_si_tiene(this);
        auto* b = new QScrollBar(orientacion, marco);
        b->setFocusPolicy(Qt::NoFocus);
        b->hide();
        QObject::connect(b, &QScrollBar::valueChanged, marco, [this, orientacion](int valor) {
            // mueve and recoloca set the bars themselves. This guard keeps those changes from
            // coming back as new moves.
            if (moviendo_barras)
                return;
            QPoint p = posicion;
            (orientacion == Qt::Horizontal ? p.rx() : p.ry()) = -valor;
            mueve(p);
        });
        return b;
    }

    void redispone() override { recoloca(); }

    QSize natural() const { return disposicion->sizeHint(); }
    QSize minimo() const { return disposicion->minimumSize(); }

    // Lays out window, bars and canvas for the frame's size, clamping the
    // canvas's position.
    void recoloca()
    {
        // Must be paired with the vk_disposicion_termina at the end, so an early return must not
        // be added between the two.
        vk_disposicion_empieza();
        const QSize total = vk_widget_si_tiene(this)->size();
        const QSize nat = natural();
        const int g = grosor_barra();
        bool con_h = barra_h != nullptr && tipo.barras == Barras::siempre;
        bool con_v = barra_v != nullptr && tipo.barras == Barras::siempre;
        if (tipo.barras == Barras::mientras_haga_falta) {
            // A bar that appears takes room from the other axis: decide twice.
            for (int vuelta = 0; vuelta < 2; ++vuelta) {
                // With a frame of 100 by 100, bars 15 thick and content of 95 by 120, the first
                // round shows only the vertical bar. That leaves 85 of width, so the second round
                // shows the horizontal bar too.
                con_h = barra_h != nullptr && nat.width() > total.width() - (con_v ? g : 0);
                con_v = barra_v != nullptr && nat.height() > total.height() - (con_h ? g : 0);
            }
        }
        // Held at zero, since a frame thinner than a bar would otherwise give a negative size.
        const QSize vista(std::max(0, total.width() - (con_v ? g : 0)), std::max(0, total.height() - (con_h ? g : 0)));
        ventana->setGeometry(0, 0, vista.width(), vista.height());
        const QSize min = minimo();
        // Along a moving axis the canvas has at least its natural size. Along a fixed axis it
        // follows the window but not below the layout's minimum. With a window 300 wide, natural
        // width 400 and minimum 200, the canvas is 400 wide if it moves horizontally and 300 if it
        // does not.
        const int ancho = tipo.horizontal ? std::max(vista.width(), nat.width()) : std::max(vista.width(), min.width());
        const int alto =
            tipo.vertical ? std::max(vista.height(), nat.height()) : std::max(vista.height(), min.height());
        // limita reads both the window's size and this one, so both must be current before the
        // position is clamped.
        lienzo_tamano = QSize(ancho, alto);
        posicion = limita(posicion);
        lienzo->setGeometry(posicion.x(), posicion.y(), ancho, alto);
        // Qt lays a hidden canvas out only when it is shown; the content's
        // size must be right as soon as the container has its own.
        disposicion->setGeometry(QRect(QPoint(0, 0), lienzo_tamano));
        // Changing a range can change a bar's value by itself, so the guard has to cover the
        // ranges as well as the values.
        moviendo_barras = true;
        if (barra_h != nullptr) {
            barra_h->setGeometry(0, total.height() - g, vista.width(), g);
            // The range is the hidden part: a canvas of 400 in a window of 300 gives 0 to 100, and
            // value 100 stands for position -100.
            barra_h->setRange(0, std::max(0, ancho - vista.width()));
            barra_h->setPageStep(std::max(1, vista.width()));
            barra_h->setValue(-posicion.x());
            barra_h->setVisible(con_h);
        }
        if (barra_v != nullptr) {
            barra_v->setGeometry(total.width() - g, 0, g, vista.height());
            barra_v->setRange(0, std::max(0, alto - vista.height()));
            barra_v->setPageStep(std::max(1, vista.height()));
            barra_v->setValue(-posicion.y());
            barra_v->setVisible(con_v);
        }
        moviendo_barras = false;
        vk_disposicion_termina();
    }

    // Positions run from zero down to window size minus canvas size: a window of 100 over a canvas
    // of 250 allows -150 to 0. The inner min keeps the lower bound from exceeding zero, which
    // std::clamp requires. An axis that does not move stays at 0.
    QPoint limita(QPoint p) const
    {
        const QSize vista = ventana->size();
        const int x = tipo.horizontal ? std::clamp(p.x(), std::min(0, vista.width() - lienzo_tamano.width()), 0) : 0;
        const int y = tipo.vertical ? std::clamp(p.y(), std::min(0, vista.height() - lienzo_tamano.height()), 0) : 0;
        return {x, y};
    }

    // The common way to scroll, for the bars and for panel_setPosicionVentana. It clamps the
    // target first, then moves the canvas, then brings the bars into line with the clamped
    // position.
    void mueve(QPoint p)
    {
        posicion = limita(p);
        if (lienzo->pos() != posicion)
            lienzo->move(posicion);
        moviendo_barras = true;
        if (barra_h != nullptr)
            barra_h->setValue(-posicion.x());
        if (barra_v != nullptr)
            barra_v->setValue(-posicion.y());
        moviendo_barras = false;
    }

    // The extra room the bars ask for, beside the window.
    QSize extra_barras(bool para_minimo) const
    {
        const int g = grosor_barra();
        auto extra = [&](const QScrollBar* b, bool desplaza) {
            if (b == nullptr)
                return 0;
            // A bar shown only while needed is not needed at the natural size.
            return tipo.barras == Barras::siempre || (para_minimo && desplaza) ? g : 0;
        };
        // The axes cross over: a vertical bar takes width and a horizontal one takes height.
        return {extra(barra_v, tipo.vertical), extra(barra_h, tipo.horizontal)};
    }

    TipoScroll tipo;
    int ancho_minimo;
    int alto_minimo;
    QWidget* ventana = nullptr;
    QWidget* lienzo = nullptr;
    QScrollBar* barra_h = nullptr;
    QScrollBar* barra_v = nullptr;
    QPoint posicion;
    QSize lienzo_tamano;
    bool moviendo_barras = false;
};

QSize VkMarcoScroll::sizeHint() const
{
    return panel_->natural() + panel_->extra_barras(false);
}

// Along a moving axis the frame may shrink to the minimum the creator gave, since the rest can be
// scrolled to. Along a fixed axis the content's own minimum holds.
QSize VkMarcoScroll::minimumSizeHint() const
{
    const QSize min = panel_->minimo();
    const QSize extra = panel_->extra_barras(true);
    const int ancho = panel_->tipo.horizontal ? panel_->ancho_minimo : min.width();
    const int alto = panel_->tipo.vertical ? panel_->alto_minimo : min.height();
    return {ancho + extra.width(), alto + extra.height()};
}

// The content is laid out before the two events are raised, redimensionado first, so their
// receivers find the new geometry. This pair of calls encloses the one inside recoloca.
void VkMarcoScroll::resizeEvent(QResizeEvent*)
{
    vk_disposicion_empieza();
    panel_->recoloca();
    vk_lanza_tras_disposicion(panel_, vk_evento::redimensionado);
    vk_lanza_tras_disposicion(panel_, vk_evento::dispuesto);
    vk_disposicion_termina();
}

void VkMarcoScroll::wheelEvent(QWheelEvent* e)
{
    // The vertical bar gets the wheel when it is visible, otherwise the horizontal one. With
    // neither visible the event is ignored, so Qt offers it to the parent, which may be an outer
    // container.
    QScrollBar* b = panel_->barra_v != nullptr && panel_->barra_v->isVisible() ? panel_->barra_v : panel_->barra_h;
    if (b == nullptr || !b->isVisible()) {
        e->ignore();
        return;
    }
    // The bar turns the wheel into a value change, and its connection then moves the canvas.
    QApplication::sendEvent(b, e);
}

bool VkLienzo::event(QEvent* e)
{
    const bool r = QWidget::event(e);
    // updateGeometry makes the frame's parent ask for the new size hint. recoloca is still called
    // because the frame may keep its size, and then no resize event would fit the canvas to its
    // content.
    if (e->type() == QEvent::LayoutRequest && vk_widget_si_tiene(panel_) != nullptr) {
        vk_widget_si_tiene(panel_)->updateGeometry();
        panel_->recoloca();
    }
    return r;
}

// The panel must be a direct child of the container. The caller passes its own line number so that
// the error points at the call and not at this helper.
PanelScroll_t* contenedor_de(Panel_t* panel, int linea)
{
    auto* p = panel != nullptr ? dynamic_cast<PanelScroll_t*>(panel->padre) : nullptr;
    if (p == nullptr)
        error_interno("the panel lies in a scroll container", modulo, linea, 0);
    return p;
}

} // namespace

namespace {

// The wheel over a native bar is left to the mouse receivers, which run
// before this filter; the bar itself does not move on it.
class SinRueda : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Wheel; }
};

SinRueda* sin_rueda()
{
    // One filter serves all native bars, since it holds no state.
    static auto* filtro = new SinRueda; // lives as long as the process
    return filtro;
}

} // namespace

// A native bar. Only the user's moves are actions, and the thumb has moved
// already when they run.
struct ScrollP_t : Componente_t
{
    ScrollP_t(const char* nombre_barra, Qt::Orientation orientacion)
        : Componente_t(nombre_barra, new QScrollBar(orientacion))
    {
        barra()->installEventFilter(sin_rueda());
        // Qt emits actionTriggered for user actions and not for setValue, so scrollp_setRangoULong
        // does not run the action receivers.
        QObject::connect(barra(), &QAbstractSlider::actionTriggered, barra(),
                         [this](int) { vk_lanza(this, TipoReceptor::accion); });
    }
    QScrollBar* barra() const { return static_cast<QScrollBar*>(vk_widget_si_tiene(this)); }
};

// Takes over disposicion even on failure: an unknown kind deletes it and returns null. The minimum
// sizes are capped at 65535 before they become int.
Panel_t* panel_creaConDisposicionConScroll_ex(const char* nombre, Disposicion_t* disposicion, uint32_t tipo,
                                              uint32_t ancho_minimo, uint32_t alto_minimo)
{
    const TipoScroll* t = busca_tipo(tipo);
    if (t == nullptr) {
        error_interno("a scroll container kind the toolkit knows", modulo, __LINE__, 0);
        delete disposicion;
        return nullptr;
    }
    return new PanelScroll_t(nombre, disposicion, *t, static_cast<int>(std::min<uint32_t>(ancho_minimo, 0xFFFF)),
                             static_cast<int>(std::min<uint32_t>(alto_minimo, 0xFFFF)));
}

Panel_t* panel_creaConDisposicionConScroll(const char* nombre, Disposicion_t* disposicion, uint32_t ancho_minimo,
                                           uint32_t alto_minimo)
{
    return panel_creaConDisposicionConScroll_ex(nombre, disposicion, vk_scroll::ambos, ancho_minimo, alto_minimo);
}

Panel_t* panel_creaConDisposicionConScrollVertical(const char* nombre, Disposicion_t* disposicion, uint32_t alto_minimo)
{
    // The width minimum of 0 has no effect here, because the frame takes its minimum width from
    // the layout when the content does not move horizontally.
    return panel_creaConDisposicionConScroll_ex(nombre, disposicion, vk_scroll::vertical, 0, alto_minimo);
}

// The position is relative to the window, so it turns negative as the content scrolls: a child at
// 10 on a canvas moved to -40 reports -30. Any output may be null, and on failure the others
// receive zero.
void panel_getPosicionVentana(Panel_t* panel, int32_t* x, int32_t* y, uint32_t* ancho, uint32_t* alto)
{
    QPoint p;
    QSize s;
    if (PanelScroll_t* c = contenedor_de(panel, __LINE__); c != nullptr) {
        p = vk_esquina_en(panel, c->ventana).value_or(QPoint());
        s = vk_tamano_de(panel);
    }
    if (x != nullptr)
        *x = p.x();
    if (y != nullptr)
        *y = p.y();
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(std::max(0, s.width()));
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(std::max(0, s.height()));
}

void panel_setPosicionVentana(Panel_t* panel, int32_t x, int32_t y)
{
    PanelScroll_t* c = contenedor_de(panel, __LINE__);
    if (c == nullptr)
        return;
    // The child keeps its place on the canvas; the canvas moves under it.
    const std::optional<QPoint> en_lienzo = vk_esquina_en(panel, c->lienzo);
    if (!en_lienzo)
        return;
    // Undoes the sum in panel_getPosicionVentana: to show a child that lies at 10 on the canvas at
    // -30, the canvas goes to -40. mueve clamps the result, so the child may end up elsewhere than
    // asked.
    c->mueve(QPoint(x, y) - *en_lienzo);
}

// Orientation 0 is horizontal and 1 is vertical. The receiver is destroyed when the orientation is
// refused and otherwise handed to the bar. The return value and *scroll are the same object.
Componente_t* scrollp_creaULong(const char* nombre, uint32_t minimo, uint32_t maximo, uint32_t pagina,
                                ReceptorAccion_t* receptor, uint32_t orientacion, uint32_t paso, ScrollP_t** scroll)
{
    if (orientacion > 1) {
        error_interno("orientacion <= 1", modulo, __LINE__, 0);
        rcp_destruye(&receptor);
        return nullptr;
    }
    auto* b = new ScrollP_t(nombre, orientacion == 0 ? Qt::Horizontal : Qt::Vertical);
    b->barra()->setSingleStep(static_cast<int>(std::max<uint32_t>(1, std::min<uint32_t>(paso, INT32_MAX))));
    // The bar starts at its minimum, and the range is in place before the receiver is attached.
    scrollp_setRangoULong(b, minimo, maximo, pagina, minimo);
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    if (scroll != nullptr)
        *scroll = b;
    return b;
}

void scrollp_setRangoULong(ScrollP_t* scroll, uint32_t minimo, uint32_t maximo, uint32_t pagina, uint32_t posicion)
{
    if (scroll == nullptr) {
        error_interno("(scroll) != NULL", modulo, __LINE__, 0);
        return;
    }
    auto acota = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX)); };
    const int pag = acota(std::max<uint32_t>(pagina, 1));
    const int min = acota(minimo);
    // The largest position is the one where the last page begins: 0 to 99 with a page of 10 ends
    // at 90. A page longer than the range, such as 10 for 0 to 5, gives -4 in 64-bit arithmetic,
    // where unsigned would wrap, and the bar is left with the single position min.
    const int max = std::max(min, acota(static_cast<int64_t>(maximo) - pag + 1));
    QScrollBar* b = scroll->barra();
    // Keeps the bar from signalling the intermediate values while range and position are being
    // replaced.
    const QSignalBlocker bloqueo(b);
    b->setRange(min, max);
    b->setPageStep(pag);
    b->setValue(std::clamp(acota(posicion), min, max));
}

uint32_t scrollp_getPosicionULong(ScrollP_t* scroll)
{
    if (scroll == nullptr) {
        error_interno("(scroll) != NULL", modulo, __LINE__, 0);
        return 0;
    }
    // While an action runs, Qt has already updated sliderPosition but not yet value, so a receiver
    // asking for the position here gets the new one.
    return static_cast<uint32_t>(std::max(0, scroll->barra()->sliderPosition()));
}
