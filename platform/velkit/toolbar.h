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

/// A toolbar of buttons added one by one (toolbar_anadeBoton). With
/// `con_textos` 1 a button shows its text beside its icon, otherwise the icon
/// alone (the text when it has no icon); with `plano` 1 the buttons are flat
/// until the pointer is over them.
Componente_t* toolbar_creaEx(const char* nombre, qzbool con_textos, qzbool plano, uint32_t reservado);
/// A toolbar button with only an icon (taken over, may be null); receivers
/// are added to it as to any component.
Componente_t* tbboton_crea(const char* nombre, Imagen_t* icono);
/// A toolbar button: `icono` (taken over, may be null), `texto` and `tooltip`
/// (copied, may be null or empty) and `receptor` (taken over, may be null),
/// run on every press. Nothing happens while it or its toolbar is disabled.
Componente_t* tbboton_creaEx_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                               ReceptorAccion_t* receptor, uint32_t reservado);
/// Appends a button made by tbboton_creaEx_u; the toolbar owns it.
void toolbar_anadeBoton(Componente_t* toolbar, Componente_t* boton);
/// Appends a separator line.
void toolbar_anadeSeparador(Componente_t* toolbar);
/// A toolbar `nombre` of one button (named like it): the icon (taken over;
/// may be null), `texto` beside it when `con_textos` is 1, the tooltip (may
/// be null) and `receptor` (taken over; may be null), raised on every press.
/// `boton` (may be null) receives the button. Gives the toolbar.
Componente_t* toolbar_creaUnSoloBotonEx_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                          Componente_t** boton, ReceptorAccion_t* receptor, uint32_t reservado,
                                          qzbool con_textos);
/// The same toolbar inside a panel `nombre`, which is given back.
Panel_t* toolbar_creaUnSoloBoton_u(const char* nombre, Imagen_t* icono, const WCHAR* texto, const WCHAR* tooltip,
                                   ReceptorAccion_t* receptor, uint32_t reservado, qzbool con_textos);
/// 1 paints a toolbar of buttons (toolbar_creaEx) on a gradient from the
/// theme's light shade down to the buttons' colour; 0 (the default) on its
/// parent's ground.
void toolbar_setFondoDegradado(Componente_t* toolbar, qzbool degradado);
/// As toolbar_creaBarraBotonesConTooltipCompuestoConArbolMenu, with each
/// entry's own tooltip.
Componente_t* toolbar_creaBarraBotonesConArbolMenu(ArbolMenu_t* menu, uint32_t reservado1, uint32_t reservado2,
                                                   qzbool con_textos, qzbool plano, uint32_t reservado3);
/// As toolbar_creaBarraBotonesConArbolMenu with icons only, shown at
/// `lado_iconos` pixels when `con_tamanyo` is 1 (VK_NINGUNO: each icon at its
/// own size) and at the usual 16 otherwise.
Componente_t* toolbar_creaBarraBotonesConTamanyoIconosConArbolMenu(ArbolMenu_t* menu, uint32_t reservado1,
                                                                   uint32_t reservado2, qzbool plano,
                                                                   qzbool con_tamanyo, uint32_t lado_iconos,
                                                                   uint32_t reservado3, uint32_t reservado4);
/// Size codes of a ribbon-look button.
namespace vk_tamano_ribbon {
inline constexpr uint32_t pequeno = 36; // a small button in a panel's corner
inline constexpr uint32_t grande = 37;  // a 32-pixel picture with its text under it
inline constexpr uint32_t flecha = 41;  // an arrow at the end of a scrolled strip
inline constexpr uint32_t mediano = 12; // a button beside an edit, as tall as it
} // namespace vk_tamano_ribbon

/// Looks of a ribbon-look button.
namespace vk_estilo_ribbon {
inline constexpr uint32_t plano = 3;      // flat until the pointer is over it
inline constexpr uint32_t plano_fijo = 5; // flat, its face never raised
} // namespace vk_estilo_ribbon

/// A panel "ribbon" holding one toolbar button `nombre` of the ribbon look: the icon
/// (taken over; may be null) with `texto` (may be null or empty) beside it
/// (under it at the large size),
/// the tooltip `tooltip` (may be null), on a square face of the size
/// `tamano` (vk_tamano_ribbon) in the look `estilo` (vk_estilo_ribbon). The
/// button takes `receptor` over and raises it when pressed; it does nothing
/// while disabled. It shows the ticked state set with comp_setMarcado, which
/// presses never change. `boton` (may be null) receives the button's
/// component.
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
/// A panel "ribbon" holding one menu entry as a ribbon-look button named
/// like the entry, on a face of the size `tamano` (vk_tamano_ribbon) in the
/// look `estilo`: the entry's icon, with its text beside it when it has one,
/// its tooltip, enabled and pressed as the entry is, and following every
/// change to it; pressing it runs the entry. The button holds a reference to
/// the entry (taking a floating one over).
Panel_t* toolbar_panel_arbmenu_aspecto_ribbon(ArbolMenu_t* opcion, uint32_t tamano, uint32_t estilo,
                                              uint32_t reservado1, uint32_t reservado2);
