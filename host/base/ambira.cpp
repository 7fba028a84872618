// Facts about the process. Each answer can be changed through the
// environment, so that a test can run the other branch of its caller.
#include "platform/ambira.h"

#include <cstdlib>

qzbool machine_es_imagen_de_64bits()
{
    if (std::getenv("VORMIKA_32BITS") != nullptr)
        return FALSO;
    return sizeof(void*) == 8 ? CIERTO : FALSO;
}

qzbool env_esta_definido_ENPRUEBA()
{
    return std::getenv("ENPRUEBA") != nullptr ? CIERTO : FALSO;
}

const char* env_dame_valor(const char* nombre)
{
    return nombre != nullptr ? std::getenv(nombre) : nullptr;
}
