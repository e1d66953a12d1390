// The first-run restore and its marker, in an empty program folder (the
// restore needs no pack).
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "calendar/startup/RestoreDefaultFiles.h"

using startuptest::makeProgram;
using startuptest::ProgramFolder;
using startuptest::resourceText;

namespace {
std::string record(const std::string& name, const std::string& city) {
  std::string r;
  for (const std::string& f : {name, std::string("1980"), std::string("5"), std::string("May"), std::string("14"),
                               std::string("9"), std::string("30"), std::string("PM"), std::string("U.S.A."),
                               std::string("IL"), city, std::string("41N53"), std::string("87W38"), std::string("6"),
                               std::string("1 Hr"), std::string("---------------------")})
    r += f + "\r\n";
  return r;
}

std::string firstLines(const std::string& bytes, int n) {
  size_t pos = 0;
  for (int i = 0; i < n; ++i) pos = bytes.find('\n', pos) + 1;
  return bytes.substr(0, pos);
}
}  // namespace

TEST(Restore, EmptyFolderGetsEveryDefaultFile) {
  ProgramFolder folder(false);
  auto program = makeProgram();
  program->intro.IntroProgressCount = 7;
  jyx::RestoreDefaultFiles(*program);

  const auto& table = jyx::restoreTable();
  for (int e = 1; e <= jyx::kRestoreCount; ++e) {
    SCOPED_TRACE(std::string(table[e]));
    EXPECT_EQ(folder.read(jyx::restoreTargetOf(table[e])), resourceText(table[e]));
  }
  EXPECT_EQ(folder.read("F1tipRun.qzv"), "1000000000\r\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("NameImages")));
  EXPECT_TRUE(std::filesystem::exists(folder.file("NewNames.qzv")));
  EXPECT_EQ(program->intro.IntroProgressCount, 0);
}

TEST(Restore, FilledFilesOfTheFirstThirteenStayAndTheTablesAreAlwaysRewritten) {
  ProgramFolder folder(false);
  const struct {
    const char* file;
    const char* before;
    bool kept;
  } cases[] = {
      {"Pref.qzv", " 2 \r\n 1 \r\n", true},      {"PlanData.qzv", "", false},
      {"RecentItems.qzv", "09 Imagination\r\n", true}, {"TipCheckCalSmall.qzv", " 1 \r\n", false},
      {"SpecificEvents.qzv", " Mine\r\n", false}, {"Countries.qzv", "Atlantis\r\n", false},
      {"Nation-Codes.qzv", "", false},
  };
  for (const auto& c : cases) folder.write(c.file, c.before);
  jyx::RestoreDefaultFiles(*makeProgram());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(folder.read(c.file), c.kept ? std::string(c.before) : resourceText(std::string("BAS-") + c.file));
  }
}

TEST(Restore, NamesTidyKeepsTheNamesBeforeTheFirstEmptyOne) {
  ProgramFolder folder(false);
  folder.write("Names.qzv", "Ann Example\r\n  Bo Sample\r\n\r\nCy Lost\r\n");
  jyx::RestoreDefaultFiles(*makeProgram());
  EXPECT_EQ(folder.read("Names.qzv"), "Ann Example\r\nBo Sample\r\n");
  EXPECT_EQ(folder.read("NamesTmp.qzv"), "Ann Example\r\nBo Sample\r\n");
}

TEST(Restore, BirthDataTidyDropsARecordCutShortInsteadOfPaddingIt) {
  ProgramFolder folder(false);
  const std::string two = record("Ann Example", "Chicago") + record("Bo Sample", "Evanston");
  const std::string cut = firstLines(record("Cy Lost", "Joliet"), 8);
  folder.write("BirthData.qzv", two + cut);  // 40 lines
  jyx::RestoreDefaultFiles(*makeProgram());
  EXPECT_EQ(folder.read("BirthData.qzv"), two);

  folder.write("BirthData.qzv", cut);  // no complete record: left alone
  jyx::RestoreDefaultFiles(*makeProgram());
  EXPECT_EQ(folder.read("BirthData.qzv"), cut);
}

TEST(Restore, ImportAppendsOnlyNewPersonsWithCompleteRecords) {
  ProgramFolder folder(false);
  const struct {
    std::string newNames;
    std::string newBirthData;
    std::string namesAfter;
    std::string birthDataAfter;
  } cases[] = {
      // Ann is there already; Bo is new; the empty line ends the import.
      {"Ann Example\r\nBo Sample\r\n\r\nCy Lost\r\n",
       record("Ann Example", "Peoria") + record("Bo Sample", "Evanston") + record("Cy Lost", "Joliet"),
       "Ann Example\r\nBo Sample\r\n", record("Ann Example", "Chicago") + record("Bo Sample", "Evanston")},
      // Dee's record is cut short: Dee is not invented from half a record.
      {"Dee Short\r\n", firstLines(record("Dee Short", "Aurora"), 10), "Ann Example\r\n",
       record("Ann Example", "Chicago")},
      // Names without any record add nobody.
      {"Eve Alone\r\n", "", "Ann Example\r\n", record("Ann Example", "Chicago")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newNames);
    folder.write("Names.qzv", "Ann Example\r\n");
    folder.write("BirthData.qzv", record("Ann Example", "Chicago"));
    folder.write("NewNames.qzv", c.newNames);
    if (c.newBirthData.empty())
      std::filesystem::remove(folder.file("NewBirthData.qzv"));
    else
      folder.write("NewBirthData.qzv", c.newBirthData);
    jyx::RestoreDefaultFiles(*makeProgram());
    EXPECT_EQ(folder.read("Names.qzv"), c.namesAfter);
    EXPECT_EQ(folder.read("BirthData.qzv"), c.birthDataAfter);
    EXPECT_EQ(folder.read("NewNames.qzv"), c.newNames);
  }

  // A later restore imports nothing twice.
  folder.write("NewNames.qzv", "Bo Sample\r\n");
  folder.write("NewBirthData.qzv", record("Bo Sample", "Evanston"));
  jyx::RestoreDefaultFiles(*makeProgram());
  jyx::RestoreDefaultFiles(*makeProgram());
  EXPECT_EQ(folder.read("Names.qzv"), "Ann Example\r\nBo Sample\r\n");
}

TEST(FirstRunMarker, RestoreRunsWhenTheMarkerReadsZeroAndMarksItDoneAfterwards) {
  const struct {
    const char* marker;  // nullptr: no file
    bool restores;
  } cases[] = {{nullptr, true}, {"", true}, {"0\r\n", true}, {"\r\n", true}, {"done\r\n", true},
               {" 1 \r\n", false}, {"2\r\n", false}, {"-1\r\n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker ? c.marker : "(missing)");
    ProgramFolder folder(false);
    if (c.marker) folder.write("InstallCheck.qzv", c.marker);
    EXPECT_EQ(jyx::firstRunPending(), c.restores);
    EXPECT_EQ(jyx::runFirstRunRestore(*makeProgram()), c.restores);
    EXPECT_EQ(std::filesystem::exists(folder.file("Names.qzv")), c.restores);
    EXPECT_EQ(folder.read("InstallCheck.qzv"), c.restores ? std::string(" 1 \r\n") : std::string(c.marker));
    EXPECT_FALSE(jyx::firstRunPending());
  }
}
