#include "calendar/paintkit/PaintBasics.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

Rgb GradientStartColor(const PaintParams& p) { return {p.GradientFromRed, p.GradientFromGreen, p.GradientFromBlue}; }
Rgb GradientEndColor(const PaintParams& p) { return {p.GradientToRed, p.GradientToGreen, p.GradientToBlue}; }

void SetGradientColors(PaintParams& p, const Rgb& from, const Rgb& to) {
  p.GradientFromRed = from.r;
  p.GradientFromGreen = from.g;
  p.GradientFromBlue = from.b;
  p.GradientToRed = to.r;
  p.GradientToGreen = to.g;
  p.GradientToBlue = to.b;
}

void SwapGradientColors(PaintParams& p) {
  p.GradientSwapRed = p.GradientFromRed;
  p.GradientSwapGreen = p.GradientFromGreen;
  p.GradientSwapBlue = p.GradientFromBlue;
  SetGradientColors(p, GradientEndColor(p), {p.GradientSwapRed, p.GradientSwapGreen, p.GradientSwapBlue});
}

Rgb Gradient2StartColor(const PaintParams& p) { return {p.Gradient2FromRed, p.Gradient2FromGreen, p.Gradient2FromBlue}; }
Rgb Gradient2EndColor(const PaintParams& p) { return {p.Gradient2ToRed, p.Gradient2ToGreen, p.Gradient2ToBlue}; }

void SetGradient2Colors(PaintParams& p, const Rgb& from, const Rgb& to) {
  p.Gradient2FromRed = from.r;
  p.Gradient2FromGreen = from.g;
  p.Gradient2FromBlue = from.b;
  p.Gradient2ToRed = to.r;
  p.Gradient2ToGreen = to.g;
  p.Gradient2ToBlue = to.b;
}

void SwapGradient2Colors(PaintParams& p) {
  p.Gradient2SwapRed = p.Gradient2FromRed;
  p.Gradient2SwapGreen = p.Gradient2FromGreen;
  p.Gradient2SwapBlue = p.Gradient2FromBlue;
  SetGradient2Colors(p, Gradient2EndColor(p), {p.Gradient2SwapRed, p.Gradient2SwapGreen, p.Gradient2SwapBlue});
}

int GradientChannel(int start, int end, double length, int pos) {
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
