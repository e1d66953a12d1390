// The default files the calendar carries for its first run: the ones whose
// content is fixed, byte for byte, and the sample persons, which must be
// records the rest of the calendar can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "StartupFixture.h"
#include "calendar/startup/RestoreDefaultFiles.h"
#include "calendar/startup/SharedTables.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "support/TempProgramFolder.h"

using startuptest::resourceText;

namespace {
using testsupport::crlf;

// Splits a carried resource into lines with their line ends removed, so tests built on it don't
// check the terminators; the byte comparisons go through resourceText instead.
std::vector<std::string> linesOf(std::string_view resource) {
  return platform::LineReader(resourceText(resource)).readAllLines();
}
}  // namespace

// The table counts from 1, so the loop includes kRestoreCount and leaves slot 0 alone. A name
// listed without any content behind it fails here as an empty text.
TEST(DefaultFiles, EveryEntryOfTheRestoreTableIsCarried) {
  const auto& table = jyx::restoreTable();
  for (int e = 1; e <= jyx::kRestoreCount; ++e) {
    SCOPED_TRACE(std::string(table[e]));
    EXPECT_TRUE(table[e].starts_with("BAS-"));
    EXPECT_FALSE(resourceText(table[e]).empty());
  }
  // The restored file's name is the resource's name without the BAS- prefix.
  EXPECT_EQ(jyx::restoreTargetOf("BAS-Cal1-SearchBarData.qzv"), "Cal1-SearchBarData.qzv");
}

TEST(DefaultFiles, FixedContentsAsShipped) {
  std::string tips;
  // 51 lines of five bytes each, 255 bytes in all.
  for (int i = 0; i < 51; ++i) tips += " 0 \r\n";
  // Spaces around the values and at line ends are part of the comparison, as are the three spaces
  // that follow the last line of BAS-SpecificEvents.qzv.
  const struct {
    const char* resource;
    std::string bytes;
  } cases[] = {
      {"BAS-ActiveCategoryEvent.qzv", crlf({"Popular Items"})},
      {"BAS-ActiveEventNumber.qzv", crlf({" 3 "})},
      {"BAS-ActiveSelectItem.qzv", crlf({"03 Communication"})},
      {"BAS-ActiveSpecificEvent.qzv", crlf({"Communication Mind"})},
      {"BAS-Cal1-SearchBarData.qzv", crlf({" 0 ", " 2 ", " 2 "})},
      {"BAS-CmboItemCheck.qzv", crlf({" 0 ", " Communication"})},
      {"BAS-PlanData.qzv", crlf({"2007", "8"})},
      {"BAS-RecentItems.qzv",
       crlf({"01 Energy", "02 Family", "03 Communication", "04 Entertainment", "05 Exercise", "06 Knowledge",
             "07 Work", "08 Unusual", "09 Imagination", "10 Research", "07 Institution", "02 Home matters",
             "08 Improvement", "04 Money matters", "06 Major project", "04 Dating", "05 Adventure",
             "04 Social event", "06 Foreign culture"})},
      {"BAS-SpecificEvents.qzv",
       crlf({" Basic Items", " Energy Self", " Home Emotions", " Communication Mind", " Pleasure Relationships",
             " Assertion Action", " Knowledge Enhancement ", " Restriction System", " Unusual Alternative   ",
             " Ideals Fantasy", " Complicated Profound", "-----"}) +
           "   "},
      {"BAS-TipCheckCalSmall.qzv", tips},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resource);
    EXPECT_EQ(resourceText(c.resource), c.bytes);
  }

  // Pref.qzv: lines 1-19 as shipped, line 11 a picture path of our choice.
  std::vector<std::string> pref = linesOf("BAS-Pref.qzv");
  // Stops the test on a wrong count, because pref[10] is used below without a bounds check.
  ASSERT_EQ(pref.size(), 19u);
  EXPECT_FALSE(pref[10].empty());
  pref[10] = "";
  EXPECT_EQ(pref, (std::vector<std::string>{" 1 ", " 0 ", " 0 ", " 1 ", " 1 ", " 0 ", " 0 ", " 1 ", "Texture-001",
                                             " 0 ", "", " 1 ", " 0 ", " 2 ", " 6 ", " 0 ", " 2 ", " 0 ", " 3 "}));
}

TEST(DefaultFiles, SamplePersonsAreReadableRecordsInRealPlaces) {
  const std::vector<std::string> names = linesOf("BAS-Names.qzv");
  const std::vector<std::string> records = linesOf("BAS-BirthData.qzv");
  const std::vector<std::string> countries = linesOf("BAS-Countries.qzv");
  const std::vector<std::string> states = linesOf("BAS-CityStates.qzv");
  ASSERT_GE(names.size(), 3u);
  // Names and records run in parallel, 16 lines to a person. The indexing below relies on this, so
  // a mismatch ends the test.
  ASSERT_EQ(records.size(), 16 * names.size());

  const std::regex latitude("[0-9]{1,2}[NS][0-5][0-9]"), longitude("[0-9]{1,3}[EW][0-5][0-9]");
  for (size_t i = 0; i < names.size(); ++i) {
    // Fields count from 1: for the second person (i = 1), field 9 is records[16 + 9 - 1], which is
    // line index 24.
    const auto f = [&](int n) { return records[16 * i + size_t(n) - 1]; };
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(f(1), names[i]);
    // std::stoi throws when a field doesn't start with a number, which fails the test and skips
    // the remaining persons.
    const int year = std::stoi(f(2)), month = std::stoi(f(3)), day = std::stoi(f(5)), hour = std::stoi(f(6));
    EXPECT_TRUE(year >= 1900 && year <= 2050);
    EXPECT_EQ(f(4), std::string(jyx::monthName(month).substr(0, 3)));
    // The upper limit depends on the year too, so 29 February passes only in a leap year.
    EXPECT_TRUE(day >= 1 && day <= platform::DaysInMonth(year, month));
    EXPECT_TRUE(hour >= 1 && hour <= 12);
    EXPECT_EQ(f(7).size(), 2u);
    EXPECT_TRUE(f(8) == "AM" || f(8) == "PM");
    EXPECT_NE(std::find(countries.begin(), countries.end(), f(9)), countries.end());
    if (!f(10).empty()) {
      // A row holds the country followed by the state. For "U.S.A." and "DC", the country is cut
      // off and the rest trimmed before comparing; starts_with comes first so that substr stays
      // within the row.
      const bool listed = std::any_of(states.begin(), states.end(), [&](const std::string& row) {
        return row.starts_with(f(9)) && platform::Trim(row.substr(f(9).size())) == f(10);
      });
      EXPECT_TRUE(listed) << f(10);
    }
    // The whole field must match, as 38N53 does: degrees, hemisphere letter, then two-digit
    // minutes from 00 to 59. The degrees are limited only in their number of digits.
    EXPECT_TRUE(std::regex_match(f(12), latitude)) << f(12);
    EXPECT_TRUE(std::regex_match(f(13), longitude)) << f(13);
    EXPECT_TRUE(platform::ValIfNumber(f(14)).has_value());
    EXPECT_TRUE(f(15) == "0 Hr" || f(15) == "1 Hr");
    EXPECT_EQ(f(16), "---------------------");
  }

  // The current person is the sample of the table, and one of the persons.
  const std::vector<std::string> active = linesOf("BAS-ActiveData.qzv");
  ASSERT_EQ(active.size(), 16u);
  // Leaves out the name in the first line; the next check covers it by comparing all 16 lines with
  // the first person's record.
  EXPECT_EQ(std::vector<std::string>(active.begin() + 1, active.end()),
            (std::vector<std::string>{"1977", "7", "Jul", "7", "7", "00", "AM", "U.S.A.", "DC", "Washington", "38N53",
                                      "77W00", "5", "1 Hr", "---------------------"}));
  EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 16), active);

  const std::vector<std::string> recent = linesOf("BAS-RecentNames.qzv");
  // An empty list passes, and so do repeated names, provided each one belongs to a sample person.
  EXPECT_LE(recent.size(), 22u);
  for (const std::string& n : recent) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}
