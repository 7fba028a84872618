// Pictures of panels, for the gallery and the documents.
#pragma once

#include "platform/vk_types.h"

/// How a picture is taken. Zero sizes keep the dialog's natural size; a
/// larger size shows how the layout grows (the dialog is made resizable).
struct vk_captura_t
{
    int ancho = 0;
    int alto = 0;
    /// The tab page shown by the dialog's first tab control, or -1 for the
    /// one it opens on.
    int solapa = -1;
    /// A dialog without OK and Cancel, as dialogo_crea_u makes, which its
    /// panel ends.
    bool sin_botones = false;
};

/// Shows `panel` in a dialog titled `titulo`, lays it out, saves the dialog
/// as a PNG file and destroys it. False when the file could not be written.
bool vk_host_captura_panel(Panel_t* panel, const char* titulo, const char* fichero, const vk_captura_t& como = {});
