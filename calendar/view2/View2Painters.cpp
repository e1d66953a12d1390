/*
 * Paints view 2's button faces and colour gradients and fills its glyph lists. A gradient is a run
 * of filled boxes whose colours are interpolated channel by channel. Three gradients first build a
 * plain list of bands, which can be checked without a canvas, and then paint it; the others draw
 * straight on the target. Button faces are layered, with the background first, then the ramp where
 * there is one, the frame, and the year triangle last. DrawPlanetHorizGradient also writes to the
 * shared colour table that DrawHorizGradient6 reads, so the order of those calls can show in the
 * colours.
 */
#include "calendar/view2/View2Painters.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Numbers.h"

namespace jyx::view2 {

using platform::Canvas;
using platform::LineMode;
using platform::RGB;

int RoundEven(double x) { return int(platform::RoundHalfEven(x)); }

namespace {
struct Rgb3 {
  int r, g, b;
};
// One colour channel at `pos` of `length`. `length` is a double, so the division keeps its
// fraction: 255 to 191 at 14 of 28 gives 223. Callers must rule out a length of 0.
int ramp(int s, int e, double pos, double length) { return RoundEven(s + (e - s) / length * pos); }

void paintBands(Canvas& obj, const std::vector<Band>& bands) {
  for (const Band& b : bands) obj.Line(b.x1, b.y1, b.x2, b.y2, RGB(b.r, b.g, b.b), LineMode::BoxFill);
}

void frame(Canvas& c, platform::Color color) {
  c.Line(0, 0, c.ScaleWidth() - 1, c.ScaleHeight() - 1, color, LineMode::Box);
}
}  // namespace

Gradient VertGradient1Colors(int Cn, int Rv, const Gradient& given) {
  static constexpr int schemes[10][6] = {
      {0, 0, 0, 0, 0, 0},          {170, 220, 255, 230, 200, 255}, {247, 250, 250, 187, 190, 190},
      {243, 243, 255, 193, 178, 243}, {180, 255, 240, 30, 220, 170},  {225, 255, 255, 175, 210, 205},
      {225, 245, 255, 160, 210, 215}, {250, 250, 248, 197, 190, 180}, {240, 245, 245, 180, 200, 205},
      {240, 245, 245, 180, 200, 205}};
  // Covers scheme numbers outside 0..9; the branches below replace it for the others. Row 0 of the
  // table is never read, because scheme 0 takes `given`.
  Gradient colors{given.from, {255, 255, 255}};
  if (Cn == 0) {
    colors = given;
  } else if (Cn >= 1 && Cn <= 9) {
    colors = {{schemes[Cn][0], schemes[Cn][1], schemes[Cn][2]}, {schemes[Cn][3], schemes[Cn][4], schemes[Cn][5]}};
  }
  return Rv == 1 ? colors.Reversed() : colors;
}

std::vector<Band> VertGradient1Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp, const Gradient& given) {
  const Gradient colors = VertGradient1Colors(Cn, Rv, given);
  const Rgb &start = colors.from, &end = colors.to;
  std::vector<Band> bands;
  // A height of 0 or less would divide by 0 and a step below 1 would never
  // end: such a call paints nothing.
  if (h <= 0 || Stp < 1) return bands;
  // The end row h is included, so h 28 with step 1 gives 29 bands and the last has the exact end
  // colour. With step 3 the last band starts at 27, stops just short of the end colour and reaches
  // down to row 30.
  for (int i = 0; i <= h; i += Stp)
    bands.push_back({X1, Y1 + i, X1 + W, Y1 + i + Stp, ramp(start.r, end.r, i, h), ramp(start.g, end.g, i, h),
                     ramp(start.b, end.b, i, h)});
  return bands;
}

GradientRun DrawVertGradient1(Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp,
                              const Gradient& given) {
  GradientRun run{VertGradient1Colors(Cn, Rv, given)};
  const auto bands = VertGradient1Bands(Cn, X1, Y1, W, h, Rv, Stp, given);
  paintBands(obj, bands);
  // With no band, PaintColor and GradientPos keep their initial values. Otherwise the position is
  // the first offset not painted: 29 for h 28 and step 1.
  if (!bands.empty()) {
    const Band& last = bands.back();
    run.PaintColor = RgbColor(last.r, last.g, last.b);
    run.GradientPos = last.y1 - Y1 + Stp;
  }
  return run;
}

void ButVG1(Canvas& button, int width, int height) {
  button.SetBackColor(RGB(255, 255, 255));
  DrawVertGradient1(button, 0, 0, 2, width, height, 0, 1, Gradient::Greys(255, 191));
  // Drawn after the ramp, whose bands reach x = width and run below the button's height, and would
  // otherwise cover the frame.
  frame(button, RGB(50, 50, 50));
}

void ButVG2(const AppState& app, Canvas& button) {
  button.SetBackColor(app.colors.HoverColor);
  frame(button, RGB(50, 50, 50));
}

// Fills from 1 to size - 2 and draws no frame of its own, so the edge painted by an earlier face
// stays visible.
void MenuButtonPressed(Canvas& button) {
  button.Line(1, 1, button.ScaleWidth() - 2, button.ScaleHeight() - 2, RGB(85, 250, 195), LineMode::BoxFill);
}

namespace {
// The corners are fixed pixels for a 59 x 28 arrow and do not scale with the canvas. The fill
// style is set back to transparent so that shapes drawn later on the same canvas are not filled by
// accident.
void yearTriangle(Canvas& arrow, bool up, platform::Color fill) {
  const std::vector<QPoint> pts = up ? std::vector<QPoint>{{29, 6}, {14, 21}, {44, 21}}
                                     : std::vector<QPoint>{{29, 21}, {14, 6}, {44, 6}};
  arrow.SetFillStyle(platform::FillStyle::Solid);
  arrow.SetFillColor(fill);
  arrow.Polygon(pts);
  arrow.SetFillStyle(platform::FillStyle::Transparent);
}
}  // namespace

void YearHLoff(Canvas& arrow, bool up) {
  arrow.SetBackColor(RGB(255, 255, 255));
  DrawVertGradient1(arrow, 0, 0, 2, arrow.ScaleWidth(), arrow.ScaleHeight(), 0, 1, Gradient::Greys(255, 191));
  frame(arrow, RGB(0, 0, 0));
  yearTriangle(arrow, up, RGB(200, 230, 255));
}

void YearHLon(AppState& app, Canvas& arrow, bool up) {
  arrow.SetBackColor(app.colors.HoverColor);
  frame(arrow, RGB(0, 0, 0));
  yearTriangle(arrow, up, RGB(195, 225, 250));
}

void YearButDn(AppState& app, Canvas& arrow, bool up) {
  arrow.SetBackColor(app.colors.PressedColor);
  frame(arrow, RGB(0, 0, 0));
  yearTriangle(arrow, up, RGB(235, 255, 170));
}

namespace {
// Entry 0 of the first three tables is the black that an unknown scheme number falls back to
// through schemeIndex. The tables are indexed by scheme number directly, so entry 0 must stay in
// place.
constexpr Rgb3 kHoriz1Base[5] = {{0, 0, 0}, {205, 200, 255}, {220, 190, 255}, {215, 220, 255}, {220, 225, 240}};
constexpr Rgb3 kHoriz2From[5] = {{0, 0, 0}, {190, 195, 220}, {205, 215, 250}, {215, 230, 230}, {230, 225, 220}};
constexpr Rgb3 kHoriz2To[5] = {{0, 0, 0}, {230, 235, 240}, {240, 250, 255}, {235, 250, 250}, {250, 245, 240}};
constexpr Rgb3 kHoriz6Start[11] = {{0, 0, 0},       {255, 255, 230}, {245, 250, 255}, {255, 245, 225},
                                   {255, 235, 250}, {255, 240, 235}, {230, 255, 230}, {220, 245, 255},
                                   {235, 230, 255}, {240, 210, 255}, {230, 230, 230}};
int schemeIndex(int Cn, int last) { return Cn >= 1 && Cn <= last ? Cn : 0; }
}  // namespace

std::vector<Band> HorizGradient1Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp) {
  std::vector<Band> bands;
  if (W < 1 || Stp < 1) return bands;
  const Rgb3 base = kHoriz1Base[schemeIndex(Cn, 4)], white{255, 255, 255};
  const Rgb3 s = Rv == 0 ? base : white, e = Rv == 0 ? white : base;
  // W itself is left out, so the end colour is approached but not reached: red 205 to 255 over W
  // 100 ends at x 99 with 254.5, rounded to 254. A step that does not divide W lets the last box
  // run past X1 + W.
  for (int x = 0; x < W; x += Stp)
    bands.push_back({X1 + x, Y1, X1 + x + Stp, Y1 + h, ramp(s.r, e.r, x, W), ramp(s.g, e.g, x, W),
                     ramp(s.b, e.b, x, W)});
  return bands;
}

void DrawHorizGradient1(Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp) {
  paintBands(obj, HorizGradient1Bands(Cn, X1, Y1, W, h, Rv, Stp));
}

std::vector<Band> HorizGradient2Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp) {
  std::vector<Band> bands;
  if (W < 1 || Stp < 1) return bands;
  const int i = schemeIndex(Cn, 4);
  const Rgb3 s = Rv == 1 ? kHoriz2To[i] : kHoriz2From[i], e = Rv == 1 ? kHoriz2From[i] : kHoriz2To[i];
  Band last{};
  // Stops early to leave room for the closing box, which repeats the last colour and ends exactly
  // at X1 + W. For W 100 and step 5 the loop ends at x 90 and the closing box covers 95 to 100.
  for (int x = 0; x <= W - 2 * Stp; x += Stp) {
    last = {X1 + x, Y1, X1 + x + Stp, Y1 + h, ramp(s.r, e.r, x, W), ramp(s.g, e.g, x, W), ramp(s.b, e.b, x, W)};
    bands.push_back(last);
  }
  bands.push_back({X1 + W - Stp, Y1, X1 + W, Y1 + h, last.r, last.g, last.b});
  return bands;
}

void DrawHorizGradient2(Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp) {
  paintBands(obj, HorizGradient2Bands(Cn, X1, Y1, W, h, Rv, Stp));
}

void DrawPlanetHorizGradient(AppState& app, Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp) {
  ColorTables& c = app.colors;
  if (Cn >= 1 && Cn <= 10 && W >= 1 && Stp >= 1) {
    // A lambda because the table is read twice: the Moon's entry may change between the two reads.
    auto planet = [&] { return Rgb3{c.PlanetColorRed[Cn], c.PlanetColorGreen[Cn], c.PlanetColorBlue[Cn]}; };
    Rgb3 p = planet();
    if (Rv == 0) {
      for (int x = 0; x <= W; x += Stp)
        obj.Line(X1 + x, Y1, X1 + x + Stp, Y1 + h,
                 RGB(ramp(p.r, 255, x, W), ramp(p.g, 255, x, W), ramp(p.b, 255, x, W)), LineMode::BoxFill);
    }
    // The tint is the planet colour raised by a fixed amount and held at 255, so a channel of 230
    // with lift 45 gives 255. It is taken before the Moon's entry turns grey, so the first Moon
    // call tints from the earlier colour.
    const int lift = Cn == 1 ? 75 : Cn == 6 ? 60 : 45;
    const Rgb3 light{std::min(255, p.r + lift), std::min(255, p.g + lift), std::min(255, p.b + lift)};
    // Writes to the shared table, not to a copy, and happens for either Rv. A Moon strip with Rv 0
    // is already painted by now and shows the new grey only on the next call.
    if (Cn == 2) c.PlanetColorRed[2] = c.PlanetColorGreen[2] = c.PlanetColorBlue[2] = 215;
    if (Rv == 1) {
      p = planet();
      for (int x = 0; x <= W; x += Stp)
        obj.Line(W - x, Y1, W - x + Stp, h,
                 RGB(ramp(p.r, light.r, x, W), ramp(p.g, light.g, x, W), ramp(p.b, light.b, x, W)),
                 LineMode::BoxFill);
    }
  }
  // Outside the test above, so the frame appears even when the arguments allow no gradient.
  frame(obj, RGB(0, 0, 0));
}

void DrawHorizGradient6(AppState& app, Canvas& obj, int Cn, int X1, int Y1, int W2, int h, int Stp, int WC) {
  if (Cn < 1 || Cn > 10 || W2 < 1 || Stp < 1) return;
  const ColorTables& c = app.colors;
  const Rgb3 s = kHoriz6Start[Cn], e{c.PlanetColorRed[Cn], c.PlanetColorGreen[Cn], c.PlanetColorBlue[Cn]};
  // Declared outside the loop because its final value decides on the closing box. With W2 100,
  // step 5 ends at exactly 100 and the box is added in the full planet colour; step 3 ends at 102,
  // where the last band has already passed W2.
  int x = 0;
  for (; x < W2; x += Stp)
    obj.Line(X1 + x, Y1, X1 + x + Stp, Y1 + h, RGB(ramp(s.r, e.r, x, W2), ramp(s.g, e.g, x, W2), ramp(s.b, e.b, x, W2)),
             LineMode::BoxFill);
  if (x == W2)
    obj.Line(X1 + W2, Y1, X1 + W2 + Stp - WC, Y1 + h, RGB(e.r, e.g, e.b), LineMode::BoxFill);
}

void DrawHorizGradient5(AppState& app, Canvas& obj, int Cn, int X1, int Y1, int W2, int h, int Stp, int WC) {
  if (Cn < 1 || Cn > 5 || W2 < 1 || Stp < 1) return;
  const ColorTables& c = app.colors;
  const Rgb3 s{c.GradientEndRed[Cn], c.GradientEndGreen[Cn], c.GradientEndBlue[Cn]};
  const Rgb3 e{c.GradientStartRed[Cn], c.GradientStartGreen[Cn], c.GradientStartBlue[Cn]};
  platform::Color last = RGB(s.r, s.g, s.b);
  for (int x = 0; x < W2; x += Stp) {
    last = RGB(ramp(s.r, e.r, x, W2), ramp(s.g, e.g, x, W2), ramp(s.b, e.b, x, W2));
    obj.Line(X1 + x, Y1, X1 + x + Stp, Y1 + h, last, LineMode::BoxFill);
  }
  // Drawn for every step size, unlike in DrawHorizGradient6, and in the last band's colour rather
  // than the exact end colour. WC shortens it at the right.
  obj.Line(X1 + W2, Y1, X1 + W2 + Stp - WC, Y1 + h, last, LineMode::BoxFill);
}

void DrawVertGradient(Canvas& target, int W, int H, int X1, int Y1, int Rv, int Stp) {
  if (H <= 0 || Stp < 1) return;
  for (int y = 0; y <= H; y += Stp) {
    // 65.0 keeps the division in floating point; whole numbers would give a slope of 0 for H above
    // 65. At y 65 of H 130 the grey is 222.5, rounded to the even 222.
    const int g = RoundEven(190 + 65.0 / H * y);
    // Rv 1 mirrors the box's place, not its colour, so the first grey, 190, lands at Y1 + H.
    const int top = Rv == 1 ? Y1 + H - y : Y1 + y;
    target.Line(X1, top, X1 + W, top + Stp, RGB(g, g, g), LineMode::BoxFill);
  }
}

void FillGlyphList(platform::ImageList& list, const std::vector<QImage>& pictures, int size) {
  list.Clear();
  list.SetImageSize(size, size);
  for (const QImage& picture : pictures) {
    if (!picture.isNull()) {
      list.Add(picture);
      continue;
    }
    // An image with no area would itself be null, so a size of 0 or less falls back to 15.
    const int side = size > 0 ? size : 15;
    QImage blank(side, side, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be cleared before it can serve as an
    // empty glyph.
    blank.fill(Qt::transparent);
    list.Add(blank);
  }
}

}  // namespace jyx::view2
