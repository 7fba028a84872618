/*
 * Defines the text search's own icon under the declared name.
 */
#include "editforms/pnbustxt_icons.h"

VK_ICON(pnbustxt_icono_recurso_buscar, datos_pnbustxt_icono_recurso_buscar, pnbustxt_buscar)
