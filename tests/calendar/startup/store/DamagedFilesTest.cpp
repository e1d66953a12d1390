// The store against damaged files, failed writes and kills: no reader
// throws, no person is lost, a failed save keeps the old file and says so.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <algorithm>
#include <functional>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FileLimit.h"
#include "StoreTestUtil.h"
#include "calendar/engine/TextHelpers.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreDetail.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/StoreView1.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::crlf;
using storetest::person;
using storetest::recordText;
using testsupport::TempProgramFolder;
namespace fs = std::filesystem;

namespace {

std::string fiveThousandNames() {
  std::string out;
  for (int i = 1; i <= 5000; ++i) out += "person number " + std::to_string(i) + "\r\n";
  return out;
}

// Everything the loaders of the person and selection files leave in the
// shared state, as one text to compare.
std::string loadedState() {
  AppState app;
  LoadPreferences(app);
  loadCmboItemCheck(app);
  LoadActiveData(app);
  LoadActiveCategoryEvent(app);
  LoadActiveSpecificEvent(app);
  LoadActiveSelectItem(app);
  LoadPlanData(app);
  LoadRecentNamesSort(app);
  loadSearchBarData(app);
  loadF1TipRun(app);
  loadChartWheel(app);
  loadRecentNames(app);
  const std::optional<PersonRecord> found = FindBirthDataRecord("Ann Lee");
  const bool listed = NameExistsInNames("Ann Lee");
  const bool pictured = NameHasImage(app.people.CurrentPerson.Name);
  std::string combo;
  for (const std::string& n : readNamesFile()) combo += CapitalizeName(n) + "|";
  std::string out = combo;
  for (int n = 1; n <= PersonRecord::kFieldCount; ++n) out += app.people.CurrentPerson.field(n) + "|";
  out += app.date.DisplayedYearText() + "|" + app.date.DisplayedMonthText() + "|" + app.items.CurrentItemList + "|" +
         app.items.CurrentItemCategory + "|" + app.items.CurrentItemLine + "|" + std::to_string(app.recent.RecentNamesCount) +
         "|" + std::to_string(app.prefs.ViewMode) + "|" + std::to_string(app.prefs.AstroViewOn) + "|" +
         (found ? found->Name : std::string("none")) + "|" + std::to_string(listed) + "|" + std::to_string(pictured);
  return out;
}

const char* const kDataFiles[] = {"Pref.qzv",          "TipCheckCalSmall.qzv",    "CmboItemCheck.qzv",
                                  "ActiveData.qzv",    "ActiveCategoryEvent.qzv", "ActiveSpecificEvent.qzv",
                                  "ActiveSelectItem.qzv", "PlanData.qzv",         "RecentNamesSort.qzv",
                                  "Cal1-SearchBarData.qzv", "F1tipRun.qzv",       "ChartWheel.qzv",
                                  "RecentNames.qzv",   "BirthData.qzv",           "Names.qzv",
                                  "Names-Images-List.qzv"};

}  // namespace

// A folder (or a pipe) where a data file belongs reads as a missing file:
// nothing throws and every loader leaves what it leaves for a missing file.
TEST(DamagedFiles, AFolderOrAPipeInPlaceOfEachDataFileReadsAsMissing) {
  for (const char* name : kDataFiles) {
    for (const bool pipe : {false, true}) {
      SCOPED_TRACE(std::string(name) + (pipe ? " as a pipe" : " as a folder"));
      std::string missing;
      {
        TempProgramFolder folder;
        missing = loadedState();
      }
      TempProgramFolder folder;
      if (pipe)
        ASSERT_EQ(mkfifo(folder.file(name).c_str(), 0600), 0);
      else
        fs::create_directory(folder.file(name));
      std::string damaged;
      EXPECT_NO_THROW(damaged = loadedState());
      EXPECT_EQ(damaged, missing);
      // A folder stays (a file the loader writes anew cannot replace it); a
      // pipe may be replaced by the file a missing one would get.
      if (!pipe) {
        EXPECT_TRUE(fs::is_directory(folder.file(name)));
        EXPECT_FALSE(platform::ReadWholeFile(folder.file(name)).has_value());
      }
    }
  }
}

// A link loop and an agenda note that is a folder read as nothing too.
TEST(DamagedFiles, ALinkLoopAndAFolderNoteReadAsNothing) {
  TempProgramFolder folder;
  fs::create_symlink(folder.file("Loop.qzv"), folder.file("Loop.qzv"));
  EXPECT_EQ(platform::ReadAllBytes(folder.file("Loop.qzv")), "");
  fs::create_directory(AgendaNotePath(2007, 8, 14));
  EXPECT_NO_THROW(EXPECT_EQ(ReadAgendaNote(2007, 8, 14), ""));
}

// A record that a full disk broke off in an older file is skipped; the
// records after it are read in step and a rewrite keeps them whole.
TEST(DamagedFiles, ACutRecordIsSkippedWithoutLosingStep) {
  struct Case {
    const char* what;
    int cutLines;  // lines of the cut record that stayed
    bool separatorAfterCut;
  };
  for (const Case& c : {Case{"ten lines, the next append right after", 10, false},
                        Case{"one line", 1, false}, Case{"fifteen lines", 15, false},
                        Case{"eight lines ended by a separator", 8, true}}) {
    SCOPED_TRACE(c.what);
    TempProgramFolder folder;
    std::string cutText;
    {
      const std::string whole = recordText(person("Cut Short"));
      size_t at = 0;
      for (int i = 0; i < c.cutLines; ++i) at = whole.find("\r\n", at) + 2;
      cutText = whole.substr(0, at);
      if (c.separatorAfterCut) cutText += "---------------------\r\n";
    }
    folder.write("BirthData.qzv", recordText(person("Ann Lee")) + cutText + recordText(person("Bob Ray", "1980")) +
                                      recordText(person("Cy Day", "1990", "VA")));
    AppState app;
    for (const char* name : {"Ann Lee", "Bob Ray", "Cy Day"}) {
      const std::optional<PersonRecord> found = FindBirthDataRecord(name);
      ASSERT_TRUE(found) << name;
      EXPECT_EQ(found->Name, name);
    }
    EXPECT_EQ(FindBirthDataRecord("Cy Day"), person("Cy Day", "1990", "VA"));
    EXPECT_EQ(FindBirthDataRecord("Bob Ray"), person("Bob Ray", "1980"));

    // A person added after the cut record can be loaded.
    ASSERT_TRUE(AppendBirthData(person("Di Fox", "2001")));
    EXPECT_TRUE(LoadBirthDataByName(app, "Di Fox"));
    EXPECT_EQ(app.people.CurrentPerson, person("Di Fox", "2001"));

    DeleteBirthDataRecord("Ann Lee");
    EXPECT_EQ(folder.read("BirthData.qzv"), recordText(person("Bob Ray", "1980")) +
                                                recordText(person("Cy Day", "1990", "VA")) +
                                                recordText(person("Di Fox", "2001")));
  }
}

// The last record of BirthData.qzv cut short by the file's end after each of
// its lines 1..15, with and without blank lines after it, for a person born
// at a known time and place (Zed Roe, in summer time) and for one without
// them ("> No Country", whose chart takes only the date). Every record that
// lost a field line reads as damaged (Lost), whatever line it lost: at a
// lookup, and after each writer has completed it ("(lost)" in each line it
// lost, then its separator) or copied it (an append, a delete of another
// person); the other records keep their bytes. A record that lost only its
// separator has all its fields and is used. Mended (the edited person in
// its place), it is whole again. To be mended, a damaged record gives the
// fields it kept, the lost ones emptied but for its daylight saving, which
// stays lost until the entry finds it again.
TEST(DamagedFiles, ARecordTheFileEndsInsideIsDamagedWhateverLineItLostUntilMended) {
  const PersonRecord known{"Zed Roe", "1990", "7", "Jul", "1", "1", "00", "AM", "U.S.A.", "DC", "Washington",
                           "38N53", "77W00", "5", "1 Hr"};
  const PersonRecord unknown{"Zed Roe", "1990", "7", "Jul", "1", "12", "00", "PM", "> No Country", "> No State",
                             "> No City", "45N00", "75W00", "5", "0 Hr"};
  const std::string ann = recordText(person("Ann Lee")), di = recordText(person("Di Fox", "2001"));
  AppState app;
  for (const PersonRecord& zed : {known, unknown}) {
    for (int kept = 1; kept <= 15; ++kept) {
      for (const bool blankTail : {false, true}) {
        SCOPED_TRACE(zed.Country + ", cut after line " + std::to_string(kept) + (blankTail ? ", blank lines" : ""));
        const bool lost = kept < 15;
        std::string cut, completed;
        for (int n = 1; n <= 15; ++n) {
          if (n <= kept) cut += zed.field(n) + "\r\n";
          completed += (n <= kept ? zed.field(n) : std::string("(lost)")) + "\r\n";
        }
        completed += "---------------------\r\n";
        TempProgramFolder folder;
        folder.write("BirthData.qzv", ann + cut + (blankTail ? "\r\n  \r\n" : ""));
        const BirthDataFault expected = lost ? BirthDataFault::Lost : BirthDataFault::None;
        auto expectZed = [&](const char* when) {
          const std::optional<PersonRecord> read = FindBirthDataRecord("Zed Roe");
          ASSERT_TRUE(read) << when;
          EXPECT_EQ(LostPartOfRecord(*read), lost) << when;
          EXPECT_EQ(PersonRecordFault(app, *read), expected) << when;
        };
        expectZed("as found");

        // To be mended: what it kept, the lost fields empty, the daylight
        // saving lost.
        PersonRecord mendable = zed;
        for (int n = kept + 1; n <= 14; ++n) mendable.field(n).clear();
        if (lost) mendable.DST = "(lost)";
        EXPECT_EQ(ReadableRecord(*FindBirthDataRecord("Zed Roe")), mendable);
        EXPECT_EQ(PersonRecordFault(app, mendable), expected);

        ASSERT_TRUE(AppendBirthData(person("Di Fox", "2001")));
        EXPECT_EQ(folder.read("BirthData.qzv"), ann + completed + di);
        expectZed("completed by an append");
        EXPECT_EQ(PersonRecordFault(app, *FindBirthDataRecord("Di Fox")), BirthDataFault::None);

        DeleteBirthDataRecord("Ann Lee");
        EXPECT_EQ(folder.read("BirthData.qzv"), completed + di);
        expectZed("copied by a delete");

        ReplaceEditedPerson(app, "Zed Roe", known);
        EXPECT_EQ(folder.read("BirthData.qzv"), recordText(known) + di);
        EXPECT_EQ(PersonRecordFault(app, *FindBirthDataRecord("Zed Roe")), BirthDataFault::None);
      }
    }
  }
}

// A New Name whose append fails on a full disk leaves BirthData.qzv and
// Names.qzv as they were, and the failure is reported.
TEST(DamagedFiles, AFailedAppendLeavesTheFilesAsTheyWereAndSaysSo) {
  TempProgramFolder folder;
  const std::string records = recordText(person("Ann Lee")) + recordText(person("Bob Ray", "1980"));
  const std::string names = crlf({"Ann Lee", "Bob Ray"});
  folder.write("BirthData.qzv", records);
  folder.write("Names.qzv", names);
  // Room for ten of the new record's sixteen lines.
  const rlim_t limit = records.size() + 60;
  const int code = testsupport::WithFileLimit(limit, [] {
    std::vector<std::string> told;
    SetSaveFailureReporter([&](const std::vector<std::string>& files) { told.insert(told.end(), files.begin(), files.end()); });
    if (AppendNewPerson(person("Cy Day", "1990"))) return 1;
    if (told != std::vector<std::string>{"BirthData.qzv"}) return 2;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(folder.read("BirthData.qzv"), records);
  EXPECT_EQ(folder.read("Names.qzv"), names);

  // The record fits but the name does not: the record is taken back.
  std::string manyNames = fiveThousandNames();
  folder.write("Names.qzv", manyNames);
  const int second = testsupport::WithFileLimit(manyNames.size(), [] {
    return AppendNewPerson(person("Cy Day", "1990")) ? 1 : 0;
  });
  EXPECT_EQ(second, 0);
  EXPECT_EQ(folder.read("BirthData.qzv"), records);
  EXPECT_EQ(folder.read("Names.qzv"), manyNames);
}

// A rewrite replaces the file by a new one; the old one is never truncated
// and written in place (a reader holding it open still sees it whole), and
// the Tmp copy stays beside it.
TEST(DamagedFiles, ASaveReplacesThePersonFileInsteadOfTruncatingIt) {
  TempProgramFolder folder;
  const std::string names = fiveThousandNames();
  folder.write("Names.qzv", names);
  const int held = ::open(folder.file("Names.qzv").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  struct stat before {};
  fstat(held, &before);

  DeleteNameFromNames("person number 7");

  std::string seen(names.size() + 10, '\0');
  const ssize_t n = pread(held, seen.data(), seen.size(), 0);
  ::close(held);
  seen.resize(n < 0 ? 0 : size_t(n));
  EXPECT_EQ(seen, names);
  struct stat after {};
  stat(folder.file("Names.qzv").c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino);
  const std::string expected = [&] {
    std::string s = names;
    const std::string line = "person number 7\r\n";
    s.erase(s.find(line), line.size());
    return s;
  }();
  EXPECT_EQ(folder.read("Names.qzv"), expected);
  EXPECT_EQ(folder.read("NamesTmp.qzv"), expected);
}

// Killed at random moments of its saves, the program never leaves a person
// file empty or cut: each holds its old or its new content.
TEST(DamagedFiles, KillsDuringSavesNeverLeaveAPersonFileEmptyOrCut) {
  TempProgramFolder folder;
  const std::string names = fiveThousandNames();
  std::string records;
  for (int i = 1; i <= 300; ++i) records += recordText(person("person number " + std::to_string(i)));
  std::string recent;
  for (int i = 1; i <= 22; ++i) recent += "person number " + std::to_string(i) + "\r\n";
  auto renamed = [](std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from + "\r\n", at)) != std::string::npos; at += to.size() + 2)
      text.replace(at, from.size(), to);
    return text;
  };
  const std::string a = "person number 3", b = "Person Number Three";
  std::mt19937 random(31);
  for (int run = 0; run < 40; ++run) {
    folder.write("Names.qzv", names);
    folder.write("BirthData.qzv", records);
    folder.write("RecentNames.qzv", recent);
    const pid_t pid = fork();
    if (pid == 0) {
      AppState app;
      for (bool toB = true;; toB = !toB) {
        ReplaceEditedPerson(app, toB ? a : b, person(toB ? b : a));
        app.people.CurrentPerson = person(toB ? b : a);
        SaveActiveData(app);
      }
    }
    usleep(useconds_t(std::uniform_int_distribution<int>(2000, 60000)(random)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string n = folder.read("Names.qzv");
    EXPECT_TRUE(n == names || n == renamed(names, a, b)) << "run " << run << ": Names.qzv holds " << n.size() << " bytes";
    const std::string r = folder.read("BirthData.qzv");
    EXPECT_TRUE(r == records || r == renamed(records, a, b)) << "run " << run << ": BirthData.qzv holds " << r.size();
    const std::string rn = folder.read("RecentNames.qzv");
    EXPECT_TRUE(rn == recent || rn == renamed(recent, a, b)) << "run " << run << ": RecentNames.qzv holds " << rn.size();
    const std::string active = folder.read("ActiveData.qzv");
    if (!active.empty()) {
      EXPECT_TRUE(active == recordText(person(a)) || active == recordText(person(b))) << "run " << run;
    }
  }
}

// On a full disk every save keeps the old file, and the user is told which.
TEST(DamagedFiles, EverySaveOnAFullDiskKeepsTheOldFileAndIsReported) {
  TempProgramFolder folder;
  struct Save {
    const char* file;
    std::function<void(AppState&)> run;
  };
  const std::vector<Save> saves = {
      {"ActiveData.qzv", [](AppState& app) { SaveActiveData(app); }},
      {"Pref.qzv", [](AppState& app) { SavePreferences(app); }},
      {"PlanData.qzv", [](AppState& app) { SavePlanData(app); }},
      {"ActiveCategoryEvent.qzv", [](AppState& app) { SaveActiveCategoryEvent(app); }},
      {"ActiveSpecificEvent.qzv", [](AppState& app) { SaveActiveSpecificEvent(app); }},
      {"Names.qzv", [](AppState&) { CapitalizeNamesFile(); }},
      {"BirthData.qzv", [](AppState&) { DeleteBirthDataRecord("Nobody"); }},
      {"RecentNames.qzv", [](AppState& app) { pushRecentName(app, "Cy Day"); }},
  };
  for (const Save& s : saves) {
    SCOPED_TRACE(s.file);
    folder.write(s.file, "old content that must stay\r\n" + recordText(person("Ann Lee")));
    const std::string old = folder.read(s.file);
    const int code = testsupport::WithFileLimit(0, [&] {
      std::vector<std::string> told;
      SetSaveFailureReporter(
          [&](const std::vector<std::string>& files) { told.insert(told.end(), files.begin(), files.end()); });
      AppState app;
      app.people.CurrentPerson = person("Bob Ray");
      app.date.ShowYear(2010);
      app.date.ShowMonth(3, Spelling::Bare);
      s.run(app);
      return std::find(told.begin(), told.end(), s.file) != told.end() ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << "not reported";
    EXPECT_EQ(folder.read(s.file), old);
  }

  // The exit routine's saves are gathered into one report.
  const int code = testsupport::WithFileLimit(0, [] {
    int reports = 0;
    size_t files = 0;
    SetSaveFailureReporter([&](const std::vector<std::string>& f) {
      ++reports;
      files = f.size();
    });
    AppState app;
    {
      SaveFailureBatch batch;
      saveExitFiles(app);
    }
    return reports == 1 && files >= 8 ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

// A save that met something other than a file in its place names what
// stands there, for one file or several, and says that it is left as it
// stands: it never held the file's content.
TEST(DamagedFiles, TheSaveFailureMessageNamesWhatStandsInThePlace) {
  const struct {
    int error;
    const char* one;
    const char* many;
  } rows[] = {
      {EISDIR, "a folder of that name stands in its place", "folders of those names stand in their place"},
      {ESPIPE, "a pipe of that name stands in its place", "pipes of those names stand in their place"},
      {ENXIO, "a socket of that name stands in its place", "sockets of those names stand in their place"},
      {ENODEV, "a device of that name stands in its place", "devices of those names stand in their place"},
      {ENOLINK, "a broken link of that name stands in its place", "broken links of those names stand in their place"},
  };
  SetSaveFailureReporter([](const std::vector<std::string>&) {});
  for (const auto& row : rows) {
    SCOPED_TRACE(row.one);
    storedetail::reportSaveFailure("Help.qzv", row.error);
    storedetail::reportSaveFailure("NewNames.qzv", row.error);
    EXPECT_EQ(SaveCauseText(row.error), row.one);
    EXPECT_EQ(SaveFailureMessage({"Help.qzv"}),
              "The file Help.qzv could not be saved (" + std::string(row.one) + "). It is left as it stands.");
    EXPECT_EQ(SaveFailureMessage({"Help.qzv", "NewNames.qzv"}), "The files Help.qzv, NewNames.qzv could not be saved (" +
                                                                    std::string(row.many) +
                                                                    "). They are left as they stand.");
  }
  SetSaveFailureReporter({});
}

TEST(DamagedFiles, TheSaveFailureMessageNamesTheFiles) {
  EXPECT_EQ(SaveFailureMessage({"BirthData.qzv"}),
            "The file BirthData.qzv could not be saved (the disk may be full or the file may be in use). It keeps "
            "what it held before.");
  EXPECT_EQ(SaveFailureMessage({"Pref.qzv", "PlanData.qzv"}),
            "The files Pref.qzv, PlanData.qzv could not be saved (the disk may be full or the file may be in use). "
            "They keep what they held before.");
}

// What a failed save says of the file: one that stood there keeps what it
// held; one that did not could not be made there. A name too long is told
// apart from a path too long (every name in it fitting, as in a folder deep
// in others).
TEST(DamagedFiles, TheSaveFailureMessageSaysWhatBecameOfTheFileAndWhatWasTooLong) {
  TempProgramFolder folder;
  folder.write("Pref.qzv", " 1 \r\n");
  SetSaveFailureReporter([](const std::vector<std::string>&) {});
  for (const char* f : {"Pref.qzv", "PlanData.qzv", "ChartWheel.qzv"}) storedetail::reportSaveFailure(f, ENOSPC);
  SetSaveFailureReporter({});
  EXPECT_EQ(SaveFailureMessage({"Pref.qzv"}),
            "The file Pref.qzv could not be saved (the disk is full). It keeps what it held before.");
  EXPECT_EQ(SaveFailureMessage({"PlanData.qzv", "ChartWheel.qzv"}),
            "The files PlanData.qzv, ChartWheel.qzv could not be saved (the disk is full). They were not there "
            "before and could not be made there.");

  fs::path deep = "/";
  while (deep.native().size() < 4100) deep /= std::string(200, 'd');
  const struct {
    fs::path path;
    const char* said;
  } tooLong[] = {
      {fs::path("/tmp") / (std::string(256, 'n') + ".jpg"), "its path holds a name too long for the file system"},
      {deep / "Pref.qzv", "its path is too long for the file system"},
  };
  for (const auto& row : tooLong) {
    EXPECT_EQ(SaveCauseText(ENAMETOOLONG, row.path), row.said);
    EXPECT_EQ(UserFileCauseText(ENAMETOOLONG, row.path), row.said);
  }
}
