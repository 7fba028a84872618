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

/// Size codes of a ribbon-look button.
namespace vk_tamano_ribbon {
inline constexpr uint32_t pequeno = 36; // a small button in a panel's corner
inline constexpr uint32_t flecha = 41;  // an arrow at the end of a scrolled strip
} // namespace vk_tamano_ribbon

/// Looks of a ribbon-look button.
namespace vk_estilo_ribbon {
inline constexpr uint32_t plano = 3;      // flat until the pointer is over it
inline constexpr uint32_t plano_fijo = 5; // flat, its face never raised
} // namespace vk_estilo_ribbon

/// A panel "ribbon" holding one toolbar button `nombre` of the ribbon look: the icon
/// (taken over; may be null) with `texto` (may be null or empty) beside it,
/// the tooltip `tooltip` (may be null), on a square face of the size
/// `tamano` (vk_tamano_ribbon) in the look `estilo` (vk_estilo_ribbon). The
/// button takes `receptor` over and raises it when pressed; it does nothing
/// while disabled. `boton` (may be null) receives the button's component.
Panel_t* toolbar_panel_boton_aspecto_ribbon(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                            uint32_t reservado1, Imagen_t* icono, const WCHAR* tooltip,
                                            uint32_t reservado2, uint32_t tamano, uint32_t estilo,
                                            Componente_t** boton);

/// A toolbar button `nombre`, flat until the pointer is over it, showing the
/// icon (taken over; may be null) with `texto` beside it and the tooltip
/// `tooltip` (may be null). It takes `receptor` over and raises it when
/// pressed; it does nothing while disabled.
Componente_t* tbboton_creaEx(const char* nombre, Imagen_t* icono, const char* texto, const char* tooltip,
                             ReceptorAccion_t* receptor);
