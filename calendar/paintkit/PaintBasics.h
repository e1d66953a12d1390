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

// The shared start and end colour of the gradients (GradientFrom* and
// GradientTo*) and of the second set (Gradient2From*, Gradient2To*), and
// their exchange through the swap temporaries (GradientSwap*,
// Gradient2Swap*), which keep the old start colour afterwards.
Rgb GradientStartColor(const PaintParams& p);
Rgb GradientEndColor(const PaintParams& p);
void SetGradientColors(PaintParams& p, const Rgb& from, const Rgb& to);
void SwapGradientColors(PaintParams& p);
Rgb Gradient2StartColor(const PaintParams& p);
Rgb Gradient2EndColor(const PaintParams& p);
void SetGradient2Colors(PaintParams& p, const Rgb& from, const Rgb& to);
void SwapGradient2Colors(PaintParams& p);

// One channel of a gradient at position `pos`: start + (end - start) / length
// x pos in double precision, rounded to the nearest whole number with a half
// going to the even one, and kept within 0..255.
int GradientChannel(int start, int end, double length, int pos);
// The colour of position `pos` of a gradient from `from` to `to` over `length`.
ColorValue GradientColor(const Rgb& from, const Rgb& to, double length, int pos);


// The band loop of the gradient painters: for GradientPos = 0, step, ...
// while <= bound, PaintColor := the colour of that position between `from`
// and `to` over `divisor`, then draw(pos, colour). Afterwards GradientPos is
// the first position past the bound.
template <class Draw>
void RunBandLoop(PaintParams& p, const Rgb& from, const Rgb& to, double divisor, int bound, int step, Draw draw) {
  for (p.GradientPos = 0; p.GradientPos <= bound; p.GradientPos += step) {
    p.PaintColor = GradientColor(from, to, divisor, p.GradientPos);
    draw(p.GradientPos, p.PaintColor);
  }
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
