// Block transfers and pixel calls on 32-bit images (a picture box's
// Image(), a loaded picture, an off-screen bitmap). After writing into a
// box's Image() call its Changed() so the screen follows.
#pragma once
#include <QImage>
#include <QPoint>

#include "platform/ui/UiTypes.h"

namespace platform {

// Colour of a pixel, -1 outside the image.
Color GetPixel(const QImage& image, int x, int y);
// Sets a pixel; false outside the image.
bool SetPixel(QImage& image, int x, int y, Color color);

// How source pixels combine with the destination.
enum class RasterOp { SrcCopy, SrcPaint /* OR */, SrcAnd, SrcInvert /* XOR */ };

// Copies a w x h area from (sx, sy) of src to (dx, dy) of dst, clipped to
// both images. src and dst may be the same image.
void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy,
            RasterOp op = RasterOp::SrcCopy);

// ColorOnColor takes the nearest source pixel; Halftone smooths.
enum class StretchMode { ColorOnColor, Halftone };

// Copies the source area (sx, sy, sw, sh) into the destination area
// (dx, dy, dw, dh), scaling; a negative width or height mirrors that axis.
void StretchBlt(QImage& dst, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw,
                int sh, StretchMode mode = StretchMode::ColorOnColor);

// Parallelogram transfer: the source area's top-left, top-right and
// bottom-left corners land on points[0], points[1] and points[2] of the
// destination (mirroring and quarter turns map pixels exactly).
void PlgBlt(QImage& dst, const QPoint points[3], const QImage& src, int sx, int sy, int w, int h);

// Blends the source area into the destination area (scaling like
// ColorOnColor) with one constant opacity 0..255 for every pixel:
// result = (src x alpha + dst x (255 - alpha)) / 255, rounded to nearest.
void AlphaBlend(QImage& dst, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw,
                int sh, int constantAlpha);

}  // namespace platform
