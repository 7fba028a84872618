// Ready-made receivers: flags on accept and cancel, acceptance on change,
// Escape, change notification and callback receivers.
#include "support/check.h"
#include "support/handler.h"

#include "vormika/rcpcomun.h"

#include "platform/rellamo.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

// Wraps small reactions as toolkit receivers: the public functions attach a handler to a
// component's event or action, or return a receiver for the caller to attach. The pointers bound
// at registration are used when the event arrives, so the flags, components and callbacks behind
// them must still exist then.
VK_MODULO("rcpcomun (VORMIKA.DLL)")

namespace {

// This handler just raises the flag; the caller has to set it to FALSO beforehand to tell
// acceptance from no answer.
void receptor_panel_aceptado(Evento_t*, qzbool* aceptado)
{
    REQUIRE_NOT_NULL(aceptado);
    *aceptado = CIERTO;
}

// Cancelling lowers the flag, and nothing here raises it, so the caller decides its starting
// value.
void receptor_panel_revisado_cancelado(Evento_t*, qzbool* revisado)
{
    REQUIRE_NOT_NULL(revisado);
    *revisado = FALSO;
}

void receptor_cambio_acepta_datos(Evento_t*, Componente_t* comp)
{
    comp_aceptaDatosComponenteSinValidar(comp);
}

// The dialog exists only once the panel is shown in it.
void receptor_escape_no_cancela(Evento_t*, Panel_t* panel)
{
    dialogo_setEscapeCancela(panel_getDialogoPadre(panel), FALSO);
}

void receptor_notifica_cambio(Evento_t* evento, Componente_t* destino)
{
    // The component that fired is passed on as the origin of the change, while destino is the one
    // that gets notified.
    comp_seHaProducidoCambio(destino, evtaccion_getComponente(evento));
}

void receptor_accion_callback(Evento_t*, callback_t* callback)
{
    callback_nousar_lanza_void(callback);
}

void receptor_accion_callback_dialogo(Evento_t* evento, callback_t* callback)
{
    // The dialog is taken from the event at the time of the action, so the receiver can be created
    // before any dialog exists.
    callback_nousar_lanza_void_dato(callback, dialogo_getDialogoAccion(evento));
}

} // namespace

void rcpcomun_setPanelAceptado(Panel_t* panel, qzbool* aceptado)
{
    vk::on_event<receptor_panel_aceptado>(panel_getComp(panel), vk_evento::aceptado, aceptado);
}

void rcpcomun_setPanelRevisadoCancelado(Panel_t* panel, qzbool* revisado)
{
    vk::on_event<receptor_panel_revisado_cancelado>(panel_getComp(panel), vk_evento::cancelado, revisado);
}

void rcpcomun_setReceptorCambioAceptaDatosComp(Componente_t* comp)
{
    // The component is both the source of the event and the bound argument, since the handler
    // ignores the event itself.
    vk::on_event<receptor_cambio_acepta_datos>(comp, vk_evento::cambio_datos, comp);
}

void rcpcomun_setReceptorCambioAceptaDatosPanel(Panel_t* panel)
{
    rcpcomun_setReceptorCambioAceptaDatosComp(panel_getComp(panel));
}

void rcpcomun_set_tecla_escape_no_cancela_dialogo(Panel_t* panel)
{
    vk::on_event<receptor_escape_no_cancela>(panel_getComp(panel), vk_evento::mostrado, panel);
}

void rcpcomun_notifica_cambio(Componente_t* origen, Componente_t* destino)
{
    vk::on_action<receptor_notifica_cambio>(origen, destino);
}

ReceptorAccion_t* rcpcomun_creaReceptorAccionCallback(callback_t* callback)
{
    return vk::action_receiver<receptor_accion_callback>(callback);
}

ReceptorAccion_t* rcpcomun_creaReceptorAccionCallbackDialogo(callback_t* callback)
{
    return vk::action_receiver<receptor_accion_callback_dialogo>(callback);
}
