// The colour button: a swatch of the caller's colour that lets the user
// choose another one. The button keeps its own copy of the colour while the
// dialog runs and writes it into the caller's variable when the dialog is
// accepted. Colours are 0xRRGGBB.
#pragma once

#include "vormika/vormika.h"

/// A colour button's record; it lives with the button.
struct pnbtnrgb_control_t;

// Every builder takes the address of the caller's colour variable (not null).
// Where asked, `*control` receives the button's record.

/// A 16 by 16 swatch choosing in the toolkit's colour panel.
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb(uint32_t* color_rgb, pnbtnrgb_control_t** control);
/// A swatch of `ancho` by `alto` pixels (both above 0) choosing in the
/// toolkit's colour panel; as the one button of a toolbar when `en_toolbar`
/// is CIERTO.
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb_ex(uint32_t* color_rgb, uint32_t ancho, uint32_t alto,
                                                       qzbool en_toolbar, pnbtnrgb_control_t** control);
/// The same choosing in the system's colour dialog.
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb_win(uint32_t* color_rgb, uint32_t ancho, uint32_t alto,
                                                        qzbool en_toolbar);
/// A swatch with a thin border, choosing in the toolkit's colour panel.
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb_con_tipo_bode_fino(uint32_t* color_rgb, uint32_t ancho,
                                                                       uint32_t alto);
/// A 16 by 16 swatch whose context menu offers "return to default", which
/// shows `color_defecto` (the variable changes on accept), and "save as
/// program value".
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb_conValorDefecto(uint32_t* color_rgb, uint32_t color_defecto,
                                                                    pnbtnrgb_control_t** control);
/// A 16 by 16 swatch bound to `*color_rgb_obra` whose context menu offers
/// "return to default", which shows `color_defecto`, and "save as program
/// value", which writes the colour shown into `*color_rgb_obra` and then
/// into `*color_rgb_programa` (not null) at once.
VORMIKA_API Panel_t* pnbtnrgb_panel_boton_color_rgb_conValorDefectoyPrograma(uint32_t* color_rgb_obra,
                                                                             uint32_t* color_rgb_programa,
                                                                             uint32_t color_defecto,
                                                                             pnbtnrgb_control_t** control);

/// The colour the button holds now.
VORMIKA_API uint32_t pnbtnrgb_get_color_rgb(pnbtnrgb_control_t* control);
/// Replaces the colour the button holds, which the caller's variable
/// receives on accept. The swatch shows it from the next choice on.
VORMIKA_API void pnbtnrgb_set_color_rgb(pnbtnrgb_control_t* control, uint32_t color_rgb);
/// The button's component (the toolbar, for the toolbar form).
VORMIKA_API Componente_t* pnbtnrgb_get_componente(pnbtnrgb_control_t* control);
