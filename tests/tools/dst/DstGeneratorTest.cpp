/*
 * Checks the daylight-saving tables from two sides. The generator builds a place model, then a
 * daylight-saving model from it, and the rendered files must equal the committed ones byte for
 * byte. Apart from that, the committed current-rule tables are read through the calendar's own
 * look-up and held against the zone's offsets, so a mistake shared by generator and table still
 * shows. The remaining tests fix the columns of a rule line and the reading of POSIX zone strings.
 */
#include <gtest/gtest.h>

#include "calendar/birthdata/DstFinder.h"
#include "platform/runtime/Files.h"
#include "tools/dst/DstTables.h"
#include "support/TzdataVersion.h"

using namespace dst;

namespace {

std::string Committed(const std::string& relative) {
  return platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / relative);
}

// Turns a 24-hour clock time into the 12-hour text fields: hour 0 becomes 12 AM, 12 becomes 12 PM
// and 2 stays 2 AM. Numbers are not padded, so minute 0 is "0".
jyx::DstBirthFields Birth(int y, int m, int d, int hour24, int min) {
  jyx::DstBirthFields p;
  p.Year = std::to_string(y);
  p.Monthnumber = std::to_string(m);
  p.Day = std::to_string(d);
  const int h12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  p.Hour = std::to_string(h12);
  p.Min = std::to_string(min);
  p.AmPm = hour24 < 12 ? "AM" : "PM";
  return p;
}

// Every day of 1967-2037 at 00:30, 01:30, 02:30 and 12:00 on the clock: the
// year's line of a current-rule table against the tz database. The hour the
// clocks repeat in autumn counts as daylight time, as the tables read it; an
// hour the clocks skip in spring does not exist and is not asked.
void ExpectTableAgreesWithZone(const std::string& table, const char* zoneName) {
  auto zone = tzfile::TzFile::LoadZone(zoneName);
  // A failed ASSERT leaves this helper only; the calling test still goes on to its next zone.
  ASSERT_TRUE(zone);
  int checked = 0;
  for (int y = 1967; y <= 2037; ++y) {
    auto line = jyx::SearchCurrentTable(table, y);
    ASSERT_TRUE(line) << y;
    const int32_t standard = zone->standardOffset(y), daylight = standard + 3600;
    for (int64_t day = tzfile::DaysFromCivil(y, 1, 1); day < tzfile::DaysFromCivil(y + 1, 1, 1); ++day) {
      const auto date = tzfile::CivilFromDays(day);
      for (int minutes : {30, 90, 150, 720}) {
        const int64_t wall = day * 86400 + minutes * 60;
        // The clock reading is tried under both offsets, and an offset counts only if the zone
        // really used it at that instant. For New York, 02:30 on the spring change day gives 06:30
        // UTC as daylight time, still standard, and 07:30 UTC as standard time, already daylight:
        // neither holds, so it is skipped. A repeated 01:30 in autumn satisfies both, and daylight
        // wins below.
        const auto asDaylight = zone->at(wall - daylight), asStandard = zone->at(wall - standard);
        const bool isDaylight = asDaylight.isdst && asDaylight.utoff == daylight;
        const bool isStandard = !asStandard.isdst && asStandard.utoff == standard;
        if (!isDaylight && !isStandard) continue;
        EXPECT_EQ(jyx::TestDstRule(*line, Birth(y, date.month, date.day, minutes / 60, minutes % 60)),
                  isDaylight ? 1 : 0)
            << zoneName << " " << y << "-" << date.month << "-" << date.day << " " << minutes << " min";
        ++checked;
      }
    }
  }
  // 71 years of 365 days with four readings make 103660; the 200 leaves room for skipped hours.
  // Without this floor, a zone that matched neither offset would skip everything and pass.
  EXPECT_GT(checked, 71 * 365 * 4 - 200);
}

}  // namespace

TEST(DstGenerator, ReproducesTheCommittedTables) {
  if (testsupport::InstalledTzdataVersion() != testsupport::CommittedTzdataVersion())
    GTEST_SKIP() << "the tables were made from tzdata " << testsupport::CommittedTzdataVersion() << ", this machine has "
                 << testsupport::InstalledTzdataVersion() << ": regenerate them and review the difference";
  std::string error;
  const places::Inputs in = places::Inputs::Defaults();
  auto pm = places::BuildPlaceModel(in, error);
  ASSERT_TRUE(pm) << error;
  auto m = BuildDstModel(*pm, in, error);
  ASSERT_TRUE(m) << error;
  const auto files = RenderDstFiles(*m);
  // The loop below sees only the files that were rendered, so a file that dropped out would go
  // unnoticed without this count.
  EXPECT_EQ(files.size(), 7u);
  for (const auto& [relative, bytes] : files)
    EXPECT_TRUE(Committed(relative) == bytes) << relative << " differs from what the generator writes now "
                                              << "(run dst_gen and review the difference)";
  EXPECT_EQ(m->usa.size(), 51u);
  EXPECT_EQ(m->can.size(), 13u);
}

TEST(DstGenerator, CurrentRulesAgreeWithTheTzDatabase) {
  ExpectTableAgreesWithZone(Committed("resources/JyxRes/enciphered/SolDstCurPusa.qzv"), "America/New_York");
  ExpectTableAgreesWithZone(Committed("resources/JyxRes/enciphered/SolDstCurPcan.qzv"), "America/Toronto");
}

TEST(DstGenerator, RuleLinesInTheirColumns) {
  // An end year of 0 is written as 0000, and the last argument adds the star. The four numbers are
  // start month and day, then end month and day.
  EXPECT_EQ(RuleLine(1967, 0, {4, 30, 10, 29}, true), "1967 Apr 30 - 0000 Oct 29*");
  EXPECT_EQ(RuleLine(1974, 1974, {1, 6, 10, 27}, false), "1974 Jan 06 - 1974 Oct 27");
}

TEST(TzReader, RuleStringBeyondTheStoredTransitions) {
  // POSIX offsets count west as positive, so EST5 is read as -5 hours. With no offset after EDT,
  // daylight time is one hour ahead, and with no time after a rule the change falls at 02:00,
  // which is 7200 seconds.
  auto p = tzfile::TzFile::ParsePosix("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.stdOff, -5 * 3600);
  EXPECT_EQ(p.dstOff, -4 * 3600);
  EXPECT_EQ(p.start.month, 3);
  EXPECT_EQ(p.start.week, 2);
  EXPECT_EQ(p.end.time, 7200);
  // Angle brackets let a zone name hold digits and signs. The -5:45 means east of Greenwich: 5 *
  // 3600 + 45 * 60 = 20700.
  auto q = tzfile::TzFile::ParsePosix("<+0545>-5:45");
  ASSERT_TRUE(q.valid);
  EXPECT_EQ(q.stdOff, 20700);
  EXPECT_FALSE(q.hasDst);
  auto sydney = tzfile::TzFile::ParsePosix("AEST-10AEDT,M10.1.0,M4.1.0/3");
  EXPECT_EQ(sydney.end.time, 3 * 3600);

  auto ny = tzfile::TzFile::LoadZone("America/New_York");
  ASSERT_TRUE(ny);
  const auto periods = ny->dstPeriods(2045, 2045);
  ASSERT_EQ(periods.size(), 1u);
  EXPECT_EQ(periods[0].start.date, (tzfile::CivilDate{2045, 3, 12}));
  EXPECT_EQ(periods[0].end.date, (tzfile::CivilDate{2045, 11, 5}));
  EXPECT_EQ(periods[0].start.seconds, 7200);
  EXPECT_EQ(ny->standardOffset(2045), -5 * 3600);
}
