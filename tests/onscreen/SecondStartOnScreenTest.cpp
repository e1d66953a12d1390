// A second start of JYX while it runs, on the real programs: the copy hands
// its start to the running program and ends, and the running program brings
// forward the window the user has in front. While a window stands in the
// calendar window's place (the person chooser, the birth-data window, an
// export or print window), that window comes forward, above a window of
// another program laid over it, and the calendar window it hid stays hidden:
// one window of the program, as before the second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// The window each row brings in the calendar window's place, from a fresh
// start, the screen settled; nothing when it did not come.
using Way = std::function<std::optional<Window>(Session&)>;

// View 1's menu buttons, in pixels of its window.
constexpr int kMenuY = 407, kName1X = 72, kFile1X = 132;

// The window of that size that a click at (x, y) of `w` brings, once it has
// unrolled to `unrolled` (Unrolled: the whole window by default) and the
// screen has settled; nothing when none came.
std::optional<Window> Click(Session& s, const Window& w, int x, int y, int width, int height,
                            const QRect& unrolled = {}) {
  s.moveTo(w, x, y);
  s.settle();
  const auto before = s.mappedIds();
  s.click(w, x, y);
  auto brought = s.waitForNewWindow(
      before, [&](const Window& n) { return n.width == width && n.height == height && Unrolled(s, n, unrolled); },
      90s);
  if (!brought || !s.settle()) return std::nullopt;
  return brought;
}

// JYX started, and the window of that size that view 1's menu button at x
// brings (Click).
std::optional<Window> FromView1Menu(Session& s, int x, int width, int height, const QRect& unrolled = {}) {
  if (!s.start()) return std::nullopt;
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  return Click(s, *view1, x, kMenuY, width, height, unrolled);
}

std::optional<Window> View1Chooser(Session& s) { return FromView1Menu(s, kName1X, 654, 442, kChooserUnrolled); }

std::optional<Window> View2Chooser(Session& s) {
  const auto view2 = StartInView2(s);
  return view2 ? ChooserOfView2(s, *view2) : std::nullopt;
}

std::optional<Window> BirthData(Session& s) {
  const auto chooser = View1Chooser(s);
  if (!chooser) return std::nullopt;
  return Click(s, *chooser, 550, 49, 654, 442, kNameStepUnrolled);  // New Name
}

std::optional<Window> View1Export(Session& s) { return FromView1Menu(s, kFile1X, 667, 533); }

std::optional<Window> View1Print(Session& s) {
  const auto exportWindow = View1Export(s);
  if (!exportWindow) return std::nullopt;
  return Click(s, *exportWindow, 575, 352, 680, 600);  // Print
}

struct Row {
  const char* what;
  const char* shot;  // the screenshot's name
  Way way;
};

}  // namespace

class SecondStartWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(SecondStartWindows);

TEST_P(SecondStartWindows, BringsForwardTheWindowInTheCalendarWindowsPlace) {
  const Row rows[] = {
      {"the person chooser from view 1", "view1_chooser", View1Chooser},
      {"the person chooser from view 2", "view2_chooser", View2Chooser},
      {"the birth-data window from view 1's chooser", "birth_data", BirthData},
      {"view 1's export window", "view1_export", View1Export},
      {"view 1's print window", "view1_print", View1Print},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    const auto standing = row.way(s);
    ASSERT_TRUE(standing) << "no " << row.what;
    const std::vector<unsigned long> before = s.mappedIds();
    const Window cover = s.layWindowOver(*standing);
    ASSERT_TRUE(s.waitUntil([&] { return s.isAbove(cover, *standing); }, 10s));

    EXPECT_EQ(s.startAgain("JYX", 90s), 0) << "the second copy did not hand on its start";
    // The answer: the window in front over the cover, or a window of JYX
    // that was not shown before.
    const auto shownAgain = [&] {
      const auto now = s.mappedIds();
      return std::any_of(now.begin(), now.end(),
                         [&](unsigned long id) { return std::find(before.begin(), before.end(), id) == before.end(); });
    };
    EXPECT_TRUE(s.waitUntil([&] { return s.isAbove(*standing, cover) || shownAgain(); }, 60s))
        << "nothing came forward";
    ASSERT_TRUE(s.settle());
    s.screenshot(*standing, std::string("onscreen_second_start_") + row.shot);
    EXPECT_TRUE(s.isAbove(*standing, cover)) << row.what << " is not in front";
    EXPECT_EQ(s.mappedIds(), before) << "the windows of the program are not those that stood";
  }
}
