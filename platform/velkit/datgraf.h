// Drawing receivers and the primitives they draw with, in the area's pixels.
#pragma once

#include "../vk_types.h"

/// What a drawing receiver draws on, lent for the paint event.
struct DatosGraficos_t;

/// A drawing receiver; it owns the block. A component with drawing receivers
/// paints its background colour and then only what they draw.
ReceptorDibujo_t* rcpdibujo_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque, uint32_t reservado);
/// Adds a drawing receiver to the component, which owns it. Receivers run in
/// order of addition on every paint.
void comp_setReceptorDibujo(Componente_t* comp, ReceptorDibujo_t* receptor);
/// The graphic data of a paint event.
DatosGraficos_t* evtdibujo_getDatosGraficos(Evento_t* evento);
/// Fills the rectangle from (x1, y1) up to, not including, (x2, y2) with
/// `rgb` (0xRRGGBB).
void datgraf_dibujaRectanguloRelleno(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                     uint32_t rgb);

/// The component's rectangle in its own pixels: left and top are 0, right
/// and bottom its width and height.
void comp_getCoordenadas(Componente_t* comp, int32_t* izquierda, int32_t* arriba, int32_t* derecha, int32_t* abajo);
/// Styles beyond the common ones.
namespace vk_estilo_adicional {
/// The component covers all its area when it paints: nothing is erased first.
inline constexpr uint32_t opaco = 1;
} // namespace vk_estilo_adicional
void comp_set_estilo_adicional(Componente_t* comp, uint32_t estilo);

/// Text styles.
namespace vk_estilo_texto {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t negrita = 1;
} // namespace vk_estilo_texto

/// Where a text's reference point lies: 5 is its centre.
namespace vk_referencia_texto {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t centro = 5;
} // namespace vk_referencia_texto

void datgraf_setEstiloTexto(DatosGraficos_t* datos, uint32_t estilo);
/// Ink and background by index of the 16-colour palette (0 black, 8 dark
/// grey, 15 white, ...).
void datgraf_setTintaYFondo(DatosGraficos_t* datos, uint32_t tinta, uint32_t fondo);
/// The length in pixels of `num` characters of `texto` from `inicio`, in a
/// font `alto` pixels high (`ancho` is the character width asked for).
void datgraf_longitudTrozoTexto_u(DatosGraficos_t* datos, const WCHAR* texto, uint16_t inicio, uint16_t num,
                                  uint16_t alto, uint16_t ancho, uint32_t reservado, int32_t* longitud);
/// Draws `texto` with its reference point at (x, y), turned by `angulo`
/// tenths of a degree counter-clockwise (900: reading upwards).
void datgraf_dibujaTexto_u(DatosGraficos_t* datos, const WCHAR* texto, int32_t x, int32_t y, uint32_t justificacion,
                           uint16_t alto, uint16_t ancho, int32_t angulo, int32_t longitud);
/// The theme's highlight gradient over the rectangle (right and bottom
/// exclusive).
void datgraf_dibujaFondoDegradado(DatosGraficos_t* datos, int32_t izquierda, int32_t arriba, int32_t derecha,
                                  int32_t abajo);
/// Draws the image (borrowed) into the box at (x, y) of `ancho` by `alto`.
void datgraf_dibujaImagenenEnCuadro(DatosGraficos_t* datos, Imagen_t* imagen, int32_t x, int32_t y, uint32_t ancho,
                                    uint32_t alto, uint32_t reservado1, uint32_t reservado2, uint32_t reservado3);

/// The ink of outlines, lines and points as a colour, 0xRRGGBB.
void datgraf_setTintaRGB(DatosGraficos_t* datos, uint32_t rgb);
/// The outline, one pixel wide, of the rectangle from (x1, y1) up to, not
/// including, (x2, y2), in the ink colour.
void datgraf_dibujaMarcoRectangulo(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// A straight line one pixel wide from (x1, y1) to (x2, y2), both ends
/// included, in the ink colour.
void datgraf_dibujaLinea(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// One pixel in a colour, 0xRRGGBB.
void datgraf_dibujaPunto(DatosGraficos_t* datos, int32_t x, int32_t y, uint32_t rgb);
/// The rectangle a drawing receiver may paint, in the component's pixels:
/// its left and top corner and its width and height. Any pointer may be null.
void datgraf_getLimites(DatosGraficos_t* datos, int32_t* x, int32_t* y, int32_t* ancho, int32_t* alto);
