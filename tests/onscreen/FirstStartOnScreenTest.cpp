// First start in an empty program folder: the splash, view 1 in its Main
// size, a month forward and back by the month caption, the view-size switch
// to the Enhanced and Full sizes, and the end through the window-control
// strip, after which the displayed month and the preferences are on disk.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/OutsideFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// The month grid of view 1: the day boxes under the caption bar.
QImage MonthGrid(const Session& s, const Window& view1) { return s.grab(view1).copy(40, 125, 354, 190); }

// The splash: the first window of JYX, 396 x 252, once it has kept its place.
std::optional<Window> WaitForSplash(Session& s) { return s.waitForNewWindow({}, 396, 252, 60s); }

// Counts the pixels of a picture that are not bare window grey.
int Painted(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (testsupport::onscreen::PixelOf(image, x, y) != Rgb{170, 170, 170}) ++n;
  return n;
}

TEST(FirstStartOnScreen, MonthStepsSizeSwitchAndExitWriteTheSettings) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_FALSE(s.fileExists("InstallCheck.qzv"));
  ASSERT_TRUE(s.start());

  const auto splash = WaitForSplash(s);
  ASSERT_TRUE(splash) << "no splash";
  std::this_thread::sleep_for(300ms);
  const QImage splashShot = s.screenshot(*splash, "onscreen_first_start_splash");
  EXPECT_GT(Painted(splashShot), 396 * 252 / 2);

  const auto view1 = s.waitForWindow(kCaption, 90s);
  ASSERT_TRUE(view1);
  EXPECT_EQ(view1->width, 433);
  EXPECT_EQ(view1->height, 460);
  ASSERT_TRUE(WaitUntilUnrolled(s, *view1));
  ASSERT_TRUE(s.settle());
  EXPECT_FALSE(s.refresh(*splash).value_or(Window{}).mapped) << "the splash stays on the screen";
  s.screenshot(*view1, "onscreen_first_start_view1");
  const QImage august = MonthGrid(s, *view1);

  // The caption bar over the grid: a left click steps forward, a right click back.
  // Each step computes the month before it paints: wait for the new grid.
  ClickMonthCaption(s, *view1);
  ASSERT_TRUE(s.waitUntil([&] { return !(MonthGrid(s, *view1) == august); }, 60s));
  ASSERT_TRUE(s.settle());
  const QImage september = MonthGrid(s, *view1);
  ClickMonthCaption(s, *view1);
  ASSERT_TRUE(s.waitUntil([&] { return !(MonthGrid(s, *view1) == september); }, 60s));
  ASSERT_TRUE(s.settle());
  ClickMonthCaption(s, *view1, 3);
  EXPECT_TRUE(s.waitUntil([&] { return MonthGrid(s, *view1) == september; }, 60s));
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_first_start_september");

  // The view-size button of the date bar: Main, Enhanced, Full. Over the
  // calendar the Main view folds its menus to the compact bar; its Menu
  // button brings the menu panels with the date bar back.
  IntoBottomStrip(s, *view1);
  s.moveTo(*view1, 216, 400);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_first_start_compact_bar");
  s.click(*view1, 362, 380);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, 345, 381);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_first_start_date_bar");
  s.click(*view1, 348, 380);
  const auto enhanced = WaitForSize(s, 433, 593);
  ASSERT_TRUE(enhanced);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(enhanced->width, 433);
  EXPECT_EQ(enhanced->height, 593);
  s.screenshot(*enhanced, "onscreen_first_start_enhanced");
  // Its date bar sits lower, under the long-term panel, and shows when the
  // pointer comes to the menu panels.
  s.moveTo(*enhanced, 200, 470);
  ASSERT_TRUE(s.settle());
  s.screenshot(*enhanced, "onscreen_first_start_enhanced_menu");
  EXPECT_NE(s.pixel(*enhanced, 60, 469), Rgb({220, 220, 220}));  // the year box's frame
  EXPECT_TRUE(MonthGrid(s, *enhanced) == september);

  s.moveTo(*enhanced, 345, 471);
  s.click(*enhanced, 348, 470);
  // The window is hidden, laid out anew and unrolled at the Full size.
  const auto full = WaitForSize(s, 800, 599);
  ASSERT_TRUE(full);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(full->width, 800);
  EXPECT_EQ(full->height, 599);
  s.screenshot(*full, "onscreen_first_start_full");

  // The window-control strip at the top right of the Full view.
  s.moveTo(*full, 600, 12);
  s.moveTo(*full, 759, 17);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.pixel(*full, 735, 9), Rgb({0, 0, 0}));
  s.click(*full, 759, 17);
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);

  EXPECT_EQ(s.readFile("PlanData.qzv"), "2007\r\n 9\r\n");
  EXPECT_EQ(s.readFile("Pref.qzv"),
            " 1 \r\n"  // start view: view 1
            " 0 \r\n"  // view 2 not active
            " 2 \r\n"  // the Full size
            " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 1 \r\n"
            "Texture-001\r\n"  // the held texture, shown and kept
            " 0 \r\n"
            "/opt/solvane-calendar/NameImages/Portrait.jpg\r\n"
            " 0 \r\n"  // Astro View off: ChartWheel.qzv was made with 0
            " 0 \r\n 2 \r\n 6 \r\n 0 \r\n 2 \r\n 0 \r\n 3 \r\n"
            " 0 \r\n 0 \r\n");  // neither side window shown
  EXPECT_EQ(s.readFile("CheckMain.qzv"), "0\r\n");
  EXPECT_EQ(s.readFile("ChartWheel.qzv"), " 0 \r\n");
  EXPECT_FALSE(s.fileExists("Items.qzv"));
}

// The first start imports a person handed over in NewNames.qzv and
// NewBirthData.qzv after a BirthData.qzv whose last record (Sofia
// Marenko's) was cut after its line 8: the cut record keeps its lines and is
// completed with its lost fields marked "(lost)" and its separator, and the
// imported record starts the next one. Read sixteen lines a record, every
// listed name starts a record.
TEST(FirstStartOnScreen, APersonImportedAfterACutLastRecordStartsARecordOfItsOwn) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const std::string cut = WriteRestoredFolderWithCutLastRecord(s);
  const std::string names = s.readFile("Names.qzv");
  s.writeFile("InstallCheck.qzv", "0\r\n");
  const std::string zed = CrLfLines({"Zed Newcomer", "1985", "4", "Apr", "12", "10", "30", "AM", "U.S.A.", "IL",
                                     "Peoria", "40N42", "89W35", "6", "1 Hr", "---------------------"});
  s.writeFile("NewNames.qzv", "Zed Newcomer\r\n");
  s.writeFile("NewBirthData.qzv", zed);
  const auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1);
  s.screenshot(*view1, "onscreen_first_start_after_cut_record");
  EXPECT_EQ(s.readFile("InstallCheck.qzv"), " 1 \r\n");
  const std::string completion =
      CrLfLines({"(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "(lost)", "---------------------"});
  EXPECT_EQ(s.readFile("BirthData.qzv"), cut + completion + zed);
  EXPECT_EQ(s.readFile("Names.qzv"), names + "Zed Newcomer\r\n");
  ExpectEveryNameStartsARecord(s);
}

// A first start whose first-run marker InstallCheck.qzv is a link to a file
// that is not there, so the marker can never be saved: the first start
// sets the defaults up and says once, in its one box, that the marker
// could not be saved and that the defaults are kept from then on. The
// user turns the tips on (which switches the F1 box off), ticks the
// previous-year tip away and closes the program; his recent names and
// items are left empty (as deleting the sample persons and taking the
// items off leaves them). The second start says the same of the marker,
// and that the defaults are kept as they are, no file having been
// missing: the tips, the tick, the F1 switch and the emptied lists are as
// the user left them, and the shipped tables are not written again.
TEST(FirstStartOnScreen, AMarkerThatCannotBeSavedSetsTheDefaultsUpOnceAndKeepsTheUsersChoices) {
  namespace fs = std::filesystem;
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  testsupport::OutsideFolder out;
  fs::create_symlink(out.file("gone") / "InstallCheck.qzv", s.file("InstallCheck.qzv"));
  const std::string marker =
      "The file InstallCheck.qzv could not be saved (a broken link of that name stands in its place). It is left "
      "as it stands.";
  std::string words;
  auto view1 = StartPastOneBox(s, "Save Problem:", "onscreen_first_start_marker_link_box", &words);
  ASSERT_TRUE(view1) << "no view 1 after one box";
  for (const std::string& said :
       {marker, std::string("The default files have been set up. Until InstallCheck.qzv can be saved, each start "
                            "restores only the files that are missing and keeps the others as they are.")})
    EXPECT_NE(words.find(said), std::string::npos) << words;
  EXPECT_EQ(s.readFile("F1tipRun.qzv"), "1000000000\r\n");
  BringMenus(s, *view1);
  OptionsEntry(s, *view1, kShowTipsY);
  TickYearBackBalloon(s, *view1);
  if (HasFatalFailure()) return;
  s.closeFromOutside(*view1);
  ASSERT_TRUE(s.waitForExit(60s)) << "JYX did not end";
  const std::string tips = s.readFile("TipCheckCalSmall.qzv");
  ASSERT_EQ(LineOf(tips, 1), " 1 ") << "the tips were not saved switched on";
  ASSERT_NE(tips.find(" 1 \r\n", 5), std::string::npos) << "no tip saved ticked away";
  ASSERT_EQ(s.readFile("F1tipRun.qzv"), "0000000000\r\n") << "the F1 box was not saved switched off";
  const char* tables[] = {"SpecificEvents.qzv", "CityStates.qzv", "Countries.qzv", "CountriesUsingDst.qzv",
                          "Countries-Without-DST.qzv", "Country-Codes.qzv", "DST-Canada-Exceptions.qzv",
                          "Major-Countries.qzv", "Nation-Codes.qzv"};
  std::map<std::string, ino_t> files;
  for (const char* t : tables) {
    struct stat st {};
    ASSERT_EQ(::stat(s.file(t).c_str(), &st), 0) << t;
    files[t] = st.st_ino;
  }
  const char* emptied[] = {"RecentNames.qzv", "RecentItems.qzv"};
  for (const char* list : emptied) s.writeFile(list, "");

  view1 = StartPastOneBox(s, "Save Problem:", "onscreen_first_start_marker_link_second_box", &words);
  ASSERT_TRUE(view1) << "no view 1 after one box at the second start";
  for (const std::string& said :
       {marker, std::string("The default files are kept as they are until InstallCheck.qzv can be saved. No file "
                            "was missing, and none has been restored.")})
    EXPECT_NE(words.find(said), std::string::npos) << words;
  s.screenshot(*view1, "onscreen_first_start_marker_link_second_view1");
  EXPECT_EQ(s.readFile("TipCheckCalSmall.qzv"), tips);
  EXPECT_EQ(s.readFile("F1tipRun.qzv"), "0000000000\r\n");
  for (const char* list : emptied) EXPECT_EQ(s.readFile(list), "") << list << " restored after the user emptied it";
  for (const char* t : tables) {
    struct stat st {};
    EXPECT_TRUE(::stat(s.file(t).c_str(), &st) == 0 && st.st_ino == files[t]) << t << " written again";
  }
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(s.file("InstallCheck.qzv"))));
  EXPECT_TRUE(out.names().empty());
}

// A window without a caption announces no name of its own: _NET_WM_NAME
// matches WM_NAME, not the program's file name ("JYX").
TEST(FirstStartOnScreen, TheSplashAnnouncesNoProgramName) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto splash = WaitForSplash(s);
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->netTitle, splash->title);
  EXPECT_NE(splash->netTitle, "JYX");
}

}  // namespace
