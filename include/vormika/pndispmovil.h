// Two panels split by a movable divider, one of which the user can hide and
// show again; the divider's position is remembered across hiding.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"

struct ArbolMenu_t;

/// The split panel's record: the caller's from creation, the split panel's
/// once pndispmovil_panel has built it.
struct pndispmovil_t;

/// A new record for the panels side by side (`_horizontal`) or one above the
/// other (`_vertical`). `proporcion_panel1` (0 to 1) is the first part's
/// share while both are shown; the part that can be hidden is the first when
/// `panel1_ocultable` is 1, else the second; `tipo_divisor` is that of
/// pnpanel_crea_en_proporcion_horizontal, and must give a divider (not 0).
/// The panels belong to the record, then to the split panel.
VORMIKA_API pndispmovil_t* pndispmovil_crea_en_horizontal(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                          double proporcion_panel1, qzbool panel1_ocultable,
                                                          uint32_t tipo_divisor);
VORMIKA_API pndispmovil_t* pndispmovil_crea_en_vertical(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                                        double proporcion_panel1, qzbool panel1_ocultable,
                                                        uint32_t tipo_divisor);

/// Before building: puts a close button on the part that can be hidden, which
/// hides it; answers 1. Asking once the split panel is built is an internal
/// error.
VORMIKA_API qzbool pndispmovil_set_atributo_con_boton_cerrar(pndispmovil_t* pndispmovil);
/// `callback` (taken over) is launched each time the close button has hidden
/// the part. Only one may be set; a second is an internal error and is
/// destroyed.
VORMIKA_API void pndispmovil_set_callback_accion_tras_cerrar_panel(pndispmovil_t* pndispmovil, callback_t* callback);

/// Builds the split panel, which owns the record from then on. A part hidden
/// beforehand starts hidden, the other part taking the whole length; it gets
/// the stored proportion back when shown.
VORMIKA_API Panel_t* pndispmovil_panel(pndispmovil_t* pndispmovil);

/// Shows or hides the part that can be hidden. Hiding remembers where the
/// user left the divider; showing puts it back there (at 1 % when it was at
/// the very end).
VORMIKA_API void pndispmovil_set_visible_panel_ocultable(pndispmovil_t* pndispmovil, qzbool visible);
VORMIKA_API qzbool pndispmovil_get_visible_panel_ocultable(pndispmovil_t* pndispmovil);
/// The split panel's child in the place of the part that can be hidden; null
/// before the split panel is built.
VORMIKA_API Componente_t* pndispmovil_get_comp_panel_ocultable(pndispmovil_t* pndispmovil);
/// A toggle menu entry `nombre` (icon taken over, tooltip copied), pressed
/// while the part is shown however it was shown, that shows or hides it. The
/// record keeps a reference to it (add it to your menus; destroy it only
/// after adding it); once the split panel is gone it is disabled.
VORMIKA_API ArbolMenu_t* pndispmovil_boton_mostrar_ocultar_panel_ocultable(pndispmovil_t* pndispmovil,
                                                                           const char* nombre, const WCHAR* tooltip,
                                                                           Imagen_t* icono);
