// View 2 worked as a user works it, on the real JYX: with the tip balloons
// switched on in view 1's options, a balloon appears over view 2's grid; with
// the F1 help box on, the pointer reaches the first and the last day of a
// 31-day month, and the cell inspector shows each of them; every right
// press of a burst on the grid rows and long-term boxes switches the
// wheel's Active option; a left click on a long-term progression box
// switches the presentation as the Astro button does.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "onscreen/DragSteps.h"
#include "onscreen/OnScreenSteps.h"
#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// View 2's places, in pixels of its window (its calendar panel fills it).
constexpr int kGridLeft = 305;                  // day 1's left edge
constexpr int kF1BoxLeft = 20 + 240 + 283;      // beside the recent-names popup
constexpr int kF1BoxTop = 59, kF1BoxWidth = 197, kF1BoxHeight = 274;
constexpr int kRatingLeft = 515, kRatingTop = 343;  // the cell's rating box, 208 x 40
int dayX(int day) { return kGridLeft + 14 * (day - 1) + 7; }
int rowY(int row) { return 112 + 20 * row + 10; }

// The colour most pixels of a rectangle of the picture show.
Rgb commonColour(const QImage& img, int x, int y, int w, int h) {
  std::map<QRgb, int> count;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) ++count[img.pixel(i, j) & 0xFFFFFFu];
  QRgb best = 0;
  int most = -1;
  for (auto [c, n] : count)
    if (n > most) best = c, most = n;
  return Rgb{qRed(best), qGreen(best), qBlue(best)};
}
// The colour of a day's cell of a category row: the inside of the cell,
// when the whole of it shows one colour (a neutral day shows two halves).
std::optional<Rgb> cellColour(const QImage& img, int row, int day) {
  const int x = dayX(day) - 4, y = rowY(row) - 7;
  const Rgb c = commonColour(img, x, y, 8, 14);
  for (int j = y; j < y + 14; ++j)
    for (int i = x; i < x + 8; ++i)
      if (PixelOf(img, i, j) != c) return std::nullopt;
  return c;
}
Rgb ratingBoxColour(const QImage& img) { return commonColour(img, kRatingLeft + 2, kRatingTop + 2, 204, 36); }

std::string startViewTwoPrefs() {
  // The shipped preferences with view 2 as the start view.
  std::string bytes = platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/BAS-Pref.qzv");
  const size_t second = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
  return " 2 \r\n 1 \r\n" + bytes.substr(second);
}

// View 2's window brought by an action (not one of the windows mapped
// before it, `before`) once it has unrolled and kept its place.
std::optional<Window> waitForView2(Session& s, const std::vector<unsigned long>& before = {}) {
  return WaitForSize(s, before, 800, 539, kView2Unrolled);
}

// JYX started with view 2 as its start view, once view 2 has settled.
std::optional<Window> startInViewTwo(Session& s) {
  s.writeFile("Pref.qzv", startViewTwoPrefs());
  if (!s.start()) return std::nullopt;
  const auto view2 = waitForView2(s);
  if (!view2 || !s.settle(300ms)) return std::nullopt;
  return view2;
}

TEST(View2OnScreen, TipsSwitchedOnInViewOneShowABalloonOverViewTwosGrid) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  // Menu, Options, Show Tips; then Basic opens view 2.
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.click(*view1, 306, 408);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view2_onscreen_options_menu");
  s.click(*view1, 310, 317);
  ASSERT_TRUE(s.settle());
  const auto beforeBasic = s.mappedIds();
  s.click(*view1, 191, 408);
  const auto view2 = waitForView2(s, beforeBasic);
  ASSERT_TRUE(view2) << "view 2 never appeared";
  ASSERT_TRUE(s.settle(300ms));

  // From the panel's background into the grid: the grid's balloon.
  const int balloonLeft = 335, balloonTop = 40, balloonWidth = 400, balloonHeight = 94;
  s.moveTo(*view2, 10, 300);
  ASSERT_TRUE(s.settle());
  const QImage before = s.grab(*view2);
  s.moveTo(*view2, dayX(9), rowY(6), 12);
  ASSERT_TRUE(s.settle(300ms));
  const QImage shot = s.screenshot(*view2, "view2_onscreen_grid_tip");
  // The balloon stands over the day strips: its bold text in the balloon's
  // text colour, and most of its place changed.
  int text = 0, changed = 0;
  for (int y = balloonTop; y < balloonTop + balloonHeight; ++y)
    for (int x = balloonLeft; x < balloonLeft + balloonWidth; ++x) {
      if (PixelOf(shot, x, y) == Rgb({140, 120, 110})) ++text;
      if (PixelOf(shot, x, y) != PixelOf(before, x, y)) ++changed;
    }
  EXPECT_GT(text, 100);
  std::printf("balloon: %d text pixels, %d of %d changed\n", text, changed, balloonWidth * balloonHeight);
  EXPECT_GT(changed, balloonWidth * balloonHeight / 2);

  // Its 13 x 13 tick box, one pixel below the tip's check place (57, 350):
  // the outline shows, the pointer over it lights it, a press shows the
  // pressed face with the tick, and the release stores the tick: the grid's
  // tip (number 47, line 48 of TipCheckCalSmall.qzv) is not shown again.
  const int tickX = balloonLeft + 350, tickY = balloonTop + 58;
  auto outline = [&](const QImage& img) {
    int n = 0;
    for (int i = 0; i < 13; ++i)
      for (const auto& [x, y] : {std::pair{tickX + i, tickY}, std::pair{tickX + i, tickY + 12},
                                 std::pair{tickX, tickY + i}, std::pair{tickX + 12, tickY + i}})
        if (PixelOf(img, x, y) == Rgb({80, 60, 40})) ++n;
    return n;
  };
  EXPECT_GE(outline(shot), 44) << "the tick box's outline";
  s.moveTo(*view2, tickX + 6, tickY + 2, 12);
  s.moveTo(*view2, tickX + 6, tickY + 6, 2);
  ASSERT_TRUE(s.settle());
  const QImage lit = s.screenshot(*view2, "view2_onscreen_tip_tick_lit");
  EXPECT_EQ(PixelOf(lit, tickX + 3, tickY + 3), Rgb({215, 210, 255})) << "lit under the pointer";
  s.press();
  ASSERT_TRUE(s.settle());
  const QImage pressed = s.screenshot(*view2, "view2_onscreen_tip_tick_pressed");
  EXPECT_EQ(PixelOf(pressed, tickX + 3, tickY + 3), Rgb({85, 250, 195})) << "pressed";
  EXPECT_EQ(PixelOf(pressed, tickX + 6, tickY + 9), Rgb({0, 0, 0})) << "the tick";
  EXPECT_GE(outline(pressed), 44);
  s.release();
  ASSERT_TRUE(s.waitUntil(
      [&] {
        const std::string flags = s.readFile("TipCheckCalSmall.qzv");
        return flags.size() >= 48 * 5 && flags.substr(47 * 5, 5) == " 1 \r\n";
      },
      60s))
      << "the grid's tip is not ticked away";
  // Half a second later the note on turning tips on takes the ticked
  // balloon's place: its tick is gone.
  ASSERT_TRUE(s.waitUntil([&] { return s.pixel(*view2, tickX + 6, tickY + 9) != Rgb({0, 0, 0}); }, 60s))
      << "the ticked balloon stays";
  ASSERT_TRUE(s.settle(300ms));
  s.screenshot(*view2, "view2_onscreen_tip_ticked_note");
}

// Exit's face with the pointer come in from below the window onto the
// button (the menu's Exit, and a pixel of its face off the caption).
Rgb ExitComingFromBelow(Session& s, const Window& v) {
  constexpr int kExitX = 735, kExitY = 484, kFaceX = 773, kFaceY = 475;
  s.moveTo(v.x + kExitX, v.y + v.height + 30, 1);
  s.moveTo(v, kExitX, kExitY);
  s.settle();
  return s.pixel(v, kFaceX, kFaceY);
}

// View 2 dragged by its panel's background moves exactly as far as the
// pointer: the point pressed stays under it. The drag ends with its
// release: after it, the pointer coming in from below onto Exit lights
// Exit.
TEST(View2OnScreen, ADraggedViewTwoKeepsThePressedPointUnderThePointer) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view2 = startInViewTwo(s);
  ASSERT_TRUE(view2) << "view 2 never appeared";
  const Rgb lit{210, 205, 255};
  ASSERT_EQ(ExitComingFromBelow(s, *view2), lit) << "Exit did not light at the start";
  for (const DragMotions& m : kDrags) {
    const auto moved = DragWindow(s, *view2, 10, 300, m);
    ASSERT_TRUE(moved) << m.name;
    EXPECT_EQ(moved->first, m.motions * m.dx) << m.name;
    EXPECT_EQ(moved->second, m.motions * m.dy) << m.name;
    const auto after = s.refresh(*view2);
    ASSERT_TRUE(after) << "view 2 went away";
    EXPECT_EQ(ExitComingFromBelow(s, *after), lit) << "Exit did not light after the " << m.name;
    s.screenshot(*after, std::string("view2_onscreen_exit_after_drag_") + std::to_string(&m - kDrags + 1));
  }
}

TEST(View2OnScreen, WithTheF1BoxOnTheFirstAndLastDayOfTheMonthAreInspected) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view2 = startInViewTwo(s);
  ASSERT_TRUE(view2) << "view 2 never appeared";

  // August 2007, 31 days: the cells as the grid shows them with no box over
  // it. A category row whose first and last day differ tells them apart.
  s.moveTo(*view2, 10, 300);
  ASSERT_TRUE(s.settle());
  const QImage open = s.screenshot(*view2, "view2_onscreen_august");
  int row = 0;
  Rgb first, last;
  for (int r = 1; r <= 10 && row == 0; ++r) {
    const auto a = cellColour(open, r, 1), b = cellColour(open, r, 31);
    if (a && b && *a != *b) row = r, first = *a, last = *b;
  }
  ASSERT_NE(row, 0) << "no row tells day 1 from day 31";

  // Day 1: its cell in the inspector, and the F1 box (switched on by F1
  // when the run did not start with it on).
  s.moveTo(*view2, dayX(1), rowY(row), 12);
  ASSERT_TRUE(s.settle());
  auto boxShown = [&](const QImage& img) {
    return PixelOf(img, kF1BoxLeft, kF1BoxTop + 100) == Rgb({0, 0, 0}) &&
           PixelOf(img, kF1BoxLeft + kF1BoxWidth - 1, kF1BoxTop + 100) == Rgb({0, 0, 0}) &&
           commonColour(img, kF1BoxLeft + 1, kF1BoxTop + 1, kF1BoxWidth - 2, 20) == Rgb({255, 255, 255});
  };
  if (!boxShown(s.grab(*view2))) {
    s.key("F1");
    ASSERT_TRUE(s.settle());
  }
  QImage shot = s.screenshot(*view2, "view2_onscreen_f1_day1");
  ASSERT_TRUE(boxShown(shot)) << "the F1 box is not shown";
  EXPECT_EQ(ratingBoxColour(shot), first);
  // The box lies over the last days of the row.
  EXPECT_LT(kF1BoxLeft, dayX(31) - 7);
  EXPECT_GT(kF1BoxTop + kF1BoxHeight, rowY(row));

  // Along the row to day 31, under the box: the inspector shows day 31.
  s.moveTo(*view2, dayX(31), rowY(row), 30);
  ASSERT_TRUE(s.settle());
  shot = s.screenshot(*view2, "view2_onscreen_f1_day31");
  EXPECT_TRUE(boxShown(shot));
  EXPECT_EQ(ratingBoxColour(shot), last);
  // And back to day 1.
  s.moveTo(*view2, dayX(1), rowY(row), 30);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(ratingBoxColour(s.grab(*view2)), first);
}

// JYX started with view 2 as its start view, once view 2 has settled.
std::optional<Window> startInView2(Session& s) {
  s.writeFile("Pref.qzv", startViewTwoPrefs());
  if (!s.start()) return std::nullopt;
  auto view2 = waitForView2(s);
  if (!view2 || !s.settle(300ms)) return std::nullopt;
  return view2;
}

// View 2's name label, its recent-names popup (and editor) below it.
constexpr int kNameLabelX = 360, kNameLabelY = 48;
constexpr int kPopupLeft = 305, kPopupTop = 59;

// A name of the recent names without a birth record (a names file edited
// by hand), chosen in the popup and left first in the editor when the
// current person is deleted there, and one whose record was edited into
// birth data no chart can be computed from, chosen in the popup: each time
// one box says so, as the names database says it; Return closes it, the
// popup row is not left pressed and the current person stays.
TEST(View2OnScreen, ARecentNameWithoutARecordIsTold) {
  const struct Case {
    const char* what;
    bool editor;
    const char* record;  // appended to BirthData.qzv for "Qqq Nobody" ("" for none)
  } cases[] = {
      {"popup", false, ""},
      {"editor", true, ""},
      {"popup, unusable record", false,
       "Qqq Nobody\r\nabcd\r\n13\r\nJan\r\n1\r\n1\r\n00\r\nAM\r\nPeru\r\n\r\nLima\r\n12S03\r\n"
       "77W03\r\nzz\r\n0 Hr\r\n---------------------\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool editor = c.editor;
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view2 = startInView2(s);
    ASSERT_TRUE(view2) << "view 2 never appeared";
    const std::string active = s.readFile("ActiveData.qzv");
    const std::string current = active.substr(0, active.find("\r\n"));
    s.writeFile("BirthData.qzv", s.readFile("BirthData.qzv") + c.record);
    const int firstRowY = kPopupTop + 8;
    if (editor) {
      s.writeFile("RecentNames.qzv", current + "\r\nQqq Nobody\r\n");
      s.moveTo(*view2, kNameLabelX, kNameLabelY);
      s.click(*view2, kNameLabelX, kNameLabelY, 3);
      ASSERT_TRUE(s.settle());
      // Straight into the editor (the title strip around it closes it).
      s.moveTo(*view2, kPopupLeft + 60, firstRowY, 1);
      s.click(*view2, kPopupLeft + 60, firstRowY);  // the current person's row selected
      ASSERT_TRUE(s.settle());
      s.screenshot(*view2, "view2_onscreen_recent_names_editor");
      s.click(*view2, kPopupLeft + 60, firstRowY, 3);  // and deleted
    } else {
      s.writeFile("RecentNames.qzv", "Qqq Nobody\r\n" + current + "\r\n");
      s.moveTo(*view2, kNameLabelX, kNameLabelY);
      ASSERT_TRUE(s.settle());
      s.moveTo(*view2, kPopupLeft + 60, firstRowY, 4);
      ASSERT_TRUE(s.settle());
      s.screenshot(*view2, "view2_onscreen_recent_names_popup");
      s.click(*view2, kPopupLeft + 60, firstRowY);
    }
    ASSERT_TRUE(s.waitForWindow("Note:", 60s)) << "no box told the missing record";
    EXPECT_EQ(s.windowsTitled("Note:").size(), 1u);
    s.key("Return");
    ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
    ASSERT_TRUE(s.settle());
    if (*c.record == 0)
      s.screenshot(*view2, editor ? "view2_onscreen_editor_miss_told" : "view2_onscreen_popup_miss_told");
    if (!editor) {
      EXPECT_NE(s.pixel(*view2, kPopupLeft + 150, firstRowY), Rgb({150, 250, 200})) << "the row stays pressed";
    }
    EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  }
}

}  // namespace

namespace {

// A right click on a grid row of view 2's Astro View, or on a long-term box,
// switches the wheel's Active option (the lamp of the Active button); a
// right double click there is two presses, each a switch, and a triple
// click three (the controls are elements of control arrays that handle no
// double click). One row a place and a number of clicks in a burst (90 ms
// apart, a double click to the window system): the lamp as it was after an
// even number, switched after an odd one.
struct RightClicks {
  const char* name;
  QPoint at;
  int clicks;
};

TEST(View2OnScreen, EachRightPressInABurstOnAGridRowOrLongTermBoxSwitchesActive) {
  const RightClicks rows[] = {
      {"grid row 4, double", {450, 200}, 2},
      {"grid row 4, triple", {450, 200}, 3},
      {"long-term transits box 4, double", {757, 201}, 2},
      {"long-term transits box 4, triple", {757, 201}, 3},
      {"long-term progressions box 4, double", {771, 201}, 2},
      {"long-term progressions box 4, triple", {771, 201}, 3},
  };
  constexpr Rgb kLampOn{50, 230, 190}, kLampOff{225, 225, 225};
  const QPoint kLamp(157, 486), kBackground(10, 300);
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("ChartWheel.qzv", " 1 \r\n");  // the Astro View
  const auto view2 = startInView2(s);
  ASSERT_TRUE(view2) << "view 2 never appeared";
  const Window& v = *view2;
  for (const RightClicks& r : rows) {
    SCOPED_TRACE(r.name);
    s.moveTo(v, kBackground.x(), kBackground.y());
    ASSERT_TRUE(s.settle());
    const Rgb before = s.pixel(v, kLamp.x(), kLamp.y());
    ASSERT_TRUE(before == kLampOn || before == kLampOff) << "no lamp on the Active button";
    s.moveTo(v, r.at.x(), r.at.y());
    ASSERT_TRUE(s.settle());
    for (int k = 0; k < r.clicks; ++k) {
      if (k > 0) std::this_thread::sleep_for(90ms);  // the pause between the clicks, not a wait for the program
      s.press(3);
      s.release(3);
    }
    ASSERT_TRUE(s.settle());
    s.moveTo(v, kBackground.x(), kBackground.y());
    ASSERT_TRUE(s.settle());
    s.screenshot(v, std::string("view2_onscreen_right_clicks_") + std::to_string(&r - rows));
    const Rgb switched = before == kLampOn ? kLampOff : kLampOn;
    EXPECT_EQ(s.pixel(v, kLamp.x(), kLamp.y()), r.clicks % 2 ? switched : before)
        << r.clicks << " right presses, " << (r.clicks % 2 ? "an odd" : "an even") << " number of switches";
  }
}

}  // namespace

namespace {

// A pick in a list that lies over view 2's grid closes the list and builds
// the month anew under the pointer, which rests where it picked, over a
// cell of the grid: the cell inspector shows that cell at once (its
// heading, its rating box, the F1 box's grid tip), as it does after a
// 1-pixel move there. One row a list: the year list (a click on the year),
// and the recent-names popup (the name label's hover) holding all seven
// persons, whose sixth row lies over the Sun row. (8bf6e46: the inspector
// stayed blank until the pointer moved.)
TEST(View2OnScreen, APickInAListOverTheGridLeavesTheCellUnderThePointerInspected) {
  const struct Pick {
    const char* name;
    QPoint opener;  // where the list is opened
    bool click;     // by a click there (else by the pointer's coming)
    QPoint pick;    // a row of the list over the grid
  } picks[] = {
      {"year list", {398, 436}, true, {398, 215}},
      {"recent names", {kNameLabelX, kNameLabelY}, false, {kPopupLeft + 60, kPopupTop + 16 * 5 + 8}},
  };
  const QRect rating(kRatingLeft, kRatingTop, 208, 40);
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    s.writeFile("RecentNames.qzv", CrLfLines({"Marianne Holloway", "Theo Brandvold", "Lucia Ferrandi",
                                              "Arvid Lindqvist", "Nalini Varadan", "Callum Ashworth", "Sofia Marenko"}));
    const auto view2 = startInView2(s);
    ASSERT_TRUE(view2) << "view 2 never appeared";
    s.moveTo(*view2, p.opener.x(), p.opener.y());
    ASSERT_TRUE(s.settle());
    if (p.click) {
      s.click(*view2, p.opener.x(), p.opener.y());
      ASSERT_TRUE(s.settle());
    }
    s.moveTo(*view2, p.pick.x(), p.pick.y());
    ASSERT_TRUE(s.settle());
    const QImage open = s.grab(*view2);
    s.click(*view2, p.pick.x(), p.pick.y());
    ASSERT_TRUE(s.settle());
    const QImage rest = s.screenshot(*view2, std::string("view2_onscreen_resting_after_") + p.name + "_pick");
    EXPECT_FALSE(rest.copy(rating) == open.copy(rating)) << "no cell inspected";
    s.moveTo(*view2, p.pick.x() + 1, p.pick.y(), 1);
    ASSERT_TRUE(s.settle());
    EXPECT_TRUE(rest == s.grab(*view2)) << "the screen changed at a 1-pixel move";
  }
}

// The presentation as view 2 shows it, the pointer resting on the window's
// background (every button in its normal face): the title at the right of
// the title strip, the Astro menu button and the extras row's fourth place
// (Copy, or Wheel with its lamp).
struct Presentation {
  QImage title, astroButton, extrasRow;
};
Presentation PresentationOf(const Session& s, const Window& v, const std::string& shot) {
  const QImage img = s.screenshot(v, shot);
  return {img.copy(544, 40, 232, 19), img.copy(609, 471, 85, 28), img.copy(259, 471, 98, 28)};
}
void ExpectShows(const Presentation& got, const Presentation& want, const char* what) {
  EXPECT_TRUE(got.title == want.title) << what << ": the title";
  EXPECT_TRUE(got.astroButton == want.astroButton) << what << ": the Astro button";
  EXPECT_TRUE(got.extrasRow == want.extrasRow) << what << ": the extras row";
}

// View 2 opened in each presentation (ChartWheel.qzv), the tips off: a left
// click on the first long-term progression box brings the other
// presentation as view 2 opens with it (its title, its Astro button and
// Copy or Wheel), and the Astro button then brings back the first, as
// opened.
TEST(View2OnScreen, ALongTermProgressionBoxSwitchesThePresentationAsTheAstroButtonDoes) {
  const QPoint kBackground(10, 300), kProgressionBox(770, 150), kAstroButton(640, 484);
  Presentation opened[2], switched[2], back[2];
  for (int astro : {1, 0}) {
    SCOPED_TRACE(astro ? "from the Astro View" : "from the Basic Items View");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("ChartWheel.qzv", astro ? " 1 \r\n" : " 0 \r\n");
    const auto view2 = startInView2(s);
    ASSERT_TRUE(view2) << "view 2 never appeared";
    const Window& v = *view2;
    const std::string shot = std::string("view2_onscreen_presentation_") + (astro ? "astro" : "basic");
    const auto restOnBackground = [&] {
      s.moveTo(v, kBackground.x(), kBackground.y());
      return s.settle();
    };
    ASSERT_TRUE(restOnBackground());
    opened[astro] = PresentationOf(s, v, shot + "_opened");

    s.moveTo(v, kProgressionBox.x(), kProgressionBox.y());
    ASSERT_TRUE(s.settle());
    s.press();
    s.release();
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(restOnBackground());
    switched[astro] = PresentationOf(s, v, shot + "_switched");

    s.click(v, kAstroButton.x(), kAstroButton.y());
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(restOnBackground());
    back[astro] = PresentationOf(s, v, shot + "_back");
  }
  ASSERT_FALSE(opened[0].title == opened[1].title);
  ExpectShows(switched[1], opened[0], "the Astro View switched off by the box");
  ExpectShows(back[1], opened[1], "the Astro button after it");
  ExpectShows(switched[0], opened[1], "the Astro View switched on by the box");
  ExpectShows(back[0], opened[0], "the Astro button after it");
}


// The Astro menu button clicked as a user clicks it, in the Basic Items
// View: its face once the pointer has gone on to the window's background is
// the normal face it showed there before, whatever the click: one with the
// pointer just come onto the button, a second click with the pointer left
// resting on it after the first (no move between), a right click resting
// there, a click on the small wheel after a resting click.
TEST(View2OnScreen, TheAstroButtonTakesItsNormalFaceAfterEveryClickOnceThePointerLeaves) {
  const QPoint kBackground(10, 300), kAstroButton(640, 484), kMiniWheel(88, 102);
  // Two places of the button's face beside its caption (the button's box is
  // at 609, 471, 85 x 28).
  const QPoint kFace[] = {{612, 474}, {689, 495}};
  // A click on the Astro button, then one more with the pointer left where
  // it is (no move between) with `button`, the window settled after each.
  const auto clickAgainResting = [&](Session& s, const Window& v, int button) {
    s.click(v, kAstroButton.x(), kAstroButton.y());
    ASSERT_TRUE(s.settle());
    s.press(button);
    s.release(button);
    ASSERT_TRUE(s.settle());
  };
  const struct Row {
    const char* what;
    std::function<void(Session&, const Window&)> act;
  } rows[] = {
      {"a click just after the pointer came",
       [&](Session& s, const Window& v) {
         s.moveTo(v, kAstroButton.x(), kAstroButton.y(), 1);
         std::this_thread::sleep_for(150ms);  // a user's quick click, not a wait for the program
         s.press();
         s.release();
       }},
      {"a second click, the pointer resting on the button",
       [&](Session& s, const Window& v) { clickAgainResting(s, v, 1); }},
      {"a right click, the pointer resting on the button",
       [&](Session& s, const Window& v) { clickAgainResting(s, v, 3); }},
      {"the small wheel after a second resting click",
       [&](Session& s, const Window& v) {
         clickAgainResting(s, v, 1);
         s.click(v, kMiniWheel.x(), kMiniWheel.y());
       }},
  };
  int number = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ++number;
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("ChartWheel.qzv", " 0 \r\n");
    const auto view2 = startInView2(s);
    ASSERT_TRUE(view2) << "view 2 never appeared";
    const Window& v = *view2;
    const auto restOnBackground = [&] {
      s.moveTo(v, kBackground.x(), kBackground.y());
      return s.settle();
    };
    ASSERT_TRUE(restOnBackground());
    const QImage opened = s.grab(v);
    row.act(s, v);
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(restOnBackground());
    const QImage left = s.screenshot(v, "view2_onscreen_astro_button_left_" + std::to_string(number));
    for (const QPoint& p : kFace) {
      EXPECT_NE(PixelOf(left, p.x(), p.y()), Rgb({85, 250, 195})) << "pressed at " << p.x() << "," << p.y();
      EXPECT_EQ(PixelOf(left, p.x(), p.y()), PixelOf(opened, p.x(), p.y())) << "at " << p.x() << "," << p.y();
    }
  }
}

}  // namespace
