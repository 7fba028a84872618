// The windowing system's version. This host is no Windows; a test or an
// application can say which version to behave as through VORMIKA_WINDOWS.
#include "platform/edivent.h"

#include "host/base/interno.h"

#include <cstdlib>

qzbool edivent_esWindows8oSuperior()
{
    const char* version = vk_host::entorno("VORMIKA_WINDOWS");
    return version != nullptr && std::atof(version) >= 8.0 ? CIERTO : FALSO;
}
