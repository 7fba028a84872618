// Facts about the windowing system the process runs on.
#pragma once

#include "vk_types.h"

/// 1 on Windows 8 or later (here: when VORMIKA_WINDOWS names such a version).
qzbool edivent_esWindows8oSuperior();
