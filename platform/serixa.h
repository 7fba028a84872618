// Typed dynamic arrays. Arrays of pointers carry a type tag, checked on every
// access that gives one ("struct x_t *" and "x_t*" name the same type).
#pragma once

#include "vk_types.h"

struct ArrPuntero_t;
struct ArrBool_t;
struct ArrULong_t;
struct ArrDouble_t;
struct ArrCADENA_u_t;
struct ArrCADENA_t;

using ArrPuntero = ArrPuntero_t*;
using ArrBool = ArrBool_t*;
using ArrULong = ArrULong_t*;
using ArrEnum = ArrULong_t*;
using ArrDouble = ArrDouble_t*;
using ArrCADENA_u = ArrCADENA_u_t*;
using ArrCADENA = ArrCADENA_t*;

/// Destroys one element: receives the address of the element pointer.
using vk_func_destruye_elemento_t = void (*)(void** elemento);
/// Copies one element.
using vk_func_copia_elemento_t = void* (*)(const void* elemento);

// Arrays of pointers to records. A null tag skips the check.
ArrPuntero arr_CreaPunteroConTipo(uint32_t num_elementos, const char* tipo = nullptr);
uint32_t arr_NumElemsPuntero(ArrPuntero array);
void* arr_GetPunteroConTipo(ArrPuntero array, uint32_t indice, const char* tipo = nullptr);
/// Stores `elemento` at `indice`; the array owns it from then on.
void arr_SetPunteroConTipo(ArrPuntero array, uint32_t indice, void* elemento, const char* tipo = nullptr);
void arr_AppendPunteroConTipo(ArrPuntero array, void* elemento, const char* tipo = nullptr);
void arr_InsertarPunteroConTipo(ArrPuntero array, uint32_t indice, void* elemento, const char* tipo = nullptr);
/// Removes the slot without destroying its element.
void arr_BorrarPuntero(ArrPuntero array, uint32_t indice);
/// A new array of copies (of the same pointers when `copia` is null).
ArrPuntero arr_CopiaEstructurasConTipo(ArrPuntero array, vk_func_copia_elemento_t copia);
/// Appends a copy of every element of `origen` (the same pointers when
/// `copia` is null).
void arr_ConcatenaEstructurasConTipo(ArrPuntero destino, ArrPuntero origen, vk_func_copia_elemento_t copia,
                                     const char* modulo, int linea);
/// Shrinks to `num_elementos`, destroying the elements removed (none when the
/// destructor is null).
void arr_ReduceTamanyoEstructurasConTipo(ArrPuntero array, uint32_t num_elementos,
                                         vk_func_destruye_elemento_t destruye);
/// Destroys every element (none when the destructor is null), then the array,
/// and clears the pointer. Tolerates a null array.
void arr_DestruyeEstructurasConTipo(ArrPuntero* array, vk_func_destruye_elemento_t destruye);
/// Says whether two elements hold the same values.
using vk_func_son_iguales_elemento_t = qzbool (*)(const void* elemento1, const void* elemento2);
/// 1 when both arrays have as many elements and `iguales` finds each pair
/// equal, in order (two null elements are equal, a null and another not).
qzbool arr_SonIgualesPunteroConTipo(ArrPuntero a, ArrPuntero b, vk_func_son_iguales_elemento_t iguales);
/// The same for an array whose elements are arrays of records.
void arr_DestruyeEstructurasArrayConTipo(ArrPuntero* array, vk_func_destruye_elemento_t destruye);

// Arrays of booleans, unsigned values (also enumerations) and doubles.
ArrBool arr_CreaBOOL(uint32_t num_elementos);
uint32_t arr_NumElemsBOOL(ArrBool array);
qzbool arr_GetBOOL(ArrBool array, uint32_t indice);
void arr_SetBOOL(ArrBool array, uint32_t indice, qzbool valor);
void arr_DestruyeBOOL(ArrBool* array);
/// A new array holding the same values.
ArrBool arr_CopiaBOOL(ArrBool array);
/// Gives every element the value `valor`.
void arr_InicializaBOOL(ArrBool array, qzbool valor);
/// 1 when some element equals `valor`; its first index goes to `*indice`
/// when `indice` is not null.
qzbool arr_ExisteBOOL(ArrBool array, qzbool valor, uint32_t* indice);
/// 1 when both arrays hold the same values in the same order.
qzbool arr_SonIgualesBOOL(ArrBool a, ArrBool b);

ArrULong arr_CreaULong(uint32_t num_elementos);
uint32_t arr_NumElemsULong(ArrULong array);
uint32_t arr_GetULong(ArrULong array, uint32_t indice);
void arr_SetULong(ArrULong array, uint32_t indice, uint32_t valor);
void arr_DestruyeULong(ArrULong* array);

ArrDouble arr_CreaDouble(uint32_t num_elementos);
uint32_t arr_NumElemsDouble(ArrDouble array);
double arr_GetDouble(ArrDouble array, uint32_t indice);
void arr_SetDouble(ArrDouble array, uint32_t indice, double valor);
void arr_DestruyeDouble(ArrDouble* array);

// Arrays of wide texts, which own their texts.
ArrCADENA_u arr_CreaCADENA_u(uint32_t num_elementos);
uint32_t arr_NumElemsCADENA_u(ArrCADENA_u array);
/// Lends the text at `indice`.
const WCHAR* arr_GetCADENA_u(ArrCADENA_u array, uint32_t indice);
/// Stores a copy of `texto`.
void arr_SetCADENA_u(ArrCADENA_u array, uint32_t indice, const WCHAR* texto);
void arr_AppendCADENA_u(ArrCADENA_u array, const WCHAR* texto);
/// Inserts a copy of `texto` before `indice` (at the end when it is the count).
void arr_InsertarCADENA_u(ArrCADENA_u array, uint32_t indice, const WCHAR* texto);
/// Removes and frees the text at `indice`.
void arr_BorrarCADENA_u(ArrCADENA_u array, uint32_t indice);
/// A new array of copies of the texts.
ArrCADENA_u arr_CopiaCADENA_u(ArrCADENA_u array);
/// 1 when the array holds a text equal to `texto` (letter case counting).
qzbool arr_ExisteCADENA_u(ArrCADENA_u array, const WCHAR* texto);
/// 1 when a text equal to `texto` (letter case counting) is in the array;
/// its first index goes to `*indice` when `indice` is not null.
qzbool arr_ExisteUnicaCADENA_u(ArrCADENA_u array, const WCHAR* texto, uint32_t* indice);
/// Shrinks to `num_elementos`, freeing the texts removed.
void arr_ReduceTamanyoCADENA_u(ArrCADENA_u array, uint32_t num_elementos);
void arr_DestruyeCADENA_u(ArrCADENA_u* array);
/// Appends `*texto` itself, which the array takes over (the pointer is
/// cleared).
void arr_AppendCADENAOriginal_u(ArrCADENA_u array, WCHAR** texto);

// Arrays of ANSI texts, which own their texts.
ArrCADENA arr_CreaCADENA(uint32_t num_elementos);
uint32_t arr_NumElemsCADENA(ArrCADENA array);
const char* arr_GetCADENA(ArrCADENA array, uint32_t indice);
void arr_SetCADENA(ArrCADENA array, uint32_t indice, const char* texto);
void arr_AppendCADENA(ArrCADENA array, const char* texto);
/// The first index from `desde` on whose text equals `texto` regardless of
/// letter case, or VK_NINGUNO.
uint32_t arr_BuscarSiguienteMayMinCADENA(ArrCADENA array, uint32_t desde, const char* texto);
/// Shrinks to `num_elementos`, freeing the texts removed.
void arr_ReduceTamanyoCADENA(ArrCADENA array, uint32_t num_elementos);
/// Appends a copy of every text of `origen`.
void arr_ConcatenaCADENA(ArrCADENA destino, ArrCADENA origen);
void arr_DestruyeCADENA(ArrCADENA* array);
