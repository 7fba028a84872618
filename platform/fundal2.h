// Date edits. A date is the C library's calendar record; a time value is a
// count of seconds since 1970 in UTC, shown in local time. Written only on
// accept; a text that is no date keeps the dialog open.
#pragma once

#include "vk_types.h"

#include <ctime>

/// Day, month and year of `*fecha`.
Componente_t* cbfecha_edita(const char* nombre, struct tm* fecha);
/// Day and month only; the year of `*fecha` is left as it was.
Componente_t* cbfecha_edita_sin_anyo(const char* nombre, struct tm* fecha);
/// The local date of `*valor`; its time of day is kept.
Componente_t* cbfecha_edita_timet_solo_fecha(const char* nombre, int64_t* valor);
/// The local date and time of `*valor`, to the minute.
Componente_t* cbfecha_edita_timet_fecha_y_hora(const char* nombre, int64_t* valor);
/// The date typed so far (false when the text is no date).
qzbool cbfecha_getDatoTM(Componente_t* comp, struct tm* fecha);
/// Shows a date.
void cbfecha_setDatoTM(Componente_t* comp, const struct tm* fecha);
/// -1, 0 or 1 as `a` lies before, on or after `b` (day, month and year).
int cbfecha_compara_fecha(const struct tm* a, const struct tm* b);

/// Asks for a text in a modal OK/Cancel dialog over `padre` titled `titulo`,
/// with `etiqueta` beside an edit of at most `max_caracteres` characters that
/// starts with `*texto`. 1 when accepted, and then `*texto` (which may be
/// null) is replaced by a new text through the base allocator; on Cancel it
/// is left as it was.
uint32_t di2_dialogoEditTexto_u(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* etiqueta, WCHAR** texto,
                                uint32_t max_caracteres);
