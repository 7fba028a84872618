// Starting and ending the toolkit in an application. The library itself needs
// no set-up call; the application that hosts it does.
#pragma once

/// Creates the application object. With `sin_pantalla` the offscreen
/// platform is used whatever the environment says.
void vk_host_arranca(int* argc, char** argv, bool sin_pantalla);
/// 1 when a display is available (or the offscreen platform was chosen).
bool vk_host_hay_pantalla();
/// Destroys the application object.
void vk_host_termina();
