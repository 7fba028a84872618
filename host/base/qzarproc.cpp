// Programs are started with posix_spawn, which takes the arguments as a
// vector: nothing in them is read by a shell, whatever blanks, quotes or
// semicolons they hold.
#include "platform/qzarproc.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a child program and turns its end into one number, either collecting what it writes or
// leaving its streams shared with this process. Both entry points build a null-ended argument
// vector over their own copies of the texts, spawn, and hand the child to espera for its result.
// The collecting one also opens two pipes and drains them before it waits. Failures before the
// child runs come back as vk_proceso_no_iniciado.
extern char** environ;

namespace {

// An exit code comes back as it is, and a death by signal as 128 plus the signal number, as shells
// do: SIGKILL, 9, gives 137.
int32_t espera(pid_t hijo)
{
    int estado = 0;
    // A signal caught by this process can interrupt the wait; without the retry the child would
    // stay unreaped.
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

/// Both ends of a pipe, closed when it goes.
struct Tubo
{
    std::array<int, 2> extremos{-1, -1};
    // O_CLOEXEC keeps the pipe ends out of other programs; a stray copy of the writing end would
    // hold back the end of file.
    bool abre() { return ::pipe2(extremos.data(), O_CLOEXEC) == 0; }
    void cierra(int cual)
    {
        if (extremos[cual] >= 0)
            ::close(extremos[cual]);
        // -1 marks the end as closed, so a second cierra or the destructor does not close a
        // descriptor number reused since.
        extremos[cual] = -1;
    }
    ~Tubo()
    {
        cierra(0);
        cierra(1);
    }
};

/// Reads both pipes until the program has closed them, whichever it writes
/// first, so that neither fills up and blocks it.
void lee_hasta_el_final(Tubo& salida, Tubo& errores, std::string& texto_salida, std::string& texto_errores)
{
    std::array<char, 4096> buffer{};
    for (;;) {
        // Rebuilt each round because cierra puts -1 in a closed end, and poll skips negative
        // descriptors.
        std::array<pollfd, 2> fds{pollfd{salida.extremos[0], POLLIN, 0}, pollfd{errores.extremos[0], POLLIN, 0}};
        if (fds[0].fd < 0 && fds[1].fd < 0)
            return;
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            Tubo& tubo = i == 0 ? salida : errores;
            const ssize_t leidos = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (leidos > 0)
                (i == 0 ? texto_salida : texto_errores).append(buffer.data(), static_cast<size_t>(leidos));
            else if (leidos == 0 || errno != EINTR)
                tubo.cierra(0);
        }
    }
}

} // namespace

int32_t proceso_ejecuta_y_lee(const std::vector<std::string>& argumentos, std::string& salida, std::string& errores)
{
    salida.clear();
    errores.clear();
    if (argumentos.empty() || argumentos.front().empty())
        return vk_proceso_no_iniciado;
    std::vector<std::string> copias = argumentos;
    std::vector<char*> argv;
    argv.reserve(copias.size() + 1);
    for (auto& c : copias)
        argv.push_back(c.data());
    argv.push_back(nullptr);
    Tubo tubo_salida, tubo_errores;
    if (!tubo_salida.abre() || !tubo_errores.abre())
        return vk_proceso_no_iniciado;
    posix_spawn_file_actions_t acciones;
    if (::posix_spawn_file_actions_init(&acciones) != 0)
        return vk_proceso_no_iniciado;
    ::posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&acciones, tubo_salida.extremos[1], 1);
    ::posix_spawn_file_actions_adddup2(&acciones, tubo_errores.extremos[1], 2);
    pid_t hijo = 0;
    const int error = ::posix_spawn(&hijo, copias.front().c_str(), &acciones, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&acciones);
    if (error != 0)
        return vk_proceso_no_iniciado;
    // While this process held a writing end, the reads would never see end of file.
    tubo_salida.cierra(1);
    tubo_errores.cierra(1);
    // Draining comes before waiting: a child blocked on a full pipe would never exit.
    lee_hasta_el_final(tubo_salida, tubo_errores, salida, errores);
    return espera(hijo);
}

int32_t proceso_ejecuta_y_espera(const char* programa, const char* const* argumentos, uint32_t num_argumentos)
{
    if (programa == nullptr || programa[0] == 0 || (num_argumentos > 0 && argumentos == nullptr))
        return vk_proceso_no_iniciado;
    std::vector<std::string> copias;
    copias.reserve(num_argumentos + 1);
    copias.emplace_back(programa);
    // A null argument is passed as an empty one, so later arguments keep their positions.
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
    return espera(hijo);
}
