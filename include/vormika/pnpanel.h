// The panel module: composition, ready-made panels, data boxes and life cycle.
#pragma once

#include "vormika/pnpanel/contenedores.h"
#include "vormika/pnpanel/datos.h"
#include "vormika/pnpanel/edit.h"
#include "vormika/pnpanel/formularios.h"
