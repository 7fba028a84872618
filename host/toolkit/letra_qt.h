// The fonts behind the toolkit's font codes. Internal to host/toolkit.
#pragma once

#include <QFont>

#include <cstdint>

/// The font of a code of vk_letra, derived from the application's font.
QFont vk_fuente(uint32_t tipo_letra);
