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

/// Sizes and styles of toolbar_panel_boton_aspecto_ribbon.
namespace vk_ribbon {
inline constexpr uint32_t tamanyo_grande = 37; // a 32-pixel picture
inline constexpr uint32_t texto_debajo = 5;    // the text under the picture
} // namespace vk_ribbon

/// A panel "ribbon" holding one toolbar button, named `nombre`, in the ribbon look: `imagen` (taken
/// over; may be null) at the size of `tamanyo`, with `texto` as `estilo`
/// says and the tooltip (both copied, may be null). The button runs the
/// receiver (taken over, may be null), shows a ticked state set with
/// comp_setMarcado, and is given back in `*boton` when that is not null; an
/// unknown size or style is reported and the defaults are used.
Panel_t* toolbar_panel_boton_aspecto_ribbon(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                            uint32_t reservado1, Imagen_t* imagen, const WCHAR* tooltip,
                                            uint32_t reservado2, uint32_t tamanyo, uint32_t estilo,
                                            Componente_t** boton);
