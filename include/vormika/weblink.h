// Web links: a text drawn as a link that opens its address with the
// program the desktop associates with it.
#pragma once

#include "vormika/vormika.h"

/// A link showing `texto` that opens `direccion` (a web address, or a
/// document's path) when clicked. The link keeps its own copy of the
/// address, so the caller may free it at once. `tipo_letra` and
/// `justificacion` are the toolkit's codes (vk_letra, vk_justifica).
VORMIKA_API Componente_t* weblink_control_enlace_web_ex_u(const WCHAR* texto, const WCHAR* direccion,
                                                          uint32_t tipo_letra, uint32_t justificacion);
/// The same, left-justified, in the small bold font when `negrita` is
/// CIERTO and the dialog font otherwise.
VORMIKA_API Componente_t* weblink_control_enlace_web_u(const WCHAR* texto, const WCHAR* direccion, qzbool negrita);
VORMIKA_API Componente_t* weblink_control_enlace_web(const char* texto, const char* direccion, qzbool negrita);
