// Panels built late: the content comes from a callback when the panel is
// first shown, or anew every time it is shown.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"

/// The lazy panel's record; it belongs to its panel and dies with it.
struct pnlazyload_t;

/// A dynamic panel, empty until it is shown; then `callback` (taken over,
/// launched with nothing, giving a new panel or null) builds its content. A
/// null result leaves it empty and is asked again at the next show. With
/// `regenerar_cada_vez_que_se_muestre` at 1 the content is dropped whenever
/// the panel is hidden, unaccepted edits with it, and built again when it is
/// shown. `lazyload` (may be null) receives the record.
VORMIKA_API Panel_t* pnlazyload_panel(const char* nombre, callback_t* callback,
                                      qzbool regenerar_cada_vez_que_se_muestre, pnlazyload_t** lazyload);

/// Destroys the old callback and takes `callback` over (it may be null: the
/// panel then builds nothing). With `regenerar_ya` at 1 a content already
/// built is rebuilt at once; otherwise the new callback serves the next build.
VORMIKA_API void pnlazyload_cambia_callback_panel(pnlazyload_t* lazyload, callback_t* callback, qzbool regenerar_ya);
