// What a failure or a damaged folder shows the user, worked through the real
// programs: one box for one failed action, with its true cause; a person
// save that fails changes nothing, and one whose journal was cut is not
// applied; a person without usable birth data and a missing ephemeris are
// said; a window closed from outside does what its own Cancel or Exit does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
namespace fs = std::filesystem;

// A message box of that title: shown, its picture kept, answered with
// Return; false when none came.
bool answerBox(Session& s, const char* title, const std::string& shot) {
  const auto box = s.waitForWindow(title, 90s);
  if (!box) return false;
  s.screenshot(*box, shot);
  s.key("Return");
  return s.waitForWindowGone(title, 60s);
}

// Starts JYX, answers the box of that title that the start shows and waits
// for view 1; the box must not come again.
std::optional<Window> startPastOneBox(Session& s, const char* title, const std::string& shot) {
  if (!s.start() || !answerBox(s, title, shot)) return std::nullopt;
  auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  EXPECT_TRUE(s.windowsTitled(title).empty()) << title << " said twice";
  return view1;
}

// The chooser (654 x 442) from view 1's Name button.
std::optional<Window> openChooser(Session& s) {
  auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  s.moveTo(*view1, 72, 407);
  s.settle();
  s.click(*view1, 72, 407);  // Name
  auto chooser = WaitForSize(s, 654, 442);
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
  ASSERT_TRUE(answerBox(s, "Save Problem:", "onscreen_says_once_delete_failed"));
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
  const auto view1 = startPastOneBox(s, "Save Problem:", "onscreen_says_once_marker_folder");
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
  s.writeFile(".BirthData.qzv.Ab12Cd", std::string(records).erase(at, end - at));
  s.writeFile(".Names.qzv.Ef34Gh", namesLess);
  s.writeFile(".PersonSave.qzv", "BirthData.qzv\t.BirthData.qzv.Ab12Cd\r\n");  // "Names.qzv ..." and the end cut off
  const auto view1 = startPastOneBox(s, "Save Problem:", "onscreen_says_once_cut_journal");
  ASSERT_TRUE(view1);
  EXPECT_EQ(s.readFile("BirthData.qzv"), records);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  for (const char* gone : {".PersonSave.qzv", ".BirthData.qzv.Ab12Cd", ".Names.qzv.Ef34Gh"})
    EXPECT_FALSE(s.fileExists(gone)) << gone;
  s.screenshot(*view1, "onscreen_says_once_view1_after_cut_journal");
}

// An empty ActiveData.qzv (a cut save, a hand edit): the start says the
// birth data cannot be used, and the days show unrated.
TEST(SaysOnceOnScreen, AnEmptyCurrentPersonIsSaidAndItsDaysShowUnrated) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("ActiveData.qzv", "");
  const auto view1 = startPastOneBox(s, "Birth Data Problem:", "onscreen_says_once_empty_active_data");
  ASSERT_TRUE(view1);
  s.moveTo(view1->x + view1->width + 40, view1->y + 10);
  s.settle();
  const QImage shot = s.screenshot(*view1, "onscreen_says_once_unrated_month");
  // The middle of the second week's boxes: unrated grey.
  for (int x : {80, 130, 180, 230, 280, 330, 375}) EXPECT_EQ(PixelOf(shot, x, kWeekTwoY), (Rgb{240, 240, 240})) << x;
}

// JyxEph missing: the start says the ephemeris cannot be read, once.
TEST(SaysOnceOnScreen, AMissingEphemerisPackIsSaidOnce) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  fs::remove(s.file("JyxEph"));
  const auto view1 = startPastOneBox(s, "Ephemeris Problem:", "onscreen_says_once_no_ephemeris");
  ASSERT_TRUE(view1);
  s.screenshot(*view1, "onscreen_says_once_view1_without_ephemeris");
  const std::string plan = s.readFile("PlanData.qzv");
  s.closeFromOutside(*view1);
  ASSERT_TRUE(s.waitForExit(60s));
  // The month saved is the month that was shown, never month 0.
  EXPECT_EQ(s.readFile("PlanData.qzv"), plan);
}

// A read-only program folder (immutable, so that it holds for root too):
// one box at the start that says so; the exit that cannot save its files
// does not say it again.
TEST(SaysOnceOnScreen, AReadOnlyProgramFolderIsSaidOnceAtTheStart) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const std::string folder = s.folder().string();
  if (std::system(("chattr +i '" + folder + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "the folder's file system cannot make it immutable";
  struct Writable {
    std::string folder;
    ~Writable() { [[maybe_unused]] int r = std::system(("chattr -i '" + folder + "'").c_str()); }
  } writableAgain{folder};
  const auto view1 = startPastOneBox(s, "Save Problem:", "onscreen_says_once_read_only_folder");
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
