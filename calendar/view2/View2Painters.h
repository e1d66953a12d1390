// View 2's own painters: its vertical gradient and the faces of its menu
// buttons (ButVG1, ButVG2), the year arrows' faces, and its horizontal
// gradients for the title strips, the category rows, the information
// panels, the Astro View data panel and the planet strip. They share names
// with view 1's painters but differ, so they live in their own namespace.
#pragma once
#include <array>
#include <vector>

#include <QImage>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageList.h"

namespace jyx::view2 {

// Round to the nearest whole number, halves to the even neighbour.
int RoundEven(double x);

// One filled band of a gradient: its box and its colour.
struct Band {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int r = 0, g = 0, b = 0;
  bool operator==(const Band&) const = default;
};

// The colours of DrawVertGradient1: scheme 0 runs between `given` (the
// callers' grey ramp, GradientFromGrey -> GradientToGrey), 1..9 are preset
// pairs, any other scheme starts from given.from (the start colour an
// earlier gradient returned) and ends in white; Rv 1 exchanges them.
Gradient VertGradient1Colors(int Cn, int Rv, const Gradient& given);
// The bands of DrawVertGradient1 (top colour to bottom colour over rows
// 0..h, a band every Stp rows). No band when h <= 0 or Stp < 1.
std::vector<Band> VertGradient1Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp, const Gradient& given);
// Paints them on obj; returns the colours, the last band's colour and the
// position past it.
GradientRun DrawVertGradient1(platform::Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp,
                              const Gradient& given = {});

// Normal face of a menu button (`width` x `height`, 85 x 28 for the menu
// buttons): white, the grey ramp 255 -> 191 from row 2, a frame
// RGB(50,50,50).
void ButVG1(platform::Canvas& button, int width, int height);
// Lit face: HoverColor inside the same frame.
void ButVG2(const AppState& app, platform::Canvas& button);
// Pressed face of a menu button: RGB(85,250,195) inside its frame.
void MenuButtonPressed(platform::Canvas& button);

// The year arrows (59 x 28): next-year arrow (up) when `up`, else down.
void YearHLoff(platform::Canvas& arrow, bool up);
void YearHLon(AppState& app, platform::Canvas& arrow, bool up);
void YearButDn(AppState& app, platform::Canvas& arrow, bool up);

// The horizontal bands of DrawHorizGradient1: base colour of Cn (1..4) to
// white (Rv 0) or white to the base colour (other Rv), a box every Stp
// pixels for x < W. None when W < 1 or Stp < 1.
std::vector<Band> HorizGradient1Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp);
void DrawHorizGradient1(platform::Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp);
// DrawHorizGradient2: the from/to colours of Cn (1..4), boxes for
// x <= W - 2 Stp and a closing box at the end in the last colour.
std::vector<Band> HorizGradient2Bands(int Cn, int X1, int Y1, int W, int h, int Rv, int Stp);
void DrawHorizGradient2(platform::Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv, int Stp);
// DrawPlanetHorizGradient: the planet colour of Cn at the right to its light
// tint at the left (Rv 1), then a black frame round the whole target. The
// first call for the Moon turns its band colour to grey 215 for the run.
void DrawPlanetHorizGradient(AppState& app, platform::Canvas& obj, int Cn, int X1, int Y1, int W, int h, int Rv,
                             int Stp);
// DrawHorizGradient5: the end colour of preset pair Cn (1..5) to its start
// colour, a box every Stp pixels for x < W2, then a closing box of Stp - WC
// pixels in the last colour computed.
void DrawHorizGradient5(AppState& app, platform::Canvas& obj, int Cn, int X1, int Y1, int W2, int h, int Stp,
                        int WC);
// DrawHorizGradient6: the start colour of planet Cn to its band colour,
// with the closing box when x reaches W2 exactly (trim WC).
void DrawHorizGradient6(AppState& app, platform::Canvas& obj, int Cn, int X1, int Y1, int W2, int h, int Stp,
                        int WC);
// DrawVertGradient scheme 10: grey 190 -> 255 over H rows (Rv 1: 190 at the
// bottom).
void DrawVertGradient(platform::Canvas& target, int W, int H, int X1, int Y1, int Rv, int Stp);

// Fills a glyph list anew, entry k from pictures[k - 1], each size x size.
// A picture the pack did not produce becomes a fully transparent entry:
// that glyph draws nothing, and every later glyph keeps its number.
void FillGlyphList(platform::ImageList& list, const std::vector<QImage>& pictures, int size);

}  // namespace jyx::view2
