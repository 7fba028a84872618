// Panels that show a picture or only a background. An image handed to an
// image panel belongs to the panel from then on.
#pragma once

#include "vormika/vormika.h"

// Image panels. Each returns a new panel holding an image area "imagen" that
// takes the image over and shows it at its natural size.

/// The image, plain.
VORMIKA_API Panel_t* pnpanel_panel_imagen(Imagen_t* imagen);
/// The image with a tooltip (copied; null for none).
VORMIKA_API Panel_t* pnpanel_panel_imagen_con_tooltip_u(Imagen_t* imagen, const WCHAR* tooltip);
/// The image with a sunken border.
VORMIKA_API Panel_t* pnpanel_panel_imagen_hundida(Imagen_t* imagen);
/// The image with its background colour (that of its top left pixel) made
/// transparent; under the dark theme it sits on the theme's panel colour.
VORMIKA_API Panel_t* pnpanel_panel_imagen_transparente(Imagen_t* imagen);
/// The image at the top left with the text (copied) beside it, wrapping at
/// 100 characters.
VORMIKA_API Panel_t* pnpanel_panel_imagen_con_texto_u(Imagen_t* imagen, const WCHAR* texto);
VORMIKA_API Panel_t* pnpanel_panel_imagen_con_texto(Imagen_t* imagen, const char* texto);
/// The image (with the tooltip, copied, or null) at the west of the data
/// panel, which the result takes over; see
/// pnpanel_panel_imagen_y_panel_datos.
VORMIKA_API Panel_t* pnpanel_panel_imagen_y_datos_u(Imagen_t* imagen, Panel_t* panel_datos, const WCHAR* tooltip,
                                                    qzbool con_marco);
VORMIKA_API Panel_t* pnpanel_panel_imagen_y_datos(Imagen_t* imagen, Panel_t* panel_datos, const char* tooltip,
                                                  qzbool con_marco);
/// An image panel at the west of a data panel; the result takes both over.
/// With `con_marco` CIERTO both get a frame and the image the group panels'
/// background, else they are a cell margin apart. A data panel that cannot
/// grow comes back stuck in a wrapper of its own. A dialog adds no outer
/// margin around the result.
VORMIKA_API Panel_t* pnpanel_panel_imagen_y_panel_datos(Panel_t* panel_imagen, Panel_t* panel_datos, qzbool con_marco);
/// A wizard page: the image at the top left, the caller's panel (taken over,
/// may be null) beside it. Both panels made are named `nombre` (copied).
VORMIKA_API Panel_t* pnpanel_panel_asistente(const char* nombre, Imagen_t* imagen, Panel_t* panel);

// Filler panels.

/// An empty panel "vacio" on the theme's background, at least `ancho` by
/// `alto` pixels (each at most 65535).
VORMIKA_API Panel_t* pnpanel_panel_fondo_vacio_con_tamanyo(uint32_t ancho, uint32_t alto);
/// The same, 100 by 100 pixels.
VORMIKA_API Panel_t* pnpanel_panel_fondo_vacio();
/// The same, the size of the desktop's work area.
VORMIKA_API Panel_t* pnpanel_panel_fondo_vacio_con_tamano_maximizado();
/// An empty panel as tall and as wide as a bar of dialog buttons.
VORMIKA_API Panel_t* pnpanel_panel_simula_barra_botones_vacio();
/// A framed panel saying "Empty", centred in its room.
VORMIKA_API Panel_t* pnpanel_panel_sin_datos();
