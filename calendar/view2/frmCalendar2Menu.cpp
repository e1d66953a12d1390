// View 2's menu bar, window frame and window buttons, and the hover over the
// window's background and title strip.
#include <QCoreApplication>

#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/Store.h"
#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using namespace view2;


// ---- Menu bar ----

platform::PictureBox* frmCalendar2::menuButton(MenuButton b) {
  switch (b) {
    case MenuButton::Back: return CmdBack;
    case MenuButton::Next: return CmdNext;
    case MenuButton::File: return CmdFile;
    case MenuButton::Name: return CmdName;
    case MenuButton::Help: return CmdHelp;
    case MenuButton::Main: return CmdMain;
    case MenuButton::Astro: return CmdAstro;
    case MenuButton::Quit: return CmdQuit;
  }
  // Reached only for a value outside the listed enumerators. It keeps every path returning a
  // control, with Quit as the fallback, as in menuLabel and menuHoverFlag.
  return CmdQuit;
}

platform::Label* frmCalendar2::menuLabel(MenuButton b) {
  switch (b) {
    case MenuButton::Back: return lblCmdBack;
    case MenuButton::Next: return lblCmdNext;
    case MenuButton::File: return lblCmdFile;
    case MenuButton::Name: return lblCmdName;
    case MenuButton::Help: return lblCmdHelp;
    case MenuButton::Main: return lblCmdMain;
    case MenuButton::Astro: return lblCmdAstro;
    case MenuButton::Quit: return lblCmdQuit;
  }
  return lblCmdQuit;
}

// Returns a reference into the shared button state, so callers both test and set the flag through
// it. A value of 1 means the button wears a face that HLoff must take back.
int& frmCalendar2::menuHoverFlag(MenuButton b) {
  View2Buttons& f = app().view2Buttons;
  switch (b) {
    case MenuButton::Back: return f.BackButtonHover;
    case MenuButton::Next: return f.NextButtonHover;
    case MenuButton::File: return f.FileMenuHover;
    case MenuButton::Name: return f.NameMenuHover;
    case MenuButton::Help: return f.HelpMenuHover;
    case MenuButton::Main: return f.MainMenuHover;
    case MenuButton::Astro: return f.AstroButtonHover;
    case MenuButton::Quit: return f.QuitMenuHover;
  }
  return f.QuitMenuHover;
}

// Returns a pointer because Astro has no such flag; callers must test for null before reading or
// writing. The flag tells MenuLabelHover that the button is already lit and needs no repaint.
int* frmCalendar2::menuLitFlag(MenuButton b) {
  View2Buttons& f = app().view2Buttons;
  switch (b) {
    case MenuButton::Back: return &f.BackButtonDown;
    case MenuButton::Next: return &f.NextButtonDown;
    case MenuButton::File: return &f.FileMenuDown;
    case MenuButton::Name: return &f.NameMenuDown;
    case MenuButton::Help: return &f.HelpMenuDown;
    case MenuButton::Main: return &f.MainMenuDown;
    case MenuButton::Astro: return nullptr;
    case MenuButton::Quit: return &f.QuitMenuDown;
  }
  return nullptr;
}

// Repaints only the buttons whose hover flag is 1, so calling it repeatedly costs little. It
// leaves the flags from menuLitFlag alone; a caller that wants the button to light again on the
// next hover must clear those too.
void frmCalendar2::HLoff() {
  for (MenuButton b : kMenuButtons) {
    int& flag = menuHoverFlag(b);
    if (flag != 1) continue;
    flag = 0;
    ButVG1(*menuButton(b), 85, 28);
  }
}

// Sets no flags itself: a button must have its hover flag at 1 before this call, or it is not
// painted.
void frmCalendar2::HLon() {
  for (MenuButton b : kMenuButtons) {
    if (menuHoverFlag(b) != 1) continue;
    ButVG2(app(), *menuButton(b));
  }
}

// Each menu label and its events.
void frmCalendar2::lblCmdBack_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Back, Button); }
// The move handlers drop the mouse button, so a hover is treated the same whether or not a button
// is held down. Press and release pass it on because their actions depend on it.
void frmCalendar2::lblCmdBack_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Back); }
void frmCalendar2::lblCmdBack_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Back, Button); }
void frmCalendar2::lblCmdNext_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Next, Button); }
void frmCalendar2::lblCmdNext_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Next); }
void frmCalendar2::lblCmdNext_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Next, Button); }
void frmCalendar2::lblCmdFile_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::File, Button); }
void frmCalendar2::lblCmdFile_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::File); }
void frmCalendar2::lblCmdFile_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::File, Button); }
void frmCalendar2::lblCmdName_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Name, Button); }
void frmCalendar2::lblCmdName_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Name); }
void frmCalendar2::lblCmdName_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Name, Button); }
void frmCalendar2::lblCmdHelp_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Help, Button); }
void frmCalendar2::lblCmdHelp_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Help); }
void frmCalendar2::lblCmdHelp_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Help, Button); }
void frmCalendar2::lblCmdMain_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Main, Button); }
void frmCalendar2::lblCmdMain_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Main); }
void frmCalendar2::lblCmdMain_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Main, Button); }
void frmCalendar2::lblCmdAstro_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Astro, Button); }
void frmCalendar2::lblCmdAstro_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Astro); }
void frmCalendar2::lblCmdAstro_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Astro, Button); }
void frmCalendar2::lblCmdQuit_MouseDown(int Button, int, float, float) { MenuLabelPress(MenuButton::Quit, Button); }
void frmCalendar2::lblCmdQuit_MouseMove(int, int, float, float) { MenuLabelHover(MenuButton::Quit); }
void frmCalendar2::lblCmdQuit_MouseUp(int Button, int, float, float) { MenuLabelReleased(MenuButton::Quit, Button); }

void frmCalendar2::MenuLabelPress(MenuButton b, int Button) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // Astro takes a press of any mouse button, since its release gives the left button and the
  // others different actions. The remaining menu buttons accept only button 1.
  if (b == MenuButton::Astro) {
    if (a.view.Busy == 1) return;
    pressMenuButton(b);
    return;
  }
  if (a.view.Busy == 1 || Button != 1) return;
  if (b == MenuButton::Back || b == MenuButton::Next) {
    // Refusal is recorded first and withdrawn only after the checks below pass. Either early
    // return therefore leaves the flag at 1, and stepMonthReleased then ignores the matching
    // release.
    f.NavPressRefused = 1;
    if (a.prefs.LongTermView == 1) return;
    const int delta = b == MenuButton::Back ? -1 : 1;
    const int shownMonth = a.date.DisplayedMonth;
    const YearMonth t = StepMonth(a.date.DisplayedYear, shownMonth, delta);
    // The target month is stored even when the range check on the next lines refuses the step. The
    // release does not read it back; it works out the step again.
    a.view2Cursor.NavYear = t.year;
    a.view2Cursor.NavMonth = t.month;
    if (NavigationOutOfRange(program_.ephemeris.range, a.date.DisplayedYear, shownMonth, delta)) return;
    f.NavPressRefused = 0;
  }
  pressMenuButton(b);
}

// The pressed face is one HLoff takes back, like the lit one: a press with
// the pointer resting on the button (no move since the face was last put
// back, so no hover marked it) must not leave it pressed.
void frmCalendar2::pressMenuButton(MenuButton b) {
  menuHoverFlag(b) = 1;
  MenuButtonPressed(*menuButton(b));
}

void frmCalendar2::MenuLabelHover(MenuButton b) {
  AppState& a = app();
  // Moving from File to Help, for example, sets FileMenuDown to 0 here. HelpMenuDown is still 0,
  // so the code goes on: HLoff restores File's face, and lightMenuButton paints Help and sets
  // HelpMenuDown to 1. The next move over Help stops at the test below.
  for (MenuButton other : kMenuButtons)
    if (other != b)
      if (int* lit = menuLitFlag(other)) *lit = 0;
  int* lit = menuLitFlag(b);
  // Mouse moves arrive in a stream, so a button already lit returns here without repainting. Astro
  // has no lit flag and is judged by its hover flag instead.
  if (lit ? *lit == 1 : menuHoverFlag(b) == 1) return;
  HLoff();
  // With LongTermView on, Back and Next do nothing when clicked, so they are not lit. The previous
  // button's highlight is still removed.
  const bool inert = (b == MenuButton::Back || b == MenuButton::Next) && a.prefs.LongTermView == 1;
  if (!inert) lightMenuButton(b);
  MonthSelectOff();
}

// Returns whether the caller may carry on with this window. With no copies there is nothing to
// save and no events are run, so the answer is true at once. Otherwise pending events run after
// the save, and one of them may start closing the window; callers must stop on false.
bool frmCalendar2::SaveCopyStrip() {
  AppState& a = app();
  if (a.view2.CopyCount <= 0) return true;
  platform::SavePicture(PicMultiCal->Image(), platform::DataPath("Multical.bmp").string());
  {
    // The braces end the life of this object before the return, so it covers just the event pump.
    BusyScope busy(a.view);
    platform::DoEvents();
  }
  return !closing;
}

void frmCalendar2::lightMenuButton(MenuButton b) {
  // The flag has to be set before HLon, which paints by flag. The lit flag follows, so that later
  // moves over the button return early in MenuLabelHover.
  menuHoverFlag(b) = 1;
  HLon();
  if (int* lit = menuLitFlag(b)) *lit = 1;
}

void frmCalendar2::MenuLabelReleased(MenuButton b, int Button) {
  AppState& a = app();
  // A window already left (closed for another window, hidden for the export
  // window) takes no command.
  if (!IsOpenCalendarWindow(program_, *this)) return;
  // Each case makes its own checks of Button and Busy, because the commands differ in which mouse
  // buttons they accept and in what they do while the program is busy.
  switch (b) {
    case MenuButton::Back:
    case MenuButton::Next:
      stepMonthReleased(b, Button);
      return;
    case MenuButton::File:
      openFileOutput(Button);
      return;
    case MenuButton::Name:
      leaveForPersonChooser(Button);
      return;
    case MenuButton::Help:
      if (Button != 1 || a.view.Busy != 0) return;
      // False means the window began closing while events ran, so nothing more is painted or
      // opened from it.
      if (!SaveCopyStrip()) return;
      lightMenuButton(b);
      ShowHelpPage(astroView().helpPage);
      return;
    case MenuButton::Main:
      leaveForMainCalendar(Button);
      return;
    case MenuButton::Astro:
      if (a.view.Busy == 1) return;
      // The left button switches the Astro view; a release of any other button applies it again
      // through the second call.
      if (Button == 1)
        SwitchAstroView(AstroSwitchFrom::AstroButton);
      else
        ApplyAstroView(AstroSwitchFrom::AstroButtonAgain);
      return;
    case MenuButton::Quit:
      if (Button != 1) return;
      // Quit lights up before the Busy test, so a click during busy work still shows on the button
      // although the program does not exit.
      lightMenuButton(b);
      if (a.view.Busy == 1) return;
      ExitFromView2();
      return;
  }
}

void frmCalendar2::stepMonthReleased(MenuButton b, int Button) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  // A release acts only after its own press was accepted.
  const bool refused = f.NavPressRefused == 1;
  // Set back to refused on every release, so one accepted press gives at most one step. The old
  // value was copied just above for the test below.
  f.NavPressRefused = 1;
  if (a.view.Busy == 1 || a.prefs.LongTermView == 1 || Button != 1 || refused) return;
  lightMenuButton(b);
  // The step starts from the displayed month, by -1 for Back and +1 for Next, as in
  // MenuLabelPress.
  const YearMonth t = StepMonth(a.date.DisplayedYear, a.date.DisplayedMonth, b == MenuButton::Back ? -1 : 1);
  // The new month goes into the date state, the year caption and PickedMonth, and the day pictures
  // are hidden, before Create_Calendar2 is called at the end. Keep that call last.
  a.date.ShowYear(t.year, Spelling::Signed);
  a.date.ShowMonth(t.month);
  lblYear->SetCaption(std::to_string(t.year));
  a.view2.PickedMonth = t.month;
  HideDayViewPics(PicDayNumber, PicDayLetter, PicMoonphase, BoxesOf(PictureMulti2, 10));
  Create_Calendar2();
}

void frmCalendar2::openFileOutput(int Button) {
  AppState& a = app();
  // The highlight comes before the checks, so a refused click still shows. The lit flag is set
  // only further down, by lightMenuButton, once the command is accepted.
  menuHoverFlag(MenuButton::File) = 1;
  HLon();
  if (Button != 1 || a.view.Busy != 0) return;
  if (!SaveCopyStrip()) return;
  lightMenuButton(MenuButton::File);
  if (!astroView().fileExports) {
    // The refusal has its own text and title; the shared message tables
    // stay as they are for the boxes that read them.
    platform::MsgBox("  To use the File utility, please click on Basic (menu button) to turn off Astro View. ",
                     platform::vbOKOnly, "Attention");
    return;
  }
  program_.windows.openExportView2(program_);
  // This window is hidden rather than closed when the export window opens. The test skips the hide
  // if closing was set by then.
  if (!closing) hide();
}

void frmCalendar2::leaveForPersonChooser(int Button) {
  AppState& a = app();
  if (Button != 1 || a.view.Busy != 0) return;
  if (!SaveCopyStrip()) return;
  lightMenuButton(MenuButton::Name);
  ComputeNatalPositions(a);
  // The 2 here, in ReturnView and in the call to openPersonChooser all stand for this view; change
  // them together.
  a.view.WindowOpenFlags[2] = 1;
  a.view.ReturnView = 2;
  // The position is read while this window is still open, ahead of the saves and of leaveFor.
  a.places.View1Top = TopTwips();
  a.places.View1Left = LeftTwips();
  SaveActiveData(a);
  SavePlanData(a);
  SavePreferences(a);
  a.peopleWindows.AstroDataShown = 0;
  // Busy is set only after the saves, and this method does not clear it. Handlers here that test
  // Busy do nothing from this point on.
  a.view.Busy = 1;
  leaveFor([](Program& p) { p.windows.openPersonChooser(p, 2); });
}

void frmCalendar2::leaveForMainCalendar(int Button) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  if (!SaveCopyStrip()) return;
  // The mouse button is tested after SaveCopyStrip here, so a release of another button saves the
  // copy strip but does not leave the window.
  if (Button != 1) return;
  lightMenuButton(MenuButton::Main);
  // These settings must be in place before SavePreferences below. ExitFromView2 stores the
  // opposite pair, 1 and 2.
  a.prefs.View2Active = 0;
  a.prefs.StartView = 1;
  a.view.ActiveWindow = 1;
  program_.app.places.RestoreWindowPos = 0;
  SavePlanData(a);
  SavePreferences(a);
  a.view.FirstShow = 1;
  a.view.StartupPhase = 2;
  leaveFor([](Program& p) { p.windows.openView1(p); });
}

// Opens the next window first, then closes this one only if it is still the registered View 2
// window, since the open call may already have replaced or closed it. Callers make this their last
// statement.
void frmCalendar2::leaveFor(const std::function<void(Program&)>& open) {
  open(program_);
  if (OpenView2Window(program_) == this) CloseView2(program_);
}

// ---- Window frame and window buttons ----

void frmCalendar2::Form_MouseDown(int, int, float, float) {
  if (app().view.Busy == 1) SetEnabled(false);
}

void frmCalendar2::Form_MouseMove(int Button, int, float, float) {
  AppState& a = app();
  // The callback captures a by reference, which is sound after this handler returns: a names the
  // object that app() returned, not a local.
  if (Button == 1) StartDrag([this, &a] {
      a.places.View1Top = TopTwips();
      a.places.View1Left = LeftTwips();
    });
  a.places.View1Top = TopTwips();
  a.places.View1Left = LeftTwips();
}

void frmCalendar2::Picture1_MouseMove(int Button, int, float, float Y) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  // Hidden ahead of the Busy test, so this list goes away even while the program is busy. The rest
  // of the reset waits until it is not.
  PicImageListShow->hide();
  if (a.view.Busy == 1) return;
  if (a.prefs.NamePictureShown == 1) program_.windows.showNamePicture(program_, true);
  if (a.prefs.NamesListShown == 1) program_.windows.showNamesList(program_, true);
  PicX->hide();
  c.View2HoverRow = c.View2DetailShown = c.View2KeyNavigation = 0;
  c.AstroDayShown = 0;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  a.input.LastKey = 0;
  // The element type is spelled out because the list mixes control classes, from which the loop
  // could not deduce one pointer type. Lists holding only PictureBox pointers need no such help.
  for (QWidget* w : std::initializer_list<QWidget*>{PicAVBak1, PicAVBak2, PicGlyphHide1, PicImageListShow,
                                                    LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1,
                                                    PicYearRange2, PicYearRangeBut, PlanetBox2})
    w->hide();
  a.view2Buttons.YearArrowDown2 = 0;
  if (a.prefs.AstroViewOn == 1) PicWheelOptions->show();
  if (Button == 1) {
    // Unlike Form_MouseMove, dragging by this area records the position for both views and marks
    // View 2's as saved.
    a.places.View2PosSaved = 1;
    StartDrag([this, &a] {
      a.places.View2Top = a.places.View1Top = TopTwips();
      a.places.View2Left = a.places.View1Left = LeftTwips();
    });
  }
  View2Buttons& f = a.view2Buttons;
  // These flags must be cleared along with the HLoff below. A flag left at 1 would make
  // MenuLabelHover return early, and the button would stay dark when the pointer came back to it.
  for (int* flag : {&f.BackButtonDown, &f.NextButtonDown, &f.FileMenuDown, &f.NameMenuDown, &f.HelpMenuDown,
                    &f.MainMenuDown, &f.QuitMenuDown})
    *flag = 0;
  HLoff();
  c.LastDetailRow = 0;
  a.tips.TipArea = 0;
  a.tips.TipPending = 0;
  PicToolTip->hide();
  for (platform::PictureBox* p : {PicMenu, PicMenuDate, PicMonthSelect, PicYearSelect}) p->show();
  // The flag limits the repaint to the first move after the pointer leaves the year label.
  if (f.YearLabelHover == 1) {
    f.YearLabelHover = 0;
    paintPicYear(RGB(195, 225, 250));
  }
  PicExtras->show();
  PicWheelOptions->setVisible(a.prefs.AstroViewOn == 1);
  RestoreDateCaption();
  PicAvData->hide();
  f.View2ButtonHover = 0;
  Pic2ButtonsOff();
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
  ClearRecentNameData();
  for (platform::PictureBox* p : {PlanetPics, PicDayColorMeaning, PicMixedRate, PlanetBox2, PicText, PicXtraItems})
    p->hide();
  HideAspectBoxes();
  c.LastDetailRow = 0;
  if (a.prefs.AstroViewOn == 1) PicWheelAV1->Cls();
  yearArrowsNormal();
  MonthSelectOff();
  // The window buttons show only while the pointer is in the top strip: a Y of 22 shows them, 23
  // hides them.
  PicFormControl->setVisible(Y < 23);
}

// A smaller reset than Picture1's: it closes the hover boxes and clears the hover state but leaves
// the menu flags alone. It has no Busy test, so it also runs during busy work.
void frmCalendar2::Picture2_MouseMove(int, int, float, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  for (QWidget* w : std::initializer_list<QWidget*>{PicImageListShow, LstEditRecentNames, LstNamesDB, PicMisc,
                                                    PicAVBak2, PicRecentNames1, PicText, PlanetBox2})
    w->hide();
  ClearRecentNameData();
  for (platform::PictureBox* p : {PicXtraItems, SymbolPic3, PicAvData, PicDayColorMeaning}) p->hide();
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  c.LastDetailRow = 0;
  c.AstroDayShown = 0;
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
  RestoreDateCaption();
  HideButtons();
}

void frmCalendar2::Picture4_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  View2Cursor& c = a.view2Cursor;
  ClearRecentNameData();
  for (QWidget* w : std::initializer_list<QWidget*>{LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1,
                                                    PlanetBox2})
    w->hide();
  // The text is wiped as well as hidden, so old text does not remain in the box for its next
  // showing.
  PicText->Cls();
  for (platform::PictureBox* p : {PicText, SymbolPic3, PicAvData}) p->hide();
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
}

void frmCalendar2::Picture6_MouseMove(int, int, float, float) {
  ClearRecentNameData();
  PlanetBox2->hide();
  PicText->hide();
}

void frmCalendar2::paintFormControlBut(int k, platform::Color c) {
  platform::PictureBox& b = PicFormControlBut(k);
  b.SetBackColor(c);
  // Button 1 gets a short bar for minimise; any other index gets the multiplication sign, code D7
  // in Latin-1, as the close cross. PicFormControlBut_MouseUp divides the indexes the same way.
  if (k == 1) {
    b.SetDrawWidth(2);
    b.Line(4, 12, 12, 12, RGB(0, 0, 0));
  } else {
    platform::FontSpec f = Arial(16, false);
    PrintAt(b, 3, -3, "\xD7", f, RGB(0, 0, 0));
  }
  // Puts back the width that the bar raised to 2, so both buttons get the same thin frame.
  b.SetDrawWidth(1);
  Frame(b, 0, 0, 16, 16);
}

void frmCalendar2::PicFormControl_MouseMove(int, int, float, float) {
  // The pointer is on the strip beside the buttons, so both return to their neutral grey.
  paintFormControlBut(1, RGB(235, 235, 235));
  paintFormControlBut(2, RGB(235, 235, 235));
}

void frmCalendar2::PicFormControlBut_MouseDown(int Index, int Button, int, float, float) {
  View2Buttons& f = app().view2Buttons;
  f.ButtonIndex = Index;
  f.LastMouseButton = Button;
  // While this is 1, PicFormControlBut_MouseMove returns at once, which keeps the pressed colour
  // until the release.
  f.FormControlDown = 1;
  paintFormControlBut(Index, RGB(90, 250, 200));
}

void frmCalendar2::PicFormControlBut_MouseMove(int Index, int Button, int, float, float) {
  View2Buttons& f = app().view2Buttons;
  if (f.FormControlDown == 1) return;
  f.ButtonIndex = Index;
  f.LastMouseButton = Button;
  paintFormControlBut(Index, RGB(215, 200, 240));
  // The other button is made neutral, so a quick move from one to the other leaves no highlight
  // behind: index 1 resets 2, and 2 resets 1.
  paintFormControlBut(Index == 1 ? 2 : 1, RGB(235, 235, 235));
}

void frmCalendar2::PicFormControlBut_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  f.ButtonIndex = Index;
  f.LastMouseButton = Button;
  f.FormControlDown = 0;
  PicFormControl->hide();
  if (Index == 1) {
    SetWindowState(platform::WindowState::Minimized);
    // The two companion windows are hidden along with the minimised one. Their preference flags
    // stay as they are, so the next move over Picture1 shows them again when not busy.
    program_.windows.showNamePicture(program_, false);
    program_.windows.showNamesList(program_, false);
  } else {
    ExitFromView2();
  }
}

void frmCalendar2::ExitFromView2() {
  AppState& a = app();
  // Shared by the Quit menu button and the close cross. The preferences naming View 2 as the
  // active and starting view must be set before ExitProgram is called.
  a.prefs.View2Active = 1;
  a.prefs.StartView = 2;
  ExitProgram(a);
}

}  // namespace jyx
