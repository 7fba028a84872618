// Images: built-in icons, the system's icons and image files.
#pragma once

#include "../vk_types.h"

/// Loads a built-in icon through its builder. The image belongs to the
/// caller, or to the component it is handed to.
Imagen_t* imagen_nousar_carga_recurso(vk_func_icono_t builder, uint32_t reservado, const char* modulo,
                                      const char* nombre);
/// The same, choosing the icon's image nearest to `tamanyo` pixels.
Imagen_t* imagen_nousar_carga_recurso_con_tamanyo(vk_func_icono_t builder, uint32_t tamanyo, uint32_t reservado,
                                                  const char* modulo, const char* nombre);
/// The system's icon of a kind: 0 information, 1 warning, 2 error, 3 question.
Imagen_t* imagen_creaPredefinida(uint32_t tipo, uint32_t ancho, uint32_t alto);
Imagen_t* imagen_copia(Imagen_t* imagen);
void imagen_destruye(Imagen_t** imagen);
/// The same, for an image that may be missing (a null `*imagen`).
void imagen_destruye_opcional(Imagen_t** imagen);
void imagen_getDimension(Imagen_t* imagen, uint32_t* ancho, uint32_t* alto);
/// The colour (0xRRGGBB) of one pixel, for tests and colour keys.
uint32_t imagen_getPixel(Imagen_t* imagen, uint32_t x, uint32_t y);
/// With `transparente` 1, every pixel of colour `rgb` (0xRRGGBB) becomes
/// transparent, in all the images of an icon; 0 leaves the image as it is.
void imagen_setTransparente(Imagen_t* imagen, qzbool transparente, uint32_t rgb);
/// The image's background colour (0xRRGGBB): the colour of its top left pixel.
uint32_t imagen_dame_color_fondo_rgb(Imagen_t* imagen);
/// A new image of `ancho` by `alto` pixels showing the image scaled (an icon
/// gives its image nearest to that size); the caller owns it. Null for a null
/// image.
Imagen_t* imagen_copiaConTamanyo(Imagen_t* imagen, uint32_t ancho, uint32_t alto);
