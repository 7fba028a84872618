// The compile button: runs the external check tool on a file.
#pragma once

#include "vormika/vormika.h"

/// Gives a new ANSI text with the path of the file to check, which the compile
/// button frees.
typedef char* (*compedit_dame_fichero_t)(void* dato);

/// A button that runs the check tool on the file `func_dame_fichero`
/// (required) names, with its window handle and the path as two arguments
/// that no command interpreter reads, waits for it, and says when it is done.
/// `receptor` (may be null; taken over) runs first and may stop the check. A
/// toolbar button with `en_toolbar` CIERTO, an icon button otherwise. It is
/// disabled when the tool is missing.
VORMIKA_API Componente_t* nousar_compedit_boton_compilar(ReceptorAccion_t* receptor,
                                                         compedit_dame_fichero_t func_dame_fichero, void* dato,
                                                         qzbool en_toolbar);
