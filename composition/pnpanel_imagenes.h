// Image panel builders that the panel module's other files share (message and
// tooltip panels, group panels, form rows) but applications do not call.
#pragma once

#include "vormika/vormika.h"

/// How pnpanel_crea_panel_imagen shows its image.
struct OpcionesPanelImagen
{
    /// The image's own background colour becomes transparent; under the dark
    /// theme the area paints the theme's panel colour behind it.
    qzbool transparente = FALSO;
    /// A sunken border around the area.
    qzbool hundida = FALSO;
    /// Copied; null for none.
    const WCHAR* tooltip = nullptr;
};

namespace vk::pnpanel {

/// An image area "imagen" that takes `imagen` over, repainted whenever it is
/// resized, stuck in a wrapper panel that is returned.
Panel_t* pnpanel_crea_panel_imagen(Imagen_t* imagen, const OpcionesPanelImagen& opciones);

/// The image panel at the top left and the text (copied, plain or bold)
/// beside it, wrapping at 100 characters, in a panel "imagen_con_texto".
Panel_t* pnpanel_panel_imagen_con_texto_ex(Imagen_t* imagen, const WCHAR* texto, qzbool negrita);

/// The text (copied), or the module's "Empty" when null, in the small font,
/// centred in a panel that fills its room, framed when `con_borde` is CIERTO.
Panel_t* pnpanel_panel_sin_datos_con_texto(const WCHAR* texto, qzbool con_borde);

} // namespace vk::pnpanel
