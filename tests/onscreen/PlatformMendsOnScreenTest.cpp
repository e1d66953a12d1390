// The window layer's behaviour as a user meets it in the real JYX, worked
// through the X server: windows whose region grows show all their controls,
// a click on a grid whose press redraws it goes on to the next step, Return
// answering a message box does not reach the window below, a long name stays
// one line in its label, and windows without a caption have no title.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include "onscreen/DragSteps.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

const Rgb kBareGrey{170, 170, 170};  // the birth-data window's own colour

// The number of different colours in an area of a picture.
int Colours(const QImage& shot, int x1, int y1, int x2, int y2) {
  std::set<QRgb> seen;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) seen.insert(shot.pixel(x, y));
  return int(seen.size());
}

// Pixels of `area` (window pixels) equal to `colour`.
int CountColour(const QImage& shot, int x1, int y1, int x2, int y2, Rgb colour) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x)
      if (PixelOf(shot, x, y) == colour) ++n;
  return n;
}

bool IsInk(Rgb p) { return p.r < 140 && p.g < 140 && p.b < 140; }

class PlatformMendsOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    auto v = WaitForSize(s, 433, 460);
    ASSERT_TRUE(v) << "view 1 never appeared";
    view1 = *v;
    ASSERT_TRUE(s.settle());
  }

  // View 1's Menu button, then a button of its second menu row. `before`:
  // the windows mapped when it was clicked.
  // The menu panels brought as the other journeys bring them (the pointer
  // into the bottom strip from outside the window, the compact bar's Menu
  // where it is up), each click once the screen has followed the pointer.
  void View1MenuRow2(int x, std::vector<unsigned long>* before = nullptr) {
    const auto shown = View1WithMenus(s);
    ASSERT_TRUE(shown) << "view 1 with its menu panels";
    view1 = *shown;
    s.moveTo(view1, x, 408);
    ASSERT_TRUE(s.settle());
    if (before) *before = s.mappedIds();
    s.click(view1, x, 408);
  }

  Window OpenChooser() {
    std::vector<unsigned long> before;
    View1MenuRow2(72, &before);
    auto c = WaitForSize(s, before, 654, 442, kChooserUnrolled);
    EXPECT_TRUE(c) << "the person chooser never appeared";
    s.settle();
    return c.value_or(Window{});
  }

  // One of the chooser's six buttons (1 New Name ... 6 OK), by its caption.
  void ChooserButton(const Window& chooser, int n) {
    const int tops[7] = {0, 36, 61, 86, 111, 136, 161};
    s.moveTo(chooser, 540, tops[n] + 13);
    s.click(chooser, 550, tops[n] + 13);
  }

  // The chooser's New Name: the birth-data window once the screen has
  // settled; nothing when it never came or never settled.
  std::optional<Window> OpenNewName() {
    const Window chooser = OpenChooser();
    const auto before = s.mappedIds();
    ChooserButton(chooser, 1);
    auto found = WaitForSize(s, before, 654, 442, kNameStepUnrolled);
    if (!found || !s.settle(300ms)) return std::nullopt;
    return found;
  }

  Session s;
  Window view1;
};

// New Name, a name and Next: the year grid and its page buttons show below
// the name step's 202 rows; clicks on the grids go on step by step, and the
// click on PM opens the country step.
TEST_F(PlatformMendsOnScreen, BirthDataWindowUnrollsAndEveryGridClickGoesOn) {
  const auto found = OpenNewName();
  ASSERT_TRUE(found) << "no birth-data window, or it never settled";
  const Window edit = *found;
  s.click(edit, 150, 142);  // into the name box
  s.typeText("Ann Example");
  s.settle();
  s.moveTo(edit, 580, 99);
  s.click(edit, 585, 99);  // Next: the year grid unrolls
  ASSERT_TRUE(WaitUntilUnrolled(s, edit));
  ASSERT_TRUE(s.settle(300ms));
  const QImage year = s.screenshot(edit, "platform-mends-birthdata-year-grid");
  EXPECT_EQ(CountColour(year, 36, 202, 587, 344, kBareGrey), 0) << "the year grid left bare";
  EXPECT_EQ(CountColour(year, 593, 283, 618, 344, kBareGrey), 0) << "the page buttons left bare";
  EXPECT_EQ(PixelOf(year, 36 + 2, 193 + 92), Rgb({202, 222, 255}));

  // 1970 (page 1950-1999, row 3, column 1), January, the 1st, the arrow,
  // hour 1, minute 0, PM: each click goes on to the next grid.
  const struct {
    int x, y;
  } clicks[] = {{36 + 20, 193 + 75}, {132 + 20, 193 + 12}, {132 + 15, 224 + 12}, {341 + 12, 255 + 12},
                {132 + 15, 255 + 12}, {231 + 15, 255 + 12}};
  for (const auto& c : clicks) {
    s.moveTo(edit, c.x, c.y);
    s.click(edit, c.x, c.y);
    ASSERT_TRUE(s.settle(200ms));
  }
  const QImage amPm = s.screenshot(edit, "platform-mends-birthdata-am-pm");
  EXPECT_EQ(PixelOf(amPm, 272 + 2, 255 + 10), Rgb({215, 240, 180})) << "the AM/PM grid is shown (AM unlit: a blank choice lights PM)";
  s.click(edit, 272 + 20, 255 + 36);
  ASSERT_TRUE(s.settle(300ms));
  const QImage country = s.screenshot(edit, "platform-mends-birthdata-country");
  EXPECT_EQ(PixelOf(country, 36 + 2, 290 + 20), Rgb({250, 245, 175})) << "the country step is open";
  EXPECT_NE(PixelOf(country, 272 + 20, 255 + 40), Rgb({215, 240, 180})) << "the AM/PM grid is closed";
}

// Show Astro Data rolls the chooser open: the natal list and the wheel show
// below its first 260 rows. Delete Name answered with Return (No, the
// default) keeps the chooser open and changes no file.
TEST_F(PlatformMendsOnScreen, ChooserRollsOpenAndReturnOnTheDeleteBoxStaysThere) {
  Window chooser = OpenChooser();
  ChooserButton(chooser, 4);
  ASSERT_TRUE(WaitUntilUnrolled(s, chooser));
  ASSERT_TRUE(s.settle(300ms));
  auto rolled = s.refresh(chooser);
  ASSERT_TRUE(rolled);
  chooser = *rolled;
  const QImage astro = s.screenshot(chooser, "platform-mends-chooser-astro-data");
  // Bare, the natal list and the wheel below row 260 would be one grey.
  EXPECT_GT(Colours(astro, 36, 262, 360, 406), 20) << "the natal list below row 260";
  EXPECT_GT(Colours(astro, 390, 262, 618, 406), 20) << "the wheel below row 260";

  const std::string recent = s.readFile("RecentNames.qzv");
  const std::string names = s.readFile("Names.qzv");
  const std::string active = s.readFile("ActiveData.qzv");
  ChooserButton(chooser, 3);
  const auto box = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(box) << "no delete question";
  s.settle();
  s.keyDown("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
  s.settle(200ms);
  s.keyUp("Return");
  s.settle(500ms);
  EXPECT_TRUE(s.refresh(chooser).has_value() && s.refresh(chooser)->mapped) << "the chooser closed";
  EXPECT_EQ(s.readFile("RecentNames.qzv"), recent);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
}

// A new person with a name longer than view 1's name label, entered with a
// date only (Done at the time question) and taken with OK: view 1's name box
// shows one line of it, cut at the box's edge, with nothing of a second line
// along the box's bottom.
TEST_F(PlatformMendsOnScreen, LongNameStaysOneLineInView1sNameBox) {
  const auto found = OpenNewName();
  ASSERT_TRUE(found) << "no birth-data window, or it never settled";
  const Window edit = *found;
  s.click(edit, 150, 142);  // into the name box
  s.typeText("MWAMWEMWA WAMWEMWAM MWEMWAMWE");  // 311 pixels wide, in a 250-pixel label
  s.settle();
  s.moveTo(edit, 580, 99);
  s.click(edit, 585, 99);  // Next: the year grid unrolls
  ASSERT_TRUE(WaitUntilUnrolled(s, edit));
  ASSERT_TRUE(s.settle(300ms));
  const struct {
    int x, y;
  } clicks[] = {{36 + 20, 193 + 75}, {132 + 20, 193 + 12}, {132 + 15, 224 + 12}, {550, 111 + 13}};
  std::vector<unsigned long> beforeDone;  // the windows mapped at the last click, Done
  for (const auto& c : clicks) {
    s.moveTo(edit, c.x, c.y);
    beforeDone = s.mappedIds();
    s.click(edit, c.x, c.y);
    ASSERT_TRUE(s.settle(200ms));
  }
  auto back = WaitForSize(s, beforeDone, 654, 442, kChooserUnrolled);
  ASSERT_TRUE(back) << "no chooser after Done";
  s.settle(300ms);
  const auto beforeOk = s.mappedIds();
  ChooserButton(*back, 6);
  auto v = WaitForSize(s, beforeOk, view1.width, view1.height);
  ASSERT_TRUE(v) << "view 1 did not come back";
  ASSERT_TRUE(s.settle(500ms));
  EXPECT_NE(s.readFile("ActiveData.qzv").find("MWAMWEMWA WAMWEMWAM MWEMWAMWE"), std::string::npos);
  const QImage shot = s.screenshot(*v, "platform-mends-view1-long-name");
  // The name box: (41, 60), 160 x 21, a black outline; the name's first
  // line from row 62. A second line would begin below row 77 and show its
  // tops above and over the outline's bottom row (80).
  int firstLine = 0, below = 0;
  for (int x = 44; x < 192; ++x) {  // the item box begins at 195
    for (int y = 62; y < 76; ++y) firstLine += IsInk(PixelOf(shot, x, y));
    for (int y = 77; y < 80; ++y) below += IsInk(PixelOf(shot, x, y));
    below += PixelOf(shot, x, 80) != Rgb({0, 0, 0});
  }
  EXPECT_GT(firstLine, 50) << "no name shown";
  EXPECT_EQ(below, 0) << "a second line of the name shows along the box's bottom";
}

// Places in view 1's Main size (window pixels): the agenda panel opened
// over the month grid of August 2007 (the shipped month, the 1st a
// Wednesday), its day strip, its next arrow and close button, and the top
// edge of the background where the window-control strip shows.
constexpr int kDay5X = 66, kDay5Y = 195;  // the day-5 box
constexpr int kAgendaLeft = 41, kAgendaTop = 102;
constexpr int kStripY = kAgendaTop + 187 + 48;  // a row of the day strip
constexpr int kAgendaButtonX = kAgendaLeft + 329, kAgendaNextTop = kAgendaTop + 205, kAgendaExitTop = kAgendaTop + 226;
constexpr int kTopEdgeX = 381, kTopEdgeY = 14;
constexpr int kEndProgramX = 370 + 16 + 2, kEndProgramY = 9 + 2;  // a face pixel of the strip's exit button
const Rgb kLit{210, 205, 255};
const Rgb kStripButton{235, 235, 235};

int StripX(int day) { return kAgendaLeft + 10 * day - 5; }

// A click on the agenda's day strip, whose press draws the agenda anew (its
// panel hidden and shown again), leaves the pointer's hovers answering: the
// close button and the next arrow light under the pointer, and the top edge
// of the background shows the window-control strip. Left and right clicks
// alike.
TEST_F(PlatformMendsOnScreen, AClickOnTheAgendasDayStripLeavesTheHoversAnswering) {
  s.click(view1, kDay5X, kDay5Y, 3);  // the agenda of the 5th
  ASSERT_TRUE(s.settle());
  struct StripClick {
    const char* name;
    int button, day;
  };
  for (const StripClick c : {StripClick{"left", 1, 11}, StripClick{"right", 3, 12}}) {
    SCOPED_TRACE(c.name);
    s.moveTo(view1, kAgendaButtonX + 11, kAgendaExitTop + 12);
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(s.pixel(view1, kAgendaButtonX + 2, kAgendaExitTop + 2), kLit) << "the close button before the click";
    s.click(view1, StripX(c.day), kStripY, c.button);
    ASSERT_TRUE(s.settle());
    s.moveTo(view1, kAgendaButtonX + 11, kAgendaExitTop + 12);
    ASSERT_TRUE(s.settle());
    s.screenshot(view1, std::string("platform-mends-agenda-close-after-") + c.name + "-strip-click");
    EXPECT_EQ(s.pixel(view1, kAgendaButtonX + 2, kAgendaExitTop + 2), kLit) << "the close button";
    s.moveTo(view1, kAgendaButtonX + 11, kAgendaNextTop + 11);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.pixel(view1, kAgendaButtonX + 2, kAgendaNextTop + 2), kLit) << "the next arrow";
    s.moveTo(view1, kTopEdgeX, kTopEdgeY);
    ASSERT_TRUE(s.settle());
    s.screenshot(view1, std::string("platform-mends-top-edge-after-") + c.name + "-strip-click");
    EXPECT_EQ(s.pixel(view1, kEndProgramX, kEndProgramY), kStripButton) << "the window-control strip";
  }
}

// The export window of view 1 has no caption: no title for the window
// manager either.
TEST_F(PlatformMendsOnScreen, ExportWindowHasNoTitle) {
  std::vector<unsigned long> before;
  View1MenuRow2(62 + 41 + 30, &before);
  const auto exportWindow = s.waitForNewWindow(before, [](const Window& w) { return w.title.empty(); }, 60s);
  ASSERT_TRUE(exportWindow) << "the export window never appeared";
  EXPECT_EQ(exportWindow->title, "");
  EXPECT_EQ(exportWindow->netTitle, "");
}

// The chooser dragged by its background: the point pressed stays under the
// pointer, whatever the motions on the way, so the window moves as far as
// the pointer did.
TEST_F(PlatformMendsOnScreen, ADraggedChooserKeepsThePressedPointUnderThePointer) {
  const Window chooser = OpenChooser();
  ASSERT_NE(chooser.id, 0u);
  for (const DragMotions& m : kDrags) {
    const auto moved = DragWindow(s, chooser, 420, 230, m);  // between the names box and the buttons
    ASSERT_TRUE(moved) << m.name;
    EXPECT_EQ(moved->first, m.motions * m.dx) << m.name;
    EXPECT_EQ(moved->second, m.motions * m.dy) << m.name;
  }
  s.screenshot(*s.refresh(chooser), "platform-mends-chooser-dragged");
}

}  // namespace

// Main size, over the calendar: the menus fold into the compact bar, whose
// Menu button brings the menu panels back with the date bar, its view-size
// button where Menu stood. The pointer, resting where it clicked, lights
// that button at once, as a move onto it would. (8bf6e46: unlit until the
// pointer moved.)
TEST_F(PlatformMendsOnScreen, TheMenuPanelsBroughtUnderARestingPointerLightTheButtonThere) {
  constexpr int kMenuX = 362, kMenuY = 380;  // the compact bar's Menu; then the size button's right end
  constexpr int kSizeFaceX = 340, kSizeFaceY = 374;
  s.moveTo(view1, 200, 250);
  ASSERT_TRUE(s.settle());
  IntoBottomStrip(s, view1);
  s.moveTo(view1, kMenuX, kMenuY);
  ASSERT_TRUE(s.settle());
  const Rgb kBarPanel{220, 220, 220};  // the compact bar's bare panel, left of its Item button
  ASSERT_EQ(s.pixel(view1, 72, 398), kBarPanel) << "no compact bar over the calendar";
  s.click(view1, kMenuX, kMenuY);
  ASSERT_TRUE(s.settle());
  s.screenshot(view1, "platform-mends-size-button-under-a-resting-pointer");
  ASSERT_NE(s.pixel(view1, 72, 398), kBarPanel) << "the menu panels did not come";
  EXPECT_EQ(s.pixel(view1, kSizeFaceX, kSizeFaceY), kLit) << "the size button under the pointer";
}
