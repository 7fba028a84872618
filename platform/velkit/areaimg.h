// Image areas: a component that shows one picture, at its natural size or at
// the size the area is made of.
#pragma once

#include "../vk_types.h"

/// An area showing `imagen`, which it takes over (null shows nothing). Its
/// size is the picture's.
Componente_t* areaimg_crea(const char* nombre, Imagen_t* imagen);
/// An area of `ancho` by `alto` pixels, which no layout stretches or
/// shrinks (in a larger cell it sits centred); the picture is drawn at that
/// size, whatever its own.
Componente_t* areaimg_creaConTamanyo(const char* nombre, Imagen_t* imagen, uint32_t ancho, uint32_t alto);
/// Replaces the picture (taken over); the old one is destroyed.
void areaimg_cambiaImagen(Componente_t* area, Imagen_t* imagen);
/// The picture shown, lent; null when none.
Imagen_t* areaimg_getImagen(Componente_t* area);
/// An area of exactly `ancho` by `alto` pixels, fixed as the one above, that
/// clears its background (areadib_colorDeFondoRGB gives it a colour) and
/// draws its picture (areaimg_cambiaImagen) scaled to the whole area:
/// smoothly with `reducida` 1, for a picture shown smaller than it is; pixel
/// by pixel with 0.
Componente_t* areaimg_crea_con_borrado_de_fondo(const char* nombre, qzbool reducida, uint32_t ancho, uint32_t alto);
