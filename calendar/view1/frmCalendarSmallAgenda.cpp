// View 1's agenda handlers: opening it from the date bar, its month arrows,
// its day strip and its exit, and the keeping of the shown day's note.
#include <algorithm>

#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiTypes.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/textscreens/Agenda.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

namespace {
bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; });
}

// The first character of the box that the note file's code page cannot
// hold, or an empty text when it holds them all.
QString unstorableCharacter(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString c = text.mid(i, n);
    if (c != QStringLiteral("?") && platform::FromBytes(platform::ToBytes(c)) != c) return c;
    i += n - 1;
  }
  return {};
}
}  // namespace

bool frmCalendarSmall::SaveShownAgendaNote() {
  AppState& a = app();
  if (a.centre.AgendaMode != 1) return true;
  const int year = a.date.DisplayedYear, month = a.date.DisplayedMonth, day = a.date.SelectedDay;
  if (day < 1 || day > platform::DaysInMonth(year, month)) return true;
  const std::string text = TxtAgenda->Text();
  // Unchanged: the box shows what was loaded into it (the stored note, or
  // the first 1500 characters of a longer or damaged one). Nothing is
  // written, so opening and closing a note never changes its file.
  if (text == AgendaLoadedText || text == ReadAgendaNote(year, month, day, view1::kAgendaNoteLimit)) return true;
  if (Blank(text)) {
    DeleteAgendaNote(year, month, day);  // a note erased to blanks goes
  } else {
    // The note file holds Windows-1252 text: a note with characters it
    // cannot hold is not written with question marks in their place.
    const QString unstorable = unstorableCharacter(TxtAgenda->toPlainText());
    if (!unstorable.isEmpty()) {
      platform::MsgBox(view1::text::AgendaNoteUnstorable, platform::vbOKOnly | platform::vbExclamation);
      TxtAgenda->SetFocus();
      return false;
    }
    // The store has told the user (one box); the note stays in the box.
    if (WriteAgendaNote(year, month, day, text) != AgendaSave::Written) {
      TxtAgenda->SetFocus();
      return false;
    }
  }
  if (hooks.SaveAgendaNote) hooks.SaveAgendaNote(*this);
  return true;
}

void frmCalendarSmall::LoadShownAgendaNote() {
  AppState& a = app();
  const int day = a.date.SelectedDay;
  std::string text;
  if (day >= 1 && day <= platform::DaysInMonth(a.date.DisplayedYear, a.date.DisplayedMonth)) {
    text = ReadAgendaNote(a.date.DisplayedYear, a.date.DisplayedMonth, day, view1::kAgendaNoteLimit);
  }
  TxtAgenda->SetText(text);
  AgendaLoadedText = TxtAgenda->Text();
  AgendaLoadedDay = {a.date.DisplayedYear, a.date.DisplayedMonth, day};
}

void frmCalendarSmall::PicAgendaBut_MouseUp(int, int, float, float) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  if (!SaveShownAgendaNote()) return;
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
  AgendaFaceLit = 1;
  PaintFlatButton(PicAgendaBut, RGB(215, 210, 255));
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
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  c.AgendaOpen = 1;
  PicAgendaExit->SetVisible(true);
  OpenAgendaPanel();
  TextExitDown = 0;
  AgendaButtonDown = 0;
  AgendaButtonHover = 0;
  PaintFlatButton(PicAgendaBut, RGB(195, 240, 245));
}

// An agenda arrow's face from the lit and pressed flags.
static void PaintAgendaArrow(frmCalendarSmall& f, int delta) {
  f.PaintNavArrow(delta > 0 ? f.PicAgendaNext : f.PicAgendaBack, delta > 0 ? 1 : 0);
}

void frmCalendarSmall::PicAgendaBack_MouseDown(int, int, float, float) { AgendaArrowPress(-1); }
void frmCalendarSmall::PicAgendaNext_MouseDown(int, int, float, float) { AgendaArrowPress(+1); }
void frmCalendarSmall::PicAgendaBack_MouseUp(int, int, float, float) { AgendaArrowReleased(-1); }
void frmCalendarSmall::PicAgendaNext_MouseUp(int, int, float, float) { AgendaArrowReleased(+1); }

// A month arrow of the agenda: refused outside the range (the release then
// does nothing).
void frmCalendarSmall::AgendaArrowPress(int delta) {
  AppState& a = app();
  AgendaArrowAccepted = 0;
  if (a.view.Busy == 1) return;
  if (a.prefs.ViewMode > 0) a.view1.LongTermRedraw = 0;
  const view1::StepResult r =
      view1::MonthStep(program_.ephemeris.range, a.date.DisplayedYear, a.date.DisplayedMonth, delta);
  a.view1.NavYear = r.year;
  a.view1.NavMonth = r.month;
  a.view1.OutOfRange = r.refused ? 1 : 0;
  if (r.refused) return;
  AgendaArrowAccepted = 1;
  TextNavDown = 1;
  AgendaNavHover = 0;
  PaintAgendaArrow(*this, delta);
}

void frmCalendarSmall::AgendaArrowReleased(int delta) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (AgendaArrowAccepted != 1) return;
  AgendaArrowAccepted = 0;
  TextNavDown = 0;
  // Released, the arrow is lit until the pointer leaves it.
  AgendaNavHover = 1;
  a.view1.HoverButton = 6;
  PaintAgendaArrow(*this, delta);
  // The shown day's changed note is kept before the agenda leaves it.
  if (!SaveShownAgendaNote()) return;
  const view1::StepResult r =
      view1::MonthStep(program_.ephemeris.range, a.date.DisplayedYear, a.date.DisplayedMonth, delta);
  a.date.ShowMonth(r.month);
  a.date.ShowYear(r.year);
  if (r.yearChanged && a.prefs.ViewMode > 0) a.view1.LongTermRedraw = 1;
  SetMonthCaption();
  lblYearSelect->SetCaption(std::to_string(r.year));
  // A step inside the year keeps the long-term bars.
  Create_Calendar1({.keepLongTermBars = !r.yearChanged});
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  c.AgendaOpen = 1;
  c.AgendaDay = std::min(c.AgendaDay, a.date.DaysInMonth);
  a.date.SelectedDay = c.AgendaDay > 0 ? c.AgendaDay : 1;
  OpenAgendaPanel();
  TextExitDown = 0;
}

// The day strip: cell n spans 10n - 10 <= x < 10n. Left: the shown day's
// note is kept and day n shown; right: day n's note file is deleted (the
// shown day's changed note is kept first).
void frmCalendarSmall::PicCalDayRange_MouseDown(int Button, int, float X, float) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (Button != 1 && Button != 2) return;
  int day = 0;
  for (int n = 1; n <= a.date.DaysInMonth; ++n)
    if (10.0f * n - 10 <= X && X < 10.0f * n) day = n;
  if (day == 0) return;
  // A right click on the shown day deletes its note: the box is not kept.
  if (!(Button == 2 && day == a.date.SelectedDay) && !SaveShownAgendaNote()) return;
  c.AgendaDay = day;
  a.date.SelectedDay = day;
  a.date.SelectedCategory = a.items.CurrentCategory;
  if (Button == 2) DeleteAgendaNote(a.date.DisplayedYear, a.date.DisplayedMonth, day);
  c.TextPanelOpen = 0;
  c.AgendaMode = 1;
  c.AgendaOpen = 1;
  LoadShownAgendaNote();
  if (hooks.ShowCalAgenda) hooks.ShowCalAgenda(*this);
  TextExitDown = 0;
}

void frmCalendarSmall::AgendaExit() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  TextExitDown = 0;
  TextExitHover = 0;
  if (!SaveShownAgendaNote()) return;
  c.AgendaMode = 0;
  TxtAgenda->SetText("");
  if (c.VertListOn == 1) return TextOrAgendaExit();
  CentrePanelExit();
}

// Typing hides the popups of the heading and the legend. A note holds at
// most 1500 characters: the box's limit keeps keys and pastes within them;
// a longer text that came in otherwise keeps its first 1500, with the caret
// where it stood.
void frmCalendarSmall::TxtAgenda_Change() {
  for (PB* b : {PicRecentItems, PicPlanets, PicHeading2, PicTextItem}) b->SetVisible(false);
  const std::string t = TxtAgenda->Text();
  if (t.size() <= view1::kAgendaNoteLimit) return;
  const int caret = TxtAgenda->SelStart();
  TxtAgenda->SetText(view1::AgendaBoxText(t));
  TxtAgenda->SetSelStart(caret);
}

}  // namespace jyx
