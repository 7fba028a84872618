// The group navigation menu's icons: 1 up, 2 selection up and down, 3 down,
// 4 first, 5 previous, 6 next, 7 last, 8 selection left and right.
#pragma once

#include "support/icon.h"

VK_ICON_DECLARE(mncamgru_icono_recurso_1, datos_mncamgru_icono_recurso_1);
VK_ICON_DECLARE(mncamgru_icono_recurso_2, datos_mncamgru_icono_recurso_2);
VK_ICON_DECLARE(mncamgru_icono_recurso_3, datos_mncamgru_icono_recurso_3);
VK_ICON_DECLARE(mncamgru_icono_recurso_4, datos_mncamgru_icono_recurso_4);
VK_ICON_DECLARE(mncamgru_icono_recurso_5, datos_mncamgru_icono_recurso_5);
VK_ICON_DECLARE(mncamgru_icono_recurso_6, datos_mncamgru_icono_recurso_6);
VK_ICON_DECLARE(mncamgru_icono_recurso_7, datos_mncamgru_icono_recurso_7);
VK_ICON_DECLARE(mncamgru_icono_recurso_8, datos_mncamgru_icono_recurso_8);
