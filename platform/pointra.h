// Points of the plane.
#pragma once

#include "serixa.h"
#include "vk_types.h"

struct punto_t
{
    double x;
    double y;
};

/// A new point, owned by the caller (p_libera).
punto_t* creapunto(double x, double y);
/// Frees the point and clears the pointer; tolerates null.
void p_libera(punto_t** punto);

/// A table of points: a typed pointer array of punto_t records, tagged
/// "punto_t", which owns its points.
using ArrPunto2D = ArrPuntero;
inline constexpr const char* vk_tipo_punto = "punto_t";
/// The element functions of such an array.
void* p_copia(const void* punto);
void p_destruye(void** punto);
