// Functions run at the process's end.
#include "platform/finora.h"

#include "platform/qzassert.h"
#include "support/check.h"

#include <cstdlib>

VK_MODULO("finora")

void nousar_atexit_anade(void (*funcion)())
{
    REQUIRE_NOT_NULL(funcion);
    REPORT_UNLESS(std::atexit(funcion) == 0);
}
