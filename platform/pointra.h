// Points of the plane.
#pragma once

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
