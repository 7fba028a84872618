// Facts about the process, and the reader of the environment. Each fact can
// be changed through the environment, so that a test can run the other
// branch of its caller.
#include "platform/ambira.h"

#include "host/base/interno.h"

#include <cctype>
#include <climits>
#include <cstdlib>

const char* vk_host::entorno(const char* nombre)
{
    return nombre != nullptr ? std::getenv(nombre) : nullptr;
}

bool vk_host::entorno_activo(const char* nombre)
{
    const char* valor = entorno(nombre);
    if (valor == nullptr || *valor == '\0')
        return false;
    char* fin = nullptr;
    const long numero = std::strtol(valor, &fin, 0);
    while (*fin != '\0' && std::isspace(static_cast<unsigned char>(*fin)) != 0)
        ++fin;
    return fin != valor && *fin == '\0' && numero >= INT_MIN && numero <= INT_MAX && numero != 0;
}

qzbool machine_es_imagen_de_64bits()
{
    if (vk_host::entorno("VORMIKA_32BITS") != nullptr)
        return FALSO;
    return sizeof(void*) == 8 ? CIERTO : FALSO;
}

qzbool env_esta_definido_ENPRUEBA()
{
    return vk_host::entorno("ENPRUEBA") != nullptr ? CIERTO : FALSO;
}
