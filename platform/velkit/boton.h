// Push buttons.
#pragma once

#include "../vk_types.h"

/// A push button; `receptor` (which may be null) runs on every press.
Componente_t* boton_crea_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor);
Componente_t* boton_crea(const char* nombre, const char* texto, ReceptorAccion_t* receptor);
/// Shows an image on a push button; the button takes it over.
void boton_setIcono(Componente_t* boton, Imagen_t* imagen);
