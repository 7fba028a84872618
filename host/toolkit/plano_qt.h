// Drawing planes that keep their image. Internal to host/toolkit.
#pragma once

#include "platform/qzarplan.h"

#include <QImage>

#include <functional>

/// A plane painting into an image of `ancho` by `alto` pixels, filled with
/// `color_fondo`, that it keeps between paints: drawing on it outside a
/// paint event (XOR frames) lasts until its owner paints anew. It shows the
/// window (x1, y1) to (x2, y2) as planes painting images do. The caller
/// closes it with qzplan_cierra; null after a reported error.
qzarplan_t* vk_plano_crea_imagen(int ancho, int alto, double x1, double y1, double x2, double y2, uint32_t color_fondo);
/// The image such a plane keeps; an empty one for a recording plane.
const QImage& vk_plano_imagen(const qzarplan_t* plano);
/// Gives such a plane an image of `ancho` by `alto` pixels, cleared to its
/// background, showing the window (x1, y1) to (x2, y2). Its drawing state
/// stays. A plane that keeps no image is reported.
void vk_plano_rehace(qzarplan_t* plano, int ancho, int alto, double x1, double y1, double x2, double y2);
/// `aviso` is called after every line or rectangle drawn on such a plane,
/// whoever draws it, so that what shows the image can show it again; an
/// empty one stops it.
void vk_plano_al_cambiar(qzarplan_t* plano, std::function<void()> aviso);
