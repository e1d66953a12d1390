// View 2's pure rules: month steps and the range test, the date caption's
// forms, the today jump, the grids' geometry, the selectors' hit tests, the
// option steps and the captions of the option buttons, the look of each
// presentation. No window here: the form calls these and the tests check
// them directly.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "calendar/engine/Ephemeris.h"
#include "platform/runtime/Dates.h"

namespace jyx::view2 {

// ---- Month steps ----

struct YearMonth {
  int year = 0;
  int month = 0;
  bool operator==(const YearMonth&) const = default;
};
// The month before (delta -1) or after (delta +1) the given one.
YearMonth StepMonth(int year, int month, int delta);
// True when Back (-1) or Next (+1) from the shown month would leave the
// stored ephemeris.
bool NavigationOutOfRange(const EphemerisRange& range, int year, int month, int delta);

// ---- Texts ----

// The date caption: the month grid's month-first form ("August", a blank and
// " 2007": two blanks between), the hover's year-first form ("2007 August")
// and the long-term grid's year alone ("2007").
std::string DateCaptionMonthFirst(std::string_view monthCaption, int year);
std::string DateCaptionYearFirst(std::string_view monthCaption, int year);
std::string DateCaptionLongTerm(int year);
// The caption a handler restores: the year alone in the long-term grid,
// else the month-first form (yearFirst: the year-first form).
std::string DateCaption(int longTermView, std::string_view monthCaption, int year, bool yearFirst = false);

// ---- Today ----

// The month the today button shows and the day it marks. Today's month when
// it lies in the range; the last month of the range (day 1) after it and the
// first month (day 1) before it. `markToday` is true only when the shown
// month is today's own, so a clamped month never carries a today mark.
struct TodayJump {
  int year = 0, month = 0, day = 0;
  bool markToday = false;
  bool operator==(const TodayJump&) const = default;
};
TodayJump TodayTarget(const platform::DateParts& today, const EphemerisRange& range);

// ---- Month grid geometry (pixels inside Picture1; G = View2GridLeft) ----

// Width of the strips and rows of a month of `days` days: 14 a day, plus 1.
constexpr int MonthRowWidth(int days) { return days * 14 + 1; }
// The end block after the last day: it always reaches G + 758.
struct EndBlock {
  int left = 0, width = 0;
  bool operator==(const EndBlock&) const = default;
};
EndBlock MonthEndBlock(int gridLeft, int days);
// x of a day number on the day-number strip (one-digit numbers 3 pixels
// further right); today's number sits one pixel further right.
int DayNumberX(int day, bool today = false);
// x of a weekday letter ("W" and "M" one pixel further left).
int DayLetterX(int day, char letter);
// Month-number x in the long-term strip: transit block, progression block.
int LongTermNumberX(int month, bool progression);
// The month name's left edge in the long-term column's header.
int LongTermHeadX(int month);

// ---- Date selector ----

// Row (1..4) and column (1..3) of a month's cell in the month grid.
struct Cell {
  int row = 0, col = 0;
  bool operator==(const Cell&) const = default;
};
Cell MonthCell(int month);
// The month of the cell under (x, y) of the 172 x 109 grid (cells 57 x 27
// from the origin); 0 on the grid's outer edge or outside any cell.
int MonthAtPoint(float x, float y);
// The row (1..11) of the year list under y: the bands follow the rows as
// they are drawn, 27 pixels apart (27(r - 1) < y <= 27r); 0 outside.
int YearListRow(float y);
// The year list shows eleven years of the stored ephemeris, newest at the
// top: the window around the displayed year (five above it where the range
// allows), never past the range's last year. Row r shows top - (r - 1); a
// row below the range's first year stays empty (YearOfListRow gives 0).
int YearListTopYear(const EphemerisRange& range, int displayedYear);
int YearOfListRow(const EphemerisRange& range, int topYear, int row);
// The year step of the arrows and the list: the year asked for is refused
// outside the range; inside, the month is held inside the range.
struct YearStep {
  bool accepted = false;
  int year = 0, month = 0;
  bool operator==(const YearStep&) const = default;
};
YearStep StepToYear(const EphemerisRange& range, int navYear, int displayedMonth);

// ---- Option buttons ----

// A wheel option stepped by a release: left (button 1) up, right down,
// wrapping over 0..maximum.
int StepOption(int value, int maximum, int button);
// The wheel style stepped: left up (after 6 back to 1), right down (below 1
// to 6).
int StepWheelStyle(int value, int button);
// Clamps a stored style into its range (a damaged Pref.qzv line).
int ClampOption(int value, int minimum, int maximum);
// The caption of option button k (1..9) for the values given, from the
// captions table (View2Captions 11..20); "Copy" is the button's own word.
struct OptionValues {
  int WheelStyle = 1, ZodiacStyle = 0, PlanetGlyphStyle = 0, AspectStyle = 0, CopyCount = 0;
};
std::string OptionCaption(int k, const OptionValues& v, const std::array<std::string, 36>& View2Captions);

// ---- The presentation ----

// What view 2 shows for the presentation that AstroViewOn names (1 the
// Astro View, 0 the Basic Items View), the same whether the
// window opened with it or a switch brought it: the title (lblSpecific) and
// the Astro button's caption from the captions table (View2Captions 15, 16,
// 21, 22), the tip of the Astro button and the mini wheel (what a click
// brings), which of Copy and Wheel holds the extras row's fourth place (the
// Wheel lamp lit with the Astro View), the heads above the grid, whether
// File exports, and the page Help opens.
struct AstroViewLook {
  bool astro = false;
  std::string title, button, switchTip;
  bool copyButton = false, wheelButton = false;
  bool categoryHead = false, longTermHead = false;  // lblMultiCategoryHead, PicHead2
  bool fileExports = false;
  std::string helpPage;
  bool operator==(const AstroViewLook&) const = default;
};
AstroViewLook AstroViewFor(int astroViewOn, int longTermView, const std::array<std::string, 36>& View2Captions);

// ---- Astro View data panel ----

// The retrograde mark of the panel's row for planet 1..10: "R" when the
// natal marker text (one character a planet, the first for planet 1) marks
// the planet retrograde; the Sun and the Moon (rows 1 and 2) never carry
// one; "" otherwise.
std::string RetrogradeMark(std::string_view markers, int planet);

// ---- Copies ----

inline constexpr int kMaxCopies = 4;
inline constexpr int kCopyWidth = 758;
// Height of one copy (Picture1's height less 236) and its place on the strip.
constexpr int CopyHeight(int picture1Height) { return picture1Height - 236; }
constexpr int CopyStripHeight(int picture1Height) { return 4 * CopyHeight(picture1Height) + 12; }
constexpr int CopyStripY(int k, int picture1Height) { return (k - 1) * (CopyHeight(picture1Height) + 4); }
// "PicCopy3.bmp".
std::string CopyFileName(int n);

}  // namespace jyx::view2
