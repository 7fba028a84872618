// Callback objects: a function with its parameter block.
#pragma once

#include "vk_types.h"

struct callback_t;

/// The function of a callback object. A callback run with a datum finds it
/// in the block's first 8-byte value; the result counts only for the
/// launchers that return one.
using vk_func_callback_t = void* (*)(bloque_parametros_t* bloque);

/// Takes the block over.
callback_t* callback_nousar_crea(vk_func_callback_t funcion, bloque_parametros_t* bloque);
/// Frees the callback and its block, clears the pointer; tolerates null.
void callback_nousar_destruye(callback_t** callback);
void callback_nousar_lanza_void(callback_t* callback);
void callback_nousar_lanza_void_dato(callback_t* callback, void* dato);
void* callback_nousar_lanza_puntero(callback_t* callback);
void* callback_nousar_lanza_puntero_dato(callback_t* callback, void* dato);
qzbool callback_nousar_lanza_qzbool_dato(callback_t* callback, void* dato);
/// Runs the callback with two data in the block's first two 8-byte values.
qzbool callback_nousar_lanza_qzbool_const_dato_ST_dato_ST(callback_t* callback, const void* dato1, void* dato2);
void callback_nousar_lanza_void_const_dato_ST_dato_ST(callback_t* callback, const void* dato1, void* dato2);
