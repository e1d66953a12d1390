// Create_Calendar1: the one rebuild of view 1 (grid, day pass, long-term
// bars, today's frame, the size's layout and the reveal), and CalSetup, the
// month grid.
#include <cmath>

#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/startup/IntroProgress.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/ProgramPointer.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/ItemLists.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"

#include "calendar/paintkit/CurrentNatal.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::Grey;
using platform::LineMode;
using platform::RGB;

void frmCalendarSmall::Create_Calendar1(View1Rebuild redo) {
  // A build asked for while one runs (from an event let through during it)
  // returns at once.
  if (building_) return;
  building_ = true;
  const double started = platform::Clock();
  {
    // Busy from the request to the build's finish.
    BusyScope busy(app().view);
    SetProgramPointer();
    BuildStart(redo);
    BuildMonth();
    BuildDayBoxes(redo);
    BuildTodayFrame();
    BuildPanels(redo);
  }
  BuildFinish();
  lastBuildSeconds = platform::Clock() - started;
  building_ = false;
  TellIfPacksCannotRun(program_.packProblemsTold, program_.ephemeris);
  TellIfBirthDataUnusable(app());
}

// The open overview drawn, the window's place recorded, the window taking
// no input while it is built.
void frmCalendarSmall::BuildStart(View1Rebuild& redo) {
  AppState& a = app();
  View1Mode& m = a.view1;
  // After the person chooser the bars belong to the chosen person.
  if (redo.afterChooser) {
    m.LongTermRedraw = 1;
    redo.keepLongTermBars = false;
  }
  if (m.QuadViewOn == 1) {
    PicQuadDate->Move(124, a.prefs.ViewMode > 0 ? 459 : 369, 207, 22);
    PaintMenuFace(CmdQuad, lblCmdQuad, 3, 0, 1);
    DrawCalQuad();
  }
  if (m.YearViewOn == 1) {
    PaintMenuFace(CmdYear, lblCmdYear, 3, 0, 1);
    DrawCalYear();
  }
  // The open overview's button keeps its pressed face; the shared pressed
  // flag the painting set does not stay behind to block other faces.
  if (m.QuadViewOn == 1 || m.YearViewOn == 1) a.buttons.ButtonPressed = 0;
  // A restore asked for (the person chooser closing) puts view 1 at the
  // kept place, which a drag of the chooser has moved along, before that
  // place is recorded again; a re-layout of this build keeps it.
  if (a.places.RestoreWindowPos == 1) {
    a.places.RestoreWindowPos = 0;
    MoveTwips(a.places.View1Left, a.places.View1Top, WidthTwips(), HeightTwips());
    if (redo.layOutForSize) keepLoadPlace_ = true;
  }
  a.places.View1Top = TopTwips();
  a.places.View1Left = LeftTwips();
  if (a.prefs.ViewMode > 0 && !redo.keepLongTermBars) PicLTBak->SetVisible(false);
  SetEnabled(false);
  Picture1->SetEnabled(false);
  if (m.QuadViewOn == 1) PicQuadDate->SetEnabled(false);
  if (a.view.FirstShow == 1) {
    if (redo.afterChooser) Picture1->SetVisible(false);
    if (a.prefs.ViewMode == 0)
      for (PB* b : {PicCalBak, PicCalCenter, PicCal1}) b->SetVisible(false);
  }
  lblName->SetCaption(a.people.CurrentPerson.Name);
  lblCalMonth->SetVisible(false);
  IntroProgressStep(program_);
}

// The displayed month's grid and captions, for the month and year the caller
// set.
void frmCalendarSmall::BuildMonth() {
  AppState& a = app();
  const View1Mode& m = a.view1;
  CalSetup();
  if (m.QuadViewOn != 1 && m.YearViewOn != 1) SetMonthCaption();
  const std::string year = std::to_string(a.date.DisplayedYear);
  lblYearSelect->SetCaption(year);
  if (a.prefs.ViewMode > 0) lblLTYear->SetCaption(year);
  IntroProgressStep(program_);
}

// The day pass over the day boxes, and the background anew after a person
// was picked from a list.
void frmCalendarSmall::BuildDayBoxes(const View1Rebuild& redo) {
  AppState& a = app();
  a.engine.RatingCategory = a.items.CurrentCategory;
  DrawDayBoxesCal1(passContext_, BoxesOf(PicDayBox, 31));
  IntroProgressStep(program_);
  if (redo.nextBackground) {
    ChangeBkgd(a, *Picture1, program_.pictures.TexturePictures);
    DrawBkgd(a, *Picture1, nullptr, nullptr, program_.pictures.TexturePictures);
  }
}

// Today's frame: the shown month must be today's and the day exist in it.
void frmCalendarSmall::BuildTodayFrame() {
  AppState& a = app();
  View1Mode& m = a.view1;
  const platform::DateParts today = platform::Today();
  const int frameDay = view1::TodayFrameDay(a.date.DisplayedYear, a.date.DisplayedMonth, today.year, today.month,
                                            today.day);
  const bool todaysTexts = std::to_string(a.date.DisplayedMonth) == platform::Trim(a.date.TodayMonthText) &&
                           std::to_string(a.date.DisplayedYear) == platform::Trim(a.date.TodayYearText);
  if (frameDay > 0 && (todaysTexts || a.date.TodayShown == 1)) {
    m.TodayDay = frameDay;
    a.date.TodayShown = 1;
  } else {
    a.date.TodayShown = 0;
  }
  if (a.date.TodayShown == 1 && m.TodayDay >= 1 && m.TodayDay <= a.date.DaysInMonth) {
    PB& box = PicDayBox(m.TodayDay);
    box.SetDrawWidth(3);
    box.SetFillStyle(platform::FillStyle::Transparent);
    box.Line(2, 2, box.Width() - 2, box.Height() - 2, RGB(150, 225, 255), LineMode::Box);
    box.SetVisible(true);
  }
  a.date.TodayShown = 0;
}

// The panels shown, the long-term bars, the size's layout and the reveal.
void frmCalendarSmall::BuildPanels(const View1Rebuild& redo) {
  AppState& a = app();
  View1Mode& m = a.view1;
  for (PB* b : {PicCalBak, PicCalCenter}) b->SetVisible(true);
  PicName->SetVisible(true);
  PicSpecific->SetVisible(true);
  PicCal1->Line(0, 0, PicCal1->Width() - 1, PicCal1->Height() - 1, RGB(230, 230, 230), LineMode::Box);
  PicCal1->Line(1, 1, PicCal1->Width() - 2, PicCal1->Height() - 2, 0, LineMode::Box);
  PicCal1->SetVisible(true);

  if (a.prefs.ViewMode == 0 && redo.layOutForSize) LayoutForSize();
  if (a.prefs.ViewMode >= 1) {
    if (!redo.keepLongTermBars && m.LongTermRedraw == 1) RunLongTermPasses();
    PicLTBak->SetVisible(true);
  }
  if (a.prefs.ViewMode >= 1 && redo.layOutForSize) LayoutForSize();
  if (a.view.FirstShow == 1) RevealAfterShow();
  if (redo.afterChooser) RevealAfterChooser();
}

// The build's marks cleared and the window taking input again.
void frmCalendarSmall::BuildFinish() {
  AppState& a = app();
  View1Mode& m = a.view1;
  a.view.ActiveWindow = 1;
  m.MonthSelectOpen = 0;
  if (m.MenuBarMode == 0) CmboItem->SetVisible(true);
  m.SixRows = 0;
  if (a.view.StartupPhase == 1) a.view.StartupPhase = 2;
  a.view.FirstShow = 2;
  SetEnabled(true);
  Picture1->SetEnabled(true);
  Picture1->SetVisible(true);
  show();
  if (m.QuadViewOn == 1) PicQuadDate->SetEnabled(true);
  if (m.QuadViewOn == 1 || m.YearViewOn == 1) PicCal1->SetEnabled(false);
  // The window takes the focus, its keys going to the background as after
  // the canvas hover (made active as the input rules say: also where the
  // toolkit still counts it active while the build's input came in another
  // window, the names list window, whose click asked for that one).
  Picture1->SetFocus();
  ResetProgramPointer();
}

// The long-term bars of the displayed year, in the builder's order.
void frmCalendarSmall::RunLongTermPasses() {
  AppState& a = app();
  a.engine.RatingCategory = a.items.CurrentCategory;
  RateLTTMonthsCal1(passContext_);
  DrawLTTMonthsCal1(passContext_, BoxesOf(PicLTTmonth, 12));
  ComputeProgressedPositions(passContext_);
  RateLTPMonthsCal1(passContext_);
  DrawLTPMonthsCal1(passContext_, BoxesOf(PicLTPmonth, 12));
  a.view1.LongTermRedraw = 0;
}

// The month grid of DisplayedMonth: its panels, heading band and captions,
// the day boxes placed, and the rows of a five- or six-week month.
void frmCalendarSmall::CalSetup() {
  SetProgramPointer();
  CalSetupPanels();
  const view1::MonthGrid grid = CalSetupHeading();
  CalSetupDayBoxes(grid);
  if (grid.sixRows)
    CalSetupSixRows(grid);
  else
    CalSetupFiveRows(grid);
  PB& g = *PicCal1;
  g.Line(0, 0, g.Width() - 1, g.Height() - 1, RGB(220, 220, 220), LineMode::Box);
  g.Line(1, 1, g.Width() - 2, g.Height() - 2, 0, LineMode::Box);
  if (app().view.FirstShow == 2)
    for (PB* b : {PicCalBak, PicCalCenter, PicCal1}) b->SetVisible(true);
  ResetProgramPointer();
}

// The header and the centre frame at the grid's five-row heights.
void frmCalendarSmall::CalSetupPanels() {
  AppState& a = app();
  if (a.view.FirstShow == 1) {
    Border3Dup(*Picture2);
    PicName->SetVisible(false);
    PicHeading->SetVisible(false);
    PicSpecific->SetVisible(false);
  }
  Picture2->SetVisible(true);
  PicHeading->SetVisible(true);
  // On a rebuild the grid's boxes are shown again at the end of this set-up,
  // before anything is painted: they stay up while they are redrawn.
  if (a.view.FirstShow == 1 && a.prefs.ViewMode == 0)
    for (PB* b : {PicCalBak, PicCalCenter, PicCal1}) b->SetVisible(false);
  PicCalBak->SetHeight(268);
  PicCalCenter->SetHeight(268);
  PicCal1->SetHeight(215);
  Border3Dup(*PicCalCenter);
}

// The grid's heading band and month caption; the month's layout.
view1::MonthGrid frmCalendarSmall::CalSetupHeading() {
  AppState& a = app();
  View1Mode& m = a.view1;
  PB& g = *PicCal1;
  g.SetBackColor(RGB(240, 240, 240));
  g.Line(0, 0, g.Width() - 1, g.Height() - 150, RGB(255, 255, 255), LineMode::BoxFill);
  GridHeadingGradients(g);

  const int month = a.date.DisplayedMonth >= 1 && a.date.DisplayedMonth <= 12 ? a.date.DisplayedMonth : 1;
  m.MonthCaption = view1::GridCaption(a.words.MonthNames[month], a.date.DisplayedYear);
  lblCalMonth->SetFont({"Arial", 11, true});
  lblCalMonth->SetForeColor(RGB(100, 100, 100));
  lblCalMonth->SetCaption(m.MonthCaption);
  lblCalMonth->SetVisible(true);
  // MonthCaption keeps the month's name in capitals.
  m.MonthCaption = view1::GridCaption(a.words.MonthNames[month], a.date.DisplayedYear);
  m.MonthCaption = m.MonthCaption.substr(0, m.MonthCaption.find("  "));

  const view1::MonthGrid grid = view1::LayoutMonthGrid(a.date.DisplayedYear, month);
  m.FirstWeekday = grid.firstWeekday;
  a.date.DaysInMonth = grid.days;
  g.SetDrawWidth(1);
  g.SetFillStyle(platform::FillStyle::Transparent);
  DrawGridFrameRows(grid);
  return grid;
}

// The weekday band, the column and row lines and the grey start of row 1.
void frmCalendarSmall::DrawGridFrameRows(const view1::MonthGrid& grid) {
  AppState& a = app();
  PB& g = *PicCal1;
  const int W = g.Width(), bottom = g.Height();
  g.Line(0, 23, W, 23, 0);
  g.Line(0, 43, W, 43, 0);
  for (int c = 1; c <= 7; ++c) g.Line(50 * c - 49, 24, 50 * c + 1, 42, RGB(240, 240, 240), LineMode::BoxFill);
  for (int c = 1; c <= 7; ++c) g.Line(50 * c + 1, 23, 50 * c + 1, bottom, RGB(50, 50, 50));
  for (int r = 1; r <= 5; ++r) g.Line(1, 34 * r + 43, W - 1, 34 * r + 43, RGB(50, 50, 50));
  g.SetFont({"Arial", 10, false});
  g.SetForeColor(0);
  for (int c = 1; c <= 7; ++c) {
    g.SetCurrentX(c == 4 ? 50 * c - 39 : (c == 6 ? 50 * c - 35 : 50 * c - 37));
    g.SetCurrentY(25);
    g.Print(a.words.WeekdayNames[c].substr(0, 3));
  }
  if (grid.row1GreyEnd > 0) g.Line(0, 44, grid.row1GreyEnd, 76, RGB(210, 210, 210), LineMode::BoxFill);
}

// The 31 day boxes loaded, the month's own placed and shown, and the grey
// end of row 5.
void frmCalendarSmall::CalSetupDayBoxes(const view1::MonthGrid& grid) {
  PB& g = *PicCal1;
  g.SetFont({"Arial", 10, false});
  for (int n = 1; n <= 31; ++n) {
    PB& box = PicDayBox.Load(n, PicCal1);
    box.SetBackColor(RGB(240, 240, 240));
    box.SetDrawWidth(1);
    box.SetPictureFromImage();
    // The month's own days are shown just below: hide only the others.
    if (n > grid.days) box.SetVisible(false);
  }
  for (int d = 1; d <= grid.days; ++d) {
    const view1::PixelRect& r = grid.boxes[d];
    PB& box = PicDayBox(d);
    box.Move(r.left, r.top, r.width, r.height);
    box.SetBorderStyle(platform::BorderStyle::None);
    box.SetVisible(true);
  }
  if (grid.row5GreyFrom > 0) {
    g.Line(grid.row5GreyFrom, 180, 349, 213, RGB(210, 210, 210), LineMode::BoxFill);
    g.Line(grid.row5GreyFrom, 180, grid.row5GreyFrom, 213, RGB(50, 50, 50));
  }
}

void frmCalendarSmall::CalSetupFiveRows(const view1::MonthGrid& grid) {
  AppState& a = app();
  PB& g = *PicCal1;
  const int W = g.Width();
  a.view1.SixRows = 0;
  PicCalBak->SetVisible(true);
  DrawGridFrameRows(grid);
  if (grid.row5GreyFrom > 0) {
    g.Line(grid.row5GreyFrom, 180, 350, 213, RGB(210, 210, 210), LineMode::BoxFill);
    g.Line(grid.row5GreyFrom, 180, grid.row5GreyFrom, 213, RGB(50, 50, 50));
  }
  g.Line(0, 213, W, 213, 0);
  if (a.centre.TextPanelOpen == 0)
    PicCalBak->Line(0, 234, PicCalBak->Width() + 22, 234, 0);
  else
    PicCalBak->Line(0, 268, PicCalBak->Width() + 22, 268, 0);
}

// A six-week month: the grid grows and its rows are drawn again on the
// taller picture; the lines of row 6 close the cells that hold a day (the
// grey cells after the last day carry none).
void frmCalendarSmall::CalSetupSixRows(const view1::MonthGrid& grid) {
  AppState& a = app();
  PB& g = *PicCal1;
  const int W = g.Width();
  a.view1.SixRows = 1;
  PicCal1->SetHeight(249);
  PicCalBak->SetHeight(268);
  PicCalCenter->Move(0, 0, 372, 268);
  PicCalCenter->SetBackColor(RGB(220, 220, 220));
  Border3Dup(*PicCalCenter);
  g.Line(0, 0, W - 1, 59, RGB(255, 255, 255), LineMode::BoxFill);
  GridHeadingGradients(g);
  DrawGridFrameRows(grid);
  g.Line(0, 247, W, 247, 0);
  for (int c = 1; c <= 7; ++c) g.Line(50 * c + 1, 210, 50 * c + 1, 213, 0);
  g.Line(0, 213, W, 213, 0);
  for (int c = 1; c <= 7; ++c)
    if (grid.row6GreyFrom == 0 || 50 * c - 49 < grid.row6GreyFrom) g.Line(50 * c + 1, 213, 50 * c + 1, 247, 0);
  if (grid.row6GreyFrom > 0) {
    g.Line(grid.row6GreyFrom, 214, 350, 246, RGB(210, 210, 210), LineMode::BoxFill);
    g.Line(grid.row6GreyFrom, 214, grid.row6GreyFrom, 246, RGB(50, 50, 50));
  }
}

// The re-layout of the window for ViewMode (the size table).
void frmCalendarSmall::LayoutForSize() {
  AppState& a = app();
  View1Mode& m = a.view1;
  const int mode = a.prefs.ViewMode;
  if (mode != 2)
    for (PB* b : {PicItemHeadBase, picItemBase, PicCatSelBase}) b->SetVisible(false);
  if (mode > 0) {
    HideToLayOut();
    SetBackColor(RGB(220, 220, 220));
  }
  view1::TwipsRect r = view1::LayoutPlace(mode, platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
  if (keepLoadPlace_) {
    r.left = LeftTwips();
    r.top = TopTwips();
    keepLoadPlace_ = false;
  }
  MoveTwips(r.left, r.top, r.width, r.height);
  if (mode == 0) {
    Picture1->Move(0, 0, width(), height());
    PicSearchBar->SetTop(360);
    if (m.MenuBarMode == 0) PicSearchBar->SetVisible(false);
    PicMenuBase->SetTop(360);
    PicMenuBase->SetVisible(true);
    PicLTBase->SetVisible(false);
    PicMenu4->SetVisible(false);
    PicMenu5->SetVisible(false);
  } else if (mode == 1) {
    Picture1->Move(0, 0, width(), Picture1->Height());
    PicSearchBar->SetTop(520);
    PicSearchBar->SetVisible(true);
    PicMenuBase->SetTop(450);
    PicLTBase->SetTop(360);
    PicLTBase->SetVisible(true);
    PicMenu4->SetTop(520);
    PicMenu4->SetVisible(true);
    PicMenu5->SetVisible(false);
    PicEmptyBox1->SetTop(360);
    PicEmptyBox1->SetVisible(false);
  } else {
    Picture1->Move(0, 0, width(), height());
    PicSearchBar->SetVisible(false);
    PicMenuBase->SetTop(450);
    PicMenuBase->SetVisible(true);
    PicLTBase->SetTop(360);
    PicLTBase->SetVisible(true);
    PicMenu4->SetVisible(false);
    PicMenu5->Move(31, 520, 372, PicMenu5->Height());
    Border3Dup(*PicMenu5);
    PicMenu5->SetVisible(true);
    PicEmptyBox1->SetTop(450);
    for (PB* b : {PicItemHeadBase, picItemBase, PicCatSelBase}) b->SetVisible(true);
    PicCategorySelect->SetVisible(true);
    PicCatSelHead->SetVisible(true);
    LayCategorySelectorButtons();
    FullItemList2();
  }
  Picture2->SetVisible(true);
  for (PB* b : {PicCalBak, PicCalCenter, PicCal1}) b->SetVisible(true);
  // The window-control strip near the top right of every size, whichever
  // way the size changed (the size button or the date bar's exit), so that
  // minimise and exit stay in reach; hidden until the pointer nears the top.
  PicFormControl->SetLeft(view1::FormControlLeft(mode));
  PicFormControl->SetVisible(false);
  a.places.View1ShownTop = TopTwips();
  a.places.View1ShownHeight = HeightTwips();
}

// The Full re-layout makes item list 2 current and records it.
void frmCalendarSmall::FullItemList2() {
  AppState& a = app();
  a.view1.PickedItemList = 2;
  a.items.ItemListIndex = 2;
  if (CmboCategory->ListCount() > 1) a.items.CurrentItemList = platform::Trim(CmboCategory->List(1));
  lblItemBaseHead->SetCaption(a.items.CurrentItemList);
  FillItemLists();
  a.items.ItemListPosition = 0;
  saveSearchBarData(a);
  ListItems->SetVisible(true);
  PaintItemClassPanel();
}

// Eleven steps of a growing rounded region, 0.025 s apart, taking no input.
void frmCalendarSmall::UnrollSteps(bool showPicture1) {
  const int W = Picture1->Width(), H = Picture1->Height();
  for (int n = 0; n <= 100; n += 10) {
    platform::WaitWithoutInput(0.025);
    const int x1 = n == 0 ? 8 : (n == 10 ? 4 : 0);
    const int x2 = n == 0 ? W - 16 : (n == 10 ? W - 8 : W);
    SetRoundRegion(x1, 0, x2, int(platform::RoundHalfEven(n / 100.0 * H)), 60, 60);
    if (showPicture1) Picture1->SetVisible(true);
    show();
    repaint();
  }
}

void frmCalendarSmall::RevealAfterShow() {
  AppState& a = app();
  SetTopTwips(a.places.View1ShownTop);
  SetHeightTwips(a.places.View1ShownHeight);
  Picture1->SetHeight(height());
  Picture1->SetVisible(true);
  ChangeBkgd(a, *Picture1, program_.pictures.TexturePictures);
  DrawBkgd(a, *Picture1, nullptr, nullptr, program_.pictures.TexturePictures);
  UnrollSteps(false);
  SetRoundRegion(0, 0, Picture1->Width(), Picture1->Height(), 60, 60);
}

void frmCalendarSmall::RevealAfterChooser() {
  AppState& a = app();
  const int t = a.background.BackgroundTexture;
  if (t >= 1 && t <= 5) TilePicture(*Picture1, program_.pictures.TexturePictures[size_t(t)]);
  const int W = Picture1->Width(), H = Picture1->Height();
  Picture1->SetRoundRegion(0, 0, W, H, 60, 60);
  DrawPanelFrame(*Picture1, W, H);
  Picture1->SetDrawWidth(1);
  UnrollSteps(true);
  SetRoundRegion(0, 0, W, H, 60, 60);
}

}  // namespace jyx
