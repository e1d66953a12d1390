#include "calendar/paintkit/TextPanelGradients.h"

#include <array>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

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
void paintStripes(PaintParams& p, platform::Canvas& panel, const Rgb& from, const Rgb& to, float x, float y,
                  float length, int height, int step, bool inclusive) {
  const int bound = int(platform::CIntHalfEven(length));
  if (length <= 0 || bound < 1 || step < 1) return;
  RunBandLoop(p, from, to, double(length), bound, step, [&](int pos, ColorValue c) {
    if (!inclusive && !(pos < length)) return;
    FillBand(panel, double(x) + pos, y, double(x) + pos + step, double(y) + height, c);
  });
}

}  // namespace

bool TextGradientScheme(int scheme, Rgb& from, Rgb& to) {
  if (scheme < 0 || scheme > 7) return false;
  from = scheme == 0 ? Rgb{250, 250, 250} : Rgb{255, 255, 255};
  to = kTextGradientEnds[scheme];
  return true;
}

void DrawTextGradient(AppState& app, TextPanels& view1, int scheme, float x, float y, float length, int height,
                      int step) {
  PaintParams& p = app.paint;
  Rgb from, to;
  if (TextGradientScheme(scheme, from, to)) SetGradient2Colors(p, from, to);
  if (p.GradientReverse == 1) SwapGradient2Colors(p);
  const Rgb start = Gradient2StartColor(p), end = Gradient2EndColor(p);
  if (view1.TextPanelOpen == 1 && view1.PicCalText)
    paintStripes(p, *view1.PicCalText, start, end, x, y, length, height, step, true);
  if (view1.AgendaMode == 1 && view1.PicCalAgenda)
    paintStripes(p, *view1.PicCalAgenda, start, end, x, y, length, height, step, true);
}

void DrawScreenGradient(AppState& app, TextPanels& view1, int scheme, float x, float y, float length, int height,
                        int reverse, int step) {
  PaintParams& p = app.paint;
  const Rgb from = GradientStartColor(p), to = GradientEndColor(p);
  switch (scheme) {
    case 0: break;
    case 1: SetGradientColors(p, from, {255, 255, 255}); break;
    case 2: SetGradientColors(p, {220, 190, 255}, to); break;
    case 3: SetGradientColors(p, {235, 235, 235}, {170, 170, 170}); break;
    case 4: SetGradientColors(p, {240, 240, 240}, {210, 210, 210}); break;
    case 5: SetGradientColors(p, {205, 200, 255}, to); break;
    default:
      SetGradientColors(p, {p.GradientFromGrey, p.GradientFromGrey, p.GradientFromGrey},
                        {p.GradientToGrey, p.GradientToGrey, p.GradientToGrey});
      break;
  }
  if (reverse == 1) SwapGradientColors(p);
  platform::Canvas* panel = nullptr;
  if (view1.TextPanelOpen == 1)
    panel = view1.PicCalText;
  else if (view1.AgendaMode == 1)
    panel = view1.PicCalAgenda;
  else if (view1.VertListOn == 1)
    panel = view1.PicCalVertScreen;
  if (!panel) return;
  paintStripes(p, *panel, GradientStartColor(p), GradientEndColor(p), x, y, length, height, step, false);
}

void DrawBevelBorder(AppState& app, platform::Canvas& box) {
  PaintParams& p = app.paint;
  p.GradientToGrey = 80;
  p.GradientFromGrey = 255;
  DrawBorderRing(box, 0, RgbColor(255, 255, 255), RgbColor(255, 255, 255), RgbColor(80, 80, 80));
  p.GradientToGrey = 235;
  p.GradientFromGrey = 160;
  DrawBorderRing(box, 1, RgbColor(160, 160, 160), RgbColor(235, 235, 235), RgbColor(160, 160, 160));
}

}  // namespace jyx
