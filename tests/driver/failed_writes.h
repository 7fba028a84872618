// Saves that the machine refuses: what a full disk or a refused permission
// does to a writer, made to happen from the host's Nth write, rename or
// directory made on.
#pragma once

#include "host/base/interno.h"

#include <cerrno>
#include <cstdint>

namespace vktest {

/// One way the machine refuses a save.
struct FailedWrite
{
    vk_host::Operacion operacion;
    int error;
    const char* name;
};

inline constexpr FailedWrite disk_full{vk_host::Operacion::escritura, ENOSPC, "disk full while writing"};
inline constexpr FailedWrite rename_refused{vk_host::Operacion::renombrado, EACCES, "rename refused"};
inline constexpr FailedWrite directory_refused{vk_host::Operacion::directorio, EACCES, "directory refused"};

/// While it lives, the `n`th operation of the kind from its making on fails,
/// and every one after it.
class Failing
{
public:
    explicit Failing(const FailedWrite& fallo, uint32_t n = 1) : operacion_(fallo.operacion)
    {
        vk_host::falla_en(operacion_, n, fallo.error);
    }
    ~Failing() { vk_host::falla_en(operacion_, 0, 0); }
    Failing(const Failing&) = delete;
    Failing& operator=(const Failing&) = delete;

private:
    vk_host::Operacion operacion_;
};

} // namespace vktest
