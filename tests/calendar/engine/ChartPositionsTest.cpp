/*
 * Checks the chart calculation, from birth inputs to eleven longitudes and ten motion marks, and
 * the loading of the coefficient table behind it. The helpers at and chart build the inputs and
 * run one chart; several tests then compare two charts of the same moment written in different
 * ways, which checks the time handling without outside figures. Swiss Ephemeris gives the
 * independent reference for marks and accuracy. Indexes 1 to 10 are the planets and 11 is the mean
 * node.
 */
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <string>

#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/NatalCoefficients.h"
#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "tests/calendar/engine/EngineTestSupport.h"
#include "tools/coefficients/ChartAccuracy.h"

using namespace jyx;

namespace {

using enginetest::CommittedTable;
std::string tableBytes() { return enginetest::CommittedTableBytes(); }
const NatalCoefficients& table() { return CommittedTable(); }

// Time is written as hours and minutes, so 11.30 is half past eleven, and `zone` is the number of
// hours added to reach universal time.
ChartInputs at(float y, float m, float d, float time, const char* ampm, float zone) {
  ChartInputs in;
  in.ChartYear = y, in.ChartMonth = m, in.ChartDay = d, in.ChartTime = time, in.ChartAmPm = ampm, in.ChartZone = zone;
  in.ChartLatitude = 45.3f, in.ChartLongitude = 75.3f;
  return in;
}

PositionArray chart(const ChartInputs& in, std::string* markers = nullptr) {
  PositionArray r{};
  std::string m;
  // A function that returns a value cannot use the fatal ASSERT form, so a failed chart is
  // reported and the test goes on.
  EXPECT_TRUE(ComputeChartPositions(table(), in, r, m));
  if (markers) *markers = m;
  return r;
}

void expectSameChart(const PositionArray& a, const PositionArray& b, const std::string& what) {
  for (int p = 1; p <= 11; ++p) EXPECT_NEAR(a[p], b[p], 0.011) << what << " planet " << p;
}

}  // namespace

TEST(NatalCoefficients, TheCommittedTableLoadsAs393Numbers) {
  const std::string bytes = tableBytes();
  platform::LineReader reader{bytes};
  std::vector<std::string> lines = reader.readAllLines();
  ASSERT_EQ(lines.size(), 393u);
  NatalCoefficients t;
  ASSERT_EQ(LoadNatalDataLines(bytes, t), CoefficientLoad::Ok);
  EXPECT_TRUE(t.loaded);
  for (int i = 1; i <= kNatalLineCount; ++i)
    EXPECT_EQ(t.value[i], platform::Val(XorText(kScrambleKey, lines[i - 1]))) << "line " << i;
  // The Earth's semi-major axis is line 7, Pluto's the seventh of its lines.
  EXPECT_NEAR(t.value[7], 1.0, 0.001);
  EXPECT_NEAR(t.value[BodyFirstLine(8) + 6], 39.5, 0.5);
  EXPECT_EQ(BodyFirstLine(8) + BodyLineCount(8) - 1, 393);
}

TEST(NatalCoefficients, AMissingShortOrUnusableTableIsRefusedAndTheOldOneKept) {
  NatalCoefficients t = table();
  EXPECT_EQ(LoadNatalDataLines("", t), CoefficientLoad::Missing);
  std::string bytes = tableBytes();
  // The search starts before the final line break and so finds the one before it; cutting after
  // that break drops just the last line.
  std::string shorter = bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2);  // 392 lines
  EXPECT_EQ(LoadNatalDataLines(shorter, t), CoefficientLoad::Short);

  // Mercury's semi-major axis set to 0 would divide by zero.
  platform::LineReader reader{bytes};
  std::vector<std::string> lines = reader.readAllLines();
  // The seventh number of Mercury, which is body 1 here though planet 3 in a chart; the -1 turns a
  // table line into a vector index.
  lines[BodyFirstLine(1) + 6 - 1] = XorText(kScrambleKey, "0");
  std::string broken;
  for (auto& l : lines) broken += l + "\r\n";
  EXPECT_EQ(LoadNatalDataLines(broken, t), CoefficientLoad::Unusable);
  EXPECT_TRUE(t.loaded);
  EXPECT_EQ(t.value, table().value);

  // Without a table the chart still gives the Moon and the node.
  NatalCoefficients none;
  PositionArray r{};
  // Filled with -1 so that a 0 found afterwards was written by the call and is not left from the
  // start.
  r.fill(-1);
  std::string markers;
  EXPECT_FALSE(ComputeChartPositions(none, at(2000, 1, 1, 12, "PM", 0), r, markers));
  EXPECT_EQ(r[Sun], 0);
  EXPECT_EQ(r[Pluto], 0);
  EXPECT_EQ(markers, "R         ");
  // The Moon's result must not depend on the table, so both charts agree exactly.
  EXPECT_EQ(r[Moon], chart(at(2000, 1, 1, 12, "PM", 0))[Moon]);
  EXPECT_GT(r[11], 0);
}

TEST(ChartPositions, AngleHelpers) {
  EXPECT_FLOAT_EQ(DegMinToDec(7.30f), 7.5f);
  EXPECT_FLOAT_EQ(DegMinToDec(-45.30f), -45.5f);
  EXPECT_FLOAT_EQ(Mod360(-30.0f), 330.0f);
  EXPECT_FLOAT_EQ(Mod360(725.0f), 5.0f);
  EXPECT_FLOAT_EQ(Round2(12.345f), 12.35f);
  EXPECT_FLOAT_EQ(Round2(359.996f), 360.0f);
  // An exact check: this value is one float step above the float nearest to pi, so a library
  // constant put in its place fails here.
  EXPECT_EQ(kChartPi, 3.14159298f);
  EXPECT_NEAR(SinDeg(30), 0.5, 1e-6);
  EXPECT_NEAR(SinDeg2(90), 1.0, 1e-6);
}

TEST(ChartPositions, TimeMeasureCountsFromJulianDay2415020) {
  EXPECT_FLOAT_EQ(ChartCenturies(1900, 1, 1, 0), 0.5f / 36525);
  EXPECT_FLOAT_EQ(ChartCenturies(1899, 12, 31, 12), 0.0f);
  EXPECT_FLOAT_EQ(ChartCenturies(2000, 1, 1, 12), 36525.0f / 36525);
  // This is 31 + 29 days after the start of 1 January, so 29 February 2000 is counted.
  EXPECT_FLOAT_EQ(ChartCenturies(2000, 3, 1, 0), (2451604.5f - 2415020) / 36525);
}

TEST(ChartPositions, UniversalTimeMovesTheDateAcrossMonthYearAndLeapDay) {
  struct Case {
    ChartInputs local, universal;
    const char* what;
  } cases[] = {
      // Zone +2: 11.30 PM local is 1.30 AM of the next day.
      {at(2001, 1, 31, 11.30f, "PM", 2), at(2001, 2, 1, 1.30f, "AM", 0), "31 January to 1 February"},
      {at(1999, 12, 31, 11.30f, "PM", 2), at(2000, 1, 1, 1.30f, "AM", 0), "31 December 1999 to 1 January 2000"},
      {at(2000, 2, 28, 11.30f, "PM", 2), at(2000, 2, 29, 1.30f, "AM", 0), "28 to 29 February 2000"},
      // Zone -2: 0.30 AM local is 10.30 PM of the day before.
      {at(2000, 3, 1, 0.30f, "AM", -2), at(2000, 2, 29, 10.30f, "PM", 0), "1 March to 29 February 2000"},
      {at(2001, 3, 1, 0.30f, "AM", -2), at(2001, 2, 28, 10.30f, "PM", 0), "1 March to 28 February 2001"},
      {at(1900, 1, 1, 0.30f, "AM", -2), at(1899, 12, 31, 10.30f, "PM", 0), "1 January 1900 to 31 December 1899"},
  };
  // In the first case 11.30 PM is 23.5, and 2 more hours make 25.5, so the day moves on and 1.5 is
  // left.
  for (const Case& c : cases) expectSameChart(chart(c.local), chart(c.universal), c.what);

  // 31 December 1899 lies a year before 31 December 1900, not on it.
  PositionArray late1899 = chart(at(1900, 1, 1, 0.30f, "AM", -2));
  PositionArray late1900 = chart(at(1900, 12, 31, 10.30f, "PM", 0));
  // Jupiter moves about 30 degrees a year, while the Sun returns to nearly the same place, so
  // Jupiter shows a slip of one year and the Sun would not.
  EXPECT_GT(std::fabs(late1899[Jupiter] - late1900[Jupiter]), 20.0f);
  EXPECT_NEAR(late1899[Sun], 280.09, 0.03);
}

TEST(ChartPositions, TwelveOClockAndTheHourAfterMidnight) {
  // 12.30 PM is half past noon; the hour after midnight comes as 0.mm AM.
  expectSameChart(chart(at(2010, 6, 15, 12.30f, "PM", 0)), chart(at(2010, 6, 15, 0.30f, "PM", 0)), "noon hour");
  PositionArray night = chart(at(2010, 6, 15, 0.30f, "AM", 0));
  PositionArray noon = chart(at(2010, 6, 15, 12.30f, "PM", 0));
  // remainder brings the difference into -180 to 180, so the Moon may pass 0 degrees between the
  // two charts.
  EXPECT_NEAR(std::remainder(noon[Moon] - night[Moon], 360.0), 6.0, 1.5);  // the Moon moves about half a degree an hour
  // A time of exactly 24 stays on its day.
  expectSameChart(chart(at(2010, 6, 15, 11.00f, "PM", 1)), chart(at(2010, 6, 16, 0.00f, "AM", 0)), "24 h");
}

TEST(ChartPositions, PlaceHasNoEffectButTheZoneMovesTheMoment) {
  ChartInputs a = at(1977, 5, 3, 7.05f, "AM", 5);
  ChartInputs b = a;
  b.ChartLatitude = -33.5f;
  b.ChartLongitude = -151.1f;
  std::string ma, mb;
  PositionArray ra = chart(a, &ma), rb = chart(b, &mb);
  EXPECT_EQ(ra, rb);
  EXPECT_EQ(ma, mb);
  ChartInputs c = a;
  c.ChartZone = 8;
  EXPECT_NE(chart(c)[Moon], ra[Moon]);
  expectSameChart(chart(c), chart(at(1977, 5, 3, 10.05f, "AM", 5)), "zone 8 is three hours later than zone 5");
}

TEST(ChartPositions, KnownPositionsAndRetrogradeMarksAgreeWithSwissEphemeris) {
  // 1 January 2000, 12 h UT.
  PositionArray r = chart(at(2000, 1, 1, 12.00f, "PM", 0));
  EXPECT_NEAR(r[Sun], 280.37, 0.02);
  EXPECT_NEAR(r[Moon], 223.3, 0.3);
  EXPECT_NEAR(r[11], 125.04, 0.03);  // mean node

  // The marks follow the sign of the geocentric motion wherever it is not
  // about to turn.
  const int swePlanet[11] = {0, SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                             SE_NEPTUNE, SE_PLUTO};
  int retrogradeSeen = 0;
  for (int k = 0; k < 60; ++k) {
    // Days stay within 1 to 28, valid in every month, and the years run from 1905 to 2023.
    const int year = 1905 + k * 2, month = 1 + (k * 5) % 12, day = 1 + (k * 7) % 28;
    std::string markers;
    chart(at((float)year, (float)month, (float)day, 6.00f, "AM", 0), &markers);
    ASSERT_EQ(markers.size(), 10u);
    // The Sun's and the Moon's marks are expected to be the same on every sampled date, so the
    // comparison with the motion starts at planet 3.
    EXPECT_EQ(markers[0], 'R');
    EXPECT_EQ(markers[1], ' ');
    for (int p = 3; p <= 10; ++p) {
      double x[6];
      char err[256];
      // SEFLG_SPEED makes x[3] the daily motion in longitude, negative when retrograde;
      // SEFLG_MOSEPH needs no ephemeris files.
      swe_calc_ut(swe_julday(year, month, day, 6.0, SE_GREG_CAL), swePlanet[p], SEFLG_MOSEPH | SEFLG_SPEED, x, err);
      if (std::fabs(x[3]) < 0.01) continue;
      EXPECT_EQ(markers[p - 1], x[3] < 0 ? 'R' : ' ') << year << "-" << month << "-" << day << " planet " << p;
      retrogradeSeen += x[3] < 0;
    }
  }
  // Without this the loop could pass after meeting hardly any retrograde planets.
  EXPECT_GT(retrogradeSeen, 50);
}

TEST(ChartPositions, ALongitudeThatRoundsTo360IsReturnedAs0) {
  // Search a day on which the Sun stands just below 360 degrees (about
  // 20 March 2000) for an instant whose longitude rounds up.
  bool seen = false;
  // The Sun covers about 0.0007 degrees a minute, so the last 0.005 degrees before 360, which
  // round up, take about 7 minutes and a step of one minute cannot miss them.
  for (int minutes = 0; minutes < 24 * 60 && !seen; ++minutes) {
    const int h = minutes / 60, m = minutes % 60;
    // 13:05 becomes 1.05 PM and 12:30 becomes 0.30 PM, which the chart reads like 12.30 PM.
    const float time = (float)((h % 12) + m / 100.0);
    PositionArray r = chart(at(2000, 3, 20, time, h < 12 ? "AM" : "PM", 0));
    EXPECT_LT(r[Sun], 360.0f);
    EXPECT_GE(r[Sun], 0.0f);
    seen = r[Sun] == 0.0f;
  }
  EXPECT_TRUE(seen);
}

TEST(ChartPositions, AccuracyAgainstSwissEphemerisStaysWithinLooseBounds) {
  ChartAccuracy a = MeasureChartAccuracy(table(), 600);
  // The Moon is allowed the widest error and the node the smallest; the formatted report is
  // printed when a bound fails.
  EXPECT_LT(a.maxError[Moon], 1.0) << FormatChartAccuracy(a);
  for (int p : {Sun, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto})
    EXPECT_LT(a.maxError[p], 0.2) << FormatChartAccuracy(a);
  EXPECT_LT(a.maxError[11], 0.1) << FormatChartAccuracy(a);
}
