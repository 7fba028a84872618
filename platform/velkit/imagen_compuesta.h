// Pictures made of two others: side by side, or one drawn over the other.
#pragma once

#include "../vk_types.h"

/// A new picture (the caller's) of `izquierda` with `derecha` at its right,
/// each centred on the height of the taller one; transparent where neither
/// covers. Both stay the caller's. Null, after an internal error, when either
/// is null.
Imagen_t* imagen_dame_concatenada(Imagen_t* izquierda, Imagen_t* derecha);
/// A new picture (the caller's) of the size of `base`, with `sobrepuesta`
/// drawn over it, centred, and shrunk to fit when it is larger; the overlay's
/// transparent pixels let the base show through. An icon keeps all its
/// sizes, each with the overlay's image nearest to it. Both stay the
/// caller's. Null, after an internal error, when either is null.
Imagen_t* imagen_dame_sobrepuesta(Imagen_t* base, Imagen_t* sobrepuesta);
