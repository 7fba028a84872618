// Choice of one datum by its reference: the user picks one of the caller's
// records by the text it is known by, and on OK the caller receives a copy
// of the chosen reference.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

/// A record's reference: a new wide text of the base allocator, which the
/// panel takes over.
using pnseleccion_func_referencia_dato_t = WCHAR* (*)(void* dato);

/// A panel offering one option per record of `datos` (read only, not empty),
/// labelled by its reference (shortened with dots past 60 characters, whole
/// in its tooltip): radio buttons for up to 10 references, a drop-down for
/// more. With `solo_lista` 1 only records whose reference is in `lista` are
/// offered and the reference at `indice_en_lista` of `lista` is chosen first
/// (VK_NINGUNO: the first offered); otherwise `*referencia_dato_seleccionado`
/// (null or empty: none) is. A reference that is not offered chooses the first
/// option. On OK `*referencia_dato_seleccionado` receives a new copy of the
/// chosen reference, which the caller frees; the text it held before is not
/// freed. With no option offered, OK writes nothing; Cancel never writes.
VORMIKA_API Panel_t* pnseleccion_nousar_panel_seleccion_dato_segun_referencias(
    ArrPuntero datos, qzbool solo_lista, uint32_t indice_en_lista, ArrCADENA_u lista,
    pnseleccion_func_referencia_dato_t func_referencia_dato, WCHAR** referencia_dato_seleccionado);
