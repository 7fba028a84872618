// The process's end.
#pragma once

/// Runs `funcion` when the program exits normally, after those registered
/// later (as the C library's atexit).
void nousar_atexit_anade(void (*funcion)());
