// Starting programs.
#pragma once

#include "vk_types.h"

#include <string>
#include <vector>

/// What proceso_ejecuta_y_espera answers when the program could not start.
inline constexpr int32_t vk_proceso_no_iniciado = -1;

/// Starts the program at `programa` with the `num_argumentos` texts of
/// `argumentos` as its arguments, each handed over as it is: no command
/// interpreter reads them. Waits until the program has ended and answers its
/// exit code (128 plus the signal when a signal ended it), or
/// vk_proceso_no_iniciado when it could not be started.
int32_t proceso_ejecuta_y_espera(const char* programa, const char* const* argumentos, uint32_t num_argumentos);
/// The same for `argumentos` (the program's path first), with the program's
/// standard output and error read into `salida` and `errores` and its input
/// empty.
int32_t proceso_ejecuta_y_lee(const std::vector<std::string>& argumentos, std::string& salida, std::string& errores);
