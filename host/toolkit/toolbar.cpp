// Toolbars: built from a menu tree and following it, or of buttons added
// one by one.
#include "host/toolkit/arbmenu_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/toolbar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr const char* modulo = "velkit toolbars";
// The usual side of an icon in pixels. VkToolbar also compares against it to know whether new
// buttons need another icon size.
constexpr int lado_icono = 16;

// A button that mirrors one menu entry. It keeps no state of its own: actualiza copies everything
// from the entry, and a click runs the entry. The entry belongs to the menu, so the toolbar clears
// nodo before it discards the button.
class VkBotonMenu : public Componente_t
{
public:
    VkBotonMenu(ArbolMenu_t* nodo_menu, bool con_textos, bool plano, bool tooltip_compuesto)
        : Componente_t(nodo_menu->nombre.c_str(), new QToolButton), nodo(nodo_menu), con_textos_(con_textos),
          tooltip_compuesto_(tooltip_compuesto)
    {
        nombre = nodo_menu->nombre;
        boton()->setAutoRaise(plano);
        // Without focus, a click on the toolbar leaves the keyboard in the control the user was
        // working in.
        boton()->setFocusPolicy(Qt::NoFocus);
        // The button is also the context of the connection, so the connection ends with the
        // widget. The test of nodo covers a button that has been cut off from its entry and not
        // yet destroyed.
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] {
            if (nodo != nullptr)
                vk_arbmenu_ejecuta(nodo, this);
        });
        actualiza();
    }
    // The constructor puts a QToolButton in place, which is what the unchecked cast relies on.
    QToolButton* boton() const { return static_cast<QToolButton*>(vk_widget_si_tiene(this)); }
    QString texto() const override { return boton()->text(); }
    // Goes through the widget's click so that a press from code follows the same path as one from
    // the user; a disabled button ignores both.
    void pulsa() override { boton()->click(); }
    bool marcado() const override { return boton()->isChecked(); }

    // Brings the whole button in line with its entry. It can be repeated at will and needs a live
    // nodo, so it must not be called once the button has been cut off.
    void actualiza()
    {
        const QString t = vk_qstring(nodo->texto);
        const QString tip = vk_qstring(nodo->tooltip);
        boton()->setText(t);
        const QPixmap p = vk_imagen_pixmap(nodo->icono, lado);
        boton()->setIcon(QIcon(p));
        boton()->setIconSize(lado > 0 ? QSize(lado, lado) : p.size());
        // A button with no picture shows its text even in a toolbar without texts, as it would
        // otherwise be blank.
        boton()->setToolButtonStyle(p.isNull()    ? Qt::ToolButtonTextOnly
                                    : con_textos_ ? Qt::ToolButtonTextBesideIcon
                                                  : Qt::ToolButtonIconOnly);
        // With text "Abrir" and tooltip "Abre un fichero", the compound form shows both, one below
        // the other, and the simple form just the tooltip. When one of the two is empty, or both
        // are equal, a single line is left.
        QString compuesto = tooltip_compuesto_ || tip.isEmpty() ? t : tip;
        if (tooltip_compuesto_ && !tip.isEmpty() && tip != t)
            compuesto = t.isEmpty() ? tip : t + QLatin1Char('\n') + tip;
        boton()->setToolTip(compuesto);
        // A second copy in the platform's own character width, kept in step with the one the
        // widget shows.
        tooltip_u16 = compuesto.toStdU16String();
        boton()->setWhatsThis(vk_qstring(nodo->ayuda));
        // This has to come before setChecked, which Qt ignores on a button that is not checkable.
        boton()->setCheckable(nodo->conmutable);
        boton()->setChecked(nodo->pulsado);
        comp_setActivo(this, nodo->activo ? CIERTO : FALSO);
    }

    ArbolMenu_t* nodo;
    /// The side of the icon shown, in pixels; 0 shows it at its own size.
    int lado = lado_icono;

private:
    bool con_textos_;
    bool tooltip_compuesto_;
};

// A toolbar that follows a menu: it registers as the menu's observer, and at each notice
// sigue_menu either refreshes the buttons or makes them anew. The menu is normally borrowed;
// menu_propio marks the case in which it is destroyed with the toolbar.
class VkToolbar : public Componente_t
{
public:
    VkToolbar(ArbolMenu_t* menu_prestado, bool con_textos, bool plano, bool tooltip_compuesto)
        : Componente_t("toolbar", new QWidget), menu(menu_prestado), con_textos_(con_textos), plano_(plano),
          tooltip_compuesto_(tooltip_compuesto)
    {
        auto* capa = new QHBoxLayout(vk_widget_si_tiene(this));
        capa->setContentsMargins(1, 1, 1, 1);
        capa->setSpacing(1);
        // A false value says that the menu is going away. The pointer is dropped first, so
        // sigue_menu finds no entries and removes the buttons that pointed into it.
        vk_arbmenu_observa(menu, this, [this](bool sigue) {
            if (!sigue)
                menu = nullptr;
            sigue_menu();
        });
        // The first set of buttons is made here, with the default face and icon sizes. Creators
        // that want others must set the fields afterwards and also adjust the buttons that already
        // exist.
        sigue_menu();
    }
    ~VkToolbar() override
    {
        // The toolbar stops observing before it destroys a menu of its own; otherwise that
        // destruction could call back into an object that is half gone.
        vk_arbmenu_olvida(menu, this);
        if (menu_propio && menu != nullptr)
            arbmenu_destruye(&menu);
    }
    VkToolbar(const VkToolbar&) = delete;
    VkToolbar& operator=(const VkToolbar&) = delete;

    void hijo_anadido(Componente_t* hijo) override
    {
        // Adds the child's widget at the end of the row, creating it if need be, so the order of
        // adoption is the order on screen.
        static_cast<QHBoxLayout*>(vk_widget_si_tiene(this)->layout())->addWidget(vk_widget_creandolo(hijo));
    }

    ArbolMenu_t* menu;
    /// The toolbar made the menu itself and destroys it.
    bool menu_propio = false;
    /// The smallest side of each button's face, in pixels (0: the style's).
    int cara = 0;
    /// The side of the buttons' icons (0: each icon's own size).
    int lado_iconos = lado_icono;

private:
    // Same entries: each button takes its entry's state; otherwise the
    // buttons are made again.
    void sigue_menu()
    {
        // Entries are compared by identity and order. A changed text, icon or state therefore
        // keeps the buttons, while an entry added, removed or moved makes all of them anew.
        std::vector<ArbolMenu_t*> actuales;
        // This cast, like the others over hijos, relies on the children being the buttons that
        // this method makes.
        for (Componente_t* h : hijos)
            actuales.push_back(static_cast<VkBotonMenu*>(h)->nodo);
        const std::vector<ArbolMenu_t*> nuevos = menu != nullptr ? menu->opciones : std::vector<ArbolMenu_t*>{};
        const int lado_ribbon = menu != nullptr ? menu->lado_ribbon : 0;
        // The ribbon side is part of the comparison because it changes the look and minimum size
        // given to a button when it is made, which actualiza does not touch.
        if (actuales == nuevos && lado_ribbon == lado_ribbon_) {
            for (Componente_t* h : hijos)
                static_cast<VkBotonMenu*>(h)->actualiza();
            return;
        }
        // The loop runs over a copy because destroying a child changes the toolbar's own list.
        for (Componente_t* h : std::vector<Componente_t*>(hijos)) {
            // The entry may already be gone, so the button is cut off from it before anything else
            // happens to it.
            static_cast<VkBotonMenu*>(h)->nodo = nullptr;
            // comp_destruye takes the address of a pointer, so it is given a local one.
            Componente_t* c = h;
            comp_destruye(&c);
        }
        // The menu's ribbon look, when it has one, wins over the toolbar's.
        lado_ribbon_ = lado_ribbon;
        const bool ribbon = lado_ribbon > 0;
        // The larger of the two sides is used: a toolbar face of 32 with a menu side of 22 gives
        // 32. If both are 0, the style decides.
        const int lado = std::max(cara, lado_ribbon);
        for (ArbolMenu_t* n : nuevos) {
            auto* b = new VkBotonMenu(n, con_textos_ || ribbon, plano_ || ribbon, tooltip_compuesto_);
            // The button's constructor has already loaded the icon at the default side, so another
            // side needs a second pass.
            if (lado_iconos != lado_icono) {
                b->lado = lado_iconos;
                b->actualiza();
            }
            if (lado > 0)
                b->boton()->setMinimumSize(lado, lado);
            vk_adopta(this, b);
        }
        // The new buttons may need a different width. While the toolbar is not yet in a laid-out
        // panel there is nothing to arrange again.
        if (padre != nullptr && padre->disposicion != nullptr)
            vk_pide_redisposicion(this);
    }

    bool con_textos_;
    bool plano_;
    bool tooltip_compuesto_;
    // The ribbon side the present buttons were made with, kept to notice when the menu's changes.
    int lado_ribbon_ = 0;
};

// A button of a toolbar of buttons; it takes its look from the toolbar it
// joins.
class VkBotonBarra : public Componente_t
{
public:
    VkBotonBarra(const char* nombre_boton, const QString& texto, const QString& tooltip)
        : Componente_t(nombre_boton, new QToolButton)
    {
        boton()->setText(texto);
        boton()->setFocusPolicy(Qt::NoFocus);
        // Called once the text is in place, because an empty tooltip falls back on it.
        set_tooltip(tooltip);
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] { vk_lanza(this, TipoReceptor::accion); });
    }
    QToolButton* boton() const { return static_cast<QToolButton*>(vk_widget_si_tiene(this)); }
    void set_texto(const QString& texto) override
    {
        boton()->setText(texto);
        // Whether the text is empty takes part in the choice of style, so that choice is made
        // again after a change.
        aplica_estilo();
    }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
    // Shows the icon held by the component at the usual side and chooses the style again, since
    // gaining or losing a picture changes which parts can be seen.
    void muestra_icono() override
    {
        const QPixmap p = vk_imagen_pixmap(icono, lado_icono);
        boton()->setIcon(QIcon(p));
        boton()->setIconSize(QSize(lado_icono, lado_icono));
        aplica_estilo();
    }
    void set_tooltip(const QString& tooltip)
    {
        // Without a tooltip of its own a button that shows no text says it there.
        const QString t = tooltip.isEmpty() ? boton()->text() : tooltip;
        boton()->setToolTip(t);
        tooltip_u16 = t.toStdU16String();
    }
    // Chooses what is shown from three facts: picture, text and con_textos. Without a picture it
    // is the text; with one, the text joins it only if the toolbar shows texts and there is some.
    // It has to be run again whenever one of the three changes.
    void aplica_estilo()
    {
        const bool con_icono = !boton()->icon().isNull();
        boton()->setToolButtonStyle(!con_icono                                 ? Qt::ToolButtonTextOnly
                                    : con_textos && !boton()->text().isEmpty() ? Qt::ToolButtonTextBesideIcon
                                                                               : Qt::ToolButtonIconOnly);
    }
    // Set by toolbar_anadeBoton from the toolbar's own setting; until then a button with an icon
    // hides its text.
    bool con_textos = false;
};

// The ground of a toolbar of buttons: its parent's, or a gradient from the
// theme's light shade down to the buttons' colour.
class VkFondoBarra : public QWidget
{
public:
    void set_degradado(bool degradado)
    {
        degradado_ = degradado;
        // Asks for a repaint, which Qt does later from the event loop.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Painting nothing lets the parent's ground show through.
        if (!degradado_)
            return;
        QPainter p(this);
        QLinearGradient gradiente(0, 0, 0, height());
        // The colours are read from the palette at each painting, so a change of theme is followed
        // without further work.
        gradiente.setColorAt(0, palette().color(QPalette::Light));
        gradiente.setColorAt(1, palette().color(QPalette::Button));
        p.fillRect(rect(), gradiente);
    }

private:
    bool degradado_ = false;
};

// A row that is filled by hand. Its two look settings are not applied to the row itself;
// toolbar_anadeBoton copies them to each button as it joins, so changing them later does not alter
// the buttons already there.
class VkBarraBotones : public Componente_t
{
public:
    VkBarraBotones(const char* nombre_barra, bool con_textos_barra, bool plano_barra)
        : Componente_t(nombre_barra, new VkFondoBarra), con_textos(con_textos_barra), plano(plano_barra)
    {
        auto* capa = new QHBoxLayout(vk_widget_si_tiene(this));
        capa->setContentsMargins(1, 1, 1, 1);
        capa->setSpacing(1);
    }
    void hijo_anadido(Componente_t* hijo) override
    {
        static_cast<QHBoxLayout*>(vk_widget_si_tiene(this)->layout())->addWidget(vk_widget_creandolo(hijo));
    }
    VkFondoBarra* fondo() const { return static_cast<VkFondoBarra*>(vk_widget_si_tiene(this)); }
    bool con_textos;
    bool plano;
};

// A ribbon-look button: a flat tool button on a square face. A ticked state
// set from code shows as pressed; clicks never change it.
class VkBotonRibbon : public Componente_t
{
public:
    VkBotonRibbon(const char* nombre_boton, const QString& texto_boton, int cara, bool se_realza, bool grande)
        : Componente_t(nombre_boton, new QToolButton), grande_(grande), cara_(cara)
    {
        boton()->setAutoRaise(true);
        boton()->setFocusPolicy(Qt::NoFocus);
        boton()->setText(texto_boton);
        // The face is a minimum, so a text or picture that needs more room can widen the button. A
        // face of 0 sets no limit of its own.
        boton()->setMinimumSize(cara, cara);
        // Taking the border away leaves nothing to be raised when the pointer passes over the
        // button.
        if (!se_realza)
            boton()->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] {
            // Qt flips a checkable button before it announces the click. The stored state is put
            // back before the receivers run: with marcado_ true, the click unticks the widget and
            // this line ticks it again, so the receivers find it as the code left it.
            if (boton()->isCheckable())
                boton()->setChecked(marcado_);
            vk_lanza(this, TipoReceptor::accion);
        });
    }
    QToolButton* boton() const { return static_cast<QToolButton*>(vk_widget_si_tiene(this)); }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
    void set_marcado(bool m) override
    {
        marcado_ = m;
        // A button becomes checkable the first time a state is set, even a false one, and stays
        // so. Qt would ignore setChecked without it.
        boton()->setCheckable(true);
        boton()->setChecked(m);
    }
    // Answers from the stored state and not from the widget, whose own state is briefly flipped
    // during a click.
    bool marcado() const override { return marcado_; }
    void muestra_icono() override
    {
        // The large size asks for a picture as big as the face and the others for its own size. If
        // the picture still comes in another size, it is scaled with its proportions kept: 64 by
        // 32 on a face of 32 becomes 32 by 16.
        QPixmap p = vk_imagen_pixmap(icono, grande_ ? cara_ : 0);
        // The large size shows any picture at its face's size.
        if (grande_ && !p.isNull() && p.size() != QSize(cara_, cara_))
            p = p.scaled(cara_, cara_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        boton()->setIcon(QIcon(p));
        if (!p.isNull())
            boton()->setIconSize(p.size());
        // No picture leaves the text, and no text leaves the picture. With both, the text goes
        // below in the large size and beside it in the rest.
        boton()->setToolButtonStyle(p.isNull()                  ? Qt::ToolButtonTextOnly
                                    : boton()->text().isEmpty() ? Qt::ToolButtonIconOnly
                                    : grande_                   ? Qt::ToolButtonTextUnderIcon
                                                                : Qt::ToolButtonTextBesideIcon);
    }

private:
    bool grande_;
    int cara_;
    bool marcado_ = false;
};

// The side in pixels of the face of each size code.
int cara_ribbon(uint32_t tamano)
{
    switch (tamano) {
    case vk_tamano_ribbon::pequeno: return 16;
    case vk_tamano_ribbon::grande: return 32;
    case vk_tamano_ribbon::flecha: return 14;
    case vk_tamano_ribbon::mediano: return 22;
    // An unknown code is reported and then drawn at the small size, so the caller still gets a
    // button.
    default: error_interno("a ribbon button size the toolkit knows", modulo, __LINE__, 0); return 16;
    }
}

} // namespace

Panel_t* toolbar_panel_boton_aspecto_ribbon(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                            uint32_t, Imagen_t* icono, const WCHAR* tooltip, uint32_t, uint32_t tamano,
                                            uint32_t estilo, Componente_t** boton)
{
    // An unknown look is reported but does not stop the call: the button is made as one that rises
    // under the pointer.
    if (estilo != vk_estilo_ribbon::plano && estilo != vk_estilo_ribbon::plano_fijo)
        error_interno("a ribbon button look the toolkit knows", modulo, __LINE__, 0);
    auto* b = new VkBotonRibbon(nombre, vk_qstring(texto), cara_ribbon(tamano), estilo != vk_estilo_ribbon::plano_fijo,
                                tamano == vk_tamano_ribbon::grande);
    // The icon goes in after the constructor has set the text, because muestra_icono looks at the
    // text to choose the style.
    if (icono != nullptr)
        comp_setIcono(b, icono);
    if (tooltip != nullptr)
        comp_setToolTip_u(b, tooltip);
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    // The button is returned inside a panel of its own, which adopts it. The pointer left in boton
    // is for reaching the button and does not hand it over.
    Panel_t* panel = panel_creaConDisposicion("ribbon", dispcaja_creaCajaHorizontal());
    panel_anade(panel, b);
    if (boton != nullptr)
        *boton = b;
    return panel;
}

Componente_t* toolbar_creaBarraBotonesConTooltipCompuestoConArbolMenu(ArbolMenu_t* menu, uint32_t, uint32_t,
                                                                      qzbool con_textos, qzbool plano, uint32_t,
                                                                      uint32_t)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // The last argument asks for tooltips that join the entry's text and its tooltip. The menu
    // stays the caller's.
    return new VkToolbar(menu, con_textos == CIERTO, plano == CIERTO, true);
}

Componente_t* toolbar_creaBarraBotonesConArbolMenu(ArbolMenu_t* menu, uint32_t, uint32_t, qzbool con_textos,
                                                   qzbool plano, uint32_t)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // Here the tooltip is the entry's own, with its text standing in when it has none.
    return new VkToolbar(menu, con_textos == CIERTO, plano == CIERTO, false);
}

Componente_t* toolbar_creaBarraBotonesConTamanyoIconosConArbolMenu(ArbolMenu_t* menu, uint32_t, uint32_t, qzbool plano,
                                                                   qzbool con_tamanyo, uint32_t lado_iconos, uint32_t,
                                                                   uint32_t)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* barra = new VkToolbar(menu, false, plano == CIERTO, false);
    if (con_tamanyo == CIERTO) {
        // VK_NINGUNO stands for each icon's own size, held as 0. Other sides are cut to 256 while
        // still unsigned, so a huge value cannot turn negative in the cast: 1000 gives 256.
        barra->lado_iconos = lado_iconos == VK_NINGUNO ? 0 : static_cast<int>(std::min<uint32_t>(lado_iconos, 256));
        // The constructor has already made the buttons with the default side, so they are changed
        // here one by one. The field on the toolbar covers those made later, when the menu
        // changes.
        for (Componente_t* h : barra->hijos) {
            static_cast<VkBotonMenu*>(h)->lado = barra->lado_iconos;
            static_cast<VkBotonMenu*>(h)->actualiza();
        }
    }
    return barra;
}

Componente_t* toolbar_creaEx(const char* nombre, qzbool con_textos, qzbool plano, uint32_t)
{
    // Starts empty; toolbar_anadeBoton and toolbar_anadeSeparador fill it from left to right.
    return new VkBarraBotones(nombre, con_textos == CIERTO, plano == CIERTO);
}

Componente_t* tbboton_crea(const char* nombre, Imagen_t* icono)
{
    return tbboton_creaEx_u(nombre, icono, nullptr, nullptr, nullptr, 0);
}

Componente_t* tbboton_creaEx_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                               ReceptorAccion_t* receptor, uint32_t)
{
    auto* boton = new VkBotonBarra(nombre, vk_qstring(texto), vk_qstring(tooltip));
    if (icono != nullptr)
        comp_setIcono(boton, icono);
    // Needed for a button without an icon, for which nothing above has chosen the style.
    boton->aplica_estilo();
    if (receptor != nullptr)
        comp_anadeReceptorAccion(boton, receptor);
    return boton;
}

void toolbar_anadeBoton(Componente_t* toolbar, Componente_t* boton)
{
    // The casts reject null and components of another kind alike. A toolbar built from a menu is
    // refused too, since its buttons come from its entries.
    auto* barra = dynamic_cast<VkBarraBotones*>(toolbar);
    auto* b = dynamic_cast<VkBotonBarra*>(boton);
    if (barra == nullptr || b == nullptr) {
        error_interno(barra == nullptr ? "(toolbar) != NULL" : "(boton) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The toolbar's look is copied before the adoption, so the button enters the row with its
    // final style and size.
    b->con_textos = barra->con_textos;
    b->boton()->setAutoRaise(barra->plano);
    b->aplica_estilo();
    vk_adopta(barra, b);
}

void toolbar_anadeSeparador(Componente_t* toolbar)
{
    auto* barra = dynamic_cast<VkBarraBotones*>(toolbar);
    if (barra == nullptr) {
        error_interno("(toolbar) != NULL", modulo, __LINE__, 0);
        return;
    }
    auto* linea = new QFrame;
    linea->setFrameShape(QFrame::VLine);
    linea->setFrameShadow(QFrame::Sunken);
    // The line is wrapped in a plain component so that it is adopted, placed and owned like the
    // buttons.
    vk_adopta(barra, new Componente_t("separador", linea));
}

Panel_t* toolbar_panel_arbmenu_aspecto_ribbon(ArbolMenu_t* opcion, uint32_t tamano, uint32_t estilo, uint32_t, uint32_t)
{
    if (opcion == nullptr) {
        error_interno("(opcion) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    if (estilo != vk_estilo_ribbon::plano && estilo != vk_estilo_ribbon::plano_fijo)
        error_interno("a ribbon button look the toolkit knows", modulo, __LINE__, 0);
    const int cara = cara_ribbon(tamano);
    // VkToolbar works from a menu, so the single entry is put into one made just for this toolbar.
    // No one else holds that menu, hence menu_propio below.
    ArbolMenu_t* menu = arbmenu_creaMenu("ribbon", "");
    arbmenu_anade(menu, opcion);
    auto* barra = new VkToolbar(menu, true, true, true);
    barra->menu_propio = true;
    // Kept for the buttons made when the menu changes. The one already made by the constructor did
    // not know the face and gets its minimum size in the loop.
    barra->cara = cara;
    for (Componente_t* h : barra->hijos)
        static_cast<VkBotonMenu*>(h)->boton()->setMinimumSize(cara, cara);
    Panel_t* panel = panel_creaConDisposicion("ribbon", dispcaja_creaCajaHorizontal());
    panel_anade(panel, barra);
    return panel;
}

Componente_t* tbboton_creaEx(const char* nombre, Imagen_t* icono, const char* texto, const char* tooltip,
                             ReceptorAccion_t* receptor)
{
    // A face of 0 sets no minimum size, and the picture is shown at its own size.
    auto* b = new VkBotonRibbon(nombre, vk_qstring(texto), 0, true, false);
    if (icono != nullptr)
        comp_setIcono(b, icono);
    if (tooltip != nullptr) {
        // The converted text needs a name of its own: utf16 points into it, so it has to live
        // until the call below has returned.
        const QString t = QString::fromUtf8(tooltip);
        comp_setToolTip_u(b, reinterpret_cast<const WCHAR*>(t.utf16()));
    }
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

void toolbar_setFondoDegradado(Componente_t* toolbar, qzbool degradado)
{
    // The cast also ensures that the widget is a VkFondoBarra, the one that can paint the
    // gradient; a toolbar built from a menu has a plain widget and is refused.
    auto* barra = dynamic_cast<VkBarraBotones*>(toolbar);
    if (barra == nullptr) {
        error_interno("a toolbar of buttons (toolbar_creaEx)", modulo, __LINE__, 0);
        return;
    }
    barra->fondo()->set_degradado(degradado == CIERTO);
}
