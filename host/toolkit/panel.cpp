// Panels and their layouts.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"

#include <QApplication>
#include <QFrame>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <memory>

namespace {

constexpr const char* modulo = "velkit paneles";

// The widget of a panel paints its background only when given a colour, and a
// border only when given one.
class VkPanelWidget : public QFrame
{
public:
    VkPanelWidget() { setFrameStyle(QFrame::NoFrame); }

    /// A titled frame replaces the plain border: the line runs through the
    /// middle of the title, which sits near the top left corner.
    void set_titulo_marco(const QString& titulo)
    {
        // The title is drawn by `paintEvent`, so the frame style is cleared to keep two borders
        // from showing together. The layout learns nothing from this call; `pon_titulo_marco`
        // copies the new title sizes into it.
        titulo_ = titulo;
        setFrameStyle(QFrame::NoFrame);
        update();
    }
    const QString& titulo_marco() const { return titulo_; }
    /// Room the title takes above the contents, and the width it needs.
    int alto_titulo() const { return titulo_.isEmpty() ? 0 : fontMetrics().height(); }
    int ancho_titulo() const
    {
        // The indentation and the clear gap count on both sides. A title 40 pixels wide needs 40 +
        // 16 + 6 = 62.
        return titulo_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(titulo_) + 2 * sangria_titulo + 2 * hueco_titulo;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        if (titulo_.isEmpty())
            return;
        QPainter p(this);
        const int alto = fontMetrics().height();
        p.setPen(palette().color(QPalette::Mid));
        // The top line lies at half the title's height: with a font 16 pixels high it runs at y =
        // 8. The right and bottom edges are drawn in by one pixel because a one-pixel pen paints
        // just outside the rectangle given, which would be clipped.
        p.drawRect(rect().adjusted(0, alto / 2, -1, -1));
        const QRect caja(sangria_titulo, 0, fontMetrics().horizontalAdvance(titulo_) + 2 * hueco_titulo, alto);
        // Painting the box with the background colour rubs out the stretch of line behind the
        // title. It has to come after the rectangle and before the text.
        p.fillRect(caja, palette().color(backgroundRole()));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caja, Qt::AlignCenter, titulo_);
    }

private:
    static constexpr int sangria_titulo = 8; // from the left edge to the title
    static constexpr int hueco_titulo = 3;   // clear line on each side of the title
    QString titulo_;
};

// Dragging the divider of a proportional box: the point grabbed stays under
// the pointer while the button is held.
class ArrastreDivisor
{
public:
    ArrastreDivisor(Panel_t* split, bool vertical) : split_(split), vertical_(vertical) {}
    void pulsa(const QMouseEvent* e)
    {
        // A press of another button clears the flag, so such a press also ends a drag under way.
        arrastrando_ = e->button() == Qt::LeftButton;
        // The point grabbed, measured inside the divider along the axis it moves on: y when the
        // two parts lie one above the other, x when they lie side by side.
        agarre_ = static_cast<int>(vertical_ ? e->position().y() : e->position().x());
    }
    void suelta() { arrastrando_ = false; }
    void mueve(const QMouseEvent* e);
    bool arrastrando() const { return arrastrando_; }

private:
    // Not owned. The panel has to outlive the divider's use of it, and `mueve` checks its widget
    // and layout on each move.
    Panel_t* split_;
    bool vertical_;
    bool arrastrando_ = false;
    int agarre_ = 0;
};

// The movable divider of a proportional box.
class VkDivisor : public QWidget
{
public:
    VkDivisor(Panel_t* split, bool vertical) : arrastre_(split, vertical)
    {
        setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
        // The divider stretches along its length and keeps its hinted 6 pixels across, so the
        // layout cannot widen it.
        setSizePolicy(vertical ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                      vertical ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {6, 6}; }
    QSize minimumSizeHint() const override { return {6, 6}; }

protected:
    void mousePressEvent(QMouseEvent* e) override { arrastre_.pulsa(e); }
    void mouseReleaseEvent(QMouseEvent*) override { arrastre_.suelta(); }
    void mouseMoveEvent(QMouseEvent* e) override { arrastre_.mueve(e); }

private:
    ArrastreDivisor arrastre_;
};

// A caller's panel serving as the divider: presses that none of its controls
// took reach the panel's widget, and drag the divider from there.
class FiltroDivisorExterno : public QObject
{
public:
    // The filter is a child of the widget it watches, so it is destroyed together with that widget
    // and needs no other owner.
    FiltroDivisorExterno(QWidget* widget, Panel_t* split, bool vertical) : QObject(widget), arrastre_(split, vertical)
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // Guards against events of other objects: the grabbed point is measured in the coordinates
        // of the widget that is the parent.
        if (objeto != parent())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: arrastre_.pulsa(static_cast<QMouseEvent*>(e)); return true;
        case QEvent::MouseButtonRelease: arrastre_.suelta(); return true;
        // Moves without a drag under way are passed on, so the widget still sees the pointer
        // hovering over it. Presses, releases and moves of a drag stop here.
        case QEvent::MouseMove:
            if (!arrastre_.arrastrando())
                return false;
            arrastre_.mueve(static_cast<QMouseEvent*>(e));
            return true;
        default: return false;
        }
    }

private:
    ArrastreDivisor arrastre_;
};

// Opened on each use: the configuration directory may change while the
// process runs (each test has its own).
std::unique_ptr<QSettings> ajustes()
{
    // Callers use the object within one expression, and its destructor writes pending changes out.
    // A value stored through it is therefore on its way to the file when the statement ends.
    return std::make_unique<QSettings>(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                           QStringLiteral("/vormika/toolkit.ini"),
                                       QSettings::IniFormat);
}

QString clave_divisor(const Panel_t* panel)
{
    // The panel's name is the whole key, so two panels with the same name share one stored
    // position.
    return QStringLiteral("divisores/") + QString::fromStdString(panel->nombre);
}

void guarda_divisor(Panel_t* panel)
{
    // The property is set by `panel_setGrabablePanelMovil`. On a panel that never asked for it the
    // property is missing, reads as false, and nothing is written.
    if (panel->disposicion == nullptr || vk_widget_si_tiene(panel) == nullptr ||
        !vk_widget_si_tiene(panel)->property("vk_divisor_grabable").toBool())
        return;
    ajustes()->setValue(clave_divisor(panel), panel->disposicion->proporcion);
}

void ArrastreDivisor::mueve(const QMouseEvent* e)
{
    // Does nothing between drags, and also when the split panel has lost its widget or layout,
    // since both are needed to turn the pointer into a position.
    if (!arrastrando_ || vk_widget_si_tiene(split_) == nullptr || split_->disposicion == nullptr)
        return;
    // Works from the global position because the divider moves under the pointer, and its own
    // coordinates would shift with it. Taking away the grabbed point gives the divider's new near
    // edge: pointer at 200, grabbed at 2, edge at 198.
    const QPoint p = vk_widget_si_tiene(split_)->mapFromGlobal(e->globalPosition().toPoint());
    // A divider beside a border area sets that area's width in pixels, and measures along x since
    // such areas are the west and east ones. One in a proportional box sets the share instead.
    if (split_->disposicion->area_divisor != VK_NINGUNO)
        split_->disposicion->ancho_area = split_->disposicion->ancho_area_para(p.x() - agarre_);
    else
        split_->disposicion->proporcion = split_->disposicion->proporcion_para((vertical_ ? p.y() : p.x()) - agarre_);
    split_->disposicion->invalidate();
    vk_widget_si_tiene(split_)->updateGeometry();
    guarda_divisor(split_);
}

VkLayout* layout_o_error(Panel_t* panel, int linea)
{
    // `linea` is the caller's line, so the report points at the public function that was misused
    // and not at this helper. Callers test for null and return.
    if (panel == nullptr || panel->disposicion == nullptr) {
        error_interno("(panel) != NULL", modulo, linea, 0);
        return nullptr;
    }
    return panel->disposicion;
}

void invalida(Panel_t* panel)
{
    // Drops the sizes the layout has worked out, then tells the parent's layout that this panel's
    // size may have changed. A box without a widget has nothing to tell it with, and just the
    // first step is done.
    if (panel->disposicion != nullptr)
        panel->disposicion->invalidate();
    if (vk_widget_si_tiene(panel) != nullptr)
        vk_widget_si_tiene(panel)->updateGeometry();
}

} // namespace

Panel_t::Panel_t(const char* nombre_panel, Disposicion_t* disp) : Componente_t(nombre_panel, new VkPanelWidget, false)
{
    // The panel takes over `disp`: it is copied and then deleted, so the caller must not use it
    // again or give it to a second panel. Null stands for a default layout.
    Disposicion_t d = disp != nullptr ? *disp : Disposicion_t{};
    delete disp;
    disposicion = new VkLayout(d);
    disposicion->dueno = this;
    vk_widget_si_tiene(this)->setLayout(disposicion);
}

Panel_t::Panel_t(const char* nombre_panel, Disposicion_t* disp, SinWidget) : Componente_t(nombre_panel, nullptr, false)
{
    Disposicion_t d = disp != nullptr ? *disp : Disposicion_t{};
    delete disp;
    disposicion = new VkLayout(d);
    disposicion->dueno = this;
    // Marks the layout as lying on no widget. While this is set the destructor deletes the layout;
    // otherwise the widget it was set on owns it.
    sin_widget = true;
}

Panel_t::~Panel_t()
{
    // A layout on no widget is the panel's own.
    if (sin_widget)
        delete disposicion;
}

void Panel_t::materializa()
{
    // A panel that already has its widget is left alone, so calling this again does no harm.
    if (!sin_widget)
        return;
    // Where the layout placed the children is where the widget goes, in the
    // coordinates of the widget it will lie on; until its parent lays out
    // again it would have no size.
    const QRect donde = disposicion->rect_colocado();
    // Qt hides a widget it moves, and the focus would leave it.
    QWidget* lienzo_padre = padre != nullptr ? vk_lienzo(padre) : nullptr;
    // Noted before a widget is moved, because moving clears it. The guarded pointer turns null if
    // the focused widget is destroyed in between.
    const QPointer<QWidget> foco = lienzo_padre != nullptr ? lienzo_padre->window()->focusWidget() : nullptr;
    auto* w = new VkPanelWidget;
    adopta_widget(w);
    // From here on the destructor no longer deletes the layout. The `setLayout` below hands it to
    // the new widget, and deleting it in both places would free it twice.
    sin_widget = false;
    // In the parent's layout the panel's widget takes the place its layout
    // had; the children's widgets move onto it.
    if (padre != nullptr && padre->disposicion != nullptr)
        padre->disposicion->da_widget(this);
    else if (lienzo_padre != nullptr)
        w->setParent(lienzo_padre);
    // The widgets lying on the surface of this box sat on the parent's canvas until now. They have
    // to become children of the new widget, or their positions would be taken relative to the
    // wrong one.
    vk_widgets_de_superficie(this, [w](Componente_t*, QWidget* hijo) { hijo->setParent(w); });
    w->setLayout(disposicion);
    if (donde.isValid() && w->parentWidget() != nullptr)
        w->setGeometry(donde);
    // Texts set while there was no widget were kept in the component, and they reach the screen
    // just now.
    if (!tooltip_u16.empty())
        w->setToolTip(vk_qstring(tooltip_u16));
    if (!ayuda_u16.empty())
        w->setWhatsThis(vk_qstring(ayuda_u16));
    // A fresh widget knows nothing of the component's enabled and shown states, and the children
    // lost theirs in the move. Both are applied again, to the panel first and then to its direct
    // children.
    vk_aplica_activo(this);
    vk_aplica_visible(this);
    for (Componente_t* h : hijos) {
        vk_aplica_activo(h);
        vk_aplica_visible(h);
    }
    disposicion->invalidate();
    // The focus is given back just when the move took it away: the widget must lie inside the new
    // one, be visible again, and no longer hold the focus.
    if (foco != nullptr && w->isAncestorOf(foco) && foco->isVisible() && foco->window()->focusWidget() != foco)
        foco->setFocus(Qt::OtherFocusReason);
}

Panel_t::Panel_t(const char* nombre_panel, Disposicion_t* disp, QWidget* marco, QWidget* lienzo)
    : Componente_t(nombre_panel, marco, false)
{
    // Here the component's widget is the frame, while the layout is set on a separate canvas. The
    // children are therefore laid out on `lienzo` and not on `marco`.
    Disposicion_t d = disp != nullptr ? *disp : Disposicion_t{};
    delete disp;
    disposicion = new VkLayout(d);
    disposicion->dueno = this;
    disposicion->anuncia_tamano = false;
    lienzo->setLayout(disposicion);
}

void Panel_t::hijo_anadido(Componente_t* hijo)
{
    // Gives the child the next place in the layout's own order. `adopta_en` does not come through
    // here, since it brings a placement of its own.
    disposicion->anade_en_orden(hijo);
}

// Creation.

Panel_t* panel_crea(const char* nombre)
{
    return new Panel_t(nombre, nullptr);
}

namespace {

// With VORMIKA_CAJAS_CON_WIDGET set, every box has a widget from the start,
// so that the tests run once with boxes that never lack one.
bool cajas_con_widget()
{
    // Read once, at the first call; changing the variable later in the process has no effect.
    // Unset or not a number counts as 0.
    static const bool con_widget = qEnvironmentVariableIntValue("VORMIKA_CAJAS_CON_WIDGET") != 0;
    return con_widget;
}

} // namespace

Panel_t* panel_creaConDisposicion(const char* nombre, Disposicion_t* disposicion)
{
    // Boxes only place their children: they get a widget when one is needed.
    const bool caja = disposicion != nullptr && (disposicion->tipo == TipoDisposicion::caja_horizontal ||
                                                 disposicion->tipo == TipoDisposicion::caja_vertical);
    // A box starts without a widget, and `materializa` can give it one later. Functions that need
    // one, such as those setting a background or a title, ask through `vk_widget_creandolo`
    // instead of assuming it is there.
    if (caja && !cajas_con_widget())
        return new Panel_t(nombre, disposicion, Panel_t::SinWidget{});
    return new Panel_t(nombre, disposicion);
}

Panel_t* panel_crea_vacio()
{
    return new Panel_t(nullptr, nullptr);
}

Componente_t* panel_getComp(Panel_t* panel)
{
    return panel;
}

Panel_t* panel_getPanel(Componente_t* comp)
{
    // Null when the component is not a panel, and also when it is null itself, so callers can use
    // this as a test.
    return dynamic_cast<Panel_t*>(comp);
}

Disposicion_t* dispcaja_creaCajaVertical()
{
    // The object returned here, as by the other creators below, is meant for one panel: the
    // constructor that receives it copies and deletes it.
    return new Disposicion_t{TipoDisposicion::caja_vertical};
}

Disposicion_t* dispcaja_creaCajaHorizontal()
{
    return new Disposicion_t{TipoDisposicion::caja_horizontal};
}

Disposicion_t* dispcaja_creaGrid(uint32_t filas, uint32_t columnas)
{
    return new Disposicion_t{TipoDisposicion::grid, filas, columnas, false};
}

Disposicion_t* dispcaja_creaGridColumnasIguales(uint32_t filas, uint32_t columnas)
{
    return new Disposicion_t{TipoDisposicion::grid, filas, columnas, true};
}

Disposicion_t* dispborde_creaDisposicionEnBordes()
{
    return new Disposicion_t{TipoDisposicion::bordes};
}

Disposicion_t* dispcapa_creaDisposicionEnCapas()
{
    return new Disposicion_t{TipoDisposicion::capas};
}

Disposicion_t* dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible()
{
    // The fifth value is what sets this apart from the plain layers above; rows, columns and equal
    // widths keep their neutral values.
    return new Disposicion_t{TipoDisposicion::capas, 0, 0, false, true};
}

Disposicion_t* dispporc_creaCajaVertical()
{
    return new Disposicion_t{TipoDisposicion::prop_vertical};
}

Disposicion_t* dispporc_creaCajaHorizontal()
{
    return new Disposicion_t{TipoDisposicion::prop_horizontal};
}

// Children.

void panel_anade(Panel_t* panel, Componente_t* comp)
{
    if (panel == nullptr || comp == nullptr) {
        error_interno(panel == nullptr ? "(panel) != NULL" : "(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    vk_adopta(panel, comp);
    // A layer that comes while its dialog runs is shown as a layer shown by
    // code would be.
    if (panel->disposicion == nullptr || panel->disposicion->tipo().tipo != TipoDisposicion::capas)
        return;
    // A panel that lies in no dialog yet, or in one still being built, stops here: the shown event
    // and the new layout pass are for dialogs already running.
    Dialogo_t* d = vk_dialogo_de(panel);
    if (d == nullptr || d->construyendo)
        return;
    // The event is sent just when the component can really be seen; a layer added hidden stays
    // silent.
    if (vk_visible_efectivo(comp))
        vk_lanza_en_arbol(comp, vk_evento::mostrado, false, true);
    vk_pide_redisposicion(panel);
}

void panel_anadePanel(Panel_t* panel, Panel_t* hijo)
{
    panel_anade(panel, hijo);
}

namespace {

// Adds with a placement of its own instead of the layout's order.
void adopta_en(Panel_t* panel, Componente_t* comp, const std::function<void(VkLayout*)>& coloca)
{
    if (panel == nullptr || comp == nullptr || panel->disposicion == nullptr) {
        error_interno(panel == nullptr ? "(panel) != NULL" : "(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Taken out of its former parent first, or it would stand in two lists of children and both
    // parents would act on it.
    if (comp->padre != nullptr)
        vk_desprende(comp);
    comp->padre = panel;
    // Entered as a child by hand and then placed by the caller's function. The ordinary way
    // through `panel_anade` would leave the place to the layout's order.
    panel->hijos.push_back(comp);
    coloca(panel->disposicion);
    // Between two widgets Qt itself passes a disabled parent's state down. When either side has no
    // widget that chain is broken, so the state is applied by hand.
    if (panel->sin_widget || comp->sin_widget)
        vk_aplica_activo(comp);
    vk_aplica_visible(comp);
}

} // namespace

void panel_anadeEnGrid(Panel_t* panel, uint32_t fila, uint32_t columna, Componente_t* comp)
{
    adopta_en(panel, comp, [&](VkLayout* l) {
        l->anade(comp, {static_cast<int>(fila), static_cast<int>(columna), 1, 1});
    });
}

void panel_setEnGrid(Panel_t* panel, uint32_t fila, uint32_t columna, Panel_t* hijo)
{
    panel_anadeEnGrid(panel, fila, columna, hijo);
}

void panel_anadeEnBorde(Panel_t* panel, Componente_t* comp, uint32_t area)
{
    // The codes are unsigned and west is the highest, so this one comparison covers the whole
    // range. A component refused here is not adopted and remains the caller's.
    if (area > vk_borde::oeste) {
        error_interno("area <= DISP_BORDE_OESTE", modulo, __LINE__, 0);
        return;
    }
    adopta_en(panel, comp, [&](VkLayout* l) { l->anade_en_borde(comp, area); });
}

void panel_setEnBorde(Panel_t* panel, Panel_t* hijo, uint32_t area)
{
    panel_anadeEnBorde(panel, hijo, area);
}

void panel_setEnProp(Panel_t* panel, Panel_t* hijo, double proporcion)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    // A null panel has been reported by the helper, while a null child is passed over in silence.
    if (l == nullptr || hijo == nullptr)
        return;
    // The first child's share decides the split.
    if (panel->hijos.empty())
        l->proporcion = proporcion;
    // Adding comes after the test above because it makes the list of children non-empty. With
    // shares 0.3 and then 0.7, the first call stores 0.3 and the second leaves it alone.
    panel_anade(panel, hijo);
}

void panel_anadePanelMovilEx(Panel_t* panel, uint32_t, uint32_t, uint32_t, uint32_t)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    // Anything but a vertical proportional box counts as side by side, and the divider then moves
    // along x.
    const bool vertical = l->tipo().tipo == TipoDisposicion::prop_vertical;
    auto* divisor = new Componente_t("divisor", new VkDivisor(panel, vertical));
    divisor->padre = panel;
    // The divider is a child like the others and counts in `hijos`. It is entered directly because
    // `anade_divisor` gives it its place, not the order of adding.
    panel->hijos.push_back(divisor);
    l->anade_divisor(divisor);
    vk_aplica_visible(divisor);
}

void panel_anadePanelMovil(Panel_t* panel)
{
    panel_anadePanelMovilEx(panel, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0);
}

void panel_anadePanelMovil_externo(Panel_t* panel, Panel_t* externo)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    if (externo == nullptr) {
        error_interno("(externo) != NULL", modulo, __LINE__, 0);
        return;
    }
    const bool vertical = l->tipo().tipo == TipoDisposicion::prop_vertical;
    if (!vertical && l->tipo().tipo != TipoDisposicion::prop_horizontal) {
        error_interno("a movable divider goes in a proportional box", modulo, __LINE__, 0);
        // The panel was handed over by the caller, so it is destroyed on refusal. `comp_destruye`
        // takes the address of a component pointer, hence the local one.
        Componente_t* c = externo;
        comp_destruye(&c);
        return;
    }
    if (externo->padre != nullptr)
        vk_desprende(externo);
    // A box may have no widget yet, but the event filter and the cursor need one, so it is created
    // here.
    QWidget* w = vk_widget_creandolo(externo);
    w->installEventFilter(new FiltroDivisorExterno(w, panel, vertical));
    w->setCursor(vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
    // Its own controls keep the pointer people expect over a control.
    for (QWidget* control : w->findChildren<QWidget*>())
        control->setCursor(Qt::ArrowCursor);
    externo->padre = panel;
    panel->hijos.push_back(externo);
    l->anade_divisor(externo);
    vk_aplica_visible(externo);
}

void panel_anadePanelMovilEnBorde(Panel_t* panel, uint32_t area)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    if (l->tipo().tipo != TipoDisposicion::bordes || (area != vk_borde::oeste && area != vk_borde::este)) {
        error_interno("a divider goes beside the west or east area of a border layout", modulo, __LINE__, 0);
        return;
    }
    // False for vertical: west and east areas change in width, so the divider moves along x.
    auto* divisor = new Componente_t("divisor", new VkDivisor(panel, false));
    divisor->padre = panel;
    panel->hijos.push_back(divisor);
    l->anade_divisor_borde(divisor, area);
    vk_aplica_visible(divisor);
}

void panel_setGrabablePanelMovil(Panel_t* panel)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    // The mark lives on the widget, where `guarda_divisor` looks for it, so a box without a widget
    // is given one here.
    vk_widget_creandolo(panel)->setProperty("vk_divisor_grabable", true);
    // A stored share replaces the current one, held between 0 and 1; with none stored the share
    // stays. Call this after the first `panel_setEnProp`, because that call would write its own
    // share over the restored one.
    const QVariant guardado = ajustes()->value(clave_divisor(panel));
    if (guardado.isValid())
        l->proporcion = std::clamp(guardado.toDouble(), 0.0, 1.0);
}

double panel_getPorcentajePanelMovil(Panel_t* panel)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    return l != nullptr ? l->proporcion : 0.0;
}

void panel_cambiaPorcentajePanelMovil(Panel_t* panel, double proporcion)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    // Values out of range are brought to the nearest end: 1.4 becomes 1.0 and -0.2 becomes 0.0.
    // The value is then saved, if the panel was marked for it.
    l->proporcion = std::clamp(proporcion, 0.0, 1.0);
    invalida(panel);
    guarda_divisor(panel);
}

void dispcapa_muestraCapa(Panel_t* panel, uint32_t capa)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    l->capa_visible = capa;
    // Shows one child and hides the rest: with three layers and `capa` 1, they get hidden, shown,
    // hidden. An index past the last layer is not reported and hides them all.
    for (size_t i = 0; i < panel->hijos.size(); ++i)
        comp_setVisible(panel->hijos[i], i == capa ? CIERTO : FALSO);
    invalida(panel);
}

void dispcapa_muestraCapa_and_resize(Panel_t* panel, uint32_t capa)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    // Set before the layer changes, so that the sizes worked out afterwards already follow the
    // visible layer. The flag stays on for later calls of the plain `dispcapa_muestraCapa` too.
    l->tamano_de_capa_visible = true;
    dispcapa_muestraCapa(panel, capa);
    vk_pide_redisposicion(panel);
}

uint32_t dispcapa_numeroDeCapas(Panel_t* panel)
{
    // Counts the children directly; a null panel has none and is not reported.
    return panel != nullptr ? static_cast<uint32_t>(panel->hijos.size()) : 0;
}

// Alignment and spacing.

void panel_alinear(Panel_t* panel, uint32_t codigo)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return;
    // The code itself tells the axis, and a call touches just that one. Aligning to the right and
    // then to the bottom therefore keeps both settings. The axis also loses its `pegado` flag.
    switch (codigo) {
    case vk_alinea::izquierda:
    case vk_alinea::derecha:
    case vk_alinea::centro_horizontal:
    case vk_alinea::expandido_horizontal:
        l->codigo_horizontal = codigo;
        l->pegado_horizontal = false;
        break;
    case vk_alinea::arriba:
    case vk_alinea::abajo:
    case vk_alinea::centro_vertical:
    case vk_alinea::expandido_vertical:
        l->codigo_vertical = codigo;
        l->pegado_vertical = false;
        break;
    // An unknown code is reported and leaves the layout as it was, without asking for new sizes.
    default: error_interno_default_error(0, 0, modulo, __LINE__, 0); return;
    }
    invalida(panel);
}

void panel_alinearPegado(Panel_t* panel, uint32_t codigo)
{
    // Has to come first, since `panel_alinear` clears the very flag that is set below. It also
    // reports a null panel, so the test after it just leaves.
    panel_alinear(panel, codigo);
    if (panel == nullptr || panel->disposicion == nullptr)
        return;
    // The four horizontal codes are named one by one and the rest up to `expandido_horizontal`
    // count as vertical. This relies on no vertical code being greater than that one; a new code
    // has to respect it.
    if (codigo == vk_alinea::izquierda || codigo == vk_alinea::derecha || codigo == vk_alinea::centro_horizontal ||
        codigo == vk_alinea::expandido_horizontal)
        panel->disposicion->pegado_horizontal = true;
    else if (codigo <= vk_alinea::expandido_horizontal)
        panel->disposicion->pegado_vertical = true;
}

void panel_alinear_ex(Panel_t* panel, uint32_t codigo, qzbool pegado, uint16_t antes, uint16_t despues)
{
    if (pegado == CIERTO)
        panel_alinearPegado(panel, codigo);
    else
        panel_alinear(panel, codigo);
    VkLayout* l = panel != nullptr ? panel->disposicion : nullptr;
    // An unknown code has been reported by the call above, and the margins must not change for it.
    if (l == nullptr || codigo > vk_alinea::expandido_horizontal)
        return;
    // The two margins follow the axis of the code. With 4 and 8, a horizontal code sets left 4 and
    // right 8, and a vertical one sets top 4 and bottom 8.
    const bool horizontal = codigo == vk_alinea::izquierda || codigo == vk_alinea::derecha ||
                            codigo == vk_alinea::centro_horizontal || codigo == vk_alinea::expandido_horizontal;
    (horizontal ? l->margen_izquierda : l->margen_arriba) = antes;
    (horizontal ? l->margen_derecha : l->margen_abajo) = despues;
    invalida(panel);
}

void panel_ancho_panel_no_cuenta(Panel_t* panel)
{
    if (layout_o_error(panel, __LINE__) == nullptr)
        return;
    panel->ancho_no_cuenta = true;
    invalida(panel);
    // The parent's layout is the one that counts this panel's width, so its stored sizes have to
    // go as well.
    if (panel->padre != nullptr && panel->padre->disposicion != nullptr)
        panel->padre->disposicion->invalidate();
}

void panel_setMargen(Panel_t* panel, uint16_t izquierda, uint16_t derecha)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->margen_izquierda = izquierda;
        l->margen_derecha = derecha;
        invalida(panel);
    }
}

void panel_setMargenVertical(Panel_t* panel, uint16_t arriba, uint16_t abajo)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->margen_arriba = arriba;
        l->margen_abajo = abajo;
        invalida(panel);
    }
}

void panel_setMarco(Panel_t* panel, uint16_t marco)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->marco = marco;
        invalida(panel);
    }
}

void panel_set_margen_entre_celdas(Panel_t* panel, uint16_t margen)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->margen_celdas = margen;
        invalida(panel);
    }
}

void panel_setSeparacionFila(Panel_t* panel, uint32_t fila, uint16_t antes, uint16_t despues)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        // Replaces an earlier pair for the same row; the two gaps are not added to what was there.
        l->separacion_fila[static_cast<int>(fila)] = {antes, despues};
        invalida(panel);
    }
}

void panel_setSeparacionColumna(Panel_t* panel, uint32_t columna, uint16_t antes, uint16_t despues)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->separacion_columna[static_cast<int>(columna)] = {antes, despues};
        invalida(panel);
    }
}

void panel_setColumnaDeTamanoFijo(Panel_t* panel, uint32_t columna)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        l->columnas_fijas.insert(static_cast<int>(columna));
        invalida(panel);
    }
}

void panel_estableceDimensiones(Panel_t* panel, uint32_t ancho, uint32_t alto)
{
    if (VkLayout* l = layout_o_error(panel, __LINE__)) {
        // `VK_NINGUNO` means no fixed size and is stored as -1. Each dimension is treated alone,
        // so a panel can have a fixed width and a free height.
        l->ancho_fijo = ancho == VK_NINGUNO ? -1 : static_cast<int>(ancho);
        l->alto_fijo = alto == VK_NINGUNO ? -1 : static_cast<int>(alto);
        invalida(panel);
    }
}

void panel_setBorde(Panel_t* panel, qzbool borde)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    comp_setTipoBorde(panel, borde == CIERTO ? vk_tipo_borde::linea : vk_tipo_borde::ninguno);
}

void panel_setBordeHundido(Panel_t* panel)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    comp_setTipoBorde(panel, vk_tipo_borde::hundido);
}

void panel_setSinMargenExteriorDialogo(Panel_t* panel)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    panel->sin_margen_exterior = true;
}

qzbool panel_esRedimensionable(Panel_t* panel)
{
    // Either the panel was made to grow, as `panel_crea_dinamico_redimensionable` does, or its
    // layout says that it grows. Null gives FALSO.
    return panel != nullptr && (panel->crece || (panel->disposicion != nullptr && panel->disposicion->crece())) ? CIERTO
                                                                                                                : FALSO;
}

void panel_setVisible(Panel_t* panel, qzbool visible)
{
    comp_setVisible(panel, visible);
}

qzbool panel_esVisible(Panel_t* panel)
{
    return panel != nullptr && vk_visible_efectivo(panel) ? CIERTO : FALSO;
}

void panel_set_visible_and_resize(Panel_t* panel, qzbool visible)
{
    comp_set_visible_and_resize(panel, visible);
}

void panel_setActivo(Panel_t* panel, qzbool activo)
{
    comp_setActivo(panel, activo);
}

qzbool panel_esta_creado(Panel_t* panel)
{
    Dialogo_t* d = vk_dialogo_de(panel);
    // Created means lying in a dialog whose construction is over; a panel outside a dialog does
    // not count.
    return d != nullptr && !d->construyendo ? CIERTO : FALSO;
}

Dialogo_t* panel_getDialogoPadre(Panel_t* panel)
{
    return vk_dialogo_de(panel);
}

void panel_setTexto_u(Panel_t* panel, const WCHAR* texto)
{
    comp_setTexto_u(panel, texto);
}

void panel_setTexto(Panel_t* panel, const char* texto)
{
    comp_setTexto(panel, texto);
}

void panel_setIcono(Panel_t* panel, Imagen_t* imagen)
{
    comp_setIcono(panel, imagen);
}

qzbool panel_esAlineable(Panel_t* panel)
{
    if (panel == nullptr || panel->disposicion == nullptr)
        return FALSO;
    // These kinds of layout place their children by area, layer or share, and so are not
    // alignable; boxes and grids are.
    switch (panel->disposicion->tipo().tipo) {
    case TipoDisposicion::bordes:
    case TipoDisposicion::capas:
    case TipoDisposicion::prop_vertical:
    case TipoDisposicion::prop_horizontal: return FALSO;
    default: return CIERTO;
    }
}

void panel_set_fondo_con_gradiente_de_toolbar(Panel_t* panel)
{
    QWidget* w = vk_widget_creandolo(panel);
    if (w == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The theme is read once, at this call. Changing to dark or light later does not repaint the
    // gradient; the function has to be called again.
    const bool oscuro = pnpaleta_get_dark_mode() == CIERTO;
    QLinearGradient degradado(0, 0, 0, 1);
    // Makes the coordinates fractions of the painted object, so the line from (0, 0) to (0, 1)
    // runs from top to bottom whatever the panel's height.
    degradado.setCoordinateMode(QGradient::ObjectMode);
    degradado.setColorAt(0, oscuro ? QColor(0x3A, 0x41, 0x49) : QColor(0xFB, 0xFC, 0xFD));
    degradado.setColorAt(1, oscuro ? QColor(0x2A, 0x30, 0x36) : QColor(0xE3, 0xE8, 0xEE));
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, QBrush(degradado));
    w->setPalette(p);
    // Without this the widget would not paint the brush just put in its palette.
    w->setAutoFillBackground(true);
}

// Dynamic panels.

namespace {

// A dynamic panel that keeps the contents it replaced until it dies.
constexpr const char* propiedad_conserva_viejos = "vk_conserva_contenido_viejo";
constexpr const char* tipo_contenido_viejo = "Componente_t *";

void destruye_contenido_viejo(void** dato)
{
    // Called with the address of the stored pointer when the data attached to the dynamic panel is
    // released. The slot is cleared afterwards, so a second call would find nothing to destroy.
    auto* viejo = static_cast<Componente_t*>(*dato);
    if (viejo != nullptr)
        comp_destruye(&viejo);
    *dato = nullptr;
}

// Whether the old contents are closed before the new ones are added, or after.
enum class Cierre { antes, despues };

void cambia_contenido(Panel_t* dinamico, Panel_t* nuevo, bool aceptando, Cierre cierre)
{
    if (dinamico == nullptr || !dinamico->es_dinamico) {
        error_interno("panel_es_dinamico(dinamico)", modulo, __LINE__, 0);
        return;
    }
    // The widget is used without a test because `panel_crea_dinamico` makes its panels with one
    // from the start.
    const bool conserva = vk_widget_si_tiene(dinamico)->property(propiedad_conserva_viejos).toBool();
    // A copy, because closing the old contents changes the list of children during the loop. It
    // also keeps the new panel out of the loop when closing comes last.
    const std::vector<Componente_t*> viejos = dinamico->hijos;
    const auto cierra_viejos = [&] {
        for (Componente_t* viejo : viejos) {
            if (aceptando)
                vk_acepta_arbol(viejo, true, true);
            if (conserva) {
                // Out of the layout, the accept road and the visible-edit
                // test, but alive until the dynamic panel dies.
                vk_desprende(viejo);
                viejo->desconectado = true;
                // Handed to the dynamic panel as data, with the function that destroys it, so kept
                // contents pile up with each change and go when the panel does.
                comp_destruyeDato(dinamico, tipo_contenido_viejo, viejo, &destruye_contenido_viejo);
                continue;
            }
            Componente_t* c = viejo;
            comp_destruye(&c);
        }
    };
    if (cierre == Cierre::antes)
        cierra_viejos();
    // A null `nuevo` is allowed and leaves the panel empty once the old contents are closed.
    if (nuevo != nullptr) {
        panel_anade(dinamico, nuevo);
        Dialogo_t* d = vk_dialogo_de(dinamico);
        if (d != nullptr && !d->construyendo && vk_visible_efectivo(dinamico))
            vk_lanza_en_arbol(nuevo, vk_evento::mostrado, false, true);
    }
    // On this road old and new contents are children together for a moment, and the old ones are
    // closed after the new ones have been added and shown.
    if (cierre == Cierre::despues)
        cierra_viejos();
    vk_pide_redisposicion(dinamico);
}

} // namespace

Panel_t* panel_crea_dinamico(const char* nombre)
{
    auto* p = new Panel_t(nombre, nullptr);
    p->es_dinamico = true;
    return p;
}

Panel_t* panel_crea_dinamico_redimensionable(const char* nombre)
{
    Panel_t* p = panel_crea_dinamico(nombre);
    // Makes `panel_esRedimensionable` answer yes whatever the layout says;
    // `panel_anadePanelDinamico` refuses such a panel.
    p->crece = true;
    return p;
}

Panel_t* panel_crea_dinamico_sin_cerrar_hijos(const char* nombre)
{
    Panel_t* p = panel_crea_dinamico(nombre);
    // Read again by `cambia_contenido` at each change, so it takes effect from the first one on.
    vk_widget_si_tiene(p)->setProperty(propiedad_conserva_viejos, true);
    return p;
}

void panel_cambia_panel_dinamico(Panel_t* dinamico, Panel_t* nuevo)
{
    cambia_contenido(dinamico, nuevo, false, Cierre::antes);
}

void panel_cambia_panel_dinamico_aceptando_datos(Panel_t* dinamico, Panel_t* nuevo)
{
    // The old contents are accepted without being validated first, unlike in `dispcapa_cerrar`. A
    // caller that needs them checked has to do so before this call.
    cambia_contenido(dinamico, nuevo, true, Cierre::antes);
}

void panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(Panel_t* dinamico, Panel_t* nuevo)
{
    cambia_contenido(dinamico, nuevo, false, Cierre::despues);
}

// Remembered fold states, in the toolkit's settings file.

namespace {

QString clave_visibilidad(const char* clave)
{
    return QStringLiteral("visibilidad_paneles/") + QString::fromUtf8(clave);
}

} // namespace

qzbool toolkit_dameConfiguracionVisiblidadPanel(const char* clave, qzbool* visible)
{
    if (clave == nullptr || visible == nullptr) {
        error_interno(clave == nullptr ? "(clave) != NULL" : "(visible) != NULL", modulo, __LINE__, 0);
        return FALSO;
    }
    // The result tells whether a state was stored, not what it was. With none stored `*visible` is
    // left untouched, so the caller can put its default there beforehand.
    const QVariant guardado = ajustes()->value(clave_visibilidad(clave));
    if (!guardado.isValid())
        return FALSO;
    *visible = guardado.toBool() ? CIERTO : FALSO;
    return CIERTO;
}

void toolkit_anotaConfiguracionVisiblidadPanel(const char* clave, qzbool visible)
{
    if (clave == nullptr) {
        error_interno("(clave) != NULL", modulo, __LINE__, 0);
        return;
    }
    ajustes()->setValue(clave_visibilidad(clave), visible == CIERTO);
}

// Closing layers and adding them at run time.

qzbool dispcapa_cerrar(Panel_t* panel, uint32_t capa, qzbool aceptar)
{
    VkLayout* l = layout_o_error(panel, __LINE__);
    if (l == nullptr)
        return FALSO;
    if (capa >= panel->hijos.size()) {
        error_interno("capa < dispcapa_numeroDeCapas(panel)", modulo, __LINE__, 0);
        return FALSO;
    }
    Componente_t* viejo = panel->hijos[capa];
    // Accepting is done in two steps. If validation fails the layer stays open, nothing is
    // accepted and the result is FALSO. Closing without accepting skips both.
    if (aceptar == CIERTO) {
        if (!vk_valida_arbol(viejo, true))
            return FALSO;
        vk_acepta_arbol(viejo, true, true);
    }
    // Remembered before the layer goes, as an index into the old order of layers.
    const uint32_t mostrada = l->capa_visible;
    comp_destruye(&viejo);
    // The layer that takes the closed one's place, or the one shown after it,
    // is shown.
    const uint32_t nueva = mostrada > capa ? mostrada - 1 : mostrada;
    // Layers after the closed one have moved down by one. With layer 2 shown, closing layer 0
    // shows 1, which is the same layer as before. With 1 shown, closing 1 shows the layer that
    // followed it, and closing 2 changes nothing.
    dispcapa_muestraCapa(panel, nueva);
    vk_pide_redisposicion(panel);
    return CIERTO;
}

void dispcapa_cerrarSinAceptar(Panel_t* panel, uint32_t capa)
{
    dispcapa_cerrar(panel, capa, FALSO);
}

qzbool panel_anadePanelDinamico(Panel_t* capas, Panel_t** panel)
{
    if (layout_o_error(capas, __LINE__) == nullptr)
        return FALSO;
    if (panel == nullptr || *panel == nullptr) {
        error_interno("(panel) != NULL", modulo, __LINE__, 0);
        return FALSO;
    }
    // A panel that can grow is refused without a report. `*panel` is still set then, and the panel
    // remains the caller's.
    if (panel_esRedimensionable(*panel) == CIERTO)
        return FALSO;
    // Clearing the caller's pointer marks that the panel now belongs to `capas`.
    Panel_t* nuevo = *panel;
    *panel = nullptr;
    // Adding a layer to an open dialog shows it.
    panel_anadePanel(capas, nuevo);
    vk_pide_redisposicion(capas);
    return CIERTO;
}

namespace {

void pon_titulo_marco(Panel_t* panel, const QString& titulo, uint16_t grosor, int linea)
{
    if (panel == nullptr) {
        error_interno("(panel) != NULL", modulo, linea, 0);
        return;
    }
    // The cast is not checked. It holds for panels that make their own widget, from the start or
    // through `materializa`; a panel built on a frame given from outside must have a
    // `VkPanelWidget` as that frame.
    auto* w = static_cast<VkPanelWidget*>(vk_widget_creandolo(panel));
    // An empty title removes the one drawn and puts the plain group border in its place.
    if (titulo.isEmpty()) {
        w->set_titulo_marco(QString());
        comp_setTipoBorde(panel, vk_tipo_borde::grupo);
    } else {
        w->set_titulo_marco(titulo);
    }
    // The layout works with its own copy of the title's sizes, so they are passed on here. With an
    // empty title both are 0 and the room above the contents disappears.
    if (VkLayout* l = layout_o_error(panel, linea)) {
        l->alto_titulo = w->alto_titulo();
        l->ancho_titulo = w->ancho_titulo();
    }
    // Kept last because it also drops the layout's old sizes, which makes the title's height and
    // width count.
    panel_setMarco(panel, grosor);
}

} // namespace

void panel_setTituloMarco(Panel_t* panel, const char* titulo, uint16_t grosor)
{
    // A null title is treated like an empty one.
    pon_titulo_marco(panel, QString::fromUtf8(titulo != nullptr ? titulo : ""), grosor, __LINE__);
}

void panel_setTituloMarco_u(Panel_t* panel, const WCHAR* titulo, uint16_t grosor)
{
    pon_titulo_marco(panel, vk_qstring(titulo), grosor, __LINE__);
}
