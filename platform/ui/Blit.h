// Blended drawing on 32-bit images (a picture box's Image(), a loaded
// picture, an off-screen bitmap). After writing into a box's Image() call its
// Changed() so the screen follows.
#pragma once
#include <QImage>

#include "platform/ui/UiTypes.h"

namespace platform {

// Blends the source area into the destination area (scaling to the nearest
// source pixel) with one constant opacity 0..255 for every pixel:
// result = (src x alpha + dst x (255 - alpha)) / 255, rounded to nearest.
void AlphaBlend(QImage& dst, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw,
                int sh, int constantAlpha);

}  // namespace platform
