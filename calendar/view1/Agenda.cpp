// View 1's agenda handlers: opening it from the date bar, its month arrows,
// its day strip and its exit, and the keeping of the shown day's note.
#include <algorithm>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

namespace {
// Empty text counts as blank too, because all_of is true for an empty range.
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}
}  // namespace

// Finds the file from the displayed year and month and SelectedDay, and the text from the box.
// Callers must therefore run it before they change any of these, or the note would be written
// under another day.
void frmCalendarSmall::SaveShownAgendaNote() {
  AppState& a = app();
  if (a.centre.AgendaMode != 1) return;
  const int day = a.date.SelectedDay;
  // A day the displayed month does not have, such as 31 in April, has no note to save.
  if (day < 1 || day > platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth)) return;
  const std::filesystem::path path = AgendaNotePath(a.date.DisplayedYear, a.date.DisplayedMonth, day);
  const std::string text = TxtAgenda->Text();
  std::string stored = platform::ReadAllBytes(path);
  // The save adds one CR LF, so one is dropped before comparing: "Lunch" is stored as seven bytes
  // and compared as five. Otherwise an unchanged note would look changed each time.
  if (stored.size() >= 2 && stored.compare(stored.size() - 2, 2, "\r\n") == 0) stored.resize(stored.size() - 2);
  if (text == stored) return;  // unchanged
  std::error_code ec;
  // With the error code given, remove reports a failure there instead of throwing.
  if (Blank(text))
    std::filesystem::remove(path, ec);  // a note erased to blanks goes
  else if (!platform::RewriteThroughTmp(path, text + "\r\n"))
    ReportSaveFailure(path.filename().string());  // the old note is kept
  // Reached after a removal and after a failed write as well, but not when the note was unchanged.
  if (hooks.SaveAgendaNote) hooks.SaveAgendaNote(*this);
}

// The counterpart of SaveShownAgendaNote. For a day outside the month the box is emptied, so that
// the text of the day shown before does not stay and get saved under a new date.
void frmCalendarSmall::LoadShownAgendaNote() {
  AppState& a = app();
  const int day = a.date.SelectedDay;
  std::string text;
  if (day >= 1 && day <= platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth)) {
    text = platform::ReadAllBytes(AgendaNotePath(a.date.DisplayedYear, a.date.DisplayedMonth, day));
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  }
  TxtAgenda->SetText(text);
}

void frmCalendarSmall::PicAgendaBut_MouseUp(int, int, float, float) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  if (c.VertListOn == 1) {
    c.VertListOn = 0;
    c.CentrePanelOpen = std::max(0, c.CentrePanelOpen - 1);
    c.CentrePanelLevel = std::max(0, c.CentrePanelLevel - 1);
    PicCalVertScreen->SetVisible(false);
    PicCalText->SetVisible(false);
    c.TextPanelOpen = 0;
    PicCal1->SetVisible(true);
  }
  AgendaButtonHover = 1;
  PaintFlatButton(PicAgendaBut, RGB(215, 210, 255));
  // Matters when the agenda is already open: the day being left must be saved while SelectedDay
  // still names it, before it is set to 1 below.
  SaveShownAgendaNote();
  c.CentrePanelOpen = 1;
  c.CentrePanelLevel = 1;
  PicMenuBase->SetVisible(false);
  if (a.prefs.ViewMode > 0) {
    PicSearchBar->SetVisible(false);
    PicMenu4->SetVisible(false);
    PicLTBase->SetVisible(true);
    PicEmptyBox1->SetVisible(false);
  }
  if (a.prefs.ViewMode == 2) {
    ListItems->SetEnabled(false);
    PicCatSelBase->SetEnabled(false);
    picItemBase->SetEnabled(false);
  }
  a.date.SelectedDay = 1;
  a.date.SelectedCategory = a.items.CurrentCategory;
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  Picture2->SetEnabled(false);
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  c.AgendaOpen = 1;
  PicAgendaExit->SetVisible(true);
  OpenAgendaPanel();
  a.buttons.TextExitDown = 0;
  AgendaButtonDown = 0;
  AgendaButtonHover = 0;
  PaintFlatButton(PicAgendaBut, RGB(195, 240, 245));
}

void frmCalendarSmall::PicAgendaBack_MouseDown(int, int, float, float) { PicAgendaArrow_MouseDown(-1); }
void frmCalendarSmall::PicAgendaNext_MouseDown(int, int, float, float) { PicAgendaArrow_MouseDown(+1); }

// A month arrow of the agenda: refused outside the range (the release then
// does nothing).
void frmCalendarSmall::PicAgendaArrow_MouseDown(int delta) {
  AppState& a = app();
  // Cleared before any return, so that a press that is refused or comes while Busy is 1 leaves
  // nothing for the release to act on.
  AgendaArrowAccepted = 0;
  if (a.view.Busy == 1) return;
  if (a.prefs.ViewMode > 0) a.view1.LongTermRedraw = 0;
  // The press only tries the step; the displayed month and year change on release, where the same
  // step is worked out again.
  const view1::StepResult r = view1::MonthStep(program_.ephemeris.range, a.date.DisplayedYear,
                                               view1::NumberOf(a.date.DisplayedMonthText), delta);
  a.view1.NavYear = r.year;
  a.view1.NavMonth = r.month;
  a.view1.OutOfRange = r.refused ? 1 : 0;
  if (r.refused) return;
  AgendaArrowAccepted = 1;
  a.buttons.TextNavDown = 1;
  a.buttons.AgendaNavHover = 0;
  a.buttons.TextArrowNext = delta > 0 ? 1 : 0;
  a.paint.PaintTarget = delta > 0 ? PicAgendaNext : PicAgendaBack;
  CalTextButHL(a);
}

void frmCalendarSmall::PicAgendaArrow_MouseUp(int delta) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (AgendaArrowAccepted != 1) return;
  // Used up at once, so one press moves the agenda by one month at most.
  AgendaArrowAccepted = 0;
  a.buttons.TextNavDown = 0;
  // The shown day's changed note is kept before the agenda leaves it.
  SaveShownAgendaNote();
  const view1::StepResult r = view1::MonthStep(program_.ephemeris.range, a.date.DisplayedYear,
                                               view1::NumberOf(a.date.DisplayedMonthText), delta);
  a.date.DisplayedMonth = r.month;
  if (r.yearChanged) {
    a.date.DisplayedYear = r.year;
    if (a.prefs.ViewMode > 0) {
      a.view1.LongTermRedraw = 1;
      a.view1.LongTermSkip = 0;
    }
  } else {
    a.view1.LongTermSkip = 1;
  }
  a.date.DisplayedYearText = std::to_string(a.date.DisplayedYear);
  // The next step reads its month back from this text, so it must change together with
  // DisplayedMonth. May becomes " 5", with a leading blank.
  a.date.DisplayedMonthText = " " + std::to_string(r.month);
  SetMonthCaption();
  lblYearSelect->SetCaption(a.date.DisplayedYearText);
  a.view1.ViewModeChanged = 0;
  a.view.Busy = 1;
  Create_Calendar1();
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  c.AgendaOpen = 1;
  // With day 31 remembered and 30 days in the month the agenda opens on 30. The lowered day is
  // stored, so a longer month afterwards opens on 30 as well.
  c.AgendaDay = std::min(c.AgendaDay, a.date.DaysInMonth);
  // Zero means no day was picked yet; the first is then shown.
  a.date.SelectedDay = c.AgendaDay > 0 ? c.AgendaDay : 1;
  OpenAgendaPanel();
  a.buttons.TextExitDown = 0;
}

// The day strip: cell n spans 10n - 10 <= x < 10n. Left: the shown day's
// note is kept and day n shown; right: day n's note file is deleted (the
// shown day's changed note is kept first).
void frmCalendarSmall::PicCalDayRange_MouseDown(int Button, int, float X, float) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (Button != 1 && Button != 2) return;
  int day = 0;
  // X = 45 meets 40 <= X < 50 and gives day 5. X = 305 matches no cell in a month of 30 days, so
  // day stays 0 and the click is ignored.
  for (int n = 1; n <= a.date.DaysInMonth; ++n)
    if (10.0f * n - 10 <= X && X < 10.0f * n) day = n;
  if (day == 0) return;
  // SelectedDay still names the day being left; it changes only below.
  SaveShownAgendaNote();
  c.AgendaDay = day;
  a.date.SelectedDay = day;
  a.date.SelectedCategory = a.items.CurrentCategory;
  // Deleting comes after the save, so a right click on the shown day also removes text just
  // written. The load further down then refreshes the box from what is on disk.
  if (Button == 2) {
    std::error_code ec;
    std::filesystem::remove(AgendaNotePath(a.date.DisplayedYear, a.date.DisplayedMonth, day), ec);
  }
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  Picture2->SetEnabled(false);
  c.AgendaOpen = 1;
  LoadShownAgendaNote();
  if (hooks.ShowCalAgenda) hooks.ShowCalAgenda(*this);
  a.buttons.TextExitDown = 0;
}

void frmCalendarSmall::AgendaExit() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  a.buttons.TextExitDown = 0;
  a.buttons.TextExitHover = 0;
  // Needs AgendaMode still 1 and the box still filled. The mode is reset before the box is
  // emptied, because a save with mode 1 and an empty box would remove the day's file as blank.
  SaveShownAgendaNote();
  c.AgendaMode = 0;
  TxtAgenda->SetText("");
  if (c.VertListOn == 1) return TextOrAgendaExit();
  CentrePanelExit();
}

}  // namespace jyx
