/*
 * Picks the colour pair for a band, swaps it on request and paints it as vertical stripes on view
 * 1's open panels; also draws the bevel. Both gradient functions settle the colours first and
 * leave the painting to paintStripes, so the run they return carries the colours after any swap,
 * even when no panel is open.
 */
#include "calendar/paintkit/TextPanelGradients.h"

#include <array>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// Indexed directly by scheme, so its size must match the 0 to 7 range that TextGradientScheme lets
// through.
constexpr std::array<Rgb, 8> kTextGradientEnds = {{
    {200, 210, 220},
    {80, 200, 80},
    {100, 220, 100},
    {145, 245, 130},
    {220, 220, 220},
    {250, 190, 165},
    {250, 130, 120},
    {255, 100, 130},
}};

// Stripes of one panel: positions 0 .. length rounded, `step` wide;
// `inclusive` false leaves out a position equal to length.
GradientRun paintStripes(platform::Canvas& panel, const Gradient& colors, float x, float y, float length, int height,
                         int step, bool inclusive) {
  // Rounding can put the bound on either side of the length: 10.4 gives 10, 9.6 also gives 10.
  const int bound = int(platform::CIntHalfEven(length));
  if (length <= 0 || bound < 1 || step < 1) return {colors};
  return RunBandLoop(colors, double(length), bound, step, [&](int pos, ColorValue c) {
    // With length 9.6 the position 10 is skipped here, while the inclusive form paints it and so
    // reaches past the length.
    if (!inclusive && !(pos < length)) return;
    FillBand(panel, double(x) + pos, y, double(x) + pos + step, double(y) + height, c);
  });
}

}  // namespace

bool TextGradientScheme(int scheme, Rgb& from, Rgb& to) {
  // Leaves both colours untouched on refusal; DrawTextGradient ignores the result and relies on
  // this to keep the given colours.
  if (scheme < 0 || scheme > 7) return false;
  from = scheme == 0 ? Rgb{250, 250, 250} : Rgb{255, 255, 255};
  to = kTextGradientEnds[scheme];
  return true;
}

GradientRun DrawTextGradient(const TextPanels& view1, int scheme, float x, float y, float length, int height,
                             int reverse, int step, const Gradient& given) {
  Gradient colors = given;
  TextGradientScheme(scheme, colors.from, colors.to);
  if (reverse == 1) colors = colors.Reversed();
  GradientRun run{colors};
  // Two separate tests, not a choice: with both panels open both are painted, and the run of the
  // agenda panel is returned.
  if (view1.TextPanelOpen == 1 && view1.PicCalText)
    run = paintStripes(*view1.PicCalText, colors, x, y, length, height, step, true);
  if (view1.AgendaMode == 1 && view1.PicCalAgenda)
    run = paintStripes(*view1.PicCalAgenda, colors, x, y, length, height, step, true);
  return run;
}

GradientRun DrawScreenGradient(const TextPanels& view1, int scheme, float x, float y, float length, int height,
                               int reverse, int step, const Gradient& given) {
  Gradient colors = given;
  switch (scheme) {
    case 0: break;
    case 1: colors.to = {255, 255, 255}; break;
    case 2: colors.from = {220, 190, 255}; break;
    case 3: colors = {{235, 235, 235}, {170, 170, 170}}; break;
    case 4: colors = {{240, 240, 240}, {210, 210, 210}}; break;
    case 5: colors.from = {205, 200, 255}; break;
    default: break;
  }
  if (reverse == 1) colors = colors.Reversed();
  platform::Canvas* panel = nullptr;
  // The first flag that is set decides. If its panel pointer is null nothing is painted, and the
  // later panels are not tried.
  if (view1.TextPanelOpen == 1)
    panel = view1.PicCalText;
  else if (view1.AgendaMode == 1)
    panel = view1.PicCalAgenda;
  else if (view1.VertListOn == 1)
    panel = view1.PicCalVertScreen;
  if (!panel) return {colors};
  return paintStripes(*panel, colors, x, y, length, height, step, false);
}

Gradient DrawBevelBorder(platform::Canvas& box) {
  DrawBorderRing(box, 0, RgbColor(255, 255, 255), RgbColor(255, 255, 255), RgbColor(80, 80, 80));
  DrawBorderRing(box, 1, RgbColor(160, 160, 160), RgbColor(235, 235, 235), RgbColor(160, 160, 160));
  // Repeats the two greys of ring 1 above; change them together.
  return Gradient::Greys(160, 235);
}

}  // namespace jyx
