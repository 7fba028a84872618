// The remembered active page of a tab control.
#include "support/check.h"
#include "support/handler.h"

#include "vormika/rcpcomun.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/tab.h"

VK_MODULO("rcpcomun (VORMIKA.DLL)")

namespace {

void receptor_guarda_solapa_activa(Evento_t*, Tab_t* tab, uint32_t* indice_solapa_activa)
{
    *indice_solapa_activa = tab_solapaActiva(tab);
}

} // namespace

void rcpcomun_tab_setReceptorCambioGuardaSolapaActiva(Tab_t* tab, uint32_t* indice_solapa_activa)
{
    REQUIRE_NOT_NULL(indice_solapa_activa);
    REQUIRE_NOT_NULL(tab);
    // A remembered page that no longer exists opens the first one.
    if (*indice_solapa_activa >= tab_numCarpetas(tab))
        *indice_solapa_activa = 0;
    tab_muestraSolapa(tab, *indice_solapa_activa);
    vk::on_selection<receptor_guarda_solapa_activa>(tab_getComponente(tab), tab, indice_solapa_activa);
}
