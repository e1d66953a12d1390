/*
 * Blends a scaled source area into a destination image pixel by pixel. AlphaBlend brings both
 * images to a 32-bit format, maps each target pixel back to a source pixel with SourceIndex, and
 * skips those that fall outside either image.
 */
#include "platform/ui/Blit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
void Make32(QImage& img) {
  if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
    img = img.convertToFormat(QImage::Format_RGB32);
}

QImage As32(const QImage& img) {
  if (img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32) return img;
  return img.convertToFormat(QImage::Format_RGB32);
}

// Source coordinate of destination pixel i of n over a source span of
// length len starting at s0 (negative len: mirrored), nearest pixel centre.
inline int SourceIndex(int i, int n, int s0, int len) {
  // Samples at pixel centres: with n = 4 and len = 2, t is 0.25, 0.75, 1.25, 1.75, so k is 0, 0,
  // 1, 1.
  double t = (i + 0.5) * std::abs(len) / double(n);
  int k = int(std::floor(t));
  if (k >= std::abs(len)) k = std::abs(len) - 1;
  return len >= 0 ? s0 + k : s0 - 1 - k;
}
}  // namespace

void AlphaBlend(QImage& dst, int dx, int dy, int dw, int dh, const QImage& srcIn, int sx, int sy, int sw,
                int sh, int alpha) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  alpha = std::clamp(alpha, 0, 255);
  Make32(dst);
  // Blending an image into itself reads from a copy; otherwise overlapping areas would pick up
  // pixels already blended.
  QImage src = (&srcIn == &dst) ? dst.copy() : As32(srcIn);
  auto mix = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
  for (int y = 0; y < dh; ++y) {
    int ty = dy + y, fy = SourceIndex(y, dh, sy, sh);
    if (ty < 0 || ty >= dst.height() || fy < 0 || fy >= src.height()) continue;
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(ty));
    for (int x = 0; x < dw; ++x) {
      int tx = dx + x, fx = SourceIndex(x, dw, sx, sw);
      if (tx < 0 || tx >= dst.width() || fx < 0 || fx >= src.width()) continue;
      QRgb s = src.pixel(fx, fy), d = out[tx];
      // qRgb sets alpha to 255, so an ARGB32 destination turns opaque wherever it is written.
      out[tx] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
    }
  }
}

}  // namespace platform
