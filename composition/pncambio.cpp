// The change receptor: a main dynamic panel over a datum (or a working copy of
// it), secondary panels over the same datum, and notification passes that
// never nest.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/pncambio.h"
#include "vormika/rcpcomun.h"

#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <cstring>
#include <vector>

// Keeps a main dynamic panel, its secondary panels and a list of notifications in step with one
// datum. A change event on the main panel starts a pass: the panel's values are accepted into
// dato_trabajo, then the notifications run in order, and refilling a secondary panel is one of
// them. In copy mode dato_trabajo is a private copy; the accept event replaces the caller's record
// with a copy of it, and the destroy event frees it. The receptor belongs to the main panel, while
// each secondary record is shared by receptor and panel through a reference count.
VK_MODULO("pncambio (VORMIKA.DLL)")

namespace {

struct PanelSecundario;

} // namespace

struct pncambio_t
{
    vk::OwnedAnsi tipo_dato;
    // CIERTO when both the copy and the destroy function were given: dato_trabajo then belongs to
    // the receptor. Otherwise it is the caller's own datum and is not freed here.
    qzbool es_panel_con_dato_pp = FALSO;
    void* dato = nullptr;
    // Written through when the panel is accepted, so in copy mode the caller's pointer must still
    // exist at that moment.
    void** dato_original_pp = nullptr;
    qzbool aceptado = FALSO;
    // The datum the builders receive. Its address may be handed out through dato_trabajo_pp, so a
    // holder sees the new pointer after pncambio_nousar_cambia_dato.
    void* dato_trabajo = nullptr;
    pncambio_func_copia_dato_t func_copia_dato = nullptr;
    pncambio_func_destruye_dato_t func_destruye_dato = nullptr;
    pncambio_func_panel_t func_panel = nullptr;
    callback_t* callback_con_dato = nullptr;
    callback_t* callback = nullptr;
    qzbool validar = FALSO;
    // Owned callbacks, run by index; the refills of the secondary panels stand among them in order
    // of registration.
    std::vector<callback_t*> notificaciones;
    Panel_t* panel = nullptr;
    std::vector<PanelSecundario*> paneles_secundarios;
    // CIERTO while a pass runs. It turns away nested passes and makes destruye_receptor put off
    // the release.
    qzbool se_esta_actualizando_la_copia_del_dato = FALSO;
    // Its panel died while a pass ran: the pass frees it when it ends.
    bool destruir_al_terminar = false;
};

VK_TYPE_TAG(pncambio_t);

namespace {

// A secondary panel and how it is filled. Both the receptor and the panel hold
// it, so that whichever dies first leaves the other a record that says so; a
// record whose panel died is skipped.
struct PanelSecundario
{
    // Null once the receptor has been freed; the panel may live on, but it is no longer refilled.
    pncambio_t* receptor = nullptr;
    Panel_t* panel = nullptr;
    pncambio_func_panel_t func_panel = nullptr;
    pncambio_func_panel_extra_t func_panel_extra = nullptr;
    callback_t* callback = nullptr; // tied to the panel
    void* extra = nullptr;
    qzbool aceptar_antes_de_refrescar = FALSO;
    // One reference for the receptor's list and one for the panel's component data, hence the
    // start at 2.
    uint32_t referencias = 2;
};

// Gives up one holder's reference and clears that holder's pointer. The first call takes the count
// from 2 to 1 and keeps the record, the second destroys it.
void suelta(PanelSecundario** secundario)
{
    if (--(*secundario)->referencias == 0)
        vk::destroy(secundario);
    *secundario = nullptr;
}

bool es_copia(const pncambio_t* receptor)
{
    return receptor->es_panel_con_dato_pp == CIERTO;
}

// Frees the receptor and the callbacks it owns, but not dato_trabajo: that is done by
// receptor_destruido, or by pncambio_nousar_panel when no content could be built.
void libera_receptor(pncambio_t** receptor)
{
    pncambio_t* r = *receptor;
    callback_nousar_destruye(&r->callback_con_dato);
    callback_nousar_destruye(&r->callback);
    for (callback_t*& c : r->notificaciones)
        callback_nousar_destruye(&c);
    // The back pointer is cleared before the reference is dropped, because a panel that outlives
    // the receptor still reaches this record from its change event.
    for (PanelSecundario*& s : r->paneles_secundarios) {
        s->receptor = nullptr;
        suelta(&s);
    }
    vk::destroy(receptor);
}

void destruye_receptor(void** dato)
{
    auto** receptor = reinterpret_cast<pncambio_t**>(dato);
    REQUIRE_NOT_NULL(*receptor);
    // pasada is still walking the notifications of this receptor, so freeing it now would pull the
    // vector from under the loop. The mark set here ends the loop, and pasada frees the receptor
    // afterwards.
    if ((*receptor)->se_esta_actualizando_la_copia_del_dato == CIERTO) {
        REPORT_TEXT("pncambio->se_esta_actualizando_la_copia_del_dato == FALSO");
        (*receptor)->panel = nullptr;
        (*receptor)->destruir_al_terminar = true;
        *receptor = nullptr;
        return;
    }
    libera_receptor(receptor);
}

// The secondary panel died: the receptor forgets it. The record stays while
// the receptor lives, as its refill notification still names it.
void destruye_secundario(void** dato)
{
    auto* s = static_cast<PanelSecundario*>(*dato);
    s->panel = nullptr;
    // The callback was tied to the panel's component, so its pointer must not be used once the
    // panel is gone.
    s->callback = nullptr;
    suelta(&s);
    *dato = nullptr;
}

constexpr const char* tipo_secundario = "struct PanelSecundario *";

// Compares the text of the type names, not their addresses. A missing name on either side counts
// as a mismatch.
bool mismo_tipo(const pncambio_t* receptor, const char* tipo_dato)
{
    return receptor->tipo_dato != nullptr && tipo_dato != nullptr && std::strcmp(receptor->tipo_dato, tipo_dato) == 0;
}

// Only the first source that is set gets used, in the order func_panel, callback_con_dato,
// callback. If that one returns null, the next is not tried.
Panel_t* contenido_principal(pncambio_t* r)
{
    if (r->func_panel != nullptr)
        return r->func_panel(r->dato_trabajo);
    if (r->callback_con_dato != nullptr)
        return static_cast<Panel_t*>(callback_nousar_lanza_puntero_dato(r->callback_con_dato, r->dato_trabajo));
    if (r->callback != nullptr)
        return static_cast<Panel_t*>(callback_nousar_lanza_puntero(r->callback));
    return nullptr;
}

// Picks one source in the order func_panel, func_panel_extra, callback. Unlike contenido_principal
// it never returns null: an empty panel stands in, so the result can go straight into a dynamic
// panel.
Panel_t* contenido_secundario(const PanelSecundario* s, void* dato)
{
    Panel_t* p = nullptr;
    if (s->func_panel != nullptr)
        p = s->func_panel(dato);
    else if (s->func_panel_extra != nullptr)
        p = s->func_panel_extra(dato, s->extra);
    else if (s->callback != nullptr)
        p = static_cast<Panel_t*>(callback_nousar_lanza_puntero_dato(s->callback, dato));
    return p != nullptr ? p : panel_crea_vacio();
}

// Rebuilds the main content from dato_trabajo as it is now. Values typed in the panel but not yet
// accepted are not collected first, and no notification runs.
void regenera(pncambio_t* r)
{
    // A builder that gives nothing leaves an empty panel, not the stale one.
    Panel_t* nuevo = contenido_principal(r);
    panel_cambia_panel_dinamico(r->panel, nuevo != nullptr ? nuevo : panel_crea_vacio());
}

void rellena_secundario(PanelSecundario* s, bool aceptando)
{
    if (s->panel == nullptr || s->receptor == nullptr)
        return;
    // Accepting has to come before the content is replaced, since the controls that hold the typed
    // values belong to the old content.
    if (aceptando && s->aceptar_antes_de_refrescar == CIERTO)
        comp_AceptaDatosComponenteHijosSinValidar(panel_getComp(s->panel));
    panel_cambia_panel_dinamico(s->panel, contenido_secundario(s, s->receptor->dato_trabajo));
}

void refresca_secundario(PanelSecundario* s)
{
    rellena_secundario(s, true);
}

void notifica_generico(pncambio_func_notificacion_t func, void* dato)
{
    REQUIRE_NOT_NULL(func);
    func(dato);
}

// Runs one pass: accept the main panel's values if asked, then launch the notifications. The
// receptor may be freed at the end, so a caller must not touch it after this returns.
void pasada(pncambio_t* r, bool aceptando)
{
    // A notification that itself causes a change event lands here. Its request is dropped, not
    // queued, which keeps two linked panels from setting each other off without end.
    if (r->se_esta_actualizando_la_copia_del_dato == CIERTO)
        return;
    r->se_esta_actualizando_la_copia_del_dato = CIERTO;
    bool sigue = true;
    if (aceptando && r->panel != nullptr) {
        Componente_t* comp = panel_getComp(r->panel);
        // With validation, a refused accept leaves sigue false and no notification runs, so the
        // dependent panels keep showing the last accepted state.
        if (r->validar == CIERTO)
            sigue = comp_seAceptaDatosComponente(comp) == CIERTO;
        else
            comp_AceptaDatosComponenteHijosSinValidar(comp);
    }
    // By index: a notification may add others, which then run in this pass.
    for (size_t i = 0; sigue && i < r->notificaciones.size() && !r->destruir_al_terminar; ++i) {
        if (r->notificaciones[i] == nullptr) {
            REPORT_TEXT("(notificacion) != NULL");
            continue;
        }
        callback_nousar_lanza_void(r->notificaciones[i]);
    }
    // The flag is lowered on every path that raised it, also after a refused validation; left up,
    // it would block all later passes.
    r->se_esta_actualizando_la_copia_del_dato = FALSO;
    if (r->destruir_al_terminar)
        libera_receptor(&r);
}

void receptor_cambio(Evento_t*, pncambio_t* r)
{
    REQUIRE_NOT_NULL(r);
    pasada(r, true);
}

// Hands the edited values to the caller. In direct mode the edits already went into the caller's
// datum, so there is nothing to copy.
void receptor_aceptado(Evento_t*, pncambio_t* r)
{
    REQUIRE_NOT_NULL(r);
    r->aceptado = CIERTO;
    if (!es_copia(r))
        return;
    REQUIRE_NOT_NULL(r->dato_original_pp);
    REQUIRE_NOT_NULL(r->func_copia_dato);
    REQUIRE_NOT_NULL(r->func_destruye_dato);
    // Values still pending in the living secondary panels must reach dato_trabajo before it is
    // copied, or the caller's record would lack them.
    for (PanelSecundario* s : r->paneles_secundarios)
        if (s->panel != nullptr)
            comp_AceptaDatosComponenteHijosSinValidar(panel_getComp(s->panel));
    // The caller gets a fresh copy and the receptor keeps its own, so the caller's record stays
    // valid after receptor_destruido frees dato_trabajo. The old record is destroyed before the
    // pointer is overwritten, as nothing else here would reach it later.
    void* copia = r->func_copia_dato(r->dato_trabajo);
    r->func_destruye_dato(r->dato_original_pp);
    *r->dato_original_pp = copia;
}

void receptor_destruido(Evento_t*, pncambio_t* r)
{
    REQUIRE_NOT_NULL(r);
    if (es_copia(r) && r->dato_trabajo != nullptr)
        r->func_destruye_dato(&r->dato_trabajo);
}

// An edit in this secondary panel is stored in dato_trabajo first and the main content is then
// rebuilt from it. This path goes round pasada, so the notifications do not run.
void receptor_cambio_secundario(Evento_t*, PanelSecundario* s)
{
    REQUIRE_NOT_NULL(s);
    if (s->panel == nullptr || s->receptor == nullptr)
        return;
    comp_AceptaDatosComponenteHijosSinValidar(panel_getComp(s->panel));
    regenera(s->receptor);
}

// Moves a callback out of the caller's variable and leaves null there, so that only one side
// destroys it. A null origen means that the caller offers none.
void toma_callback(callback_t** origen, callback_t** destino)
{
    if (origen == nullptr)
        return;
    *destino = *origen;
    *origen = nullptr;
}

Panel_t* crea_secundario(pncambio_t* r, const char* nombre, pncambio_func_panel_t func_panel,
                         pncambio_func_panel_extra_t func_panel_extra, callback_t** callback, void* extra,
                         qzbool aceptar_antes_de_refrescar, bool mantener_abierto, bool regenera_principal,
                         const char* tipo_dato)
{
    REQUIRE_NOT_NULL_OR(r, nullptr);
    callback_t* cb = callback != nullptr ? *callback : nullptr;
    // In copy mode a builder function receives the datum as an untyped pointer, so the type name
    // must match that of the receptor. The check is skipped when a callback is given, and in
    // direct mode.
    if (es_copia(r) && cb == nullptr)
        REQUIRE_OR(mismo_tipo(r, tipo_dato), nullptr);

    Panel_t* panel = mantener_abierto ? panel_crea_dinamico_sin_cerrar_hijos(nombre) : panel_crea_dinamico(nombre);
    auto* s = vk::make<PanelSecundario>();
    *s = {r, panel, func_panel, func_panel_extra, cb, extra, aceptar_antes_de_refrescar, 2};
    // The first filling calls the builder directly: there are no earlier contents whose values
    // could be accepted.
    panel_cambia_panel_dinamico(panel, contenido_secundario(s, r->dato_trabajo));
    r->notificaciones.push_back(vk::callback<refresca_secundario>(s));
    r->paneles_secundarios.push_back(s);

    Componente_t* comp = panel_getComp(panel);
    comp_destruyeDato(comp, tipo_secundario, s, &destruye_secundario);
    // This callback dies with the secondary panel, which is why libera_receptor does not destroy
    // it.
    if (cb != nullptr)
        rcpcomun_nousar_destruyeDatoAsociadoCallback(comp, cb);
    if (regenera_principal)
        vk::on_event<receptor_cambio_secundario>(comp, vk_evento::cambio_datos, s);
    return panel;
}

// Takes the callback over and clears the caller's pointer. A null callback is still stored; pasada
// reports it and goes on with the next.
void anade_notificacion(pncambio_t* r, callback_t** callback, bool al_principio)
{
    REQUIRE_NOT_NULL(r);
    REQUIRE_NOT_NULL(callback);
    callback_t* cb = *callback;
    *callback = nullptr;
    if (al_principio)
        r->notificaciones.insert(r->notificaciones.begin(), cb);
    else
        r->notificaciones.push_back(cb);
}

} // namespace

// Builds the main panel and its receptor. A null return means that the arguments were inconsistent
// or no content came out; both outputs are then null and the callbacks are already destroyed.
Panel_t* pncambio_nousar_panel(const char* nombre, void* dato, void** dato_original_pp,
                               pncambio_func_copia_dato_t func_copia_dato,
                               pncambio_func_destruye_dato_t func_destruye_dato, pncambio_func_panel_t func_panel,
                               callback_t** callback_con_dato, callback_t** callback, Panel_t** panel_inicial,
                               const char* tipo_dato, qzbool validar, void*** dato_trabajo_pp, pncambio_t** receptor)
{
    if (dato_trabajo_pp != nullptr)
        *dato_trabajo_pp = nullptr;
    if (receptor != nullptr)
        *receptor = nullptr;
    callback_t* cb_con_dato = nullptr;
    callback_t* cb = nullptr;
    toma_callback(callback_con_dato, &cb_con_dato);
    toma_callback(callback, &cb);
    const auto suelta_callbacks = [&] {
        callback_nousar_destruye(&cb_con_dato);
        callback_nousar_destruye(&cb);
    };

    // Two modes are accepted: both functions plus dato_original_pp, or none of the three. A copy
    // function without a destroy function, for example, is neither and is rejected below.
    const bool copiando = func_copia_dato != nullptr && func_destruye_dato != nullptr;
    const bool directo = func_copia_dato == nullptr && func_destruye_dato == nullptr && dato_original_pp == nullptr;
    if (!copiando && !directo) {
        REPORT_TEXT("copia y destruccion del dato dadas juntas y con dato_original_pp");
        suelta_callbacks();
        return nullptr;
    }
    if (copiando && dato_original_pp == nullptr) {
        REPORT_TEXT("(dato_original_pp) != NULL");
        suelta_callbacks();
        return nullptr;
    }

    auto* r = vk::make<pncambio_t>();
    r->tipo_dato.reset(tipo_dato != nullptr ? cad_copia_cadena(tipo_dato) : nullptr);
    r->es_panel_con_dato_pp = copiando ? CIERTO : FALSO;
    r->dato = dato;
    r->dato_original_pp = dato_original_pp;
    r->func_copia_dato = func_copia_dato;
    r->func_destruye_dato = func_destruye_dato;
    r->func_panel = func_panel;
    r->callback_con_dato = cb_con_dato;
    r->callback = cb;
    r->validar = validar;
    // In copy mode dato has priority as the source and *dato_original_pp is read only when dato is
    // null. The copy must exist before the content is built over it.
    r->dato_trabajo = copiando ? func_copia_dato(dato != nullptr ? dato : *dato_original_pp) : dato;

    Panel_t* contenido = nullptr;
    // A ready-made panel serves only as the first content and passes to the dynamic panel. Later
    // regenerations use the builders.
    if (panel_inicial != nullptr && *panel_inicial != nullptr) {
        contenido = *panel_inicial;
        *panel_inicial = nullptr;
    } else {
        contenido = contenido_principal(r);
    }
    // No event or component data is tied to the receptor yet, so the working copy and the receptor
    // have to be freed by hand.
    if (contenido == nullptr) {
        if (copiando && r->dato_trabajo != nullptr)
            func_destruye_dato(&r->dato_trabajo);
        libera_receptor(&r);
        return nullptr;
    }

    r->panel = panel_crea_dinamico(nombre);
    panel_cambia_panel_dinamico(r->panel, contenido);
    Componente_t* comp = panel_getComp(r->panel);
    vk::on_event<receptor_cambio>(comp, vk_evento::cambio_datos, r);
    vk::on_event<receptor_aceptado>(comp, vk_evento::aceptado, r);
    vk::on_event<receptor_destruido>(comp, vk_evento::destruido, r);
    comp_destruyeDato(comp, vk::type_tag<pncambio_t>::value, r, &destruye_receptor);
    // This is the address of the receptor's field, valid only as long as the receptor lives.
    if (dato_trabajo_pp != nullptr)
        *dato_trabajo_pp = &r->dato_trabajo;
    if (receptor != nullptr)
        *receptor = r;
    return r->panel;
}

Panel_t* pncambio_nousar_panel_visualizacion_dato(pncambio_t* receptor, const char* nombre,
                                                  pncambio_func_panel_t func_panel,
                                                  pncambio_func_panel_extra_t func_panel_extra, callback_t** callback,
                                                  void* extra, qzbool aceptar_antes_de_refrescar,
                                                  qzbool mantener_abierto_contenido_viejo, const char* tipo_dato)
{
    return crea_secundario(receptor, nombre, func_panel, func_panel_extra, callback, extra, aceptar_antes_de_refrescar,
                           mantener_abierto_contenido_viejo == CIERTO, false, tipo_dato);
}

Panel_t* pncambio_nousar_panel_secundario_con_regeneracion_panel_principal(pncambio_t* receptor, const char* nombre,
                                                                           pncambio_func_panel_t func_panel,
                                                                           pncambio_func_panel_extra_t func_panel_extra,
                                                                           callback_t** callback, void* extra,
                                                                           qzbool aceptar_antes_de_refrescar,
                                                                           const char* tipo_dato)
{
    return crea_secundario(receptor, nombre, func_panel, func_panel_extra, callback, extra, aceptar_antes_de_refrescar,
                           false, true, tipo_dato);
}

void pncambio_append_notificacion_de_cambio_callback(pncambio_t* receptor, callback_t** callback)
{
    anade_notificacion(receptor, callback, false);
}

void pncambio_append_notificacion_de_cambio_callback_al_principio(pncambio_t* receptor, callback_t** callback)
{
    anade_notificacion(receptor, callback, true);
}

// A null func is not refused here; notifica_generico catches it when a pass reaches it.
void pncambio_nousar_append_notificacion_de_cambio_generico(pncambio_t* receptor, pncambio_func_notificacion_t func,
                                                            void* dato)
{
    REQUIRE_NOT_NULL(receptor);
    receptor->notificaciones.push_back(vk::callback<notifica_generico>(func, dato));
}

void pncambio_notifica_cambios_aceptando_datos(pncambio_t* receptor)
{
    REQUIRE_NOT_NULL(receptor);
    pasada(receptor, true);
}

// Skips only the main panel's accept. A secondary panel created with aceptar_antes_de_refrescar
// still accepts its own values during the refill.
void pncambio_notifica_cambios_sin_aceptar_datos(pncambio_t* receptor)
{
    REQUIRE_NOT_NULL(receptor);
    pasada(receptor, false);
}

// Makes another panel start the same pass as the main one. The pass accepts only the main panel's
// values, so this panel needs a receptor of its own to accept its data.
void pncambio_cambios_sobre_panel_tambien_genera_eventos_cambio(Panel_t* panel, pncambio_t* receptor)
{
    REQUIRE_NOT_NULL(panel);
    REQUIRE_NOT_NULL(receptor);
    rcpcomun_setReceptorCambioAceptaDatosPanel(panel);
    vk::on_event<receptor_cambio>(panel_getComp(panel), vk_evento::cambio_datos, receptor);
}

void pncambio_regenera_panel_datos(pncambio_t* receptor)
{
    REQUIRE_NOT_NULL(receptor);
    regenera(receptor);
}

// Puts another datum under the panels and takes ownership of it, leaving null in *dato_nuevo. The
// caller's original record does not change until accept. Copy mode is required because the old
// datum is destroyed here, which would be wrong for one the caller owns.
void pncambio_nousar_cambia_dato(pncambio_t* receptor, void** dato_nuevo, const char* tipo_dato)
{
    REQUIRE_NOT_NULL(receptor);
    REQUIRE(es_copia(receptor));
    REQUIRE(mismo_tipo(receptor, tipo_dato));
    REQUIRE_NOT_NULL(dato_nuevo);
    REQUIRE_NOT_NULL(*dato_nuevo);
    void* viejo = receptor->dato_trabajo;
    receptor->dato_trabajo = *dato_nuevo;
    *dato_nuevo = nullptr;
    regenera(receptor);
    // The secondary panels were built over the old copy: they are refilled
    // before it goes.
    for (PanelSecundario* s : receptor->paneles_secundarios)
        rellena_secundario(s, false);
    if (viejo != nullptr)
        receptor->func_destruye_dato(&viejo);
}
