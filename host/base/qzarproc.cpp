// Programs are started with posix_spawn, which takes the arguments as a
// vector: nothing in them is read by a shell, whatever blanks, quotes or
// semicolons they hold.
#include "platform/qzarproc.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

int32_t proceso_ejecuta_y_espera(const char* programa, const char* const* argumentos, uint32_t num_argumentos)
{
    if (programa == nullptr || programa[0] == 0 || (num_argumentos > 0 && argumentos == nullptr))
        return vk_proceso_no_iniciado;
    std::vector<std::string> copias;
    copias.reserve(num_argumentos + 1);
    copias.emplace_back(programa);
    for (uint32_t i = 0; i < num_argumentos; ++i)
        copias.emplace_back(argumentos[i] != nullptr ? argumentos[i] : "");
    std::vector<char*> argv;
    argv.reserve(copias.size() + 1);
    for (auto& c : copias)
        argv.push_back(c.data());
    argv.push_back(nullptr);
    pid_t hijo = 0;
    if (::posix_spawn(&hijo, programa, nullptr, nullptr, argv.data(), environ) != 0)
        return vk_proceso_no_iniciado;
    int estado = 0;
    while (::waitpid(hijo, &estado, 0) < 0) {
        if (errno != EINTR)
            return vk_proceso_no_iniciado;
    }
    if (WIFEXITED(estado))
        return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado))
        return 128 + WTERMSIG(estado);
    return vk_proceso_no_iniciado;
}
