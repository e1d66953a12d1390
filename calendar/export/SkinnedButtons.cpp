/*
 * Paints the faces, arrows and gradients of skinned buttons and keeps track of which button is
 * lit. A face sets the shared skin parameters in app.exporting.skin, fills the background, then
 * prints the caption and draws the outline over it. SkinnedButtonSet places one-shot requests in
 * those parameters just before it calls a face, and InsertCaption uses them up. Lighting rests on
 * two values that must change in step: the HoverFlag of a button and the program-wide HoverButton,
 * which ButtonsOff compares to decide what goes back to normal.
 */
#include "calendar/export/SkinnedButtons.h"

#include <utility>

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

namespace {

constexpr ColorValue kFrameGrey = RgbColor(110, 110, 110);
constexpr ColorValue kGreyCaption = RgbColor(180, 180, 180);

// Leaves CaptionXOverride and CaptionGreyOnce alone: they are set before the face runs and must
// last until InsertCaption reads them.
void setFaceParams(AppState& app) {
  SkinnedButtonParams& s = app.exporting.skin;
  s.ButtonFrameColor = kFrameGrey;
  s.CaptionColor = kFrameGrey;
  s.CaptionX = 12;
  s.CaptionY = 4;
  s.CaptionFont = "Verdana";
  s.CaptionSize = 8;
  s.CaptionBold = 1;
}

// Caption, outline, refresh: the last steps of every face.
void finishFace(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce) {
  InsertCaption(app, box, caption, honourGreyOnce);
  box.Line(0, 0, box.ScaleWidth() - 1, box.ScaleHeight() - 1, app.exporting.skin.ButtonFrameColor,
           platform::LineMode::Box);
  RefreshBox(box);
}

void flatFace(AppState& app, platform::Canvas& box, ColorValue back, const std::string& caption,
              bool honourGreyOnce) {
  setFaceParams(app);
  box.SetBackColor(back);
  finishFace(app, box, caption, honourGreyOnce);
}

void filledTriangle(platform::Canvas& box, ColorValue outline, ColorValue fill, const ArrowCorners& c) {
  // The outline is drawn in the fore colour, so the box's own colour is put back afterwards for
  // later drawing. The fill style is not saved: it ends as Transparent whatever it was before.
  const ColorValue oldFore = box.ForeColor();
  box.SetForeColor(outline);
  box.SetFillStyle(platform::FillStyle::Solid);
  box.SetFillColor(fill);
  box.Polygon({{c.x1, c.y1}, {c.x2, c.y2}, {c.x3, c.y3}});
  box.SetFillStyle(platform::FillStyle::Transparent);
  box.SetForeColor(oldFore);
}

}  // namespace

void ButGradV(platform::Canvas& box) {
  box.SetBackColor(RgbColor(255, 255, 255));
  GreyRamp ramp;
  ramp.GradientFromGrey = 255;
  ramp.GradientToGrey = 210;
  ramp.GradientOffsetX = 0;
  ramp.GradientWidth = box.ScaleWidth();
  ramp.GradientOffsetY = 5;
  ramp.GradientStart = 0;
  // The ramp starts 5 rows down, so its length is cut by the same 5: a box 25 high gets an end of
  // 20.
  ramp.GradientEnd = box.ScaleHeight() - 5;
  ramp.GradientStep = 1;
  DrawVertGradient1(box, ramp);
  RefreshBox(box);
}

void ButtonUp(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce) {
  setFaceParams(app);
  ButGradV(box);
  finishFace(app, box, caption, honourGreyOnce);
}

void MouseOver(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce) {
  flatFace(app, box, app.colors.HoverColor, caption, honourGreyOnce);
}
void ButtonDown(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce) {
  flatFace(app, box, app.colors.PressedColor, caption, honourGreyOnce);
}

void InsertCaption(AppState& app, platform::Canvas& box, const std::string& caption, bool honourGreyOnce) {
  SkinnedButtonParams& s = app.exporting.skin;
  int x = s.CaptionX;
  // Used once and zeroed, so that the next caption falls back to CaptionX unless its painter asks
  // again.
  if (s.CaptionXOverride > 0) {
    x = s.CaptionXOverride;
    s.CaptionXOverride = 0;
  }
  box.SetCurrentX(x);
  box.SetCurrentY(s.CaptionY);
  box.SetFont({s.CaptionFont, double(s.CaptionSize), s.CaptionBold == 1});
  ColorValue colour = s.CaptionColor;
  // A call that does not honour the flag leaves it set, so it waits for the next call that does.
  const bool grey = honourGreyOnce && s.CaptionGreyOnce == 1;
  if (grey) colour = kGreyCaption;
  const ColorValue oldFore = box.ForeColor();
  box.SetForeColor(colour);
  box.Print(caption);
  box.SetForeColor(oldFore);
  if (grey) s.CaptionGreyOnce = 0;
  RefreshBox(box);
}

// The corners are the tip, then the upper and lower end of the base: for 1 the tip is at x 17 and
// the base at x 4, otherwise the tip is at x 3 and the base at x 17.
ArrowCorners ArrowCornersFor(int exportArrowShown) {
  if (exportArrowShown == 1) return {17, 11, 4, 3, 4, 18};
  return {3, 11, 17, 3, 17, 18};
}

void DrawArrow(const AppState& app, platform::Canvas& box) {
  const ColorValue fill = RgbColor(195, 225, 250);
  filledTriangle(box, box.ForeColor(), fill, ArrowCornersFor(app.exporting.ExportArrowShown));
  RefreshBox(box);
}

GradientRun DrawHorizGradient6(platform::Canvas& box, int left, int top, int width, int height, int step,
                               const Gradient& colors) {
  // Nothing is painted or refreshed here; the caller gets its colours back with the other results
  // at their defaults.
  if (width < 1 || step < 1) return {colors};
  // Run with the colours swapped, which puts colors.to at the left edge. The result below still
  // carries the colours in the caller's order.
  const GradientRun run = RunBandLoop(colors.Reversed(), width, width, step, [&](int i, ColorValue c) {
    FillBand(box, left + i, top, left + i + step, top + height, c);
  });
  FillBand(box, left + run.GradientPos, top, left + run.GradientPos + step, top + height, run.PaintColor);
  RefreshBox(box);
  return {colors, run.GradientPos, run.PaintColor};
}

// The order matters: the gradient covers the whole box, so the outline and the triangle have to
// come after it.
void ButArrowGradH(platform::Canvas& box, const Gradient& colors) {
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  DrawHorizGradient6(box, 0, 0, W, H, 1, colors);
  box.Line(0, 0, W - 1, H - 1, RgbColor(80, 80, 80), platform::LineMode::Box);
  filledTriangle(box, RgbColor(70, 70, 70), RgbColor(175, 208, 240), {18, 11, 5, 3, 5, 18});
  RefreshBox(box);
}

SkinnedButtonSet::SkinnedButtonSet(AppState& app, bool greyCaptions) : app_(app), greyCaptions_(greyCaptions) {}

// The reference points into the vector, so a further Add may invalidate it; the same goes for
// pointers from Find. Numbers should be unique, as Find stops at the first match, and not 0, which
// HoverButton uses for no button.
SkinnedButton& SkinnedButtonSet::Add(int number, platform::PictureBox* box, std::string normalCaption,
                                     std::string litCaption, int captionX) {
  SkinnedButton b;
  b.Number = number;
  b.Box = box;
  b.NormalCaption = std::move(normalCaption);
  b.LitCaption = std::move(litCaption);
  b.CaptionX = captionX;
  buttons_.push_back(std::move(b));
  return buttons_.back();
}

SkinnedButton* SkinnedButtonSet::Find(int number) {
  for (auto& b : buttons_)
    if (b.Number == number) return &b;
  return nullptr;
}

void SkinnedButtonSet::paint(SkinnedButton& b,
                             void (*face)(AppState&, platform::Canvas&, const std::string&, bool),
                             const std::string& caption) {
  if (!b.Box) return;
  // Set right before the face so that this button's own caption consumes it; a CaptionX of 0
  // leaves the default position in force.
  if (b.CaptionX > 0) app_.exporting.skin.CaptionXOverride = b.CaptionX;
  face(app_, *b.Box, caption, greyCaptions_);
}

void SkinnedButtonSet::DrawNormal(SkinnedButton& b, bool greyCaption) {
  if (greyCaption) app_.exporting.skin.CaptionGreyOnce = 1;
  paint(b, &ButtonUp, b.NormalCaption);
}
void SkinnedButtonSet::DrawLit(SkinnedButton& b) { paint(b, &MouseOver, b.LitCaption); }
void SkinnedButtonSet::DrawPressed(SkinnedButton& b) { paint(b, &ButtonDown, b.LitCaption); }

bool SkinnedButtonSet::Hover(int number) {
  SkinnedButton* b = Find(number);
  if (!b || b->HoverFlag == 1) return false;
  // Arms MenuPanelHover again, so that leaving the button for the panel clears the lit face.
  app_.exporting.PanelHoverCleared = 0;
  b->HoverFlag = 1;
  DrawLit(*b);
  // Must precede ButtonsOff, which would otherwise find the new button flagged but not named and
  // unlight it. With 3 lit, Hover(7) flags and lights 7, names it, and ButtonsOff then resets only
  // 3.
  app_.exporting.HoverButton = number;
  ButtonsOff();
  return true;
}

void SkinnedButtonSet::Press(int number) {
  if (SkinnedButton* b = Find(number)) DrawPressed(*b);
}

void SkinnedButtonSet::Released(int number) {
  if (SkinnedButton* b = Find(number)) {
    // With the flag at 0, ButtonsOff passes over this button while the action runs, and a later
    // Hover can light it again.
    b->HoverFlag = 0;
    DrawLit(*b);
  }
}

void SkinnedButtonSet::EndAction(int number) {
  app_.exporting.HoverButton = 0;
  // Released has cleared the flag, and ButtonsOff repaints flagged buttons only. Setting it while
  // HoverButton is 0 makes ButtonsOff draw the normal face and clear the flag again.
  if (SkinnedButton* b = Find(number)) b->HoverFlag = 1;
  ButtonsOff();
}

void SkinnedButtonSet::ButtonsOff() {
  for (auto& b : buttons_)
    if (b.HoverFlag == 1 && b.Number != app_.exporting.HoverButton) {
      b.HoverFlag = 0;
      DrawNormal(b);
    }
}

bool SkinnedButtonSet::MenuPanelHover() {
  // Pointer moves come in long runs; this latch lets the first one repaint and the rest return at
  // once, until Hover resets it.
  if (app_.exporting.PanelHoverCleared == 1) return false;
  app_.exporting.PanelHoverCleared = 1;
  app_.exporting.HoverButton = 0;
  ButtonsOff();
  return true;
}

}  // namespace jyx
