// View 2's option buttons (the extras toolbar and the wheel options, with
// the Copy and Wheel buttons), the date selector and the calendar copies.
#include <QCoreApplication>

#include "calendar/paintkit/Tips.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using namespace view2;

// ---- Option buttons ----

platform::PictureBox* frmCalendar2::optionButton(int k) {
  // The numbers 1 to 9 are the OptionButton values cast to int, and they also index
  // View2ButtonDown and optionPressAccepted_. Renumbering a button here means changing the enum,
  // optionState and the comparisons with k in the handlers below.
  switch (k) {
    case 1: return Pic2MoonAsp;
    case 2: return Pic2PlusAsp;
    case 3: return PicLTTbutton;
    case 4: return PicButtonWheel;
    case 5: return PicZodiacStyle;
    case 6: return PicPlanetStyle;
    case 7: return PicAspectStyle;
    case 8: return PicActive;
    case 9: return PicButtonCopy;
  }
  // A number outside 1 to 9 gives null, which both painters below test before they draw anything.
  return nullptr;
}

namespace {
// 1 on, 0 off, -1 neither (an indicator left unfilled).
int optionState(const AppState& a, int k) {
  const Preferences& p = a.prefs;
  // A switch is read strictly: 1 is on, 0 is off, and a value such as 2 gives -1, so its indicator
  // is left alone.
  auto onOff = [](int v) { return v == 1 ? 1 : v == 0 ? 0 : -1; };
  // A style holds a number instead of a switch, so 1 and 5 alike count as on, and just 0 means
  // off.
  auto style = [](int v) { return v > 0 ? 1 : v == 0 ? 0 : -1; };
  switch (k) {
    case 1: return onOff(p.MoonAspectsOn);
    case 2: return onOff(p.TwoPlusAspectsOnly);
    case 3: return onOff(p.LongTermView);
    case 4: return onOff(p.AstroViewOn);
    case 5: return style(p.ZodiacStyle);
    case 6: return style(p.PlanetGlyphStyle);
    case 7: return style(p.AspectStyle);
    case 8: return onOff(p.ActivePlanetsOnly);
    // The Copy button has no setting of its own; it counts as on while at least one copy is held.
    case 9: return a.view2.CopyCount >= 1 ? 1 : 0;
  }
  return -1;
}
}  // namespace

// Draws the strip at the left edge of a button, columns 0 to 10, that tells whether its option is
// on. paintOptionFace never fills this strip, so a changed setting needs this call as well as a
// new face.
void frmCalendar2::paintOptionIndicator(int k) {
  platform::PictureBox* b = optionButton(k);
  if (!b) return;
  const int s = optionState(app(), k);
  Frame(*b, 0, 0, 10, b->ScaleHeight() - 1);
  // With neither state the outline has been drawn, but the fill keeps whatever colour it had.
  if (s < 0) return;
  b->SetFillStyle(platform::FillStyle::Transparent);
  b->SetDrawWidth(1);
  // The fill runs from 1 to 9 across and stops one pixel short of the outline at top and bottom,
  // so the frame drawn above survives.
  FillBox(*b, 1, 1, 9, b->ScaleHeight() - 2, s == 1 ? RGB(50, 230, 190) : RGB(225, 225, 225));
  b->Refresh();
}

// Paints the button to the right of the indicator, then its caption. The caption comes last
// because the gradient or fill would cover it.
void frmCalendar2::paintOptionFace(int k, Face face) {
  AppState& a = app();
  platform::PictureBox* b = optionButton(k);
  if (!b) return;
  const int W = b->ScaleWidth(), H = b->ScaleHeight();
  if (face == Face::Normal) {
    // The background starts at column 11, past the indicator strip, whose colour therefore stays
    // as paintOptionIndicator left it.
    DrawVertGradient1(*b, 6, 11, 1, W, H, 0, 2);
    Frame(*b, 0, 0, W - 1, H - 1);
    Frame(*b, 0, 0, 10, H - 1);
  } else {
    Frame(*b, 0, 0, W - 1, H - 1);
    // The fill is inset by one pixel, so it does not cover the frame drawn just before it. A lit
    // face takes the hover colour from the settings, a pressed one a fixed green.
    FillBox(*b, 11, 1, W - 2, H - 2, face == Face::Lit ? a.colors.HoverColor : RGB(85, 250, 195));
  }
  // The caption may depend on the current styles and the copy count, so the values are gathered
  // afresh for each painting. Change the setting first and paint afterwards, or the old caption
  // stays.
  const OptionValues v{a.prefs.WheelStyle, a.prefs.ZodiacStyle, a.prefs.PlanetGlyphStyle, a.prefs.AspectStyle,
                       a.view2.CopyCount};
  // "Moon Asp" looks disabled in the long-term grid, matching pressAccepted, which refuses its
  // presses there.
  const bool grey = k == 1 && a.prefs.LongTermView == 1 && face == Face::Normal;
  PrintAt(*b, 18, 6, OptionCaption(k, v, a.words.View2Captions), Arial(10), grey ? RGB(100, 130, 130) : RGB(60, 80, 100));
}

// Puts out each lit button except the one numbered in View2ButtonHover. With 2 and 5 lit and the
// hover at 5, button 2 is cleared and painted normal while 5 stays lit.
void frmCalendar2::Pic2ButtonsOff() {
  View2Buttons& f = app().view2Buttons;
  for (int k = 1; k <= 9; ++k) {
    // View2ButtonDown marks a button as lit under the pointer, not as held by the mouse; a held
    // button is tracked in View2OptionDown.
    if (f.View2ButtonDown[k] != 1 || f.View2ButtonHover == k) continue;
    f.View2ButtonDown[k] = 0;
    paintOptionFace(k, Face::Normal);
  }
  PicExtras->show();
}

// Each option button and its events.
void frmCalendar2::Pic2MoonAsp_MouseMove(int, int, float, float) { OptionHover(OptionButton::Pic2MoonAsp); }
// These handlers just pass on which button was used, so the nine buttons share a single hover,
// press and release path.
void frmCalendar2::Pic2MoonAsp_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::Pic2MoonAsp, Button);
}
void frmCalendar2::Pic2MoonAsp_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::Pic2MoonAsp, Button);
}
void frmCalendar2::Pic2PlusAsp_MouseMove(int, int, float, float) { OptionHover(OptionButton::Pic2PlusAsp); }
void frmCalendar2::Pic2PlusAsp_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::Pic2PlusAsp, Button);
}
void frmCalendar2::Pic2PlusAsp_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::Pic2PlusAsp, Button);
}
void frmCalendar2::PicLTTbutton_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicLTTbutton); }
void frmCalendar2::PicLTTbutton_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicLTTbutton, Button);
}
void frmCalendar2::PicLTTbutton_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicLTTbutton, Button);
}
void frmCalendar2::PicButtonWheel_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicButtonWheel); }
void frmCalendar2::PicButtonWheel_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicButtonWheel, Button);
}
void frmCalendar2::PicButtonWheel_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicButtonWheel, Button);
}
void frmCalendar2::PicZodiacStyle_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicZodiacStyle); }
void frmCalendar2::PicZodiacStyle_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicZodiacStyle, Button);
}
void frmCalendar2::PicZodiacStyle_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicZodiacStyle, Button);
}
void frmCalendar2::PicPlanetStyle_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicPlanetStyle); }
void frmCalendar2::PicPlanetStyle_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicPlanetStyle, Button);
}
void frmCalendar2::PicPlanetStyle_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicPlanetStyle, Button);
}
void frmCalendar2::PicAspectStyle_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicAspectStyle); }
void frmCalendar2::PicAspectStyle_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicAspectStyle, Button);
}
void frmCalendar2::PicAspectStyle_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicAspectStyle, Button);
}
void frmCalendar2::PicActive_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicActive); }
void frmCalendar2::PicActive_MouseDown(int Button, int, float, float) { OptionPress(OptionButton::PicActive, Button); }
void frmCalendar2::PicActive_MouseUp(int Button, int, float, float) { OptionReleased(OptionButton::PicActive, Button); }
void frmCalendar2::PicButtonCopy_MouseMove(int, int, float, float) { OptionHover(OptionButton::PicButtonCopy); }
void frmCalendar2::PicButtonCopy_MouseDown(int Button, int, float, float) {
  OptionPress(OptionButton::PicButtonCopy, Button);
}
void frmCalendar2::PicButtonCopy_MouseUp(int Button, int, float, float) {
  OptionReleased(OptionButton::PicButtonCopy, Button);
}

// Lights the button under the pointer and puts out its neighbours. It runs on each mouse move, so
// the early returns keep it from repainting a button that is already lit.
void frmCalendar2::OptionHover(OptionButton button) {
  const int k = int(button);
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  if (k == 3) PicX->hide();
  // This comes before the early returns, so the copy strip is shown again on each move over the
  // Copy button, even when that button is already lit.
  if (k == 9) showCopyStrip();
  if (k == 3 && f.LongTermButtonDown == 1) return;
  // While an option button is held, moving over another one does not light it. OptionPress sets
  // this flag and OptionReleased clears it.
  if (f.View2OptionDown == 1) return;
  if (f.View2ButtonDown[k] == 1) return;
  f.View2ButtonDown[k] = 1;
  // The hover number must be set before Pic2ButtonsOff runs, because that is how it knows which
  // button to leave lit.
  f.View2ButtonHover = k;
  // In the long-term grid "Moon Asp" is noted as hovered but keeps its grey face.
  if (k == 1 && a.prefs.LongTermView == 1) return;
  paintOptionFace(k, Face::Lit);
  Pic2ButtonsOff();
  // HoverArea remembers that the pointer is already in this area, so the help box is not filled
  // again until another area has been entered.
  if (k == 9 && a.tips.HoverArea != 1) {
    a.tips.HoverArea = 1;
    if (a.tips.F1TipShown[1] == 1) {
      F1TipTextBox(a, f1Box_, F1Window::View2, f1Geometry());
      PicMisc->show();
    }
  }
  if (k == 1) RequestTip(a, View2TipWindows(), 2, "AW-Pic2MoonAsp", 25, 0);
  if (k == 2) RequestTip(a, View2TipWindows(), 2, "AW-Pic2PlusAsp", 26, 0);
  // The Long Term button requests no tip here; it hides a visible one and cancels one still
  // waiting to appear.
  if (k == 3 && a.tips.TipsOn == 1) {
    PicToolTip->hide();
    a.tips.TipPending = 0;
  }
}

namespace {
// Which presses a button takes: never while a build runs; the wheel options
// only in the Astro View; "Moon Asp" not in the long-term grid.
bool pressAccepted(const AppState& a, int k) {
  if (a.view.Busy == 1) return false;
  // The range starts at 5, so the Wheel button, number 4, takes presses outside the Astro View
  // too.
  if (k >= 5 && k <= 8 && a.prefs.AstroViewOn == 0) return false;
  if (k == 1 && a.prefs.LongTermView == 1) return false;
  return true;
}
}  // namespace

// Takes or refuses a press and records the outcome for OptionReleased. Buttons 1 to 3 change their
// setting here, on the press; buttons 4 to 8 change theirs on the release.
void frmCalendar2::OptionPress(OptionButton button, int Button) {
  const int k = int(button);
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // Cleared before the test, so a refused press cannot leave an earlier acceptance behind for the
  // release to act on.
  optionPressAccepted_[k] = false;
  if (!pressAccepted(a, k)) return;
  if (k == 3) f.LongTermButtonDown = 1;
  f.View2OptionDown = 1;
  optionPressAccepted_[k] = true;
  if (k == 9) PicMisc->hide();
  if (k <= 3) {
    // Another mouse button leaves the setting and the face alone. The press still counts as taken,
    // so OptionReleased tests the mouse button again for these three.
    if (Button != 1) return;
    // A reference, so the line below writes straight into the chosen preference.
    int& setting = k == 1 ? a.prefs.MoonAspectsOn : k == 2 ? a.prefs.TwoPlusAspectsOnly : a.prefs.LongTermView;
    // A toggle written as a step: 0 becomes 1, while 1 would become 2, which is above 1, and so
    // returns to 0.
    setting = setting + 1 > 1 ? 0 : setting + 1;
  }
  paintOptionFace(k, Face::Pressed);
}

void frmCalendar2::OptionReleased(OptionButton button, int Button) {
  const int k = int(button);
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // The held flags are dropped before the early return below; otherwise a refused release would
  // leave OptionHover blocked.
  f.View2OptionDown = 0;
  if (k == 3) f.LongTermButtonDown = 0;
  // A release acts only after its own press was taken, and never while a
  // build runs (it would start a second build inside the first).
  const bool accepted = optionPressAccepted_[k];
  // Used up at once, so one press allows one release, even if the work below lets further events
  // in.
  optionPressAccepted_[k] = false;
  if (!accepted || a.view.Busy == 1) return;
  switch (button) {
    case OptionButton::Pic2MoonAsp:
    case OptionButton::Pic2PlusAsp:
      // The setting was already switched in OptionPress; what remains is to show the new state and
      // build the calendar again.
      if (Button != 1) return;
      paintOptionIndicator(k);
      paintOptionFace(k, Face::Lit);
      HideDayViewPics(PicDayNumber, PicDayLetter, PicMoonphase, BoxesOf(PictureMulti2, 10));
      Create_Calendar2();
      return;
    case OptionButton::PicLTTbutton: {
      if (Button != 1) return;
      paintOptionIndicator(3);
      paintOptionFace(3, Face::Lit);
      if (a.prefs.AstroViewOn == 1) lblMultiCategoryHead->hide();
      if (a.prefs.LongTermView == 0) PicHead2->hide();
      HideDayViewPics(PicDayNumber, PicDayLetter, PicMoonphase, BoxesOf(PictureMulti2, 10));
      // "Moon Asp" is marked as lit, with the hover on button 3, so that Pic2ButtonsOff is sure to
      // repaint it. Its caption colour depends on LongTermView, which has just changed.
      f.View2ButtonDown[1] = 1;
      f.View2ButtonHover = 3;
      Pic2ButtonsOff();
      // A displayed month below 1 is taken as month 1, so the month grid has a cell to mark.
      a.view2.PickedMonth = std::max(1, a.date.DisplayedMonth);
      const Cell c = MonthCell(a.view2.PickedMonth);
      a.view2.MonthSelectRow = c.row;
      a.view2.MonthSelectCol = c.col;
      // The twelve cells are painted again because their text colour also follows LongTermView.
      paintMonthSelect();
      for (MenuButton mb : {MenuButton::Back, MenuButton::Next}) {
        ButVG1(*menuButton(mb), 85, 28);
        // The Back and Next labels turn paler in the long-term grid and dark again outside it.
        menuLabel(mb)->SetForeColor(a.prefs.LongTermView == 1 ? RGB(130, 130, 130) : RGB(70, 70, 70));
      }
      Create_Calendar2();
      return;
    }
    case OptionButton::PicButtonWheel:
      HideButtons();
      HideAspectBoxes();
      ClearRecentNameData();
      for (platform::PictureBox* p :
           {PicXtraItems, PicRecentNames1, PlanetBox2, SymbolPic3, PlanetPics, PicText, PicDayColorMeaning, PicHead2})
        p->hide();
      lblMultiCategoryHead->hide();
      a.view2Cursor.LastDetailRow = 0;
      // A mouse button other than left or right leaves the style as it is, but the picture is
      // still fetched and the wheel composed again.
      if (Button == 1 || Button == 2) a.prefs.WheelStyle = StepWheelStyle(a.prefs.WheelStyle, Button);
      FetchWheelPicture(a.prefs, program_.pictures);
      break;
    case OptionButton::PicZodiacStyle:
      if (Button == 1 || Button == 2) a.prefs.ZodiacStyle = StepOption(a.prefs.ZodiacStyle, 8, Button);
      // Style 0 has no picture to fetch, so the image list keeps its former contents.
      if (a.prefs.ZodiacStyle > 0) {
        FetchZodiacPicture(a.prefs, program_.pictures);
        // Emptied first, so the list holds at most the one current picture; if the fetch gave a
        // null picture, it stays empty.
        ImgLstZodiacs.Clear();
        if (!program_.pictures.ZodiacPicture.isNull()) ImgLstZodiacs.Add(program_.pictures.ZodiacPicture);
        ImgLstZodiacs.SetMaskColor(RGB(255, 255, 255));
      }
      break;
    case OptionButton::PicPlanetStyle:
      if (Button == 1 || Button == 2) a.prefs.PlanetGlyphStyle = StepOption(a.prefs.PlanetGlyphStyle, 4, Button);
      if (a.prefs.PlanetGlyphStyle > 0) {
        FetchPlanetPictures(a.prefs, program_.pictures);
        const int size = planetGlyphSize(program_.pictures, a.prefs.PlanetGlyphStyle);
        // The wheel and the View 2 cursor each keep a glyph size, and both must follow the
        // pictures just fetched.
        a.wheel.GlyphSize = a.view2Cursor.GlyphSize2 = size;
        // The offset follows the glyph size: 17 gives 9, 15 gives 8, and anything below 15 gives
        // 7. Other sizes, such as 16, keep the offset already set.
        a.wheel.GlyphOffset = size == 17 ? 9 : size == 15 ? 8 : size < 15 ? 7 : a.wheel.GlyphOffset;
        const auto& glyphs = program_.pictures.PlanetGlyphPictures;
        // The glyphs are taken from index 1 on, as slot 0 is not part of the list. The container
        // must therefore hold at least that first slot.
        FillGlyphList(ImgLstGlyphs, {glyphs.begin() + 1, glyphs.end()}, size);
      }
      break;
    case OptionButton::PicAspectStyle:
      if (Button == 1 || Button == 2) a.prefs.AspectStyle = StepOption(a.prefs.AspectStyle, 3, Button);
      break;
    case OptionButton::PicActive:
      if (Button == 1 || Button == 2) a.prefs.ActivePlanetsOnly = StepOption(a.prefs.ActivePlanetsOnly, 1, Button);
      PicActive->Move(0, 81, 108, 28);
      paintOptionFace(8, Face::Normal);
      break;
    case OptionButton::PicButtonCopy:
      // copyReleased paints the Copy button's indicator and face itself and does not touch the
      // wheel, so the shared steps after the switch are skipped.
      copyReleased(Button);
      return;
  }
  // Only buttons 4 to 8 get this far; the other cases have returned.
  paintOptionIndicator(k);
  paintOptionFace(k, Face::Lit);
  // Every option change composes the whole resting wheel again, so the
  // natal ring and the inner disc never go missing.
  RebuildWheelBase();
  if (k == 4 || k == 6 || k == 5) {
    // A change of zodiac style redraws the planet glyphs without bringing up PicWheelAV1, unlike
    // the wheel and planet styles.
    if (k != 5) PicWheelAV1->show();
    PicVerticalPlanets->show();
    DrawPlanetGlyph2();
  }
}

void frmCalendar2::ImgMiniWheel_MouseUp(int, int, float, float) { SwitchAstroView(AstroSwitchFrom::MiniWheel); }

// ---- Calendar copies ----

void frmCalendar2::showCopyStrip() {
  AppState& a = app();
  a.tips.F1TipContext = 6;
  if (a.tips.F1TipShown[1] == 1) {
    // The box shows the Copy help, never the topic another control left in it.
    if (f1Box_.shownTopic != 6) F1TipTextBox(a, f1Box_, F1Window::View2, f1Geometry());
    PicMisc->show();
  }
  // With no copies there is nothing to preview, so the panel is hidden; the help box above may
  // still be showing.
  if (a.view2.CopyCount == 0) {
    PicX->hide();
    return;
  }
  PicX->ClearPicture();
  PicX->Move(365, 15, 420, 500);
  PicX->SetBackColor(RGB(255, 255, 255));
  if (!PicMultiCal->Picture().isNull()) {
    // The strip of copies is scaled to 335 by 400, which leaves room below the rule at 427 for one
    // caption line per copy.
    PicX->PaintPicture(PicMultiCal->Picture(), 40, 20, 335, 400);
    PicX->Line(0, 427, PicX->ScaleWidth(), 427, RGB(100, 100, 100));
    platform::FontSpec verdana;
    verdana.Name = "Verdana";
    verdana.Size = 10;
    for (int n = 1; n <= a.view2.CopyCount; ++n) {
      // Caption lines are 15 pixels apart and start just below the rule: copy 1 is at 430, copy 2
      // at 445.
      const int y = 15 * n + 415;
      PrintAt(*PicX, 40, y, a.view2.CopyCaptions2[n], verdana, RGB(60, 60, 60));
      // A copy made outside the long-term grid lists year, month and name. A long-term copy leaves
      // out the month, so its name moves left into the month's column.
      if (a.view2.CopyGridModes[n] == 0) {
        PrintAt(*PicX, 81, y, a.view2.CopyCaptions[n], verdana, RGB(60, 60, 60));
        PrintAt(*PicX, 120, y, a.view2.CopyPictureNames[n], verdana, RGB(60, 60, 60));
      } else {
        PrintAt(*PicX, 81, y, a.view2.CopyPictureNames[n], verdana, RGB(60, 60, 60));
      }
    }
    PicX->SetPictureFromImage();
  }
  PicX->show();
  PicX->raise();
}

// Fills the slot numbered CopyCount with a picture of the current calendar and stores its
// captions. copyReleased must raise the count first, since the count chooses the slot.
void frmCalendar2::LoadPicCopy() {
  AppState& a = app();
  const int n = a.view2.CopyCount;
  // The count is used as an index into the slots and caption tables, so a value outside 1 to
  // kMaxCopies stops here.
  if (n < 1 || n > kMaxCopies) return;
  platform::PictureBox& slot = PicCopy(n);
  slot.ClearPicture();
  slot.hide();
  slot.SetBackColor(RGB(255, 255, 255));
  slot.Move(0, 0, kCopyWidth, CopyHeight(Picture1->Height()));
  // The panel as it is displayed, with every panel inside it, from the top
  // left corner of the title strip.
  const QImage shown = Picture1->GrabDisplayed();
  slot.PaintPicture(shown.copy(20, 29, Picture1->Width(), Picture1->Height()), 0, 0);
  // copyReleased saves the slot's Picture and drawCopyStrip paints from it, so the drawing has to
  // become the picture before this method returns.
  slot.SetPictureFromImage();
  // A copy writes the shown date anew: the year bare, the month signed.
  a.date.YearSpelling = Spelling::Bare;
  a.date.MonthSpelling = Spelling::Signed;
  a.view2.CopyCaptions2[n] = std::to_string(a.date.DisplayedYear);
  // Clamping keeps the table index within 1 to 12 even if the displayed month lies outside that
  // range.
  a.view2.CopyCaptions[n] = a.words.MonthAbbreviations[std::clamp(a.date.DisplayedMonth, 1, 12)];
  a.view2.CopyPictureNames[n] = lblName->Caption();
}

void frmCalendar2::drawCopyStrip() {
  // Copies are placed in slot order. The caller must already have cleared the strip and sized it
  // for the current count.
  for (int k = 1; k <= app().view2.CopyCount; ++k)
    PicMultiCal->PaintPicture(PicCopy(k).Picture(), 0, CopyStripY(k, PicCopy(k).Height() + 236));
  PicMultiCal->SetPictureFromImage();
}

// Handles a click on Copy: the left button adds a copy, the right one drops the newest. The strip
// is then drawn again from the slots still held and brought to the front.
void frmCalendar2::copyReleased(int Button) {
  AppState& a = app();
  View2Layout& v = a.view2;
  PicMisc->hide();
  PicX->hide();
  bool atLimit = false;
  std::string unsaved;  // the bitmap of a copy that could not be written
  if (Button == 1) {
    // At either limit the count and strip stay as they are; the existing strip is still shown at
    // the end.
    if (v.CopyCount >= kMaxCopies)
      atLimit = true;
    else
      ++v.CopyCount;
  } else if (Button == 2) {
    if (v.CopyCount <= 0) {
      atLimit = true;
    } else {
      // The slot is emptied before the count goes down, because the count is what names the slot.
      PicCopy(v.CopyCount).ClearPicture();
      PicCopy(v.CopyCount).Cls();
      --v.CopyCount;
    }
  }
  if (!atLimit) {
    PicMultiCal->ClearPicture();
    PicMultiCal->Move(PicMultiCal->Left(), PicMultiCal->Top(), kCopyWidth, CopyStripHeight(Picture1->Height()));
    PicMultiCal->SetBackColor(RGB(255, 255, 255));
    // After the last copy is dropped there is nothing to draw, and the strip stays the blank white
    // panel prepared above.
    if (v.CopyCount > 0) {
      if (Button == 1) {
        LoadPicCopy();
        // A copy whose bitmap cannot be written is taken back: the copies
        // held always match the files the next opening reads.
        if (!platform::SavePicture(PicCopy(v.CopyCount).Picture(),
                                   platform::DataPath(CopyFileName(v.CopyCount)).string())) {
          // The file name is kept before the count is lowered, as it is built from that count and
          // is needed for the message below.
          unsaved = CopyFileName(v.CopyCount);
          PicCopy(v.CopyCount).ClearPicture();
          --v.CopyCount;
        } else {
          // Stored per copy, since LongTermView may change later while showCopyStrip still has to
          // lay out this copy's caption as it was taken.
          v.CopyGridModes[v.CopyCount] = a.prefs.LongTermView;
          platform::DoEvents();
          // A Name or Main released meanwhile has closed the window.
          if (closing) return;
        }
      }
      PicMultiCal->Move(15, 40, kCopyWidth, CopyStripHeight(Picture1->Height()));
      drawCopyStrip();
    }
    paintOptionIndicator(9);
  }
  // Lit while the pointer is still on the button. Saving the copy lets
  // pending input through, and a pointer that left meanwhile has put the
  // buttons out already: lit then, the face would stay lit for nobody.
  const View2Buttons& f = a.view2Buttons;
  // Both conditions are needed: the hover number may still be 9 after the button has been put out,
  // and the lit flag tells the two cases apart.
  paintOptionFace(9, f.View2ButtonHover == 9 && f.View2ButtonDown[9] == 1 ? Face::Lit : Face::Normal);
  if (!unsaved.empty()) {
    // Nothing new to show: the calendar stays in view, and the user learns
    // why the count did not grow.
    PicMultiCal->hide();
    platform::MsgBox("The calendar could not be copied: " + unsaved +
                         " could not be written in the program folder.",
                     platform::vbOKOnly | platform::vbExclamation);
    return;
  }
  PicMultiCal->show();
  PicMultiCal->raise();
}

// ---- Date selector ----

void frmCalendar2::paintPicYear(platform::Color c) {
  PicYear->SetBackColor(c);
  Frame(*PicYear, 0, 0, 58, 27);
}

void frmCalendar2::yearArrowsNormal() {
  AppState& a = app();
  // YearArrowHover is set to match the arrow about to be painted, 1 for Next and 0 for Back, the
  // same pairing YearArrowHover() keeps. It ends at 0.
  a.view2Buttons.YearArrowHover = 1;
  YearHLoff(*PicYearNext, true);
  a.view2Buttons.YearArrowHover = 0;
  YearHLoff(*PicYearBack, false);
}

void frmCalendar2::paintPicCurrent(platform::Color c) {
  PicCurrent->SetBackColor(c);
  FrameAll(*PicCurrent);
}

void frmCalendar2::paintYearList() {
  AppState& a = app();
  platform::PictureBox& list = *PicYearRange2;
  list.ClearPicture();
  list.SetBackColor(RGB(205, 235, 255));
  Frame(list, 0, 0, 58, 297);
  // Eleven rows of 27 pixels fill the height of 297. Row 1 has its text at 6 and its line at 27;
  // row 11 has them at 276 and 297.
  for (int r = 1; r <= 11; ++r) {
    list.Line(0, 27 * r, 59, 27 * r, RGB(0, 0, 0));
    const int year = YearOfListRow(program_.ephemeris.range, yearListTop, r);
    // A result of 0 means the row has no year to offer, so it is left blank.
    if (year > 0) PrintAt(list, 15, 27 * r - 21, std::to_string(year), Arial(10), RGB(70, 70, 70));
  }
  list.SetPictureFromImage();
  (void)a;
}

// Paints one month in the given state. The released flag matters just for the lit face, where it
// replaces the hover colour with a fixed tint.
void frmCalendar2::paintMonthCell(int month, Face face, bool released) {
  AppState& a = app();
  const Cell cell = MonthCell(month);
  // Row 0 means there is no such cell; leaving here also keeps the month from being used as an
  // index into MonthNames.
  if (cell.row == 0) return;
  platform::PictureBox& g = *PicMonthSelect;
  const int c = cell.col, r = cell.row;
  // Cells are 57 wide and 27 high, with rows and columns counted from 1. Column 2, row 3 spans 57
  // to 114 across and 54 to 81 down, with its text at 72, 60.
  const int x1 = 57 * c - 57, y1 = 27 * r - 27, x2 = 57 * c, y2 = 27 * r;
  platform::Color text = RGB(70, 70, 70);
  switch (face) {
    case Face::Normal:
      FillBox(g, x1, y1, x2, y2, RGB(225, 255, 255));
      DrawVertGradient1(g, 5, x1, 27 * r - 22, 57, 20, 0, 2);
      Frame(g, x1, y1, x2, y2);
      if (a.prefs.LongTermView == 1) text = RGB(100, 130, 130);
      break;
    case Face::Lit:
      FillBox(g, x1, y1, x2, y2, released ? RGB(215, 210, 255) : a.colors.HoverColor);
      Frame(g, x1, y1, x2, y2);
      break;
    case Face::Pressed:
      // The pressed fill is one pixel smaller on each side, so the cell's frame remains; the other
      // two faces draw theirs again.
      FillBox(g, x1 + 1, y1 + 1, x2 - 1, y2 - 1, a.colors.PressedColor);
      break;
  }
  PrintAt(g, 57 * c - 42, 27 * r - 21, a.words.MonthNames[month].substr(0, 3), Arial(10), text);
}

void frmCalendar2::paintMonthSelect() {
  for (int m = 1; m <= 12; ++m) paintMonthCell(m, Face::Normal);
  platform::PictureBox& g = *PicMonthSelect;
  // Two vertical and three horizontal lines divide the 171 by 108 grid into three columns and four
  // rows. They are drawn after the cells, whose fills would otherwise cover them.
  for (int x : {57, 114}) g.Line(x, 0, x, 108, RGB(0, 0, 0));
  for (int y : {27, 54, 81}) g.Line(0, y, 170, y, RGB(0, 0, 0));
  Frame(g, 0, 0, 171, 108);
}

void frmCalendar2::MonthSelectOff() {
  AppState& a = app();
  // The last hovered and the picked month both return to the normal face. The range tests matter
  // because 0 stands for no month.
  if (monthSelectHover_ >= 1 && monthSelectHover_ <= 12) paintMonthCell(monthSelectHover_, Face::Normal);
  if (a.view2.PickedMonth >= 1 && a.view2.PickedMonth <= 12) paintMonthCell(a.view2.PickedMonth, Face::Normal);
  PicMonthSelect->Refresh();
}

void frmCalendar2::PicMonthSelect_MouseMove(int, int, float X, float Y) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // While a month is held down or a build runs, moves are ignored, so the pressed face is not
  // painted over.
  if (a.view.Busy == 1 || monthSelectDown_ == 1) return;
  const int month = MonthAtPoint(X, Y);
  if (monthSelectHover_ > 0) {
    // The old cell is restored before the new one is lit, so no more than one stays highlighted as
    // the pointer crosses the grid.
    paintMonthCell(monthSelectHover_, Face::Normal);
    if (a.view2.PickedMonth >= 1 && a.view2.PickedMonth <= 12) paintMonthCell(a.view2.PickedMonth, Face::Normal);
  }
  paintPicCurrent(RGB(205, 240, 250));
  yearArrowsNormal();
  if (f.YearLabelHover == 1) {
    f.YearLabelHover = 0;
    paintPicYear(RGB(195, 225, 250));
  }
  PicYearRange2->hide();
  PicYearRangeBut->hide();
  f.YearArrowDown2 = 0;
  // In the long-term grid the year controls above are still reset, but no month lights up, as
  // months cannot be picked there.
  if (a.prefs.LongTermView == 1) return;
  // Stored even when it is 0, so leaving the cells makes the next move skip the restore above.
  monthSelectHover_ = month;
  const Cell c = MonthCell(month);
  a.view2.MonthSelectRowPrev = c.row;
  a.view2.MonthSelectColPrev = c.col;
  if (month > 0) paintMonthCell(month, Face::Lit);
  RequestTip(a, View2TipWindows(), 2, "AW-PicMonthSelect", 20, 0);
}

void frmCalendar2::PicMonthSelect_MouseDown(int Button, int, float X, float Y) {
  AppState& a = app();
  monthPressAccepted_ = false;
  if (Button != 1 || a.view.Busy == 1 || a.prefs.LongTermView == 1) return;
  // The frame's last column and row lie in no cell: a press there picks
  // nothing.
  const int month = MonthAtPoint(X, Y);
  if (month == 0) return;
  monthSelectDown_ = 1;
  a.view2.PickedMonth = month;
  const Cell c = MonthCell(month);
  a.view2.MonthSelectRow = c.row;
  a.view2.MonthSelectCol = c.col;
  paintMonthCell(month, Face::Pressed);
  monthPressAccepted_ = true;
  // A month outside the stored ephemeris does not become the displayed month, and hovering is
  // allowed again at once.
  if (!MonthInRange(program_.ephemeris.range, a.date.DisplayedYear, month)) {
    monthSelectDown_ = 0;
    return;
  }
  // The date changes on the press, but the calendar is built on the release, in
  // PicMonthSelect_MouseUp.
  a.date.ShowMonth(month);
}

void frmCalendar2::PicMonthSelect_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 1 || a.prefs.LongTermView == 1 || !monthPressAccepted_) return;
  // Used up here, so a second release without a new press does nothing.
  monthPressAccepted_ = false;
  paintMonthCell(a.view2.PickedMonth, Face::Lit, /*released*/ true);
  PicMonthSelect->Refresh();
  if (a.view.Busy == 1) return;
  monthSelectDown_ = 0;
  Create_Calendar2();
}

// Moves the calendar to another year for both the arrows and the year list. The date and label
// change only if StepToYear accepts the year.
void frmCalendar2::stepYear(int navYear, bool fromList) {
  AppState& a = app();
  a.view2Cursor.NavYear = navYear;
  a.view2Cursor.NavMonth = a.date.DisplayedMonth;
  const YearStep s = StepToYear(program_.ephemeris.range, navYear, a.date.DisplayedMonth);
  // This method returns nothing, so the outcome is kept in a member for YearArrowPress to read.
  lastYearStepAccepted_ = s.accepted;
  if (!s.accepted) return;
  // The step may hand back a month other than the displayed one, so the month is set before the
  // year is shown.
  if (s.month != a.date.DisplayedMonth) {
    a.date.ShowMonth(s.month);
  }
  a.date.ShowYear(s.year);
  lblYear->SetCaption(std::to_string(s.year));
  // Refreshed before the build, so the new year can be seen while the calendar is still being
  // made.
  lblYear->Refresh();
  if (fromList) {
    PicYearRange2->hide();
    PicYearRangeBut->hide();
    a.view2Buttons.YearArrowDown2 = 0;
  }
  Create_Calendar2();
}

// The arrows act on the press; their release just clears the held flag.
void frmCalendar2::PicYearBack_MouseDown(int Button, int, float, float) { YearArrowPress(false, Button); }
void frmCalendar2::PicYearBack_MouseMove(int, int, float, float) { YearArrowHover(false); }
void frmCalendar2::PicYearBack_MouseUp(int Button, int, float, float) { YearArrowReleased(Button); }
void frmCalendar2::PicYearNext_MouseDown(int Button, int, float, float) { YearArrowPress(true, Button); }
void frmCalendar2::PicYearNext_MouseMove(int, int, float, float) { YearArrowHover(true); }
void frmCalendar2::PicYearNext_MouseUp(int Button, int, float, float) { YearArrowReleased(Button); }

void frmCalendar2::YearArrowPress(bool next, int Button) {
  AppState& a = app();
  if (Button != 1 || a.view.Busy == 1) return;
  View2Buttons& f = a.view2Buttons;
  // Set before the step, so that moves arriving while the arrow is held do not repaint it as
  // hovered.
  f.YearArrowDown2 = 1;
  f.YearArrowHover = next ? 1 : 0;
  platform::PictureBox& arrow = next ? *PicYearNext : *PicYearBack;
  YearButDn(a, arrow, next);
  stepYear(a.date.DisplayedYear + (next ? 1 : -1), false);
  // A refused step builds no calendar, so the arrow is taken out of its pressed look here.
  if (!lastYearStepAccepted_) YearHLoff(arrow, next);
}

void frmCalendar2::YearArrowReleased(int Button) {
  if (Button != 1) return;
  app().view2Buttons.YearArrowDown2 = 0;
  platform::DoEvents();
}

void frmCalendar2::YearArrowHover(bool next) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  if (f.YearArrowDown2 == 1) return;
  // Only the Back arrow closes the year list; hovering over Next leaves it open.
  if (!next) {
    PicYearRange2->hide();
    PicYearRangeBut->hide();
  }
  MonthSelectOff();
  if (f.YearLabelHover == 1) {
    f.YearLabelHover = 0;
    paintPicYear(RGB(195, 225, 250));
  }
  if (!next) paintPicCurrent(RGB(205, 240, 250));
  // The flag first names the other arrow while that one is put out, then this one while it is lit.
  // For Next that means 0, Back off, then 1, Next on.
  f.YearArrowHover = next ? 0 : 1;
  YearHLoff(next ? *PicYearBack : *PicYearNext, !next);
  f.YearArrowHover = next ? 1 : 0;
  YearHLon(a, next ? *PicYearNext : *PicYearBack, next);
  RequestTip(a, View2TipWindows(), 2, next ? "AW-PicYearNext" : "AW-PicYearBack", next ? 21 : 22, 0);
}

void frmCalendar2::PicYear_MouseMove(int, int, float, float) { MonthSelectOff(); }

void frmCalendar2::PicYearRange2_MouseMove(int, int, float, float Y) {
  AppState& a = app();
  const int r = YearListRow(Y);
  if (r == 0) return;
  const int year = YearOfListRow(program_.ephemeris.range, yearListTop, r);
  platform::PictureBox& but = *PicYearRangeBut;
  but.Cls();
  // The highlight is a separate box laid over the list row. Row 3 puts it at 54, and its height of
  // 28 covers the row and both of its lines.
  but.Move(0, 27 * (r - 1), 59, 28);
  if (year > 0) PrintAt(but, 15, 6, std::to_string(year), Arial(10), RGB(70, 70, 70));
  but.show();
  // The press and release arrive at the highlight box, not the list, so they rely on this stored
  // row to find the year.
  a.view2Buttons.YearListRow = r;
}

void frmCalendar2::PicYearRangeBut_MouseDown(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 1) return;
  platform::PictureBox& but = *PicYearRangeBut;
  but.Cls();
  FillBox(but, 1, 1, but.ScaleWidth() - 2, but.ScaleHeight() - 2, a.colors.PressedColor);
  const int year = YearOfListRow(program_.ephemeris.range, yearListTop, a.view2Buttons.YearListRow);
  if (year > 0) PrintAt(but, 15, 6, std::to_string(year), Arial(10), RGB(70, 70, 70));
}

void frmCalendar2::PicYearRangeBut_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 1 || a.view.Busy == 1) return;
  const int year = YearOfListRow(program_.ephemeris.range, yearListTop, a.view2Buttons.YearListRow);
  // A row without a year is ignored, and the list stays open.
  if (year == 0) return;
  stepYear(year, true);
}

void frmCalendar2::lblYear_MouseMove(int, int, float, float) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // The flag limits the work to the first move over the label; the month grid and year arrows
  // clear it when the pointer reaches them.
  if (f.YearLabelHover == 1) return;
  f.YearLabelHover = 1;
  paintPicYear(a.colors.HoverColor);
  yearArrowsNormal();
  MonthSelectOff();
  // The label shows a built-in tooltip, so a pending or visible tip of the other kind is dropped.
  a.tips.TipPending = 0;
  PicToolTip->hide();
  lblYear->SetToolTipText("  Click for Year Range  ");
}

void frmCalendar2::lblYear_MouseDown(int, int, float, float) {
  AppState& a = app();
  a.view2Buttons.YearRangeOpen = 1;
  a.view2Buttons.YearArrowDown2 = 0;
  paintPicYear(a.colors.PressedColor);
}

void frmCalendar2::lblYear_MouseUp(int, int, float, float) {
  AppState& a = app();
  // The list shows the eleven years of the stored ephemeris around the
  // displayed year.
  yearListTop = YearListTopYear(program_.ephemeris.range, a.date.DisplayedYear);
  paintYearList();
  PicYearRange2->show();
  PicYearRange2->raise();
  paintPicYear(RGB(195, 225, 250));
  // Cleared along with the highlight, so the next move over the label lights it again.
  a.view2Buttons.YearLabelHover = 0;
}

void frmCalendar2::PicCalendar_MouseDown(int Button, int, float, float) {
  AppState& a = app();
  todayPressAccepted_ = false;
  if (Button != 1 || a.view.Busy == 1) return;
  // Stops PicCalendar_MouseMove from painting its hover colour over the pressed one until the
  // release.
  a.view2Buttons.CalendarIconDown = 1;
  paintPicCurrent(RGB(85, 250, 195));
  todayPressAccepted_ = true;
}

void frmCalendar2::PicCalendar_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view2Buttons.CalendarIconDown == 1) return;
  a.buttons.CalendarButtonDown = 1;
  paintPicCurrent(RGB(215, 210, 255));
  MonthSelectOff();
  a.view2Buttons.YearArrowHover = 0;
  YearHLoff(*PicYearBack, false);
  paintPicYear(RGB(195, 225, 250));
}

void frmCalendar2::PicCalendar_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 1 || a.view.Busy == 1) return;
  paintPicCurrent(RGB(205, 240, 250));
  a.view2Buttons.CalendarIconDown = 0;
  // The target carries the date to show and whether to mark it as today; it is worked out from the
  // clock and the range of the stored ephemeris.
  const TodayJump t = TodayTarget(platform::Today(), program_.ephemeris.range);
  a.date.ShowYear(t.year, Spelling::Signed);
  a.date.ShowMonth(t.month);
  a.view2Cursor.TodayDay = t.day;
  const platform::DateParts today = platform::Today();
  // These texts hold the real date from the clock, whereas the label and month grid below use the
  // target.
  a.date.TodayMonthText = std::to_string(today.month);
  a.date.TodayYearText = std::to_string(today.year);
  lblYear->SetCaption(std::to_string(t.year));
  // The month grid takes the month shown as its picked month, as the month
  // steps and the Long Term toggle do.
  a.view2.PickedMonth = t.month;
  const Cell picked = MonthCell(t.month);
  a.view2.MonthSelectRow = picked.row;
  a.view2.MonthSelectCol = picked.col;
  a.date.TodayShown = t.markToday ? 1 : 0;
  Create_Calendar2();
}

}  // namespace jyx
