/*
 * Defines the Backspace and Enter icon builders that the calculator dialog loads.
 */
#include "editforms/dpcalc_icons.h"

VK_ICON(dpcalc_icono_recurso_retroceso, datos_dpcalc_icono_recurso_retroceso, dpcalc_retroceso)
VK_ICON(dpcalc_icono_recurso_intro, datos_dpcalc_icono_recurso_intro, dpcalc_intro)
