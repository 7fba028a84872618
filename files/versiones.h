// Version texts of project files as the file list shows them.
#pragma once

#include <string>
#include <string_view>

namespace vk::versiones {

/// A version with its patch: "2024.2" and "3" give "2024.2.3"; an empty
/// patch leaves the version alone.
std::u16string con_parche(std::u16string_view version, std::u16string_view parche);
/// The version without its beta mark: "2024.2.3-beta1" and "2024.2.3 Beta"
/// give "2024.2.3", and "2024.2-beta1.3" (a beta with its patch) gives
/// "2024.2.3". A mark is "beta" (any letter case) after a blank or '-',
/// followed by digits only, up to the end, a point or a blank.
std::u16string sin_beta(std::u16string_view version);

} // namespace vk::versiones
