// Cancellable editing of an item in place: the record keeps its address and
// takes the edited copy's contents only on accept.
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pndatcan.h"
#include "vormika/pnpanel.h"

#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"

// Gives a panel a copy of a record to edit, and on accept has func_modifica_item bring the edits
// into the original. The start function makes the copy; the end function, called once the panel is
// built, hooks the accept event and ties the copy's life to the panel.
VK_MODULO("pndatcan (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_item = "struct pndatcan_item_t *";

// The item's address does not change, so other pointers to the record stay good after accept.
void acepta_dato_cancelable(Evento_t*, void* item, void* copia_item_edicion,
                            pndatcan_func_modifica_item_t func_modifica_item)
{
    REQUIRE_NOT_NULL(func_modifica_item);
    func_modifica_item(item, copia_item_edicion);
}

} // namespace

void* pndatcan_nousar_inicio_panel_dato_cancelable(void* item, vk_func_copia_elemento_t func_copia_item,
                                                   void** copia_item_edicion)
{
    REQUIRE_NOT_NULL_OR(func_copia_item, nullptr);
    REQUIRE_NOT_NULL_OR(copia_item_edicion, nullptr);
    *copia_item_edicion = func_copia_item(item);
    return *copia_item_edicion;
}

void pndatcan_nousar_fin_panel_dato_cancelable(Panel_t** panel, void* item, void* copia_item_edicion,
                                               pndatcan_func_modifica_item_t func_modifica_item,
                                               vk_func_destruye_elemento_t func_destruye_item)
{
    REQUIRE_NOT_NULL(func_modifica_item);
    REQUIRE_NOT_NULL(func_destruye_item);
    // From here the panel owns the copy, whether it is accepted or cancelled. The item must
    // outlive the panel, since accept writes to it.
    if (pnpanel_hay_panel(panel) == CIERTO) {
        Componente_t* comp = panel_getComp(*panel);
        vk::on_event<acepta_dato_cancelable>(comp, vk_evento::aceptado, item, copia_item_edicion, func_modifica_item);
        comp_destruyeDato(comp, tipo_item, copia_item_edicion, func_destruye_item);
        return;
    }
    // Without a panel nobody else would free the copy.
    func_destruye_item(&copia_item_edicion);
}
