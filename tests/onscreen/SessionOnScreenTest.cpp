// The on-screen session's window helpers on the bare X server and under a
// window manager, which puts a frame of its own around each window: every
// helper reads the program's own window. View 1 and the help viewer it
// opens: their places and regions, a click at a window's own pixels, their
// stacking (isAbove, lower), the keyboard given to one and the other
// (giveFocus, hasFocus, keysGoTo, activeWindow), a window of another program
// laid over view 1, and windows closed from outside.
#include <gtest/gtest.h>

#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

class SessionWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(SessionWindows);

TEST_P(SessionWindows, EveryHelperReadsTheProgramsOwnWindow) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_EQ(s.windowManager(), manager());
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "no view 1";
  EXPECT_EQ(s.region(*view1).boundingRect(), QRect(0, 0, 433, 460));

  s.click(*view1, 247, 407);  // Help
  ASSERT_TRUE(s.waitUntil([&] { return !s.processesOf("JyxHelp").empty(); }, 60s));
  const int help = s.processesOf("JyxHelp").front();
  const auto viewer = s.waitForWindow("Solvane Calendar Help", 60s, help);
  ASSERT_TRUE(viewer && s.settle()) << "no help viewer";
  EXPECT_EQ(viewer->width, 467);
  EXPECT_EQ(viewer->height, 427);
  EXPECT_TRUE(s.isAbove(*viewer, *view1));
  // A click at the viewer's own pixels, below the title bar a window
  // manager puts above them: its About button opens the About box.
  const auto withViewer = s.mappedIds(help);
  s.click(*viewer, 289, 13);
  const auto about = s.waitForNewWindow(
      withViewer, [](const Window& w) { return w.title != "Solvane Calendar Help"; }, 60s, help);
  ASSERT_TRUE(about) << "the click at About opened nothing";
  s.closeFromOutside(*about);
  ASSERT_TRUE(s.waitForWindowGone(*about, 60s)) << "the About box closed from outside stays";
  s.lower(*viewer);
  EXPECT_TRUE(s.waitUntil([&] { return s.isAbove(*view1, *viewer); }, 60s)) << "the viewer was not lowered";

  for (const Window& w : {*viewer, *view1}) {
    SCOPED_TRACE(w.title);
    s.giveFocus(w);
    EXPECT_TRUE(s.waitUntil([&] { return s.hasFocus(w); }, 60s));
    EXPECT_TRUE(s.keysGoTo({w.id}));
    ASSERT_TRUE(s.settle());
    ExpectActiveWindow(s, w);
  }

  const Window cover = s.layWindowOver(*view1);
  EXPECT_TRUE(s.waitUntil([&] { return s.isAbove(cover, *view1); }, 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.pixel(*view1, 200, 200), (Rgb{0x80, 0x80, 0x80})) << "the window laid over view 1 stands elsewhere";

  s.closeFromOutside(*view1);
  EXPECT_TRUE(s.waitForExit(60s)) << "view 1 closed from outside did not end JYX";
}

}  // namespace
