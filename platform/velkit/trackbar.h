// Sliders: a horizontal track whose handle moves between whole steps.
#pragma once

#include "../vk_types.h"

struct TrackBar_t;

/// A horizontal slider over the positions `inicial` to `final` in steps of
/// `incremento` (greater than 0), bound to `*posicion`: it starts at that
/// position (brought into the range and onto a step) and writes the
/// position it shows there when the dialog is accepted. Every move raises
/// the data change (20). Answers the slider's component.
Componente_t* trackbar_creaHorizontal(const char* nombre, double* posicion, double inicial, double final,
                                      double incremento);
/// The slider of a component, or null when it is none.
TrackBar_t* trackbar_getTrackBar(Componente_t* comp);
/// The position shown now.
double trackbar_getValor(TrackBar_t* trackbar);
/// The positions the slider was created with.
void trackbar_getRango(TrackBar_t* trackbar, double* inicial, double* final);
