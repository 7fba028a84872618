// The panel module: composition, ready-made panels, data boxes and life cycle.
#pragma once

#include "vormika/pnpanel/boton_imagen_grande.h"
#include "vormika/pnpanel/botones.h"
#include "vormika/pnpanel/checks.h"
#include "vormika/pnpanel/contenedores.h"
#include "vormika/pnpanel/datos.h"
#include "vormika/pnpanel/dibujos.h"
#include "vormika/pnpanel/edit.h"
#include "vormika/pnpanel/edit_filas.h"
#include "vormika/pnpanel/formularios.h"
#include "vormika/pnpanel/imagenes.h"
#include "vormika/pnpanel/incorporar.h"
#include "vormika/pnpanel/mensajes.h"
#include "vormika/pnpanel/scroll.h"
#include "vormika/pnpanel/solapas.h"
#include "vormika/pnpanel/textos.h"
#include "vormika/pnpanel/trackbar.h"
