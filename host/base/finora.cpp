// Functions run at the process's end.
#include "platform/finora.h"

#include "platform/qzassert.h"
#include "support/check.h"

#include <cstdlib>

VK_MODULO("finora")

void nousar_atexit_anade(void (*funcion)())
{
    REQUIRE_NOT_NULL(funcion);
    if (std::atexit(funcion) != 0)
        REPORT_TEXT("std::atexit(funcion) == 0");
}
