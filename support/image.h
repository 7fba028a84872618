// Images handed to components and arrays, which destroy them when they go.
#pragma once

#include "platform/velkit/imagen.h"

namespace vk {

/// The destructor the toolkit and the arrays call for an image handed to
/// them; an empty slot is left alone.
inline void destroy_image(void** dato)
{
    imagen_destruye_opcional(reinterpret_cast<Imagen_t**>(dato));
}

} // namespace vk
