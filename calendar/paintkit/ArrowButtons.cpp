#include "calendar/paintkit/ArrowButtons.h"

#include <vector>

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/PaintBasics.h"

namespace jyx {

namespace {

constexpr ColorValue kPressed = RgbColor(85, 250, 195);

struct ArrowFace {
  ArrowShape shape;
  bool fullOutline;  // outline to (W-1, H-1) rather than (21, 21)
  bool refresh;
};

void outline(platform::Canvas& t, bool full) {
  int r = full ? t.ScaleWidth() - 1 : 21, b = full ? t.ScaleHeight() - 1 : 21;
  t.Line(0, 0, r, b, platform::Grey(0), platform::LineMode::Box);
}

// The common order of a triangle painter once the face is drawn: outline,
// triangle, refresh.
void finish(platform::Canvas& t, const ArrowFace& f, int direction, ColorValue triangle) {
  outline(t, f.fullOutline);
  DrawArrowTriangle(t, f.shape, direction, triangle);
  if (f.refresh) RefreshBox(t);
}

platform::Canvas* target(AppState& app) { return app.paint.PaintTarget; }

}  // namespace

std::array<QPoint, 3> ArrowPoints(ArrowShape shape, int directionFlag) {
  switch (shape) {
    case ArrowShape::Horizontal:
      if (directionFlag == 1) return {QPoint(17, 11), QPoint(4, 3), QPoint(4, 18)};
      return {QPoint(3, 11), QPoint(17, 3), QPoint(17, 18)};
    case ArrowShape::Scroll:
      if (directionFlag == 1) return {QPoint(10, 16), QPoint(4, 4), QPoint(16, 4)};
      return {QPoint(10, 4), QPoint(16, 16), QPoint(4, 16)};
    case ArrowShape::Exit:
      break;
  }
  return {QPoint(20, 11), QPoint(7, 3), QPoint(7, 18)};
}

void DrawArrowTriangle(platform::Canvas& box, ArrowShape shape, int directionFlag, ColorValue color) {
  auto pts = ArrowPoints(shape, directionFlag);
  box.SetFillStyle(platform::FillStyle::Solid);
  box.SetFillColor(color);
  box.Polygon(std::vector<QPoint>(pts.begin(), pts.end()));
  box.SetFillStyle(platform::FillStyle::Transparent);
}

void YearHLoff(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->Line(1, 1, t->ScaleWidth() - 1, t->ScaleHeight() - 1, platform::Grey(255), platform::LineMode::BoxFill);
  DrawNormalButtonFace(*t);
  finish(*t, {ArrowShape::Horizontal, true, false}, app.buttons.YearArrowNext, RgbColor(200, 230, 255));
}

void YearHLon(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(app.colors.HoverColor);
  finish(*t, {ArrowShape::Horizontal, false, true}, app.buttons.YearArrowNext, RgbColor(195, 225, 250));
}

void YearButDn(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Horizontal, false, true}, app.buttons.YearArrowNext, RgbColor(200, 230, 255));
}

void MonthHLoff(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  DrawNormalButtonFace(*t);
  finish(*t, {ArrowShape::Horizontal, false, false}, app.buttons.MonthArrowNext, RgbColor(185, 255, 230));
}

void MonthHLon(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(app.colors.HoverColor);
  finish(*t, {ArrowShape::Horizontal, false, true}, app.buttons.MonthArrowNext, RgbColor(185, 255, 230));
}

void MonthButDn(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Horizontal, false, true}, app.buttons.MonthArrowNext, RgbColor(200, 230, 255));
}

void RangeExitOff(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(platform::Grey(255));
  DrawNormalButtonFace(*t);
  finish(*t, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 245));
}

void RangeExitOn(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  const int W = t->ScaleWidth(), H = t->ScaleHeight();
  t->Line(0, 0, W - 1, H - 1, app.colors.HoverColor, platform::LineMode::BoxFill);
  t->Line(0, 0, W - 1, H - 1, platform::Grey(50), platform::LineMode::Box);
  finish(*t, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 235));
}

void RangeExitDn(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Exit, true, false}, 0, RgbColor(195, 245, 235));
}

void CalTextButHL(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  const ButtonStates& b = app.buttons;
  if (b.AgendaNavHover == 0) t->SetBackColor(platform::Grey(240));
  if (b.AgendaNavHover == 1) t->SetBackColor(app.colors.HoverColor);
  if (b.TextNavDown == 1) t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Horizontal, true, true}, b.TextArrowNext, RgbColor(185, 255, 230));
}

void CalTextButDn(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Horizontal, false, true}, app.buttons.TextArrowNext, RgbColor(200, 230, 255));
}

namespace {
void scrollFace(AppState& app, int hover, int down, int direction) {
  platform::Canvas* t = target(app);
  if (!t) return;
  if (hover == 0) t->SetBackColor(platform::Grey(240));
  if (hover == 1) t->SetBackColor(app.colors.HoverColor);
  if (down == 1) t->SetBackColor(kPressed);
  finish(*t, {ArrowShape::Scroll, true, false}, direction, RgbColor(195, 245, 245));
}
}  // namespace

void ScrollHL(AppState& app) {
  const ButtonStates& b = app.buttons;
  scrollFace(app, b.ScrollHover, b.ScrollButtonDown, b.ScrollArrowDown);
}

void ScrollHL2(AppState& app) {
  const ButtonStates& b = app.buttons;
  scrollFace(app, b.ScrollHover2, b.ScrollButtonDown2, b.ScrollArrowDown2);
}

void PicTextExitHL(AppState& app) {
  platform::Canvas* t = target(app);
  if (!t) return;
  const ButtonStates& b = app.buttons;
  if (b.TextExitHover == 0) t->SetBackColor(platform::Grey(240));
  if (b.TextExitHover == 1) t->SetBackColor(app.colors.HoverColor);
  if (b.TextExitDown == 1) t->SetBackColor(kPressed);
  t->SetDrawWidth(1);
  outline(*t, false);
  t->SetFont({"ms sans serif", 12, true, false});
  t->SetForeColor(platform::Grey(90));
  t->SetCurrentX(7);
  t->SetCurrentY(0);
  t->Print("x");
}

void ReplaceHighlight(AppState& app, platform::Canvas& PicYearBack, platform::Canvas& PicYearNext) {
  app.buttons.YearArrowNext = 0;
  app.paint.PaintTarget = &PicYearBack;
  YearHLoff(app);
  app.buttons.YearArrowNext = 1;
  app.paint.PaintTarget = &PicYearNext;
  YearHLoff(app);
}

}  // namespace jyx
