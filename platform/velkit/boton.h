// Push buttons. Each takes over the receiver (which may be null), run on
// every press, and the image it is given.
#pragma once

#include "../vk_types.h"

Componente_t* boton_crea_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor);
Componente_t* boton_crea(const char* nombre, const char* texto, ReceptorAccion_t* receptor);
/// A button with little padding, for a row of form controls.
Componente_t* boton_creaPequeno_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor);
/// A button showing `imagen` (or nothing, when null) beside its text.
Componente_t* boton_creaConImagen_u(const char* nombre, const WCHAR* texto, Imagen_t* imagen, uint32_t reservado,
                                    ReceptorAccion_t* receptor);
/// A button showing only an image.
Componente_t* boton_creaIcono(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor);
/// A flat button of a fixed size showing only an image.
Componente_t* boton_creaIconoPlanoConTamanyo(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor,
                                             uint32_t ancho, uint32_t alto);
/// Shows an image on a push button; the button takes it over.
void boton_setIcono(Componente_t* boton, Imagen_t* imagen);
/// A button of a look (2 compact, any other the usual one).
Componente_t* boton_creaEx_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor, uint32_t estilo);
/// A button showing only `imagen`, which it takes over.
Componente_t* boton_creaIcono(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor);
/// The button of a component, or null when it is none.
Boton_t* boton_getBoton(Componente_t* comp);
/// Where the text sits: 0 left, 1 centred, 2 right.
void boton_justificaBoton(Boton_t* boton, uint32_t justificacion);
/// Alt and the letter `tecla` press the button (the letter is marked in its
/// text, in either case); 0 takes the shortcut away.
void boton_setTeclaRapida(Componente_t* boton, char tecla);
