// The files of one directory that match a name pattern, as records.
#pragma once

#include "serixa.h"
#include "vk_types.h"

struct Fichero_t;
inline constexpr const char* vk_tipo_arr_ficheros = "struct Fichero_t *";

/// A new array (elements of tag vk_tipo_arr_ficheros, sorted by name) of the
/// files of `directorio` whose names match `patron`: '*' stands for any
/// characters, '?' for one, letter case is ignored and "*.*" also matches
/// names without a point. Files and links to files count; directories,
/// dangling links, special files and hidden files (a leading point) do not.
/// Each record holds the file's modification time; `reservado` (whether the
/// caller shows dates) changes nothing here, as the time comes with the test
/// that the entry is a file. Each listing reads the machine's time zone
/// again, which ctm_convierte_timet_a_fecha then uses. An unreadable
/// directory and the "no path" backslash give an empty array. Destroy the
/// array with qzarfich_destruyeFicheros, or each record taken out with
/// qzarfich_destruirFichero_u.
ArrPuntero qzarfich_obtenerFicherosW(const WCHAR* directorio, const WCHAR* patron, qzbool reservado);
/// The file's name with its extension, lent.
const WCHAR* qzarfich_nombre_u(const Fichero_t* fichero);
/// The file's directory, ended by its separator, lent.
const WCHAR* qzarfich_directorio_u(const Fichero_t* fichero);
/// 1 when the record holds a modification time, in seconds since 1970 (UTC):
/// always, unless the file's time could not be read.
qzbool qzarfich_tiene_fecha(const Fichero_t* fichero);
int64_t qzarfich_fecha(const Fichero_t* fichero);
/// Frees the record and clears the pointer.
void qzarfich_destruirFichero_u(Fichero_t** fichero);
/// Frees the records and the array; clears the pointer.
void qzarfich_destruyeFicheros(ArrPuntero* ficheros);
