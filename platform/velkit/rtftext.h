// Rich texts and the read-only controls that show them.
//
// The markup is a small subset of the usual rich-text format: the text of
// the lines, joined without separators (line ends in them count for
// nothing), with the control words \b and \b0 (bold on and off), \i and \i0
// (italic), \par (a new paragraph) and \line (a line break inside the
// paragraph), \uN (the character of code N, followed by one replacement
// character that is skipped), and the escapes \\, \{ and \}. Braces open and
// close groups: what a group switches on ends with it. A group that starts
// with \* or with \fonttbl, \colortbl, \stylesheet or \info holds no text
// and is skipped whole. Other control words, with their numeric parameter,
// are ignored, and so is one space that ends a control word.
#pragma once

#include "../serixa.h"
#include "../vk_types.h"

struct rtf_t;

/// The rich text of the lines (each an ANSI text in UTF-8). The array stays
/// the caller's; the caller owns the result. Null for a null array.
rtf_t* rtf_crea_de_documento(ArrCADENA lineas);
/// Frees a rich text and clears the pointer; tolerates null.
void rtf_destruye(rtf_t** rtf);

/// A read-only multi-line control showing the rich text, `ancho` pixels wide
/// and as high as its text needs at that width, on the background of its
/// parent. It takes the rich text over and clears `*rtf`.
Componente_t* rtftext_creaStaticMultilinea(const char* nombre, uint32_t ancho, rtf_t** rtf);
