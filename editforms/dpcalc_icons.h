// The calculator dialog's own icons. An icon is identified by its builder.
#pragma once

#include "support/icon.h"

/// Resource "1" of the calculator, a Backspace arrow; one 32 px image of 16 colours.
VK_ICON_DECLARE(dpcalc_icono_recurso_retroceso, datos_dpcalc_icono_recurso_retroceso);
/// Resource "2" of the calculator, an Enter arrow; one 32 px image of 16 colours.
VK_ICON_DECLARE(dpcalc_icono_recurso_intro, datos_dpcalc_icono_recurso_intro);
