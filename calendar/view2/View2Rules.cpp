/*
 * Works out what view 2 shows and where, from plain values alone: months, captions, pixel
 * positions, hit tests and option values. Nothing here keeps state, so a result depends on the
 * arguments. The year list takes several steps: YearListTopYear fixes the top year, YearListRow
 * finds the row under the pointer, and YearOfListRow turns the two into a year. The hit tests
 * answer 0 for a miss, which callers must check before using the result.
 */
#include "calendar/view2/View2Rules.h"

#include <algorithm>

#include "platform/runtime/Numbers.h"

namespace jyx::view2 {

// Crossing a year end sets the month to 12 or 1 outright, so this holds only for steps of one
// month: December 2007 plus 1 gives January 2008.
YearMonth StepMonth(int year, int month, int delta) {
  month += delta;
  if (month < 1) {
    month = 12;
    --year;
  } else if (month > 12) {
    month = 1;
    ++year;
  }
  return {year, month};
}

bool NavigationOutOfRange(const EphemerisRange& range, int year, int month, int delta) {
  const YearMonth t = StepMonth(year, month, delta);
  return !MonthInRange(range, t.year, t.month);
}

std::string DateCaptionMonthFirst(std::string_view monthCaption, int year) {
  // StrInt puts a blank before the year, which makes the second of the two blanks; std::to_string
  // would leave just one.
  return std::string(monthCaption) + " " + platform::StrInt(year);
}

std::string DateCaptionYearFirst(std::string_view monthCaption, int year) {
  return std::to_string(year) + " " + std::string(monthCaption);
}

std::string DateCaptionLongTerm(int year) { return std::to_string(year); }

std::string DateCaption(int longTermView, std::string_view monthCaption, int year, bool yearFirst) {
  // The long-term grid wins over yearFirst, since its caption has no month to place.
  if (longTermView == 1) return DateCaptionLongTerm(year);
  return yearFirst ? DateCaptionYearFirst(monthCaption, year) : DateCaptionMonthFirst(monthCaption, year);
}

TodayJump TodayTarget(const platform::DateParts& today, const EphemerisRange& range) {
  if (today.year > range.LastYear || (today.year == range.LastYear && today.month > range.LastMonth))
    return {range.LastYear, range.LastMonth, 1, false};
  if (today.year < range.FirstYear || (today.year == range.FirstYear && today.month < range.FirstMonth))
    return {range.FirstYear, range.FirstMonth, 1, false};
  return {today.year, today.month, today.day, true};
}

EndBlock MonthEndBlock(int gridLeft, int days) {
  // For 31 days the block starts at gridLeft + 719 and is 39 wide; for 28 days it starts at 677
  // and is 81 wide. Both end at 758.
  const int left = gridLeft + 285 + 14 * days;
  return {left, gridLeft + 758 - left};
}

int DayNumberX(int day, bool today) {
  const int x = day < 10 ? 14 * day - 10 : 14 * day - 13;
  return today ? x + 1 : x;
}

int DayLetterX(int day, char letter) { return (letter == 'W' || letter == 'M') ? 14 * day - 11 : 14 * day - 10; }

int LongTermNumberX(int month, bool progression) {
  // Each progression number sits 236 pixels right of its transit number: month 1 is at 243 and 7.
  if (progression) return month < 10 ? 19 * month + 224 : 19 * month + 220;
  return month < 10 ? 19 * month - 12 : 19 * month - 16;
}

int LongTermHeadX(int month) {
  static constexpr int x[13] = {0, 4, 5, 3, 3, 3, 4, 5, 3, 5, 3, 3, 3};
  return month >= 1 && month <= 12 ? x[month] : 3;
}

Cell MonthCell(int month) {
  if (month < 1 || month > 12) return {};
  // Month 8 gives row 10 / 3 = 3 and column 8 - 6 = 2. MonthAtPoint is the inverse and must keep
  // the same layout.
  const int row = (month + 2) / 3;
  return {row, month - 3 * (row - 1)};
}

int MonthAtPoint(float x, float y) {
  // Tested before the casts, which cut toward zero and would place -0.5 in the first cell.
  if (x < 0 || y < 0) return 0;
  const int col = int(x) / 57 + 1, row = int(y) / 27 + 1;
  if (col > 3 || row > 4) return 0;
  return 3 * row + col - 3;
}

int YearListRow(float y) {
  for (int r = 1; r <= 11; ++r)
    if (27 * (r - 1) < y && y <= 27 * r) return r;
  return 0;
}

int YearListTopYear(const EphemerisRange& range, int displayedYear) {
  int top = displayedYear + 5;
  // The last year is applied after the first, so it wins when the range is shorter than eleven
  // years. For 1900 to 2050, showing 1902 gives top 1910 and showing 2048 gives 2050.
  top = std::max(top, range.FirstYear + 10);
  return std::min(top, range.LastYear);
}

int YearOfListRow(const EphemerisRange& range, int topYear, int row) {
  if (row < 1 || row > 11) return 0;
  const int year = topYear - (row - 1);
  return YearInRange(range, year) ? year : 0;
}

YearStep StepToYear(const EphemerisRange& range, int navYear, int displayedMonth) {
  if (navYear < range.FirstYear || navYear > range.LastYear) return {};
  int month = displayedMonth;
  // Both ends are tested separately because one year can be the first and the last. If the range
  // ends in June, December becomes June in that year.
  if (navYear == range.LastYear && month > range.LastMonth) month = range.LastMonth;
  if (navYear == range.FirstYear && month < range.FirstMonth) month = range.FirstMonth;
  return {true, navYear, month};
}

int StepOption(int value, int maximum, int button) {
  // Every button other than 2 steps up. With maximum 3, up from 3 gives 0 and down from 0 gives 3.
  if (button == 2) return value - 1 < 0 ? maximum : value - 1;
  return value + 1 > maximum ? 0 : value + 1;
}

int StepWheelStyle(int value, int button) {
  if (button == 2) return value - 1 < 1 ? 6 : value - 1;
  return value + 1 > 6 ? 1 : value + 1;
}

int ClampOption(int value, int minimum, int maximum) { return std::clamp(value, minimum, maximum); }

std::string OptionCaption(int k, const OptionValues& v, const std::array<std::string, 36>& View2Captions) {
  // Style 0 shows the bare word. The wheel style skips this helper because its steps run from 1 to
  // 6.
  auto withValue = [](const std::string& word, int value) {
    return value > 0 ? word + " " + std::to_string(value) : word;
  };
  switch (k) {
    case 1: return View2Captions[11];
    case 2: return View2Captions[12];
    case 3: return View2Captions[13];
    case 4: return View2Captions[14] + " " + std::to_string(v.WheelStyle);
    case 5: return withValue(View2Captions[17], v.ZodiacStyle);
    case 6: return withValue(View2Captions[18], v.PlanetGlyphStyle);
    case 7: return withValue(View2Captions[19], v.AspectStyle);
    case 8: return View2Captions[20];
    case 9: return withValue("Copy", v.CopyCount);
  }
  return {};
}

AstroViewLook AstroViewFor(int astroViewOn, int longTermView, const std::array<std::string, 36>& View2Captions) {
  // Any value other than 1 counts as the Basic Items View.
  const bool astro = astroViewOn == 1;
  AstroViewLook v;
  v.astro = astro;
  v.title = View2Captions[astro ? 16 : 15];
  v.button = View2Captions[astro ? 21 : 22];
  v.switchTip = astro ? "  Click for Basic Items View  " : "  Click for Basic Items Astro View  ";
  v.copyButton = v.categoryHead = v.fileExports = !astro;
  v.wheelButton = astro;
  v.longTermHead = !astro && longTermView == 1;
  v.helpPage = astro ? "Basic-Items-Astro-View.htm" : "Basic-Items-View.htm";
  return v;
}

std::string RetrogradeMark(std::string_view markers, int planet) {
  // The length test keeps the index below inside a short or empty marker text.
  if (planet < 3 || planet > 10 || size_t(planet) > markers.size()) return {};
  return markers[size_t(planet - 1)] == 'R' ? "R" : "";
}

std::string CopyFileName(int n) { return "PicCopy" + std::to_string(n) + ".bmp"; }

}  // namespace jyx::view2
