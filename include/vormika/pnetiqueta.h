// Labels: an icon of a kind beside a read-only text area.
//
// The text is copied; the returned panel belongs to the caller until it is
// handed on.
#pragma once

#include "vormika/vormika.h"

/// Kinds of label: the icon beside the text.
namespace pnetiqueta_tipo {
inline constexpr uint32_t informacion = 0;
inline constexpr uint32_t advertencia = 1;
inline constexpr uint32_t error = 2;
inline constexpr uint32_t pregunta = 3;
} // namespace pnetiqueta_tipo

/// A horizontal box "info": the kind's icon at the top, then the text in a
/// read-only area of `filas` lines and `columnas` characters without border.
/// A kind above 3 is an internal error and gives null.
VORMIKA_API Panel_t* pnetiqueta_panel(const char* texto, uint32_t tipo, uint32_t filas, uint32_t columnas);
VORMIKA_API Panel_t* pnetiqueta_panel_u(const WCHAR* texto, uint32_t tipo, uint32_t filas, uint32_t columnas);
