// Toolbars.
#pragma once

#include "../vk_types.h"

struct ArbolMenu_t;

/// A toolbar with one button per entry of `menu`, named like the entry. The
/// toolbar borrows the menu, which must outlive it or be destroyed first
/// (the toolbar then empties), and follows every change to it: entries added,
/// enabled, pressed, texts and icons. A button shows its text beside its icon
/// with `con_textos` 1, the icon alone otherwise (the text when there is no
/// icon); its tooltip is the entry's text followed by the entry's tooltip.
/// With `plano` 1 the buttons are flat until the pointer is over them. A
/// button does nothing while it, its entry or the toolbar is disabled.
Componente_t* toolbar_creaBarraBotonesConTooltipCompuestoConArbolMenu(ArbolMenu_t* menu, uint32_t reservado1,
                                                                      uint32_t reservado2, qzbool con_textos,
                                                                      qzbool plano, uint32_t reservado3,
                                                                      uint32_t reservado4);
