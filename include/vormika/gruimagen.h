// Groups of positioned images: pictures with a display size and a group
// number, shown as one strip of pictures per group.
#pragma once

#include "vormika/vormika.h"

/// A set of positioned pictures; the caller owns it and destroys it with
/// gruimagen_destruye.
struct gruimagen_t;

/// A new empty group, laid out horizontally.
VORMIKA_API gruimagen_t* gruimagen_crea();
/// The pictures of one group side by side, the groups one below the other
/// (the default). Returns the group.
VORMIKA_API gruimagen_t* gruimagen_set_disposicion_horizontal_imagenes(gruimagen_t* grupo_imagenes);
/// The pictures of one group one below the other, the groups side by side.
VORMIKA_API gruimagen_t* gruimagen_set_disposicion_vertical_imagenes(gruimagen_t* grupo_imagenes);
/// Appends `*imagen`, shown at `ancho` by `alto` pixels in group `grupo`; the
/// group takes the picture over and clears the caller's pointer. Group
/// numbers must run from 0 without gaps by the time the panel is built.
VORMIKA_API void gruimagen_append_imagen_con_dimensiones(gruimagen_t* grupo_imagenes, Imagen_t** imagen, uint32_t grupo,
                                                         uint32_t ancho, uint32_t alto);
VORMIKA_API uint32_t gruimagen_num_imagenes(gruimagen_t* grupo_imagenes);
/// A panel "grupo_imagenes" showing copies of the pictures, group by group
/// in order of their numbers, each group's pictures in the order appended.
/// The group stays the caller's.
VORMIKA_API Panel_t* gruimagen_panel(gruimagen_t* grupo_imagenes);
/// Destroys the group with its pictures and clears the pointer.
VORMIKA_API void gruimagen_destruye(gruimagen_t** grupo_imagenes);
