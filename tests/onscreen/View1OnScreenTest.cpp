// View 1 of the real JYX worked with the pointer on a private X server: the
// recent-items editor after a drag and a right click, the menu bar's pressed
// face, the day list's scroll track, and an item chosen in the Full size
// after the Items Database popup of another list was opened, and the
// window-control strip of the Main size reached after the date bar's exit
// from the Full size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// Places in view 1's Main size (window pixels).
constexpr int kItemLabelX = 275, kItemLabelY = 70;     // the current item's label
constexpr int kEditorLeft = 214, kEditorTop = 80;      // the recent-items editor
constexpr int kMenuX = 362, kMenuY = 381;               // the menu bar's Menu button
constexpr int kPreciousStonesX = 700, kPreciousStonesY = 522;  // Full size: the selector's button 11
constexpr int kListItemsX = 450, kListItemsFirstY = 110;        // Full size: the item list's first entry
constexpr int kDayListIconX = 267, kDayListIconY = 380;  // the day list's icon in the date bar
constexpr int kTrackLeft = 41 + 329, kTrackTop = 102 + 21;  // the day list's scroll track
constexpr int kTopEdgeX = 381, kTopEdgeY = 14;             // the background's top edge
constexpr int kStripLeft = 370, kStripTop = 9;             // the window-control strip there
constexpr int kFullDateExitX = 379, kFullDateExitY = 471;  // Full size: the date bar's exit

TEST(View1OnScreen, ARecentItemDraggedInTheEditorIsTheOnlyRowTheRightClickDeletes) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.writeFile("RecentItems.qzv",
              CrLfLines({"05 Adventure", "02 Real estate", "03 Agate", "04 Amber", "01 Apple", "06 Book"}));
  // A right click on the item label opens the editor with the six rows.
  s.moveTo(*view1, kItemLabelX, kItemLabelY);
  s.click(*view1, kItemLabelX, kItemLabelY, 3);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_recent_items_editor");
  // Row 0 dragged down to row 3 and released there.
  auto rowY = [](int r) { return kEditorTop + 16 * r + 9; };
  s.drag(*view1, kEditorLeft + 40, rowY(0), kEditorLeft + 40, rowY(3));
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("RecentItems.qzv"),
            CrLfLines({"02 Real estate", "03 Agate", "04 Amber", "05 Adventure", "01 Apple", "06 Book"}));
  s.screenshot(*view1, "view1_onscreen_recent_items_dragged");
  // The right click deletes the dragged row only.
  s.click(*view1, kEditorLeft + 40, rowY(3), 3);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("RecentItems.qzv"), CrLfLines({"02 Real estate", "03 Agate", "04 Amber", "01 Apple", "06 Book"}));
}

TEST(View1OnScreen, AClickOnTheDayListsTrackBringsTheThumbToIt) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  // The menu bar's Menu button shows its pressed face while held; its
  // release brings the menu panels with the date bar.
  IntoBottomStrip(s, *view1);
  s.moveTo(*view1, kMenuX, kMenuY);
  ASSERT_TRUE(s.settle());
  s.press(1);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.pixel(*view1, kMenuX - 20, kMenuY - 6), Rgb({85, 250, 195}));
  s.release(1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_menu_panels");
  s.click(*view1, kDayListIconX, kDayListIconY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_day_list_open");
  const Rgb thumb{220, 220, 220}, track{235, 235, 235};
  const int x = kTrackLeft + 11;
  ASSERT_EQ(s.pixel(*view1, x, kTrackTop + 22 + 10), thumb) << "the list did not open";
  // 50 pixels below the thumb's bottom edge: the thumb's bottom comes there.
  s.click(*view1, x, kTrackTop + 22 + 20 + 50);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_day_list_track");
  EXPECT_EQ(s.pixel(*view1, x, kTrackTop + 22 + 10), track);
  EXPECT_EQ(s.pixel(*view1, x, kTrackTop + 72 + 10), thumb);
}

TEST(View1OnScreen, AnItemChosenAfterTheItemsDatabasePopupKeepsItsOwnListsCategory) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  // The menu panels, then the size button twice: the Full size.
  view1 = ToFullSize(s, *view1);
  ASSERT_TRUE(view1) << "the Full size never came";
  // The first item of "Precious Stones" as the item file stores it.
  const std::string items = s.readFile("Items.qzv");
  const size_t section = items.find("\r\nPrecious Stones\r\n", items.find("-----"));
  ASSERT_NE(section, std::string::npos);
  const size_t first = section + std::string("\r\nPrecious Stones\r\n").size();
  std::string line = items.substr(first, items.find("\r\n", first) - first);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  // The selector's "Precious Stones", the Items Database popup of the
  // current list opened by the item label, then the list's first entry.
  s.click(*view1, kPreciousStonesX, kPreciousStonesY);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kItemLabelX, kItemLabelY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_items_database");
  s.click(*view1, kListItemsX, kListItemsFirstY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  s.screenshot(*view1, "view1_onscreen_item_chosen");
  EXPECT_EQ(s.readFile("ActiveSelectItem.qzv"), line + "\r\n");
  EXPECT_EQ(s.readFile("ActiveEventNumber.qzv"), " " + std::to_string(std::stoi(line.substr(0, 2))) + " \r\n");
}

// View 1's journeys that open windows or change its size run on the bare server and under a
// window manager.
class View1Sizes : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(View1Sizes);

// F2 on view 1 with the tips off shows the person picture window beside it,
// also right after a click whose work takes the keyboard focus on its way:
// a click on a day box (which opens the day's text), on the compact bar's
// Menu button (which brings the menu panels), and F2 50 ms after a click on
// the date bar's size button (whose build of the Enhanced size hides the
// date bar under the pointer). {the click, the menu panels up before it,
// the pause between its release and F2}.
TEST_P(View1Sizes, F2AfterAClickShowsThePersonPictureWindow) {
  const struct {
    const char* name;
    QPoint at;
    bool menus;
    std::chrono::milliseconds pause;
  } rows[] = {
      {"a day box", {216, 229}, false, 0ms},
      {"the compact bar's Menu", {kMenuX, kMenuY}, false, 0ms},
      {"the size button", {348, 380}, true, 50ms},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("F1tipRun.qzv", "0000000000\r\n");  // no F1 box over the calendar
    auto view1 = StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    if (row.menus) BringMenus(s, *view1);
    s.moveTo(*view1, row.at.x(), row.at.y());
    ASSERT_TRUE(s.settle());
    s.press();
    std::this_thread::sleep_for(30ms);
    s.release();
    if (row.pause > 0ms) {
      std::this_thread::sleep_for(row.pause);
    } else {
      ASSERT_TRUE(s.settle());
    }
    s.key("F2");
    ASSERT_TRUE(s.settle());
    const auto shown = s.windows();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [&](const Window& w) {
                              return w.id != view1->id && w.width >= 266 && w.width <= 267 && w.height == 310;
                            }))
        << "F2 showed no person picture window";
  }
}

// Started in the Full size, the date bar's exit brings view 1 back to the
// Main size. There the top edge of the background shows the window-control
// strip inside the window, and the strip's exit button ends the program,
// which keeps the Main size for the next start.
TEST_P(View1Sizes, AfterTheDateBarsExitFromTheFullSizeTheWindowControlStripEndsTheProgram) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  ASSERT_TRUE(s.start());
  const auto full = WaitForSize(s, 800, 599);
  ASSERT_TRUE(full) << "view 1 never appeared in the Full size";
  ASSERT_TRUE(s.settle());
  // The pointer brought to the exit from below the window: a way over the
  // long-term bars would put their legend over the date bar.
  s.moveTo(full->x + kFullDateExitX, full->y + full->height + 30, 2);
  s.moveTo(*full, kFullDateExitX, kFullDateExitY);
  ASSERT_TRUE(s.settle());
  s.click(*full, kFullDateExitX, kFullDateExitY);
  const auto main = WaitForSize(s, 433, 460);
  ASSERT_TRUE(main) << "the Main size never came";
  s.moveTo(*main, kTopEdgeX, kTopEdgeY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*main, "view1_onscreen_window_control_strip_after_date_exit");
  const Rgb button{235, 235, 235}, lit{215, 200, 240};
  // The minimise button's face (lit when the pointer's move reached it) and
  // the exit button's.
  const Rgb minimise = s.pixel(*main, kStripLeft + 2, kStripTop + 2);
  EXPECT_TRUE(minimise == button || minimise == lit) << "no window-control strip at the top edge";
  ASSERT_EQ(s.pixel(*main, kStripLeft + 16 + 2, kStripTop + 2), button) << "no window-control strip at the top edge";
  s.click(*main, kStripLeft + 16 + 8, kStripTop + 8);
  ASSERT_TRUE(s.waitForExit(60s)) << "the strip's exit did not end the program";
  EXPECT_EQ(LineOf(s.readFile("Pref.qzv"), 3), " 0 ");
}

// Where no window manager takes a minimised window off the screen (this X
// server has none; some desktops ignore the request), the window stays where
// it stood and a click on it acts as on any window on the screen: here the
// strip's exit after its minimise ends the program.
TEST(View1OnScreen, AWindowLeftOnTheScreenByItsMinimiseTakesTheNextClick) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto main = WaitForSize(s, 433, 460);
  ASSERT_TRUE(main) << "view 1 never appeared";
  ASSERT_TRUE(s.settle());
  s.moveTo(*main, kTopEdgeX, kTopEdgeY);
  ASSERT_TRUE(s.settle());
  s.moveTo(*main, kStripLeft + 8, kStripTop + 8);
  ASSERT_TRUE(s.settle());
  s.click(*main, kStripLeft + 8, kStripTop + 8);
  ASSERT_TRUE(s.settle());
  ASSERT_TRUE(s.refresh(*main)) << "the window left the screen: a window manager took it";
  s.moveTo(*main, kTopEdgeX, kTopEdgeY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*main, "view1_onscreen_window_control_strip_after_minimise");
  ASSERT_EQ(s.pixel(*main, kStripLeft + 16 + 2, kStripTop + 2), (Rgb{235, 235, 235}))
      << "no window-control strip at the top edge";
  s.click(*main, kStripLeft + 16 + 8, kStripTop + 8);
  EXPECT_TRUE(s.waitForExit(60s)) << "the click after the minimise was not taken";
}

}  // namespace
