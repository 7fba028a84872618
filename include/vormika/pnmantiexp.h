// A double shown as a mantissa and a power of ten: value = mantissa x
// 10^(-exponent), typed in two edits side by side.
#pragma once

#include "vormika/vormika.h"

/// The panel "mantisa_y_exponente": [mantissa] "e-" [exponent] and, when
/// `texto_derecha` is not null, that text. On OK the value typed must lie
/// between `minimo` and `maximo` (both allowed), or a warning names
/// `nombre_campo` (which may be null) and the dialog stays open; on accept
/// *`valor` is written. A mantissa of 0 is the value 0. The texts are copied;
/// the panel belongs to the caller until it is handed on.
VORMIKA_API Panel_t* pnmantiexp_panel_mantisa_y_exponente(double* valor, double minimo, double maximo,
                                                          const WCHAR* texto_derecha, const WCHAR* nombre_campo);
