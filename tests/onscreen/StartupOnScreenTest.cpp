// JYX's start on an X server as a user's desktop sees it: before its splash
// shows, it asks the window manager to show the desktop (the other windows
// make way); and a healthy start, the pointer brought over view 1, writes
// nothing about painting to its standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

TEST(StartupOnScreen, TheSplashAsksTheWindowManagerToShowTheDesktopBeforeItShows) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  RootListener root(s);
  ASSERT_TRUE(s.start());
  ASSERT_TRUE(WaitForSize(s, 433, 460)) << "view 1 never appeared";
  const auto events = root.events();
  const auto request = std::find_if(events.begin(), events.end(), [](const RootEvent& e) {
    return e.kind == RootEvent::Request && e.request == "_NET_SHOWING_DESKTOP";
  });
  ASSERT_NE(request, events.end()) << "no show-desktop request reached the root window";
  EXPECT_EQ(request->data0, 1) << "the request shows the desktop";
  const auto firstMapped =
      std::find_if(events.begin(), events.end(), [](const RootEvent& e) { return e.kind == RootEvent::Mapped; });
  EXPECT_LT(request - events.begin(), firstMapped - events.begin()) << "the request comes before the splash shows";
}

// The start and the first moves over view 1 (its background, where the
// pointer first comes in, and its menu panels).
TEST(StartupOnScreen, AHealthyStartPrintsNoPaintingWarning) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.keepErrorOutput();
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.moveTo(*view1, 200, 440);
  s.moveTo(*view1, 5, 407);
  ASSERT_TRUE(s.settle());
  const std::string errors = s.errorOutput();
  EXPECT_EQ(errors.find("QPainter"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Paint device returned engine == 0"), std::string::npos) << errors;
}

}  // namespace
