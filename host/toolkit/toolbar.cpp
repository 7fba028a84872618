// Toolbars built from a menu tree, following it.
#include "host/toolkit/arbmenu_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/toolbar.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr const char* modulo = "velkit toolbars";
constexpr int lado_icono = 16;

class VkBotonMenu : public Componente_t
{
public:
    VkBotonMenu(ArbolMenu_t* nodo_menu, bool con_textos, bool plano)
        : Componente_t(nodo_menu->nombre.c_str(), new QToolButton), nodo(nodo_menu), con_textos_(con_textos)
    {
        nombre = nodo_menu->nombre;
        boton()->setAutoRaise(plano);
        boton()->setFocusPolicy(Qt::NoFocus);
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] {
            if (nodo != nullptr)
                vk_arbmenu_ejecuta(nodo, this);
        });
        actualiza();
    }
    QToolButton* boton() const { return static_cast<QToolButton*>(widget.data()); }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
    bool marcado() const override { return boton()->isChecked(); }

    void actualiza()
    {
        const QString t = QString::fromStdU16String(nodo->texto);
        const QString tip = QString::fromStdU16String(nodo->tooltip);
        boton()->setText(t);
        const QPixmap p = vk_imagen_pixmap(nodo->icono, lado_icono);
        boton()->setIcon(QIcon(p));
        boton()->setIconSize(QSize(lado_icono, lado_icono));
        boton()->setToolButtonStyle(p.isNull()    ? Qt::ToolButtonTextOnly
                                    : con_textos_ ? Qt::ToolButtonTextBesideIcon
                                                  : Qt::ToolButtonIconOnly);
        QString compuesto = t;
        if (!tip.isEmpty() && tip != t)
            compuesto = t.isEmpty() ? tip : t + QLatin1Char('\n') + tip;
        boton()->setToolTip(compuesto);
        tooltip_u16 = compuesto.toStdU16String();
        boton()->setWhatsThis(QString::fromStdU16String(nodo->ayuda));
        boton()->setCheckable(nodo->conmutable);
        boton()->setChecked(nodo->pulsado);
        comp_setActivo(this, nodo->activo ? CIERTO : FALSO);
    }

    ArbolMenu_t* nodo;

private:
    bool con_textos_;
};

class VkToolbar : public Componente_t
{
public:
    VkToolbar(ArbolMenu_t* menu_prestado, bool con_textos, bool plano)
        : Componente_t("toolbar", new QWidget), menu(menu_prestado), con_textos_(con_textos), plano_(plano)
    {
        auto* capa = new QHBoxLayout(widget);
        capa->setContentsMargins(1, 1, 1, 1);
        capa->setSpacing(1);
        vk_arbmenu_observa(menu, this, [this](bool sigue) {
            if (!sigue)
                menu = nullptr;
            sigue_menu();
        });
        sigue_menu();
    }
    ~VkToolbar() override { vk_arbmenu_olvida(menu, this); }
    VkToolbar(const VkToolbar&) = delete;
    VkToolbar& operator=(const VkToolbar&) = delete;

    void hijo_anadido(Componente_t* hijo) override
    {
        static_cast<QHBoxLayout*>(widget->layout())->addWidget(hijo->widget);
    }

    ArbolMenu_t* menu;

private:
    // Same entries: each button takes its entry's state; otherwise the
    // buttons are made again.
    void sigue_menu()
    {
        std::vector<ArbolMenu_t*> actuales;
        for (Componente_t* h : hijos)
            actuales.push_back(static_cast<VkBotonMenu*>(h)->nodo);
        const std::vector<ArbolMenu_t*> nuevos = menu != nullptr ? menu->opciones : std::vector<ArbolMenu_t*>{};
        if (actuales == nuevos) {
            for (Componente_t* h : hijos)
                static_cast<VkBotonMenu*>(h)->actualiza();
            return;
        }
        for (Componente_t* h : std::vector<Componente_t*>(hijos)) {
            static_cast<VkBotonMenu*>(h)->nodo = nullptr;
            Componente_t* c = h;
            comp_destruye(&c);
        }
        for (ArbolMenu_t* n : nuevos)
            vk_adopta(this, new VkBotonMenu(n, con_textos_, plano_));
        if (padre != nullptr && padre->disposicion != nullptr)
            vk_pide_redisposicion(this);
    }

    bool con_textos_;
    bool plano_;
};

// A ribbon-look button: a flat tool button on a square face.
class VkBotonRibbon : public Componente_t
{
public:
    VkBotonRibbon(const char* nombre_boton, const QString& texto_boton, int cara, bool se_realza)
        : Componente_t(nombre_boton, new QToolButton)
    {
        boton()->setAutoRaise(true);
        boton()->setFocusPolicy(Qt::NoFocus);
        boton()->setText(texto_boton);
        boton()->setMinimumSize(cara, cara);
        if (!se_realza)
            boton()->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
        QObject::connect(boton(), &QToolButton::clicked, boton(), [this] { vk_lanza(this, TipoReceptor::accion); });
    }
    QToolButton* boton() const { return static_cast<QToolButton*>(widget.data()); }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
    void muestra_icono() override
    {
        const QPixmap p = vk_imagen_pixmap(icono, 0);
        boton()->setIcon(QIcon(p));
        if (!p.isNull())
            boton()->setIconSize(p.size());
        boton()->setToolButtonStyle(p.isNull()                  ? Qt::ToolButtonTextOnly
                                    : boton()->text().isEmpty() ? Qt::ToolButtonIconOnly
                                                                : Qt::ToolButtonTextBesideIcon);
    }
};

// The side in pixels of the face of each size code.
int cara_ribbon(uint32_t tamano)
{
    switch (tamano) {
    case vk_tamano_ribbon::pequeno: return 16;
    case vk_tamano_ribbon::flecha: return 14;
    default: error_interno("a ribbon button size the toolkit knows", modulo, __LINE__, 0); return 16;
    }
}

} // namespace

Panel_t* toolbar_panel_boton_aspecto_ribbon(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                            uint32_t, Imagen_t* icono, const WCHAR* tooltip, uint32_t, uint32_t tamano,
                                            uint32_t estilo, Componente_t** boton)
{
    if (estilo != vk_estilo_ribbon::plano && estilo != vk_estilo_ribbon::plano_fijo)
        error_interno("a ribbon button look the toolkit knows", modulo, __LINE__, 0);
    auto* b = new VkBotonRibbon(nombre, texto != nullptr ? QString::fromUtf16(texto) : QString(), cara_ribbon(tamano),
                                estilo != vk_estilo_ribbon::plano_fijo);
    if (icono != nullptr)
        comp_setIcono(b, icono);
    if (tooltip != nullptr)
        comp_setToolTip_u(b, tooltip);
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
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
    return new VkToolbar(menu, con_textos == CIERTO, plano == CIERTO);
}

Componente_t* tbboton_creaEx(const char* nombre, Imagen_t* icono, const char* texto, const char* tooltip,
                             ReceptorAccion_t* receptor)
{
    auto* b = new VkBotonRibbon(nombre, QString::fromUtf8(texto != nullptr ? texto : ""), 0, true);
    if (icono != nullptr)
        comp_setIcono(b, icono);
    if (tooltip != nullptr) {
        const QString t = QString::fromUtf8(tooltip);
        comp_setToolTip_u(b, reinterpret_cast<const WCHAR*>(t.utf16()));
    }
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}
