// Drawn buttons: a picture the caller paints, painted again after every
// press so that the button shows the state its handler left.
#pragma once

#include "vormika/pnpanel/dibujos.h"
#include "vormika/vormika.h"

/// A drawn button's record; it lives with the button.
struct botondib_control_t;

/// A button `nombre` showing a picture of `ancho` by `alto` pixels that
/// `func_dibujo(dato, plane)` paints. `receptor` (taken over; may be null)
/// runs on every press, and then the picture is painted again. `dato` stays
/// the caller's and must outlive the button. Where asked, `*control`
/// receives the record (valid while the button lives).
VORMIKA_API Componente_t* botondib_nousar_crea_boton_dibujado(const char* nombre, uint32_t ancho, uint32_t alto,
                                                              func_dibuja1_t func_dibujo, void* dato,
                                                              ReceptorAccion_t* receptor, botondib_control_t** control);
/// Paints the picture again, after the caller changed what it shows.
VORMIKA_API void botondib_actualiza_imagen_boton(botondib_control_t* control);
