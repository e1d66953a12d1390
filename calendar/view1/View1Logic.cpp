/*
 * Works out view 1's geometry, steps through time, panel states and pointer hits from plain
 * values, keeping no state between calls. The placement functions start from WindowSize, and
 * DayStep builds on MonthStep, which relies on OutOfRangeTest. Step results report a refusal in a
 * flag instead of failing, so a caller has to test it before using the date: a refused month, year
 * or quad step still carries the target it could not reach. Where a tool tip depends on the
 * previous one, the caller passes the remembered column in and stores the returned one.
 */
#include "calendar/view1/View1Logic.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx::view1 {

namespace {
// MonthStep and QuadStep apply these limits on top of the ephemeris range, and DayStep gets them
// through MonthStep.
constexpr int kMinYear = 1900;
constexpr int kMaxYear = 2050;

// The cast to unsigned char matters because toupper is undefined for negative values, which a
// plain char above 127 can have.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::toupper((unsigned char)c));
  return out;
}

// A month is in range when the range holds it (an unread range holds
// nothing).
bool InRange(const EphemerisRange& range, int year, int month) { return OutOfRangeTest(range, year, month) == 0; }
}  // namespace

int NormalizedViewMode(int viewMode) { return viewMode >= 0 && viewMode <= 2 ? viewMode : 0; }

TwipsRect WindowSize(int viewMode) {
  switch (NormalizedViewMode(viewMode)) {
    case 1: return {0, 0, 6500, 8900};
    case 2: return {0, 0, 12000, 8985};
    default: return {0, 0, 6500, 6900};
  }
}

TwipsRect LoadPlace(const LoadPlaceInput& in) {
  TwipsRect r = WindowSize(in.viewMode);
  // The checks run from the weakest claim to the strongest, each overwriting the one before; only
  // the exact value 1 switches a claim on.
  if (in.restoreWindowPos == 1) {
    r.top = in.view1Top;
    r.left = in.view1Left;
  } else {
    r.top = (in.screenHeight - r.height) / 2;
    // 3250 is half of 6500, so views 0 and 1 come out centred, while the wider view 2 begins at
    // the same left edge. On a screen 19200 wide that is 6350.
    r.left = in.screenWidth / 2 - 3250;
  }
  if (in.view1PosSaved == 1) {
    r.top = in.dragTop;
    r.left = in.dragLeft;
  }
  return r;
}

TwipsRect LayoutPlace(int viewMode, int screenWidth, int screenHeight) {
  TwipsRect r = WindowSize(viewMode);
  r.top = (screenHeight - r.height) / 2;
  r.left = NormalizedViewMode(viewMode) == 2 ? (screenWidth - r.width) / 2 : screenWidth / 2 - 3250;
  return r;
}

// Boxes are placed in day order by one running counter. March 2007 begins on a Thursday, so w is
// 5, grey ends at x 200 and day 1 starts at 201; row 1 takes 3 days, rows 2 to 4 take 21 and row 5
// the last 7, with no grey after them.
MonthGrid LayoutMonthGrid(int year, int month) {
  MonthGrid g;
  g.days = platform::DaysInMonth(year, month);
  // A month without days returns the default grid before the weekday of its first day is asked
  // for.
  if (g.days == 0) return g;
  g.firstWeekday = platform::Weekday(year, month, 1);
  const int w = g.firstWeekday;
  g.row1GreyEnd = w > 1 ? 50 * w - 50 : 0;
  int day = 0;
  // Advances the counter before storing, so box 0 stays empty and the index is the day itself.
  auto place = [&](int row, int col) {
    ++day;
    g.boxes[day] = {50 * col - 49, 43 + 34 * (row - 1), 50, 34};
  };
  for (int c = w; c <= 7; ++c) place(1, c);
  // These rows need no check against the month's length: at most 7 + 21 = 28 days are placed after
  // them, and no month is shorter.
  for (int r = 2; r <= 4; ++r)
    for (int c = 1; c <= 7; ++c) place(r, c);
  for (int c = 1; c <= 7; ++c) {
    // A 28-day month starting on Sunday is used up here at c = 1, which greys the row from x 1.
    if (day + 1 > g.days) {
      g.row5GreyFrom = 50 * c - 49;
      break;
    }
    place(5, c);
  }
  // Days are left over only when the month starts late: 31 days from a Saturday leave 30 and 31
  // for row 6, whose grey then starts at x 101.
  g.sixRows = day < g.days;
  if (g.sixRows) {
    // One more row of 34 pixels on the usual 215.
    g.gridHeight = 249;
    for (int c = 1; c <= 7; ++c) {
      if (day + 1 > g.days) {
        g.row6GreyFrom = 50 * c - 49;
        break;
      }
      place(6, c);
    }
  }
  return g;
}

std::string GridCaption(std::string_view monthName, int year) {
  return Upper(monthName) + "  " + std::to_string(year) + "    ";
}

// A name shorter than three letters, even an empty one, is taken whole, as substr cuts the count
// to what is there.
std::string MonthSelCaption(std::string_view monthName) { return Upper(monthName.substr(0, 3)); }

// Both month tests can apply to the same year when the range begins and ends in it.
int OutOfRangeTest(const EphemerisRange& range, int year, int month) {
  if (year < range.FirstYear || year > range.LastYear) return 1;
  if (year == range.FirstYear && month < range.FirstMonth) return 1;
  if (year == range.LastYear && month > range.LastMonth) return 1;
  return 0;
}

// Works for steps of one month: crossing a year's end lands on 12 or 1 whatever the size of delta.
StepResult MonthStep(const EphemerisRange& range, int year, int month, int delta) {
  StepResult r{year, month + delta};
  if (r.month < 1) {
    r.month = 12;
    r.year = year - 1;
  } else if (r.month > 12) {
    r.month = 1;
    r.year = year + 1;
  }
  r.yearChanged = r.year != year;
  // A clamped year would show a month of the same year: refused like a
  // month outside the range.
  if (r.year < kMinYear || r.year > kMaxYear || OutOfRangeTest(range, r.year, r.month)) r.refused = true;
  return r;
}

StepResult YearStep(const EphemerisRange& range, int year, int month, int delta) {
  StepResult r{year + delta, month};
  r.yearChanged = true;
  if (r.year < range.FirstYear || r.year > range.LastYear) {
    r.refused = true;
    return r;
  }
  // With a range ending in June, a step from September into the last year shows June instead of
  // being refused.
  if (r.year == range.LastYear && r.month > range.LastMonth) r.month = range.LastMonth;
  if (r.year == range.FirstYear && r.month < range.FirstMonth) r.month = range.FirstMonth;
  return r;
}

DayStepResult DayStep(const EphemerisRange& range, int year, int month, int day, int delta) {
  DayStepResult r{year, month, day + delta};
  if (r.day < 1 || r.day > platform::DaysInMonth(year, month)) {
    // Only the direction is passed on, so the step never goes further than the neighbouring month.
    StepResult m = MonthStep(range, year, month, delta < 0 ? -1 : 1);
    if (m.refused) {
      // Gives back the starting day, unlike a refused MonthStep, which keeps its target.
      r = {year, month, day, true};
      return r;
    }
    r.year = m.year;
    r.month = m.month;
    // Going back needs the new month's own length: from 1 March it is 28 or 29 February.
    r.day = delta < 0 ? platform::DaysInMonth(m.year, m.month) : 1;
    r.monthChanged = true;
    r.yearChanged = m.yearChanged;
  }
  return r;
}

int TextScreenStep(int screen, int aspectCount, int delta) {
  // Two aspects make screen 3 the last; a step forward from there gives 1 and a step back from 1
  // gives 3. A screen beyond the last one also returns to 1.
  const int last = std::clamp(aspectCount, 0, 3) + 1;
  screen += delta;
  if (screen < 1) return last;
  if (screen > last) return 1;
  return screen;
}

int QuadFirstMonthOf(int month) { return month <= 4 ? 1 : (month <= 8 ? 5 : 9); }
int QuadPageOf(int quadFirstMonth) { return quadFirstMonth < 5 ? 1 : (quadFirstMonth <= 8 ? 2 : 3); }

QuadStepResult QuadStep(const EphemerisRange& range, int year, int quadFirstMonth, int delta) {
  // The pages start at 1, 5 and 9, so a step forward from 9 gives 13 and wraps to 1, and a step
  // back from 1 gives -3 and wraps to 9.
  QuadStepResult r{year, quadFirstMonth + 4 * delta};
  if (r.quadFirstMonth < 1) {
    r.quadFirstMonth = 9;
    r.year = year - 1;
  } else if (r.quadFirstMonth > 12) {
    r.quadFirstMonth = 1;
    r.year = year + 1;
  }
  r.yearChanged = r.year != year;
  bool anyInRange = false;
  // One month in range is enough: if the range starts in April, the page of January to April is
  // still accepted.
  for (int m = r.quadFirstMonth; m < r.quadFirstMonth + 4; ++m) anyInRange = anyInRange || InRange(range, r.year, m);
  if (r.year < kMinYear || r.year > kMaxYear || !anyInRange) r.refused = true;
  return r;
}

// Nothing is refused here; a step past either end stops at that end's year, and yearChanged stays
// false if that was the year already shown.
QuadStepResult QuadYearStep(const EphemerisRange& range, int year, int quadFirstMonth, int delta) {
  QuadStepResult r{year + delta, quadFirstMonth};
  if (delta < 0 && r.year <= range.FirstYear) {
    r.year = range.FirstYear;
    // The page moves only if it lies wholly before the range. With a first month of 6, page 1 ends
    // in April and gives way to 5; with a first month of 3 it stays.
    if (r.quadFirstMonth + 3 < range.FirstMonth) r.quadFirstMonth = QuadFirstMonthOf(range.FirstMonth);
  } else if (delta > 0 && r.year >= range.LastYear) {
    r.year = range.LastYear;
    if (r.quadFirstMonth > range.LastMonth) r.quadFirstMonth = QuadFirstMonthOf(range.LastMonth);
  }
  r.yearChanged = r.year != year;
  return r;
}

int YearOverviewStep(const EphemerisRange& range, int year, int delta) {
  int y = year + delta;
  if (y < range.FirstYear) y = range.FirstYear;
  if (y > range.LastYear) y = range.LastYear;
  return y;
}

// Each letter's case is set, so "MARCH" and "march" both give "Mar".
std::string QuadNavigatorCaption(std::string_view monthName) {
  std::string s(monthName.substr(0, 3));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = char(i == 0 ? std::toupper((unsigned char)s[i]) : std::tolower((unsigned char)s[i]));
  return s;
}

TodayTarget TodayOf(const EphemerisRange& range, int todayYear, int todayMonth, int todayDay) {
  TodayTarget t{todayYear, todayMonth};
  if (todayYear > range.LastYear || (todayYear == range.LastYear && todayMonth > range.LastMonth)) {
    t = {range.LastYear, range.LastMonth, true, false};
  } else if (todayYear < range.FirstYear || (todayYear == range.FirstYear && todayMonth < range.FirstMonth)) {
    t = {range.FirstYear, range.FirstMonth, false, true};
  }
  // Compares the month after clamping with the real date, so a clamped target gets no frame.
  t.frameDay = TodayFrameDay(t.year, t.month, todayYear, todayMonth, todayDay);
  return t;
}

int TodayFrameDay(int shownYear, int shownMonth, int todayYear, int todayMonth, int todayDay) {
  if (shownYear != todayYear || shownMonth != todayMonth) return 0;
  if (todayDay < 1 || todayDay > platform::DaysInMonth(shownYear, shownMonth)) return 0;
  return todayDay;
}

// Text whose value CIntIfHeld does not yield counts as 0.
int NumberOf(std::string_view text) { return platform::CIntIfHeld(platform::Val(platform::Trim(text))).value_or(0); }

int CheckedItemListIndex(int value) { return value >= 1 && value <= 12 ? value : 2; }
// No upper limit is applied, since the list's length is not known here.
int CheckedItemListPosition(int value) { return value >= 1 ? value : 2; }

// Panels not named in a branch stay at Leave, so the caller must not read them as hidden. The menu
// bar mode matters only in view 0.
PanelVisibility ShowButtonsTable(int viewMode, int menuBarMode) {
  using S = PanelVisibility;
  PanelVisibility v;
  switch (NormalizedViewMode(viewMode)) {
    case 0:
      v.PicEmptyBox1 = S::Hide;
      if (menuBarMode == 0) {
        v.PicMenuBase = v.PicMenuDate = v.PicMenu4 = v.PicMenu5 = S::Hide;
        v.PicMenuBar = v.PicSearchBar = v.CmdExit = v.CmdMenu = S::Show;
      } else {
        v.PicMenuBar = v.PicSearchBar = v.PicMenu4 = v.PicMenu5 = S::Hide;
        v.PicMenuBase = v.PicMenuDate = S::Show;
      }
      break;
    case 1:
      v.PicEmptyBox1 = v.PicMenuBar = v.PicMenu5 = S::Hide;
      v.PicMenuBase = v.PicMenuDate = v.PicSearchBar = v.PicMenu2 = v.PicMenu4 = S::Show;
      break;
    case 2:
      v.PicMenuBar = v.PicSearchBar = v.PicMenu4 = S::Hide;
      v.PicMenuBase = v.PicMenuDate = v.PicMenu5 = v.PicCmboItemCat = S::Show;
      break;
  }
  return v;
}

PanelVisibility HideButtonsTable(int viewMode, int menuBarMode, bool dayListOpen) {
  using S = PanelVisibility;
  PanelVisibility v;
  const bool main = NormalizedViewMode(viewMode) == 0;
  // In this mode the menu panels keep their state in every view size, and only view 0 loses its
  // search bar.
  if (menuBarMode == 0) {
    if (main) v.PicSearchBar = S::Hide;
    return v;
  }
  v.PicMenuBar = v.PicMenuBase = v.PicMenu4 = S::Hide;
  if (main) v.PicSearchBar = S::Hide;
  v.PicMenuDate = dayListOpen ? S::Show : S::Hide;  // the list keeps its date bar
  return v;
}

int LongTermColumnAt(float x) {
  for (int n = 1; n <= 12; ++n)
    if (25.0f * n + 25 < x && x < 25.0f * n + 50) return n;
  return 0;
}

// Later tests overwrite earlier ones, so their order is part of the result. The text changes only
// when changed is set, and headings[0] is not used.
LongTermTooltip LongTermPanelTooltip(float x, float y, int remembered, const std::array<std::string, 3>& headings,
                                     const std::array<std::string, 14>& monthAbbreviations) {
  LongTermTooltip r;
  r.column = remembered;
  if (1 < x && x < 101) {
    // The second test runs after the first: a y in both gets the second.
    if (21 < y && y < 46) r = {true, "  " + headings[1] + "  ", r.column};
    if (45 < y && y < 69) r = {true, "  " + headings[2] + "  ", r.column};
  }
  if (x < 1 || y < 0) r = {true, "", r.column};
  // Forgetting the column below the month row lets the same month set its tool tip again when the
  // pointer comes back.
  if (y > 20) r.column = 0;
  if (y >= 21) return r;
  const int col = LongTermColumnAt(x);
  // Between two columns the text is cleared and the column forgotten, for the same reason.
  if (col == 0) return {true, "", 0};
  // Still over the same month, so the tool tip is not set anew at each pointer move.
  if (col == remembered) return r;
  return {true, "  " + monthAbbreviations[size_t(col)] + "  ", col};
}

TextPanelTipZone TextPanelTipZoneAt(float x, float y) {
  if (0 < y && y < 50) return x > 315 ? TextPanelTipZone::Bars : TextPanelTipZone::StripLeft;
  if (y > 50) return TextPanelTipZone::Below;
  return TextPanelTipZone::None;
}

DayListTip DayListTipAt(float x) {
  if (x < 40) return {35, {}};
  // Has to stand before the test against 280, which would otherwise take in 40.
  if (x == 40) return {0, {}};
  if (x < 280) return {31, "CalVertInfluences"};
  return {30, "CalVertStrength"};
}

int YearRowAt(float y) {
  // Row 1 covers y 2 to 16 and row 2 covers 19 to 33, so 17.5 belongs to neither.
  for (int m = 1; m <= 12; ++m)
    if (17.0f * m - 15 <= y && y <= 17.0f * m - 1) return m;
  return 0;
}

int DayListDayAt(const std::array<int, 33>& VertListDay, int days, float y) {
  // Keeps the indexes below within the array's 33 entries.
  if (days < 1 || days > 31) return 0;
  // The starts must ascend. The last day is left out of the loop because its block has no lower
  // end.
  for (int d = 1; d < days; ++d)
    if (VertListDay[size_t(d)] <= y && y < VertListDay[size_t(d + 1)]) return d;
  return y >= VertListDay[size_t(days)] ? days : 0;
}

bool FormControlZone(float y) { return y >= 0 && y < 23; }

// The mode is not normalized first, but one outside 0 to 2 still gets the left edge of view 0.
int FormControlLeft(int viewMode) { return viewMode == 2 ? 735 : 370; }

int ClampThumbTop(int top, int trackHeight) {
  const int lowest = trackHeight - 44;
  if (top > lowest) top = lowest;
  // Tested last so that the upper stop wins on a short track: with a height of 60 the lowest place
  // would be 16, and the result is 22.
  if (top < 22) top = 22;
  return top;
}

std::vector<double> AutoRepeatSchedule(double until) {
  std::vector<double> times;
  // The small margin keeps a time that rounding puts just past the end: until 0.44 gives 0, 0.2,
  // 0.32 and 0.44. A negative limit gives no times.
  for (double t = 0; t <= until + 1e-9; t = t == 0 ? 0.2 : t + 0.12) times.push_back(t);
  return times;
}

std::vector<Band> OverviewGradientBands(int scheme, float x, int length, int direction, int step) {
  static const int kColours[6][6] = {{0, 0, 0, 0, 0, 0},
                                     {190, 195, 220, 230, 235, 240},
                                     {205, 215, 250, 240, 250, 255},
                                     {215, 230, 230, 235, 250, 250},
                                     {230, 225, 220, 250, 245, 240},
                                     {255, 255, 255, 210, 210, 225}};
  std::vector<Band> bands;
  // A step below 1 would keep the loop from ending, and a length of 0 would divide by zero.
  if (scheme < 1 || scheme > 5 || length < 1 || step < 1) return bands;
  const int* c = kColours[scheme];
  int from[3] = {c[0], c[1], c[2]}, to[3] = {c[3], c[4], c[5]};
  // Direction 1 runs the same colours backwards.
  if (direction == 1) std::swap(from, to);
  Band last;
  // Stops one band short of the end. With length 100 and step 25 it makes bands at 0, 25 and 50;
  // in scheme 1 the red of the third is 190 + 50 * 40 / 100 = 210.
  for (int e = 0; e <= length - 2 * step; e += step) {
    int ch[3];
    for (int k = 0; k < 3; ++k) ch[k] = int(platform::RoundHalfEven(from[k] + double(e) * (to[k] - from[k]) / length));
    last = {int(platform::RoundHalfEven(x + e)), int(platform::RoundHalfEven(x + e + step)), ch[0], ch[1], ch[2]};
    bands.push_back(last);
  }
  // The closing band ends exactly at x + length and repeats the colour of the band before it, here
  // from 75 to 100.
  last.x1 = int(platform::RoundHalfEven(x + length - step));
  last.x2 = int(platform::RoundHalfEven(x + length));
  bands.push_back(last);
  return bands;
}

}  // namespace jyx::view1
