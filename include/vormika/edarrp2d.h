// Point tables: a function of one variable given by its points (x, y), shown
// and edited as a two-column list, and evaluated at any abscissa.
//
// The points are an ArrPunto2D of punto_t records (pointra.h). Each axis has
// a column title, a minimum, a maximum, a precision and a unit code (145 for
// none), which the list's cells and the point dialog's edits keep. The two
// values `a` and `b` are the list's width and height in pixels (0 for a
// usual size).
#pragma once

#include "vormika/vormika.h"

#include "platform/pointra.h"
#include "platform/velkit/lista.h"

/// The value of the point table at `x`: the first point's y up to the first
/// abscissa, the last point's y from the last one on, and straight lines
/// between neighbouring points. The table needs one point at least, and
/// abscissae that increase strictly over the points walked to reach `x`;
/// anything else is an internal error.
VORMIKA_API double edarrp2d_get_valor_interpolado(ArrPunto2D puntos, double x);

/// A panel that shows the points, read only, in a list framed with `titulo`.
/// The points stay the caller's and must outlive the panel.
VORMIKA_API Panel_t* edarrp2d_panel_consulta_funcion(ArrPunto2D puntos, const char* titulo, const char* titulo_x,
                                                     double minimo_x, double maximo_x, double precision_x,
                                                     uint32_t unidad_x, const char* titulo_y, double minimo_y,
                                                     double maximo_y, double precision_y, uint32_t unidad_y, uint32_t a,
                                                     uint32_t b);
VORMIKA_API Panel_t* edarrp2d_panel_consulta_funcion_u(ArrPunto2D puntos, const WCHAR* titulo, const WCHAR* titulo_x,
                                                       double minimo_x, double maximo_x, double precision_x,
                                                       uint32_t unidad_x, const WCHAR* titulo_y, double minimo_y,
                                                       double maximo_y, double precision_y, uint32_t unidad_y,
                                                       uint32_t a, uint32_t b);

/// A panel framed with `titulo` that edits the points: a list whose toolbar
/// adds a point through a small dialog (its x must exceed the last one),
/// deletes, copies, moves them and exchanges them with the clipboard. The
/// list edits a copy, written into `puntos` when the dialog holding the panel
/// is accepted; the dialog is accepted only with strictly increasing
/// abscissae. `*lista` (when given) receives the list, whose points
/// edarrp2d_dame_valores_edicion gives. Any number of points is allowed.
VORMIKA_API Panel_t* edarrp2d_panel_edicion_funcion(ArrPunto2D puntos, const char* titulo, Lista_t** lista,
                                                    const char* titulo_x, double minimo_x, double maximo_x,
                                                    double precision_x, uint32_t unidad_x, const char* titulo_y,
                                                    double minimo_y, double maximo_y, double precision_y,
                                                    uint32_t unidad_y, uint32_t a, uint32_t b);
/// The same, keeping two points at least: a deletion that would leave fewer
/// is refused, and so is accepting with fewer.
VORMIKA_API Panel_t* edarrp2d_panel_edicion_funcion_min_2_ptos(ArrPunto2D puntos, const char* titulo, Lista_t** lista,
                                                               const char* titulo_x, double minimo_x, double maximo_x,
                                                               double precision_x, uint32_t unidad_x,
                                                               const char* titulo_y, double minimo_y, double maximo_y,
                                                               double precision_y, uint32_t unidad_y, uint32_t a,
                                                               uint32_t b);
/// edarrp2d_panel_edicion_funcion with wide texts.
VORMIKA_API Panel_t* edarrp2d_panel_edicion_funcion_u(ArrPunto2D puntos, const WCHAR* titulo, Lista_t** lista,
                                                      const WCHAR* titulo_x, double minimo_x, double maximo_x,
                                                      double precision_x, uint32_t unidad_x, const WCHAR* titulo_y,
                                                      double minimo_y, double maximo_y, double precision_y,
                                                      uint32_t unidad_y, uint32_t a, uint32_t b);

/// The points an edit panel's list is editing (lent; the list's copy until
/// the dialog is accepted).
VORMIKA_API ArrPunto2D edarrp2d_dame_valores_edicion(Lista_t* lista);
