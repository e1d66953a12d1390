#include <gtest/gtest.h>

#include <optional>

#include "calendar/birthdata/DstFinder.h"
#include "PlaceFolder.h"

using namespace jyx;
using testsupport::PlaceFolder;

namespace {

DstBirthFields Birth(std::string year, int month, int day, int hour, std::string ampm, int min = 0) {
  DstBirthFields p;
  p.Year = year;
  p.Monthnumber = std::to_string(month);
  p.Day = std::to_string(day);
  p.Hour = std::to_string(hour);
  p.Min = (min < 10 ? "0" : "") + std::to_string(min);
  p.AmPm = ampm;
  return p;
}

DstBirthFields Person(std::string country, std::string state, std::string city, DstBirthFields b) {
  b.Country = country;
  b.State = state;
  b.City = city;
  return b;
}

// A birth and what the finder answers for it; `listed` is checked for a
// flagged period line only.
struct FinderCase {
  const char *country, *state, *city, *year;
  int month, day, hour;
  const char* ampm;
  int min;
  const char *dst, *flag;
  long listed;
};

void ExpectFinderAnswer(const FinderCase& c, PlaceFolder& pf) {
  DstResults r;
  auto p = Person(c.country, c.state, c.city, Birth(c.year, c.month, c.day, c.hour, c.ampm, c.min));
  FindBirthDST(p, r, pf.pack());
  const std::string what = std::string(c.city) + ", " + c.state + " " + c.year + "-" + std::to_string(c.month) +
                           "-" + std::to_string(c.day) + " " + std::to_string(c.hour) + c.ampm;
  EXPECT_EQ(p.DST, c.dst) << what;
  EXPECT_EQ(r.DstFound, std::string(c.dst) == "0 Hr" ? 0 : 1) << what;
  EXPECT_EQ(r.DstRuleFlag, c.flag) << what;
  if (*c.flag) { EXPECT_EQ(r.DstPlaceListed, c.listed) << what; }
}

}  // namespace

TEST(TestDstRule, ChangeOverDaysAndMonths) {
  const std::string rule = "1970 Apr 26 - 1970 Oct 25";
  struct Case {
    const char* year;
    int month, day, hour;
    const char* ampm;
    long expected;
  } cases[] = {
      {"1970", 4, 26, 1, "AM", 0},  {"1970", 4, 26, 2, "AM", 1},  {"1970", 4, 26, 12, "AM", 0},
      {"1970", 4, 26, 12, "PM", 1}, {"1970", 4, 26, 11, "PM", 1}, {"1970", 10, 25, 1, "AM", 1},
      {"1970", 10, 25, 2, "AM", 0}, {"1970", 10, 25, 12, "AM", 1}, {"1970", 10, 25, 3, "PM", 0},
      {"1970", 4, 25, 11, "PM", 0}, {"1970", 4, 27, 1, "AM", 1},  {"1970", 7, 1, 1, "AM", 1},
      {"1970", 10, 24, 11, "PM", 1}, {"1970", 10, 26, 1, "AM", 0}, {"1970", 3, 30, 1, "PM", 0},
      {"1970", 11, 1, 1, "PM", 0},  {"1970", 4, 26, 1, "xx", 0},  {"1970", 10, 25, 1, "xx", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TestDstRule(rule, Birth(c.year, c.month, c.day, c.hour, c.ampm)), c.expected)
        << c.month << "/" << c.day << " " << c.hour << c.ampm;
  EXPECT_EQ(TestDstRule("  1970 apr 26 - 1970 OCT 25  ", Birth("1970", 7, 1, 1, "AM")), 1);  // any case
  EXPECT_EQ(TestDstRule("1970 Xyz 26 - 1970 Oct 25", Birth("1970", 7, 1, 1, "AM")), 0);
}

TEST(TestDstRule, WarYears) {
  // Start day: 1943-1945 whole day; end day: 1942-1944 whole day.
  EXPECT_EQ(TestDstRule("1944 Jan 01 - 1944 Dec 31", Birth("1944", 1, 1, 1, "AM")), 1);
  EXPECT_EQ(TestDstRule("1942 Feb 09 - 1942 Dec 31", Birth("1942", 2, 9, 1, "AM")), 0);
  EXPECT_EQ(TestDstRule("1942 Feb 09 - 1942 Dec 31", Birth("1942", 12, 31, 3, "AM")), 1);
  EXPECT_EQ(TestDstRule("1945 Jan 01 - 1945 Sep 30", Birth("1945", 9, 30, 3, "AM")), 0);
  EXPECT_EQ(TestDstRule("1945 Jan 01 - 1945 Sep 30", Birth("1945", 1, 1, 12, "AM")), 1);
}

TEST(TestDstRule, SameStartAndEndMonthLooksAtTheEndDay) {
  const std::string rule = "1950 Jun 05 - 1950 Jun 20";
  EXPECT_EQ(TestDstRule(rule, Birth("1950", 6, 4, 5, "PM")), 0);
  EXPECT_EQ(TestDstRule(rule, Birth("1950", 6, 10, 5, "PM")), 1);
  EXPECT_EQ(TestDstRule(rule, Birth("1950", 6, 20, 1, "AM")), 1);
  EXPECT_EQ(TestDstRule(rule, Birth("1950", 6, 20, 3, "AM")), 0);
  EXPECT_EQ(TestDstRule(rule, Birth("1950", 6, 25, 5, "PM")), 0);  // after the end: no DST
}

TEST(PeriodTable, SectionsAndLines) {
  const std::string usa =
      "Title line\r\n1999 is not a header\r\n>NY New York\r\n1950 Apr 30 - 1950 Sep 24*\r\n--\r\n"
      ">AZ Arizona\r\n1967 Apr 30 - 0000 Oct 29\r\n1967 Apr 30 - 1990 Oct 29\r\n--\r\n"
      ">TX Texas\r\n1960 Apr 24 - 1960 Sep 25*\r\n1955 Apr 24 - 1961 Sep 25\r\n--\r\n";
  auto s = SearchPeriodTable(usa, "AZ", false, 1990);
  EXPECT_TRUE(s.sectionFound);
  EXPECT_EQ(s.stateName, "Arizona");
  EXPECT_EQ(s.rule, PeriodSearch::Rule::CurrentTable);  // first match wins
  EXPECT_EQ(s.flag, "");
  s = SearchPeriodTable(usa, "AZ", false, 1960);  // first year later than the birth: skipped
  EXPECT_EQ(s.rule, PeriodSearch::Rule::None);
  s = SearchPeriodTable(usa, "TX", false, 1961);  // applies-to year 1961 after a 1960 line
  EXPECT_EQ(s.rule, PeriodSearch::Rule::Line);
  EXPECT_EQ(s.line, "1955 Apr 24 - 1961 Sep 25");
  s = SearchPeriodTable(usa, "NY", false, 1950);
  EXPECT_EQ(s.flag, "*");
  EXPECT_FALSE(SearchPeriodTable(usa, "CA", false, 1950).sectionFound);

  // A section without its closing line ends at the next header.
  const std::string open = ">NY New York\r\n1950 Apr 30 - 1950 Sep 24\r\n>TX Texas\r\n1951 Apr 24 - 0000 Sep 25\r\n";
  s = SearchPeriodTable(open, "NY", false, 1960);
  EXPECT_TRUE(s.sectionFound);
  EXPECT_EQ(s.rule, PeriodSearch::Rule::None);

  const std::string canada = ">NB   New Brunswick\r\n1967 Apr 30 - 0000 Oct 29*\r\n--\r\n";
  s = SearchPeriodTable(canada, "NB", true, 1980);
  EXPECT_EQ(s.stateName, "New Brunswick");
  EXPECT_EQ(s.flag, "*");
}

// Numbers no int holds, in the birth fields or in a table's year columns,
// read as a text without a number (0), and nothing overflows.
TEST(PeriodTable, NumbersNoIntHoldsReadAsZero) {
  const std::string periods = ">Japan\r\n9e99-01-01 00:00 9e99-12-31 00:00 5\r\n"
                              "1948-05-02 00:00 1948-09-11 00:00 1\r\n";
  // The first line reads as the year 0, as does a birth year no int holds.
  struct Case {
    const char* what;
    DstBirthFields birth;
    std::optional<std::string> hours;
  } cases[] = {
      {"a plain birth", Birth("1948", 6, 1, 10, "AM"), "1"},
      {"a 22-digit year", Birth("1234567890123456789012", 6, 1, 10, "AM"), "5"},
      {"a year of 1e19", Birth("1e19", 6, 1, 10, "AM"), "5"},
      {"a year of -9e999", Birth("-9e999", 6, 1, 10, "AM"), "5"},
      {"a year of 2147483647", Birth("2147483647", 6, 1, 10, "AM"), std::nullopt},
  };
  for (auto& c : cases) {
    EXPECT_EQ(TzPeriodDst(periods, "Japan", c.birth), c.hours) << c.what;
    c.birth.Day = "1234567890123456789012";
    c.birth.Hour = "9e99";
    TzPeriodDst(periods, "Japan", c.birth);  // defined for any field
  }
  const std::string usa = ">NY New York\r\n9e99 Apr 30 - 9e99 Sep 24\r\n1950 Apr 30 - 1950 Sep 24\r\n--\r\n";
  // Its first year and applies-to year both read 0: the line holds from year
  // 0 on, as a line of zeros does.
  const auto s = SearchPeriodTable(usa, "NY", false, 1950);
  EXPECT_EQ(s.rule, PeriodSearch::Rule::CurrentTable);
  EXPECT_EQ(s.line, "9e99 Apr 30 - 9e99 Sep 24");
  EXPECT_EQ(SearchCurrentTable("h1\r\nh2\r\n9e99 x\r\n1950 y\r\n", 1950), "1950 y");
  EXPECT_EQ(SearchCurrentTable("h1\r\nh2\r\n9e99 x\r\n", 0), "9e99 x");
}

TEST(CurrentTable, HeaderLinesAreNeverYears) {
  const std::string t = "1970 header\r\n1971 header\r\n1970 Apr 26 - 1970 Oct 25\r\n==\r\n1971 Apr 25 - 1971 Oct 31\r\n";
  EXPECT_EQ(SearchCurrentTable(t, 1970), "1970 Apr 26 - 1970 Oct 25");
  EXPECT_EQ(SearchCurrentTable(t, 1971), std::nullopt);  // after the end line
}

TEST(ExceptionList, MatchesCityAndStateLikeTheList) {
  const std::string list = "-USA- Canada DST Exceptions\r\n"
                           "toronto                  , ONT, CAN, 43N39,  79W23,  5\r\n";
  EXPECT_TRUE(ExceptionListNames(list, "Toronto", "ONT"));
  EXPECT_TRUE(ExceptionListNames(list, " TORONTO ", "ONT "));
  EXPECT_FALSE(ExceptionListNames(list, "Toronto", "ont"));
  EXPECT_FALSE(ExceptionListNames(list, "Ottawa", "ONT"));
}

TEST(FindBirthDST, CountriesWithAndWithoutTables) {
  PlaceFolder pf;
  DstResults r;
  auto nepal = Person("Nepal", "", "Kathmandu", Birth("1990", 7, 1, 3, "PM"));
  FindBirthDST(nepal, r, pf.pack());
  EXPECT_EQ(nepal.DST, "0 Hr");
  EXPECT_EQ(r.DstFound, 0);

  auto france = Person("France", "", "Paris", Birth("1990", 7, 1, 3, "PM"));
  france.DST = "";
  FindBirthDST(france, r, pf.pack());
  EXPECT_EQ(france.DST, "");
  EXPECT_EQ(r.DstRuleFlag, "");

  // A state without a section: no DST, the period table still deleted.
  pf.requests.clear();
  auto nowhere = Person("U.S.A.", "ZZ", "Nowhere", Birth("1990", 7, 1, 3, "PM"));
  FindBirthDST(nowhere, r, pf.pack());
  EXPECT_EQ(nowhere.DST, "0 Hr");
  EXPECT_EQ(pf.requests, (std::vector<std::string>{"CRC-SolDstTzPlaces.qzv", "CRC-SolDstPerUsa.qzv"}));
  EXPECT_FALSE(pf.has("SolDstPerUsa.qzv"));
  EXPECT_FALSE(pf.has("SolDstTzPlaces.qzv"));
}

TEST(FindBirthDST, UnitedStatesAndCanada) {
  PlaceFolder pf;
  const FinderCase cases[] = {
      {"U.S.A.", "NY", "New York", "1970", 7, 1, 3, "PM", 0, "1 Hr", "", 1},
      // The current rules: 2 AM on both change days.
      {"U.S.A.", "NY", "New York", "2024", 3, 10, 1, "AM", 30, "0 Hr", "", 1},
      {"U.S.A.", "NY", "New York", "2024", 3, 10, 2, "AM", 0, "1 Hr", "", 1},
      {"U.S.A.", "NY", "New York", "2024", 11, 3, 1, "AM", 59, "1 Hr", "", 1},
      {"U.S.A.", "NY", "New York", "2024", 11, 3, 2, "AM", 0, "0 Hr", "", 1},
      // War time: all of 1943, change days included.
      {"U.S.A.", "TX", "Austin", "1943", 12, 31, 11, "PM", 0, "1 Hr", "", 1},
      // Before 1967 daylight saving was a local choice: flagged, and the
      // exception places (the tz database's own cities) are listed.
      {"U.S.A.", "TX", "Dallas", "1960", 7, 1, 3, "PM", 0, "1 Hr", "*", 0},
      {"U.S.A.", "IL", "Chicago", "1960", 7, 1, 3, "PM", 0, "1 Hr", "*", 1},
      // Arizona keeps standard time since 1968, Hawaii since 1946; Indiana
      // (Indianapolis) none from 1971 to 2005, the rules from 2006.
      {"U.S.A.", "AZ", "Phoenix", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 1},
      {"U.S.A.", "AZ", "Phoenix", "1967", 7, 1, 3, "PM", 0, "1 Hr", "", 1},
      {"U.S.A.", "HI", "Honolulu", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 1},
      {"U.S.A.", "IN", "Indianapolis", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 1},
      {"U.S.A.", "IN", "Indianapolis", "2010", 7, 1, 3, "PM", 0, "1 Hr", "", 1},
      // Canada: no year rule; Ontario has places on standard time all year.
      {"Canada", "ONT", "Toronto", "1960", 7, 1, 3, "PM", 0, "1 Hr", "*", 1},
      {"Canada", "ONT", "Thunder Bay", "1990", 7, 1, 3, "PM", 0, "1 Hr", "*", 0},
      {"Canada", "SASK", "Regina", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "NB", "Moncton", "2024", 11, 3, 1, "AM", 30, "1 Hr", "", 0},
  };
  for (const auto& c : cases) ExpectFinderAnswer(c, pf);
  for (const char* f : {"SolDstPerUsa.qzv", "SolDstCurPusa.qzv", "SolDstUsaEx.qzv", "SolDstPerCan.qzv",
                        "SolDstCurPcan.qzv", "SolDstTzPlaces.qzv"})
    EXPECT_FALSE(pf.has(f)) << f;
  EXPECT_TRUE(pf.has("DST-Canada-Exceptions.qzv"));  // the restored list stays
}

TEST(FindBirthDST, TheNoteAndItsStateName) {
  PlaceFolder pf;
  DstResults r;
  auto dallas = Person("U.S.A.", "TX", "Dallas", Birth("1960", 7, 1, 3, "PM"));
  FindBirthDST(dallas, r, pf.pack());
  EXPECT_EQ(DstNoteText(r), "Note:  Not all places in Texas used DST.  Needs verification.");
  dallas.Year = "1970";  // a U.S. birth after 1966: never a note
  FindBirthDST(dallas, r, pf.pack());
  EXPECT_EQ(r.DstPlaceListed, 1);
  EXPECT_EQ(DstNoteText(r), std::nullopt);
  auto toronto = Person("Canada", "ONT", "toronto", Birth("1960", 7, 1, 3, "PM"));
  FindBirthDST(toronto, r, pf.pack());
  EXPECT_EQ(r.DstStateName, "Ontario");
  EXPECT_EQ(DstNoteText(r), std::nullopt);  // listed, in any case
  auto thunder = Person("Canada", "ONT", "Thunder Bay", Birth("1990", 7, 1, 3, "PM"));
  FindBirthDST(thunder, r, pf.pack());
  EXPECT_EQ(DstNoteText(r), "Note:  Not all places in Ontario used DST.  Needs verification.");
}

TEST(FindBirthDST, ListedCountriesThatKeptDaylightSaving) {
  PlaceFolder pf;
  DstResults r;
  struct Case {
    const char* country;
    const char* year;
    int month;
    const char* expected;
  } cases[] = {
      {"Cyprus", "1980", 7, "1 Hr"},        {"Cyprus", "1970", 7, "0 Hr"},
      {"Cyprus", "1980", 1, "0 Hr"},        {"Iraq", "1990", 7, "1 Hr"},
      {"Iraq", "2010", 7, "0 Hr"},          {"Monaco", "1990", 7, "1 Hr"},
      {"Liechtenstein", "1985", 7, "1 Hr"}, {"St Pierre and Miquelon", "1995", 7, "1 Hr"},
      {"Mongolia", "2016", 7, "1 Hr"},      {"Haiti", "2013", 7, "1 Hr"},
      {"Nepal", "1990", 7, "0 Hr"},
  };
  for (const auto& c : cases) {
    auto p = Person(c.country, "", "", Birth(c.year, c.month, 15, 3, "PM"));
    FindBirthDST(p, r, pf.pack());
    EXPECT_EQ(p.DST, c.expected) << c.country << " " << c.year;
    EXPECT_EQ(r.DstFound, std::string(c.expected) == "1 Hr" ? 1 : 0);
    EXPECT_EQ(DstNoteText(r), std::nullopt);
  }
  EXPECT_FALSE(pf.has("SolDstTzPeriods.qzv"));
  // The change-over moments in local clock time (Cyprus 1980: 6 April 00:00 to 28 September 00:00).
  auto before = Person("Cyprus ", "", "", Birth("1980", 4, 5, 11, "PM", 59));
  FindBirthDST(before, r, pf.pack());
  EXPECT_EQ(before.DST, "0 Hr");
  auto after = Person("Cyprus", "", "", Birth("1980", 4, 6, 12, "AM", 30));
  FindBirthDST(after, r, pf.pack());
  EXPECT_EQ(after.DST, "1 Hr");
}

// Places that keep another clock than the zone their state's or province's
// section follows answer from their own zone; their neighbours on the
// section's clock keep the section's answer.
TEST(FindBirthDST, PlacesOnAnotherClockThanTheirState) {
  PlaceFolder pf;
  const FinderCase cases[] = {
      // Indiana: Indianapolis time kept no daylight saving 1971-2005 (see the
      // U.S. cases); the Chicago-time corners and the Louisville-time places did.
      {"U.S.A.", "IN", "Gary", "1990", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"U.S.A.", "IN", "Gary", "1990", 1, 15, 3, "PM", 0, "0 Hr", "", 0},
      {"U.S.A.", "IN", "GARY", "1960", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"U.S.A.", "IN", "Evansville", "1985", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"U.S.A.", "IN", "New Albany", "1975", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"U.S.A.", "IN", "Gary", "2010", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      // Kentucky's and Texas's sections follow Chicago time: Louisville keeps
      // its own clock, El Paso Denver's (no daylight saving there in 1960).
      {"U.S.A.", "KY", "Louisville", "1975", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"U.S.A.", "TX", "El Paso", "1960", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      // British Columbia: Creston and the Peace River places on mountain
      // standard time, Cranbrook on Alberta's clock (none 1968-1971).
      {"Canada", "BC", "Vancouver", "1990", 7, 1, 3, "PM", 0, "1 Hr", "*", 0},
      {"Canada", "BC", "Creston", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "BC", "Dawson Creek", "1970", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"Canada", "BC", "Dawson Creek", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "BC", "Fort St. John", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "BC", "Fort Nelson", "2010", 7, 1, 3, "PM", 0, "1 Hr", "", 0},
      {"Canada", "BC", "Fort Nelson", "2020", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "BC", "Cranbrook", "1970", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      // Saskatchewan keeps no daylight saving; the list holds no city there
      // on a neighbour's clock.
      {"Canada", "SASK", "Saskatoon", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      // Ontario: the north-west on Winnipeg's clock, Atikokan on standard time.
      {"Canada", "ONT", "Kenora", "1963", 10, 10, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "ONT", "Toronto", "1963", 10, 10, 3, "PM", 0, "1 Hr", "*", 1},
      {"Canada", "ONT", "Atikokan", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      // Quebec's lower north shore keeps Atlantic standard time.
      {"Canada", "QUE", "Chevery", "1990", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "QUE", "Montreal", "1990", 7, 1, 3, "PM", 0, "1 Hr", "*", 1},
      // Nova Scotia: Cape Breton kept none from 1954 to 1971.
      {"Canada", "NS", "Sydney", "1965", 7, 1, 3, "PM", 0, "0 Hr", "", 0},
      {"Canada", "NS", "Halifax", "1965", 7, 1, 3, "PM", 0, "1 Hr", "*", 0},
      // Labrador's double daylight saving of 1988.
      {"Canada", "NFLD", "Happy Valley - Goose Bay", "1988", 7, 1, 3, "PM", 0, "2 Hr", "", 0},
      // Labrador changed its clocks at 12:01 AM until 2011: a place's own
      // periods keep the change-over moment that the state tables' 2 AM cannot.
      {"Canada", "NFLD", "Happy Valley - Goose Bay", "2000", 4, 2, 1, "AM", 30, "1 Hr", "", 0},
      {"Canada", "NFLD", "Happy Valley - Goose Bay", "2000", 10, 29, 12, "AM", 30, "0 Hr", "", 0},
  };
  for (const auto& c : cases) ExpectFinderAnswer(c, pf);
  EXPECT_FALSE(pf.has("SolDstTzPlaces.qzv"));
}

TEST(TzPlaceSection, PlacesOfAZoneShareItsPeriods) {
  const std::string table =
      "Title\r\nfrom the tz database\r\n#America/Chicago\r\n>USA IN EVANSVILLE\r\n>USA IN GARY\r\n"
      "1990-04-01 02:00 1990-10-28 02:00 1\r\n--\r\n#America/Creston\r\n>CAN BC CRESTON\r\n--\r\n";
  const auto gary = TzPlaceSection(table, "USA IN GARY");
  ASSERT_TRUE(gary);
  EXPECT_EQ(*gary, ">USA IN GARY\r\n1990-04-01 02:00 1990-10-28 02:00 1\r\n--\r\n");
  EXPECT_EQ(TzPlaceSection(table, "USA IN EVANSVILLE").value_or("").substr(19), gary->substr(13));
  EXPECT_EQ(TzPlaceSection(table, "CAN BC CRESTON"), ">CAN BC CRESTON\r\n--\r\n");  // listed, never DST
  EXPECT_EQ(TzPlaceSection(table, "USA IN INDIANAPOLIS"), std::nullopt);
  EXPECT_EQ(TzPlaceSection(table, "USA IN gary"), std::nullopt);
  EXPECT_EQ(TzPlaceSection("", "USA IN GARY"), std::nullopt);
  const std::string open = ">USA IN GARY\r\n1990-04-01 02:00 1990-10-28 02:00 1\r\n";  // no end line
  EXPECT_EQ(TzPlaceSection(open, "USA IN GARY"), ">USA IN GARY\r\n1990-04-01 02:00 1990-10-28 02:00 1\r\n--\r\n");
}
