/*
 * Checks the place tables from the whole down to single columns. The rendered files must equal the
 * committed ones, and the model's country names must find their own codes by each look-up rule
 * that CodeLookupFaults applies. That check is itself tested on spoilt copies of the model. The
 * last tests fix how zones, coordinates and city lines are written and how names are folded to
 * ASCII.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Files.h"
#include "tools/places/AsciiFold.h"
#include "support/TzdataVersion.h"
#include "tools/places/PlaceData.h"

using namespace places;

TEST(PlaceGenerator, ReproducesTheCommittedTables) {
  // Another tzdata version can change the tables with no change in the generator, so a byte
  // comparison would prove nothing here.
  if (testsupport::InstalledTzdataVersion() != testsupport::CommittedTzdataVersion())
    GTEST_SKIP() << "the tables were made from tzdata " << testsupport::CommittedTzdataVersion() << ", this machine has "
                 << testsupport::InstalledTzdataVersion() << ": regenerate them and review the difference";
  std::string error;
  const Inputs in = Inputs::Defaults();
  auto model = BuildPlaceModel(in, error);
  ASSERT_TRUE(model) << error;
  const auto files = RenderPlaceFiles(*model, in);
  EXPECT_EQ(files.size(), 10u);
  for (const auto& [relative, bytes] : files) {
    const std::string committed = platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / relative);
    EXPECT_TRUE(committed == bytes) << relative << " differs from what the generator writes now "
                                    << "(run places_gen and review the difference)";
  }
  EXPECT_EQ(model->countries.size(), 182u);
  EXPECT_EQ(model->codeRows.size(), 183u);
  EXPECT_EQ(model->nationRows.size(), 209u);
}

TEST(PlaceGenerator, EveryListedCountryKeepsItsOwnCodeByEveryLookUpRule) {
  std::string error;
  auto model = BuildPlaceModel(Inputs::Defaults(), error);
  ASSERT_TRUE(model) << error;
  EXPECT_EQ(CodeLookupFaults(*model), std::vector<std::string>{});

  // What the check finds in tables that would mislead the look-ups.
  auto rowOf = [](std::vector<CodeRow>& rows, const std::string& name) {
    // The result is used without a test for the end, so the name asked for must be in the rows.
    return std::find_if(rows.begin(), rows.end(), [&](const CodeRow& r) { return r.name == name; });
  };
  PlaceModel swapped = *model;  // Nigeria before Niger in the nation codes
  // "Niger" is also the start of "Nigeria", and the prefix rule takes the first row that fits, so
  // Niger has to stand before Nigeria.
  std::iter_swap(rowOf(swapped.nationRows, "Niger"), rowOf(swapped.nationRows, "Nigeria"));
  EXPECT_EQ(CodeLookupFaults(swapped),
            std::vector<std::string>{"\"Niger\" gives NGA (Nigeria) by the prefix rule in Nation-Codes, not NER (Niger)"});
  PlaceModel renamed = *model;  // no row spells "Virgin Islands (USA)" any more
  // Both Virgin Islands rows share their first eleven characters, "Virgin Isla". Once the exact
  // spelling is gone, the prefix rule finds nothing and the eleven-character rule lands on the UK
  // row.
  rowOf(renamed.codeRows, "Virgin Islands (USA)")->name = "Virgin Islands (U.S.)";
  const auto faults = CodeLookupFaults(renamed);
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0], "\"Virgin Islands (USA)\" gives nothing () by the prefix rule in Country-Codes, not VIR (Virgin Islands (USA))");
  EXPECT_EQ(faults[1], "\"Virgin Islands (USA)\" gives VGB (Virgin Islands (UK)) by the eleven-character rule, not VIR (Virgin Islands (USA))");
}

TEST(PlaceGenerator, ColumnsOfACityLine) {
  // The sign is turned round: hours west of Greenwich are positive. 20700 seconds east is 5.75
  // hours, written -5.75.
  EXPECT_EQ(FormatZone(-5 * 3600), "  5");
  EXPECT_EQ(FormatZone(0), "  0");
  EXPECT_EQ(FormatZone(3600), " -1");
  EXPECT_EQ(FormatZone(19800), " -5.5");    // India
  EXPECT_EQ(FormatZone(20700), " -5.75");   // Nepal
  EXPECT_EQ(FormatZone(-12600), "  3.5");   // Newfoundland
  EXPECT_EQ(FormatZone(45900), " -12.75");  // Chatham Islands
  EXPECT_EQ(FormatCoordinate(45.0, true), "45N00");
  EXPECT_EQ(FormatCoordinate(-33.999, true), "34S00");  // minutes round up into the degree
  // The fraction becomes minutes: 0.35 * 60 = 21. The flag chooses N and S when true, E and W when
  // false.
  EXPECT_EQ(FormatCoordinate(2.35, false), "02E21");
  EXPECT_EQ(FormatCoordinate(-122.42, false), "122W25");
  City c{"CAN", "TORONTO", "ONT", 43.7, -79.42, 0, "America/Toronto", -5 * 3600};
  const std::string line = FormatCityLine(c);
  EXPECT_EQ(line, "TORONTO                  , ONT, CAN, 43N42,  79W25,  5");
  const std::string stored = ScrambleLine(line);
  // The first 37 characters, up to the latitude, stay readable; only the coordinates and the zone
  // are scrambled. Scrambling a second time restores the line.
  EXPECT_EQ(stored.substr(0, 37), line.substr(0, 37));
  EXPECT_NE(stored.substr(37), line.substr(37));
  EXPECT_EQ(ScrambleLine(stored), line);
  for (char ch : stored) EXPECT_GE((unsigned char)ch, 0x20);  // no line ends inside a line
}

TEST(PlaceGenerator, FoldsNamesToAscii) {
  EXPECT_EQ(FoldToAscii("Québec"), "Quebec");
  EXPECT_EQ(FoldToAscii("São Luís"), "Sao Luis");
  EXPECT_EQ(FoldToAscii("Łódź"), "Lodz");
  EXPECT_EQ(FoldToAscii("St. John\xE2\x80\x99s"), "St. John's");
  // The literal is split because the "be" that follows would otherwise be read as more hex digits
  // of \xB8.
  EXPECT_EQ(FoldToAscii("K\xC3\xB8" "benhavn"), "Kobenhavn");
  // A name that cannot be folded gives no value, not an empty or partial text.
  EXPECT_EQ(FoldToAscii("\xE5\x8C\x97\xE4\xBA\xAC"), std::nullopt);  // no ASCII form
}
