// The application's look. Internal to host/toolkit.
#pragma once

/// Sets the style and the light or dark palette of the whole application.
void vk_aplica_tema(bool oscuro);
