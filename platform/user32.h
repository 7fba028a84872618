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
