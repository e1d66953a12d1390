// A person save (New Name, an edit that renames, Delete Name) is all or
// nothing as the user sees it: stopped between any two of its steps, or
// failing at any of its files, it leaves every listed name with its record,
// every record listed, a stored person current, and the user told once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <map>
#include <set>

#include "StoreTestUtil.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "support/FileLimit.h"
#include "support/HangGuard.h"
#include "support/OutsideFolder.h"
#include "support/StoppedSave.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using storetest::person;
using storetest::recordText;
using testsupport::OutsideFolder;
using testsupport::TempProgramFolder;
namespace fs = std::filesystem;

namespace {

constexpr int kPersons = 40;

std::string nameOf(int i) { return "Person " + std::string(i < 10 ? "0" : "") + std::to_string(i); }

// Where writeFolder puts the four person files: in the program folder, or
// (while a PersonFilesKeptOutside lives) in a folder outside it, each
// linked into the program folder under its own name, as a user who keeps
// them elsewhere leaves them.
const OutsideFolder* personFilesKeptIn = nullptr;
struct PersonFilesKeptOutside {
  explicit PersonFilesKeptOutside(const OutsideFolder& out) { personFilesKeptIn = &out; }
  ~PersonFilesKeptOutside() { personFilesKeptIn = nullptr; }
};

// A folder of kPersons persons, the first twelve recently chosen, person 5
// current.
void writeFolder(const TempProgramFolder& folder) {
  std::string records, names, recent;
  for (int i = 1; i <= kPersons; ++i) {
    records += recordText(person(nameOf(i), std::to_string(1940 + i)));
    names += nameOf(i) + "\r\n";
    if (i <= 12) recent += nameOf(i) + "\r\n";
  }
  auto put = [&](const char* name, const std::string& bytes) {
    if (!personFilesKeptIn) return folder.write(name, bytes);
    std::error_code ec;
    fs::remove(folder.file(name), ec);
    fs::remove(personFilesKeptIn->file(name), ec);
    personFilesKeptIn->write(name, bytes);
    fs::create_symlink(personFilesKeptIn->file(name), folder.file(name));
  };
  put("BirthData.qzv", records);
  put("Names.qzv", names);
  put("RecentNames.qzv", recent);
  put("ActiveData.qzv", recordText(person(nameOf(5), "1945")));
}

// The first listed person with a record made current, as the chooser does
// after a delete.
void makeFirstListedCurrent(AppState& app) {
  for (const std::string& name : readNamesFile())
    if (LoadBirthDataByName(app, platform::Trim(name))) return;
}

// The three saves as the windows make them.
struct Save {
  const char* name;
  std::function<bool(AppState&)> run;
};

const std::vector<Save>& saves() {
  static const std::vector<Save> all = {
      {"new", [](AppState& app) {
         return StoreEnteredPerson(app, person("New Person", "2001"), std::nullopt) == EnteredPersonSave::Added;
       }},
      {"edit that renames", [](AppState& app) {
         return StoreEnteredPerson(app, person("Renamed Person", "1946"), nameOf(5)) == EnteredPersonSave::Replaced;
       }},
      {"delete", [](AppState& app) {
         app.people.CurrentPerson = person(nameOf(5), "1945");
         return DeletePerson(app, nameOf(5), [&app](const BirthDataRecords&) { makeFirstListedCurrent(app); });
       }},
  };
  return all;
}

// What the user can reach: the listed names, the records' names, the
// current person's name.
struct People {
  std::vector<std::string> listed, recorded, recent;
  std::string current;
  bool operator==(const People&) const = default;
};

People peopleIn(const TempProgramFolder& folder) {
  People p;
  auto lines = [&](const char* file) {
    std::vector<std::string> out;
    for (const std::string& line : platform::LineReader(folder.read(file)).readAllLines())
      if (!platform::Trim(line).empty()) out.push_back(platform::Trim(line));
    return out;
  };
  p.listed = lines("Names.qzv");
  p.recent = lines("RecentNames.qzv");
  const std::vector<std::string> records = lines("BirthData.qzv");
  for (size_t i = 0; i + 15 < records.size(); i += 16) p.recorded.push_back(records[i]);
  const std::vector<std::string> active = lines("ActiveData.qzv");
  if (!active.empty()) p.current = active[0];
  return p;
}

// Every listed name has its record, every record its listed name, the
// current person and each recent name are stored. The number of persons
// a user can reach (listed with a record).
int checkAgreement(const People& p, const std::string& where) {
  const std::set<std::string> listed(p.listed.begin(), p.listed.end());
  const std::set<std::string> recorded(p.recorded.begin(), p.recorded.end());
  EXPECT_EQ(listed, recorded) << where;
  EXPECT_TRUE(recorded.count(p.current)) << where << ": the current person " << p.current << " is not stored";
  for (const std::string& r : p.recent) EXPECT_TRUE(recorded.count(r)) << where << ": recent " << r;
  int reachable = 0;
  for (const std::string& n : listed) reachable += int(recorded.count(n));
  return reachable;
}

// The program's scratch files and journal left in the folder.
std::vector<std::string> leftovers(const TempProgramFolder& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder.path()))
    if (e.path().filename().string()[0] == '.') out.push_back(e.path().filename().string());
  return out;
}

// The steps a save goes through, in order.
std::vector<std::string> stepsOf(const TempProgramFolder& folder, const Save& save) {
  writeFolder(folder);
  return testsupport::StepsOfSave([&] {
    AppState app;
    EXPECT_TRUE(save.run(app));
  });
}

// The save run from the folder's first state and stopped right before the
// step, as a kill stops it.
void stopBefore(const TempProgramFolder& folder, const Save& save, const std::string& step) {
  writeFolder(folder);
  EXPECT_TRUE(testsupport::RunSaveStoppedBefore(step, [&] {
    AppState app;
    save.run(app);
  })) << save.name << ", stopped before \"" << step << "\"";
}

// The state before and after a save that went through.
std::pair<People, People> beforeAndAfter(const TempProgramFolder& folder, const Save& save) {
  writeFolder(folder);
  const People before = peopleIn(folder);
  AppState app;
  EXPECT_TRUE(save.run(app));
  return {before, peopleIn(folder)};
}

// Every file of the folder by name, byte for byte (folders left out).
std::map<std::string, std::string> filesOf(const TempProgramFolder& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder.path()))
    if (e.is_regular_file()) out[e.path().filename().string()] = folder.read(e.path().filename().string());
  return out;
}

// The folder as a save leaves it when it is stopped right after its journal
// was written, before any file was put in place: every file as before, the
// new contents beside them, and the journal.
std::map<std::string, std::string> stoppedAfterTheJournal(const TempProgramFolder& folder, const Save& save) {
  const std::vector<std::string> steps = stepsOf(folder, save);
  const auto journal = std::find(steps.begin(), steps.end(), "journal");
  EXPECT_TRUE(journal != steps.end() && journal + 1 != steps.end()) << save.name;
  stopBefore(folder, save, *(journal + 1));
  return filesOf(folder);
}

// What the next start says of a damaged journal, and which way it went.
const std::string kDamagedJournal =
    "The last change to the people was not completed: its journal .PersonSave.qzv was damaged.";
const std::string kTakenBack = kDamagedJournal + " The people are as they were before that change.";
const std::string kCompleted = kDamagedJournal +
                               " It has been completed from the files it had already written: the people are as they "
                               "are after that change.";

// The four person files, byte for byte.
std::map<std::string, std::string> personFilesOf(const TempProgramFolder& folder) {
  std::map<std::string, std::string> out;
  for (const char* f : {"BirthData.qzv", "Names.qzv", "RecentNames.qzv", "ActiveData.qzv"}) out[f] = folder.read(f);
  return out;
}

}  // namespace

// Stopped between every two steps (the process ends there, as a kill ends
// it), the next start completes the save or finds none of it; the scratch
// files it wrote are gone afterwards.
TEST(PersonSave, AStopBetweenAnyTwoStepsLeavesTheOldOrTheNewPersonsAfterTheNextStart) {
  TempProgramFolder folder;
  for (const Save& save : saves()) {
    const auto [before, after] = beforeAndAfter(folder, save);
    ASSERT_NE(before, after) << save.name;
    const std::vector<std::string> steps = stepsOf(folder, save);
    ASSERT_GE(steps.size(), 8u) << save.name;
    int olds = 0, news = 0;
    std::string reachable;
    for (size_t k = 0; k < steps.size(); ++k) {
      const std::string where = std::string(save.name) + ", stopped before \"" + steps[k] + "\"";
      stopBefore(folder, save, steps[k]);
      RecoverPersonFiles();  // the next start
      const People now = peopleIn(folder);
      reachable += " " + std::to_string(checkAgreement(now, where));
      EXPECT_TRUE(now == before || now == after) << where;
      olds += now == before;
      news += now == after;
      EXPECT_TRUE(leftovers(folder).empty()) << where << ": " << leftovers(folder).front();
    }
    std::printf("%s, stopped before each of its %d steps: persons reachable after the next start:%s\n",
                save.name, int(steps.size()), reachable.c_str());
    // Before the journal nothing shows; from it on the save is complete.
    EXPECT_GT(olds, 0) << save.name;
    EXPECT_GT(news, 0) << save.name;
  }
}

// Each file's replace failing in turn (as on a full disk): the save says so
// once, naming the disk, and changes nothing.
TEST(PersonSave, AFailureAtAnyFileChangesNothingAndIsToldOnce) {
  TempProgramFolder folder;
  for (const Save& save : saves()) {
    for (const std::string& step : stepsOf(folder, save)) {
      // The steps before the journal write; from the journal on the save
      // counts as made.
      if (step.find(" written") == std::string::npos && step.find(" copy") == std::string::npos &&
          step.find(" kept") == std::string::npos && step != "journal")
        continue;
      const std::string where = std::string(save.name) + ", \"" + step + "\" fails";
      writeFolder(folder);
      const std::string records = folder.read("BirthData.qzv"), names = folder.read("Names.qzv"),
                        recent = folder.read("RecentNames.qzv"), active = folder.read("ActiveData.qzv");
      std::vector<std::string> told;
      SetSaveFailureReporter([&](const std::vector<std::string>& files) {
        told.push_back(SaveFailureMessage(files));
      });
      platform::SetFileSetStepHook([&](const std::string& s) { return s == step ? ENOSPC : 0; });
      AppState app;
      EXPECT_FALSE(save.run(app)) << where;
      platform::SetFileSetStepHook({});
      SetSaveFailureReporter({});
      ASSERT_EQ(told.size(), 1u) << where;
      EXPECT_NE(told[0].find("(the disk is full)"), std::string::npos) << where << ": " << told[0];
      EXPECT_EQ(folder.read("BirthData.qzv"), records) << where;
      EXPECT_EQ(folder.read("Names.qzv"), names) << where;
      EXPECT_EQ(folder.read("RecentNames.qzv"), recent) << where;
      EXPECT_EQ(folder.read("ActiveData.qzv"), active) << where;
      if (std::string(save.name) == "delete") EXPECT_EQ(app.people.CurrentPerson.Name, nameOf(5)) << where;
      std::printf("%s: told once, %d persons reachable\n", where.c_str(), checkAgreement(peopleIn(folder), where));
      EXPECT_TRUE(leftovers(folder).empty()) << where;
    }
  }
}

// The same with the real causes: a disk that takes no file as long as the
// new BirthData.qzv, and a folder in the place of each file in turn.
TEST(PersonSave, AFullDiskOrAFolderInAFilesPlaceIsToldWithItsCause) {
  TempProgramFolder folder;
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    writeFolder(folder);
    const People before = peopleIn(folder);
    const std::string records = folder.read("BirthData.qzv");
    const int code = testsupport::WithFileLimit(records.size() / 2, [&] {
      std::vector<std::string> told;
      SetSaveFailureReporter([&](const std::vector<std::string>& files) {
        told.push_back(SaveFailureMessage(files));
      });
      AppState app;
      if (save.run(app)) return 1;
      if (told.size() != 1) return 2;
      return told[0].find("(the disk is full)") != std::string::npos ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(peopleIn(folder), before);
    EXPECT_EQ(folder.read("BirthData.qzv"), records);

    for (const char* file : {"BirthData.qzv", "Names.qzv", "RecentNames.qzv", "ActiveData.qzv"}) {
      if (std::string(save.name) == "new" && std::string(file) == "RecentNames.qzv") continue;  // not written
      writeFolder(folder);
      const std::string held = folder.read(file);
      fs::remove(folder.file(file));
      fs::create_directory(folder.file(file));
      std::vector<std::string> told;
      SetSaveFailureReporter([&](const std::vector<std::string>& files) {
        told.push_back(SaveFailureMessage(files));
      });
      AppState app;
      EXPECT_FALSE(save.run(app)) << file;
      SetSaveFailureReporter({});
      ASSERT_EQ(told.size(), 1u) << file;
      EXPECT_EQ(told[0], "The file " + std::string(file) +
                             " could not be saved (a folder of that name stands in its place). It is left as it "
                             "stands.");
      fs::remove(folder.file(file));
      folder.write(file, held);
      EXPECT_EQ(peopleIn(folder), before) << file;
      EXPECT_TRUE(leftovers(folder).empty()) << file;
    }
  }
}

// A pipe where a file of a person save or its Tmp copy goes: the save never
// waits on it (a hang ends the test in bounded time), changes nothing,
// leaves the pipe and says once that a pipe holds that place, naming it.
TEST(PersonSave, APipeWhereAPersonFileOrItsCopyGoesIsToldWithItsName) {
  TempProgramFolder folder;
  testsupport::HangGuard guard(std::chrono::seconds(60));
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    // The places the save writes: its files ("X written") and their Tmp
    // copies ("X copy").
    std::vector<std::string> places;
    for (const std::string& step : stepsOf(folder, save)) {
      const size_t blank = step.rfind(' ');
      const std::string file = step.substr(0, blank), what = step.substr(blank + 1);
      if (what == "copy") places.push_back(platform::TmpPathFor(fs::path(file)).string());
      if (what == "written") places.push_back(file);
    }
    ASSERT_GE(places.size(), 2u);
    for (const std::string& place : places) {
      SCOPED_TRACE(place);
      writeFolder(folder);
      const People before = peopleIn(folder);
      const std::string held = platform::ReadAllBytes(folder.file(place));
      fs::remove(folder.file(place));
      ASSERT_EQ(mkfifo(folder.file(place).c_str(), 0600), 0);
      std::vector<std::string> told;
      SetSaveFailureReporter([&](const std::vector<std::string>& files) { told.push_back(SaveFailureMessage(files)); });
      guard.step(std::string(save.name) + " with a pipe at " + place);
      AppState app;
      EXPECT_FALSE(save.run(app));
      SetSaveFailureReporter({});
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], "The file " + place + " could not be saved (a pipe of that name stands in its place). It is "
                                               "left as it stands.");
      EXPECT_EQ(fs::symlink_status(folder.file(place)).type(), fs::file_type::fifo);
      fs::remove(folder.file(place));
      folder.write(place, held);
      EXPECT_EQ(peopleIn(folder), before);
      EXPECT_TRUE(leftovers(folder).empty());
    }
  }
}

// Killed at random instants of repeated saves, the folder always holds
// whole persons after the next start. Prints the persons reachable after
// the kills.
TEST(PersonSave, KillsAtRandomInstantsLoseNoPerson) {
  TempProgramFolder folder;
  std::mt19937 random(44);
  // One save after another until killed: new persons added, person 5
  // renamed back and forth, persons deleted one by one.
  const std::vector<std::pair<const char*, std::function<void(AppState&, int)>>> loops = {
      {"new", [](AppState& app, int i) {
         StoreEnteredPerson(app, person("New Person " + std::to_string(i), "2001"), std::nullopt);
       }},
      {"edit that renames", [](AppState& app, int i) {
         const std::string a = nameOf(5), b = "Renamed Person";
         StoreEnteredPerson(app, person(i % 2 ? a : b, "1945"), i % 2 ? b : a);
       }},
      {"delete", [](AppState& app, int i) {
         if (i >= kPersons - 1) _exit(0);
         app.people.CurrentPerson = person(nameOf(i + 1), std::to_string(1941 + i));
         DeletePerson(app, nameOf(i + 1), [&app](const BirthDataRecords&) { makeFirstListedCurrent(app); });
       }},
  };
  for (const auto& [name, step] : loops) {
    std::map<int, int> reachableCounts;  // persons reachable -> kills
    for (int run = 0; run < 30; ++run) {
      writeFolder(folder);
      const pid_t pid = fork();
      if (pid == 0) {
        AppState app;
        for (int i = 0;; ++i) step(app, i);
      }
      usleep(useconds_t(std::uniform_int_distribution<int>(2000, 300000)(random)));
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      RecoverPersonFiles();
      const std::string where = std::string(name) + ", kill " + std::to_string(run);
      ++reachableCounts[checkAgreement(peopleIn(folder), where)];
      EXPECT_TRUE(leftovers(folder).empty()) << where;
    }
    std::string figures;
    for (const auto& [persons, kills] : reachableCounts)
      figures += " " + std::to_string(persons) + " persons reachable after " + std::to_string(kills) + " kills;";
    std::printf("%s, %d persons before:%s\n", name, kPersons, figures.c_str());
  }
}

// The next start removes what stopped writes of the program left, and
// nothing else: the writers' own scratch files in the program folder, and
// beside a file the user keeps elsewhere behind a link, that file's own;
// a name of an earlier version's shape only where a stopped save's journal
// names it (the save is finished from it). A user's hidden files, in the
// program folder and beside the linked file, stay: a backup of his, a
// sync tool's file still being received.
TEST(PersonSave, TheNextStartRemovesOnlyWhatTheProgramMade) {
  enum class At { Folder, BesidePref };  // the program folder; beside the file Pref.qzv's link leads to
  struct Row {
    At at;
    std::string name;
    bool removed;
  };
  const std::string names = platform::ScratchStemOf("Names.qzv"), pref = platform::ScratchStemOf("Pref.qzv");
  const Row rows[] = {
      {At::Folder, names + "a1B2c3", true},
      {At::Folder, platform::ScratchStemOf("BirthData.qzv") + "XyZ009", true},
      {At::Folder, platform::ScratchStemOf("Style1.bmp") + "Q1w2E3", true},
      {At::Folder, platform::ScratchStemOf(".PersonSave.qzv") + "abcdef", true},
      {At::Folder, names + "keep!!", false},
      {At::Folder, ".profile", false},
      {At::Folder, names + "abcdefg", false},
      {At::Folder, names.substr(1) + "a1B2c3", false},
      {At::Folder, ".notes.txt.a1B2c3", false},
      {At::Folder, "NamesTmp.qzv", false},
      {At::Folder, ".BirthData.qzv.backup", false},
      {At::Folder, ".Pref.qzv.bak", false},
      {At::Folder, ".Pref.qzv.Xy12Ab", false},
      {At::Folder, ".Names.qzv.Ab12Cd", false},  // an earlier version's shape, no journal naming it
      {At::BesidePref, pref + "Ab12Cd", true},
      {At::BesidePref, names + "Ab12Cd", false},  // another file's, which is not linked there
      {At::BesidePref, ".Pref.qzv.backup", false},
      {At::BesidePref, ".Pref.qzv.bak", false},
      {At::BesidePref, ".Pref.qzv.Xy12Ab", false},
  };
  TempProgramFolder folder;
  OutsideFolder mysync;
  writeFolder(folder);
  mysync.write("Pref.qzv", " 1 \r\n");
  fs::create_symlink(mysync.file("Pref.qzv"), folder.file("Pref.qzv"));
  const auto place = [&](const Row& r) { return r.at == At::Folder ? folder.file(r.name) : mysync.file(r.name); };
  for (const Row& r : rows) platform::WriteAllBytes(place(r), "user's");
  fs::create_directory(folder.file(platform::ScratchStemOf("Folder.qzv") + "a1B2c3"));
  fs::create_directory(mysync.file(pref + "Fo1der"));
  RecoverPersonFiles();
  for (const Row& r : rows)
    EXPECT_EQ(fs::exists(place(r)), !r.removed) << (r.at == At::Folder ? "" : "beside Pref.qzv: ") << r.name;
  EXPECT_TRUE(fs::is_directory(folder.file(platform::ScratchStemOf("Folder.qzv") + "a1B2c3")));
  EXPECT_TRUE(fs::is_directory(mysync.file(pref + "Fo1der")));
  EXPECT_EQ(mysync.read("Pref.qzv"), " 1 \r\n");

  // A save an earlier version stopped after its journal, its new contents
  // under that version's names, in the folder and beside the person file
  // kept outside: finished and gone; the user's look-alikes stay.
  const std::string records = folder.read("BirthData.qzv"), recordsAfter = records + recordText(person("Zoe Fenn"));
  const std::string list = folder.read("Names.qzv"), listAfter = list + "Zoe Fenn\r\n";
  OutsideFolder kept;
  kept.write("Names.qzv", list);
  fs::remove(folder.file("Names.qzv"));
  fs::create_symlink(kept.file("Names.qzv"), folder.file("Names.qzv"));
  folder.write(".BirthData.qzv.Ab12Cd", recordsAfter);
  kept.write(".Names.qzv.Cd34Ef", listAfter);
  kept.write(".Names.qzv.backup", "user's");
  folder.write(".PersonSave.qzv", testsupport::WholeJournal({{"BirthData.qzv", ".BirthData.qzv.Ab12Cd"},
                                                             {"Names.qzv", ".Names.qzv.Cd34Ef"}}));
  EXPECT_FALSE(RecoverPersonFiles());
  EXPECT_EQ(folder.read("BirthData.qzv"), recordsAfter);
  EXPECT_EQ(kept.read("Names.qzv"), listAfter);
  EXPECT_EQ(kept.names(), (std::vector<std::string>{".Names.qzv.backup", "Names.qzv"}));
  for (const char* gone : {".BirthData.qzv.Ab12Cd", ".PersonSave.qzv"}) EXPECT_FALSE(fs::exists(folder.file(gone))) << gone;
  for (const Row& r : rows)
    if (!r.removed) EXPECT_TRUE(fs::exists(place(r))) << r.name;
}

// A journal cut short (at every line end, in the middle of every line,
// empty) or with any one byte damaged is not applied at the next start: the
// person files stay as they were before the save, byte for byte and agreeing
// with each other, the journal and the written files go, and the start is
// given one message for it. The whole journal is applied.
TEST(PersonSave, ACutOrDamagedJournalIsNotAppliedAndIsToldOnce) {
  TempProgramFolder folder;
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    const auto [before, after] = beforeAndAfter(folder, save);
    writeFolder(folder);
    const std::map<std::string, std::string> personFiles = filesOf(folder);
    const std::map<std::string, std::string> stopped = stoppedAfterTheJournal(folder, save);
    ASSERT_TRUE(stopped.count(".PersonSave.qzv"));
    const std::string journal = stopped.at(".PersonSave.qzv");

    std::vector<std::pair<std::string, std::string>> damaged = {{"empty", ""}};
    for (size_t at = journal.find("\r\n"); at + 2 < journal.size(); at = journal.find("\r\n", at + 2))
      damaged.push_back({"cut after the line ending at " + std::to_string(at), journal.substr(0, at + 2)});
    for (size_t start = 0, end; start < journal.size(); start = end + 2) {
      end = journal.find("\r\n", start);
      damaged.push_back({"cut in the line at " + std::to_string(start), journal.substr(0, start + (end - start) / 2)});
      damaged.push_back({"cut before the line end at " + std::to_string(end), journal.substr(0, end + 1)});
    }
    for (size_t i = 0; i < journal.size(); ++i) {
      std::string bytes = journal;
      bytes[i] = char(bytes[i] ^ 0x01);
      damaged.push_back({"byte " + std::to_string(i) + " damaged", bytes});
    }
    ASSERT_GT(damaged.size(), 100u);

    auto lay = [&](const std::string& journalBytes) {
      for (const auto& e : fs::directory_iterator(folder.path())) fs::remove(e.path());
      for (const auto& [name, bytes] : stopped) folder.write(name, name == ".PersonSave.qzv" ? journalBytes : bytes);
    };
    for (const auto& [what, bytes] : damaged) {
      SCOPED_TRACE(what);
      lay(bytes);
      const std::optional<std::string> message = RecoverPersonFiles();  // the next start
      ASSERT_TRUE(message);
      EXPECT_EQ(*message, kTakenBack);
      EXPECT_FALSE(RecoverPersonFiles()) << "said at a second start";
      for (const char* file : {"BirthData.qzv", "Names.qzv", "RecentNames.qzv", "ActiveData.qzv"})
        EXPECT_EQ(folder.read(file), personFiles.at(file)) << file;
      EXPECT_EQ(peopleIn(folder), before);
      checkAgreement(peopleIn(folder), what);
      EXPECT_TRUE(leftovers(folder).empty()) << leftovers(folder).front();
    }

    lay(journal);
    EXPECT_FALSE(RecoverPersonFiles()) << "a whole journal said as damaged";
    EXPECT_EQ(peopleIn(folder), after);
    EXPECT_TRUE(leftovers(folder).empty());
  }
}

// Stopped before each step of its save, then, when the stop left a journal,
// the journal found intact or damaged (cut in half, one byte changed,
// emptied): the next start leaves the four person files agreeing and at
// the old or the new persons, never between, and what it says is what it
// did: nothing when the journal was whole, "as they were before" only when
// they are, byte for byte, "completed" only when the files are as the
// save leaves them. After a damaged journal, every person whose record
// stood in one of the files after the stop stays, whenever one of the two
// ways keeps them all.
// Prints the way each stop went.
TEST(PersonSave, AStopAtAnyStepThenADamagedJournalLeavesTheFilesAgreeingAndSaysWhichWay) {
  TempProgramFolder folder;
  struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
  };
  const std::vector<Damage> damages = {
      {"intact", nullptr},
      {"cut in half", [](const std::string& j) { return j.substr(0, j.size() / 2); }},
      {"one byte changed", [](const std::string& j) {
         std::string d = j;
         d[d.size() / 3] = char(d[d.size() / 3] ^ 0x20);
         return d;
       }},
      {"emptied", [](const std::string&) { return std::string(); }},
  };
  std::set<std::string> waysSeen;
  for (const Save& save : saves()) {
    writeFolder(folder);
    const std::map<std::string, std::string> filesBefore = personFilesOf(folder);
    const People before = peopleIn(folder);
    {
      AppState app;
      ASSERT_TRUE(save.run(app));
    }
    const std::map<std::string, std::string> filesAfter = personFilesOf(folder);
    const People after = peopleIn(folder);
    std::string table;
    for (const std::string& step : stepsOf(folder, save)) {
      for (const Damage& damage : damages) {
        const std::string where = std::string(save.name) + ", stopped before \"" + step + "\", journal " + damage.name;
        stopBefore(folder, save, step);
        const bool journal = fs::exists(folder.file(".PersonSave.qzv"));
        if (!journal && damage.apply) continue;
        if (damage.apply) folder.write(".PersonSave.qzv", damage.apply(folder.read(".PersonSave.qzv")));
        // The persons whose records stand in the files as the stop left them.
        const People stopped = peopleIn(folder);
        std::set<std::string> held(stopped.recorded.begin(), stopped.recorded.end());
        if (!stopped.current.empty()) held.insert(stopped.current);

        const std::optional<std::string> message = RecoverPersonFiles();  // the next start
        const People now = peopleIn(folder);
        checkAgreement(now, where);
        EXPECT_TRUE(now == before || now == after) << where;
        std::string way = now == after ? "new" : "old";
        if (!damage.apply) {
          EXPECT_FALSE(message) << where << ": " << *message;
          if (journal) {
            EXPECT_EQ(now, after) << where;
          }
        } else {
          ASSERT_TRUE(message) << where;
          if (*message == kTakenBack) {
            EXPECT_EQ(personFilesOf(folder), filesBefore) << where;
            way = "undone";
          } else if (*message == kCompleted) {
            EXPECT_EQ(personFilesOf(folder), filesAfter) << where;
            way = "completed";
          } else {
            ADD_FAILURE() << where << ": " << *message;
          }
          waysSeen.insert(way);
        }
        // A damaged journal loses no person that one of the ways keeps.
        auto keepsAll = [&](const People& p) {
          return std::all_of(held.begin(), held.end(), [&](const std::string& n) {
            return std::find(p.recorded.begin(), p.recorded.end(), n) != p.recorded.end();
          });
        };
        if (damage.apply && (keepsAll(before) || keepsAll(after))) {
          EXPECT_TRUE(keepsAll(now)) << where;
        }
        EXPECT_TRUE(leftovers(folder).empty()) << where << ": " << leftovers(folder).front();
        EXPECT_FALSE(RecoverPersonFiles()) << where << ": said again at a second start";
        table += "\n  before \"" + step + "\", journal " + damage.name + ": " + way;
      }
    }
    std::printf("%s:%s\n", save.name, table.c_str());
  }
  // Each way is taken somewhere: a delete is taken back, a new person completed.
  EXPECT_TRUE(waysSeen.count("undone"));
  EXPECT_TRUE(waysSeen.count("completed"));
}

// A person save an earlier version stopped after its journal, at each step
// from there (its new contents beside the person files under that
// version's names, ".<file>.XXXXXX", as far as it had not moved them), the
// journal then found damaged with its lines for the files still whole: the
// next start leaves the four files agreeing, says truly which way it went,
// and leaves none of those copies behind (hidden full copies of the person
// lists, a deleted person among them). The user's own hidden files that
// the journal does not name stay: a backup, a sync tool's names for files
// it is still receiving (a person file's among them).
TEST(PersonSave, ADamagedJournalOfAnEarlierVersionLeavesNoCopyOfThePeopleBehind) {
  TempProgramFolder folder;
  const std::vector<std::string> usersOwn = {".BirthData.qzv.backup", ".Names.qzv.Q1w2E3", ".Pref.qzv.Xy12Ab"};
  // The journal's lines for its files kept whole; its end line damaged.
  const std::pair<const char*, std::function<std::string(const std::string&)>> damages[] = {
      {"its checksum changed", [](const std::string& j) {
         std::string d = j;
         d[d.size() - 3] = d[d.size() - 3] == '0' ? '1' : '0';
         return d;
       }},
      {"its end line cut short", [](const std::string& j) { return j.substr(0, j.rfind("end\t") + 5); }},
  };
  for (const Save& save : saves()) {
    writeFolder(folder);
    const std::map<std::string, std::string> before = personFilesOf(folder);
    {
      AppState app;
      ASSERT_TRUE(save.run(app));
    }
    const std::map<std::string, std::string> after = personFilesOf(folder);
    const std::vector<std::string> steps = stepsOf(folder, save);
    for (auto step = std::find(steps.begin(), steps.end(), "journal") + 1; step < steps.end(); ++step) {
      for (const auto& [damage, apply] : damages) {
        const std::string where = std::string(save.name) + ", stopped before \"" + *step + "\", journal " + damage;
        for (const auto& e : fs::directory_iterator(folder.path())) fs::remove(e.path());
        stopBefore(folder, save, *step);
        if (!fs::exists(folder.file(".PersonSave.qzv"))) continue;
        // The new contents under the earlier version's names, as its
        // journal names them.
        std::vector<std::pair<std::string, std::string>> moves;
        for (const std::string& line : platform::LineReader(folder.read(".PersonSave.qzv")).readAllLines()) {
          const size_t tab = line.find('\t');
          if (line.rfind("end\t", 0) == 0) break;
          const std::string place = line.substr(0, tab), scratch = line.substr(tab + 1);
          const std::string earlier = "." + place + "." + scratch.substr(scratch.size() - 6);
          if (fs::exists(folder.file(scratch))) fs::rename(folder.file(scratch), folder.file(earlier));
          moves.emplace_back(place, earlier);
        }
        folder.write(".PersonSave.qzv", apply(testsupport::WholeJournal(moves)));
        for (const std::string& own : usersOwn) folder.write(own, before.at("Names.qzv"));

        const std::optional<std::string> message = RecoverPersonFiles();  // the next start
        checkAgreement(peopleIn(folder), where);
        ASSERT_TRUE(message) << where;
        if (*message == kTakenBack) {
          EXPECT_TRUE(personFilesOf(folder) == before) << where << ": said taken back, the files are not as before";
        } else if (*message == kCompleted) {
          EXPECT_TRUE(personFilesOf(folder) == after) << where << ": said completed, the files are not as after";
        } else {
          ADD_FAILURE() << where << ": " << *message;
        }
        std::vector<std::string> left = leftovers(folder);
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, usersOwn) << where;
        for (const std::string& own : usersOwn) fs::remove(folder.file(own));
      }
    }
  }
}

// A folder in the journal's place: every person save fails before it
// writes anything, and each is told once, naming the journal and the
// cause; the people stay as they were. The next start says nothing of it.
TEST(PersonSave, AFolderInTheJournalsPlaceIsToldOnceWithItsOwnName) {
  TempProgramFolder folder;
  for (const Save& save : saves()) {
    SCOPED_TRACE(save.name);
    writeFolder(folder);
    for (const char* tmp : {"BirthDataTmp.qzv", "NamesTmp.qzv", "RecentNamesTmp.qzv"}) fs::remove(folder.file(tmp));
    fs::create_directory(folder.file(".PersonSave.qzv"));
    const std::map<std::string, std::string> files = filesOf(folder);
    std::vector<std::string> told;
    SetSaveFailureReporter([&](const std::vector<std::string>& names) { told.push_back(SaveFailureMessage(names)); });
    AppState app;
    EXPECT_FALSE(save.run(app));
    SetSaveFailureReporter({});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0],
              "The file .PersonSave.qzv could not be saved (a folder of that name stands in its place). The people "
              "stay as they were.");
    EXPECT_EQ(filesOf(folder), files);
    EXPECT_EQ(leftovers(folder), std::vector<std::string>{".PersonSave.qzv"});
    EXPECT_FALSE(RecoverPersonFiles());
    EXPECT_TRUE(fs::is_directory(folder.file(".PersonSave.qzv")));
    fs::remove(folder.file(".PersonSave.qzv"));
  }
}

namespace {

constexpr const char* kPersonFileNames[] = {"BirthData.qzv", "Names.qzv", "RecentNames.qzv", "ActiveData.qzv"};

// The three saves, an edit that keeps the name and the recent names' update
// of the chooser's OK.
std::vector<Save> everyPersonSave() {
  std::vector<Save> all = saves();
  all.push_back({"edit", [](AppState& app) {
                   return StoreEnteredPerson(app, person(nameOf(5), "1999", "VA"), nameOf(5)) ==
                          EnteredPersonSave::Replaced;
                 }});
  all.push_back({"recent name", [](AppState& app) { return pushRecentName(app, nameOf(30)); }});
  return all;
}

// Each person file still the link it was, to its file outside.
void expectLinksKept(const TempProgramFolder& folder, const OutsideFolder& out, const std::string& where) {
  for (const char* f : kPersonFileNames) {
    std::error_code ec;
    ASSERT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(f), ec))) << where << ": " << f << " is no link";
    EXPECT_EQ(fs::read_symlink(folder.file(f), ec), out.file(f)) << where << ": " << f;
  }
  // Outside, the four files and nothing beside them.
  EXPECT_EQ(out.names(), (std::vector<std::string>{"ActiveData.qzv", "BirthData.qzv", "Names.qzv", "RecentNames.qzv"}))
      << where;
}

}  // namespace

// The person files kept in a folder outside the program folder and linked
// into it: every save (new, edit, edit that renames, delete, a recent name)
// leaves each link as it was, and the file it leads to holds exactly what
// the save writes into a plain file; the Tmp copies stay the program's own
// plain files in the program folder, and nothing is left beside the files
// outside.
TEST(PersonSave, PersonFilesKeptElsewhereStayLinksAndGetEverySaveByteForByte) {
  for (const Save& save : everyPersonSave()) {
    SCOPED_TRACE(save.name);
    std::map<std::string, std::string> plain;
    {
      TempProgramFolder folder;
      writeFolder(folder);
      AppState app;
      ASSERT_TRUE(save.run(app));
      plain = filesOf(folder);
    }
    TempProgramFolder folder;
    OutsideFolder out;
    PersonFilesKeptOutside kept(out);
    writeFolder(folder);
    const std::map<std::string, std::string> before = [&] {
      std::map<std::string, std::string> b;
      for (const char* f : kPersonFileNames) b[f] = out.read(f);
      return b;
    }();
    AppState app;
    ASSERT_TRUE(save.run(app));
    expectLinksKept(folder, out, save.name);
    int changed = 0;
    for (const char* f : kPersonFileNames) {
      EXPECT_EQ(out.read(f), plain.at(f)) << f;
      changed += out.read(f) != before.at(f);
    }
    EXPECT_GT(changed, 0);
    // The Tmp copies: plain files of the program folder, as in a plain one.
    for (const auto& [name, bytes] : plain) {
      if (name.find("Tmp.qzv") == std::string::npos) continue;
      std::error_code ec;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(name), ec))) << name;
      EXPECT_EQ(folder.read(name), bytes) << name;
    }
    EXPECT_TRUE(leftovers(folder).empty()) << leftovers(folder).front();
  }
}

// Stopped between every two steps of each save (the journal then found
// whole or cut in half), with the person files kept outside on the program
// folder's file system or on another: the next start leaves every link as
// it was and the files it leads to at the old or the new persons, agreeing,
// with nothing left beside them or in the program folder.
TEST(PersonSave, AStopAtAnyStepWithPersonFilesKeptElsewhereLeavesTheOldOrTheNewAtTheLinksEnds) {
  std::vector<fs::path> bases = {fs::temp_directory_path()};
  struct stat tmpStat {}, shmStat {};
  if (::stat("/dev/shm", &shmStat) == 0 && ::access("/dev/shm", W_OK) == 0 &&
      ::stat(fs::temp_directory_path().c_str(), &tmpStat) == 0 && shmStat.st_dev != tmpStat.st_dev)
    bases.push_back("/dev/shm");
  for (const fs::path& base : bases) {
    for (const Save& save : saves()) {
      TempProgramFolder folder;
      OutsideFolder out(base);
      PersonFilesKeptOutside kept(out);
      const auto [before, after] = beforeAndAfter(folder, save);
      std::string table;
      for (const std::string& step : stepsOf(folder, save)) {
        for (const bool cut : {false, true}) {
          const std::string where = std::string(save.name) + " kept in " + base.string() + ", stopped before \"" +
                                    step + "\"" + (cut ? ", journal cut in half" : "");
          stopBefore(folder, save, step);
          const bool journal = fs::exists(folder.file(".PersonSave.qzv"));
          if (cut && !journal) continue;
          if (cut) {
            const std::string j = folder.read(".PersonSave.qzv");
            folder.write(".PersonSave.qzv", j.substr(0, j.size() / 2));
          }
          const std::optional<std::string> message = RecoverPersonFiles();  // the next start
          EXPECT_EQ(message.has_value(), cut) << where;
          const People now = peopleIn(folder);
          checkAgreement(now, where);
          EXPECT_TRUE(now == before || now == after) << where;
          if (journal && !cut) {
            EXPECT_EQ(now, after) << where;
          }
          expectLinksKept(folder, out, where);
          EXPECT_TRUE(leftovers(folder).empty()) << where << ": " << leftovers(folder).front();
          table += std::string(" ") + (now == after ? "new" : "old");
        }
      }
      std::printf("%s, kept in %s:%s\n", save.name, base.c_str(), table.c_str());
    }
  }
}

// A link that leads to no file where a person file goes (its file moved or
// its drive gone): a save that would change that file is told once, naming
// the file and the link, and changes nothing; no file is made at the
// link's end, and the link stays.
TEST(PersonSave, ALinkToNoFileWhereAPersonFileGoesIsToldWithItsPlaceAndNothingIsMade) {
  for (const Save& save : everyPersonSave()) {
    std::map<std::string, std::string> plainBefore, plainAfter;
    {
      TempProgramFolder folder;
      writeFolder(folder);
      plainBefore = filesOf(folder);
      AppState app;
      ASSERT_TRUE(save.run(app));
      plainAfter = filesOf(folder);
    }
    for (const char* dangling : kPersonFileNames) {
      const std::string where = std::string(save.name) + ", " + dangling + " a link to no file";
      TempProgramFolder folder;
      OutsideFolder out;
      writeFolder(folder);
      fs::remove(folder.file(dangling));
      fs::create_symlink(out.file(dangling), folder.file(dangling));
      const std::map<std::string, std::string> files = filesOf(folder);
      std::vector<std::string> told;
      SetSaveFailureReporter([&](const std::vector<std::string>& names) { told.push_back(SaveFailureMessage(names)); });
      {
        AppState app;
        save.run(app);
      }
      SetSaveFailureReporter({});
      EXPECT_TRUE(out.names().empty()) << where << ": " << out.names().front() << " made outside";
      std::error_code ec;
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.file(dangling), ec))) << where;
      EXPECT_EQ(fs::read_symlink(folder.file(dangling), ec), out.file(dangling)) << where;
      if (plainAfter.at(dangling) != plainBefore.at(dangling)) {
        ASSERT_EQ(told.size(), 1u) << where;
        EXPECT_EQ(told[0], "The file " + std::string(dangling) +
                               " could not be saved (a broken link of that name stands in its place). "
                               "It is left as it stands.")
            << where;
        // The person files are saved together: none of them changed.
        for (const char* f : kPersonFileNames) {
          if (std::string(f) != dangling) {
            EXPECT_EQ(folder.read(f), files.at(f)) << where << ": " << f;
          }
        }
      }
      for (const std::string& t : told) EXPECT_NE(t.find(dangling), std::string::npos) << where << ": " << t;
      EXPECT_TRUE(leftovers(folder).empty()) << where << ": " << leftovers(folder).front();
    }
  }
}

// The Tmp copies of the person files and the save's journal are the
// program's own: a link in their place (to a user's file outside, or to
// none) is replaced, and nothing outside is written or made, whatever the
// save.
TEST(PersonSave, TheProgramsOwnCopiesBesideThePersonFilesNeverWriteThroughALink) {
  const char* own[] = {"BirthDataTmp.qzv", "NamesTmp.qzv", "RecentNamesTmp.qzv", ".PersonSave.qzv"};
  for (const Save& save : everyPersonSave()) {
    for (const bool toAFile : {true, false}) {
      const std::string where = std::string(save.name) + (toAFile ? ", links to files outside" : ", links to no file");
      TempProgramFolder folder;
      OutsideFolder out;
      std::map<std::string, std::string> plain;
      writeFolder(folder);
      {
        AppState app;
        ASSERT_TRUE(save.run(app)) << where;
        plain = filesOf(folder);
      }
      writeFolder(folder);
      for (const char* f : own) {
        fs::remove(folder.file(f));
        if (toAFile) out.write(f, "LINKED\r\n");
        fs::create_symlink(out.file(f), folder.file(f));
      }
      AppState app;
      EXPECT_TRUE(save.run(app)) << where;
      for (const char* f : own) {
        if (toAFile) {
          EXPECT_EQ(out.read(f), "LINKED\r\n") << where << ": " << f;
        }
        std::error_code ec;
        const fs::file_type now = fs::symlink_status(folder.file(f), ec).type();
        // A copy the save wrote replaced its link; one it did not write
        // kept it.
        if (plain.count(f)) {
          EXPECT_EQ(now, fs::file_type::regular) << where << ": " << f;
          EXPECT_EQ(folder.read(f), plain.at(f)) << where << ": " << f;
        }
      }
      std::vector<std::string> expectedOutside;
      if (toAFile) expectedOutside.assign(std::begin(own), std::end(own));
      std::sort(expectedOutside.begin(), expectedOutside.end());
      EXPECT_EQ(out.names(), expectedOutside) << where;
      for (const char* f : kPersonFileNames) EXPECT_EQ(folder.read(f), plain.at(f)) << where << ": " << f;
    }
  }
}
