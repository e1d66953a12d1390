// View 1 through time: month and year steps, today, the month strip, the
// date-bar exit, the view-size switch, the day boxes, the long-term bars
// and the day steps of the centre-panel screens.
#include <algorithm>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/startup/Store.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

void frmCalendarSmall::SetMonthCaption() {
  AppState& a = app();
  const int m = a.date.DisplayedMonth;
  lblMonthSel->SetCaption(m >= 1 && m <= 12 ? view1::MonthSelCaption(a.words.MonthNames[m]) : "");
}

// A month step from the date bar or the grid's caption (delta -1 / +1).
void frmCalendarSmall::StepMonth(int delta, int /*button*/) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1 || m.YearViewOn == 1 || m.QuadViewOn == 1) return;
  CoverMenusWhileCentrePanelOpen();
  if (a.prefs.ViewMode > 0) m.LongTermRedraw = 0;
  m.OutOfRange = 0;
  const view1::StepResult r =
      view1::MonthStep(program_.ephemeris.range, a.date.DisplayedYear, a.date.DisplayedMonth, delta);
  m.NavYear = r.year;
  m.NavMonth = r.month;
  if (r.refused) {
    m.OutOfRange = 1;
    return;
  }
  if (!SaveShownAgendaNote()) return;
  MonthArrowDown = 1;
  MonthButDn(delta > 0 ? *PicMonthNext : *PicMonthBack, delta > 0 ? Side::Next : Side::Back);
  a.date.ShowMonth(r.month);
  // A step inside the year keeps the long-term bars (in the Main size too).
  View1Rebuild redo{.keepLongTermBars = !r.yearChanged || a.prefs.ViewMode == 0};
  if (r.yearChanged) {
    a.date.ShowYear(r.year);
    if (a.prefs.ViewMode > 0) m.LongTermRedraw = 1;
    lblYearSelect->SetCaption(std::to_string(r.year));
  }
  SetMonthCaption();
  m.HoverButton = 0;
  Menu3ButtonsOff();
  if (delta < 0 && a.centre.VertListOn == 1) a.date.SelectedDay = platform::DaysInMonth(r.year, r.month);
  Redisplay(redo);
}

void frmCalendarSmall::Redisplay(View1Rebuild redo) {
  if (app().centre.VertListOn != 1) {
    Create_Calendar1(redo);
    RedrawOpenScreen();
    return;
  }
  RedrawDayList(redo);
}

void frmCalendarSmall::RedrawDayList(View1Rebuild redo) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  // The caption names the new month from the start of the build; the
  // screen writes it again in the same words.
  lblCalVertMonth->SetCaption(view1::DayListCaption(a.words, a.date.DisplayedYear, a.date.DisplayedMonth));
  lblCalVertMonth->SetVisible(true);
  Create_Calendar1(redo);
  // TextPanelOpen tells only whether a day's text is shown; the list's own
  // state is VertListOn.
  if (!view1::TextOrAgendaShown(c)) {
    c.AgendaMode = 0;
    c.AgendaOpen = 0;
    c.TextPanelOpen = 0;
  }
  c.VertListOn = 1;
  ResetDayListScroll();
  if (hooks.DrawCalVertList) hooks.DrawCalVertList(*this);
  if (hooks.ShowCalVertScreen) hooks.ShowCalVertScreen(*this);
  RedrawOpenScreen();
  UpdateHeadingEnabled();
}

// A text or the agenda that a redisplay finds open (over the month grid or
// over the day list: a pick in the names list window, a choice of item, a
// step of the shown month) stays open and shows what is now current, drawn
// by the calls that draw it first: a day's text from its first screen, a
// long-term month's text from its first screen, the agenda with its rows
// and strip anew. The agenda keeps the note as typed while it shows the
// same day (its close keeps it), and loads the note of another day. The day
// is cut to the shown month's length.
void frmCalendarSmall::RedrawOpenScreen() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (!view1::TextOrAgendaShown(c)) return;
  CalendarDate& d = a.date;
  d.SelectedCategory = a.items.CurrentCategory;
  d.SelectedDay = std::clamp(d.SelectedDay, 1, platform::DaysInMonth(d.DisplayedYear, d.DisplayedMonth));
  if (c.AgendaMode == 1) {
    const bool sameDay = AgendaLoadedDay == std::array<int, 3>{d.DisplayedYear, d.DisplayedMonth, d.SelectedDay};
    const std::string typed = TxtAgenda->Text();
    if (!sameDay) LoadShownAgendaNote();
    if (hooks.ShowCalAgenda) hooks.ShowCalAgenda(*this);
    if (sameDay) TxtAgenda->SetText(typed);
    return;
  }
  c.TextScreenNumber = 1;
  if (c.LTTTextShown == 1 || c.LTPTextShown == 1) {
    const bool transits = c.LTTTextShown == 1;
    d.SelectedDay = transits ? c.LTTMonthPicked : c.LTPMonthPicked;
    OpenTextPanel(false);
    auto& show = transits ? hooks.ShowCalTextLTTMonth : hooks.ShowCalTextLTPMonth;
    if (show) show(*this);
    return;
  }
  OpenTextPanel(true);
  ShowSteppedDayText();
}

void frmCalendarSmall::UpdateHeadingEnabled() { Picture2->SetEnabled(!view1::TextOrAgendaShown(app().centre)); }

// The list from its first day: the thumb at the top of its track.
void frmCalendarSmall::ResetDayListScroll() {
  auto c = dayListControls();
  view1::ResetDayListScroll(app().centre, c, PicScrollBut);
}

// Opens the day list from its icon (left button), from the month's first day.
void frmCalendarSmall::PicCalVertIcon_MouseUp(int Button, int, float, float) { OpenDayList(Button, false); }

// Opens the day list from its button's margin (left button): the list and
// the thumb come back where they were left.
void frmCalendarSmall::PicButCalVert_MouseUp(int Button, int, float, float) { OpenDayList(Button, true); }

void frmCalendarSmall::OpenDayList(int Button, bool keepScroll) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  CalendarIconDown = 0;
  VertButtonHover = 1;
  VertFaceLit = 1;
  PaintFlatButton(PicButCalVert, RGB(215, 210, 255));  // busy while the list opens
  PaintCurrentButton(RGB(195, 240, 245));
  if (a.prefs.ViewMode == 0) PicLTBase->SetVisible(false);
  if (a.prefs.ViewMode > 0)
    for (PB* b : {PicLTBase, PicSearchBar, PicMenu4}) b->SetVisible(false);
  a.date.SelectedCategory = a.items.CurrentCategory;
  a.date.SelectedDay = 1;
  if (Button == 1) {
    c.CentrePanelLevel = 1;
    PicToolTip->SetVisible(false);
    lblSpecific->SetForeColor(RGB(120, 120, 120));
    a.tips.TipPending = 0;
    c.VertListOn = 1;
    if (!keepScroll) ResetDayListScroll();
    PicCalVertScreen->SetVisible(true);
    PicCalVertScreen->raise();
    PicCalVertExit->SetVisible(true);
    if (hooks.DrawCalVertList) hooks.DrawCalVertList(*this);
    if (hooks.ShowCalVertScreen) hooks.ShowCalVertScreen(*this);
    PicCal1->SetVisible(false);
    // Only the path that opens the list disables the side panels.
    if (a.prefs.ViewMode == 2) {
      ListItems->SetEnabled(false);
      PicCatSelBase->SetEnabled(false);
      picItemBase->SetEnabled(false);
    }
  }
  if (a.prefs.ViewMode < 2) PicEmptyBox1->SetVisible(false);
  if (a.prefs.ViewMode > 0) PicLTBase->SetVisible(true);
  c.LTTTextShown = c.LTPTextShown = c.LTTMonthPicked = c.LTPMonthPicked = 0;
  VertButtonHover = 0;
  PaintFlatButton(PicButCalVert, RGB(190, 225, 255));
  PaintCurrentButton(RGB(195, 240, 245));
}

// A day clicked in the list: its text (left) or its agenda (right).
void frmCalendarSmall::PicCalVert2_MouseUp(int Button, int, float, float Y) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  const int day = view1::DayListDayAt(c.VertListDay, a.date.DaysInMonth, Y);
  if (day == 0) return;
  a.date.SelectedCategory = a.items.CurrentCategory;
  a.date.SelectedDay = day;
  c.LTTTextShown = c.LTPTextShown = c.LTTMonthPicked = c.LTPMonthPicked = 0;
  // CentrePanelOpen tells that a text or the agenda is open: another button
  // opens neither and leaves it as it was.
  if (Button != 1 && Button != 2) return;
  c.CentrePanelOpen = 2;
  c.CentrePanelLevel = 2;
  c.VertListOn = 1;
  PicCalVertScreen->SetVisible(false);
  if (a.prefs.ViewMode > 0) PicLTBase->SetVisible(true);
  if (a.prefs.ViewMode == 2) {
    ListItems->SetEnabled(false);
    PicCatSelBase->SetEnabled(false);
    picItemBase->SetEnabled(false);
  }
  lblName->SetForeColor(RGB(120, 120, 120));
  if (Button == 1) {
    PicCalAgenda->SetVisible(false);
    PicTextItem->SetVisible(false);
    c.AgendaMode = 0;
    c.TextPanelOpen = 1;
    c.TextScreenNumber = 1;
    OpenTextPanel(true);
    if (hooks.ShowCalTextDay) hooks.ShowCalTextDay(*this);
  } else {
    lblSpecific->SetForeColor(RGB(120, 120, 120));
    c.AgendaMode = 1;
    OpenAgendaPanel();
  }
  TextExitDown = 0;
}

void frmCalendarSmall::PicMonthBack_MouseDown(int Button, int, float, float) { StepMonth(-1, Button); }
void frmCalendarSmall::PicMonthNext_MouseDown(int Button, int, float, float) { StepMonth(+1, Button); }

void frmCalendarSmall::PicMonthBack_MouseUp(int, int, float, float) { MonthArrowReleased(); }
void frmCalendarSmall::PicMonthNext_MouseUp(int, int, float, float) { MonthArrowReleased(); }

void frmCalendarSmall::MonthArrowReleased() {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1) return;
  MonthArrowDown = 0;
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  MonthHLoff(*PicMonthBack, Side::Back);
  MonthHLoff(*PicMonthNext, Side::Next);
}

void frmCalendarSmall::lblCalMonth_MouseUp(int Button, int, float, float) {
  if (Button == 1) StepMonth(+1, Button);
  if (Button == 2) StepMonth(-1, Button);
  MonthArrowReleased();
}

// A year step: in the month view, the year overview or the quad overview.
void frmCalendarSmall::StepYear(int delta) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1) return;
  CoverMenusWhileCentrePanelOpen();
  if (a.prefs.ViewMode > 0) m.LongTermRedraw = 1;
  PB* arrow = delta > 0 ? PicYearNext : PicYearBack;
  YearArrowDown = 1;
  const Side side = delta > 0 ? Side::Next : Side::Back;
  YearButDn(*arrow, side);
  const EphemerisRange& range = program_.ephemeris.range;
  m.OutOfRange = 0;
  if (m.YearViewOn == 1) {
    if (a.prefs.ViewMode == 0) m.LongTermRedraw = 0;
    a.date.ShowYear(view1::YearOverviewStep(range, a.date.DisplayedYear, delta));
  } else if (m.QuadViewOn == 1) {
    if (a.prefs.ViewMode == 0) m.LongTermRedraw = 0;
    const view1::QuadStepResult q = view1::QuadYearStep(range, a.date.DisplayedYear, m.QuadFirstMonth, delta);
    a.date.ShowYear(q.year);
    m.QuadFirstMonth = q.quadFirstMonth;
    m.QuadPage = view1::QuadPageOf(q.quadFirstMonth);
    QuadNavigatorCaptions();
  } else {
    const view1::StepResult r = view1::YearStep(range, a.date.DisplayedYear, a.date.DisplayedMonth, delta);
    m.NavYear = r.year;
    m.NavMonth = a.date.DisplayedMonth;
    if (r.refused) {
      m.OutOfRange = 1;
      YearArrowDown = 0;
      YearHLoff(*arrow, side);
      return;
    }
    if (!SaveShownAgendaNote()) {
      YearArrowDown = 0;
      YearHLoff(*arrow, side);
      return;
    }
    if (r.month != a.date.DisplayedMonth) {
      a.date.ShowMonth(r.month);
      SetMonthCaption();
    }
    a.date.ShowYear(r.year);
  }
  lblYearSelect->SetCaption(std::to_string(a.date.DisplayedYear));
  lblYearSelect->Refresh();
  Redisplay();
}

void frmCalendarSmall::PicYearBack_MouseDown(int, int, float, float) { StepYear(-1); }
void frmCalendarSmall::PicYearNext_MouseDown(int, int, float, float) { StepYear(+1); }

void frmCalendarSmall::PaintCurrentButton(platform::Color c) {
  PicCurrent->SetBackColor(c);
  PicCurrent->Line(0, 0, PicCurrent->Width() - 1, PicCurrent->Height() - 1, 0, LineMode::Box);
}

void frmCalendarSmall::PicCurrent_MouseDown(int, int, float, float) {
  AppState& a = app();
  if (a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1 || a.view.Busy == 1) return;
  CalendarIconDown = 1;
  PaintCurrentButton(RGB(85, 250, 195));
}

void frmCalendarSmall::PicCurrent_MouseUp(int, int, float, float) { JumpToToday(false); }
void frmCalendarSmall::PicCalendar_MouseUp(int, int, float, float) { JumpToToday(true); }

// Today's month, from the system date, clamped into the range at both ends.
void frmCalendarSmall::JumpToToday(bool fromImage) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1 || m.YearViewOn == 1 || m.QuadViewOn == 1) return;
  CalendarIconDown = 0;
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  PaintCurrentButton(fromImage ? RGB(215, 210, 255) : RGB(195, 240, 245));
  PaintCurrentButton(RGB(195, 240, 245));
  const platform::DateParts today = platform::Today();
  const view1::TodayTarget t = view1::TodayOf(program_.ephemeris.range, today.year, today.month, today.day);
  m.TodayClamped = t.clampedAfter ? 1 : 0;
  if (!SaveShownAgendaNote()) return;
  const int previousYear = a.date.DisplayedYear;
  a.date.ShowYear(t.year, Spelling::Signed);
  a.date.ShowMonth(t.month);
  a.date.TodayMonthText = std::to_string(t.month);
  a.date.TodayYearText = std::to_string(t.year);
  SetMonthCaption();
  lblYearSelect->SetCaption(std::to_string(t.year));
  // Today in the shown year keeps the long-term bars.
  const bool newBars = t.year != previousYear && a.prefs.ViewMode > 0;
  if (newBars) m.LongTermRedraw = 1;
  // The frame goes on today's box only when the month shown is today's.
  m.TodayDay = t.frameDay;
  a.date.TodayShown = t.frameDay > 0 ? 1 : 0;
  Redisplay({.keepLongTermBars = !newBars});
  if (fromImage) {
    CurrentButtonHover = 0;
    CurrentFaceLit = 1;
    PaintCurrentButton(RGB(215, 210, 255));
  }
}

// ---- The month strip and the date-bar exit ----

void frmCalendarSmall::lblMonthSel_MouseUp(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  PicMonthBak->SetVisible(true);
  PicRangeExit->SetVisible(true);
  PicDateExit->SetVisible(false);
  RangeExitOff(*PicRangeExit);
  a.view1.MonthSelectOpen = 1;
  if (MonthSelButtonHover == 1) {
    MonthSelButtonHover = 0;
    PaintMonthSel(RGB(195, 245, 235));
  }
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

// A month cell released after an accepted press shows that month; the strip
// stays open.
void frmCalendarSmall::PicMonthRange_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (MonthRangeDown != 1) return;
  MonthRangeDown = 0;
  a.view1.LastMouseButton = Button;
  MonthRangeHover = Index;
  PaintMonthCell(Index, RGB(215, 210, 255));
  if (!SaveShownAgendaNote()) return;
  a.date.ShowMonth(Index);
  SetMonthCaption();
  Redisplay();
  PaintMonthCell(Index, RGB(195, 245, 235));
}

void frmCalendarSmall::PicRangeExit_MouseUp(int, int, float, float) {
  AppState& a = app();
  RangeExitDown = 0;
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, RGB(195, 245, 235));
  RangeExitOff(*PicRangeExit);
  PicMonthBak->SetVisible(false);
  PicRangeExit->SetVisible(false);
  PicDateExit->SetVisible(true);
  a.view1.MonthSelectOpen = 0;
}

void frmCalendarSmall::PicDateExit_MouseUp(int, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  DateExitHover = 0;
  DateExitDown = 0;
  RangeExitOff(*PicDateExit);
  if (m.QuadViewOn == 1) PicQuadDate->SetVisible(false);
  if (a.prefs.ViewMode == 0) {
    m.MenuBarMode = 0;
    PicMenuBase->SetVisible(false);
    PicSearchBar->SetVisible(true);
    m.LongTermRedraw = 0;
    return;
  }
  if (a.view.Busy == 1) return;
  a.prefs.ViewMode = 0;
  m.LongTermRedraw = 0;
  m.MenuBarMode = 0;
  PicLTBase->SetVisible(false);
  PicMenuBase->SetVisible(false);
  PicMenu2->SetVisible(true);
  PicMenu4->SetVisible(false);
  PicSearchBar->SetVisible(false);
  PicSearchBar->SetTop(360);
  PicM2->SetToolTipText(a.words.View1Captions[25]);
  a.view.FirstShow = 1;
  Create_Calendar1({.layOutForSize = true});
}

// ---- The view-size switch ----

void frmCalendarSmall::PicM2_MouseDown(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(true);
  ViewSizeButtonDown = 1;
  PicBut(a, *PicM2, FaceOf(ViewSizeButtonHover, 1));
}

void frmCalendarSmall::PicM2_MouseMove(int, int, float, float) {
  AppState& a = app();
  const int mode = a.prefs.ViewMode;
  PicM2->SetToolTipText(mode == 0 ? view1::text::TipEnhancedView
                                  : (mode == 1 ? view1::text::TipFullView : view1::text::TipMainView));
  const auto lit = [&] { PicBut(a, *PicM2, FaceOf(1, ViewSizeButtonDown)); };
  if (ViewSizeButtonDown == 1 || LitAgainOnly(ViewSizeButtonHover, ViewSizeFaceLit, lit)) return;
  ViewSizeButtonHover = 1;
  ViewSizeFaceLit = 1;
  lit();
  MonthHLoff(*PicQuadDateBack, Side::Back);
  MonthHLoff(*PicQuadDateNext, Side::Next);
  // The Full size's blank cover is not shown from here: it lies over the
  // whole menu area, this button with it, and would take the click meant
  // for the button under the resting pointer (its own hover takes it away
  // again at the next move).
  // The date bar's exit and the agenda button, lit by an earlier hover,
  // go back to normal.
  if (DateExitHover == 1) {
    DateExitHover = 0;
    RangeExitOff(*PicDateExit);
  }
  if (AgendaButtonHover == 1) {
    AgendaButtonHover = 0;
    PaintFlatButton(PicAgendaBut, RGB(195, 240, 245));
  }
  AskTip("PicM2", 10, 0);
}

void frmCalendarSmall::PicM2_MouseUp(int Button, int, float, float) { SwitchSize(Button); }

void frmCalendarSmall::SwitchSize(int Button) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1) return;
  ViewSizeButtonDown = 0;
  if (Button == 1) a.prefs.ViewMode = (a.prefs.ViewMode + 1) % 3;
  if (Button == 2) a.prefs.ViewMode = (a.prefs.ViewMode + 2) % 3;
  const int mode = a.prefs.ViewMode;
  if (mode == 0) {
    m.LongTermRedraw = 0;
    HideToLayOut();
  } else {
    m.LongTermRedraw = 1;
  }
  ViewSizeButtonHover = 0;
  PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
  PicMenuBase->SetVisible(false);
  PicMenu2->SetVisible(true);
  PicM2->SetToolTipText(a.words.View1Captions[25]);
  if (mode == 0) {
    m.MenuBarMode = 1;
    PicMenu4->SetVisible(false);
    PicMenu5->SetVisible(false);
    if (m.QuadViewOn == 1) PicQuadDate->SetTop(369);
  } else if (mode == 1) {
    PicMenu4->SetVisible(true);
    PicMenu5->SetVisible(false);
  } else {
    PicMenu5->SetVisible(true);
  }
  HideToLayOut();
  // The re-layout places the window-control strip for the new size.
  PicFormControl->SetVisible(false);
  a.view.FirstShow = 1;
  Create_Calendar1({.layOutForSize = true});
  if (mode == 0) ShowButtons();
}

// ---- Day boxes ----

void frmCalendarSmall::PicDayBox_MouseDown(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.CompareOn == 1) return;
  a.date.SelectedCategory = a.items.CurrentCategory;
  a.date.SelectedDay = Index;
  a.view1.LastMouseButton = Button;
}

void frmCalendarSmall::PicDayBox_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  if (a.view.Busy == 1) return;
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  m.MouseHeld = 0;
  HidePopups();
  if (m.CompareOn == 1) return;
  PicMenuBase->SetVisible(false);
  PicFormControl->SetVisible(false);
  PicEmptyBox1->SetVisible(false);
  a.tips.TipAnchorTop = float(PicDayBox(Index).Top());
  PicBackgdMenu->SetVisible(false);
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  PicSearchBar->SetVisible(false);
  PicMenu4->SetVisible(false);
  PicTip(1).SetVisible(false);
  PicTip(2).SetVisible(false);
  HideButtons();
  a.date.SelectedCategory = a.items.CurrentCategory;
  a.date.SelectedDay = Index;
  if (Index != m.LegendBoxIndex || m.LegendKind != 0) {
    if (a.tips.TipsOn == 1) {
      PicToolTip->SetVisible(false);
      if (a.tips.TipChecked[1] == 0) {
        a.tips.TipName = "PicDayBox";
        a.tips.TipHover = 0;
        ShowTip(a, CalendarTipWindows(), "PicDayBox");
      }
    }
    if (hooks.PicTextItemFill) hooks.PicTextItemFill(*this, a.items.CurrentCategory, Index);
  }
  m.LegendBoxIndex = Index;
  m.LegendKind = 0;
}

void frmCalendarSmall::PicDayBox_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (a.view1.CompareOn == 1 || a.view.Busy == 1) return;
  // A right click on another day leaves the agenda's day: its note is kept.
  if (Index != a.date.SelectedDay && !SaveShownAgendaNote()) return;
  a.date.SelectedCategory = a.items.CurrentCategory;
  a.date.SelectedDay = Index;
  a.view1.LastMouseButton = Button;
  PicToolTip->SetVisible(false);
  PicMenuBar->SetVisible(false);
  if (Button != 1 && Button != 2) return;
  c.CentrePanelLevel = 1;
  c.CentrePanelOpen = 1;
  c.LTTTextShown = 0;
  c.LTPTextShown = 0;
  c.LTTMonthPicked = 0;
  c.LTPMonthPicked = 0;
  lblName->SetForeColor(RGB(120, 120, 120));
  lblSpecific->SetForeColor(RGB(120, 120, 120));
  PicTextItem->SetVisible(false);
  if (a.prefs.ViewMode == 2) {
    ListItems->SetEnabled(false);
    PicCatSelBase->SetEnabled(false);
    picItemBase->SetEnabled(false);
  }
  if (Button == 1) {
    c.AgendaMode = 0;
    c.TextPanelOpen = 1;
    c.TextScreenNumber = 1;
    if (a.prefs.ViewMode == 0) {
      PicEmptyBox1->SetVisible(false);
    } else {
      PicEmptyBox1->SetTop(450);
      PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
      PicLTBase->SetVisible(true);
    }
    OpenTextPanel(true);
    if (hooks.ShowCalTextDay) hooks.ShowCalTextDay(*this);
  } else {
    c.AgendaMode = 1;
    c.TextPanelOpen = 1;
    c.AgendaOpen = 1;
    if (a.prefs.ViewMode == 0) PicEmptyBox1->SetVisible(false);
    if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(true);
    OpenAgendaPanel();
  }
  TextExitDown = 0;
}

// The agenda over the month grid, showing the day SelectedDay.
void frmCalendarSmall::OpenAgendaPanel() {
  UpdateHeadingEnabled();
  PicCalAgenda->Move(10, 10, PicCalCenter->Width() - 21, PicCalCenter->Height() - 20);
  PicCalAgenda->SetVisible(true);
  PicCalAgenda->raise();
  LoadShownAgendaNote();
  if (hooks.ShowCalAgenda) hooks.ShowCalAgenda(*this);
}

// The text screen over the month grid, cleared, with its exit and (for a
// day's text) the day-step buttons.
void frmCalendarSmall::OpenTextPanel(bool daySteps) {
  UpdateHeadingEnabled();
  PicCalText->Cls();
  PicCalText->Move(10, 10, PicCalCenter->Width() - 21, PicCalCenter->Height() - 20);
  PicCalText->SetBackColor(RGB(250, 250, 250));
  PicCalText->SetBorderStyle(platform::BorderStyle::None);
  PicCalText->SetVisible(true);
  PicCalText->raise();
  PicTextExit->SetVisible(true);
  PicTextBackDay->SetVisible(daySteps);
  PicTextNextDay->SetVisible(daySteps);
}

void frmCalendarSmall::TextPage(int delta) {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  const EngineState& e = a.engine;
  const int category = a.date.SelectedCategory >= 1 && a.date.SelectedCategory <= 10 ? a.date.SelectedCategory : 1;
  const bool ltt = c.LTTTextShown == 1, ltp = c.LTPTextShown == 1;
  if (ltt) a.date.SelectedDay = c.LTTMonthPicked;
  if (ltp) a.date.SelectedDay = c.LTPMonthPicked;
  const int cell = a.date.SelectedDay;
  if ((ltt || ltp) ? (cell < 1 || cell > 12) : (cell < 1 || cell > 31)) return;
  if (!(ltt || ltp) && c.CentrePanelOpen == 0) return;
  if ((ltt || ltp) && a.prefs.ViewMode == 0) return;
  const float count = ltt ? e.LTTAspects(category, cell, 1, 6)
                          : (ltp ? e.LTPAspects(category, cell, 1, 6) : e.DailyAspects(category, cell, 1, 6));
  c.TextScreenNumber = view1::TextScreenStep(c.TextScreenNumber, int(count), delta);
  const bool summary = c.TextScreenNumber == 1;
  auto& show = ltt ? (summary ? hooks.ShowCalTextLTTMonth : hooks.ShowCalTextLTTInfluences)
                   : ltp ? (summary ? hooks.ShowCalTextLTPMonth : hooks.ShowCalTextLTPInfluences)
                         : (summary ? hooks.ShowCalTextDay : hooks.ShowCalTextDayInfluences);
  if (show) show(*this);
}

// The exit of a day text or agenda: opened from the day list, the list comes
// back; else the centre panel closes.
void frmCalendarSmall::TextOrAgendaExit() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (c.VertListOn != 1) return CentrePanelExit();
  if (!SaveShownAgendaNote()) return;
  PicCalText->SetVisible(false);
  PicCalAgenda->SetVisible(false);
  c.TextPanelOpen = 0;
  c.AgendaMode = 0;
  c.AgendaOpen = 0;
  c.TextScreenNumber = 0;
  c.LTTTextShown = c.LTPTextShown = 0;
  // No text or agenda is open any more: the list alone is shown, as when it
  // was opened (CentrePanelOpen 0), and the name label's popup opens over it
  // again. CentrePanelLevel keeps the list's level, which holds the
  // long-term bars' clicks off while the list is shown.
  c.CentrePanelLevel = std::max(0, c.CentrePanelLevel - 1);
  c.CentrePanelOpen = 0;
  // The heading takes the pointer again, as over a list just opened: the
  // person label's popup opens however the pointer comes up to it from the
  // list, not only after it crossed the window's background.
  UpdateHeadingEnabled();
  lblName->SetForeColor(RGB(90, 90, 90));
  lblSpecific->SetForeColor(RGB(120, 120, 120));
  PicCalVertScreen->SetVisible(true);
  PicCalVertScreen->raise();
  if (hooks.DrawCalVertList) hooks.DrawCalVertList(*this);
  if (hooks.ShowCalVertScreen) hooks.ShowCalVertScreen(*this);
  PicCal1->SetVisible(false);
}

// Closes the open centre-panel screen and gives the lists back.
void frmCalendarSmall::CentrePanelExit() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  if (!SaveShownAgendaNote()) return;
  PicCalText->SetVisible(false);
  PicCalAgenda->SetVisible(false);
  PicCalVertScreen->SetVisible(false);
  PicCal1->SetVisible(true);
  // The day list's scroll place stays with its thumb, for an opening from
  // the button's margin; the day last picked in the agenda's strip stays for
  // the run, for its month arrows.
  const CentrePanelState kept = c;
  c = CentrePanelState{};
  c.VertListTop = kept.VertListTop;
  c.ScrollOffset = kept.ScrollOffset;
  c.ScrollRatio = kept.ScrollRatio;
  c.AgendaDay = kept.AgendaDay;
  lblName->SetForeColor(RGB(90, 90, 90));
  lblSpecific->SetForeColor(RGB(90, 90, 90));
  UpdateHeadingEnabled();
  ListItems->SetEnabled(true);
  PicCatSelBase->SetEnabled(true);
  picItemBase->SetEnabled(true);
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
}

// ---- Long-term bars ----

void frmCalendarSmall::PicLTTmonth_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  LTmonthHover(true, Index, Button, Shift, X, Y);
}
void frmCalendarSmall::PicLTPmonth_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  LTmonthHover(false, Index, Button, Shift, X, Y);
}

void frmCalendarSmall::LTmonthHover(bool transits, int Index, int Button, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  CentrePanelState& c = a.centre;
  if (a.view.Busy == 1) return;
  if (m.CompareOn == 1 || c.CentrePanelOpen > 0) return;
  if (c.VertListOn == 1) {
    HideButtons();
    return;
  }
  m.LastMouseButton = Button;
  if (transits && Index == LastLTTransitBar) return;
  PicMenuBase->SetVisible(false);
  PicSearchBar->SetVisible(false);
  PicMenu4->SetVisible(false);
  PicTip(1).SetVisible(false);
  PicTip(2).SetVisible(false);
  ShpCalQuad->SetVisible(false);
  PicBackgdMenu->SetVisible(false);
  PicRecentItems->SetVisible(false);
  PicPlanets->SetVisible(false);
  PicRecentNames1->SetVisible(false);
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  a.tips.TipAnchorTop = float((transits ? PicLTTmonth : PicLTPmonth)(Index).Top());
  HideButtons();
  a.date.SelectedDay = Index;
  a.date.SelectedCategory = a.items.CurrentCategory;
  const int kind = transits ? 1 : 2;
  if (Index != m.LegendBoxIndex || m.LegendKind != kind) {
    if (a.tips.TipsOn == 1) {
      PicToolTip->SetVisible(false);
      if (a.tips.TipChecked[transits ? 33 : 34] == 0) {
        a.tips.TipName = transits ? "PicLTTmonth" : "PicLTPmonth";
        a.tips.TipHover = 0;
        ShowTip(a, CalendarTipWindows(), a.tips.TipName);
      }
    }
    auto& fill = transits ? hooks.PicTextItemFillLTT : hooks.PicTextItemFillLTP;
    if (fill) fill(*this, a.items.CurrentCategory, Index);
  }
  m.LegendBoxIndex = Index;
  m.LegendKind = kind;
  if (transits) LastLTTransitBar = Index;
}

void frmCalendarSmall::PicLTTmonth_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  LTmonthReleased(true, Index, Button, Shift, X, Y);
}
void frmCalendarSmall::PicLTPmonth_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  LTmonthReleased(false, Index, Button, Shift, X, Y);
}

void frmCalendarSmall::LTmonthReleased(bool transits, int Index, int Button, int, float, float) {
  AppState& a = app();
  View1Mode& m = a.view1;
  CentrePanelState& c = a.centre;
  if (m.CompareOn == 1 || m.QuadViewOn > 0 || m.YearViewOn > 0 || c.CentrePanelOpen > 0) return;
  if (c.CentrePanelLevel > 0 && (c.TextScreenNumber > 0 || c.VertListOn == 1 || c.AgendaMode == 1)) return;
  if (m.LastMouseButton == 2) return;
  // Only a left release opens the month's text; nothing is disabled
  // otherwise.
  if (Button != 1) return;
  m.LastMouseButton = Button;
  PicToolTip->SetVisible(false);
  if (a.prefs.ViewMode > 0) {
    PicEmptyBox1->SetTop(450);
    PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
    PicLTBase->SetVisible(true);
  }
  if (transits && a.prefs.ViewMode == 2) {
    ListItems->SetEnabled(false);
    PicCatSelBase->SetEnabled(false);
    picItemBase->SetEnabled(false);
  }
  a.date.SelectedDay = Index;
  (transits ? c.LTTMonthPicked : c.LTPMonthPicked) = Index;
  a.date.SelectedCategory = a.items.CurrentCategory;
  c.LTTTextShown = transits ? 1 : 0;
  c.LTPTextShown = transits ? 0 : 1;
  c.CentrePanelOpen = 1;
  c.TextPanelOpen = 1;
  c.TextScreenNumber = 1;
  OpenTextPanel(false);
  auto& show = transits ? hooks.ShowCalTextLTTMonth : hooks.ShowCalTextLTPMonth;
  if (show) show(*this);
  TextExitDown = 0;
  lblName->SetForeColor(RGB(120, 120, 120));
  lblSpecific->SetForeColor(RGB(120, 120, 120));
  LastLTTransitBar = 0;
}

// ---- Day steps of the text and agenda screens, month steps of the list ----

namespace {
// Moves the display date by one day; rebuilds when the month changed.
bool StepDay(frmCalendarSmall& w, AppState& a, const EphemerisRange& range, int delta) {
  const view1::DayStepResult r =
      view1::DayStep(range, a.date.DisplayedYear, a.date.DisplayedMonth, a.date.SelectedDay, delta);
  if (r.refused) {
    a.view1.OutOfRange = 1;
    return false;
  }
  a.view1.OutOfRange = 0;
  a.date.SelectedDay = r.day;
  if (r.monthChanged) {
    a.date.ShowYear(r.year);
    a.date.ShowMonth(r.month);
    a.view1.LongTermRedraw = r.yearChanged && a.prefs.ViewMode > 0 ? 1 : 0;
    w.Create_Calendar1({.keepLongTermBars = !r.yearChanged});
  }
  return true;
}
}  // namespace

// Screen 1 of the day's text: after a day step, whichever screen of the
// old day was shown, and after a redisplay.
void frmCalendarSmall::ShowSteppedDayText() {
  CentrePanelState& c = app().centre;
  c.TextPanelOpen = 1;
  c.AgendaMode = 0;
  c.TextScreenNumber = 1;
  if (hooks.ShowCalTextDay) hooks.ShowCalTextDay(*this);
}
void frmCalendarSmall::PicTextBack_MouseDown(int, int, float, float) { TextArrowPress(TextArrowButton::PicTextBack); }
void frmCalendarSmall::PicTextNext_MouseDown(int, int, float, float) { TextArrowPress(TextArrowButton::PicTextNext); }
void frmCalendarSmall::PicTextBackDay_MouseDown(int, int, float, float) {
  TextArrowPress(TextArrowButton::PicTextBackDay);
}
void frmCalendarSmall::PicTextNextDay_MouseDown(int, int, float, float) {
  TextArrowPress(TextArrowButton::PicTextNextDay);
}
void frmCalendarSmall::PicTextBack_MouseUp(int, int, float, float) { TextArrowReleased(TextArrowButton::PicTextBack); }
void frmCalendarSmall::PicTextNext_MouseUp(int, int, float, float) { TextArrowReleased(TextArrowButton::PicTextNext); }
void frmCalendarSmall::PicTextBackDay_MouseUp(int, int, float, float) {
  TextArrowReleased(TextArrowButton::PicTextBackDay);
}
void frmCalendarSmall::PicTextNextDay_MouseUp(int, int, float, float) {
  TextArrowReleased(TextArrowButton::PicTextNextDay);
}

void frmCalendarSmall::TextArrowPress(TextArrowButton button) {
  const int number = int(button);
  AppState& a = app();
  if (number == 4 || number == 5) {
    if (a.view.Busy == 1) return;
    // A day beyond the ends of the ephemeris range: no pressed face.
    const view1::DayStepResult r = view1::DayStep(program_.ephemeris.range, a.date.DisplayedYear,
                                                  a.date.DisplayedMonth, a.date.SelectedDay, number == 4 ? -1 : +1);
    a.view1.OutOfRange = r.refused ? 1 : 0;
    if (r.refused) return;
  }
  TextNavDown = 1;
  AgendaNavHover = 0;
  if (number == 2) {
    // The next screen's arrow has a pressed face of its own.
    CalTextButDn(*PicTextNext, Side::Next);
    return;
  }
  PaintTextArrow(number);
}

void frmCalendarSmall::TextArrowReleased(TextArrowButton button) {
  const int number = int(button);
  AppState& a = app();
  const bool monthText = a.centre.LTTTextShown == 1 || a.centre.LTPTextShown == 1;
  TextNavDown = 0;
  AgendaNavHover = 1;
  a.view1.HoverButton = number;
  PaintTextArrow(number);
  if (number == 1 || number == 2) {
    TextPage(number == 1 ? -1 : +1);
    // A month text's back step leaves its button normal; the others stay lit.
    if (number == 1 && monthText) {
      AgendaNavHover = 0;
      PaintTextArrow(number);
    }
    return;
  }
  // The day step: refused at the ends of the range, the same day's first
  // screen is shown again. The button goes back to normal.
  StepDay(*this, a, program_.ephemeris.range, number == 4 ? -1 : +1);
  ShowSteppedDayText();
  AgendaNavHover = 0;
  PaintTextArrow(number);
}
void frmCalendarSmall::PicVertBackMonth_MouseDown(int Button, int, float, float) {
  app().centre.VertListOn = 1;
  StepMonth(-1, Button);
}
void frmCalendarSmall::PicVertNextMonth_MouseDown(int Button, int, float, float) {
  app().centre.VertListOn = 1;
  StepMonth(+1, Button);
}

}  // namespace jyx
