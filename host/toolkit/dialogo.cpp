// Dialogs: the OK/Cancel dialog around a panel, message boxes, and the one
// runner both go through (so that the test driver sees every dialog).
#include "host/toolkit/dialogo_qt.h"

#include "host/driver_hooks.h"
#include "host/screenshot.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/orden_tab_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzarmsgs.h"
#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"
#include "support/check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// Builds, runs and ends dialogs, each described by a Dialogo_t that ties together panel, window
// and answer. prepara_okcancel wraps a VkDialog round the panel, ejecuta runs it in a nested event
// loop and termina takes panel and window apart. Buttons, keys and the close control of a modal
// dialog end in acepta or cancela, which store resultado before done() stops the loop. Message
// boxes share that road with a record on the stack and no panel. The list of running dialogs,
// shared by all, supplies the default parent and the active dialog.
VK_MODULO("velkit dialogos")

namespace {

// Null means no hook; ejecuta tests it both when it schedules the call and when the call is due.
vk_gancho_dialogo_t gancho_dialogo = nullptr;

// Dialogs running now, the innermost last.
std::vector<Dialogo_t*>& abiertos()
{
    static std::vector<Dialogo_t*> lista;
    return lista;
}

void acepta(Dialogo_t* d);
void cancela(Dialogo_t* d);

// Turns Qt's ways of closing a window into acepta, cancela or vk_cierra_modeless, so that the
// record has its answer before the window ends. It does not own the record, and olvida has to be
// called if the record dies first.
class VkDialog : public QDialog
{
public:
    VkDialog(Dialogo_t* d, QWidget* padre) : QDialog(padre), d_(d) {}
    /// The dialog record is gone; the window waits to be deleted and
    /// answers nothing more.
    void olvida() { d_ = nullptr; }
    /// True while one of its own events is being handled.
    bool ocupada() const { return eventos_en_curso_ > 0; }

protected:
    bool event(QEvent* e) override
    {
        // This has to pass even after olvida, or the deleteLater of termina would never delete the
        // window.
        if (e->type() == QEvent::DeferredDelete)
            return QDialog::event(e);
        // The handlers below use d_ without testing it, so a forgotten window must not deliver
        // events to them.
        if (d_ == nullptr) {
            e->ignore();
            return true;
        }
        // A count and not a flag, because a handler can cause another event on the same window
        // before the first one is finished. While it is above zero this object is on the call
        // stack and must not be deleted.
        ++eventos_en_curso_;
        const bool hecho = QDialog::event(e);
        --eventos_en_curso_;
        return hecho;
    }
    // Tab follows the page as it reads, then the dialog's own buttons.
    bool focusNextPrevChild(bool adelante) override
    {
        if (d_ != nullptr && d_->panel != nullptr) {
            std::vector<QWidget*> botones;
            // Looks only at direct children, so a button box inside the panel is not mistaken for
            // the dialog's own.
            if (auto* caja = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
                for (QAbstractButton* b : caja->buttons())
                    botones.push_back(b);
            // The button box arranges its buttons by the platform's custom, so the order is read
            // from where they stand on screen.
            std::sort(botones.begin(), botones.end(),
                      [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
            if (vk_tabula(this, vk_orden_tabulacion(d_->panel, botones), adelante))
                return true;
        }
        return QDialog::focusNextPrevChild(adelante);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        // Handled here because QDialog would turn Escape into reject(). With escape_cancela off
        // the key is used up without effect; a modeless dialog closes whatever that setting says.
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            if (d_->tipo == TipoDialogo::modeless)
                vk_cierra_modeless(d_);
            else if (d_->escape_cancela)
                cancela(d_);
            e->accept();
            return;
        }
        QDialog::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The window's close control cancels, or takes the road of OK on a
        // dialog without buttons; the dialog ends through done().
        e->ignore();
        // With the event already ignored, Qt does not hide the window by itself: if acepta finds
        // invalid contents, the dialog stays open.
        if (d_->tipo == TipoDialogo::modeless)
            vk_cierra_modeless(d_);
        else if (d_->tipo == TipoDialogo::simple)
            acepta(d_);
        else
            cancela(d_);
    }
    // The base version is not called, since it would end the dialog without raising the cancel
    // events or storing the answer.
    void reject() override
    {
        if (d_->tipo == TipoDialogo::modeless)
            vk_cierra_modeless(d_);
        else
            cancela(d_);
    }
    void accept() override
    {
        if (d_->tipo != TipoDialogo::modeless)
            acepta(d_);
    }

private:
    Dialogo_t* d_;
    int eventos_en_curso_ = 0;
};

// Validates the whole panel first and writes only if that succeeds, so a failed check leaves the
// dialog open with nothing accepted. A message box has nothing to validate and ends at once.
void acepta(Dialogo_t* d)
{
    if (d->aceptando || d->ventana == nullptr)
        return;
    if (d->tipo == TipoDialogo::mensaje) {
        d->resultado = vk_respuesta_aceptar;
        d->ventana->done(1);
        return;
    }
    // While this is set both acepta and cancela return at once, so a handler run by the validation
    // or the writing cannot end the dialog halfway. It is cleared before done().
    d->aceptando = true;
    const bool ok = d->panel == nullptr || vk_valida_arbol(d->panel, true);
    if (ok && d->panel != nullptr)
        vk_acepta_arbol(d->panel, true, true);
    d->aceptando = false;
    if (ok) {
        d->resultado = vk_respuesta_aceptar;
        d->ventana->done(1);
    }
}

void cancela(Dialogo_t* d)
{
    if (d->ventana == nullptr || d->aceptando)
        return;
    // The panel hears of the cancel while its window is still open, and nothing is validated or
    // written.
    if (d->tipo != TipoDialogo::mensaje && d->panel != nullptr)
        vk_lanza_en_arbol(d->panel, vk_evento::cancelado, true, false);
    d->resultado = vk_respuesta_cancelar;
    d->ventana->done(0);
}

// Prefers the window of the given parent, then that of the innermost running dialog, so a caller
// that passes null still gets its dialog on top of the current one. A parent whose window is not
// built yet counts as none.
QWidget* ventana_padre(Dialogo_t* padre)
{
    if (padre != nullptr && padre->ventana != nullptr)
        return padre->ventana;
    if (!abiertos().empty())
        return abiertos().back()->ventana;
    return nullptr;
}

// Builds the window of an OK/Cancel dialog around the panel and raises the
// opening events. The panel's tree now belongs to the dialog.
// Raises the opening events once the window holds the panel.
void abre_panel(Dialogo_t* d)
{
    if (d->panel != nullptr) {
        // The components hear that they are shown before the panel is told that the dialog is
        // open. construyendo is dropped only after both.
        vk_lanza_en_arbol(d->panel, vk_evento::mostrado, false, true);
        vk_lanza(d->panel, TipoReceptor::comp, vk_evento::dialogo_abierto);
    }
    d->construyendo = false;
    // What the opening events asked to re-lay out is laid out now, once.
    d->quiere_redisponer = false;
    d->ventana->adjustSize();
}

void prepara_okcancel(Dialogo_t* d, const WCHAR* titulo)
{
    auto* ventana = new VkDialog(d, ventana_padre(d->padre));
    d->ventana = ventana;
    ventana->setObjectName(QString::fromStdString(d->nombre));
    ventana->setWindowTitle(vk_qstring(titulo));
    auto* capa = new QVBoxLayout(ventana);
    // SetFixedSize ties the window to the layout's size hint and keeps the user from resizing it;
    // SetMinimumSize only sets the lower limit.
    capa->setSizeConstraint(d->redimensionable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    if (d->panel != nullptr) {
        // Set before the widgets are created, so that vk_dialogo_de already finds the dialog from
        // a component under construction.
        d->panel->dialogo = d;
        capa->addWidget(vk_widget_creandolo(d->panel), 1);
        vk_aplica_visible(d->panel);
    }
    // These kinds get no button row, so boton_ok is not set and the button texts go unused.
    if (d->tipo == TipoDialogo::simple || d->tipo == TipoDialogo::modeless) {
        abre_panel(d);
        return;
    }
    auto* botones = new QDialogButtonBox(ventana);
    d->boton_ok = botones->addButton(d->texto_ok.isEmpty() ? vk_texto_host(TextoHost::aceptar) : d->texto_ok,
                                     QDialogButtonBox::AcceptRole);
    d->boton_ok->setObjectName(QStringLiteral("ok"));
    if (!d->sin_cancelar) {
        d->boton_cancelar =
            botones->addButton(d->texto_cancelar.isEmpty() ? vk_texto_host(TextoHost::cancelar) : d->texto_cancelar,
                               QDialogButtonBox::RejectRole);
        d->boton_cancelar->setObjectName(QStringLiteral("cancel"));
    }
    if (!d->texto_tercero.isEmpty()) {
        // The third answer ends the dialog as Cancel does: nothing is written.
        QPushButton* tercero = botones->addButton(d->texto_tercero, QDialogButtonBox::ActionRole);
        tercero->setObjectName(QStringLiteral("third"));
        QObject::connect(tercero, &QPushButton::clicked, ventana, [d] {
            cancela(d);
            // cancela has just stored the cancel answer, and the third one replaces it only if the
            // window really closed; cancela does nothing during an accept. This still runs inside
            // the dialog's loop, so ejecuta returns the replaced value.
            if (d->ventana != nullptr && !d->ventana->isVisible())
                d->resultado = vk_respuesta_tercer_boton;
        });
    }
    d->boton_ok->setDefault(true);
    // OK waits for vk_dialogo_cambio_datos to report a change.
    if (d->vigila_cambios)
        d->boton_ok->setEnabled(false);
    QObject::connect(botones, &QDialogButtonBox::accepted, ventana, [d] { acepta(d); });
    QObject::connect(botones, &QDialogButtonBox::rejected, ventana, [d] { cancela(d); });
    capa->addWidget(botones);
    if (d->panel != nullptr && d->panel->sin_margen_exterior) {
        // The buttons keep the margin the panel gave up.
        botones->setContentsMargins(capa->contentsMargins());
        // Comes after the copy above, which needs the margins as they were.
        capa->setContentsMargins(0, 0, 0, 0);
    }
    abre_panel(d);
}

uint32_t ejecuta(Dialogo_t* d)
{
    // Listed before the loop starts, so a dialog opened from one of its handlers takes this window
    // as parent.
    abiertos().push_back(d);
    if (gancho_dialogo != nullptr) {
        // The zero timer fires once exec() is handling events, when the hook can work on a live
        // dialog. Giving the window as context drops the call if the window is deleted first.
        QTimer::singleShot(0, d->ventana, [d] {
            if (gancho_dialogo != nullptr)
                gancho_dialogo(d);
        });
    }
    {
        // The inner block ends this object's life as soon as exec() returns, before the list is
        // touched.
        const VkBucleModal bucle;
        d->ventana->exec();
    }
    // Removes the record by value, wherever it stands in the list.
    abiertos().erase(std::remove(abiertos().begin(), abiertos().end(), d), abiertos().end());
    // The answer is read from the record and not from exec(), so the record has to outlive the
    // loop.
    return d->resultado;
}

// The dialog is over: its tree is destroyed (later, when this runs inside a
// handler) and its window goes.
void termina(Dialogo_t* d)
{
    // Goes first, while this window still exists: it can be the Qt parent of their windows and
    // would take them along when deleted.
    vk_destruye_modeless_hijos(d);
    vk_olvida_modeless(d);
    if (d->panel != nullptr) {
        d->panel->dialogo = nullptr;
        if (QWidget* w = vk_widget_si_tiene(d->panel)) {
            w->hide();
            // Taken out of the window, or deleting the window would also delete the panel's
            // widget, which belongs to the component tree.
            w->setParent(nullptr);
        }
        Componente_t* c = d->panel;
        // Cleared before the destruction, so code that runs during it finds no panel in the
        // record.
        d->panel = nullptr;
        comp_destruye(&c);
    }
    // A modeless window may be destroyed from a handler of its own closing;
    // its window then goes once that event is over.
    auto* ventana = static_cast<VkDialog*>(d->ventana.data());
    // Deleting now would free the object whose event() is still running. olvida is needed because
    // the caller may free the record before the deferred deletion arrives. A dialog that was never
    // opened has no window and takes the other branch, where deleting null does nothing.
    if (ventana != nullptr && ventana->ocupada()) {
        ventana->hide();
        ventana->olvida();
        ventana->deleteLater();
    } else {
        delete d->ventana.data();
    }
    imagen_destruye_opcional(&d->icono);
}

// Runs a message box to its end and returns the answer: yes or OK gives vk_respuesta_aceptar,
// while no, Escape where allowed, and the close control give vk_respuesta_cancelar. The record can
// live on the stack, and the buttons can capture it by reference, because the function does not
// return before the loop ends.
uint32_t mensaje(Dialogo_t* padre, TipoMensaje tipo, const WCHAR* texto, const WCHAR* titulo = nullptr)
{
    Dialogo_t d;
    d.tipo = TipoDialogo::mensaje;
    d.nombre = "mensaje";
    d.padre = padre;
    d.tipo_mensaje = tipo;
    d.texto = vk_qstring(texto);
    auto* ventana = new VkDialog(&d, ventana_padre(padre));
    d.ventana = ventana;
    ventana->setObjectName(QStringLiteral("mensaje"));
    if (titulo != nullptr)
        ventana->setWindowTitle(vk_qstring(titulo));
    auto* capa = new QVBoxLayout(ventana);
    capa->setSizeConstraint(QLayout::SetFixedSize);
    auto* fila = new QHBoxLayout;
    QStyle::StandardPixmap icono = QStyle::SP_MessageBoxInformation;
    if (tipo == TipoMensaje::aviso)
        icono = QStyle::SP_MessageBoxWarning;
    else if (tipo == TipoMensaje::fallo)
        icono = QStyle::SP_MessageBoxCritical;
    else if (tipo == TipoMensaje::pregunta || tipo == TipoMensaje::pregunta_no_por_defecto)
        icono = QStyle::SP_MessageBoxQuestion;
    if (titulo != nullptr)
        ventana->setWindowTitle(vk_qstring(titulo));
    auto* imagen = new QLabel(ventana);
    if (tipo != TipoMensaje::ayuda)
        imagen->setPixmap(ventana->style()->standardIcon(icono).pixmap(32, 32));
    imagen->setAlignment(Qt::AlignTop);
    // Hidden as well as empty, so the help text gets the full width of the row.
    imagen->setVisible(tipo != TipoMensaje::ayuda);
    auto* etiqueta = new QLabel(d.texto, ventana);
    etiqueta->setObjectName(QStringLiteral("texto"));
    etiqueta->setWordWrap(true);
    // The text wraps, and these two limits keep a short message from a sliver of a window and a
    // long one from a very wide line.
    etiqueta->setMinimumWidth(240);
    etiqueta->setMaximumWidth(480);
    fila->addWidget(imagen);
    fila->addWidget(etiqueta, 1);
    capa->addLayout(fila);
    auto* botones = new QDialogButtonBox(ventana);
    const bool pregunta = tipo == TipoMensaje::pregunta || tipo == TipoMensaje::pregunta_no_por_defecto;
    if (pregunta) {
        d.boton_ok = botones->addButton(vk_texto_host(TextoHost::si), QDialogButtonBox::YesRole);
        // The two question kinds differ only in the default button: Enter answers yes for pregunta
        // and no for pregunta_no_por_defecto.
        d.boton_cancelar = botones->addButton(vk_texto_host(TextoHost::no), QDialogButtonBox::NoRole);
        (tipo == TipoMensaje::pregunta ? d.boton_ok : d.boton_cancelar)->setDefault(true);
        QObject::connect(d.boton_ok, &QPushButton::clicked, ventana, [&d] { acepta(&d); });
        QObject::connect(d.boton_cancelar, &QPushButton::clicked, ventana, [&d] { cancela(&d); });
    } else {
        d.boton_ok = botones->addButton(vk_texto_host(TextoHost::aceptar), QDialogButtonBox::AcceptRole);
        d.boton_ok->setDefault(true);
        QObject::connect(d.boton_ok, &QPushButton::clicked, ventana, [&d] { acepta(&d); });
    }
    d.boton_ok->setObjectName(QStringLiteral("ok"));
    if (d.boton_cancelar != nullptr)
        d.boton_cancelar->setObjectName(QStringLiteral("cancel"));
    capa->addWidget(botones);
    d.construyendo = false;
    ventana->adjustSize();
    const uint32_t resultado = ejecuta(&d);
    // The window points at d, so it has to go before d leaves scope. There is no panel to take
    // apart, hence no termina.
    delete d.ventana.data();
    return resultado;
}

} // namespace

Dialogo_t* vk_dialogo_de(Componente_t* comp)
{
    // Only the root panel carries the dialog, so the search climbs to the top first. A tree that
    // is not in a dialog gives null.
    while (comp != nullptr && comp->padre != nullptr)
        comp = comp->padre;
    return comp != nullptr ? comp->dialogo : nullptr;
}

Dialogo_t* vk_dialogo_activo()
{
    // Message boxes are listed too, so the active dialog can be one of them.
    return abiertos().empty() ? nullptr : abiertos().back();
}

void vk_redispone_dialogo(Dialogo_t* d)
{
    vk_cuenta_redisposicion();
    // Cleared before the work, so a request raised during the layout stays pending for the next
    // round.
    d->quiere_redisponer = false;
    if (d->ventana == nullptr || d->ventana->layout() == nullptr)
        return;
    if (d->panel != nullptr) {
        // The inner layouts keep their computed sizes; without dropping them the outer layout
        // would be activated with stale ones.
        vk_recorre(d->panel, [](Componente_t* c) {
            if (c->disposicion != nullptr)
                c->disposicion->invalidate();
        });
    }
    d->ventana->layout()->invalidate();
    d->ventana->layout()->activate();
    // A fixed dialog shrinks or grows to its contents. A resizable one only grows, to respect the
    // user's size: 500x300 with a minimum hint of 400x350 becomes 500x350.
    if (!d->redimensionable)
        d->ventana->adjustSize();
    else
        d->ventana->resize(d->ventana->size().expandedTo(d->ventana->minimumSizeHint()));
    // Qt would place the panels' contents on its next pass through the event
    // loop; callers read sizes as soon as this returns. Parents go first, so
    // each panel lays out within its final rectangle.
    if (d->panel != nullptr) {
        vk_recorre(d->panel, [](Componente_t* c) {
            if (c->disposicion != nullptr)
                c->disposicion->activate();
        });
    }
}

void vk_redispone_pendientes()
{
    // Walks a copy, because a dialog that opens or closes meanwhile changes the list and would
    // invalidate the iteration.
    for (Dialogo_t* d : std::vector<Dialogo_t*>(abiertos()))
        if (d->quiere_redisponer)
            vk_redispone_dialogo(d);
}

namespace {

// Runs an OK/Cancel dialog around `panel`: `ajusta` sets what sets this kind
// apart (accept only, watching changes, the buttons' texts) before it opens.
template <typename Ajuste>
uint32_t lanza_okcancel(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                        qzbool redimensionable, int linea, Ajuste ajusta)
{
    if (panel == nullptr) {
        // linea is the line of the public function, so the report names the entry point that was
        // called.
        REPORT_TEXT_AT("(panel) != NULL", linea);
        return 0;
    }
    Dialogo_t d;
    d.nombre = nombre != nullptr ? nombre : "";
    d.padre = padre;
    d.panel = panel;
    d.redimensionable = redimensionable == CIERTO;
    // Has to come before the window is built: prepara_okcancel reads the texts, sin_cancelar and
    // vigila_cambios while it creates the buttons.
    ajusta(d);
    prepara_okcancel(&d, titulo);
    const uint32_t resultado = ejecuta(&d);
    // The panel is destroyed here whatever the answer was, so the caller must not use it
    // afterwards.
    termina(&d);
    return resultado;
}

} // namespace

uint32_t dlgokcan_lanza_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                          qzbool redimensionable, uint32_t)
{
    return lanza_okcancel(nombre, padre, titulo, panel, redimensionable, __LINE__, [](Dialogo_t&) {});
}

uint32_t dlgokcan_lanza(const char* nombre, Dialogo_t* padre, const char* titulo, Panel_t* panel,
                        qzbool redimensionable, uint32_t reservado)
{
    // Held in a variable because utf16() points into its buffer, which must last while the dialog
    // runs.
    const QString t = vk_qstring(titulo);
    return dlgokcan_lanza_u(nombre, padre, reinterpret_cast<const WCHAR*>(t.utf16()), panel, redimensionable,
                            reservado);
}

uint32_t dlgokcan_lanzaDialogo_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                 qzbool redimensionable)
{
    return dlgokcan_lanza_u(nombre, padre, titulo, panel, redimensionable, 0);
}

uint32_t dlgokcan_lanzaDialogoAceptado(const char* nombre, Dialogo_t* padre, const char* titulo, Panel_t* panel,
                                       qzbool redimensionable)
{
    const QString t = vk_qstring(titulo);
    return dlgokcan_lanzaDialogoAceptado_u(nombre, padre, reinterpret_cast<const WCHAR*>(t.utf16()), panel,
                                           redimensionable);
}

uint32_t dlgokcan_lanzaDialogoAceptado_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                         qzbool redimensionable)
{
    return dlgokcan_lanza_u(nombre, padre, titulo, panel, redimensionable, 0);
}

uint32_t dlgokcan_lanzaDialogoCambios(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                      qzbool redimensionable)
{
    return lanza_okcancel(nombre, padre, titulo, panel, redimensionable, __LINE__,
                          [&](Dialogo_t& d) { d.vigila_cambios = true; });
}

void vk_dialogo_cambio_datos(Dialogo_t* dialogo)
{
    // Works one way: OK stays enabled even if the user puts the old value back. Dialogs that do
    // not watch changes, or have no OK button, are left alone.
    if (dialogo != nullptr && dialogo->vigila_cambios && dialogo->boton_ok != nullptr)
        dialogo->boton_ok->setEnabled(true);
}

void dialogo_procesaCierre(Dialogo_t* dialogo)
{
    REQUIRE_TEXT(dialogo != nullptr && dialogo->ventana != nullptr, "(dialogo) != NULL");
    // The road of the window's close control.
    if (dialogo->tipo == TipoDialogo::simple)
        acepta(dialogo);
    else
        cancela(dialogo);
}

uintptr_t dialogo_obtenerHandleDeVentana(Dialogo_t* dialogo)
{
    REQUIRE_TEXT_OR(dialogo != nullptr && dialogo->ventana != nullptr, "(dialogo) != NULL", 0);
    // winId() makes Qt create the native window if it does not exist yet.
    return static_cast<uintptr_t>(dialogo->ventana->winId());
}

uint32_t dlgokcan_lanza3Botones_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                  const WCHAR* texto_aceptar, const WCHAR* texto_cancelar, const WCHAR* texto_tercero,
                                  qzbool redimensionable, uint32_t)
{
    return lanza_okcancel(nombre, padre, titulo, panel, redimensionable, __LINE__, [&](Dialogo_t& d) {
        d.texto_ok = vk_qstring(texto_aceptar);
        d.texto_cancelar = vk_qstring(texto_cancelar);
        d.texto_tercero = vk_qstring(texto_tercero);
        // An empty cancel text means no Cancel button, not a default caption; the close control
        // still cancels. An empty accept text falls back to the host's own, and an empty third
        // text leaves that button out.
        d.sin_cancelar = d.texto_cancelar.isEmpty();
    });
}

uint32_t dlgokcan_lanzaAceptado(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                                qzbool redimensionable, uint32_t)
{
    return dlgokcan_lanzaDialogoAceptado_u(nombre, padre, titulo, panel, redimensionable);
}

Dialogo_t* dlgokcan_crea_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, Panel_t* panel,
                           qzbool redimensionable, uint32_t)
{
    REQUIRE_NOT_NULL_OR(panel, nullptr);
    auto* d = new Dialogo_t;
    d->nombre = nombre != nullptr ? nombre : "";
    d->padre = padre;
    // The window is not built until dlgokcan_mostrarAceptado, so the title is copied into the
    // record. The record lives on the heap until dialogo_destruye.
    d->titulo = vk_qstring(titulo);
    d->panel = panel;
    d->redimensionable = redimensionable == CIERTO;
    return d;
}

uint32_t dlgokcan_mostrarAceptado(Dialogo_t* dialogo)
{
    // The window stays in the record after the first run, so a second call is refused here and
    // answers as a cancel.
    REQUIRE_TEXT_OR(dialogo != nullptr && dialogo->tipo == TipoDialogo::okcancel && dialogo->ventana == nullptr,
                    "a dialog made by dlgokcan_crea_u, shown once", vk_respuesta_cancelar);
    prepara_okcancel(dialogo, reinterpret_cast<const WCHAR*>(dialogo->titulo.utf16()));
    // No termina follows, so the panel can still be read after the answer, until dialogo_destruye.
    return ejecuta(dialogo);
}

qzbool dialogo_finalizar(Dialogo_t* dialogo, uint32_t aceptar, uint32_t)
{
    REQUIRE_TEXT_OR(dialogo != nullptr && dialogo->ventana != nullptr, "(dialogo) != NULL", FALSO);
    if (aceptar == vk_respuesta_aceptar)
        acepta(dialogo);
    else
        cancela(dialogo);
    // done() hides the window, so one that is still visible means the dialog did not end, for
    // example because the validation failed.
    return dialogo->ventana->isVisible() ? FALSO : CIERTO;
}

// Gives no sign of whether the dialog closed. Before the window exists it does nothing, because
// acepta and cancela check for that themselves.
void dlgokcan_finalizar(Dialogo_t* dialogo, uint32_t aceptar)
{
    REQUIRE_NOT_NULL(dialogo);
    if (aceptar == vk_respuesta_aceptar)
        acepta(dialogo);
    else
        cancela(dialogo);
}

void dialogo_setEscapeCancela(Dialogo_t* dialogo, qzbool cancela_con_escape)
{
    REQUIRE_NOT_NULL(dialogo);
    // Concerns the Escape key alone; the close control goes on cancelling.
    dialogo->escape_cancela = cancela_con_escape == CIERTO;
}

qzbool dialogo_esRedimensionable(Dialogo_t* dialogo)
{
    return dialogo != nullptr && dialogo->redimensionable ? CIERTO : FALSO;
}

Panel_t* dialogo_getPanel(Dialogo_t* dialogo)
{
    return dialogo != nullptr ? dialogo->panel : nullptr;
}

void dlgavis_informacion_u(Dialogo_t* padre, const WCHAR* texto)
{
    mensaje(padre, TipoMensaje::informacion, texto);
}

void dlgavis_aviso_u(Dialogo_t* padre, const WCHAR* texto)
{
    mensaje(padre, TipoMensaje::aviso, texto);
}

void dlgavis_fallo_u(Dialogo_t* padre, const WCHAR* texto)
{
    mensaje(padre, TipoMensaje::fallo, texto);
}

namespace {

std::u16string de_ansi(const char* texto)
{
    return vk_qstring(texto).toStdU16String();
}

} // namespace

void dlgavis_informacion(Dialogo_t* padre, const char* texto)
{
    // The converted text is a temporary that lasts until the end of this statement, and so until
    // the message box has closed.
    dlgavis_informacion_u(padre, de_ansi(texto).c_str());
}

void dlgavis_fallo(Dialogo_t* padre, const char* texto)
{
    dlgavis_fallo_u(padre, de_ansi(texto).c_str());
}

uint32_t dlgavis_preguntar(Dialogo_t* padre, const char* texto)
{
    return dlgavis_preguntar_u(padre, de_ansi(texto).c_str());
}

void dlgavis_ayuda_sin_icono(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* texto)
{
    mensaje(padre, TipoMensaje::ayuda, texto, titulo != nullptr ? titulo : u"");
}

Dialogo_t* comp_getDialogo(Componente_t* comp)
{
    return vk_dialogo_de(comp);
}

uint32_t dlgavis_preguntar_u(Dialogo_t* padre, const WCHAR* texto)
{
    return mensaje(padre, TipoMensaje::pregunta, texto);
}

uint32_t dlgavis_preguntar_no_por_defecto_u(Dialogo_t* padre, const WCHAR* texto)
{
    return mensaje(padre, TipoMensaje::pregunta_no_por_defecto, texto);
}

// What the test driver and the gallery need.

void vk_host_set_gancho_dialogo(vk_gancho_dialogo_t gancho)
{
    gancho_dialogo = gancho;
}

QDialog* vk_host_ventana(Dialogo_t* dialogo)
{
    return dialogo != nullptr ? dialogo->ventana.data() : nullptr;
}

bool vk_host_es_mensaje(Dialogo_t* dialogo)
{
    return dialogo != nullptr && dialogo->tipo == TipoDialogo::mensaje;
}

QString vk_host_texto_mensaje(Dialogo_t* dialogo)
{
    return dialogo != nullptr ? dialogo->texto : QString();
}

QPushButton* vk_host_boton_ok(Dialogo_t* dialogo)
{
    return dialogo != nullptr ? dialogo->boton_ok : nullptr;
}

QPushButton* vk_host_boton_cancelar(Dialogo_t* dialogo)
{
    return dialogo != nullptr ? dialogo->boton_cancelar : nullptr;
}

QWidget* vk_host_widget(Componente_t* comp)
{
    return vk_widget_creandolo(comp);
}

Componente_t* vk_host_comp_de_widget(QWidget* widget)
{
    return vk_comp_de_widget(widget);
}

namespace {
/// The page's own tabs: the tab control that no other tab control holds. A
/// page whose tabs hold tabs of their own would otherwise be shown at the
/// tab asked for of whichever inner control the search met first.
QTabWidget* solapas_exteriores(QWidget* ventana)
{
    // Climbs from each tab control towards the window and rejects it on meeting another one. If A
    // holds B, B climbs to A and is passed over, while A reaches the window and is returned.
    for (auto* solapas : ventana->findChildren<QTabWidget*>()) {
        QWidget* w = solapas->parentWidget();
        while (w != nullptr && w != ventana && qobject_cast<QTabWidget*>(w) == nullptr)
            w = w->parentWidget();
        if (w == nullptr || w == ventana)
            return solapas;
    }
    return nullptr;
}
} // namespace

// Shows the dialog without ejecuta, so there is no nested modal loop, no entry in the running list
// and no hook call. Once past the null check the panel is used up: termina destroys it even when
// saving fails.
bool vk_host_captura_panel(Panel_t* panel, const char* titulo, const char* fichero, const vk_captura_t& como)
{
    if (panel == nullptr)
        return false;
    Dialogo_t d;
    d.nombre = "captura";
    d.panel = panel;
    if (como.sin_botones)
        d.tipo = TipoDialogo::simple;
    const bool agranda = como.ancho > 0 || como.alto > 0;
    // The window must count as resizable to be enlarged, since the fixed-size constraint would
    // undo the resize below.
    d.redimensionable = agranda;
    const QString t = vk_qstring(titulo);
    prepara_okcancel(&d, reinterpret_cast<const WCHAR*>(t.utf16()));
    d.ventana->show();
    QApplication::processEvents();
    // A negative solapa leaves the tabs as they are, and one too large picks the last: 9 with
    // three tabs selects index 2.
    if (como.solapa >= 0)
        if (auto* solapas = solapas_exteriores(d.ventana))
            solapas->setCurrentIndex(std::min(como.solapa, solapas->count() - 1));
    d.ventana->adjustSize();
    QApplication::processEvents();
    if (agranda) {
        // Never smaller than the layout allows: a size below it is the natural one.
        const QSize natural = d.ventana->size();
        // Each side is decided apart: a natural 400x300 with ancho 600 and alto 0 gives 600x300.
        d.ventana->resize(std::max(natural.width(), como.ancho), std::max(natural.height(), como.alto));
        QApplication::processEvents();
    }
    // What a pass posts (a control that learns its size from the first one)
    // is served in later rounds; the picture is of the dialog at rest.
    constexpr int rondas = 10;
    for (int i = 0; i < rondas; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    // Taken before termina, which removes the panel from the window. A file that cannot be written
    // gives false.
    const bool ok = d.ventana->grab().save(QString::fromUtf8(fichero), "PNG");
    termina(&d);
    return ok;
}

Dialogo_t* dialogo_crea_u(const char* nombre, Dialogo_t* padre, const WCHAR* titulo, uint32_t)
{
    // Starts without a panel, which dialogo_setPanel has to supply before dialogo_abrir builds the
    // window.
    auto* d = new Dialogo_t;
    d->tipo = TipoDialogo::simple;
    d->nombre = nombre != nullptr ? nombre : "";
    d->padre = padre;
    d->titulo = vk_qstring(titulo);
    return d;
}

void vk_prepara_ventana(Dialogo_t* dialogo, const WCHAR* titulo)
{
    prepara_okcancel(dialogo, titulo);
}

void dialogo_setPanel(Dialogo_t* dialogo, Panel_t* panel)
{
    // A refused panel is not taken over and remains the caller's to destroy; an accepted one goes
    // with the dialog in termina.
    if (dialogo == nullptr || panel == nullptr || dialogo->panel != nullptr || dialogo->ventana != nullptr) {
        REPORT_TEXT(dialogo == nullptr ? "(dialogo) != NULL"
                    : panel == nullptr ? "(panel) != NULL"
                                       : "a dialog gets one panel, before it opens");
        return;
    }
    dialogo->panel = panel;
}

uint32_t dialogo_abrir(Dialogo_t* dialogo)
{
    // Modeless dialogs take their own road, and the single-opening rule below is not applied to
    // them here.
    if (dialogo != nullptr && dialogo->tipo == TipoDialogo::modeless)
        return vk_muestra_modeless(dialogo);
    REQUIRE_TEXT_OR(dialogo != nullptr && dialogo->tipo == TipoDialogo::simple && dialogo->ventana == nullptr,
                    "a dialog made by dialogo_crea_u, opened once", 0);
    prepara_okcancel(dialogo, reinterpret_cast<const WCHAR*>(dialogo->titulo.utf16()));
    // Record, window and panel remain after the loop ends; dialogo_destruye releases them.
    return ejecuta(dialogo);
}

void dialogo_destruye(Dialogo_t** dialogo)
{
    if (dialogo == nullptr || *dialogo == nullptr)
        return;
    // termina still needs the record, so it is freed afterwards. The window may outlive it for a
    // moment if this is called from one of its events. The caller's pointer is then cleared, which
    // makes a second call do nothing.
    termina(*dialogo);
    delete *dialogo;
    *dialogo = nullptr;
}
