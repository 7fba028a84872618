// Choosing a directory: a modal dialog over the machine's directory tree
// that can also create directories, and a framed drop-down of the drives.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"

/// Runs the modal dialog "selecDir" over `padre` with the title `titulo`,
/// opened on `directorio_inicial` (a bare name lies on the program's drive).
/// Accepted: 1, and `*seleccionado` is a new text the caller frees with
/// widestr_nousar_destruye: the directory last selected, or the start when
/// nothing was selected after the dialog opened. Cancelled: 0 and null.
/// Texts are in the current language. The arguments are used only while the
/// call runs.
VORMIKA_API qzbool pnSelDir_LanzaSeleccionDirectorio_u(Dialogo_t* padre, const WCHAR* titulo,
                                                       const WCHAR* directorio_inicial, WCHAR** seleccionado);
/// The same with its texts in `idioma`.
VORMIKA_API qzbool pnSelDir_LanzaSeleccionDirectorio_idioma_u(Dialogo_t* padre, const WCHAR* titulo,
                                                              const WCHAR* directorio_inicial, uint32_t idioma,
                                                              WCHAR** seleccionado);
/// The same in the current language with a button that goes to
/// `dir_instalacion` (required), offering to create it when it is missing;
/// `mostrar_ocultos` CIERTO lists hidden directories too.
VORMIKA_API qzbool pnSelDir_LanzaSeleccionDirectorio_conDirInstalacion(Dialogo_t* padre, const WCHAR* titulo,
                                                                       const WCHAR* directorio_inicial,
                                                                       const WCHAR* dir_instalacion,
                                                                       WCHAR** seleccionado, qzbool mostrar_ocultos);
