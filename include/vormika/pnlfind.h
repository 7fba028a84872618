// The find and the find-and-replace dialogs over a text only the caller
// knows. Each button calls a function of the caller with its datum, the texts
// typed (ANSI, lent for the call) and the two options; the dialog never
// searches itself, and says so when a function answers that nothing was found
// or replaced. The dialog stays open until the user closes it.
#pragma once

#include "vormika/vormika.h"

/// Looks for `texto`; non-zero when an occurrence was found. `palabra_completa`
/// is 1 when only whole words match, `mayusculas` 1 when letter case counts.
typedef int16_t (*pnlfind_busca_cadena_t)(void* dato, const char* texto, qzbool palabra_completa, qzbool mayusculas);
/// Replaces one occurrence of `texto` (or all of them) by `reemplazo`, which
/// may be empty; non-zero when something was replaced.
typedef int16_t (*pnlfind_reemplaza_cadena_t)(void* dato, const char* texto, const char* reemplazo,
                                              qzbool palabra_completa, qzbool mayusculas);

/// Runs the modal find dialog over `padre` (may be null): the search edit,
/// bound to `*texto_busqueda`, the two option checks and the buttons "find"
/// and "close". `*texto_busqueda` (required) may be null; it is replaced
/// through the base allocator only when the dialog is accepted, and belongs to
/// the caller.
VORMIKA_API void pnlfind_nousar_dialogo_buscar(void* dato, pnlfind_busca_cadena_t busca_cadena, Dialogo_t* padre,
                                               WCHAR** texto_busqueda);
/// The same with a replacement edit, always empty at first and never handed
/// back, and the buttons "replce" and "all".
VORMIKA_API void pnlfind_nousar_dialogo_reemplazar(void* dato, pnlfind_busca_cadena_t busca_cadena,
                                                   pnlfind_reemplaza_cadena_t reemplaza_cadena,
                                                   pnlfind_reemplaza_cadena_t reemplaza_todas_las_cadenas,
                                                   Dialogo_t* padre, WCHAR** texto_busqueda);
