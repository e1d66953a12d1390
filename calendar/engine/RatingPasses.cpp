/*
 * Rates days and months for a category and turns the scores into cell paints. A pass puts the
 * category and the current day or month into the shared EngineState, copies that period's
 * longitudes in, runs the aspect search and then the scoring, and derives a class and its paint
 * from the two scores. The aspect and scoring steps take their place from RatingCategory, WorkDay
 * and WorkMonth, so these must be set first. Periods without usable ephemeris records are cleared,
 * and those without a usable natal chart end with rating 0. The agenda and stored-bar functions
 * work from results that earlier passes left behind.
 */
#include "calendar/engine/RatingPasses.h"

#include <algorithm>

#include "calendar/engine/AspectSearch.h"

namespace jyx {

namespace {
// Only class 4 shows two halves; for the other classes the split is dropped and both halves are 0,
// so a caller can pass the split without looking at the class first.
CellPaint withHalves(int fill, SplitClasses split) {
  return fill == 4 ? CellPaint{fill, split.favourable, split.challenging} : CellPaint{fill, 0, 0};
}
}  // namespace

CellPaint DayCell(int favourable, int challenging) {
  return withHalves(DayClass(favourable, challenging), DaySplitClasses(favourable, challenging));
}

CellPaint MonthBarCell(float favourable, float challenging) {
  return withHalves(MonthClass(favourable, challenging), MonthSplitClasses(favourable, challenging));
}

namespace {
// The grid's half colours, painted one over the other as the thresholds
// overlap: 0 < x < 4 the lightest, 3 < x < 6 the middle, x > 5 the strongest.
int gridHalf(float x, int lightest, int middle, int strongest) {
  // The order of the tests settles the overlaps, the later one winning: 3 gives the lightest, 3.5
  // passes the first two tests and ends as the middle, 5.5 passes the last two and ends as the
  // strongest. Zero or less stays 0, no colour.
  int c = 0;
  if (x > 0 && x < 4) c = lightest;
  if (x > 3 && x < 6) c = middle;
  if (x > 5) c = strongest;
  return c;
}
}  // namespace

// Takes its fill from MonthClass as MonthBarCell does, so both agree on the class, and differs
// only in how the halves are chosen. In class 4, favourable 5.5 with challenging 2 gives halves 1
// and 5: favourable colours run 3, 2, 1 towards the strongest, challenging ones 5, 6, 7.
CellPaint MonthGridCell(float favourable, float challenging) {
  CellPaint p;
  p.fill = MonthClass(favourable, challenging);
  if (p.fill == 4) {
    p.challenging = gridHalf(challenging, 5, 6, 7);
    p.favourable = gridHalf(favourable, 3, 2, 1);
  }
  return p;
}

// Speaks for the loader's flags as they stand, so it has to be asked after the load whose records
// are to be used.
bool EphRecordsUsable(const EphemerisLoader& eph) { return eph.OutOfRange == 0 && eph.dataMissing == 0; }

namespace {

// The Cal1 passes give view2Active 0 and the Cal2 passes 1. RatingCategory is set before the call
// in each pass.
void loadCodes(EngineState& s, const PassInputs& in, int view2Active) {
  LoadCategoryCodes(s, in.CategoryCodeRows, view2Active, in.CategoryNamesCopy, in.CurrentItemCategory);
}

// Day d's ten longitudes from its record, through the shared position array.
void takeDayPositions(EngineState& s, const EphemerisLoader& eph, int d) {
  const std::array<float, 11> pos = eph.ParseEphDay(d);
  for (int p = 1; p <= 10; ++p) {
    // This overwrites the natal longitudes that the chart computation left in NatalResult; the
    // natal chart survives a pass in its copy, NatalPositions.
    s.NatalResult[p] = pos[p];
    s.DayLongitudes[p][d] = pos[p];
  }
}

// Saturn .. Pluto of month record m (columns 54, 62, 70, 78), through the
// shared position array.
void takeSlowPlanets(EngineState& s, const EphemerisLoader& eph, int m) {
  // Elements 1 to 6 of NatalResult are not touched and keep whatever the previous user of the
  // array left there.
  for (int p = 7; p <= 10; ++p) {
    s.NatalResult[p] = ReadEphField(eph.EphRecords[m], p);
    s.LTTLongitudes[p][m] = s.NatalResult[p];
  }
}

void forgetMonth(AspectGrid<13>& grid, ScoreTable<float, 13>& scores, RatingTable<13>& ratings, int c, int m) {
  scores(c, m, 1) = 0;
  scores(c, m, 2) = 0;
  // Clearing field 6 is enough to empty a slot here; the other fields of the slot keep their old
  // values.
  for (int slot = 1; slot <= 3; ++slot) grid(c, m, slot, 6) = 0;
  ratings(c, m) = 0;
}

// Takes off a single turn: 372.5 becomes 12.5, while exactly 360 and values below 0 pass
// unchanged.
float below360(float v) { return v > 360 ? v - 360 : v; }

// A chart that could not be computed rates nothing: its days show unrated,
// as a month without data does (their moon phases, which need no chart,
// stay).
void unrateDaysWithoutChart(EngineState& s, int c, int days, DayPaints& out) {
  // The scores stay in DayScores, so the rating of 0 is what tells a later reader such as
  // RateAgendaDays to leave the day out.
  if (s.NatalUsable != 0) return;
  for (int d = 1; d <= days; ++d) {
    s.DayRatings(c, d) = 0;
    out[d] = {};
  }
}

// The same for the twelve months of a long-term row.
void unrateMonthsWithoutChart(EngineState& s, RatingTable<13>& ratings, int c, MonthPaints* out) {
  if (s.NatalUsable != 0) return;
  for (int m = 1; m <= 12; ++m) {
    ratings(c, m) = 0;
    if (out) (*out)[m] = {};
  }
}

}  // namespace

// Scores, aspects and ratings are cleared for category c alone, but MoonPhases has no category
// index, so clearing it affects the rows of all categories.
void ForgetDays(EngineState& s, int c, int days) {
  for (int d = 1; d <= days; ++d) {
    s.DayScores(c, d, 1) = 0;
    s.DayScores(c, d, 2) = 0;
    for (int slot = 1; slot <= 3; ++slot) s.DailyAspects(c, d, slot, 6) = 0;
    s.DayRatings(c, d) = 0;
    s.MoonPhases[d] = 0;
  }
}

namespace {
// The month as the tables can hold it: days 0..31; false for a category
// outside 1..10, which no table has a row for.
bool usableMonth(const MonthToRate& given, MonthToRate& m) {
  // With the days clamped, the loops stay inside the tables and WorkDay ends at 32 at most; a
  // negative count becomes 0 and rates no day.
  m = given;
  m.days = std::clamp(m.days, 0, 31);
  return m.category >= 1 && m.category <= 10;
}
}  // namespace

// Loads the month's records itself. The result tells whether the month could be rated from them;
// it is also true when the natal chart is unusable and the days come out unrated.
bool RateMonthDaysCal1(EngineState& s, const PassInputs& in, const MonthToRate& given, DayPaints& out) {
  // Cleared before the checks, so a refused month leaves no paint from an earlier call.
  out = {};
  MonthToRate m;
  if (!usableMonth(given, m)) return false;
  const int c = m.category;
  s.RatingCategory = c;
  loadCodes(s, in, 0);
  in.eph->LoadEphMonth(m.year, m.month);
  if (!EphRecordsUsable(*in.eph)) {
    ForgetDays(s, c, m.days);
    s.WorkDay = m.days + 1;
    return false;
  }
  for (int d = 1; d <= m.days; ++d) {
    s.WorkDay = d;
    takeDayPositions(s, *in.eph, d);
    s.RatingCategory = c;
    FindDayAspects(s, in.MoonAspectsOn);
    FindMoonPhase(s);
    ScoreDayAspects(s);
  }
  s.WorkDay = m.days + 1;
  for (int d = 1; d <= m.days; ++d) {
    out[d] = DayCell(s.DayScores(c, d, 1), s.DayScores(c, d, 2));
    s.DayRatings(c, d) = out[d].fill;
  }
  // Has to follow the loop above, which would otherwise write the ratings and paints back.
  unrateDaysWithoutChart(s, c, m.days, out);
  return true;
}

// Unlike RateMonthDaysCal1 this loads no records: the caller must have loaded the month, which
// lets several category rows share one load.
bool RateMultiViewDaysCal2(EngineState& s, const PassInputs& in, const MonthToRate& given, DayPaints& out,
                           const std::function<void(int day)>& afterDay) {
  out = {};
  MonthToRate m;
  if (!usableMonth(given, m)) return false;
  const int c = m.category;
  s.RatingCategory = c;
  if (!EphRecordsUsable(*in.eph)) {
    // The moon row belongs to the row of category 1; the other rows leave it.
    const std::array<int, 33> phases = s.MoonPhases;
    ForgetDays(s, c, m.days);
    if (c != 1) s.MoonPhases = phases;
    s.WorkDay = m.days + 1;
    return false;
  }
  for (int d = 1; d <= m.days; ++d) {
    s.DayScores(c, d, 1) = 0;
    s.DayScores(c, d, 2) = 0;
  }
  loadCodes(s, in, 1);
  for (int d = 1; d <= m.days; ++d) {
    s.WorkDay = d;
    takeDayPositions(s, *in.eph, d);
    FindDayAspects(s, in.MoonAspectsOn);
    // The phases are the same for all rows, so the row of category 1 finds them once.
    if (c == 1) FindMoonPhase(s);
    ScoreDayAspects(s);
    // At this point the day's scores are ready, but its paint is still empty and its rating is the
    // one from before this pass.
    if (afterDay) afterDay(d);
  }
  s.WorkDay = m.days + 1;
  for (int d = 1; d <= m.days; ++d) {
    const CellPaint rated = DayCell(s.DayScores(c, d, 1), s.DayScores(c, d, 2));
    // Stored before the two-aspect rule clears the scores, so the day keeps its real class. With a
    // count of 1 in field 6 of slot 1, a day of class 2 is painted as 4 without halves but stays
    // rated 2.
    s.DayRatings(c, d) = rated.fill;
    if (in.TwoPlusAspectsOnly == 1 && s.DailyAspects(c, d, 1, 6) < 2) {
      s.DayScores(c, d, 1) = 0;
      s.DayScores(c, d, 2) = 0;
      out[d] = CellPaint{4, 0, 0};
    } else {
      out[d] = rated;
    }
  }
  unrateDaysWithoutChart(s, c, m.days, out);
  return true;
}

bool YearViewMonthShown(const EphemerisRange& range, int year, int month) {
  return MonthInRange(range, year, month);
}

// Paints from the stored ratings and scores without reading the ephemeris, so a rating pass for
// the same month and category must have run before.
void RateAgendaDays(EngineState& s, int c, int days, int twoPlusAspectsOnly, DayPaints& out) {
  out = {};
  if (c < 1 || c > 10) return;
  days = std::clamp(days, 0, 31);
  for (int d = 1; d <= days; ++d) {
    if (s.DayRatings(c, d) == 0) continue;  // the month was not rated
    if (twoPlusAspectsOnly == 1 && s.DailyAspects(c, d, 1, 6) < 2) {
      // The day keeps its class; its scores become 0 and it shows the
      // neutral colour without halves. The class is not derived again from
      // scores this rule has already cleared on an earlier showing.
      s.DayScores(c, d, 1) = 0;
      s.DayScores(c, d, 2) = 0;
      out[d] = CellPaint{4, 0, 0};
      continue;
    }
    out[d] = DayCell(s.DayScores(c, d, 1), s.DayScores(c, d, 2));
    s.DayRatings(c, d) = out[d].fill;
  }
  for (int d = 1; d <= days; ++d) {
    s.WorkDay = d;
    // A fill of 0 marks the days skipped above as unrated; their phase is cleared so that none is
    // left over from another month.
    if (out[d].fill == 0) {
      s.MoonPhases[d] = 0;
      continue;
    }
    FindMoonPhase(s);
  }
}

void ForgetLTTMonths(EngineState& s, int c) {
  for (int m = 1; m <= 12; ++m) forgetMonth(s.LTTAspects, s.LTTScores, s.LTTRatings, c, m);
}

CellPaint StoredMonthBar(const ScoreTable<float, 13>& scores, const RatingTable<13>& ratings, int c, int m) {
  // The range checks come first because the table is read in the last test. A rating of 0 gives an
  // empty bar even where scores remain, as after a pass without a natal chart.
  if (c < 1 || c > 10 || m < 1 || m > 12 || ratings(c, m) == 0) return {};
  return MonthBarCell(scores(c, m, 1), scores(c, m, 2));
}

bool RateLTTMonthsCal1(EngineState& s, const PassInputs& in, int year, int category) {
  s.RatingCategory = category;
  loadCodes(s, in, 0);
  in.eph->LoadEphYear(year);
  if (!EphRecordsUsable(*in.eph)) {
    ForgetLTTMonths(s, category);
    s.WorkMonth = 13;
    return false;
  }
  for (int m = 1; m <= 12; ++m) {
    s.WorkMonth = m;
    takeSlowPlanets(s, *in.eph, m);
    FindLTTMonthAspects(s);
    ScoreLTTMonthAspects(s);
    s.LTTRatings(category, m) = MonthClass(s.LTTScores(category, m, 1), s.LTTScores(category, m, 2));
  }
  unrateMonthsWithoutChart(s, s.LTTRatings, category, nullptr);
  s.WorkMonth = 13;
  return true;
}

// The longitudes come from MonthLongitudes, which ComputeProgressedPositions must have filled for
// the year; the ephemeris records do not decide whether the months are rated.
void RateLTPMonthsCal1(EngineState& s, const PassInputs& in, int year, int category) {
  s.RatingCategory = category;
  in.eph->LoadEphYear(year);
  for (int m = 1; m <= 12; ++m) {
    s.WorkMonth = m;
    for (int p = 1; p <= 10; ++p) s.ProgressedLongitudes[p][m] = below360(s.MonthLongitudes[p][m]);
    loadCodes(s, in, 0);
    FindLTPMonthAspectsCal1(s);
    ScoreLTPMonthAspects(s);
    s.LTPRatings(category, m) = MonthClass(s.LTPScores(category, m, 1), s.LTPScores(category, m, 2));
  }
  unrateMonthsWithoutChart(s, s.LTPRatings, category, nullptr);
  s.WorkMonth = 13;
}

bool RateMultiViewLTTCal2(EngineState& s, const PassInputs& in, int category, MonthPaints& out) {
  out = {};
  s.RatingCategory = category;
  // The year's records must already be loaded by the caller, as this pass only tests them.
  if (!EphRecordsUsable(*in.eph)) {
    ForgetLTTMonths(s, category);
    s.WorkMonth = 13;
    return false;
  }
  loadCodes(s, in, 1);
  for (int m = 1; m <= 12; ++m) {
    s.WorkMonth = m;
    s.LTTScores(category, m, 1) = 0;
    s.LTTScores(category, m, 2) = 0;
    takeSlowPlanets(s, *in.eph, m);
    FindLTTMonthAspects(s);
    ScoreLTTMonthAspects(s);
    out[m] = MonthGridCell(s.LTTScores(category, m, 1), s.LTTScores(category, m, 2));
    s.LTTRatings(category, m) = out[m].fill;
  }
  // Passing the paints as well empties the grid cells together with the ratings; the Cal1 passes
  // have no paints and give a null pointer.
  unrateMonthsWithoutChart(s, s.LTTRatings, category, &out);
  s.WorkMonth = 13;
  return true;
}

void RateMultiViewLTPCal2(EngineState& s, const PassInputs& in, int category, MonthPaints& out) {
  out = {};
  s.RatingCategory = category;
  for (int m = 1; m <= 12; ++m) {
    s.WorkMonth = m;
    for (int p = 1; p <= 10; ++p) s.ProgressedLongitudes[p][m] = below360(s.MonthLongitudes[p][m]);
    loadCodes(s, in, 1);
    FindLTPMonthAspectsCal1(s);
    ScoreLTPMonthAspects(s);
    out[m] = MonthGridCell(s.LTPScores(category, m, 1), s.LTPScores(category, m, 2));
    s.LTPRatings(category, m) = out[m].fill;
  }
  unrateMonthsWithoutChart(s, s.LTPRatings, category, &out);
  s.WorkMonth = 13;
}

// Rates one month for all ten categories from a single load of the year; the other months keep
// their ratings.
bool RateLTTMonthsCal2(EngineState& s, const PassInputs& in, int year, int month) {
  // Only a month of the year has a record and a row of the tables.
  if (month < 1 || month > 12) return false;
  in.eph->LoadEphYear(year);
  const bool usable = EphRecordsUsable(*in.eph);
  for (int c = 1; c <= 10; ++c) {
    s.RatingCategory = c;
    s.WorkMonth = month;
    if (!usable) {
      forgetMonth(s.LTTAspects, s.LTTScores, s.LTTRatings, c, month);
      continue;
    }
    loadCodes(s, in, 1);
    takeSlowPlanets(s, *in.eph, month);
    FindLTTMonthAspects(s);
    ScoreLTTMonthAspects(s);
    s.LTTRatings(c, month) = MonthClass(s.LTTScores(c, month, 1), s.LTTScores(c, month, 2));
    // Done for this month alone, since unrateMonthsWithoutChart would also wipe the eleven months
    // not rated here.
    if (s.NatalUsable == 0) s.LTTRatings(c, month) = 0;
  }
  return usable;
}

void RateLTPMonthsCal2(EngineState& s, const PassInputs& in, int month) {
  if (month < 1 || month > 12) return;
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) {
      // The reduced value is written back, so MonthLongitudes itself changes for all twelve
      // months, unlike in the other long-term passes.
      s.MonthLongitudes[p][m] = below360(s.MonthLongitudes[p][m]);
      s.ProgressedLongitudes[p][m] = s.MonthLongitudes[p][m];
    }
  for (int c = 1; c <= 10; ++c) {
    s.RatingCategory = c;
    s.WorkMonth = month;
    FindLTPMonthAspectsCal2(s);
    // Loaded after the aspect search but before the scoring, whereas the other passes load the
    // codes ahead of both.
    loadCodes(s, in, 1);
    ScoreLTPMonthAspects(s);
    s.LTPRatings(c, month) = MonthClass(s.LTPScores(c, month, 1), s.LTPScores(c, month, 2));
    if (s.NatalUsable == 0) s.LTPRatings(c, month) = 0;
  }
}

}  // namespace jyx
