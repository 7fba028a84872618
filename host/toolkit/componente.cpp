// Components: tree, flags, texts, tied data and destruction.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/texto_qt.h"

#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include "platform/glifora2.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// Keeps the component tree beside Qt's widget tree and carries every change from one to the other.
// A registry leads from a widget back to its component. Some panels have no widget: their flags
// are passed on to the widgets lying on them, their geometry comes from their layout, and a widget
// is made only when a property needs one. Setters store the component's own state first, then
// update the widget and invalidate the parent's layout. Destruction detaches, raises events,
// releases tied data and then frees widgets and records, and it is put off while an event dispatch
// runs.
constexpr const char* modulo = "velkit componentes";

// The component of every widget that is one's own.
std::unordered_map<const QObject*, Componente_t*>& componentes_de_widgets()
{
    static std::unordered_map<const QObject*, Componente_t*> mapa;
    return mapa;
}

// Finds only the component registered for this very object; vk_comp_de_widget is the one that
// climbs to the ancestors.
Componente_t* componente_propio(const QObject* objeto)
{
    const auto& mapa = componentes_de_widgets();
    const auto it = mapa.find(objeto);
    // A widget that died leaves its address behind until its record goes.
    return it != mapa.end() && vk_widget_si_tiene(it->second) == objeto ? it->second : nullptr;
}

void libera_arbol(Componente_t* comp);

// A control that is no panel is told of its new size here; panels are told
// by their layout, once their children are placed.
class AvisoTamano : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize) {
            Componente_t* comp = componente_propio(objeto);
            if (comp != nullptr && comp->disposicion == nullptr && vk_widget_si_tiene(comp) == objeto)
                vk_lanza_tras_disposicion(comp, vk_evento::redimensionado);
        }
        // Returning false lets the widget handle the event itself; the filter only listens.
        return false;
    }
};

AvisoTamano* aviso_tamano()
{
    static auto* aviso = new AvisoTamano; // lives as long as the process
    return aviso;
}

} // namespace

// Components destroyed during a dispatch wait here until vk_destruye_pendientes frees them.
std::vector<Componente_t*>& vk_pendientes_destruccion()
{
    static std::vector<Componente_t*> lista;
    return lista;
}

Receptor_t::~Receptor_t()
{
    qzarspy_bloque_destruye(&bloque);
}

// A null name becomes an empty nombre. Size notices are possible only for a component that asks
// for them and is created with a widget.
Componente_t::Componente_t(const char* nombre_componente, QWidget* w, bool avisa)
    : nombre(nombre_componente != nullptr ? nombre_componente : ""), id_unico(nombre_componente),
      avisa_tamano(avisa && w != nullptr)
{
    if (w != nullptr)
        adopta_widget(w);
}

void Componente_t::adopta_widget(QWidget* w)
{
    widget_ = w;
    // Registered along with adoption, so that events and lookups starting from the widget find
    // this component.
    vk_registra_widget(this, w);
    w->setObjectName(QString::fromStdString(nombre));
}

void vk_avisa_tamano(Componente_t* comp)
{
    // Watched from the first receiver of 6 on: before it, a resize has no
    // one to tell, and every other event would pass the filter for nothing.
    if (QWidget* w = vk_widget_si_tiene(comp); comp->avisa_tamano && !comp->vigilando_tamano && w != nullptr) {
        // One filter object serves every watched widget; the flag keeps it from being installed on
        // the same one again.
        w->installEventFilter(aviso_tamano());
        comp->vigilando_tamano = true;
    }
}

void vk_registra_widget(Componente_t* comp, QWidget* w)
{
    componentes_de_widgets()[w] = comp;
    // The raw address is kept apart because it is the map's key, still needed to erase the entry
    // once the widget itself is gone.
    comp->widget_registrado = w;
}

Componente_t::~Componente_t()
{
    // The widget may be gone already, and its address taken by another's.
    if (widget_registrado != nullptr) {
        auto& mapa = componentes_de_widgets();
        if (const auto it = mapa.find(widget_registrado); it != mapa.end() && it->second == this)
            mapa.erase(it);
    }
    vk_olvida_diferidos(this);
    for (auto& f : finalizar)
        qzarspy_bloque_destruye(&f.bloque);
    imagen_destruye(&icono);
    // When libera_arbol has already deleted the widget tree this pointer is null, and deleting
    // null does nothing.
    delete widget_.data();
}

// The default puts the text in the window title; components that show text elsewhere override
// this, as check boxes do. Without a widget it does nothing.
void Componente_t::set_texto(const QString& texto)
{
    if (QWidget* w = vk_widget_si_tiene(this))
        w->setWindowTitle(texto);
}

QString Componente_t::texto() const
{
    return vk_qstring(texto_u16);
}

std::string Componente_t::texto_ansi() const
{
    const std::u16string t = texto().toStdU16String();
    char* ansi = glifora2_UNICODE_a_ANSI(t.c_str());
    // Copied into a string before the converter's buffer is released; a failed conversion gives an
    // empty text.
    std::string bytes = ansi != nullptr ? ansi : "";
    glifora2_destruye_ANSI(&ansi);
    return bytes;
}

void Componente_t::set_texto_ansi(std::string_view bytes)
{
    // A string_view need not end in a zero, which the converter's plain pointer argument requires,
    // hence the copy.
    const std::string terminado(bytes);
    WCHAR* wide = glifora2_ANSI_a_UNICODE(terminado.c_str());
    texto_u16 = wide != nullptr ? std::u16string(wide) : std::u16string();
    glifora2_destruye_UNICODE(&wide);
    set_texto(vk_qstring(texto_u16));
}

// Climbs from an inner widget to the nearest one that is a component's own: a spin box inside the
// colour selector leads to the selector.
Componente_t* vk_comp_de_widget(const QWidget* w)
{
    for (; w != nullptr; w = w->parentWidget())
        if (Componente_t* comp = componente_propio(w))
            return comp;
    return nullptr;
}

Componente_t* vk_comp(Panel_t* panel)
{
    return panel;
}

// Never creates a widget: null means a null component, a panel without a widget, or a widget that
// has died.
QWidget* vk_widget_si_tiene(const Componente_t* comp)
{
    return comp != nullptr ? comp->widget_.data() : nullptr;
}

// Use this where a property needs a real widget, as it turns a panel without one into a panel with
// one. Plain queries should use vk_widget_si_tiene, which leaves the panel as it is.
QWidget* vk_widget_creandolo(Componente_t* comp)
{
    if (comp == nullptr)
        return nullptr;
    if (comp->sin_widget)
        comp->materializa();
    return vk_widget_si_tiene(comp);
}

// Finds the widget a component's contents are drawn on, climbing past panels without one. For a
// panel with a layout it is the widget the layout is installed on, which need not be the
// component's own.
QWidget* vk_lienzo(const Componente_t* comp)
{
    for (; comp != nullptr; comp = comp->padre) {
        if (comp->sin_widget)
            continue;
        if (comp->disposicion != nullptr && comp->disposicion->parentWidget() != nullptr)
            return comp->disposicion->parentWidget();
        return vk_widget_si_tiene(comp);
    }
    return nullptr;
}

namespace {

// Its own flags, and those of the panels without a widget between it and the
// widget it lies on, which Qt does not know of.
bool visible_en_su_lienzo(const Componente_t* comp)
{
    for (const Componente_t* c = comp; c != nullptr; c = c->padre) {
        if (!c->visible_propio || c->desconectado)
            return false;
        // From the first parent with a widget upwards Qt combines visibility itself, so folding in
        // those flags too would hide this widget on its own account.
        if (c->padre == nullptr || !c->padre->sin_widget)
            break;
    }
    return true;
}

// The same walk as visible_en_su_lienzo, for the enabled flag: a button on a disabled panel
// without a widget must be disabled by hand.
bool activo_en_su_lienzo(const Componente_t* comp)
{
    for (const Componente_t* c = comp; c != nullptr; c = c->padre) {
        if (!c->activo_propio)
            return false;
        if (c->padre == nullptr || !c->padre->sin_widget)
            break;
    }
    return true;
}

} // namespace

bool vk_activo_efectivo(const Componente_t* comp)
{
    for (; comp != nullptr; comp = comp->padre) {
        // isEnabled already takes in the widget's Qt ancestors, so the climb can end at the first
        // widget found.
        if (const QWidget* w = vk_widget_si_tiene(comp))
            return w->isEnabled();
        if (!comp->activo_propio)
            return false;
    }
    return true;
}

void vk_aplica_activo(Componente_t* comp)
{
    if (comp->sin_widget) {
        // There is no widget to disable, so each widget lying on the panel works out its state
        // afresh from its own flags and those of the panels between.
        vk_widgets_de_superficie(comp, [](Componente_t* c, QWidget*) { vk_aplica_activo(c); });
        return;
    }
    if (QWidget* w = vk_widget_si_tiene(comp))
        w->setEnabled(activo_en_su_lienzo(comp));
}

// A widget tells its layout about a new size hint by itself; a panel without one has to invalidate
// the parent's layout directly.
void vk_actualiza_geometria(Componente_t* comp)
{
    if (QWidget* w = vk_widget_si_tiene(comp))
        w->updateGeometry();
    else if (comp->sin_widget && comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

void vk_aplica_visible(Componente_t* comp)
{
    if (comp->sin_widget) {
        vk_widgets_de_superficie(comp, [](Componente_t* c, QWidget*) { vk_aplica_visible(c); });
        return;
    }
    QWidget* w = vk_widget_si_tiene(comp);
    // Without a parent widget, showing it would open it as a window of its own.
    if (w == nullptr || w->parentWidget() == nullptr)
        return;
    // Such a parent decides which child is on show, and setting visibility here would override its
    // choice.
    if (comp->padre != nullptr && comp->padre->muestra_sus_hijos())
        return;
    const bool visible = visible_en_su_lienzo(comp);
    // A widget not hidden on purpose shows with its parent. Shown by hand
    // while the parent is off screen, it would lay out its contents at once
    // in a size it does not keep.
    if (visible && !w->isHidden() && !w->parentWidget()->isVisible())
        return;
    w->setVisible(visible);
}

void vk_adopta(Componente_t* padre, Componente_t* hijo)
{
    if (padre == nullptr || hijo == nullptr)
        return;
    // A component has one parent at a time, so it leaves the old one's list and layout first.
    if (hijo->padre != nullptr)
        vk_desprende(hijo);
    // The link must be in place before the flags are applied below, because those walks climb
    // through padre.
    hijo->padre = padre;
    padre->hijos.push_back(hijo);
    padre->hijo_anadido(hijo);
    // When both have widgets, Qt passes the disabled state down by itself.
    if (padre->sin_widget || hijo->sin_widget)
        vk_aplica_activo(hijo);
    vk_aplica_visible(hijo);
}

void vk_desprende(Componente_t* hijo)
{
    Componente_t* padre = hijo->padre;
    if (padre == nullptr)
        return;
    auto& h = padre->hijos;
    h.erase(std::remove(h.begin(), h.end(), hijo), h.end());
    // The layout gives up the component before its padre link is cut.
    if (padre->disposicion != nullptr)
        padre->disposicion->quita(hijo);
    if (QWidget* propio = vk_widget_si_tiene(hijo)) {
        // A widget without a parent is a top-level one, so it stays hidden. Being explicitly
        // hidden also makes vk_aplica_visible show it again on the next adoption, instead of
        // returning early.
        propio->hide();
        propio->setParent(nullptr);
    } else if (hijo->sin_widget) {
        vk_widgets_de_superficie(hijo, [](Componente_t*, QWidget* w) {
            w->hide();
            w->setParent(nullptr);
        });
    }
    hijo->padre = nullptr;
    // Out from under a disabled panel without a widget, it is as its own
    // flags say.
    if (padre->sin_widget)
        vk_aplica_activo(hijo);
}

// Unlike visible_en_su_lienzo, this climbs to the root. A null component counts as visible, so the
// parent of a root can be passed as it is.
bool vk_visible_efectivo(const Componente_t* comp)
{
    for (; comp != nullptr; comp = comp->padre)
        if (!comp->visible_propio || comp->desconectado)
            return false;
    return true;
}

namespace {

// The children of every walk under way, each walk's share above the share of
// the walk it runs in.
std::vector<Componente_t*>& hijos_en_recorrido()
{
    static std::vector<Componente_t*> pila;
    return pila;
}

} // namespace

// Copies the child list onto the shared stack and remembers its range by index, because a nested
// walk may grow the vector and move its contents.
VkHijos::VkHijos(const Componente_t* comp) : inicio_(hijos_en_recorrido().size())
{
    auto& pila = hijos_en_recorrido();
    pila.insert(pila.end(), comp->hijos.begin(), comp->hijos.end());
    fin_ = pila.size();
}

VkHijos::~VkHijos()
{
    // Drops this walk's share and anything above it, so nested walks must end before the one they
    // run in.
    hijos_en_recorrido().resize(inicio_);
}

Componente_t* VkHijos::Iterador::operator*() const
{
    return hijos_en_recorrido()[i_];
}

// Works on a snapshot, so f may add or remove children: added ones are not visited, removed ones
// still are. The snapshot holds plain pointers, so f must not free a child that is still to be
// visited.
void vk_recorre(Componente_t* comp, const std::function<void(Componente_t*)>& f, bool hijos_primero)
{
    if (comp == nullptr)
        return;
    if (!hijos_primero)
        f(comp);
    // Handlers may change the tree.
    for (Componente_t* h : VkHijos(comp))
        vk_recorre(h, f, hijos_primero);
    if (hijos_primero)
        f(comp);
}

// Flags.

void comp_setActivo(Componente_t* comp, qzbool activo)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    const bool con_widget = vk_widget_si_tiene(comp) != nullptr || comp->sin_widget;
    // Taken before the flag changes, to be compared with the state afterwards. A component outside
    // a dialog counts as not usable, so it raises no event.
    const bool antes = vk_dialogo_de(comp) != nullptr && con_widget && vk_activo_efectivo(comp);
    comp->activo_propio = activo == CIERTO;
    vk_aplica_activo(comp);
    // 15 through the subtree only when it really became usable: not while an
    // ancestor still disables it, nor when it already was.
    const bool despues = vk_dialogo_de(comp) != nullptr && con_widget && vk_activo_efectivo(comp);
    if (despues && !antes)
        vk_lanza_en_arbol(comp, vk_evento::activado, false, false);
}

// Answers with the component's own flag, even while a disabled ancestor keeps it from being used;
// vk_activo_efectivo gives the combined state.
qzbool comp_estaActivo(Componente_t* comp)
{
    return comp != nullptr && comp->activo_propio ? CIERTO : FALSO;
}

namespace {

// Shared by both visibility setters; conserva is stored for the layout and tells them apart.
void cambia_visible(Componente_t* comp, qzbool visible, bool conserva)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    const bool nuevo = visible == CIERTO;
    const bool cambia = nuevo != comp->visible_propio;
    comp->visible_propio = nuevo;
    comp->conserva_espacio = conserva;
    // Done even when visibility stays the same, since conserva may have changed alone.
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
    vk_aplica_visible(comp);
    // No event when the flag was already so, outside a dialog, or under a hidden ancestor, where
    // nothing changes on screen. The flags are applied by now, so handlers see the new state.
    if (cambia && vk_dialogo_de(comp) != nullptr && vk_visible_efectivo(comp->padre))
        vk_lanza_en_arbol(comp, nuevo ? vk_evento::mostrado : vk_evento::ocultado, false, true);
}

} // namespace

void comp_setVisible(Componente_t* comp, qzbool visible)
{
    cambia_visible(comp, visible, true);
}

// Passes false for conserva and also asks for a new arrangement, where comp_setVisible only
// invalidates the parent's layout.
void comp_set_visible_and_resize(Componente_t* comp, qzbool visible)
{
    cambia_visible(comp, visible, false);
    if (comp != nullptr)
        vk_pide_redisposicion(comp);
}

qzbool comp_esVisibleCompSinMirarPadres(Componente_t* comp)
{
    return comp != nullptr && comp->visible_propio ? CIERTO : FALSO;
}

qzbool comp_estaMarcado(Componente_t* comp)
{
    return comp != nullptr && comp->marcado() ? CIERTO : FALSO;
}

void comp_setMarcado(Componente_t* comp, qzbool marcado)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    const bool nuevo = marcado == CIERTO;
    // Setting the state it already has raises no event.
    if (comp->marcado() == nuevo)
        return;
    // Followed by the tick event alone: a change made by the program raises neither the action nor
    // the change notice that a user's click on a check box does.
    comp->set_marcado(nuevo);
    vk_lanza(comp, TipoReceptor::comp, nuevo ? vk_evento::marcado : vk_evento::desmarcado);
}

// Texts.

void comp_setTexto_u(Componente_t* comp, const WCHAR* texto)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Stored first because the default texto() reads it back.
    comp->texto_u16 = texto != nullptr ? std::u16string(texto) : std::u16string();
    comp->set_texto(vk_qstring(texto));
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

// Takes the text in the ANSI code page; set_texto_ansi converts it and stores the wide form too.
void comp_setTexto(Componente_t* comp, const char* texto)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    comp->set_texto_ansi(texto != nullptr ? texto : "");
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

// The pointer is borrowed: it lasts until the next comp_getTexto on the same component or its
// destruction.
const char* comp_getTexto(Componente_t* comp)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return "";
    }
    comp->texto_ansi_prestado = comp->texto_ansi();
    return comp->texto_ansi_prestado.c_str();
}

// The copy does not change when comp_getTexto is called again; a null component is reported and
// yields a copy of an empty text.
char* comp_getTexto_copia(Componente_t* comp)
{
    return cad_copia_cadena(comp_getTexto(comp));
}

const WCHAR* comp_getTexto_u(Componente_t* comp)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return u"";
    }
    // Reading refreshes texto_u16, so a pointer returned earlier may no longer hold after another
    // read or a new text.
    comp->texto_u16 = comp->texto().toStdU16String();
    return comp->texto_u16.c_str();
}

void comp_setToolTip_u(Componente_t* comp, const WCHAR* texto)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    comp->tooltip_u16 = texto != nullptr ? std::u16string(texto) : std::u16string();
    // A panel without a widget shows no tooltip until it has one.
    if (comp->sin_widget && comp->tooltip_u16.empty())
        return;
    // Setting a real tooltip on a panel without a widget creates its widget here.
    if (QWidget* w = vk_widget_creandolo(comp))
        w->setToolTip(vk_qstring(texto));
}

// A null component gives null here, whereas comp_getAyuda_u gives an empty text.
const WCHAR* comp_getToolTip_u(Componente_t* comp)
{
    return comp != nullptr ? comp->tooltip_u16.c_str() : nullptr;
}

void comp_setAyuda_u(Componente_t* comp, const WCHAR* texto)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    comp->ayuda_u16 = texto != nullptr ? std::u16string(texto) : std::u16string();
    if (comp->sin_widget && comp->ayuda_u16.empty())
        return;
    if (QWidget* w = vk_widget_creandolo(comp))
        w->setWhatsThis(vk_qstring(texto));
}

void comp_setAyuda(Componente_t* comp, const char* texto)
{
    // Read as UTF-8, unlike comp_setTexto, which takes ANSI. q must stay alive through the call
    // below, as utf16() points into it.
    const QString q = QString::fromUtf8(texto != nullptr ? texto : "");
    comp_setAyuda_u(comp, texto != nullptr ? reinterpret_cast<const WCHAR*>(q.utf16()) : nullptr);
}

const WCHAR* comp_getAyuda_u(Componente_t* comp)
{
    return comp != nullptr ? comp->ayuda_u16.c_str() : u"";
}

// Tree.

uint32_t comp_getNumHijos(Componente_t* comp)
{
    return comp != nullptr ? static_cast<uint32_t>(comp->hijos.size()) : 0;
}

Componente_t* comp_getHijo(Componente_t* comp, uint32_t indice)
{
    // An index equal to the number of children is already out of range, so a childless component
    // accepts none.
    if (comp == nullptr || indice >= comp->hijos.size()) {
        error_interno("indice < comp_getNumHijos(comp)", modulo, __LINE__, 0);
        return nullptr;
    }
    return comp->hijos[indice];
}

Componente_t* comp_getPadre(Componente_t* comp)
{
    return comp != nullptr ? comp->padre : nullptr;
}

const char* comp_getNombre(Componente_t* comp)
{
    return comp != nullptr ? comp->nombre.c_str() : "";
}

qzbool comp_idUnico_igual(Componente_t* comp, const char* id)
{
    return comp != nullptr && comp->id_unico == id ? CIERTO : FALSO;
}

// Looks and size.

void comp_setColorFondo(Componente_t* comp, uint32_t rgb)
{
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(rgb)));
    w->setPalette(p);
    // Qt paints a child's Window colour only with this on; comp_getColorFondoRecursivamente also
    // goes by it to find a background.
    w->setAutoFillBackground(true);
}

void comp_setColorFondoTransparente(Componente_t* comp)
{
    // A panel without a widget paints nothing of its own.
    if (QWidget* w = vk_widget_si_tiene(comp))
        w->setAutoFillBackground(false);
}

void comp_setTipoBorde(Componente_t* comp, uint32_t tipo)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    int estilo = 0;
    switch (tipo) {
    case vk_tipo_borde::ninguno: estilo = QFrame::NoFrame; break;
    case vk_tipo_borde::linea: estilo = QFrame::Box | QFrame::Plain; break;
    case vk_tipo_borde::realzado: estilo = QFrame::Panel | QFrame::Raised; break;
    case vk_tipo_borde::hundido: estilo = QFrame::Panel | QFrame::Sunken; break;
    case vk_tipo_borde::grupo: estilo = QFrame::StyledPanel | QFrame::Sunken; break;
    // Unknown types are turned away before a widget is made for the panel.
    default: error_interno("tipo <= 4", modulo, __LINE__, 0); return;
    }
    // Areas and panels are frames; a control that draws its own border keeps
    // it. A panel without a widget has no border to take away.
    if (comp->sin_widget && tipo == vk_tipo_borde::ninguno)
        return;
    // Null for a control that is not a QFrame, which then keeps its look without any report.
    auto* marco = qobject_cast<QFrame*>(vk_widget_creandolo(comp));
    if (marco == nullptr)
        return;
    marco->setFrameStyle(estilo);
    marco->setLineWidth(1);
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
    marco->updateGeometry();
}

void comp_dibuja(Componente_t* comp)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // A panel without a widget has nothing of its own to repaint, so the whole widget it lies on
    // is redrawn.
    if (QWidget* w = vk_lienzo(comp); comp->sin_widget && w != nullptr)
        w->update();
    else if (QWidget* propio = vk_widget_si_tiene(comp))
        propio->update();
}

void comp_setDimMinimaExigida(Componente_t* comp, uint16_t ancho, uint16_t alto)
{
    if (comp == nullptr)
        return;
    comp->min_ancho = ancho;
    comp->min_alto = alto;
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

// The size of a panel without a widget is the rectangle its layout was last given. With neither
// widget nor layout the result is an invalid QSize, which is -1 by -1.
QSize vk_tamano_de(const Componente_t* comp)
{
    if (comp == nullptr)
        return {};
    if (const QWidget* w = vk_widget_si_tiene(comp))
        return w->size();
    if (comp->sin_widget && comp->disposicion != nullptr)
        return comp->disposicion->rect_colocado().size();
    return {};
}

// Either output may be null. An invalid size is reported as 0 by 0; cast unclamped, its -1 would
// become 4294967295.
void comp_getDimension(Componente_t* comp, uint32_t* ancho, uint32_t* alto)
{
    const QSize s = vk_tamano_de(comp);
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(std::max(0, s.width()));
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(std::max(0, s.height()));
}

void comp_setBorde(Componente_t* comp, qzbool con_borde)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (comp->sin_widget && con_borde != CIERTO)
        return;
    auto* marco = qobject_cast<QFrame*>(vk_widget_creandolo(comp));
    if (marco == nullptr)
        return;
    // The frame the control had is kept to be given back.
    constexpr const char* propiedad = "vk_estilo_borde";
    if (con_borde != CIERTO) {
        // Saved only while there is a frame, so removing the border twice does not overwrite the
        // saved style with NoFrame. A sunken panel switched off, off again and then on comes back
        // sunken.
        if (marco->frameStyle() != QFrame::NoFrame)
            marco->setProperty(propiedad, marco->frameStyle());
        marco->setFrameStyle(QFrame::NoFrame);
    } else if (marco->frameStyle() == QFrame::NoFrame) {
        const QVariant antes = marco->property(propiedad);
        // Box and Plain serve a control whose frame was never taken away here, so there is no
        // style to give back.
        marco->setFrameStyle(antes.isValid() ? antes.toInt() : (QFrame::Box | QFrame::Plain));
    }
    marco->updateGeometry();
}

void comp_valida(Componente_t* comp)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Every layout in the subtree is marked first, so that activating the top one does not work
    // from sizes cached further down.
    vk_recorre(comp, [](Componente_t* c) {
        if (c->disposicion != nullptr)
            c->disposicion->invalidate();
    });
    if (QWidget* w = vk_widget_si_tiene(comp)) {
        w->updateGeometry();
        // Places the children now instead of waiting for Qt's event loop.
        if (comp->disposicion != nullptr)
            comp->disposicion->activate();
    } else {
        vk_actualiza_geometria(comp);
    }
}

// One pending layout anywhere in the subtree is enough for a yes.
qzbool comp_disposicion_pendiente(Componente_t* comp)
{
    bool pendiente = false;
    vk_recorre(comp, [&pendiente](Componente_t* c) {
        pendiente = pendiente || (c->disposicion != nullptr && c->disposicion->pendiente);
    });
    return pendiente ? CIERTO : FALSO;
}

// comp must not be null. Empty means it has no place yet: no widget, or no valid rectangle from
// its layout.
std::optional<QPoint> vk_esquina_en(const Componente_t* comp, const QWidget* destino)
{
    const QWidget* origen = vk_widget_si_tiene(comp);
    QPoint punto;
    if (origen == nullptr) {
        origen = vk_lienzo(comp);
        if (!comp->sin_widget || comp->disposicion == nullptr || origen == nullptr ||
            !comp->disposicion->rect_colocado().isValid())
            return std::nullopt;
        // The rectangle is in the coordinates of the widget the panel lies on, so it is mapped
        // from there.
        punto = comp->disposicion->rect_colocado().topLeft();
    }
    // A null destino gives screen coordinates; otherwise destino has to be an ancestor of origen,
    // as mapTo requires.
    return destino != nullptr ? origen->mapTo(destino, punto) : origen->mapToGlobal(punto);
}

void comp_getPosicion(Componente_t* comp, int32_t* x, int32_t* y)
{
    QPoint p;
    const bool sin_widget_cerca =
        comp != nullptr && (comp->sin_widget || (comp->padre != nullptr && comp->padre->sin_widget));
    if (sin_widget_cerca) {
        // Against the parent's corner, wherever the widgets lie.
        // Nothing placed yet stands at the origin.
        const std::optional<QPoint> propia = vk_esquina_en(comp, nullptr);
        // Both corners are taken on the screen, so their difference holds whichever widgets lie
        // between: (130, 90) less (100, 50) gives (30, 40).
        const std::optional<QPoint> del_padre =
            comp->padre != nullptr ? vk_esquina_en(comp->padre, nullptr) : std::nullopt;
        if (propia && del_padre)
            p = *propia - *del_padre;
    } else if (QWidget* w = vk_widget_si_tiene(comp)) {
        QWidget* padre = vk_widget_si_tiene(comp->padre);
        // When the parent's widget is not an ancestor of this one, or there is none, the position
        // Qt keeps is used.
        p = padre != nullptr && padre->isAncestorOf(w) ? w->mapTo(padre, QPoint(0, 0)) : w->pos();
    }
    if (x != nullptr)
        *x = p.x();
    if (y != nullptr)
        *y = p.y();
}

void comp_puedeTenerFoco(Componente_t* comp, qzbool puede)
{
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    w->setFocusPolicy(puede == CIERTO ? Qt::StrongFocus : Qt::NoFocus);
}

void comp_setFoco(Componente_t* comp)
{
    if (QWidget* w = vk_widget_creandolo(comp))
        w->setFocus(Qt::OtherFocusReason);
}

void comp_provocaClickSimulado(Componente_t* comp)
{
    const QWidget* w = vk_widget_si_tiene(comp);
    // isEnabled also reflects disabled ancestors, so a simulated click is ignored just where a
    // real one would be.
    if (w == nullptr || !w->isEnabled())
        return;
    comp->pulsa();
}

void comp_set_analizable_al_finalizar(Componente_t* comp, qzbool analizable)
{
    if (comp != nullptr)
        comp->analizable = analizable == CIERTO;
}

// Tied data and destruction.

void comp_destruyeDato(Componente_t* comp, const char* tipo, void* dato, vk_func_destruye_t destructor)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The same tipo may be tied more than once: comp_getDato returns the first, and all are
    // released on destruction. A null destructor leaves the data to the caller.
    comp->datos.push_back({tipo != nullptr ? tipo : "", dato, destructor});
}

void* comp_getDato(Componente_t* comp, const char* tipo)
{
    if (comp == nullptr || tipo == nullptr)
        return nullptr;
    for (auto& d : comp->datos)
        if (d.tipo == tipo)
            return d.dato;
    return nullptr;
}

namespace {

// Step 2 of destruction: children before parents, each releases its data;
// every handle is still valid.
void libera_datos(Componente_t* comp)
{
    vk_recorre(
        comp,
        [](Componente_t* c) {
            for (auto& d : c->datos)
                if (d.destructor != nullptr)
                    d.destructor(&d.dato);
            // Emptied so that nothing tied here can be released a second time.
            c->datos.clear();
            vk_copias_libera(c);
        },
        true);
}

void libera_registros(Componente_t* comp)
{
    for (Componente_t* h : comp->hijos) {
        // The link is cut because the child is freed first; the child's destructor does not touch
        // this list, so looping over it directly holds.
        h->padre = nullptr;
        libera_registros(h);
    }
    comp->hijos.clear();
    delete comp;
}

// Step 3: the widget tree goes first and in one piece, as Qt frees a widget's
// children without looking each up among its siblings (one by one, a large
// form would pay for every row again and again); then the records, whose
// widgets inside that tree are already gone.
void libera_arbol(Componente_t* comp)
{
    delete vk_widget_si_tiene(comp);
    libera_registros(comp);
}

void destruye_ahora(Componente_t* comp)
{
    // Detached before its events are raised, so the parent no longer lists or arranges it while
    // handlers run.
    if (comp->padre != nullptr)
        vk_desprende(comp);
    // A component detached while a dispatch ran still hears its 3 and 12.
    comp->desconectado = false;
    vk_lanza_en_arbol(comp, vk_evento::ocultado, false, false);
    vk_lanza_en_arbol(comp, vk_evento::destruido, false, false);
    // After the last events, whose handlers may still read the tied data, and before the tree
    // goes, as destructors may still use the handles.
    libera_datos(comp);
    libera_arbol(comp);
}

} // namespace

void comp_destruye(Componente_t** comp)
{
    if (comp == nullptr || *comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The caller's pointer is cleared before any handler runs, so none can reach the dying
    // component through it.
    Componente_t* c = *comp;
    *comp = nullptr;
    // Handlers further up the stack may still be using the component, so during a dispatch its
    // memory has to stay valid.
    if (vk_en_despacho()) {
        // Detached at once: it no longer counts, shows or is accepted.
        if (c->padre != nullptr)
            vk_desprende(c);
        c->desconectado = true;
        // Done now rather than with the delayed destruction, because the caller's code goes on
        // running in between.
        vk_recorre(c, [](Componente_t* h) { h->suelta_datos_del_llamante(); });
        vk_pendientes_destruccion().push_back(c);
        return;
    }
    destruye_ahora(c);
}

void vk_destruye_pendientes()
{
    while (!vk_pendientes_destruccion().empty()) {
        // Taken off the list before it is destroyed, since its handlers may add more components;
        // the loop reads the list afresh each time and also frees those.
        Componente_t* c = vk_pendientes_destruccion().back();
        vk_pendientes_destruccion().pop_back();
        // Detached, it heard nothing; now it hears its own 3 and 12.
        c->desconectado = false;
        destruye_ahora(c);
    }
}

// Destroys at once without asking whether a dispatch is running, so the caller must know that no
// handler still uses the component.
void vk_destruye_componente(Componente_t* comp)
{
    if (comp != nullptr)
        destruye_ahora(comp);
}

namespace {

// Layers and tab pages not shown count: their own hidden flag is the
// layout's doing, not the application's.
bool tiene_edicion_visible(const Componente_t* comp, bool mira_flag)
{
    if (comp == nullptr || comp->desconectado || (mira_flag && !comp->visible_propio))
        return false;
    if (comp->es_edicion())
        return true;
    // Only the direct children of a layered layout have their flag ignored: a field on an
    // unselected tab page counts, but one hidden by its own flag inside that page does not.
    const bool capas = comp->disposicion != nullptr && comp->disposicion->tipo().tipo == TipoDisposicion::capas;
    return std::any_of(comp->hijos.begin(), comp->hijos.end(),
                       [capas](const Componente_t* h) { return tiene_edicion_visible(h, !capas); });
}

} // namespace

qzbool velkit_tiene_componente_edicion_visible_en_pantalla(Componente_t* comp)
{
    // Looks at the component's own flag and downwards; hidden ancestors are not considered.
    return tiene_edicion_visible(comp, true) ? CIERTO : FALSO;
}

// Help, icons, cursor, focus and looks.

void comp_setTextoYRedimensiona_u(Componente_t* comp, const WCHAR* texto)
{
    comp_setTexto_u(comp, texto);
    // A null component was already reported by the call above, so it is just skipped here.
    if (comp != nullptr)
        vk_pide_redisposicion(comp);
}

void comp_setInterruptor(Componente_t* comp, qzbool interruptor)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        return;
    }
    auto* boton = qobject_cast<QAbstractButton*>(vk_widget_si_tiene(comp));
    if (boton == nullptr) {
        error_interno("only a button can be a toggle", modulo, __LINE__, 0);
        return;
    }
    boton->setCheckable(interruptor == CIERTO);
    if (interruptor != CIERTO)
        boton->setChecked(false);
}

void comp_setTextoYRedimensiona(Componente_t* comp, const char* texto)
{
    comp_setTexto(comp, texto);
    if (comp != nullptr)
        vk_pide_redisposicion(comp);
}

// Calls for the change notice on every use, even when the text is the same as before.
void comp_setTextoYNotifica_u(Componente_t* comp, const WCHAR* texto)
{
    comp_setTexto_u(comp, texto);
    if (comp != nullptr)
        vk_notifica_cambio(comp);
}

// The component becomes the owner of the image, so the caller must not free it afterwards.
void comp_setIcono(Componente_t* comp, Imagen_t* imagen)
{
    if (comp == nullptr) {
        error_interno("(comp) != NULL", modulo, __LINE__, 0);
        // Ownership passes even on failure; returning without this would leak the image.
        imagen_destruye(&imagen);
        return;
    }
    // Giving the same image again must not free it just before it is stored and shown.
    if (comp->icono != imagen)
        imagen_destruye(&comp->icono);
    comp->icono = imagen;
    comp->muestra_icono();
    if (comp->padre != nullptr && comp->padre->disposicion != nullptr)
        comp->padre->disposicion->invalidate();
}

// The image still belongs to the component and dies when the icon is replaced or the component is
// destroyed.
Imagen_t* comp_getIcono(Componente_t* comp)
{
    return comp != nullptr ? comp->icono : nullptr;
}

void comp_setCursor(Componente_t* comp, uint32_t cursor)
{
    // The arrow is what a panel without a widget shows already.
    if (comp == nullptr || (comp->sin_widget && cursor == vk_cursor::flecha))
        return;
    // Any cursor other than the arrow gives a panel without a widget one of its own, to carry the
    // cursor.
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr)
        return;
    switch (cursor) {
    // Unsetting lets the widget take its parent's cursor again, which is the arrow only if no
    // ancestor set another.
    case vk_cursor::flecha: w->unsetCursor(); break;
    case vk_cursor::mano: w->setCursor(Qt::PointingHandCursor); break;
    case vk_cursor::cruz: w->setCursor(Qt::CrossCursor); break;
    default: error_interno_default_error(0, 0, modulo, __LINE__, 0); break;
    }
}

// Returns the background of the nearest component, itself included, that fills its own. With
// FALSO, rgb is left untouched.
qzbool comp_getColorFondoRecursivamente(Componente_t* comp, uint32_t* rgb)
{
    for (Componente_t* c = comp; c != nullptr; c = c->padre) {
        const QWidget* w = vk_widget_si_tiene(c);
        if (w == nullptr || !w->autoFillBackground())
            continue;
        // The mask drops Qt's alpha byte: 0xFF336699 becomes 0x336699.
        if (rgb != nullptr)
            *rgb = static_cast<uint32_t>(w->palette().color(QPalette::Window).rgb()) & 0xFFFFFFu;
        return CIERTO;
    }
    return FALSO;
}

void comp_setCursorComponente(Componente_t* comp, uint32_t cursor)
{
    // Goes through comp_setCursor for each descendant, so panels without a widget may gain one on
    // the way.
    vk_recorre(comp, [cursor](Componente_t* c) { comp_setCursor(c, cursor); });
}

void comp_setCursorRecursivamente(Componente_t* comp, uint32_t cursor)
{
    comp_setCursorComponente(comp, cursor);
}
