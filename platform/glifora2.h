// Conversions between ANSI (UTF-8) and wide (UTF-16) texts.
#pragma once

#include "serixa.h"
#include "vk_types.h"

/// A new wide copy of an ANSI text (null for null). Bytes that are not valid
/// UTF-8 survive the way to wide and back.
WCHAR* glifora2_ANSI_a_UNICODE(const char* texto);
/// A new ANSI copy of a wide text (null for null).
char* glifora2_UNICODE_a_ANSI(const WCHAR* texto);
void glifora2_destruye_UNICODE(WCHAR** texto);
void glifora2_destruye_ANSI(char** texto);
/// A new array of wide copies of the texts of `textos` (null for null).
ArrCADENA_u glifora2_cadenas_ANSI_a_UNICODE(ArrCADENA textos);
/// A new array of ANSI copies of the texts of `textos` (null for null).
ArrCADENA glifora2_cadenas_UNICODE_a_ANSI(ArrCADENA_u textos);
