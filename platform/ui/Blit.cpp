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

inline QRgb Combine(QRgb s, QRgb d, RasterOp op) {
  switch (op) {
    case RasterOp::SrcCopy: return s | 0xFF000000u;
    case RasterOp::SrcPaint: return (s | d) | 0xFF000000u;
    case RasterOp::SrcAnd: return (s & d) | 0xFF000000u;
    case RasterOp::SrcInvert: return (s ^ d) | 0xFF000000u;
  }
  return s;
}

// Source coordinate of destination pixel i of n over a source span of
// length len starting at s0 (negative len: mirrored), nearest pixel centre.
inline int SourceIndex(int i, int n, int s0, int len) {
  double t = (i + 0.5) * std::abs(len) / double(n);
  int k = int(std::floor(t));
  if (k >= std::abs(len)) k = std::abs(len) - 1;
  return len >= 0 ? s0 + k : s0 - 1 - k;
}
}  // namespace

Color GetPixel(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return -1;
  return FromQRgb(image.pixel(x, y));
}

bool SetPixel(QImage& image, int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
  Make32(image);
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = ToQRgb(color);
  return true;
}

void BitBlt(QImage& dst, int dx, int dy, int w, int h, const QImage& srcIn, int sx, int sy, RasterOp op) {
  Make32(dst);
  QImage src = (&srcIn == &dst) ? dst.copy() : As32(srcIn);
  for (int y = 0; y < h; ++y) {
    int ty = dy + y, fy = sy + y;
    if (ty < 0 || ty >= dst.height() || fy < 0 || fy >= src.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(ty));
    for (int x = 0; x < w; ++x) {
      int tx = dx + x, fx = sx + x;
      if (tx < 0 || tx >= dst.width() || fx < 0 || fx >= src.width()) continue;
      out[tx] = Combine(in[fx], out[tx], op);
    }
  }
}

void StretchBlt(QImage& dst, int dx, int dy, int dw, int dh, const QImage& srcIn, int sx, int sy, int sw,
                int sh, StretchMode mode) {
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  Make32(dst);
  QImage src = (&srcIn == &dst) ? dst.copy() : As32(srcIn);
  // A negative destination size mirrors like a negative source size.
  if (dw < 0) {
    dx += dw;
    dw = -dw;
    sx += sw;
    sw = -sw;
  }
  if (dh < 0) {
    dy += dh;
    dh = -dh;
    sy += sh;
    sh = -sh;
  }
  if (mode == StretchMode::Halftone) {
    QRect area(std::min(sx, sx + sw), std::min(sy, sy + sh), std::abs(sw), std::abs(sh));
    QImage part = src.copy(area).mirrored(sw < 0, sh < 0);
    QImage scaled = part.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    BitBlt(dst, dx, dy, dw, dh, scaled, 0, 0);
    return;
  }
  for (int y = 0; y < dh; ++y) {
    int ty = dy + y;
    if (ty < 0 || ty >= dst.height()) continue;
    int fy = SourceIndex(y, dh, sy, sh);
    if (fy < 0 || fy >= src.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(fy));
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(ty));
    for (int x = 0; x < dw; ++x) {
      int tx = dx + x;
      if (tx < 0 || tx >= dst.width()) continue;
      int fx = SourceIndex(x, dw, sx, sw);
      if (fx < 0 || fx >= src.width()) continue;
      out[tx] = in[fx] | 0xFF000000u;
    }
  }
}

void PlgBlt(QImage& dst, const QPoint points[3], const QImage& srcIn, int sx, int sy, int w, int h) {
  if (w <= 0 || h <= 0) return;
  Make32(dst);
  QImage src = (&srcIn == &dst) ? dst.copy() : As32(srcIn);
  // Destination = P0 + u * (P1 - P0) / w + v * (P2 - P0) / h for source
  // offsets (u, v); each destination pixel centre maps back to a source
  // pixel.
  double ax = double(points[1].x() - points[0].x()) / w, ay = double(points[1].y() - points[0].y()) / w;
  double bx = double(points[2].x() - points[0].x()) / h, by = double(points[2].y() - points[0].y()) / h;
  double det = ax * by - ay * bx;
  if (det == 0) return;
  double cx[4] = {0, ax * w, bx * h, ax * w + bx * h}, cy[4] = {0, ay * w, by * h, ay * w + by * h};
  int x0 = int(std::floor(points[0].x() + *std::min_element(cx, cx + 4)));
  int x1 = int(std::ceil(points[0].x() + *std::max_element(cx, cx + 4)));
  int y0 = int(std::floor(points[0].y() + *std::min_element(cy, cy + 4)));
  int y1 = int(std::ceil(points[0].y() + *std::max_element(cy, cy + 4)));
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, dst.width());
  y1 = std::min(y1, dst.height());
  for (int y = y0; y < y1; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
    for (int x = x0; x < x1; ++x) {
      double px = x + 0.5 - points[0].x(), py = y + 0.5 - points[0].y();
      double u = (px * by - py * bx) / det, v = (py * ax - px * ay) / det;
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      int fx = sx + int(u), fy = sy + int(v);
      if (fx < 0 || fy < 0 || fx >= src.width() || fy >= src.height()) continue;
      out[x] = src.pixel(fx, fy) | 0xFF000000u;
    }
  }
}

void AlphaBlend(QImage& dst, int dx, int dy, int dw, int dh, const QImage& srcIn, int sx, int sy, int sw,
                int sh, int alpha) {
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  alpha = std::clamp(alpha, 0, 255);
  Make32(dst);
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
      out[tx] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
    }
  }
}

}  // namespace platform
