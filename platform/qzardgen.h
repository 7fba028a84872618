// Typed opaque data: a pointer wrapped with its type tag, unwrapped only
// under the same tag.
#pragma once

#include "vk_types.h"

struct DatoGenerico_t;
using dato_generico_t = DatoGenerico_t*;

/// A new wrapper of `dato` (kept, not copied) under `tipo` (copied).
dato_generico_t qzardgen_crea(void* dato, const char* tipo);
/// The wrapped pointer; a different tag is an internal error and gives null.
/// A null wrapper gives null.
void* qzardgen_obtener(dato_generico_t dato, const char* tipo);
/// Frees the wrapper, not what it wraps, and clears the pointer.
void qzardgen_libera_dato_generico(dato_generico_t* dato);
