// Cancellable editing of an item and of an array of records: the panel edits
// a copy, and only accepting hands the edited values to the caller.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"
#include "vormika/rcpcomun.h"

#include "platform/serixa.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

#include <unordered_set>

VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr const char* tipo_item = "struct pnpanel_item_t *";

// The caller's pointer ends up on a new record equal to the edited copy; the
// copy itself stays with the panel until it dies.
void acepta_item_cancelable(Evento_t*, void** item, void* copia_item_edicion, vk_func_copia_elemento_t func_copia_item,
                            vk_func_destruye_elemento_t func_destruye_item)
{
    REQUIRE_NOT_NULL(item);
    REQUIRE_NOT_NULL(func_copia_item);
    REQUIRE_NOT_NULL(func_destruye_item);
    func_destruye_item(item);
    *item = func_copia_item(copia_item_edicion);
}

// The caller's array keeps its handle; its elements are all new.
void acepta_ArrST_cancelable(Evento_t*, ArrPuntero array, ArrPuntero copia, vk_func_copia_elemento_t func_copia,
                             vk_func_destruye_elemento_t func_destruye)
{
    REQUIRE_NOT_NULL(array);
    if (func_copia == nullptr) {
        // The copy shares the caller's records: those it no longer holds go,
        // the others pass back as they are.
        std::unordered_set<void*> conservados;
        for (uint32_t i = 0; i < arr_NumElemsPuntero(copia); ++i)
            conservados.insert(arr_GetPunteroConTipo(copia, i));
        for (uint32_t i = 0; i < arr_NumElemsPuntero(array); ++i) {
            void* elemento = arr_GetPunteroConTipo(array, i);
            if (func_destruye != nullptr && elemento != nullptr && conservados.count(elemento) == 0)
                func_destruye(&elemento);
        }
        arr_ReduceTamanyoEstructurasConTipo(array, 0, nullptr);
    } else {
        arr_ReduceTamanyoEstructurasConTipo(array, 0, func_destruye);
    }
    arr_ConcatenaEstructurasConTipo(array, copia, func_copia, vk_modulo, __LINE__);
}

} // namespace

void* pnpanel_nousar_inicio_panel_cancelable(void** item, vk_func_copia_elemento_t func_copia_item)
{
    REQUIRE_NOT_NULL_OR(item, nullptr);
    REQUIRE_NOT_NULL_OR(func_copia_item, nullptr);
    return func_copia_item(*item);
}

void pnpanel_nousar_fin_panel_cancelable(Panel_t** panel, void** item, void* copia_item_edicion,
                                         vk_func_copia_elemento_t func_copia_item,
                                         vk_func_destruye_elemento_t func_destruye_item)
{
    if (pnpanel_hay_panel(panel) == CIERTO) {
        Componente_t* comp = panel_getComp(*panel);
        vk::on_event<acepta_item_cancelable>(comp, vk_evento::aceptado, item, copia_item_edicion, func_copia_item,
                                             func_destruye_item);
        comp_destruyeDato(comp, tipo_item, copia_item_edicion, func_destruye_item);
        return;
    }
    REQUIRE_NOT_NULL(func_destruye_item);
    func_destruye_item(&copia_item_edicion);
}

ArrPuntero pnpanel_nousar_inicio_panel_ArrST_cancelable(ArrPuntero array, vk_func_copia_elemento_t func_copia)
{
    return arr_CopiaEstructurasConTipo(array, func_copia);
}

void pnpanel_nousar_fin_panel_ArrST_cancelable(Panel_t** panel, ArrPuntero array, ArrPuntero copia,
                                               vk_func_copia_elemento_t func_copia,
                                               vk_func_destruye_elemento_t func_destruye)
{
    if (pnpanel_hay_panel(panel) == CIERTO) {
        Componente_t* comp = panel_getComp(*panel);
        vk::on_event<acepta_ArrST_cancelable>(comp, vk_evento::aceptado, array, copia, func_copia, func_destruye);
        // A copy that shares the caller's records never destroys them.
        rcpcomun_nousar_destruyeDatoAsociadoArray(comp, copia, func_copia != nullptr ? func_destruye : nullptr);
        return;
    }
    arr_DestruyeEstructurasConTipo(&copia, func_copia != nullptr ? func_destruye : nullptr);
}
