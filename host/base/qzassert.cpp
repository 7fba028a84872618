// Internal errors. A test replaces the handler to record what is reported.
// Everyone else gets a report on stderr and the call goes on: the checks
// leave their function with the caller's data as it was, and an application
// fed a damaged file must not die with its user's unsaved work. A developer
// who wants the stack at the first error sets VORMIKA_ERROR_FATAL.
#include "platform/qzassert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

bool errores_fatales()
{
    const char* valor = std::getenv("VORMIKA_ERROR_FATAL");
    return valor != nullptr && *valor != '\0' && *valor != '0';
}

void manejador_por_defecto(const char* expresion, const char* modulo, int linea)
{
    std::fprintf(stderr, "internal error: %s (%s, line %d)\n", expresion, modulo, linea);
    std::fflush(stderr);
    if (errores_fatales())
        std::abort();
}

std::atomic<vk_manejador_error_t> manejador{&manejador_por_defecto};

void informa(const char* expresion, const char* modulo, int linea)
{
    manejador.load()(expresion != nullptr ? expresion : "", modulo != nullptr ? modulo : "", linea);
}

} // namespace

void error_interno(const char* expresion, const char* modulo, int linea, int)
{
    informa(expresion, modulo, linea);
}

void error_interno_default_error(int, int, const char* modulo, int linea, int)
{
    informa("default", modulo, linea);
}

void error_interno_msg(const char* mensaje, const char* modulo, int linea)
{
    informa(mensaje, modulo, linea);
}

vk_manejador_error_t error_interno_set_manejador(vk_manejador_error_t nuevo)
{
    return manejador.exchange(nuevo != nullptr ? nuevo : &manejador_por_defecto);
}
