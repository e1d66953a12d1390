#include "calendar/paintkit/ButtonFaces.h"

#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Label.h"

namespace jyx {

namespace {

void outline(platform::Canvas& t, int right, int bottom, ColorValue c) {
  t.Line(0, 0, right, bottom, c, platform::LineMode::Box);
}
}  // namespace

void ButVG1(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  t.SetBackColor(platform::Grey(255));
  DrawNormalButtonFace(t);
  outline(t, t.ScaleWidth() - 1, t.ScaleHeight() - 1, platform::Grey(50));
  RefreshBox(t);
}

void ButVG2(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  t.SetBackColor(app.colors.HoverColor);
  outline(t, t.ScaleWidth() - 1, t.ScaleHeight() - 1, platform::Grey(50));
}

void HLoff(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit, platform::Canvas& PicCurrent) {
  ButtonStates& b = app.buttons;
  if (b.MenuButtonHover == 1) {
    b.MenuButtonHover = 0;
    app.paint.PaintTarget = &CmdMenu;
    ButVG1(app);
  }
  if (b.ExitButtonHover == 1) {
    b.ExitButtonHover = 0;
    app.paint.PaintTarget = &CmdExit;
    ButVG1(app);
  }
  if (b.CalendarButtonDown == 1) {
    b.CalendarButtonDown = 0;
    PicCurrent.SetBackColor(RgbColor(195, 245, 235));
    outline(PicCurrent, PicCurrent.ScaleWidth() - 1, PicCurrent.ScaleHeight() - 1, platform::Grey(0));
  }
}

void HLon(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit) {
  if (app.buttons.MenuButtonHover == 1) {
    app.paint.PaintTarget = &CmdMenu;
    ButVG2(app);
  }
  if (app.buttons.ExitButtonHover == 1) {
    app.paint.PaintTarget = &CmdExit;
    ButVG2(app);
  }
}

void PicBut(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  const ButtonStates& b = app.buttons;
  if (b.ViewSizeButtonHover == 0) DrawNormalButtonFace(t);
  if (b.ViewSizeButtonHover == 1) t.SetBackColor(app.colors.HoverColor);
  if (b.ViewSizeButtonDown == 1) t.SetBackColor(RgbColor(85, 250, 195));
  const int W = t.ScaleWidth(), H = t.ScaleHeight();
  t.SetDrawWidth(1);
  outline(t, W - 1, H - 1, platform::Grey(0));
  for (int n = 1; n <= 4; ++n) {
    ColorValue bar = n % 2 == 1 ? RgbColor(180, 250, 220) : RgbColor(180, 220, 255);
    t.Line(6 * n - 1, 7, 6 * n + 5, H - 7, bar, platform::LineMode::BoxFill);
    t.Line(6 * n - 1, 7, 6 * n + 5, H - 7, platform::Grey(0), platform::LineMode::Box);
  }
}

void PaintMenuButton(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  ButtonStates& b = app.buttons;
  if (b.ButtonHighlighted != 1 && b.ButtonPressed != 1) DrawNormalButtonFace(t);
  if (b.ButtonHighlighted == 1 && b.ButtonPressed == 0) t.SetBackColor(app.colors.HoverColor);
  if (b.ButtonPressed == 1) t.SetBackColor(app.colors.PressedColor);
  const int W = t.ScaleWidth(), H = t.ScaleHeight();
  outline(t, W - 1, H - 1, platform::Grey(50));
  if (platform::Label* caption = app.paint.PaintCaption) {
    caption->Move(0, b.MenuButtonFace > 0 ? b.MenuButtonFace : 4, W, H);
    caption->SetAlignment(b.CaptionLeftAlign == 1 ? platform::Alignment::Left : platform::Alignment::Center);
    caption->SetFont({"arial", 9, true, false});
    caption->SetForeColor(platform::Grey(90));
    caption->SetVisible(true);
  }
  b.CaptionLeftAlign = 0;
  b.MenuButtonFace = 0;
}

int CatSelStripColorIndex(int i) {
  if (i >= 1 && i <= 4) return i;
  if (i >= 5 && i <= 8) return 9 - i;
  if (i >= 9 && i <= 12) return i - 8;
  return 0;
}

int CatSelScheme(int i) { return i >= 1 && i <= 12 ? 10 + CatSelStripColorIndex(i) : 0; }

void PaintCatSelButton(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  const ButtonStates& b = app.buttons;
  const int i = b.ButtonIndex, W = t.ScaleWidth(), H = t.ScaleHeight();
  if (b.ButtonHighlighted == 1 && b.ButtonPressed == 0) t.SetBackColor(app.colors.HoverColor);
  if (b.ButtonPressed == 1) t.SetBackColor(app.colors.PressedColor);
  if (b.ButtonHighlighted != 1 && b.ButtonPressed != 1) {
    int k = CatSelStripColorIndex(i);
    ColorValue strip = k >= 1 ? b.CatSelButtonColors[size_t(k)] : 0;
    t.SetFillStyle(platform::FillStyle::Transparent);
    t.Line(0, 0, W - 1, H - 1, strip, platform::LineMode::BoxFill);
    DrawHorizGradX(t, CatSelScheme(i), 20, 1, W - 22, H - 2, 0, 2);
  }
  outline(t, i >= 9 ? W - 2 : W - 1, H - 1, platform::Grey(60));
}

void PaintMenuBar(AppState& app) {
  if (!app.paint.PaintTarget) return;
  platform::Canvas& t = *app.paint.PaintTarget;
  const ButtonStates& b = app.buttons;
  if (b.ButtonHighlighted == 1 && b.ButtonPressed == 0) t.SetBackColor(app.colors.HoverColor);
  if (b.ButtonPressed == 1) t.SetBackColor(app.colors.PressedColor);
  if (b.ButtonHighlighted != 1 && b.ButtonPressed != 1) {
    t.Line(0, 0, 344, 17, platform::Grey(250), platform::LineMode::BoxFill);
    const Gradient colors{{250, 250, 250}, {210, 215, 225}};
    DrawHorizGradX(t, 0, 0, 0, 152, 17, 1, 2, colors);
    DrawHorizGradX(t, 0, 192, 0, 152, 17, 0, 2, colors);
  }
  if (app.prefs.ViewMode >= 2 && app.prefs.CatSelHeadPlain == 0)
    t.Line(0, t.ScaleHeight() - 1, t.ScaleWidth(), t.ScaleHeight() - 1, platform::Grey(0));
}

void DrawCheckMarkBox(AppState& app) {
  if (!app.paint.PaintTarget3) return;
  platform::Canvas& t = *app.paint.PaintTarget3;
  t.Line(92, 5, 104, 15, platform::Grey(240), platform::LineMode::BoxFill);
  t.Line(92, 4, 104, 15, platform::Grey(50), platform::LineMode::Box);
}

void DrawCheckMark(AppState& app) {
  if (!app.paint.PaintTarget3) return;
  platform::Canvas& t = *app.paint.PaintTarget3;
  static constexpr int kStrokes[7][2] = {{95, 9}, {96, 10}, {97, 11}, {98, 10}, {99, 9}, {100, 8}, {101, 7}};
  for (const auto& s : kStrokes) t.Line(s[0], s[1], s[0], s[1] + 3, platform::Grey(50));
}

}  // namespace jyx
