// Internal errors: broken preconditions, reported to a replaceable handler.
#pragma once

#include "vk_types.h"

/// Reports a broken precondition. The default handler prints the expression,
/// module and line on stderr and returns (it aborts when the environment sets
/// VORMIKA_ERROR_FATAL to anything but 0); a test handler records it and
/// returns. Callers therefore leave the function afterwards with the caller's
/// data as it was.
void error_interno(const char* expresion, const char* modulo, int linea, int reservado);
/// Reports an enumeration value that no case handles.
void error_interno_default_error(int reservado1, int reservado2, const char* modulo, int linea, int reservado3);
/// Reports a broken precondition with a message of its own.
void error_interno_msg(const char* mensaje, const char* modulo, int linea);

/// The handler every internal error reaches. Returns the one it replaces; a
/// null handler puts the default one back.
using vk_manejador_error_t = void (*)(const char* expresion, const char* modulo, int linea);
vk_manejador_error_t error_interno_set_manejador(vk_manejador_error_t manejador);
