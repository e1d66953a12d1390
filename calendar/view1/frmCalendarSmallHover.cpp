// View 1's hover and press faces outside the menu panels: the date bar's
// arrows and icon buttons, the month selector and the month strip, the
// exits, the centre panels' arrows and close buttons, the day list and the
// agenda, each with the tip balloon its hover asks for; the long-term
// panel's tool tips; the drag by the window's own surface.
#include <algorithm>
#include <initializer_list>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/ui/Application.h"

namespace jyx {

using platform::LineMode;
using platform::RGB;

namespace {
// Faces of the date bar's flat buttons and of the month cells.
const platform::Color kCurrentNormal = RGB(195, 240, 245);
// Rest colour of the day-list button PicButCalVert. The agenda button and the current button rest
// on kCurrentNormal instead, so a reset has to use the colour that belongs to its button.
const platform::Color kVertNormal = RGB(190, 225, 255);
// Shared by the month cells and the month selector, as is kCellLit.
const platform::Color kCellNormal = RGB(195, 245, 235);
const platform::Color kCellLit = RGB(215, 210, 255);
const platform::Color kPressed = RGB(85, 250, 195);
}  // namespace

// Colour first, frame second, so the frame ends up on top. The far corner is size minus one: a box
// 20 wide gets its right edge at 19, still inside the picture.
void frmCalendarSmall::PaintFlatButton(PB* box, platform::Color back) {
  box->SetBackColor(back);
  box->Line(0, 0, box->Width() - 1, box->Height() - 1, 0, LineMode::Box);
}

// Numbers outside 1 to 12 are ignored, so a caller can pass MonthRangeHover on without checking it
// first, as DateBarOff does.
void frmCalendarSmall::PaintMonthCell(int n, platform::Color back) {
  if (n < 1 || n > 12) return;
  PB& cell = PicMonthRange(n);
  cell.SetBackColor(back);
  cell.Line(0, 0, 20, 21, 0, LineMode::Box);
}

// Index 0 is the back arrow and 1 the next arrow, the numbering SideOf gets throughout these
// handlers. This paints only: LitYearArrow and LitMonthArrow keep their values, so a later
// DateBarOff may paint the same arrow normal once more.
void frmCalendarSmall::ArrowsOff(PB* back, PB* next, bool year) {
  for (int k = 0; k < 2; ++k) {
    PB& box = k == 0 ? *back : *next;
    if (year) YearHLoff(box, SideOf(k)); else MonthHLoff(box, SideOf(k));
  }
}

void frmCalendarSmall::PaintMonthSel(platform::Color back) {
  PicMonthSel->SetBackColor(back);
  PicMonthSel->Line(0, 0, 41, 21, 0, LineMode::Box);
}

// ---- Date bar ----

void frmCalendarSmall::PicMonthBack_MouseMove(int, int, float, float) { MonthArrowHover(0); }
void frmCalendarSmall::PicMonthNext_MouseMove(int, int, float, float) { MonthArrowHover(1); }

// Shared by both month arrows, with next as 0 or 1. It lights one, puts the other and the date
// bar's neighbours back to normal, and asks for the tip.
void frmCalendarSmall::MonthArrowHover(int next) {
  AppState& a = app();
  // A held arrow keeps its pressed face, which a hover would otherwise paint over. In the quad and
  // year views the month arrows do not react to hovers.
  if (MonthArrowDown == 1 || a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1) return;
  if (next == 1) {
    AskTip("PicMonthNext", 1, 0);
  } else {
    // The back arrow takes its area over only from the next arrow or the
    // month selector.
    const int area = a.tips.TipArea == 1 || a.tips.TipArea == 3 ? 2 : 0;
    // Coming from area 3 the call passes 2; coming from area 7 it passes 0.
    AskTip("PicMonthBack", area, 0);
  }
  // The arrow not under the pointer comes first, then the lit one: for next = 1 the order is 0, 1,
  // for next = 0 it is 1, 0.
  for (int k : {1 - next, next}) {
    PB& box = k == 0 ? *PicMonthBack : *PicMonthNext;
    if (k == next) MonthHLon(a, box, SideOf(k)); else MonthHLoff(box, SideOf(k));
  }
  // DateBarOff reads this pointer to learn which arrow to put back, and sets it to null when it
  // has done so.
  LitMonthArrow = next == 1 ? PicMonthNext : PicMonthBack;
  if (MonthSelButtonHover == 1) {
    MonthSelButtonHover = 0;
    PaintMonthSel(kCellNormal);
  }
  PaintCurrentButton(kCurrentNormal);
}

void frmCalendarSmall::PicYearBack_MouseMove(int, int, float, float) { YearArrowHover(0); }
void frmCalendarSmall::PicYearNext_MouseMove(int, int, float, float) { YearArrowHover(1); }

// Works like MonthArrowHover, but the quad and year views do not stop it: a held year arrow is the
// one thing that does.
void frmCalendarSmall::YearArrowHover(int next) {
  AppState& a = app();
  if (YearArrowDown == 1) return;
  if (MonthSelButtonHover == 1) {
    MonthSelButtonHover = 0;
    PaintMonthSel(kCellNormal);
  }
  for (int k : {1 - next, next}) {
    PB& box = k == 0 ? *PicYearBack : *PicYearNext;
    if (k == next) YearHLon(a, box, SideOf(k)); else YearHLoff(box, SideOf(k));
  }
  LitYearArrow = next == 1 ? PicYearNext : PicYearBack;
  PaintCurrentButton(kCurrentNormal);
  // MonthRangeHover keeps its number here, so the cell it names is painted normal again on each
  // further move over the year arrow.
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, kCellNormal);
  AskTip(next == 1 ? "PicYearNext" : "PicYearBack", next == 1 ? 4 : 5, 0);
}

void frmCalendarSmall::PicCurrent_MouseMove(int, int, float, float) { CurrentHover(false); }
void frmCalendarSmall::PicCalendar_MouseMove(int, int, float, float) { CurrentHover(true); }

// The button is made of two controls: image is true when the pointer is on the icon PicCalendar,
// false when it is on the face PicCurrent around it. Both ask for the same tip, but the face does
// more resetting, since the pointer may have just come from a neighbour.
void frmCalendarSmall::CurrentHover(bool image) {
  AppState& a = app();
  if (CalendarIconDown == 1 || a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1) return;
  const auto lit = [&] { PaintCurrentButton(platform::Color(a.colors.HoverColor)); };
  // Two flags are kept per button. CurrentButtonHover says the hover's work has been done,
  // CurrentFaceLit says the lit colour is showing. DateBarOff clears the second alone, so on
  // return the face can be lit again without repeating the rest. The shortcut holds for the icon;
  // moves over the face run through in full.
  if (image && LitAgainOnly(CurrentButtonHover, CurrentFaceLit, lit)) return;
  CurrentButtonHover = 1;
  CurrentFaceLit = 1;
  lit();
  ArrowsOff(PicMonthBack, PicMonthNext, false);
  // The day-list button lies in the same group: lit by an earlier hover, it goes back to its own
  // rest colour before this one counts as the lit button.
  if (VertButtonHover == 1) {
    VertButtonHover = 0;
    PaintFlatButton(PicButCalVert, kVertNormal);
  }
  PicBackgdMenu->SetVisible(false);
  if (!image) {
    ReplaceHighlight(*PicYearBack, *PicYearNext);
    PicToolTip->SetVisible(false);
  }
  AskTip("PicCalendar", 7, 0);
}

// The date bar's and the month strip's buttons, each with the controls
// that are it (its face and its icon or caption): the lit ones but the one
// under the pointer back to normal, their lit flags cleared.
void frmCalendarSmall::DateBarOff(const void* under) {
  AppState& a = app();
  // Leaves a button alone in three cases: it is not lit, it is held down, or the pointer is on one
  // of the controls that make it up. The last test compares plain addresses, so under has to be
  // the address of the control itself. The flag is passed by reference and cleared before the
  // normal face is painted.
  const auto off = [under](int& lit, bool held, std::initializer_list<const void*> controls, auto normal) {
    if (lit != 1 || held || std::find(controls.begin(), controls.end(), under) != controls.end()) return;
    lit = 0;
    normal();
  };
  // The arrow is taken by reference so that the member itself becomes null. That happens last,
  // because the painting still needs to know which arrow it was: comparing it with next gives side
  // 1 for the next arrow and 0 for the back arrow.
  const auto arrowOff = [under](PB*& arrow, bool held, PB* next, bool year) {
    if (arrow == nullptr || held || arrow == under) return;
    if (year) YearHLoff(*arrow, SideOf(arrow == next)); else MonthHLoff(*arrow, SideOf(arrow == next));
    arrow = nullptr;
  };
  arrowOff(LitYearArrow, YearArrowDown == 1, PicYearNext, true);
  arrowOff(LitMonthArrow, MonthArrowDown == 1, PicMonthNext, false);
  // The selector has no separate face flag as the buttons below do, so clearing
  // MonthSelButtonHover here also ends its hover state.
  off(MonthSelButtonHover, false, {PicMonthSel, lblMonthSel}, [this] { PaintMonthSel(kCellNormal); });
  // Clears the face flag and leaves CurrentButtonHover set, which is what lets CurrentHover light
  // the face again without redoing its other work. The day-list, agenda and date-exit buttons
  // below are treated the same way.
  off(CurrentFaceLit, CalendarIconDown == 1, {PicCurrent, PicCalendar},
      [this] { PaintCurrentButton(kCurrentNormal); });
  off(VertFaceLit, false, {PicButCalVert, PicCalVertIcon}, [this] { PaintFlatButton(PicButCalVert, kVertNormal); });
  off(AgendaFaceLit, AgendaButtonDown == 1, {PicAgendaBut, PicAgendaIcon},
      [this] { PaintFlatButton(PicAgendaBut, kCurrentNormal); });
  // With 0 passed as the hover flag the face depends on ViewSizeButtonDown alone, so a button that
  // is down keeps its pressed look.
  off(ViewSizeFaceLit, false, {PicM2}, [&] { PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown)); });
  off(DateExitFaceLit, DateExitDown == 1, {PicDateExit}, [this] { RangeExitOff(*PicDateExit); });
  off(RangeExitHover, RangeExitDown == 1, {PicRangeExit}, [this] { RangeExitOff(*PicRangeExit); });
  // The cells and their captions are compared as whole control arrays, not one by one. The pointer
  // on any cell therefore counts as being on the strip, provided the caller passes the array's
  // address; moving between cells is PicMonthRange_MouseMove's task.
  off(MonthCellLit, MonthRangeDown == 1, {&PicMonthRange, &lblMonthRange},
      [this] { PaintMonthCell(MonthRangeHover, kCellNormal); });
}

// ---- Month selector and month strip ----

void frmCalendarSmall::lblMonthSel_MouseDown(int, int, float, float) { MonthSelPress(true); }
void frmCalendarSmall::PicMonthSel_MouseDown(int, int, float, float) { MonthSelPress(false); }

// The caption and the box around it share the press. A press on the caption also brings up the
// cover over the menus when a centre panel is open in view mode 2.
void frmCalendarSmall::MonthSelPress(bool label) {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  if (label) CoverMenusWhileCentrePanelOpen();
  PaintMonthSel(kPressed);
}

void frmCalendarSmall::lblMonthSel_MouseMove(int, int, float, float) { MonthSelHover(true); }
void frmCalendarSmall::PicMonthSel_MouseMove(int, int, float, float) { MonthSelHover(false); }

// The caption lights the selector in the user's hover colour and asks for the tip; the box around
// it uses the fixed kCellLit, resets the month arrows and stops there.
void frmCalendarSmall::MonthSelHover(bool label) {
  AppState& a = app();
  if (a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  MonthSelButtonHover = 1;
  PaintMonthSel(label ? platform::Color(a.colors.HoverColor) : kCellLit);
  ArrowsOff(PicMonthBack, PicMonthNext, false);
  if (!label) return;
  CoverMenusWhileCentrePanelOpen();
  ArrowsOff(PicYearBack, PicYearNext, true);
  AskTip("MonthSel", 3, 0);
}

// The press records the button and the range result and shows the pressed face; picking the month
// is left to the release.
void frmCalendarSmall::PicMonthRange_MouseDown(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  a.view1.LastMouseButton = Button;
  // The month is tested together with the displayed year, because the same month can lie inside
  // the ephemeris range in one year and outside it in another.
  a.view1.OutOfRange = view1::OutOfRangeTest(program_.ephemeris.range, a.date.DisplayedYear, Index);
  if (a.view1.OutOfRange == 1) {
    // Refused: the release that follows picks nothing.
    MonthRangeDown = 0;
    if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, kCellNormal);
    return;
  }
  RangeExitOff(*PicRangeExit);
  // While this is set, PicMonthRange_MouseMove returns at once, so the pressed cell is not painted
  // over and MonthRangeHover does not wander off during the press.
  MonthRangeDown = 1;
  PaintMonthCell(Index, kPressed);
}

void frmCalendarSmall::PicMonthRange_MouseMove(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (MonthRangeDown == 1) return;
  a.view1.LastMouseButton = Button;
  RangeExitOff(*PicRangeExit);
  // The old cell has to be reset before its number is overwritten. Moving from cell 3 to cell 4
  // paints 3 normal, stores 4, then lights 4; with the store first, cell 3 would stay lit.
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, kCellNormal);
  MonthRangeHover = Index;
  // Tells DateBarOff that a cell is lit. MonthRangeHover alone cannot say so, since it keeps its
  // number after the cell has gone back to normal.
  MonthCellLit = 1;
  PaintMonthCell(Index, kCellLit);
  ArrowsOff(PicYearBack, PicYearNext, true);
}

// The ground behind the month cells: resets the exit button and cancels a waiting tip. A lit month
// cell is left as it is; DateBarOff takes care of that one.
void frmCalendarSmall::PicMonthBak_MouseMove() {
  AppState& a = app();
  RangeExitHover = 0;
  RangeExitOff(*PicRangeExit);
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
}

// RangeExitDown keeps the pressed face in place: both the hover handler and DateBarOff leave the
// button alone while it is 1.
void frmCalendarSmall::PicRangeExit_MouseDown() {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  RangeExitDown = 1;
  RangeExitDn(*PicRangeExit);
}

void frmCalendarSmall::PicRangeExit_MouseMove() {
  AppState& a = app();
  if (RangeExitDown == 1) return;
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, kCellNormal);
  RangeExitHover = 1;
  RangeExitOn(a, *PicRangeExit);
  // This tip keeps no area: it shows once until another hover clears
  // TipPending.
  AskTip("RangeMonthExit", 0, 0);
}

void frmCalendarSmall::PicDateExit_MouseDown() {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  CoverMenusWhileCentrePanelOpen();
  DateExitDown = 1;
  RangeExitDn(*PicDateExit);
}

// Runs in full on the first move onto the button. Later moves end at LitAgainOnly, so the
// neighbours are not repainted with every pointer step.
void frmCalendarSmall::PicDateExit_MouseMove() {
  AppState& a = app();
  if (DateExitDown == 1) return;
  CoverMenusWhileCentrePanelOpen();
  if (LitAgainOnly(DateExitHover, DateExitFaceLit, [&] { RangeExitOn(a, *PicDateExit); })) return;
  PicBackgdMenu->SetVisible(false);
  // The view-size button PicM2 loses its lit face here, but its pressed state still shows through
  // ViewSizeButtonDown.
  if (ViewSizeButtonHover == 1) {
    ViewSizeButtonHover = 0;
    PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
  }
  if (MonthRangeHover > 0) PaintMonthCell(MonthRangeHover, kCellNormal);
  DateExitHover = 1;
  DateExitFaceLit = 1;
  RangeExitOn(a, *PicDateExit);
  AskTip("PicDateExit", 11, 0);
}

// ---- Agenda and day-list buttons ----

void frmCalendarSmall::PicAgendaBut_MouseDown(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  AgendaButtonDown = 1;
  // Ends the hover state with the press, so that the first move after the release counts as a new
  // hover and paints the face afresh.
  AgendaButtonHover = 0;
  PaintFlatButton(PicAgendaBut, kPressed);
}

void frmCalendarSmall::PicAgendaBut_MouseMove(int, int, float, float) { AgendaButHover(false); }
void frmCalendarSmall::PicAgendaIcon_MouseMove(int, int, float, float) { AgendaButHover(true); }

// Icon and face share one hover. On the icon a repeated move ends at the first shortcut; on the
// face the cover over the menus is renewed first and the second shortcut ends it. A new hover goes
// on to reset the neighbouring buttons and ask for the tip.
void frmCalendarSmall::AgendaButHover(bool icon) {
  AppState& a = app();
  if (a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1 || AgendaButtonDown == 1) return;
  const auto lit = [&] { PaintFlatButton(PicAgendaBut, platform::Color(a.colors.HoverColor)); };
  if (icon && LitAgainOnly(AgendaButtonHover, AgendaFaceLit, lit)) return;
  CoverMenusWhileCentrePanelOpen();
  if (LitAgainOnly(AgendaButtonHover, AgendaFaceLit, lit)) return;
  AgendaButtonHover = 1;
  AgendaFaceLit = 1;
  lit();
  if (VertButtonHover == 1) {
    VertButtonHover = 0;
    PaintFlatButton(PicButCalVert, kVertNormal);
  }
  ViewSizeButtonHover = 0;
  PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
  AskTip("PicAgenda", 9, 0);
}

// The press sets CalendarIconDown, the same flag that guards the current button. While it is 1,
// CurrentHover and CalVertButtonHover both return early and DateBarOff leaves the current button's
// face alone.
void frmCalendarSmall::PicButCalVert_MouseDown() {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  CoverMenusWhileCentrePanelOpen();
  CalendarIconDown = 1;
  VertButtonHover = 0;
  PaintFlatButton(PicButCalVert, kPressed);
}

void frmCalendarSmall::PicButCalVert_MouseMove(int, int, float, float) { CalVertButtonHover(false); }
void frmCalendarSmall::PicCalVertIcon_MouseMove(int, int, float, float) { CalVertButtonHover(true); }

void frmCalendarSmall::CalVertButtonHover(bool icon) {
  AppState& a = app();
  const auto lit = [&] { PaintFlatButton(PicButCalVert, platform::Color(a.colors.HoverColor)); };
  if (CalendarIconDown == 1 || a.view1.YearViewOn == 1 || a.view1.QuadViewOn == 1) return;
  if (LitAgainOnly(VertButtonHover, VertFaceLit, lit)) return;
  // With the day list already open the menu panels are put away on a new hover. The face then
  // stops without lighting, while the icon carries on and lights the button.
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    if (!icon) return;
  }
  CoverMenusWhileCentrePanelOpen();
  VertButtonHover = 1;
  VertFaceLit = 1;
  lit();
  if (CurrentButtonHover == 1) {
    CurrentButtonHover = 0;
    PaintCurrentButton(kCurrentNormal);
  }
  if (AgendaButtonHover == 1) {
    AgendaButtonHover = 0;
    PaintFlatButton(PicAgendaBut, kCurrentNormal);
  }
  // From the face the old balloon is hidden before the new tip is asked for; from the icon it is
  // left standing.
  if (!icon) PicToolTip->SetVisible(false);
  AskTip("PicCalVert", 8, 0);
}

// ---- Centre panels ----

namespace {
// One row per arrow of the text panel. The numbers are the values stored in HoverButton; 3 is
// skipped because there it stands for the panel's close button. The area is what AskTip gets along
// with the tip's name.
struct TextArrowTip {
  int number;
  const char* tip;
  int area;
};
constexpr TextArrowTip kTextArrows[] = {
    {1, "PicTextBack", 11}, {2, "PicTextNext", 10}, {4, "PicTextBackDay", 12}, {5, "PicTextNextDay", 11}};
}  // namespace

// Numbers 1, 2 and 4 have their own case; 5, like anything else, falls to the day-forward arrow.
platform::PictureBox* frmCalendarSmall::TextArrow(int number) const {
  switch (number) {
    case 1: return PicTextBack;
    case 2: return PicTextNext;
    case 4: return PicTextBackDay;
    default: return PicTextNextDay;
  }
}

// The arrow's face from the lit and pressed flags.
void frmCalendarSmall::PaintTextArrow(int number) {
  // Numbers 2 and 5 are the forward arrows; 1 and 4 point back.
  PaintNavArrow(TextArrow(number), number == 2 || number == 5 ? 1 : 0);
}

// The face comes from AgendaNavHover and TextNavDown, which the text panel's and the agenda's
// arrows share. The flags do not say which arrow is lit, so a caller must set AgendaNavHover to
// the state wanted for this one box before painting it.
void frmCalendarSmall::PaintNavArrow(PB* box, int next) {
  AppState& a = app();
  CalTextButHL(a, *box, SideOf(next), FaceOf(AgendaNavHover, TextNavDown));
}

// The close buttons of the text panel, the agenda and the day list share TextExitHover and
// TextExitDown. As with the arrows, set the flags first, then paint the one box they are meant
// for.
void frmCalendarSmall::PaintCloseButton(PB* box) {
  AppState& a = app();
  PicTextExitHL(a, *box, FaceOf(TextExitHover, TextExitDown));
}

void frmCalendarSmall::PicTextBack_MouseMove(int, int, float, float) { TextArrowHover(TextArrowButton::PicTextBack); }
void frmCalendarSmall::PicTextNext_MouseMove(int, int, float, float) { TextArrowHover(TextArrowButton::PicTextNext); }
void frmCalendarSmall::PicTextBackDay_MouseMove(int, int, float, float) {
  TextArrowHover(TextArrowButton::PicTextBackDay);
}
void frmCalendarSmall::PicTextNextDay_MouseMove(int, int, float, float) {
  TextArrowHover(TextArrowButton::PicTextNextDay);
}

// Lights one arrow of the text panel and puts its other buttons back to normal. The enum's value
// is the arrow number used in kTextArrows.
void frmCalendarSmall::TextArrowHover(TextArrowButton button) {
  const int number = int(button);
  AppState& a = app();
  if (TextNavDown == 1) return;
  // The other lit buttons of the panel back to normal, this one lit.
  if (TextExitHover == 1) {
    TextExitHover = 0;
    PaintCloseButton(PicTextExit);
  }
  // Since the arrows share one flag, it is set anew before each paint. For number 4, arrows 1 and
  // 2 are painted with 0, arrow 4 with 1 and arrow 5 with 0.
  for (const TextArrowTip& t : kTextArrows) {
    AgendaNavHover = t.number == number ? 1 : 0;
    PaintTextArrow(t.number);
  }
  // The loop leaves the flag at the value for arrow 5, which is 0 unless that is the lit one. It
  // has to be 1 here, or the handlers that reset the arrows would find nothing lit.
  AgendaNavHover = 1;
  // Remembered so that PicCalCenter_MouseMove can tell which arrow to put back when the pointer
  // has left the panel.
  a.view1.HoverButton = number;
  for (const TextArrowTip& t : kTextArrows)
    if (t.number == number) {
      AskTip(t.tip, t.area, 1);
    }
}

void frmCalendarSmall::PicTextExit_MouseMove() {
  AppState& a = app();
  if (TextExitDown == 1) return;
  if (AgendaNavHover == 1) {
    // Cleared before the loop, because PaintNavArrow reads it; the four arrows then come out
    // normal.
    AgendaNavHover = 0;
    for (PB* b : {PicTextBack, PicTextNext, PicTextBackDay, PicTextNextDay})
      PaintNavArrow(b, b == PicTextNext || b == PicTextNextDay ? 1 : 0);
  }
  TextExitHover = 1;
  // 3 marks the text panel's close button; the agenda's uses 8 and the day list's 11.
  // PicCalCenter_MouseMove relies on these numbers to find the button it must reset.
  a.view1.HoverButton = 3;
  PaintCloseButton(PicTextExit);
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  MenuPanelsOff();
}

// The text panel's own ground: first the lit buttons and menu panels are reset, then, with tips
// switched on, the pointer's place decides whether a tip is asked for, hidden or left alone.
void frmCalendarSmall::PicCalText_MouseMove(int, int, float X, float Y) {
  AppState& a = app();
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  if (AgendaNavHover == 1 && a.view1.HoverButton > 0) {
    AgendaNavHover = 0;
    for (PB* b : {PicTextBack, PicTextNext, PicTextBackDay, PicTextNextDay})
      PaintNavArrow(b, b == PicTextNext || b == PicTextNextDay ? 1 : 0);
    a.view1.HoverButton = 0;
  }
  if (TextExitHover == 1) {
    TextExitHover = 0;
    PaintCloseButton(PicTextExit);
  }
  MenuPanelsOff();
  if (a.tips.TipsOn != 1) return;
  switch (view1::TextPanelTipZoneAt(X, Y)) {
    case view1::TextPanelTipZone::Bars:
      AskTip("PicCalTextBar", 17, 1);
      break;
    case view1::TextPanelTipZone::StripLeft:
      // Left of the bars the box is switched off as well as hidden; the
      // next tip shown enables it again.
      PicToolTip->SetEnabled(false);
      PicToolTip->SetVisible(false);
      a.tips.TipPending = 0;
      break;
    case view1::TextPanelTipZone::Below:
      PicToolTip->SetVisible(false);
      a.tips.TipPending = 0;
      break;
    case view1::TextPanelTipZone::None:
      break;
  }
}

// Over the text itself there is no test for what was lit: both flags are cleared and the panel's
// buttons repainted on each move.
void frmCalendarSmall::lblCalText_MouseMove(int, int, int, float, float) {
  AppState& a = app();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  PicTextItem->SetVisible(false);
  AgendaNavHover = 0;
  for (const TextArrowTip& t : kTextArrows) PaintTextArrow(t.number);
  TextExitHover = 0;
  PaintCloseButton(PicTextExit);
  a.view1.HoverButton = 0;
}

void frmCalendarSmall::PicTextItem_MouseMove() { PicTextItem->SetVisible(false); }

void frmCalendarSmall::PicAgendaBack_MouseMove(int, int, float, float) { AgendaArrowHover(-1); }
void frmCalendarSmall::PicAgendaNext_MouseMove(int, int, float, float) { AgendaArrowHover(+1); }

// Shared by the agenda's two arrows: delta is -1 for back and +1 for next. Both store 6 in
// HoverButton, so that value does not say which of the two is lit.
void frmCalendarSmall::AgendaArrowHover(int delta) {
  AppState& a = app();
  if (TextNavDown == 1) return;
  PB* self = delta > 0 ? PicAgendaNext : PicAgendaBack;
  PB* other = delta > 0 ? PicAgendaBack : PicAgendaNext;
  // The shared flag goes down while the other arrow is painted and up again before this one is;
  // without that, both would come out lit.
  if (AgendaNavHover == 1) {
    AgendaNavHover = 0;
    PaintNavArrow(other, delta > 0 ? 0 : 1);
  }
  // Done for the next arrow alone; the back arrow leaves the close button's face as it is.
  if (delta > 0 && TextExitHover == 1) {
    TextExitHover = 0;
    PaintCloseButton(PicAgendaExit);
  }
  a.view1.HoverButton = 6;
  AgendaNavHover = 1;
  PaintNavArrow(self, delta > 0 ? 1 : 0);
}

void frmCalendarSmall::PicAgendaExit_MouseMove() {
  AppState& a = app();
  if (TextExitDown == 1) return;
  if (AgendaNavHover == 1) {
    AgendaNavHover = 0;
    // The agenda's and the text panel's forward arrows are painted together, both with side 1.
    for (PB* b : {PicAgendaNext, PicTextNext}) PaintNavArrow(b, 1);
  }
  a.view1.HoverButton = 8;
  TextExitHover = 1;
  PaintCloseButton(PicAgendaExit);
}

namespace {
// The agenda's arrows and close button (and the text panel's) in their
// normal faces.
void AgendaButtonsNormal(frmCalendarSmall& f, std::initializer_list<std::pair<platform::PictureBox*, int>> arrows,
                         std::initializer_list<platform::PictureBox*> exits) {
  // Both flags must be cleared before the loops, since the paint methods take the faces from them.
  // Each pair holds an arrow and its side, 0 for back and 1 for next.
  f.AgendaNavHover = 0;
  f.TextExitHover = 0;
  for (auto [box, next] : arrows) f.PaintNavArrow(box, next);
  for (platform::PictureBox* box : exits) f.PaintCloseButton(box);
}
}  // namespace

void frmCalendarSmall::PicCalAgenda_MouseMove() {
  AppState& a = app();
  for (PB* b : {PicRecentItems, PicPlanets, PicHeading2, PicTextItem, PicMenu4}) b->SetVisible(false);
  // The long-term panel is shown in view modes 1 and 2 and hidden in mode 0.
  PicLTBase->SetVisible(a.prefs.ViewMode > 0);
  PicEmptyBox1->SetVisible(false);
  AgendaButtonsNormal(*this, {{PicAgendaBack, 0}, {PicAgendaNext, 1}, {PicTextNext, 1}}, {PicAgendaExit, PicTextExit});
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

void frmCalendarSmall::PicCalDayRange_MouseMove(int, int, float X, float) {
  AppState& a = app();
  AgendaButtonsNormal(*this, {{PicAgendaBack, 0}, {PicAgendaNext, 1}}, {PicAgendaExit});
  PicMenu4->SetVisible(false);
  if (a.prefs.ViewMode == 0) {
    PicLTBase->SetVisible(false);
  } else {
    PicLTBase->SetVisible(true);
    PicMenuBar->SetVisible(false);
  }
  PicEmptyBox1->SetVisible(false);
  if (a.tips.TipsOn != 1) return;
  // The strip gives each day 10 units of width, so its used part depends on the month: X = 305
  // lies inside a month of 31 days (limit 310) but past the end of one with 30 (limit 300), where
  // the balloon is hidden instead.
  if (X <= 10.0f * float(a.date.DaysInMonth)) {
    AskTip("CalDayRange", 20, 0);
  } else {
    a.tips.TipPending = 0;
    PicToolTip->SetVisible(false);
  }
}

// Over the agenda's text the close button goes back to normal, but the arrows are not repainted
// here.
void frmCalendarSmall::TxtAgenda_MouseMove() {
  AppState& a = app();
  TextExitHover = 0;
  PaintCloseButton(PicAgendaExit);
  PicLTBase->SetVisible(a.prefs.ViewMode > 0);
  PicMenu4->SetVisible(false);
  PicEmptyBox1->SetVisible(false);
  AskTip("TxtAgenda", 21, 0);
}

// ---- The vertical day list ----

void frmCalendarSmall::PicCalVert2_MouseMove(int, int, float X, float) {
  AppState& a = app();
  for (PB* b : {PicMenuBase, PicMenu4, PicMenu5, PicSearchBar, PicRecentNames1, PicRecentItems, PicPlanets,
                PicHeading2})
    b->SetVisible(false);
  // Tested first so that the scroll arrows are repainted once when the pointer leaves them and not
  // on each move over the list.
  if (ScrollHover == 1) ScrollArrowsNormal();
  if (TextExitHover == 1) {
    TextExitHover = 0;
    a.view1.HoverButton = 11;
    PaintCloseButton(PicCalVertExit);
  }
  if (a.tips.TipsOn != 1) return;
  const view1::DayListTip tip = view1::DayListTipAt(X);
  // Area 35 is a place without a tip. It is still stored as the current area, so the balloon is
  // hidden once on entry and further moves inside it do nothing.
  if (tip.area == 35) {
    if (a.tips.TipArea != 35) {
      a.tips.TipArea = 35;
      a.tips.TipPending = 0;
      PicToolTip->SetVisible(false);
    }
    return;
  }
  // Area 0 changes nothing: a tip that is showing or waiting stays as it is.
  if (tip.area == 0) return;
  AskTip(tip.name, tip.area, 0);
}

// The press guard comes first so that the held button keeps its pressed face. HoverButton gets 11,
// the day list's close button.
void frmCalendarSmall::PicCalVertExit_MouseMove() {
  AppState& a = app();
  if (TextExitDown == 1) return;
  MenuPanelsOff();
  TextExitHover = 1;
  a.view1.HoverButton = 11;
  PaintCloseButton(PicCalVertExit);
  if (ScrollHover == 1) ScrollArrowsNormal();
}

// The list screen's margins: while the list is open only the menu panels
// go (and the Full size's cover comes); the buttons are reset only over a
// screen left without its list.
void frmCalendarSmall::PicCalVertScreen_MouseMove() {
  AppState& a = app();
  MenuPanelsOff();
  program_.windows.hideFormTip(program_);
  if (a.centre.VertListOn == 1) {
    // In view mode 2 the cover is shown, in the other modes it is hidden. Returning here leaves
    // the scroll arrows, the close button and the tip untouched.
    PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
    return;
  }
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  HideButtons();
  if (ScrollHover == 1) ScrollArrowsNormal();
  TextExitHover = 0;
  PaintCloseButton(PicCalVertExit);
}

// The viewport's edge around the list picture.
void frmCalendarSmall::PicCalVert_MouseMove() {
  AppState& a = app();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
  MenuPanelsOff();
  if (ScrollHover == 1) ScrollArrowsNormal();
  TextExitHover = 0;
  PaintCloseButton(PicCalVertExit);
}

// The caption over the list, beside the scroll bar's top arrow.
void frmCalendarSmall::lblCalVertMonth_MouseMove() {
  AppState& a = app();
  ScrollArrowsNormal();
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

// The drawn scroll bar's arrows: lit under the pointer unless one is held.
void frmCalendarSmall::ScrollArrowsNormal() {
  // The flag is cleared before painting because PaintScrollArrow reads it; with it still at 1 both
  // arrows would be drawn lit.
  ScrollHover = 0;
  for (int k = 0; k < 2; ++k) PaintScrollArrow(k == 0 ? PicScrollUp : PicScrollDown, k);
}

// Both arrows share ScrollHover and ScrollButtonDown, so the flags have to hold the state meant
// for this one arrow when it is painted. The argument down is 0 for the upper arrow and 1 for the
// lower.
void frmCalendarSmall::PaintScrollArrow(PB* box, int down) {
  AppState& a = app();
  ScrollHL(a, *box, SideOf(down), FaceOf(ScrollHover, ScrollButtonDown));
}

void frmCalendarSmall::PicScrollUp_MouseMove(int, int, float, float) { ScrollArrowHover(-1); }
void frmCalendarSmall::PicScrollDown_MouseMove(int, int, float, float) { ScrollArrowHover(+1); }

void frmCalendarSmall::ScrollArrowHover(int direction) {
  AppState& a = app();
  if (ScrollButtonDown == 1) return;
  MenuPanelsOff();
  ScrollHover = 1;
  // Only the arrow under the pointer is painted. The other one is put back by ScrollArrowsNormal
  // when the pointer moves on to the list or its surroundings.
  PaintScrollArrow(direction > 0 ? PicScrollDown : PicScrollUp, direction > 0 ? 1 : 0);
  // The lower arrow also resets the list's close button, which the upper arrow leaves alone.
  if (direction > 0) {
    TextExitHover = 0;
    PaintCloseButton(PicCalVertExit);
  }
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

// ---- The calendar panels ----

void frmCalendarSmall::CoverMenusWhileCentrePanelOpen() {
  const AppState& a = app();
  // This can show the cover but does not hide it; if the condition fails, the box stays as it was.
  // PicEmptyBox1_MouseMove is one of the handlers that take it away again.
  if (a.prefs.ViewMode == 2 && a.centre.CentrePanelOpen > 0) PicEmptyBox1->SetVisible(true);
}

// The menu bar PicMenuBar is not in this list; callers that want it gone as well use
// CalendarPanelMenusOff.
void frmCalendarSmall::MenuPanelsOff() {
  for (PB* b : {PicMenuBase, PicMenu4, PicMenu5, PicSearchBar}) b->SetVisible(false);
}

void frmCalendarSmall::CalendarPanelMenusOff() {
  PicMenuBar->SetVisible(false);
  MenuPanelsOff();
}

void frmCalendarSmall::lblCalMonth_MouseMove() {
  AppState& a = app();
  a.tips.HoverArea = 0;
  HidePopups();
  // While comparing, only the popups are closed; menus, cover and recent names stay as they are.
  if (a.view1.CompareOn == 1) return;
  if (a.prefs.ViewMode == 1) CalendarPanelMenusOff();
  if (a.prefs.ViewMode == 2) {
    // The menus come back in view mode 2 when neither a centre panel nor the day list is open,
    // since those take the same space.
    if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) {
      for (PB* b : {PicMenuBase, PicMenu5, PicMenuDate}) b->SetVisible(true);
      PicSearchBar->SetVisible(false);
    }
    PicEmptyBox1->SetVisible(false);
  }
  PicRecentNames1->SetVisible(false);
  ClearRecentNameData();
}

// The calendar's main hover, in stages. Popups and tips go first, then come the cases that end
// early: day list open, comparing, agenda or text panel open. What follows the CalPanelHover test
// runs once per entry.
void frmCalendarSmall::PicCal1_MouseMove() {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  PicRecentNames1->SetVisible(false);
  PicImageListShow->SetVisible(false);
  program_.windows.hideFormTip(program_);
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  a.view1.LegendBoxIndex = 0;
  const bool full = a.prefs.ViewMode == 2;
  // An open day list keeps its own buttons and tip: only the menu panels go and the cover is set
  // for the view mode.
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    PicEmptyBox1->SetVisible(full);
    return;
  }
  PicCalVertScreen->SetVisible(false);
  PicTextItem->SetVisible(false);
  PicEmptyBox1->SetVisible(full);
  HidePopups();
  CalendarPanelMenusOff();
  if (a.view1.CompareOn == 1) {
    PicEmptyBox1->SetVisible(true);
    return;
  }
  if (a.centre.CentrePanelOpen > 0) {
    HideButtons();
    if (a.prefs.ViewMode == 0) PicEmptyBox1->SetVisible(false);
    if (full) PicEmptyBox1->SetVisible(true);
  }
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  // The casts give the list one element type; without them the compiler could not deduce it from
  // controls of different classes.
  for (QWidget* w : {static_cast<QWidget*>(PicBackgdMenu), static_cast<QWidget*>(&PicTip(1)),
                     static_cast<QWidget*>(&PicTip(2))})
    w->hide();
  if (a.centre.AgendaMode == 1 || a.centre.TextPanelOpen == 1) return;
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  PicEmptyBox1->SetVisible(full);
  // CalBakHover and CalPanelHover work as a pair. Each handler clears the other's flag, so
  // crossing from the panel to the background and back makes the once-only part run again on each
  // side.
  CalBakHover = 0;
  if (CalPanelHover == 1) return;
  CalPanelHover = 1;
  for (PB* b : {PicRecentNames1, PicRecentItems, PicPlanets, PicHeading2, PicTextItem}) b->SetVisible(false);
}

void frmCalendarSmall::PicCalBak_MouseMove() {
  AppState& a = app();
  for (PB* b : {PicImageListShow, PicRecentNames1, PicRecentItems, PicPlanets, PicHeading2, PicTextItem})
    b->SetVisible(false);
  CalendarPanelMenusOff();
  CalPanelHover = 0;
  if (a.view1.CompareOn == 1) {
    PicEmptyBox1->SetVisible(true);
    return;
  }
  PicTip(1).SetVisible(false);
  PicTip(2).SetVisible(false);
  // The popups and menus above are cleared on each move; the buttons are hidden once per entry.
  // PicCal1_MouseMove and PicCalCenter_MouseMove clear the flag again.
  if (CalBakHover == 1) return;
  CalBakHover = 1;
  HideButtons();
  if (a.centre.AgendaMode != 1) PicTextItem->SetVisible(false);
}

void frmCalendarSmall::PicCalBak_Click() {
  AppState& a = app();
  // Clicks are ignored while the program is busy and while the agenda is showing.
  if (a.view.Busy == 1 || a.centre.AgendaMode == 1) return;
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  HideButtons();
}

// The area between the panels, reached when the pointer leaves any of them. It therefore resets
// the buttons of the text panel, the agenda and the day list alike, using HoverButton to find the
// one that was lit.
void frmCalendarSmall::PicCalCenter_MouseMove() {
  AppState& a = app();
  CentrePanelState& c = a.centre;
  const bool full = a.prefs.ViewMode == 2;
  program_.windows.hideFormTip(program_);
  PicImageListShow->SetVisible(false);
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  HidePopups();
  // With the day list open the handler ends here, before any button face is touched.
  if (c.VertListOn == 1) {
    MenuPanelsOff();
    PicEmptyBox1->SetVisible(full);
    return;
  }
  PicTextItem->SetVisible(false);
  CalendarPanelMenusOff();
  if (a.view1.CompareOn == 1) {
    PicEmptyBox1->SetVisible(true);
    return;
  }
  PicEmptyBox1->SetVisible(full);
  if (c.CentrePanelOpen == 0 && a.prefs.ViewMode == 1)
    for (PB* b : {PicSearchBar, PicMenu4, PicMenuDate}) b->SetVisible(false);
  // With the agenda up, the long-term panel is brought back in view modes 1 and 2, and the search
  // bar and PicMenu4 make room.
  if (a.prefs.ViewMode > 0 && (c.AgendaMode == 1 || c.AgendaOpen == 1)) {
    PicSearchBar->SetVisible(false);
    PicMenu4->SetVisible(false);
    PicLTBase->SetVisible(true);
    PicEmptyBox1->SetVisible(full);
  }
  // Menus and cover are already settled at this point; while busy, the tips, frames and button
  // faces below stay as they are.
  if (a.view.Busy == 1) return;
  PicBackgdMenu->SetVisible(false);
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  if (a.view1.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  if (a.view1.YearViewOn == 1) ShpCalYearMonth->SetVisible(false);
  if (AgendaNavHover == 1) {
    const int n = a.view1.HoverButton;
    // Only 1, 2, 4 and 5 name text-panel arrows. With 6, an agenda arrow, lit is null and
    // HoverButton is kept; the agenda's arrows are reset further down regardless.
    PB* lit = n == 1 ? PicTextBack : n == 2 ? PicTextNext : n == 4 ? PicTextBackDay : n == 5 ? PicTextNextDay : nullptr;
    AgendaNavHover = 0;
    if (lit) {
      PaintNavArrow(lit, n == 2 || n == 5 ? 1 : 0);
      a.view1.HoverButton = 0;
    }
  }
  PicTip(1).SetVisible(false);
  PicTip(2).SetVisible(false);
  VertButtonHover = 0;
  PaintFlatButton(PicButCalVert, kVertNormal);
  AgendaNavHover = 0;
  for (int k = 0; k < 2; ++k) PaintNavArrow(k == 0 ? PicAgendaBack : PicAgendaNext, k);
  if (TextExitHover == 1) {
    const int n = a.view1.HoverButton;
    // Translates the stored number back into its close button: 3 for the text panel, 11 for the
    // day list, 8 for the agenda. Other numbers paint nothing, but the hover flag is cleared all
    // the same.
    PB* lit = n == 3 ? PicTextExit : n == 11 ? PicCalVertExit : n == 8 ? PicAgendaExit : nullptr;
    TextExitHover = 0;
    if (lit) {
      PaintCloseButton(lit);
      a.view1.HoverButton = 0;
    }
  }
  if (ScrollHover == 1) ScrollArrowsNormal();
  if (c.TextPanelOpen == 1 || c.AgendaMode == 1) return;
  ReplaceHighlight(*PicYearBack, *PicYearNext);
  for (PB* b : {PicRecentItems, PicPlanets, PicHeading2, PicRecentNames1}) b->SetVisible(false);
  // Clearing both flags makes the next move onto the calendar panel or its background count as a
  // fresh entry.
  CalBakHover = 0;
  CalPanelHover = 0;
}

// ---- The long-term panel's background ----

void frmCalendarSmall::PicLTBak_MouseMove(int, int, float X, float Y) {
  AppState& a = app();
  for (PB* b : {PicImageListShow, PicRecentNames1, PicRecentItems, PicPlanets, PicText, PicHeading2})
    b->SetVisible(false);
  lblHeading2b->SetVisible(false);
  LstNamesDB->SetVisible(false);
  LstEditRecentNames->SetVisible(false);
  // While comparing, the name and item popups are closed and the help context is cleared, but the
  // buttons, the cover and the column's tool tip are left alone.
  if (a.view1.CompareOn == 1) {
    a.tips.HoverArea = 0;
    a.tips.F1TipContext = 0;
    PicMisc->SetVisible(false);
    return;
  }
  PicTextItem->SetVisible(false);
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(true);
    return;
  }
  for (QWidget* w : {static_cast<QWidget*>(&PicTip(1)), static_cast<QWidget*>(&PicTip(2)),
                     static_cast<QWidget*>(PicToolTip), static_cast<QWidget*>(PicBackgdMenu),
                     static_cast<QWidget*>(PicMsg), static_cast<QWidget*>(ShpCalQuad),
                     static_cast<QWidget*>(ShpCalYearMonth)})
    w->hide();
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
  ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  // The buttons are shown only when no centre panel is open. HideButtons is the counterpart,
  // called from the calendar and heading hovers.
  if (a.centre.CentrePanelOpen == 0) ShowButtons();
  a.view1.LegendBoxIndex = 0;
  // The last column is passed in and the new one stored, so the tool tip's text is set when the
  // lookup reports a change and not on each pointer step within the same column.
  const view1::LongTermTooltip t =
      view1::LongTermPanelTooltip(X, Y, LTTooltipColumn, a.words.LTHeadings2, a.words.MonthAbbreviations);
  LTTooltipColumn = t.column;
  if (t.changed) PicLTBak->SetToolTipText(t.text);
}

// The popups the long-term panel closes.
void frmCalendarSmall::HideLongTermPopups() {
  // Used by the year caption, the panel's frame and a press on a bar. It does not touch
  // PicTextItem or the item lists; PicLTBase_MouseMove hides those itself.
  for (PB* b : {PicImageListShow, PicRecentNames1, PicRecentItems, PicPlanets, PicText}) b->SetVisible(false);
  LstNamesDB->SetVisible(false);
  LstEditRecentNames->SetVisible(false);
}

// The year caption of the panel.
void frmCalendarSmall::lblLTYear_MouseMove() {
  AppState& a = app();
  HideLongTermPopups();
  if (a.view1.CompareOn == 1) {
    a.tips.HoverArea = 0;
    a.tips.F1TipContext = 0;
    PicMisc->SetVisible(false);
    return;
  }
  // The day list keeps the buttons hidden, so this returns before ShowButtons.
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    return;
  }
  if (a.centre.CentrePanelOpen == 0) ShowButtons();
  PicMsg->SetVisible(false);
  if (a.view1.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  if (a.view1.YearViewOn == 1) ShpCalYearMonth->SetVisible(false);
}

// The panel's frame around the bars.
void frmCalendarSmall::PicLTBase_MouseMove() {
  AppState& a = app();
  if (a.tips.TipsOn == 1) {
    a.tips.F1TipContext = 0;
    a.tips.HoverArea = 0;
  }
  // The help context is cleared here regardless of TipsOn, and the popups are left open:
  // HideLongTermPopups comes after this return.
  if (a.view1.CompareOn == 1) {
    PicMisc->SetVisible(false);
    a.tips.F1TipContext = 0;
    a.tips.HoverArea = 0;
    return;
  }
  HideLongTermPopups();
  PicTextItem->SetVisible(false);
  PicHeading2->SetVisible(false);
  LstItemsDB->SetVisible(false);
  LstEditRecentItems->SetVisible(false);
  lblHeading2b->SetVisible(false);
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    return;
  }
  if (a.prefs.ViewMode > 0)
    MenuPanelsOff();
  a.view1.LegendBoxIndex = 0;
  PicToolTip->SetVisible(false);
  PicBackgdMenu->SetVisible(false);
  ShpCalQuad->SetVisible(false);
  ShpCalYearMonth->SetVisible(false);
  ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  if (a.centre.CentrePanelOpen == 0) ShowButtons();
  // In view mode 2 the frame shows the cover, whereas the panel's own ground in PicLTBak_MouseMove
  // hides it.
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(true);
}

// A press on a bar closes the popups; the release acts.
void frmCalendarSmall::PicLTTmonth_MouseDown(int, int, int, float, float) { LTmonthPress(); }
void frmCalendarSmall::PicLTPmonth_MouseDown(int, int, int, float, float) { LTmonthPress(); }

void frmCalendarSmall::LTmonthPress() {
  AppState& a = app();
  // While busy the press does nothing at all, not even closing popups.
  if (a.view.Busy == 1) return;
  HideLongTermPopups();
  if (a.view1.CompareOn == 1) {
    a.tips.HoverArea = 0;
    a.tips.F1TipContext = 0;
    PicMisc->SetVisible(false);
  }
}

// ---- The quad overview's navigator ----

void frmCalendarSmall::PicQuadDateBack_MouseMove(int, int, float, float) { QuadDateArrowHover(0); }
void frmCalendarSmall::PicQuadDateNext_MouseMove(int, int, float, float) { QuadDateArrowHover(1); }

// The quad navigator borrows the month arrows' faces and their pressed flag, so MonthArrowDown
// guards these two boxes as well.
void frmCalendarSmall::QuadDateArrowHover(int next) {
  AppState& a = app();
  if (a.view1.CompareOn == 1 || MonthArrowDown == 1) return;
  for (int k : {1 - next, next}) {
    PB& box = k == 0 ? *PicQuadDateBack : *PicQuadDateNext;
    if (k == next) MonthHLon(a, box, SideOf(k)); else MonthHLoff(box, SideOf(k));
  }
  ViewSizeButtonHover = 0;
  PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
}

void frmCalendarSmall::PicQuadDate_MouseMove() {
  AppState& a = app();
  if (a.view1.CompareOn == 1) return;
  ArrowsOff(PicQuadDateBack, PicQuadDateNext, false);
  ArrowsOff(PicYearBack, PicYearNext, true);
  ShpCalQuad->SetVisible(false);
  if (a.view.Busy == 1) PicQuadDate->SetEnabled(false);
}

// ---- The heading strip and the small panels ----

void frmCalendarSmall::HeadingPopupSweep() {
  AppState& a = app();
  // The sweep covers picture boxes and list boxes together, hence the casts to the common QWidget
  // type. It leaves PicHeading2 alone, which callers hide themselves where they want it gone.
  for (QWidget* w : {static_cast<QWidget*>(PicRecentNames1), static_cast<QWidget*>(LstNamesDB),
                     static_cast<QWidget*>(LstEditRecentNames), static_cast<QWidget*>(PicRecentItems),
                     static_cast<QWidget*>(PicPlanets), static_cast<QWidget*>(LstItemsDB),
                     static_cast<QWidget*>(LstEditRecentItems), static_cast<QWidget*>(PicMisc)})
    w->hide();
  a.tips.HoverArea = 0;
}

void frmCalendarSmall::Picture2_MouseMove() {
  AppState& a = app();
  const int mode = a.prefs.ViewMode;
  ClearRecentNameData();
  PicRecentNames1->SetVisible(false);
  // With the text panel open only the recent names are cleared; everything after this would
  // disturb the panel's surroundings.
  if (a.centre.TextPanelOpen == 1) return;
  PicImageListShow->SetVisible(false);
  if (mode < 2) {
    CalendarPanelMenusOff();
  } else if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) {
    PicMenuBase->SetVisible(true);
    PicSearchBar->SetVisible(false);
    PicMenu5->SetVisible(true);
    PicMenuDate->SetVisible(true);
  }
  PicFormControl->SetVisible(false);
  HeadingPopupSweep();
  PicHeading2->SetVisible(false);
  PicToolTip->SetVisible(false);
  a.tips.TipPending = 0;
  if (a.view1.CompareOn == 1) {
    PicEmptyBox1->SetVisible(false);
    return;
  }
  if (mode == 2) PicEmptyBox1->SetVisible(false);
  HideButtons();
  PicText->SetVisible(false);
  if (a.centre.CentrePanelOpen != 0) {
    if (mode == 2) PicEmptyBox1->SetVisible(true);
  } else {
    if (mode > 0)
      for (PB* b : {PicSearchBar, PicMenu4, PicMenu5, PicMenuDate}) b->SetVisible(false);
    if (mode == 2) PicEmptyBox1->SetVisible(true);
  }
  // Comes last so that an open day list has the final say: the menu panels are off and, in view
  // mode 2, the cover is on, whatever the branches above did.
  if (a.centre.VertListOn == 1) {
    MenuPanelsOff();
    if (mode == 2) PicEmptyBox1->SetVisible(true);
  }
}

void frmCalendarSmall::PicHeading_MouseMove() {
  AppState& a = app();
  const int mode = a.prefs.ViewMode;
  PicRecentNames1->SetVisible(false);
  if (a.view.Busy == 1) return;
  HeadingPopupSweep();
  a.tips.F1TipContext = 0;
  for (PB* b : {PicImageListShow, PicFormControl, PicMenuBar, PicMenuBase, PicMenu4, PicMenu5}) b->SetVisible(false);
  // With nothing open in the centre, modes 0 and 1 only drop the tip and finish; mode 2 gets its
  // menus back before the cover is shown below.
  if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) {
    if (mode < 2) {
      a.tips.TipPending = 0;
      PicToolTip->SetVisible(false);
      return;
    }
    PicMenuBase->SetVisible(true);
    PicSearchBar->SetVisible(false);
    PicMenu5->SetVisible(true);
    PicMenuDate->SetVisible(true);
  }
  if (mode == 2) PicEmptyBox1->SetVisible(true);
  a.tips.TipPending = 0;
  PicToolTip->SetVisible(false);
}

void frmCalendarSmall::PicHeading2_MouseMove() {
  AppState& a = app();
  // Only view mode 2 keeps menus in this place, so the other modes have nothing to do.
  if (a.prefs.ViewMode != 2) return;
  if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) {
    PicMenuBase->SetVisible(true);
    PicSearchBar->SetVisible(false);
    PicMenu5->SetVisible(true);
    PicMenuDate->SetVisible(true);
  }
  PicEmptyBox1->SetVisible(true);
}

void frmCalendarSmall::PicName_MouseMove() {
  AppState& a = app();
  const CentrePanelState& c = a.centre;
  if (a.view.Busy == 1) return;
  program_.windows.hideFormTip(program_);
  // An open text screen or agenda keeps its surroundings as they are; only the form tip has been
  // hidden by then.
  if (c.TextPanelOpen == 1 || c.TextScreenNumber > 0 || c.AgendaMode == 1 || c.AgendaOpen == 1) return;
  HeadingPopupSweep();
  PicHeading2->SetVisible(false);
  CalendarPanelMenusOff();
  PicRecentNames1->SetVisible(false);
  PicTextItem->SetVisible(false);
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
  HideButtons();
  ClearRecentNameData();
}

// Over the item box the label's lists open again at the next hover.
void frmCalendarSmall::PicSpecific_MouseMove() {
  AppState& a = app();
  const CentrePanelState& c = a.centre;
  // Done ahead of the early return, so the marks are cleared even while comparing or with a centre
  // panel open.
  ClearLabelListMarks();
  if (a.view1.CompareOn == 1 || c.VertListOn == 1 || c.TextPanelOpen == 1 || c.TextScreenNumber > 0 ||
      c.AgendaMode == 1 || c.AgendaOpen == 1)
    return;
  PicImageListShow->SetVisible(false);
  PicRecentNames1->SetVisible(false);
  a.tips.HoverArea = 0;
  a.tips.F1TipContext = 0;
  CalendarPanelMenusOff();
  if (a.prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
}

// ---- The window-control strip ----

void frmCalendarSmall::PaintFormControlButton(int n, platform::Color back) {
  // Button 1 carries a short dash, the other a multiplication sign as its cross. The background is
  // set first and the sign and frame are drawn over it.
  PB& b = PicFormControlBut(n);
  b.SetBackColor(back);
  if (n == 1) {
    b.SetDrawWidth(2);
    b.Line(4, 12, 12, 12, 0);
  } else {
    b.SetFont({"Arial", 16, false});
    b.SetForeColor(0);
    b.SetCurrentX(3);
    // The negative start lifts the 16-point sign, whose line is taller than the small box, so that
    // it sits further up inside the frame.
    b.SetCurrentY(-3);
    b.Print("\xD7", false);
  }
  // Back to width 1 after the dash's width of 2; otherwise button 1 would get a thicker frame than
  // button 2.
  b.SetDrawWidth(1);
  b.Line(0, 0, 16, 16, 0, LineMode::Box);
}

void frmCalendarSmall::PicFormControlBut_MouseMove(int Index, int Button) {
  if (FormControlDown == 1) return;
  app().view1.LastMouseButton = Button;
  // Both buttons are repainted on each move, the one under the pointer lit and the other normal,
  // so no record of the lit one is needed.
  for (int n = 1; n <= 2; ++n) PaintFormControlButton(n, n == Index ? RGB(215, 200, 240) : RGB(235, 235, 235));
}

void frmCalendarSmall::PicFormControlBut_MouseDown(int Index, int Button) {
  app().view1.LastMouseButton = Button;
  // Set so that moves during the press return early and leave the pressed face standing.
  FormControlDown = 1;
  PaintFormControlButton(Index, RGB(90, 250, 200));
}

// ---- The window's own surface ----

void frmCalendarSmall::Form_MouseMove(int Button, int, float, float Y) {
  if (Y > 500) platform::ShowTaskbar(true);
  // Stores the window's position in both the drag pair and the general pair, so the two agree
  // after a move. It captures only this and fetches the state itself, so it holds no reference to
  // the handler's locals when StartDrag runs it.
  auto record = [this] {
    AppState& s = app();
    s.places.View1DragTop = s.places.View1Top = TopTwips();
    s.places.View1DragLeft = s.places.View1Left = LeftTwips();
  };
  // With the left button down the position is left to the drag, which receives record; without it
  // the current place is stored on each move.
  if (Button == 1) {
    StartDrag(record);
    return;
  }
  record();
}

// ---- Small panels and the close buttons ----

// The year box and its caption: both year arrows normal, and the menu
// rows' lit buttons.
void frmCalendarSmall::lblYearSelect_MouseMove(int, int, float, float) { YearSelectHover(); }
void frmCalendarSmall::PicYearSelect_MouseMove(int, int, float, float) { YearSelectHover(); }

void frmCalendarSmall::YearSelectHover() {
  ArrowsOff(PicYearBack, PicYearNext, true);
}

void frmCalendarSmall::PicYearBack_MouseUp(int, int, float, float) { YearArrowReleased(); }
void frmCalendarSmall::PicYearNext_MouseUp(int, int, float, float) { YearArrowReleased(); }

// The pressed flag is cleared before the highlight is replaced, so that the hovers, which a held
// year arrow blocks, can work again.
void frmCalendarSmall::YearArrowReleased() {
  YearArrowDown = 0;
  ReplaceHighlight(*PicYearBack, *PicYearNext);
}

// The close button of a centre screen pressed, and released: its normal
// face back, the screen closed.
void frmCalendarSmall::PicTextExit_MouseDown(int, int, float, float) { CloseButtonPress(PicTextExit); }
void frmCalendarSmall::PicAgendaExit_MouseDown(int, int, float, float) { CloseButtonPress(PicAgendaExit); }
void frmCalendarSmall::PicCalVertExit_MouseDown(int, int, float, float) { CloseButtonPress(PicCalVertExit); }

// Sets the flag the three close buttons share; their hover handlers return early until
// CloseButtonReleased clears it.
void frmCalendarSmall::CloseButtonPress(PB* box) {
  TextExitDown = 1;
  PaintCloseButton(box);
}

// Both flags are cleared before painting, which gives the normal face. The callers do this before
// they close the screen, so the button is already normal when that screen is next opened.
void frmCalendarSmall::CloseButtonReleased(PB* box) {
  TextExitDown = 0;
  TextExitHover = 0;
  PaintCloseButton(box);
}

void frmCalendarSmall::PicTextExit_MouseUp() {
  CloseButtonReleased(PicTextExit);
  TextOrAgendaExit();
}

void frmCalendarSmall::PicAgendaExit_MouseUp() {
  CloseButtonReleased(PicAgendaExit);
  AgendaExit();
}

void frmCalendarSmall::PicCalVertExit_MouseUp() {
  CloseButtonReleased(PicCalVertExit);
  CentrePanelExit();
}

// The cover steps aside as soon as the pointer touches it, which uncovers the menus beneath in
// view mode 2.
void frmCalendarSmall::PicEmptyBox1_MouseMove() {
  if (app().prefs.ViewMode == 2) PicEmptyBox1->SetVisible(false);
}

// The search bar's note boxes are hints beside the control the pointer is
// on; they lie over the menu bar below the bar (and, higher up, over the
// calendar). The pointer come onto one takes it away, so that the button
// under it gets the pointer and its click, as the F1 box does.
void frmCalendarSmall::PicTip_MouseMove(int Index) { PicTip(Index).SetVisible(false); }

void frmCalendarSmall::PicMisc_MouseMove() {
  PicMisc->SetVisible(false);
  // The held state is dropped along with the panel, so a press begun on it does not linger once it
  // is hidden.
  app().view1.MouseHeld = 0;
}

void frmCalendarSmall::PicText_MouseMove() { HideButtons(); }

void frmCalendarSmall::PicFormControl_MouseMove() {
  // The strip around the two buttons: both go back to the same grey PicFormControlBut_MouseMove
  // uses for the button not under the pointer.
  for (int n = 1; n <= 2; ++n) PaintFormControlButton(n, RGB(235, 235, 235));
}

void frmCalendarSmall::PicCalQuad_MouseMove() {
  // While comparing, the overview's frame and the popups stay as they are; the year overview below
  // follows the same rule.
  if (app().view1.CompareOn == 1) return;
  ShpCalQuad->SetVisible(false);
  for (PB* b : {PicRecentNames1, PicRecentItems, PicPlanets, PicHeading2}) b->SetVisible(false);
}

// Off the rows (the heading, the margins) the row frame goes.
void frmCalendarSmall::PicCalYear_MouseMove() {
  if (app().view1.CompareOn == 1) return;
  for (PB* b : {PicRecentNames1, PicRecentItems, PicPlanets, PicHeading2}) b->SetVisible(false);
  ShpCalYearMonth->SetVisible(false);
}

}  // namespace jyx
