// Bands: a strip that holds panels of buttons side by side, packed at its
// start, such as the buttons above a tree.
#pragma once

#include "../vk_types.h"

/// A new empty band.
Componente_t* areaband_crea(const char* nombre);
/// Appends `panel` (taken over) after the band's other panels.
void areaband_anadePanel(Componente_t* banda, Panel_t* panel);
