// The text search's own icon. An icon is identified by its builder.
#pragma once

#include "support/icon.h"

/// "buscar", a magnifier over a page of text; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(pnbustxt_icono_recurso_buscar, datos_pnbustxt_icono_recurso_buscar);
