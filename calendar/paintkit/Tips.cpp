#include "calendar/paintkit/Tips.h"

#include <QFontMetrics>

#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/startup/Store.h"
#include "platform/ui/Covers.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/Waits.h"

namespace jyx {

namespace {

constexpr ColorValue kCheckPressed = RgbColor(85, 250, 195);
constexpr ColorValue kCheckLit = RgbColor(215, 210, 255);

TipBoxControls& windowFor(TipWindows& tips, int window) { return window == 2 ? tips.View2 : tips.View1; }

void hideBox(TipBoxControls& w) {
  if (w.PicToolTip) w.PicToolTip->SetVisible(false);
}

void fillCheckFace(platform::PictureBox& check, ColorValue color) {
  check.Line(1, 1, check.ScaleWidth() - 2, check.ScaleHeight() - 2, color, platform::LineMode::BoxFill);
}

void drawTick(platform::PictureBox& check) {
  static constexpr int kStrokes[10][3] = {{2, 6, 8},  {3, 7, 9},  {4, 8, 10}, {5, 9, 11}, {6, 8, 10},
                                          {7, 7, 9},  {8, 6, 8},  {9, 5, 7},  {10, 4, 6}, {11, 3, 5}};
  check.SetDrawWidth(1);
  for (const auto& s : kStrokes) check.Line(s[0], s[1], s[0], s[2], RgbColor(0, 0, 0));
}

}  // namespace

platform::FontSpec TipFont(const TipSpec& tip, int viewMode) {
  const int lineHeight = QFontMetrics(platform::MakeFont(kTipFont)).height();
  const auto lines = TipLines(tip, viewMode);
  platform::FontSpec font = kTipFont;
  for (int i = 0; i < tip.lineCount; ++i) {
    const platform::FontSpec fitted = platform::FitFont(kTipFont, lines[size_t(i)], TipLineRoom(tip, i, lineHeight));
    if (fitted.Size < font.Size) font = fitted;
  }
  return font;
}

void SetupTipBox(AppState& app, TipWindows& tips, int window) {
  TipBoxControls& w = windowFor(tips, window);
  if (!w.PicToolTip || !w.PicTipCheck) return;
  const int left = window == 2 ? 2385 : 135, top = window == 2 ? 4800 : 75;
  w.PicToolTip->Move(platform::TwipsToPixels(left), platform::TwipsToPixels(top), 104, 28);
  w.PicToolTip->SetVisible(false);
  w.PicTipCheck->Move(0, 0, 14, 14);
  w.PicTipCheck->SetToolTipText(window == 2 ? " To stop displaying this tip again, click here. "
                                            : " To stop displaying this tip, click here. ");
  w.PicTipCheck->MouseDown = [&app, &tips, &w](int, int, float, float) { PicTipCheck_MouseDown(app, tips, w); };
  w.PicTipCheck->MouseMove = [&app, &tips, &w](int, int, float, float) { PicTipCheck_MouseMove(app, tips, w); };
  w.PicTipCheck->MouseUp = [&app, &tips, &w](int, int, float, float) { PicTipCheck_MouseUp(app, tips, w); };
  w.PicToolTip->MouseMove = [&app, &tips, &w](int Button, int, float, float) {
    PicToolTip_MouseMove(app, tips, w, Button);
  };
  // The box takes only its check box's clicks and a drag from over the
  // background: every other click on it goes to the control beneath.
  platform::MakeBalloon(w.PicToolTip, w.PicTipCheck);
}

void ShowTipBox(AppState& app, TipBoxControls& window, int top, int left) {
  platform::PictureBox* box = window.PicToolTip;
  platform::PictureBox* check = window.PicTipCheck;
  if (!box || !check) return;
  TipState& t = app.tips;
  box->Move(left, top, t.TipBoxWidth, t.TipBoxHeight);
  // A box a hover switched off takes clicks again (its check box).
  box->SetEnabled(true);
  box->SetBorderStyle(platform::BorderStyle::None);
  t.TipSchemeIndex = NextTipScheme(t.TipSchemeIndex);
  const TipScheme s = TipSchemeColors(t.TipSchemeIndex);
  t.TipBackColor = s.back.value();
  DrawGradientBox(*box, 0, 0, t.TipBoxWidth, t.TipBoxHeight, 2, {{255, 255, 255}, s.gradientEnd});
  box->SetRoundRegion(0, 0, box->Width(), box->Height(), 33, 33);
  const float w = float(box->Width()), h = float(box->Height());
  box->SetDrawWidth(3);
  DrawRoundRect(*box, 1, 1, w - 3, h - 3, 15, RgbColor(200, 200, 200));
  box->SetDrawWidth(2);
  DrawRoundRect(*box, 2, 2, w - 4, h - 4, 15, s.frame2.value());
  DrawRoundRect(*box, 3, 3, w - 5, h - 5, 14, s.frame3.value());
  DrawRoundRect(*box, 4, 4, w - 6, h - 6, 14, s.frame4.value());
  DrawRoundRect(*box, 5, 5, w - 7, h - 7, 13, t.TipBackColor);
  box->SetFont(kTipFont);
  box->SetForeColor(RgbColor(140, 120, 110));
  check->Move(t.TipCheckLeft, t.TipCheckTop + 1, 13, 13);
  check->SetBorderStyle(platform::BorderStyle::None);
  check->SetBackColor(t.TipBackColor);
  check->SetDrawWidth(1);
  check->Line(0, 0, 12, 12, RgbColor(80, 60, 40), platform::LineMode::Box);
}

void ShowTip(AppState& app, TipWindows& tips, std::string_view name) {
  const TipSpec* entry = FindTip(name);
  if (!entry) return;
  const bool note = name == "TipNote";
  TipBoxControls& w = name.starts_with("AW-") || (note && app.prefs.View2Active != 0) ? tips.View2 : tips.View1;
  if (!w.PicToolTip || !w.PicTipCheck) return;
  TipState& t = app.tips;
  // The note is drawn before the release handler of the check box ends:
  // the input that comes meanwhile waits, a second click of a double click
  // aimed at the check box where it stood.
  if (note) platform::WaitHoldingInput(tips.NoteDelay);
  const int mode = app.prefs.ViewMode;
  if (name == "Background") {
    t.TipBoxTop = 45;
    t.TipBoxLeft = 48;
    const int picture1Height = w.Picture1 ? w.Picture1->Height() : 0;
    // Placed by the size this balloon is drawn at: the box's size before it
    // (an earlier tip's, or its design size) put a taller balloon over the
    // pointer.
    auto place = BackgroundTipPlace(t.TipAnchorTop, t.TipPointerX, entry->height, entry->width, picture1Height);
    if (!place) {
      t.TipPending = 0;
      t.TipShownFlag = 0;
      t.TipBoxTop = picture1Height - 130;
      return;
    }
    t.TipShownFlag = 1;
    t.TipBoxTop = place->top;
    t.TipBoxLeft = place->left;
  } else if (name == "PicDayBox") {
    t.TipBoxTop = DayBoxTipTop(t.TipAnchorTop);
    t.TipBoxLeft = 48;
  } else if (!note) {
    t.TipBoxTop = entry->top.at(mode);
    t.TipBoxLeft = entry->left;
  }
  t.TipBoxHeight = entry->height;
  t.TipBoxWidth = entry->width;
  t.TipCheckTop = entry->checkTop;
  t.TipCheckLeft = entry->checkLeft;
  if (w.Picture1) {
    const TipPlace inside = TipPlaceInside({t.TipBoxTop, t.TipBoxLeft}, t.TipBoxWidth, t.TipBoxHeight,
                                           w.Picture1->Width(), w.Picture1->Height());
    t.TipBoxTop = inside.top;
    t.TipBoxLeft = inside.left;
  }
  ShowTipBox(app, w, t.TipBoxTop, t.TipBoxLeft);
  const auto lines = TipLines(*entry, mode);
  const auto places = TipTextPlaces(*entry);
  w.PicToolTip->SetFont(TipFont(*entry, mode));
  for (int i = 0; i < entry->lineCount; ++i) {
    w.PicToolTip->SetCurrentX(places[size_t(i)].x);
    w.PicToolTip->SetCurrentY(places[size_t(i)].y);
    w.PicToolTip->Print(lines[size_t(i)]);
  }
  if (entry->hasNotePlace) {
    t.TipBoxTop = entry->noteTop.at(mode);
    t.TipBoxLeft = entry->noteLeft;
  }
  // A tip is there to be read: it stands in front of the popups and panels
  // beside it, also of one that the same hover opens.
  w.PicToolTip->SetVisible(true);
  w.PicToolTip->raise();
}

void RequestTip(AppState& app, TipWindows& tips, int window, std::string_view name, int area, int tipHover) {
  TipState& t = app.tips;
  if (t.TipsOn != 1) return;
  TipBoxControls& w = windowFor(tips, window);
  if (area > 0 && t.TipArea != area) {
    t.TipArea = area;
    t.TipPending = 0;
    hideBox(w);
  }
  if (t.TipPending == 1) {
    // The balloon already shown for this area stays in front of what the
    // hover raises again (a label's popup).
    if (w.PicToolTip && w.PicToolTip->isVisible()) w.PicToolTip->raise();
    return;
  }
  t.TipPending = 1;
  t.TipName = std::string(name);
  const int n = TipNumber(name);
  if (n > 0 && t.TipChecked[size_t(n)] != 0) {
    hideBox(w);
    return;
  }
  t.TipHover = tipHover;
  ShowTip(app, tips, t.TipName);
}

void SaveTipCheck(AppState& app, std::string_view name) {
  const int n = TipNumber(name);
  if (n > 0) app.tips.TipChecked[size_t(n)] = 1;
  // A file that cannot be written is told by the store; the flag stays set
  // in memory for the rest of the run all the same.
  saveTipCheckFile(app);
}

void DrawTipCheckMark(AppState& app, TipBoxControls& window) {
  if (!window.PicTipCheck) return;
  if (app.tips.TipName == "PicDayBox" && app.tips.TipChecked[1] == 1) drawTick(*window.PicTipCheck);
}

void DrawTipCheckBox(AppState& app, TipBoxControls& window) {
  if (!window.PicTipCheck) return;
  fillCheckFace(*window.PicTipCheck, app.tips.TipBackColor);
  DrawTipCheckMark(app, window);
}

void PicTipCheck_MouseDown(AppState& app, TipWindows&, TipBoxControls& window) {
  if (!window.PicTipCheck) return;
  app.tips.TipCheckDown = 1;
  fillCheckFace(*window.PicTipCheck, kCheckPressed);
  drawTick(*window.PicTipCheck);
}

void PicTipCheck_MouseMove(AppState& app, TipWindows&, TipBoxControls& window) {
  if (!window.PicTipCheck || app.tips.TipCheckDown == 1) return;
  fillCheckFace(*window.PicTipCheck, kCheckLit);
  DrawTipCheckMark(app, window);
}

void PicTipCheck_MouseUp(AppState& app, TipWindows& tips, TipBoxControls& window) {
  if (!window.PicTipCheck) return;
  TipState& t = app.tips;
  fillCheckFace(*window.PicTipCheck, kCheckLit);
  if (t.TipCheckDown == 1) drawTick(*window.PicTipCheck);
  t.TipCheckDown = 0;
  SaveTipCheck(app, t.TipName);
  if (t.TipHover != 0) return;
  t.TipName = "TipNote";
  if (t.TipChecked[40] != 0) {
    hideBox(window);
    return;
  }
  t.TipHover = 0;
  ShowTip(app, tips, t.TipName);
}

void PicToolTip_MouseMove(AppState& app, TipWindows&, TipBoxControls& window, int Button) {
  DrawTipCheckBox(app, window);
  if (Button == platform::LeftButton && window.PicToolTip) platform::StartControlDrag(window.PicToolTip);
}

}  // namespace jyx
