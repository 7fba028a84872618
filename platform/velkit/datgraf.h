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

/// The rectangle a drawing receiver may paint, in the component's pixels:
/// its left and top corner and its width and height (inside the border of an
/// area that has one). Any pointer may be null.
void datgraf_getLimites(DatosGraficos_t* datos, int32_t* x, int32_t* y, int32_t* ancho, int32_t* alto);

/// The outline, one pixel wide, of the rectangle from (x1, y1) up to, not
/// including, (x2, y2), in the ink colour.
void datgraf_dibujaMarcoRectangulo(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// A straight line one pixel wide from (x1, y1) to (x2, y2), both ends
/// included, in the ink colour.
void datgraf_dibujaLinea(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// One pixel in a colour, 0xRRGGBB.
void datgraf_dibujaPunto(DatosGraficos_t* datos, int32_t x, int32_t y, uint32_t rgb);
/// The toolkit's highlight: a gradient of the theme from top to bottom over
/// the rectangle from (x1, y1) up to, not including, (x2, y2).
void datgraf_dibujaFondoDegradado(DatosGraficos_t* datos, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
/// Draws `imagen` (lent) into the box of `ancho` by `alto` pixels at (x, y):
/// stretched to the box when `escalar` is 1, else at its natural size,
/// centred in the box and cut to it. `suavizar` 1 filters a scaled picture;
/// `transparente` 1 lets transparent pixels show what lies below, 0 puts
/// them on white. A null picture draws nothing.
void datgraf_dibujaImagenenEnCuadro(DatosGraficos_t* datos, Imagen_t* imagen, int32_t x, int32_t y, int32_t ancho,
                                    int32_t alto, qzbool escalar, qzbool suavizar, qzbool transparente);

/// Colours of the 16-colour index used by the ink and background setters:
/// 0 black, 1 dark red, 2 dark green, 3 olive, 4 navy, 5 purple, 6 teal,
/// 7 light grey, 8 grey, 9 red, 10 green, 11 yellow, 12 blue, 13 magenta,
/// 14 cyan, 15 white. Under the dark theme the four greys are mirrored
/// (0 and 15, 7 and 8 swap), so that text drawn in them stays readable.
namespace vk_indice_color {
inline constexpr uint32_t negro = 0;
inline constexpr uint32_t gris_claro = 7;
inline constexpr uint32_t gris = 8;
inline constexpr uint32_t blanco = 15;
inline constexpr uint32_t num_colores = 16;
} // namespace vk_indice_color
/// The ink of outlines and texts, and the background behind texts drawn
/// opaque, both by index; an index above 15 is reported and changes nothing.
void datgraf_setTintaYFondo(DatosGraficos_t* datos, uint32_t tinta, uint32_t fondo);
/// The ink as a colour, 0xRRGGBB.
void datgraf_setTintaRGB(DatosGraficos_t* datos, uint32_t rgb);

/// Styles of texts, flags that add up; 0 is the plain font.
namespace vk_estilo_texto {
inline constexpr uint32_t normal = 0;
inline constexpr uint32_t negrita = 1;
inline constexpr uint32_t cursiva = 2;
inline constexpr uint32_t subrayado = 4;
/// The text's box is filled with the background colour first.
inline constexpr uint32_t opaco = 8;
inline constexpr uint32_t todos = 15;
} // namespace vk_estilo_texto
void datgraf_setEstiloTexto(DatosGraficos_t* datos, uint32_t estilo);

/// Where a text stands against its point, numbered as a keypad seen on the
/// text's own line: 1 to 3 the point is at the top (left, middle, right
/// end), 4 to 6 at mid height, 7 to 9 at the bottom; 0 on the baseline's
/// left end.
namespace vk_referencia_texto {
inline constexpr uint32_t linea_base = 0;
inline constexpr uint32_t arriba_izquierda = 1;
inline constexpr uint32_t centro = 5;
inline constexpr uint32_t abajo_derecha = 9;
} // namespace vk_referencia_texto
/// Draws `texto` in the ink colour and the text style with characters of
/// `alto` pixels in a cell `ancho` wide (0, or `ancho` equal to `alto`,
/// keeps the font's own shape; other widths stretch it in proportion),
/// turned by `angulo` tenths of a degree anticlockwise (900 reads upwards),
/// standing against (x, y) as `alineacion` says. `longitud` is the length in
/// pixels that the alignment takes for the text (as measured by
/// datgraf_longitudTrozoTexto_u); 0 measures it in the present style.
void datgraf_dibujaTexto_u(DatosGraficos_t* datos, const WCHAR* texto, int32_t x, int32_t y, uint32_t alineacion,
                           uint16_t alto, uint16_t ancho, int32_t angulo, int32_t longitud);
/// The length in pixels along its line of `num_caracteres` characters of
/// `texto` from `inicio`, in the present style at the size `alto` and
/// `ancho` as datgraf_dibujaTexto_u draws them (the angle does not change
/// it). Characters past the text's end do not count.
void datgraf_longitudTrozoTexto_u(DatosGraficos_t* datos, const WCHAR* texto, uint16_t inicio, uint16_t num_caracteres,
                                  uint16_t alto, uint16_t ancho, int32_t angulo, int32_t* longitud);

/// The component's rectangle in its own pixels: left and top are 0, right
/// and bottom its width and height.
void comp_getCoordenadas(Componente_t* comp, int32_t* izquierda, int32_t* arriba, int32_t* derecha, int32_t* abajo);
/// Styles beyond the common ones.
namespace vk_estilo_adicional {
/// The component covers all its area when it paints: nothing is erased first.
inline constexpr uint32_t opaco = 1;
} // namespace vk_estilo_adicional
void comp_set_estilo_adicional(Componente_t* comp, uint32_t estilo);
