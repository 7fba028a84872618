// Associated-data records: a caller collects in one typed pointer array the
// data it wants destroyed together, each wrapped in a record that knows how
// to destroy what it holds. Each append makes a record and appends it to the
// caller's array, which then holds it; ebadtaso_destruye, the element
// destructor of that array, destroys one record and what it holds.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"
#include "platform/sortiva.h"

/// One record of associated data.
struct dato_asociado;

/// Destroys a datum given its address and the extra datum.
using ebadtaso_func_destruye_con_1extra_t = void (*)(void** dato, void* extra);

/// A datum destroyed with `destruye(&dato)`; `destruye` is required by the
/// time the record is destroyed.
VORMIKA_API void ebadtaso_nousar_append_dato_asociado(ArrPuntero array, void* dato,
                                                      vk_func_destruye_elemento_t destruye);
/// A datum destroyed with `destruye(&dato, extra)`.
VORMIKA_API void ebadtaso_nousar_append_dato_asociado_con_1extra(ArrPuntero array, void* dato, void* extra,
                                                                 ebadtaso_func_destruye_con_1extra_t destruye);
/// A typed array: each element not null goes to `destruye` (or is left alone
/// when it is null), then the array.
VORMIKA_API void ebadtaso_nousar_append_dato_asociado_array(ArrPuntero array, ArrPuntero array_registros,
                                                            vk_func_destruye_elemento_t destruye);
/// A typed array of typed arrays: each inner array is destroyed as above,
/// null ones skipped, then the outer one.
VORMIKA_API void ebadtaso_nousar_append_dato_asociado_array_array(ArrPuntero array, ArrPuntero array_arrays,
                                                                  vk_func_destruye_elemento_t destruye);
VORMIKA_API void ebadtaso_append_dato_asociado_ArrULong(ArrPuntero array, ArrULong valores);
/// An ordered array, destroyed with its own element destructor.
VORMIKA_API void ebadtaso_nousar_append_dato_asociado_apunorde(ArrPuntero array, ApunOrde ordenado);
/// Destroys the record and what it holds, and clears the pointer.
VORMIKA_API void ebadtaso_destruye(dato_asociado** dato_asociado);
