// The directory field: an edit bound to the caller's directory with a
// browse button, which refuses what is no valid absolute path and offers to
// create a missing directory when the dialog is accepted.
#pragma once

#include "vormika/vormika.h"

/// A new panel whose edit shows `*directorio` and writes the accepted text
/// into it (through the base allocator) when the dialog is accepted. The
/// browse button opens the directory dialog titled `titulo_dialogo`
/// (copied). `texto_marco` (may be null or empty: no frame) frames the field.
/// The edit goes to `*edit` when `edit` is not null. Texts are in the current
/// language; the edit is 80 characters wide.
VORMIKA_API Panel_t* pnldir_panel_edicion_directorio_u(const WCHAR* texto_marco, const WCHAR* titulo_dialogo,
                                                       WCHAR** directorio, EditText_t** edit);
/// The same with its texts in `idioma` and an edit `ancho` characters wide.
VORMIKA_API Panel_t* pnldir_panel_edicion_directorio_idioma_u(const WCHAR* texto_marco, const WCHAR* titulo_dialogo,
                                                              uint32_t idioma, WCHAR** directorio, uint32_t ancho,
                                                              EditText_t** edit);
