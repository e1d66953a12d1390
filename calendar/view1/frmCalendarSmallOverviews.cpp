// The quad (four months) and year (twelve months) overviews of view 1.
#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/startup/ProgramPointer.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

namespace {
// Draws and runs two overviews laid over the calendar, one with four month tiles and one with
// twelve month rows. Releasing an overview's button turns its flag on, saves the displayed year
// and month and draws it; a second release closes it and puts the saved date back. Both overviews
// share one pair of saved values, so switching restores the date and closes the first before the
// second saves. Picking a tile or row instead keeps the year on display, shows the picked month
// and rebuilds the calendar. Arrow steps move the tiles by four months and may change the
// displayed year.
void DrawOverviewFrame(platform::Canvas& c, int W, int H) {
  // Two nested rings, light on the top and left and dark on the bottom and right, make the panel
  // look raised. The outer ring runs from 0 to W - 1 and the inner one from 1 to W - 2.
  c.Line(0, 0, W - 1, 0, RGB(255, 255, 255));
  c.Line(W - 1, 0, W - 1, H - 1, RGB(80, 80, 80));
  c.Line(W - 1, H - 1, 0, H - 1, RGB(80, 80, 80));
  c.Line(0, H - 1, 0, 0, RGB(255, 255, 255));
  c.Line(1, 1, W - 2, 1, RGB(235, 235, 235));
  c.Line(W - 2, 1, W - 2, H - 2, RGB(160, 160, 160));
  c.Line(W - 2, H - 2, 1, H - 2, RGB(160, 160, 160));
  c.Line(1, H - 2, 1, 1, RGB(235, 235, 235));
}

// Each band becomes one filled box of the full height. Callers draw a heading in two calls,
// direction 1 for the left part and 0 for the right.
void DrawOverviewGradient(platform::Canvas& c, int scheme, float x, float y, int length, int height, int direction,
                          int step) {
  for (const view1::Band& b : view1::OverviewGradientBands(scheme, x, length, direction, step))
    c.Line(b.x1, y, b.x2, y + height, RGB(b.r, b.g, b.b), LineMode::BoxFill);
}
}  // namespace

void frmCalendarSmall::QuadNavigatorCaptions() {
  AppState& a = app();
  PB& s = *PicQuadDate;
  // The fill ends at 163 because the Back arrow is placed at 164, while the black box goes round
  // the whole 207 pixel strip.
  s.Line(0, 0, 163, 21, RGB(195, 245, 235), LineMode::BoxFill);
  s.Line(0, 0, 206, 21, 0, LineMode::Box);
  s.SetFont({"Arial", 10, true});
  s.SetForeColor(RGB(90, 90, 90));
  const int page = view1::QuadPageOf(a.view1.QuadFirstMonth);
  for (int k = 1; k <= 4; ++k) {
    s.SetCurrentX(40 * k - 30);
    s.SetCurrentY(3);
    // Page and k give the month number: on page 2, k runs from 1 to 4 and gives months 5 to 8,
    // printed at x 10, 50, 90 and 130.
    s.Print(view1::QuadNavigatorCaption(a.words.MonthNames[size_t(4 * page - 4 + k)]));
  }
  s.SetVisible(true);
}

void frmCalendarSmall::DrawCalQuad() {
  AppState& a = app();
  View1Mode& m = a.view1;
  // The window stays disabled while the tiles are built, since events are let through inside the
  // loop. Every way out has to reach the SetEnabled(true) at the end.
  SetEnabled(false);
  PicCalQuad->SetVisible(true);
  PicCalQuad->raise();
  DrawOverviewFrame(*PicCalQuad, PicCalQuad->Width(), PicCalQuad->Height());
  m.QuadPage = view1::QuadPageOf(m.QuadFirstMonth);
  // Tiles count from 1, so entry 0 is only a filler. A tile is 171 by 119, so the second column at
  // 190 leaves 9 pixels after the first, which ends at 181.
  const int places[5][2] = {{0, 0}, {10, 10}, {190, 10}, {10, 138}, {190, 138}};
  for (int k = 1; k <= 4; ++k) {
    PB& t = PicCalQuadMonth.Load(k, PicCalQuad);
    // Each tile is painted hidden and shown only when finished.
    t.SetVisible(false);
    t.Move(places[k][0], places[k][1], 171, 119);
    t.SetBorderStyle(platform::BorderStyle::None);
    t.SetBackColor(RGB(205, 205, 205));
    t.Line(0, 0, 170, 118, 0, LineMode::Box);
    platform::DoEventsWithoutInput();
    t.Line(0, 0, 170, 14, 0, LineMode::Box);
    t.Line(1, 1, 169, 13, RGB(255, 255, 255), LineMode::BoxFill);
    DrawOverviewGradient(t, 5, 1, 1, 66, 12, 1, 2);
    DrawOverviewGradient(t, 5, 171 - 67.5f, 1, 66, 12, 0, 2);
    // This must give the same month as QuadFirstMonth + k - 1, which the tile click uses. With
    // QuadFirstMonth 9 and page 3, tile 2 is month 10 both ways.
    const int month = 4 * m.QuadPage - 4 + k;
    const std::string caption = view1::MonthSelCaption(a.words.MonthNames[size_t(month)]) + "  " +
                                std::to_string(a.date.DisplayedYear);
    t.SetFont({"Verdana", 7, true});
    t.SetForeColor(RGB(120, 120, 120));
    // 85.5 is half the tile's width, so the caption is centred whatever its length.
    t.SetCurrentX(85.5 - t.TextWidth(caption) / 2.0);
    t.SetCurrentY(1);
    t.Print(caption);
    t.SetFont({"Arial", 7, false});
    t.SetForeColor(0);
    t.Line(0, 14, 170, 28, RGB(240, 240, 240), LineMode::BoxFill);
    for (int d = 1; d <= 7; ++d) {
      t.Line(171.0 / 7 * (d - 1), 14, 171.0 / 7 * d, 28, 0, LineMode::Box);
      t.SetCurrentX(171.0 / 7 * (d - 1) + (d == 4 ? 8 : 9));
      t.SetCurrentY(16);
      t.Print(a.words.WeekdayNames[size_t(d)].substr(0, 1));
    }
    // The seventh weekday box ends at x 171, one pixel outside the tile, so its right edge is
    // drawn again at 170.
    t.Line(170, 14, 170, 28, 0);
    // One shared field serves all the tiles: it is set anew before each month's days are drawn,
    // and after the loop it holds the fourth month's value.
    m.FirstWeekday = platform::Weekday(a.date.DisplayedYear, month, 1);
    // A month outside the range keeps its frame, caption and weekday row but gets no days.
    if (view1::OutOfRangeTest(program_.ephemeris.range, a.date.DisplayedYear, month) == 0) {
      DrawQuadMonthDays(passContext_, t, month, m.FirstWeekday);
    }
    t.SetVisible(true);
  }
  SetEnabled(true);
}

void frmCalendarSmall::DrawCalYear() {
  AppState& a = app();
  View1Mode& m = a.view1;
  SetEnabled(false);
  SetProgramPointer();
  PB& p = *PicCalYear;
  // Left is kept as it is, because the comparison moves this panel to the right half and a redraw
  // must not pull it back.
  p.Move(p.Left(), 92, 372, 268);
  p.SetBackColor(RGB(220, 220, 220));
  p.SetBorderStyle(platform::BorderStyle::None);
  p.SetVisible(true);
  p.raise();
  DrawOverviewFrame(p, 372, 268);
  p.Line(10, 10, 360, 28, RGB(255, 255, 255), LineMode::BoxFill);
  DrawOverviewGradient(p, 5, 10, 10, 145, 18, 1, 2);
  DrawOverviewGradient(p, 5, 372 - 158, 10, 145, 18, 0, 2);
  p.Line(10, 10, 360, 28, 0, LineMode::Box);
  const std::string caption = " " + std::to_string(a.date.DisplayedYear);
  p.SetFont({"Verdana", 10, true});
  p.SetForeColor(RGB(120, 120, 120));
  p.SetCurrentX(186 - p.TextWidth(caption) / 2.0);
  p.SetCurrentY(11);
  p.Print(caption);
  p.Line(10, 28, 360, 52, RGB(240, 240, 240), LineMode::BoxFill);
  p.SetFont({"Arial", 8, false});
  p.SetForeColor(0);
  for (int n = 1; n <= 32; ++n) {
    // Each day is 10 pixels wide: day 1 starts at 50 and tick 32 falls on 360, the right border,
    // so 32 ticks enclose 31 days.
    const int x = 10 * n + 40;
    if (n == 1 || n % 5 == 0) {
      if (n > 30) {
        p.Line(x, 45, x, 52, 0);
        continue;
      }
      p.Line(x, 28, x, 52, 0);
      p.SetCurrentX(x + (n == 1 || n == 5 ? 3 : 2));
      p.SetCurrentY(30);
      p.Print(std::to_string(n));
    } else {
      p.Line(x, 45, x, 52, 0);
    }
  }
  p.Line(10, 28, 360, 52, 0, LineMode::Box);

  PB& mp = *PicCalYearMonth;
  // The inner panel starts at x 10, so its x values are 10 less than those of the day header
  // above. Its height of 205 is twelve rows of 17 pixels plus the closing line.
  mp.Move(10, 52, 351, 205);
  mp.SetBorderStyle(platform::BorderStyle::None);
  mp.SetBackColor(RGB(215, 220, 235));
  mp.Line(41, 0, 350, 204, RGB(215, 220, 235), LineMode::BoxFill);
  mp.Line(0, 0, 350, 204, 0, LineMode::Box);
  mp.Line(40, 0, 40, 204, 0);
  mp.Line(1, 0, 39, 203, RGB(240, 240, 240), LineMode::BoxFill);
  mp.SetVisible(true);
  for (int mm = 1; mm <= 12; ++mm) mp.Line(0, 17 * mm - 17, 350, 17 * mm - 17, RGB(70, 70, 70));
  mp.SetFont({"Verdana", 7, false});
  mp.SetForeColor(0);
  for (int mm = 1; mm <= 12; ++mm) {
    mp.SetCurrentX(7);
    mp.SetCurrentY(17 * mm - 14);
    mp.Print(view1::MonthSelCaption(a.words.MonthNames[size_t(mm)]));
  }
  DrawYearViewDays(passContext_, mp);
  // The months the pass drew: up to the first month outside the range.
  m.YearViewRated = 13;
  // The value 13 stays when all twelve months are in range; otherwise the first month outside
  // replaces it.
  for (int mm = 1; mm <= 12; ++mm)
    if (view1::OutOfRangeTest(program_.ephemeris.range, a.date.DisplayedYear, mm)) {
      m.YearViewRated = mm;
      break;
    }
  platform::DoEventsWithoutInput();
  // These guides come after the days so that they lie on top of them. Day 1 is at x 40 here,
  // matching 50 in the header, and a lighter line follows each dark one.
  for (int n : {1, 5, 10, 15, 20, 25, 30}) {
    const int x = 10 * n + 30;
    mp.Line(x, 1, x, 204, 0);
    mp.Line(x + 1, 1, x + 1, 204, RGB(170, 170, 170));
  }
  for (int mm : {1, 4, 7, 10}) mp.Line(1, 17 * mm - 16, 350, 17 * mm - 16, RGB(170, 170, 170));
  // Clears everything from the first month outside the range down, guides included. For month 4
  // the fill starts at y 52, just under the row line at 51.
  if (m.YearViewRated <= 12)
    mp.Line(41, 17 * m.YearViewRated - 16, 349, 203, RGB(215, 220, 235), LineMode::BoxFill);
  mp.SetVisible(true);
  SetEnabled(true);
  ResetProgramPointer();
}

// The saved date comes back when an overview closes.
void frmCalendarSmall::CloseOverviewRestore() {
  AppState& a = app();
  View1Mode& m = a.view1;
  a.date.ShowYear(m.QuadSavedYear);
  lblYearSelect->SetCaption(std::to_string(m.QuadSavedYear));
  a.date.ShowMonth(m.QuadSavedMonth);
  SetMonthCaption();
  // Only the date, the captions and this flag change here, so the caller must still rebuild the
  // calendar or draw the other overview.
  if (a.prefs.ViewMode > 0) m.LongTermRedraw = 1;
}

// The Quad button back to its normal face when a tile closes the overview.
void frmCalendarSmall::QuadButtonNormal() {
  Menu3Hover[1] = 0;
  PaintMenuFace(CmdQuad, lblCmdQuad, 3, 0, 0);
}

void frmCalendarSmall::lblCmdQuad_MouseDown(int, int, float, float) {
  if (app().view.Busy == 1) return;
  PaintMenuFace(CmdQuad, lblCmdQuad, 3, 0, 1);
}

void frmCalendarSmall::lblCmdQuad_MouseUp(int, int, float, float) {
  AppState& a = app();
  // Cleared before the busy test, so a release during a build does not leave the button marked as
  // pressed.
  a.buttons.ButtonPressed = 0;
  View1Mode& m = a.view1;
  if (a.view.Busy == 1) return;
  // Switched from the other overview: its year may differ from the saved
  // one the new overview shows, and the long-term panel follows the build.
  bool switched = false;
  if (m.YearViewOn == 1) {
    switched = true;
    m.YearViewOn = 0;
    // The restore must come before the save further down, or the year overview's year would be
    // saved as the date to return to.
    CloseOverviewRestore();
    PicCalYear->SetVisible(false);
    Menu3Hover[2] = 0;
    PaintMenuFace(CmdYear, lblCmdYear, 3, 0, 0);
  }
  if (m.QuadViewOn == 0) {
    m.QuadViewOn = 1;
    PicCalQuad->Cls();
    PicCalQuad->Move(31, 92, 372, 268);
    PicCalQuad->SetBackColor(RGB(220, 220, 220));
    PicCalQuad->SetBorderStyle(platform::BorderStyle::None);
    PicCalQuad->SetVisible(false);
    ShpCalQuad->SetVisible(false);
    m.QuadSavedYear = a.date.DisplayedYear;
    m.QuadSavedMonth = a.date.DisplayedMonth;
    m.QuadFirstMonth = view1::QuadFirstMonthOf(a.date.DisplayedMonth);
    m.QuadPage = view1::QuadPageOf(m.QuadFirstMonth);
    PicQuadDate->Move(124, a.prefs.ViewMode > 0 ? 459 : 369, 207, 22);
    PicQuadDate->SetBorderStyle(platform::BorderStyle::None);
    PicQuadDate->SetBackColor(RGB(255, 255, 255));
    PicQuadDate->raise();
    QuadNavigatorCaptions();
    for (int k = 0; k < 2; ++k) {
      PB* b = k == 0 ? PicQuadDateBack : PicQuadDateNext;
      // Here 0 is Back and 1 is Next, the same numbering that QuadDateArrowReleased uses.
      b->Move(k == 0 ? 164 : 185, 0, 22, 22);
      b->SetBorderStyle(platform::BorderStyle::None);
      MonthHLoff(*b, SideOf(k));
      b->SetToolTipText(k == 0 ? view1::text::TipQuadBack : view1::text::TipQuadNext);
      b->SetVisible(true);
    }
    // The calendar under the tiles takes no input while this overview is open. Each way of closing
    // it, including the switch to the year overview, has to enable it again.
    PicCal1->SetEnabled(false);
    PaintMenuFace(CmdQuad, lblCmdQuad, 3, 0, 1);
    if (switched && a.prefs.ViewMode > 0) {
      Create_Calendar1();
    } else {
      DrawCalQuad();
    }
  } else {
    m.QuadViewOn = 0;
    CloseOverviewRestore();
    PicCalQuad->SetVisible(false);
    PicQuadDate->SetVisible(false);
    PicCal1->SetEnabled(true);
    // The hover mark stays on with the lit face, as the pointer is still over the button after
    // this click.
    Menu3Hover[1] = 1;
    PaintMenuFace(CmdQuad, lblCmdQuad, 3, 1, 0);
    Create_Calendar1();
  }
  a.buttons.ButtonPressed = 0;
}

void frmCalendarSmall::lblCmdYear_MouseDown(int, int, float, float) {
  AppState& a = app();
  // This test comes before the busy test, so with the overview open the press paints the unpressed
  // face even during a build.
  if (a.view1.YearViewOn == 1) {
    Menu3Hover[2] = 1;
    PaintMenuFace(CmdYear, lblCmdYear, 3, 0, 0);
    return;
  }
  if (a.view.Busy == 1) return;
  PaintMenuFace(CmdYear, lblCmdYear, 3, 0, 1);
}

void frmCalendarSmall::lblCmdYear_MouseUp(int, int, float, float) {
  AppState& a = app();
  a.buttons.ButtonPressed = 0;
  View1Mode& m = a.view1;
  if (a.view.Busy == 1) return;
  bool switched = false;
  if (m.QuadViewOn == 1) {
    switched = true;
    m.QuadViewOn = 0;
    // If March 2020 was on display and the tiles were stepped into 2021, this brings March 2020
    // back before the year overview saves its date.
    CloseOverviewRestore();
    PicCalQuad->SetVisible(false);
    PicQuadDate->SetVisible(false);
    PicCal1->SetEnabled(true);
    PaintMenuFace(CmdQuad, lblCmdQuad, 3, 1, 0);
  }
  if (m.YearViewOn == 0) {
    m.YearViewOn = 1;
    PicCalYear->Cls();
    PicCalYear->Move(31, 92, 372, 268);
    PicCalYear->SetVisible(false);
    ShpCalYearMonth->SetVisible(false);
    m.QuadSavedYear = a.date.DisplayedYear;
    m.QuadSavedMonth = a.date.DisplayedMonth;
    // No single month is on display now; SetMonthCaption fills the caption again when the overview
    // closes or a row is picked.
    lblMonthSel->SetCaption("");
    PaintMenuFace(CmdYear, lblCmdYear, 3, 0, 1);
    if (switched && a.prefs.ViewMode > 0) {
      Create_Calendar1();
    } else {
      DrawCalYear();
    }
  } else {
    m.YearViewOn = 0;
    m.HoverButton = 0;
    Menu3ButtonsOff();
    CloseOverviewRestore();
    PicCalYear->SetVisible(false);
    Create_Calendar1();
  }
  a.buttons.ButtonPressed = 0;
}

void frmCalendarSmall::PicQuadDateBack_MouseDown(int, int, float, float) { QuadNavigatorStep(-1); }
void frmCalendarSmall::PicQuadDateNext_MouseDown(int, int, float, float) { QuadNavigatorStep(+1); }

// Four months back or forward; a step into another year rebuilds the window.
void frmCalendarSmall::QuadNavigatorStep(int delta) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1 || m.CompareOn == 1) return;
  // Matters only for a refused step, since an accepted one sets the flag to 1 again below.
  if (delta < 0 && a.prefs.ViewMode > 0) m.LongTermRedraw = 0;
  MonthArrowDown = 1;
  PB& arrow = delta > 0 ? *PicQuadDateNext : *PicQuadDateBack;
  const Side side = delta > 0 ? Side::Next : Side::Back;
  MonthButDn(arrow, side);
  const view1::QuadStepResult r =
      view1::QuadStep(program_.ephemeris.range, a.date.DisplayedYear, m.QuadFirstMonth, delta);
  // A refused step leaves the date, the captions and the tiles alone and releases the arrow at
  // once.
  if (r.refused) {
    m.OutOfRange = 1;
    MonthHLoff(arrow, side);
    MonthArrowDown = 0;
    return;
  }
  m.OutOfRange = 0;
  // Must be stored before the captions and tiles are drawn, since both work out their page from
  // it.
  m.QuadFirstMonth = r.quadFirstMonth;
  if (r.yearChanged) {
    a.date.ShowYear(r.year);
    lblYearSelect->SetCaption(std::to_string(r.year));
  }
  QuadNavigatorCaptions();
  if (a.prefs.ViewMode > 0) m.LongTermRedraw = 1;
  // From first month 5 a step forward gives 9 in the same year, so redrawing the tiles is enough.
  if (r.yearChanged) {
    Create_Calendar1();
  } else {
    DrawCalQuad();
  }
}

void frmCalendarSmall::PicQuadDateBack_MouseUp(int, int, float, float) { QuadDateArrowReleased(0); }
void frmCalendarSmall::PicQuadDateNext_MouseUp(int, int, float, float) { QuadDateArrowReleased(1); }

void frmCalendarSmall::QuadDateArrowReleased(int which) {
  AppState& a = app();
  if (a.view1.CompareOn == 1) return;
  // Busy is not tested here, unlike on the press, so the arrow comes up even while a build is
  // running.
  MonthHLoff(which == 0 ? *PicQuadDateBack : *PicQuadDateNext, SideOf(which));
  MonthArrowDown = 0;
}

void frmCalendarSmall::PicCalQuadMonth_MouseDown(int, int, int, float, float) {
  // Holds the hover frame on the pressed tile until the release clears the mark.
  if (app().view1.CompareOn != 1) app().view1.QuadTilePressed = 1;
}

void frmCalendarSmall::PicCalQuadMonth_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  if (a.view1.CompareOn == 1 || a.view1.QuadTilePressed == 1) return;
  for (QWidget* w : {static_cast<QWidget*>(PicRecentNames1), static_cast<QWidget*>(PicRecentItems),
                     static_cast<QWidget*>(PicPlanets), static_cast<QWidget*>(PicHeading2)})
    w->hide();
  PB& t = PicCalQuadMonth(Index);
  ShpCalQuad->SetBorderWidth(3);
  ShpCalQuad->SetBorderColor(platform::Color(a.colors.MonthHoverBorderColor));
  // The frame is 2 pixels larger on each side: tile 1 at 10, 10 gets a frame at 8, 8 of 175 by
  // 123.
  ShpCalQuad->Move(t.Left() - 2, t.Top() - 2, t.Width() + 4, t.Height() + 4);
  ShpCalQuad->SetVisible(true);
  ShpCalQuad->raise();
}

void frmCalendarSmall::PicCalQuadMonth_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  // Cleared before the tests below, so a release that is ignored does not leave the hover frame
  // stuck.
  m.QuadTilePressed = 0;
  if (m.CompareOn == 1 || a.view.Busy == 1) return;
  if (Button == 1) {
    // With QuadFirstMonth 5, tile 3 is month 7. If that month is out of range, the click does
    // nothing and the overview stays open.
    const int month = m.QuadFirstMonth + Index - 1;
    if (view1::OutOfRangeTest(program_.ephemeris.range, a.date.DisplayedYear, month)) return;
    m.QuadViewOn = 0;
    QuadButtonNormal();
    a.date.YearSpelling = Spelling::Bare;  // the overview's year, written anew
    lblYearSelect->SetCaption(std::to_string(a.date.DisplayedYear));
    a.date.ShowMonth(month);
    SetMonthCaption();
    PicCalQuad->SetVisible(false);
    PicQuadDate->SetVisible(false);
    Create_Calendar1();
    PicCal1->SetEnabled(true);
    PicLTBak->Refresh();
  } else if (Button == 2) {
    // The right button closes without choosing: the saved year and month return, whichever tile
    // was under the pointer.
    m.QuadViewOn = 0;
    QuadButtonNormal();
    CloseOverviewRestore();
    PicCalQuad->SetVisible(false);
    PicQuadDate->SetVisible(false);
    ShpCalQuad->SetVisible(false);
    Create_Calendar1();
    PicCal1->SetEnabled(true);
    PicLTBak->Refresh();
  }
}

void frmCalendarSmall::PicCalYearMonth_MouseMove(int, int, float, float Y) {
  AppState& a = app();
  if (a.view1.CompareOn == 1) return;
  for (QWidget* w : {static_cast<QWidget*>(PicRecentNames1), static_cast<QWidget*>(PicRecentItems),
                     static_cast<QWidget*>(PicPlanets), static_cast<QWidget*>(PicHeading2)})
    w->hide();
  // The popups above close even during a build; only the row marker waits for it to end.
  if (a.view.Busy == 1) return;
  ShpCalYearMonth->SetBorderWidth(2);
  ShpCalYearMonth->SetBorderColor(platform::Color(a.colors.MonthHoverBorderColor));
  ShpCalYearMonth->SetVisible(true);
  const int row = view1::YearRowAt(Y);
  if (row > 0) {
    ShpCalYearMonth->Move(2, 17 * row - 15, 38, 15);
    a.view1.YearHoverMonth = row;
  }
}

void frmCalendarSmall::PicCalYearMonth_MouseUp(int, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (m.CompareOn == 1 || a.view.Busy == 1) return;
  // The click opens the row last marked by the pointer; its own position is not used.
  const int month = m.YearHoverMonth;
  // No row lit yet: nothing to open.
  if (month < 1 || month > 12) return;
  if (view1::OutOfRangeTest(program_.ephemeris.range, a.date.DisplayedYear, month)) return;
  // CloseOverviewRestore is not called on this path, so the year on display is kept and the saved
  // date is dropped.
  m.YearViewOn = 0;
  m.HoverButton = 0;
  Menu3ButtonsOff();
  a.date.YearSpelling = Spelling::Bare;  // the overview's year, written anew
  lblYearSelect->SetCaption(std::to_string(a.date.DisplayedYear));
  PicCalYear->SetVisible(false);
  a.date.ShowMonth(month);
  SetMonthCaption();
  Create_Calendar1();
}

}  // namespace jyx
