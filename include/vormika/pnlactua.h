// Change notification: a caller's callback runs every time the data of a panel
// change, with a working copy of the caller's datum that the panel's controls
// keep current.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"
#include "platform/velkit/componente.h"

/// Ties to `panel` a working copy of `*dato` (made with `copia`, destroyed
/// with `destruye`) and returns it, at a stable address, for the panel's
/// controls to be bound to. On every data change of the panel, its controls
/// write into their variables without validation and then
/// `callback_nousar_lanza_void_dato(callback, copy)` runs. Each accept of the
/// panel destroys `*dato` and stores a new copy of the working copy there;
/// cancel leaves it alone. The copy dies with the panel; the callback stays the
/// caller's and must outlive the panel.
VORMIKA_API DatoAsociado_t* pnlactua_nousar_establece_notificacion_sobre_panel(Panel_t* panel, void** dato,
                                                                               vk_func_copia_dato_t copia,
                                                                               vk_func_destruye_dato_t destruye,
                                                                               callback_t* callback);
