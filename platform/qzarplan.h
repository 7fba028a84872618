// Drawing planes: a plane either records what is drawn on it, to give the
// drawing's extent, or paints it into an image without smoothing.
// Coordinates are the drawing's own, y growing upwards; pens are in pixels.
#pragma once

#include "vk_types.h"

struct qzarplan_t;

/// A recording plane: it paints nothing and remembers the extent of what is
/// drawn. The caller closes it.
qzarplan_t* qzplan_abre_rectangulo();
/// Closes a plane the caller opened and clears the pointer; tolerates null.
void qzplan_cierra(qzarplan_t** plano);
/// 1 when the plane paints (an image or a screen), 0 when it records.
qzbool qzarplan_es_salida_pantalla(qzarplan_t* plano);

/// The colour of what is drawn next, 0xRRGGBB.
void qzarplan_escr_color_rgb(qzarplan_t* plano, uint32_t rgb);
/// The same by index of the drawing colours (0 to 15: 0 black, 1 red,
/// 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta, 7 black, 8 dark grey,
/// 9 light grey, 10 to 15 dark red, olive, dark green, teal, navy, purple).
void qzplan_escr_color(qzarplan_t* plano, uint32_t indice);
/// The width in pixels of lines and outlines (0 counts as 1).
void qzplan_escr_pluma(qzarplan_t* plano, uint32_t grosor);

/// Line types of qzplan_escr_tipo_linea.
namespace vk_tipo_linea {
inline constexpr uint32_t continua = 0;
inline constexpr uint32_t trazos = 1;
inline constexpr uint32_t puntos = 2;
inline constexpr uint32_t trazo_punto = 3;
} // namespace vk_tipo_linea
void qzplan_escr_tipo_linea(qzarplan_t* plano, uint32_t tipo);

/// Saves the plane's drawing state (colour, pen, line type, XOR mode, current
/// layer); qzplan_Reponer restores the last state saved. Saves nest.
void qzplan_Guardar(qzarplan_t* plano);
/// Restores the state saved last; without one it is reported.
void qzplan_Reponer(qzarplan_t* plano);
/// 1: what is drawn next is combined with what the plane shows so that
/// drawing it again removes it; a colour shows as itself where it falls on
/// the plane's background, so black draws black on white. 0 paints again.
/// A recording plane records alike.
void qzplan_set_XOR(qzarplan_t* plano, qzbool activo);

/// How a plane maps the drawing onto its pixels, and the turn of the view
/// that shows it. Lent by the plane, which owns it.
struct escalas_t;
escalas_t* qzplan_get_escalas(qzarplan_t* plano);
/// The turn of the view: whether it turns, and the cosine and sine of the
/// angle. Any pointer may be null.
void escal_getGiro(escalas_t* escalas, qzbool* con_giro, double* coseno, double* seno);
/// Sets the turn; without one the cosine and sine are taken as 1 and 0. A
/// cosine and sine that are not a turn (both 0, or not finite) are reported
/// and change nothing; others are normalised.
void escal_setGiro(escalas_t* escalas, qzbool con_giro, double coseno, double seno);
/// The window that zooming onto the rectangle (x1, y1) to (x2, y2) would
/// show: the smallest window, in the turned axes of the view, that holds the
/// turned rectangle and has the proportions of the plane's pixels, centred
/// on it (a recording plane has none: the window is the rectangle's extent).
/// The result pointers must not be null.
void escal_RectanguloVentanaParaZoom(escalas_t* escalas, double x1, double y1, double x2, double y2, double* vx1,
                                     double* vy1, double* vx2, double* vy2);

/// A line between two points.
void qzplan_escr_linea(qzarplan_t* plano, double x1, double y1, double x2, double y2);
/// The outline of the rectangle with these corners: a band of the pen's
/// width along the inside of what the filled rectangle would cover, cut into
/// dashes, dots or both by the line type.
void qzplan_escr_rectangulo(qzarplan_t* plano, double x1, double y1, double x2, double y2);
/// The rectangle with these corners, filled: it covers the pixels whose
/// centres it holds, both corners included.
void qzplan_escr_rectangulo_relleno(qzarplan_t* plano, double x1, double y1, double x2, double y2);

/// The part of the drawing the plane shows (on a recording plane, what it
/// recorded so far). Any pointer may be null.
void qzplan_obtener_limites(qzarplan_t* plano, double* xmin, double* ymin, double* xmax, double* ymax);
/// 1 when a recording plane recorded anything.
qzbool qzplan_rectangulo_tiene_limites(qzarplan_t* plano);
/// The extent a recording plane recorded: the smallest rectangle holding
/// everything drawn. Any pointer may be null.
void qzplan_obtener_rectangulo(qzarplan_t* plano, double* x1, double* y1, double* x2, double* y2);

// Drawing layers of a plane, in the manner of drawing exchange files.
struct dxq_capa_t;
/// A new layer of the plane, which owns it; `color` is a drawing colour
/// index. Nothing changes until the layer is made current.
dxq_capa_t* dxq_crea_capa_dxf_u(qzarplan_t* plano, const WCHAR* nombre, qzbool visible, uint32_t color,
                                uint32_t tipo_linea, uint32_t grosor);
/// Makes the layer current: its colour, line type and pen apply from now on.
void dxq_define_capa_dxf(qzarplan_t* plano, dxq_capa_t* capa);
/// The value (number from 0, in order of creation) of the current layer; 0
/// without layers.
uint8_t dxq_capa_dxf(qzarplan_t* plano);

// Images drawn on a plane.

/// What paints a drawing on a plane.
using vk_func_dibuja_plano_t = void (*)(qzarplan_t* plano, void* dato);
/// Widens the rectangle on every side by `margen` times its larger side.
void objdib_aplica_margen(double* x1, double* y1, double* x2, double* y2, double margen);
/// A new image of `ancho` by `alto` pixels (each 1 to 8192) on a background
/// of colour `color_fondo`, showing the part (x1, y1) to (x2, y2) of the
/// drawing that `dibuja(plane, dato)` paints, widened by `margen` as
/// objdib_aplica_margen does. The window's corners fall on the centres of
/// the image's corner pixels, each axis scaled on its own, so a window of
/// (0, 0) to (ancho - 1, alto - 1) is one unit a pixel.
/// The caller owns the image; null after a reported error.
Imagen_t* imagdib_nousar_creaImagenDeDibujoConColorDeFondo(vk_func_dibuja_plano_t dibuja, double x1, double y1,
                                                           double x2, double y2, void* dato, uint32_t ancho,
                                                           uint32_t alto, uint32_t color_fondo, double margen);
