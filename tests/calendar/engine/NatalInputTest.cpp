/*
 * Checks how birth fields held as text become the inputs of a natal chart, and which births are
 * refused. Most tests build a BirthFields and an engine with the coefficient table, call
 * ComputeNatalPositions, then read what it leaves in the state: the Chart inputs, the positions
 * and marks, NatalUsable and NatalFault. A new EngineState for each case keeps the results of one
 * birth from passing for those of the next. The roll-back functions, the fault query, the aspect
 * search and the moon phase are also called directly, on state the test has set up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/AspectSearch.h"
#include "calendar/engine/NatalInput.h"
#include "tests/calendar/engine/EngineTestSupport.h"

using namespace jyx;

namespace {

// Place and zone come from MakePerson: 45N30, 75W00 and zone 5, in a country that counts as given.
// A test that needs another place overwrites the fields afterwards.
BirthFields person(const char* year, const char* month, const char* day, const char* hour, const char* min,
                   const char* ampm, const char* dst) {
  return enginetest::MakePerson(year, month, day, hour, min, ampm, dst);
}

}  // namespace

// Expected times are hours.minutes on a 12-hour clock, not decimal hours: 7.05 is five past seven.
// 12:10 AM becomes 0.10, while 12:10 PM stays 12.10. Daylight saving is then taken off, which can
// change the half of the day or the date: 12:45 PM less one hour is 11.45 AM, and 12:30 AM less
// one hour is 11.30 PM of the day before.
TEST(ComputeNatalPositions, ClockTimeAndDaylightSavingStep) {
  struct Case {
    BirthFields p;
    float time;
    const char* ampm;
    // The date after the daylight saving step. For 12:30 AM on 1 March it depends on the leap
    // year: 29 February in 2000, 28 February in 2001.
    float y, m, d;
  } cases[] = {
      {person("1977", "5", "3", "7", "05", "AM", "0 Hr"), 7.05f, "AM", 1977, 5, 3},
      {person("1977", "5", "3", "12", "10", "AM", "0 Hr."), 0.10f, "AM", 1977, 5, 3},
      {person("1977", "5", "3", "12", "10", "PM", "0 Hr"), 12.10f, "PM", 1977, 5, 3},
      {person("1977", "5", "3", "1", "30", "AM", "1 Hr"), 0.30f, "AM", 1977, 5, 3},
      {person("1977", "5", "3", "12", "45", "PM", "1 Hr"), 11.45f, "AM", 1977, 5, 3},
      {person("2000", "3", "1", "12", "30", "AM", "1 Hr"), 11.30f, "PM", 2000, 2, 29},
      {person("2001", "3", "1", "12", "30", "AM", "1 Hr"), 11.30f, "PM", 2001, 2, 28},
      {person("2001", "5", "1", "12", "30", "AM", "1 Hr."), 11.30f, "PM", 2001, 4, 30},
      {person("2001", "1", "1", "1", "15", "AM", "2 Hr."), 11.15f, "PM", 2000, 12, 31},
      {person("2001", "1", "1", "1", "15", "PM", "2 Hr."), 11.15f, "AM", 2001, 1, 1},
      {person("2001", "1", "1", "2", "40", "AM", "2 Hr."), 0.40f, "AM", 2001, 1, 1},
      {person("2001", "1", "1", "12", "20", "PM", "2 Hr."), 10.20f, "AM", 2001, 1, 1},
      // 1 January 1900 goes back to 31 December 1899, not 1900.
      {person("1900", "1", "1", "12", "30", "AM", "1 Hr"), 11.30f, "PM", 1899, 12, 31},
  };
  // The reference is not const because ComputeNatalPositions may rewrite the person it is given,
  // as it does with the minutes.
  for (Case& c : cases) {
    EngineState s = enginetest::MakeEngine();
    EXPECT_TRUE(ComputeNatalPositions(s, c.p));
    const std::string what = c.p.Year + "-" + c.p.Monthnumber + "-" + c.p.Day + " " + c.p.Hour + "." + c.p.Min +
                             " " + c.p.AmPm + " " + c.p.DST;
    EXPECT_FLOAT_EQ(s.Chart.ChartTime, c.time) << what;
    EXPECT_EQ(s.Chart.ChartAmPm, c.ampm) << what;
    EXPECT_EQ(s.Chart.ChartYear, c.y) << what;
    EXPECT_EQ(s.Chart.ChartMonth, c.m) << what;
    EXPECT_EQ(s.Chart.ChartDay, c.d) << what;
    // No roll back may stay pending after the call, whether or not the case stepped back a day.
    EXPECT_EQ(s.RollBackPending, 0) << what;
    EXPECT_EQ(s.BirthDataKnown, 1);
  }
}

TEST(ComputeNatalPositions, ResultIsCopiedIntoNatalPositionsAndText) {
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person("1977", "5", "3", "7", "05", "AM", "0 Hr");
  ComputeNatalPositions(s, p);
  PositionArray direct{};
  std::string markers;
  // s.Chart still holds the inputs of the call above, so a second run on them must give the very
  // same floats, and the comparison can be exact.
  ComputeChartPositions(s.Coefficients, s.Chart, direct, markers);
  for (int i = 1; i <= 11; ++i) {
    EXPECT_EQ(s.NatalPositions[i], direct[i]);
    EXPECT_EQ(s.NatalResult[i], direct[i]);
  }
  EXPECT_EQ(s.NatalText, markers);
  // The checks above would also pass if both runs shared an error, so one position is held against
  // a fixed value. The zone is added to the clock time to reach UT: 7:05 + 5 hours = 12:05.
  EXPECT_NEAR(s.NatalPositions[Sun], 42.93, 0.02);  // 3 May 1977, 12:05 UT
}

// Records whose numbers no calendar places: the chart refuses the date (no
// positions, blank marks, false) instead of stepping days of a year no int
// holds; numbers that only look odd still give a chart.
TEST(ComputeNatalPositions, DatesNoCalendarPlacesAreRefused) {
  // The last row sits at the edge of int: 2147483520 is the largest float that still fits in 32
  // bits, and 11:59 PM in zone 5 is 4:59 UT of the next day, which is already the next year.
  struct Case {
    const char* what;
    BirthFields p;
    bool computed;
  } cases[] = {
      {"year 1.5e15", person("1.5e15", "5", "3", "7", "05", "AM", "0 Hr"), false},
      {"22-digit year", person("1234567890123456789012", "5", "3", "7", "05", "AM", "0 Hr"), false},
      {"year 1.5e15 stepped back a day", person("1.5e15", "1", "1", "12", "30", "AM", "1 Hr"), false},
      {"month 1e19", person("1977", "1e19", "3", "7", "05", "AM", "0 Hr"), false},
      {"day -3e9", person("1977", "5", "-3e9", "7", "05", "AM", "0 Hr"), false},
      {"year 1e39 (beyond a single)", person("1e39", "5", "3", "7", "05", "AM", "0 Hr"), false},
      // The series gives no numbers for a time or a year this far out: the
      // chart is refused rather than holding undefined positions.
      {"time 1.5e15", person("1977", "5", "3", "1.5e15", "05", "PM", "0 Hr"), false},
      {"daylight saving 1e99", person("1977", "5", "3", "7", "05", "AM", "1e99"), true},
      {"year 2147483520 stepped forward", person("2147483520", "12", "31", "11", "59", "PM", "0 Hr"), false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EngineState s = enginetest::MakeEngine();
    // A value no refused chart holds, so the zeros expected below prove that a refusal clears old
    // positions instead of leaving them.
    s.NatalPositions.fill(99);
    EXPECT_EQ(ComputeNatalPositions(s, c.p), c.computed);
    if (c.computed) continue;
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(s.NatalPositions[i], 0) << i;
    EXPECT_EQ(s.NatalText, "R" + std::string(9, ' '));
  }
  // The chart itself refuses a far date, whoever sets it.
  const float inf = std::numeric_limits<float>::infinity();
  // Converting a float that int cannot hold is undefined in C++, and NaN makes every ordered
  // comparison false, so a range check has to be written to turn NaN away as well as 3e9 and the
  // infinities.
  for (float year : {3e9f, -3e9f, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
    ChartInputs in;
    in.ChartYear = year, in.ChartMonth = 12, in.ChartDay = 31, in.ChartTime = 11.5f, in.ChartAmPm = "PM";
    in.ChartZone = 5;
    PositionArray result{};
    // Filled first, so that a 0 afterwards shows the refusal wrote to the caller's array.
    result.fill(7);
    std::string markers;
    EXPECT_FALSE(ComputeChartPositions(enginetest::CommittedTable(), in, result, markers)) << year;
    EXPECT_EQ(result[Sun], 0) << year;
  }
}

TEST(ComputeNatalPositions, MinutesAreNormalisedInThePerson) {
  // An empty minute and a single 0 both come back as 00 in the caller's own record, so p is a
  // named variable that is read again after the call. The hour stays 7.0 and not 19.0, since AM or
  // PM is kept apart in ChartAmPm.
  for (const char* min : {"", "0"}) {
    EngineState s = enginetest::MakeEngine();
    BirthFields p = person("1977", "5", "3", "7", min, "PM", "0 Hr");
    ComputeNatalPositions(s, p);
    EXPECT_EQ(p.Min, "00");
    EXPECT_FLOAT_EQ(s.Chart.ChartTime, 7.0f);
  }
}

TEST(ComputeNatalPositions, WithoutBirthDataTheChartIsNoonAtZone5) {
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person("1985", "11", "30", "3", "17", "AM", "2 Hr");
  // This text means that no birth place is given, and the blanks in front of it do not hide that.
  // The time, daylight saving, zone and latitude of this person are all set to values that differ
  // from the defaults, so any one of them leaking into the chart would fail a check below.
  p.Country = "  >Unknown";
  p.TZ = "-10";
  p.Lat = "12S00";
  ComputeNatalPositions(s, p);
  EXPECT_EQ(s.BirthDataKnown, 0);
  // The 2 hours of daylight saving are not taken off the assumed noon, which would otherwise read
  // 10.0 AM.
  EXPECT_FLOAT_EQ(s.Chart.ChartTime, 12.0f);
  EXPECT_EQ(s.Chart.ChartAmPm, "PM");
  EXPECT_EQ(s.Chart.ChartZone, 5.0f);
  EXPECT_EQ(s.Chart.ChartLatitude, 40.0f);
  EXPECT_EQ(s.Chart.ChartLongitude, 75.0f);
  // The birth date itself is still used; the defaults replace just the time, zone and place.
  EXPECT_EQ(s.Chart.ChartDay, 30.0f);
}

// North and west are positive, south and east negative, and the digits after the letter follow the
// decimal point as written: 33S52 gives -33.52, 151E12 gives -151.12 and 33N3 gives 33.3. Zones
// share the sign of the longitude, 5 for 75W00 and -10 for 151E12.
TEST(ComputeNatalPositions, PlaceAndZoneFields) {
  struct Case {
    const char *lat, *lon, *tz;
    float latitude, longitude, zone;
  } cases[] = {
      {"45N30", "75W00", "5", 45.30f, 75.0f, 5},
      {"33S52", "151E12", "-10", -33.52f, -151.12f, -10},
      {"33N3", "0W5", "0", 33.3f, 0.5f, 0},
      {"??", "x", "3.5", 7.0f, 8.0f, 3.5f},  // no letters: the last values stay
  };
  for (const Case& c : cases) {
    EngineState s = enginetest::MakeEngine();
    // Values that no readable row produces, so the last row can tell a kept value from a computed
    // one.
    s.Chart.ChartLatitude = 7, s.Chart.ChartLongitude = 8;
    BirthFields p = person("1990", "6", "1", "9", "00", "AM", "0 Hr");
    p.Lat = c.lat, p.Long = c.lon, p.TZ = c.tz;
    ComputeNatalPositions(s, p);
    EXPECT_FLOAT_EQ(s.Chart.ChartLatitude, c.latitude) << c.lat;
    EXPECT_FLOAT_EQ(s.Chart.ChartLongitude, c.longitude) << c.lon;
    EXPECT_FLOAT_EQ(s.Chart.ChartZone, c.zone) << c.tz;
  }
}

// The same step has two entries: RollBackDate starts from the progressed date in the state,
// RollBackBirthDate from the text of a person. Both write the day before into Chart and must
// agree. The 1 March rows cover the century rule: 1900 is no leap year and gives the 28th, 2000 is
// one and gives the 29th.
TEST(RollBack, OverMonthAndYearEnds) {
  struct Case {
    int y, m, d;
    float ey, em, ed;
  } cases[] = {
      {2001, 6, 15, 2001, 6, 14}, {2001, 6, 1, 2001, 5, 31}, {2000, 3, 1, 2000, 2, 29},
      {1900, 3, 1, 1900, 2, 28},  {2001, 1, 1, 2000, 12, 31}, {1900, 1, 1, 1899, 12, 31},
  };
  for (const Case& c : cases) {
    EngineState s = enginetest::MakeEngine();
    s.ProgressedYear = c.y, s.ProgressedMonth = c.m, s.ProgressedDay = c.d;
    RollBackDate(s);
    EXPECT_EQ(s.Chart.ChartYear, c.ey) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(s.Chart.ChartMonth, c.em);
    EXPECT_EQ(s.Chart.ChartDay, c.ed);
    // A second engine, because the date the first call left in s.Chart would let a
    // RollBackBirthDate that did nothing pass.
    EngineState b = enginetest::MakeEngine();
    BirthFields p = enginetest::MakePerson(std::to_string(c.y), std::to_string(c.m), std::to_string(c.d), "1", "00",
                                           "AM", "0 Hr");
    RollBackBirthDate(b, p);
    EXPECT_EQ(b.Chart.ChartYear, c.ey);
    EXPECT_EQ(b.Chart.ChartMonth, c.em);
    EXPECT_EQ(b.Chart.ChartDay, c.ed);
  }
}

// A birth date the engine cannot place gives no positions: the chart is
// refused, every position is a number (0) and the searches find nothing.
TEST(ComputeNatalPositions, AYearTheEngineCannotPlaceIsRefused) {
  // The list mixes text that holds no number, such as an empty year or abc, with numbers that read
  // well but lie outside the years the engine places, such as 1000 and 9999.
  for (const char* year : {"0", "1", "1000", "9999", "-5", "", "abc", "1e300", "-3e9"}) {
    SCOPED_TRACE(std::string("year ") + year);
    EngineState s = enginetest::MakeEngine();
    BirthFields p = person(year, "7", "14", "7", "30", "AM", "0 Hr");
    ComputeNatalPositions(s, p);
    for (int k = 1; k <= 11; ++k) EXPECT_TRUE(std::isfinite(s.NatalPositions[k])) << k;
    EXPECT_EQ(s.NatalUsable, 0);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(s.NatalPositions[k], 0.0f) << k;
    // The searches find no aspect for a refused chart.
    for (int d = 1; d <= 31; ++d)
      for (int t = 1; t <= 10; ++t) s.DayLongitudes[t][d] = 0.0f;
    // The sky longitudes and the refused natal positions are now all 0, which would be an exact
    // conjunction for every pair if the zeros were taken for planets. A count of 0 shows that the
    // search passes over a refused chart.
    s.WorkDay = 1;
    FindDayAspects(s, 1);
    EXPECT_EQ(s.Found.FoundAspectCount, 0);
  }
  // An ordinary year stays usable.
  EngineState s = enginetest::MakeEngine();
  BirthFields p = person("1977", "7", "14", "7", "30", "AM", "0 Hr");
  EXPECT_TRUE(ComputeNatalPositions(s, p));
  EXPECT_EQ(s.NatalUsable, 1);
}

// One test of usable birth data: the fields as the chart reads them, then
// the chart itself. Each refused person gets no chart (every position 0,
// NatalUsable 0) and says why; NatalInputFault, which the pickers ask
// before a person is made current, gives the same answer as the
// computation, and leaves the engine's own state alone.
TEST(ComputeNatalPositions, BirthDataThatCannotBeUsedIsRefusedWithItsFault) {
  using F = BirthDataFault;
  // Starts from a birth that is accepted and overwrites the named fields through pointers to
  // members, so each row states just how it departs from a good record.
  auto with = [](std::initializer_list<std::pair<std::string BirthFields::*, const char*>> changes) {
    BirthFields p = person("1977", "7", "14", "7", "30", "AM", "1 Hr");
    for (const auto& [field, value] : changes) p.*field = value;
    return p;
  };
  // A birth place not given: noon in zone 5 whatever the time and zone hold.
  auto noPlace = [&](std::initializer_list<std::pair<std::string BirthFields::*, const char*>> changes) {
    BirthFields p = with(changes);
    p.Country = "> No Country";
    return p;
  };
  // With several bad fields one fault is reported, the first in the order date, time, zone, place.
  // Year abcd with zone zz gives Date, the record cut after its day gives Time although zone and
  // place are empty too, and zone zz with latitude 9X9Q gives Zone.
  const struct Case {
    const char* what;
    BirthFields p;
    F fault;
  } cases[] = {
      {"as entered", with({}), F::None},
      {"an empty minute", with({{&BirthFields::Min, ""}}), F::None},
      {"a one-digit minute", with({{&BirthFields::Min, "7"}}), F::None},
      {"12 PM, 59 minutes", with({{&BirthFields::Hour, "12"}, {&BirthFields::Min, "59"}, {&BirthFields::AmPm, "PM"}}),
       F::None},
      {"29 February of a leap year", with({{&BirthFields::Year, "1996"}, {&BirthFields::Monthnumber, "2"},
                                           {&BirthFields::Day, "29"}}),
       F::None},
      {"a zone east, with a fraction", with({{&BirthFields::TZ, "-5.30"}}), F::None},
      {"no daylight saving given", with({{&BirthFields::DST, ""}}), F::None},
      {"year \"abcd\"", with({{&BirthFields::Year, "abcd"}}), F::Date},
      {"an empty year", with({{&BirthFields::Year, ""}}), F::Date},
      {"a year the engine cannot place", with({{&BirthFields::Year, "1000"}}), F::Date},
      {"a year with a fraction", with({{&BirthFields::Year, "1977.5"}}), F::Date},
      {"month 13", with({{&BirthFields::Monthnumber, "13"}}), F::Date},
      {"month 0", with({{&BirthFields::Monthnumber, "0"}}), F::Date},
      {"an empty month", with({{&BirthFields::Monthnumber, ""}}), F::Date},
      {"day 0", with({{&BirthFields::Day, "0"}}), F::Date},
      {"31 September", with({{&BirthFields::Monthnumber, "9"}, {&BirthFields::Day, "31"}}), F::Date},
      {"29 February of another year", with({{&BirthFields::Year, "1997"}, {&BirthFields::Monthnumber, "2"},
                                            {&BirthFields::Day, "29"}}),
       F::Date},
      {"a year far beyond any int", with({{&BirthFields::Year, "1e300"}}), F::Date},
      {"hour 13", with({{&BirthFields::Hour, "13"}}), F::Time},
      {"hour 0", with({{&BirthFields::Hour, "0"}}), F::Time},
      {"an empty hour", with({{&BirthFields::Hour, ""}}), F::Time},
      {"minute 60", with({{&BirthFields::Min, "60"}}), F::Time},
      {"minute \"xx\"", with({{&BirthFields::Min, "xx"}}), F::Time},
      {"AM/PM \"am\"", with({{&BirthFields::AmPm, "am"}}), F::Time},
      {"an empty AM/PM", with({{&BirthFields::AmPm, ""}}), F::Time},
      {"zone \"zz\"", with({{&BirthFields::TZ, "zz"}}), F::Zone},
      {"an empty zone", with({{&BirthFields::TZ, ""}}), F::Zone},
      {"zone 25", with({{&BirthFields::TZ, "25"}}), F::Zone},
      {"latitude \"9X9Q\"", with({{&BirthFields::Lat, "9X9Q"}}), F::Place},
      {"longitude \"abc\"", with({{&BirthFields::Long, "abc"}}), F::Place},
      {"an empty latitude", with({{&BirthFields::Lat, ""}}), F::Place},
      {"a latitude without its number", with({{&BirthFields::Lat, "N"}}), F::Place},
      {"a latitude beyond the pole", with({{&BirthFields::Lat, "95N00"}}), F::Place},
      {"a longitude beyond 180 degrees", with({{&BirthFields::Long, "181E00"}}), F::Place},
      {"a latitude north and south at once", with({{&BirthFields::Lat, "45N30S"}}), F::Place},
      {"a longitude that is a latitude", with({{&BirthFields::Long, "45N30"}}), F::Place},
      {"south and east", with({{&BirthFields::Lat, "33S52"}, {&BirthFields::Long, "151E12"}}), F::None},
      {"the zone read before the place", with({{&BirthFields::TZ, "zz"}, {&BirthFields::Lat, "9X9Q"}}), F::Zone},
      {"year \"abcd\", month 13, zone \"zz\"",
       with({{&BirthFields::Year, "abcd"}, {&BirthFields::Monthnumber, "13"}, {&BirthFields::TZ, "zz"}}), F::Date},
      // A record cut after its day: time, place and zone are empty.
      {"cut after the day", with({{&BirthFields::Hour, ""}, {&BirthFields::Min, ""}, {&BirthFields::AmPm, ""},
                                  {&BirthFields::Country, ""}, {&BirthFields::Lat, ""}, {&BirthFields::Long, ""},
                                  {&BirthFields::TZ, ""}, {&BirthFields::DST, ""}}),
       F::Time},
      {"no place, the time and zone unread", noPlace({{&BirthFields::Hour, "x"}, {&BirthFields::TZ, "zz"}}), F::None},
      {"no place, month 13", noPlace({{&BirthFields::Monthnumber, "13"}}), F::Date},
      {"no place, latitude and longitude unread", noPlace({{&BirthFields::Lat, "9X9Q"}, {&BirthFields::Long, "abc"}}),
       F::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EngineState s = enginetest::MakeEngine();
    s.NatalPositions[3] = 123.0f;
    // The question takes a const person, while the computation below gets a copy of its own that
    // it may change. Both start from the same fields, so their answers can be compared.
    const BirthFields asked = c.p;
    EXPECT_EQ(NatalInputFault(s.Coefficients, asked), c.fault);
    EXPECT_EQ(s.NatalPositions[3], 123.0f);  // the question computes nothing into the engine
    BirthFields computed = c.p;
    EXPECT_EQ(ComputeNatalPositions(s, computed), c.fault == F::None);
    EXPECT_EQ(s.NatalFault, c.fault);
    EXPECT_EQ(s.NatalUsable, c.fault == F::None ? 1 : 0);
    if (c.fault == F::None) continue;
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(s.NatalPositions[k], 0.0f) << k;
    EXPECT_EQ(s.NatalText, "R         ");
  }
  // Without a coefficient table no chart is computed (never one of planets
  // at 0 degrees, rated as if it were one), but that is not held against
  // the person; the fields still are.
  EngineState bare;
  BirthFields ordinary = with({});
  EXPECT_EQ(NatalInputFault(bare.Coefficients, ordinary), F::None);
  bare.NatalPositions.fill(99);
  // A fault of None does not by itself mean there is a chart. Here the call returns false and
  // NatalUsable is 0, and these two are what tell a caller that the positions cannot be used.
  EXPECT_FALSE(ComputeNatalPositions(bare, ordinary));
  EXPECT_EQ(bare.NatalUsable, 0);
  EXPECT_EQ(bare.NatalFault, F::None);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(bare.NatalPositions[k], 0.0f) << k;
  EXPECT_EQ(bare.NatalText, "R         ");
  BirthFields month13 = with({{&BirthFields::Monthnumber, "13"}});
  EXPECT_EQ(NatalInputFault(bare.Coefficients, month13), F::Date);
}

TEST(ComputeNatalPositions, NoNumberGivesNoAngleAndNoMoonPhase) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // -1 stands for no angle because 0 is a real answer: 370 and 10 degrees are the same point, so
  // their separation is 0. 3.0e30 is finite, but neighbouring floats of that size lie far more
  // than 360 degrees apart, so it names no point on the circle.
  EXPECT_EQ(AspectSeparation(nan, 10.0f), -1);
  EXPECT_EQ(AspectSeparation(10.0f, inf), -1);
  EXPECT_EQ(AspectSeparation(3.0e30f, 10.0f), -1);
  EXPECT_EQ(AspectSeparation(370.0f, 10.0f), 0);
  EngineState s = enginetest::MakeEngine();
  s.WorkDay = 3;
  // One missing longitude is enough to leave the day without a phase, even though the Moon has a
  // proper number.
  s.DayLongitudes[Sun][3] = nan;
  s.DayLongitudes[Moon][3] = 1.0f;
  FindMoonPhase(s);
  EXPECT_EQ(s.MoonPhases[3], 0);
}
