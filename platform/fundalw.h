// The clipboard, as texts and lines of text.
#pragma once

#include "serixa.h"
#include "vk_types.h"

/// 1 when the clipboard holds a text that is not empty.
qzbool portapapeles_contiene_texto();
/// The clipboard's text as lines (a new array the caller destroys), or null
/// when it holds no text. LF and CRLF both end a line; a final line end adds
/// no line.
ArrCADENA_u portapapeles_lineas_texto_unicode();
/// Puts `texto` on the clipboard as it is.
void portapapeles_set_texto_unicode(const WCHAR* texto);
/// Puts the lines on the clipboard, each ended by a line end.
void portapapeles_set_texto_multilinea_unicode(ArrCADENA_u lineas);
