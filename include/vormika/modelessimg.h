// Pictures shown in a window of their own that stays open beside the
// application's dialogs, possibly scaled; successive windows can step down
// and right so that they do not cover each other exactly.
#pragma once

#include "vormika/vormika.h"

/// The cascade counter of modelessimg_lanza_dialogo takes values 0 to 14:
/// fifteen windows in a row step down and right by one title bar and frame
/// each, and the sixteenth starts at the first place again.
inline constexpr uint32_t modelessimg_num_posiciones_cascada = 15;

/// Opens a modeless window `nombre` titled `titulo` over the dialog that
/// holds `propietario`, showing `*imagen` (taken over; the caller's pointer
/// is cleared) scaled by `escala` (above 0) in an image area `nombre_area`,
/// inside a scroll panel. With a scale below 1 the picture is reduced
/// smoothly when `reducida` is CIERTO. `color_fondo` (0xRRGGBB, or
/// VK_NINGUNO for none) fills the area behind the picture. The window belongs
/// to `propietario` and is destroyed with it (or with its dialog). The
/// receiver `receptor` (may be null; taken over) hears the component events
/// of the window's panel, such as vk_evento::ventana_cerrada when the user
/// closes the window. With `contador_cascada` (may be null) the window opens
/// at the counter's place in the cascade and the counter moves on.
VORMIKA_API void modelessimg_lanza_dialogo(Componente_t* propietario, char* nombre, const WCHAR* titulo,
                                           Imagen_t** imagen, char* nombre_area, ReceptorComp_t* receptor,
                                           double escala, qzbool reducida, uint32_t color_fondo,
                                           uint32_t* contador_cascada);

/// The image panel alone: a scroll panel `nombre` showing `*imagen` (taken
/// over; the caller's pointer is cleared) at its size in an area
/// `nombre_area`, on `color_fondo` (VK_NINGUNO for none).
VORMIKA_API Panel_t* modelessimg_panel_mostrar_imagen(char* nombre, Imagen_t** imagen, char* nombre_area,
                                                      uint32_t color_fondo);
