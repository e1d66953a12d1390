// The pure decisions of view 1, apart from any window: the window's size and
// place per view size, the month grid's geometry, every step through time
// with its refusal, the quad pages, the restore rules of the load, which
// menu panels each size shows, the hit tests of the long-term panel and the
// year overview, the drawn scroll bar's thumb and the held-arrow schedule,
// and the overviews' gradient bands.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/Ephemeris.h"

namespace jyx::view1 {

// ---- Window size and place (twips) ----

// A ViewMode outside 0..2 reads as the Main view.
int NormalizedViewMode(int viewMode);

struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipsRect&) const = default;
};
// 0 Main 6500 x 6900, 1 Enhanced 6500 x 8900, 2 Full 12000 x 8985 (w x h).
TwipsRect WindowSize(int viewMode);

// The load's place: centred vertically, its left half the screen's width
// less 3250 (every size); a requested restore puts it at View1Top/Left; a
// drag earlier in the run wins over both.
struct LoadPlaceInput {
  int viewMode = 0;
  int screenWidth = 0, screenHeight = 0;  // twips
  int restoreWindowPos = 0;
  int view1Top = 0, view1Left = 0;
  int view1PosSaved = 0;
  int dragTop = 0, dragLeft = 0;
};
TwipsRect LoadPlace(const LoadPlaceInput& in);
// The builder's re-layout: centred vertically; left half the screen less
// 3250 in the Main and Enhanced views, the Full view centred.
TwipsRect LayoutPlace(int viewMode, int screenWidth, int screenHeight);

// ---- Month grid ----

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};
struct MonthGrid {
  int firstWeekday = 1;  // 1 Sunday .. 7 Saturday
  int days = 0;
  bool sixRows = false;
  int gridHeight = 215;  // PicCal1's height: 215, or 249 with six rows
  std::array<PixelRect, 32> boxes{};  // 1..days
  // Grey spans: row 1 from x 0 to row1GreyEnd (0 none); row 5 and row 6
  // from the given x to the end (0 none).
  int row1GreyEnd = 0;
  int row5GreyFrom = 0;
  int row6GreyFrom = 0;
};
MonthGrid LayoutMonthGrid(int year, int month);

// The caption of the grid: the month in capitals, two blanks, the year and
// four blanks ("MARCH  2007    ").
std::string GridCaption(std::string_view monthName, int year);
// The date bar's month caption: the first three letters in capitals; an
// empty caption for a month outside 1..12.
std::string MonthSelCaption(std::string_view monthName);

// ---- Range and steps ----

// 1 when year/month lies outside the range.
int OutOfRangeTest(const EphemerisRange& range, int year, int month);

struct StepResult {
  int year = 0, month = 0;
  bool refused = false;
  bool yearChanged = false;
};
// A month step (delta -1 or +1) from year/month. A step that would leave
// the range is refused; so is one whose year would be clamped into
// 1900..2050 (next from December 2050, back from January 1900), which
// would otherwise show a month of the same year.
StepResult MonthStep(const EphemerisRange& range, int year, int month, int delta);
// A year step: refused outside the range; at the first or last year the
// month is moved into the range.
StepResult YearStep(const EphemerisRange& range, int year, int month, int delta);
// A day step of the text or agenda screens (delta -1 / +1 from day of
// year/month): into the neighbouring month at the ends, refused outside the
// range (and where the year would be clamped).
struct DayStepResult {
  int year = 0, month = 0, day = 0;
  bool refused = false;
  bool monthChanged = false;
  bool yearChanged = false;
};
DayStepResult DayStep(const EphemerisRange& range, int year, int month, int day, int delta);

// The text screens: screen 1 the summary, 2..n+1 one per stored aspect
// (n 0..3). A step (delta -1 / +1) wraps round at both ends.
int TextScreenStep(int screen, int aspectCount, int delta);

// Quad pages: the first month (1, 5, 9) of the page that holds `month`, and
// the page number 1..3 of a first month.
int QuadFirstMonthOf(int month);
int QuadPageOf(int quadFirstMonth);
// A navigator step (delta -1 / +1) from the page starting at quadFirstMonth
// of `year`: refused when the new page has no month in the range (a page
// whose last month is in range is accepted) or the year would be clamped.
struct QuadStepResult {
  int year = 0, quadFirstMonth = 1;
  bool refused = false;
  bool yearChanged = false;
};
QuadStepResult QuadStep(const EphemerisRange& range, int year, int quadFirstMonth, int delta);
// The year arrows while the quad overview is open: the year moves into the
// range and, at its ends, the page to the third that holds the range's
// first or last month.
QuadStepResult QuadYearStep(const EphemerisRange& range, int year, int quadFirstMonth, int delta);
// The year arrows while the year overview is open: clamped into the range.
int YearOverviewStep(const EphemerisRange& range, int year, int delta);
// Month m's caption on the quad navigator: "Jan".
std::string QuadNavigatorCaption(std::string_view monthName);

// Today's month as the today button shows it: clamped into the range at
// both ends; framed only when that month is really today's.
struct TodayTarget {
  int year = 0, month = 0;
  bool clampedAfter = false;
  bool clampedBefore = false;
  int frameDay = 0;  // today's day to frame, 0 when the month shown is not today's
};
TodayTarget TodayOf(const EphemerisRange& range, int todayYear, int todayMonth, int todayDay);
// The day box to frame when the builder shows year/month: today's day when
// that is today's month and the day exists in it, else 0.
int TodayFrameDay(int shownYear, int shownMonth, int todayYear, int todayMonth, int todayDay);

// ---- Restore rules of the load ----

// Cal1-SearchBarData.qzv: an index outside 1..12 becomes 2; a position below
// 1 becomes 2.
int CheckedItemListIndex(int value);
int CheckedItemListPosition(int value);
// The whole-number value of a text as the data files read it.
int NumberOf(std::string_view text);

// ---- Menu panels ----

// The panels ShowButtons shows (true), hides (false) or leaves (absent).
struct PanelVisibility {
  enum State : signed char { Leave = -1, Hide = 0, Show = 1 };
  State PicEmptyBox1 = Leave, PicMenuBase = Leave, PicMenuDate = Leave, PicMenu4 = Leave, PicMenu5 = Leave,
        PicMenuBar = Leave, PicSearchBar = Leave, CmdExit = Leave, CmdMenu = Leave, PicMenu2 = Leave,
        PicCmboItemCat = Leave;
  bool operator==(const PanelVisibility&) const = default;
};
PanelVisibility ShowButtonsTable(int viewMode, int menuBarMode);
PanelVisibility HideButtonsTable(int viewMode, int menuBarMode, bool dayListOpen);

// ---- Hit tests ----

// The long-term header column under x (25n + 25 < x < 25n + 50, both bounds
// exclusive), 0 for none.
int LongTermColumnAt(float x);
// The year overview's row under y (17m - 15 <= y <= 17m - 1), 0 in the two
// top pixel rows of a row and outside.
int YearRowAt(float y);

// The long-term panel's own tool tip at (x, y) (a plain tool tip, not a tip
// balloon): the row names over the label column, the month's abbreviation
// over the month-number row, set only when the month column changes.
// `remembered` is the column of the last month tool tip (0 none).
struct LongTermTooltip {
  bool changed = false;  // set the tool tip to `text`
  std::string text;
  int column = 0;        // the column to remember from now on
};
LongTermTooltip LongTermPanelTooltip(float x, float y, int remembered, const std::array<std::string, 3>& headings,
                                     const std::array<std::string, 14>& monthAbbreviations);

// Where the pointer is on the text panel for its tip: over the coloured
// influence bars (0 < y < 50, x > 315), in the top strip left of them,
// below the strip (y > 50), or none (y of 0 or less, or exactly 50).
enum class TextPanelTipZone { None, Bars, StripLeft, Below };
TextPanelTipZone TextPanelTipZoneAt(float x, float y);

// The tip of the vertical day list by the pointer's x: area 35 (no tip)
// below 40, nothing at exactly 40, "CalVertInfluences" (31) up to 280,
// "CalVertStrength" (30) from 280.
struct DayListTip {
  int area = 0;  // 0: nothing changes
  std::string_view name;
};
DayListTip DayListTipAt(float x);
// The day of the vertical day list under y: the day whose block (from
// VertListDay[d] to the next block) holds y, the last day from its block
// on; 0 above the first block (a click there opens nothing).
int DayListDayAt(const std::array<int, 33>& VertListDay, int days, float y);
// The window-control strip shows while the pointer is within the top 23
// pixels of the window.
bool FormControlZone(float y);
// The strip's left edge in each view size: near the right edge of the
// window (the Full size's is wider).
int FormControlLeft(int viewMode);

// ---- Drawn scroll bar ----

// The thumb's top in its track: clamped to 22 .. trackHeight - 44 (between
// the two arrows).
int ClampThumbTop(int top, int trackHeight);
// The times (seconds after the press) at which a held scroll arrow steps:
// at once, after 0.2 s, then every 0.12 s, up to `until`.
std::vector<double> AutoRepeatSchedule(double until);

// ---- Overview gradient ----

struct Band {
  int x1 = 0, x2 = 0;  // from x1 to x2 (filled box)
  int r = 0, g = 0, b = 0;
  bool operator==(const Band&) const = default;
};
// The bands of DrawOverviewGradient (scheme 1..5, direction 0 or 1).
std::vector<Band> OverviewGradientBands(int scheme, float x, int length, int direction, int step);

}  // namespace jyx::view1
