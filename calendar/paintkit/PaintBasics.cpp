#include "calendar/paintkit/PaintBasics.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

int GradientChannel(int start, int end, double length, int pos) {
  double v = double(end - start) / length * double(pos) + double(start);
  long long c = platform::CIntHalfEven(v);
  return int(std::clamp<long long>(c, 0, 255));
}

ColorValue GradientColor(const Rgb& from, const Rgb& to, double length, int pos) {
  return RgbColor(GradientChannel(from.r, to.r, length, pos), GradientChannel(from.g, to.g, length, pos),
                  GradientChannel(from.b, to.b, length, pos));
}

int BandCount(double bound, int step, bool inclusive) {
  if (step < 1 || bound <= 0) return 0;
  int n = 0;
  for (int p = 0; inclusive ? p <= bound : p < bound; p += step) ++n;
  return n;
}

void FillBand(platform::Canvas& target, double x1, double y1, double x2, double y2, ColorValue color) {
  int ix1 = platform::PixelRound(x1), iy1 = platform::PixelRound(y1);
  int ix2 = platform::PixelRound(x2), iy2 = platform::PixelRound(y2);
  if (ix2 <= ix1 || iy2 <= iy1) return;
  target.Line(ix1, iy1, ix2 - 1, iy2 - 1, color, platform::LineMode::BoxFill);
}

void DrawBorderRing(platform::Canvas& box, int inset, ColorValue startPixel, ColorValue light, ColorValue dark) {
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  const int a = inset, r = W - 1 - inset, b = H - 1 - inset;
  box.PSet(a, a, startPixel);
  box.Line(a, a, r, a, light);
  box.LineTo(r, b, dark);
  box.LineTo(a, b, dark);
  box.LineTo(a, a, light);
}

void PaintTransparent(platform::Canvas& target, const QImage& picture, int x, int y, ColorValue transparent) {
  if (picture.isNull()) return;
  QImage src = picture.convertToFormat(QImage::Format_RGB32);
  QImage& dst = target.Image();
  unsigned key = platform::ToQRgb(transparent) & 0xFFFFFFu;
  for (int sy = 0; sy < src.height(); ++sy) {
    int ty = y + sy;
    if (ty < 0 || ty >= dst.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(ty));
    for (int sx = 0; sx < src.width(); ++sx) {
      int tx = x + sx;
      if (tx < 0 || tx >= dst.width()) continue;
      if ((in[sx] & 0xFFFFFFu) == key) continue;
      out[tx] = in[sx] | 0xFF000000u;
    }
  }
  target.Changed();
}

void RefreshBox(platform::Canvas& target) {
  if (auto* box = dynamic_cast<platform::PictureBox*>(&target)) box->Refresh();
}

}  // namespace jyx
