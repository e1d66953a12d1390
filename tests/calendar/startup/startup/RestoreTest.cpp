// The first-run restore and its marker, in an empty program folder (the
// restore needs no pack).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "StartupFixture.h"
#include "calendar/startup/RestoreDefaultFiles.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/frmIntro.h"
#include "platform/runtime/Files.h"
#include "support/HangGuard.h"
#include "support/ImmutableFolder.h"
#include "support/OutsideFolder.h"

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

// The tidies never lose a person: blank lines are skipped, not an end, and a
// tidy that would drop what the user typed keeps the file as it was.
TEST(Restore, TidiesKeepEveryPerson) {
  const std::string two = record("Ann Example", "Chicago") + record("Bo Sample", "Evanston");
  const std::string cut = firstLines(record("Cy Kept", "Joliet"), 8);
  const struct {
    const char* what;
    std::string names, namesAfter, birthData, birthDataAfter;
    bool tmpCopies;  // NamesTmp.qzv and BirthDataTmp.qzv hold the rewrite
  } cases[] = {
      {"blank lines between names", "Ann Example\r\n  Bo Sample\r\n\r\n \r\nCy Kept\r\n",
       "Ann Example\r\nBo Sample\r\nCy Kept\r\n", two, two, true},
      {"a blank line after the first of seven names", "N1\r\n\r\nN2\r\nN3\r\nN4\r\nN5\r\nN6\r\nN7\r\n",
       "N1\r\nN2\r\nN3\r\nN4\r\nN5\r\nN6\r\nN7\r\n", two, two, true},
      {"blank lines after the last record", "Ann Example\r\n", "Ann Example\r\n", two + "\r\n\r\n", two, true},
      {"a last record cut short", "Ann Example\r\n", "Ann Example\r\n", two + cut, two + cut, false},
      {"only a record cut short", "Ann Example\r\n", "Ann Example\r\n", cut, cut, false},
      {"a names file of blank lines", "\r\n\r\n", "\r\n\r\n", two, two, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder(false);
    folder.write("Names.qzv", c.names);
    folder.write("BirthData.qzv", c.birthData);
    jyx::RestoreDefaultFiles(*makeProgram());
    EXPECT_EQ(folder.read("Names.qzv"), c.namesAfter);
    EXPECT_EQ(folder.read("BirthData.qzv"), c.birthDataAfter);
    if (c.tmpCopies) EXPECT_EQ(folder.read("NamesTmp.qzv"), c.namesAfter);
  }
}

// Started with a damaged first-run marker, JYX runs the restore again and
// keeps every person of its files.
TEST(FirstRunMarker, ADamagedMarkerKeepsEveryPerson) {
  const std::string names = "Ann Example\r\n\r\nBo Sample\r\nCy Kept\r\nDee Four\r\nEve Five\r\n"
                            "Fay Six\r\nGus Seven\r\n";
  std::string records;
  for (const char* n : {"Ann Example", "Bo Sample", "Cy Kept", "Dee Four", "Eve Five", "Fay Six", "Gus Seven"})
    records += record(n, "Chicago");
  const std::string cut = firstLines(record("Hal Typed", "Joliet"), 5);
  for (const char* marker : {"", "\x01garbage\xff", " ", "x\r\n"}) {
    SCOPED_TRACE(marker);
    ProgramFolder folder(true);
    folder.write("Names.qzv", names + "Hal Typed\r\n");
    folder.write("BirthData.qzv", records + cut);
    folder.write("InstallCheck.qzv", marker);
    auto program = makeProgram();
    program->openStartView = [](jyx::Program&, int) {};
    jyx::StartCalendar(*program);
    EXPECT_EQ(folder.read("InstallCheck.qzv"), " 1 \r\n");
    const std::string namesAfter = folder.read("Names.qzv");
    for (const char* n : {"Ann Example", "Bo Sample", "Cy Kept", "Dee Four", "Eve Five", "Fay Six", "Gus Seven",
                          "Hal Typed"})
      EXPECT_NE(namesAfter.find(n), std::string::npos) << n;
    EXPECT_EQ(folder.read("BirthData.qzv"), records + cut);
  }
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

// No record is appended off a record's first line. BirthData.qzv's last
// record (Sofia Marenko's) is cut short after each of its lines 1-15, or the
// file ends in blank lines; a person is then added by each writer that
// appends: the first-run import of NewNames.qzv and New Name's Done. The cut
// record is completed as the readers read it, nothing it holds lost: each
// field line it lost reads "(lost)", and its separator is added; blank lines
// after the last record go, and the new record follows. Read sixteen lines a
// record, every listed name starts one.
TEST(Restore, ARecordIsNeverAppendedAfterACutLastRecord) {
  const std::string shipped = resourceText("BAS-BirthData.qzv");
  const std::string names = resourceText("BAS-Names.qzv");
  const std::string whole = firstLines(shipped, 96), sofia = shipped.substr(whole.size());
  const std::string zed = record("Zed Newcomer", "Peoria");
  struct Row {
    std::string what, birthData, before;  // before: what stands ahead of the new record
  };
  std::vector<Row> rows;
  // Lost fields from line cut + 1 on, and the separator.
  auto completion = [](int cut) {
    std::string lines;
    for (int n = cut + 1; n <= 15; ++n) lines += "(lost)\r\n";
    return lines + "---------------------\r\n";
  };
  for (int cut = 1; cut <= 15; ++cut) {
    const std::string kept = whole + firstLines(sofia, cut);
    rows.push_back({"cut after line " + std::to_string(cut), kept, kept + completion(cut)});
  }
  rows.push_back({"blank lines after the last record", shipped + "\r\n  \r\n", shipped});
  rows.push_back({"cut after line 10, then blank lines", whole + firstLines(sofia, 10) + "\r\n\r\n",
                  whole + firstLines(sofia, 10) + completion(10)});
  const struct Writer {
    const char* what;
    std::function<void(startuptest::ProgramFolder&)> add;
  } writers[] = {
      {"first-run import",
       [&](startuptest::ProgramFolder& folder) {
         folder.write("InstallCheck.qzv", "0\r\n");
         folder.write("NewNames.qzv", "Zed Newcomer\r\n");
         folder.write("NewBirthData.qzv", zed);
         ASSERT_TRUE(jyx::runFirstRunRestore(*makeProgram()).ran);
       }},
      {"New Name",
       [&](startuptest::ProgramFolder&) {
         auto program = makeProgram();
         jyx::PersonRecord p;
         platform::LineReader in(zed);
         for (int n = 1; n <= jyx::PersonRecord::kFieldCount; ++n) in.readLine(p.field(n));
         ASSERT_EQ(jyx::StoreEnteredPerson(program->app, p, std::nullopt), jyx::EnteredPersonSave::Added);
       }},
  };
  for (const Writer& writer : writers)
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(writer.what) + ", " + row.what);
      ProgramFolder folder(false);
      folder.write("BirthData.qzv", row.birthData);
      folder.write("Names.qzv", names);
      writer.add(folder);
      const std::string after = folder.read("BirthData.qzv");
      EXPECT_EQ(after, row.before + zed);
      EXPECT_EQ(folder.read("Names.qzv"), names + "Zed Newcomer\r\n");
      std::set<std::string> starts;
      const std::vector<std::string> lines = platform::LineReader(after).readAllLines();
      EXPECT_EQ(lines.size() % 16, 0u);
      for (size_t i = 0; i < lines.size(); i += 16) starts.insert(lines[i]);
      for (const std::string& name : platform::LineReader(folder.read("Names.qzv")).readAllLines())
        EXPECT_TRUE(starts.count(name)) << name << " starts no record";
    }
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
    EXPECT_EQ(jyx::runFirstRunRestore(*makeProgram()).ran, c.restores);
    EXPECT_EQ(std::filesystem::exists(folder.file("Names.qzv")), c.restores);
    EXPECT_EQ(folder.read("InstallCheck.qzv"), c.restores ? std::string(" 1 \r\n") : std::string(c.marker));
    EXPECT_FALSE(jyx::firstRunPending());
  }
}

// A marker that cannot be written because something other than a file
// holds its place (a folder, a link to nothing): the restore cannot record
// that it ran. Where none of its files stands yet, it runs whole once; at
// every start after it, its files there, it restores only the files that
// are missing, and a setting found empty: the user's tips and F1 switch, a
// table as it stands, the person files and the lists he emptied (the
// recent names and items) stay as they are. A folder that already holds
// the files gets the missing ones alone from its first such start. Each
// start tells the marker once, with its cause, and names the files it
// restored.
TEST(FirstRunMarker, AMarkerThatCannotBeWrittenRestoresWholeOnceThenOnlyWhatIsMissing) {
  using Lay = std::function<void(const std::filesystem::path& marker, const testsupport::OutsideFolder& out)>;
  const Lay folderThere = [](const auto& marker, const auto&) { std::filesystem::create_directory(marker); };
  const Lay linkToNothing = [](const auto& marker, const auto& out) {
    std::filesystem::create_symlink(out.file("gone") / "InstallCheck.qzv", marker);
  };
  const std::string setUp =
      "The default files have been set up. Until InstallCheck.qzv can be saved, each start restores only the files "
      "that are missing and keeps the others as they are.";
  const std::string kept = "The default files are kept as they are until InstallCheck.qzv can be saved.";
  // Every file of the restore but the user's tips and F1 switch: what a
  // folder that holds only those two lacks.
  std::string allButTheSettings;
  for (int e = 1; e <= jyx::kRestoreCount; ++e)
    if (const std::string f = jyx::restoreTargetOf(jyx::restoreTable()[e]); f != "TipCheckCalSmall.qzv")
      allButTheSettings += (allButTheSettings.empty() ? "" : ", ") + f;
  const struct {
    const char* what;
    Lay lay;
    const char* holder;
    bool settingsStand;  // the user's settings there before the first start
  } rows[] = {
      {"a folder", folderThere, "a folder", false},
      {"a link to nothing", linkToNothing, "a broken link", false},
      {"a link to nothing where the settings stand", linkToNothing, "a broken link", true},
  };
  const std::string userTips = " 1 \r\n 0 \r\n 1 \r\n", userF1 = "0101010101\r\n";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ProgramFolder folder(false);
    testsupport::OutsideFolder out;
    if (row.settingsStand) {
      folder.write("TipCheckCalSmall.qzv", userTips);
      folder.write("F1tipRun.qzv", userF1);
    }
    row.lay(folder.file("InstallCheck.qzv"), out);
    const auto standing = std::filesystem::symlink_status(folder.file("InstallCheck.qzv")).type();
    std::vector<std::string> told;
    jyx::SetSaveFailureReporter(
        [&](const std::vector<std::string>& files) { told.push_back(jyx::SaveFailureMessage(files)); });
    // What the user does before each start after the first, and what that
    // start then says.
    const struct {
      std::function<void()> userDoes;
      std::string note;
    } laterStarts[] = {
        // His tips, ticks and F1 switch; a table as it stands, another
        // gone; a name with a leading blank, which a tidy would take off;
        // the recent names and items emptied; the preferences emptied.
        {[&] {
           folder.write("TipCheckCalSmall.qzv", userTips);
           folder.write("F1tipRun.qzv", userF1);
           folder.write("CityStates.qzv", "kept\r\n");
           std::filesystem::remove(folder.file("Countries.qzv"));
           folder.write("Names.qzv", " " + folder.read("Names.qzv"));
           folder.write("RecentNames.qzv", "");
           folder.write("RecentItems.qzv", "");
           folder.write("Pref.qzv", "");
         },
         kept + " Countries.qzv was missing and has been restored. Pref.qzv was empty and has been given its "
                "default."},
        {[] {}, kept + " No file was missing, and none has been restored."},
    };
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      told.clear();
      const bool whole = start == 1 && !row.settingsStand;
      if (start > 1) laterStarts[start - 2].userDoes();
      const std::string names = folder.read("Names.qzv");
      const jyx::FirstRunRestore run = jyx::runFirstRunRestore(*makeProgram());
      EXPECT_TRUE(run.ran);
      EXPECT_EQ(run.note, whole ? setUp
                          : start == 1 ? kept + " " + allButTheSettings + " were missing and have been restored."
                                       : laterStarts[start - 2].note);
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], "The file InstallCheck.qzv could not be saved (" + std::string(row.holder) +
                             " of that name stands in its place). It is left as it stands.");
      if (whole) {
        EXPECT_EQ(folder.read("F1tipRun.qzv"), "1000000000\r\n");
        EXPECT_EQ(folder.read("TipCheckCalSmall.qzv"), resourceText("BAS-TipCheckCalSmall.qzv"));
      } else {
        EXPECT_EQ(folder.read("F1tipRun.qzv"), userF1);
        EXPECT_EQ(folder.read("TipCheckCalSmall.qzv"), userTips);
        EXPECT_EQ(folder.read("CityStates.qzv"), start == 1 ? resourceText("BAS-CityStates.qzv") : "kept\r\n");
        if (start > 1) {
          EXPECT_EQ(folder.read("Names.qzv"), names);
          for (const char* emptied : {"RecentNames.qzv", "RecentItems.qzv"})
            EXPECT_EQ(folder.read(emptied), "") << emptied << " restored after the user emptied it";
        }
      }
      EXPECT_EQ(folder.read("Countries.qzv"), resourceText("BAS-Countries.qzv")) << "a missing table not restored";
      EXPECT_EQ(folder.read("Pref.qzv"), resourceText("BAS-Pref.qzv")) << "an empty setting not restored";
      EXPECT_EQ(folder.read("Names.qzv").empty(), false);
      EXPECT_EQ(std::filesystem::symlink_status(folder.file("InstallCheck.qzv")).type(), standing);
      EXPECT_TRUE(out.names().empty());
    }
    jyx::SetSaveFailureReporter({});
  }
}

// A marker the folder itself refuses (read-only, for root too): nothing
// the restore writes would stay, so it does not run; the files there stay
// as they are. The note says so where a default file is missing, and that
// nobody is current where the current person's file is one of them.
TEST(FirstRunMarker, AMarkerAReadOnlyFolderRefusesRunsNoRestore) {
  const std::string notSetUp = "The default files cannot be set up until InstallCheck.qzv can be saved";
  const struct {
    const char* what;
    const char* left;  // the default file not there; nullptr: all of them, "": none
    std::string note;
    bool nobodyCurrent;
  } rows[] = {
      {"no default file", nullptr, notSetUp + ", so no person is current.", true},
      {"all but Names.qzv", "Names.qzv", notSetUp + ".", false},
      {"all but ActiveData.qzv", "ActiveData.qzv", notSetUp + ", so no person is current.", true},
      {"every default file", "", "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    ProgramFolder folder(false);
    folder.write("F1tipRun.qzv", "0101010101\r\n");
    const auto& table = jyx::restoreTable();
    for (int e = 1; row.left && e <= jyx::kRestoreCount; ++e)
      if (const std::string target = jyx::restoreTargetOf(table[e]); target != row.left)
        folder.write(target, resourceText(table[e]));
    const std::vector<std::string> before = startuptest::fileNames(folder.file(""));
    const testsupport::ImmutableFolder readOnly(folder.file(""));
    if (!readOnly.made()) GTEST_SKIP() << "the folder's file system cannot make it immutable";
    jyx::SetSaveFailureReporter([](const std::vector<std::string>&) {});
    const jyx::FirstRunRestore run = jyx::runFirstRunRestore(*makeProgram());
    jyx::SetSaveFailureReporter({});
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(run.note, row.note);
    EXPECT_EQ(run.nobodyCurrent, row.nobodyCurrent);
    EXPECT_EQ(startuptest::fileNames(folder.file("")), before);
    EXPECT_EQ(folder.read("F1tipRun.qzv"), "0101010101\r\n");
  }
}

// A pipe where a file of the first run goes (the handover file it makes
// empty, the Tmp copy of a tidied person list): the restore never waits on
// it, tells once which place a pipe holds, leaves the pipe and goes on to
// its end.
TEST(Restore, APipeWhereAFileOfTheFirstRunGoesIsToldAndTheRestoreGoesOn) {
  testsupport::HangGuard guard(std::chrono::seconds(60));
  for (const char* place : {"NewNames.qzv", "NamesTmp.qzv"}) {
    SCOPED_TRACE(place);
    ProgramFolder folder(false);
    ASSERT_EQ(mkfifo(folder.file(place).c_str(), 0600), 0);
    std::vector<std::string> told;
    jyx::SetSaveFailureReporter(
        [&](const std::vector<std::string>& files) { told.push_back(jyx::SaveFailureMessage(files)); });
    guard.step(std::string("the first run with a pipe at ") + place);
    EXPECT_TRUE(jyx::runFirstRunRestore(*makeProgram()).ran);
    jyx::SetSaveFailureReporter({});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "The file " + std::string(place) +
                           " could not be saved (a pipe of that name stands in its place). It is left as it stands.");
    EXPECT_EQ(std::filesystem::symlink_status(folder.file(place)).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(folder.read("InstallCheck.qzv"), " 1 \r\n");
    for (const char* restored : {"Names.qzv", "BirthData.qzv", "Pref.qzv", "F1tipRun.qzv"})
      EXPECT_GT(platform::FileLength(folder.file(restored)), 0) << restored;
  }
}

// Links where the first run writes: the shipped tables and the Tmp copies
// are the program's own and replace a link in their place; the handover
// file NewNames.qzv and the settings files are the user's: one kept
// elsewhere stays a link and gets the restore's content there (a settings
// file that is empty gets its default, F1tipRun.qzv its switch), and links
// to no file are told together, with their places, and never followed to
// make a file at their end. Outside the program folder nothing else is
// written or made.
TEST(Restore, LinksWhereTheFirstRunWritesNeverLeadItOutside) {
  const char* own[] = {"NamesTmp.qzv", "Countries.qzv", "Nation-Codes.qzv"};
  const char* users[] = {"NewNames.qzv", "PlanData.qzv", "F1tipRun.qzv"};
  for (const bool toAFile : {true, false}) {
    SCOPED_TRACE(toAFile ? "links to files outside" : "links to no file");
    ProgramFolder folder(false);
    testsupport::OutsideFolder out;
    for (const char* place : own) {
      if (toAFile) out.write(place, "LINKED\r\n");
      std::filesystem::create_symlink(out.file(place), folder.file(place));
    }
    for (const char* place : users) {
      // The settings file kept elsewhere is empty: the restore fills it.
      if (toAFile) out.write(place, std::string(place) == "PlanData.qzv" ? "" : "LINKED\r\n");
      std::filesystem::create_symlink(out.file(place), folder.file(place));
    }
    std::vector<std::string> told;
    jyx::SetSaveFailureReporter(
        [&](const std::vector<std::string>& files) { told.push_back(jyx::SaveFailureMessage(files)); });
    EXPECT_TRUE(jyx::runFirstRunRestore(*makeProgram()).ran);
    jyx::SetSaveFailureReporter({});
    if (toAFile) {
      EXPECT_TRUE(told.empty()) << told.front();
      for (const char* place : own) EXPECT_EQ(out.read(place), "LINKED\r\n") << place;
      EXPECT_EQ(out.read("NewNames.qzv"), "LINKED\r\n");
      EXPECT_EQ(out.read("PlanData.qzv"), resourceText("BAS-PlanData.qzv"));
      EXPECT_EQ(out.read("F1tipRun.qzv"), "1000000000\r\n");
      EXPECT_EQ(out.names().size(), std::size(own) + std::size(users));
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0],
                "The files PlanData.qzv, NewNames.qzv, F1tipRun.qzv could not be saved (broken links of those names "
                "stand in their place). They are left as they stand.");
      EXPECT_TRUE(out.names().empty()) << out.names().front();
    }
    // The user's links stay; the program's own files are its own.
    for (const char* place : users)
      EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(folder.file(place)))) << place;
    EXPECT_EQ(folder.read("Countries.qzv"), resourceText("BAS-Countries.qzv"));
    EXPECT_EQ(folder.read("Nation-Codes.qzv"), resourceText("BAS-Nation-Codes.qzv"));
    for (const char* place : own)
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder.file(place)))) << place;
    EXPECT_EQ(folder.read("InstallCheck.qzv"), " 1 \r\n");
  }
}
