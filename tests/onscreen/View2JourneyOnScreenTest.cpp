// View 2 opened from view 1's Basic button and worked with the pointer and
// the arrow keys: a month step, the Astro View off and on, the pointer along
// a grid row and over the long-term grids, and Main back to view 1; with
// the tips on, the next-year arrow reached across the past-year balloon.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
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
  const auto v = WaitForSize(s, before, 800, 539, kView2Unrolled);
  if (!v || !s.waitUntil([&] { return GridDrawn(s, *v); }, 60s)) return std::nullopt;
  return Opened{*view1, *v};
}

// JYX started and view 2 opened by Basic, once the screen has settled.
std::optional<Window> StartView2ByBasic(Session& s) {
  if (!s.start()) return std::nullopt;
  const auto opened = OpenView2ByBasic(s);
  if (!opened || !s.settle(std::chrono::milliseconds(400))) return std::nullopt;
  return opened->view2;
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

// View 2 opened by view 1's Basic takes the keyboard in view 1's place: the
// keys pressed at once, with no move of the pointer, work the grid's
// keyboard cursor as they do after a hover; view 2 is the active window.
// The cursor starts on the first row and day. One row a key sequence and
// the cell it leaves the cursor on: the inspector shows that cell with the
// planet of its row named, as the pointer brought onto the cell shows it.
class View2Windows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(View2Windows);

TEST_P(View2Windows, TheArrowKeysStepTheCellsAsView2Opens) {
  const struct Keys {
    const char* shot;
    std::vector<const char*> keys;
    int day, row;  // the cursor's cell after them
  } sequences[] = {
      {"onscreen_view2_keys_as_it_opens", {"Left", "Down"}, 1, 2},
      {"onscreen_view2_right_as_it_opens", {"Right"}, 2, 1},
      {"onscreen_view2_right_down_as_it_opens", {"Right", "Down", "Right"}, 3, 2},
      {"onscreen_view2_f1_as_it_opens", {"F1"}, 1, 1},
  };
  for (const Keys& k : sequences) {
    SCOPED_TRACE(k.shot);
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    const auto opened = OpenView2ByBasic(s);
    ASSERT_TRUE(opened);
    const Window v = opened->view2;
    ASSERT_TRUE(s.settle());
    // The grid and the date caption, which no hint of the toolbar under the
    // pointer covers.
    const QImage grid = DayGrid(s, v), caption = Caption(s, v);
    for (const char* key : k.keys) s.key(key);
    ASSERT_TRUE(s.settle());
    const QImage keyed = s.screenshot(v, k.shot);
    EXPECT_FALSE(DayGrid(s, v) == grid && Caption(s, v) == caption) << "the keys drew no cell";
    ExpectActiveWindow(s, v);

    // The pointer onto the same cell from the window's background, below
    // the grid in the cell's column.
    const int x = 305 + 14 * (k.day - 1) + 7, y = 122 + 20 * k.row;
    ByWayOf(s, v, x, 337, x, y);
    const QImage hovered = s.screenshot(v, std::string(k.shot) + "_hovered");
    const QRect inspector(20, 342, 760, 80);
    EXPECT_TRUE(keyed.copy(inspector) == hovered.copy(inspector))
        << "the keys drew another detail than the pointer draws on their cell";
  }
}

// Two quick clicks on Next: the second comes while the first month is still
// being drawn (the buttons disabled meanwhile) and is answered after it:
// two months on, as Main saves them.
TEST(View2JourneyOnScreen, TwoQuickClicksOnNextStepTwoMonths) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view2 = StartView2ByBasic(s);
  ASSERT_TRUE(view2);
  const Window v = *view2;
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

// With the tips on, the pointer comes onto the previous-year arrow in small
// steps and rests: the past-year balloon shows at its place. Then the
// pointer goes on up in small steps, across the balloon (whose hover keeps
// it), onto the next-year arrow's rows that the balloon leaves free: the
// arrow lights, and a click there steps to 2008, the year Main saves.
TEST(View2JourneyOnScreen, TheNextYearArrowTakesItsClickAfterThePastYearBalloon) {
  // The arrows' column (x 368..426): the next-year arrow at 390..417, the
  // previous-year arrow at 444..471; the past-year balloon (40 rows high)
  // stands at its place, top 410 and left 280, over the previous-year
  // arrow's top rows, wherever the pointer came onto the arrow; its check
  // box at (230, 13), one pixel lower.
  struct Way {
    const char* name;
    int fromX, fromY, toX, toY, steps, balloonTop, nextYearRow;
    const char* shot;
  };
  constexpr int kColumn = 397, kPastYearCheckX = 280 + 230;
  const Way ways[] = {
      {"up the column", kColumn, 520, kColumn, 458, 21, 410, 407, "onscreen_view2_past_year_balloon"},
      {"from January onto the arrow's top rows", 455, 404, 424, 446, 7, 410, 404,
       "onscreen_view2_past_year_balloon_from_january"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolderWithTipsOn(s);
    const auto view2 = StartView2ByBasic(s);
    ASSERT_TRUE(view2);
    const Window v = *view2;
    s.moveTo(v, way.fromX, way.fromY);
    ASSERT_TRUE(s.settle());
    s.moveTo(v, way.toX, way.toY, way.steps);
    ASSERT_TRUE(s.settle(1500ms));
    const auto check = FindCheckBox(s.screenshot(v, way.shot));
    ASSERT_TRUE(check) << "no past-year balloon";
    EXPECT_EQ(check->x(), kPastYearCheckX);
    EXPECT_EQ(check->y(), way.balloonTop + 14) << "the past-year balloon stands elsewhere";
    // Up to the next-year arrow's lower half, or its middle row.
    s.moveTo(v, kColumn, way.nextYearRow, 26);
    ASSERT_TRUE(s.settle());
    const QImage lit = s.screenshot(v, "onscreen_view2_next_year_arrow_lit");
    EXPECT_EQ(PixelOf(lit, 368 + 7, 390 + 5), Rgb({210, 205, 255})) << "the next-year arrow is not lit";
    const QImage caption = Caption(s, v);
    s.press();
    s.release();
    ASSERT_TRUE(s.waitUntil([&] { return !(Caption(s, v) == caption); }, 60s)) << "the year stayed";
    ASSERT_TRUE(s.waitUntil([&] { return GridDrawn(s, v); }, 60s));
    ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
    ToButton(s, v, 722);
    const auto beforeMain = s.mappedIds();
    s.click(v, 722, 457);  // Main
    ASSERT_TRUE(WaitForSize(s, beforeMain, 433, 460));
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(LineOf(s.readFile("PlanData.qzv"), 1), "2008");
  }
}

}  // namespace

namespace {

struct Spot {
  int x, y;
};

// A hint: Qt's small window of its own, standing just below the pointer.
bool IsHint(const Window& w) { return w.height < 40; }

// The pointer moved onto `at` of view 2 in one straight way, then resting
// there until the hint shows: the hint's picture once it stands still, or
// nothing when none came. A hint still up from before goes first (it leaves
// when the pointer leaves its control), so that the one read is the new one.
std::optional<QImage> RestAt(Session& s, const Window& v, Spot at, int steps = 8) {
  const auto anyHint = [&] {
    for (const Window& w : s.windows())
      if (IsHint(w)) return true;
    return false;
  };
  if (!s.waitUntil([&] { return !anyHint(); }, 30s)) return std::nullopt;
  const auto before = s.mappedIds();
  s.moveTo(v, at.x, at.y, steps);
  const int px = v.x + at.x, py = v.y + at.y;
  const auto hint = s.waitForNewWindow(
      before, [&](const Window& w) { return IsHint(w) && std::abs(w.x - px) < 40 && w.y > py && w.y < py + 40; },
      30s);
  if (!hint) return std::nullopt;
  s.settle();
  return s.grab(*hint);
}

// The hint of a control of the category panel names the planet under the
// pointer, whatever the panel showed before: coming from the grid's Venus
// row (day 5) in 3-pixel steps, across the controls between, onto the
// Venus cell of the planet strip (Astro View) or of the planet boxes, and
// from the Venus planet box onto its category label, the hint reads as it
// does when the pointer comes straight down from the title strip, where no
// category is shown yet. Mars's hint, shown before, stays Mars's own.
TEST(View2JourneyOnScreen, ACategoryHintNamesThePlanetUnderThePointer) {
  const struct Case {
    const char* what;  // also names its screenshot
    bool astroView;
    Spot mars;   // the Mars cell of the control, reached from the window's left edge
    Spot from;   // where the 3-pixel steps begin
    Spot venus;  // the Venus cell of the control
  } cases[] = {
      {"planet_strip", true, {274, 222}, {368, 202}, {274, 202}},
      {"planet_box", false, {80, 222}, {368, 202}, {80, 202}},
      {"category_label", false, {200, 222}, {80, 202}, {200, 202}},
  };
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view2 = StartView2ByBasic(s);
  ASSERT_TRUE(view2);
  const Window v = *view2;
  bool astroView = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.astroView != astroView) {
      ToButton(s, v, 640);
      s.click(v, 640, 484);  // Astro
      ASSERT_TRUE(s.settle(std::chrono::milliseconds(400)));
      astroView = c.astroView;
    }
    // Mars's hint, the pointer come along its row from the window's edge.
    ByWayOf(s, v, 5, c.mars.y, 5, c.mars.y);
    const auto mars = RestAt(s, v, c.mars);
    ASSERT_TRUE(mars) << "Mars's cell showed no hint";

    s.moveTo(v, c.from.x, c.from.y);
    ASSERT_TRUE(s.settle());
    const auto stepped = RestAt(s, v, c.venus, std::abs(c.from.x - c.venus.x) / 3);
    ASSERT_TRUE(s.settle());
    s.screenshot(v, std::string("onscreen_view2_hint_") + c.what);
    if (!stepped) {
      ADD_FAILURE() << "the Venus cell showed no hint";
      continue;
    }

    // Venus's hint, the pointer come straight down from the title strip.
    ByWayOf(s, v, 150, 48, c.venus.x, 48);
    const auto venus = RestAt(s, v, c.venus);
    ASSERT_TRUE(venus) << "the Venus cell showed no hint from the title strip";
    EXPECT_FALSE(*venus == *mars);
    EXPECT_TRUE(*stepped == *venus) << "the hint names " << (*stepped == *mars ? "Mars" : "another planet")
                                    << " over Venus's cell";
  }
}

}  // namespace
