// Panels kept in step with a datum of the caller's: the receptor builds its
// main panel from the datum (or from a copy of it that is written back only on
// OK), rebuilds it when asked, refreshes secondary panels over the same datum
// and runs the caller's change notifications, one pass at a time.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"

/// The change receptor; it belongs to its main panel and dies with it.
struct pncambio_t;

/// A new copy of a datum.
using pncambio_func_copia_dato_t = void* (*)(void* dato);
/// Destroys the datum whose address it gets and clears the pointer.
using pncambio_func_destruye_dato_t = void (*)(void** dato);
/// A new panel over the datum, or null.
using pncambio_func_panel_t = Panel_t* (*)(void* dato);
using pncambio_func_panel_extra_t = Panel_t* (*)(void* dato, void* extra);
/// A notification that gets the datum it was added with.
using pncambio_func_notificacion_t = void (*)(void* dato);

/// The main dynamic panel over a datum, or null when no content could be built.
///
/// Copying mode, when `func_copia_dato` and `func_destruye_dato` are both
/// given: the panels work on a copy of the caller's datum (`dato`, or
/// `*dato_original_pp` when `dato` is null), and on OK the caller's datum is
/// destroyed through `dato_original_pp` and replaced by a new copy; the copy
/// dies with the panel. Direct mode, when neither they nor `dato_original_pp`
/// are given: the panels work on `dato` itself. Anything in between is
/// reported.
///
/// The first content is `*panel_inicial` (taken over), else `func_panel` on the
/// working datum, else `*callback_con_dato` launched with it, else `*callback`
/// launched alone; the callbacks are taken over and the caller's pointers are
/// cleared, whatever the result. Data changes inside the panel run a
/// notification pass with acceptance. With `validar` at 1 that acceptance
/// validates, and a refusal runs no notification. `dato_trabajo_pp` (may be
/// null) receives the address where the working datum is kept; `receptor`
/// (may be null) the receptor; both get null when no panel is made.
VORMIKA_API Panel_t* pncambio_nousar_panel(const char* nombre, void* dato, void** dato_original_pp,
                                           pncambio_func_copia_dato_t func_copia_dato,
                                           pncambio_func_destruye_dato_t func_destruye_dato,
                                           pncambio_func_panel_t func_panel, callback_t** callback_con_dato,
                                           callback_t** callback, Panel_t** panel_inicial, const char* tipo_dato,
                                           qzbool validar, void*** dato_trabajo_pp, pncambio_t** receptor);

/// A secondary dynamic panel over the receptor's working datum, filled by
/// `func_panel`, else `func_panel_extra(dato, extra)`, else `*callback`
/// launched with the datum (an empty panel when they give none), and refilled
/// the same way at every notification pass, after the notifications added
/// before it. With `aceptar_antes_de_refrescar` at 1 its data are accepted,
/// without validation, before each refill. With `mantener_abierto_contenido_viejo`
/// at 1 the contents it replaces stay alive, hidden, until it dies. The
/// callback is tied to the panel and dies with it; the caller's pointer is
/// not cleared. The panel belongs to the caller; when it dies first, the
/// receptor forgets it. Without a callback, the type tag of a copying
/// receptor must be the receptor's.
VORMIKA_API Panel_t*
pncambio_nousar_panel_visualizacion_dato(pncambio_t* receptor, const char* nombre, pncambio_func_panel_t func_panel,
                                         pncambio_func_panel_extra_t func_panel_extra, callback_t** callback,
                                         void* extra, qzbool aceptar_antes_de_refrescar,
                                         qzbool mantener_abierto_contenido_viejo, const char* tipo_dato);
/// The same, and a data change inside it accepts its data without validation
/// and rebuilds the main panel.
VORMIKA_API Panel_t* pncambio_nousar_panel_secundario_con_regeneracion_panel_principal(
    pncambio_t* receptor, const char* nombre, pncambio_func_panel_t func_panel,
    pncambio_func_panel_extra_t func_panel_extra, callback_t** callback, void* extra, qzbool aceptar_antes_de_refrescar,
    const char* tipo_dato);

/// Takes `*callback` over (the pointer is cleared) and runs it, launched with
/// nothing, at the end of every notification pass.
VORMIKA_API void pncambio_append_notificacion_de_cambio_callback(pncambio_t* receptor, callback_t** callback);
/// The same, run before every notification added so far.
VORMIKA_API void pncambio_append_notificacion_de_cambio_callback_al_principio(pncambio_t* receptor,
                                                                              callback_t** callback);
/// Adds at the end a notification that calls `func(dato)`.
VORMIKA_API void pncambio_nousar_append_notificacion_de_cambio_generico(pncambio_t* receptor,
                                                                        pncambio_func_notificacion_t func, void* dato);

/// A notification pass, accepting the main panel's data first (validating
/// them when the receptor validates) or not. A pass asked for while one runs
/// is dropped.
VORMIKA_API void pncambio_notifica_cambios_aceptando_datos(pncambio_t* receptor);
VORMIKA_API void pncambio_notifica_cambios_sin_aceptar_datos(pncambio_t* receptor);

/// Data changes inside `panel` (any panel of the caller's) accept its data and
/// run a notification pass with acceptance. The panel must not outlive the
/// receptor.
VORMIKA_API void pncambio_cambios_sobre_panel_tambien_genera_eventos_cambio(Panel_t* panel, pncambio_t* receptor);

/// Rebuilds the main panel from the working datum; its unaccepted edits are
/// dropped.
VORMIKA_API void pncambio_regenera_panel_datos(pncambio_t* receptor);

/// Replaces the working datum of a copying receptor by `*dato_nuevo` (taken
/// over, the pointer cleared), rebuilds the main panel and refills the
/// secondary panels from it, then destroys the old working copy. No data are
/// accepted and no notification runs; the caller's datum changes only on OK.
VORMIKA_API void pncambio_nousar_cambia_dato(pncambio_t* receptor, void** dato_nuevo, const char* tipo_dato);
