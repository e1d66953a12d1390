// View 2 opened from view 1's Basic button and worked with the pointer and
// the arrow keys: a month step, the Astro View off and on, the pointer along
// a grid row and over the long-term grids, and Main back to view 1.
#include <gtest/gtest.h>

#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;


// How much of an area is one colour.
double Share(const QImage& area, Rgb colour) {
  int n = 0;
  for (int j = 0; j < area.height(); ++j)
    for (int i = 0; i < area.width(); ++i)
      if (PixelOf(area, i, j) == colour) ++n;
  return double(n) / (area.width() * area.height());
}

// The day grid of view 2 (ten category rows under the day numbers).
QImage DayGrid(const Session& s, const Window& v) { return s.grab(v).copy(306, 68, 440, 264); }
// The cell inspector under the grids.
QImage Inspector(const Session& s, const Window& v) { return s.grab(v).copy(20, 342, 760, 80); }

// The grid is drawn once the month is computed: the dark line under the
// first category row runs across it, and the window is unrolled whole.
bool GridDrawn(const Session& s, const Window& v) {
  const QImage shot = s.grab(v);
  for (int x : {320, 500, 700}) {
    bool line = false;
    for (int y = 145; y <= 158; ++y) {
      const Rgb p = PixelOf(shot, x, y);
      line = line || p.r + p.g + p.b < 270;
    }
    if (!line) return false;
  }
  const Rgb bottom = PixelOf(shot, 400, 525);
  return bottom.r + bottom.g + bottom.b > 300;
}

QImage Caption(const Session& s, const Window& v) { return s.grab(v).copy(126, 70, 178, 20); }

// The pointer on a button of the row under the grids (at x), come from the
// grids by way of the background between them and the buttons' area: the
// cell inspector that the grids show over the buttons goes there.
void ToButton(Session& s, const Window& v, int x) { ByWayOf(s, v, x, 337, x, 470); }

// View 1's Basic button, clicked from the Main view 1 with its menus: view 2
// opens and its grid is drawn. Both windows, or nothing when a step failed.
struct Opened {
  Window view1, view2;
};
std::optional<Opened> OpenView2ByBasic(Session& s) {
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  s.moveTo(*view1, 192, 407);
  const auto before = s.mappedIds();
  s.click(*view1, 192, 407);  // Basic
  const auto v = s.waitForNewWindow(before, 800, 539, 60s);
  if (!v || !s.waitUntil([&] { return GridDrawn(s, *v); }, 60s)) return std::nullopt;
  return Opened{*view1, *v};
}

TEST(View2JourneyOnScreen, FromBasicAndBack) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto opened = OpenView2ByBasic(s);
  ASSERT_TRUE(opened);
  const Window v = opened->view2;
  EXPECT_FALSE(s.refresh(opened->view1).value_or(Window{}).mapped);
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  s.screenshot(v, "onscreen_view2_opened");
  const QImage august = DayGrid(s, v);
  const QImage augustCaption = Caption(s, v);

  // Next: the following month.
  ToButton(s, v, 722);
  s.click(v, 722, 403);
  ASSERT_TRUE(s.waitUntil([&] { return !(Caption(s, v) == augustCaption); }, 60s));
  ASSERT_TRUE(s.waitUntil([&] { return GridDrawn(s, v) && !(DayGrid(s, v) == august); }, 60s));
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  s.screenshot(v, "onscreen_view2_september");
  const QImage september = DayGrid(s, v);

  // Astro: the wheel panel in place of the buttons' area, and off again.
  const QImage before = s.grab(v);
  s.click(v, 640, 484);
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  s.screenshot(v, "onscreen_view2_astro_on");
  const QImage astro = s.grab(v);
  EXPECT_FALSE(astro == before);
  s.click(v, 640, 484);
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  s.screenshot(v, "onscreen_view2_astro_off");

  // The pointer along the Sun row from day 1 to day 30: the inspector shows
  // each day it passes. The F1 box that the grid opens over the later days
  // goes with F1.
  s.moveTo(v, 311, 141);
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_hover_day1");
  EXPECT_EQ(s.pixel(v, 640, 250), Rgb({255, 255, 255}));  // the F1 box over the grid
  s.key("F1");
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_hover_day1_no_f1");
  EXPECT_TRUE(DayGrid(s, v).copy(240, 0, 200, 264) == september.copy(240, 0, 200, 264));
  const QImage day1 = Inspector(s, v);
  EXPECT_LT(Share(day1, s.pixel(v, 400, 470)), 0.5);  // not the bare background
  const QImage caption1 = s.grab(v).copy(126, 70, 178, 20);
  QImage previous = caption1;
  int changes = 0;
  for (int day = 2; day <= 30; ++day) {
    s.moveTo(v, 311 + 14 * (day - 1), 141, 2);
    // The caption as the screen shows it once it has followed the pointer
    // (a busy machine lets the program take the move a while later).
    QImage caption;
    s.waitUntil([&] { return !((caption = Caption(s, v)) == previous); }, 60s);
    if (!(caption == previous)) ++changes;
    previous = caption;
  }
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_hover_day30");
  EXPECT_GE(changes, 25);  // the date caption follows the pointer day by day
  EXPECT_FALSE(Inspector(s, v) == day1);

  // The arrow keys move the keyboard cursor over the grid.
  const QImage beforeKeys = s.grab(v);
  s.key("Left");
  s.key("Down");
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_keys");
  EXPECT_FALSE(s.grab(v) == beforeKeys);

  // Long Term: the year grids of transits and progressions; the pointer over
  // their months.
  ToButton(s, v, 316);
  s.click(v, 316, 457);
  ASSERT_TRUE(s.waitUntil([&] { return !(DayGrid(s, v) == september); }, 60s));
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  s.screenshot(v, "onscreen_view2_long_term");
  s.moveTo(v, 340, 141);
  s.moveTo(v, 700, 300, 40);
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_long_term_hover");  // the glyph slot beside the planet box stays blank
  ToButton(s, v, 316);
  s.click(v, 316, 457);  // back to the month
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));

  // Main: back to view 1.
  ToButton(s, v, 722);
  const auto beforeMain = s.mappedIds();
  s.click(v, 722, 457);
  const auto back = WaitForSize(s, beforeMain, 433, 460);
  ASSERT_TRUE(back);
  ASSERT_TRUE(s.settle());
  s.screenshot(*back, "onscreen_view2_back_in_view1");
  EXPECT_FALSE(s.refresh(v).value_or(Window{}).mapped);
  EXPECT_EQ(s.readFile("PlanData.qzv"), " 2007\r\n 9\r\n");  // saved by Main, the year with its sign blank
}

// Two quick clicks on Next: the second comes while the first month is still
// being drawn (the buttons disabled meanwhile) and is answered after it:
// two months on, as Main saves them.
TEST(View2JourneyOnScreen, TwoQuickClicksOnNextStepTwoMonths) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto opened = OpenView2ByBasic(s);
  ASSERT_TRUE(opened);
  const Window v = opened->view2;
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  const QImage august = Caption(s, v);

  ToButton(s, v, 722);
  s.moveTo(v, 722, 403);
  ASSERT_TRUE(s.settle());
  for (int i = 0; i < 2; ++i) {
    s.press();
    std::this_thread::sleep_for(15ms);
    s.release();
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(s.waitUntil([&] { return !(Caption(s, v) == august); }, 60s));
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(600)));
  s.screenshot(v, "onscreen_view2_two_quick_steps");

  ToButton(s, v, 722);
  const auto beforeMain = s.mappedIds();
  s.click(v, 722, 457);  // Main
  ASSERT_TRUE(WaitForSize(s, beforeMain, 433, 460));
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("PlanData.qzv"), " 2007\r\n 10\r\n");
}

// A fault found by the journey: in the long-term mode the pointer over the
// month cells shows an empty white box over the window's top-left corner.
TEST(View2JourneyOnScreen, LongTermHoverLeavesTheCornerAlone) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto opened = OpenView2ByBasic(s);
  ASSERT_TRUE(opened);
  const Window v = opened->view2;
  ToButton(s, v, 316);
  s.click(v, 316, 457);  // Long Term
  ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
  const QImage corner = s.grab(v).copy(0, 0, 110, 30);
  s.moveTo(v, 340, 141);
  s.moveTo(v, 700, 300, 40);
  ASSERT_TRUE(s.settle());
  s.screenshot(v, "onscreen_view2_long_term_hover");  // the glyph slot beside the planet box stays blank
  EXPECT_TRUE(s.grab(v).copy(0, 0, 110, 30) == corner);
}

}  // namespace
