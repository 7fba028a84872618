// Drawing views: a drawing area that shows a window of a drawing, painted by
// drawing receptors on the view's plane. The view zooms onto a rectangle or
// shows the whole drawing, always in the proportions of the area's pixels.
#pragma once

#include "qzarplan.h"
#include "vk_types.h"

struct vistaqzp_t;
/// What a view paints with: a draw function and an extent function.
struct vistaqzp_receptor_t;

/// Draws on the view's plane, in drawing units.
using vistaqzp_func_dibuja_t = void (*)(qzarplan_t* plano, void* dato);
/// Writes the extent of what the receptor draws into the four limits and
/// answers CIERTO; FALSO when it draws nothing that counts for the whole
/// drawing (the limits are then not read).
using vistaqzp_func_limites_t = qzbool (*)(double* x1, double* y1, double* x2, double* y2, void* dato);

/// A receptor of a view; `dato` goes to both functions and stays the
/// caller's. Either function may be null: it then draws nothing, or gives no
/// extent. The view it is added to owns it.
vistaqzp_receptor_t* vistaqzp_nousar_crea_receptor_dibujo(vistaqzp_func_dibuja_t dibuja,
                                                          vistaqzp_func_limites_t limites, void* dato);

/// A view on the drawing area `area` (areadib_crea) painting through
/// `receptor`, which it owns (null: it paints nothing until receptors are
/// added). `reservado` must be 0. With `completa` CIERTO it shows the whole
/// drawing when it first paints; with FALSO it shows one drawing unit a
/// pixel, (0, 0) at the bottom left pixel, until told otherwise. The view
/// belongs to the area and dies with it; its plane's background is white.
/// Null after a reported error.
vistaqzp_t* vistaqzp_nousar_crea(Componente_t* area, vistaqzp_receptor_t* receptor, uint32_t reservado,
                                 qzbool completa);
/// Adds a receptor, which the view then owns; receptors draw after the first
/// one, in order of addition.
void vistaqzp_anadeReceptorDibujoInt(vistaqzp_t* vista, vistaqzp_receptor_t* receptor);
/// Takes a receptor added with vistaqzp_anadeReceptorDibujoInt off the view
/// and destroys it. One the view does not hold is reported and left alone.
void vistaqzp_quitaReceptorDibujoQzarplan(vistaqzp_t* vista, vistaqzp_receptor_t* receptor);

/// The view's plane, lent: it keeps its image between paints, so that what is
/// drawn on it at any time (XOR frames) shows in the area at once and lasts
/// until the view paints anew. It is the same plane for the view's life.
qzarplan_t* vistaqzp_nousar_getQzarplan(vistaqzp_t* vista);
/// The view's drawing area.
Componente_t* vistaqzp_getAreaDibujo(vistaqzp_t* vista);

/// Shows the extent of what the receptors draw, widened along one axis to the
/// proportions of the area and centred; without any extent the window stays.
void vistaqzp_ventanaCompleta(vistaqzp_t* vista);
/// Shows the window that holds the rectangle (x1, y1) to (x2, y2) in the
/// proportions of the area (escal_RectanguloVentanaParaZoom), centred on
/// it. Corners that are not finite are reported and change nothing.
void vistaqzp_haceZoom(vistaqzp_t* vista, double x1, double y1, double x2, double y2);
/// CIERTO when part of the whole drawing lies outside the window shown.
qzbool vistaqzp_hayZoom(vistaqzp_t* vista);
/// The window shown, in drawing units. Any pointer may be null.
void vistaqzp_getLimitesVentana(vistaqzp_t* vista, double* x1, double* y1, double* x2, double* y2);
/// The point of the drawing under the pixel (x, y) of the area (as mouse
/// events give it, border included). Either pointer may be null.
void vistaqzp_pixelsAMetrosPunto(vistaqzp_t* vista, int32_t x, int32_t y, double* px, double* py);

/// Paints the drawing anew on the plane and the area now, not at the next
/// paint event.
void vistaqzp_redibujaInmediatamente(vistaqzp_t* vista);
/// CIERTO: the view stops painting; zooms and whole views only take effect
/// on the window. FALSO: it paints again, showing whatever was asked
/// meanwhile.
void vistaqzp_set_bloquea_desbloquea_dibujo_glsl(vistaqzp_t* vista, qzbool bloquea);
