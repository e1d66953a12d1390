// The sweep's gestures as data: every window, how it is brought up from a
// fresh program folder, the pointer's home in it and its controls, each
// with its rectangle in window pixels as the window's load routine places
// it, under the name the code gives it (an element of a control array with
// its index; where a label fills a picture box, the one the pointer meets).
// A control's rectangle is the part of it that shows: a label wider than
// its box counts as wide as the box.
//
// The order of a window's controls is the order of its walk (Run.cpp): each
// control's neighbour follows it, so that the walk goes from one to the next
// as a user's pointer does.
#include <algorithm>
#include <chrono>
#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "tools/sweep/Sweep.h"

namespace sweep {

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// --- Bringing the windows up --------------------------------------------------
//
// Every move here is one motion, and the screen settles after it: a way in
// small steps would let a busy machine decide which of the controls on the
// way the program sees.

// The pointer at (x, y) of `w`, the screen settled.
void Rest(Session& s, const Window& w, int x, int y) {
  s.moveTo(w, x, y, 1);
  s.settle();
}

// A left click at (x, y) of `w`, the pointer rested there first.
void Press(Session& s, const Window& w, int x, int y) {
  Rest(s, w, x, y);
  s.press(1);
  std::this_thread::sleep_for(30ms);
  s.release(1);
}

std::optional<Window> MainView1(Session& s) { return WaitForSize(s, 433, 460); }

// View 1 with its menu panels chosen: the background shows the search bar,
// whose Menu button brings the panels, which then stay whatever the pointer
// does.
std::optional<Window> View1WithMenuPanels(Session& s) {
  auto view1 = MainView1(s);
  if (!view1) return std::nullopt;
  Rest(s, *view1, 15, 250);
  Rest(s, *view1, 16, 250);
  Press(s, *view1, 362, 380);  // Menu
  if (!s.settle()) return std::nullopt;
  return view1;
}

// View 1 with its menu panels, one of its controls clicked: the screen the
// click opens (a day's text, the vertical day list, the agenda, the month
// strip), settled.
std::optional<Window> View1MenusAndClick(Session& s, int x, int y) {
  auto view1 = View1WithMenuPanels(s);
  if (!view1) return std::nullopt;
  Press(s, *view1, x, y);
  if (!s.settle()) return std::nullopt;
  return view1;
}

std::optional<Window> FullView1(Session& s) { return WaitForSize(s, 800, 599); }

std::optional<Window> View2(Session& s) {
  auto view2 = WaitForSize(s, 800, 539, kView2Unrolled);
  if (!view2 || !s.settle(300ms)) return std::nullopt;
  return s.refresh(*view2);
}

// The window of that size that a click at (x, y) of `from` brings, once it
// has unrolled to `unrolled` (Unrolled: the whole window by default),
// settled.
std::optional<Window> ClickFor(Session& s, const Window& from, int x, int y, int width, int height,
                               const QRect& unrolled = {}) {
  const auto before = s.mappedIds();
  Press(s, from, x, y);
  const auto w = s.waitForNewWindow(
      before, [&](const Window& n) { return n.width == width && n.height == height && Unrolled(s, n, unrolled); },
      90s);
  if (!w || !s.settle()) return std::nullopt;
  return s.refresh(*w);
}

std::optional<Window> Chooser(Session& s) {
  const auto view1 = View1WithMenuPanels(s);
  return view1 ? ClickFor(s, *view1, 72, 407, 654, 442, kChooserUnrolled) : std::nullopt;  // Name
}

std::optional<Window> BirthDataName(Session& s) {
  const auto chooser = Chooser(s);
  return chooser ? ClickFor(s, *chooser, 550, 74, 654, 442, kNameStepUnrolled) : std::nullopt;  // Edit Name
}

std::optional<Window> BirthDataYear(Session& s) {
  const auto entry = BirthDataName(s);
  if (!entry) return std::nullopt;
  Press(s, *entry, 585, 99);  // Next: the year grid
  if (!WaitUntilUnrolled(s, *entry) || !s.settle()) return std::nullopt;
  return entry;
}

std::optional<Window> NamesList(Session& s) {
  const auto view1 = MainView1(s);
  if (!view1) return std::nullopt;
  // The side-window button that the name label shows, the label reached
  // from the background.
  Rest(s, *view1, 15, 70);
  Rest(s, *view1, 100, 70);
  const auto before = s.mappedIds();
  Press(s, *view1, 71, 51);
  const auto list = s.waitForNewWindow(
      before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 90s);
  if (!list || !s.settle()) return std::nullopt;
  return list;
}

std::optional<Window> ExportView1(Session& s) {
  const auto view1 = View1WithMenuPanels(s);
  return view1 ? ClickFor(s, *view1, 132, 407, 667, 533) : std::nullopt;  // File
}

std::optional<Window> PrintView1(Session& s) {
  const auto exportWindow = ExportView1(s);
  return exportWindow ? ClickFor(s, *exportWindow, 575, 352, 680, 600) : std::nullopt;  // Print
}

std::optional<Window> ExportView2(Session& s) {
  const auto view2 = View2(s);
  if (!view2) return std::nullopt;
  Rest(s, *view2, 636, 470);  // into the menu from below, as a user comes to File
  return ClickFor(s, *view2, 636, 430, 800, 573);  // File
}

// Typing as a window opens: the pointer rested at (x, y) of `from` and a
// click there, which opens the box's window; the ids of the windows mapped
// before it.
std::optional<std::vector<unsigned long>> ClickOpening(Session& s, const Window& from, int x, int y) {
  Rest(s, from, x, y);
  const auto before = s.mappedIds();
  s.press(1);
  std::this_thread::sleep_for(30ms);
  s.release(1);
  return before;
}

// View 1 standing with the search bar, the pointer at home: no window
// opens, view 1 is the box's.
std::optional<std::vector<unsigned long>> StandingView1(Session& s) {
  const auto view1 = MainView1(s);
  if (!view1) return std::nullopt;
  Rest(s, *view1, 15, 250);
  return std::vector<unsigned long>{};
}

std::optional<std::vector<unsigned long>> OpeningChooser(Session& s) {
  const auto view1 = View1WithMenuPanels(s);
  if (!view1) return std::nullopt;
  return ClickOpening(s, *view1, 72, 407);  // Name
}

std::optional<std::vector<unsigned long>> OpeningBirthData(Session& s) {
  const auto chooser = Chooser(s);
  if (!chooser) return std::nullopt;
  return ClickOpening(s, *chooser, 550, 74);  // Edit Name
}

// An export window's Save at (x, y), a file name typed into the file
// dialog and Return: the JPEG settings open.
std::optional<std::vector<unsigned long>> OpeningJpegSettings(Session& s, const std::optional<Window>& exportWindow,
                                                              int x, int y) {
  if (!exportWindow) return std::nullopt;
  const auto beforeSave = s.mappedIds();
  Press(s, *exportWindow, x, y);  // Save
  const auto dialog = s.waitForNewWindow(beforeSave, [](const Window& w) { return w.title == "Save As ..."; }, 90s);
  if (!dialog || !s.settle()) return std::nullopt;
  s.typeText(s.file("Sweep.jpg").string());
  const auto before = s.mappedIds();
  s.key("Return");
  return before;
}

std::optional<Window> HelpViewer(Session& s) {
  const auto view1 = View1WithMenuPanels(s);
  if (!view1) return std::nullopt;
  Press(s, *view1, 247, 407);  // Help
  if (!s.waitUntil([&] { return !s.processesOf("JyxHelp").empty(); }, 90s)) return std::nullopt;
  const int help = s.processesOf("JyxHelp").front();
  const auto viewer = s.waitForWindow("Solvane Calendar Help", 90s, help);
  if (!viewer || !s.settle()) return std::nullopt;
  return viewer;
}

// --- The files a window starts from ----------------------------------------------

// No F1 box at the first hover: it would stand over half of view 1.
const FileEdit kNoF1Box{"F1tipRun.qzv", 0, "0\r\n"};
// Tip balloons on (TipCheckCalSmall.qzv line 1; a new user has them off).
const FileEdit kTipsOn{"TipCheckCalSmall.qzv", 1, " 1 "};
// Pref.qzv: line 1 the start view, line 2 view 2 active, line 3 view 1's size.
const FileEdit kFullSize{"Pref.qzv", 3, " 2 "};
const std::vector<FileEdit> kStartInView2{{"Pref.qzv", 1, " 2 "}, {"Pref.qzv", 2, " 1 "}};
// View 2 in its Astro View, the view the Wheel button keeps: ChartWheel.qzv
// holds the switch, and the start reads it after Pref.qzv.
const std::vector<FileEdit> kStartInAstroView{
    {"Pref.qzv", 1, " 2 "}, {"Pref.qzv", 2, " 1 "}, {"ChartWheel.qzv", 0, " 1 \r\n"}};
// A start with tip balloons on as well.
std::vector<FileEdit> WithTips(std::vector<FileEdit> edits) {
  edits.push_back(kTipsOn);
  return edits;
}

QRect R(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// A control whose hover shows a tip balloon with a check box (tips on).
constexpr bool kBalloon = true;

// --- Keys ------------------------------------------------------------------------

// The keys pressed after each click gesture of a control whose click
// rebuilds a window or opens one, the pointer left where the gesture left
// it: F1 (the help box of the topic under the pointer, with tips off;
// pressed again to close the box where it opened one), F2 (the person
// picture window, with tips off) and a letter (the key view 2's grid
// answers with the cell's detail; nothing in view 1; the box that has the
// keys in a window opened types it).
const std::vector<KeyPress> kKeysAfter = {{"F1", "F1", true}, {"F2", "F2"}, {"letter", "l"}};

// A control whose click rebuilds a window, with those keys after it.
Control Rebuilds(Control c) {
  c.keys = kKeysAfter;
  return c;
}

// A control whose click opens a window (the person chooser, the birth-data
// entry, the export, print and help windows, a message box, the platform's
// file or printer dialog, the About box) or shows one again in the place of
// the window it closes, with those keys after it: what a user types at once
// into the window opened, with no click in it and no move.
Control Opens(Control c) {
  c.keys = kKeysAfter;
  return c;
}

// The keys typed into a box as its window opens: to its end, one character
// away, and a letter ("l": the names box completes it to Lucia Ferrandi).
const std::vector<std::string> kTypedAtOpen = {"End", "BackSpace", "l"};

Typing TypedAtOpen(std::string control, QRect box,
                   std::function<std::optional<std::vector<unsigned long>>(Session&)> opener,
                   std::function<bool(const Window&)> window) {
  return {std::move(control), box, std::move(opener), std::move(window), kTypedAtOpen};
}

std::function<bool(const Window&)> OfSize(int width, int height) {
  return [=](const Window& w) { return w.width == width && w.height == height; };
}

// The JPEG settings that an export window's Save brings after the file
// dialog, with their sub-sampling box.
Typing JpegSettingsTyped(std::function<std::optional<Window>(Session&)> exportWindow, QPoint save) {
  return TypedAtOpen(
      "cboSubSample", R(116, 71, 111, 21),
      [=](Session& s) { return OpeningJpegSettings(s, exportWindow(s), save.x(), save.y()); },
      [](const Window& w) { return w.title == "JPEG Compression Settings"; });
}

// --- The windows ----------------------------------------------------------------

Group View1Main() {
  // Main size as a new user has it (tips off), the pointer at home on the
  // background: the search bar stands in the bottom strip.
  Group g{"view1-main", "view1", {kNoF1Box}, MainView1, {15, 250}, {}};
  g.controls = {
      {"PicHeading", R(41, 40, 351, 21)},
      {"PicFormControlBut(1)", R(370, 9, 17, 17)},
      {"PicFormControlBut(2)", R(386, 9, 17, 17)},
      {"lblSpecific", R(195, 60, 197, 21)},
      {"lblName", R(41, 60, 160, 21)},
      Rebuilds({"lblCalMonth", R(50, 105, 343, 22)}),  // a click steps the month
      {"PicDayBox(1)", R(191, 144, 50, 34)},
      {"PicDayBox(15)", R(191, 212, 50, 34)},
      {"PicDayBox(31)", R(291, 280, 50, 34)},
      {"PicCalCenter", R(40, 318, 353, 40)},
      {"PicItemCat", R(40, 370, 39, 22)},
      {"PicCmboItemCat", R(87, 370, 165, 22)},
      {"CmdExit", R(272, 370, 61, 22)},
      {"CmdMenu", R(332, 370, 60, 22)},
  };
  // The search bar's item box (the face over the item combo): view 1
  // stands (at its start the bar is not up until the pointer has crossed
  // the background), and the box is clicked and typed into at once.
  g.typing = {TypedAtOpen("PicCmboItemCat", R(87, 370, 165, 22), StandingView1, OfSize(433, 460))};
  g.clickParts = 3;
  return g;
}

// The blocks of rows one after another.
std::vector<Control> Rows(std::initializer_list<std::vector<Control>> blocks) {
  std::vector<Control> rows;
  for (const auto& block : blocks) rows.insert(rows.end(), block.begin(), block.end());
  return rows;
}

// View 1's date bar from left to right, its top at `top`: the year's box
// and arrows, the month's, today's button, the vertical list's, the
// agenda's, the size button and the exit, all but the year's box with
// balloons. The arrows, today's button, the size button and the exit
// rebuild the calendar.
std::vector<Control> DateBar(int top) {
  return {
      {"PicYearSelect", R(41, top, 42, 22)},
      Rebuilds({"PicYearBack", R(82, top, 22, 22), kBalloon}),
      Rebuilds({"PicYearNext", R(103, top, 22, 22), kBalloon}),
      {"PicMonthSel", R(124, top, 39, 22), kBalloon},
      Rebuilds({"PicMonthBack", R(162, top, 22, 22), kBalloon}),
      Rebuilds({"PicMonthNext", R(183, top, 22, 22), kBalloon}),
      Rebuilds({"PicCurrent", R(204, top, 43, 22), kBalloon}),
      {"PicButCalVert", R(246, top, 43, 22), kBalloon},
      {"PicAgendaBut", R(288, top, 43, 22), kBalloon},
      Rebuilds({"PicM2", R(330, top, 36, 22), kBalloon}),  // the size
      Rebuilds({"PicDateExit", R(365, top, 27, 22), kBalloon}),
  };
}

// View 1's menu row from left to right, its top at `top`. Basic builds
// view 2 in view 1's place; Name, File and Help open the chooser, the
// export window and the help viewer.
std::vector<Control> MenuRow(int top) {
  return {
      Opens({"CmdName", R(41, top, 63, 23)}),    Opens({"CmdFile", R(103, top, 60, 23)}),
      Rebuilds({"CmdBasic", R(162, top, 60, 23)}), Opens({"CmdHelp", R(221, top, 53, 23)}),
      {"CmdOptions", R(273, top, 68, 23)},       {"CmdExit2", R(340, top, 52, 23)},
  };
}

std::vector<Control> Reversed(std::vector<Control> rows) {
  std::reverse(rows.begin(), rows.end());
  return rows;
}

Group View1Menus() {
  // Main size with the menu panels chosen (the date bar and the menu row),
  // tips on.
  Group g{"view1-menus", "view1", {kNoF1Box, kTipsOn}, View1WithMenuPanels, {15, 250}, {}};
  g.controls = Rows({DateBar(369), Reversed(MenuRow(397))});
  g.hoverParts = 2;
  g.clickParts = 5;
  return g;
}

Group View1Search() {
  // Main size with the search bar, tips on: the balloons of the background,
  // of the search bar, of the header's labels and of the day boxes at the
  // Main size's places.
  Group g{"view1-search", "view1", {kNoF1Box, kTipsOn}, MainView1, {15, 250}, {}};
  g.controls = {
      {"Picture1", R(10, 100, 20, 250), kBalloon},  // the background left of the calendar, home in it
      {"lblName", R(41, 60, 160, 21), kBalloon},
      {"lblSpecific", R(195, 60, 197, 21), kBalloon},
      {"PicDayBox(1)", R(191, 144, 50, 34), kBalloon},
      {"PicDayBox(31)", R(291, 280, 50, 34), kBalloon},
      {"CmdMenu", R(332, 370, 60, 22)},
      {"CmdExit", R(272, 370, 61, 22)},
      {"PicCmboItemCat", R(87, 370, 165, 22), kBalloon},
      {"PicItemCat", R(40, 370, 39, 22), kBalloon},
  };
  g.clickParts = 3;
  return g;
}

// The screens that open over the Main size's month grid, each from a click
// at `button` (a day box, a button of the date bar) with the menu panels
// up, tips on. The screen
// stands at (42, 102), 351 x 248; its buttons are 22 pixels square.
Group View1Screen(std::string name, QPoint button, std::vector<Control> controls, int clickParts) {
  Group g{std::move(name), "view1", {kNoF1Box, kTipsOn},
          [button](Session& s) { return View1MenusAndClick(s, button.x(), button.y()); }, {15, 250},
          std::move(controls)};
  g.clickParts = clickParts;
  return g;
}

// View 1's heading above the Main size's centre screens: the heading strip
// and its two labels, from right to left (the walk goes on down to the
// screen).
const std::vector<Control> kView1Heading = {
    {"PicHeading", R(41, 40, 351, 21)},
    {"lblSpecific", R(195, 60, 197, 21), kBalloon},
    {"lblName", R(41, 60, 160, 21), kBalloon},
};

// A screen's own controls with the heading above it, which stays while the
// screen is open: what the heading's hovers, clicks and drags do with the
// screen open. (The date bar is not shown meanwhile, in any size: the
// screen's own date strip at its top stands for it.)
std::vector<Control> WithHeading(std::vector<Control> screen) { return Rows({kView1Heading, screen}); }

Group View1DayText() {
  // A day with influences (11 August), so that the text's paging arrows
  // show. The heading's right end shows the influences' bars, whose hover
  // asks for a balloon; its left part takes the balloon away.
  return View1Screen("view1-daytext", {366, 195},
                     WithHeading({
                         {"PicCalText(bars)", R(358, 103, 35, 47), kBalloon},
                         {"PicCalText(heading)", R(42, 103, 316, 47)},
                         {"PicCalText(text)", R(42, 153, 351, 173)},
                         {"PicTextExit", R(371, 328, 22, 22)},
                         {"PicTextNext", R(350, 328, 22, 22), kBalloon},
                         {"PicTextBack", R(329, 328, 22, 22), kBalloon},
                         {"PicTextNextDay", R(63, 328, 22, 22), kBalloon},
                         {"PicTextBackDay", R(42, 328, 22, 22), kBalloon},
                     }),
                     3);
}

Group View1DayList() {
  // The vertical day list: its rows ask for one balloon left of the
  // strength bars (from 40 pixels in) and another over them; the month
  // arrows of the list are never shown.
  return View1Screen("view1-daylist", {267, 380},
                     {
                         {"PicCalVert2(days)", R(43, 124, 40, 203)},
                         {"PicCalVert2(influences)", R(84, 124, 239, 203), kBalloon},
                         {"PicCalVert2(strength)", R(323, 124, 48, 203), kBalloon},
                         {"PicScrollUp", R(371, 123, 22, 22)},
                         {"PicScrollDown", R(371, 306, 22, 22)},
                         {"PicCalVertExit", R(371, 327, 22, 22)},
                     },
                     2);
}

Group View1Agenda() {
  return View1Screen("view1-agenda", {309, 380},
                     WithHeading({
                         {"lblCalMonth3", R(42, 104, 349, 18)},  // the date strip
                         {"TxtAgenda", R(42, 181, 348, 93), kBalloon},
                         Rebuilds({"PicAgendaBack", R(371, 286, 22, 22)}),  // a month step
                         Rebuilds({"PicAgendaNext", R(371, 307, 22, 22)}),
                         {"PicAgendaExit", R(371, 328, 22, 22)},
                         {"PicCalDayRange", R(42, 289, 330, 62), kBalloon},
                         {"PicAgendaMoon", R(42, 274, 300, 15)},
                     }),
                     3);
}

Group View1MonthStrip() {
  // The 12-month strip that the month button brings in the date bar.
  return View1Screen("view1-months", {143, 380},
                     {
                         Rebuilds({"PicMonthRange(1)", R(124, 369, 20, 22)}),  // that month shown
                         Rebuilds({"PicMonthRange(6)", R(224, 369, 20, 22)}),
                         Rebuilds({"PicMonthRange(12)", R(344, 369, 20, 22)}),
                         {"PicRangeExit", R(365, 369, 28, 22), kBalloon},
                     },
                     1);
}

Group View1Full() {
  // The Full size, tips on: the centre panel, the long-term panel, the
  // date bar and the menu rows at the left, the item panels at the right.
  Group g{"view1-full", "view1", {kNoF1Box, kTipsOn, kFullSize}, FullView1, {15, 300}, {}};
  g.controls = Rows({
      {
          {"Picture1", R(10, 100, 20, 300), kBalloon},  // the background left of the calendar, home in it
          {"PicHeading", R(41, 40, 351, 21)},
          {"lblName", R(41, 60, 160, 21), kBalloon},
          {"lblSpecific", R(195, 60, 197, 21), kBalloon},
          {"PicItemHead", R(413, 40, 345, 41)},
          Rebuilds({"ListItems", R(413, 102, 345, 338)}),  // an item chosen
          {"lblCatSelHead", R(414, 461, 343, 18)},
          Rebuilds({"PicCatSel(1)", R(413, 478, 116, 19)}),  // a category chosen
          Rebuilds({"PicCatSel(6)", R(528, 496, 116, 19)}),
          Rebuilds({"PicCatSel(12)", R(643, 532, 116, 19)}),
          {"CmdCompare", R(273, 529, 119, 22)},
          {"CmdSearch", R(162, 529, 112, 22)},
          Rebuilds({"CmdYear", R(103, 529, 60, 22)}),  // the year overview
          Rebuilds({"CmdQuad", R(41, 529, 63, 22)}),
      },
      MenuRow(487),
      Reversed(DateBar(459)),
      {
          // A long-term month clicked shows that month.
          Rebuilds({"PicLTPmonth(1)", R(91, 415, 25, 24), kBalloon}),
          Rebuilds({"PicLTTmonth(1)", R(91, 391, 25, 24), kBalloon}),
          Rebuilds({"PicLTTmonth(12)", R(366, 391, 25, 24), kBalloon}),
          Rebuilds({"PicLTPmonth(12)", R(366, 415, 25, 24), kBalloon}),
          {"PicDayBox(31)", R(291, 280, 50, 34), kBalloon},
          {"PicDayBox(1)", R(191, 144, 50, 34), kBalloon},
          Rebuilds({"lblCalMonth", R(50, 105, 343, 22)}),
      },
  });
  g.hoverParts = 2;
  g.clickParts = 6;
  return g;
}

// View 2's controls that both its views show at the same places: the
// heading, the grid's rows (from the bottom one up, then the long-term
// months at the right) and the toolbar right of the wheel's options.
const std::vector<Control> kView2Heading = {
    {"PicTitle", R(20, 39, 286, 21)},         {"lblName", R(306, 40, 238, 19)},
    {"lblSpecific", R(544, 40, 232, 19)},     {"PicDayNumber", R(305, 68, 435, 23)},
    {"PicDayLetter", R(305, 90, 435, 24)},    {"PicMoonphase", R(305, 113, 435, 20)},
};
const std::vector<Control> kView2Grid = {
    {"PictureMulti2(10)", R(305, 312, 435, 21), kBalloon},
    {"PictureMulti2(5)", R(305, 212, 435, 21), kBalloon},
    {"PictureMulti2(1)", R(305, 132, 435, 21), kBalloon},
    {"PicLTTmonth(1)", R(749, 132, 15, 21), kBalloon},
    {"PicLTPmonth(10)", R(763, 312, 15, 21), kBalloon},
};
// The month steps, the month choices, today's button, the year arrows,
// the aspect options, the long-term switch and the Astro View switch
// rebuild the calendar; Main builds view 1 in its place; Name, File and
// Help open the chooser, the export window and the help viewer.
const std::vector<Control> kView2Toolbar = {
    Rebuilds({"CmdBack", R(609, 390, 85, 28)}),
    Rebuilds({"CmdNext", R(693, 390, 85, 28)}),
    Opens({"CmdName", R(693, 417, 85, 28)}),
    Opens({"CmdFile", R(609, 417, 85, 28)}),
    Opens({"CmdHelp", R(609, 444, 85, 28)}),
    Rebuilds({"CmdMain", R(693, 444, 85, 28)}),
    {"CmdQuit", R(693, 471, 85, 28)},
    Rebuilds({"CmdAstro", R(609, 471, 85, 28)}),
    Rebuilds({"PicMonthSelect(Dec)", R(541, 472, 56, 26), kBalloon}),
    Rebuilds({"PicMonthSelect(Jan)", R(427, 391, 56, 26), kBalloon}),
    Rebuilds({"PicCurrent", R(368, 471, 59, 28)}),
    Rebuilds({"PicYearBack", R(368, 444, 59, 28), kBalloon}),
    {"PicYear", R(368, 417, 59, 28)},
    Rebuilds({"PicYearNext", R(368, 390, 59, 28), kBalloon}),
    Rebuilds({"Pic2MoonAsp", R(259, 390, 98, 28), kBalloon}),
    Rebuilds({"Pic2PlusAsp", R(259, 417, 98, 28), kBalloon}),
    Rebuilds({"PicLTTbutton", R(259, 444, 98, 28)}),
};

// A view of view 2 started from `edits`: its heading, the controls it shows
// left of the grid (`beside`), the grid, the toolbar and the toolbar's
// other controls (`foot`).
Group View2Group(std::string name, std::vector<FileEdit> edits, const std::vector<Control>& beside,
                 const std::vector<Control>& foot) {
  Group g{std::move(name), "view2", std::move(edits), View2, {100, 450}, {}};
  g.controls = Rows({kView2Heading, beside, kView2Grid, kView2Toolbar, foot});
  g.hoverParts = 3;
  g.clickParts = 7;
  return g;
}

Group View2Window(bool tips) {
  // View 2's Basic Items view, tips on (or off, as a new user has them):
  // the planet and item columns left of the grid, the Copy button at the
  // toolbar's foot.
  return View2Group(tips ? "view2" : "view2-tipsoff", tips ? WithTips(kStartInView2) : kStartInView2,
                    {
                        {"PicMoonHead", R(124, 113, 182, 20)},
                        {"PicCategoryHead", R(124, 90, 182, 24)},
                        {"CalMonth2", R(131, 71, 172, 20)},
                        {"ImgMiniWheel", R(20, 68, 105, 63)},
                        {"PlanetBox(1)", R(40, 132, 85, 21), kBalloon},
                        {"PictureMulti(1)", R(124, 132, 182, 21), kBalloon},
                        {"PictureMulti(10)", R(124, 312, 182, 21), kBalloon},
                        {"PlanetBox(10)", R(40, 312, 85, 21), kBalloon},
                    },
                    {{"PicButtonCopy", R(259, 471, 98, 28)}});
}

Group View2AstroWindow(bool tips) {
  // View 2 in its Astro View, tips on (or off): the chart wheel and the
  // planet strip where the Basic view shows its planet and item columns
  // (their balloons with them), the Wheel button in the Copy button's place
  // and the wheel's options left of the toolbar.
  return View2Group(tips ? "view2-astro" : "view2-astro-tipsoff",
                    tips ? WithTips(kStartInAstroView) : kStartInAstroView,
                    {
                        {"CalMonth2", R(131, 71, 172, 20)},
                        {"ImgMiniWheel", R(20, 68, 105, 22)},
                        {"PicWheelAV1", R(20, 90, 245, 243)},
                        {"PicVerticalPlanets", R(264, 132, 21, 201)},
                        {"SymbolPic2(1)", R(285, 132, 21, 20)},
                        {"SymbolPic2(10)", R(285, 312, 21, 20)},
                    },
                    {
                        {"PicButtonWheel", R(259, 471, 98, 28)},
                        {"PicActive", R(152, 471, 108, 28)},
                        {"PicAspectStyle", R(152, 444, 108, 28)},
                        {"PicPlanetStyle", R(152, 417, 108, 28)},
                        {"PicZodiacStyle", R(152, 390, 108, 28)},
                    });
}

Group ChooserWindow() {
  Group g{"chooser", "chooser", {kNoF1Box}, Chooser, {420, 225}, {}};
  g.controls = {
      {"PicHeading", R(36, 36, 324, 80)},
      {"CmboName", R(36, 132, 324, 22)},
      {"PicBirth1", R(36, 163, 324, 25)},
      {"PicBirth2", R(36, 187, 324, 25)},
      // OK and Cancel go back to view 1, built for the person; Delete Name
      // asks in a box; Edit Name and New Name open the birth-data entry.
      Rebuilds({"CmdOk", R(480, 161, 140, 26)}),
      Rebuilds({"CmdCancel", R(480, 136, 140, 26)}),
      {"CmdAstroData", R(480, 111, 140, 26)},
      Opens({"CmdDeleteName", R(480, 86, 140, 26)}),
      Opens({"CmdEditName", R(480, 61, 140, 26)}),
      Opens({"CmdNewName", R(480, 36, 140, 26)}),
  };
  g.typing = {TypedAtOpen("CmboName", R(36, 132, 324, 22), OpeningChooser, OfSize(654, 442))};
  g.clickParts = 3;
  return g;
}

Group BirthDataNameStep() {
  Group g{"birthdata-name", "birthdata", {kNoF1Box}, BirthDataName, {420, 175}, {}};
  g.controls = {
      {"PicHeading", R(36, 36, 324, 80)},
      {"PicNameHead", R(36, 130, 57, 25)},
      {"TxtName", R(100, 130, 261, 25)},
      {"CmdNext", R(550, 86, 70, 26)},
      {"CmdBack", R(480, 86, 71, 26)},
      Opens({"CmdCancel", R(480, 61, 140, 26)}),  // the chooser back in the window's place
      Opens({"CmdHelp", R(480, 36, 140, 26)}),
  };
  g.typing = {TypedAtOpen("TxtName", R(100, 130, 261, 25), OpeningBirthData, OfSize(654, 442))};
  g.clickParts = 2;
  return g;
}

Group BirthDataYearStep() {
  Group g{"birthdata-year", "birthdata", {kNoF1Box}, BirthDataYear, {420, 175}, {}};
  g.controls = {
      {"PicBirthYearHead", R(36, 162, 90, 24)},
      {"PicBirthYearData", R(132, 162, 45, 24)},
      {"PicYears(1950)", R(37, 194, 54, 29)},
      {"PicYears(1977)", R(422, 254, 54, 29)},
      {"PicYears(1999)", R(532, 314, 54, 29)},
      {"PicYearNext", R(593, 313, 25, 31)},
      {"PicYearBack", R(593, 283, 25, 31)},
      {"CmdNext", R(550, 86, 70, 26)},
      {"CmdBack", R(480, 86, 71, 26)},
  };
  g.clickParts = 3;
  return g;
}

Group NamesListWindow() {
  Group g{"names", "names", {kNoF1Box}, NamesList, {15, 200}, {}};
  g.controls = {
      // A row picks its person: view 1 is built for them.
      Rebuilds({"LstNamesDBsidebar(row 1)", R(31, 31, 204, 15)}),
      Rebuilds({"LstNamesDBsidebar(row 4)", R(31, 76, 204, 15)}),
      {"LstNamesDBsidebar", R(31, 150, 204, 190)},
      {"PicNameList", R(240, 150, 22, 100)},
  };
  g.clickParts = 2;
  return g;
}

Group ExportView1Window() {
  Group g{"export-view1", "export", {kNoF1Box}, ExportView1, {460, 240}, {}};
  g.typing = {JpegSettingsTyped(ExportView1, {575, 331})};
  g.controls = {
      {"PicFileStyle(1)", R(59, 50, 353, 257)},
      {"PicFileStyleHead", R(470, 50, 140, 22)},
      {"Button[1]", R(510, 110, 130, 22)},
      {"Button[2]", R(510, 131, 130, 22)},
      {"Button[3]", R(510, 152, 130, 22)},
      // Save opens the file dialog, Print the print window; Cancel and
      // Close show view 1 again in the window's place.
      Opens({"Button[7]", R(510, 320, 130, 22)}),
      Opens({"Button[8]", R(510, 341, 130, 22)}),
      {"Button[9]", R(510, 362, 130, 22)},
      Opens({"Button[10]", R(510, 383, 130, 22)}),
      {"Button[12]", R(510, 404, 130, 22)},
      Opens({"Button[11]", R(510, 425, 130, 22)}),
  };
  g.clickParts = 3;
  return g;
}

Group PrintView1Window() {
  Group g{"print-view1", "print", {kNoF1Box}, PrintView1, {470, 300}, {}};
  g.controls = {
      {"PicPrintFile", R(99, 84, 284, 205)},
      {"PicPreviewPage", R(40, 300, 402, 220)},
      {"ButView100", R(523, 83, 66, 22)},
      {"ButUnits", R(523, 104, 66, 22)},
      {"ButPaperSize", R(523, 140, 130, 22)},
      {"ButPosition", R(523, 217, 130, 22)},
      {"ButSettings", R(523, 336, 130, 22)},
      {"ButQuality", R(523, 357, 66, 22)},
      {"ButPrintOptions", R(523, 378, 130, 22)},
      // Print opens the printer dialog; Cancel and Close show the export
      // window again in the window's place.
      Opens({"ButPrintFile", R(523, 413, 130, 22)}),
      {"ButPrintFileHelp", R(523, 434, 130, 22)},
      Opens({"ButPrintFileCancel", R(523, 455, 130, 22)}),
      {"ButPrintFileExit", R(523, 476, 130, 22)},
      Opens({"ButPrintFileClose", R(523, 497, 130, 22)}),
  };
  g.clickParts = 4;
  return g;
}

Group ExportView2Window() {
  Group g{"export-view2", "export", kStartInView2, ExportView2, {200, 450}, {}};
  g.typing = {JpegSettingsTyped(ExportView2, {708, 381})};
  g.controls = {
      {"PicFileStyle(1)", R(8, 8, 758, 304)},
      {"PicFileStyleHead", R(413, 370, 170, 22)},
      // As in view 1's export window, view 2 shown again by Cancel and Close.
      Opens({"Button[7]", R(643, 370, 130, 22)}),
      Opens({"Button[8]", R(643, 391, 130, 22)}),
      {"Button[9]", R(643, 412, 130, 22)},
      Opens({"Button[10]", R(643, 433, 130, 22)}),
      {"Button[12]", R(643, 454, 130, 22)},
      Opens({"Button[11]", R(643, 475, 130, 22)}),
  };
  g.clickParts = 2;
  return g;
}

Group HelpViewerWindow() {
  Group g{"help", "help", {kNoF1Box}, HelpViewer, {430, 14}, {}};
  g.controls = {
      {"cmdBack", R(1, 2, 63, 23)},  {"cmdNext", R(66, 2, 63, 23)},
      {"cmdHome", R(130, 2, 63, 23)}, {"cmdIndex", R(194, 2, 63, 23)},
      Opens({"cmdAbout", R(258, 2, 63, 23)}), {"cmdClose", R(322, 2, 63, 23)},
      {"WebBrowser1", R(1, 27, 450, 390)},
  };
  g.clickParts = 2;
  return g;
}

const std::vector<Group> kGroups = {
    View1Main(),        View1Search(),      View1Menus(),        View1DayText(),    View1DayList(),
    View1Agenda(),      View1MonthStrip(),  View1Full(),         View2Window(true), View2AstroWindow(true),
    View2Window(false), View2AstroWindow(false),
    ChooserWindow(),    BirthDataNameStep(), BirthDataYearStep(), NamesListWindow(), ExportView1Window(),
    PrintView1Window(), ExportView2Window(), HelpViewerWindow()};

}  // namespace

const std::vector<Group>& Groups() { return kGroups; }

const Group* FindGroup(const std::string& name) {
  for (const Group& g : kGroups)
    if (g.name == name) return &g;
  return nullptr;
}

std::vector<const Control*> ControlsOf(const Group& group, const std::vector<std::string>& only) {
  std::vector<const Control*> out;
  for (const Control& c : group.controls)
    if (only.empty() || std::find(only.begin(), only.end(), c.name) != only.end()) out.push_back(&c);
  return out;
}

std::vector<const Typing*> TypingOf(const Group& group, const std::vector<std::string>& only) {
  std::vector<const Typing*> out;
  for (const Typing& t : group.typing)
    if (only.empty() || std::find(only.begin(), only.end(), t.control) != only.end()) out.push_back(&t);
  return out;
}

}  // namespace sweep
