// Web pages shown in the toolkit's web view, in a panel or a dialog. The
// page is a local HTML file (a path or a file URL); web addresses are not
// fetched: the view names the address and offers it as a link.
#pragma once

#include "vormika/vormika.h"

/// A panel "web" showing `pagina` in a view of `ancho` by `alto` pixels
/// whose page reacts to nothing (links are not followed).
VORMIKA_API Panel_t* visorweb_panel_pagina_html(const WCHAR* pagina, uint32_t ancho, uint32_t alto);
/// Shows `pagina` in a resizable OK/Cancel dialog "webqzar" titled `titulo`
/// over `padre` (may be null), where links can be followed. 1 when accepted.
VORMIKA_API int16_t visorweb_abre_pagina_html(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* pagina);
/// The same in a dialog "webqzar_con_tam" of a fixed size, with a view of
/// `ancho` by `alto` pixels whose page reacts to nothing.
VORMIKA_API int16_t visorweb_abre_pagina_html_con_tam(Dialogo_t* padre, const WCHAR* titulo, const WCHAR* pagina,
                                                      uint32_t ancho, uint32_t alto);
