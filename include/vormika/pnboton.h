// Answer buttons: a row of buttons that ends the dialog it stands in and
// says which one was pressed.
#pragma once

#include "vormika/vormika.h"

/// The buttons declared so far, until the row is built.
struct pnboton_t;

/// A new declaration with no buttons. `estilo` is handed to the toolkit with
/// every button that has an image. A declaration is freed only by building
/// its row (pnboton_nousar_panel_botones).
VORMIKA_API pnboton_t* pnboton_prepara_panel_botones(uint32_t estilo);
/// Declares the next button: `nombre` names its component; `texto` and
/// `ayuda` (may be null) are copied; `imagen` (may be null) goes to the
/// toolkit when the row is built. A press ends the dialog as accepted when
/// `acepta` is CIERTO, as cancelled otherwise, and then writes `respuesta`
/// into the row's answer variable.
VORMIKA_API void pnboton_nousar_anyade_boton(pnboton_t* pnboton, const char* nombre, const WCHAR* texto,
                                             const WCHAR* ayuda, Imagen_t* imagen, qzbool acepta, uint16_t respuesta);
/// The row of the declared buttons, in order. The row takes the declaration
/// over and `*pnboton` is cleared. `*respuesta_dialogo` (the caller's; it
/// must outlive the dialog) receives the answer of the button pressed and
/// keeps its value when the dialog ends another way.
VORMIKA_API Panel_t* pnboton_nousar_panel_botones(pnboton_t** pnboton, uint16_t* respuesta_dialogo);
