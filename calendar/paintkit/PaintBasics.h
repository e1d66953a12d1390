// Small building blocks shared by the painters of the painting kit: the
// colour of one gradient position, band loops, filled bands, border rings
// and the immediate repaint of a box.
#pragma once
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// An RGB triple of whole numbers 0..255.
struct Rgb {
  int r = 0, g = 0, b = 0;
  constexpr ColorValue value() const { return RgbColor(r, g, b); }
  bool operator==(const Rgb&) const = default;
};

// The two colours of a gradient: `from` at position 0, `to` at the end of
// the run.
struct Gradient {
  Rgb from, to;
  // A grey ramp from grey `fromGrey` to grey `toGrey` (GradientFromGrey,
  // GradientToGrey).
  static constexpr Gradient Greys(int fromGrey, int toGrey) {
    return {{fromGrey, fromGrey, fromGrey}, {toGrey, toGrey, toGrey}};
  }
  // The two colours exchanged.
  constexpr Gradient Reversed() const { return {to, from}; }
  bool operator==(const Gradient&) const = default;
};

// What a gradient painter leaves for a later call: the colours it ran
// between (its preset, or the colours it was given), the first position
// past the last one computed (GradientPos) and the colour of the last
// position computed (PaintColor). A painter that computed no position
// returns GradientPos 0.
struct GradientRun {
  Gradient colors;
  int GradientPos = 0;
  ColorValue PaintColor = 0;
};

// One channel of a gradient at position `pos`: start + (end - start) / length
// x pos in double precision, rounded to the nearest whole number with a half
// going to the even one, and kept within 0..255.
int GradientChannel(int start, int end, double length, int pos);
// The colour of position `pos` of a gradient from `from` to `to` over `length`.
ColorValue GradientColor(const Rgb& from, const Rgb& to, double length, int pos);


// The band loop of the gradient painters: for GradientPos = 0, step, ...
// while <= bound, PaintColor := the colour of that position between
// `colors.from` and `colors.to` over `divisor`, then draw(pos, colour).
// Returns `colors`, the first position past the bound and the last colour.
template <class Draw>
GradientRun RunBandLoop(const Gradient& colors, double divisor, int bound, int step, Draw draw) {
  GradientRun run{colors};
  for (run.GradientPos = 0; run.GradientPos <= bound; run.GradientPos += step) {
    run.PaintColor = GradientColor(colors.from, colors.to, divisor, run.GradientPos);
    draw(run.GradientPos, run.PaintColor);
  }
  return run;
}

// A filled band from (x1, y1) up to, not including, (x2, y2): consecutive
// bands meet without a gap and the later one of two never covers the
// earlier one's own rows or columns. Corners round to whole pixels.
void FillBand(platform::Canvas& target, double x1, double y1, double x2, double y2, ColorValue color);

// One ring of a 3-D border `inset` pixels inside the box: the start pixel
// (inset, inset) in `startPixel`, then the path along the top and the left
// edge in `light` and along the right and the bottom edge in `dark`, each
// segment leaving its end pixel to the next one.
void DrawBorderRing(platform::Canvas& box, int inset, ColorValue startPixel, ColorValue light, ColorValue dark);

// Repaints the box now when it is shown in a window (a bare canvas has
// nothing to repaint).
void RefreshBox(platform::Canvas& target);

}  // namespace jyx
