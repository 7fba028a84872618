// The ready-made dialog that opens a text file where an error was found.
#pragma once

#include "vormika/edfictxt.h"

/// Runs an OK/Cancel dialog over `padre` (may be null) that edits the
/// existing file `path` with the text from byte `inicio` for `longitud` bytes
/// selected, and saves it when the user accepts; a cancelled dialog leaves
/// the file as it was, and so does a write that the machine refuses on OK,
/// which shows no message. Answers 1 when accepted.
VORMIKA_API int16_t pnledfic_editarFicheroConErrores(Dialogo_t* padre, const WCHAR* titulo, uint32_t inicio,
                                                     uint32_t longitud, const char* path,
                                                     edfictxt_fnc_control_versiones_t fnc_get,
                                                     edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar);
