// Spin boxes attached to number edits: two arrows beside the edit that step
// its number (by 1, or by the precision of a double edit) and raise the
// edit's action.
#pragma once

#include "../vk_types.h"

Componente_t* spin_crea_con_edit_ulong_asociado(const char* nombre, EditULong_t* edit);
Componente_t* spin_crea_con_edit_ushort_asociado(const char* nombre, EditUShort_t* edit);
Componente_t* spin_crea_con_edit_doble_asociado(const char* nombre, EditDouble_t* edit);
/// Steps by one last decimal of the unit use, in shown units.
Componente_t* spin_crea_con_editud2_asociado(const char* nombre, Editud2_t* edit);
