// The range navigator: one row that picks a value of a numbered range, such
// as the current record of a series, with buttons to the first, previous,
// next and last value, the value's edit and a text "3 of 10".
#pragma once

#include "vormika/vormika.h"

/// The navigator's record, owned by its panel.
struct pnlrango_t;

/// Builds the navigator over the caller's *`valor` (between the limits),
/// which the edit writes back on accept. `salto` is the step of the previous
/// and next buttons; with `ocultar_si_unico` 1 the navigator is hidden while
/// the range holds a single value. `titulo` is the edit's field title.
/// `receptor` (taken over; may be null) runs after the navigator's own
/// whenever the value changes, typed or by a button. `editulon` must be given
/// and receives the edit; `datos_panel` (may be null) receives the record for
/// the two update functions, valid while the panel lives.
VORMIKA_API Panel_t* pnlrango_crea_panel_de_rango_y_dame_editulon(uint32_t* valor, uint32_t valor_minimo,
                                                                  uint32_t valor_maximo, uint32_t salto,
                                                                  qzbool ocultar_si_unico, const WCHAR* titulo,
                                                                  ReceptorAccion_t* receptor, EditULong_t** editulon,
                                                                  pnlrango_t** datos_panel);
/// New limits, which must hold the value shown (move it first with
/// pnlrango_actualiza_valor when narrowing past it). The same limits again
/// change nothing.
VORMIKA_API void pnlrango_actualiza_limites(pnlrango_t* datos_panel, uint32_t valor_minimo, uint32_t valor_maximo);
/// Shows another value at once; a value outside the limits is ignored.
VORMIKA_API void pnlrango_actualiza_valor(pnlrango_t* datos_panel, uint32_t valor);
