// A panel holding the button that shows a large picture.
#pragma once

#include "vormika/vormika.h"

/// A panel `nombre` holding pnbotima_creaBotonImagenAbreImagenGrande(icono,
/// tooltip, imagen_grande, titulo): the icon and the large picture are taken
/// over; `titulo` must outlive the button.
VORMIKA_API Panel_t* pnpanel_panel_boton_imagen_abre_imagen_grande_u(char* nombre, Imagen_t* icono,
                                                                     const WCHAR* tooltip, Imagen_t* imagen_grande,
                                                                     const WCHAR* titulo);
