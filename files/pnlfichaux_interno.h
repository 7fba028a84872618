// The recent directories as the file panel uses them.
#pragma once

#include "vormika/pnlfichaux.h"

#include "platform/serixa.h"

/// At most this many recent directories are kept.
inline constexpr uint32_t pnlfichaux_max_ultimos_directorios = 20;

namespace vk::pnlfichaux {

/// Answers 1: there is always a list, the default application's at least.
qzbool pnlfichaux_hay_gestor_ultimos_directorios();
/// A new list, most recent first, without the directories that no longer exist.
ArrCADENA_u pnlfichaux_dame_ultimos_directorios();
/// Puts the directory first in the list in use and writes the list's file.
void pnlfichaux_anade_ultimo_directorio(const WCHAR* ultimo_directorio);

} // namespace vk::pnlfichaux
