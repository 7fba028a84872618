// Any component as the source of a file drag: when the user presses a mouse
// button on it and moves 6 pixels or more with the button held, a function of
// the caller makes the file, which is then dragged out to another program or
// folder, as a copy or as a shortcut. One press starts at most one drag.
#pragma once

#include "vormika/vormika.h"

/// Makes the file to drag and answers a new wide text with its path, which the
/// drag source frees; it must always make one.
typedef WCHAR* (*dropcomp_crea_fichero_t)(void* dato);
/// The same, given the dialog of the mouse event; null when no file should be
/// dragged (a later move asks again).
typedef WCHAR* (*dropcomp_crea_fichero_si_procede_t)(Dialogo_t* dialogo, void* dato);

/// Prepares `componente` (once) to drag out the files that the functions make,
/// as copies. At least one function is given; when both are, the first is
/// used. `dato` is handed to them and stays the caller's. The component owns
/// the drag record from then on; the files made stay on disk.
VORMIKA_API void
dropcomp_nousar_prepara_DragDrop_modo_copia(Componente_t* componente, void* dato,
                                            dropcomp_crea_fichero_t fncptr_crea_fichero_drop,
                                            dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede);
/// The same, dropping the files as shortcuts (links).
VORMIKA_API void dropcomp_nousar_prepara_DragDrop_modo_acceso_directo(
    Componente_t* componente, void* dato, dropcomp_crea_fichero_t fncptr_crea_fichero_drop,
    dropcomp_crea_fichero_si_procede_t fncptr_crea_fichero_drop_si_procede);
