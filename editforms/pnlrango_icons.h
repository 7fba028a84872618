// The range navigator's own icons. An icon is identified by its builder.
#pragma once

#include "support/icon.h"

/// The range navigator's "pri" (first), "ant" (previous), "sig" (next) and
/// "ult" (last); 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(pnlrango_icono_recurso_pri, datos_pnlrango_icono_recurso_pri);
VK_ICON_DECLARE(pnlrango_icono_recurso_ant, datos_pnlrango_icono_recurso_ant);
VK_ICON_DECLARE(pnlrango_icono_recurso_sig, datos_pnlrango_icono_recurso_sig);
VK_ICON_DECLARE(pnlrango_icono_recurso_ult, datos_pnlrango_icono_recurso_ult);
