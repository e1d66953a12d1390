// The rating side of the calendar passes: each rates a month (day by day) or
// a year (month by month) for a category, fills the engine's aspect grids,
// score and class tables, and says what every cell shows (CellPaint). The
// painters of calendar/paintkit/PassPainters read these results and draw
// them into the boxes the windows hand over; nothing here draws.
//
// A month or year the ephemeris could not give (outside the range, no data
// from the pack) is not rated: its cells show nothing (CellPaint::fill 0),
// and its tables are emptied so that nothing of an older month shows through
// (scores 0, no aspects kept, class 0, no moon phase).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "calendar/engine/AspectScoring.h"
#include "calendar/engine/Ephemeris.h"
#include "calendar/engine/EngineState.h"

namespace jyx {

// What one cell of a pass shows.
struct CellPaint {
  int fill = 0;         // the class 1..7 whose colour fills the cell; 0: not rated, the cell stays empty
  int favourable = 0;   // neutral cell: the class whose colour the upper half takes, 0 none
  int challenging = 0;  // neutral cell: the class whose colour the lower half takes, 0 none
  bool operator==(const CellPaint&) const = default;
};
using DayPaints = std::array<CellPaint, 32>;    // days 1..31
using MonthPaints = std::array<CellPaint, 13>;  // months 1..12

// A day cell: the day class of F - A; a neutral day with scores is split by
// the day split rule.
CellPaint DayCell(int favourable, int challenging);
// A month bar of view 1 or a panel box of view 2: the month class; a neutral
// month split by the month split rule (0 < C <= 1 class 5, up to 2 class 6,
// above 2 class 7; the favourable half alike with 3, 2, 1).
CellPaint MonthBarCell(float favourable, float challenging);
// A month cell of view 2's long-term grid: the month class; a neutral month
// split by the day thresholds applied to the sums (above 0 up to 3 the
// lightest colour, above 3 up to 5 the middle one, above 5 the strongest).
CellPaint MonthGridCell(float favourable, float challenging);

// What the passes read besides the engine state.
struct PassInputs {
  EphemerisLoader* eph = nullptr;
  std::span<const std::string> CategoryCodeRows;   // indexed 1..10
  std::span<const std::string> CategoryNamesCopy;  // indexed 1..10
  std::string CurrentItemCategory;                 // names the code row in view 1
  int MoonAspectsOn = 0;
  int TwoPlusAspectsOnly = 0;
};

// The records the loader holds are those of its last load, and that load
// succeeded.
bool EphRecordsUsable(const EphemerisLoader& eph);

// Month and day being rated.
struct MonthToRate {
  int year = 0;
  int month = 0;
  int days = 0;      // DaysInMonth
  int category = 0;  // the category rated (CurrentCategory in view 1)
};

// Empties the day tables of category c for days 1..days: scores 0, no
// aspects kept, class 0, moon phase 0.
void ForgetDays(EngineState& s, int c, int days);

// The view-1 day rating of one month (day boxes, quad tiles, year rows): the
// code row named by CurrentItemCategory, the month's records, then for every
// day its longitudes, aspects, moon phase and scores; DayRatings(c, d) from
// the day class rule. WorkDay is left at days + 1. False (and the days
// forgotten) when the month has no records.
bool RateMonthDaysCal1(EngineState& s, const PassInputs& in, const MonthToRate& m, DayPaints& out);

// View 1's day pass: RateMonthDaysCal1 for the displayed month.
inline bool RateDayBoxesCal1(EngineState& s, const PassInputs& in, const MonthToRate& m, DayPaints& out) {
  return RateMonthDaysCal1(s, in, m, out);
}

// View 2's month grid, one category row. The month's records were loaded by
// the caller (once for the ten rows); when that load failed nothing is rated.
// Scores of the row's days are cleared first; the moon phases are found only
// for category 1. `afterDay` runs after each day's rating (the progress cell
// and pending window events). Then the classes, and the "2+ Aspects" rule:
// with TwoPlusAspectsOnly 1 a day with fewer than two kept aspects shows the
// neutral colour without halves and its scores become 0, while DayRatings
// keeps its class. WorkDay is left at days + 1.
bool RateMultiViewDaysCal2(EngineState& s, const PassInputs& in, const MonthToRate& m, DayPaints& out,
                           const std::function<void(int day)>& afterDay = {});

// The year view's range rule: whether row `month` of `year` is rated and
// drawn. A month outside the range is skipped, the months inside it are
// drawn, also in a first year that begins after January.
bool YearViewMonthShown(const EphemerisRange& range, int year, int month);

// The agenda strip: re-derives the classes of category c from the scores the
// last day pass left (DayRatings written), applies the "2+ Aspects" rule as
// view 2 does, and finds each day's moon phase from the day positions. A day
// whose class is 0 (its month was not rated) shows nothing and has no moon
// phase. WorkDay is left at days.
void RateAgendaDays(EngineState& s, int c, int days, int twoPlusAspectsOnly, DayPaints& out);

// Empties the month tables of category c for months 1..12.
void ForgetLTTMonths(EngineState& s, int c);

// The long-term passes store each month's class in LTTRatings / LTPRatings
// as they rate it (0 for a month not rated). What a bar of view 1 or a panel
// box of view 2 shows, from those tables: nothing for class 0, else
// MonthBarCell of the month's scores.
CellPaint StoredMonthBar(const ScoreTable<float, 13>& scores, const RatingTable<13>& ratings, int c, int m);

// View 1's long-term transits: the code row, the year's records, then for
// every month Saturn .. Pluto from its record, the search, the scores and the
// class. WorkMonth is left at 13. False (months forgotten) when the year has
// no records.
bool RateLTTMonthsCal1(EngineState& s, const PassInputs& in, int year, int category);
// View 1's long-term progressions: ProgressedLongitudes from MonthLongitudes
// (less 360 above 360), the search against all natal planets, the scores and
// the class. The year's records are loaded as well, though the progressions
// need none.
void RateLTPMonthsCal1(EngineState& s, const PassInputs& in, int year, int category);

// View 2's long-term grid, one category row each. The transit row rates the
// year's records the caller loaded (nothing when that load failed); the
// progression row rates MonthLongitudes (search against all natal planets).
// WorkMonth is left at 13.
bool RateMultiViewLTTCal2(EngineState& s, const PassInputs& in, int category, MonthPaints& out);
void RateMultiViewLTPCal2(EngineState& s, const PassInputs& in, int category, MonthPaints& out);

// View 2's long-term panel of the displayed month, all ten categories.
// Transits: the year's records, then per category the month's search, scores
// and class (the month forgotten for every category when the year has no
// records). WorkMonth is left at `month`.
bool RateLTTMonthsCal2(EngineState& s, const PassInputs& in, int year, int month);
// Progressions: MonthLongitudes must hold the progressed positions of the
// year (ComputeProgressedPositions); values above 360 are brought below it in
// MonthLongitudes itself, copied to ProgressedLongitudes, and every category
// is searched against its own natal planet, scored and classed.
void RateLTPMonthsCal2(EngineState& s, const PassInputs& in, int month);

}  // namespace jyx
