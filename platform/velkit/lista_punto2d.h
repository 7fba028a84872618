// The point list: a two-column list (x, y) over a table of points.
#pragma once

#include "../pointra.h"
#include "lista.h"

/// A list of the points of `puntos` (punto_t records, tag "punto_t"), one row
/// per point, in the table's order, which the list never sorts. Each axis has
/// its column title, limits, precision and unit code (vk_unidad; 145 for
/// none), as the numeric edits take them. The list is `ancho` by `alto`
/// pixels at least (0 for a usual size). With `editable` 1 the cells can be
/// edited and the list works on a copy of the points, written back into
/// `puntos` (replacing its points) when the dialog is accepted; with 0 it
/// only shows them. Returns the list's component and writes the list to
/// `*lista` when given. `puntos` stays the caller's and must outlive the list.
Componente_t* lista_creaArrPunto2D_u(const char* nombre, const WCHAR* titulo_x, const WCHAR* titulo_y,
                                     ArrPunto2D puntos, double minimo_x, double maximo_x, double precision_x,
                                     uint32_t unidad_x, double minimo_y, double maximo_y, double precision_y,
                                     uint32_t unidad_y, uint32_t ancho, uint32_t alto, qzbool editable,
                                     Lista_t** lista);
/// The points the list shows and edits (its working copy while it edits
/// one), lent; null for a list that is no point list.
ArrPunto2D lista_datosEdicionPunto2D(Lista_t* lista);
