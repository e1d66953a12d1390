// Steps the on-screen journeys share: waiting for a calendar window of a
// given size, and view 1 brought to its menu panels as a user does it.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace testsupport::onscreen {

inline constexpr const char* kCaption = "Solvane Calendar";

// The regions the windows unroll to as they open, in their own pixels: the
// person chooser's top 260 rows, the birth-data window's name step (its
// top 202 rows) and view 2's. View 1 unrolls over its whole window at each
// size (the default below), as it opens, comes back after the chooser or
// view 2 and changes its size.
inline constexpr QRect kChooserUnrolled(0, 0, 654, 260);
inline constexpr QRect kNameStepUnrolled(0, 0, 654, 202);
inline constexpr QRect kView2Unrolled(1, 1, 799, 534);

// Whether the window's reveal is over: its region shows `unrolled` (the
// whole window when null) from its top row down to its bottom one, and not
// the row below it. Until then a click goes where the region stands: one
// below the rows unrolled so far reaches the window beneath, not this one.
// The chooser stands whole for a moment before its reveal, with no region
// of its own, until the reveal cuts it to nothing: the row below tells that
// moment from the end.
inline bool Unrolled(const Session& s, const Window& w, QRect unrolled) {
  if (unrolled.isNull()) unrolled = QRect(0, 0, w.width, w.height);
  const int middle = unrolled.center().x();
  // One read of the region: the first check made while the chooser stands
  // whole and the second once its reveal has cut it would pass together.
  const QRegion region = s.region(w);
  return Session::Shows(region, QRect(middle, unrolled.top(), 1, unrolled.height())) &&
         (unrolled.bottom() + 1 >= w.height || !Session::Shows(region, QRect(middle, unrolled.bottom() + 1, 1, 1)));
}

// A calendar window of that size (the windows share one caption) as it
// stands once it has unrolled to `unrolled` (Unrolled) and the screen has
// settled. The bound is generous: a first start on a loaded machine
// fetches the packs' files.
inline std::optional<Window> WaitForSize(const Session& s, int width, int height, const QRect& unrolled = {}) {
  return s.waitForSettledWindow(
      [&](const Window& w) {
        return w.title == kCaption && w.width == width && w.height == height && Unrolled(s, w, unrolled);
      },
      std::chrono::seconds(90));
}

// The calendar window of that size that an action brings, once it has
// unrolled to `unrolled`: not one of the windows mapped before it
// (`before`, Session::mappedIds()), so never one that is closing, however
// long it stays on a busy machine.
inline std::optional<Window> WaitForSize(const Session& s, const std::vector<unsigned long>& before, int width,
                                         int height, const QRect& unrolled = {}) {
  return s.waitForNewWindow(
      before,
      [&](const Window& w) {
        return w.title == kCaption && w.width == width && w.height == height && Unrolled(s, w, unrolled);
      },
      std::chrono::seconds(90));
}

// Waits until the window's reveal is over (Unrolled): for a window that
// unrolls further under the id it has (the birth-data window at its year
// step, the chooser at Show Astro Data, both over their whole height).
inline bool WaitUntilUnrolled(const Session& s, const Window& w, const QRect& unrolled = {}) {
  return s.waitUntil([&] { return Unrolled(s, w, unrolled); }, std::chrono::seconds(60));
}

// The window has the keyboard: the window system's active window
// (Session::activeWindow) is it.
inline void ExpectActiveWindow(const Session& s, const Window& w) {
  const auto active = s.activeWindow();
  EXPECT_TRUE(active && active->id == w.id) << "the active window is " << (active ? active->title : "none");
}

// JYX started in the program folder, and its Main view 1 once the screen
// has settled.
inline std::optional<Window> StartMainView1(Session& s) {
  if (!s.start()) return std::nullopt;
  auto w = WaitForSize(s, 433, 460);
  if (w && !s.settle()) return std::nullopt;
  return w;
}

// A file's bytes made of these lines, each ended by CR LF.
inline std::string CrLfLines(std::initializer_list<std::string_view> ls) {
  std::string out;
  for (auto l : ls) out += std::string(l) + "\r\n";
  return out;
}

// Line n (from 1) of a file's bytes, without its CR LF.
inline std::string LineOf(const std::string& file, int n) {
  size_t at = 0;
  for (int k = 1; k < n && at != std::string::npos; ++k) {
    at = file.find("\r\n", at);
    if (at != std::string::npos) at += 2;
  }
  if (at == std::string::npos) return {};
  return file.substr(at, file.find("\r\n", at) - at);
}

// The pointer brought into view 1's bottom strip from outside the window at
// the strip's height, then the screen settled. It crosses nothing on the
// way: a way over the month grid leaves a day's panel in the strip when a
// busy machine merges the moves and the one over the gap is never seen.
inline void IntoBottomStrip(Session& s, const Window& view1) {
  s.moveTo(view1.x - 40, view1.y + 407, 1);
  s.moveTo(view1, 20, 407);
  s.settle();
}

// The pointer taken out of view 1's bottom strip the way IntoBottomStrip
// brought it, straight out to the left at the strip's height in one move:
// the menu panels stay. A way out across the month grid hides them (the
// grid's hover takes the panels away in the Main size) when a busy machine
// merges the moves and the last one the program sees is over the grid.
inline void OutOfBottomStrip(Session& s, const Window& view1) {
  s.moveTo(view1.x - 40, view1.y + 407, 1);
  s.settle();
}

// A click on view 1's month caption bar (Main size), the month step: the
// pointer onto the caption in one move first. A way there across the item
// label opens its recent-items popup, which drops over the caption; when a
// busy machine merges the moves, the one that would close it again is lost
// and the click chooses an item instead.
inline void ClickMonthCaption(Session& s, const Window& view1, int button = 1) {
  s.moveTo(view1, 216, 116, 1);
  s.settle();
  s.click(view1, 216, 116, button);
}

// View 1's menu panels brought as a user brings them: the pointer into the
// bottom strip, and where the compact bar is up (a bare panel under its
// Item button) its Menu button; once chosen, the panels stay.
inline void BringMenus(Session& s, const Window& view1) {
  IntoBottomStrip(s, view1);
  if (s.pixel(view1, 72, 398) == Rgb{220, 220, 220}) {
    s.click(view1, 362, 380);  // Menu
    s.settle();
  }
}

// The pointer brought to (x, y) of `w` by way of (bx, by), the screen
// settled at both: the program has seen the pointer at the waypoint before
// it goes on. A busy machine merges the moves, so on a straight way the
// program may see only the last: the move over a gap of the background that
// takes a hover panel away, or over a label that shows a button, is lost.
inline void ByWayOf(Session& s, const Window& w, int bx, int by, int x, int y) {
  s.moveTo(w, bx, by);
  s.settle();
  s.moveTo(w, x, y);
  s.settle();
}

// The Main view 1 with its menu panels shown.
inline std::optional<Window> View1WithMenus(Session& s) {
  auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  BringMenus(s, *view1);
  return view1;
}

// The Main view 1 brought to the Full size as a user does it: the menu
// panels, then the date bar's size button twice (Enhanced, then Full), each
// time pointed at first so that the date bar is shown under the pointer. The
// same window is laid out anew at each size; it is returned as it stands
// once the screen has settled at the Full size.
inline std::optional<Window> ToFullSize(Session& s, Window view1) {
  BringMenus(s, view1);
  constexpr int kSizeX = 348, kSizeY[2] = {380, 470};  // the Enhanced size's date bar is lower
  constexpr int kSizes[2][2] = {{433, 593}, {800, 599}};
  for (int k = 0; k < 2; ++k) {
    s.moveTo(view1, kSizeX, kSizeY[k]);
    if (!s.settle()) return std::nullopt;
    s.click(view1, kSizeX, kSizeY[k]);
    const auto next = WaitForSize(s, kSizes[k][0], kSizes[k][1]);
    if (!next) return std::nullopt;
    view1 = *next;
  }
  return view1;
}

// The top-left corner of a tip balloon's check box in a grab (the first
// from the top): a 13-pixel run of its outline, RGB(80, 60, 40), along the
// top with the same down both sides. A balloon's place is read from it.
inline std::optional<QPoint> FindCheckBox(const QImage& shot) {
  constexpr Rgb kOutline{80, 60, 40};
  for (int y = 0; y + 12 < shot.height(); ++y)
    for (int x = 0; x + 12 < shot.width(); ++x) {
      bool box = true;
      for (int k = 0; k < 13 && box; ++k)
        box = PixelOf(shot, x + k, y) == kOutline && PixelOf(shot, x, y + k) == kOutline &&
              PixelOf(shot, x + 12, y + k) == kOutline;
      if (box) return QPoint(x, y);
    }
  return std::nullopt;
}

// Options: its menu entries Show Tips and Name Image (Main size, the menu
// panels up).
inline void OptionsEntry(Session& s, const Window& view1, int entryY) {
  s.click(view1, 306, 408);  // Options
  s.settle();
  s.click(view1, 310, entryY);
  s.settle();
}
inline constexpr int kShowTipsY = 317, kNameImageY = 298;

// The previous-year balloon of the Main size's date bar (the menu panels
// up, the tips on) ticked: the pointer on the arrow until its balloon shows
// (its check box at 290, 342, the balloon over the arrow's top rows), onto
// the balloon straight up from the arrow, along it onto the check box, a
// press and a release there; then the ticked balloon gives way to the note.
inline void TickYearBackBalloon(Session& s, const Window& w) {
  constexpr int kArrowX = 93, kArrowY = 380, kOnTipY = 360, kCheckX = 290, kCheckY = 342;
  BringMenus(s, w);
  s.moveTo(w, kArrowX, kArrowY);
  ASSERT_TRUE(s.settle());
  const auto shown = FindCheckBox(s.grab(w));
  ASSERT_TRUE(shown) << "the previous-year balloon not shown";
  EXPECT_EQ(shown->x(), kCheckX);
  EXPECT_EQ(shown->y(), kCheckY) << "the previous-year balloon stands elsewhere";
  s.moveTo(w, kArrowX, kOnTipY, 4);
  s.moveTo(w, shown->x() + 6, shown->y() + 6, 12);
  ASSERT_TRUE(s.settle());
  s.press();
  s.release();
  ASSERT_TRUE(s.waitUntil([&] { return FindCheckBox(s.grab(w)) != *shown; }, std::chrono::seconds(30)))
      << "the ticked balloon stays";
  ASSERT_TRUE(s.settle());
}

// View 1's Menu and File, then Print in the export window: the print
// window (the export and print windows have no title), the pointer off its
// page once it has settled.
inline std::optional<Window> OpenPrintDialog(Session& s) {
  const auto view1 = View1WithMenus(s);
  if (!view1) return std::nullopt;
  const auto beforeFile = s.mappedIds();
  s.click(*view1, 132, 408);  // File
  const auto exportWindow = s.waitForNewWindow(beforeFile, 667, 533, std::chrono::seconds(60));
  if (!exportWindow) return std::nullopt;
  s.settle(std::chrono::milliseconds(300));
  const auto beforePrint = s.mappedIds();
  s.click(*exportWindow, 560, 351);  // Print
  const auto dialog = s.waitForNewWindow(beforePrint, 680, 600, std::chrono::seconds(60));
  if (!dialog) return std::nullopt;
  s.moveTo(*dialog, 10, 590);  // the pointer off the page
  s.settle(std::chrono::milliseconds(300));
  return dialog;
}

// The file Qt's printer dialog offers to print to: print.pdf in the
// program folder, which the sessions give the programs as their home and
// current folder.
inline constexpr const char* kPrintedFile = "print.pdf";

// In the printer dialog (Qt's), printing to the PDF file it offers
// (kPrintedFile): its Print button; true once the dialog has gone.
inline bool PrintToFile(Session& s, const Window& printer) {
  s.click(printer, 172, 157);  // Print
  if (!s.waitForWindowGone(printer, std::chrono::seconds(60))) {
    ADD_FAILURE() << "the printer dialog stayed after Print";
    s.screenshot(printer, "failed_printer_dialog_after_print");
    return false;
  }
  return true;
}

// The default data files in the program folder, as the first-run restore
// writes them, and the marker that says the restore has run: a start then
// keeps every file a test writes after this (the restore rewrites some).
inline void WriteRestoredFolder(Session& s) {
  namespace fs = std::filesystem;
  for (const auto& e : fs::directory_iterator(fs::path(JYX_SOURCE_DIR) / "resources/JYX")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("BAS-", 0) == 0) s.writeFile(name.substr(4), platform::ReadAllBytes(e.path()));
  }
  s.writeFile("InstallCheck.qzv", " 1 \r\n");
}

// The default data files (WriteRestoredFolder) with the tip balloons
// switched on and none ticked away (TipCheckCalSmall.qzv).
inline void WriteRestoredFolderWithTipsOn(Session& s) {
  WriteRestoredFolder(s);
  std::string tips = " 1 \r\n";
  for (int n = 1; n <= 50; ++n) tips += " 0 \r\n";
  s.writeFile("TipCheckCalSmall.qzv", tips);
}

// The first n lines of a file's bytes, each with its CR LF.
inline std::string FirstLinesOf(const std::string& file, int n) {
  size_t at = 0;
  for (int k = 0; k < n && at != std::string::npos; ++k) {
    at = file.find("\r\n", at);
    if (at != std::string::npos) at += 2;
  }
  return at == std::string::npos ? file : file.substr(0, at);
}

// The default data files (WriteRestoredFolder) with BirthData.qzv's last
// record, Sofia Marenko's, cut after its line 8 ("PM"), as a hand edit or an
// append an older program broke off leaves it. Returns the cut file.
inline std::string WriteRestoredFolderWithCutLastRecord(Session& s) {
  WriteRestoredFolder(s);
  const std::string cut = FirstLinesOf(s.readFile("BirthData.qzv"), 104);
  s.writeFile("BirthData.qzv", cut);
  return cut;
}

// Next on the birth-data window's name step: the year grid, once the window
// has unrolled from the name step's rows over its whole height and the
// screen has settled; false when it did not.
inline bool NextToYearGrid(Session& s, const Window& entry) {
  s.click(entry, 585, 99);  // Next
  return WaitUntilUnrolled(s, entry) && s.settle();
}

// In the birth-data window, from its year grid on: a birth on 5 March 1961
// at 3:05 PM in Halifax, Canada, each grid clicked, the screen settled after
// each click. The daylight-saving row is up then.
inline void ClickHalifaxBirth(Session& s, const Window& entry) {
  for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{
           {118, 238},    // 1961
           {154, 255},    // March
           {280, 236},    // 5
           {353, 267},    // the arrow: the time is known
           {149, 317},    // 3
           {423, 267},    // 05
           {292, 291},    // PM
           {430, 213},    // Canada
           {430, 198}}) {  // Halifax
    s.click(entry, x, y);
    ASSERT_TRUE(s.settle());
  }
}

// Done in the birth-data window: the chooser that comes back in its place
// (a new window of the chooser's size), unrolled, the screen settled;
// nothing when none comes.
inline std::optional<Window> DoneBackToChooser(Session& s, const Window& entry) {
  const auto before = s.mappedIds();
  s.click(entry, 550, 124);  // Done
  auto chooser = WaitForSize(s, before, 654, 442, kChooserUnrolled);
  if (chooser && !s.settle()) return std::nullopt;
  return chooser;
}

// From the year grid: the Halifax birth (ClickHalifaxBirth), Next to the
// Done button, and Done: the chooser that comes back in the window's place;
// nothing when a step failed or none came.
inline std::optional<Window> HalifaxBirthDone(Session& s, const Window& entry) {
  ClickHalifaxBirth(s, entry);
  if (::testing::Test::HasFatalFailure()) return std::nullopt;
  s.click(entry, 585, 99);  // Next: the Done button
  if (!s.settle()) return std::nullopt;
  return DoneBackToChooser(s, entry);
}

// Read sixteen lines a record, every name of Names.qzv starts a record of
// BirthData.qzv, and the file holds whole records.
inline void ExpectEveryNameStartsARecord(const Session& s) {
  const std::vector<std::string> lines = platform::LineReader(s.readFile("BirthData.qzv")).readAllLines();
  EXPECT_EQ(lines.size() % 16, 0u) << "BirthData.qzv ends inside a record";
  std::vector<std::string> starts;
  for (size_t i = 0; i < lines.size(); i += 16) starts.push_back(lines[i]);
  for (const std::string& name : platform::LineReader(s.readFile("Names.qzv")).readAllLines())
    EXPECT_NE(std::find(starts.begin(), starts.end(), name), starts.end()) << name << " starts no record";
}

// The shipped preferences (Pref.qzv) with the numbers of some lines
// changed: {line, value} pairs, lines counted from 1.
inline std::string ShippedPrefsWith(std::initializer_list<std::pair<int, int>> values) {
  std::string bytes = platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/BAS-Pref.qzv");
  for (auto [line, value] : values) {
    size_t a = 0;
    for (int k = 1; k < line; ++k) a = bytes.find("\r\n", a) + 2;
    const size_t b = bytes.find("\r\n", a);
    bytes = bytes.substr(0, a) + " " + std::to_string(value) + " " + bytes.substr(b);
  }
  return bytes;
}

// A message box of that title: shown, its picture kept, its words read
// into `words` when asked, answered with Return; false when none came.
inline bool AnswerBox(Session& s, const char* title, const std::string& shot, std::string* words = nullptr) {
  const auto box = s.waitForWindow(title, std::chrono::seconds(90));
  if (!box) return false;
  s.screenshot(*box, shot);
  if (words) *words = s.copyBoxText(std::chrono::seconds(30));
  s.key("Return");
  return s.waitForWindowGone(title, std::chrono::seconds(60));
}

// Starts JYX, answers the box of that title that the start shows (its words
// read into `words` when asked) and waits for view 1; the box must not come
// again.
inline std::optional<Window> StartPastOneBox(Session& s, const char* title, const std::string& shot,
                                             std::string* words = nullptr) {
  if (!s.start() || !AnswerBox(s, title, shot, words)) return std::nullopt;
  auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  EXPECT_TRUE(s.windowsTitled(title).empty()) << title << " said twice";
  return view1;
}

// The boxes a start or an exit may show.
inline constexpr const char* kProblemBoxTitles[] = {"Birth Chart Problem:", "Birth Data Problem:", "Save Problem:",
                                                    "Ephemeris Problem:", "Resource Problem:"};

// A box the start shows, as the user meets it.
struct BoxMet {
  std::string title, words;
};

// Starts JYX and answers, one after the other, the boxes it shows (their
// pictures kept as `shot`_1, _2, ...) until view 1 stands, the programs
// idle, with no box over it: the boxes met, in order.
inline std::vector<BoxMet> StartPastTheBoxes(Session& s, const std::string& shot) {
  std::vector<BoxMet> met;
  if (!s.start()) return met;
  const auto isBox = [](const Window& w) {
    return std::any_of(std::begin(kProblemBoxTitles), std::end(kProblemBoxTitles),
                       [&](const char* title) { return w.title == title; });
  };
  const auto boxIn = [&](const std::vector<Window>& shown) -> std::optional<Window> {
    const auto box = std::find_if(shown.begin(), shown.end(), isBox);
    return box == shown.end() ? std::nullopt : std::optional<Window>(*box);
  };
  while (met.size() <= std::size(kProblemBoxTitles)) {
    // A box, or view 1; then a box that view 1's build shows comes before
    // the programs are idle.
    std::optional<Window> box;
    const bool came = s.waitUntil(
        [&] {
          const std::vector<Window> shown = s.windows();
          box = boxIn(shown);
          return box || std::any_of(shown.begin(), shown.end(), [](const Window& w) {
                   return w.title == kCaption && w.width == 433 && w.height == 460;
                 });
        },
        std::chrono::seconds(90));
    if (!came) {
      ADD_FAILURE() << "neither a box nor view 1 came";
      break;
    }
    if (!box) {
      EXPECT_TRUE(s.settle()) << "the programs never went idle";
      if (!(box = boxIn(s.windows()))) break;
    }
    BoxMet answered{box->title, {}};
    if (!AnswerBox(s, box->title.c_str(), shot + "_" + std::to_string(met.size() + 1), &answered.words)) {
      ADD_FAILURE() << answered.title << " could not be answered";
      break;
    }
    met.push_back(std::move(answered));
  }
  return met;
}

// Persons appended to the folder's Names.qzv, each with a record in
// BirthData.qzv: the first shipped person's birth data under the new name.
inline void AppendPersons(Session& s, const std::vector<std::string>& persons) {
  const std::string birthData = s.readFile("BirthData.qzv");
  const std::string separator = "---------------------\r\n";
  const std::string first = birthData.substr(0, birthData.find(separator) + separator.size());
  const std::string fields = first.substr(first.find("\r\n"));
  std::string names = s.readFile("Names.qzv"), records = birthData;
  for (const std::string& name : persons) {
    names += name + "\r\n";
    records += name + fields;
  }
  s.writeFile("Names.qzv", names);
  s.writeFile("BirthData.qzv", records);
}

// The current person's name, as ActiveData.qzv holds it.
inline std::string CurrentName(const Session& s) { return LineOf(s.readFile("ActiveData.qzv"), 1); }

// View 1's Name button (its menu panels brought first) brings the person
// chooser; returned once it has unrolled and the screen has settled.
inline std::optional<Window> ChooserOf(Session& s, const Window& view1) {
  BringMenus(s, view1);
  s.moveTo(view1, 72, 407);
  s.settle();
  const auto before = s.mappedIds();
  s.click(view1, 72, 407);
  auto chooser = WaitForSize(s, before, 654, 442, kChooserUnrolled);
  if (chooser) s.settle();
  return chooser;
}

// JYX started in view 2 (the start view Pref.qzv names), once view 2 has
// unrolled and the screen has settled.
inline std::optional<Window> StartInView2(Session& s) {
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  if (!s.start()) return std::nullopt;
  auto view2 = WaitForSize(s, 800, 539, kView2Unrolled);
  if (view2 && !s.settle()) return std::nullopt;
  return view2;
}

// A button of view 2's menu (the buttons right of the grid's foot, x from
// 609 on), reached as a user comes to it: from the grid down into the
// menu, then onto the button, the screen settled at each; then clicked.
inline void ClickView2Menu(Session& s, const Window& view2, int x, int y) {
  ByWayOf(s, view2, x, 337, x, 470);
  s.moveTo(view2, x, y);
  s.settle();
  s.click(view2, x, y);
}

// View 2's Name button brings the person chooser; returned once it has
// unrolled and the screen has settled.
inline std::optional<Window> ChooserOfView2(Session& s, const Window& view2) {
  const auto before = s.mappedIds();
  ClickView2Menu(s, view2, 722, 430);  // Name
  auto chooser = WaitForSize(s, before, 654, 442, kChooserUnrolled);
  if (chooser) s.settle();
  return chooser;
}

// The person chooser's names box emptied from its end, as a user clears it:
// a click on its text, End and BackSpace after BackSpace.
inline void EmptyNamesBox(Session& s, const Window& chooser) {
  s.click(chooser, 150, 142);
  ASSERT_TRUE(s.settle());
  s.key("End");
  for (int i = 0; i < 30; ++i) s.key("BackSpace");
  ASSERT_TRUE(s.settle());
}

// The ephemeris's name of a month (its pack's request, "M2007-09.EPC"):
// the month the program folder's PlanData.qzv opens the calendar on, or
// `step` months after it.
inline std::string MonthRequest(const Session& s, int step = 0) {
  const std::string plan = s.readFile("PlanData.qzv");
  const int at = std::stoi(LineOf(plan, 1)) * 12 + std::stoi(LineOf(plan, 2)) - 1 + step;
  char name[32];
  std::snprintf(name, sizeof name, "M%04d-%02d.EPC", at / 12, at % 12 + 1);
  return name;
}

// JyxEph made into a script that holds the request of one month's (or
// year's) ephemeris, `request`, while the file Go is missing: it marks the
// request (the file Asked) and waits, so the calendar asking it is certainly
// in the middle of the build that asks that month; with Go it lets the
// built pack answer. Every other request is answered at once: a build that
// an earlier step started, still under way on a busy machine when the test
// takes Go away, never waits for the test, which waits for it in turn. The
// wait ends by itself when the folder goes (a test that failed) or after a
// minute.
inline void HoldEphemerisUntilGo(Session& s, const std::string& request) {
  namespace fs = std::filesystem;
  fs::rename(s.file("JyxEph"), s.file("JyxEph-built"));
  s.writeFile("JyxEph",
              "#!/bin/sh\n"
              "if [ ! -e Go ] && [ \"$(head -n 1 EphSel.qzv 2>/dev/null | tr -d '\\r')\" = '" + request + "' ]; then\n"
              "  : > Asked\n"
              "  n=0\n"
              "  while [ ! -e Go ] && [ -e CheckMain.qzv ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done\n"
              "fi\n"
              "exec ./JyxEph-built\n");
  fs::permissions(s.file("JyxEph"), fs::perms::owner_all);
}

}  // namespace testsupport::onscreen
