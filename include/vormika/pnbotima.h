// A flat icon button that shows a large picture when pressed.
#pragma once

#include "vormika/vormika.h"

/// A flat button "abreImagenGrande" showing `icono` (taken over) with the
/// tooltip `tooltip` (may be null); it never takes the focus. Pressing it
/// shows `imagen_grande` (taken over by the button) at its size in an
/// OK/Cancel dialog titled `titulo`. The button keeps `titulo` without
/// copying it: it must stay valid as long as the button lives.
VORMIKA_API Componente_t* pnbotima_creaBotonImagenAbreImagenGrande(Imagen_t* icono, const WCHAR* tooltip,
                                                                   Imagen_t* imagen_grande, const WCHAR* titulo);
