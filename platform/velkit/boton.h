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
/// A flat button of `ancho` by `alto` pixels showing only an image, drawn at
/// that size whatever its own; a width or height of 0 fits the button to its
/// image. No layout stretches or shrinks it (in a larger cell it sits
/// centred).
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

/// Values of the looks of boton_creaConAspecto_u.
namespace vk_relieve_boton {
inline constexpr uint32_t realzado = 1;   // a raised edge around a face that shows what lies behind it
inline constexpr uint32_t plano = 2;      // flat until the pointer is over it
inline constexpr uint32_t sin_marco = 3;  // no face and no frame: only what it shows
inline constexpr uint32_t borde_fino = 4; // no face: a thin line around what it shows
} // namespace vk_relieve_boton
namespace vk_estado_boton {
inline constexpr uint32_t normal = 0;  // the picture as it is
inline constexpr uint32_t color = 1;   // the same: the picture in its own colours
inline constexpr uint32_t apagado = 2; // the picture drawn faded, as if switched off
} // namespace vk_estado_boton
namespace vk_texto_boton {
inline constexpr uint32_t al_lado = 0;
inline constexpr uint32_t debajo = 2; // the text under the picture
} // namespace vk_texto_boton

/// A button showing `imagen` (taken over; null shows none) and `texto` in one
/// of the toolkit's looks: `relieve` (vk_relieve_boton), `holgura` 1 leaves
/// room around what it shows and 0 none, `transparente` 1 leaves a flat
/// button's face unfilled while the pointer is elsewhere, `estado`
/// (vk_estado_boton) and `texto_pos` (vk_texto_boton). A raised button never
/// fills its face, pressed or not: the parent's background (a look drawn
/// behind the button, such as a shaded ground in an option's colour) shows
/// through it. A click runs the receiver and changes nothing shown. An unknown
/// look value is reported and taken as the first of its kind.
Componente_t* boton_creaConAspecto_u(const char* nombre, const WCHAR* texto, Imagen_t* imagen, uint32_t reservado1,
                                     uint32_t relieve, uint32_t holgura, uint32_t transparente, uint32_t estado,
                                     uint32_t texto_pos, uint32_t reservado2, uint32_t reservado3,
                                     ReceptorAccion_t* receptor);
/// A button showing `imagen` (taken over; may be null) beside the ANSI text.
/// Its icon changes with comp_setIcono.
Componente_t* boton_creaConImagen(const char* nombre, const char* texto, Imagen_t* imagen, uint32_t reservado,
                                  ReceptorAccion_t* receptor);
