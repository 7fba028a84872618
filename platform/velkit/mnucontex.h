// Pop-up menus shown at a point of the screen.
#pragma once

#include "../vk_types.h"

struct ArbolMenu_t;

/// Shows `menu` as a pop-up at the screen point (x, y) over `dialogo` (may be
/// null) and waits until the user picks an entry or dismisses it. The picked
/// entry's receivers run, with the dialog's panel as the event's component,
/// before the call returns. Disabled entries cannot be picked; the menu is
/// lent and stays the caller's.
void mnucontex_lanza_menu_contextual(ArbolMenu_t* menu, int32_t x, int32_t y, Dialogo_t* dialogo);
/// Turns the point (*x, *y) of the component's own coordinates into screen
/// coordinates, in place.
void comp_coordenadasComponenteAPantalla(Componente_t* comp, int32_t* x, int32_t* y);
