// Static texts, icons and lines.
#pragma once

#include "../vk_types.h"

/// Font codes of static texts (sttext_setTipoLetra, text measures). Codes
/// that are not listed show the dialog font.
namespace vk_letra {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t negrita = 1;
inline constexpr uint32_t pequena = 2;
inline constexpr uint32_t titulo = 3;
inline constexpr uint32_t cursiva = 4;
inline constexpr uint32_t pequena_negrita = 5;
/// A larger heading font, plain and bold.
inline constexpr uint32_t encabezado = 8;
inline constexpr uint32_t encabezado_negrita = 9;
/// A small italic note.
inline constexpr uint32_t nota = 15;
} // namespace vk_letra

/// Justification of the lines of a static text.
namespace vk_justifica {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t centro = 1;
inline constexpr uint32_t derecha = 2;
} // namespace vk_justifica

/// A static text with a justification, in the dialog font. It shows its text
/// on one line per line break and does not wrap until it gets a maximum width.
Componente_t* sttext_crea_u(const WCHAR* texto, uint32_t justificacion);
Componente_t* sttext_crea(const char* texto, uint32_t justificacion);
/// Left-justified, in the dialog font.
Componente_t* sttext_creaSimple_u(const WCHAR* texto);
Componente_t* sttext_creaSimple(const char* texto);
/// Left-justified, bold.
Componente_t* sttext_creaNegrita_u(const WCHAR* texto);
Componente_t* sttext_creaNegrita(const char* texto);
Componente_t* sttext_creaNegritaConJustificacion_u(const WCHAR* texto, uint32_t justificacion);
/// A static text exactly `ancho` average characters wide, whatever its text.
Componente_t* sttext_creaEx_u(const WCHAR* texto, uint32_t justificacion, uint32_t ancho);
Componente_t* sttext_creaEx(const char* texto, uint32_t justificacion, uint32_t ancho);

/// A left-justified static text drawn as a link (underlined, in the theme's
/// link colour, a pointing hand over it) that raises `receptor` (taken over;
/// may be null) when clicked. sttext_getStText gives its static text.
Componente_t* sttext_crea_enlace_sencillo_u(const WCHAR* texto, ReceptorAccion_t* receptor);

/// The static text of a component, or null when it is none.
StText_t* sttext_getStText(Componente_t* comp);
void sttext_setTipoLetra(StText_t* sttext, uint32_t tipo_letra);
uint32_t sttext_getTipoLetra(StText_t* sttext);
void sttext_justificacion(StText_t* sttext, uint32_t justificacion);
/// Wraps the text at words so that no line is wider than `ancho` average
/// characters of its font (0 wraps at every word).
void sttext_establaceAnchoMaximo(StText_t* sttext, uint32_t ancho);
/// The same with the width in pixels.
void sttext_establaceAnchoMaximoPixels(StText_t* sttext, uint32_t ancho);
/// The widest line allowed, in pixels; VK_NINGUNO when the text does not wrap.
uint32_t sttext_getAnchoMaximoPixels(StText_t* sttext);
/// The colour of the letters, 0xRRGGBB; VK_NINGUNO gives the theme's.
void sttext_setColorTexto(StText_t* sttext, uint32_t rgb);

/// Shows an image; the component takes it over, and comp_setIcono changes it.
Componente_t* sttext_creaIcono(Imagen_t* imagen);
Componente_t* sttext_lineaHorizontal(uint32_t estilo);
Componente_t* sttext_lineaHorizontalConTamanyo(uint32_t estilo, uint32_t tamanyo);
Componente_t* sttext_lineaVertical(uint32_t estilo);
