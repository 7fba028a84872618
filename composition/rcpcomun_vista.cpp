// Common receivers that show the whole drawing of a drawing view again.
#include "support/check.h"
#include "support/handler.h"

#include "vormika/rcpcomun.h"

#include "platform/trazel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/lista.h"
#include "platform/velkit/receptor.h"

// Makes a drawing view return to its full window in response to an action, a data change or a
// selection. One handler serves all the cases, and the registering functions differ in the event
// they listen to. The view is bound by pointer and must still exist when the event arrives.
VK_MODULO("rcpcomun (VORMIKA.DLL)")

namespace {

void receptor_vista_completa(Evento_t*, vistaqzp_t* vista)
{
    vistaqzp_ventanaCompleta(vista);
}

ReceptorItemSel_t* receptor_seleccion_vista_completa(vistaqzp_t* vista)
{
    // Selection receivers are created by hand, with the view packed into a block that the adapter
    // unpacks for the handler.
    return rcpitsel_creaConDato(0, &vk::adapter<receptor_vista_completa>, vk::block<receptor_vista_completa>(vista));
}

} // namespace

void rcpcomun_setReceptorAccionVistaCompleta(Componente_t* comp, vistaqzp_t* vista)
{
    vk::on_action<receptor_vista_completa>(comp, vista);
}

void rcpcomun_setReceptorCambioVistaCompleta(Componente_t* comp, vistaqzp_t* vista)
{
    vk::on_event<receptor_vista_completa>(comp, vk_evento::cambio_datos, vista);
}

void rcpcomun_setReceptorSeleccionVistaCompleta(Componente_t* comp, vistaqzp_t* vista)
{
    comp_anadeReceptorSeleccion(comp, receptor_seleccion_vista_completa(vista));
}

void rcpcomun_setReceptorListaVistaCompleta(Lista_t* lista, vistaqzp_t* vista)
{
    // A list reacts in two ways, to its action and to its row receiver, so both are registered
    // with the same view.
    vk::on_action<receptor_vista_completa>(lista_getComp(lista), vista);
    lista_anadeReceptorDeFila(lista, receptor_seleccion_vista_completa(vista));
}
