// The decisions of view 2's cell inspector that need no window: which day or
// month lies under the pointer, the date captions, the strength word and
// bars of an aspect, the rule exceptions of each data set, the rating texts
// and bar colours, the heights of the backing frames, the orb text and the
// keyboard cursor's steps and pointer targets. One set of grid constants
// serves the hit tests and the key targets.
#pragma once
#include <array>
#include <string>

namespace jyx::view2 {

// Grid geometry inside Picture1 (the window has no border, so these are
// also client coordinates of the window).
constexpr int kInspectorGridLeft = 20;       // View2GridLeft
constexpr int kDayColumn = 14;               // a day of the month grid
constexpr int kMonthColumn = 19;             // a month of the long-term grid
constexpr int kCategoryRowTop = 112;         // row r lies at 20r + 112
constexpr int kCategoryRowStep = 20;

// The five kinds of cell the detail panel is drawn for.
enum class CellDataSet { Daily, LTTGrid, LTPGrid, LTTBox, LTPBox };

bool IsLongTerm(CellDataSet set);

// Day d for 14d - 15 < x < 14d, 0 when the pointer lies on no day.
int DayUnderPointer(double x, int daysInMonth);
// Month m for 19m - 20 < x < 19m, 0 when on no month.
int MonthUnderPointer(double x);

// "March 5,  2009": the month, the day, a comma and the year with its sign
// position (a blank before a positive year).
std::string DayCaption(const std::string& monthCaption, int day, int year);
// The long-term caption: the year alone.
std::string YearCaption(int year);

// "VERY STRONG" (0 <= orb < 1), "STRONG" (1 <= orb < 2), "WEAK" (orb >= 2),
// nothing for a negative orb.
std::string StrengthWord(double orb);
// Length in pixels of the weight bar of an aspect row: 20 pixels per degree
// of closeness (3 - orb) for the grid cells, 0 when not above 0; 53 x the
// clamped weight for the long-term panel boxes.
double WeightBarLength(CellDataSet set, double orb);
// The clamped weight (3 - orb) / 3 of the data panel and the panel boxes:
// 0.01 when not above 0, 1 when above 1.
double ClampedAspectWeight(double orb);

// A conjunction shown as challenging: for daily cells and progressions a
// conjunction with Mars (5) as moving or natal planet; for long-term
// transits every conjunction whose transiting planet is not Neptune (9).
bool IsRuleException(CellDataSet set, int kind, int moving, int natal);
// Colour index of an aspect row: the kind, or 5 under a rule exception.
int RowColourIndex(int kind, bool ruleException);
// Heading of group 1 as the row's rule test rewrites it.
std::string GroupOneHeading(bool ruleException);

// The rating box and the score bars of one cell.
struct RatingBoxLook {
  bool known = false;           // class 1..7: captions and bars drawn
  std::string line1, line2;     // lblDayColorMeaning1 and 2
  int favourableColour = 0;     // RatingColors index of the favourable bar, 0 none
  int challengingColour = 0;    // of the challenging bar, 0 none
  bool upperHalf = false;       // class 4: upper half tinted favourable
  bool lowerHalf = false;       // class 4: lower half tinted challenging
};
RatingBoxLook RatingBoxFor(CellDataSet set, int rating, double favourable, double challenging);

// The one-line rating text of the data panel's day rows.
std::string DayRowRatingText(int rating, int favourable, int challenging);
// Bar colours (RatingColors indexes, 0 none) of a data-panel row; scores
// capped at 8 by the caller.
struct DayRowBars {
  int favourableColour = 0, challengingColour = 0;
};
DayRowBars DayRowBarColours(int rating, int favourable, int challenging);
// Scores above 8 are drawn as 8 in the data panel.
int DayRowScoreCap(int score);

// Heights of the backing frames by aspect count: PicAVBak1 40 + 40n, PicAVBak2
// 0/54/94/134; -1 for a count outside 0..3 (the height stays).
int BackingHeight1(int count);
int BackingHeight2(int count);

// The orb written as a plain number: "2.5", "0.25", "0" (single precision,
// no trailing zeros, at most seven significant digits).
std::string OrbText(float orb);

// The tooltip of the long-term panel's heading box for the pointer at
// (x, y): the month zone, the "LT" zone, and the "T" and "P" columns. The
// texts are the heading words 0..3 (in that order) with two blanks either
// side; outside every zone the current text stays.
std::string HeadingTipText(double x, double y, const std::string& monthName, const std::string& yearText,
                           const std::array<std::string, 6>& headings, const std::string& current);

// ---- Keyboard cursor ----
constexpr int kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyF1 = 112;

// The cursor day kept inside the displayed month: 0 or less takes 1, past
// the month's end its last day.
int ClampCursorDay(int day, int daysInMonth);

enum class KeyOutcome { Redraw, Moved, LeaveUp, ToProgression, BackToTransit, RowDown, RowUp };

// Month grid: Left/Right over the days, Up/Down over rows 1..10, Up from row
// 1 leaves the grid. Other keys redraw. `day` is clamped to the month first.
KeyOutcome MonthGridKey(int key, int& day, int& row, int daysInMonth);
// Long-term transit grid: months 1..12 (a column of 0 takes 1), Right past
// 12 passes into the progression grid (column 1), Up stops at row 1.
KeyOutcome LongTermGridKey(int key, int& column, int& row);
// Progression grid: months 1..12 (Right stops at 12), rows 1..10; Left
// from month 1 goes back to the transit grid's month 12. A column of 0 (no
// long-term cell shown yet) takes 1.
KeyOutcome ProgressionGridKey(int key, int& column, int& row);
// A day row: Left/Right step the day (clamped), Up/Down leave the row.
KeyOutcome DayRowKey(int key, int& day, int daysInMonth);

// Pointer targets in client pixels of the window.
struct PointerTarget {
  int x = 0, y = 0;
};
PointerTarget MonthCellTarget(int day, int row);
PointerTarget LongTermCellTarget(int month, int row);
PointerTarget ProgressionCellTarget(int month, int row);
PointerTarget FirstProgressionTarget(int row);
// Month 12 of the transit grid, reached by Left from the progression grid.
PointerTarget LastTransitTarget(int row);
// The moon-phase row seen from the grid's row 1: dy 122 with the Astro View
// on, 142 (row 1 itself) with it off.
PointerTarget MoonRowFromGridTarget(int day, bool astroView);
// A day row's cell: day-number dy 80, weekday-letter 102 (100 when coming up
// from the moon-phase row), moon-phase 122, grid row 1 142.
enum class DayRowTarget { Number, Letter, LetterFromMoon, Moon, GridRow1 };
PointerTarget DayRowCellTarget(int day, DayRowTarget row);

}  // namespace jyx::view2
