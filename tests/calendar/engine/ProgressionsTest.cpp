#include <gtest/gtest.h>

#include <cmath>

#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/Progressions.h"
#include "tests/calendar/engine/EngineTestSupport.h"

using namespace jyx;

namespace {

BirthFields person(int y, int m, int d, const char* hour, const char* min, const char* ampm, const char* dst) {
  return enginetest::MakePerson(std::to_string(y), std::to_string(m), std::to_string(d), hour, min, ampm, dst, "0");
}

PositionArray chartAt(int y, int m, int d, float time, const char* ampm) {
  ChartInputs in;
  in.ChartYear = (float)y, in.ChartMonth = (float)m, in.ChartDay = (float)d;
  in.ChartTime = time, in.ChartAmPm = ampm, in.ChartZone = 0;
  PositionArray r{};
  std::string markers;
  ComputeChartPositions(enginetest::CommittedTable(), in, r, markers);
  return r;
}

}  // namespace

TEST(ComputeProgressedPositions, ProgressedDateIsBirthPlusAgeInDays) {
  struct Case {
    int y, m, d, displayed;
    int py, pm, pd;
  } cases[] = {
      {1970, 1, 20, 1981, 1970, 1, 31},   // 11 years: the 31st of the birth month
      {1970, 1, 20, 1982, 1970, 2, 1},    // 12 years: the 1st of the next month
      {1950, 12, 20, 1980, 1951, 1, 19},  // across the year end: January of the next year
      {1952, 2, 20, 1962, 1952, 3, 1},    // across a leap day
      {1990, 6, 10, 1980, 1990, 6, 20},   // a displayed year before the birth counts the same
      {1900, 1, 15, 2050, 1900, 6, 14},   // 150 years: beyond the birth month and three after it
  };
  for (const Case& c : cases) {
    EngineState s = enginetest::MakeEngine();
    BirthFields p = person(c.y, c.m, c.d, "9", "30", "AM", "0 Hr");
    ComputeProgressedPositions(s, p, c.displayed);
    EXPECT_EQ(s.ProgressedYear, c.py) << c.y << "-" << c.m << "-" << c.d << " in " << c.displayed;
    EXPECT_EQ(s.ProgressedMonth, c.pm);
    EXPECT_EQ(s.ProgressedDay, c.pd);
    // Row 1 is the chart of the progressed day at the birth time, row 2 the
    // day after.
    PositionArray first = chartAt(c.py, c.pm, c.pd, 9.30f, "AM");
    EXPECT_EQ(s.LTPWork[1][Sun], first[Sun]);
    EXPECT_NEAR(std::remainder(s.LTPWork[2][Sun] - s.LTPWork[1][Sun], 360.0), 1.0, 0.05);
  }
}

TEST(ComputeProgressedPositions, MidnightDaylightSavingMovesBothChartsBackADay) {
  // Born 12:15 AM with one hour of daylight saving: 11:15 PM of the day
  // before, for the progressed day and for the day after alike.
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person(1980, 7, 10, "12", "15", "AM", "1 Hr");
  ComputeProgressedPositions(s, p, 2000);  // progressed 30 July 1980
  EXPECT_EQ(s.ProgressedDay, 30);
  PositionArray before = chartAt(1980, 7, 29, 11.15f, "PM");
  PositionArray after = chartAt(1980, 7, 30, 11.15f, "PM");
  for (int planet = 1; planet <= 10; ++planet) {
    EXPECT_EQ(s.LTPWork[1][planet], before[planet]) << planet;
    EXPECT_EQ(s.LTPWork[2][planet], after[planet]) << planet;
  }
  EXPECT_GT(s.ProgressionStep[Sun], 0.07f);
  EXPECT_EQ(s.Chart.ChartAmPm, "PM");

  // 12:15 PM with one hour: 11:15 AM on the same days.
  BirthFields noon = person(1980, 7, 10, "12", "15", "PM", "1 Hr");
  ComputeProgressedPositions(s, noon, 2000);
  EXPECT_EQ(s.LTPWork[1][Moon], chartAt(1980, 7, 30, 11.15f, "AM")[Moon]);
  EXPECT_EQ(s.LTPWork[2][Moon], chartAt(1980, 7, 31, 11.15f, "AM")[Moon]);
}

TEST(ComputeProgressedPositions, WithoutBirthDataNoonAtZone5) {
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person(1980, 7, 10, "3", "", "AM", "2 Hr");
  p.Country = ">Unknown";
  s.BirthDataKnown = 0;
  ComputeProgressedPositions(s, p, 1990);
  EXPECT_EQ(p.Min, "00");
  EXPECT_FLOAT_EQ(s.Chart.ChartTime, 12.0f);
  EXPECT_EQ(s.Chart.ChartAmPm, "PM");
  EXPECT_EQ(s.Chart.ChartZone, 5.0f);
  EXPECT_EQ(s.Chart.ChartLatitude, 40.0f);
  EXPECT_EQ(s.Chart.ChartLongitude, 75.0f);
}

TEST(SpreadProgressedMotion, MonthlyStepsForwardBackwardAndThroughZero) {
  struct Case {
    int planet;
    float D, N;
    bool marked;
    int retrograde;
    float step, month12;
  } cases[] = {
      {Jupiter, 355.0f, 1.0f, false, 0, 0.5f, 360.5f},        // forwards through 0
      {Sun, 359.9f, 0.9f, false, 0, 1.0f / 12, 360.81667f},   // the Sun through 0
      {Mercury, 100.0f, 99.4f, true, 1, 0.05f, 99.45f},       // retrograde
      {Mercury, 0.5f, 359.8f, true, 1, 0.7f / 12, -0.14167f}, // retrograde back through 0
      {Venus, 20.0f, 21.2f, false, 0, 0.1f, 21.1f},
      {Pluto, 200.0f, 200.0f, false, 0, 0.0f, 200.0f},        // standing still
  };
  for (const Case& c : cases) {
    EngineState s;
    s.ProgressionStep[c.planet] = 9;  // left from an earlier person
    s.LTPWork[1][c.planet] = c.D;
    s.LTPWork[2][c.planet] = c.N;
    s.ChartMarkers = "R         ";
    if (c.marked) s.ChartMarkers[c.planet - 1] = 'R';
    SpreadProgressedMotion(s);
    EXPECT_EQ(s.ProgressedRetrograde[c.planet], c.retrograde) << c.planet << " " << c.D;
    EXPECT_NEAR(s.ProgressionStep[c.planet], c.step, 1e-4) << c.planet << " " << c.D;
    EXPECT_EQ(s.MonthLongitudes[c.planet][1], c.D);
    EXPECT_NEAR(s.MonthLongitudes[c.planet][12], c.month12, 1e-3) << c.planet << " " << c.D;
  }
}

TEST(ComputeProgressedPositions, RetrogradeMercuryCrossingZeroMovesBackwards) {
  // Mercury runs back from 0.55 to 359.65 degrees between noon of 21 and
  // noon of 22 March 1966.
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person(1966, 3, 21, "12", "00", "PM", "0 Hr");
  ComputeProgressedPositions(s, p, 1966);
  ASSERT_LT(s.LTPWork[1][Mercury], 20.0f);
  EXPECT_LT(s.LTPWork[2][Mercury], 0.0f);
  EXPECT_EQ(s.ProgressedRetrograde[Mercury], 1);
  EXPECT_LT(s.ProgressionStep[Mercury], 0.1f);
  EXPECT_LT(s.MonthLongitudes[Mercury][12], s.MonthLongitudes[Mercury][1]);
  EXPECT_GT(s.MonthLongitudes[Mercury][12], -1.0f);
}
