// A right-aligned text edit that shows a double in scientific notation.
#pragma once

#include "vormika/vormika.h"

/// The record of a scientific edit, owned by its component.
struct editmanexp_t;

/// A text edit `ancho` characters wide showing *`valor` as "%.*e" with
/// `decimales` decimals ("1.50e+03"). On accept the text typed is converted
/// back into *`valor`, with no further check. `datos` (which may be null)
/// receives the record, which lives as long as the component.
VORMIKA_API Componente_t* editmanexp_crea(const char* nombre, double* valor, uint32_t ancho, uint32_t decimales,
                                          editmanexp_t** datos);
