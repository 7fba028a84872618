// Preconditions, for the library and the host alike. Each source file names
// its module once:
//
//     VK_MODULO("pnpanel (VORMIKA.DLL)")
//
// and the REQUIRE macros report with that text and the source line, then
// leave the function, because the internal-error handler may return. The
// REPORT macros are for the few places that mean to go on after the report
// with a repaired value; they say so where a REQUIRE would be expected.
//
// The header needs nothing but platform/qzassert.h, so the host includes it
// too: it is the one header of support/ that the host uses.
#pragma once

#include "platform/qzassert.h"

#define VK_MODULO(texto)                                                                                               \
    namespace {                                                                                                        \
    [[maybe_unused]] constexpr const char* vk_modulo = texto;                                                          \
    }

/// Reports "(x) != NULL" and returns (with `retorno`, in the _OR forms).
#define REQUIRE_NOT_NULL(x)                                                                                            \
    do {                                                                                                               \
        if ((x) == nullptr) {                                                                                          \
            error_interno("(" #x ") != NULL", vk_modulo, __LINE__, 0);                                                 \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

#define REQUIRE_NOT_NULL_OR(x, retorno)                                                                                \
    do {                                                                                                               \
        if ((x) == nullptr) {                                                                                          \
            error_interno("(" #x ") != NULL", vk_modulo, __LINE__, 0);                                                 \
            return retorno;                                                                                            \
        }                                                                                                              \
    } while (0)

/// Reports the condition's text and returns.
#define REQUIRE(condicion)                                                                                             \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            error_interno(#condicion, vk_modulo, __LINE__, 0);                                                         \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

#define REQUIRE_OR(condicion, retorno)                                                                                 \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            error_interno(#condicion, vk_modulo, __LINE__, 0);                                                         \
            return retorno;                                                                                            \
        }                                                                                                              \
    } while (0)

/// Reports a broken precondition with a text of its own and returns.
#define REQUIRE_TEXT_OR(condicion, texto, retorno)                                                                     \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            error_interno(texto, vk_modulo, __LINE__, 0);                                                              \
            return retorno;                                                                                            \
        }                                                                                                              \
    } while (0)

#define REQUIRE_TEXT(condicion, texto)                                                                                 \
    do {                                                                                                               \
        if (!(condicion)) {                                                                                            \
            error_interno(texto, vk_modulo, __LINE__, 0);                                                              \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

/// Reports "x == NULL" when `x` is already set, and returns (with `retorno`,
/// in the _OR form).
#define REQUIRE_NULL(x)                                                                                                \
    do {                                                                                                               \
        if ((x) != nullptr) {                                                                                          \
            error_interno(#x " == NULL", vk_modulo, __LINE__, 0);                                                      \
            return;                                                                                                    \
        }                                                                                                              \
    } while (0)

#define REQUIRE_NULL_OR(x, retorno)                                                                                    \
    do {                                                                                                               \
        if ((x) != nullptr) {                                                                                          \
            error_interno(#x " == NULL", vk_modulo, __LINE__, 0);                                                      \
            return retorno;                                                                                            \
        }                                                                                                              \
    } while (0)

/// Reports the condition's text when it does not hold, and goes on.
#define REPORT_UNLESS(condicion)                                                                                       \
    do {                                                                                                               \
        if (!(condicion))                                                                                              \
            error_interno(#condicion, vk_modulo, __LINE__, 0);                                                         \
    } while (0)

/// Reports `texto` when the condition does not hold, and goes on.
#define REPORT_TEXT_UNLESS(condicion, texto)                                                                           \
    do {                                                                                                               \
        if (!(condicion))                                                                                              \
            error_interno(texto, vk_modulo, __LINE__, 0);                                                              \
    } while (0)

/// Reports `texto` and goes on, in a branch already known to be wrong.
#define REPORT_TEXT(texto) error_interno(texto, vk_modulo, __LINE__, 0)

/// Reports `texto` at the caller's `linea`, for a check that a helper makes
/// on its caller's behalf.
#define REPORT_TEXT_AT(texto, linea) error_interno(texto, vk_modulo, linea, 0)

/// Reports a message of its own, made at run time, and goes on.
#define REPORT_MESSAGE(mensaje) error_interno_msg(mensaje, vk_modulo, __LINE__)

/// Reports an enumeration value that no case handles (does not return).
#define REPORT_UNHANDLED() error_interno_default_error(0, 0, vk_modulo, __LINE__, 0)
