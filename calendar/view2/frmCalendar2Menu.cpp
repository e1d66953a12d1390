// View 2's menu bar, window frame, window buttons and hover housekeeping,
// and the wiring of every control's events to its handler.
#include <QCoreApplication>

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

void ComputeCurrentNatalPositions(AppState& app);

// ---- Event wiring ----

void frmCalendar2::wireEvents() {
  using namespace std::placeholders;
  auto bind3 = [this](auto member) {
    return [this, member](int b, int s, float x, float y) { (this->*member)(b, s, x, y); };
  };
  MouseDown = bind3(&frmCalendar2::Form_MouseDown);
  MouseMove = bind3(&frmCalendar2::Form_MouseMove);
  KeyDown = [this](int& k, int s) { Form_KeyDown(k, s); };
  Picture1->MouseMove = bind3(&frmCalendar2::Picture1_MouseMove);
  Picture1->MouseDown = bind3(&frmCalendar2::Form_MouseDown);
  Picture2->MouseMove = bind3(&frmCalendar2::Picture2_MouseMove);
  Picture4->MouseMove = bind3(&frmCalendar2::Picture4_MouseMove);
  Picture6->MouseMove = bind3(&frmCalendar2::Picture6_MouseMove);
  PicFormControl->MouseMove = bind3(&frmCalendar2::PicFormControl_MouseMove);
  PicFormControlBut.MouseDown = [this](int i, int b, int s, float x, float y) { PicFormControlBut_MouseDown(i, b, s, x, y); };
  PicFormControlBut.MouseMove = [this](int i, int b, int s, float x, float y) { PicFormControlBut_MouseMove(i, b, s, x, y); };
  PicFormControlBut.MouseUp = [this](int i, int b, int s, float x, float y) { PicFormControlBut_MouseUp(i, b, s, x, y); };

  const MenuButton buttons[] = {MenuButton::Back, MenuButton::Next, MenuButton::File,  MenuButton::Name,
                                MenuButton::Help, MenuButton::Main, MenuButton::Astro, MenuButton::Quit};
  for (MenuButton mb : buttons) {
    platform::Label* l = menuLabel(mb);
    l->MouseDown = [this, mb](int b, int s, float x, float y) { MenuLabel_MouseDown(mb, b, s, x, y); };
    l->MouseMove = [this, mb](int b, int s, float x, float y) { MenuLabel_MouseMove(mb, b, s, x, y); };
    l->MouseUp = [this, mb](int b, int s, float x, float y) { MenuLabel_MouseUp(mb, b, s, x, y); };
  }

  lblYear->MouseDown = bind3(&frmCalendar2::lblYear_MouseDown);
  lblYear->MouseMove = bind3(&frmCalendar2::lblYear_MouseMove);
  lblYear->MouseUp = bind3(&frmCalendar2::lblYear_MouseUp);
  PicYear->MouseMove = [this](int, int, float, float) { MonthSelectOff(); };
  PicCalendar->MouseDown = bind3(&frmCalendar2::PicCalendar_MouseDown);
  PicCalendar->MouseMove = bind3(&frmCalendar2::PicCalendar_MouseMove);
  PicCalendar->MouseUp = bind3(&frmCalendar2::PicCalendar_MouseUp);
  PicMonthSelect->MouseDown = bind3(&frmCalendar2::PicMonthSelect_MouseDown);
  PicMonthSelect->MouseMove = bind3(&frmCalendar2::PicMonthSelect_MouseMove);
  PicMonthSelect->MouseUp = bind3(&frmCalendar2::PicMonthSelect_MouseUp);
  for (bool next : {false, true}) {
    platform::PictureBox* arrow = next ? PicYearNext : PicYearBack;
    arrow->MouseDown = [this, next](int b, int s, float x, float y) { PicYearArrow_MouseDown(next, b, s, x, y); };
    arrow->MouseMove = [this, next](int b, int s, float x, float y) { PicYearArrow_MouseMove(next, b, s, x, y); };
    arrow->MouseUp = [this, next](int b, int s, float x, float y) { PicYearArrow_MouseUp(next, b, s, x, y); };
  }
  PicYearRange2->MouseMove = bind3(&frmCalendar2::PicYearRange2_MouseMove);
  PicYearRangeBut->MouseDown = bind3(&frmCalendar2::PicYearRangeBut_MouseDown);
  PicYearRangeBut->MouseUp = bind3(&frmCalendar2::PicYearRangeBut_MouseUp);

  for (int k = 1; k <= 9; ++k) {
    platform::PictureBox* b = optionButton(k);
    b->MouseDown = [this, k](int bt, int s, float x, float y) { Option_MouseDown(k, bt, s, x, y); };
    b->MouseMove = [this, k](int bt, int s, float x, float y) { Option_MouseMove(k, bt, s, x, y); };
    b->MouseUp = [this, k](int bt, int s, float x, float y) { Option_MouseUp(k, bt, s, x, y); };
  }
  ImgMiniWheel->MouseUp = bind3(&frmCalendar2::ImgMiniWheel_MouseUp);
  ImgMiniWheel->MouseMove = [this](int, int, float, float) {
    AppState& a = app();
    PlanetPics->hide();
    if (a.view.Busy == 1) return;
    ImgMiniWheel->SetToolTipText(a.prefs.AstroViewOn == 0 ? "  Click for Basic Items Astro View  "
                                                          : "  Click for Basic Items View  ");
    for (QWidget* w : std::initializer_list<QWidget*>{LstNamesDB, LstEditRecentNames, PicRecentNames1,
                                                      PicGlyphHide1, PicAVBak2})
      w->hide();
    HideButtons();
    HideAspectBoxes();
    PicXtraItems->hide();
    ClearRecentNameData();
    for (platform::PictureBox* p : {PicRecentNames1, PlanetBox2, SymbolPic3, PlanetPics, PicText,
                                    PicDayColorMeaning, PicAvData})
      p->hide();
    a.view2Cursor.LastDetailRow = 0;
  };
  PicWheelAV1->MouseMove = [this](int, int, float, float) {
    AppState& a = app();
    PicWheelAV1->SetToolTipText("  Click for Full Screen Chartwheel  (Not Available) ");
    LstNamesDB->hide();
    LstEditRecentNames->hide();
    PicRecentNames1->hide();
    PicWheelOptions->hide();
    ClearRecentNameData();
    HideButtons();
    HideAspectBoxes();
    HidePlanetInfo();
    PicAvData->hide();
    RestoreDateCaption(true);
    a.view2Cursor.LastDetailRow = 0;
    a.view2Cursor.View2DetailShown = 0;
  };

  lblName->MouseMove = bind3(&frmCalendar2::lblName_MouseMove);
  lblName->MouseUp = bind3(&frmCalendar2::lblName_MouseUp);
  PicRecentNames1->MouseMove = bind3(&frmCalendar2::PicRecentNames1_MouseMove);
  PicRecentNames1->MouseDown = bind3(&frmCalendar2::PicRecentNames1_MouseDown);
  PicRecentNames1->MouseUp = bind3(&frmCalendar2::PicRecentNames1_MouseUp);
  LstNamesDB->MouseMove = bind3(&frmCalendar2::LstNamesDB_MouseMove);
  LstNamesDB->MouseUp = bind3(&frmCalendar2::LstNamesDB_MouseUp);
  LstEditRecentNames->MouseDown = bind3(&frmCalendar2::LstEditRecentNames_MouseDown);
  LstEditRecentNames->MouseMove = bind3(&frmCalendar2::LstEditRecentNames_MouseMove);
  LstEditRecentNames->MouseUp = bind3(&frmCalendar2::LstEditRecentNames_MouseUp);
  LstEditRecentNames->KeyDown = [this](int& k, int s) { LstEditRecentNames_KeyDown(k, s); };
  PicImageListShow->MouseUp = bind3(&frmCalendar2::PicImageListShow_MouseUp);

  lblMultiCategory.MouseMove = [this](int i, int b, int s, float x, float y) { lblMultiCategory_MouseMove(i, b, s, x, y); };
  PictureMulti.MouseMove = [this](int i, int b, int s, float x, float y) { lblMultiCategory_MouseMove(i, b, s, x, y); };
  PicVerticalPlanets->MouseMove = bind3(&frmCalendar2::PicVerticalPlanets_MouseMove);
  PicCalEnd->MouseMove = bind3(&frmCalendar2::PicCalEnd_MouseMove);
  PicCalEnd2->MouseMove = bind3(&frmCalendar2::PicCalEnd_MouseMove);
  PicMoonHead->MouseMove = bind3(&frmCalendar2::PicMoonHead_MouseMove);
  PicCategoryHead->MouseMove = bind3(&frmCalendar2::PicCategoryHead_MouseMove);
  lblMultiCategoryHead->MouseMove = bind3(&frmCalendar2::PicCategoryHead_MouseMove);
  PicCalMonth2->MouseMove = bind3(&frmCalendar2::PicCalMonth2_MouseMove);
  CalMonth2->MouseMove = bind3(&frmCalendar2::PicCalMonth2_MouseMove);
  PicMultiCal->MouseMove = bind3(&frmCalendar2::PicMultiCal_MouseMove);
  PicAvData->MouseMove = bind3(&frmCalendar2::PicAvData_MouseMove);
  PicAVBak1->MouseMove = [this](int, int, float, float) { PicAVBak1->hide(); };

  PictureMulti2.MouseMove = [this](int i, int b, int s, float x, float y) { PictureMulti2_MouseMove(i, b, s, x, y); };
  PictureMulti2.MouseDown = [this](int i, int b, int s, float x, float y) { PictureMulti2_MouseDown(i, b, s, x, y); };
  PictureMulti2.KeyDown = [this](int i, int& k, int s) { PictureMulti2_KeyDown(i, k, s); };
  PictureMulti3.MouseMove = [this](int i, int b, int s, float x, float y) { PictureMulti3_MouseMove(i, b, s, x, y); };
  PictureMulti3.MouseDown = [this](int i, int b, int s, float x, float y) { PictureMulti3_MouseDown(i, b, s, x, y); };
  PictureMulti3.KeyDown = [this](int i, int& k, int s) { PictureMulti3_KeyDown(i, k, s); };
  PicDayLetter->MouseMove = bind3(&frmCalendar2::PicDayLetter_MouseMove);
  PicDayLetter->KeyDown = [this](int& k, int s) { PicDayLetter_KeyDown(k, s); };
  PicDayNumber->MouseMove = bind3(&frmCalendar2::PicDayNumber_MouseMove);
  PicMoonphase->MouseMove = bind3(&frmCalendar2::PicMoonphase_MouseMove);
  PicLThead->MouseMove = bind3(&frmCalendar2::PicLThead_MouseMove);
  PicDayNumber->KeyDown = [this](int& k, int s) { PicDayNumber_KeyDown(k, s); };
  PicMoonphase->KeyDown = [this](int& k, int s) { PicMoonphase_KeyDown(k, s); };
  PicDayLetter->MouseDown = bind3(&frmCalendar2::PicDayLetter_MouseDown);
  PicMoonphase->MouseDown = bind3(&frmCalendar2::PicMoonphase_MouseDown);
  PicLTTmonth.MouseMove = [this](int i, int b, int s, float x, float y) { PicLTTmonth_MouseMove(i, b, s, x, y); };
  PicLTPmonth.MouseMove = [this](int i, int b, int s, float x, float y) { PicLTPmonth_MouseMove(i, b, s, x, y); };
  PicLTTmonth.MouseDown = [this](int i, int b, int s, float x, float y) { PicLTTmonth_MouseDown(i, b, s, x, y); };
  PicLTPmonth.MouseDown = [this](int i, int b, int s, float x, float y) { PicLTPmonth_MouseDown(i, b, s, x, y); };
  PicLTPmonth.MouseUp = [this](int i, int b, int s, float x, float y) { PicLTPmonth_MouseUp(i, b, s, x, y); };
  PictureMulti3.MouseUp = [this](int i, int b, int s, float x, float y) { PictureMulti3_MouseUp(i, b, s, x, y); };
}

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

void frmCalendar2::HLoff() {
  static constexpr MenuButton order[] = {MenuButton::Back, MenuButton::Next, MenuButton::File,  MenuButton::Name,
                                         MenuButton::Help, MenuButton::Main, MenuButton::Astro, MenuButton::Quit};
  for (MenuButton b : order) {
    int& flag = menuHoverFlag(b);
    if (flag != 1) continue;
    flag = 0;
    app().paint.PaintTarget = menuButton(b);
    ButVG1(app(), 85, 28);
  }
}

void frmCalendar2::HLon() {
  static constexpr MenuButton order[] = {MenuButton::Back, MenuButton::Next, MenuButton::File,  MenuButton::Name,
                                         MenuButton::Help, MenuButton::Main, MenuButton::Astro, MenuButton::Quit};
  for (MenuButton b : order) {
    if (menuHoverFlag(b) != 1) continue;
    app().paint.PaintTarget = menuButton(b);
    ButVG2(app());
  }
}

void frmCalendar2::MenuLabel_MouseDown(MenuButton b, int Button, int, float, float) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  if (b == MenuButton::Astro) {
    if (a.view.Busy == 1) return;
    MenuButtonPressed(*CmdAstro);
    return;
  }
  if (a.view.Busy == 1 || Button != 1) return;
  if (b == MenuButton::Back || b == MenuButton::Next) {
    f.NavPressRefused = 1;
    if (a.prefs.LongTermView == 1) return;
    const int delta = b == MenuButton::Back ? -1 : 1;
    const int shownMonth = platform::ValInt(a.date.DisplayedMonthText);
    const YearMonth t = StepMonth(a.date.DisplayedYear, shownMonth, delta);
    a.view2Cursor.NavYear = t.year;
    a.view2Cursor.NavMonth = t.month;
    if (NavigationOutOfRange(program_.ephemeris.range, a.date.DisplayedYear, shownMonth, delta)) return;
    f.NavPressRefused = 0;
  }
  MenuButtonPressed(*menuButton(b));
}

void frmCalendar2::MenuLabel_MouseMove(MenuButton b, int, int, float, float) {
  AppState& a = app();
  static constexpr MenuButton all[] = {MenuButton::Back, MenuButton::Next, MenuButton::File,  MenuButton::Name,
                                       MenuButton::Help, MenuButton::Main, MenuButton::Astro, MenuButton::Quit};
  for (MenuButton other : all)
    if (other != b)
      if (int* lit = menuLitFlag(other)) *lit = 0;
  int* lit = menuLitFlag(b);
  if (lit ? *lit == 1 : menuHoverFlag(b) == 1) return;
  HLoff();
  const bool inert = (b == MenuButton::Back || b == MenuButton::Next) && a.prefs.LongTermView == 1;
  if (!inert) {
    menuHoverFlag(b) = 1;
    HLon();
    if (lit) *lit = 1;
  }
  MonthSelectOff();
}

void frmCalendar2::SaveCopyStrip() {
  AppState& a = app();
  if (a.view2.CopyCount <= 0) return;
  platform::SavePicture(PicMultiCal->Image(), platform::DataPath("Multical.bmp").string());
  platform::DoEvents();
}

void frmCalendar2::MenuLabel_MouseUp(MenuButton b, int Button, int, float, float) {
  AppState& a = app();
  View2Buttons& f = a.view2Buttons;
  auto lightUp = [&] {
    menuHoverFlag(b) = 1;
    HLon();
    if (int* lit = menuLitFlag(b)) *lit = 1;
  };
  switch (b) {
    case MenuButton::Back:
    case MenuButton::Next: {
      // A release acts only after its own press was accepted.
      const bool refused = f.NavPressRefused == 1;
      f.NavPressRefused = 1;
      if (a.view.Busy == 1 || a.prefs.LongTermView == 1 || Button != 1 || refused) return;
      lightUp();
      const YearMonth t = StepMonth(a.date.DisplayedYear, a.date.DisplayedMonth, b == MenuButton::Back ? -1 : 1);
      a.date.DisplayedYear = t.year;
      a.date.DisplayedMonth = t.month;
      a.date.DisplayedMonthText = SignedText(t.month);
      a.date.DisplayedYearText = SignedText(t.year);
      lblYear->SetCaption(std::to_string(t.year));
      a.view2.PickedMonth = t.month;
      HideDayViewPics(PicDayNumber, PicDayLetter, PicMoonphase, BoxesOf(PictureMulti2, 10));
      a.view.Busy = 1;
      Create_Calendar2();
      return;
    }
    case MenuButton::File: {
      menuHoverFlag(b) = 1;
      HLon();
      if (Button != 1 || a.view.Busy != 0) return;
      SaveCopyStrip();
      lightUp();
      if (a.prefs.AstroViewOn == 1) {
        // The refusal has its own text and title; the shared message tables
        // stay as they are for the boxes that read them.
        platform::MsgBox("  To use the File utility, please click on Basic (menu button) to turn off Astro View. ",
                         platform::vbOKOnly, "Attention");
        return;
      }
      program_.windows.openExportView2(program_);
      hide();
      return;
    }
    case MenuButton::Name: {
      if (Button != 1 || a.view.Busy != 0) return;
      SaveCopyStrip();
      lightUp();
      ComputeCurrentNatalPositions(a);
      a.view.WindowOpenFlags[2] = 1;
      a.view.ReturnView = 2;
      a.places.View1Top = TopTwips();
      a.places.View1Left = LeftTwips();
      SaveActiveData(a);
      SavePlanData(a);
      SavePreferences(a);
      a.peopleWindows.AstroDataShown = 0;
      a.view.Busy = 1;
      program_.windows.openPersonChooser(program_, 2);
      CloseView2(program_);
      return;
    }
    case MenuButton::Help: {
      if (Button != 1 || a.view.Busy != 0) return;
      SaveCopyStrip();
      lightUp();
      ShowHelpPage(a.prefs.AstroViewOn == 1 ? "Basic-Items-Astro-View.htm" : "Basic-Items-View.htm");
      return;
    }
    case MenuButton::Main: {
      if (a.view.Busy == 1) return;
      SaveCopyStrip();
      if (Button != 1) return;
      lightUp();
      a.prefs.View2Active = 0;
      a.prefs.StartView = 1;
      a.view.ActiveWindow = 1;
      program_.app.places.RestoreWindowPos = 0;
      SavePlanData(a);
      SavePreferences(a);
      a.view.FirstShow = 1;
      a.view.StartupPhase = 2;
      program_.windows.openView1(program_);
      CloseView2(program_);
      return;
    }
    case MenuButton::Astro: {
      if (a.view.Busy == 1) return;
      if (Button == 1)
        SwitchAstroView(AstroSwitchFrom::AstroButton);
      else
        ReapplyAstroView();
      return;
    }
    case MenuButton::Quit: {
      if (Button != 1) return;
      lightUp();
      if (a.view.Busy == 1) return;
      ExitFromView2();
    }
  }
}

// ---- Window frame and window buttons ----

void frmCalendar2::Form_MouseDown(int, int, float, float) {
  if (app().view.Busy == 1) SetEnabled(false);
}

void frmCalendar2::Form_MouseMove(int Button, int, float, float) {
  AppState& a = app();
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
  for (QWidget* w : std::initializer_list<QWidget*>{PicAVBak1, PicAVBak2, PicGlyphHide1, PicImageListShow,
                                                    LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1,
                                                    PicYearRange2, PicYearRangeBut, PlanetBox2})
    w->hide();
  a.view2Buttons.YearArrowDown2 = 0;
  if (a.prefs.AstroViewOn == 1) PicWheelOptions->show();
  if (Button == 1) {
    a.places.View2PosSaved = 1;
    StartDrag([this, &a] {
      a.places.View2Top = a.places.View1Top = TopTwips();
      a.places.View2Left = a.places.View1Left = LeftTwips();
    });
  }
  View2Buttons& f = a.view2Buttons;
  for (int* flag : {&f.BackButtonDown, &f.NextButtonDown, &f.FileMenuDown, &f.NameMenuDown, &f.HelpMenuDown,
                    &f.MainMenuDown, &f.QuitMenuDown})
    *flag = 0;
  HLoff();
  c.LastDetailRow = 0;
  a.tips.TipArea = 0;
  a.tips.TipPending = 0;
  PicToolTip->hide();
  for (platform::PictureBox* p : {PicMenu, PicMenuDate, PicMonthSelect, PicYearSelect}) p->show();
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
  PicFormControl->setVisible(Y < 23);
}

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
  if (k == 1) {
    b.SetDrawWidth(2);
    b.Line(4, 12, 12, 12, RGB(0, 0, 0));
  } else {
    platform::FontSpec f = Arial(16, false);
    PrintAt(b, 3, -3, "\xD7", f, RGB(0, 0, 0));
  }
  b.SetDrawWidth(1);
  Frame(b, 0, 0, 16, 16);
}

void frmCalendar2::PicFormControl_MouseMove(int, int, float, float) {
  paintFormControlBut(1, RGB(235, 235, 235));
  paintFormControlBut(2, RGB(235, 235, 235));
}

void frmCalendar2::PicFormControlBut_MouseDown(int Index, int Button, int, float, float) {
  View2Buttons& f = app().view2Buttons;
  f.ButtonIndex = Index;
  f.LastMouseButton = Button;
  f.FormControlDown = 1;
  paintFormControlBut(Index, RGB(90, 250, 200));
}

void frmCalendar2::PicFormControlBut_MouseMove(int Index, int Button, int, float, float) {
  View2Buttons& f = app().view2Buttons;
  if (f.FormControlDown == 1) return;
  f.ButtonIndex = Index;
  f.LastMouseButton = Button;
  paintFormControlBut(Index, RGB(215, 200, 240));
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
    program_.windows.showNamePicture(program_, false);
    program_.windows.showNamesList(program_, false);
  } else {
    ExitFromView2();
  }
}

void frmCalendar2::ExitFromView2() {
  AppState& a = app();
  a.prefs.View2Active = 1;
  a.prefs.StartView = 2;
  ExitProgram(a);
}

// ---- Hover housekeeping ----

void frmCalendar2::closePersonLists() {
  View2Cursor& c = app().view2Cursor;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1})
    w->hide();
}

void frmCalendar2::lblMultiCategory_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  // Only the ten category rows have a panel.
  if (Index < 1 || Index > 10) return;
  closePersonLists();
  for (platform::PictureBox* p : {PicAVBak1, PicAVBak2, PicWheelOptions}) p->hide();
  a.view2Buttons.ButtonIndex = Index;
  c.View2HoverRow = Index;
  if (c.AstroDayShown == 1) {
    c.AstroDayShown = 0;
    c.LastDetailRow = 0;
  }
  if (Index == c.LastDetailRow) return;
  RestoreDateCaption();
  c.LastDetailRow = Index;
  a.date.SelectedCategory = Index;
  HideButtons();
  ClearRecentNameData();
  HideAspectBoxes();
  c.View2KeyNavigation = 0;
  c.View2DetailShown = 0;
  fillCategoryPanel(Index);
  if (a.prefs.AstroViewOn == 1) ImgSymbol->show();
  lblMultiCategory(Index).SetToolTipText("  " + a.words.ChartWords[1] + " " + a.words.PlanetNames[Index] + " " +
                                         a.words.ChartWords[2] + "  ");
  RequestTip(a, View2TipWindows(), 2, "AW-lblMultiCategory", 31, 0);
}

void frmCalendar2::PicVerticalPlanets_MouseMove(int, int, float, float Y) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  for (QWidget* w : std::initializer_list<QWidget*>{LstNamesDB, LstEditRecentNames, PicRecentNames1, PicAVBak1,
                                                    PicAVBak2, PicWheelOptions, PicGlyphHide1, PicAvData})
    w->hide();
  RestoreDateCaption();
  for (int k = 1; k <= 10; ++k)
    if (20 * k - 20 < Y && Y < 20 * k) a.date.SelectedCategory = k;
  const int k = a.date.SelectedCategory;
  // A category outside the ten rows never reaches the panel routines.
  if (k < 1 || k > 10 || k == c.LastDetailRow) return;
  c.LastDetailRow = k;
  HideButtons();
  HideAspectBoxes();
  ClearRecentNameData();
  if (a.prefs.AstroViewOn == 1) PicWheelAV1->Cls();
  DrawWheelNatalSpoke(a, wheelBox_, a.engine.NatalPositions);
  fillCategoryPanel(k);
  PicVerticalPlanets->SetToolTipText("  " + a.words.ChartWords[1] + " " + a.words.PlanetNames[k] + "  ");
}

void frmCalendar2::PicCalEnd_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  HideButtons();
  HideAspectBoxes();
  ClearRecentNameData();
  HidePlanetInfo();
  RestoreDateCaption();
  a.view2Cursor.LastDetailRow = 0;
  for (platform::PictureBox* p : {PicAvData, PicWheelOptions, PicAVBak1, PicAVBak2}) p->hide();
  a.view2Cursor.View2KeyNavigation = 0;
}

void frmCalendar2::PicMoonHead_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  closePersonLists();
  HideButtons();
  HideAspectBoxes();
  ClearRecentNameData();
  HidePlanetInfo();
  RestoreDateCaption(true);
  a.view2Cursor.LastDetailRow = 0;
  PicGlyphHide1->hide();
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
}

void frmCalendar2::PicCategoryHead_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  closePersonLists();
  HideButtons();
  HideAspectBoxes();
  ClearRecentNameData();
  HidePlanetInfo();
  a.view2Cursor.LastDetailRow = 0;
  a.tips.HoverArea = 0;
  PicGlyphHide1->hide();
  PicAvData->hide();
  a.view2Cursor.View2HoverRow = 0;
}

void frmCalendar2::PicCalMonth2_MouseMove(int, int, float, float) {
  LstNamesDB->hide();
  LstEditRecentNames->hide();
  PicRecentNames1->hide();
  HideButtons();
  ClearRecentNameData();
  RestoreDateCaption();
  PicXtraItems->hide();
  PicAvData->hide();
}

void frmCalendar2::PicMultiCal_MouseMove(int, int, float, float) { PicMultiCal->hide(); }
void frmCalendar2::PicAvData_MouseMove(int, int, float, float) { PicAvData->hide(); }

}  // namespace jyx
