// View 1's buttons as the user sees them on the real display: the faces
// that presses, releases and hovers leave (File in the overviews, the text
// panel's and the agenda's arrows, the quad navigator's arrows), the agenda
// day strip's bottom bar, the tip balloons over the popups their hover
// opens, the one F1 box of the person picture window, Search after the
// search box it opened closed by Return, and F2 on the background after a
// month step by the date bar's arrow.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

constexpr Rgb kLit{210, 205, 255};
constexpr Rgb kPressed{85, 250, 195};
constexpr Rgb kPanelGrey{240, 240, 240};

// The parked pointer: left of the window, over no window of the program.
void Park(Session& s, const Window& w) { s.moveTo(w.x - 30, w.y + 30, 2); }

// View 1 started in the Full size, with the pointer brought to (x, y) from
// below the window: a way over the long-term bars would put their legend
// over the menu panels.
std::optional<Window> View1FullAt(Session& s, int x, int y) {
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  if (!s.start()) return std::nullopt;
  auto view1 = WaitForSize(s, 800, 599);
  if (!view1 || !s.settle()) return std::nullopt;
  s.moveTo(view1->x + view1->width + 40, view1->y + view1->height + 30, 2);
  s.moveTo(view1->x + x, view1->y + view1->height + 30, 4);
  s.moveTo(*view1, x, y);
  if (!s.settle()) return std::nullopt;
  return view1;
}

}  // namespace

namespace {

// Places in view 1's Full size (window pixels).
constexpr int kFullQuadX = 72, kFullYearX = 134, kFullModeY = 540;  // the mode buttons
constexpr int kFullFileX = 133, kFullFileY = 498;                     // File in menu panel 2
constexpr int kFullFileFaceX = 105, kFullFileFaceY = 489;             // a pixel of its face, off the caption

// In the quad and year overviews File neither lights on a hover nor shows
// its pressed face on a press; its release opens the export window all the
// same. Outside them it lights.
TEST(View1FacesOnScreen, FileNeitherLightsNorPressesInTheOverviews) {
  struct Case {
    const char* overview;
    int buttonX;
  };
  for (const Case c : {Case{"quad", kFullQuadX}, Case{"year", kFullYearX}}) {
    SCOPED_TRACE(c.overview);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = View1FullAt(s, kFullFileX, kFullFileY);
    ASSERT_TRUE(view1);
    // Outside the overviews the hover lights File.
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(s.pixel(*view1, kFullFileFaceX, kFullFileFaceY), kLit);
    s.click(*view1, c.buttonX, kFullModeY);
    ASSERT_TRUE(s.settle(300ms, 60s));
    ASSERT_EQ(s.pixel(*view1, c.buttonX - 29, kFullModeY - 9), kPressed) << "the overview did not open";
    s.moveTo(*view1, kFullFileX, kFullFileY);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, std::string("view1_faces_file_hover_") + c.overview);
    EXPECT_NE(s.pixel(*view1, kFullFileFaceX, kFullFileFaceY), kLit);
    s.press(1);
    ASSERT_TRUE(s.settle());
    EXPECT_NE(s.pixel(*view1, kFullFileFaceX, kFullFileFaceY), kPressed);
    s.release(1);
    const unsigned long view1Id = view1->id;
    const auto exportWindow =
        s.waitForWindowWhere([&](const Window& w) { return w.id != view1Id && w.width > 600; }, 60s);
    EXPECT_TRUE(exportWindow) << "File's release opened no export window";
  }
}

// Search of the Full size's mode buttons opens the search box over it;
// "ab" typed and Return close the box with "Abstract" chosen. Search then
// shows the pointer's place: lit with the pointer left on it, normal (as
// Quad beside it) with the pointer moved into the box, between its lists,
// before Return.
TEST(View1FacesOnScreen, SearchShowsThePointersPlaceAfterItsBoxClosesByReturn) {
  // A pixel of Search's face below its caption, and the same pixel of Quad's
  // (the mode buttons stand at x 41 and 162, 22 high from y 529).
  constexpr int kSearchX = 217, kSearchFaceX = 166, kQuadFaceX = 45, kFaceY = 548;
  struct Case {
    const char* pointer;
    std::optional<QPoint> movedTo;  // where the pointer goes before Return
    bool lit;
  };
  for (const Case c : {Case{"on_search", std::nullopt, true}, Case{"in_the_box", QPoint(216, 460), false}}) {
    SCOPED_TRACE(c.pointer);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = View1FullAt(s, kSearchX, kFullModeY);
    ASSERT_TRUE(view1);
    const std::string item = s.readFile("ActiveSelectItem.qzv");
    s.click(*view1, kSearchX, kFullModeY);
    ASSERT_TRUE(s.settle());
    if (c.movedTo) {
      s.moveTo(*view1, c.movedTo->x(), c.movedTo->y(), 4);
      ASSERT_TRUE(s.settle());
    }
    s.typeText("ab");
    s.key("Return");
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveSelectItem.qzv") != item; }, 60s)) << "nothing was chosen";
    ASSERT_TRUE(s.settle(300ms, 60s));
    const QImage shot = s.screenshot(*view1, std::string("view1_faces_search_after_return_") + c.pointer);
    const Rgb face = PixelOf(shot, kSearchFaceX, kFaceY);
    EXPECT_NE(face, kPressed) << "Search keeps its pressed face";
    if (c.lit)
      EXPECT_EQ(face, kLit);
    else
      EXPECT_EQ(face, PixelOf(shot, kQuadFaceX, kFaceY)) << "Search is not in its normal face";
  }
}

// A hover over File clears the plain-heading switch of the category
// selector, which the next save of the preferences records (line 18).
TEST(View1FacesOnScreen, AFileHoverClearsThePlainCategoryHeading) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Pref.qzv", ShippedPrefsWith({{18, 1}}));
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  s.moveTo(*view1, 133, 408);  // File
  ASSERT_TRUE(s.settle());
  s.click(*view1, 366, 408);  // the panel's Exit
  ASSERT_TRUE(s.waitForExit(60s));
  EXPECT_EQ(LineOf(s.readFile("Pref.qzv"), 18), " 0 ");
}


// Places in view 1's Main size (window pixels).
constexpr int kAgendaButX = 309, kDateBarY = 380;       // the agenda button in the date bar
constexpr int kCentreLeft = 41, kCentreTop = 102;       // the text and agenda panels' top left
constexpr int kArrowColumnX = kCentreLeft + 329;        // the agenda's arrows and close button
constexpr int kDayWithAspectsX = 215, kDayWithAspectsY = 160;  // 1 August 2007, a day with influences

// A corner pixel of a 22 x 22 arrow button (off its triangle).
Rgb ArrowFace(const Session& s, const Window& w, int left, int top) { return s.pixel(w, left + 2, top + 2); }

// The text panel's four arrows show their pressed face while held: the
// next screen's arrow its own, with a light blue triangle, the others the
// pressed colour of their lit face. After the release the screen steps
// stay lit; the day steps, whose release shows the next day's first screen,
// go back to normal.
TEST(View1FacesOnScreen, TheTextPanelsArrowsShowTheirPressedFaceWhileHeld) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kDayWithAspectsX, kDayWithAspectsY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_faces_day_text");
  const int top = kCentreTop + 226;
  constexpr Rgb kNextTriangle{200, 230, 255}, kTriangle{185, 255, 230};
  struct Arrow {
    const char* name;
    int left;
    int triangleX;  // a pixel inside the triangle, pointing right or left
    Rgb heldTriangle, released;
  };
  for (const Arrow& b : {Arrow{"PicTextNext", kCentreLeft + 308, 8, kNextTriangle, kLit},
                         Arrow{"PicTextBack", kCentreLeft + 287, 13, kTriangle, kLit},
                         Arrow{"PicTextNextDay", kCentreLeft + 21, 8, kTriangle, kPanelGrey},
                         Arrow{"PicTextBackDay", kCentreLeft, 13, kTriangle, kPanelGrey}}) {
    SCOPED_TRACE(b.name);
    s.moveTo(*view1, b.left + 11, top + 11);
    ASSERT_TRUE(s.settle());
    s.press(1);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, std::string("view1_faces_held_") + b.name);
    EXPECT_EQ(ArrowFace(s, *view1, b.left, top), kPressed);
    EXPECT_EQ(s.pixel(*view1, b.left + b.triangleX, top + 11), b.heldTriangle);
    s.release(1);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(ArrowFace(s, *view1, b.left, top), b.released);
  }
}

// The agenda opened from the date bar: a month arrow shows its pressed face
// while held and its lit face after the release, which steps the month.
// The day strip's bottom bar is two pixels high.
TEST(View1FacesOnScreen, TheAgendasMonthArrowsAndDayStrip) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  s.click(*view1, kAgendaButX, kDateBarY);
  ASSERT_TRUE(s.settle());
  Park(s, *view1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_faces_agenda");
  // The strip stands at (0, 187) of the panel, 62 rows high; its bar fills
  // the last two.
  for (int row : {60, 61}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(s.pixel(*view1, kCentreLeft + 320, kCentreTop + 187 + row), Rgb({50, 50, 50}));
  }
  for (int top : {kCentreTop + 205, kCentreTop + 184}) {  // next, then back
    SCOPED_TRACE(top);
    const QImage heading = s.grab(*view1).copy(kCentreLeft, kCentreTop, 300, 20);
    s.moveTo(*view1, kArrowColumnX + 11, top + 11);
    ASSERT_TRUE(s.settle());
    s.press(1);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(ArrowFace(s, *view1, kArrowColumnX, top), kPressed);
    s.release(1);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(ArrowFace(s, *view1, kArrowColumnX, top), kLit);
    EXPECT_FALSE(s.grab(*view1).copy(kCentreLeft, kCentreTop, 300, 20) == heading) << "the month did not step";
  }
}

// The quad overview's navigator: a lit arrow goes back to normal when the
// pointer leaves it for the menu base.
TEST(View1FacesOnScreen, ALitQuadArrowGoesOutOnTheMenuBase) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view1 = View1FullAt(s, kFullQuadX, kFullModeY);
  ASSERT_TRUE(view1);
  s.click(*view1, kFullQuadX, kFullModeY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  constexpr int kNextLeft = 124 + 185, kNextTop = 459;  // the navigator's next arrow
  s.moveTo(*view1, kNextLeft + 11, kNextTop + 11);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_faces_quad_arrow_lit");
  ASSERT_EQ(ArrowFace(s, *view1, kNextLeft, kNextTop), kLit);
  s.moveTo(*view1, kNextLeft + 11, 453);  // up onto the menu base, above the date bar
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_faces_quad_arrow_left");
  EXPECT_NE(ArrowFace(s, *view1, kNextLeft, kNextTop), kLit);
}


// With the tips on, the tip balloon that a label's hover asks for stands in
// front of the popup the same hover opens: the recent names under the name
// label, the recent items under the item label. The balloon's colour runs
// down it, so a row of it shows one colour across, popup or not.
TEST(View1FacesOnScreen, ALabelsTipStandsInFrontOfItsPopup) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  OptionsEntry(s, *view1, kShowTipsY);
  struct Case {
    const char* label;
    int x, y;             // the label
    int inPopupX, besideX;  // a point of the balloon over the popup, one beside it
  };
  constexpr int kBalloonRow = 142;  // below the balloon's text, above its frame
  for (const Case& c : {Case{"name", 118, 70, 150, 300}, Case{"item", 300, 70, 300, 150}}) {
    SCOPED_TRACE(c.label);
    s.moveTo(*view1, c.x, 30);  // the heading above the labels: another tip area
    ASSERT_TRUE(s.settle());
    s.moveTo(*view1, c.x, c.y);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, std::string("view1_faces_tip_over_popup_") + c.label);
    EXPECT_EQ(s.pixel(*view1, c.inPopupX, kBalloonRow), s.pixel(*view1, c.besideX, kBalloonRow));
  }
}

// F1 over the person picture window switches its F1 box: the picture
// window takes the keys while the pointer is over it, so view 1 shows no
// box of its own, and one tip window shows the topic.
TEST(View1FacesOnScreen, F1OverThePersonPictureShowsOneBox) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  ASSERT_EQ(s.readFile("F1tipRun.qzv"), "1000000000\r\n");  // a first start: the F1 help is on
  const unsigned long view1Id = view1->id;
  OptionsEntry(s, *view1, kNameImageY);
  const auto picture = s.waitForWindowWhere([&](const Window& w) { return w.id != view1Id; }, 60s);
  ASSERT_TRUE(picture) << "no person picture window";
  const unsigned long pictureId = picture->id;
  auto tipWindows = [&] {
    int n = 0;
    for (const Window& w : s.windows())
      if (w.id != view1Id && w.id != pictureId) ++n;
    return n;
  };
  // The face with the help on: the tip window; the border: it goes.
  s.moveTo(*picture, 150, 200, 4);
  s.moveTo(*picture, 60, 70, 4);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(tipWindows(), 1);
  s.moveTo(*picture, 150, 200, 4);
  ASSERT_TRUE(s.settle());
  ASSERT_TRUE(s.waitUntil([&] { return tipWindows() == 0; }, 60s));
  // View 1's own box for the picture's topic would stand at x 109-330 of
  // its background: the part of it that no other window covers.
  const QImage before = s.grab(*view1);
  s.key("F1");  // off, and the topic cleared
  ASSERT_TRUE(s.settle());
  s.moveTo(*picture, 160, 210, 2);  // the border gives the topic back
  ASSERT_TRUE(s.settle());
  s.key("F1");  // on again: the tip window shows the topic
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.waitUntil([&] { return tipWindows() == 1; }, 60s)) << "F1 showed no tip window";
  const QImage after = s.grab(*view1);
  Window both = *picture;  // the picture window and view 1 beside it
  both.width = view1->x + view1->width - picture->x;
  both.y = std::min(picture->y, view1->y);
  both.height = std::max(picture->y + picture->height, view1->y + view1->height) - both.y;
  s.screenshot(both, "view1_faces_f1_picture");
  int tipRight = 0;
  for (const Window& w : s.windows())
    if (w.id != view1Id && w.id != pictureId) tipRight = std::max(tipRight, w.x + w.width - view1->x);
  const int from = std::max(109, tipRight + 2);
  ASSERT_LT(from, 320);
  EXPECT_TRUE(before.copy(from, 90, 320 - from, 340) == after.copy(from, 90, 320 - from, 340))
      << "view 1 showed an F1 box of its own";
}

}  // namespace

namespace {

// F2 over view 1's background shows the person picture window, which
// preference line 21 then keeps (saved at the exit). The background has the
// keys from the pointer's first move over it; a month step by the date
// bar's next-month arrow (a click on the arrow, then the month rebuilt) gives
// them back to it, so F2 pressed after the step, the pointer left on the
// arrow, shows the window, as does F2 pressed while the step's build waits
// for its month at the pack. One row a case: {the size, the date bar's top,
// F2 during the build}.
struct F2Row {
  const char* name;
  int size;  // preference line 3: 0 Main, 1 Enhanced
  int dateBarTop;
  bool duringTheBuild;
};

TEST(View1FacesOnScreen, F2AfterAMonthStepShowsThePersonPicture) {
  const F2Row rows[] = {
      {"main_after_the_step", 0, 369, false},
      {"enhanced_after_the_step", 1, 459, false},
      {"main_during_the_build", 0, 369, true},
      {"enhanced_during_the_build", 1, 459, true},
  };
  for (const F2Row& r : rows) {
    SCOPED_TRACE(r.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("Pref.qzv", ShippedPrefsWith({{3, r.size}}));
    // The step's month held at the pack while Go is missing.
    HoldEphemerisUntilGo(s, MonthRequest(s, 1));
    s.writeFile("Go", "");
    ASSERT_TRUE(s.start());
    const auto view1 = WaitForSize(s, 433, r.size == 0 ? 460 : 593);
    ASSERT_TRUE(view1 && s.settle()) << "view 1 never came";
    BringMenus(s, *view1);
    // The background takes the keys; back into the bottom strip the way
    // BringMenus comes (crossing nothing), and onto the next-month arrow.
    s.moveTo(*view1, 6, 300);
    ASSERT_TRUE(s.settle());
    IntoBottomStrip(s, *view1);
    const QPoint arrow(194, r.dateBarTop + 11);
    s.moveTo(*view1, arrow.x(), arrow.y());
    ASSERT_TRUE(s.settle());
    const QRect caption(124, r.dateBarTop, 38, 22);
    const QImage month = s.grab(*view1).copy(caption);
    const auto before = s.mappedIds();
    if (r.duringTheBuild) std::filesystem::remove(s.file("Go"));
    s.click(*view1, arrow.x(), arrow.y());
    if (r.duringTheBuild) {
      ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("Asked"); }, 90s)) << "the month was never asked";
      // The key sent with the program held: its build waits at the pack,
      // and takes no input to answer the key's wait for it.
      ASSERT_TRUE(s.whileProgramHeld([&] { s.key("F2"); }));
      s.writeFile("Go", "");
    }
    ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(*view1).copy(caption) == month); }, 60s)) << "no step";
    ASSERT_TRUE(s.settle());
    if (!r.duringTheBuild) s.key("F2");
    const auto picture = s.waitForNewWindow(
        before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 310; }, 30s);
    s.screenshot(*view1, std::string("view1_faces_f2_") + r.name);
    EXPECT_TRUE(picture) << "F2 showed no person picture window";
    // The exit by the window-control strip saves the switch.
    ByWayOf(s, *view1, 300, 12, 394, 17);
    s.click(*view1, 394, 17);
    ASSERT_TRUE(s.waitForExit(60s));
    EXPECT_EQ(LineOf(s.readFile("Pref.qzv"), 21), " 1 ");
  }
}

// A person picked by a tap on a row of the names list window (opened by the
// side-window button over the name label): view 1 is built for the person
// and takes the keys back, so F2 then shows the person picture window. The
// tap made as the program takes it, and made while the program is held, as
// a busy machine gives it no time, so that its press and release come in
// one batch: the press asks the window system for the names list window,
// which reports it only after the build.
TEST(View1FacesOnScreen, F2AfterAPickTappedInTheNamesListWindowShowsThePersonPicture) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "tapped while the program is held" : "tapped");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    const auto view1 = WaitForSize(s, 433, 460);
    ASSERT_TRUE(view1 && s.settle()) << "view 1 never came";
    // From the background onto the name label, which shows the side-window
    // button, and onto the button.
    for (const QPoint p : {QPoint(15, 70), QPoint(100, 70), QPoint(71, 51)}) {
      s.moveTo(*view1, p.x(), p.y(), 1);
      ASSERT_TRUE(s.settle());
    }
    auto before = s.mappedIds();
    s.click(*view1, 71, 51);
    const auto list = s.waitForNewWindow(
        before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 90s);
    ASSERT_TRUE(list && s.settle()) << "no names list window";
    s.moveTo(*list, 100, 38, 1);  // the first row, Arvid Lindqvist
    ASSERT_TRUE(s.settle());
    before = s.mappedIds();
    if (held)
      ASSERT_TRUE(s.whileProgramHeld([&] {
        s.press(1);
        s.release(1);
      }));
    else {
      s.press(1);
      s.release(1);
    }
    ASSERT_TRUE(s.waitUntil([&] { return CurrentName(s) == "Arvid Lindqvist"; }, 60s)) << "the tap picked nobody";
    ASSERT_TRUE(s.settle());
    s.key("F2");
    const auto picture = s.waitForNewWindow(
        before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 310; }, 30s);
    s.screenshot(*view1, std::string("view1_faces_f2_after_names_list_tap") + (held ? "_held" : ""));
    EXPECT_TRUE(picture) << "F2 showed no person picture window";
  }
}

}  // namespace

namespace {

// View 1 opened by view 2's Main button with the F1 help on (as a new user
// has it), the pointer having rested on view 2's name label, whose topic is
// view 2's own: F1 pressed in view 1 before the pointer moves shows no F1
// box, as no control of view 1 has been under the pointer yet. (d91a5b6:
// view 1 took the keys at the end of its build and showed its own topic of
// that number, "Items Database".)
TEST(View1FacesOnScreen, F1RightAfterView2sMainShowsNoTopicOfView2s) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  ASSERT_TRUE(s.start());
  const auto view2 = WaitForSize(s, 800, 539, kView2Unrolled);
  ASSERT_TRUE(view2 && s.settle()) << "view 2 never came";
  // The name label, then the way down to Main by the background.
  s.moveTo(*view2, 10, 300);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view2, 400, 48);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view2, 400, 20, 2);
  ASSERT_TRUE(s.settle());
  ByWayOf(s, *view2, 722, 337, 722, 470);
  const auto before = s.mappedIds();
  s.click(*view2, 722, 457);
  const auto view1 = WaitForSize(s, before, 433, 460);
  ASSERT_TRUE(view1 && s.settle()) << "view 1 never came";
  const QImage shown = s.grab(*view1);
  s.key("F1");
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_faces_f1_after_view2s_main");
  EXPECT_TRUE(s.grab(*view1) == shown) << "F1 showed a box";
}

}  // namespace

namespace {

// A click on the month caption, which steps the month and rebuilds view 1,
// the pointer then resting on the caption: no hint comes, as after any
// click (the press put it to sleep until the pointer moves). (d91a5b6: the
// build's end gave the background the keys, which woke the caption's hint
// over the weekday row.)
TEST(View1FacesOnScreen, NoHintComesAfterAClickThatRebuilds) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never came";
  const QRect caption(60, 104, 310, 20);
  const QImage month = s.grab(*view1).copy(caption);
  ClickMonthCaption(s, *view1);
  ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(*view1).copy(caption) == month); }, 60s)) << "no step";
  ASSERT_TRUE(s.settle());
  auto hints = [&] {
    int n = 0;
    for (const Window& w : s.programWindows()) n += w.hint ? 1 : 0;
    return n;
  };
  // Three times the rest after which a hint comes.
  EXPECT_FALSE(s.waitUntil([&] { return hints() > 0; }, 2100ms)) << "a hint came after the click";
  s.screenshot(*view1, "view1_faces_no_hint_after_a_rebuilding_click");
}

}  // namespace
