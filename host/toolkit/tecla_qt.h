// What a typed key is called in key events. Internal to host/toolkit.
#pragma once

#include "platform/velkit/tecla.h"

#include <Qt>

/// The virtual-key code (vk_codigo_tecla) of a key, or 0 for a key that has
/// none here.
uint32_t vk_codigo_de_tecla(int tecla, Qt::KeyboardModifiers mods);
/// The vk_modificador bits of the modifiers held with a key.
uint32_t vk_modificadores_de(Qt::KeyboardModifiers mods);
