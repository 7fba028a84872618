// Texts split into paragraphs and arrays of texts joined into one.
#pragma once

#include "serixa.h"
#include "vk_types.h"

/// No limit for the line length of parrafos_texto_a_array_con_saltos_de_linea_u.
inline constexpr uint16_t VK_PARRAFOS_SIN_LIMITE = 0xFFFFu;

/// A new array (freed with arr_DestruyeCADENA_u) of the lines of `texto`:
/// it is split at every line break ("\n", "\r\n" or "\r") and each piece
/// longer than `ancho_maximo` characters is broken again after its last blank
/// within the limit, or at the limit when it has none. A surrogate pair is
/// never split. With VK_PARRAFOS_SIN_LIMITE only line breaks split. A null
/// text gives an empty array; an empty one, one empty line.
ArrCADENA_u parrafos_texto_a_array_con_saltos_de_linea_u(const WCHAR* texto, uint16_t ancho_maximo);
/// A new text (freed with widestr_nousar_destruye) of the array's texts with
/// a "\n" between each two.
WCHAR* arraystr_union_de_textos_u_separados_por_salto_de_linea(ArrCADENA_u textos);
/// A new array (freed with arr_DestruyeCADENA_u) of the pieces of `texto`
/// between occurrences of `separador`, in order; empty pieces are kept, so
/// "a  b" split at " " gives "a", "" and "b". A null or empty text gives an
/// empty array; a null or empty separator, the whole text.
ArrCADENA_u arraystr_lista_subcadenas_u(const WCHAR* texto, const WCHAR* separador);
