// A toolbar button that empties a list after asking the user.
#pragma once

#include "vormika/vormika.h"

#include "platform/velkit/lista.h"

/// A new toolbar button: pressed, it asks whether to remove every row of
/// `lista` and does so on Yes. The caller adds it to a toolbar; the list must
/// outlive it.
VORMIKA_API Componente_t* btaccnlst_boton_toolbar_eliminar_todos_elementos_lista(const char* nombre, Lista_t* lista);
