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

// Source control. The drives where the source-control copies of the files
// lie: number 1 the working version, number 2 the released one. This machine
// has none, so no file is under source control unless a test sets them.
/// The mount path of source-control drive `numero`, lent; null when there is
/// none.
const char* subred_nombre_unidad(uint32_t numero);
/// 1 when the program runs as a released version (drive 2 applies).
qzbool subred_es_version_de_calle();
/// Seam: drive `numero` is `ruta` from now on (null: none).
void subred_prueba_define_unidad(uint32_t numero, const char* ruta);
/// Seam: the program runs as a released version or not.
void subred_prueba_set_version_de_calle(qzbool de_calle);
