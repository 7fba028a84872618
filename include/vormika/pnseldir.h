// Choosing a directory: a modal dialog over the machine's directory tree
// that can also create directories, and a framed drop-down of the drives.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"
#include "platform/velkit/cajasel.h"

/// Runs the modal dialog "selecDir" over `padre` with the title `titulo`,
/// opened on `directorio_inicial` (a bare name lies on the program's drive).
/// Accepted: 1, and `*seleccionado` is a new text the caller frees with
/// widestr_nousar_destruye: the directory last selected, or the start when
/// nothing was selected after the dialog opened. Cancelled: 0 and null.
/// The tree lists every sub-directory but hidden ones, data and temporary
/// directories and empty ones included, and removes none. Texts are in the
/// current language. The arguments are used only while the call runs.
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
/// A panel framed with `titulo` (null: "Drive" in the current language)
/// holding the drop-down "unidades" of the machine's drives: the optical
/// drives (kind 5), and unless `restringido` is 1 also those of kinds 6, 8
/// and 9; with `restringido` 1 substituted drives are left out. The drive
/// named `unidad_a_seleccionar` (letter case ignored) is selected, or, when
/// it is null, the first drive of kind 5. `*cb_item_seleccionado` (required)
/// is taken over and the pointer cleared; it runs with the dialog and the
/// drop-down whenever the user picks a drive. The drop-down goes to `*caja`
/// when asked.
VORMIKA_API Panel_t* pnseldir_panel_seleccion_unidad(const WCHAR* titulo, const WCHAR* unidad_a_seleccionar,
                                                     qzbool restringido, callback_t** cb_item_seleccionado,
                                                     CajaSeleccion_t** caja);
/// The name of the selected drive, lent until the entries change; null when
/// none is selected.
VORMIKA_API const WCHAR* pnseldir_unidad_seleccionada(CajaSeleccion_t* caja);
