#include "calendar/paintkit/WindowGradient.h"

#include <utility>

#include "calendar/paintkit/PaintBasics.h"

namespace jyx {

void DrawVertGradient1(AppState& app, platform::Canvas& target, int scheme, float left, float top, float width,
                       int height, int reverse, int step) {
  PaintParams& p = app.paint;
  Rgb from = GradientStartColor(p);
  Rgb to{255, 255, 255};
  switch (scheme) {
    case 0: from = {p.GradientFromGrey, p.GradientFromGrey, p.GradientFromGrey};
            to = {p.GradientToGrey, p.GradientToGrey, p.GradientToGrey}; break;
    case 1: from = {170, 220, 255}; to = {230, 200, 255}; break;
    case 2: from = {247, 250, 250}; to = {187, 190, 190}; break;
    case 3: from = {200, 230, 250}; to = {193, 178, 243}; break;
    case 4: from = {180, 255, 240}; to = {30, 220, 170}; break;
    default: break;
  }
  if (reverse == 1) std::swap(from, to);
  SetGradientColors(p, from, to);
  if (height < 1 || step < 1) return;
  RunBandLoop(p, from, to, height, height, step, [&](int i, ColorValue c) {
    FillBand(target, left, top + i, left + width, top + i + step, c);
  });
}

void DrawButtonRamp(AppState& app, platform::Canvas& target, float top, float width, int height) {
  app.paint.GradientFromGrey = 255;
  app.paint.GradientToGrey = 191;
  DrawVertGradient1(app, target, 0, 0, top, width, height, 0, 1);
}

}  // namespace jyx
