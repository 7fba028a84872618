// The overview map of a drawing shown in zoomable drawing views: a small
// modeless window "Map" that always shows the whole drawing, marks with a
// frame the part the active view shows and, when interactive, zooms the
// active view onto a rectangle the user marks with two clicks on the map.
// The map is switched on and off with a toggle menu option it makes; the
// application hands over the active view whenever it changes and draws the
// drawing through callbacks.
#pragma once

#include "vormika/vormika.h"

#include "platform/trazel.h"

/// The map's record: the application makes it with pnlmapa_nousar_crea and
/// destroys it with pnlmapa_destruye.
struct pnlmapa_t;
struct ArbolMenu_t;

/// Draws the whole drawing on the map's plane.
using pnlmapa_func_dibuja_t = void (*)(qzarplan_t* plano, void* dato);
/// Writes the extent of the drawing and answers CIERTO (FALSO: no extent).
using pnlmapa_func_limites_t = qzbool (*)(double* x1, double* y1, double* x2, double* y2, void* dato);
/// Runs once, the first time the map shows.
using pnlmapa_func_primera_vez_t = void (*)(void* dato, qzarplan_t* plano);

/// A new map. `dato` (the caller's) goes to the callbacks; `dibujarMapa` and
/// `getLimitesMapa` are needed once the map paints; `primera_vez` may be
/// null. With `interactivo` CIERTO the map frames the active view's part and
/// takes marks; with `bloquea_dibujo` CIERTO the active view stops painting
/// while it is zoomed from the map.
VORMIKA_API pnlmapa_t* pnlmapa_nousar_crea(void* dato, pnlmapa_func_dibuja_t dibujarMapa,
                                           pnlmapa_func_limites_t getLimitesMapa,
                                           pnlmapa_func_primera_vez_t primera_vez, qzbool interactivo,
                                           qzbool bloquea_dibujo);
/// The toggle option "pnl_botonMapa" that shows and hides the map, made at
/// the first call and kept by the map (the caller puts it in its menus and
/// toolbars). The window is made at the option's first press, over the
/// dialog in which it was pressed, and dies with that dialog.
VORMIKA_API ArbolMenu_t* pnlmapa_get_arbmenu(pnlmapa_t* mapa);
/// Hands over the view the user works in (null: none). The map follows it:
/// the frame stands on the part it shows, and marks zoom it. Hand over
/// another view, or null, before the view dies.
VORMIKA_API void pnlmapa_setVistaActiva(pnlmapa_t* mapa, vistaqzp_t* vista);
/// The drawing changed: while the option is pressed the map shows the whole
/// drawing again, repainted at once when `redibujar` is CIERTO.
VORMIKA_API void pnlmapa_actualizarMapa(pnlmapa_t* mapa, qzbool redibujar);
/// Hides the map window and releases the option; the first-show callback
/// does not run again when the map next shows.
VORMIKA_API void pnlmapa_ocultarMapa(pnlmapa_t* mapa);
/// Destroys the option and the record, and clears `*mapa`. The window and
/// the active view are left as they are; from then on their callbacks do
/// nothing.
VORMIKA_API void pnlmapa_destruye(pnlmapa_t** mapa);
