// What the text-file editor shares with the compile button.
#pragma once

#include "support/icon.h"

#include "platform/vk_types.h"

#include <string>

/// The path of the check tool: the environment variable VORMIKA_PATH_TREBONIX
/// when set, else the build's setting.
std::string compedit_path_herramienta();

/// Resource "compilar", a page with a green arrow; 16 px, 4 bits.
VK_ICON_DECLARE(compedit_icono_recurso_compilar, compedit_datos_icono_recurso_compilar);

/// The type tag of the editor's record, and its destructor for a tie.
const char* edfictxt_tipo_edicion();
/// What edfictxt_edicion_guardaFichero writes or deletes, with the area left
/// as it is, for a dialog about to close. When a write fails the user is told
/// and asked whether to go on editing: false for yes (the dialog stays open
/// with the typed text), true for no (the text is let go, and a later save
/// does nothing).
bool edfictxt_guarda_al_cerrar(struct edicion_t* edicion);
void edfictxt_destruye_atado(void** dato);
