// The tip balloons of both calendar windows stand at their own places and
// take no click meant for a control.
//
// One table a window (view 1's Main, Enhanced and Full sizes, view 2's
// Basic Items View and its Astro View; tips on, no F1 box), one program run
// each: for every control with a balloon {the control (window pixels, the
// rows that are its own), its balloon (its place, size and check box), the
// points of its neighbours, and where a click shows that it acted}:
// - from the window's background onto the control's centre in one motion,
//   a rest: its balloon stands at its place (read from its check box), and
//   stays there while the pointer goes in small steps to the control's top
//   row and to its bottom row;
// - from each neighbour in small steps onto the centre: the balloon shown
//   is the control's or the neighbour's (view 1's background's too: the
//   pointer over a balloon keeps it), at its place;
// - its balloon shown, a click and then a tap at the control's top row,
//   centre and bottom row (reached in small steps): each acts on the
//   control, whatever balloon stands there (the heading or the grid it
//   steps or toggles shows it). The controls whose click opens another
//   panel or size have no click rows here.
// The balloons' places are their own whatever lies beneath; no other.
//
// Then the paths a user takes that a balloon moved elsewhere broke: a
// balloon's check box reached from its control (a rest at the centre, then
// twelve straight steps, or up to the top row and along it) ticks it,
// wherever the way stays on the control and its balloon; a click, a tap
// and a wheel on a balloon over another control act on that control, its
// pressed face showing while the button is held; a left drag that starts
// on a balloon over the background moves the balloon; the note a tick
// brings, where the ticked balloon's place would take it past the window's
// right edge, stands whole inside the window and ticks.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// View 1's Main size with its menu panels (the date bar) or with the
// compact bar it shows first, its Enhanced and Full sizes, view 2's two
// views.
enum class Start { View1Main, View1MainCompact, View1Enhanced, View1Full, View2Basic, View2Astro };

// A balloon at its own place: window pixels (the windows' background panel
// starts at the window's corner), its size and its check box's corner
// inside it.
struct Tip {
  const char* name;
  QPoint place;
  QSize size;
  QPoint check;
  int number;  // its flag's line in TipCheckCalSmall.qzv is number + 1
  // Where the check box's outline shows on the screen.
  QPoint checkOnScreen() const { return place + check + QPoint(0, 1); }
};

// The window brought up as `start` says, tips on and none ticked (but the
// note, where asked), the F1 box off, settled; nothing when it never came.
std::optional<Window> StartWindow(Session& s, Start start, bool noNote = false) {
  WriteRestoredFolderWithTipsOn(s);
  // The note ticked away (flag 40): a tick then brings no note over the
  // controls after it.
  if (noNote) {
    std::string tips = " 1 \r\n";
    for (int n = 1; n <= 50; ++n) tips += n == 40 ? " 1 \r\n" : " 0 \r\n";
    s.writeFile("TipCheckCalSmall.qzv", tips);
  }
  s.writeFile("F1tipRun.qzv", "0000000000");
  const bool view2 = start == Start::View2Basic || start == Start::View2Astro;
  if (start == Start::View1Enhanced) s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 1}}));
  if (start == Start::View1Full) s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  if (view2) s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  s.writeFile("ChartWheel.qzv", start == Start::View2Astro ? " 1 \r\n" : " 0 \r\n");
  if (!s.start()) return std::nullopt;
  std::optional<Window> w;
  if (view2)
    w = WaitForSize(s, 800, 539, kView2Unrolled);
  else if (start == Start::View1Full)
    w = WaitForSize(s, 800, 599);
  else
    w = start == Start::View1Enhanced ? WaitForSize(s, 433, 593) : WaitForSize(s, 433, 460);
  if (!w || !s.settle(400ms)) return std::nullopt;
  if (start == Start::View1Main) BringMenus(s, *w);
  return s.refresh(*w);
}

// View 1's balloon that explains the background: it stands above the
// pointer (by its own height, or at top 25 near the window's top) at left
// 5, 48 or 90 by the pointer's side, its check box at 39, 310.
const Tip kBackground{"Background", {}, {340, 74}, {310, 39}, 2};
bool IsBackgroundCheck(QPoint check) {
  for (const int left : {5, 48, 90})
    if (check.x() == left + kBackground.check.x()) return true;
  return false;
}

// The tip whose check box shows in the grab, nullptr where none shows or
// it stands at no tip's place of `tips` (kBackground: at any of its).
const Tip* ShownTip(const QImage& shot, const std::vector<const Tip*>& tips, std::optional<QPoint>* seen = nullptr) {
  const auto check = FindCheckBox(shot);
  if (seen) *seen = check;
  if (!check) return nullptr;
  for (const Tip* t : tips)
    if (t == &kBackground ? IsBackgroundCheck(*check) : t->checkOnScreen() == *check) return t;
  return nullptr;
}

std::string Where(const std::optional<QPoint>& p) {
  return p ? std::to_string(p->x()) + "," + std::to_string(p->y()) : std::string("nowhere");
}

// Steps of at most `step` pixels from where the pointer is to (x, y), the
// screen settled after each: the program sees every one.
void StepsTo(Session& s, const Window& w, QPoint from, QPoint to, int step = 3) {
  const QPoint d = to - from;
  const int n = std::max(1, std::max(std::abs(d.x()), std::abs(d.y())) / step);
  for (int i = 1; i <= n; ++i) {
    s.moveTo(w, from.x() + d.x() * i / n, from.y() + d.y() * i / n, 1);
    s.settle(20ms);
  }
  s.settle();
}

// The ways from a control to its balloon's check box (TickEach).
constexpr unsigned kStraight = 1, kAlong = 2;

// A control of a table.
struct Row {
  const char* name;
  QRect control;  // the rows that are its own
  const Tip* tip;
  std::vector<QPoint> neighbours;
  // Where a click shows that it acted (it changes there); empty: the click
  // rows are left out (a click opens another panel or size).
  QRect shows;
  int tapX = -1;  // the taps' column where a tap at the clicks' would change nothing (a month picked again)
  // Come in small steps, no balloon may show: its frame's hover hides the
  // balloon at every move and asks for it once an arrival (the today's
  // button), or it asks again only when another of its boxes is entered
  // (the long-term months; the rest was on this one).
  bool mayShowNone = false;
  // A point on the way from the background, the screen settled there (the
  // compact bar's margin: its balloons show once an arrival from it).
  std::optional<QPoint> via;
  // The ways from the control to its check box that stay on the balloon or
  // the control (kStraight, kAlong; see TickEach).
  unsigned ticks = kStraight | kAlong;
};

struct Table {
  const char* name;
  Start start;
  QPoint home;  // the window's background
  std::vector<Row> rows;
  bool backgroundTip = false;  // the background shows its balloon (view 1)
};

// The pointer on the background (and the row's way point), then onto `at`
// in one motion, the screen settled: the control's hover has run.
void FromHome(Session& s, const Window& w, const Table& t, const Row& r, QPoint at) {
  s.moveTo(w, t.home.x(), t.home.y(), 1);
  s.settle();
  if (r.via) {
    s.moveTo(w, r.via->x(), r.via->y(), 1);
    s.settle();
  }
  s.moveTo(w, at.x(), at.y(), 1);
  s.settle();
}

// The row that holds `p`, nullptr for none.
const Row* RowAt(const Table& t, QPoint p) {
  for (const Row& r : t.rows)
    if (r.control.contains(p)) return &r;
  return nullptr;
}

void RunTable(const Table& t) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto started = StartWindow(s, t.start);
  ASSERT_TRUE(started) << t.name << ": the window never came";
  const Window w = *started;
  for (const Row& r : t.rows) {
    SCOPED_TRACE(std::string(t.name) + ", " + r.name);
    const QPoint centre = r.control.center();
    // One motion and a rest: its own balloon at its place.
    FromHome(s, w, t, r, centre);
    std::optional<QPoint> seen;
    const QImage rest = s.screenshot(w, std::string("balloons_") + t.name + "_" + r.name);
    EXPECT_EQ(ShownTip(rest, {r.tip}, &seen), r.tip) << "the balloon stands at " << Where(seen);
    for (const int row : {r.control.top(), r.control.bottom()}) {
      StepsTo(s, w, centre, {centre.x(), row});
      const Tip* shown = ShownTip(s.grab(w), {r.tip}, &seen);
      EXPECT_TRUE(!seen || shown) << "at row " << row << " a balloon stands at " << Where(seen);
      StepsTo(s, w, {centre.x(), row}, centre);
    }
    // From each neighbour in small steps.
    for (const QPoint& n : r.neighbours) {
      FromHome(s, w, t, r, n);
      std::vector<const Tip*> allowed{r.tip};
      if (const Row* other = RowAt(t, n)) allowed.push_back(other->tip);
      if (t.backgroundTip) allowed.push_back(&kBackground);
      StepsTo(s, w, n, centre);
      const QImage shot = s.grab(w);
      const Tip* shown = ShownTip(shot, allowed, &seen);
      const bool ok = seen ? shown != nullptr : r.mayShowNone;
      EXPECT_TRUE(ok) << "from " << n.x() << "," << n.y() << " the balloon stands at " << Where(seen);
      if (!ok)
        s.screenshot(w, std::string("balloons_") + t.name + "_" + r.name + "_from_" + std::to_string(n.x()) + "_" +
                            std::to_string(n.y()));
    }
    if (r.shows.isEmpty()) continue;
    // A click and a tap at each of its rows, its balloon shown first.
    for (const bool tap : {false, true})
      for (const int row : {r.control.top(), centre.y(), r.control.bottom()}) {
        const QPoint at(tap && r.tapX >= 0 ? r.tapX : centre.x(), row);
        FromHome(s, w, t, r, centre);
        StepsTo(s, w, centre, at);
        const QImage before = s.grab(w).copy(r.shows);
        s.screenshot(w, std::string("balloons_") + t.name + "_" + r.name + (tap ? "_tap_" : "_click_") +
                            std::to_string(row));
        if (tap) {
          s.tap();
        } else {
          s.press();
          s.release();
        }
        // The step or toggle it makes, however late a loaded machine shows it.
        EXPECT_TRUE(s.waitUntil([&] { return s.grab(w).copy(r.shows) != before; }, 20s))
            << (tap ? "a tap" : "a click") << " at " << at.x() << "," << at.y() << " did not act";
        ASSERT_TRUE(s.settle(300ms));
      }
  }
}

// --- Check boxes reached from the control -------------------------------------

// The way from a control's centre to its balloon's check box: twelve
// straight steps, the screen settled 30 ms after each, or up to the
// control's top row, along it and on to the check box in small steps.
enum class Way { Straight, AlongTheTopRow };

// Each control of the table whose balloon the way reaches (Row::ticks):
// its balloon shown by a rest at its centre, the way to its check box, a
// press and a release there tick it: its flag's line of
// TipCheckCalSmall.qzv reads " 1 " at once. The note is ticked away before
// (a tick brings no note over the controls after it).

// The way from the row's control's centre to a point inside its balloon's
// check box.
void ToCheckBox(Session& s, const Window& w, const Row& r, Way way) {
  const QPoint centre = r.control.center();
  const QPoint check = r.tip->checkOnScreen() + QPoint(6, 6);
  if (way == Way::Straight) {
    for (int i = 1; i <= 12; ++i) {
      const QPoint p = centre + (check - centre) * i / 12;
      s.moveTo(w, p.x(), p.y(), 1);
      s.settle(30ms);
    }
  } else {
    const QPoint top(centre.x(), r.control.top());
    StepsTo(s, w, centre, top);
    StepsTo(s, w, top, {check.x(), top.y()});
    StepsTo(s, w, {check.x(), top.y()}, check);
  }
}

void TickEach(const Table& t, Way way) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto started = StartWindow(s, t.start, /*noNote=*/true);
  ASSERT_TRUE(started) << t.name << ": the window never came";
  const Window w = *started;
  std::vector<int> ticked;  // a tip ticked stays away (the long-term months, the days share theirs)
  for (const Row& r : t.rows) {
    if (!(r.ticks & (way == Way::Straight ? kStraight : kAlong))) continue;
    if (std::find(ticked.begin(), ticked.end(), r.tip->number) != ticked.end()) continue;
    ticked.push_back(r.tip->number);
    SCOPED_TRACE(std::string(t.name) + ", " + r.name);
    const QPoint centre = r.control.center();
    FromHome(s, w, t, r, centre);
    if (ShownTip(s.grab(w), {r.tip}) != r.tip) {
      s.screenshot(w, std::string("balloons_tick_") + t.name + "_" + r.name + "_none");
      ADD_FAILURE() << r.name << ": its balloon did not show";
      continue;
    }
    ToCheckBox(s, w, r, way);
    ASSERT_TRUE(s.settle());
    const std::string shot = std::string("balloons_tick_") + t.name + "_" + r.name + (way == Way::Straight ? "" : "_along");
    SCOPED_TRACE(shot);
    std::optional<QPoint> seen;
    // Another balloon in its place (a hover on the way) would take the
    // click to whatever lies beneath: not clicked, the rows after stay sound.
    if (ShownTip(s.screenshot(w, shot), {r.tip}, &seen) != r.tip) {
      ADD_FAILURE() << r.name << ": at the check box a balloon stands at " << Where(seen);
      continue;
    }
    s.press();
    s.release();
    const bool ticked = s.waitUntil([&] { return LineOf(s.readFile("TipCheckCalSmall.qzv"), r.tip->number + 1) == " 1 "; }, 5s);
    const QPoint check = r.tip->checkOnScreen() + QPoint(6, 6);
    EXPECT_TRUE(ticked) << "the click at " << check.x() << "," << check.y() << " did not tick " << r.tip->name;
    ASSERT_TRUE(s.settle(600ms));
  }
}

// --- View 1 ------------------------------------------------------------------

// The date bar's balloons; the Main size's tops first, then the Enhanced
// and Full sizes' (the month selector's stays at 334 in the Full size).
constexpr QSize kArrowTip{305, 74};
const Tip kYearBack[2] = {{"PicYearBack", {20, 302}, kArrowTip, {270, 39}, 18},
                          {"PicYearBack", {20, 390}, kArrowTip, {270, 39}, 18}};
const Tip kYearNext[2] = {{"PicYearNext", {30, 302}, kArrowTip, {270, 39}, 17},
                          {"PicYearNext", {30, 390}, kArrowTip, {270, 39}, 17}};
const Tip kMonthBack[2] = {{"PicMonthBack", {40, 302}, kArrowTip, {270, 39}, 14},
                           {"PicMonthBack", {40, 390}, kArrowTip, {270, 39}, 14}};
const Tip kMonthNext[2] = {{"PicMonthNext", {50, 302}, kArrowTip, {270, 39}, 13},
                           {"PicMonthNext", {50, 390}, kArrowTip, {270, 39}, 13}};
const Tip kMonthSel[3] = {{"MonthSel", {40, 334}, {275, 40}, {240, 13}, 15},
                          {"MonthSel", {40, 422}, {275, 40}, {240, 13}, 15},
                          {"MonthSel", {40, 334}, {275, 40}, {240, 13}, 15}};
const Tip kCalendar[2] = {{"PicCalendar", {70, 334}, {320, 40}, {285, 13}, 12},
                          {"PicCalendar", {70, 422}, {320, 40}, {285, 13}, 12}};
const Tip kCalVert[2] = {{"PicCalVert", {90, 334}, {340, 40}, {305, 13}, 11},
                         {"PicCalVert", {90, 422}, {340, 40}, {305, 13}, 11}};
const Tip kAgenda[2] = {{"PicAgenda", {165, 334}, {260, 40}, {220, 13}, 19},
                        {"PicAgenda", {165, 422}, {260, 40}, {220, 13}, 19}};
const Tip kM2[2] = {{"PicM2", {175, 334}, {250, 40}, {210, 13}, 32}, {"PicM2", {175, 422}, {250, 40}, {210, 13}, 32}};
const Tip kDateExit[2] = {{"PicDateExit", {120, 334}, {310, 40}, {280, 13}, 10},
                          {"PicDateExit", {120, 422}, {310, 40}, {280, 13}, 10}};
const Tip kRecentName{"PicRecentName", {5, 84}, {372, 74}, {325, 37}, 6};
const Tip kRecentItem{"PicRecentItem", {90, 84}, {342, 74}, {310, 39}, 5};
const Tip kLTT{"PicLTTmonth", {73, 320}, {338, 74}, {290, 39}, 33};
const Tip kLTP{"PicLTPmonth", {63, 345}, {353, 74}, {310, 39}, 34};
const Tip kComboItem[2] = {{"PicComboItem", {15, 334}, {290, 40}, {250, 13}, 3},
                           {"PicComboItem", {15, 494}, {290, 40}, {250, 13}, 3}};
const Tip kComboCat[2] = {{"PicComboCat", {5, 334}, {350, 40}, {310, 13}, 4},
                          {"PicComboCat", {5, 494}, {350, 40}, {310, 13}, 4}};

// The heading of view 1's calendar ("AUGUST 2007"): a step of the date
// bar's arrows changes it.
constexpr QRect kView1Heading(60, 104, 310, 20);

// The date bar of a size: its buttons' rows from `top`, their balloons by
// the size (`mode` 0 Main, 1 Enhanced, 2 Full).
std::vector<Row> DateBar(int top, int mode) {
  const int m = mode == 0 ? 0 : 1;
  const int mid = top + 11, below = top + 40, above = top - 12;
  auto bar = [&](int x, int w) { return QRect(x, top, w, 22); };
  // The straight way from most buttons to their check box crosses a
  // neighbour's rows that the balloon leaves free (whose hover shows its
  // own balloon), and in the Full size the month selector's balloon stands
  // above the long-term panel; the agenda's crosses the size button's first
  // column below its balloon in the larger sizes.
  const unsigned agenda = mode == 0 ? kStraight | kAlong : kAlong, monthSel = mode == 2 ? 0u : kAlong;
  return {
      {"PicYearBack", bar(82, 22), &kYearBack[m], {{60, mid}, {114, mid}, {93, below}}, kView1Heading, -1, false, {},
       kAlong},
      {"PicYearNext", bar(103, 22), &kYearNext[m], {{93, mid}, {143, mid}, {114, above}}, kView1Heading},
      {"MonthSel", bar(124, 39), &kMonthSel[mode], {{114, mid}, {173, mid}}, {}, -1, false, {}, monthSel},
      {"PicMonthBack", bar(162, 22), &kMonthBack[m], {{143, mid}, {194, mid}, {173, below}}, kView1Heading, -1, false,
       {}, kAlong},
      {"PicMonthNext", bar(183, 22), &kMonthNext[m], {{173, mid}, {225, mid}, {194, above}}, kView1Heading, -1, false,
       {}, kAlong},
      {"PicCalendar", bar(204, 43), &kCalendar[m], {{194, mid}, {267, mid}}, {}, -1, true, {}, kAlong},
      {"PicCalVert", bar(246, 43), &kCalVert[m], {{225, mid}, {309, mid}}, {}, -1, false, {}, kAlong},
      {"PicAgenda", bar(288, 43), &kAgenda[m], {{267, mid}, {348, mid}}, {}, -1, false, {}, agenda},
      {"PicM2", bar(330, 36), &kM2[m], {{309, mid}, {378, mid}}, {}},
      {"PicDateExit", bar(365, 27), &kDateExit[m], {{348, mid}, {398, mid}, {378, above}}, {}},
  };
}

// A day box's balloon stands 31 pixels below the box's top in the
// calendar's panel (the panel's top 101 in the window), at left 48: over
// the day's top rows and the week above.
const Tip kDay1{"PicDayBox", {48, 74}, {338, 74}, {290, 39}, 1};
const Tip kDay31{"PicDayBox", {48, 210}, {338, 74}, {290, 39}, 1};
std::vector<Row> DayBoxes() {
  return {
      {"PicDayBox(1)", {192, 145, 48, 32}, &kDay1, {{150, 160}, {265, 160}}, {}, -1, false, {}, kStraight},
      {"PicDayBox(31)", {292, 281, 48, 32}, &kDay31, {{265, 297}, {315, 262}}, {}, -1, false, {}, kStraight},
  };
}

std::vector<Row> Labels() {
  return {
      // Their balloons stand below them: the way along the top row leads away.
      {"lblName", {41, 60, 155, 21}, &kRecentName, {{23, 70}, {250, 70}}, {}, -1, false, {}, kStraight},
      {"lblSpecific", {196, 60, 196, 21}, &kRecentItem, {{120, 70}, {398, 70}}, {}, -1, false, {}, kStraight},
  };
}

std::vector<Row> LongTerm() {
  return {
      {"PicLTTmonth(1)", {91, 391, 25, 24}, &kLTT, {{60, 402}, {128, 402}, {103, 427}}, {}, -1, true},
      {"PicLTTmonth(12)", {366, 391, 25, 24}, &kLTT, {{353, 402}, {398, 402}}, {}, -1, true},
      {"PicLTPmonth(1)", {91, 415, 25, 24}, &kLTP, {{60, 427}, {128, 427}, {103, 402}}, {}, -1, true},
      {"PicLTPmonth(12)", {366, 415, 25, 24}, &kLTP, {{353, 427}, {378, 402}}, {}, -1, true},
  };
}

// The compact bar: the item class button and the item combo.
std::vector<Row> CompactBar(int top, int mode) {
  const int m = mode == 0 ? 0 : 1, mid = top + 11;
  const QPoint margin(84, mid);
  return {
      {"lblItemCat", {41, top, 39, 22}, &kComboCat[m], {{20, mid}}, {}, -1, false, margin},
      {"PicCmboItemCat", {88, top, 160, 22}, &kComboItem[m], {margin}, {}, -1, false, margin},
  };
}

template <class... Parts>
std::vector<Row> Joined(Parts... parts) {
  std::vector<Row> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

Table View1Main() {
  return {"view1_main", Start::View1Main, {15, 250}, Joined(DateBar(369, 0), Labels(), DayBoxes()), true};
}
Table View1MainCompact() { return {"view1_main_compact", Start::View1MainCompact, {15, 250}, CompactBar(370, 0), true}; }
Table View1Enhanced() {
  return {"view1_enhanced", Start::View1Enhanced, {15, 300}, Joined(DateBar(459, 1), LongTerm(), CompactBar(530, 1)),
          true};
}
Table View1Full() {
  return {"view1_full", Start::View1Full, {15, 300}, Joined(DateBar(459, 2), LongTerm(), Labels()), true};
}

// --- View 2 ------------------------------------------------------------------

const Tip kAwMonthSelect{"AW-PicMonthSelect", {350, 354}, {260, 40}, {220, 13}, 41};
const Tip kAwYearNext{"AW-PicYearNext", {280, 354}, {270, 40}, {230, 13}, 42};
const Tip kAwYearBack{"AW-PicYearBack", {280, 410}, {270, 40}, {230, 13}, 43};
const Tip kAwMoonAsp{"AW-Pic2MoonAsp", {190, 300}, {352, 94}, {305, 57}, 45};
const Tip kAwPlusAsp{"AW-Pic2PlusAsp", {190, 326}, {390, 94}, {350, 57}, 46};
const Tip kAwMulti2{"AW-PictureMulti2", {335, 40}, {400, 94}, {350, 57}, 47};
const Tip kAwCategory{"AW-lblMultiCategory", {110, 41}, {400, 94}, {350, 57}, 48};
const Tip kAwPlanet{"AW-PlanetBox", {20, 41}, {400, 94}, {350, 57}, 49};

// View 2's heading ("August 2007"): a year or month step changes it; and
// the grid's upper rows, which the two toggles colour anew.
constexpr QRect kView2Heading(130, 70, 170, 20), kView2Grid(305, 135, 435, 160);

// The buttons under the grid, alike in both views.
std::vector<Row> View2Buttons() {
  return {
      // The straight way from an arrow, or from 2+ Aspects, to its check box
      // crosses the month selector's or Moon Asp's free rows.
      {"PicYearNext", {368, 390, 59, 27}, &kAwYearNext, {{397, 430}, {340, 403}, {455, 403}, {397, 370}}, kView2Heading,
       -1, false, {}, kAlong},
      {"PicYearBack", {368, 445, 59, 26}, &kAwYearBack, {{397, 520}, {455, 404}, {397, 430}, {308, 458}},
       kView2Heading, -1, false, {}, kAlong},
      {"PicMonthSelect", {427, 390, 171, 108}, &kAwMonthSelect, {{397, 403}, {640, 430}, {512, 370}}, kView2Heading,
       570},
      {"Pic2MoonAsp", {259, 390, 98, 27}, &kAwMoonAsp, {{308, 430}, {397, 403}, {308, 370}}, kView2Grid},
      {"Pic2PlusAsp", {259, 418, 98, 26}, &kAwPlusAsp, {{308, 403}, {308, 458}, {397, 430}}, kView2Grid, -1, false, {},
       kAlong},
  };
}

Table View2Basic() {
  const std::vector<Row> grid = {
      {"PictureMulti2", {305, 192, 435, 21}, &kAwMulti2, {{200, 202}, {500, 240}}, {}, -1, false, {}, kStraight},
      // Their check boxes stand far right of them, over the grid's heading
      // rows, whose hover hides the balloon: no way from them reaches one.
      {"lblMultiCategory", {124, 192, 182, 21}, &kAwCategory, {{80, 202}, {200, 240}}, {}, -1, false, {}, 0},
      {"PlanetBox", {40, 192, 85, 21}, &kAwPlanet, {{30, 202}, {200, 202}}, {}, -1, false, {}, 0},
  };
  return {"view2_basic", Start::View2Basic, {10, 300}, Joined(View2Buttons(), grid)};
}

Table View2Astro() {
  const std::vector<Row> grid = {
      {"PictureMulti2", {305, 192, 435, 21}, &kAwMulti2, {{500, 240}}, {}, -1, false, {}, kStraight},
  };
  return {"view2_astro", Start::View2Astro, {10, 300}, Joined(View2Buttons(), grid)};
}

TEST(BalloonPlacesOnScreen, View1Main) { RunTable(View1Main()); }
TEST(BalloonPlacesOnScreen, View1MainCompactBar) { RunTable(View1MainCompact()); }
TEST(BalloonPlacesOnScreen, View1Enhanced) { RunTable(View1Enhanced()); }
TEST(BalloonPlacesOnScreen, View1Full) { RunTable(View1Full()); }
TEST(BalloonPlacesOnScreen, View2Basic) { RunTable(View2Basic()); }
TEST(BalloonPlacesOnScreen, View2Astro) { RunTable(View2Astro()); }


TEST(BalloonTicksOnScreen, View1Main) {
  for (const Way way : {Way::Straight, Way::AlongTheTopRow}) TickEach(View1Main(), way);
}
TEST(BalloonTicksOnScreen, View1Full) {
  for (const Way way : {Way::Straight, Way::AlongTheTopRow}) TickEach(View1Full(), way);
}
// The note a tick brings stands at the ticked balloon's place, but where
// that would take it past the window's right edge: the agenda's and the
// size button's balloons of the Main and Enhanced sizes (433 pixels wide),
// whose note (338 wide) then stands at left 95, the window's edge its own.
// Each balloon shown by a rest on its button and ticked by the way along the
// button's top row; its note then stands whole inside the window, and a
// click on its check box ticks the note (flag 40).
TEST(BalloonTicksOnScreen, TheNoteOfATickStandsWholeInsideTheWindow) {
  const Tip kNote{"TipNote", {}, {338, 74}, {290, 39}, 40};
  for (const Table& t : {View1Main(), View1Enhanced()})
    for (const char* control : {"PicAgenda", "PicM2"}) {
      const auto r = std::find_if(t.rows.begin(), t.rows.end(), [&](const Row& x) { return x.name == std::string(control); });
      ASSERT_NE(r, t.rows.end());
      SCOPED_TRACE(std::string(t.name) + ", " + control);
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      const auto started = StartWindow(s, t.start);
      ASSERT_TRUE(started) << "the window never came";
      const Window w = *started;
      FromHome(s, w, t, *r, r->control.center());
      ASSERT_EQ(ShownTip(s.grab(w), {r->tip}), r->tip) << "its balloon did not show";
      ToCheckBox(s, w, *r, Way::AlongTheTopRow);
      ASSERT_TRUE(s.settle());
      ASSERT_EQ(ShownTip(s.grab(w), {r->tip}), r->tip) << "its balloon went on the way to its check box";
      s.press();
      s.release();
      ASSERT_TRUE(s.waitUntil(
          [&] { return LineOf(s.readFile("TipCheckCalSmall.qzv"), r->tip->number + 1) == " 1 "; }, 5s))
          << "the balloon was not ticked";
      // The note, in the ticked balloon's box, at its top and moved left.
      const Tip note{"TipNote", {w.width - kNote.size.width(), r->tip->place.y()}, kNote.size, kNote.check, 40};
      std::optional<QPoint> seen;
      const bool shown = s.waitUntil([&] { return ShownTip(s.grab(w), {&note}, &seen) == &note; }, 10s);
      s.screenshot(w, std::string("balloons_note_") + t.name + "_" + control);
      ASSERT_TRUE(shown) << "the note's check box stands at " << Where(seen);
      StepsTo(s, w, r->tip->checkOnScreen() + QPoint(6, 6), note.checkOnScreen() + QPoint(6, 6));
      s.press();
      s.release();
      EXPECT_TRUE(s.waitUntil([&] { return LineOf(s.readFile("TipCheckCalSmall.qzv"), 41) == " 1 "; }, 5s))
          << "the note's check box did not tick it";
    }
}

TEST(BalloonTicksOnScreen, View2Basic) {
  for (const Way way : {Way::Straight, Way::AlongTheTopRow}) TickEach(View2Basic(), way);
}
TEST(BalloonTicksOnScreen, View2Astro) {
  for (const Way way : {Way::Straight, Way::AlongTheTopRow}) TickEach(View2Astro(), way);
}

// --- A double click on a check box --------------------------------------------

// A double click on a balloon's check box: its first release ticks the tip
// and brings the note in the balloon's place, its check box further right;
// the second press and release, made while the note is on its way, are the
// check box's as the user made them: they tick the note (flag 40), which
// hides the balloon, and nothing beneath it acts; the long-term box the
// balloon's going leaves under the resting pointer shows its own balloon,
// as the pointer's coming onto it does. One row a size: {the size, the
// control whose balloon is ticked, its balloon, the panel beneath the
// note's body where the second click would land}. The way to the check
// box stays on the control and its balloon in 1-pixel steps: up to the
// balloon's bottom row, up inside it and along to the check box's middle.
struct DoubleTick {
  const char* name;
  Start start;
  QPoint control;
  const Tip* tip;
  QRect beneath;  // what the control beneath would change (the centre panel's text)
};

TEST(BalloonTicksOnScreen, ADoubleClickOnACheckBoxTicksTheTipAndTheNote) {
  const DoubleTick rows[] = {
      {"enhanced_next_year", Start::View1Enhanced, {114, 470}, &kYearNext[1], QRect(41, 101, 351, 240)},
      {"full_past_year", Start::View1Full, {93, 470}, &kYearBack[1], QRect(41, 101, 351, 240)},
  };
  for (const DoubleTick& r : rows) {
    SCOPED_TRACE(r.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto started = StartWindow(s, r.start);
    ASSERT_TRUE(started) << "the window never came";
    const Window w = *started;
    s.moveTo(w, 15, 300, 1);
    ASSERT_TRUE(s.settle());
    s.moveTo(w, r.control.x(), r.control.y(), 1);
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(ShownTip(s.grab(w), {r.tip}), r.tip) << "its balloon did not show";
    const QPoint check = r.tip->checkOnScreen() + QPoint(6, 6);
    const QPoint bottom(r.control.x(), r.tip->place.y() + r.tip->size.height() - 4);
    StepsTo(s, w, r.control, bottom, 1);
    StepsTo(s, w, bottom, {r.control.x(), check.y()}, 1);
    StepsTo(s, w, {r.control.x(), check.y()}, check, 1);
    const QImage before = s.screenshot(w, std::string("balloons_double_tick_") + r.name).copy(r.beneath);
    ASSERT_EQ(ShownTip(s.grab(w), {r.tip}), r.tip) << "at the check box another balloon stands";
    s.press();
    s.release();
    s.press();
    s.release();
    const auto flag = [&](int number) { return LineOf(s.readFile("TipCheckCalSmall.qzv"), number + 1); };
    EXPECT_TRUE(s.waitUntil([&] { return flag(40) == " 1 "; }, 20s)) << "the note was not ticked";
    EXPECT_EQ(flag(r.tip->number), " 1 ") << "the tip was not ticked";
    ASSERT_TRUE(s.settle(600ms));
    const QImage after = s.screenshot(w, std::string("balloons_double_tick_") + r.name + "_after");
    const auto left = FindCheckBox(after);
    EXPECT_TRUE(!left || ShownTip(after, {&kLTP}) == &kLTP) << "a balloon stayed at " << Where(left);
    EXPECT_TRUE(after.copy(r.beneath) == before) << "the control beneath the note acted";
  }
}

// --- The keys after a tick ---------------------------------------------------

// The note box of the agenda (Main size, the menu panels up, tips on) has
// the keys and its balloon is ticked: the agenda of the current day opened
// by the date bar's agenda button, a click into the note, a rest over the
// box until its balloon shows below it, the pointer straight down onto the
// balloon and along it to the check box, a press and a release there; then
// the ticked balloon gives way to the note.
void TickNoteBoxBalloon(Session& s, const Window& w) {
  constexpr int kAgendaButX = 309, kAgendaButY = 380, kNoteX = 216, kNoteY = 227;
  BringMenus(s, w);
  s.moveTo(w, kAgendaButX, kAgendaButY);
  ASSERT_TRUE(s.settle());
  s.click(w, kAgendaButX, kAgendaButY);
  ASSERT_TRUE(s.settle());
  s.click(w, kNoteX, kNoteY);
  s.moveTo(w, kNoteX, kNoteY + 3, 1);
  ASSERT_TRUE(s.settle());
  const auto shown = FindCheckBox(s.grab(w));
  ASSERT_TRUE(shown) << "the note box's balloon not shown";
  s.moveTo(w, kNoteX, shown->y() + 6, 20);
  s.moveTo(w, shown->x() + 6, shown->y() + 6, 20);
  ASSERT_TRUE(s.settle());
  s.press();
  s.release();
  ASSERT_TRUE(s.waitUntil([&] { return FindCheckBox(s.grab(w)) != *shown; }, 30s)) << "the ticked balloon stays";
  ASSERT_TRUE(s.settle());
}

// A tick of a balloon's check box leaves the keyboard where it was, with
// the F1 help on: {the balloon ticked, the keys typed next, how the user
// keeps what they did, the file that holds it then}. F1 after a tick of the
// date bar's previous-year balloon reaches view 1's background, where a key
// switches the F1 help off while the tips are on (the exit saves the
// switch, as it does without the tick); letters after a tick of the note
// box's balloon land in the note (the agenda's exit saves it).
TEST(BalloonTicksOnScreen, TheKeysAfterATickGoWhereTheyWentBefore) {
  const struct {
    const char* name;
    std::function<void(Session&, const Window&)> tick;
    std::vector<const char*> keys;
    std::function<void(Session&, const Window&)> keep;
    const char* file;
    const char* holds;
  } rows[] = {
      {"F1 after the previous-year balloon's tick", TickYearBackBalloon, {"F1"},
       [](Session& s, const Window& w) {
         s.closeFromOutside(w);
         ASSERT_TRUE(s.waitForExit(60s)) << "JYX did not end";
       },
       "F1tipRun.qzv", "0000000000\r\n"},
      {"letters after the note box balloon's tick", TickNoteBoxBalloon, {"Y", "2"},
       [](Session& s, const Window& w) {
         s.click(w, 382, 339);  // the agenda's exit
         ASSERT_TRUE(s.settle());
       },
       "Agenda-2007-08-01.qzv", "Y2\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolderWithTipsOn(s);
    s.writeFile("F1tipRun.qzv", "1000000000\r\n");
    const auto view1 = StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    row.tick(s, *view1);
    if (HasFatalFailure()) return;
    for (const char* key : row.keys) s.key(key);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, std::string("balloons_keys_after_tick_") + row.keys.front());
    row.keep(s, *view1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(s.readFile(row.file), row.holds) << "the keys went elsewhere";
  }
}

// --- A balloon over another control ------------------------------------------

// A balloon shown by a way a user takes, then a click, a tap or a wheel on
// another control where the balloon may stand over it: {the window, the
// way to the balloon (each point in one motion, or in small steps), the
// balloon and where it stands, the point acted on (reached in small steps),
// what it does, and where that shows}.
enum class Gesture { Click, Tap, Wheel };
struct Over {
  const char* name;
  Start start;
  std::vector<QPoint> way;
  int wayStep;  // pixels a step along the way; 0: each point in one motion
  const Tip* tip;
  QPoint at;
  bool jump;  // onto `at` in one motion, else in small steps
  Gesture gesture;
  QRect shows;
  // A face pixel of the control pressed that no balloon covers, read while
  // a click's button is held: its pressed face.
  std::optional<QPoint> pressedFace = {};
  // A face pixel of the control acted on, read with the pointer back on the
  // window's background after the gesture: its normal face again, as before
  // the gesture (a control reached through a balloon goes back to normal as
  // any other).
  std::optional<QPoint> faceAfter = {};
  // The gesture that undoes one action of the control, made where no
  // balloon stands (the way to it from the background): `shows` then reads
  // as before the gesture, so the control acted once.
  std::vector<QPoint> undoWay = {};
  Gesture undo = Gesture::Click;
  int undoButton = 1;
};

// The gesture that undoes a row's action.
void Undo(Session& s, const Window& w, const Over& o) {
  for (const QPoint& p : o.undoWay) {
    s.moveTo(w, p.x(), p.y(), 1);
    ASSERT_TRUE(s.settle());
  }
  if (o.undo == Gesture::Wheel) {
    for (int n = 0; n < 3; ++n) s.tap(4);
    return;
  }
  s.press(o.undoButton);
  s.release(o.undoButton);
}

void RunOver(const Over& o) {
  SCOPED_TRACE(o.name);
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto started = StartWindow(s, o.start);
  ASSERT_TRUE(started) << "the window never came";
  const Window w = *started;
  QPoint last = o.way.front();
  s.moveTo(w, last.x(), last.y(), 1);
  ASSERT_TRUE(s.settle());
  const std::optional<Rgb> normalFace =
      o.faceAfter ? std::optional<Rgb>(s.pixel(w, o.faceAfter->x(), o.faceAfter->y())) : std::nullopt;
  for (const QPoint& p : o.way) {
    if (o.wayStep > 0) {
      StepsTo(s, w, last, p, o.wayStep);
    } else {
      s.moveTo(w, p.x(), p.y(), 1);
      ASSERT_TRUE(s.settle());
    }
    last = p;
  }
  std::optional<QPoint> seen;
  EXPECT_EQ(ShownTip(s.screenshot(w, std::string("balloons_over_") + o.name), {o.tip}, &seen), o.tip)
      << "the balloon stands at " << Where(seen);
  if (o.jump) {
    s.moveTo(w, o.at.x(), o.at.y(), 1);
    ASSERT_TRUE(s.settle());
  } else {
    StepsTo(s, w, last, o.at);
  }
  const QImage before = s.grab(w).copy(o.shows);
  switch (o.gesture) {
    case Gesture::Click: {
      s.press();
      // Held as a user holds a click: the screen settled with the button down.
      ASSERT_TRUE(s.settle(150ms));
      if (o.pressedFace) {
        const Rgb face = s.pixel(w, o.pressedFace->x(), o.pressedFace->y());
        EXPECT_TRUE(face == Rgb({85, 250, 195}) || face == Rgb({40, 240, 190}))
            << "no pressed face while held: " << face.r << "," << face.g << "," << face.b;
      }
      s.release();
      break;
    }
    case Gesture::Tap:
      s.tap();
      break;
    case Gesture::Wheel:
      for (int n = 0; n < 3; ++n) s.tap(5);
      break;
  }
  EXPECT_TRUE(s.waitUntil([&] { return s.grab(w).copy(o.shows) != before; }, 20s)) << "it did not act";
  ASSERT_TRUE(s.settle(300ms));
  // The window's background.
  const bool view2 = o.start == Start::View2Basic || o.start == Start::View2Astro;
  const QPoint background = view2 ? QPoint(10, 300) : QPoint(15, 300);
  if (o.faceAfter) {
    s.moveTo(w, background.x(), background.y(), 1);
    ASSERT_TRUE(s.settle());
    const Rgb face = s.pixel(w, o.faceAfter->x(), o.faceAfter->y());
    s.screenshot(w, std::string("balloons_over_") + o.name + "_face_after");
    EXPECT_EQ(face, *normalFace) << "the control stays lit: " << face.r << "," << face.g << "," << face.b;
  }
  if (o.undoWay.empty()) return;
  Undo(s, w, o);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(s.settle(300ms));
  s.moveTo(w, background.x(), background.y(), 1);  // the control undone unlit
  EXPECT_TRUE(s.waitUntil([&] { return s.grab(w).copy(o.shows) == before; }, 20s))
      << "one step back does not undo it: it acted more than once";
  s.screenshot(w, std::string("balloons_over_") + o.name + "_undone");
}

// The view-size button's balloon in the Full size over the item list's
// scroll bar; the list's columns.
constexpr QRect kItemList(430, 105, 320, 300);

TEST(BalloonOverAControlOnScreen, TheControlBeneathActs) {
  // The steps back: view 2's previous-year arrow below the past-year
  // balloon; 2+ Aspects left of it; Moon Asp through 2+ Aspects' balloon
  // again (it stands over the whole button); the zodiac style with a right
  // click left of that balloon; the item list scrolled back up where no
  // balloon stands.
  const std::vector<QPoint> yearBack{{397, 520}, {397, 462}}, plusAsp{{10, 300}, {275, 431}};
  const std::vector<QPoint> moonAsp{{308, 404}}, zodiac{{10, 300}, {170, 404}}, list{{600, 300}};
  const Over overs[] = {
      // The Astro View: the past-year balloon at its place however the
      // pointer comes onto the previous-year arrow (up from below, from
      // January onto its top rows, from the year box); the next-year
      // arrow's rows it leaves free take their click.
      {"astro_up_from_below", Start::View2Astro, {{397, 520}, {397, 458}}, 3, &kAwYearBack, {397, 407}, false,
       Gesture::Click, kView2Heading, QPoint(420, 400), {}, yearBack},
      {"astro_from_january", Start::View2Astro, {{455, 404}, {424, 446}}, 6, &kAwYearBack, {397, 405}, false,
       Gesture::Tap, kView2Heading, {}, {}, yearBack},
      {"astro_from_the_year_box", Start::View2Astro, {{397, 430}, {397, 458}}, 3, &kAwYearBack, {397, 409}, false,
       Gesture::Click, kView2Heading, {}, {}, yearBack},
      // The Basic view: after a rest on the previous-year arrow, 2+ Aspects
      // in one motion (left of the past-year balloon, and on it), and 2+
      // Aspects' balloon over Moon Asp's rows: each toggle back to its
      // normal face once the pointer is on the background.
      {"basic_past_year_to_2plus", Start::View2Basic, {{397, 520}, {397, 458}}, 0, &kAwYearBack, {275, 431}, true,
       Gesture::Click, kView2Grid, QPoint(270, 440), QPoint(350, 422), plusAsp},
      {"basic_past_year_over_2plus", Start::View2Basic, {{397, 520}, {397, 458}}, 0, &kAwYearBack, {320, 435}, true,
       Gesture::Click, kView2Grid, {}, QPoint(350, 422), plusAsp},
      {"basic_past_year_over_2plus_tap", Start::View2Basic, {{397, 520}, {397, 458}}, 0, &kAwYearBack, {320, 435},
       true, Gesture::Tap, kView2Grid, {}, QPoint(350, 422), plusAsp},
      {"basic_2plus_over_moon_asp", Start::View2Basic, {{10, 300}, {308, 431}}, 0, &kAwPlusAsp, {308, 404}, false,
       Gesture::Click, kView2Grid, {}, QPoint(350, 394), moonAsp},
      // The Astro View: 2+ Aspects' balloon over Moon Asp, and over the
      // zodiac style button of the wheel's options (the wheel's signs show
      // the style).
      {"astro_2plus_over_moon_asp", Start::View2Astro, {{10, 300}, {308, 431}}, 0, &kAwPlusAsp, {308, 404}, false,
       Gesture::Click, kView2Grid, {}, QPoint(350, 394), moonAsp},
      {"astro_2plus_over_zodiac", Start::View2Astro, {{10, 300}, {308, 431}}, 0, &kAwPlusAsp, {220, 404}, false,
       Gesture::Click, QRect(20, 95, 160, 220), {}, QPoint(245, 394), zodiac, Gesture::Click, 3},
      // The Full size: the view-size button's balloon over the item list's
      // scroll bar takes no wheel.
      {"full_size_button_over_the_list", Start::View1Full, {{15, 300}, {348, 470}}, 0, &kM2[1], {418, 433}, false,
       Gesture::Wheel, kItemList, {}, {}, list, Gesture::Wheel},
  };
  for (const Over& o : overs) RunOver(o);
}

// A left drag that starts on a balloon where only the background lies
// beneath moves the balloon: view 2's month balloon, above the month
// selector, dragged by (24, -12).
TEST(BalloonOverAControlOnScreen, ADragFromOverTheBackgroundMovesTheBalloon) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto started = StartWindow(s, Start::View2Basic);
  ASSERT_TRUE(started) << "view 2 never came";
  const Window w = *started;
  s.moveTo(w, 10, 300, 1);
  ASSERT_TRUE(s.settle());
  s.moveTo(w, 512, 430, 1);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(ShownTip(s.grab(w), {&kAwMonthSelect}), &kAwMonthSelect) << "the month balloon did not show";
  StepsTo(s, w, {512, 430}, {480, 372});
  s.press();
  StepsTo(s, w, {480, 372}, {504, 360});
  s.release();
  ASSERT_TRUE(s.settle());
  const auto check = FindCheckBox(s.screenshot(w, "balloons_dragged"));
  ASSERT_TRUE(check) << "the balloon went";
  EXPECT_EQ(*check, kAwMonthSelect.checkOnScreen() + QPoint(24, -12)) << "the balloon did not move with the drag";
}

}  // namespace
