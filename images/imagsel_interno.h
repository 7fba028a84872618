// The image selector's builder, for the image-shaped option groups.
// Internal to the library.
#pragma once

#include "vormika/imagsel.h"

/// How a selector is built: mode, grid shape, look of its picture buttons
/// (imagbot_aspecto), a frame around each button and whether a press in the
/// inline grid ends the enclosing dialog as accepted.
struct OpcionesSelector
{
    uint32_t modo = imagsel_modo::en_linea;
    uint32_t filas = 1;
    uint32_t columnas = 1;
    int32_t aspecto = 1;
    qzbool margen_extra = FALSO;
    qzbool cerrar_al_pulsar = FALSO;
};

namespace vk::imagsel {
/// The selector over `*datos_imagenes`, which the panel takes over with its
/// entries; see imagsel_panel. Null, after an internal error, for a null
/// address, an unknown mode or, in mode 1, a choice that is no position of
/// the array (the array is then destroyed).
Panel_t* crea_selector(ArrEstructura_imagsel_t* datos_imagenes, uint32_t* eleccion, const OpcionesSelector& opciones);

/// Destroys one entry (the address of its pointer) and clears the pointer.
void destruye_entrada(void** datos_imagen);
} // namespace vk::imagsel
