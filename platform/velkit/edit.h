// Text and number edits bound to the caller's variables. Numeric edits show an
// out-of-range value as it is and refuse it on OK with the range; they never
// clamp. Variables are written only on accept.
#pragma once

#include "../vk_types.h"

/// Unit code that means no unit.
inline constexpr uint32_t VK_SIN_UNIDAD = 145;

/// Bound to `*dato`, which on accept is replaced through the base allocator.
EditText_t* nousar_edittext_creaConDato_u(const char* nombre, WCHAR** dato, uint32_t num_caracteres);
/// Bound to the caller's ANSI text `*dato`, replaced through the base
/// allocator on accept.
EditText_t* nousar_edittext_creaConDato(const char* nombre, char** dato, uint32_t num_caracteres);
Componente_t* edittext_getComp(EditText_t* edit);
EditText_t* edittext_getEditText(Componente_t* comp);
/// Right-aligns the text of an edit.
void edittext_setAlinearDerecha(Componente_t* comp);
/// Selects the whole text of the edit (its only line, 0).
void edittext_seleccionaLinea(EditText_t* edit, uint32_t linea);
/// The text being typed, lent.
const WCHAR* edittext_getTextoActualEdicion_u(EditText_t* edit);

EditULong_t* nousar_editulon_crea_u(const char* nombre, uint32_t* dato, uint32_t minimo, uint32_t maximo, uint32_t paso,
                                    uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
Componente_t* editulon_getComp(EditULong_t* edit);
EditULong_t* editulon_getEditULong(Componente_t* comp);
uint32_t editulon_getNumero(EditULong_t* edit);
void editulon_setNumero(EditULong_t* edit, uint32_t numero);
/// Raises the action only when the number changed.
void editulon_setNumeroYAvisa(EditULong_t* edit, uint32_t numero);

EditUShort_t* nousar_editusho_crea_u(const char* nombre, uint16_t* dato, uint16_t minimo, uint16_t maximo,
                                     uint16_t paso, uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
Componente_t* editusho_getComp(EditUShort_t* edit);

EditDouble_t* editdoub_nousar_crea_u(const char* nombre, double* dato, double minimo, double maximo, double precision,
                                     uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
Componente_t* editdoub_getComp(EditDouble_t* edit);
EditDouble_t* editdoub_getEditDouble(Componente_t* comp);
double editdoub_getNumero(EditDouble_t* edit);
void editdoub_setNumero(EditDouble_t* edit, double numero);

/// Scroll bars of a text area.
namespace vk_barras {
inline constexpr uint32_t ninguna = 0;
inline constexpr uint32_t horizontal = 1;
inline constexpr uint32_t vertical = 2;
inline constexpr uint32_t ambas = 3;
} // namespace vk_barras

/// A multi-line text area of `filas` lines of `columnas` average characters,
/// bound to `*dato`: on accept a text the user changed replaces it through the
/// base allocator; an untouched one is left as it was, byte for byte.
Componente_t* nousar_edittext_creaAreaTextoConDato_u(const char* nombre, WCHAR** dato, uint32_t filas,
                                                     uint32_t columnas, uint32_t barras);
/// A read-only text area showing a copy of `texto`.
Componente_t* edittext_creaAreaTextoSoloLectura_u(const char* nombre, const WCHAR* texto, uint32_t filas,
                                                  uint32_t columnas, uint32_t barras);
