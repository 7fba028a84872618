// The recent directories of the file panels, kept per application and
// language. An application registers its identifier while it uses file
// panels; registrations nest, and the list of the last one is in use.
#pragma once

#include "vormika/vormika.h"

/// Pushes a registration of `id_aplicacion` (copied); its list of recent
/// directories is read now from its file. The same identifier may be pushed
/// more than once.
VORMIKA_API void pnlfichaux_registra_gestor_ultimos_directorios(const WCHAR* id_aplicacion);
/// Pops the last registration, which must be of `id_aplicacion` (letter case
/// counting); its list is not written. The last one popped frees the registry.
VORMIKA_API void pnlfichaux_desregistra_gestor_ultimos_directorios(const WCHAR* id_aplicacion);
