// The toolkit's component model over Qt widgets. Internal to host/toolkit.
//
// Every component is a host record; each control owns one widget. The
// record tree is the truth: children in order of addition, their own visible
// and enabled flags, tied data, receivers and can-finish checks. The widget
// tree mirrors it once a component has a parent; a component without one
// never opens a window.
//
// A box panel starts without a widget of its own: it only places its
// children, whose widgets lie on the widget of its nearest ancestor that has
// one, and its layout is one item of its parent's. Its flags reach those
// widgets through the records. As soon as anything needs the panel's own
// widget (a background, a border, a tooltip, mouse receivers, a container
// that takes widgets), `vk_widget_creandolo` makes it, and the children's
// widgets move onto it. Forms are mostly such boxes, and each widget costs Qt
// as much to make, show and free as the control inside it. With
// VORMIKA_CAJAS_CON_WIDGET set, boxes have their widget from the start.
#pragma once

#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VkLayout;
struct DatosGraficos_t;

/// What a receiver listens to.
enum class TipoReceptor { accion, comp, seleccion, raton, tecla, fichero, dibujo };

struct Receptor_t
{
    TipoReceptor tipo = TipoReceptor::accion;
    uint32_t evento = 0;       // for component receivers
    bool tras_control = false; // key receivers: run after the widget took the key
    vk_func_receptor_t manejador = nullptr;
    bloque_parametros_t* bloque = nullptr;
    // Mouse receivers: one handler per slot, numbered from 1.
    static constexpr size_t num_ranuras_raton = 10;
    vk_func_receptor_t ranuras_raton[num_ranuras_raton] = {};
    ~Receptor_t();
};

struct Evento_t
{
    Componente_t* componente = nullptr;
    uint32_t codigo = 0; // component event, or a key's virtual-key code
    bool parar = false;
    // Mouse events: the component under the pointer, the button (1 left,
    // 2 middle, 3 right; for moves the one held, 0 for none), the point in
    // the receiving component and the wheel's turn.
    Componente_t* bajo_raton = nullptr;
    uint32_t boton = 0;
    int32_t x = 0, y = 0;
    int32_t rueda = 0;
    bool consumido = false;
    // Paint events.
    DatosGraficos_t* datos_graficos = nullptr;
    void* datos = nullptr;      // what an event of its kind carries (paint events: the graphic data)
    uint32_t modificadores = 0; // keys: 1 Shift, 2 Control, 4 Alt
    char caracter = 0;          // keys: the character typed, 0 for none
};

/// Why a bound control refused its value on OK.
struct Rechazo
{
    QString mensaje;
};

struct Componente_t
{
    explicit Componente_t(const char* nombre_componente, QWidget* w) : Componente_t(nombre_componente, w, true) {}
    Componente_t(const Componente_t&) = delete;
    Componente_t& operator=(const Componente_t&) = delete;
    virtual ~Componente_t();

    // Bound controls override these. `valida` reads what is typed; `escribe`
    // writes the caller's variable; `es_edicion` marks editing controls for
    // the visible-edit test.
    virtual bool es_edicion() const { return false; }
    virtual bool valida(Rechazo&) { return true; }
    virtual void escribe() {}
    virtual void confirma_editor() {}
    virtual void set_texto(const QString& texto);
    virtual QString texto() const;
    /// The text as ANSI bytes, and setting it from them. Controls that keep
    /// the bytes they were given (text areas) override both.
    virtual std::string texto_ansi() const;
    virtual void set_texto_ansi(std::string_view bytes);
    virtual void set_marcado(bool) {}
    virtual bool marcado() const { return false; }
    /// The press of a click; nothing while disabled.
    virtual void pulsa() {}
    /// Detached to be destroyed once the dispatch returns, the component
    /// lets go of what the caller owns, which the caller may free meanwhile.
    virtual void suelta_datos_del_llamante() {}
    /// Called when a child was appended, before its widget is laid out.
    virtual void hijo_anadido(Componente_t*) {}
    /// Places this panel's children again within its present size.
    virtual void redispone();
    /// Gives a panel without a widget of its own one (see `vk_widget_creandolo`).
    virtual void materializa() {}
    /// Shows `icono` where the control has room for one (buttons).
    virtual void muestra_icono() {}
    /// A control that shows one child at a time (tabs) decides itself which
    /// child widgets are visible, and says which child is out of sight.
    virtual bool muestra_sus_hijos() const { return false; }
    virtual bool oculta_hijo(const Componente_t*) const { return false; }

    std::string nombre;
    const char* id_unico = nullptr;
    Componente_t* padre = nullptr;
    std::vector<Componente_t*> hijos;
    const QObject* widget_registrado = nullptr; // as known to vk_comp_de_widget
    /// A control, not a panel: its widget's resizes raise 6, once someone
    /// listens (vk_avisa_tamano).
    bool avisa_tamano = true;
    bool vigilando_tamano = false;
    VkLayout* disposicion = nullptr; // panels only
    /// A panel with no widget of its own yet; `widget` is null.
    bool sin_widget = false;

    bool visible_propio = true;
    bool conserva_espacio = true; // hidden but keeping its room
    bool activo_propio = true;
    bool analizable = true;
    bool crece = false; // can use more room than it asks for
    /// Made of a size (an image or drawing area, a flat button of a size):
    /// the layout never gives it more room than its natural size.
    bool tamano_dado = false;
    bool desconectado = false;
    uint16_t min_ancho = 0, min_alto = 0;
    bool ancho_no_cuenta = false;    // its width is left out of the smallest width of its parent
    std::u16string texto_u16;        // lent by comp_getTexto_u
    std::string texto_ansi_prestado; // lent by comp_getTexto
    std::u16string tooltip_u16;
    std::u16string ayuda_u16;
    Imagen_t* icono = nullptr; // owned; set by comp_setIcono and panel_setIcono

    struct DatoAtado
    {
        std::string tipo;
        void* dato;
        vk_func_destruye_t destructor;
    };
    std::vector<DatoAtado> datos;
    std::vector<std::unique_ptr<Receptor_t>> receptores;
    struct SePuedeFinalizar
    {
        vk_func_se_puede_finalizar_t funcion;
        bloque_parametros_t* bloque;
    };
    std::vector<SePuedeFinalizar> finalizar;
    struct CopiaTrabajo
    {
        void** dato;
        void* copia;
        vk_func_copia_dato_t copia_fn;
        vk_func_destruye_dato_t destruye;
        vk_func_compara_dato_t iguales;
    };
    std::vector<CopiaTrabajo> copias; // working copies tied to this panel
    Dialogo_t* dialogo = nullptr;     // on the root panel of a dialog

protected:
    /// `avisa_tamano`: the widget's resizes raise 6 on the component. Panels
    /// say no, as their layout tells them once their children are placed.
    Componente_t(const char* nombre_componente, QWidget* w, bool avisa_tamano);
    /// Makes `w` the component's own widget, for one built after the record
    /// (a list's view, a box panel's widget once it needs one).
    void adopta_widget(QWidget* w);

private:
    // Read through vk_widget_si_tiene and vk_widget_creandolo, which say
    // whether a panel without a widget may be given one.
    QPointer<QWidget> widget_;
    friend QWidget* vk_widget_si_tiene(const Componente_t* comp);
};

struct Panel_t : Componente_t
{
    Panel_t(const char* nombre_panel, Disposicion_t* disp);
    ~Panel_t() override;
    /// A panel that has no widget until one is needed.
    struct SinWidget
    {
    };
    Panel_t(const char* nombre_panel, Disposicion_t* disp, SinWidget);
    void hijo_anadido(Componente_t* hijo) override;
    void materializa() override;
    bool es_dinamico = false;
    /// As a dialog's root panel, laid without the dialog's outer margin.
    bool sin_margen_exterior = false;

protected:
    /// A panel shown through `marco` whose children are laid out on `lienzo`,
    /// a widget inside it (scroll containers).
    Panel_t(const char* nombre_panel, Disposicion_t* disp, QWidget* marco, QWidget* lienzo);
};

// Tree helpers.
Componente_t* vk_comp(Panel_t* panel);
/// The widget the component has now. Null for a panel without a widget of
/// its own (and for a null component): what only asks, or acts on a widget
/// where there is one, reads this.
QWidget* vk_widget_si_tiene(const Componente_t* comp);
/// The component's own widget, made first for a panel without one (see
/// `materializa`): what needs this very component's widget (to paint on it,
/// to watch it, to hand it to a container) asks this. Null only for a null
/// component or one that has no widget at all.
QWidget* vk_widget_creandolo(Componente_t* comp);
/// The widget the children of `comp` lie on: its own (or, for a panel shown
/// through a frame, the canvas inside), or for a panel without a widget that
/// of its parent. Null while a panel without a widget has no parent.
QWidget* vk_lienzo(const Componente_t* comp);
/// Visits the widgets that lie on `comp`'s place without a panel widget of
/// their own between: its children's, and through children without a widget
/// theirs in turn.
template <typename F>
void vk_widgets_de_superficie(const Componente_t* comp, F&& f)
{
    for (Componente_t* h : comp->hijos) {
        if (QWidget* w = vk_widget_si_tiene(h))
            f(h, w);
        else if (h->sin_widget)
            vk_widgets_de_superficie(h, f);
    }
}
/// Where the component's top left corner is in `destino` (an ancestor of
/// where it lies), or on screen for null; none for a panel without a widget
/// that was never placed.
std::optional<QPoint> vk_esquina_en(const Componente_t* comp, const QWidget* destino);
/// The component's size: its widget's, or the room a panel without one was
/// last given.
QSize vk_tamano_de(const Componente_t* comp);
/// Whether the component can be used: its own flag and every ancestor's.
bool vk_activo_efectivo(const Componente_t* comp);
/// Gives a widget the enabled state its component's flags and those of the
/// panels without a widget above it ask for.
void vk_aplica_activo(Componente_t* comp);
/// Tells the layouts above a component that its wishes changed.
void vk_actualiza_geometria(Componente_t* comp);
/// Appends `hijo` to `padre`: record tree, widget tree and layout.
void vk_adopta(Componente_t* padre, Componente_t* hijo);
/// Takes `hijo` out of its parent without destroying it.
void vk_desprende(Componente_t* hijo);
/// Applies the own visible flag to the widget, where it has a parent.
void vk_aplica_visible(Componente_t* comp);
/// The dialog whose tree holds the component, or null.
Dialogo_t* vk_dialogo_de(Componente_t* comp);
/// 1 when the component and all its ancestors are visible by their flags.
bool vk_visible_efectivo(const Componente_t* comp);
/// The children a component has now, for a walk whose handlers may change
/// the tree: a handler that adds or removes a child does not disturb the
/// walk. Walks nest, and keep one shared list instead of a copy per node.
class VkHijos
{
public:
    explicit VkHijos(const Componente_t* comp);
    VkHijos(const VkHijos&) = delete;
    VkHijos& operator=(const VkHijos&) = delete;
    ~VkHijos();

    class Iterador
    {
    public:
        Iterador(size_t i) : i_(i) {}
        Componente_t* operator*() const;
        Iterador& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterador& o) const { return i_ != o.i_; }

    private:
        size_t i_;
    };
    Iterador begin() const { return {inicio_}; }
    Iterador end() const { return {fin_}; }

private:
    size_t inicio_, fin_;
};

/// Visits the subtree, parents before children (or the reverse).
void vk_recorre(Componente_t* comp, const std::function<void(Componente_t*)>& f, bool hijos_primero = false);

// Events.
/// Runs the receivers of a kind (and, for component receivers, of an event
/// code) in order of addition until one stops the chain.
void vk_lanza(Componente_t* comp, TipoReceptor tipo, uint32_t codigo = 0);
/// Raises a component event through the subtree, skipping layers and pages
/// not shown when `solo_mostrado`.
void vk_lanza_en_arbol(Componente_t* comp, uint32_t codigo, bool hijos_primero, bool solo_mostrado);
/// A control's data changed: 20 on it and every ancestor, once, only while
/// its dialog runs and is neither building nor accepting.
void vk_notifica_cambio(Componente_t* comp);
/// True while a dispatch runs; destruction is deferred until it returns.
bool vk_en_despacho();
/// Marks a dispatch for its lifetime. When the outermost one ends, what was
/// destroyed or re-laid out from inside it is served. A host reaction that
/// raises several events in a row holds one, so that nothing it touches is
/// freed between them.
class VkDespacho
{
public:
    VkDespacho();
    VkDespacho(const VkDespacho&) = delete;
    VkDespacho& operator=(const VkDespacho&) = delete;
    ~VkDespacho();
};

/// Layout passes. Events 6 and 7 raised while a pass runs wait until the
/// outermost pass is over, so that handlers see finished geometry and may
/// re-lay out; they still come before the re-layout call returns.
void vk_disposicion_empieza();
void vk_disposicion_termina();
/// Raises a component event now, or at the end of the running layout pass.
void vk_lanza_tras_disposicion(Componente_t* comp, uint32_t codigo);
/// Forgets what waits for a component that dies.
void vk_olvida_diferidos(Componente_t* comp);
/// A modal dialog's event loop starts afresh: the handlers that run inside it
/// have their destructions and re-layouts served when they return, not when
/// the handler that opened the dialog does.
class VkBucleModal
{
public:
    VkBucleModal();
    VkBucleModal(const VkBucleModal&) = delete;
    VkBucleModal& operator=(const VkBucleModal&) = delete;
    ~VkBucleModal();

private:
    int profundidad_;
    std::vector<Componente_t*> pendientes_;
};

/// Components destroyed inside a dispatch, waiting for it to return.
std::vector<Componente_t*>& vk_pendientes_destruccion();

// The accept road, shared by dialogs and the subtree calls.
/// Step 1: commits editors, runs range checks and can-finish checks. On a
/// refusal shows why (when `avisa`) and answers false.
bool vk_valida_arbol(Componente_t* raiz, bool avisa);
/// Steps 2 and 3: bound controls write; then event 0, children first, each
/// component's working copies written back before its receivers.
void vk_acepta_arbol(Componente_t* raiz, bool incluye_raiz, bool lanza_evento);

// Re-layout.
/// Re-lays out the dialog holding `comp`, or remembers the wish while the
/// switch is off.
void vk_pide_redisposicion(Componente_t* comp);

/// Destroys what was destroyed from inside a dispatch, once it returned.
void vk_destruye_pendientes();
/// Destroys a component now: events 3 and 12, data, then the records.
void vk_destruye_componente(Componente_t* comp);
/// Frees the working copies tied to a panel.
void vk_copias_libera(Componente_t* comp);
/// Writes a panel's working copies back into the caller's data.
void vk_copias_escribe(Componente_t* comp);

/// Counts one whole-dialog re-layout and clears the "wanted" flag.
void vk_cuenta_redisposicion();

/// The component whose widget is `w` or holds it, or null.
Componente_t* vk_comp_de_widget(const QWidget* w);
/// A receiver of 6 came: a control's widget is watched for resizes from now.
void vk_avisa_tamano(Componente_t* comp);
/// Makes `w` known as the widget of `comp` (done by the constructor for the
/// widget it is given).
void vk_registra_widget(Componente_t* comp, QWidget* w);
