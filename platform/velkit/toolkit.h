// Measures of texts in the toolkit's fonts.
#pragma once

#include "../vk_types.h"

/// The size in pixels that `texto` takes in the font `tipo_letra` (a code of
/// vk_letra): the widest line and the height of all its lines. Either
/// pointer may be null.
void toolkit_getDimensionTexto(const WCHAR* texto, uint32_t tipo_letra, uint32_t* ancho, uint32_t* alto);
/// The width of one average character and the height of one line of the font.
void toolkit_getDimensionChar(uint32_t tipo_letra, uint32_t* ancho, uint32_t* alto);

/// The messages, about the field titled `campo`, that its value must not be
/// zero, must be greater than zero, and must be greater than or equal to
/// zero. New texts, freed with widestr_nousar_destruye.
WCHAR* toolkit_TextoDistintoCero_ParaMsgError(const WCHAR* campo);
WCHAR* toolkit_TextoMayorQueCero_ParaMsgError(const WCHAR* campo);
WCHAR* toolkit_TextoMayorIgualQueCero_ParaMsgError(const WCHAR* campo);
/// The text a numeric edit refuses an out-of-range value with, for the field
/// `campo` between the texts of its limits; a new text the caller frees with
/// widestr_nousar_destruye.
WCHAR* toolkit_TextoRango_ParaMsgError(const WCHAR* campo, const WCHAR* minimo, const WCHAR* maximo);

/// Shows the busy cursor (1) or takes one showing away (0); the calls nest.
void toolkit_setReloj(qzbool reloj);
