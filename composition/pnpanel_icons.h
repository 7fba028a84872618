// The panel module's own icons. An icon is identified by its builder, not its name: the "ok" here is not the shared
// one of resources/icons.h.
#pragma once

#include "support/icon.h"

/// Resource "0", an open padlock: editing unlocked; 16 px.
VK_ICON_DECLARE(pnpanel_icono_recurso_desbloqueado, datos_pnpanel_icono_recurso_desbloqueado);
/// Resource "1", a closed padlock: editing locked; 16 px.
VK_ICON_DECLARE(pnpanel_icono_recurso_bloqueado, datos_pnpanel_icono_recurso_bloqueado);
/// Resource "ok", a white tick in a green circle, loaded at the size of an alert; 16, 20, 24, 32, 36, 40, 48 and
/// 64 px.
VK_ICON_DECLARE(pnpanel_icono_recurso_ok, datos_pnpanel_icono_recurso_ok);
/// Resource "cerrar", a grey cross: closes the hideable part of a split; 8 px.
VK_ICON_DECLARE(pndispmovil_icono_recurso_cerrar, datos_pndispmovil_icono_recurso_cerrar);
/// Resources "ble", "bri", "bup" and "bdw": dark arrows left, right, up and
/// down on the buttons of an arrow-button scroll view; 8 px.
VK_ICON_DECLARE(pnscrollview_icono_recurso_ble, datos_pnscrollview_icono_recurso_ble);
VK_ICON_DECLARE(pnscrollview_icono_recurso_bri, datos_pnscrollview_icono_recurso_bri);
VK_ICON_DECLARE(pnscrollview_icono_recurso_bup, datos_pnscrollview_icono_recurso_bup);
VK_ICON_DECLARE(pnscrollview_icono_recurso_bdw, datos_pnscrollview_icono_recurso_bdw);
