// The driver itself against the real JYX: it starts, its view 1 window is
// found by its process and title, a click reaches it, the screen settles, a
// pixel is read, and the window's own exit control ends the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
namespace fs = std::filesystem;

TEST(OnScreenSmoke, StartsClicksAndEndsThroughItsExitControl) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = s.waitForWindow("Solvane Calendar", 90s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  EXPECT_EQ(view1->pid, s.pid());
  EXPECT_EQ(view1->width, 433);  // the Main view, 6500 x 6900 twips
  EXPECT_EQ(view1->height, 460);
  ASSERT_TRUE(WaitUntilUnrolled(s, *view1));
  ASSERT_TRUE(s.settle());

  // A click on the window's parchment frame changes nothing.
  s.moveTo(*view1, 12, 345);
  ASSERT_TRUE(s.settle());
  const QImage before = s.grab(*view1);
  s.click(*view1, 12, 345);
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.grab(*view1) == before);
  EXPECT_EQ(s.pixel(*view1, 40, 345), Rgb({220, 220, 220}));  // the background panel
  EXPECT_TRUE(s.running());

  // The window-control strip shows while the pointer is in the window's top
  // strip; its second button ends the program.
  s.moveTo(*view1, 300, 12);
  s.moveTo(*view1, 394, 17);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_smoke_control_strip");
  EXPECT_EQ(s.pixel(*view1, 370, 9), Rgb({0, 0, 0}));  // the button's outline
  s.click(*view1, 394, 17);
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(s.readFile("CheckMain.qzv").substr(0, 1), "0");
  EXPECT_TRUE(s.waitForWindowGone("Solvane Calendar", 2s));
}

// The calendar sleeps while a pack it asked runs, and the screen stays still
// meanwhile: the screen is settled only once the pack has ended, however
// slowly it gets along (as on a busy machine). Here a script in JyxEph's
// place that takes its time and marks its end; and one that runs on as a
// shell of another name, which no look through the processes tells for a
// pack (as a short run on a busy machine falls between two such looks):
// the calendar's own child is waited for all the same.
TEST(OnScreenSmoke, TheScreenSettlesOnlyOnceThePackAskedHasEnded) {
  struct Case {
    const char* what;
    const char* script;
  };
  for (const Case c : {Case{"the pack's script", "#!/bin/sh\nsleep 1\necho ended > PackEnded\n"},
                       Case{"a shell the script became", "#!/bin/sh\nexec /bin/sh -c 'sleep 1; echo ended > PackEnded'\n"}}) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    ASSERT_TRUE(s.start());
    const auto view1 = WaitForSize(s, 433, 460);
    ASSERT_TRUE(view1 && s.settle());
    fs::remove(s.file("JyxEph"));
    s.writeFile("JyxEph", c.script);
    fs::permissions(s.file("JyxEph"), fs::perms::owner_all);
    ClickMonthCaption(s, *view1);  // the next month, whose ephemeris is asked for
    ASSERT_TRUE(s.settle());
    EXPECT_TRUE(s.fileExists("PackEnded")) << "settled while the pack still ran";
  }
}

}  // namespace
