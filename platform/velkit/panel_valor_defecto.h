// Panels with a default value: a panel around a control that edits a value
// of the caller's, offering "return to default" and "save as program value"
// in its context menu.
#pragma once

#include "../rellamo.h"
#include "../vk_types.h"

/// Acts on two of the caller's value boxes.
using vk_func_dato_opciones_t = void (*)(void* dato, void* otro);
/// CIERTO when the two boxes hold the same value.
using vk_func_compara_opciones_t = qzbool (*)(void* dato, void* otro);

/// A panel `nombre` on `disposicion` for a control the caller adds, editing
/// the value that the box `dato` stands for. "Return to default" shows the
/// value of `dato_defecto` in the control by launching `mostrar` with that
/// box; nothing reaches the caller's variables before the dialog is accepted.
/// "Save as program value" marks the value to be copied as well, on accept
/// and after the control wrote it, with `poner_programa(dato, dato_programa)`
/// unless `comparar(dato, dato_programa)` says they are equal already.
/// `poner` (put the default into a box) is accepted for the callers' sake
/// but never called: since the control shows the default and writes it on
/// accept, putting it into a box that may be the caller's variable would
/// write before the accept. The panel takes `mostrar` over; the boxes stay
/// the caller's and must outlive the panel.
Panel_t* panel_nousar_creaConDisposicionConValorDefecto(const char* nombre, void* dato, void* dato_defecto,
                                                        void* dato_programa, vk_func_dato_opciones_t poner,
                                                        callback_t* mostrar, vk_func_dato_opciones_t poner_programa,
                                                        vk_func_compara_opciones_t comparar,
                                                        Disposicion_t* disposicion);
