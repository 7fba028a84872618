// Internal errors. A test replaces the handler to record what is reported;
// everyone else gets a report on stderr and the end of the process, since
// the caller's state can no longer be trusted.
#include "platform/qzassert.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

void manejador_por_defecto(const char* expresion, const char* modulo, int linea)
{
    std::fprintf(stderr, "internal error: %s (%s, line %d)\n", expresion, modulo, linea);
    std::fflush(stderr);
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
