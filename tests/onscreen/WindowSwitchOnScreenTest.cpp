// View 2's window switches on the real JYX: Name (to the person chooser)
// and Main (to view 1), with a calendar copy taken, so that each saves the
// strip of copies and lets pending events run before it switches. Clicks
// that come meanwhile (the program held still while they are made, so that
// it finds them all waiting, as on a busy machine) start no second switch:
// one release, one switch, and nothing of the window that closed is used
// after it closed. Under the sanitized build a use of the closed window
// ends the program with a report; each journey reads the program's error
// output and checks that it still runs.
#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// View 2's places, in pixels of its window.
constexpr int kCopyX = 300, kCopyY = 485;  // the Copy button of the extras
constexpr int kNameX = 722, kNameY = 430;  // Name in the menu
constexpr int kMainX = 722, kMainY = 457;  // Main, below it
constexpr int kParkX = 10, kParkY = 338;   // the panel's left margin, below the names
// The chooser's Cancel, in its window.
constexpr int kCancelX = 550, kCancelY = 149;

// The pointer parked on view 2's left margin, coming in from left of the
// window so that it crosses nothing on the way.
void Park(Session& s, const Window& v) {
  s.moveTo(v.x - 20, v.y + kParkY, 1);
  s.moveTo(v, kParkX, kParkY);
  s.settle();
}

// JYX started in view 2 (Basic Items View, whose extras have the Copy
// button) with one calendar copy taken; the pointer parked.
std::optional<Window> View2WithACopy(Session& s) {
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  s.writeFile("ChartWheel.qzv", " 0 \r\n");
  if (!s.start()) return std::nullopt;
  const auto v = WaitForSize(s, 800, 539, kView2Unrolled);
  if (!v) return std::nullopt;
  Park(s, *v);
  s.click(*v, kCopyX, kCopyY);
  if (!s.waitUntil([&] { return s.fileExists("PicCopy1.bmp"); }, 60s)) return std::nullopt;
  Park(s, *v);
  return v;
}

// JYX still runs and has said nothing of a sanitizer's: a use of a window
// that has gone ends the sanitized program with a report on its error
// output.
void ExpectRunningWithoutReport(Session& s, const char* when) {
  EXPECT_TRUE(s.running()) << "JYX ended " << when;
  const std::string errors = s.errorOutput();
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << when << ":\n" << errors;
  EXPECT_EQ(errors.find("Sanitizer"), std::string::npos) << when << ":\n" << errors;
}

// Each journey keeps JYX's error output, and whatever stopped it, what JYX
// said is read at its end.
class WindowSwitchOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    s.keepErrorOutput();
  }
  void TearDown() override {
    if (s.haveDisplay()) ExpectRunningWithoutReport(s, "by the journey's end");
  }
  Session s;
};

// Clicks at these places of view 2, made while the program is held, so
// that it takes them in one go; then the window of the given size that they
// bring, unrolled to `unrolled` (WaitForSize), with view 2 gone and the
// screen settled, and JYX still running without a report. Nothing when no
// such window came.
std::optional<Window> ClickedAtOnce(Session& s, const Window& v, std::initializer_list<std::pair<int, int>> at,
                                    int width, int height, const QRect& unrolled = {}) {
  const auto before = s.mappedIds();
  const bool held = s.whileProgramHeld([&] {
    for (const auto& [x, y] : at) {
      s.moveTo(v, x, y, 1);
      s.press();
      s.release();
    }
  });
  if (!held) return std::nullopt;
  const auto w = WaitForSize(s, before, width, height, unrolled);
  if (!w || !s.waitForWindowGone(v, 60s) || !s.settle()) return std::nullopt;
  ExpectRunningWithoutReport(s, "after the clicks");
  return w;
}

// Whether view 2's Name button, the pointer parked, shows its plain face:
// the grey ramp right of its caption, neither lit nor pressed.
bool NameFaceIsPlain(Session& s, const Window& v) {
  Park(s, v);
  const QImage shot = s.grab(v);
  for (int y = 420; y <= 440; ++y)
    for (int x = 755; x <= 772; ++x) {
      const Rgb p = PixelOf(shot, x, y);
      if (p.r != p.g || p.g != p.b) return false;
    }
  return true;
}

// The windows of the given size that JYX has mapped now.
int MappedOfSize(const Session& s, int width, int height) {
  int n = 0;
  for (const Window& w : s.windows()) n += w.width == width && w.height == height;
  return n;
}

// Name pressed and released twice before the program could take the first
// release: the first opens the chooser and closes view 2; the second,
// which comes while the first runs, does nothing. One chooser is mapped,
// no other window, and its Cancel brings view 2 back.
TEST_F(WindowSwitchOnScreen, View2sNameTwiceOpensOneChooser) {
  const auto v = View2WithACopy(s);
  ASSERT_TRUE(v) << "view 2 with a copy never stood";
  s.moveTo(*v, kNameX, kNameY);
  s.settle();

  RootListener root(s);
  const auto chooser = ClickedAtOnce(s, *v, {{kNameX, kNameY}, {kNameX, kNameY}}, 654, 442, kChooserUnrolled);
  ASSERT_TRUE(chooser) << "no chooser came in place of view 2";
  // The windows mapped since the releases (tips aside): the chooser alone,
  // once.
  int mapped = 0;
  for (const RootEvent& e : root.events())
    if (e.kind == RootEvent::Mapped && !e.unmanaged) {
      ++mapped;
      EXPECT_EQ(e.window, chooser->id) << "another window was mapped after the releases";
    }
  EXPECT_EQ(mapped, 1) << "the chooser was mapped more than once";
  EXPECT_EQ(MappedOfSize(s, 654, 442), 1);
  EXPECT_EQ(MappedOfSize(s, 800, 539), 0);
  EXPECT_TRUE(s.fileExists("Multical.bmp")) << "the strip of copies was not saved";

  const auto still = s.mappedIds();
  s.click(*chooser, kCancelX, kCancelY);
  const auto again = WaitForSize(s, still, 800, 539, kView2Unrolled);
  ASSERT_TRUE(again) << "Cancel did not bring view 2 back";
  ASSERT_TRUE(s.waitForWindowGone(*chooser, 60s)) << "the chooser stayed";
  EXPECT_TRUE(NameFaceIsPlain(s, *again));
  s.screenshot(*again, "view2_back_after_name_twice");
}

// Main released, then Name, before the program could take the first
// release: Main switches to view 1; the release on Name, which comes while
// Main runs, opens no chooser beside it.
TEST_F(WindowSwitchOnScreen, View2sMainThenNameOpensView1Alone) {
  const auto v = View2WithACopy(s);
  ASSERT_TRUE(v) << "view 2 with a copy never stood";
  s.moveTo(*v, kMainX, kMainY);
  s.settle();

  const auto view1 = ClickedAtOnce(s, *v, {{kMainX, kMainY}, {kNameX, kNameY}}, 433, 460);
  ASSERT_TRUE(view1) << "view 1 never came in place of view 2";
  EXPECT_EQ(MappedOfSize(s, 654, 442), 0) << "a chooser stands beside view 1";
  EXPECT_EQ(MappedOfSize(s, 800, 539), 0);
  EXPECT_EQ(MappedOfSize(s, 433, 460), 1);
  // Main recorded view 1 as the view to start with.
  EXPECT_EQ(LineOf(s.readFile("Pref.qzv"), 1), " 1 ");
  s.screenshot(*view1, "view1_after_main_then_name");
}

}  // namespace
