// Change notification: a caller's callback runs on every data change of a
// panel, with a working copy that the panel's controls keep current.
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnlactua.h"

#include "platform/rellamo.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

VK_MODULO("pnlactua (VORMIKA.DLL)")

namespace {

// Every change counts, so that the copy is always written back on accept.
qzbool nunca_iguales(const void* dato1, const void* dato2)
{
    REQUIRE_NOT_NULL_OR(dato1, FALSO);
    REQUIRE_NOT_NULL_OR(dato2, FALSO);
    return FALSO;
}

// The children write first, so the callback sees what the user has typed.
void receptor_cambio(Evento_t*, DatoAsociado_t* copia_trabajo, callback_t* callback, Panel_t* panel)
{
    comp_AceptaDatosComponenteHijosSinValidar(panel_getComp(panel));
    callback_nousar_lanza_void_dato(callback, copia_trabajo);
}

} // namespace

DatoAsociado_t* pnlactua_nousar_establece_notificacion_sobre_panel(Panel_t* panel, void** dato,
                                                                   vk_func_copia_dato_t copia,
                                                                   vk_func_destruye_dato_t destruye,
                                                                   callback_t* callback)
{
    REQUIRE_NOT_NULL_OR(panel, nullptr);
    DatoAsociado_t* copia_trabajo = nousar_CreaDatoAsociado(panel, dato, nullptr, copia, destruye, &nunca_iguales);
    vk::on_event<receptor_cambio>(panel_getComp(panel), vk_evento::cambio_datos, copia_trabajo, callback, panel);
    return copia_trabajo;
}
