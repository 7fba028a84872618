// The whole toolkit.
#pragma once

#include "velkit/areaimg.h"
#include "velkit/boton.h"
#include "velkit/check.h"
#include "velkit/componente.h"
#include "velkit/dialogo.h"
#include "velkit/edit.h"
#include "velkit/escritorio.h"
#include "velkit/fondo.h"
#include "velkit/imagen.h"
#include "velkit/paleta.h"
#include "velkit/panel.h"
#include "velkit/receptor.h"
#include "velkit/spin.h"
#include "velkit/sttext.h"
