// Every gesture made on view 1 ends with its release: after it, the pointer
// coming in from below onto Exit lights Exit. One table of gestures {the
// size and tips view 1 starts with, the gesture, how far it moves the window
// and the tip box, or the size it leaves the window at}: a click and a
// double click on the background, a drag of the window by the background's
// left margin, a press released outside the window, drags of a tip balloon
// (the background's in the Main size, the month selector's over the
// calendar's panel in the Full size), and a click on a control that its own
// hover would cover (the Full size's size button, under the blank cover of
// the menu area), come to in one motion and by a path of small moves; the cover the heading shows
// over the Full size's menu area, with or without a rest on the size button
// before. And where a tip balloon stands as it is shown: at its own place
// unless that would stand over the pointer or the control that showed it;
// the note in the place of the balloon ticked.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

struct Point {
  int x, y;
};

// Window pixels. The Main size: the background's left margin, the heading
// strip, the menu bar's Exit and a pixel of its face off the caption. The
// Full size: menu panel 2's Exit and its face pixel, the month selector of
// the date bar.
constexpr Point kMargin{15, 250}, kOnBackgroundTip{25, 235}, kHeading{200, 49};
constexpr Point kMainExit{300, 386}, kMainExitFace{329, 373};
constexpr Point kFullExit{366, 498}, kFullExitFace{387, 491};
constexpr Point kMonthSel{144, 470}, kOnMonthSelTip{200, 362};
// Menu panel 2's Exit and its face pixel in the Main size (after a switch
// by the size button the panels are up).
constexpr Point kMainPanelExit{366, 408}, kMainPanelExitFace{387, 401};
// The Full size: the background below the heading, the menu panel's top
// margin above the date bar, and the size button in the date bar.
constexpr Point kFullBackground{15, 300}, kAboveDateBar{200, 455}, kFullSize{348, 470};
// The Main size: day 6 of the month, the date bar's size button and agenda
// button, the heading's person box.
constexpr Point kDay6{116, 195}, kMainSizeButton{348, 380}, kAgenda{309, 380}, kPerson{120, 70};
constexpr Rgb kLit{210, 205, 255};

struct Size {
  int width, height;
};
constexpr Size kMainWindow{433, 460}, kEnhancedSize{433, 593};

// How view 1 starts: its size, and the tip balloons on or off.
enum class Start { Main, MainTips, Full, FullTips };

// A gesture made on the window `w` as it stands; what it moved is read
// after it.
using Make = std::function<void(Session&, const Window&)>;

struct Row {
  Start start;
  const char* name;
  Make show;  // what the gesture is made on, brought first (or nothing)
  Make make;
  Point windowMoves;
  // The tip box's move, told by a block of its picture (window pixels, as
  // shown before the gesture) seen again that far away.
  std::optional<QRect> tipBlock;
  Point tipMoves;
  // The size the gesture switches the window to (laid out anew where the
  // size puts it, so its place is not compared); the next row starts anew.
  std::optional<Size> switchesTo = {};
};

// A press at `from`, motions of `step` one by one, the release.
void DragBy(Session& s, const Window& w, Point from, Point step, int motions) {
  s.moveTo(w, from.x, from.y);
  ASSERT_TRUE(s.settle());
  s.press();
  ASSERT_TRUE(s.settle());
  for (int i = 1; i <= motions; ++i) s.moveTo(w, from.x + i * step.x, from.y + i * step.y, 1);
  ASSERT_TRUE(s.settle());
  s.release();
  ASSERT_TRUE(s.settle());
}

// The background's tip balloon: the pointer in from the left onto the left
// margin, where the balloon comes above it, then in one motion onto the
// balloon where only the margin lies beneath it (a drag of the balloon
// starts only over the window's background).
void ShowBackgroundTip(Session& s, const Window& w) {
  s.moveTo(w.x - 30, w.y + kMargin.y, 1);
  s.moveTo(w, kMargin.x, kMargin.y, 4);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, kOnBackgroundTip.x, kOnBackgroundTip.y, 1);
  ASSERT_TRUE(s.settle());
}

// The month selector's tip balloon, then the pointer in one motion onto the
// balloon where the calendar's panel lies beneath it (on the way it would
// cross the long-term panel, whose hover asks for its own tip).
void ShowMonthSelTip(Session& s, const Window& w) {
  s.moveTo(w, kMonthSel.x, kMonthSel.y);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, kOnMonthSelTip.x, kOnMonthSelTip.y, 1);
  ASSERT_TRUE(s.settle());
}

// The Full size's size button (at `on`) from the background, by way of the
// menu panel's margin above the date bar: the last stretch in one motion,
// or in small moves; then the pointer rests.
void ToSizeButton(Session& s, const Window& w, int lastSteps, Point on = kFullSize) {
  s.moveTo(w, kFullBackground.x, kFullBackground.y);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, kAboveDateBar.x, kAboveDateBar.y, 1);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, on.x, on.y, lastSteps);
  ASSERT_TRUE(s.settle(800ms));
}

// The size button come to so, then clicked where the pointer came to rest
// (a press and a release, no move).
void ClickSizeButtonAfter(Session& s, const Window& w, int lastSteps) {
  ToSizeButton(s, w, lastSteps);
  if (testing::Test::HasFatalFailure()) return;
  s.press();
  s.release();
}

const std::vector<Row> kRows = {
    {Start::Main, "press and release on the background", {},
     [](Session& s, const Window& w) { s.click(w, kMargin.x, kMargin.y); }, {0, 0}, {}, {}},
    {Start::Main, "double click on the background", {},
     [](Session& s, const Window& w) {
       s.moveTo(w, kMargin.x, kMargin.y);
       s.press();
       s.release();
       s.press();
       s.release();
     },
     {0, 0}, {}, {}},
    {Start::Main, "drag of the window by the background's left margin", {},
     [](Session& s, const Window& w) { DragBy(s, w, kMargin, {10, 10}, 2); }, {20, 20}, {}, {}},
    {Start::Main, "press on the heading released outside the window", {},
     [](Session& s, const Window& w) {
       s.moveTo(w, kHeading.x, kHeading.y);
       ASSERT_TRUE(s.settle());
       s.press();
       s.moveTo(w, w.width + 40, kHeading.y);
       ASSERT_TRUE(s.settle());
       s.release();
     },
     {0, 0}, {}, {}},
    {Start::MainTips, "drag of the background's tip balloon", ShowBackgroundTip,
     [](Session& s, const Window& w) { DragBy(s, w, kOnBackgroundTip, {10, 7}, 3); }, {0, 0}, QRect(25, 224, 280, 22),
     {30, 21}},
    // Over the calendar's panel, a surface that does nothing with a press,
    // the drag is the balloon's as over the background: the balloon moves,
    // the window stays.
    {Start::FullTips, "drag on the month selector's tip balloon over the calendar's panel", ShowMonthSelTip,
     [](Session& s, const Window& w) { DragBy(s, w, kOnMonthSelTip, {10, 7}, 3); }, {0, 0}, QRect(45, 340, 250, 22),
     {30, 21}},
    // The day's legend, shown by a rest on day 6 over the date bar, and the
    // pointer in one motion from the day onto the size button beneath the
    // legend's words: the legend goes, and the click switches the size.
    {Start::Main, "the size button under the day's legend, come to in one motion from the day", {},
     [](Session& s, const Window& w) {
       BringMenus(s, w);
       s.moveTo(w, kMargin.x, kMargin.y);
       ASSERT_TRUE(s.settle());
       s.moveTo(w, kDay6.x, kDay6.y, 1);
       ASSERT_TRUE(s.settle(800ms));
       s.moveTo(w, kMainSizeButton.x, kMainSizeButton.y, 1);
       ASSERT_TRUE(s.settle());
       s.moveTo(w, kMainSizeButton.x + 1, kMainSizeButton.y, 1);
       ASSERT_TRUE(s.settle());
       s.press();
       s.release();
     },
     {}, {}, {}, kEnhancedSize},
    {Start::Full, "a control its own hover covers, come to in one motion", {},
     [](Session& s, const Window& w) { ClickSizeButtonAfter(s, w, 1); }, {}, {}, {}, kMainWindow},
    {Start::Full, "a control its own hover covers, come to by small moves", {},
     [](Session& s, const Window& w) { ClickSizeButtonAfter(s, w, 20); }, {}, {}, {}, kMainWindow},
};

// View 1 started as the row asks: the default files, with the tip
// balloons switched on in TipCheckCalSmall.qzv, in the Full size through
// Pref.qzv.
std::optional<Window> StartView1(Session& s, Start start) {
  // The restored folder, else the first-run restore rewrites what is written here.
  if (start == Start::MainTips || start == Start::FullTips)
    WriteRestoredFolderWithTipsOn(s);
  else if (start != Start::Main)
    WriteRestoredFolder(s);
  const bool full = start == Start::Full || start == Start::FullTips;
  if (full) s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  if (!s.start()) return std::nullopt;
  auto view1 = full ? WaitForSize(s, 800, 599) : WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  return view1;
}

// Exit's face with the pointer come in from below the window onto it: the
// compact menu bar's in the Main size, or menu panel 2's (in the Enhanced
// size at the Full size's place).
Rgb ExitComingFromBelow(Session& s, const Window& w, const std::string& shot, bool panels = false) {
  const bool full = w.width == 800 || w.height == kEnhancedSize.height;
  const Point exit = full ? kFullExit : panels ? kMainPanelExit : kMainExit;
  const Point face = full ? kFullExitFace : panels ? kMainPanelExitFace : kMainExitFace;
  s.moveTo(w.x + exit.x, w.y + w.height + 30, 1);
  // Into the window's bottom margin first, the screen settled there: the
  // background's hover there brings the menus of the size (view 1 starts
  // with its menu panels up in the Main size, where the hover folds them
  // into the compact bar). A busy machine merges the moves of a straight
  // way, and the first one the program saw could be over the panels' menu
  // row already. Too low for the background's tip balloon.
  s.moveTo(w, exit.x, w.height - 15);
  s.settle();
  s.moveTo(w, exit.x, exit.y);
  s.settle();
  s.screenshot(w, shot);
  return s.pixel(w, face.x, face.y);
}

// The block of `before` seen again in `after` that far away, pixel for
// pixel but for a few (the balloon's tick box may light).
bool SeenMovedBy(const QImage& before, const QImage& after, const QRect& block, Point by) {
  int differ = 0;
  for (int y = block.top(); y <= block.bottom(); ++y)
    for (int x = block.left(); x <= block.right(); ++x)
      differ += PixelOf(before, x, y) != PixelOf(after, x + by.x, y + by.y);
  return differ * 50 < block.width() * block.height();
}

void RunRows(Start start) {
  const std::string size = start == Start::FullTips ? "full_tips"
                           : start == Start::Full   ? "full"
                           : start == Start::MainTips ? "main_tips"
                                                      : "main";
  // A row that switches the size ends its session: the next starts anew.
  std::optional<Session> session;
  std::optional<Window> view1;
  int n = 0;
  for (const Row& r : kRows) {
    if (r.start != start) continue;
    SCOPED_TRACE(r.name);
    const std::string shot = "view1_gestures_" + size + "_" + std::to_string(++n);
    if (!session) {
      session.emplace();
      if (!session->haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      view1 = StartView1(*session, start);
      ASSERT_TRUE(view1) << "view 1 never appeared";
      const std::string first = "view1_gestures_" + size + (n == 1 ? "" : "_" + std::to_string(n));
      ASSERT_EQ(ExitComingFromBelow(*session, *view1, first + "_exit_lit_at_start"), kLit)
          << "Exit did not light at the start";
    }
    Session& s = *session;
    const Window before = s.refresh(*view1).value_or(*view1);
    QImage shown;
    if (r.show) {
      r.show(s, before);
      if (testing::Test::HasFatalFailure()) return;
      shown = s.grab(before);
    }
    r.make(s, before);
    if (testing::Test::HasFatalFailure()) return;
    std::optional<Window> after;
    if (r.switchesTo) {
      after = WaitForSize(s, r.switchesTo->width, r.switchesTo->height);
      ASSERT_TRUE(after) << "the click left the window at its size";
    } else {
      ASSERT_TRUE(s.settle());
      after = s.refresh(*view1);
      ASSERT_TRUE(after) << "view 1 went away";
      EXPECT_EQ(after->x - before.x, r.windowMoves.x);
      EXPECT_EQ(after->y - before.y, r.windowMoves.y);
    }
    const QImage made = s.screenshot(*after, shot + "_made");
    if (r.tipBlock) {
      EXPECT_TRUE(SeenMovedBy(shown, made, *r.tipBlock, r.tipMoves)) << "the tip box did not move so";
    }
    EXPECT_EQ(ExitComingFromBelow(s, *after, shot + "_exit", r.switchesTo.has_value()), kLit)
        << "Exit did not light after the gesture";
    if (r.switchesTo) session.reset();
  }
}

// The background's tip balloon never stands over the window-control strip
// that the same hover shows at the top edge: with the tips switched on in
// the Options menu, the pointer comes from the menu panels' Name up to the
// top edge, or along it, onto the strip's close button, rests and clicks,
// and the program ends (saving the tips switched on). The balloon, placed
// by the size of the tip before it, came down over the strip and took the
// click.
struct CloseButtonPath {
  const char* name;
  const char* shot;          // the screen before the click
  std::vector<Point> moves;  // each in one motion, the program seeing each
};

TEST(View1GesturesOnScreen, TheBackgroundBalloonLeavesTheCloseButtonItsClick) {
  constexpr Point kName{72, 408}, kOptions{306, 408}, kShowTips{310, 317};
  const std::vector<CloseButtonPath> paths = {
      {"up from Name onto the top edge", "view1_gestures_close_button_up", {kName, {383, 15}, {385, 17}, {394, 17}}},
      {"along the top edge", "view1_gestures_close_button_along", {kName, {300, 15}, {383, 15}, {394, 17}}},
  };
  for (const CloseButtonPath& path : paths) {
    SCOPED_TRACE(path.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    const auto view1 = View1WithMenus(s);
    ASSERT_TRUE(view1);
    s.click(*view1, kOptions.x, kOptions.y);
    ASSERT_TRUE(s.settle());
    s.click(*view1, kShowTips.x, kShowTips.y);
    ASSERT_TRUE(s.settle());
    for (const Point& p : path.moves) {
      s.moveTo(*view1, p.x, p.y, 1);
      ASSERT_TRUE(s.settle());
    }
    s.screenshot(*view1, path.shot);
    s.press();
    s.release();
    EXPECT_TRUE(s.waitForExit(30s)) << "the close button did not end the program";
    EXPECT_EQ(LineOf(s.readFile("TipCheckCalSmall.qzv"), 1), " 1 ") << "the tips were not saved switched on";
  }
}

// The Full size's heading shows the blank cover in front of the menu area
// (the date bar, menu panel 2 and the mode row), and a rest on the size
// button before changes nothing of that: the button's hover lights the
// button uncovered and leaves the cover where it stands among the panels.
// Each way from the background below the heading, the last stretch onto
// the heading in one motion.
TEST(View1GesturesOnScreen, TheHeadingsCoverStandsInFrontOfTheMenuAreaAfterTheSizeButton) {
  constexpr Point kOnHeading{200, 50}, kSizeFace{332, 461};  // the heading; a face pixel of the size button
  constexpr Rgb kCover{220, 220, 220};
  // Inside the cover (31, 450, 372 x 112), clear of its raised border.
  const QRect menuArea(35, 454, 364, 104);
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view1 = StartView1(s, Start::Full);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  for (const bool restOnSizeButton : {false, true}) {
    const std::string shot = std::string("view1_gestures_full_heading_cover") + (restOnSizeButton ? "_after_size" : "");
    SCOPED_TRACE(shot);
    s.moveTo(*view1, kFullBackground.x, kFullBackground.y, 1);
    ASSERT_TRUE(s.settle());
    if (restOnSizeButton) {
      s.moveTo(*view1, kAboveDateBar.x, kAboveDateBar.y, 1);
      ASSERT_TRUE(s.settle());
      s.moveTo(*view1, kFullSize.x, kFullSize.y, 1);
      ASSERT_TRUE(s.settle(800ms));
      const QImage onSize = s.screenshot(*view1, shot + "_size_button");
      EXPECT_EQ(PixelOf(onSize, kSizeFace.x, kSizeFace.y), kLit) << "the size button is not lit in front";
      s.moveTo(*view1, kFullBackground.x, kFullBackground.y, 1);
      ASSERT_TRUE(s.settle());
    }
    s.moveTo(*view1, kOnHeading.x, kOnHeading.y, 1);
    ASSERT_TRUE(s.settle(600ms));
    const QImage onHeading = s.screenshot(*view1, shot);
    int uncovered = 0;
    for (int y = menuArea.top(); y <= menuArea.bottom(); ++y)
      for (int x = menuArea.left(); x <= menuArea.right(); ++x) uncovered += PixelOf(onHeading, x, y) != kCover;
    EXPECT_EQ(uncovered, 0) << "the menu area shows through the heading's cover";
  }
}

// A tip balloon stands at its own place, whatever lies beneath it, and a
// click on it outside its check box goes to the control beneath. Its place
// is read from its check box (window pixels) with the pointer where it came
// to rest. One table {how view 1 starts, the way to the balloon, the check
// box's corner, the size a click where the pointer rests switches to}:
// - the Full size's size button come to in one motion on its middle row or
//   on its top row: its place (top 422, left 175) covers the button's top
//   rows; the click switches the size either way, on the balloon too;
// - the Main size's previous-year arrow, its balloon ticked with its check
//   box: the balloon stands at its place (top 302) over the arrow's top
//   rows; the note comes in the balloon's place;
// - the border left of the name label: the border's balloon stands above
//   the pointer (top 25 so near the window's top, over the label), and the
//   pointer going on over it to the label keeps it.
struct BalloonCase {
  const char* name;
  const char* shot;
  Start start;
  Make way;
  Point checkBox;
  std::optional<Size> clickSwitchesTo;
};

// The Full size, tips on: the pointer on the window's border left of the
// name label until the border's balloon shows, then across to the label in
// small steps, level with it. The border's balloon stands above the pointer
// at top 25, over the label, and keeps the pointer's moves over it.
void AcrossTheBorderToTheName(Session& s, const Window& w) {
  s.moveTo(w, kFullBackground.x, kFullBackground.y);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, 23, 70, 1);
  ASSERT_TRUE(s.waitUntil([&] { return FindCheckBox(s.grab(w)).has_value(); }, 30s))
      << "the border's balloon never showed";
  for (int x = 26; x <= 120; x += 3) {
    s.moveTo(w, x, 70, 1);
    ASSERT_TRUE(s.settle(50ms));
  }
  ASSERT_TRUE(s.settle(800ms));
}

TEST(View1GesturesOnScreen, ABalloonStandsAtItsPlaceAndLetsTheClickThrough) {
  const BalloonCase cases[] = {
      {"the size button's middle row", "view1_gestures_balloon_size_button", Start::FullTips,
       [](Session& s, const Window& w) { ToSizeButton(s, w, 1); }, {385, 436}, kMainWindow},
      {"the size button's top row", "view1_gestures_balloon_size_button_top", Start::FullTips,
       [](Session& s, const Window& w) { ToSizeButton(s, w, 1, {kFullSize.x, 459}); }, {385, 436}, kMainWindow},
      {"the note after the previous-year balloon", "view1_gestures_balloon_note", Start::MainTips,
       TickYearBackBalloon, {310, 342}, {}},
      {"the name label reached across the border's balloon", "view1_gestures_balloon_name_across_border",
       Start::FullTips, AcrossTheBorderToTheName, {315, 65}, {}},
  };
  for (const BalloonCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = StartView1(s, c.start);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    c.way(s, *view1);
    if (testing::Test::HasFatalFailure()) return;
    const auto check = FindCheckBox(s.screenshot(*view1, c.shot));
    ASSERT_TRUE(check) << "no balloon";
    EXPECT_EQ(check->x(), c.checkBox.x);
    EXPECT_EQ(check->y(), c.checkBox.y) << "the balloon stands elsewhere";
    if (!c.clickSwitchesTo) continue;
    s.press();
    s.release();
    EXPECT_TRUE(WaitForSize(s, c.clickSwitchesTo->width, c.clickSwitchesTo->height))
        << "the click left the window at its size";
  }
}

// A press on the heading strip while it is switched off (a day's text or
// the agenda open over the month) drags nothing: the strip is no surface
// the window is dragged by, and the canvas it lies on gets none of the
// press. The pointer rests on the canvas, then on the person box; a press
// there, six motions of (10, 5) and the release leave the window where it
// stood.
TEST(View1GesturesOnScreen, APressOnTheHeadingSwitchedOffDragsNothing) {
  const struct {
    const char* name;
    const char* shot;
    Make open;
  } rows[] = {
      {"a day's text open", "view1_gestures_heading_off_day_text",
       [](Session& s, const Window& w) { s.click(w, kDay6.x, kDay6.y); }},
      {"the agenda open", "view1_gestures_heading_off_agenda",
       [](Session& s, const Window& w) {
         BringMenus(s, w);
         s.click(w, kAgenda.x, kAgenda.y);
       }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = StartView1(s, Start::Main);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    r.open(s, *view1);
    ASSERT_TRUE(s.settle());
    s.moveTo(*view1, kMargin.x, kMargin.y);
    ASSERT_TRUE(s.settle());
    s.moveTo(*view1, kPerson.x, kPerson.y);
    ASSERT_TRUE(s.settle(800ms));
    const Window before = s.refresh(*view1).value_or(*view1);
    DragBy(s, before, kPerson, {10, 5}, 6);
    const auto after = s.refresh(*view1);
    ASSERT_TRUE(after) << "view 1 went away";
    s.screenshot(*after, r.shot);
    EXPECT_EQ(after->x - before.x, 0) << "the window moved";
    EXPECT_EQ(after->y - before.y, 0) << "the window moved";
  }
}

TEST(View1GesturesOnScreen, MainSize) { RunRows(Start::Main); }

TEST(View1GesturesOnScreen, MainSizeWithTips) { RunRows(Start::MainTips); }

TEST(View1GesturesOnScreen, FullSize) { RunRows(Start::Full); }

TEST(View1GesturesOnScreen, FullSizeWithTips) { RunRows(Start::FullTips); }

}  // namespace
