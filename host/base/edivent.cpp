// The windowing system's version. This host is no Windows; a test or an
// application can say which version to behave as through VORMIKA_WINDOWS.
#include "platform/edivent.h"

#include <cstdlib>

qzbool edivent_esWindows8oSuperior()
{
    const char* version = std::getenv("VORMIKA_WINDOWS");
    return version != nullptr && std::atof(version) >= 8.0 ? CIERTO : FALSO;
}
