// Ordered arrays of pointers: elements kept in the order of a comparison.
#pragma once

#include "serixa.h"
#include "vk_types.h"

struct ApunOrde_t;
using ApunOrde = ApunOrde_t*;

/// Order of two elements: negative, 0 or positive.
using vk_apunorde_compara_t = int (*)(const void* elemento1, const void* elemento2);

/// A new empty ordered array. `destruye` (or null: the elements are left
/// alone) destroys each element when the array is destroyed.
ApunOrde apunorde_nousar_crea(vk_apunorde_compara_t compara, vk_func_destruye_elemento_t destruye);
/// Inserts the element (which the array then holds) after those equal to it.
void apunorde_nousar_inserta(ApunOrde apunorde, void* elemento);
/// Destroys the elements with the array's destructor, then the array, and
/// clears the pointer; tolerates null.
void apunorde_nousar_destruye(ApunOrde* apunorde);
