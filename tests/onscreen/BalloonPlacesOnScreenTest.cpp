// Where the tip balloons of both calendar windows stand, and that none takes
// a click meant for the control that showed it or for a row of another
// control that its own place leaves free.
//
// One table of balloons {the window as it starts, the control (window
// pixels, the part of it a user sees), the balloon's size and its check
// box's corner inside it, where it stands}: the pointer comes from the
// window's background onto the control's centre in one motion and rests
// until the balloon shows. The balloon is read from its check box: it
// stands where the table says, over neither the pointer nor any pixel of
// the control, and stays so while the pointer goes in 3-pixel steps to the
// control's top row and to its bottom row. (A control's rows are its own:
// of view 2's buttons stacked one on another's last row, the row of the
// one on top.) Where the place a balloon's
// window gives it covers the control (the date bars' and view 2's buttons'
// top rows, a day box's), it stands at the nearest place beside that one
// (within its own height up or down, its own width sideways) that leaves
// the control and the rows of the other controls that place leaves free
// alone: the past-year balloon left of the arrows, the Full size's size and
// return buttons' right of theirs, the long-term progressions' beside
// theirs, the item class label's to its right; where there is none, at the
// nearest place clear of the control: the date bars' and view 2's buttons'
// just above them, the day boxes' just above the day.
//
// Then the clicks of view 2 that a balloon over its own control took: on
// Moon Asp's and 2+ Aspects' top rows and on the previous-year arrow's, and
// on the rows of the next-year arrow that the past-year balloon's place
// leaves free, the balloon up: each acts, as the files that Exit writes
// show.
#include <gtest/gtest.h>

#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// How the window starts: view 1's Main size with its menu panels (the date
// bar) or with the compact bar, its Full size, or view 2; tips on, no F1
// box.
enum class Start { View1Menus, View1Compact, View1Full, View2 };

struct Balloon {
  const char* name;
  QRect control;
  QSize size;
  QPoint check;  // the check box's corner inside the balloon
  QPoint at;     // where the balloon stands (window pixels)
};

// The window brought up as `start` says, settled; nothing when it never
// came.
std::optional<Window> StartWindow(Session& s, Start start) {
  WriteRestoredFolderWithTipsOn(s);
  s.writeFile("F1tipRun.qzv", "0\r\n");
  if (start == Start::View1Full) s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  if (start == Start::View2) s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  if (!s.start()) return std::nullopt;
  std::optional<Window> w;
  if (start == Start::View2)
    w = s.waitForSettledWindow([](const Window& x) { return x.title == kCaption && x.width == 800; }, 90s);
  else
    w = start == Start::View1Full ? WaitForSize(s, 800, 599) : WaitForSize(s, 433, 460);
  if (!w || !s.settle(400ms)) return std::nullopt;
  if (start == Start::View1Menus) BringMenus(s, *w);
  return s.refresh(*w);
}

// The balloon's rectangle as the screen shows it, read from its check box.
std::optional<QRect> BalloonOn(const Session& s, const Window& w, const Balloon& b) {
  const auto check = FindCheckBox(s.grab(w));
  if (!check) return std::nullopt;
  return QRect(*check - b.check, b.size);
}

// The pointer at (x, y) of `w` is outside `balloon`, and the balloon covers
// no pixel of the control.
void ExpectClear(const QRect& balloon, const Balloon& b, int x, int y, const char* where) {
  EXPECT_FALSE(balloon.intersects(b.control)) << b.name << ": the balloon covers its control, " << where;
  EXPECT_FALSE(balloon.contains(x, y)) << b.name << ": the balloon is under the pointer, " << where;
}

void RunTable(Start start, QPoint home, const std::vector<Balloon>& balloons, const char* shot) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto w = StartWindow(s, start);
  ASSERT_TRUE(w) << "the window never came";
  for (const Balloon& b : balloons) {
    SCOPED_TRACE(b.name);
    s.moveTo(*w, home.x(), home.y(), 1);
    ASSERT_TRUE(s.settle());
    const QPoint centre = b.control.center();
    s.moveTo(*w, centre.x(), centre.y(), 1);
    ASSERT_TRUE(s.settle(1500ms));
    const auto shown = BalloonOn(s, *w, b);
    ASSERT_TRUE(shown) << b.name << ": no balloon";
    s.screenshot(*w, std::string(shot) + "_" + b.name);
    EXPECT_EQ(shown->topLeft(), b.at) << b.name << ": the balloon stands elsewhere, at " << shown->x() << ","
                                      << shown->y();
    ExpectClear(*shown, b, centre.x(), centre.y(), "at rest");
    for (const int row : {b.control.top(), b.control.bottom()}) {
      const int steps = std::max(1, std::abs(row - centre.y()) / 3);
      s.moveTo(*w, centre.x(), row, steps);
      ASSERT_TRUE(s.settle());
      // A balloon still up (a hover over the control's edge may hide it)
      // is where it was, or placed anew as clear.
      if (const auto now = BalloonOn(s, *w, b))
        ExpectClear(*now, b, centre.x(), row, row == b.control.top() ? "top row" : "bottom row");
      s.moveTo(*w, centre.x(), centre.y(), steps);
    }
  }
}

// The size of the date bars' two-line balloons (the arrows').
constexpr QSize kTwoLines305{305, 74};

TEST(BalloonPlacesOnScreen, View1DateBarAndCalendar) {
  RunTable(Start::View1Menus, {15, 250},
           {
               {"PicYearBack", {82, 369, 22, 22}, kTwoLines305, {270, 40}, {20, 295}},
               {"PicYearNext", {103, 369, 22, 22}, kTwoLines305, {270, 40}, {30, 295}},
               {"MonthSel", {124, 369, 39, 22}, {275, 40}, {240, 14}, {40, 329}},
               {"PicMonthBack", {162, 369, 22, 22}, kTwoLines305, {270, 40}, {40, 295}},
               {"PicMonthNext", {183, 369, 22, 22}, kTwoLines305, {270, 40}, {50, 295}},
               {"PicCalendar", {204, 369, 43, 22}, {320, 40}, {285, 14}, {70, 329}},
               {"PicCalVert", {246, 369, 43, 22}, {340, 40}, {305, 14}, {90, 329}},
               {"PicAgenda", {288, 369, 43, 22}, {260, 40}, {220, 14}, {165, 329}},
               {"PicM2", {330, 369, 36, 22}, {250, 40}, {210, 14}, {175, 329}},
               {"PicDateExit", {365, 369, 27, 22}, {310, 40}, {280, 14}, {120, 329}},
               {"PicRecentName", {41, 60, 160, 21}, {372, 74}, {325, 38}, {5, 84}},
               {"PicRecentItem", {195, 60, 197, 21}, {342, 74}, {310, 40}, {90, 84}},
               {"PicDayBox(1)", {191, 144, 50, 34}, {338, 74}, {290, 40}, {48, 70}},
               {"PicDayBox(31)", {291, 280, 50, 34}, {338, 74}, {290, 40}, {48, 206}},
           },
           "balloons_view1_main");
}

TEST(BalloonPlacesOnScreen, View1CompactBar) {
  RunTable(Start::View1Compact, {15, 250},
           {
               {"PicComboCat", {40, 370, 39, 22}, {350, 40}, {310, 14}, {79, 334}},
           },
           "balloons_view1_compact");
}

TEST(BalloonPlacesOnScreen, View1Full) {
  RunTable(Start::View1Full, {15, 300},
           {
               {"PicYearBack", {82, 459, 22, 22}, kTwoLines305, {270, 40}, {20, 385}},
               {"PicYearNext", {103, 459, 22, 22}, kTwoLines305, {270, 40}, {30, 385}},
               {"MonthSel", {124, 459, 39, 22}, {275, 40}, {240, 14}, {40, 334}},
               {"PicCalendar", {204, 459, 43, 22}, {320, 40}, {285, 14}, {70, 419}},
               {"PicM2", {330, 459, 36, 22}, {250, 40}, {210, 14}, {366, 422}},
               {"PicDateExit", {365, 459, 27, 22}, {310, 40}, {280, 14}, {392, 422}},
               {"PicLTTmonth(1)", {91, 391, 25, 24}, {338, 74}, {290, 40}, {73, 317}},
               {"PicLTPmonth(1)", {91, 415, 25, 24}, {353, 74}, {310, 40}, {116, 345}},
               {"PicLTPmonth(12)", {366, 415, 25, 24}, {353, 74}, {310, 40}, {13, 345}},
               {"PicRecentName", {41, 60, 160, 21}, {372, 74}, {325, 38}, {5, 84}},
           },
           "balloons_view1_full");
}

TEST(BalloonPlacesOnScreen, View2) {
  RunTable(Start::View2, {10, 300},
           {
               {"AW-Pic2MoonAsp", {259, 390, 98, 27}, {352, 94}, {305, 58}, {190, 296}},
               {"AW-Pic2PlusAsp", {259, 418, 98, 26}, {390, 94}, {350, 58}, {190, 323}},
               {"AW-PicYearBack", {368, 445, 59, 26}, {270, 40}, {230, 14}, {98, 410}},
               {"AW-PicYearNext", {368, 390, 59, 27}, {270, 40}, {230, 14}, {280, 350}},
               {"AW-PicMonthSelect", {427, 390, 171, 109}, {260, 40}, {220, 14}, {350, 350}},
               {"AW-PictureMulti2", {305, 192, 435, 21}, {400, 94}, {350, 58}, {335, 40}},
               {"AW-lblMultiCategory", {124, 192, 182, 21}, {400, 94}, {350, 58}, {110, 41}},
           },
           "balloons_view2");
}

// The clicks a balloon over its own control took, and one on each free row
// of the next-year arrow, the past-year balloon up (the pointer came onto
// the previous-year arrow from January, in 6-pixel steps onto its top
// rows). Exit then writes Moon Asp off (Pref.qzv line 5), 2+ Aspects on
// (line 6), and the year: 2007, one back, then forward once a row.
TEST(BalloonPlacesOnScreen, View2ClicksReachTheControls) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto v = StartWindow(s, Start::View2);
  ASSERT_TRUE(v) << "view 2 never came";
  const Balloon past{"AW-PicYearBack", {368, 444, 59, 28}, {270, 40}, {230, 14}, {98, 410}};
  // Rest on a control until its balloon shows, then up in 3-pixel steps to
  // `row`, a click there; the screen settled after the work it starts.
  auto clickAfterBalloon = [&](QPoint centre, int row) {
    s.click(*v, 10, 300);
    ASSERT_TRUE(s.settle());
    s.moveTo(*v, centre.x(), centre.y(), 1);
    ASSERT_TRUE(s.settle(1600ms));
    ASSERT_TRUE(FindCheckBox(s.grab(*v))) << "no balloon";
    s.moveTo(*v, centre.x(), row, std::max(1, (centre.y() - row) / 3));
    ASSERT_TRUE(s.settle());
    s.press();
    s.release();
    ASSERT_TRUE(s.settle(400ms));
  };
  clickAfterBalloon({308, 404}, 392);  // Moon Asp
  if (testing::Test::HasFatalFailure()) return;
  clickAfterBalloon({308, 431}, 419);  // 2+ Aspects
  if (testing::Test::HasFatalFailure()) return;
  clickAfterBalloon({397, 458}, 445);  // the previous-year arrow
  if (testing::Test::HasFatalFailure()) return;
  const int freeRows[] = {390, 400, 409};
  for (const int row : freeRows) {
    SCOPED_TRACE(row);
    s.moveTo(*v, 10, 300, 1);
    ASSERT_TRUE(s.settle());
    s.moveTo(*v, 455, 404, 1);
    ASSERT_TRUE(s.settle());
    s.moveTo(*v, 424, 446, 7);
    ASSERT_TRUE(s.settle(1600ms));
    const auto shown = BalloonOn(s, *v, past);
    ASSERT_TRUE(shown) << "no past-year balloon";
    EXPECT_EQ(shown->topLeft(), past.at) << "the past-year balloon stands elsewhere";
    s.moveTo(*v, 397, row, 12);
    ASSERT_TRUE(s.settle());
    s.press();
    s.release();
    ASSERT_TRUE(s.settle(400ms));
  }
  s.screenshot(*v, "balloons_view2_after_the_clicks");
  s.moveTo(*v, 735, 520, 1);
  ASSERT_TRUE(s.settle());
  s.click(*v, 735, 485);  // Exit
  ASSERT_TRUE(s.waitForExit(60s)) << "the program did not end";
  const std::string prefs = s.readFile("Pref.qzv");
  EXPECT_EQ(LineOf(prefs, 5), " 0 ") << "the click on Moon Asp's top rows did not act";
  EXPECT_EQ(LineOf(prefs, 6), " 1 ") << "the click on 2+ Aspects' top rows did not act";
  EXPECT_EQ(LineOf(s.readFile("PlanData.qzv"), 1), "2009") << "a click on a year arrow did not act";
}

}  // namespace
