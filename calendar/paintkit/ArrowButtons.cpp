/*
 * Paints the small arrow and exit buttons in their normal, lit and pressed states. Each arrow
 * painter first lays down a face, either a back colour or the normal button face, and then hands
 * over to finish for outline, triangle and optional refresh. The lit colour comes from the shared
 * app colours, the pressed one is fixed here. PicTextExitHL prints a letter instead of a triangle
 * and so bypasses finish.
 */
#include "calendar/paintkit/ArrowButtons.h"

#include <vector>

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/PaintBasics.h"

namespace jyx {

namespace {

constexpr ColorValue kPressed = RgbColor(85, 250, 195);

// What differs between the painters once the face is drawn. The direction and the triangle's
// colour are passed to finish separately.
struct ArrowFace {
  ArrowShape shape;
  bool fullOutline;  // outline to (W-1, H-1) rather than (21, 21)
  bool refresh;
};

void outline(platform::Canvas& t, bool full) {
  // Corners are inclusive, so the last pixel is size minus 1. For a box 22 by 22 both choices give
  // (21, 21); in a larger box the fixed outline does not reach the right and bottom edges.
  int r = full ? t.ScaleWidth() - 1 : 21, b = full ? t.ScaleHeight() - 1 : 21;
  t.Line(0, 0, r, b, platform::Grey(0), platform::LineMode::Box);
}

// The common order of a triangle painter once the face is drawn: outline,
// triangle, refresh.
void finish(platform::Canvas& t, const ArrowFace& f, int direction, ColorValue triangle) {
  // The caller must have painted the face already, as a fill made later would cover the outline
  // and the triangle.
  outline(t, f.fullOutline);
  DrawArrowTriangle(t, f.shape, direction, triangle);
  if (f.refresh) RefreshBox(t);
}

// The direction flag of ArrowPoints for a side.
int directionOf(Side side) { return side == Side::Next ? 1 : 0; }

// The back colour of a face: `normal`, HoverColor or the pressed colour.
ColorValue faceBack(const AppState& app, Face face, ColorValue normal) {
  // Lit and pressed ignore the caller's colour, and any other face gets it.
  if (face == Face::Lit) return app.colors.HoverColor;
  if (face == Face::Pressed) return kPressed;
  return normal;
}

}  // namespace

std::array<QPoint, 3> ArrowPoints(ArrowShape shape, int directionFlag) {
  switch (shape) {
    case ArrowShape::Horizontal:
      // The first point is the tip. Flag 1 puts it at x 17 with the base at x 4, pointing right;
      // any other flag puts it at x 3 with the base at x 17, pointing left.
      if (directionFlag == 1) return {QPoint(17, 11), QPoint(4, 3), QPoint(4, 18)};
      return {QPoint(3, 11), QPoint(17, 3), QPoint(17, 18)};
    case ArrowShape::Scroll:
      // Flag 1 points down, with the tip at y 16 below a base at y 4. Otherwise the tip is at y 4
      // and points up.
      if (directionFlag == 1) return {QPoint(10, 16), QPoint(4, 4), QPoint(16, 4)};
      return {QPoint(10, 4), QPoint(16, 16), QPoint(4, 16)};
    case ArrowShape::Exit:
      break;
  }
  // The exit shape ignores the flag. It is the right-pointing triangle moved 3 pixels to the
  // right: tip 17 becomes 20, base 4 becomes 7.
  return {QPoint(20, 11), QPoint(7, 3), QPoint(7, 18)};
}

void DrawArrowTriangle(platform::Canvas& box, ArrowShape shape, int directionFlag, ColorValue color) {
  auto pts = ArrowPoints(shape, directionFlag);
  box.SetFillStyle(platform::FillStyle::Solid);
  box.SetFillColor(color);
  box.Polygon(std::vector<QPoint>(pts.begin(), pts.end()));
  // Set back to transparent so that shapes drawn on this box later are not filled with the
  // triangle's colour.
  box.SetFillStyle(platform::FillStyle::Transparent);
}

void YearHLoff(platform::Canvas& box, Side side) {
  // Starts at (1, 1), leaving the first row and column to the outline that finish draws.
  box.Line(1, 1, box.ScaleWidth() - 1, box.ScaleHeight() - 1, platform::Grey(255), platform::LineMode::BoxFill);
  DrawNormalButtonFace(box);
  finish(box, {ArrowShape::Horizontal, true, false}, directionOf(side), RgbColor(200, 230, 255));
}

void YearHLon(AppState& app, platform::Canvas& box, Side side) {
  box.SetBackColor(app.colors.HoverColor);
  // Unlike the normal face, this one uses the fixed outline and refreshes the box at the end.
  finish(box, {ArrowShape::Horizontal, false, true}, directionOf(side), RgbColor(195, 225, 250));
}

void YearButDn(platform::Canvas& box, Side side) {
  box.SetBackColor(kPressed);
  finish(box, {ArrowShape::Horizontal, false, true}, directionOf(side), RgbColor(200, 230, 255));
}

void MonthHLoff(platform::Canvas& box, Side side) {
  // No white fill comes first here, and the outline is the fixed one, unlike in YearHLoff.
  DrawNormalButtonFace(box);
  finish(box, {ArrowShape::Horizontal, false, false}, directionOf(side), RgbColor(185, 255, 230));
}

void MonthHLon(AppState& app, platform::Canvas& box, Side side) {
  box.SetBackColor(app.colors.HoverColor);
  finish(box, {ArrowShape::Horizontal, false, true}, directionOf(side), RgbColor(185, 255, 230));
}

void MonthButDn(platform::Canvas& box, Side side) {
  box.SetBackColor(kPressed);
  finish(box, {ArrowShape::Horizontal, false, true}, directionOf(side), RgbColor(200, 230, 255));
}

void RangeExitOff(platform::Canvas& box) {
  box.SetBackColor(platform::Grey(255));
  DrawNormalButtonFace(box);
  // The direction 0 has no effect, because ArrowPoints ignores it for the exit shape.
  finish(box, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 245));
}

void RangeExitOn(AppState& app, platform::Canvas& box) {
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  // The lit colour is painted as a filled box over the whole area instead of being set as the back
  // colour.
  box.Line(0, 0, W - 1, H - 1, app.colors.HoverColor, platform::LineMode::BoxFill);
  box.Line(0, 0, W - 1, H - 1, platform::Grey(50), platform::LineMode::Box);
  finish(box, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 235));
}

void RangeExitDn(platform::Canvas& box) {
  box.SetBackColor(kPressed);
  finish(box, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 235));
}

void CalTextButHL(AppState& app, platform::Canvas& box, Side side, Face face) {
  // One painter serves all three states: grey 240 when normal, otherwise the lit or pressed
  // colour.
  box.SetBackColor(faceBack(app, face, platform::Grey(240)));
  finish(box, {ArrowShape::Horizontal, true, true}, directionOf(side), RgbColor(185, 255, 230));
}

void CalTextButDn(platform::Canvas& box, Side side) {
  box.SetBackColor(kPressed);
  finish(box, {ArrowShape::Horizontal, false, true}, directionOf(side), RgbColor(200, 230, 255));
}

void ScrollHL(AppState& app, platform::Canvas& box, Side side, Face face) {
  box.SetBackColor(faceBack(app, face, platform::Grey(240)));
  finish(box, {ArrowShape::Scroll, true, false}, directionOf(side), RgbColor(195, 245, 245));
}

void ScrollHL2(AppState& app, platform::Canvas& box, Side side, Face face) { ScrollHL(app, box, side, face); }

void PicTextExitHL(AppState& app, platform::Canvas& box, Face face) {
  box.SetBackColor(faceBack(app, face, platform::Grey(240)));
  // Set before the outline, so that a wider pen left on the box does not thicken it.
  box.SetDrawWidth(1);
  outline(box, false);
  box.SetFont({"ms sans serif", 12, true, false});
  box.SetForeColor(platform::Grey(90));
  // The print position is fixed for a box of about 22 pixels and does not follow the box's size.
  box.SetCurrentX(7);
  box.SetCurrentY(0);
  box.Print("x");
}

void ReplaceHighlight(platform::Canvas& PicYearBack, platform::Canvas& PicYearNext) {
  // Both arrows are redrawn as normal whichever one was lit, so the caller need not know which it
  // was.
  YearHLoff(PicYearBack, Side::Back);
  YearHLoff(PicYearNext, Side::Next);
}

}  // namespace jyx
