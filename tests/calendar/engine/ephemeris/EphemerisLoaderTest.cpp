#include <gtest/gtest.h>

#include <map>

#include "calendar/engine/Ephemeris.h"
#include "platform/crypto/Crypto.h"

using namespace jyx;

namespace {
// A record as the stored texts hold it: number in columns 1-5, ten fields of
// seven columns from column 6, blanks between, CR LF.
std::string record(char letter, int n, float base) {
  char buf[128];
  std::string r(1, letter);
  std::snprintf(buf, sizeof buf, "%4d ", n);
  r += buf;
  for (int k = 1; k <= 10; ++k) {
    std::snprintf(buf, sizeof buf, "%7.3f", base + k);
    if (k > 1) r += ' ';
    r += buf;
  }
  return r + "\r\n";
}
std::string monthText(int days, float base) {
  std::string t;
  for (int d = 1; d <= days; ++d) t += record('D', d, base + d);
  return t;
}
std::string yearText(int months, float base) {
  std::string t;
  for (int m = 1; m <= months; ++m) t += record('M', m, base + 10 * m);
  return t;
}

// A fetch over enciphered texts held in memory, counting its calls.
struct FakePack {
  std::map<std::string, std::string> stored;
  std::vector<std::string> asked;
  void put(const std::string& name, const std::string& plain) {
    stored[name] = platform::BaseProviderRc4(kEphKey, plain);
  }
  EphemerisFetch fetch() {
    return [this](const std::string& name) -> std::optional<std::string> {
      asked.push_back(name);
      auto it = stored.find(name);
      if (it == stored.end()) return std::nullopt;
      return it->second;
    };
  }
};

EphemerisLoader loaderFor(FakePack& pack) {
  EphemerisLoader l(pack.fetch());
  l.range = {2000, 1, 2011, 7};
  return l;
}
}  // namespace

TEST(EphemerisNames, MonthAndYearResourceNames) {
  EXPECT_EQ(EphMonthName(2005, 3), "M2005-03.EPC");
  EXPECT_EQ(EphMonthName(2005, 11), "M2005-11.EPC");
  EXPECT_EQ(EphYearName(2005), "Y2005.EPC");
  EXPECT_EQ(EphMonthName(1900, 1), "M1900-01.EPC");
}

TEST(EphemerisRangeFile, FourNumbersAndWhatIsMissingStaysZero) {
  auto r = ParseEphemerisRange("2000\r\n1\r\n2011\r\n7\r\n  ");
  EXPECT_EQ((std::array{r.FirstYear, r.FirstMonth, r.LastYear, r.LastMonth}), (std::array{2000, 1, 2011, 7}));
  r = ParseEphemerisRange("1900\r\n1\r\n");
  EXPECT_EQ((std::array{r.FirstYear, r.FirstMonth, r.LastYear, r.LastMonth}), (std::array{1900, 1, 0, 0}));
  r = ParseEphemerisRange("1900\r\nx\r\n2050\r\n12\r\n");
  EXPECT_EQ((std::array{r.FirstYear, r.FirstMonth, r.LastYear, r.LastMonth}), (std::array{1900, 0, 0, 0}));
}

// A number no int holds reads as no number: reading stops there and the
// values not read stay 0.
TEST(EphemerisRangeFile, NumbersNoIntHoldsStopTheReading) {
  struct Case { const char* bytes; std::array<int, 4> range; };
  const Case cases[] = {
      {"1234567890123456789012\r\n1\r\n2050\r\n12\r\n", {0, 0, 0, 0}},
      {"1900\r\n1\r\n1234567890123456789012\r\n12\r\n", {1900, 1, 0, 0}},
      {"1900\r\n1e19\r\n2050\r\n12\r\n", {1900, 0, 0, 0}},
      {"1900\r\n1\r\n2050\r\n-9e999\r\n", {1900, 1, 2050, 0}},
      {"2147483647\r\n-2147483648\r\n2147483647.5\r\n1\r\n", {2147483647, -2147483647 - 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto r = ParseEphemerisRange(c.bytes);
    EXPECT_EQ((std::array{r.FirstYear, r.FirstMonth, r.LastYear, r.LastMonth}), c.range) << c.bytes;
  }
}

TEST(EphemerisLoader, RangeEdgesAndTheNamesAskedFor) {
  FakePack pack;
  pack.put("M2000-01.EPC", monthText(31, 0));
  pack.put("M2011-07.EPC", monthText(31, 0));
  pack.put("Y2011.EPC", yearText(12, 0));
  EphemerisLoader l = loaderFor(pack);

  EXPECT_EQ(l.LoadEphMonth(2000, 1), EphLoadResult::Loaded);
  EXPECT_EQ(l.OutOfRange, 0);
  EXPECT_EQ(l.LoadEphMonth(2011, 7), EphLoadResult::Loaded);
  const auto before = l.EphRecords;
  struct { int y, m; } outside[] = {{1999, 12}, {2011, 8}, {2012, 1}, {1999, 6}};
  for (auto o : outside) {
    EXPECT_EQ(l.LoadEphMonth(o.y, o.m), EphLoadResult::OutOfRange) << o.y << "-" << o.m;
    EXPECT_EQ(l.OutOfRange, 1);
  }
  EXPECT_EQ(l.LoadEphYear(2012), EphLoadResult::OutOfRange);
  EXPECT_EQ(l.EphRecords, before);  // nothing fetched, records kept
  EXPECT_EQ(l.LoadEphYear(2011), EphLoadResult::Loaded);  // the last year loads whatever its last month
  EXPECT_EQ(l.OutOfRange, 0);
  EXPECT_EQ(pack.asked, (std::vector<std::string>{"M2000-01.EPC", "M2011-07.EPC", "Y2011.EPC"}));
}

// A text asked for again straight after it loaded is read from the records
// (two passes of one build reading one year start the pack once); after
// another text, or a load that found nothing, it is fetched again.
TEST(EphemerisLoader, TheSameTextTwiceInARowIsFetchedOnce) {
  FakePack pack;
  pack.put("Y2005.EPC", yearText(12, 0));
  pack.put("M2005-03.EPC", monthText(31, 100));
  EphemerisLoader l = loaderFor(pack);
  ASSERT_EQ(l.LoadEphYear(2005), EphLoadResult::Loaded);
  const auto year = l.EphRecords;
  ASSERT_EQ(l.LoadEphYear(2005), EphLoadResult::Loaded);
  EXPECT_EQ(l.EphRecords, year);
  EXPECT_EQ(l.LoadEphMonth(2012, 1), EphLoadResult::OutOfRange);  // fetches nothing, keeps the records
  EXPECT_EQ(l.LoadEphYear(2005), EphLoadResult::Loaded);
  EXPECT_EQ(l.OutOfRange, 0);
  EXPECT_EQ(l.LoadEphMonth(2005, 3), EphLoadResult::Loaded);
  EXPECT_EQ(l.LoadEphYear(2005), EphLoadResult::Loaded);
  EXPECT_EQ(l.EphRecords[1], year[1]);
  EXPECT_EQ(l.LoadEphMonth(2005, 4), EphLoadResult::NoData);
  EXPECT_EQ(l.LoadEphMonth(2005, 4), EphLoadResult::NoData);
  EXPECT_EQ(l.dataMissing, 1);
  EXPECT_EQ(pack.asked, (std::vector<std::string>{"Y2005.EPC", "M2005-03.EPC", "Y2005.EPC", "M2005-04.EPC",
                                                  "M2005-04.EPC"}));
}

TEST(EphemerisLoader, ThirtyDayMonthAfterThirtyOneDayMonth) {
  FakePack pack;
  pack.put("M2005-03.EPC", monthText(31, 100));
  pack.put("M2005-04.EPC", monthText(30, 200));
  EphemerisLoader l = loaderFor(pack);
  ASSERT_EQ(l.LoadEphMonth(2005, 3), EphLoadResult::Loaded);
  const std::string day31 = l.EphRecords[31];
  ASSERT_EQ(l.LoadEphMonth(2005, 4), EphLoadResult::Loaded);
  EXPECT_EQ(l.EphRecords[31], day31);          // still day 31 of March
  EXPECT_EQ(l.EphRecords[29], record('D', 29, 229).substr(1));
  EXPECT_EQ(l.EphRecords[30], record('D', 30, 230).substr(1, 85));  // lacks only the final line feed
  EXPECT_TRUE(l.EphRecords[0].empty());
  auto lon = l.ParseEphDay(30);
  EXPECT_EQ(lon[0], 0.0f);
  for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(lon[k], 230.0f + k) << k;
}

TEST(EphemerisSplit, TextInFrontOfTheFirstLetterOpensRecordOne) {
  EphRecordTable recs;
  recs[2] = "earlier";
  EXPECT_EQ(SplitEphText("xyD   1 aaD   2 bb\r\n", 'D', 32, recs), 2);
  EXPECT_EQ(recs[1], "xy   1 aa");
  EXPECT_EQ(recs[2], "   2 bb\r");
  // The shifted record's fields shift with it.
  EphRecordTable shifted;
  SplitEphText("12" + record('D', 1, 0), 'D', 32, shifted);
  EXPECT_FLOAT_EQ(ReadEphField(shifted[1], 1), 11.0f);  // columns 6-12 now hold "1   1.0"
}

TEST(EphemerisSplit, YearTextsWithThirteenAndElevenRecords) {
  EphRecordTable recs;
  EXPECT_EQ(SplitEphText(yearText(13, 0), 'M', 12, recs), 12);
  EXPECT_EQ(recs[12], record('M', 12, 120).substr(1));  // whole, the thirteenth ignored
  EXPECT_TRUE(recs[13].empty());

  recs[12] = "kept";
  EXPECT_EQ(SplitEphText(yearText(11, 500), 'M', 12, recs), 11);
  EXPECT_EQ(recs[11], record('M', 11, 610).substr(1, 85));
  EXPECT_EQ(recs[12], "kept");
}

TEST(EphemerisSplit, EmptyAndOneCharacterTextsSetNothing) {
  EphRecordTable recs;
  recs[1] = "kept";
  EXPECT_EQ(SplitEphText("", 'D', 32, recs), 0);
  EXPECT_EQ(SplitEphText("D", 'D', 32, recs), 0);
  EXPECT_EQ(recs[1], "kept");
  EXPECT_EQ(SplitEphText("DD", 'D', 32, recs), 1);  // the last character closes record 1, empty
  EXPECT_EQ(recs[1], "");
  EXPECT_EQ(SplitEphText("Dab", 'D', 32, recs), 1);
  EXPECT_EQ(recs[1], "a");
}

TEST(EphemerisSplit, MoreThanThirtyTwoDayRecordsStopAtTheLastPlace) {
  EphRecordTable recs;
  EXPECT_EQ(SplitEphText(monthText(40, 0), 'D', 32, recs), 32);
  EXPECT_EQ(recs[32], record('D', 32, 32).substr(1));
}

TEST(EphemerisFields, BlanksInsideShortRecordsAndOddCharacters) {
  struct { const char* field; float value; } cases[] = {
      {"       ", 0.0f}, {"  12.5 ", 12.5f}, {"1 2    ", 12.0f}, {"359.999", 359.999f},
      {" \t 7.25", 7.25f}, {"  abc  ", 0.0f}, {"  -1.5 ", -1.5f}, {"12.5x99", 12.5f},
  };
  for (const auto& c : cases) {
    std::string rec = "    1 " + std::string(c.field);
    EXPECT_FLOAT_EQ(ReadEphField(rec.substr(1), 1), c.value) << '"' << c.field << '"';
  }
  // A record that ends early: the fields it lacks read 0; one cut inside a
  // field reads what is there.
  const std::string full = record('D', 1, 100).substr(1);
  const std::string cut = full.substr(0, 23);  // ends inside Mercury's field
  EXPECT_FLOAT_EQ(ReadEphField(cut, 1), 101.0f);
  EXPECT_FLOAT_EQ(ReadEphField(cut, 2), 102.0f);
  EXPECT_FLOAT_EQ(ReadEphField(cut, 3), 10.0f);  // "10" of "103.000"
  EXPECT_FLOAT_EQ(ReadEphField(cut, 4), 0.0f);
  EXPECT_FLOAT_EQ(ReadEphField(cut, 10), 0.0f);
}

TEST(EphemerisLoader, NoProducedFileOrUndecipherableTextMeansNoData) {
  FakePack pack;
  pack.put("M2005-03.EPC", monthText(31, 100));
  pack.stored["M2005-04.EPC"] = platform::BaseProviderRc4("WRONGKEY", monthText(30, 0));
  pack.stored["M2005-05.EPC"] = "";
  EphemerisLoader l = loaderFor(pack);
  ASSERT_EQ(l.LoadEphMonth(2005, 3), EphLoadResult::Loaded);
  EXPECT_EQ(l.dataMissing, 0);
  for (int month : {4, 5, 6}) {  // wrong key, empty file, no file at all
    ASSERT_EQ(l.LoadEphMonth(2005, 3), EphLoadResult::Loaded);
    EXPECT_EQ(l.LoadEphMonth(2005, month), EphLoadResult::NoData) << month;
    EXPECT_EQ(l.dataMissing, 1);
    EXPECT_EQ(l.OutOfRange, 0);
    for (int d = 1; d <= 32; ++d) EXPECT_TRUE(l.EphRecords[d].empty()) << d;  // no stale month rated
    EXPECT_EQ(l.ParseEphDay(1), (std::array<float, 11>{}));
  }
  EphemerisLoader unwired;  // no fetch given at all
  unwired.range = {2000, 1, 2011, 7};
  EXPECT_EQ(unwired.LoadEphYear(2005), EphLoadResult::NoData);
  EXPECT_EQ(unwired.ParseEphDay(0), (std::array<float, 11>{}));
  EXPECT_EQ(unwired.ParseEphDay(33), (std::array<float, 11>{}));
}
