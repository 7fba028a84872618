// What an Imagen_t is inside the toolkit, for the files that show images (static texts, buttons, tabs).
#pragma once

#include "platform/vk_types.h"

#include <QImage>
#include <QPixmap>

#include <vector>

/// An image as the toolkit's callers hold it. An icon keeps all its images so that a control may show the one
/// that suits its size; a copy shares the pixels (Qt's implicit sharing) until one of them is changed.
struct Imagen_t
{
    /// The image the caller asked for: its size is what imagen_getDimension answers.
    QImage imagen;
    /// Every image of the icon file, smallest first; empty when the image did not come from an icon.
    std::vector<QImage> tamanyos;
    /// What the picture came from, as imagen_get_tipo answers (vk_tipo_imagen).
    uint32_t tipo = 1;
};

/// The pixels to show for `imagen`. With `tamanyo_preferido` > 0, the image of the icon whose edge is nearest
/// to it (the larger one on a tie, as shrinking looks better than enlarging); with 0, the chosen image. An empty
/// pixmap for a null image.
QPixmap vk_imagen_pixmap(const Imagen_t* imagen, int tamanyo_preferido);

/// A new image owned by the caller (released with imagen_destruye), holding `imagen`.
Imagen_t* vk_imagen_desde_qimage(QImage imagen);
