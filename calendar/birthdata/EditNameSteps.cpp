// frmEditName: the step machine, the name box, the date and time grids and
// the way back.
#include "calendar/birthdata/BirthEntryRules.h"
#include "calendar/birthdata/Places.h"
#include "calendar/birthdata/WindowPainters.h"
#include "calendar/birthdata/frmEditName.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

using platform::RGB;
using platform::Trim;
using namespace editname;

namespace {

int NumberOf(std::string_view t) { return platform::ValInt(t); }

void HideAll(std::initializer_list<QWidget*> ws) {
  for (QWidget* w : ws) w->setVisible(false);
}

void ShowAll(std::initializer_list<QWidget*> ws) {
  for (QWidget* w : ws) w->setVisible(true);
}

// Font, colour and position are set for each print, so a caller need not care what was drawn on
// the canvas before.
void PrintAt(platform::Canvas& c, double x, double y, std::string_view text, platform::Color color) {
  c.SetFont(kArial10Bold);
  c.SetForeColor(color);
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text);
}
}  // namespace

// ---- The pickers drawn while the window loads ----

void frmEditName::drawPickersAhead() {
  // The picker fields are set first because the grid painters read them: drawDayGrid takes its day
  // count from PickerMonth and PickerYear, and drawHourGrid lights PickerHour.
  BirthEntryState& b = app.birth;
  b.PickerYear = 1950;
  b.PickerMonth = 1;
  b.PickerDay = 1;
  b.PickerHour = 1;
  // -1 means that no year cell is lit; PicYears_MouseDown tests for it before it repaints the old
  // cell as unlit.
  b.YearCellColumn = b.YearCellRow = -1;
  // Month grid.
  PicMonths->Cls();
  drawMonthLabels();
  drawMonthGridLines();
  // Day grid: 31 days of January 1950, no day highlighted.
  drawDayGrid();
  // Hour grid with hour 1 highlighted.
  drawHourGrid();
  PicAmPm->Cls();
  PicAmPm->Line(0, 0, 39, 47, RGB(0, 0, 0), platform::LineMode::Box);
  PicBirthAmPmData->Cls();
  PicBirthAmPmData->Line(0, 0, 39, 23, RGB(0, 0, 0), platform::LineMode::Box);
  PaintYearPageButton(app, *PicYearBack, true, false, true);
  PaintYearPageButton(app, *PicYearNext, false, false, true);
}

// ---- Name box ----

void frmEditName::TxtName_Change() {
  BirthEntryState& b = app.birth;
  // applyFilter writes to the box while changing_ is set, and without this return that write would
  // run the handler again from inside itself.
  if (changing_) return;
  // Typing puts the step machine back at the name step and counts the form as unchanged until a
  // name that is not blank has been seen further down.
  b.EditStep = 0;
  b.NameFormDirty = 0;
  // This looks at the text as typed, before applyFilter gets a chance to rewrite it.
  if (TxtName->Text().find("  ") != std::string::npos) PicYears->SetVisible(false);
  const std::string w = applyFilter(*TxtName, FilterNameText);
  const bool named = !Trim(w).empty();
  CmdBack->SetEnabled(false);
  lblBack->SetEnabled(false);
  CmdNext->SetEnabled(named);
  lblNext->SetEnabled(named);
  if (!named) {
    PicArrow->SetVisible(false);
    return;
  }
  b.NameFormDirty = 1;
  if (b.EditMode == "Edit Name") CmdDone->SetVisible(true);
}

// Writes what the box's rule leaves of its text (the box's change handling
// is not run again for it) and puts the caret at the end.
std::string frmEditName::applyFilter(platform::TextBox& box, std::string (*rule)(std::string_view)) {
  const std::string t = box.Text();
  const std::string w = rule(t);
  // The box is written only when the rule changed something, and changing_ covers just that one
  // call, so later typing is handled as usual.
  if (w != t) {
    changing_ = true;
    box.SetText(w);
    changing_ = false;
  }
  box.SetSelStart(int(w.size()));
  return w;
}

// Past the name step the focus is passed on to Picture1, so the name box cannot hold it. Code that
// wants the focus here must set EditStep to 0 first.
void frmEditName::TxtName_GotFocus() {
  if (app.birth.EditStep > 0) Picture1->SetFocus();
}

// ---- Step machine ----

void frmEditName::NextStep() {
  // Moves one step forward. Leaving step 0 first has to pass the name checks; after that EditStep
  // is raised and the method of the step being entered runs, so the case numbers name the new
  // step, not the one left behind. The mouse handlers of the grids reach the same steps without
  // coming through here.
  BirthEntryState& b = app.birth;
  PeopleState& people = app.people;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  if (b.EditStep == 0) {
    const std::string name = Trim(TxtName->Text());
    // A person without a name could be stored and never be found again.
    if (name.empty()) {
      TxtName->SetFocus();
      return;
    }
    // For a new person the untrimmed text is held until the name passes the check below; the
    // trimmed name then replaces it.
    if (b.EditMode == "New Name") people.EditPerson.Name = TxtName->Text();
    if (b.EditMode == "Edit Name") CmdDone->SetVisible(true);
    // The stored names are compared trimmed, so "Ann " cannot join "Ann";
    // an edited person may keep its own name but not take another's.
    const bool keepsOwnName = b.EditMode == "Edit Name" && name == Trim(people.SavedPerson.Name);
    if (!keepsOwnName && nameTaken(name)) {
      // A refused name leaves the machine at step 0 with the box unlocked, so the next press of
      // Next runs the same checks on the corrected name.
      platform::MsgBox("Name Already Exists!", platform::vbOKOnly, "Filename Problem:");
      b.EditStep = 0;
      CmdBack->SetEnabled(false);
      lblBack->SetEnabled(false);
      CmdNext->SetEnabled(true);
      lblNext->SetEnabled(true);
      TxtName->SetLocked(false);
      TxtName->SetFocus();
      return;
    }
    people.EditPerson.Name = name;
    // The accepted name is locked so that it cannot drift from the one just checked;
    // backToNameStep unlocks it.
    TxtName->SetLocked(true);
    CmdBack->SetEnabled(true);
    lblBack->SetEnabled(true);
    CmdNext->SetFocus();
  }
  // The cap keeps further presses at the last step: from 10 the step becomes 11, and from 11 it
  // stays 11 and EndStep runs again.
  b.EditStep = std::min(b.EditStep + 1, 11);
  switch (b.EditStep) {
    case 1: NextPart1(); break;
    case 2: NextPart2(); break;
    case 3: DayStep(); break;
    case 4: TimeQuestionStep(); break;
    case 5: HourStep(); break;
    case 6: MinuteStep(); break;
    case 7: AmPmStep(); break;
    case 8: CountryStep(); break;
    case 9: CityStep(); break;
    case 10: PlaceDetailsStep(); break;
    default: EndStep(); break;
  }
}

// The year step, entered from the name step and also by backToYearStep. It works out which page of
// years holds the person's year, paints that page and shows the value chosen so far.
void frmEditName::NextPart1() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 1;
  for (QWidget* w : std::initializer_list<QWidget*>{CmdBack, lblBack, CmdNext, lblNext}) w->setEnabled(true);
  CmdDone->SetVisible(false);
  // An edited person with a blank year gets the stored year back; for a new person the field stays
  // blank, and YearShown decides which year the page is opened on.
  if (b.EditMode == "Edit Name") {
    e.Name = Trim(TxtName->Text());
    if (Trim(e.Year).empty()) e.Year = app.people.SavedPerson.Year;
  }
  const int y = YearShown(e.Year);
  // The order matters: the page comes from the year, the page start from the page, and
  // drawYearPage reads the page start for its labels and for finding the lit cell.
  b.PickerYearPage = YearPageOf(y);
  b.PickerPageStart = PageStartOf(b.PickerYearPage);
  b.PickerYear = y;
  drawYearPage();
  PicYears->SetVisible(true);
  PicMonths->SetVisible(false);
  PicCalendar->SetVisible(false);
  PicYearBack->SetVisible(true);
  PicYearNext->SetVisible(true);
  // Coming back from the month step the window is already open, so backToYearStep sets
  // SkipYearReveal to keep it from rolling open again.
  if (b.SkipYearReveal == 0) rollOpen();
  PicBirthYearHead->SetVisible(true);
  showValue(*PicBirthYearData, e.Year, 5, 3, 10);
  b.EditStep = 1;
}

// Paints 50 years from PickerPageStart in 5 rows of 10, with cells 55 wide and 30 high. The lit
// cell is filled before the lines and numbers are drawn, since a fill made later would cover its
// own number.
void frmEditName::drawYearPage() {
  BirthEntryState& b = app.birth;
  const std::string& year = app.people.EditPerson.Year;
  PicYears->Move(36, 193, 551, 151);
  PicYears->Cls();
  // The lit cell is forgotten before the search, so a year that lies on another page leaves -1
  // here and the next press does not repaint a cell that was never lit on this page.
  b.YearCellColumn = b.YearCellRow = -1;
  if (!Trim(year).empty()) {
    if (auto cell = YearCellOf(NumberOf(year), b.PickerPageStart)) {
      b.YearCellColumn = cell->column;
      b.YearCellRow = cell->row;
      // The fill stops short of the grid lines: column 2 runs from 110 to 163, between the lines
      // at 109 and 164, and row 1 from 30 to 58, between 29 and 59.
      PicYears->Line(55 * cell->column, 30 * cell->row, 55 * cell->column + 53, 30 * cell->row + 28,
                     app.colors.PickerSelectColor, platform::LineMode::BoxFill);
    }
  }
  for (int k = 1; k <= 5; ++k) PicYears->Line(0, 30 * k - 1, 551, 30 * k - 1, RGB(0, 0, 0));
  for (int k = 1; k <= 9; ++k) PicYears->Line(55 * k - 1, 0, 55 * k - 1, 151, RGB(0, 0, 0));
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 10; ++c)
      PrintAt(*PicYears, 55 * c + 12, 30 * r + 7, std::to_string(b.PickerPageStart + 10 * r + c), RGB(0, 0, 0));
}

// Repaints one cell without redrawing the page. The fill wipes the number, so it is printed again
// at the place drawYearPage uses; an unlit cell is filled with the background colour.
void frmEditName::drawYearCell(int column, int row, bool lit) {
  const platform::Color fill = lit ? app.colors.PickerSelectColor : PicYears->BackColor();
  PicYears->Line(55 * column, 30 * row, 55 * column + 53, 30 * row + 28, fill, platform::LineMode::BoxFill);
  PrintAt(*PicYears, 55 * column + 12, 30 * row + 7, std::to_string(app.birth.PickerPageStart + 10 * row + column),
          RGB(0, 0, 0));
}

// The month step, reached from NextStep and from the release on a year. The release does not set
// the step number, so EditStep is set here.
void frmEditName::NextPart2() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 2;
  for (QWidget* w : std::initializer_list<QWidget*>{PicArrow, PicYears, PicYearBack, PicYearNext, CmdDone})
    w->setVisible(false);
  PicBirthMonthHead->SetVisible(true);
  // Next can be pressed without a year having been picked; the default then goes into the record,
  // so the later steps find a year there.
  if (Trim(e.Year).empty()) e.Year = kDefaultYear;
  showValue(*PicBirthYearData, e.Year, 5, 3, 10);
  PicMonths->Move(132, 193, 89, 151);
  PicMonths->SetBackColor(RGB(175, 240, 240));
  drawMonthLabels();
  b.PickerMonth = NumberOf(e.Monthnumber);
  // A month number outside 1 to 12 lights no cell and blanks the month name; showDayGrid takes the
  // blank name as its sign to fill in the default month.
  if (b.PickerMonth >= 1 && b.PickerMonth <= 12) {
    drawMonthCell(b.PickerMonth, true, kMonthCellShown);
    e.Monthname = Trim(app.words.MonthNames[std::size_t(b.PickerMonth)]).substr(0, 3);
  } else {
    e.Monthname.clear();
  }
  drawMonthGridLines();
  PicBirthYearHead->SetVisible(true);
  PicMonths->SetVisible(true);
  PicCalendar->SetVisible(false);
}

void frmEditName::drawMonthLabels() {
  for (int n = 1; n <= 12; ++n) {
    const std::string label = Trim(app.words.MonthNames[std::size_t(n)]).substr(0, 3);
    // Months 1 to 6 stand in the left column and 7 to 12 in the right. August (8) is printed at x
    // 53 and y 25 * 2 - 22 = 28.
    PrintAt(*PicMonths, n <= 6 ? 9 : 53, 25 * (n <= 6 ? n : n - 6) - 22, label, RGB(0, 0, 0));
  }
}

void frmEditName::drawMonthGridLines() {
  for (int k = 1; k <= 6; ++k) PicMonths->Line(0, 25 * k - 1, 89, 25 * k - 1, RGB(0, 0, 0));
  PicMonths->Line(43, 0, 43, 151, RGB(0, 0, 0));
}

// The month indexes MonthNames without a range check, unlike the day, hour and minute cells, so
// callers must pass 1 to 12. The look supplies the column step and the fill size, which let the
// same code serve the shown and the pressed cell.
void frmEditName::drawMonthCell(int month, bool lit, const MonthCellLook& look) {
  const Cell cell = MonthCellOf(month);
  const int left = cell.column * look.columnStep, top = 25 * cell.row;
  const platform::Color fill = lit ? app.colors.PickerSelectColor : PicMonths->BackColor();
  PicMonths->Line(left, top, left + look.width, top + look.height, fill, platform::LineMode::BoxFill);
  PrintAt(*PicMonths, left + 9, top + 3, Trim(app.words.MonthNames[std::size_t(month)]).substr(0, 3),
          RGB(0, 0, 0));
}

void frmEditName::DayStep() {
  PicMonths->SetVisible(false);
  CmdDone->SetVisible(false);
  showDayGrid(false);
}

// The day step's grid for the month held ("Jan" when none). A blank day is
// lit as 1 only on the way back; the entered day, not the day held from an
// earlier month, is cut to the month's days.
void frmEditName::showDayGrid(bool dayDefault) {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  // Name, number and PickerMonth are set together, because drawDayGrid counts the days from
  // PickerMonth while the record keeps the other two.
  if (Trim(e.Monthname).empty()) {
    e.Monthname = kDefaultMonthname;
    e.Monthnumber = kDefaultMonthnumber;
    b.PickerMonth = 1;
  }
  showValue(*PicBirthMonthData, e.Monthname, 6, 3, 10);
  PicBirthDayHead->SetVisible(true);
  // This must come before the day is cut: drawDayGrid sets DaysInPickerMonth, which ClampDayText
  // is given below. A day 31 kept from an earlier month is thus measured against the month now
  // chosen.
  drawDayGrid();
  if (Trim(e.Day).empty() && dayDefault) e.Day = kDefaultDay;
  if (Trim(e.Day).empty()) {
    // The record's day stays blank here and no cell is lit; if Next is pressed without a pick,
    // TimeQuestionStep fills in the default day.
    b.PickerDay = 1;
  } else {
    e.Day = ClampDayText(e.Day, b.DaysInPickerMonth);
    b.PickerDay = NumberOf(e.Day);
    drawDayCell(b.PickerDay, true);
  }
  PicCalendar->SetVisible(true);
}

// Paints the lines and day numbers of a 6 by 6 grid and, as a side effect its callers rely on,
// refreshes DaysInPickerMonth from PickerMonth and PickerYear. Both must be up to date before the
// call.
void frmEditName::drawDayGrid() {
  BirthEntryState& b = app.birth;
  PicCalendar->Move(132, 224, 198, 151);
  PicCalendar->SetBackColor(RGB(192, 240, 208));
  for (int k = 1; k <= 5; ++k) PicCalendar->Line(33 * k - 1, 0, 33 * k - 1, 151, RGB(0, 0, 0));
  for (int k = 1; k <= 5; ++k) PicCalendar->Line(0, 25 * k - 1, 198, 25 * k - 1, RGB(0, 0, 0));
  b.DaysInPickerMonth = DaysInMonth(b.PickerMonth, b.PickerYear);
  // Columns and rows count from 1. The height 25 * row - 21 is the same as the cell top plus 4 in
  // drawDayCell, so a repainted number lands where it stood.
  for (int d = 1; d <= b.DaysInPickerMonth; ++d)
    PrintAt(*PicCalendar, 33 * (DayColumn(d) - 1) + DayLabelOffset(d), 25 * DayRow(d) - 21, std::to_string(d),
            RGB(0, 0, 0));
}

void frmEditName::drawDayCell(int day, bool lit) {
  // The limit is the 36 cells of the grid, not the length of the month; callers check the day
  // against DaysInPickerMonth.
  if (day < 1 || day > 36) return;
  const int left = 33 * (DayColumn(day) - 1), top = 25 * (DayRow(day) - 1);
  const platform::Color fill = lit ? app.colors.PickerSelectColor : PicCalendar->BackColor();
  PicCalendar->Line(left, top, left + 31, top + 23, fill, platform::LineMode::BoxFill);
  PrintAt(*PicCalendar, left + DayLabelOffset(day), top + 4, std::to_string(day), RGB(0, 0, 0));
}

// Asks about the time of birth. It is reached from Next and from the release on a day. The arrow
// leads on to the hour grid through PicArrow_MouseUp, and CmdDone is offered here as well.
void frmEditName::TimeQuestionStep() {
  PersonRecord& e = app.people.EditPerson;
  if (Trim(e.Day).empty()) e.Day = kDefaultDay;
  showValue(*PicBirthDayData, e.Day, DayValueLeft(e.Day), 3, 10);
  PicCalendar->SetVisible(false);
  PicBirthHourHead->SetVisible(false);
  PicTimeOfBirth->SetVisible(true);
  // ButArrow takes no arguments, so the arrow's state has to be in place before it is called.
  app.birth.ArrowButtonDown = app.birth.ArrowButtonHover = 0;
  app.birth.ArrowDirection = 1;
  PicArrow->Move(341, 255, 25, 25);
  ButArrow();
  PicArrow->SetVisible(true);
  PicTimeOfBirth2->SetVisible(true);
  CmdDone->SetVisible(true);
}

void frmEditName::HourStep() {
  BirthEntryState& b = app.birth;
  CmdDone->SetVisible(false);
  b.ArrowButtonDown = b.ArrowButtonHover = 0;
  b.ArrowDirection = 1;
  ButArrow();
  PicArrow->SetVisible(false);
  PicTimeOfBirth->SetVisible(false);
  PicTimeOfBirth2->SetVisible(false);
  PicBirthHourHead->SetVisible(true);
  // The stored hour is turned into a number without a check; drawHourCell ignores anything outside
  // 1 to 12, so such an hour leaves the grid without a lit cell.
  b.PickerHour = NumberOf(app.people.EditPerson.Hour);
  drawHourGrid();
  PicBirthMinuteHead->SetVisible(false);
  PicMinutes->SetVisible(false);
  PicBirthHourData->SetVisible(false);
  PicHours->SetVisible(true);
}

void frmEditName::drawHourGrid() {
  PicHours->Cls();
  // The lit cell goes first, so the lines and labels drawn afterwards lie on top of its fill.
  drawHourCell(app.birth.PickerHour, true);
  for (int k = 1; k <= 6; ++k) PicHours->Line(0, 25 * k - 1, 71, 25 * k - 1, RGB(0, 0, 0));
  PicHours->Line(34, 0, 34, 151, RGB(0, 0, 0));
  for (int h = 1; h <= 12; ++h) {
    // Hours 10 to 12 start 5 further left than 7 to 9 to make room for the second digit. Hour 8 is
    // printed at x 45 and y 25 * 2 - 21 = 29.
    const int x = h <= 6 ? 10 : h <= 9 ? 45 : 40;
    PrintAt(*PicHours, x, 25 * (h <= 6 ? h : h - 6) - 21, " " + std::to_string(h), RGB(0, 0, 0));
  }
}

void frmEditName::drawHourCell(int hour, bool lit) {
  // PicHours_MouseDown passes the hour held before without checking it, and this return makes that
  // harmless when there was none.
  if (hour < 1 || hour > 12) return;
  const Cell cell = HourCellOf(hour);
  const int left = 35 * cell.column, top = 25 * cell.row;
  const platform::Color fill = lit ? app.colors.PickerSelectColor : PicHours->BackColor();
  PicHours->Line(left, top, left + 33, top + 23, fill, platform::LineMode::BoxFill);
  PrintAt(*PicHours, left + (hour > 9 ? 9 : 14), top + 4, std::to_string(hour), RGB(0, 0, 0));
}

void frmEditName::MinuteStep() {
  PersonRecord& e = app.people.EditPerson;
  CmdDone->SetVisible(false);
  PicHours->SetVisible(false);
  // An hour passed over with Next gets the default here, before it is shown as the chosen value.
  if (Trim(e.Hour).empty()) e.Hour = kDefaultHour;
  showValue(*PicBirthHourData, e.Hour, HourValueLeft(e.Hour), kHourValueTop, 10);
  PicBirthMinuteHead->SetVisible(true);
  PicBirthMinuteData->SetVisible(false);
  drawMinuteGrid();
  // The text is tested rather than the number, because 0 is a real minute and could not stand for
  // a blank entry.
  if (!Trim(e.Min).empty()) {
    app.birth.PickerMinute = NumberOf(e.Min);
    drawMinuteCell(app.birth.PickerMinute);
  }
  PicMinutes->SetVisible(true);
}

void frmEditName::drawMinuteGrid() {
  PicMinutes->Cls();
  for (int k = 1; k <= 9; ++k) PicMinutes->Line(35 * k - 1, 0, 35 * k - 1, 151, RGB(0, 0, 0));
  for (int k = 1; k <= 5; ++k) PicMinutes->Line(0, 25 * k - 1, 350, 25 * k - 1, RGB(0, 0, 0));
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 10; ++c) {
      // The row gives the tens and the column the units: row 4, column 8 is 10 * 3 + 7 = 37,
      // printed at x 35 * 8 - 27 + 1 = 254 and y 25 * 4 - 21 = 79.
      const int m = 10 * (r - 1) + c - 1;
      PrintAt(*PicMinutes, 35 * c - 27 + (m < 10 ? 4 : m > 10 ? 1 : 0), 25 * r - 21, std::to_string(m),
              RGB(0, 0, 0));
    }
}

void frmEditName::drawMinuteCell(int minute) {
  if (minute < 0 || minute > 59) return;
  // Minute 37 has its left edge at 35 * 7 = 245 and its top at 25 * 3 = 75; with the offsets 9 and
  // 4 its number falls on the one drawMinuteGrid printed.
  const int left = 35 * (minute % 10), top = 25 * (minute / 10);
  PicMinutes->Line(left, top, left + 33, top + 23, app.colors.PickerSelectColor, platform::LineMode::BoxFill);
  PrintAt(*PicMinutes, left + (minute < 10 ? 12 : 9), top + 4, std::to_string(minute), RGB(0, 0, 0));
}

void frmEditName::AmPmStep() {
  PersonRecord& e = app.people.EditPerson;
  CmdDone->SetVisible(false);
  PicMinutes->SetVisible(false);
  // A minute passed over with Next is settled here, so the record and the value shown agree.
  e.Min = MinOrDefault(e.Min);
  showValue(*PicBirthMinuteData, e.Min, 6, 3, 10);
  for (PictureBox* p : {PicBirthHourHead, PicBirthHourData, PicBirthMinuteHead, PicBirthMinuteData})
    p->SetVisible(true);
  PicBirthAmPmData->SetVisible(false);
  PicAmPm->SetVisible(false);
  // drawAmPmGrid takes the row to light from PickerAmPm, so it is set before the call.
  app.birth.PickerAmPm = AmPmRowShown(e.AmPm);
  drawAmPmGrid();
  PicAmPm->SetVisible(true);
}

// The grid with the row of PickerAmPm lit. It stays shown while it is
// drawn: the press draws it under the held button, whose release must
// still reach the grid.
void frmEditName::drawAmPmGrid() {
  PicAmPm->Cls();
  // 1 stands for AM in the upper row; anything else lights the lower row, PM.
  const int top = app.birth.PickerAmPm == 1 ? 0 : 24;
  PicAmPm->Line(0, top, 38, top + 23, app.colors.PickerSelectColor, platform::LineMode::BoxFill);
  PicAmPm->Line(0, 23, 40, 23, RGB(0, 0, 0));
  PicAmPm->Line(0, 47, 40, 47, RGB(0, 0, 0));
  PrintAt(*PicAmPm, 5, 4, " AM", RGB(0, 0, 0));
  PrintAt(*PicAmPm, 5, 28, " PM", RGB(0, 0, 0));
  PicAmPm->Line(0, 0, 39, 47, RGB(0, 0, 0), platform::LineMode::Box);
}

void frmEditName::showAmPmValue() {
  PicBirthAmPmData->Cls();
  // Cls has wiped the frame along with the old text, so the frame is drawn again each time.
  PicBirthAmPmData->Line(0, 0, 39, 23, RGB(0, 0, 0), platform::LineMode::Box);
  PrintAt(*PicBirthAmPmData, 7, 4, app.people.EditPerson.AmPm, RGB(0, 0, 0));
  PicBirthAmPmData->SetVisible(true);
}

void frmEditName::EndStep() {
  BirthEntryState& b = app.birth;
  // Clearing the place-entry state along with setting the last step means the arrow no longer
  // takes its place-entry branches, which need PlaceEntryStage above 0.
  b.EditStep = 11;
  b.AddCityMode = 0;
  b.PlaceEntryStage = 0;
  b.PlaceEntryStarted = 0;
  PicGetCityDataOnline->SetVisible(false);
  PicBirthCityData->SetVisible(true);
  CmdDone->SetVisible(true);
  PicBirthDSTHead->SetVisible(true);
}

// ---- Date grids ----

void frmEditName::PicYears_MouseDown(float X, float Y) {
  BirthEntryState& b = app.birth;
  // The press picks and the release moves on, as in the other grids. The step is set back to 1
  // even when the press misses.
  b.EditStep = 1;
  // A press past the last grid line picks nothing.
  const auto year = YearAt(X, Y, b.PickerPageStart);
  // Remembered for the release, which must not move on after a miss. The year, month, hour and
  // minute grids share this flag; the day grid uses PickerDayPressed instead.
  gridPressHit_ = year.has_value();
  if (!year) return;
  if (b.YearCellColumn >= 0) drawYearCell(b.YearCellColumn, b.YearCellRow, false);
  b.PickerYear = *year;
  // The offset from the page start gives the cell: a year 23 past the start is in column 3 of row
  // 2.
  b.YearCellColumn = (*year - b.PickerPageStart) % 10;
  b.YearCellRow = (*year - b.PickerPageStart) / 10;
  drawYearCell(b.YearCellColumn, b.YearCellRow, true);
  app.people.EditPerson.Year = std::to_string(*year);
}

void frmEditName::PicYears_MouseUp() {
  if (!gridPressHit_) return;
  NextPart2();
}

void frmEditName::PicYearBack_MouseDown() { PaintYearPageButton(app, *PicYearBack, true, true, false); }
void frmEditName::PicYearNext_MouseDown() { PaintYearPageButton(app, *PicYearNext, false, true, false); }

void frmEditName::PicYearBack_MouseUp() {
  PaintYearPageButton(app, *PicYearBack, true, false, false);
  // Pages run from 1 to 3, so Back on the first page redraws that page, just as Next does on the
  // third. Turning a page does not change the chosen year; drawYearPage lights it when its page
  // comes up.
  app.birth.PickerYearPage = std::max(1, app.birth.PickerYearPage - 1);
  app.birth.PickerPageStart = PageStartOf(app.birth.PickerYearPage);
  drawYearPage();
  PicYears->SetFocus();
}

void frmEditName::PicYearNext_MouseUp() {
  PaintYearPageButton(app, *PicYearNext, false, false, false);
  app.birth.PickerYearPage = std::min(3, app.birth.PickerYearPage + 1);
  app.people.EditPerson.Name = Trim(TxtName->Text());
  app.birth.PickerPageStart = PageStartOf(app.birth.PickerYearPage);
  drawYearPage();
  PicYears->SetFocus();
}

void frmEditName::PicMonths_MouseDown(float X, float Y) {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 2;
  const auto month = MonthAt(X, Y);
  gridPressHit_ = month.has_value();
  if (!month) return;
  // The old month is read from the record and unlit before the new one is stored below; afterwards
  // it would no longer be known.
  const int held = NumberOf(e.Monthnumber);
  if (held >= 1 && held <= 12) drawMonthCell(held, false, kMonthCellPressed);
  drawMonthCell(*month, true, kMonthCellPressed);
  // PickerMonth must follow the pick, since drawDayGrid uses it on release to count the days.
  b.PickerMonth = *month;
  e.Monthname = Trim(app.words.MonthNames[std::size_t(*month)]).substr(0, 3);
  e.Monthnumber = std::to_string(*month);
}

void frmEditName::PicMonths_MouseUp() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  if (!gridPressHit_) return;
  // The release sets up the day step itself instead of calling DayStep. A blank day leaves
  // PickerDay at 0 here, where showDayGrid would leave it at 1.
  b.EditStep = 3;
  PicMonths->SetVisible(false);
  showValue(*PicBirthMonthData, e.Monthname, 6, 3, 10);
  PicBirthDayHead->SetVisible(true);
  drawDayGrid();
  PicCalendar->SetVisible(true);
  if (!Trim(e.Day).empty()) {
    e.Day = ClampDayText(e.Day, b.DaysInPickerMonth);
    b.PickerDay = NumberOf(e.Day);
    drawDayCell(b.PickerDay, true);
  } else {
    b.PickerDay = 0;
  }
}

void frmEditName::PicCalendar_MouseDown(float X, float Y) {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  b.EditStep = 3;
  b.DaysInPickerMonth = DaysInMonth(b.PickerMonth, b.PickerYear);
  const auto cell = DayCellAt(X, Y);
  // 99 is past the end of any month, so a press outside the cells and one on a cell after the last
  // day fail the same test: in a 30-day month both 99 and cell 33 are turned away.
  b.PickerDayPressed = cell ? *cell : 99;
  if (b.PickerDayPressed > b.DaysInPickerMonth) return;
  const int held = NumberOf(e.Day);
  if (held >= 1 && held <= b.DaysInPickerMonth) drawDayCell(held, false);
  drawDayCell(b.PickerDayPressed, true);
  b.PickerDay = b.PickerDayPressed;
  e.Day = std::to_string(b.PickerDay);
}

void frmEditName::PicCalendar_MouseUp() {
  BirthEntryState& b = app.birth;
  // PickerDayPressed still holds what the press found, so a press that picked no day does not lead
  // on to the time question.
  if (b.PickerDayPressed > b.DaysInPickerMonth || b.PickerDayPressed < 1) return;
  b.EditStep = 4;
  TimeQuestionStep();
}

// ---- Arrow and time grids ----

void frmEditName::PicArrow_MouseDown() {
  app.birth.ArrowButtonDown = 1;
  app.birth.ArrowButtonHover = 0;
  app.birth.ArrowDirection = 1;
  ButArrow();
}

void frmEditName::PicArrow_MouseMove() {
  // The arrow is repainted once when the pointer comes over it, not on every move, and a held
  // arrow keeps its pressed look.
  if (app.birth.ArrowButtonDown == 1 || app.birth.ArrowButtonHover == 1) return;
  app.birth.ArrowButtonHover = 1;
  app.birth.ArrowDirection = 1;
  ButArrow();
}

// The arrow serves two places. While a place is being entered it confirms the entry and goes on
// through NextStep; at the time question it opens the hour grid. The place-entry stage is tested
// first.
void frmEditName::PicArrow_MouseUp() {
  BirthEntryState& b = app.birth;
  b.ArrowButtonDown = 0;
  b.ArrowButtonHover = 1;
  b.ArrowDirection = 1;
  ButArrow();
  const std::string hemisphere = platform::UpperCase(Trim(CmboNSEW->Text()));
  // A letter counts only at its own stage: N or S for latitude, W or E for longitude. Case and
  // surrounding blanks do not matter.
  const bool latLetter = b.PlaceEntryStage == kLatitudeStage && (hemisphere == "N" || hemisphere == "S");
  const bool longLetter = b.PlaceEntryStage == kLongitudeStage && (hemisphere == "W" || hemisphere == "E");
  if ((latLetter || longLetter) && (Trim(CmboDegree->Text()).empty() || Trim(CmboMinute->Text()).empty())) {
    // A letter without its degree or minute is refused: the letter is cleared and the focus goes
    // to the blank box. With both blank the minute box gets it, being tested last.
    if (Trim(CmboDegree->Text()).empty()) CmboDegree->SetFocus();
    if (Trim(CmboMinute->Text()).empty()) CmboMinute->SetFocus();
    CmboNSEW->SetText("");
    PicArrow->SetVisible(false);
    return;
  }
  if (b.PlaceEntryStage == 6) {
    CmdDone->SetVisible(false);
    PicArrow->SetVisible(false);
  }
  if (b.PlaceEntryStage > 0) {
    NextStep();
    // The hover look is cleared after the step has run, and the arrow is hidden last, so it ends
    // up hidden even if the step showed it.
    b.ArrowButtonHover = 0;
    ButArrow();
    PicArrow->SetVisible(false);
    return;
  }
  if (b.EditStep == 4) {
    // HourStep does not set the step number, so it is set here to match what Next would have made
    // it.
    b.EditStep = 5;
    HourStep();
    b.ArrowButtonHover = 0;
    ButArrow();
  }
}

// The hour held before is unlit first, then the new one is lit and stored. If both are the same
// cell, it ends up lit because of this order.
void frmEditName::PicHours_MouseDown(float X, float Y) {
  BirthEntryState& b = app.birth;
  const auto hour = HourAt(X, Y);
  gridPressHit_ = hour.has_value();
  if (!hour) return;
  drawHourCell(NumberOf(app.people.EditPerson.Hour), false);
  drawHourCell(*hour, true);
  b.PickerHour = *hour;
  app.people.EditPerson.Hour = std::to_string(*hour);
}

void frmEditName::PicHours_MouseUp() {
  if (!gridPressHit_) return;
  app.birth.EditStep = 6;
  MinuteStep();
}

void frmEditName::PicMinutes_MouseDown(float X, float Y) {
  const auto minute = MinuteAt(X, Y);
  gridPressHit_ = minute.has_value();
  if (!minute) return;
  drawMinuteCell(*minute);
  app.birth.PickerMinute = *minute;
  app.people.EditPerson.Min = MinuteText(*minute);
}

void frmEditName::PicMinutes_MouseUp() {
  PersonRecord& e = app.people.EditPerson;
  if (!gridPressHit_) return;
  // The release shows the minute and opens the AM/PM grid itself, without AmPmStep, so it has to
  // set the step number too.
  app.birth.EditStep = 7;
  PicMinutes->SetVisible(false);
  PicBirthMinuteHead->SetVisible(true);
  showValue(*PicBirthMinuteData, e.Min, 6, 3, 10);
  // The lit row is the value Next keeps (a blank AmPm is stored as PM).
  PicAmPm->SetVisible(false);
  app.birth.PickerAmPm = AmPmRowShown(e.AmPm);
  drawAmPmGrid();
  PicAmPm->SetVisible(true);
}

void frmEditName::PicAmPm_MouseDown(float Y) {
  // AmPmAt gives one of the rows for any height, so this grid needs no hit flag and its release
  // moves on without a test.
  app.birth.PickerAmPm = AmPmAt(Y);
  drawAmPmGrid();
  const int top = app.birth.PickerAmPm == 1 ? 0 : 24;
  const std::string text = app.birth.PickerAmPm == 1 ? "AM" : "PM";
  PrintAt(*PicAmPm, 9, top + 4, text, RGB(0, 0, 0));
  app.people.EditPerson.AmPm = text;
}

void frmEditName::PicAmPm_MouseUp() {
  app.birth.EditStep = 8;
  CountryStep();
}

// ---- Back ----

void frmEditName::lblBack_MouseUp() {
  BirthEntryState& b = app.birth;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdBack, *lblBack, b.BackHover);
  // The step is lowered first, so each case is the step being returned to: from the day grid (3)
  // it becomes 2 and the month grid is shown. It does not fall below 0.
  b.EditStep = std::max(0, b.EditStep - 1);
  switch (b.EditStep) {
    case 0: backToNameStep(); break;
    case 1: backToYearStep(); break;
    case 2: backToMonthStep(); break;
    case 3: backToDayStep(); break;
    case 4: backToTimeQuestion(); break;
    case 5: backToHourStep(); break;
    case 6: backToMinuteStep(); break;
    case 7: backToAmPmStep(); break;
    case 8: backToCountryStep(); break;
    case 9: backToCityStep(); break;
    case 10: backToPlaceDetails(); break;
    default: break;
  }
}

// Leaving the place steps: the typed place is dropped (an edited person
// whose city is blank gets its stored city back).
void frmEditName::settleTypedPlace() {
  const BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  // The stored city comes back only when no place entry is under way, so callers must settle the
  // place before they reset PlaceEntryStage.
  if (b.PlaceEntryStage <= 0 && Trim(e.City).empty() && b.EditMode == "Edit Name") e.City = app.people.SavedPerson.City;
  dropTypedPlace();
}

// To the name step: the window rolls up to the name.
void frmEditName::backToNameStep() {
  BirthEntryState& b = app.birth;
  for (QWidget* w : std::initializer_list<QWidget*>{CmdNext, lblNext}) w->setEnabled(true);
  CmdBack->SetEnabled(false);
  lblBack->SetEnabled(false);
  // Undoes the lock NextStep put on the accepted name, so it can be edited and checked again.
  TxtName->SetLocked(false);
  rollShut();
  HideAll({PicBirthYearHead, PicBirthMonthHead, PicYears, PicMonths, PicYearBack, PicYearNext});
  PicBirthYearData->Cls();
  PicBirthYearData->SetVisible(false);
  // EditStep has to be 0 before the focus is set, or TxtName_GotFocus would send it on to
  // Picture1.
  b.EditStep = 0;
  TxtName->SetFocus();
}

// To the year grid.
void frmEditName::backToYearStep() {
  BirthEntryState& b = app.birth;
  HideAll({PicBirthMonthHead, PicMonths});
  // Set just for this call. If it stayed at 1, the next move forward from the name step would not
  // roll the window open.
  b.SkipYearReveal = 1;
  NextPart1();
  b.SkipYearReveal = 0;
  ShowAll({PicBirthYearHead, PicYears, PicYearBack, PicYearNext});
  CmdDone->SetVisible(false);
}

// To the month grid, the month held lit.
void frmEditName::backToMonthStep() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  HideAll({PicCalendar, PicBirthDayHead, PicBirthDayData, PicBirthMonthData});
  if (Trim(e.Monthnumber).empty()) e.Monthnumber = "1";
  // Unlike NextPart2, the way back lights some month in every case: a blank number becomes 1, and
  // one out of range is pulled to the nearest end, 13 to 12.
  const int m = std::clamp(NumberOf(e.Monthnumber), 1, 12);
  b.PickerMonth = m;
  drawMonthCell(m, true, kMonthCellShown);
  e.Monthname = Trim(app.words.MonthNames[std::size_t(m)]).substr(0, 3);
  drawMonthGridLines();
  ShowAll({PicBirthYearHead, PicMonths});
  CmdDone->SetVisible(false);
}

// To the day grid.
void frmEditName::backToDayStep() {
  HideAll({PicMonths, PicTimeOfBirth, PicArrow, PicTimeOfBirth2, PicBirthDayData});
  // On the way back a blank day is filled with the default and lit, which is why true is passed
  // here and false in DayStep.
  showDayGrid(true);
  CmdDone->SetVisible(false);
}

// To the question whether the time of birth is known.
void frmEditName::backToTimeQuestion() {
  HideAll({PicBirthHourHead, PicHours});
  PicTimeOfBirth->SetVisible(true);
  // The same spot TimeQuestionStep uses.
  PicArrow->Move(341, 255, 25, 25);
  PicArrow->SetVisible(true);
  PicTimeOfBirth2->SetVisible(true);
  CmdDone->SetVisible(true);
}

// To the hour grid.
void frmEditName::backToHourStep() {
  // Only visibility changes: the hour grid comes back as it was last painted.
  HideAll({PicBirthMinuteHead, PicMinutes, PicBirthHourData});
  ShowAll({PicBirthHourHead, PicHours});
  CmdDone->SetVisible(false);
}

// To the minute grid, the minute held lit.
void frmEditName::backToMinuteStep() {
  BirthEntryState& b = app.birth;
  PersonRecord& e = app.people.EditPerson;
  HideAll({PicHours, PicAmPm, PicBirthMinuteData});
  ShowAll({PicBirthHourData, PicBirthMinuteHead});
  // The grid is wiped and redrawn before the minute is lit, so no cell from an earlier pick stays
  // lit beside it.
  drawMinuteGrid();
  if (!Trim(e.Min).empty()) {
    b.PickerMinute = NumberOf(e.Min);
    drawMinuteCell(b.PickerMinute);
  }
  PicMinutes->SetVisible(true);
}

// To the AM/PM grid.
void frmEditName::backToAmPmStep() {
  BirthEntryState& b = app.birth;
  b.CountryListExpanded = 0;
  HideAll({ListNations, ListCountries, ListExpandCountries, CmdExpandListCountry, PicBirthCountryHead,
        PicBirthAmPmData});
  ShowAll({PicBirthHourHead, PicBirthHourData, PicBirthMinuteHead, PicBirthMinuteData, PicAmPm});
  CmdDone->SetVisible(false);
}

// To the country lists; the typed place is dropped.
void frmEditName::backToCountryStep() {
  BirthEntryState& b = app.birth;
  b.AddCityMode = 0;
  // This runs before PlaceEntryStage is cleared below, because it reads that stage to decide
  // whether the stored city comes back.
  settleTypedPlace();
  hidePlaceInputs();
  HideAll({PicGetCityDataOnline, PicBirthCityHead, CmboCities, ListCities, ListExpandCities, CmdExpandListCity,
        CmdAddCity, PicBirthCityData, PicAddCity, PicBirthCityLat, PicBirthCityLong, PicBirthCityTZ,
        PicBirthCountryData, PicArrow});
  b.CityListExpanded = 0;
  b.PlaceEntryStage = 0;
  b.CountryListExpanded = 0;
  // The lists are filled before they are shown, and after CountryListExpanded has been reset.
  fillCountryLists();
  ShowAll({PicBirthCountryHead, CmdExpandListCountry, ListCountries, ListNations});
  CmdDone->SetVisible(false);
}

// To the city lists; the typed place is dropped.
void frmEditName::backToCityStep() {
  BirthEntryState& b = app.birth;
  settleTypedPlace();
  b.AddCityMode = 0;
  hidePlaceInputs();
  HideAll({PicBirthCityTZ, PicGetCityDataOnline, PicAddCity, PicArrow});
  b.DSTChangeCount = 0;
  FindandListCities();
  CmdDone->SetVisible(false);
}

// To the daylight-saving row.
void frmEditName::backToPlaceDetails() {
  ShowAll({PicBirthDSTHead, PicBirthDSTData, CmdBirthDSTChange});
  CmdDone->SetVisible(false);
}

}  // namespace jyx
