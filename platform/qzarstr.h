// Owned texts, copies, comparisons and formatting.
#pragma once

#include "vk_types.h"

/// A new wide copy of `texto` (null for null), freed with widestr_nousar_destruye.
WCHAR* widestr_nousar_copia(const WCHAR* texto, const char* modulo, int linea);
/// Frees `*texto` and clears it; tolerates null.
void widestr_nousar_destruye(WCHAR** texto, const char* modulo, int linea);
/// The same; a null text gives null (the name says so at the call).
WCHAR* widestr_nousar_copia_opcional(const WCHAR* texto, const char* modulo, int linea);
/// The destructor of a wide text tied to a component ("WCHAR *").
void widestr_fun_destruye(void** texto);
/// A new copy of at most `maximo` characters: a longer text is cut and ends
/// in "..." (a surrogate pair is never split). Null for null.
WCHAR* widestr_nousar_abrevia_cadena_con_puntos(const WCHAR* texto, size_t maximo, uint32_t reservado);
/// True for a text that is neither null nor empty.
qzbool widestr_nousar_hay_texto(const WCHAR* texto);
/// True for a null or empty text, or one of only spaces, tabs and line ends.
qzbool widestr_nousar_es_cadena_en_blanco(const WCHAR* texto);
/// Length in code units; 0 for null.
size_t widestr_longitud(const WCHAR* texto);
/// 1 when both texts are equal (two nulls are equal).
qzbool widestr_iguales(const WCHAR* a, const WCHAR* b);

/// 1 when both texts are equal regardless of letter case (the folding goes
/// beyond ASCII); two nulls are equal.
qzbool widestr_nousar_cadenas_iguales_may_o_min(const WCHAR* a, const WCHAR* b);
/// The same over the first `n` code units of both texts, which must have
/// that many.
qzbool widestr_nousar_iguales_may_o_min_n(const WCHAR* a, const WCHAR* b, size_t n);
/// The capital of an ASCII or Latin-1 letter; any other code unit unchanged.
WCHAR widestr_convertir_caracter_a_mayusculas(WCHAR c);

/// Replaces every occurrence of `buscada` in `*texto` by `nueva`, in a new
/// text that takes the place of the old one. A null or empty `buscada`
/// changes nothing.
void widestr_nousar_reemplaza_todas_cadenas(WCHAR** texto, const WCHAR* buscada, const WCHAR* nueva);

/// A new ANSI copy (null for null), freed with qzarstr_destruye.
char* cad_copia_cadena(const char* texto);
void qzarstr_destruye(char** texto);

/// printf-style formatting into a new wide text, which the caller frees with
/// widestr_nousar_destruye. In the format `%s` takes a wide text, `%hs` an
/// ANSI one, and `%lu` a 32-bit unsigned value. Numbers use a point.
WCHAR* copiaforu_nousar_formatea(const WCHAR* formato, ...);
/// The same in ANSI, freed with qzarstr_destruye. `%s` takes an ANSI text.
char* nousar_formatea(const char* formato, ...);

/// The number that `texto` starts with, after blanks (a point or a comma for
/// the decimals, whatever the locale); 0 when it starts with none.
double widestr_nousar_atof(const WCHAR* texto);
/// The unsigned whole number that `texto` starts with, after blanks; 0 when
/// it starts with none, 0xFFFFFFFF for one that does not fit.
uint32_t widestr_nousar_atoul(const WCHAR* texto);
/// The order of two texts regardless of letter case: negative, 0 or
/// positive. A null text comes before any other.
int widestr_nousar_compara(const WCHAR* a, const WCHAR* b);
/// The same with letter case counting.
int widestr_nousar_compara_distinguiendo_may_y_min(const WCHAR* a, const WCHAR* b);
/// The order of two ANSI texts, byte by byte; null first.
int cad_cadenas_compara(const char* a, const char* b);
/// 1 when `texto` ends with `final`, letters compared regardless of case
/// (beyond ASCII too). Null texts end with nothing.
qzbool widestr_nousar_es_subcadena_final_may_o_min(const WCHAR* texto, const WCHAR* final);

// Case and accent folding for searches. Like the other widestr_nousar_
// functions these take the caller's module text and source line last.

/// 1 when both texts are equal, letter case counting; two nulls are equal.
qzbool widestr_nousar_cadenas_iguales(const WCHAR* a, const WCHAR* b, const char* modulo, int linea);
/// Puts the letters of `texto` in lower case in place, beyond ASCII too
/// (Latin, Greek, Cyrillic). A null text is left alone.
void widestr_nousar_convertir_a_minusculas(WCHAR* texto, const char* modulo, int linea);
/// Replaces the accented Latin letters of `texto` by their plain letters in
/// place ("é" by "e", "Ñ" by "N") and drops combining accents, which may
/// shorten the text. Letters that are no letter with an accent ("ß", "æ")
/// stay. A null text is left alone.
void widestr_nousar_convertir_cadena_sin_acentos(WCHAR* texto, const char* modulo, int linea);
/// 1 when `subcadena` occurs in `texto`, letter case counting. The empty
/// text occurs in every text; a null one in none.
qzbool widestr_nousar_es_subcadena(const WCHAR* texto, const WCHAR* subcadena, const char* modulo, int linea);
/// A new text (freed with widestr_nousar_destruye): `texto` followed by
/// blanks up to `longitud` characters; a longer text is copied unchanged.
/// Null gives null.
WCHAR* widestr_nousar_pad_cadena(const WCHAR* texto, uint32_t longitud, const char* modulo, int linea);
