// A reader of Paintbrush (PCX) pictures. Internal to host/toolkit.
#pragma once

#include <QByteArray>
#include <QImage>

/// The picture the bytes hold, or a null image when they are not a PCX file
/// this reader knows (1 bit in 1 or 4 planes, 8 bits in 1 plane with the
/// 256-colour palette, or in 3 planes), are truncated, or describe a picture
/// larger than `lado_maximo` pixels on a side. Every read is bounds-checked.
QImage vk_lee_pcx(const QByteArray& bytes, int lado_maximo);
