// Clicks made while a calendar window builds a month, on the real JYX: the
// month held at the ephemeris pack (a script in its place waits for the file
// Go), the clicks made on the window meanwhile, then the pack let go. A click
// made during a build is answered after it, but only while the window it was
// aimed at still stands: the first click that leaves for another window wins,
// and the clicks after it for the window it left are dropped. Each row ends
// with one window of the program, the one that first click brings, and the
// files that click writes, byte for byte as that click alone writes them;
// the way back from that window brings one calendar window again.
//
// A double click on view 2's year arrow whose first press starts the held
// build steps twice, one step a press: its second press, kept through the
// build, is answered once. A drag from that arrow, its moves made while the
// build waits, steps once and leaves the window where it stood.
//
// A window closed from outside during the build is a click of its own in the
// same order: closed first, the program ends (as the close ends it) and the
// clicks after the close are dropped with the window.
//
// A toggle of view 2 clicked during the build lights when its click is
// answered and goes back to normal once the pointer is on the background.
//
// The rows of a view share one run of the program while each ends where it
// began: the way back leads to the calendar window, and a month step not held
// (Go in place) puts it back on the month the rows start from. A row that
// leaves anything else behind ends that run; the next row starts a fresh one.
// The rows that end the program come first, each on a fresh run, so that
// they write their files from the same start.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// A window of the program, known by its size, and the region it unrolls to
// as it opens (Unrolled: the whole window when null).
struct Kind {
  const char* name;
  int width, height;
  QRect unrolled;
};
constexpr Kind kView1{"view 1", 433, 460, {}};
constexpr Kind kView2{"view 2", 800, 539, kView2Unrolled};
constexpr Kind kChooser{"the person chooser", 654, 442, kChooserUnrolled};
constexpr Kind kExport{"the export window", 667, 533, {}};
// No window: the program has ended (the calendar window closed from outside).
constexpr Kind kEnded{"the end of the program", 0, 0, {}};

bool IsA(const Window& w, const Kind& k) { return w.width == k.width && w.height == k.height; }
bool Ends(const Kind& k) { return k.width == kEnded.width && k.height == kEnded.height; }

// What the user does while the month is held: a click at a place of the
// calendar window, or the window closed from outside.
struct Act {
  const char* what;
  int x = -1, y = -1;  // -1: closed from outside
};
const Act kClosed{"closed from outside"};

// View 2's menu buttons, in pixels of its window.
const Act kName2{"Name", 722, 430}, kMain2{"Main", 722, 457}, kExit2{"Exit", 722, 488};
// View 1's menu panel (brought at the start of the run; once chosen it
// stays).
const Act kName1{"Name", 72, 407}, kFile1{"File", 132, 407}, kBasic1{"Basic", 192, 407}, kExit1{"Exit", 366, 408};

// Every file a leaving click writes, those the exit writes, and the gate
// the exit closes: a click answered that should not have been shows here.
const char* const kFiles[] = {"ActiveData.qzv",  "PlanData.qzv",       "Pref.qzv",         "TipCheckCalSmall.qzv",
                              "CmboItemCheck.qzv", "Cal1-SearchBarData.qzv", "RecentNamesSort.qzv", "F1tipRun.qzv",
                              "ChartWheel.qzv",  "Help.qzv",           "CheckMain.qzv"};
using Files = std::map<std::string, std::string>;

// The files above marked as written long ago (those there); then the files
// written since, with their bytes, and those that went, with none.
const std::filesystem::file_time_type kLongAgo = std::filesystem::file_time_type::clock::now() - 24h * 400;
std::vector<std::string> MarkFilesOld(const Session& s) {
  std::vector<std::string> there;
  for (const char* f : kFiles)
    if (s.fileExists(f)) {
      std::filesystem::last_write_time(s.file(f), kLongAgo);
      there.push_back(f);
    }
  return there;
}
Files WrittenSince(const Session& s, const std::vector<std::string>& there) {
  Files out;
  for (const std::string& f : there)
    if (!s.fileExists(f) || std::filesystem::last_write_time(s.file(f)) != kLongAgo) out[f] = s.readFile(f);
  for (const char* f : kFiles)
    if (s.fileExists(f) && std::find(there.begin(), there.end(), f) == there.end()) out[f] = s.readFile(f);
  return out;
}

// The windows of JYX (hints aside).
std::vector<Window> Shown(const Session& s) {
  std::vector<Window> out;
  for (const Window& w : s.programWindows())
    if (w.pid == s.pid() && !w.hint) out.push_back(w);
  return out;
}

// Whether `w` is the only window of JYX, by its id; else what stands, by
// size, for the failure's message.
bool OnlyWindow(const Session& s, const Window& w, std::string* what) {
  const std::vector<Window> shown = Shown(s);
  for (const Window& o : shown) *what += " " + std::to_string(o.width) + "x" + std::to_string(o.height);
  if (shown.empty()) *what = " none";
  return shown.size() == 1 && shown.front().id == w.id;
}

struct Row {
  const char* what;
  std::vector<Act> acts;  // the first alone: the reference its row is held to
  Kind lands;             // the one window the row ends with
};

// The rows of one calendar window, on as few runs of JYX as they allow.
class HeldRows {
 public:
  // view: the calendar window the runs start in (1 or 2).
  explicit HeldRows(int view) : view_(view), calendarKind_(view == 2 ? kView2 : kView1) {}

  // False when there is no X server to work.
  bool start() {
    run_ = std::make_unique<Session>();
    if (!run_->haveDisplay()) return false;
    Session& s = *run_;
    WriteRestoredFolder(s);
    if (view_ == 2) s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
    // Each row steps from the month the folder opens on to the next one, and
    // that month's request is the one held.
    HoldEphemerisUntilGo(s, MonthRequest(s, 1));
    s.writeFile("Go", "");
    EXPECT_TRUE(s.start());
    calendar_ = WaitForSize(s, calendarKind_.width, calendarKind_.height, calendarKind_.unrolled);
    EXPECT_TRUE(calendar_ && s.settle()) << "no " << calendarKind_.name << " at the start";
    if (calendar_ && view_ == 1) BringMenus(s, *calendar_);
    return true;
  }

  // Runs a row; a row that does not end where it began (its calendar window
  // alone, on the first month) ends the run, and the next starts a fresh one.
  void run(const Row& row) {
    SCOPED_TRACE(row.what);
    if (!calendar_ && !start()) return;
    bool clean = false;
    [&] {
      ASSERT_TRUE(calendar_) << "no " << calendarKind_.name << " to start from";
      clean = held(row) && wayBack(row.lands);
    }();
    if (!clean) calendar_.reset();
  }

 private:
  // The month step held, the row's acts, the pack let go: the window the row
  // lands in, alone, and the files. False when the run cannot go on.
  bool held(const Row& row) {
    Session& s = *run_;
    const Window calendar = *calendar_;
    const auto there = MarkFilesOld(s);
    std::filesystem::remove(s.file("Go"));
    if (view_ == 2) {
      ByWayOf(s, calendar, 722, 337, 722, 470);
      s.click(calendar, 722, 403);  // Next
    } else {
      ClickMonthCaption(s, calendar);  // the next month
    }
    if (!s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) {
      ADD_FAILURE() << "the month was never asked";
      return false;
    }

    // The pointer comes to view 1's menu panel from outside the window, as
    // a user brings it there, so that it crosses no day of the month.
    if (view_ == 1) s.moveTo(calendar.x - 40, calendar.y + 407, 1);
    for (const Act& a : row.acts) {
      if (a.x < 0)
        s.closeFromOutside(calendar);
      else
        s.click(calendar, a.x, a.y);
    }
    const auto mapped = s.mappedIds();
    std::filesystem::remove(s.file("Asked"));
    s.writeFile("Go", "");

    if (Ends(row.lands)) {
      ended(row, calendar, mapped, there);
      return false;
    }
    const auto landed = s.waitForNewWindow(
        mapped, [&](const Window& w) { return IsA(w, row.lands) && Unrolled(s, w, row.lands.unrolled); }, 90s);
    if (!landed) {
      std::string shown;
      OnlyWindow(s, calendar, &shown);
      // A box in its place (a pack that failed) says why.
      const bool box = Shown(s).size() > 1;
      ADD_FAILURE() << "no " << row.lands.name << " came; shown:" << shown << (box ? " " + s.copyBoxText(10s) : "");
      return false;
    }
    const bool left = s.waitForWindowGone(calendar, 60s);
    EXPECT_TRUE(left) << "the " << calendarKind_.name << " stayed";
    EXPECT_TRUE(s.settle());
    s.screenshot(*landed, std::string("build_clicks_view") + std::to_string(view_) + "_" + row.what);
    std::string shown;
    const bool alone = OnlyWindow(s, *landed, &shown);
    EXPECT_TRUE(alone) << row.lands.name << " is not alone; shown:" << shown;

    expectFilesOfTheFirstAct(row, there);
    return left && alone;
  }

  // A row whose first act ends the program: it ends, with no window brought
  // meanwhile by the acts after it, and the files its first act writes.
  void ended(const Row& row, const Window& calendar, const std::vector<unsigned long>& mapped,
             const std::vector<std::string>& there) {
    Session& s = *run_;
    const auto brought = [&] {
      for (const Window& w : Shown(s))
        if (std::find(mapped.begin(), mapped.end(), w.id) == mapped.end()) return true;
      return false;
    };
    const bool over = s.waitUntil([&] { return !s.running() || brought(); }, 90s);
    std::string shown;
    OnlyWindow(s, calendar, &shown);
    EXPECT_TRUE(over && !s.running()) << "the program did not end; shown:" << shown;
    if (s.running()) return;
    EXPECT_EQ(s.waitForExit(60s), 0);
    expectFilesOfTheFirstAct(row, there);
  }

  // The files: those the first act alone writes, as it writes them.
  void expectFilesOfTheFirstAct(const Row& row, const std::vector<std::string>& there) {
    const Session& s = *run_;
    const Files written = WrittenSince(s, there);
    const std::string reference = row.acts.front().what;
    if (row.acts.size() == 1) {
      written_[reference] = written;
    } else if (const auto r = written_.find(reference); r != written_.end()) {
      const Files& alone = r->second;
      for (const char* f : kFiles) {
        EXPECT_EQ(written.count(f), alone.count(f)) << f << (written.count(f) ? " written" : " not written");
        if (written.count(f) && alone.count(f)) {
          EXPECT_EQ(written.at(f), alone.at(f)) << f;
        }
      }
    } else {
      ADD_FAILURE() << "no reference run of " << reference << " alone";
    }
  }

  // From the window a row landed in back to the calendar window, alone, and
  // back on the month the rows start from (a month step not held). False
  // when it did not come so.
  bool wayBack(const Kind& from) {
    Session& s = *run_;
    const auto there = s.waitForWindowWhere([&](const Window& w) { return IsA(w, from); }, 10s);
    if (!there) return false;
    const auto mapped = s.mappedIds();
    if (IsA(*there, kChooser)) {
      s.click(*there, 550, 149);  // Cancel
    } else if (IsA(*there, kExport)) {
      s.closeFromOutside(*there);
    } else if (IsA(*there, kView1)) {
      BringMenus(s, *there);
      s.click(*there, kBasic1.x, kBasic1.y);
    } else {
      ByWayOf(s, *there, 722, 337, 722, 470);
      s.click(*there, kMain2.x, kMain2.y);
    }
    calendar_ = WaitForSize(s, mapped, calendarKind_.width, calendarKind_.height, calendarKind_.unrolled);
    if (!calendar_ || !s.waitForWindowGone(*there, 60s) || !s.settle()) {
      std::string shown;
      OnlyWindow(s, *there, &shown);
      ADD_FAILURE() << "no way back to " << calendarKind_.name << "; shown:" << shown;
      return false;
    }
    std::string shown;
    if (!OnlyWindow(s, *calendar_, &shown)) {
      ADD_FAILURE() << "on the way back " << calendarKind_.name << " is not alone; shown:" << shown;
      return false;
    }
    // The month before the held step again.
    if (view_ == 2) {
      ByWayOf(s, *calendar_, 722, 337, 636, 470);
      s.click(*calendar_, 636, 403);  // Back
    } else {
      BringMenus(s, *calendar_);
      ClickMonthCaption(s, *calendar_, 3);  // right: the month before
    }
    if (!s.settle()) return false;
    if (view_ == 1) BringMenus(s, *calendar_);
    return true;
  }

  int view_;
  Kind calendarKind_;
  std::unique_ptr<Session> run_;
  std::optional<Window> calendar_;
  // What each click alone wrote: the files it changed, with their bytes.
  std::map<std::string, Files> written_;
};

// Runs the rows of a view in order; false when there is no X server to work.
bool RunHeldRows(int view, const std::vector<Row>& rows) {
  HeldRows held(view);
  if (!held.start()) return false;
  for (const Row& row : rows) held.run(row);
  return true;
}

}  // namespace

// View 2 as the start view, a month step held: Name and Main, each alone,
// then with another click after it, or the window closed from outside
// between the two; or the window closed from outside first, alone or with a
// click after it. The first wins; the rest was aimed at view 2, which it
// left (a close ends the program, as the user asked first).
TEST(BuildClicksOnScreen, View2LeavesOnceForTheFirstClick) {
  const bool ran = RunHeldRows(2, {
      {"closed", {kClosed}, kEnded},
      {"closed_then_name", {kClosed, kName2}, kEnded},
      {"closed_then_main", {kClosed, kMain2}, kEnded},
      {"name", {kName2}, kChooser},
      {"name_then_main", {kName2, kMain2}, kChooser},
      {"name_twice", {kName2, kName2}, kChooser},
      {"name_closed_main", {kName2, kClosed, kMain2}, kChooser},
      {"main", {kMain2}, kView1},
      {"main_then_name", {kMain2, kName2}, kView1},
      {"main_then_exit", {kMain2, kExit2}, kView1},
  });
  if (!ran) GTEST_SKIP() << "no X server with XTest";
}

// View 1, its menu panel shown, a month step held: Name, File and Basic,
// each alone, twice, in pairs, with Exit after them, or with the window
// closed from outside between two, or the window closed first. The first
// wins; the rest was aimed at view 1, which it left (hidden for the chooser
// or the export window, closed for view 2, or the program ended).
TEST(BuildClicksOnScreen, View1LeavesOnceForTheFirstClick) {
  const bool ran = RunHeldRows(1, {
      {"closed", {kClosed}, kEnded},
      {"closed_then_name", {kClosed, kName1}, kEnded},
      {"name", {kName1}, kChooser},
      {"name_twice", {kName1, kName1}, kChooser},
      {"name_then_basic", {kName1, kBasic1}, kChooser},
      {"name_then_file", {kName1, kFile1}, kChooser},
      {"name_then_exit", {kName1, kExit1}, kChooser},
      {"name_closed_basic", {kName1, kClosed, kBasic1}, kChooser},
      {"file", {kFile1}, kExport},
      {"file_twice", {kFile1, kFile1}, kExport},
      {"file_then_basic", {kFile1, kBasic1}, kExport},
      {"basic", {kBasic1}, kView2},
      {"basic_twice", {kBasic1, kBasic1}, kView2},
      {"basic_then_name", {kBasic1, kName1}, kView2},
      {"basic_then_exit", {kBasic1, kExit1}, kView2},
  });
  if (!ran) GTEST_SKIP() << "no X server with XTest";
}

namespace {

// A double click on view 2's next-year arrow whose first press starts a
// build held at the pack (the month a year on): the rest of the double
// click comes while the build waits, and once the pack is let go the
// display has stepped two years, one for each press, as a double click on
// the arrow made while nothing is held: two clicks on the previous-year
// arrow, each alone, bring the year the row started on. One row a view of
// view 2 (its Basic Items View, its Astro View). (View 1's builds let no
// input run, so a double click made during one comes after it, as any.)
struct DoubleStep {
  const char* name;
  bool astro;
};

const QPoint kNextYear(397, 404), kPastYear(397, 458);
const QRect kYearCaption(126, 70, 178, 20);

// View 2 in the row's view, the step a year on held at the pack (Go in
// place until the test takes it away), and the pointer on the next-year
// arrow: onto it from the background above the buttons, straight down (a
// way across the planet rows would bring a planet's panel over the
// buttons, and the arrow would no longer be under the pointer).
std::optional<Window> View2OnTheNextYearArrow(Session& s, const DoubleStep& r) {
  WriteRestoredFolder(s);
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  s.writeFile("ChartWheel.qzv", r.astro ? " 1 \r\n" : " 0 \r\n");
  HoldEphemerisUntilGo(s, MonthRequest(s, 12));
  s.writeFile("Go", "");
  if (!s.start()) return std::nullopt;
  const auto w = WaitForSize(s, kView2.width, kView2.height, kView2.unrolled);
  if (!w || !s.settle()) return std::nullopt;
  ByWayOf(s, *w, kNextYear.x(), 337, kNextYear.x(), kNextYear.y());
  return w;
}

// The year caption once a click on the previous-year arrow has stepped it.
QImage CaptionAfterAStepBack(Session& s, const Window& w) {
  const QImage now = s.grab(w).copy(kYearCaption);
  s.click(w, kPastYear.x(), kPastYear.y());
  EXPECT_TRUE(s.waitUntil([&] { return s.grab(w).copy(kYearCaption) != now; }, 60s)) << "no step back";
  EXPECT_TRUE(s.settle(500ms));
  return s.grab(w).copy(kYearCaption);
}

// Each view's row: view 2 on the next-year arrow, the year caption it
// starts from, and Go taken away, so that the press `row` makes is held at
// the pack.
template <typename Row>
void EachViewHeldOnTheNextYearArrow(Row row) {
  for (const DoubleStep& r : {DoubleStep{"basic", false}, DoubleStep{"astro", true}}) {
    SCOPED_TRACE(r.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto w = View2OnTheNextYearArrow(s, r);
    ASSERT_TRUE(w) << "no " << kView2.name;
    const QImage start = s.grab(*w).copy(kYearCaption);
    std::filesystem::remove(s.file("Go"));
    row(s, *w, start, std::string(r.name));
  }
}

}  // namespace

TEST(BuildClicksOnScreen, ADoubleClickOnAYearArrowDuringItsBuildStepsOnceAPress) {
  EachViewHeldOnTheNextYearArrow([](Session& s, const Window& w, const QImage& start, const std::string& name) {
    s.press();
    s.release();
    s.press();
    s.release();
    ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the step was never asked";
    s.writeFile("Go", "");
    ASSERT_TRUE(s.waitUntil([&] { return s.grab(w).copy(kYearCaption) != start; }, 60s)) << "no step";
    ASSERT_TRUE(s.settle(500ms));
    s.screenshot(w, "build_clicks_double_click_" + name);
    // Two steps back, each alone (the quiet between them longer than a
    // double click's).
    CaptionAfterAStepBack(s, w);
    const QImage back = CaptionAfterAStepBack(s, w);
    s.screenshot(w, "build_clicks_double_click_" + name + "_back");
    EXPECT_TRUE(back == start) << "the double click did not step once a press";
  });
}

// A drag from view 2's next-year arrow whose press starts a build held at
// the pack: the pointer moved on with the button held while the build
// waits, then the pack let go, then the release. The moves reach the
// program while the build has the arrow disabled: the window stays where it
// stood (the background beneath, whose held move drags the window, gets
// none of them) and the year steps once.
TEST(BuildClicksOnScreen, ADragFromAYearArrowDuringItsBuildLeavesTheWindowInPlace) {
  EachViewHeldOnTheNextYearArrow([](Session& s, const Window& w, const QImage& start, const std::string& name) {
    s.press();
    ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the step was never asked";
    s.moveTo(w, kNextYear.x() + 60, kNextYear.y() + 30, 6);
    s.writeFile("Go", "");
    ASSERT_TRUE(s.waitUntil([&] { return s.grab(w).copy(kYearCaption) != start; }, 60s)) << "no step";
    ASSERT_TRUE(s.settle(500ms));
    s.release();
    ASSERT_TRUE(s.settle(500ms));
    s.screenshot(w, "build_clicks_drag_" + name);
    const auto now = s.windows();
    const auto same = std::find_if(now.begin(), now.end(), [&](const Window& x) { return x.id == w.id; });
    ASSERT_NE(same, now.end()) << "view 2 is gone";
    EXPECT_EQ(QPoint(same->x, same->y), QPoint(w.x, w.y)) << "the drag moved the window";
    // One step: a click on the previous-year arrow brings the year back.
    EXPECT_TRUE(CaptionAfterAStepBack(s, w) == start) << "the drag did not step once";
  });
}

namespace {

// A toggle of view 2's button panels clicked (or tapped: press and release
// with no wait between) while a month step's build waits at the pack: the
// pointer comes onto the toggle while the build has it disabled, and the
// click is answered after the build, the toggle's hover first. The toggle
// lights as any toggle the pointer comes onto, and shows its normal face
// again once the pointer is on the window's background: taken there after
// the step has settled, or while the build still waits (the move then
// reaches the window after the click). One row a toggle and a way: {the
// view, the toggle, a pixel of its face off its caption and indicator, the
// gesture, the pointer taken to the background before the pack goes}.
struct HeldToggle {
  const char* name;
  bool astro;
  QPoint toggle, face;
  bool tap;
  bool awayBeforeGo;
};

TEST(BuildClicksOnScreen, AToggleClickedDuringABuildGoesBackToNormalOnTheBackground) {
  const HeldToggle rows[] = {
      {"basic_moon_asp_away_during_the_build", false, {308, 404}, {350, 394}, false, true},
      {"basic_moon_asp_tapped_away_during_the_build", false, {308, 404}, {350, 394}, true, true},
      {"basic_two_plus_aspects_away_after_the_step", false, {308, 431}, {350, 421}, false, false},
      {"basic_two_plus_aspects_tapped_away_after_the_step", false, {308, 431}, {350, 421}, true, false},
      {"astro_zodiac_away_during_the_build", true, {220, 404}, {250, 394}, false, true},
      {"astro_zodiac_tapped_away_during_the_build", true, {220, 404}, {250, 394}, true, true},
  };
  const QPoint kNext(722, 403), kBackground(10, 300);
  const QRect kMonthCaption(126, 70, 178, 20);
  for (const HeldToggle& r : rows) {
    SCOPED_TRACE(r.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
    s.writeFile("ChartWheel.qzv", r.astro ? " 1 \r\n" : " 0 \r\n");
    HoldEphemerisUntilGo(s, MonthRequest(s, 1));
    s.writeFile("Go", "");
    ASSERT_TRUE(s.start());
    const auto found = WaitForSize(s, kView2.width, kView2.height, kView2.unrolled);
    ASSERT_TRUE(found && s.settle()) << "no " << kView2.name;
    const Window w = *found;
    s.moveTo(w, kBackground.x(), kBackground.y());
    ASSERT_TRUE(s.settle());
    const Rgb normal = s.pixel(w, r.face.x(), r.face.y());
    const QImage month = s.grab(w).copy(kMonthCaption);

    // Next, held at the pack; the toggle clicked meanwhile.
    ByWayOf(s, w, kNext.x(), 337, kNext.x(), 470);
    std::filesystem::remove(s.file("Go"));
    s.click(w, kNext.x(), kNext.y());
    ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the month was never asked";
    s.moveTo(w, r.toggle.x(), r.toggle.y());
    if (r.tap)
      s.tap();
    else
      s.click(w, r.toggle.x(), r.toggle.y());
    if (r.awayBeforeGo) s.moveTo(w, kBackground.x(), kBackground.y());
    std::filesystem::remove(s.file("Asked"));
    s.writeFile("Go", "");
    ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(w).copy(kMonthCaption) == month); }, 60s)) << "no step";
    ASSERT_TRUE(s.settle());
    s.screenshot(w, std::string("build_clicks_toggle_") + r.name);

    s.moveTo(w, kBackground.x(), kBackground.y());
    ASSERT_TRUE(s.settle());
    s.screenshot(w, std::string("build_clicks_toggle_") + r.name + "_background");
    EXPECT_EQ(s.pixel(w, r.face.x(), r.face.y()), normal) << "the toggle stays lit";
  }
}

// View 2's File button clicked while a month step's build waits at the pack
// in the Astro View, and the pointer moved on a step: the click is answered
// after the build, and the box it opens ("Attention": no file while the
// Astro View's panel is shown) takes its Return, though the move kept after
// the click was still to be answered when the box came. (d91a5b6: the
// Return, and every click on the box, waited behind that move for the box
// to end: the box stood until closed from outside.)
TEST(BuildClicksOnScreen, ABoxAClickKeptDuringABuildOpensTakesItsReturn) {
  const QPoint kNext(722, 403), kFile(636, 430);
  const QRect kMonthCaption(126, 70, 178, 20);
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  s.writeFile("ChartWheel.qzv", " 1 \r\n");
  HoldEphemerisUntilGo(s, MonthRequest(s, 1));
  s.writeFile("Go", "");
  ASSERT_TRUE(s.start());
  const auto found = WaitForSize(s, kView2.width, kView2.height, kView2Unrolled);
  ASSERT_TRUE(found && s.settle()) << "no " << kView2.name;
  const Window w = *found;
  const QImage month = s.grab(w).copy(kMonthCaption);

  ByWayOf(s, w, kNext.x(), 337, kNext.x(), 470);
  std::filesystem::remove(s.file("Go"));
  s.click(w, kNext.x(), kNext.y());
  ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the month was never asked";
  s.moveTo(w, kFile.x(), kFile.y());
  s.click(w, kFile.x(), kFile.y());
  s.moveTo(w, kFile.x() + 4, kFile.y(), 1);
  std::filesystem::remove(s.file("Asked"));
  s.writeFile("Go", "");
  ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(w).copy(kMonthCaption) == month); }, 60s)) << "no step";
  const auto box = s.waitForWindow("Attention", 60s);
  ASSERT_TRUE(box) << "File opened no box";
  ASSERT_TRUE(s.settle());
  s.screenshot(*box, "build_clicks_box_after_a_kept_click");
  s.key("Return");
  EXPECT_TRUE(s.waitForWindowGone(*box, 30s)) << "the box did not take its Return";
}

}  // namespace
