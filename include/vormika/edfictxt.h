// Editing one small text file inside a dialog: a panel with a multi-line text
// area under a header row (the file's name, and buttons to edit the text in a
// larger window, to run the check tool on the file, and to get or check out
// the file from source control), and the record that binds it to a file.
//
// The file is read and written whole, in binary mode, as ANSI bytes; the text
// is what the file holds up to its first zero byte. A file is written only
// when its text was changed, and never when it cannot be written.
#pragma once

#include "vormika/vormika.h"

struct edicion_t;

/// Source-control action of the caller: gets the latest version of the file
/// (or checks it out), with `padre` the dialog of the button; 0 when done.
typedef int32_t (*edfictxt_fnc_control_versiones_t)(Dialogo_t* padre, qzbool con_dialogo, const char* path);

/// A new edit panel; the new record, bound to no file yet, is written to
/// `*edicion` (required) and belongs to the caller until it is tied to a
/// component or freed with edfictxt_destruye. The get, check-out and compile
/// buttons stay hidden until a file is bound.
VORMIKA_API Panel_t* edfictxt_panelEditIndividual(struct edicion_t** edicion);
/// Binds the record to the file `path` (copied) and loads its text; the
/// functions may be null. The get and check-out buttons are shown for a file
/// under source control that cannot be written when the function is given,
/// the compile button when `compilar` is CIERTO and the file exists. The area
/// is read-only when the file cannot be written.
VORMIKA_API void edfictxt_edicion_leeFichero(const char* path, edfictxt_fnc_control_versiones_t fnc_get,
                                             edfictxt_fnc_control_versiones_t fnc_check_out, qzbool compilar,
                                             struct edicion_t* edicion);
/// Saves a writable file: a text the user emptied deletes it, a changed text
/// is written, an untouched one leaves it as it is. The area is emptied
/// afterwards; saving again before the text is edited or reloaded does
/// nothing. A write that the machine refuses leaves the file as it was and
/// shows no message.
VORMIKA_API void edfictxt_edicion_guardaFichero(struct edicion_t* edicion);
/// Selects `longitud` bytes of the text from byte `inicio` and gives the area
/// the keyboard focus.
VORMIKA_API void edfictxt_seleccionaFragmento(struct edicion_t* edicion, uint32_t inicio, uint32_t longitud);
/// Selects line `linea` (from 0) and gives the area the keyboard focus.
VORMIKA_API void edfictxt_seleccionaLinea(struct edicion_t* edicion, uint32_t linea);
/// Frees the record and clears the pointer.
VORMIKA_API void edfictxt_destruye(struct edicion_t** edicion);
