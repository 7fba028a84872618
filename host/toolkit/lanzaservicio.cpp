// Service control for the applications: the services library's orders, and
// the manager's refusal shown where the caller asks for it.
#include "platform/fundal2.h"
#include "platform/fundalw.h"
#include "platform/qzarstr.h"
#include "platform/velkit/dialogo.h"
#include "support/check.h"

// Passes start, stop and uninstall orders to the services library through ordena and returns its
// result. Only the start order can show a failure to the user; the other two fail quietly and
// leave the answer to the caller.
VK_MODULO("velkit servicios")

namespace {

qzbool ordena(uint32_t orden, const WCHAR* nombre, Dialogo_t* padre, bool avisa)
{
    WCHAR* errores = nullptr;
    // The error text is asked for only when it will be shown.
    const qzbool hecho = qzservic_ordena(orden, nombre, avisa ? &errores : nullptr);
    // The fixed sentence names a start because the start order is the one that can get here with
    // `avisa` set.
    if (hecho != CIERTO && avisa)
        dlgavis_fallo_u(padre, widestr_nousar_hay_texto(errores) == CIERTO ? errores : u"The service did not start.");
    widestr_nousar_destruye(&errores, vk_modulo, __LINE__);
    return hecho;
}

} // namespace

qzbool lanzaservicio_arranca_un_servicio_sistema(Dialogo_t* padre, const WCHAR* nombre, qzbool avisa)
{
    return ordena(vk_orden_servicio::arrancar, nombre, padre, avisa == CIERTO);
}

qzbool lanzaservicio_para_un_servicio_sistema(const WCHAR* nombre)
{
    return ordena(vk_orden_servicio::parar, nombre, nullptr, false);
}

qzbool lanzaservicio_detener_y_desinstalar_servicio_sistema(const WCHAR* nombre)
{
    return ordena(vk_orden_servicio::desinstalar, nombre, nullptr, false);
}
