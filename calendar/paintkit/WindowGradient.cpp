/*
 * Picks a pair of colours, swaps them on request and hands them to the shared band loop, which
 * calls back to fill each band.
 */
#include "calendar/paintkit/WindowGradient.h"

namespace jyx {

GradientRun DrawVertGradient1(platform::Canvas& target, int scheme, float left, float top, float width, int height,
                              int reverse, int step, const Gradient& given) {
  Gradient colors{given.from, {255, 255, 255}};
  switch (scheme) {
    case 0: colors = given; break;
    case 1: colors = {{170, 220, 255}, {230, 200, 255}}; break;
    case 2: colors = {{247, 250, 250}, {187, 190, 190}}; break;
    case 3: colors = {{200, 230, 250}, {193, 178, 243}}; break;
    case 4: colors = {{180, 255, 240}, {30, 220, 170}}; break;
    default: break;
  }
  // The swap comes before the size check, so a call that paints nothing still returns the colours
  // in the requested order.
  if (reverse == 1) colors = colors.Reversed();
  if (height < 1 || step < 1) return {colors};
  return RunBandLoop(colors, height, height, step, [&](int i, ColorValue c) {
    FillBand(target, left, top + i, left + width, top + i + step, c);
  });
}

void DrawButtonRamp(platform::Canvas& target, float top, float width, int height) {
  DrawVertGradient1(target, 0, 0, top, width, height, 0, 1, Gradient::Greys(255, 191));
}

}  // namespace jyx
