// Project files. A project file starts with a header of its own: a mark that
// tells it from any other file, the version and patch of the program that
// wrote it and a flag of the writer's, followed by the project's data as a
// save stream (fundal.h). Every length of the header is checked on reading.
#pragma once

#include "fundal.h"
#include "qzario.h"
#include "vk_types.h"

/// 1 when the file exists and starts with a whole header of this format.
qzbool qzarbin_es_fichero_qzar_valido(const WCHAR* ruta);
/// Opens a project file for reading, past its header, and gives the header:
/// the version and patch as new ANSI texts (qzarstr_destruye), null when the
/// writer gave none, and the writer's flag. Null (and nothing written) when
/// the file cannot be opened or is no project file. Each out pointer may be
/// null.
FicheroLc_t* qzarbin_abre_fichero_para_lectura_u(const WCHAR* ruta, char** version, char** parche, uint16_t* marca);
/// A new stream reading what follows the header of a file opened with
/// qzarbin_abre_fichero_para_lectura_u; the file stays open.
qzarsave_flujo_t qzarsave_registra_bin(FicheroLc_t* fichero);
/// Writes a project file: the header, then the bytes written into `datos`
/// (may be null for none). The version and patch may be null. 1 when saved.
qzbool qzarbin_graba_fichero_u(const WCHAR* ruta, const char* version, const char* parche, uint16_t marca,
                               qzarsave_flujo_t datos);
/// 1 when `directorio` is the directory of the program's examples: the one
/// set with qzarbin_define_directorio_ejemplos, or else "ejemplos" beside
/// the running program.
qzbool qzarbin_es_directorio_ejemplos(const WCHAR* directorio);
/// Sets the examples directory (copied); null goes back to the default.
void qzarbin_define_directorio_ejemplos(const WCHAR* directorio);
