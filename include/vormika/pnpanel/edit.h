// Edit descriptions: the rows of an edit form and the settings between them,
// described before the form exists.
//
// Each creator returns a new description (`i_edit_t*`) that belongs to the
// caller until it is handed to a multi-row, a row array or a form; the form's
// panel owns it from then on and destroys it with the panel. Texts handed in
// are copied. A row that shows a value makes its control at once, bound to
// the caller's variable, which the toolkit writes when the dialog is
// accepted (never before, never on cancel); the variable must outlive the
// dialog. Out arguments may be null; when given they receive the control as
// soon as it is made.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

#include <ctime>

/// An edit description (opaque to applications).
struct i_edit_t;
struct callback_t;
/// How one magnitude is shown and entered, from the units library.
struct uso_unidad_t;
/// The units library's unit edit.
struct Editud2_t;

/// The caller's date, edited by the date rows.
using pnpanel_fecha_t = struct tm;

/// Own-conversion doubles: the caller's functions that make the unit in use,
/// its edit, its unit text and its width.
using pnpanel_func_crea_udusada_t = void* (*)();
using pnpanel_func_crea_edit_udusada_t = Componente_t* (*)(pnpanel_func_crea_udusada_t func_crea_udusada,
                                                           const char* nombre, const WCHAR* titulo, uint32_t reservado,
                                                           uint16_t num_caracteres, double* valor, void** edit_ud);
using pnpanel_func_dato_udusada_t = const WCHAR* (*)(pnpanel_func_crea_udusada_t func_crea_udusada);
using pnpanel_func_num_caracteres_udusada_t = uint16_t (*)(pnpanel_func_crea_udusada_t func_crea_udusada);
using pnpanel_func_editud_set_intervalo_t = void (*)(void* edit_ud, double minimo, double maximo);

/// Help sources that the application supplies.
using pnpanel_func_panel_ayuda_t = Panel_t* (*)();
using pnpanel_func_ayuda_documento_t = void* (*)();
using pnpanel_func_panel_documento_con_botones_t = Panel_t* (*)(void** documento);
using pnpanel_func_crea_panel_documento_con_tamanyo_t = Panel_t* (*)(void* visor, uint32_t ancho, uint32_t alto,
                                                                     uint32_t reservado);
using pnpanel_func_crea_visor_documento_t = void* (*)(void** documento);
using pnpanel_func_destruye_visor_documento_t = void (*)(void** visor);

// Multi-rows: rows kept together, spliced into the form in their order. The
// multi-row owns the rows appended to it.

VORMIKA_API i_edit_t* pnpanel_ed_multiedit_vacio();
/// Null arguments become null entries, which the form skips.
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_2(i_edit_t* e1, i_edit_t* e2);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_3(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_4(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_5(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_6(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_7(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_8(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7, i_edit_t* e8);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_9(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                             i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9);
VORMIKA_API i_edit_t* pnpanel_ed_multiedit_10(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5,
                                              i_edit_t* e6, i_edit_t* e7, i_edit_t* e8, i_edit_t* e9, i_edit_t* e10);
/// Appends `edit` (null allowed) to the multi-row, which owns it from then on.
VORMIKA_API void pnpanel_append_multiedit(i_edit_t* edit_multiedit, i_edit_t* edit);
/// Appends every description of `*edits` in order, frees the array (not its
/// descriptions) and clears `*edits`.
VORMIKA_API void pnpanel_append_multiedits(i_edit_t* edit_multiedit, ArrPuntero* edits);

/// Opens a redisposition block on the form that laid the row out; null when
/// the row has not been laid out or its form's dialog is not open yet.
VORMIKA_API pnpanel_redisp_t* pnpanel_inicio_redisp_edit(i_edit_t* edit);

/// The row's main edit component: its edit, check, button or panel (null
/// for settings, titles, lines and separations; for a multi-row, the first
/// of its rows that has one). The component stays the toolkit's.
VORMIKA_API Componente_t* pnpanel_ed_get_comp_edicion_principal(i_edit_t* edit);
