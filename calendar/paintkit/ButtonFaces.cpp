/*
 * Paints button faces according to their state: the ground first, then the outline, so that the
 * ground cannot cover it. HLon and HLoff work from the flags in app.buttons: HLon paints the
 * flagged buttons lit and leaves the flags set, HLoff repaints the flagged ones and clears them.
 * The other painters are told the face by their caller.
 */
#include "calendar/paintkit/ButtonFaces.h"

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Label.h"

namespace jyx {

namespace {

// The right and bottom arguments are the last column and row, not a size: a box 22 wide takes 21.
void outline(platform::Canvas& t, int right, int bottom, ColorValue c) {
  t.Line(0, 0, right, bottom, c, platform::LineMode::Box);
}

}  // namespace

void ButVG1(platform::Canvas& box) {
  box.SetBackColor(platform::Grey(255));
  DrawNormalButtonFace(box);
  outline(box, box.ScaleWidth() - 1, box.ScaleHeight() - 1, platform::Grey(50));
  RefreshBox(box);
}

void ButVG2(AppState& app, platform::Canvas& box) {
  box.SetBackColor(app.colors.HoverColor);
  outline(box, box.ScaleWidth() - 1, box.ScaleHeight() - 1, platform::Grey(50));
}

// Each flag is cleared with its repaint, so a second call in a row paints nothing.
void HLoff(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit, platform::Canvas& PicCurrent) {
  ButtonStates& b = app.buttons;
  if (b.MenuButtonHover == 1) {
    b.MenuButtonHover = 0;
    ButVG1(CmdMenu);
  }
  if (b.ExitButtonHover == 1) {
    b.ExitButtonHover = 0;
    ButVG1(CmdExit);
  }
  if (b.CalendarButtonDown == 1) {
    b.CalendarButtonDown = 0;
    PicCurrent.SetBackColor(RgbColor(195, 245, 235));
    outline(PicCurrent, PicCurrent.ScaleWidth() - 1, PicCurrent.ScaleHeight() - 1, platform::Grey(0));
  }
}

void HLon(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit) {
  if (app.buttons.MenuButtonHover == 1) ButVG2(app, CmdMenu);
  if (app.buttons.ExitButtonHover == 1) ButVG2(app, CmdExit);
}

void PicBut(AppState& app, platform::Canvas& box, Face face) {
  if (face == Face::Normal) DrawNormalButtonFace(box);
  if (face == Face::Lit) box.SetBackColor(app.colors.HoverColor);
  if (face == Face::Pressed) box.SetBackColor(RgbColor(85, 250, 195));
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  box.SetDrawWidth(1);
  outline(box, W - 1, H - 1, platform::Grey(0));
  // Bar n spans x = 6n - 1 to 6n + 5, so the bars run 5..11, 11..17, 17..23 and 23..29 and
  // neighbours share a border column. Each frame follows its fill, which would otherwise cover it.
  for (int n = 1; n <= 4; ++n) {
    ColorValue bar = n % 2 == 1 ? RgbColor(180, 250, 220) : RgbColor(180, 220, 255);
    box.Line(6 * n - 1, 7, 6 * n + 5, H - 7, bar, platform::LineMode::BoxFill);
    box.Line(6 * n - 1, 7, 6 * n + 5, H - 7, platform::Grey(0), platform::LineMode::Box);
  }
}

void PaintMenuButton(AppState& app, platform::Canvas& box, platform::Label* caption, Face face, int MenuButtonFace,
                     bool CaptionLeftAlign) {
  if (face == Face::Normal) DrawNormalButtonFace(box);
  if (face == Face::Lit) box.SetBackColor(app.colors.HoverColor);
  if (face == Face::Pressed) box.SetBackColor(app.colors.PressedColor);
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  outline(box, W - 1, H - 1, platform::Grey(50));
  if (caption) {
    // The caption keeps the full height of the box but starts lower, so its bottom reaches past
    // the box by the same offset. A negative MenuButtonFace also falls back to 4.
    caption->Move(0, MenuButtonFace > 0 ? MenuButtonFace : 4, W, H);
    caption->SetAlignment(CaptionLeftAlign ? platform::Alignment::Left : platform::Alignment::Center);
    caption->SetFont({"arial", 9, true, false});
    caption->SetForeColor(platform::Grey(90));
    caption->SetVisible(true);
  }
}

int CatSelStripColorIndex(int i) {
  if (i >= 1 && i <= 4) return i;
  if (i >= 5 && i <= 8) return 9 - i;
  if (i >= 9 && i <= 12) return i - 8;
  return 0;
}

// Button 6 has strip 3 and so scheme 13; a number outside 1..12 gives 0.
int CatSelScheme(int i) { return i >= 1 && i <= 12 ? 10 + CatSelStripColorIndex(i) : 0; }

void PaintCatSelButton(AppState& app, platform::Canvas& box, int ButtonIndex, Face face,
                       const CatSelColors& CatSelButtonColors) {
  platform::Canvas& t = box;
  const int i = ButtonIndex, W = t.ScaleWidth(), H = t.ScaleHeight();
  if (face == Face::Lit) t.SetBackColor(app.colors.HoverColor);
  if (face == Face::Pressed) t.SetBackColor(app.colors.PressedColor);
  if (face == Face::Normal) {
    int k = CatSelStripColorIndex(i);
    ColorValue strip = k >= 1 ? CatSelButtonColors[size_t(k)] : 0;
    t.SetFillStyle(platform::FillStyle::Transparent);
    // The strip colour fills the whole box, then the gradient covers it from column 20 on, leaving
    // columns 0..19 as the visible strip.
    t.Line(0, 0, W - 1, H - 1, strip, platform::LineMode::BoxFill);
    DrawHorizGradX(t, CatSelScheme(i), 20, 1, W - 22, H - 2, 0, 2);
  }
  // Buttons 9..12 have their right outline one column further in.
  outline(t, i >= 9 ? W - 2 : W - 1, H - 1, platform::Grey(60));
}

void PaintMenuBar(AppState& app, platform::Canvas& box, Face face) {
  platform::Canvas& t = box;
  if (face == Face::Lit) t.SetBackColor(app.colors.HoverColor);
  if (face == Face::Pressed) t.SetBackColor(app.colors.PressedColor);
  if (face == Face::Normal) {
    t.Line(0, 0, 344, 17, platform::Grey(250), platform::LineMode::BoxFill);
    const Gradient colors{{250, 250, 250}, {210, 215, 225}};
    // The two gradients cover columns 0..151 and 192..343; the 40 columns between them keep the
    // plain grey 250.
    DrawHorizGradX(t, 0, 0, 0, 152, 17, 1, 2, colors);
    DrawHorizGradX(t, 0, 192, 0, 152, 17, 0, 2, colors);
  }
  if (app.prefs.ViewMode >= 2 && app.prefs.CatSelHeadPlain == 0)
    t.Line(0, t.ScaleHeight() - 1, t.ScaleWidth(), t.ScaleHeight() - 1, platform::Grey(0));
}

void DrawCheckMarkBox(platform::Canvas& entry) {
  entry.Line(92, 5, 104, 15, platform::Grey(240), platform::LineMode::BoxFill);
  entry.Line(92, 4, 104, 15, platform::Grey(50), platform::LineMode::Box);
}

void DrawCheckMark(platform::Canvas& entry) {
  static constexpr int kStrokes[7][2] = {{95, 9}, {96, 10}, {97, 11}, {98, 10}, {99, 9}, {100, 8}, {101, 7}};
  // Seven short vertical strokes side by side make the tick: their tops descend from row 9 to row
  // 11 at x = 97, then climb to row 7 at x = 101.
  for (const auto& s : kStrokes) entry.Line(s[0], s[1], s[0], s[1] + 3, platform::Grey(50));
}

}  // namespace jyx
