// What a failure or a damaged folder shows the user, worked through the real
// programs: one box for one failed action, with its true cause; a person
// save that fails changes nothing, and one whose journal was cut is taken
// back or completed as the box says; a person without usable birth data
// and a pack that is missing or cannot run are said; a window closed from
// outside does what its own Cancel or Exit does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <thread>

#include "calendar/startup/Store.h"
#include "onscreen/OnScreenSteps.h"
#include "packs/PackFixtures.h"
#include "platform/runtime/Files.h"
#include "support/OnScreen.h"
#include "support/ImmutableFolder.h"
#include "support/StoppedSave.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
namespace fs = std::filesystem;

// The chooser (654 x 442) from view 1's Name button.
std::optional<Window> openChooser(Session& s) {
  auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  s.moveTo(*view1, 72, 407);
  s.settle();
  s.click(*view1, 72, 407);  // Name
  auto chooser = WaitForSize(s, 654, 442, kChooserUnrolled);
  if (!chooser || !s.settle()) return std::nullopt;
  return chooser;
}

// The middle of the second week row of view 1's month grid (Main size).
constexpr int kWeekTwoY = 203;

// A window of JYX of that size other than `other`.
std::optional<Window> waitForOther(Session& s, int width, int height, unsigned long other) {
  return s.waitForWindowWhere(
      [&](const Window& w) { return w.title == kCaption && w.width == width && w.height == height && w.id != other; },
      60s);
}

}  // namespace

// Closed from outside (a window manager's close, Alt+F4), the birth-data
// window goes back to the chooser, the chooser back to view 1, as their
// Cancel does; view 1 so closed ends the program as its Exit does.
TEST(SaysOnceOnScreen, AWindowClosedFromOutsideDoesWhatItsCancelOrExitDoes) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  auto chooser = openChooser(s);
  ASSERT_TRUE(chooser);
  const std::string active = s.readFile("ActiveData.qzv");

  s.click(*chooser, 550, 49);  // New Name
  const auto entry = waitForOther(s, 654, 442, chooser->id);
  ASSERT_TRUE(entry) << "the birth-data window never appeared";
  ASSERT_TRUE(s.settle());
  s.closeFromOutside(*entry);
  chooser = waitForOther(s, 654, 442, entry->id);
  ASSERT_TRUE(chooser) << "closed from outside, the birth-data window left no window";
  ASSERT_TRUE(s.settle());
  s.screenshot(*chooser, "onscreen_says_once_chooser_after_outside_close");

  s.closeFromOutside(*chooser);
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1) << "closed from outside, the chooser left no window";
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled(kCaption).size() == 1u);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);

  s.closeFromOutside(*view1);
  EXPECT_TRUE(s.waitForExit(60s)) << "closed from outside, view 1 did not end the program";
  EXPECT_EQ(s.readFile("CheckMain.qzv").substr(0, 1), "0");
}

// Delete Name where ActiveData.qzv cannot be written (a folder in its
// place): one box that names the cause, and no person file changed.
TEST(SaysOnceOnScreen, ADeleteThatCannotBeSavedIsOneBoxAndChangesNothing) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto chooser = openChooser(s);
  ASSERT_TRUE(chooser);
  const std::string names = s.readFile("Names.qzv"), records = s.readFile("BirthData.qzv"),
                    recent = s.readFile("RecentNames.qzv");
  const QImage lines = s.grab(*chooser).copy(36, 163, 324, 50);
  fs::remove(s.file("ActiveData.qzv"));
  fs::create_directory(s.file("ActiveData.qzv"));

  s.click(*chooser, 550, 99);  // Delete Name
  ASSERT_TRUE(s.waitForWindow("Note:", 60s));
  s.key("y");  // Yes
  ASSERT_TRUE(AnswerBox(s, "Save Problem:", "onscreen_says_once_delete_failed"));
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Save Problem:").empty()) << "a second box for the same delete";
  EXPECT_TRUE(s.windowsTitled("Note:").empty());
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  EXPECT_EQ(s.readFile("BirthData.qzv"), records);
  EXPECT_EQ(s.readFile("RecentNames.qzv"), recent);
  // The chooser still shows the lines of the person it showed.
  s.moveTo(*chooser, 640, 430);
  s.settle();
  s.screenshot(*chooser, "onscreen_says_once_chooser_after_failed_delete");
  EXPECT_TRUE(s.grab(*chooser).copy(36, 163, 324, 50) == lines);
  fs::remove(s.file("ActiveData.qzv"));
}

// A folder in the place of the first-run marker: one box at the start that
// names it, and the restore does not run over the user's settings.
TEST(SaysOnceOnScreen, AFolderInTheMarkersPlaceIsOneBoxAndKeepsTheSettings) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  fs::remove(s.file("InstallCheck.qzv"));
  fs::create_directory(s.file("InstallCheck.qzv"));
  const std::string tips = s.readFile("TipCheckCalSmall.qzv");
  const std::string ownTips = " 0 \r\n" + tips.substr(tips.find('\n') + 1);
  s.writeFile("TipCheckCalSmall.qzv", ownTips);
  s.writeFile("F1tipRun.qzv", "0000000000\r\n");
  const auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_says_once_marker_folder");
  ASSERT_TRUE(view1);
  EXPECT_EQ(s.readFile("TipCheckCalSmall.qzv"), ownTips);
  EXPECT_EQ(s.readFile("F1tipRun.qzv"), "0000000000\r\n");
}

// A Delete Name stopped after its journal was written, the journal then cut
// after its first line (a damaged disk): the start says once that the last
// change was not completed, applies none of it, and the person files still
// agree, byte for byte as before the delete; the journal and the written
// files are gone.
TEST(SaysOnceOnScreen, ACutPersonJournalIsSaidOnceAndTheFilesStayAsTheyWere) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const std::string records = s.readFile("BirthData.qzv"), names = s.readFile("Names.qzv");
  // Theo Brandvold deleted: his record and his listed name gone.
  const size_t at = records.find("Theo Brandvold\r\n");
  ASSERT_NE(at, std::string::npos);
  const size_t end = records.find("---------------------\r\n", at) + 23;
  const std::string namesLess = std::string(names).replace(names.find("Theo Brandvold\r\n"), 16, "");
  const std::string birthScratch = platform::ScratchStemOf("BirthData.qzv") + "Ab12Cd",
                    namesScratch = platform::ScratchStemOf("Names.qzv") + "Ef34Gh";
  s.writeFile(birthScratch, std::string(records).erase(at, end - at));
  s.writeFile(namesScratch, namesLess);
  s.writeFile(".PersonSave.qzv", "BirthData.qzv\t" + birthScratch + "\r\n");  // "Names.qzv ..." and the end cut off
  // Laid by hand, without the old contents a save keeps beside its files:
  // which way the save went cannot be told.
  std::string words;
  const auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_says_once_cut_journal", &words);
  ASSERT_TRUE(view1);
  EXPECT_NE(words.find("The last change to the people was not completed: its journal .PersonSave.qzv was damaged. "
                       "Which files it had changed cannot be told, so the person files are left as they stand."),
            std::string::npos)
      << words;
  EXPECT_EQ(s.readFile("BirthData.qzv"), records);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  for (const std::string& gone : {std::string(".PersonSave.qzv"), birthScratch, namesScratch})
    EXPECT_FALSE(s.fileExists(gone)) << gone;
  s.screenshot(*view1, "onscreen_says_once_view1_after_cut_journal");
}

namespace {

// The person files, by name.
std::map<std::string, std::string> personFiles(const Session& s) {
  std::map<std::string, std::string> out;
  for (const char* f : {"BirthData.qzv", "Names.qzv", "RecentNames.qzv", "ActiveData.qzv"}) out[f] = s.readFile(f);
  return out;
}

// The lines of a file, trimmed, blank ones left out.
std::vector<std::string> trimmedLines(const std::string& bytes) {
  std::vector<std::string> out;
  for (const std::string& line : platform::LineReader(bytes).readAllLines())
    if (!platform::Trim(line).empty()) out.push_back(platform::Trim(line));
  return out;
}

// Every listed and recent name has its record in BirthData.qzv, and
// ActiveData.qzv holds a stored person.
void expectPersonFilesAgree(const Session& s, const std::string& where) {
  // Records are sixteen lines, empty fields among them.
  const std::vector<std::string> records = platform::LineReader(s.readFile("BirthData.qzv")).readAllLines();
  std::set<std::string> recorded;
  for (size_t i = 0; i + 15 < records.size(); i += 16) recorded.insert(platform::Trim(records[i]));
  for (const char* list : {"Names.qzv", "RecentNames.qzv"})
    for (const std::string& name : trimmedLines(s.readFile(list)))
      EXPECT_TRUE(recorded.count(name)) << where << ": " << name << " of " << list << " has no record";
  const std::vector<std::string> active = trimmedLines(s.readFile("ActiveData.qzv"));
  EXPECT_TRUE(!active.empty() && recorded.count(active.front())) << where << ": the current person is not stored";
}

// A person New Name adds.
jyx::PersonRecord newPerson() {
  jyx::PersonRecord p;
  p.Name = "Nadia Quell";
  p.Year = "1982";
  p.Monthnumber = "5";
  p.Monthname = "May";
  p.Day = "17";
  p.Hour = "6";
  p.Min = "30";
  p.AmPm = "AM";
  p.Country = "United States";
  p.State = "NY";
  p.City = "New York";
  p.Lat = "40N43";
  p.Long = "74W00";
  p.TZ = "5";
  p.DST = "1 Hr";
  return p;
}

}  // namespace

// Delete Name of the current person and New Name, each killed after
// BirthData.qzv was put in place, the journal then damaged (cut in half):
// the start says once which way it took the change, and it is so. The
// delete is taken back (the deleted person still held whole in the other
// files): every person file as before, byte for byte. The new person, whose
// record stands in BirthData.qzv, is completed: the files as the save
// leaves them. Either way the four files agree.
TEST(SaysOnceOnScreen, ADamagedJournalAfterAFileWasPutInPlaceIsResolvedAsTheBoxSays) {
  const std::string cut = "The last change to the people was not completed: its journal .PersonSave.qzv was damaged.";
  struct Row {
    const char* what;
    std::function<void(jyx::AppState&)> save;
    std::string said;
    bool takenBack;
  };
  const Row rows[] = {
      {"delete",
       [](jyx::AppState& app) {
         jyx::LoadBirthDataByName(app, "Theo Brandvold");  // chosen before, as the chooser's delete needs
         jyx::DeletePerson(app, "Theo Brandvold", [&app](const jyx::BirthDataRecords&) {
           jyx::LoadBirthDataByName(app, platform::Trim(jyx::readNamesFile().front()));
         });
       },
       cut + " The people are as they were before that change.", true},
      {"new",
       [](jyx::AppState& app) { jyx::StoreEnteredPerson(app, newPerson(), std::nullopt); },
       cut + " It has been completed from the files it had already written: the people are as they are after "
             "that change.",
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    if (std::string(row.what) == "delete") {
      jyx::AppState app;
      ASSERT_TRUE(jyx::LoadBirthDataByName(app, "Theo Brandvold"));  // Theo is the current person
    }
    const auto before = personFiles(s);
    // The save run to its end in a child process gives the files it leaves.
    testsupport::RunSaveStoppedBefore("no such step", [&] {
      jyx::AppState app;
      row.save(app);
    });
    const auto after = personFiles(s);
    ASSERT_NE(before, after);
    for (const auto& [name, bytes] : before) s.writeFile(name, bytes);

    ASSERT_TRUE(testsupport::RunSaveStoppedBefore("Names.qzv replaced", [&] {
      jyx::AppState app;
      row.save(app);
    }));
    ASSERT_EQ(s.readFile("BirthData.qzv"), after.at("BirthData.qzv")) << "BirthData.qzv was not in place";
    const std::string journal = s.readFile(".PersonSave.qzv");
    ASSERT_FALSE(journal.empty());
    s.writeFile(".PersonSave.qzv", journal.substr(0, journal.size() / 2));

    std::string words;
    const auto view1 =
        StartPastOneBox(s, "Save Problem:", std::string("onscreen_says_once_damaged_journal_") + row.what, &words);
    ASSERT_TRUE(view1);
    EXPECT_NE(words.find(row.said), std::string::npos) << words;
    EXPECT_EQ(personFiles(s), row.takenBack ? before : after);
    expectPersonFilesAgree(s, row.what);
    s.screenshot(*view1, std::string("onscreen_says_once_view1_after_damaged_journal_") + row.what);
  }
}

// Nobody current at the start while the seven default persons can be used:
// an empty ActiveData.qzv (a cut save, a hand edit), the record of empty
// fields, or no ActiveData.qzv at all. The start says once that no person
// is current and how to choose one (not that no person left can be used,
// which is for when it is true), and the days show unrated.
TEST(SaysOnceOnScreen, AnEmptyCurrentPersonIsSaidAndItsDaysShowUnrated) {
  const struct {
    const char* what;
    std::optional<std::string> activeData;  // none: no file
  } rows[] = {
      {"empty_file", std::string()},
      {"empty_record",
       CrLfLines({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "---------------------"})},
      {"missing", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    if (row.activeData)
      s.writeFile("ActiveData.qzv", *row.activeData);
    else
      fs::remove(s.file("ActiveData.qzv"));
    std::string words;
    const auto view1 =
        StartPastOneBox(s, "Birth Data Problem:", std::string("onscreen_says_once_nobody_current_") + row.what, &words);
    ASSERT_TRUE(view1);
    EXPECT_NE(words.find("No person is current, so the calendar is shown without ratings."), std::string::npos)
        << words;
    EXPECT_NE(words.find("To choose one, click Name, select the person in the names box and click OK."),
              std::string::npos)
        << words;
    EXPECT_EQ(words.find("No person left"), std::string::npos) << words;
    s.moveTo(view1->x + view1->width + 40, view1->y + 10);
    s.settle();
    const QImage shot = s.screenshot(*view1, std::string("onscreen_says_once_unrated_month_") + row.what);
    // The middle of the second week's boxes: unrated grey.
    for (int x : {80, 130, 180, 230, 280, 330, 375})
      EXPECT_EQ(PixelOf(shot, x, kWeekTwoY), (Rgb{240, 240, 240})) << x;
    EXPECT_TRUE(s.windowsTitled("Birth Data Problem:").empty()) << "said twice";
  }
}

// JyxEph missing: the start says the ephemeris cannot be read, once.
TEST(SaysOnceOnScreen, AMissingEphemerisPackIsSaidOnce) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  fs::remove(s.file("JyxEph"));
  const auto view1 = StartPastOneBox(s, "Ephemeris Problem:", "onscreen_says_once_no_ephemeris");
  ASSERT_TRUE(view1);
  s.screenshot(*view1, "onscreen_says_once_view1_without_ephemeris");
  const std::string plan = s.readFile("PlanData.qzv");
  s.closeFromOutside(*view1);
  ASSERT_TRUE(s.waitForExit(60s));
  // The month saved is the month that was shown, never month 0.
  EXPECT_EQ(s.readFile("PlanData.qzv"), plan);
}

namespace {

// Eph-Range.qzv as an earlier run leaves it: the ephemeris pack asked for
// its range in the folder.
bool leaveAnEarlierRunsRange(Session& s) {
  s.writeFile("CheckMain.qzv", "1\r\n");
  s.writeFile("Eph-Range-Extract.qzv", "1\r\n");
  const std::string run = "cd '" + s.folder().string() + "' && ./JyxEph";
  return std::system(run.c_str()) == 0 && s.fileExists("Eph-Range.qzv");
}

// A pack made into a file of its own (not the built program's link) that
// cannot run: its bytes without permission to run them, an empty program,
// or a program that crashes.
void packNotExecutable(Session& s, const char* pack) {
  const std::string bytes = s.readFile(pack);
  fs::remove(s.file(pack));
  s.writeFile(pack, bytes);
  fs::permissions(s.file(pack), fs::perms::owner_read | fs::perms::owner_write);
}
void packEmpty(Session& s, const char* pack) {
  fs::remove(s.file(pack));
  s.writeFile(pack, "");
  fs::permissions(s.file(pack), fs::perms::owner_all);
}
void packScript(Session& s, const char* pack, const std::string& body) {
  fs::remove(s.file(pack));
  s.writeFile(pack, "#!/bin/sh\n" + body + "\n");
  fs::permissions(s.file(pack), fs::perms::owner_all);
}
void packCrashing(Session& s, const char* pack) { packScript(s, pack, "kill -SEGV $$"); }
// A pack that begins its answers and crashes before it has finished one.
void packDyingMidAnswer(Session& s, const char* pack) { packScript(s, pack, packtest::kPackDyingMidAnswer); }
// A folder, with a file in it, where the ephemeris pack's range goes.
void folderWhereTheRangeGoes(Session& s, const char*) {
  fs::remove(s.file("Eph-Range.qzv"));
  fs::create_directories(s.file("Eph-Range.qzv") / "kept");
}

// The files of the folder (hidden ones too) that hold the beginning of an
// answer a pack did not finish.
std::set<std::string> halfAnswersLeft(Session& s) {
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(s.folder()))
    if (e.is_regular_file() && platform::ReadFirstBytes(e.path(), 14) == "half an answer")
      left.insert(e.path().filename().string());
  return left;
}

// View 1's month step: its caption bar, a left click.
void stepMonth(Session& s, const Window& view1) {
  ClickMonthCaption(s, view1);
  s.settle();
}

}  // namespace

// A pack that is there but cannot run (its file not executable, an empty
// file, a program that crashes, one that dies mid-answer) or whose answer
// has no place (a folder where the range goes), at the start with the range
// file of an earlier run in the folder, or made so after the start and met
// at a month step: one box that names the pack and says why, its words read
// from the box; a month step after it says nothing again, and no part of
// an unfinished answer is left in the folder.
TEST(SaysOnceOnScreen, APackThatCannotRunIsSaidOnce) {
  const std::string notStarted =
      "is in the program folder but cannot be started: it is not a program this computer can run";
  const std::string crashed = "ended abnormally (it crashed or stopped with an error)";
  const auto ephemeris = [](const std::string& why) {
    return "The ephemeris cannot be read: JyxEph, which hands out the planet positions, " + why +
           ". The calendar is shown without ratings.";
  };
  const auto resources = [](const std::string& why) {
    return "The pictures and lists cannot be read: JyxRes, which hands out the calendar's pictures, item lists and "
           "place tables, " + why + ". The calendar is shown without them.";
  };
  struct Row {
    const char* what;
    const char* pack;
    void (*breakIt)(Session&, const char*);
    bool afterStart;
    const char* title;
    std::string said;
    const char* folderLeft = nullptr;  // a folder the box names, left as it stands
  };
  const char* eph = "Ephemeris Problem:";
  const char* res = "Resource Problem:";
  const Row rows[] = {
      {"JyxEph not executable", "JyxEph", packNotExecutable, false, eph, ephemeris(notStarted)},
      {"JyxEph an empty file", "JyxEph", packEmpty, false, eph, ephemeris(notStarted)},
      {"JyxEph crashes", "JyxEph", packCrashing, false, eph, ephemeris(crashed)},
      {"JyxEph not executable after the start", "JyxEph", packNotExecutable, true, eph, ephemeris(notStarted)},
      {"JyxRes not executable", "JyxRes", packNotExecutable, false, res, resources(notStarted)},
      {"JyxEph dies mid-answer", "JyxEph", packDyingMidAnswer, false, eph, ephemeris(crashed)},
      {"JyxEph dies mid-answer after the start", "JyxEph", packDyingMidAnswer, true, eph, ephemeris(crashed)},
      {"JyxRes dies mid-answer", "JyxRes", packDyingMidAnswer, false, res, resources(crashed)},
      {"a folder where the range goes", "JyxEph", folderWhereTheRangeGoes, false, eph,
       ephemeris("cannot hand out its answer: a folder named Eph-Range.qzv stands in the program folder where the "
                 "answer goes"),
       "Eph-Range.qzv"},
  };
  int shot = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    ASSERT_TRUE(leaveAnEarlierRunsRange(s));
    const std::string name = "onscreen_says_once_pack_" + std::to_string(++shot);
    std::string words;
    std::optional<Window> view1;
    if (!row.afterStart) {
      row.breakIt(s, row.pack);
      view1 = StartPastOneBox(s, row.title, name + "_box", &words);
      ASSERT_TRUE(view1);
    } else {
      ASSERT_TRUE(s.start());
      view1 = WaitForSize(s, 433, 460);
      ASSERT_TRUE(view1 && s.settle());
      ASSERT_TRUE(s.windowsTitled(row.title).empty()) << "said while the pack still ran";
      row.breakIt(s, row.pack);
      ClickMonthCaption(s, *view1);  // the month step
      ASSERT_TRUE(AnswerBox(s, row.title, name + "_box", &words));
      ASSERT_TRUE(s.settle());
    }
    EXPECT_NE(words.find(row.title), std::string::npos) << words;
    EXPECT_NE(words.find(row.said), std::string::npos) << words;
    // Met again at the next month step, the pack is not said again.
    stepMonth(s, *view1);
    EXPECT_TRUE(s.windowsTitled(row.title).empty()) << "said twice";
    EXPECT_EQ(halfAnswersLeft(s), std::set<std::string>{});
    if (row.folderLeft) EXPECT_TRUE(fs::is_directory(s.file(row.folderLeft) / "kept"));
    s.moveTo(view1->x + view1->width + 40, view1->y + 10);
    s.settle();
    s.screenshot(*view1, name + "_view1");
  }
}

// A read-only program folder (immutable, so that it holds for root too):
// one box at the start that says so; the exit that cannot save its files
// does not say it again.
TEST(SaysOnceOnScreen, AReadOnlyProgramFolderIsSaidOnceAtTheStart) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const testsupport::ImmutableFolder readOnly(s.folder());
  if (!readOnly.made()) GTEST_SKIP() << "the folder's file system cannot make it immutable";
  const auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_says_once_read_only_folder");
  ASSERT_TRUE(view1);
  EXPECT_TRUE(s.windowsTitled("Ephemeris Problem:").empty()) << "the packs' failure, said again";
  s.closeFromOutside(*view1);
  EXPECT_TRUE(s.waitForExit(60s)) << "the exit stopped at a box";
}

// View 2 closed from outside ends the program as its Exit does, keeping
// view 2 as the start view.
TEST(SaysOnceOnScreen, ViewTwoClosedFromOutsideEndsTheProgramAsItsExitDoes) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  std::string prefs = platform::ReadAllBytes(fs::path(JYX_SOURCE_DIR) / "resources/JYX/BAS-Pref.qzv");
  prefs = " 2 \r\n 1 \r\n" + prefs.substr(prefs.find("\r\n", prefs.find("\r\n") + 2) + 2);
  s.writeFile("Pref.qzv", prefs);
  ASSERT_TRUE(s.start());
  const auto view2 =
      s.waitForWindowWhere([](const Window& w) { return w.title == kCaption && w.width == 800; }, 90s);
  ASSERT_TRUE(view2) << "view 2 never appeared";
  ASSERT_TRUE(s.settle());
  s.closeFromOutside(*view2);
  ASSERT_TRUE(s.waitForExit(60s)) << "closed from outside, view 2 did not end the program";
  EXPECT_EQ(s.readFile("Pref.qzv").substr(0, 5), " 2 \r\n");
  EXPECT_EQ(s.readFile("CheckMain.qzv").substr(0, 1), "0");
}

// A calendar window closed from outside (the window manager's close) while
// it is being built, its month asked of the ephemeris pack: the close is
// not lost. Once the build is over the program ends as the window's Exit
// ends it, keeping that view as the start view and the month it built.
TEST(SaysOnceOnScreen, ACloseFromOutsideDuringABuildEndsTheProgramOnceTheBuildIsOver) {
  struct Row {
    const char* what;
    int view;            // the calendar window the program starts in and is closed
    bool heldAtTheStart;  // the build of the opening window, else a month step's
    const char* plan;    // PlanData.qzv after the exit
  };
  const Row rows[] = {
      {"view 2 opening", 2, true, "2007\r\n8\r\n"},
      {"view 2 stepping a month", 2, false, " 2007\r\n 9\r\n"},
      {"view 1 stepping a month", 1, false, "2007\r\n 9\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    [&] {
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      WriteRestoredFolder(s);
      if (row.view == 2) {
        std::string prefs = s.readFile("Pref.qzv");
        prefs = " 2 \r\n 1 \r\n" + prefs.substr(prefs.find("\r\n", prefs.find("\r\n") + 2) + 2);
        s.writeFile("Pref.qzv", prefs);
      }
      // The month the window opens on, or the one its month step asks.
      HoldEphemerisUntilGo(s, MonthRequest(s, row.heldAtTheStart ? 0 : 1));
      if (!row.heldAtTheStart) s.writeFile("Go", "");
      ASSERT_TRUE(s.start());
      const auto calendar = [&](const Window& w) {
        return w.title == kCaption && (row.view == 2 ? w.width == 800 : w.width == 433 && w.height == 460);
      };
      std::optional<Window> window;
      if (!row.heldAtTheStart) {
        window = row.view == 2 ? WaitForSize(s, 800, 539, kView2Unrolled) : WaitForSize(s, 433, 460);
        ASSERT_TRUE(window) << "the calendar window never appeared";
        ASSERT_TRUE(s.settle());
        fs::remove(s.file("Go"));
        if (row.view == 2) {
          ByWayOf(s, *window, 722, 337, 722, 470);
          s.click(*window, 722, 403);  // Next
        } else {
          ClickMonthCaption(s, *window);  // the month step
        }
      }
      ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the month was never asked";
      if (!window) window = s.waitForWindowWhere(calendar, 30s);
      ASSERT_TRUE(window) << "the calendar window is not shown while it is built";
      s.screenshot(*window, std::string("onscreen_says_once_closed_while_building_view") + std::to_string(row.view) +
                                (row.heldAtTheStart ? "_opening" : "_step"));
      s.closeFromOutside(*window);
      s.writeFile("Go", "");
      ASSERT_TRUE(s.waitForExit(60s)) << "closed from outside during the build, the program did not end";
      EXPECT_EQ(s.readFile("Pref.qzv").substr(0, 5), " " + std::to_string(row.view) + " \r\n");
      EXPECT_EQ(s.readFile("PlanData.qzv"), row.plan);
      EXPECT_EQ(s.readFile("CheckMain.qzv").substr(0, 1), "0");
    }();
  }
}

// A pipe where a file of the program goes, met at the start or at the exit:
// the program never waits on it. The start goes on to view 1 and says the
// place once, with what stands there (the ephemeris's box for a file the
// packs are asked through, the save box for the first run's handover file);
// a month step says nothing again. The exit, from view 1's menu bar, ends
// in every case: a place the start told is not told again, one met first
// there is told once; every other file is saved (the stepped month among
// them, the gate closed) and the pipe stays as it stood.
TEST(SaysOnceOnScreen, APipeWhereAFileGoesNeverStopsTheProgram) {
  const auto ephemeris = [](const std::string& place) {
    return "The ephemeris cannot be read: JyxEph, which hands out the planet positions, cannot be asked: a pipe "
           "named " + place + " stands in the program folder in place of the file through which the calendar asks "
           "it. The calendar is shown without ratings.";
  };
  const auto notSaved = [](const std::string& place) {
    return "The file " + place + " could not be saved (a pipe of that name stands in its place). It is left as it "
           "stands.";
  };
  struct Row {
    const char* place;
    bool firstRun;           // an empty folder: the restore of the first run runs
    const char* startTitle;  // the one box of the start (nullptr: none)
    std::string startSaid;
    const char* exitTitle;  // the one box of the exit (nullptr: none)
    std::string exitSaid;
    bool steps = true;  // the month step moves on (not without the ephemeris's range)
  };
  const Row rows[] = {
      {"EphSel.qzv", false, "Ephemeris Problem:", ephemeris("EphSel.qzv"), nullptr, ""},
      {"CheckMain.qzv", false, "Ephemeris Problem:", ephemeris("CheckMain.qzv"), nullptr, "", false},
      {"Help.qzv", false, nullptr, "", "Save Problem:", notSaved("Help.qzv")},
      {"NewNames.qzv", true, "Save Problem:", notSaved("NewNames.qzv"), nullptr, ""},
  };
  const char* boxTitles[] = {"Ephemeris Problem:", "Resource Problem:", "Save Problem:"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.place);
    // Each row on its own: a row that fails does not keep the others from running.
    [&] {
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      if (!row.firstRun) WriteRestoredFolder(s);
      ASSERT_EQ(mkfifo(s.file(row.place).c_str(), 0600), 0);
      const std::string shot = std::string("onscreen_says_once_pipe_") + row.place;
      std::optional<Window> view1;
      std::string words;
      if (row.startTitle) {
        view1 = StartPastOneBox(s, row.startTitle, shot + "_start", &words);
        ASSERT_TRUE(view1) << "no view 1 after the start's box";
        EXPECT_NE(words.find(row.startSaid), std::string::npos) << words;
      } else {
        ASSERT_TRUE(s.start());
        view1 = WaitForSize(s, 433, 460);
        ASSERT_TRUE(view1 && s.settle()) << "no view 1";
      }
      for (const char* title : boxTitles) EXPECT_TRUE(s.windowsTitled(title).empty()) << title << " at the start";

      // A month step meets the place again: nothing is said.
      const std::string shownMonth = s.readFile("PlanData.qzv");
      ClickMonthCaption(s, *view1);
      ASSERT_TRUE(s.settle());
      for (const char* title : boxTitles) EXPECT_TRUE(s.windowsTitled(title).empty()) << title << " at a month step";
      const auto menus = View1WithMenus(s);
      ASSERT_TRUE(menus);
      s.screenshot(*menus, shot + "_view1");
      s.click(*menus, 366, 408);  // Exit
      if (row.exitTitle) {
        ASSERT_TRUE(AnswerBox(s, row.exitTitle, shot + "_exit", &words)) << "no box at the exit";
        EXPECT_NE(words.find(row.exitSaid), std::string::npos) << words;
      }
      ASSERT_TRUE(s.waitForExit(60s)) << "the exit did not end the program";

      struct stat st {};
      EXPECT_TRUE(::lstat(s.file(row.place).c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << "the pipe is gone";
      const std::pair<const char*, std::string> saved[] = {
          {"CheckMain.qzv", "0\r\n"}, {"EphSel.qzv", "\r\n"}, {"Help.qzv", "\r\n"},
          {"PlanData.qzv", row.steps ? "2007\r\n 9\r\n" : shownMonth}, {"InstallCheck.qzv", " 1 \r\n"}};
      for (const auto& [file, bytes] : saved) {
        if (file != std::string(row.place)) { EXPECT_EQ(s.readFile(file), bytes) << file; }
      }
      for (const char* file : {"Pref.qzv", "TipCheckCalSmall.qzv", "CmboItemCheck.qzv", "Cal1-SearchBarData.qzv",
                               "RecentNamesSort.qzv", "F1tipRun.qzv", "ChartWheel.qzv"})
        EXPECT_FALSE(s.readFile(file).empty()) << file << " not saved";
      EXPECT_FALSE(s.fileExists("Items.qzv"));
    }();
  }
}
