#include <gtest/gtest.h>

#include "calendar/engine/passes/PassFixture.h"
#include "calendar/engine/RatingPasses.h"

using namespace jyx;
using passtest::quiet;
using passtest::with;
using passtest::World;

namespace {
CellPaint cell(int fill, int favourable = 0, int challenging = 0) { return CellPaint{fill, favourable, challenging}; }
}  // namespace

TEST(PassCells, DayMonthBarAndGridCells) {
  struct DayCase {
    int F, A;
    CellPaint want;
  };
  for (const DayCase& c : std::vector<DayCase>{
           {4, 5, cell(4, 2, 6)},  // halves of classes 2 and 6
           {0, 0, cell(4)},        // neutral without scores: no halves
           {2, 3, cell(4, 3, 5)},
           {2, 1, cell(4, 3, 5)},
           {5, 5, cell(4, 2, 6)},
           {2, 2, cell(4, 3, 5)},
           {9, 1, cell(1)},
           {6, 0, cell(2)},
           {0, 7, cell(7)},
           {-1, 0, cell(4)},  // a score below 0 leaves its half neutral
           {6, 6, cell(4, 1, 7)},
       })
    EXPECT_EQ(DayCell(c.F, c.A), c.want) << c.F << " " << c.A;

  struct MonthCase {
    float F, C;
    CellPaint bar, grid;
  };
  for (const MonthCase& c : std::vector<MonthCase>{
           {1.5f, 1.5f, cell(4, 2, 6), cell(4, 3, 5)},
           {1.0f, 1.0f, cell(4, 3, 5), cell(4, 3, 5)},
           {3.5f, 3.5f, cell(4, 1, 7), cell(4, 2, 6)},  // grid: above 3 up to 5 the middle colour
           {3.0f, 3.0f, cell(4, 1, 7), cell(4, 3, 5)},
           {5.5f, 5.5f, cell(4, 1, 7), cell(4, 1, 7)},
           {0, 0, cell(4), cell(4)},
           {0.31f, 0, cell(3), cell(3)},
           {0, 2.01f, cell(7), cell(7)},
       }) {
    EXPECT_EQ(MonthBarCell(c.F, c.C), c.bar) << c.F << " " << c.C;
    EXPECT_EQ(MonthGridCell(c.F, c.C), c.grid) << c.F << " " << c.C;
  }
}

TEST(DayPassCal1, RatesEveryDayOfTheMonth) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  DayPaints paints;
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints));

  const EngineState& s = w.engine;
  EXPECT_EQ(s.DayScores(1, 1, 1), 8);
  EXPECT_EQ(s.DayRatings(1, 1), 1);
  EXPECT_EQ(s.DailyAspects(1, 1, 1, 6), 1);
  EXPECT_EQ(s.DailyAspects(1, 1, 1, 1), 6);  // transiting Jupiter
  EXPECT_EQ(s.DayScores(1, 2, 2), 5);
  EXPECT_EQ(s.DayRatings(1, 2), 6);
  EXPECT_EQ(paints[3], cell(4, 2, 6));
  EXPECT_EQ(paints[4], cell(4));
  EXPECT_EQ(paints[6], cell(4, 3, 5));
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(paints[d].fill, s.DayRatings(1, d)) << d;
  EXPECT_EQ(s.MoonPhases[3], 1);
  EXPECT_EQ(s.MoonPhases[5], 5);
  EXPECT_EQ(s.MoonPhases[4], 0);
  EXPECT_FLOAT_EQ(s.DayLongitudes[1][3], 100.0f);
  EXPECT_FLOAT_EQ(s.DayLongitudes[10][31], 225.0f);
  EXPECT_EQ(s.WorkDay, 32);
  EXPECT_EQ(s.RatingCategory, 1);
  EXPECT_EQ(w.pack.asked, std::vector<std::string>{"M2005-01.EPC"});
}

TEST(DayPassCal1, CodeRowFollowsTheItemsCategoryName) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.app.items.CurrentItemCategory = "";  // no row of that name: row 10, natal Pluto only
  DayPaints paints;
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints));
  EXPECT_EQ(w.engine.DayScores(1, 1, 1), 0);
  EXPECT_EQ(paints[1], cell(4));
}

TEST(DayPassCal1, TransitingMoonCountsOnlyWhenSwitchedOn) {
  World w;
  // The Moon on the natal Sun, 20 degrees from the transiting Sun (new moon).
  w.pack.putMonth(2005, 1, {{1, with(quiet(), {{2, 10}, {1, 30}})}});
  DayPaints paints;
  RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints);
  EXPECT_EQ(w.engine.DayScores(1, 1, 1), 0);
  EXPECT_EQ(w.engine.MoonPhases[1], 1);
  w.app.prefs.MoonAspectsOn = 1;
  RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints);
  EXPECT_EQ(w.engine.DayScores(1, 1, 1), 5);
  EXPECT_EQ(w.engine.DailyAspects(1, 1, 1, 1), 2);
  EXPECT_EQ(w.engine.MoonPhases[1], 1);
}

TEST(DayPassCal1, ShortMonthLeavesTheLaterDaysAlone) {
  World w;
  w.pack.putMonth(2005, 2, {{28, with(quiet(), {{6, 10}})}});
  for (int d = 29; d <= 31; ++d) {
    w.engine.DayRatings(1, d) = 7;
    w.engine.DayScores(1, d, 2) = 9;
    w.engine.DailyAspects(1, d, 1, 6) = 2;
  }
  DayPaints paints;
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 2, 28, 1}, paints));
  EXPECT_EQ(w.engine.DayRatings(1, 28), 1);
  for (int d = 29; d <= 31; ++d) {
    EXPECT_EQ(paints[d].fill, 0);
    EXPECT_EQ(w.engine.DayRatings(1, d), 7);
    EXPECT_EQ(w.engine.DayScores(1, d, 2), 9);
    EXPECT_EQ(w.engine.DailyAspects(1, d, 1, 6), 2);
  }
  EXPECT_EQ(w.engine.WorkDay, 29);
}

TEST(DayPassCal1, MonthWithoutEphemerisRatesNothingOld) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  DayPaints paints;
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints));
  ASSERT_EQ(w.engine.DayRatings(1, 1), 1);

  // Outside the range: the loader keeps January's records; they are not rated.
  EXPECT_FALSE(RateDayBoxesCal1(w.engine, w.inputs(), {2012, 1, 31, 1}, paints));
  for (int d = 1; d <= 31; ++d) {
    EXPECT_EQ(paints[d].fill, 0) << d;
    EXPECT_EQ(w.engine.DayRatings(1, d), 0) << d;
    EXPECT_EQ(w.engine.DayScores(1, d, 1), 0) << d;
    EXPECT_EQ(w.engine.DailyAspects(1, d, 1, 6), 0) << d;
    EXPECT_EQ(w.engine.MoonPhases[d], 0) << d;
  }

  // Inside the range but the pack has no text for it.
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints));
  EXPECT_FALSE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 3, 31, 1}, paints));
  EXPECT_EQ(w.pack.asked.back(), "M2005-03.EPC");
  EXPECT_EQ(w.engine.DayRatings(1, 1), 0);
  EXPECT_EQ(paints[1].fill, 0);
}

TEST(DayGridCal2, RowRatingTwoPlusRuleAndMoonPhases) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.app.prefs.TwoPlusAspectsOnly = 1;
  w.eph.LoadEphMonth(2005, 1);
  w.engine.DayScores(1, 20, 1) = 55;  // an old score: cleared before the row is rated
  std::vector<int> progress;
  DayPaints paints;
  ASSERT_TRUE(RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 1, 31, 1}, paints,
                                    [&](int d) { progress.push_back(d); }));
  EXPECT_EQ(progress.size(), 31u);
  EXPECT_EQ(progress.back(), 31);
  const EngineState& s = w.engine;
  // Day 1 has one aspect (class 1): painted neutral, scores 0, class kept.
  EXPECT_EQ(paints[1], cell(4));
  EXPECT_EQ(s.DayRatings(1, 1), 1);
  EXPECT_EQ(s.DayScores(1, 1, 1), 0);
  EXPECT_EQ(s.DayScores(1, 1, 2), 0);
  // Day 3 has two: shown as rated.
  EXPECT_EQ(paints[3], cell(4, 2, 6));
  EXPECT_EQ(s.DayScores(1, 3, 1), 4);
  EXPECT_EQ(s.DayScores(1, 20, 1), 0);
  EXPECT_EQ(s.MoonPhases[3], 1);
  EXPECT_EQ(s.WorkDay, 32);

  // Without the rule day 1 shows its class.
  w.app.prefs.TwoPlusAspectsOnly = 0;
  RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 1, 31, 1}, paints);
  EXPECT_EQ(paints[1], cell(1));

  // Only the row of category 1 finds the moon phases.
  w.engine.MoonPhases.fill(0);
  w.engine.RatingCategory = 2;
  RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 1, 31, 2}, paints);
  EXPECT_EQ(w.engine.MoonPhases[3], 0);
}

TEST(DayGridCal2, RowsOfAMonthThatDidNotLoadShowNothing) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.eph.LoadEphMonth(2005, 1);
  DayPaints paints;
  ASSERT_TRUE(RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 1, 31, 1}, paints));
  w.eph.LoadEphMonth(2005, 4);  // no text in the pack
  EXPECT_FALSE(RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 4, 30, 1}, paints));
  EXPECT_EQ(paints[1].fill, 0);
  EXPECT_EQ(w.engine.DayRatings(1, 1), 0);
  EXPECT_EQ(w.engine.MoonPhases[3], 0);
}

TEST(YearView, RangeSkipsOnlyTheMonthsOutsideIt) {
  const EphemerisRange range{2000, 3, 2011, 7};
  struct Case {
    int year, month;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{{2000, 1, false},
                                         {2000, 2, false},
                                         {2000, 3, true},  // the first year starts in March
                                         {2000, 12, true},
                                         {2005, 1, true},
                                         {2011, 7, true},
                                         {2011, 8, false},
                                         {1999, 6, false},
                                         {2012, 1, false}})
    EXPECT_EQ(YearViewMonthShown(range, c.year, c.month), c.shown) << c.year << "-" << c.month;
}

TEST(AgendaStrip, ClassesFromTheDayPassAndTheTwoPlusRule) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  DayPaints rated, paints;
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, rated));
  w.engine.MoonPhases.fill(0);

  RateAgendaDays(w.engine, 1, 31, 0, paints);
  EXPECT_EQ(paints, rated);
  EXPECT_EQ(w.engine.MoonPhases[3], 1);  // found again from the day positions
  EXPECT_EQ(w.engine.MoonPhases[5], 5);
  EXPECT_EQ(w.engine.WorkDay, 31);

  // The rule: day 1 (one aspect, class 1) neutral and its scores 0, the
  // class kept, also when the strip is shown again.
  for (int showing = 1; showing <= 2; ++showing) {
    RateAgendaDays(w.engine, 1, 31, 1, paints);
    EXPECT_EQ(paints[1], cell(4));
    EXPECT_EQ(w.engine.DayRatings(1, 1), 1);
    EXPECT_EQ(w.engine.DayScores(1, 1, 1), 0);
    EXPECT_EQ(paints[3], cell(4, 2, 6));
  }
}

TEST(AgendaStrip, DaysOfAMonthNotRatedShowNothing) {
  World w;
  DayPaints paints;
  w.engine.MoonPhases.fill(5);
  RateAgendaDays(w.engine, 1, 30, 0, paints);
  for (int d = 1; d <= 30; ++d) {
    EXPECT_EQ(paints[d].fill, 0);
    EXPECT_EQ(w.engine.MoonPhases[d], 0);
  }
}

namespace {
// Saturn on the natal Sun (C 3, class 7); Neptune on it (F 3, class 1);
// Saturn square with orb 1.5 and Neptune conjunct with orb 1.5 (F = C = 1.5).
std::map<int, passtest::Positions> yearMonths() {
  return {{1, with(quiet(), {{7, 10}})},
          {2, with(quiet(), {{9, 10}})},
          {3, with(quiet(), {{7, 101.5f}, {9, 11.5f}})}};
}
}  // namespace

TEST(LongTermCal1, TransitBarsOfTheYear) {
  World w;
  w.pack.putYear(2011, yearMonths());  // the last year of the range: all twelve months
  ASSERT_TRUE(RateLTTMonthsCal1(w.engine, w.inputs(), 2011, 1));
  const EngineState& s = w.engine;
  EXPECT_FLOAT_EQ(s.LTTScores(1, 1, 2), 3.0f);
  EXPECT_EQ(s.LTTRatings(1, 1), 7);
  EXPECT_EQ(s.LTTRatings(1, 2), 1);
  EXPECT_FLOAT_EQ(s.LTTScores(1, 3, 1), 1.5f);
  EXPECT_FLOAT_EQ(s.LTTScores(1, 3, 2), 1.5f);
  EXPECT_EQ(StoredMonthBar(s.LTTScores, s.LTTRatings, 1, 3), cell(4, 2, 6));
  EXPECT_EQ(StoredMonthBar(s.LTTScores, s.LTTRatings, 1, 12), cell(4));
  EXPECT_FLOAT_EQ(s.LTTLongitudes[7][3], 101.5f);
  EXPECT_EQ(s.WorkMonth, 13);

  // A year the pack cannot give: nothing rated, nothing old shown.
  EXPECT_FALSE(RateLTTMonthsCal1(w.engine, w.inputs(), 2010, 1));
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(StoredMonthBar(s.LTTScores, s.LTTRatings, 1, m), cell(0)) << m;
}

TEST(LongTermCal1, ProgressionBarsFromTheMonthPositions) {
  World w;
  w.pack.putYear(2005);
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) w.engine.MonthLongitudes[p][m] = 40 + p;  // nothing on the natal Sun
  w.engine.MonthLongitudes[1][2] = 370.0f;  // searched as 10: the progressed Sun on the natal Sun
  RateLTPMonthsCal1(w.engine, w.inputs(), 2005, 1);
  const EngineState& s = w.engine;
  EXPECT_FLOAT_EQ(s.ProgressedLongitudes[1][2], 10.0f);
  EXPECT_FLOAT_EQ(s.MonthLongitudes[1][2], 370.0f);
  EXPECT_FLOAT_EQ(s.LTPScores(1, 2, 1), 3.0f);
  EXPECT_EQ(s.LTPRatings(1, 2), 1);
  EXPECT_EQ(s.LTPRatings(1, 1), 4);
  EXPECT_EQ(s.WorkMonth, 13);
}

TEST(LongTermCal2, GridRowsOfTheYear) {
  World w;
  w.pack.putYear(2005, yearMonths());
  w.eph.LoadEphYear(2005);
  w.engine.LTTScores(1, 5, 1) = 9;  // cleared before month 5 is rated
  MonthPaints paints;
  ASSERT_TRUE(RateMultiViewLTTCal2(w.engine, w.inputs(), 1, paints));
  EXPECT_EQ(paints[1], cell(7));
  EXPECT_EQ(paints[2], cell(1));
  EXPECT_EQ(paints[3], cell(4, 3, 5));  // the grid's thresholds
  EXPECT_EQ(paints[5], cell(4));
  EXPECT_EQ(w.engine.LTTRatings(1, 3), 4);
  EXPECT_EQ(w.engine.WorkMonth, 13);

  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) w.engine.MonthLongitudes[p][m] = 40 + p;
  w.engine.MonthLongitudes[1][4] = 370.0f;
  RateMultiViewLTPCal2(w.engine, w.inputs(), 1, paints);
  EXPECT_EQ(paints[4], cell(1));
  EXPECT_FLOAT_EQ(w.engine.ProgressedLongitudes[1][4], 10.0f);
  EXPECT_FLOAT_EQ(w.engine.MonthLongitudes[1][4], 370.0f);

  w.eph.LoadEphYear(2006);  // no text in the pack
  EXPECT_FALSE(RateMultiViewLTTCal2(w.engine, w.inputs(), 1, paints));
  EXPECT_EQ(paints[1].fill, 0);
  EXPECT_EQ(w.engine.LTTRatings(1, 1), 0);
}

TEST(LongTermCal2, PanelOfTheDisplayedMonth) {
  World w;
  w.pack.putYear(2005, yearMonths());
  ASSERT_TRUE(RateLTTMonthsCal2(w.engine, w.inputs(), 2005, 3));
  EXPECT_EQ(StoredMonthBar(w.engine.LTTScores, w.engine.LTTRatings, 1, 3), cell(4, 2, 6));
  for (int c = 1; c <= 10; ++c) EXPECT_NE(w.engine.LTTRatings(c, 3), 0) << c;
  EXPECT_EQ(w.engine.WorkMonth, 3);

  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) w.engine.MonthLongitudes[p][m] = 40 + p;
  w.engine.MonthLongitudes[1][3] = 361.5f;  // 1.5 in both tables for that month only
  w.engine.MonthLongitudes[1][4] = 362.0f;
  RateLTPMonthsCal2(w.engine, w.inputs(), 3);
  EXPECT_FLOAT_EQ(w.engine.MonthLongitudes[1][3], 1.5f);
  EXPECT_FLOAT_EQ(w.engine.ProgressedLongitudes[1][3], 1.5f);
  EXPECT_FLOAT_EQ(w.engine.MonthLongitudes[1][5], 41.0f);
  // Progressed Sun 8.5 degrees from the natal Sun: no aspect.
  EXPECT_FLOAT_EQ(w.engine.LTPScores(1, 3, 1), 0.0f);
  EXPECT_EQ(w.engine.LTPRatings(1, 3), 4);

  EXPECT_FALSE(RateLTTMonthsCal2(w.engine, w.inputs(), 2012, 3));  // outside the range
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(w.engine.LTTRatings(c, 3), 0) << c;
}

TEST(DayPassCal1, NoCategoryOrTooManyDaysStayInsideTheTables) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  DayPaints paints;
  EXPECT_FALSE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 0}, paints));  // no item chosen yet
  EXPECT_EQ(paints[1].fill, 0);
  EXPECT_TRUE(w.pack.asked.empty());
  ASSERT_TRUE(RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 45, 1}, paints));
  EXPECT_EQ(w.engine.WorkDay, 32);
  EXPECT_EQ(paints[31].fill, 4);
}

// A displayed month read from a damaged PlanData.qzv is no row of the
// tables: the panel passes rate and store nothing for it.
TEST(LongTermCal2, AMonthOutsideTheYearIsRefusedWithoutTouchingTheTables) {
  for (const int month : {0, -1, 13, 14, 32, 99, -300000000, 2147483647}) {
    SCOPED_TRACE(month);
    World w;
    w.pack.putYear(2005, yearMonths());
    w.engine.LTTRatings(10, 12) = 5;
    w.engine.LTPRatings(10, 12) = 6;
    EXPECT_FALSE(RateLTTMonthsCal2(w.engine, w.inputs(), 2005, month));
    RateLTPMonthsCal2(w.engine, w.inputs(), month);
    EXPECT_EQ(w.engine.LTTRatings(10, 12), 5);
    EXPECT_EQ(w.engine.LTPRatings(10, 12), 6);
    EXPECT_EQ(StoredMonthBar(w.engine.LTTScores, w.engine.LTTRatings, 1, month), CellPaint{});
  }
}

// A chart that could not be computed rates no day and no month: its cells
// show unrated, as a month without data does, while the moon phases, which
// need no chart, stay.
TEST(DayPassCal1, AChartThatCouldNotBeComputedRatesNothing) {
  World w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.engine.NatalUsable = 0;
  DayPaints paints;
  RateDayBoxesCal1(w.engine, w.inputs(), {2005, 1, 31, 1}, paints);
  for (int d = 1; d <= 31; ++d) {
    EXPECT_EQ(paints[d], cell(0)) << d;
    EXPECT_EQ(w.engine.DayRatings(1, d), 0) << d;
  }
  EXPECT_EQ(w.engine.MoonPhases[3], 1);
  w.eph.LoadEphMonth(2005, 1);
  RateMultiViewDaysCal2(w.engine, w.inputs(), {2005, 1, 31, 2}, paints);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(paints[d], cell(0)) << d;
  RateAgendaDays(w.engine, 1, 31, 0, paints);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(paints[d], cell(0)) << d;
}
