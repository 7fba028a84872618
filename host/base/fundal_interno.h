// What the units library takes from the table of unit codes.
#pragma once

#include <cstdint>

namespace vk_host {

/// Shown = held × factor for a unit code in the current system; 1 for no
/// unit and unknown codes.
double factor_unidad(uint32_t unidad);

} // namespace vk_host
