// Create_Calendar2, view 2's only redraw, with its month and year grid
// layouts, the glyph placers, the planet strip, the category information
// panel, the Astro View switch (and its re-apply and load form) and the
// Astro View data panel.
#include <QCoreApplication>

#include "calendar/engine/SignText.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/PictureTables.h"
#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Painters.h"
#include "calendar/view2/View2Rules.h"
#include "calendar/view2/frmCalendar2.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::FillStyle;
using platform::RGB;
using namespace view2;

namespace {
platform::FontSpec SansSerif5() {
  platform::FontSpec f;
  f.Name = "MS Sans Serif";
  f.Size = 5;
  return f;
}
}  // namespace

// Busy stays 1 until the grid is painted, and prepareBuild disables the boxes that are enabled
// again below. LongTermView 0 draws the month grid and 1 the year grid; another value draws
// neither, yet the window is still enabled again at the end.
void frmCalendar2::Create_Calendar2() {
  AppState& a = app();
  a.view.Busy = 1;
  prepareBuild();
  if (a.prefs.LongTermView == 0)
    drawMonthRows();
  else if (a.prefs.LongTermView == 1)
    drawYearRows();
  // The grid is drawn: the window takes input again. Within the window's
  // load the load clears Busy at its own end, so that nothing started from
  // the events the long-term column lets run (a release on Name while the
  // person chooser that opened this window still stands) runs inside it.
  if (!loadKeepsBusy) a.view.Busy = 0;
  SetEnabled(true);
  for (platform::PictureBox* p : {Picture1, PicMenu, PicYearSelect, PicMonthSelect}) p->SetEnabled(true);
  // The column lets events run, so the window may begin to close inside it. A false result then
  // leaves the wheel, the cursor flags, ActiveWindow and the two notices untouched.
  if (a.prefs.LongTermView == 0 && !closing && !drawLongTermColumn()) return;
  if (a.prefs.AstroViewOn == 1) showWheelAfterBuild();
  // showWheelAfterBuild reads this flag to choose between a rebuild and an empty wheel, so it may
  // be reset only after that call.
  a.view2Cursor.WheelRedraw = 0;
  a.view.ActiveWindow = 2;
  a.view2Cursor.NameWindowClosed = 0;
  TellIfPacksCannotRun(program_.packProblemsTold, program_.ephemeris);
  TellIfBirthDataUnusable(a);
}

// Puts the window into its state before painting: parts hidden, input boxes disabled, captions
// set, then the grid set-up for the current LongTermView. The rows themselves stay hidden until
// drawMonthRows or drawYearRows shows them one by one.
void frmCalendar2::prepareBuild() {
  AppState& a = app();
  PicCalEnd->hide();
  if (a.prefs.AstroViewOn == 1 && a.prefs.LongTermView == 0) PicHead2->hide();
  if (a.prefs.LongTermView == 0) {
    PicLTback->hide();
    // The ten transit and ten progression boxes of the long-term column are blanked to framed
    // white here and filled only later by drawLongTermColumn, after the month rows are done.
    for (int c = 1; c <= 10; ++c) {
      for (auto* arr : {&PicLTTmonth, &PicLTPmonth}) {
        platform::PictureBox& b = (*arr)(c);
        b.SetBackColor(RGB(255, 255, 255));
        FrameAll(b);
        b.show();
      }
    }
  }
  Picture1->SetEnabled(false);
  PicMenu->SetEnabled(false);
  const int clicked = a.view2Cursor.RecentNameClicked;
  // The index counts from zero, so it must lie below the list's size. With no change of person, or
  // an index outside the list, the caption falls back to the current person.
  if (a.view2Cursor.PersonChanged != 0 && clicked >= 0 && clicked < int(a.recent.RecentNames.size()))
    lblName->SetCaption(a.recent.RecentNames[clicked]);
  else
    lblName->SetCaption(a.people.CurrentPerson.Name);
  lblSpecific->SetCaption(astroView().title);
  // Both grid set-ups show the caption again before anything is painted:
  // hide it only when neither runs.
  if (a.prefs.LongTermView != 0 && a.prefs.LongTermView != 1) CalMonth2->hide();
  PicYearSelect->SetEnabled(false);
  PicMonthSelect->SetEnabled(false);
  // No synthetic key presses: the window never minimises the desktop's other
  // windows.
  a.date.DaysInMonth = platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth);
  if (a.prefs.LongTermView == 0)
    MultiViewSetup();
  else if (a.prefs.LongTermView == 1)
    MultiViewSetupLT();
  PicDayNumber->show();
  PicDayLetter->show();
  PicMoonphase->show();
  // Entries 1 to 10 are copied afresh on each build, so a change to CategoryNames reaches the copy
  // only with the next redraw.
  for (int c = 1; c <= 10; ++c) a.words.CategoryNamesCopy[c] = a.words.CategoryNames[c];
}

// The month's ephemeris has to be loaded before the first row is drawn. The row painter is handed
// all ten boxes each time; what changes between calls is RatingCategory, so it must be set before
// the call.
void frmCalendar2::drawMonthRows() {
  AppState& a = app();
  PassContext ctx = passContext();
  program_.ephemeris.LoadEphMonth(a.date.DisplayedYear, a.date.DisplayedMonth);
  const BoxList rows = BoxesOf(PictureMulti2, 10);
  // The closing test comes before each category, so a window that starts to close during one row
  // does not begin the next.
  for (int c = 1; c <= 10 && !closing; ++c) {
    a.engine.RatingCategory = c;
    PictureMulti2(c).show();
    DrawMultiViewDaysCal2(ctx, rows, PicMoonphase, this);
  }
  // The block starts at 68 and the tenth row ends at 20 * 10 + 112 + 21 = 333, so a height of 265
  // closes off both the strips and the rows.
  PicCalEnd->SetHeight(265);
  PicCalEnd->show();
  PicCalEnd2->hide();
}

// Draws the transit half into PictureMulti2 and then the progression half into PictureMulti3. Each
// half is finished by its own end block, which MultiViewSetupLT left 65 high beside the heading
// strips.
void frmCalendar2::drawYearRows() {
  AppState& a = app();
  PassContext ctx = passContext();
  program_.ephemeris.LoadEphYear(a.date.DisplayedYear);
  const BoxList rows = BoxesOf(PictureMulti2, 10);
  for (int c = 1; c <= 10 && !closing; ++c) {
    a.engine.RatingCategory = c;
    PictureMulti2(c).show();
    DrawMultiViewLTTCal2(ctx, rows, this);
  }
  auto closeEnd = [](platform::PictureBox* end) {
    end->SetHeight(265);
    end->SetBackColor(RGB(215, 220, 255));
    FrameAll(*end);
    end->Refresh();
  };
  closeEnd(PicCalEnd);
  // The progressed positions are worked out once, after the transit rows and before the first
  // progression row, so the second loop must not be moved above this call.
  ComputeProgressedPositions(ctx);
  const BoxList prog = BoxesOf(PictureMulti3, 10);
  for (int c = 1; c <= 10 && !closing; ++c) {
    a.engine.RatingCategory = c;
    PictureMulti3(c).show();
    DrawMultiViewLTPCal2(ctx, prog);
  }
  closeEnd(PicCalEnd2);
}

// Paints the heading, lets events run, then rates and draws the transit boxes followed by the
// progression boxes. The result is false only when the window began to close during the events, in
// which case nothing has been rated or drawn.
bool frmCalendar2::drawLongTermColumn() {
  AppState& a = app();
  PassContext ctx = passContext();
  FillBox(*PicLThead, 1, 1, PicLThead->ScaleWidth() - 2, 20, RGB(240, 240, 240));
  // The clamp keeps the index into MonthAbbreviations within 1 to 12 even if the displayed month
  // is out of range.
  const int m = std::clamp(a.date.DisplayedMonth, 1, 12);
  platform::FontSpec verdana;
  verdana.Name = "Verdana";
  verdana.Size = 7;
  verdana.Bold = true;
  PrintAt(*PicLThead, LongTermHeadX(m), 5, platform::UpperCase(a.words.MonthAbbreviations[m]), verdana,
          RGB(100, 100, 100));
  PicLThead->show();
  PicLTback->show();
  // This lets the heading appear before the rating work starts. Handlers run inside it, so closing
  // has to be tested straight afterwards, and the day count is taken again from the displayed
  // date.
  platform::DoEvents();
  if (closing) return false;
  a.date.DaysInMonth = platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth);
  // Rating goes before drawing in both pairs of calls; the order within a pair must be kept.
  RateLTTMonthsCal2(ctx);
  DrawLTTMonthsCal2(ctx, BoxesOf(PicLTTmonth, 10));
  RateLTPMonthsCal2(ctx);
  DrawLTPMonthsCal2(ctx, BoxesOf(PicLTPmonth, 10));
  // Set once more so that DaysInMonth matches the displayed month, whatever value the passes above
  // left in it.
  a.date.DaysInMonth = platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth);
  return true;
}

// With WheelRedraw at 1 the base wheel is composed again and the surrounding parts are left alone.
// Otherwise the wheel box is shown empty, the headings are hidden and the symbol column is moved
// to its Astro View place.
void frmCalendar2::showWheelAfterBuild() {
  if (app().view2Cursor.WheelRedraw == 1) {
    RebuildWheelBase(true);
    return;
  }
  PicHead2->hide();
  lblMultiCategoryHead->hide();
  PicWheelAV1->Cls();
  PicWheelAV1->show();
  PicVerticalPlanets->show();
  DrawPlanetGlyph2();
}

void frmCalendar2::RebuildWheelBase(bool ringFirst) {
  AppState& a = app();
  ComposeBaseWheel(a, wheelBox_, program_.pictures.WheelPicture, a.engine.NatalPositions, ringFirst);
}

// Lays out the month grid: caption, three heading strips, ten empty rows and the end block. Days
// are 14 pixels wide, so day d covers 14 * d - 14 to 14 * d; day 15, for instance, runs from 196
// to 210.
void frmCalendar2::MultiViewSetup() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft, x0 = G + 285;
  for (platform::PictureBox* end : {PicCalEnd, PicCalEnd2}) {
    end->hide();
    end->Cls();
    end->SetWidth(0);
  }
  // The month grid uses only PictureMulti2; the second set of rows belongs to the year grid's
  // progressions and would otherwise stay visible after a switch.
  for (int i = 1; i <= 10; ++i) PictureMulti3(i).hide();
  const int n = a.date.DaysInMonth = platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth);
  const int width = MonthRowWidth(n);
  CalMonth2->Move(7, 3, 172, 23);
  CalMonth2->SetForeColor(RGB(110, 110, 110));
  CalMonth2->SetFont(Arial(11));
  const int month = std::clamp(a.date.DisplayedMonth, 1, 12);
  // Kept beyond this call because RestoreDateCaption builds its text from it later.
  a.view2Cursor.MonthCaption = a.words.MonthNames[month];
  CalMonth2->SetCaption(DateCaptionMonthFirst(a.view2Cursor.MonthCaption, a.date.DisplayedYear));
  CalMonth2->show();
  lblMultiCategoryHead->SetCaption("Basic Items");
  PicCategoryHead->show();

  // The three strips are shown again as soon as this set-up ends, before
  // anything is painted: they stay up while they are redrawn.
  PicMoonphase->Move(x0, 113, width, 20);
  PicMoonphase->SetBackColor(RGB(220, 220, 220));
  PicDayLetter->Move(x0, 90, width, 24);
  PicDayLetter->SetBackColor(RGB(215, 230, 250));
  PicDayNumber->Move(x0, 68, width, 23);
  PicDayNumber->SetBackColor(PicDayNumber->BackColor());

  const platform::Color black = RGB(0, 0, 0), grey150 = RGB(150, 150, 150);
  auto weekdayOf = [&](int d) -> const std::string& {
    return a.words.WeekdayNames[platform::Weekday(a.date.DisplayedYear, a.date.DisplayedMonth, d)];
  };
  // An empty weekday name yields a blank, which counts as neither weekend nor separator, and
  // avoids reading the first character of an empty string.
  auto letterOf = [&](int d) { return weekdayOf(d).empty() ? ' ' : weekdayOf(d)[0]; };
  auto printLetter = [&](int d, int x) {
    const char L = letterOf(d);
    PrintAt(*PicDayLetter, x, 5, std::string(1, L), Arial(8), L == 'S' ? RGB(100, 40, 140) : RGB(115, 115, 200));
  };
  for (int d = 1; d <= n; ++d) {
    const std::string& name = weekdayOf(d);
    const char L = letterOf(d);
    const std::string P = name.substr(0, 2);
    // The first letter S marks both weekend days, while the heavier lines stand on the left of
    // Saturday and of Monday, that is, on either side of the weekend. Both tests rely on the
    // spelling of WeekdayNames.
    const bool weekend = L == 'S', separator = P == "Sa" || P == "Mo";
    const int left = 14 * d - 14, right = 14 * d;
    FillBox(*PicDayNumber, left, 1, right, weekend ? 21 : 18,
            weekend ? RGB(240, 220, 255) : RGB(250, 250, 250));
    FillBox(*PicMoonphase, left, 1, right, 18, weekend ? RGB(215, 190, 235) : RGB(210, 210, 210));
    // Day 1 gets no divider, since its left edge is where the strip's frame is drawn.
    if (d > 1) {
      PicDayNumber->Line(left, 1, left, 22, RGB(120, 120, 120));
      PicMoonphase->Line(left, 1, left, 19, RGB(120, 120, 120));
    }
    PrintAt(*PicDayNumber, DayNumberX(d), 5, std::to_string(d), SansSerif5(), black);
    if (separator) {
      PicDayNumber->Line(left, 1, left, 23, black);
      PicMoonphase->Line(left, 1, left, 19, black);
      // The grey line doubles the black one on its right; at day 1 it is left out because there is
      // no earlier day to part from.
      if (d > 1) {
        PicDayNumber->Line(left + 1, 1, left + 1, 23, grey150);
        PicMoonphase->Line(left + 1, 1, left + 1, 19, grey150);
      }
    }
    // The tint has to go down before the divider and the letter, because it covers the whole cell
    // including its left edge.
    if (weekend) FillBox(*PicDayLetter, left, 0, right, 24, RGB(215, 215, 255));
    if (!separator) {
      PicDayLetter->Line(left, 1, left, 23, RGB(130, 130, 130));
    } else if (d > 1) {
      PicDayLetter->Line(left, 1, left, 23, black);
      PicDayLetter->Line(left + 1, 1, left + 1, 23, grey150);
    }
    printLetter(d, DayLetterX(d, L));
  }
  // Today's cells are marked only in today's own month, from the system's
  // date; no text decides it.
  const platform::DateParts today = platform::Today();
  if (today.year == a.date.DisplayedYear && today.month == a.date.DisplayedMonth && today.day <= n) {
    const int t = a.view2Cursor.TodayDay = today.day;
    // The highlight starts one pixel inside the cell so that the dividers survive: for day 10 it
    // fills 127 to 139, between the lines at 126 and 140. It covers the number and the letter,
    // which is why both are printed again.
    FillBox(*PicDayNumber, 14 * t - 13, 1, 14 * t - 1, 22, RGB(150, 225, 255));
    PrintAt(*PicDayNumber, DayNumberX(t, true), 5, std::to_string(t), SansSerif5(), black);
    FillBox(*PicDayLetter, 14 * t - 13, 0, 14 * t - 1, 24, RGB(150, 225, 255));
    printLetter(t, DayLetterX(t, letterOf(t)));
  }
  a.date.TodayShown = 0;
  // The frames come last so that the cell fills and divider lines cannot paint over them.
  Frame(*PicDayNumber, 0, 0, n * 14, 22);
  Frame(*PicDayLetter, 0, 0, n * 14, 23);
  Frame(*PicMoonphase, 0, 0, n * 14, 19);

  for (int i = 1; i <= 10; ++i) PictureMulti2(i).hide();
  for (int i = 1; i <= 10; ++i) {
    platform::PictureBox& row = PictureMulti2(i);
    row.ClearPicture();
    // Rows are 21 high but 20 apart, so neighbours share one border line. Row 1 starts at 132,
    // just where the moon phase strip's bottom line lies, and row 10 ends at 333.
    row.Move(x0, 20 * i + 112, width, 21);
    row.SetBackColor(RGB(255, 255, 255));
    Frame(row, 0, 0, width - 1, 20);
    row.hide();
  }
  PicCalEnd->hide();
  const EndBlock end = MonthEndBlock(G, n);
  PicCalEnd->Move(end.left, 68, end.width, 265);
  FrameAll(*PicCalEnd, RGB(50, 50, 50));
  for (platform::PictureBox* s : {PicDayNumber, PicDayLetter, PicMoonphase}) s->SetFillStyle(FillStyle::Solid);
}

// Lays out the year grid as two halves of twelve months. A month is 19 pixels wide, so a half
// takes 12 * 19 + 1 = 229, and the progressions start 236 to the right of the transits, which
// makes the strips 236 + 229 = 465 wide.
void frmCalendar2::MultiViewSetupLT() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft, x0 = G + 285;
  PicLTback->hide();
  for (platform::PictureBox* end : {PicCalEnd, PicCalEnd2}) {
    end->hide();
    end->Cls();
    end->SetWidth(0);
  }
  for (int i = 1; i <= 10; ++i) {
    PictureMulti2(i).hide();
    PictureMulti3(i).hide();
  }
  // The name bar runs from 286 to 522, where Picture6 takes over, so the two positions and this
  // width must be changed together.
  Picture4->Move(286, Picture4->Top(), 236, Picture4->Height());
  DrawHorizGradient1(*Picture4, 1, 0, 0, Picture4->Width(), Picture4->Height(), 1, 4);
  Picture4->Line(235, 0, 235, 20, RGB(0, 0, 0));
  lblName->Move(7, 1, 200, lblName->Height());
  lblName->SetCaption(a.people.CurrentPerson.Name);
  Picture6->Move(522, Picture6->Top(), 234, Picture6->Height());
  DrawHorizGradient1(*Picture6, 1, 0, 0, Picture6->Width() - 1, Picture6->Height(), 1, 2);
  Picture4->show();
  Picture6->show();

  CalMonth2->Move(7, 3, 172, 23);
  CalMonth2->SetForeColor(RGB(110, 110, 110));
  CalMonth2->SetFont(Arial(11));
  CalMonth2->SetCaption(DateCaptionLongTerm(a.date.DisplayedYear));
  CalMonth2->show();
  PicCategoryHead->SetBackColor(RGB(215, 220, 255));
  FrameAll(*PicCategoryHead);
  PicCategoryHead->show();
  lblMultiCategoryHead->SetCaption("Long Term Influences");
  lblMultiCategoryHead->setVisible(a.prefs.AstroViewOn != 1);

  const platform::Color black = RGB(0, 0, 0);
  PicDayNumber->Move(PicDayNumber->Left(), 68, 465, PicDayNumber->Height());
  PicDayNumber->SetBackColor(RGB(245, 245, 245));
  // The month set-up leaves this same box with a solid fill, so the style is set back here when
  // the year grid takes it over.
  PicDayNumber->SetFillStyle(FillStyle::Transparent);
  for (bool progression : {false, true}) {
    const int shift = progression ? 236 : 0;
    for (int m = 1; m <= 12; ++m) {
      FillBox(*PicDayNumber, 19 * m - 19 + shift, 0, 19 * m + shift, 21, RGB(240, 240, 240));
      PicDayNumber->Line(19 * m - 19 + shift, 0, 19 * m - 19 + shift, 22, black);
      PrintAt(*PicDayNumber, LongTermNumberX(m, progression), 5, std::to_string(m), SansSerif5(), black);
    }
    // The end blocks need placing only once, so this runs in the first pass alone.
    if (!progression) {
      // The transit half ends at G + 285 + 229 = G + 514 and the progressions start at G + 521. A
      // block 9 wide at G + 513 fills that gap and overlaps the border line on both sides.
      PicCalEnd->Move(G + 513, PicCalEnd->Top(), 9, 65);
      PicCalEnd2->Move(G + 749, PicCalEnd2->Top(), 9, 65);
      for (platform::PictureBox* end : {PicCalEnd, PicCalEnd2}) {
        FrameAll(*end);
        end->show();
      }
    }
  }
  Frame(*PicDayNumber, 0, 0, PicDayNumber->ScaleWidth() - 1, 22);
  PicDayNumber->show();

  PicDayLetter->Move(PicDayLetter->Left(), PicDayLetter->Top(), 465, PicDayLetter->Height());
  PicDayLetter->SetBackColor(RGB(215, 220, 255));
  FrameAll(*PicDayLetter);
  PrintAt(*PicDayLetter, 6, 3, "Outer Planet Transits", Arial(10), RGB(70, 70, 70));
  PrintAt(*PicDayLetter, 242, 3, "Progressions", Arial(10), RGB(70, 70, 70));
  PicDayLetter->show();

  // Shown here regardless of Astro View; when that is on, showWheelAfterBuild hides it again
  // unless only the wheel base is rebuilt.
  PicHead2->Move(G + 104, 113, 182, 20);
  PicHead2->SetBackColor(RGB(230, 230, 235));
  FrameAll(*PicHead2);
  PicHead2->show();

  PicMoonphase->Move(x0, 113, 465, 20);
  PicMoonphase->SetBackColor(RGB(230, 230, 235));
  for (int shift : {0, 236})
    for (int m = 1; m <= 12; ++m) {
      PicMoonphase->Line(19 * m - 19 + shift, 0, 19 * m - 19 + shift, 20, black);
      const std::string initial = platform::UpperCase(a.words.MonthAbbreviations[m]).substr(0, 1);
      PrintAt(*PicMoonphase, 19 * m - 12 + shift, 3, initial, Arial(8, false), black);
    }
  FrameAll(*PicMoonphase);
  PicMoonphase->show();

  for (int i = 1; i <= 10; ++i) {
    for (auto* arr : {&PictureMulti2, &PictureMulti3}) {
      platform::PictureBox& row = (*arr)(i);
      row.ClearPicture();
      // G + 521 equals x0 + 236, the same shift that the strips above use for the progression
      // half, so the month columns line up.
      row.Move(arr == &PictureMulti2 ? x0 : G + 521, 20 * i + 112, 229, 21);
      row.SetBackColor(RGB(255, 255, 255));
      Frame(row, 0, 0, 228, 20);
      row.hide();
    }
  }
  PicCalEnd->Refresh();
  PicCalEnd2->Refresh();
}

// Places the symbol column according to the view: at the grid's left edge normally, or 265 further
// right in Astro View. There it adjoins the planet strip, which covers G + 244 to G + 265.
void frmCalendar2::DrawPlanetGlyph2() {
  AppState& a = app();
  if (a.prefs.AstroViewOn == 0) {
    PicMultiBak->show();
    SymbolBak->Move(a.view2.View2GridLeft, SymbolBak->Top(), SymbolBak->Width(), SymbolBak->Height());
  } else if (a.prefs.AstroViewOn == 1) {
    PicMultiBak->hide();
    SymbolBak->Move(a.view2.View2GridLeft + 265, SymbolBak->Top(), SymbolBak->Width(), SymbolBak->Height());
  }
}

// Positions itself from PlanetBox2, overlapping it by one pixel, so that box must already be in
// its place. An index outside 1 to 10 is pulled to the nearest end.
void frmCalendar2::DrawPlanetGlyph3(int k) {
  k = std::clamp(k, 1, 10);
  SymbolPic3->SetPicture(program_.pictures.PlanetSymbolPictures[k]);
  SymbolPic3->Move(PlanetBox2->Left() - 20, PlanetBox2->Top(), 21, 21);
  Frame(*SymbolPic3, 0, 0, 20, 20);
  SymbolPic3->show();
}

// Draws ten cells of 20 pixels plus a closing line, hence 201. The top of 132 is that of the first
// grid row, so disc n, centred at 20 * n - 10, sits level with row n.
void frmCalendar2::DrawVerticalPlanets() {
  AppState& a = app();
  platform::PictureBox& s = *PicVerticalPlanets;
  s.Move(a.view2.View2GridLeft + 244, 132, 21, 201);
  for (int n = 1; n <= 10; ++n) DrawVertGradient(s, 20, 20, 1, 20 * n - 20, 1, 1);
  for (int y = 0; y <= 200; y += 20) s.Line(1, y, 21, y, RGB(50, 50, 50));
  s.SetFillStyle(FillStyle::Solid);
  for (int n = 1; n <= 10; ++n) {
    // The second disc is white and does not follow CategoryColors, so changing that category's
    // colour does not alter it.
    s.SetFillColor(n == 2 ? RGB(255, 255, 255) : a.colors.CategoryColors[n]);
    s.Circle(10, 20 * n - 10, 6, RGB(50, 50, 50));
  }
  s.SetDrawWidth(1);
  // The solid fill is meant for the discs only and is taken off again before the frame is drawn.
  s.SetFillStyle(FillStyle::Transparent);
  Frame(s, 0, 0, 21, 200, RGB(50, 50, 50));
}

void frmCalendar2::ShowCategoryInfo(int k) { showCategoryInfo(k, false); }
void frmCalendar2::ShowCategoryInfoLT(int k) { showCategoryInfo(k, true); }

// Serves both grids. An index outside 1 to 10 returns before anything changes, so the panel keeps
// its last category; a valid one is recorded in ButtonIndex.
void frmCalendar2::showCategoryInfo(int k, bool longTerm) {
  AppState& a = app();
  if (k < 1 || k > 10) return;
  a.view2Buttons.ButtonIndex = k;
  // The long-term grid draws the glyph whatever the Astro View state and leaves PicGlyphHide1
  // alone. In the month grid the two exclude each other: Astro View hides that box and draws the
  // glyph, the ordinary view shows the box.
  if (longTerm) {
    DrawPlanetGlyph3(k);
  } else if (a.prefs.AstroViewOn == 1) {
    PicGlyphHide1->hide();
    DrawPlanetGlyph3(k);
  } else {
    PicGlyphHide1->show();
  }
  PlanetBox2->SetBackColor(a.colors.CategoryColors[k]);
  PrintAt(*PlanetBox2, 10, 3, a.words.PlanetNamesUpper[k], Arial(longTerm ? 8 : 9), RGB(70, 70, 70));
  Frame(*PlanetBox2, 0, 0, 84, 20, longTerm ? RGB(80, 80, 80) : RGB(0, 0, 0));
  PlanetBox2->show();
  PicText->Cls();
  DrawPlanetHorizGradient(a, *PicText, k, 0, 1, PicText->Width() - 4, PicText->Height() - 2, 1, 4);
  FrameAll(*PicText);
  std::string line1, line2;
  // The ten keywords are split into two lines, 1 to 5 above and 6 to 10 below.
  for (int i = 1; i <= 5; ++i) line1 += a.words.CategoryKeywords[k][i] + " ";
  for (int i = 6; i <= 10; ++i) line2 += a.words.CategoryKeywords[k][i] + " ";
  for (auto [label, top, text] : {std::tuple{lblPicText1, 3, line1}, std::tuple{lblPicText2, 20, line2}}) {
    label->Move(7, top, 400, 16);
    label->SetFont(Arial(10));
    label->SetCaption(text);
    label->show();
  }
  PicText->show();
}

// Fills the item box but does not make it visible; showing PicXtraItems is left to the caller.
void frmCalendar2::ShowXtraItems(int k) {
  AppState& a = app();
  if (k < 1 || k > 10) return;
  PicXtraItems->Cls();
  DrawPlanetHorizGradient(a, *PicXtraItems, k, 0, 1, PicXtraItems->Width() - 4, PicXtraItems->Height() - 2, 1, 4);
  FrameAll(*PicXtraItems);
  for (int l = 1; l <= 4; ++l) {
    std::string text;
    // Each label takes seven consecutive items, one per line: label 2 gets 8 to 14 and label 4
    // ends at 28.
    for (int i = 7 * (l - 1) + 1; i <= 7 * l; ++i) text += a.words.CategoryItems[k][i] + "\n";
    LblXtraItem(l).SetCaption(text);
    LblXtraItem(l).show();
  }
}

// Gives the symbol column and the planet plate their first look from the saved setting. The column
// is put at the grid's left edge in both cases; DrawPlanetGlyph2 is what later moves it for Astro
// View.
void frmCalendar2::ShowAstroViewWhileLoading() {
  AppState& a = app();
  const int G = a.view2.View2GridLeft;
  const bool on = a.prefs.AstroViewOn == 1;
  if (on) {
    showSymbolColumn();
    SymbolBak->Move(G, 132, 21, 201);
  } else {
    SymbolBak->Move(G, 132, 21, 201);
    paintSymbolBak();
    hideSymbolColumn();
  }
  // The plate of the planet pictures, drawn before its state band.
  platform::PictureBox& p = *PlanetPics;
  FillBox(p, 0, 0, 104, 138, RGB(235, 235, 235));
  // This black reaches down to 146 and so covers 133 to 138, where the state band lies; painting
  // the band any earlier would lose it.
  FillBox(p, 20, 0, 85, 146, RGB(0, 0, 0));
  FillBox(p, 20, 64, 85, 68, RGB(0, 0, 0));
  paintAstroStateBand(on);
}

void frmCalendar2::SwitchAstroView(AstroSwitchFrom from) {
  AppState& a = app();
  // Turns 0 into 1, and 1 or a larger value into 0.
  a.prefs.AstroViewOn = a.prefs.AstroViewOn + 1 > 1 ? 0 : a.prefs.AstroViewOn + 1;
  ApplyAstroView(from);
}

// The single source of the titles, tips and visibility flags that depend on the view, so that
// prepareBuild and ApplyAstroView show the same title for the same settings.
view2::AstroViewLook frmCalendar2::astroView() const {
  const AppState& a = program_.app;
  return view2::AstroViewFor(a.prefs.AstroViewOn, a.prefs.LongTermView, a.words.View2Captions);
}

// Brings the window in line with AstroViewOn without changing it, so it can be called again for
// the same state. The origin of the call decides how much is touched, chiefly the wheel, the
// options box and the category panel.
void frmCalendar2::ApplyAstroView(AstroSwitchFrom from) {
  AppState& a = app();
  // A value other than 0 or 1 names neither: the window keeps what it shows.
  if (a.prefs.AstroViewOn != 0 && a.prefs.AstroViewOn != 1) return;
  const view2::AstroViewLook look = astroView();
  const bool button = from == AstroSwitchFrom::AstroButton || from == AstroSwitchFrom::AstroButtonAgain;
  const bool longTerm = from == AstroSwitchFrom::LongTermBox || from == AstroSwitchFrom::LongTermAgain;
  // The wheel first: while the pack hands its picture over, the window
  // still shows the presentation it had, whole.
  if (look.astro && from != AstroSwitchFrom::LongTermAgain) {
    if (from != AstroSwitchFrom::LongTermBox) FetchWheelPicture(a.prefs, program_.pictures);
    RebuildWheelBase();
    DrawVerticalPlanets();
  }
  lblSpecific->SetCaption(look.title);
  lblCmdAstro->SetCaption(look.button);
  lblCmdAstro->SetToolTipText(look.switchTip);
  PicButtonCopy->setVisible(look.copyButton);
  PicButtonWheel->setVisible(look.wheelButton);
  paintOptionIndicator(4);
  lblMultiCategoryHead->setVisible(look.categoryHead);
  PicHead2->setVisible(look.longTermHead);
  PicWheelAV1->setVisible(look.astro);
  PicVerticalPlanets->setVisible(look.astro);
  // The long-term boxes and grid leave the category panel their pointer
  // shows as it is.
  if (look.astro) {
    if (!longTerm)
      for (platform::PictureBox* p : {PicAVBak2, PicGlyphHide1}) p->hide();
    // The options box is opened only from the Astro button, whereas leaving Astro View closes it
    // whatever the origin.
    if (button) PicWheelOptions->show();
    showSymbolColumn();
    ImgSymbol->show();
  } else {
    PicWheelOptions->hide();
    if (!longTerm) SymbolPic3->hide();
    hideSymbolColumn();
  }
  // Must follow the showing or hiding above, since it moves the whole column to its place for the
  // new state.
  DrawPlanetGlyph2();
  paintAstroStateBand(look.astro);
  if (from == AstroSwitchFrom::AstroButton) HLoff();
  if (button) lblCmdAstro->Refresh();
}

void frmCalendar2::showSymbolColumn() {
  for (int i = 1; i <= 10; ++i) {
    // The boxes are created on first use and kept afterwards; the test prevents loading the same
    // index twice. They are children of SymbolBak, so their positions count from its corner and
    // they move along with it.
    if (!SymbolPic2.Exists(i)) SymbolPic2.Load(i, SymbolBak);
    platform::PictureBox& s = SymbolPic2(i);
    s.Move(0, 20 * (i - 1), 21, 21);
    s.SetPicture(program_.pictures.PlanetSymbolPictures[i]);
    Frame(s, 0, 0, 20, 20);
    s.show();
  }
  paintSymbolBak();
  SymbolBak->show();
}

void frmCalendar2::paintSymbolBak() {
  SymbolBak->SetBackColor(RGB(215, 220, 255));
  Frame(*SymbolBak, 0, 0, 20, 200);
}

void frmCalendar2::hideSymbolColumn() {
  for (int i = 1; i <= 10; ++i)
    if (SymbolPic2.Exists(i)) SymbolPic2(i).hide();
  ImgSymbol->hide();
}

// Both states paint over the same area, so a switch needs no clearing first: three greys, darker
// downwards, with a frame for on, plain black for off. The plate's outer frame is renewed last.
void frmCalendar2::paintAstroStateBand(bool on) {
  platform::PictureBox& p = *PlanetPics;
  if (on) {
    FillBox(p, 20, 133, 84, 134, RGB(128, 128, 128));
    FillBox(p, 20, 135, 84, 136, RGB(120, 120, 120));
    FillBox(p, 20, 137, 84, 138, RGB(110, 110, 110));
    Frame(p, 20, 133, 84, 138);
  } else {
    FillBox(p, 20, 133, 84, 138, RGB(0, 0, 0));
  }
  FrameAll(p);
}

// Builds the table of ten natal positions, one row of 17 pixels per planet; row r fills 17 * r -
// 16 to 17 * r - 1. It reads NatalResult and NatalText, so the natal chart must be computed
// beforehand.
void frmCalendar2::LoadAvData() {
  AppState& a = app();
  platform::PictureBox& p = *PicAvData;
  ImgLstGlyphsAvData.SetMaskColor(RGB(255, 255, 255));
  for (int r = 1; r <= 10; ++r) {
    FillBox(p, 1, 17 * r - 16, 21, 17 * r - 1, a.colors.CategoryColors[r]);
    // The list may hold fewer than ten glyphs; a row without one keeps just its colour.
    if (r <= ImgLstGlyphsAvData.Count()) ImgLstGlyphsAvData.Draw(p, r, 4, 17 * r - 15);
  }
  for (int r = 1; r <= 10; ++r) {
    DrawHorizGradient6(a, p, r, 23, 17 * r - 16, 60, 15, 1, 0);
    PrintAt(p, 30, 17 * r - 15, a.words.PlanetNames[r], Arial(8), RGB(90, 90, 90));
  }
  struct Element {
    int r, g, b, dr, dg, db;
  };
  // Each entry holds a start colour and the distance from it to white: 249 + 6, 168 + 87 and 165 +
  // 90 all give 255.
  static constexpr Element elements[4] = {{249, 168, 165, 6, 87, 90},
                                          {171, 227, 130, 84, 28, 125},
                                          {204, 175, 231, 51, 80, 24},
                                          {153, 201, 224, 102, 54, 31}};
  // Index 0 is unused. The sign numbers are kept because the sign glyphs are drawn in a later
  // loop, once their pictures have been fetched.
  std::array<int, 11> signOf{};
  for (int r = 1; r <= 10; ++r) {
    const SignText t = LongitudeToSignText(a.engine.NatalResult[r]);
    const int s = std::clamp(int(t.SignNumber), 1, 12);
    signOf[r] = s;
    // The elements repeat every four signs, so signs 1, 5 and 9 share the first entry and sign 10
    // takes the second.
    const Element& e = elements[(s - 1) % 4];
    // The fade runs from right to left in strips two pixels wide. For sign 1, h = 0 paints 249,
    // 168, 165 at 241, and h = 154 paints 255, 254, 254 at 87.
    for (int h = 0; h <= 154; h += 2)
      FillBox(p, 241 - h, 17 * r - 16, 243 - h, 17 * r - 1,
              RGB(RoundEven(e.r + e.dr * h / 155.0), RoundEven(e.g + e.dg * h / 155.0),
                  RoundEven(e.b + e.db * h / 155.0)));
    const int y = 17 * r - 15;
    const std::string degrees = t.DegreeText;
    // A two-digit value starts further left than a one-digit one, so that the last digits roughly
    // line up; the minutes below are treated the same way.
    PrintAt(p, platform::Trim(degrees).size() == 2 ? 92 : 95, y, degrees, Arial(8), RGB(90, 90, 90));
    p.SetForeColor(RGB(0, 0, 0));
    // The degree sign has no position of its own: it goes on from where the number ended, so
    // nothing may be printed in between.
    p.Print("\xB0", false);
    PrintAt(p, platform::Trim(t.MinuteText).size() == 2 ? 114 : 118, y, t.MinuteText + "'", Arial(8),
            RGB(90, 90, 90));
    const std::string mark = RetrogradeMark(a.engine.NatalText, r);
    if (!mark.empty()) PrintAt(p, 131, y, mark, Arial(8), RGB(90, 90, 90));
    std::string sign = a.words.SignNames[s];
    // Only the first letter keeps its case, so ARIES becomes Aries; an empty name is left empty.
    if (!sign.empty()) sign = sign.substr(0, 1) + platform::LowerCase(sign.substr(1));
    PrintAt(p, 175, y, sign, Arial(8), RGB(90, 90, 90));
  }
  const std::vector<QImage> signs = fetchPackPictures(namesFrom(program_.pictures.SignGlyphNames));
  FillGlyphList(ImgLstGlyphsAvDataSign, signs, 15);
  ImgLstGlyphsAvDataSign.SetMaskColor(RGB(255, 255, 255));
  // The sign number is the index into the list, so the pictures must be filled in sign order. A
  // sign beyond the list's count gets no glyph.
  for (int r = 1; r <= 10; ++r)
    if (signOf[r] <= ImgLstGlyphsAvDataSign.Count()) ImgLstGlyphsAvDataSign.Draw(p, signOf[r], 148, 17 * r - 15);
  // The column lines come after the fades, which run across 143 and 167 and would otherwise cover
  // them.
  for (int x : {22, 85, 143, 167, 244, 551}) p.Line(x, 0, x, 171, RGB(0, 0, 0));
  // Takes the finished drawing over as the box's picture, so the table's painting has to be
  // complete by this point.
  p.SetPictureFromImage();
  const std::vector<QImage> aspects = fetchPackPictures(namesFrom(program_.pictures.AspectGlyphNames));
  // The aspect glyphs are only loaded into their list here; nothing in this method draws them.
  FillGlyphList(ImgLstGlyphsAvDataAsp, aspects, 15);
}

void frmCalendar2::HideButtons() {
  for (platform::PictureBox* p : {PicMenu, PicMenuDate, PicMonthSelect, PicYearSelect, PicExtras}) p->hide();
}

// PlanetBox2, PicText and SymbolPic3 also belong to the category panel, so this call takes that
// panel's contents away too.
void frmCalendar2::HideAspectBoxes() {
  for (platform::PictureBox* p : {PicDayColorMeaning, PicMixedRate, PlanetBox2, PicText, SymbolPic3, SymbolPic4,
                                  SymbolPic5, SymbolPic6, AspectPic4, AspectPic5, AspectPic6, PicDayAspectView,
                                  PicDayAspectView2, PicDayAspectView3})
    p->hide();
}

void frmCalendar2::HidePlanetInfo() {
  for (platform::PictureBox* p : {PlanetPics, PlanetBox2, PicText, PicXtraItems}) p->hide();
  // In Astro View the wheel box is emptied but stays visible.
  if (app().prefs.AstroViewOn == 1) PicWheelAV1->Cls();
}

// Relies on MonthCaption, which MultiViewSetup stores when it lays out the month grid; it is not
// worked out again from the displayed month here.
void frmCalendar2::RestoreDateCaption(bool yearFirst) {
  AppState& a = app();
  CalMonth2->SetCaption(
      DateCaption(a.prefs.LongTermView, a.view2Cursor.MonthCaption, a.date.DisplayedYear, yearFirst));
}

}  // namespace jyx
