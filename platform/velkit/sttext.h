// Static texts, icons and lines.
#pragma once

#include "../vk_types.h"

/// A static text with a text aspect (font code 0 to 5).
Componente_t* sttext_crea_u(const WCHAR* texto, uint32_t aspecto);
Componente_t* sttext_crea(const char* texto, uint32_t aspecto);
/// A plain static text (aspect 0) that wraps at its maximum width.
Componente_t* sttext_creaSimple_u(const WCHAR* texto);
/// The static text of a component made by sttext_*, or null.
StText_t* sttext_getStText(Componente_t* comp);
/// Lines longer than `caracteres` average characters wrap.
void sttext_establaceAnchoMaximo(StText_t* texto, uint32_t caracteres);
/// The text aspect (font code 0 to 5) of a static text.
void sttext_setTipoLetra(StText_t* texto, uint32_t aspecto);
/// Shows an image; the component takes it over.
Componente_t* sttext_creaIcono(Imagen_t* imagen);
Componente_t* sttext_lineaHorizontal(uint32_t estilo);
Componente_t* sttext_lineaHorizontalConTamanyo(uint32_t estilo, uint32_t tamanyo);
Componente_t* sttext_lineaVertical(uint32_t estilo);
