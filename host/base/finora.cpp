// Functions run at the process's end.
#include "platform/finora.h"

#include "platform/qzassert.h"

#include <cstdlib>

void nousar_atexit_anade(void (*funcion)())
{
    if (funcion == nullptr) {
        error_interno("(funcion) != NULL", "finora", __LINE__, 0);
        return;
    }
    if (std::atexit(funcion) != 0)
        error_interno("std::atexit(funcion) == 0", "finora", __LINE__, 0);
}
