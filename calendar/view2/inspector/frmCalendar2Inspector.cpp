// View 2's cell inspector on the window: the pointer handlers of the grids,
// the long-term panel boxes and the day rows, the keyboard cursor (which is
// the mouse pointer: a key moves the pointer and the handler of the control
// under it draws the detail when the move arrives), and the presses that
// toggle the Astro View and the Active option.
#include <QPoint>

#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"
#include "calendar/view2/inspector/CellDetail.h"
#include "calendar/view2/inspector/InspectorRules.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"

namespace jyx {

using view2::CellDataSet;
using view2::DayDetailRow;
using view2::KeyOutcome;
using view2::PointerTarget;

namespace {
// Key handlers first let pending events run (the previous step's pointer
// move among them): a short wait on the monotonic clock, so a wait across
// midnight ends like any other.
constexpr double kGridKeyWait = 0.01;
constexpr double kRowKeyWait = 0.03;

int clampCategory(int c) { return c < 1 ? 1 : c > 10 ? 10 : c; }
}  // namespace

// ---- Boxes and drawing ----

view2::CellDetailBoxes frmCalendar2::cellDetailBoxes() {
  view2::CellDetailBoxes b;
  b.CalMonth2 = CalMonth2;
  b.rows = {nullptr, PicDayAspectView, PicDayAspectView2, PicDayAspectView3};
  b.aspectGlyphs = {nullptr, AspectPic4, AspectPic5, AspectPic6};
  b.planetGlyphs = {nullptr, SymbolPic4, SymbolPic5, SymbolPic6};
  b.PicAVBak1 = PicAVBak1;
  b.PicAVBak2 = PicAVBak2;
  b.PicDayColorMeaning = PicDayColorMeaning;
  b.lblDayColorMeaning1 = lblDayColorMeaning1;
  b.lblDayColorMeaning2 = lblDayColorMeaning2;
  b.PicMixedRate = PicMixedRate;
  b.PicXtraItems = PicXtraItems;
  b.PlanetPics = PlanetPics;
  b.PicText = PicText;
  b.PlanetBox2 = PlanetBox2;
  b.SymbolPic3 = SymbolPic3;
  b.wheel = &wheelBox_;
  b.pictures = &program_.pictures;
  return b;
}

view2::AvDayBoxes frmCalendar2::avDayBoxes() {
  view2::AvDayBoxes b;
  b.PicAvData = PicAvData;
  b.CalMonth2 = CalMonth2;
  b.aspectGlyphs = &ImgLstGlyphsAvDataAsp;
  b.planetGlyphs = &ImgLstGlyphsAvData;
  b.wheel = &wheelBox_;
  return b;
}

void frmCalendar2::MovePointerTo(PointerTarget t) {
  // Targets are measured from the window's client origin.
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  platform::SetCursorPos(origin.x() + t.x, origin.y() + t.y);
}

void frmCalendar2::DrawCellDetail(CellDataSet set, int c, int d) {
  view2::CellDetailBoxes boxes = cellDetailBoxes();
  view2::DrawCellDetail(app(), boxes, set, c, d);
}

void frmCalendar2::DrawDayDetail(DayDetailRow row, int day) {
  view2::AvDayBoxes boxes = avDayBoxes();
  app().engine.WorkDay = view2::ClampCursorDay(day, app().date.DaysInMonth);
  view2::DrawAvDayRows(app(), boxes, row, day);
}

void frmCalendar2::ToggleActivePlanets(bool hideOptions, bool zodiacAgain) {
  AppState& a = app();
  a.prefs.ActivePlanetsOnly = a.prefs.ActivePlanetsOnly + 1 > 1 ? 0 : a.prefs.ActivePlanetsOnly + 1;
  // The Active button: placed in the options box, its face from the top
  // down, the frame, the lamp and the caption.
  platform::PictureBox& b = *PicActive;
  b.Move(0, 81, 108, 28);
  b.SetBorderStyle(platform::BorderStyle::None);
  const int W = b.ScaleWidth(), H = b.ScaleHeight();
  view2::DrawVertGradient1(b, 6, 0, 1, W, H, 0, 2);
  view2::Frame(b, 0, 0, W - 1, H - 1);
  paintOptionIndicator(8);
  view2::PrintAt(b, 18, 6, a.words.View2Captions[20], view2::Arial(10), platform::RGB(60, 80, 100));
  // The wheel's resting picture: the natal ring over what it holds, or the
  // bare wheel without natal planets.
  if (a.prefs.ActivePlanetsOnly == 0) {
    PicWheelAV1->Cls();
    DrawChartWheel(a, wheelBox_, a.engine.NatalPositions);
    if (zodiacAgain && a.prefs.ZodiacStyle > 0 && ImgLstZodiacs.Count() >= 1) {
      ImgLstZodiacs.SetMaskColor(platform::RGB(255, 255, 255));
      ImgLstZodiacs.Draw(*PicWheelAV1, 1, 0, 0, true);
    }
    PicWheelAV1->SetPictureFromImage();
  } else if (a.prefs.ActivePlanetsOnly == 1) {
    RebuildWheelBase();
  }
  if (hideOptions && a.prefs.ActivePlanetsOnly == 1) PicWheelOptions->hide();
}

// ---- Category grid: pointer ----

// The month under the pointer in a long-term grid row: the caption "2007
// April" and the cell of the hovered row.
static void longTermMonthMove(frmCalendar2& f, CellDataSet set, int Index, float X) {
  AppState& a = f.app();
  View2Cursor& c = a.view2Cursor;
  const int m = view2::MonthUnderPointer(X);
  if (m == 0) return;
  f.PicMixedRate->Cls();
  c.CursorColumn = c.CursorMonth = m;
  c.MonthCaption = a.words.MonthNames[size_t(m)];
  f.CalMonth2->SetCaption(view2::YearCaption(a.date.DisplayedYear) + " " + a.words.MonthNames[size_t(m)]);
  a.date.SelectedCategory = clampCategory(Index);
  f.DrawCellDetail(set, a.date.SelectedCategory, m);
}

// The cursor comes into a row of the category grid: the row's category
// panel takes the place of the menu panels (month grid) or of the panel
// shown before (long-term grid).
void frmCalendar2::enterGridRow(int row) {
  AppState& a = app();
  const bool astro = a.prefs.AstroViewOn == 1;
  a.view2Cursor.LastDetailRow = row;
  a.date.SelectedCategory = row;
  ShowCategoryInfo(row);
  if (a.prefs.LongTermView != 0) {
    if (astro) PicWheelAV1->Cls();
    return;
  }
  PicText->show();
  if (!astro) {
    PicAVBak1->hide();
    PicWheelOptions->hide();
  }
  HideButtons();
  if (astro) {
    PicWheelAV1->Cls();
    PicWheelOptions->hide();
    SymbolPic3->show();
    PlanetBox2->show();
  }
  PicDayColorMeaning->show();
}

void frmCalendar2::PictureMulti2_MouseMove(int Index, int, int, float X, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  a.tips.F1TipContext = 5;
  PictureMulti2(Index).SetFocus();
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  a.input.LastKey = 0;
  for (platform::PictureBox* p : {PicAvData, PicYearRange2, PicYearRangeBut, PicRecentNames1}) p->hide();
  a.view2Buttons.YearArrowDown2 = 0;  // the year-range picker closes with its held step
  LstEditRecentNames->hide();
  LstNamesDB->hide();
  if (c.View2KeyNavigation == 1) return;
  a.view2Buttons.ButtonIndex = Index;
  if (c.AstroDayShown == 0) {
    c.AstroDayShown = 1;
    a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
    HideButtons();
    ClearRecentNameData();
    for (platform::PictureBox* p : {PicXtraItems, PlanetPics, PicWheelOptions}) p->hide();
  }
  if (a.prefs.LongTermView == 0) {
    PicMixedRate->show();
    c.CellDetailLTP = 0;
    if (Index != c.LastDetailRow) {
      c.View2DetailShown = 0;
      enterGridRow(Index);
    }
    // After a key step the cell the key drew stays while the pointer keeps
    // to its row; the score box is cleared only when a cell is drawn.
    if (c.View2DetailShown == 1) return;
    PictureMulti2(Index).SetFocus();
    const int d = view2::DayUnderPointer(X, a.date.DaysInMonth);
    if (d > 0) {
      c.CursorDayPrev = c.CursorDay = d;
      a.date.SelectedDay = d;
      // The hovered row is drawn, whatever another handler left behind.
      a.date.SelectedCategory = clampCategory(Index);
      PicMixedRate->Cls();
      DrawCellDetail(CellDataSet::Daily, a.date.SelectedCategory, d);
    }
    a.tips.HoverArea = 1;
    if (a.tips.F1TipShown[1] == 1) {
      F1TipTextBox(a, f1Box_, F1Window::View2, f1Geometry());
      PicMisc->show();
    }
  } else {
    c.CellDetailLTP = 0;
    if (Index != c.LastDetailRow) enterGridRow(Index);
    longTermMonthMove(*this, CellDataSet::LTTGrid, Index, X);
  }
  if (a.tips.TipsOn == 1) RequestTip(a, View2TipWindows(), 2, "AW-PictureMulti2", 30, 0);
}

void frmCalendar2::PictureMulti3_MouseMove(int Index, int, int, float X, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  a.view2Buttons.ButtonIndex = Index;
  PictureMulti3(Index).SetFocus();
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  LstEditRecentNames->hide();
  LstNamesDB->hide();
  for (platform::PictureBox* p : {PicMisc, PicWheelOptions, PicRecentNames1}) p->hide();
  if (a.prefs.LongTermView != 1) return;
  c.CellDetailLTP = 1;
  ClearRecentNameData();
  HideButtons();
  for (platform::PictureBox* p : {PlanetPics, PicMonthSelect, PicYearSelect, PicAvData, PicXtraItems}) p->hide();
  if (Index != c.LastDetailRow) {
    c.LastDetailRow = Index;
    a.date.SelectedCategory = Index;
    ShowCategoryInfo(Index);
    PicXtraItems->show();
    ShowXtraItems(Index);
    if (a.prefs.AstroViewOn == 1) PicWheelAV1->Cls();
  }
  longTermMonthMove(*this, CellDataSet::LTPGrid, Index, X);
  if (a.tips.TipsOn == 1) RequestTip(a, View2TipWindows(), 2, "AW-PictureMulti2", 30, 0);
}

// ---- Long-term panel boxes (the month grid's long-term column) ----

// The two boxes of a category in the long-term column share one handler:
// each keeps its own row guard and clears the other's.
static void panelBoxMove(frmCalendar2& f, int Index, bool progression) {
  AppState& a = f.app();
  View2Cursor& c = a.view2Cursor;
  (progression ? c.LastDetailRow : a.inspector.LastLTPRow) = 0;
  if (a.view.Busy == 1) return;
  if (!progression) a.view2Buttons.ButtonIndex = Index;
  f.ClearRecentNameData();
  f.HideButtons();
  f.PicWheelOptions->hide();
  f.PicXtraItems->hide();
  int& guard = progression ? a.inspector.LastLTPRow : c.LastDetailRow;
  if (Index != guard) {
    guard = Index;
    f.ShowCategoryInfoLT(Index);
    f.PicXtraItems->show();
    f.ShowXtraItems(Index);
    if (a.prefs.AstroViewOn == 1) f.PicWheelAV1->Cls();
  }
  // The box under the pointer is drawn, not a category another handler left.
  a.date.SelectedCategory = clampCategory(Index);
  f.PicMonthSelect->hide();
  f.PicYearSelect->hide();
  for (platform::PictureBox* p : {f.SymbolPic3, f.PlanetBox2, f.PicText, f.PicDayColorMeaning, f.PicMixedRate}) p->show();
  f.PicMixedRate->Cls();
  c.CursorMonth = a.date.DisplayedMonth;
  f.DrawCellDetail(progression ? CellDataSet::LTPBox : CellDataSet::LTTBox, a.date.SelectedCategory, c.CursorMonth);
  if (a.tips.TipsOn == 1) RequestTip(a, View2TipWindows(), 2, "AW-PictureMulti2", 30, 0);
}

void frmCalendar2::PicLTTmonth_MouseMove(int Index, int, int, float, float) { panelBoxMove(*this, Index, false); }
void frmCalendar2::PicLTPmonth_MouseMove(int Index, int, int, float, float) { panelBoxMove(*this, Index, true); }

void frmCalendar2::PicLThead_MouseMove(int, int, float X, float Y) {
  const AppState& a = app();
  const int m = a.date.DisplayedMonth;
  PicLThead->SetToolTipText(view2::HeadingTipText(X, Y, m >= 1 && m <= 12 ? a.words.MonthNames[size_t(m)] : "",
                                                  a.date.DisplayedYearText(), a.words.LTHeadings,
                                                  PicLThead->toolTip().toStdString()));
}

// ---- Presses ----

void frmCalendar2::PictureMulti2_MouseDown(int, int Button, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  a.view2Cursor.CellDetailLTP = 0;
  if (Button == 2 && a.prefs.AstroViewOn == 1) ToggleActivePlanets(false);
}

void frmCalendar2::PictureMulti3_MouseDown(int, int Button, int, float, float) {
  if (app().view.Busy == 1) return;
  if (Button == 2) ToggleActivePlanets(false, true);
}

void frmCalendar2::PictureMulti3_MouseUp(int, int Button, int, float, float) {
  if (Button == 1) ApplyAstroView(AstroSwitchFrom::LongTermAgain);
}

void frmCalendar2::PicLTTmonth_MouseDown(int, int Button, int, float, float) {
  if (app().view.Busy == 1) return;
  if (Button == 1) ApplyAstroView(AstroSwitchFrom::LongTermAgain);
  if (Button == 2) ToggleActivePlanets(false);
}

void frmCalendar2::PicLTPmonth_MouseDown(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  if (Button == 1) {
    a.view2Buttons.ButtonIndex = Index;
    // Turning the view on shows the wheel rebuilt for the current person,
    // not the one it held when the view was last on.
    SwitchAstroView(AstroSwitchFrom::LongTermBox);
  } else if (Button == 2) {
    ToggleActivePlanets(false);
  }
}

// The release applies again the presentation the press left.
void frmCalendar2::PicLTPmonth_MouseUp(int, int Button, int, float, float) {
  if (Button == 1) ApplyAstroView(AstroSwitchFrom::LongTermAgain);
}

void frmCalendar2::PicDayLetter_MouseDown(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 2 || a.prefs.AstroViewOn != 1) return;
  a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsDay = 0;
  ToggleActivePlanets(false);
}

void frmCalendar2::PicMoonphase_MouseDown(int Button, int, float, float) {
  AppState& a = app();
  if (Button != 2 || a.prefs.AstroViewOn != 1) return;
  a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsDay = a.wheel.WheelShowsMoonDay = 0;
  ToggleActivePlanets(true);
}

// ---- Day rows: pointer ----

// The three day rows' pointer handlers: one frame, the row's day-shown flag
// marking the arrival.
enum class DayRowKind { Number, Letter, Moon };

// The wheel's flag that says the day of this row is drawn on it.
static int& rowDayShown(AppState& a, DayRowKind kind) {
  return kind == DayRowKind::Number   ? a.wheel.WheelShowsDayAspects
         : kind == DayRowKind::Letter ? a.wheel.WheelShowsDay
                                      : a.wheel.WheelShowsMoonDay;
}

static DayDetailRow detailRowOf(DayRowKind kind) {
  return kind == DayRowKind::Number   ? DayDetailRow::Number
         : kind == DayRowKind::Letter ? DayDetailRow::Letter
                                      : DayDetailRow::Moon;
}

static void dayRowMove(frmCalendar2& f, DayRowKind kind, float X) {
  AppState& a = f.app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  platform::PictureBox* row = kind == DayRowKind::Number   ? f.PicDayNumber
                              : kind == DayRowKind::Letter ? f.PicDayLetter
                                                           : f.PicMoonphase;
  row->SetFocus();
  // The day-number row goes on while a key step works.
  if (kind != DayRowKind::Number && c.View2KeyNavigation == 1) return;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  a.tips.HoverArea = 0;
  if (kind != DayRowKind::Number) a.input.LastKey = 0;
  // The day rows hide the category panel on arrival: the grid draws it
  // anew when the pointer comes back, to whichever row, from any day row.
  c.LastDetailRow = 0;
  if (kind == DayRowKind::Moon) {
    // The moon-phase row clears the grid's and the other rows' arrival marks
    // on every move, with the Astro View on or off.
    a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = c.AstroDayShown = 0;
  }
  f.LstEditRecentNames->hide();
  f.LstNamesDB->hide();
  if (a.prefs.AstroViewOn == 0) f.PicMisc->hide();
  for (platform::PictureBox* p : {f.PicAVBak1, f.PicAVBak2, f.PicGlyphHide1, f.PicRecentNames1}) p->hide();
  if (kind == DayRowKind::Number) f.PicAvData->hide();
  int& dayShown = rowDayShown(a, kind);
  if (dayShown == 0) {
    f.HideButtons();
    f.HideAspectBoxes();
    f.ClearRecentNameData();
    f.HidePlanetInfo();
  }
  if (kind == DayRowKind::Number && a.prefs.AstroViewOn == 0) return;
  if (dayShown == 0) {
    a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = c.AstroDayShown = 0;
    dayShown = 1;
    if (kind != DayRowKind::Number)
      f.CalMonth2->SetCaption(view2::DayRowEntryCaption(a, kind == DayRowKind::Moon));
    for (platform::PictureBox* p : {f.PicXtraItems, f.PlanetPics, f.PicMonthSelect, f.PicYearSelect}) p->hide();
    if (kind != DayRowKind::Number && a.prefs.AspectStyle == 1) {
      // The inner disc becomes part of the wheel's resting picture; the
      // drawing is cleared first so that no cell's overlay is kept with it.
      f.PicWheelAV1->Cls();
      DrawWheelInnerCircle(a, f.wheelBox(), 35);
      f.PicWheelAV1->SetPictureFromImage();
    }
  }
  if (a.prefs.AstroViewOn == 0 || a.prefs.LongTermView != 0) return;
  const int d = view2::DayUnderPointer(X, a.date.DaysInMonth);
  if (d == 0) return;
  if (kind != DayRowKind::Number) a.date.SelectedDay = c.CursorDay = d;
  f.DrawDayDetail(detailRowOf(kind), d);
}

void frmCalendar2::PicDayLetter_MouseMove(int, int, float X, float) { dayRowMove(*this, DayRowKind::Letter, X); }
void frmCalendar2::PicMoonphase_MouseMove(int, int, float X, float) { dayRowMove(*this, DayRowKind::Moon, X); }
void frmCalendar2::PicDayNumber_MouseMove(int, int, float X, float) { dayRowMove(*this, DayRowKind::Number, X); }

// ---- Keyboard cursor ----

void frmCalendar2::PictureMulti2_KeyDown(int Index, int& KeyCode, int) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  const int key = KeyCode;
  a.input.LastKey = key;
  if (a.tips.TipsOn == 1) {
    a.tips.F1TipContext = a.tips.HoverArea = a.tips.F1TipShown[1] = 0;
    F1tipOnOff(a, f1Box_, F1Window::View2, f1Geometry());
  }
  if (a.tips.F1TipContext != 0 && key == view2::kKeyF1) {
    a.tips.F1TipShown[1] = a.tips.F1TipShown[1] + 1 > 1 ? 0 : a.tips.F1TipShown[1] + 1;
    if (a.tips.F1TipShown[1] == 1) {
      F1TipTextBox(a, f1Box_, F1Window::View2, f1Geometry());
      PicMisc->show();
    } else {
      PicMisc->hide();
      a.tips.F1TipContext = a.tips.HoverArea = 0;
    }
  }
  platform::WaitWithEvents(kGridKeyWait);
  // Keys wait while a build runs its pending events: its tables are half
  // filled.
  if (a.view.Busy == 1) return;
  c.View2KeyNavigation = 0;
  if (c.AstroDayShown != 1) return;
  if (c.View2HoverRow > 0) c.View2HoverRow = 0;
  c.CellDetailLTP = 0;
  c.View2KeyNavigation = 1;
  PicMixedRate->show();
  if (a.prefs.LongTermView == 0) {
    int day = c.CursorDayPrev, row = a.date.SelectedCategory;
    const KeyOutcome out = view2::MonthGridKey(key, day, row, a.date.DaysInMonth);
    c.CursorDayPrev = day;
    a.date.SelectedCategory = row;
    if (out == KeyOutcome::LeaveUp) {
      c.CursorDay = c.CursorDayPrev;
      c.AstroDayShown = a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = 0;
      a.date.SelectedCategory = 1;
      a.wheel.WheelShowsMoonDay = 1;
      MovePointerTo(view2::MoonRowFromGridTarget(c.CursorDayPrev, a.prefs.AstroViewOn == 1));
      PicMoonphase->SetFocus();
      c.View2KeyNavigation = 0;
      return;
    }
    // A key before any row of the grid shows its category panel (the window
    // opened with the keys on the grid, the pointer elsewhere) brings the
    // pointer onto the cursor's cell, whatever the key, and shows the row's
    // panel as the pointer's coming into the row does. Later rows are
    // taken by the pointer's move that the step makes.
    const bool noRowShown = c.LastDetailRow == 0;
    if (out == KeyOutcome::Moved || noRowShown) {
      c.View2DetailShown = 1;
      MovePointerTo(view2::MonthCellTarget(c.CursorDayPrev, a.date.SelectedCategory));
    }
    if (noRowShown) enterGridRow(a.date.SelectedCategory);
    c.CursorDay = c.CursorDayPrev;
    PicMixedRate->Cls();
    DrawCellDetail(CellDataSet::Daily, a.date.SelectedCategory, c.CursorDayPrev);
  } else {
    int column = c.CursorColumn, row = a.date.SelectedCategory;
    const KeyOutcome out = view2::LongTermGridKey(key, column, row);
    c.CursorColumn = column;
    a.date.SelectedCategory = row;
    if (out == KeyOutcome::ToProgression) {
      c.View2DetailShown = 1;
      MovePointerTo(view2::FirstProgressionTarget(row));
      c.View2KeyNavigation = 0;
      c.CellDetailLTP = 1;
      PictureMulti3(Index).SetFocus();
      return;
    }
    const bool noRowShown = c.LastDetailRow == 0;  // as in the month grid
    if (out == KeyOutcome::Moved || noRowShown) {
      c.View2DetailShown = 1;
      MovePointerTo(view2::LongTermCellTarget(c.CursorColumn, row));
    }
    if (noRowShown) enterGridRow(row);
    c.CursorMonth = c.CursorColumn;
    c.MonthCaption = a.words.MonthNames[size_t(c.CursorMonth)];
    CalMonth2->SetCaption(view2::YearCaption(a.date.DisplayedYear));
    PicMixedRate->Cls();
    DrawCellDetail(CellDataSet::LTTGrid, row, c.CursorMonth);
  }
  c.View2KeyNavigation = 0;
}

void frmCalendar2::PictureMulti3_KeyDown(int Index, int& KeyCode, int) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  const int key = KeyCode;
  platform::WaitWithEvents(kGridKeyWait);
  if (a.view.Busy == 1 || c.View2KeyNavigation == 1 || c.CellDetailLTP != 1) return;
  c.View2KeyNavigation = 1;
  PicMixedRate->show();
  int column = c.CursorColumn, row = a.date.SelectedCategory;
  const KeyOutcome out = view2::ProgressionGridKey(key, column, row);
  c.CursorColumn = column;
  a.date.SelectedCategory = row;
  if (out == KeyOutcome::BackToTransit) {
    MovePointerTo(view2::LastTransitTarget(row));
    c.View2KeyNavigation = c.CellDetailLTP = 0;
    PictureMulti2(Index).SetFocus();
    return;
  }
  if (out == KeyOutcome::Moved) {
    c.View2DetailShown = 1;
    MovePointerTo(view2::ProgressionCellTarget(column, row));
  }
  c.CursorMonth = c.CursorColumn;
  CalMonth2->SetCaption(view2::YearCaption(a.date.DisplayedYear));
  PicMixedRate->show();
  PicMixedRate->Cls();
  PicDayColorMeaning->show();
  DrawCellDetail(CellDataSet::LTPGrid, row, c.CursorMonth);
  c.View2KeyNavigation = 0;
}

// The three day rows share one frame; the row's day-shown flag decides
// whether a key acts.
static void dayRowKey(frmCalendar2& f, DayRowKind kind, int key) {
  AppState& a = f.app();
  View2Cursor& c = a.view2Cursor;
  if (a.prefs.AstroViewOn == 0) return;
  platform::WaitWithEvents(kind == DayRowKind::Number ? kGridKeyWait : kRowKeyWait);
  if (a.view.Busy == 1 || c.View2KeyNavigation == 1) return;
  if (rowDayShown(a, kind) != 1) {
    c.View2KeyNavigation = 0;
    return;
  }
  // The day rows step by day over the month grid only; the long-term grid
  // has month strips there.
  if (a.prefs.LongTermView != 0) return;
  if (c.View2HoverRow > 0) c.View2HoverRow = 0;
  c.View2KeyNavigation = 1;
  if (kind != DayRowKind::Number) f.PicMixedRate->show();
  int day = c.CursorDay;
  const KeyOutcome out = view2::DayRowKey(key, day, a.date.DaysInMonth);
  c.CursorDay = day;
  using T = view2::DayRowTarget;
  const T thisRow = kind == DayRowKind::Number ? T::Number : kind == DayRowKind::Letter ? T::Letter : T::Moon;
  if (out == KeyOutcome::Moved) {
    c.View2DetailShown = 1;
    f.MovePointerTo(view2::DayRowCellTarget(c.CursorDay, thisRow));
  }
  // The grid's cursor column and the engine's work day take the cursor day.
  auto noteCursorDay = [&] {
    c.CursorDayPrev = view2::ClampCursorDay(c.CursorDay, a.date.DaysInMonth);
    a.engine.WorkDay = c.CursorDay;
  };
  if (out == KeyOutcome::RowDown && kind != DayRowKind::Moon) {
    c.View2DetailShown = 1;
    noteCursorDay();
    if (kind == DayRowKind::Number) {
      f.MovePointerTo(view2::DayRowCellTarget(c.CursorDay, T::Letter));
      a.wheel.WheelShowsDay = 1;
      a.wheel.WheelShowsDayAspects = 0;
      f.PicDayLetter->SetFocus();
    } else {
      f.MovePointerTo(view2::DayRowCellTarget(c.CursorDay, T::Moon));
      a.wheel.WheelShowsDay = 0;
      a.wheel.WheelShowsMoonDay = 1;
      f.PicMoonphase->SetFocus();
    }
  } else if (out == KeyOutcome::RowUp && kind == DayRowKind::Letter) {
    c.View2DetailShown = 1;
    f.MovePointerTo(view2::DayRowCellTarget(c.CursorDay, T::Number));
    a.wheel.WheelShowsDay = 0;
    a.wheel.WheelShowsDayAspects = 1;
    f.PicDayNumber->SetFocus();
    noteCursorDay();
    f.PicMixedRate->hide();
    f.PicAvData->hide();
    f.HideAspectBoxes();
  } else if ((out == KeyOutcome::RowUp || out == KeyOutcome::RowDown) && kind == DayRowKind::Moon) {
    // Up and Down aim at the grid cursor's column.
    c.View2DetailShown = 1;
    const int column = view2::ClampCursorDay(c.CursorDayPrev, a.date.DaysInMonth);
    if (out == KeyOutcome::RowUp) {
      f.MovePointerTo(view2::DayRowCellTarget(column, T::LetterFromMoon));
      a.wheel.WheelShowsMoonDay = 0;
      noteCursorDay();
      a.wheel.WheelShowsDay = 1;
      f.PicDayLetter->SetFocus();
    } else {
      f.MovePointerTo(view2::DayRowCellTarget(column, T::GridRow1));
      noteCursorDay();
      a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
      c.AstroDayShown = 1;
      c.LastDetailRow = 0;  // the grid draws the category panel of row 1
      a.date.SelectedCategory = 1;
      f.PictureMulti2(1).SetFocus();
    }
  } else {
    // Left, Right, Up on the day-number row and any other key: the day's detail.
    noteCursorDay();
    a.date.SelectedDay = c.CursorDay;
    if (kind != DayRowKind::Number) {
      // A key shows the score scale cleared and the rating box the grid
      // drew last; the pointer leaves both as they are.
      f.PicMixedRate->show();
      f.PicMixedRate->Cls();
      f.PicDayColorMeaning->show();
    }
    f.DrawDayDetail(detailRowOf(kind), c.CursorDay);
  }
  c.View2KeyNavigation = 0;
}

void frmCalendar2::PicDayLetter_KeyDown(int& KeyCode, int) { dayRowKey(*this, DayRowKind::Letter, KeyCode); }
void frmCalendar2::PicDayNumber_KeyDown(int& KeyCode, int) { dayRowKey(*this, DayRowKind::Number, KeyCode); }
void frmCalendar2::PicMoonphase_KeyDown(int& KeyCode, int) { dayRowKey(*this, DayRowKind::Moon, KeyCode); }

}  // namespace jyx
