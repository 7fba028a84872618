// The few calls the library makes on the window system directly.
#pragma once

#include <cstdint>

struct POINT
{
    int32_t x;
    int32_t y;
};

/// The pointer's position on the screen; 0 when it cannot be had.
int GetCursorPos(POINT* punto);

/// What GetSystemMetrics measures, by the window system's codes.
namespace vk_metrica {
/// The screen, in pixels.
inline constexpr int ancho_pantalla = 0; // SM_CXSCREEN
inline constexpr int alto_pantalla = 1;  // SM_CYSCREEN
/// The title bar of a window.
inline constexpr int alto_titulo = 4; // SM_CYCAPTION
/// The frame of a window that cannot be resized.
inline constexpr int marco_dialogo = 7; // SM_CXDLGFRAME
/// The frame of a window that can be resized.
inline constexpr int marco_redimensionable = 32; // SM_CXFRAME
/// The title bar of a tool window.
inline constexpr int alto_titulo_pequeno = 51; // SM_CYSMCAPTION
} // namespace vk_metrica

/// The size in pixels of one element of the desktop's look; 0 for a code
/// it does not know.
int GetSystemMetrics(int indice);

/// What GetWindowLongA reads of a window.
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
/// Bits of the style: the window has a frame the user can drag to resize.
inline constexpr int32_t WS_THICKFRAME = 0x00040000;
/// Bits of the extended style: a tool window, with a small title bar.
inline constexpr int32_t WS_EX_TOOLWINDOW = 0x00000080;

/// The style bits (GWL_STYLE) or extended style bits (GWL_EXSTYLE) of the
/// window whose handle is `ventana` (dialogo_obtenerHandleDeVentana); 0 for
/// an unknown window or index.
int32_t GetWindowLongA(uintptr_t ventana, int indice);
