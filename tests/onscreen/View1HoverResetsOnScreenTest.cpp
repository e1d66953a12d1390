// View 1's lit buttons (and its hover frame and legend) go back to normal
// when the pointer leaves them for a neighbour that is not a button of
// their own group: one table of {start state, the control the pointer
// lights, where it goes next, the pixel read and the look expected there}.
// Each row first sees the control lit, then jumps the pointer in one motion
// to the next place, so that only the hover of the control there runs, and
// reads the look with the pointer left where the row leaves it. A row may
// bring the pointer to the control by a way of its own, with a click on the
// way and a jump onto the control: the click ends with its release, and the
// control lights also where the hover of that jump shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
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

// Where a row starts: the size, and what is open in the centre panel (the
// Main size first with the short menu bar it starts with, then with its
// menu panels).
enum class State { Full, FullQuad, FullYear, MainBar, Main, MainDayText, MainDayList };

// A point of the pointer's way, the screen settled there: come to in
// motions along the line, in one motion (no hover on the way runs), or
// clicked.
enum class How { Move, Jump, Click };
struct Step {
  Point at;
  How how = How::Move;
};

// One row: in `state`, the pointer brought to `lit` (by way of `way`; with
// `jump` in one motion, as a busy machine merges the motions of a way)
// lights the control, and the pixel `read` shows `litLook`; with `hint` the
// pointer rests there until the control's hint shows, as a user's does; the
// pointer jumped in one motion to `next`, the same pixel shows `normal`.
struct Row {
  State state;
  const char* name;  // the control lit, then the one the pointer goes to
  std::vector<Step> way;
  Point lit;
  Point read;
  Rgb litLook;
  Point next;
  Rgb normal;
  bool hint = false;
  bool jump = false;
};

// Places (window pixels) and looks. Full size: the mode buttons' row, menu
// panel 2's row, the quad navigator's back and next arrows, the year overview.
constexpr int kFullModeY = 541, kFullQuadX = 72, kFullYearX = 134, kFullPanel2Y = 498;
constexpr Point kSearch{191, kFullModeY}, kBasic{192, kFullPanel2Y}, kOptions{306, kFullPanel2Y};
constexpr Point kQuadBack{299, 470}, kQuadNext{320, 470}, kYearJanuary{60, 152}, kYearHeading{220, 110};
// Full size: File, Year, Quad, the mode buttons' panel left of Quad, the
// date bar's agenda button off its icon; pixels of File's and Options'
// faces off their captions.
constexpr Point kFile{133, kFullPanel2Y}, kQuad{kFullQuadX, kFullModeY}, kYear{kFullYearX, kFullModeY};
constexpr Point kModePanel{35, kFullModeY}, kFullAgenda{290, 462}, kFullFileFace{105, 490}, kFullOptionsFace{276, 490};
// Main size: a day with influences (1 August 2007), the day list's icon in
// the date bar, the text panel's next-screen arrow and close button, a text
// line, the day list's scroll arrows, caption, exit and the left column of
// its viewport beside the list picture.
constexpr Point kDay{215, 160}, kDayListIcon{267, 380};
constexpr Point kTextNext{360, 339}, kTextExit{381, 339}, kTextLine{100, 166};
constexpr Point kScrollUp{381, 134}, kScrollDown{381, 316}, kDayListCaption{220, 113}, kDayListExit{381, 338};
constexpr Point kViewportEdge{41, 250};
// Main size with its menu panels: File, Options and pixels of their faces
// off the captions, the date bar's agenda button off its icon and its
// next-month arrow. Each read pixel lies left of where the pointer goes
// next: the hint of the control there stands below and right of the
// pointer once it has rested.
constexpr Point kMainFile{133, 408}, kMainOptions{306, 408}, kMainFileFace{105, 400}, kMainOptionsFace{276, 400};
constexpr Point kMainAgenda{290, 372}, kMainMonthNext{194, 380};
// Main size with its short menu bar: the background's left margin, the
// margin beside the heading strip, the heading strip, below the window, the
// bar's Exit and a pixel of its face off the caption. The way to the heading
// goes up the margin and along the strip: across the month grid it would
// light a day, whose panel takes the bar's place until a hover of the
// grid's background brings the bar back, and a busy program merges the
// motions of a way.
constexpr Point kMargin{15, 250}, kMarginByHeading{15, 49}, kHeading{200, 49}, kBelowWindow{300, 490};
constexpr Point kExit{300, 386}, kExitFace{329, 373};
// The calendar panel under the month grid, where the menu panels go: once
// the day's legend has gone from under the pointer, the background's hover
// brings them back there. The pointer on the legend's bottom margin, below
// its labels.
constexpr Point kBelowGrid{215, 345}, kLegendMargin{60, 409};

constexpr Rgb kLit{210, 205, 255};            // the lit face of every button here
constexpr Rgb kMenuFace{246, 246, 246};       // the top rows of a normal menu face, off its caption
constexpr Rgb kPanel2Face{247, 247, 247};     // the same row of menu panel 2's taller normal faces
constexpr Rgb kArrowFace{240, 240, 240};      // the centre panels' arrows and close buttons, normal
constexpr Rgb kRowFrame{200, 180, 255};       // the year overview's row frame
constexpr Rgb kMonthCell{240, 240, 240};      // the year overview's month name cell
constexpr Rgb kLegendFace{240, 240, 240};     // the day's legend
constexpr Rgb kYearBox{195, 225, 250};        // the date bar's year box, in the legend's place

const std::vector<Row> kRows = {
    {State::Full, "lblCmdSearch_then_lblCmdBasic", {}, kSearch, {170, 532}, kLit, kBasic, kMenuFace},
    {State::Full, "lblCmdFile_then_lblCmdQuad", {}, kFile, kFullFileFace, kLit, kQuad, kPanel2Face},
    {State::Full, "lblCmdOptions_then_lblCmdYear", {}, kOptions, kFullOptionsFace, kLit, kYear, kPanel2Face},
    {State::Full, "lblCmdFile_then_PicMenu5", {}, kFile, kFullFileFace, kLit, kModePanel, kPanel2Face},
    {State::Full, "lblCmdOptions_then_PicAgendaBut", {}, kOptions, kFullOptionsFace, kLit, kFullAgenda, kPanel2Face},
    {State::FullQuad, "PicQuadDateNext_then_lblCmdOptions", {}, kQuadNext, {311, 462}, kLit, kOptions, kMenuFace, true},
    {State::FullQuad, "PicQuadDateBack_then_lblCmdOptions", {}, kQuadBack, {291, 462}, kLit, kOptions, kMenuFace, true},
    {State::FullYear, "ShpCalYearMonth_then_PicCalYear", {}, kYearJanuary, {43, 146}, kRowFrame, kYearHeading,
     kMonthCell},
    {State::MainBar, "lblCmdExit_after_a_click_on_PicHeading_then_Picture1",
     {{kMargin}, {kMarginByHeading}, {kHeading, How::Click}, {kBelowWindow, How::Jump}}, kExit, kExitFace, kLit,
     kMargin, kMenuFace,
     false, true},
    {State::Main, "lblCmdOptions_then_PicAgendaBut", {}, kMainOptions, kMainOptionsFace, kLit, kMainAgenda, kPanel2Face},
    {State::Main, "lblCmdFile_then_PicMonthNext", {}, kMainFile, kMainFileFace, kLit, kMainMonthNext, kPanel2Face},
    {State::Main, "PicTextItem_then_itself", {{kBelowGrid}}, kDay, {60, 388}, kLegendFace, kLegendMargin, kYearBox},
    {State::MainDayText, "PicTextNext_then_lblCalText", {}, kTextNext, {351, 330}, kLit, kTextLine, kArrowFace},
    {State::MainDayList, "PicScrollUp_then_lblCalVertMonth", {}, kScrollUp, {373, 126}, kLit, kDayListCaption,
     kArrowFace},
    {State::MainDayList, "PicScrollDown_then_PicCalVert", {}, kScrollDown, {373, 308}, kLit, kViewportEdge,
     kArrowFace},
    {State::MainDayList, "PicCalVertExit_then_PicCalVert", {}, kDayListExit, {372, 329}, kLit, kViewportEdge,
     kArrowFace},
};

// View 1 started in a size (0 Main, 1 Enhanced, 2 Full). The pointer comes
// into the larger sizes from below the window (a way over the long-term bars
// would put their legend over the menu panels).
std::optional<Window> StartView1(Session& s, int size) {
  constexpr int kSizes[3][2] = {{433, 460}, {433, 593}, {800, 599}};
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, size}}));
  if (!s.start()) return std::nullopt;
  auto view1 = WaitForSize(s, kSizes[size][0], kSizes[size][1]);
  if (!view1 || !s.settle()) return std::nullopt;
  if (size > 0) {
    s.moveTo(view1->x + view1->width + 40, view1->y + view1->height + 30, 2);
    s.moveTo(view1->x + 300, view1->y + view1->height + 30, 4);
    s.moveTo(*view1, 300, 560);
    if (!s.settle()) return std::nullopt;
  }
  return view1;
}

// The window brought from the state of the row before to the next one,
// as the table orders them.
bool Bring(Session& s, const Window& w, State from, State to) {
  if (from == to) return true;
  switch (to) {
    case State::FullQuad:
      s.click(w, kFullQuadX, kFullModeY);
      return s.settle(300ms, 60s);
    case State::FullYear:
      s.click(w, kFullYearX, kFullModeY);
      return s.settle(300ms, 60s);
    case State::Main:
      BringMenus(s, w);
      return s.settle();
    case State::MainDayText:
      s.click(w, kDay.x, kDay.y);
      return s.settle();
    case State::MainDayList:
      if (from == State::MainDayText) {
        s.click(w, kTextExit.x, kTextExit.y);
        if (!s.settle()) return false;
      }
      BringMenus(s, w);
      s.click(w, kDayListIcon.x, kDayListIcon.y);
      return s.settle();
    default:
      return false;
  }
}

// The rows of one size, in one program start.
void RunRows(bool full) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view1 = StartView1(s, full ? 2 : 0);
  ASSERT_TRUE(view1);
  State state = full ? State::Full : State::MainBar;
  for (const Row& r : kRows) {
    if ((r.state <= State::FullYear) != full) continue;
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(Bring(s, *view1, state, r.state)) << "the row's start state never came";
    state = r.state;
    for (const Step& step : r.way) {
      if (step.how == How::Click)
        s.click(*view1, step.at.x, step.at.y);
      else
        s.moveTo(*view1, step.at.x, step.at.y, step.how == How::Jump ? 1 : 8);
      ASSERT_TRUE(s.settle());
    }
    s.moveTo(*view1, r.lit.x, r.lit.y, r.jump ? 1 : 8);
    ASSERT_TRUE(s.settle());
    if (r.hint) {
      // The hint, a small window of its own, stands just below the pointer
      // (a hint still up from the row before stands elsewhere).
      const int px = view1->x + r.lit.x, py = view1->y + r.lit.y;
      const auto isHint = [&](const Window& w) {
        return w.id != view1->id && w.height < 40 && std::abs(w.x - px) < 20 && w.y > py && w.y < py + 30;
      };
      ASSERT_TRUE(s.waitForWindowWhere(isHint, 30s)) << "the control showed no hint";
      ASSERT_TRUE(s.settle());
    }
    s.screenshot(*view1, std::string("view1_hover_resets_lit_") + r.name);
    ASSERT_EQ(s.pixel(*view1, r.read.x, r.read.y), r.litLook) << "the control did not light";
    s.moveTo(*view1, r.next.x, r.next.y, 1);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, std::string("view1_hover_resets_next_") + r.name);
    EXPECT_EQ(s.pixel(*view1, r.read.x, r.read.y), r.normal) << "the control stayed as it was";
  }
}

TEST(View1HoverResetsOnScreen, FullSize) { RunRows(true); }

// Options is the button of the options menu: while the menu is open the two
// stay together, the menu shown and Options lit, also with the pointer gone
// from the menu straight onto a mode button; another button of menu panel 2
// closes the menu and returns Options to normal. Full size; a pixel of the
// menu's left margin, beside its entries.
TEST(View1HoverResetsOnScreen, TheOptionsMenuKeepsOptionsLitUntilAnotherPanelButtonClosesIt) {
  constexpr Point kMenuMargin{249, 405}, kOnTheMenu{250, 420};
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view1 = StartView1(s, 2);
  ASSERT_TRUE(view1);
  const Rgb closed = s.pixel(*view1, kMenuMargin.x, kMenuMargin.y);
  // Onto Options in one motion: a way in steps from below the window
  // crosses Compare, whose hover shows its F1 box, and a busy machine may
  // merge away the moves over the panels that hide it again.
  s.moveTo(*view1, kOptions.x, kOptions.y, 1);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kOptions.x, kOptions.y);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, kOnTheMenu.x, kOnTheMenu.y, 1);
  ASSERT_TRUE(s.settle());
  const Rgb open = s.pixel(*view1, kMenuMargin.x, kMenuMargin.y);
  ASSERT_NE(open, closed) << "the options menu did not open";
  ASSERT_EQ(s.pixel(*view1, kFullOptionsFace.x, kFullOptionsFace.y), kLit);
  s.moveTo(*view1, kQuad.x, kQuad.y, 1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_hover_resets_options_menu_then_lblCmdQuad");
  EXPECT_EQ(s.pixel(*view1, kMenuMargin.x, kMenuMargin.y), open) << "the options menu closed";
  EXPECT_EQ(s.pixel(*view1, kFullOptionsFace.x, kFullOptionsFace.y), kLit) << "Options went normal with its menu open";
  s.moveTo(*view1, kBasic.x, kBasic.y, 1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_hover_resets_options_menu_then_lblCmdBasic");
  EXPECT_EQ(s.pixel(*view1, kMenuMargin.x, kMenuMargin.y), closed) << "the options menu stayed open";
  EXPECT_EQ(s.pixel(*view1, kFullOptionsFace.x, kFullOptionsFace.y), kPanel2Face) << "Options stayed lit";
}

TEST(View1HoverResetsOnScreen, MainSize) { RunRows(false); }

// The menu buttons go back to normal wherever else in the window the
// pointer comes: each button lit by the pointer, then the pointer jumped in
// one motion onto each other kind of control (so that only that control's
// hover runs), and the button's face reads as it read before it was lit.
// Each button's rows run in one program start, the pointer brought back to
// the background between them. The F1 box is off: Compare's would stand
// over the grid. The Full size's buttons, and the Enhanced size's Search.
struct MenuButton {
  const char* name;
  int size;        // 1 Enhanced, 2 Full
  Point at, face;  // where the pointer lights it, and a pixel of its face off the caption
  bool covered;    // in the Full size, under the cover the grid and the heading lay over the menu area
};
struct Elsewhere {
  const char* name;
  Point at;
  bool covers = false;  // its hover lays the cover (or the legend) over the Full size's menu area
};

// The controls the pointer goes to. Where it comes onto a day, the grid's
// margin, the heading, the long-term bars or the long-term panel's frame
// of the Full size, the blank cover or the legend takes the place of menu
// panel 2 and the mode buttons, so only the category selector, which
// nothing covers, reads there. In the Enhanced size the grid, the heading, the name label and
// the long-term bars take the search button's panel away.
constexpr Elsewhere kBackground{"Picture1", {15, 300}}, kLTBak{"PicLTBak", {60, 405}}, kLTYear{"lblLTYear", {62, 381}},
    kLTBase{"PicLTBase", {35, 365}, true}, kItemLabel{"lblSpecific", {290, 70}}, kYearSelect{"PicYearSelect", {62, 470}},
    kToday{"PicCurrent", {225, 470}}, kMenuBase{"PicMenuBase", {35, kFullPanel2Y}};
const std::vector<Elsewhere> kFullElsewhere = {
    kBackground, {"PicDayBox_1", {216, 161}, true}, {"lblCalMonth", {221, 116}}, {"PicCalCenter", {35, 200}, true},
    {"PicLTTmonth_1", {103, 403}, true}, kLTBak, kLTYear, kLTBase, {"ListItems", {585, 270}},
    {"PicItemHead", {585, 60}}, {"PicHeading", {216, 50}, true}, {"lblName", {120, 70}}, kItemLabel, kYearSelect, kToday,
    {"lblCatSelHead", {585, 470}}, {"PicCatSelBase", {407, 555}}, kMenuBase, {"PicMenu5", kModePanel},
};
const std::vector<Elsewhere> kEnhancedElsewhere = {
    kBackground, kLTBak, kLTYear, kLTBase, kItemLabel, kYearSelect, kToday, kMenuBase, {"PicSearchBar", kModePanel},
};

const std::vector<MenuButton> kMenuButtons = {
    {"lblCmdName", 2, {72, kFullPanel2Y}, {45, 490}, true},
    {"lblCmdFile", 2, kFile, kFullFileFace, true},
    {"lblCmdBasic", 2, kBasic, {165, 490}, true},
    {"lblCmdHelp", 2, {247, kFullPanel2Y}, {224, 490}, true},
    {"lblCmdOptions", 2, kOptions, kFullOptionsFace, true},
    {"lblCmdExit2", 2, {366, kFullPanel2Y}, {343, 490}, true},
    {"lblCmdQuad", 2, kQuad, {44, 532}, true},
    {"lblCmdYear", 2, kYear, {106, 532}, true},
    {"lblCmdSearch", 2, kSearch, {170, 532}, true},
    {"lblCmdCompare", 2, {332, kFullModeY}, {276, 532}, true},
    {"lblCatSel_1", 2, {470, 487}, {416, 481}, false},
    {"lblCatSel_12", 2, {701, 541}, {646, 535}, false},
    {"lblSearch1", 1, {331, 540}, {274, 532}, false},
};

// The pointer from the window's background onto a button at `at`, whose
// face pixel `face` then reads `lit` (or, with no look given, anything but
// `normal`), with `click` a click there first; then in one motion onto
// `e`, where the pixel reads `normal` again.
void LitThenElsewhere(Session& s, const Window& w, Point at, Point face, std::optional<Rgb> lit, Rgb normal,
                      const Elsewhere& e, const std::string& shot, bool click = false) {
  constexpr Point kHome{15, 300};
  SCOPED_TRACE(e.name);
  for (const Point p : {kHome, at}) {
    s.moveTo(w, p.x, p.y, 1);
    ASSERT_TRUE(s.settle());
  }
  if (click) {
    s.press();
    s.release();
    ASSERT_TRUE(s.settle());
  }
  if (lit)
    ASSERT_EQ(s.pixel(w, face.x, face.y), *lit) << "the button did not light";
  else
    ASSERT_NE(s.pixel(w, face.x, face.y), normal) << "the button did not light";
  s.moveTo(w, e.at.x, e.at.y, 1);
  ASSERT_TRUE(s.settle());
  s.screenshot(w, shot + "_then_" + e.name);
  EXPECT_EQ(s.pixel(w, face.x, face.y), normal) << "the button stayed lit";
}

void PrintTo(const MenuButton& b, std::ostream* os) { *os << b.name; }

class LitMenuButton : public ::testing::TestWithParam<MenuButton> {};

TEST_P(LitMenuButton, GoesBackToNormalWhereverElseThePointerComes) {
  constexpr Point kHome{15, 300};
  const MenuButton& b = GetParam();
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("F1tipRun.qzv", "0000000000");
  const auto view1 = StartView1(s, b.size);
  ASSERT_TRUE(view1);
  s.moveTo(*view1, kHome.x, kHome.y, 1);
  ASSERT_TRUE(s.settle());
  const Rgb normal = s.pixel(*view1, b.face.x, b.face.y);
  for (const Elsewhere& e : b.size == 2 ? kFullElsewhere : kEnhancedElsewhere) {
    if (b.covered && e.covers) continue;
    ASSERT_NO_FATAL_FAILURE(
        LitThenElsewhere(s, *view1, b.at, b.face, kLit, normal, e, std::string("view1_menu_rows_") + b.name));
  }
}

INSTANTIATE_TEST_SUITE_P(View1HoverResetsOnScreen, LitMenuButton, ::testing::ValuesIn(kMenuButtons),
                         [](const ::testing::TestParamInfo<MenuButton>& i) { return std::string(i.param.name); });

// The date bar's buttons, and the month strip's with the strip open, go
// back to normal wherever else in the window the pointer comes, another
// button of the date bar among the places: each button lit by the
// pointer, then the pointer jumped in one motion onto each other kind of
// control, and a pixel of the button's face (its top right corner, off its
// icon, caption and arrow) reads normal, as the menu base's hover (which
// puts the whole date bar back to normal) paints it. Full size, the F1 box
// off; the places whose hover lays the cover or the legend over the menu
// area are left out (the date bar goes under it). The pointer goes back to
// the window's background between the places.
struct DateBarButton {
  const char* name;
  const char* button;  // the place below that is this button (its face or its icon)
  Point at, face;
  bool strip = false;  // a button of the month strip, opened over the date bar by a click on the month
  bool click = false;  // lit by a click on it (its release paints it lit), not by the pointer alone
};

constexpr int kDateBarY = 470;
const std::vector<DateBarButton> kDateBarButtons = {
    {"PicYearBack", "", {92, kDateBarY}, {100, 461}},
    {"PicYearNext", "PicYearNext", {113, kDateBarY}, {121, 461}},
    {"lblMonthSel", "lblMonthSel", {143, kDateBarY}, {159, 461}},
    {"PicMonthSel", "lblMonthSel", {127, 478}, {159, 461}},
    {"PicMonthBack", "PicMonthBack", {172, kDateBarY}, {180, 461}},
    {"PicMonthNext", "", {193, kDateBarY}, {201, 461}},
    {"PicCurrent", "PicCurrent", {208, 478}, {243, 461}},
    {"PicCalendar", "PicCurrent", {225, kDateBarY}, {243, 461}},
    {"PicCalendar_clicked", "PicCurrent", {225, kDateBarY}, {243, 461}, false, true},
    {"PicButCalVert", "PicButCalVert", {250, 478}, {285, 461}},
    {"PicAgendaBut", "PicAgendaBut", {292, 478}, {327, 461}},
    {"PicAgendaIcon", "PicAgendaBut", {309, kDateBarY}, {327, 461}},
    {"PicM2", "PicM2", {347, kDateBarY}, {362, 461}},
    {"PicDateExit", "PicDateExit", {370, kDateBarY}, {388, 461}},
    {"PicMonthRange_3", "PicMonthRange_3", {166, 478}, {181, 461}, true},
    {"lblMonthRange_3", "PicMonthRange_3", {174, 466}, {181, 461}, true},
    {"PicRangeExit", "PicRangeExit", {378, kDateBarY}, {388, 461}, true},
};
const std::vector<Elsewhere> kDateBarElsewhere = {
    kBackground, kYearSelect, {"PicYearNext", {113, kDateBarY}}, {"lblMonthSel", {143, kDateBarY}},
    {"PicMonthBack", {172, kDateBarY}}, kToday, {"PicButCalVert", {250, 478}}, {"PicAgendaBut", {292, 478}},
    {"PicM2", {347, kDateBarY}}, {"PicDateExit", {370, kDateBarY}}, {"lblCmdName", {72, kFullPanel2Y}},
    {"lblCmdQuad", kQuad}, kMenuBase, {"PicMenu5", kModePanel}, {"lblCalMonth", {221, 116}}, kLTBak, kLTYear,
    {"ListItems", {585, 270}}, {"PicItemHead", {585, 60}}, {"lblName", {120, 70}}, kItemLabel,
    {"lblCatSel_1", {470, 487}}, {"PicCatSelBase", {407, 555}},
};

// With the month strip open over the date bar from the month on.
const std::vector<Elsewhere> kMonthStripElsewhere = {
    kBackground, kYearSelect, {"PicYearNext", {113, kDateBarY}}, {"PicMonthRange_3", {174, kDateBarY}},
    {"PicMonthRange_9", {294, kDateBarY}}, {"PicRangeExit", {378, kDateBarY}}, {"lblCmdName", {72, kFullPanel2Y}},
    {"lblCmdQuad", kQuad}, {"lblCalMonth", {221, 116}}, kLTBak, {"ListItems", {585, 270}}, kItemLabel,
    {"lblCatSel_1", {470, 487}},
};

void PrintTo(const DateBarButton& b, std::ostream* os) { *os << b.name; }

class LitDateBarButton : public ::testing::TestWithParam<DateBarButton> {};

TEST_P(LitDateBarButton, GoesBackToNormalWhereverElseThePointerComes) {
  constexpr Point kHome{15, 300};
  const DateBarButton& b = GetParam();
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("F1tipRun.qzv", "0000000000");
  const auto view1 = StartView1(s, 2);
  ASSERT_TRUE(view1);
  if (b.strip) {
    s.click(*view1, 143, kDateBarY);
    ASSERT_TRUE(s.settle());
  }
  // Its normal face as the menu base's hover, which puts the whole date bar
  // back to normal, paints it (the today button starts in a face of its
  // own).
  for (const Point p : {kHome, b.at, kMenuBase.at}) {
    s.moveTo(*view1, p.x, p.y, 1);
    ASSERT_TRUE(s.settle());
  }
  const Rgb normal = s.pixel(*view1, b.face.x, b.face.y);
  for (const Elsewhere& e : b.strip ? kMonthStripElsewhere : kDateBarElsewhere) {
    if (std::string(e.name) == b.button) continue;
    ASSERT_NO_FATAL_FAILURE(LitThenElsewhere(s, *view1, b.at, b.face, std::nullopt, normal, e,
                                             std::string("view1_date_bar_") + b.name, b.click));
  }
}

INSTANTIATE_TEST_SUITE_P(View1HoverResetsOnScreen, LitDateBarButton, ::testing::ValuesIn(kDateBarButtons),
                         [](const ::testing::TestParamInfo<DateBarButton>& i) { return std::string(i.param.name); });

}  // namespace
