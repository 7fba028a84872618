// Check boxes.
#pragma once

#include "../vk_types.h"

/// A check bound to the caller's variable, written on accept (1 when ticked).
Componente_t* nousar_check_crea_u(const char* nombre, const WCHAR* texto, qzbool* dato);
/// A check bound to nothing.
Componente_t* check_creaSinDato_u(const char* nombre, const WCHAR* texto);
