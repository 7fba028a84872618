// Text and number edits bound to the caller's variables. Numeric edits show an
// out-of-range value as it is and refuse it on OK with the range; they never
// clamp. Variables are written only on accept.
#pragma once

#include "../vk_types.h"

/// Unit code that means no unit (fundal.h lists the others).
inline constexpr uint32_t VK_SIN_UNIDAD = 145;

// The default-value forms (ConValorDefecto) offer "return to default" and,
// when the program-level variable is given, "save as program value" in their
// context menu; the chosen value then goes into that variable too on accept.
// No variable changes before the dialog is accepted.

/// Bound to `*dato`, which on accept is replaced through the base allocator.
EditText_t* nousar_edittext_creaConDato_u(const char* nombre, WCHAR** dato, uint32_t num_caracteres);
/// Bound to the caller's ANSI text `*dato`, replaced through the base
/// allocator on accept when the user changed it.
EditText_t* nousar_edittext_creaConDato(const char* nombre, char** dato, uint32_t num_caracteres);
/// Shows `valor_defecto` while `*estado_defecto` is CIERTO; on accept writes
/// the text and whether it equals the default.
EditText_t* nousar_edittext_creaConValorDefecto_u(const char* nombre, WCHAR** dato, const WCHAR* valor_defecto,
                                                  qzbool* estado_defecto, uint32_t num_caracteres);
/// Right-aligns the text of an edit.
void edittext_setAlinearDerecha(Componente_t* comp);
Componente_t* edittext_getComp(EditText_t* edit);
EditText_t* edittext_getEditText(Componente_t* comp);
/// Selects the whole text of the edit (its only line, 0).
void edittext_seleccionaLinea(EditText_t* edit, uint32_t linea);
/// The text being typed, lent.
const WCHAR* edittext_getTextoActualEdicion_u(EditText_t* edit);

EditULong_t* nousar_editulon_crea_u(const char* nombre, uint32_t* dato, uint32_t minimo, uint32_t maximo, uint32_t paso,
                                    uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
EditULong_t* nousar_editulon_creaConValorDefecto_u(const char* nombre, uint32_t* dato, uint32_t defecto,
                                                   uint32_t minimo, uint32_t maximo, uint32_t paso, uint32_t unidad,
                                                   const WCHAR* titulo_campo, uint32_t ancho, uint32_t* programa);
Componente_t* editulon_getComp(EditULong_t* edit);
EditULong_t* editulon_getEditULong(Componente_t* comp);
uint32_t editulon_getNumero(EditULong_t* edit);
void editulon_setNumero(EditULong_t* edit, uint32_t numero);
/// Raises the action only when the number changed.
void editulon_setNumeroYAvisa(EditULong_t* edit, uint32_t numero);
/// New limits for what OK accepts, and the value shown, silently.
void editulon_setRangoYValor(EditULong_t* edit, uint32_t minimo, uint32_t maximo, uint32_t numero);

EditUShort_t* nousar_editusho_crea_u(const char* nombre, uint16_t* dato, uint16_t minimo, uint16_t maximo,
                                     uint16_t paso, uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
Componente_t* editusho_getComp(EditUShort_t* edit);
EditUShort_t* editusho_getEditUShort(Componente_t* comp);

/// A double edit in a unit: `*dato`, `minimo` and `maximo` are held in the
/// unit code's basis; the user sees and types the value in the unit of the
/// current system of units, with the decimals `precision` asks for.
EditDouble_t* editdoub_nousar_crea_u(const char* nombre, double* dato, double minimo, double maximo, double precision,
                                     uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho);
EditDouble_t* nousar_editdoub_creaConValorDefecto_u(const char* nombre, double* dato, double defecto, double minimo,
                                                    double maximo, double precision, uint32_t unidad,
                                                    const WCHAR* titulo_campo, uint32_t ancho, double* programa);
Componente_t* editdoub_getComp(EditDouble_t* edit);
EditDouble_t* editdoub_getEditDouble(Componente_t* comp);
double editdoub_getNumero(EditDouble_t* edit);
/// The number typed so far (0 when it is no number).
double editdoub_getNumeroActualEdicion(EditDouble_t* edit);
void editdoub_setNumero(EditDouble_t* edit, double numero);

/// The field name of an edit that range tooltips and errors use (lent;
/// null for a component that is no edit).
const WCHAR* comp_getTituloCampo_ParaTooltipRango(Componente_t* comp);
void comp_setTituloCampo_ParaTooltipRango(Componente_t* comp, const WCHAR* titulo);
/// The tooltip that states an edit's valid range.
void comp_setTooltipRango_u(Componente_t* comp, const WCHAR* texto);

/// Scroll bars of a text area.
namespace vk_barras {
inline constexpr uint32_t ninguna = 0;
inline constexpr uint32_t horizontal = 1;
inline constexpr uint32_t vertical = 2;
inline constexpr uint32_t ambas = 3;
} // namespace vk_barras

// Text areas ask for `filas` lines of `columnas` average characters, but a
// layout may give them less, down to the smallest size set with
// comp_setDimMinimaExigida (without one, a character of one line); the text
// scrolls or wraps inside.

/// A multi-line text area of `filas` lines of `columnas` average characters,
/// bound to `*dato`: on accept a text the user changed replaces it through the
/// base allocator; an untouched one is left as it was, byte for byte.
Componente_t* nousar_edittext_creaAreaTextoConDato_u(const char* nombre, WCHAR** dato, uint32_t filas,
                                                     uint32_t columnas, uint32_t barras);
/// A read-only text area showing a copy of `texto`.
Componente_t* edittext_creaAreaTextoSoloLectura_u(const char* nombre, const WCHAR* texto, uint32_t filas,
                                                  uint32_t columnas, uint32_t barras);
/// The same bound to the caller's ANSI text `*dato`: the area shows its bytes
/// and, on accept, a text the user changed replaces it through the base
/// allocator (with the line ends the text had); an untouched one is left as it
/// was.
Componente_t* nousar_edittext_creaAreaTextoConDato(const char* nombre, char** dato, uint32_t filas, uint32_t columnas,
                                                   uint32_t barras);
/// A read-only text area showing a copy of the ANSI text `texto`; until the
/// user edits it (once made editable), comp_getTexto answers those bytes.
Componente_t* edittext_creaAreaTextoSoloLectura(const char* nombre, const char* texto, uint32_t filas,
                                                uint32_t columnas, uint32_t barras);
/// Text areas: 1 makes the area read-only, 0 editable. An internal error for a
/// component that is no text area.
void edittext_setSoloLectura(Componente_t* area, qzbool solo_lectura);
/// Selects `longitud` bytes of the area's ANSI text from byte `inicio`
/// (clamped to the text).
void edittext_seleccionaFragmento(Componente_t* area, uint32_t inicio, uint32_t longitud);
/// Selects line `linea` (from 0) of a text area; nothing past the last line.
void edittext_seleccionaLinea(Componente_t* area, uint32_t linea);
// Widths of edits, so that a form can line its numeric edits up.
/// The text-edit face of an edit: a text edit, or an unsigned long,
/// unsigned short or double edit. Null for any other component.
EditText_t* edittext_getEditNumerico(Componente_t* comp);
/// The edit shows at least this many characters.
void edittext_setMinColumnas(EditText_t* edit, uint32_t columnas);
/// At most this many characters can be typed (0: no limit).
void edittext_setNumCaracteres(EditText_t* edit, uint32_t num_caracteres);
/// The characters a number between `minimo` and `maximo` takes when shown
/// with the decimals of `paso` (a step of 1 or more shows none), with its
/// sign; a unit other than VK_SIN_UNIDAD takes one digit more, for the other
/// system of units.
uint16_t toolkit_numDigitos(double minimo, double maximo, double paso, uint32_t unidad);
