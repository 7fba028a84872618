// Push buttons.
#pragma once

#include "../vk_types.h"

/// A push button; `receptor` (which may be null) runs on every press.
Componente_t* boton_crea_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor);
Componente_t* boton_crea(const char* nombre, const char* texto, ReceptorAccion_t* receptor);
/// A button of a look (2 compact, any other the usual one).
Componente_t* boton_creaEx_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor, uint32_t estilo);
/// A button showing only `imagen`, which it takes over.
Componente_t* boton_creaIcono(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor);
/// The button of a component, or null when it is none.
Boton_t* boton_getBoton(Componente_t* comp);
/// Where the text sits: 0 left, 1 centred, 2 right.
void boton_justificaBoton(Boton_t* boton, uint32_t justificacion);
