// Cancellable editing of an item in place: a panel edits a copy of the
// caller's record, and only accepting writes the copy's contents into the
// record, which keeps its address.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

/// Writes the contents of `copia` into `item`.
using pndatcan_func_modifica_item_t = void (*)(void* item, const void* copia);

/// Stores a new copy of `item` in `*copia_item_edicion` and returns it, for
/// the caller to build its panel over; the caller owns it until it hands it to
/// pndatcan_nousar_fin_panel_dato_cancelable. A null function or address is
/// reported and gives null.
VORMIKA_API void* pndatcan_nousar_inicio_panel_dato_cancelable(void* item, vk_func_copia_elemento_t func_copia_item,
                                                               void** copia_item_edicion);
/// Takes the copy over, once the panel over it is built. When the panel shows
/// an edit, it stays in `*panel` and owns the copy; on accept
/// `func_modifica_item(item, copy)` runs. When it shows none, the panel and
/// the copy are destroyed at once (`*panel` is cleared) and the item is
/// untouched. `func_destruye_item` destroys a record whose address it gets;
/// null functions are reported, and nothing is taken over then.
VORMIKA_API void pndatcan_nousar_fin_panel_dato_cancelable(Panel_t** panel, void* item, void* copia_item_edicion,
                                                           pndatcan_func_modifica_item_t func_modifica_item,
                                                           vk_func_destruye_elemento_t func_destruye_item);
