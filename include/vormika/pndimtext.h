// Texts that wrap themselves: the module breaks the text into lines of the
// width its panel has and breaks it again whenever the panel is resized.
//
// The text is copied. The returned panel belongs to the caller until it is
// handed on; its record dies with it.
#pragma once

#include "vormika/vormika.h"

/// A text wrapped at words, first `ancho` average characters of the font
/// `tipo_letra` wide, then as wide as its panel. `color` is 0xRRGGBB, or
/// 0xFFFFFFFF for the theme's.
VORMIKA_API Panel_t* pndimtext_crea_simple(const WCHAR* texto, uint32_t tipo_letra, uint32_t justificacion,
                                           uint32_t color, uint32_t ancho);
/// The same, left-justified, keeping the height of `num_filas` rows; a text
/// that needs more rows gets a vertical scroll bar.
VORMIKA_API Panel_t* pndimtext_crea_con_num_filas_fijo(const WCHAR* texto, uint32_t tipo_letra, uint32_t ancho,
                                                       uint32_t num_filas);
