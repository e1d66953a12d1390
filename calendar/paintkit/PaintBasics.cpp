/*
 * Turns gradient positions into colours and fractional rectangles into whole-pixel boxes for the
 * painters. Rounding happens here, so painters may pass fractions.
 */
#include "calendar/paintkit/PaintBasics.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

int GradientChannel(int start, int end, double length, int pos) {
  // From 0 to 255 over 10, position 5 gives 127.5, which rounds to the even 128. The clamp matters
  // when a position passes the length, as with a width of 9.5 whose bound rounds to 10.
  double v = double(end - start) / length * double(pos) + double(start);
  long long c = platform::CIntHalfEven(v);
  return int(std::clamp<long long>(c, 0, 255));
}

ColorValue GradientColor(const Rgb& from, const Rgb& to, double length, int pos) {
  return RgbColor(GradientChannel(from.r, to.r, length, pos), GradientChannel(from.g, to.g, length, pos),
                  GradientChannel(from.b, to.b, length, pos));
}

void FillBand(platform::Canvas& target, double x1, double y1, double x2, double y2, ColorValue color) {
  int ix1 = platform::PixelRound(x1), iy1 = platform::PixelRound(y1);
  int ix2 = platform::PixelRound(x2), iy2 = platform::PixelRound(y2);
  if (ix2 <= ix1 || iy2 <= iy1) return;
  // A box fill includes its end pixel, hence the - 1: 0 to 10 fills 0..9.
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

void RefreshBox(platform::Canvas& target) {
  if (auto* box = dynamic_cast<platform::PictureBox*>(&target)) box->Refresh();
}

}  // namespace jyx
