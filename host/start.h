// Starting and ending the toolkit in an application. The library itself needs
// no set-up call; the application that hosts it does.
#pragma once

/// Creates the application object; a second call does nothing. With
/// `sin_pantalla` the offscreen platform is used whatever the environment
/// says.
void vk_host_arranca(int* argc, char** argv, bool sin_pantalla);
/// 1 when a display is available (or the offscreen platform was chosen).
bool vk_host_hay_pantalla();
/// Ends the toolkit: destroys the application object. Call it once the
/// program is done with its windows, so that the toolkit ends while the
/// program's own objects that those windows may reach are still alive;
/// nothing of the toolkit or the library may be used afterwards. A program
/// that leaves main (or calls exit) without it has it done then, after the
/// functions it gave to atexit since vk_host_arranca. A second call does
/// nothing.
void vk_host_termina();
