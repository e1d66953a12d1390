// View 1's popups and item lists as the user sees them on the real display:
// the recent-names popup over the day list after a day text or an agenda
// opened from the list has been closed, the recent-names popup closing with
// its side-window button after a choice, the recent-items popup's dot strip
// in front of the F1 box (on at the first start) and the box's lines left of
// it, a popup left open going when another control's F1 box opens, the
// entries of the Full size's item list starting at one place whoever filled
// the list, a popup opened by the pointer come to rest on its own top row,
// the search bar's item combo bared by its face's hover and dropped by a
// click however the pointer came, from the window or from outside it (with
// the list's name and the combo's balloon), one closed combo seen under its
// face at rest, and the recent-names popup over the day list however the
// pointer comes up to the label from the list, after every way back to it;
// a day's text or agenda left open over the list or the grid showing the
// person picked in the names list window (with no side-window button left
// over the heading), and a recent item that cannot be made current, from
// the popup or from the recent-items editor, told once.
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// Places in view 1's Main size (window pixels).
constexpr int kNameLabelX = 80, kNameLabelY = 70;       // the current person's label
constexpr int kItemLabelX = 275, kItemLabelY = 70;      // the current item's label
constexpr int kBackgroundX = 15, kBackgroundY = 70;     // the window background left of the heading
constexpr int kNamesPopupLeft = 41, kPopupTop = 80;     // the recent-names popup (180 wide)
constexpr int kItemsPopupLeft = 214;                    // the recent-items popup (178 wide)
constexpr int kStripLeft = 191, kStripWidth = 24;       // the recent items' dot strip
constexpr int kDayListIconX = 267, kDayListIconY = 380;  // the day list's icon in the date bar
constexpr int kDayOneX = 142, kDayOneY = 129;            // the first line of day 1 in the day list
constexpr int kThumbX = 41 + 329 + 11, kThumbY = 102 + 21 + 22 + 10;  // a pixel of the list's thumb at its top
constexpr int kExitX = 41 + 340, kExitY = 102 + 237;    // the close button of a day text and of the agenda
constexpr int kListExitX = 41 + 340, kListExitY = 102 + 236;  // the day list's close button
constexpr int kAgendaNoteX = 200, kAgendaNoteY = 200;          // the agenda's note box
constexpr int kNamesListRowY = 40;  // the names list window's first row (rows of 15 pixels)
// Buttons of a panel opened from the list, clicked before its close: the
// text's next day and the agenda's next month.
constexpr QPoint kTextNextDay{41 + 32, 102 + 237}, kAgendaNextMonth{41 + 340, 102 + 216};
// The date bar in the Main size: its row, and its buttons' middles.
constexpr int kDateBarY = 380;
constexpr int kNextYearX = 114, kMonthCaptionX = 144, kNextMonthX = 194, kTodayX = 225;
constexpr int kStripCellX = 134, kStripExitX = 379;  // the month strip's first cell and its close
// The Full size: the date bar's row, Compare, and the comparison's Close.
constexpr int kFullDateBarY = 470;
constexpr int kCompareX = 333, kCompareY = 539, kCompareCloseX = 344, kCompareCloseY = 534;
constexpr Rgb kThumb{220, 220, 220};
constexpr Rgb kPopupBack{245, 245, 245};
// The top of a popup's first row: above the hint balloon that the hovered
// label of the heading (y 70) may show, 16 px under the pointer.
constexpr int kClearOfHintY = kPopupTop + 3;
constexpr Rgb kBlack{0, 0, 0};
// Places in the Full size.
constexpr int kPopularItemsX = 470, kPopularItemsY = 504;  // the selector's button 2
constexpr int kListLeft = 413, kListTop = 102, kListWidth = 345, kListHeight = 338;  // the item list

// The person label hovered as a user comes to it from the day list: by way
// of the window background left of the heading.
void hoverNameLabel(Session& s, const Window& view1) {
  ByWayOf(s, view1, kBackgroundX, kBackgroundY, kNameLabelX, kNameLabelY);
}

// The recent-names popup as the screen shows it: its frame's left edge and
// the back of its first row, right of the name, above the label's hint.
bool namesPopupShown(const Session& s, const Window& view1) {
  return s.pixel(view1, kNamesPopupLeft, kPopupTop + 8) == kBlack &&
         s.pixel(view1, kNamesPopupLeft + 160, kClearOfHintY) == kPopupBack;
}

// JYX started from the first start's files with the F1 box off (and
// whatever `more` writes over them): its Main view 1.
std::optional<Window> StartWithoutF1Box(Session& s, const std::function<void()>& more = {}) {
  WriteRestoredFolder(s);
  s.writeFile("F1tipRun.qzv", "0\r\n");
  if (more) more();
  return StartMainView1(s);
}

// The day list opened from its icon in the date bar, the menu panels
// brought first: its thumb shows at the top of its track.
void openDayList(Session& s, const Window& view1) {
  BringMenus(s, view1);
  s.click(view1, kDayListIconX, kDayListIconY);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(s.pixel(view1, kThumbX, kThumbY), kThumb) << "the day list did not open";
}

// Over the open day list, day 1's text (left button) or its agenda (right
// button) opened, a day picked in the agenda's strip when `stripDay` is
// above 0, a button of the panel clicked (`andThen`), and the panel closed
// by its close button: the list is back.
void openAndCloseAPanelFromTheList(Session& s, const Window& view1, int button, int stripDay = 0,
                                   std::optional<QPoint> andThen = std::nullopt) {
  ByWayOf(s, view1, kBackgroundX, kBackgroundY, kDayOneX, kDayOneY);
  s.click(view1, kDayOneX, kDayOneY, button);
  ASSERT_TRUE(s.settle());
  ASSERT_NE(s.pixel(view1, kThumbX, kThumbY), kThumb) << "the panel did not open over the list";
  if (stripDay > 0) {
    s.click(view1, 41 + 10 * stripDay - 5, 102 + 187 + 15);  // the agenda's strip
    ASSERT_TRUE(s.settle());
  }
  if (andThen) {
    s.click(view1, andThen->x(), andThen->y());
    ASSERT_TRUE(s.settle());
  }
  s.click(view1, kExitX, kExitY);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(s.pixel(view1, kThumbX, kThumbY), kThumb) << "the day list did not come back";
}

// Over the day list a day's text (left button) or its agenda (right
// button) opened from the list and closed again: the list is back, and the
// person label, hovered, opens the recent-names popup over it.
TEST(View1PopupsOnScreen, TheRecentNamesOpenOverTheDayListAfterATextOrAgendaFromItClosed) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  ASSERT_NO_FATAL_FAILURE(openDayList(s, *view1));
  hoverNameLabel(s, *view1);
  s.screenshot(*view1, "view1_onscreen_recent_names_over_day_list");
  ASSERT_TRUE(namesPopupShown(s, *view1)) << "no recent names over the day list just opened";

  const struct {
    const char* panel;
    int button;
  } panels[] = {{"day text", 1}, {"agenda", 3}};
  for (const auto& p : panels) {
    SCOPED_TRACE(p.panel);
    ASSERT_NO_FATAL_FAILURE(openAndCloseAPanelFromTheList(s, *view1, p.button));
    hoverNameLabel(s, *view1);
    s.screenshot(*view1, std::string("view1_onscreen_recent_names_after_") + (p.button == 1 ? "text" : "agenda"));
    EXPECT_TRUE(namesPopupShown(s, *view1)) << "no recent names over the day list";
  }
}

// The day list shown again by a button of the date bar, which stays up
// while the pointer keeps to it after the list opens: the list closed by
// its close button and opened again from its icon (its first day at the
// top), then the button clicked.
void dateBarStepOverTheList(Session& s, const Window& view1, int x) {
  s.click(view1, kListExitX, kListExitY);
  ASSERT_TRUE(s.settle());
  ASSERT_NO_FATAL_FAILURE(openDayList(s, view1));
  s.moveTo(view1, x, kDateBarY, 2);
  ASSERT_TRUE(s.settle());
  s.click(view1, x, kDateBarY);
  ASSERT_TRUE(s.settle());
}

// Another person made current over the day list, which is drawn for her:
// `pick` does it, and the wait names the change of ActiveData.qzv.
void anotherPersonOverTheList(Session& s, const std::function<void()>& pick) {
  const std::string active = s.readFile("ActiveData.qzv");
  pick();
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveData.qzv") != active; }, 60s)) << "no person was made current";
  ASSERT_TRUE(s.settle());
}

// The names list window opened over the day list as a user opens it: the
// recent-names popup from the list, its side-window button, and the window
// that comes beside view 1.
std::optional<Window> openNamesListWindow(Session& s, const Window& view1) {
  s.moveTo(view1, 115, 200);
  EXPECT_TRUE(s.settle());
  s.moveTo(view1, 115, 71);
  EXPECT_TRUE(s.settle());
  EXPECT_TRUE(namesPopupShown(s, view1)) << "no recent names over the day list";
  s.moveTo(view1, 71, 51);
  EXPECT_TRUE(s.settle());
  const auto before = s.mappedIds();
  s.click(view1, 71, 51);
  auto namesList = s.waitForNewWindow(
      before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 60s);
  EXPECT_TRUE(namesList) << "no names list window";
  EXPECT_TRUE(s.settle());
  return namesList;
}

// An entry (from 0) of the names database picked: the person label (at
// `labelX`) reached from the background above the heading and clicked, the
// pointer brought onto the entry in one motion, and the entry clicked.
void pickFromNamesDatabase(Session& s, const Window& view1, int labelX, int entry) {
  ByWayOf(s, view1, labelX, 26, labelX, kNameLabelY);
  s.click(view1, labelX, kNameLabelY);
  ASSERT_TRUE(s.settle());
  const int entryY = kPopupTop + 10 + 16 * entry;
  s.moveTo(view1, labelX, entryY, 1);
  ASSERT_TRUE(s.settle());
  s.click(view1, labelX, entryY);
}

// The agenda notes of the program folder, each file's name with its bytes.
std::string agendaNotes(const Session& s) {
  std::string notes;
  for (const auto& e : std::filesystem::directory_iterator(s.folder())) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Agenda-", 0) == 0) notes += name + ": " + s.readFile(name);
  }
  return notes;
}

// The person label reached straight up from the day list, as a user goes
// to it: in one motion, and in small moves up over the list and the heading,
// neither crossing the window's background. After every way that shows the
// list again: the list just opened; a day's text opened from the list and
// closed, and one paged to the next day first; the agenda of a day of the
// list closed after another day was picked in its strip, and after a step
// to the next month; a person picked in the names list window (the side
// window that the popup's button opens), and another picked there while
// the agenda of a day of the list is open with a note typed (the agenda
// stays, and its close keeps the note and shows the list); a person picked
// in the names database; a month step, a year step, today and a month of
// the month strip from the date bar; and, in the Full size, a comparison
// begun over the list and closed, after which the list shows the first
// person's days as it did before the comparison. Each time the popup opens
// over the list.
TEST(View1PopupsOnScreen, TheRecentNamesOpenOverTheDayListHoweverThePointerComesUpFromIt) {
  constexpr int kListX = 115, kListY = 230;    // a line of the list, below the popup's place
  constexpr int kLabelX = 115, kLabelY = 71;   // the person label, straight above it
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartWithoutF1Box(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  ASSERT_NO_FATAL_FAILURE(openDayList(s, *view1));
  std::optional<Window> namesList;  // the names list window, once opened
  const struct Way {
    const char* name;
    std::function<void()> back;  // shows the list again (nothing: just opened)
  } ways[] = {
      {"list_opened", [] {}},
      {"after_text", [&] { openAndCloseAPanelFromTheList(s, *view1, 1); }},
      {"after_agenda_strip", [&] { openAndCloseAPanelFromTheList(s, *view1, 3, 5); }},
      {"after_text_next_day", [&] { openAndCloseAPanelFromTheList(s, *view1, 1, 0, kTextNextDay); }},
      {"after_agenda_next_month", [&] { openAndCloseAPanelFromTheList(s, *view1, 3, 0, kAgendaNextMonth); }},
      // The user's steps: the popup from the list, its side-window button,
      // a person in the names list window, and back into view 1.
      {"names_list_window",
       [&] {
         namesList = openNamesListWindow(s, *view1);
         ASSERT_TRUE(namesList) << "no names list window";
         anotherPersonOverTheList(s, [&] { s.click(*namesList, 100, kNamesListRowY); });  // its first row
         s.moveTo(*view1, 200, 250, 1);
         ASSERT_TRUE(s.settle());
       }},
      {"names_list_window_over_agenda",
       [&] {
         ASSERT_TRUE(namesList) << "no names list window";
         ByWayOf(s, *view1, kBackgroundX, kBackgroundY, kDayOneX, kDayOneY);
         s.click(*view1, kDayOneX, kDayOneY, 3);
         ASSERT_TRUE(s.settle());
         s.click(*view1, kAgendaNoteX, kAgendaNoteY);
         ASSERT_TRUE(s.settle());
         s.typeText("Kept over a pick");
         ASSERT_TRUE(s.settle());
         ASSERT_NO_FATAL_FAILURE(
             anotherPersonOverTheList(s, [&] { s.click(*namesList, 100, kNamesListRowY + 15); }));  // its second row
         s.screenshot(*view1, "view1_onscreen_agenda_over_list_after_names_list_pick");
         ASSERT_NE(s.pixel(*view1, kThumbX, kThumbY), kThumb) << "the agenda went at the pick";
         s.click(*view1, kExitX, kExitY);
         ASSERT_TRUE(s.settle());
         ASSERT_EQ(s.pixel(*view1, kThumbX, kThumbY), kThumb) << "the day list did not come back";
         EXPECT_NE(agendaNotes(s).find("Kept over a pick\r\n"), std::string::npos)
             << "the agenda's note was lost: " << agendaNotes(s);
       }},
      {"names_database",
       [&] { anotherPersonOverTheList(s, [&] { pickFromNamesDatabase(s, *view1, kNameLabelX, 2); }); }},
      {"month_step", [&] { dateBarStepOverTheList(s, *view1, kNextMonthX); }},
      {"year_step", [&] { dateBarStepOverTheList(s, *view1, kNextYearX); }},
      {"today", [&] { dateBarStepOverTheList(s, *view1, kTodayX); }},
      // The month caption opens the strip; March picked, the strip closed.
      {"month_strip",
       [&] {
         ASSERT_NO_FATAL_FAILURE(dateBarStepOverTheList(s, *view1, kMonthCaptionX));
         for (const int x : {kStripCellX + 20 * 2, kStripExitX}) {
           s.moveTo(*view1, x, kDateBarY, 2);
           ASSERT_TRUE(s.settle());
           s.click(*view1, x, kDateBarY);
           ASSERT_TRUE(s.settle());
         }
       }},
  };
  const struct Up {
    const char* name;
    int steps;
  } ups[] = {{"one_motion", 1}, {"small_moves", 8}};
  // The pointer onto the list in one motion, which crosses nothing on the
  // way (the window's background lets the heading take the pointer), then
  // up to the label.
  auto popupOverTheList = [&](const std::string& way) {
    for (const Up& up : ups) {
      SCOPED_TRACE(up.name);
      s.moveTo(*view1, kListX, kListY, 1);
      ASSERT_TRUE(s.settle());
      ASSERT_FALSE(namesPopupShown(s, *view1)) << "the popup stayed over the list";
      s.moveTo(*view1, kLabelX, kLabelY, up.steps);
      ASSERT_TRUE(s.settle());
      s.screenshot(*view1, "view1_onscreen_recent_names_from_list_" + way + "_" + up.name);
      EXPECT_TRUE(namesPopupShown(s, *view1)) << "no recent names over the day list";
    }
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_NO_FATAL_FAILURE(way.back());
    ASSERT_NO_FATAL_FAILURE(popupOverTheList(way.name));
  }

  // The Full size: the list opened from its icon, then Compare reached in
  // one motion before the menus go; another person picked in the live
  // calendar's names database (the right half), and the comparison closed.
  SCOPED_TRACE("comparison_ended");
  s.click(*view1, kListExitX, kListExitY);
  ASSERT_TRUE(s.settle());
  const auto full = ToFullSize(s, *view1);
  ASSERT_TRUE(full) << "no Full size";
  view1 = full;
  s.moveTo(*view1, kDayListIconX, kFullDateBarY);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kDayListIconX, kFullDateBarY);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(s.pixel(*view1, kThumbX, kThumbY), kThumb) << "the day list did not open";
  const QRect days(42, 124, 280, 200);  // the list's first lines
  const QImage first = s.grab(*view1).copy(days);
  s.moveTo(*view1, kCompareX, kCompareY, 1);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kCompareX, kCompareY);
  ASSERT_TRUE(s.settle());
  ASSERT_NO_FATAL_FAILURE(
      anotherPersonOverTheList(s, [&] { pickFromNamesDatabase(s, *view1, kNameLabelX + 372, 6); }));
  s.screenshot(*view1, "view1_onscreen_recent_names_from_list_comparison");
  const std::string second = s.readFile("ActiveData.qzv");
  ByWayOf(s, *view1, 600, 400, kCompareCloseX, kCompareCloseY);
  s.click(*view1, kCompareCloseX, kCompareCloseY);
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveData.qzv") != second; }, 60s))
      << "the first person did not come back";
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage back = s.screenshot(*view1, "view1_onscreen_recent_names_from_list_comparison_closed");
  EXPECT_TRUE(back.copy(days) == first) << "the list does not show the first person's days";
  popupOverTheList("comparison_ended");
}

// A day's text (left button) or its agenda (right button), opened from the
// day list or from the month grid, left open while another person is
// picked in the names list window: the panel shows the new person's day as
// the same panel opened afresh for her shows it: the text's heading band,
// sentence and bars; the agenda's heading band, rows and day strip (not its
// note box, whose caret blinks). Marianne Holloway, the first start's
// person, has a green 1 August 2007, Sofia Marenko (the sixth row of the
// names list window in either name order) a neutral one. The panel opened
// as a user goes to the day from the person label, whose popup and
// side-window button opened over the list, straight down onto the list: the
// button has gone with the popup, and the heading's title shows where it
// stood while the panel is open, before and after the pick.
TEST(View1PopupsOnScreen, APanelLeftOpenShowsThePersonPickedInTheNamesListWindow) {
  constexpr int kSofiaRowY = kNamesListRowY + 15 * 5;
  constexpr QPoint kGridDayOne{216, 149};  // 1 August 2007 in the month grid
  const QRect kCentre(41, 102, 351, 248);   // the text and agenda panels
  const std::vector<QRect> kText{kCentre};
  const std::vector<QRect> kAgenda{QRect(41, 102, 351, 38), QRect(41, 102 + 172, 351, 77)};
  const QRect kSideButton(kNamesPopupLeft, 40, 61, 18);  // the button above the name box, down to the box
  const struct Case {
    const char* panel;
    int button;
    bool fromList;   // opened from the day list, else from the month grid
    bool fromLabel;  // the day reached from the person label over the list, else by way of the background
    const std::vector<QRect>& compared;
  } cases[] = {
      {"text_over_list", 1, true, false, kText},
      {"agenda_over_list", 3, true, false, kAgenda},
      {"text_over_grid", 1, false, false, kText},
      {"agenda_over_grid", 3, false, false, kAgenda},
      {"text_over_list_from_label", 1, true, true, kText},
      {"agenda_over_list_from_label", 3, true, true, kAgenda},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    auto view1 = StartWithoutF1Box(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    if (c.fromList) ASSERT_NO_FATAL_FAILURE(openDayList(s, *view1));
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage title = s.grab(*view1).copy(kSideButton);
    const std::optional<Window> namesList = openNamesListWindow(s, *view1);
    ASSERT_TRUE(namesList) << "no names list window";
    const QPoint day = c.fromList ? QPoint(kDayOneX, kDayOneY) : kGridDayOne;
    auto openPanel = [&] {
      if (c.fromLabel) {
        // Down into the list, up onto the label (the popup and its button
        // over the list), and down again onto the list below the popup.
        for (const QPoint& p : {QPoint(200, 250), QPoint(115, 71), QPoint(200, 250)}) {
          s.moveTo(*view1, p.x(), p.y());
          ASSERT_TRUE(s.settle());
        }
      } else {
        ByWayOf(s, *view1, kBackgroundX, kBackgroundY, day.x(), day.y());
      }
      const QImage under = s.grab(*view1).copy(kCentre);
      s.click(*view1, day.x(), day.y(), c.button);
      ASSERT_TRUE(s.settle());
      ParkPointer(s);
      ASSERT_TRUE(s.settle());
      ASSERT_FALSE(s.grab(*view1).copy(kCentre) == under) << "the panel did not open";
    };
    auto panel = [&](const QImage& shot) {
      std::vector<QImage> parts;
      for (const QRect& r : c.compared) parts.push_back(shot.copy(r));
      return parts;
    };
    ASSERT_NO_FATAL_FAILURE(openPanel());
    const QImage opened = s.screenshot(*view1, std::string("view1_onscreen_") + c.panel + "_marianne");
    EXPECT_TRUE(opened.copy(kSideButton) == title) << "the side-window button stayed over the title";
    const auto marianne = panel(opened);
    // The pointer onto the names list window in one motion, which crosses
    // nothing of view 1 on the way.
    ASSERT_NO_FATAL_FAILURE(anotherPersonOverTheList(s, [&] {
      s.moveTo(*namesList, 100, kSofiaRowY, 1);
      s.click(*namesList, 100, kSofiaRowY);
    }));
    ASSERT_EQ(LineOf(s.readFile("ActiveData.qzv"), 1), "Sofia Marenko");
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage picked = s.screenshot(*view1, std::string("view1_onscreen_") + c.panel + "_after_names_list_pick");
    EXPECT_TRUE(picked.copy(kSideButton) == title) << "the side-window button is over the title after the pick";
    const auto afterPick = panel(picked);
    // The panel closed and opened again for her.
    s.click(*view1, kExitX, kExitY);
    ASSERT_TRUE(s.settle());
    if (c.fromList) ASSERT_EQ(s.pixel(*view1, kThumbX, kThumbY), kThumb) << "the day list did not come back";
    ASSERT_NO_FATAL_FAILURE(openPanel());
    const auto sofia = panel(s.screenshot(*view1, std::string("view1_onscreen_") + c.panel + "_sofia"));
    ASSERT_TRUE(marianne != sofia) << "the two persons' days look alike: the case proves nothing";
    EXPECT_TRUE(afterPick == sofia) << "the " << c.panel << " shows another person's day";
  }
}

// the window the heading shows again where the button stood.
TEST(View1PopupsOnScreen, APopupChoiceTakesTheSideWindowButtonAway) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  const std::string active = s.readFile("ActiveData.qzv");
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QRect button(kNamesPopupLeft, 40, 61, 18);  // the button above the name box, down to the box
  const QImage heading = s.grab(*view1).copy(button);
  ByWayOf(s, *view1, kBackgroundX, 200, 115, 71);
  s.screenshot(*view1, "view1_onscreen_recent_names_side_button");
  ASSERT_TRUE(namesPopupShown(s, *view1)) << "the recent names did not open";
  ASSERT_EQ(s.pixel(*view1, kNamesPopupLeft + 30, 40), kBlack) << "the side-window button is not shown";
  s.moveTo(*view1, 100, kPopupTop + 16 * 2 + 8, 2);
  ASSERT_TRUE(s.settle());
  s.click(*view1, 100, kPopupTop + 16 * 2 + 8);
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveData.qzv") != active; }, 60s)) << "no person was chosen";
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage after = s.screenshot(*view1, "view1_onscreen_recent_names_chosen");
  EXPECT_TRUE(after.copy(button) == heading) << "the side-window button stayed over the heading";
}

// The dot strip beside the recent items: each row's dot in its category's
// colour, centred 12 pixels from the strip's left and 9 below the row's top.
Rgb dotOf(const QImage& shot, int row) { return PixelOf(shot, kStripLeft + 12, kPopupTop + 16 * row + 9); }

// At the first start the F1 box is on: hovering the item label shows it
// left of the recent-items popup, where the popup's dot strip stands. The
// strip stays in front of the box when the pointer moves into the popup
// (which fills the box with the popup's own topic).
TEST(View1PopupsOnScreen, TheRecentItemsDotsStayInFrontOfTheF1Box) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.writeFile("RecentItems.qzv", CrLfLines({"01 Energy", "03 Communication", "05 Adventure"}));
  const int n = 3, stripHeight = 16 * n + 3;
  const Rgb category1{255, 250, 160}, category3{255, 220, 175};

  s.moveTo(*view1, kItemLabelX, kItemLabelY);
  ASSERT_TRUE(s.settle());
  const QImage onLabel = s.screenshot(*view1, "view1_onscreen_recent_items_f1_label");
  ASSERT_EQ(PixelOf(onLabel, 160, 100), Rgb({255, 255, 255})) << "the F1 box is not shown";
  ASSERT_EQ(dotOf(onLabel, 0), category1) << "the popup's dots are not shown";
  ASSERT_EQ(dotOf(onLabel, 1), category3);

  s.moveTo(*view1, kItemsPopupLeft + 60, kPopupTop + 8, 4);
  ASSERT_TRUE(s.settle());
  const QImage inPopup = s.screenshot(*view1, "view1_onscreen_recent_items_f1_popup");
  EXPECT_EQ(PixelOf(inPopup, 160, 100), Rgb({255, 255, 255})) << "the F1 box went";
  EXPECT_EQ(dotOf(inPopup, 0), category1);
  EXPECT_EQ(dotOf(inPopup, 1), category3);
  EXPECT_TRUE(inPopup.copy(kStripLeft, kPopupTop, kStripWidth, stripHeight) ==
              onLabel.copy(kStripLeft, kPopupTop, kStripWidth, stripHeight))
      << "the dot strip changed when the pointer entered the popup";

  // With 22 items the strip runs down beside the box's body and footer: the
  // box's lines end left of it, so none of their words is under the strip.
  std::string items;
  for (int k = 1; k <= 22; ++k) items += CrLfLines({"03 Item " + std::to_string(k)});
  s.writeFile("RecentItems.qzv", items);
  const struct {
    const char* step;
    int x, y;
  } steps[] = {{"label", kItemLabelX, kItemLabelY}, {"popup", kItemsPopupLeft + 60, kPopupTop + 8}};
  ByWayOf(s, *view1, kBackgroundX, kBackgroundY, kItemLabelX, kItemLabelY);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    s.moveTo(*view1, step.x, step.y, 4);
    ASSERT_TRUE(s.settle());
    const QImage shot = s.screenshot(*view1, std::string("view1_onscreen_recent_items_22_f1_") + step.step);
    ASSERT_EQ(PixelOf(shot, 160, 100), Rgb({255, 255, 255})) << "the F1 box is not shown";
    ASSERT_EQ(dotOf(shot, 21), category3) << "the strip does not run down beside the box";
    // Text left of the strip, and the box's own white in the columns just
    // before it, all the way down its body and footer.
    int text = 0, inked = 0;
    for (int y = kPopupTop + 80; y < kPopupTop + 360; ++y) {
      for (int x = 60; x < 120; ++x) text += PixelOf(shot, x, y) != Rgb({255, 255, 255});
      for (int x = kStripLeft - 6; x < kStripLeft; ++x) inked += PixelOf(shot, x, y) != Rgb({255, 255, 255});
    }
    EXPECT_GT(text, 500) << "the box has no text";
    EXPECT_EQ(inked, 0) << "the box's lines run under the dot strip";
  }
}

// Full size, the F1 box on: the item label hovered from above, the pointer
// gone up out of the window and back from below onto Compare in one
// motion, over nothing else of the window. The
// recent-items popup the label opened, whose hover is over, goes when
// Compare's box opens, and the box shows whole where the popup stood.
TEST(View1PopupsOnScreen, AnotherControlsF1BoxClosesAPopupLeftOpen) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 2}}));
  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 800, 599);
  ASSERT_TRUE(view1) << "the Full size never came";
  constexpr int kAbove = -30, kBelow = 640, kCompareX = 330, kCompareY = 540;
  ASSERT_GE(view1->y + kAbove, 0) << "no room above the window";
  s.moveTo(view1->x + 300, view1->y + kAbove, 1);
  s.moveTo(*view1, 300, 70, 4);
  ASSERT_TRUE(s.settle());
  const QImage onLabel = s.screenshot(*view1, "view1_onscreen_full_recent_items_f1");
  ASSERT_EQ(PixelOf(onLabel, kItemsPopupLeft + 160, kClearOfHintY), kPopupBack) << "the recent items did not open";
  ASSERT_EQ(PixelOf(onLabel, 160, 100), Rgb({255, 255, 255})) << "the F1 box is not shown";

  s.moveTo(view1->x + 300, view1->y + kAbove, 1);
  ASSERT_TRUE(s.settle());
  s.moveTo(view1->x + kCompareX, view1->y + kBelow, 1);
  s.moveTo(*view1, kCompareX, kCompareY, 1);
  ASSERT_TRUE(s.settle());
  const QImage onCompare = s.screenshot(*view1, "view1_onscreen_full_compare_f1");
  ASSERT_EQ(PixelOf(onCompare, 175, 100), Rgb({255, 255, 255})) << "Compare's F1 box is not shown";
  EXPECT_EQ(PixelOf(onCompare, kItemsPopupLeft + 160, kClearOfHintY), Rgb({255, 255, 255}))
      << "the recent items stand in front of Compare's box";
  EXPECT_EQ(PixelOf(onCompare, kStripLeft + 12, kPopupTop + 9), Rgb({255, 255, 255})) << "the dot strip stayed";
}

// The first column of an entry's text in a grab of the item list: the
// leftmost pixel of a dark grey (the list writes grey 80 on a light back)
// in the band of row `row` (16 pixels a row), -1 when there is none.
int firstDarkColumn(const QImage& list, int column, int row) {
  const int left = column == 0 ? 0 : list.width() / 2;
  for (int x = left; x < left + list.width() / 2; ++x)
    for (int y = 16 * row + 2; y < 16 * row + 14; ++y) {
      const Rgb p = PixelOf(list, x, y);
      if (std::max({p.r, p.g, p.b}) < 150) return x;
    }
  return -1;
}

// Full size. The item list as the switch to the Full size filled it, and
// the same list picked again in the category selector: every entry starts
// at the same place, one blank after the list's edge, and the list looks
// the same.
TEST(View1PopupsOnScreen, TheItemListsEntriesStartAtOnePlaceWhoeverFilledIt) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  view1 = ToFullSize(s, *view1);
  ASSERT_TRUE(view1) << "the Full size never came";
  s.moveTo(*view1, kBackgroundX, kBackgroundY);
  ASSERT_TRUE(s.settle());
  const QImage bySwitch =
      s.screenshot(*view1, "view1_onscreen_item_list_by_switch").copy(kListLeft, kListTop, kListWidth, kListHeight);

  s.click(*view1, kPopularItemsX, kPopularItemsY);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, kBackgroundX, kBackgroundY);
  ASSERT_TRUE(s.settle());
  const QImage bySelector =
      s.screenshot(*view1, "view1_onscreen_item_list_by_selector").copy(kListLeft, kListTop, kListWidth, kListHeight);

  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 3; ++row) {
      SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
      const int a = firstDarkColumn(bySwitch, column, row), b = firstDarkColumn(bySelector, column, row);
      ASSERT_GE(a, 0) << "no entry there";
      EXPECT_EQ(a, b) << "the entry moved when the selector filled the list";
    }
  EXPECT_TRUE(bySwitch == bySelector) << "the item list reads otherwise";
}

// A row of either recent-list popup pressed, the pointer slid on to another
// row with the button held, released there: the pressed row is the one
// chosen. While the button is held the pressed row keeps its pressed face,
// the rows under the pointer light nothing and the heading strip keeps
// what the pressed row's hover wrote there.
TEST(View1PopupsOnScreen, APopupChoosesThePressedRowWhereverTheReleaseIs) {
  const struct Case {
    const char* shot;  // the screenshots' prefix
    const char* file;  // the recent list
    std::string lines;
    const char* chosenFile;  // the selection file whose first line names the choice
    const char* chosen;      // row 3's entry
    int labelX, labelY;      // the label that opens the popup
    int x;                   // where the pointer rests in the rows
    int left;                // the popup
    Rgb pressed;             // a pressed row's face
  } cases[] = {
      {"view1_onscreen_recent_items_press_slide", "RecentItems.qzv",
       CrLfLines({"01 Energy", "02 Family", "04 Dating", "06 Knowledge", "05 Adventure"}), "ActiveSelectItem.qzv",
       "04 Dating", 345, 71, 280, kItemsPopupLeft, {90, 250, 200}},
      {"view1_onscreen_recent_names_press_slide", "RecentNames.qzv",
       CrLfLines({"Marianne Holloway", "Sofia Marenko", "Theo Brandvold", "Lucia Ferrandi", "Arvid Lindqvist"}),
       "ActiveData.qzv", "Theo Brandvold", kNameLabelX, kNameLabelY, 100, kNamesPopupLeft, {150, 250, 200}},
  };
  for (const Case& c : cases) {
    const std::string shot = c.shot;
    SCOPED_TRACE(shot);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    WriteRestoredFolder(s);
    s.writeFile("F1tipRun.qzv", "0\r\n");  // the F1 box off
    s.writeFile(c.file, c.lines);
    auto view1 = StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    const std::string before = s.readFile(c.chosenFile);
    ASSERT_NE(LineOf(before, 1), c.chosen);
    // The label reached from below by way of the background, then row 3.
    s.moveTo(*view1, kBackgroundX, 250);
    ASSERT_TRUE(s.settle());
    ByWayOf(s, *view1, 200, 100, c.labelX, c.labelY);
    const int row3 = kPopupTop + 16 * 2 + 8, row5 = kPopupTop + 16 * 4 + 8, aside = c.left + 165;
    s.moveTo(*view1, c.x, row3, 4);
    ASSERT_TRUE(s.settle());
    const QImage heading = s.grab(*view1).copy(41, 40, 351, 21);
    s.press(1);
    ASSERT_TRUE(s.settle());
    for (int y = row3 + 4; y <= row5; y += 4) s.moveTo(*view1, c.x, y, 1);
    ASSERT_TRUE(s.settle());
    const QImage held = s.screenshot(*view1, shot + "_held");
    EXPECT_EQ(PixelOf(held, aside, row3), c.pressed) << "row 3 lost its pressed face";
    EXPECT_EQ(PixelOf(held, aside, row5), kPopupBack) << "a row under the held button lit";
    EXPECT_TRUE(held.copy(41, 40, 351, 21) == heading) << "the heading strip changed under the held button";
    s.release(1);
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile(c.chosenFile) != before; }, 60s)) << "nothing was chosen";
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(LineOf(s.readFile(c.chosenFile), 1), c.chosen);
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    s.screenshot(*view1, shot + "_chosen");
    EXPECT_EQ(s.readFile(c.file), c.lines) << "a popup choice reordered the recent list";
  }
}

// A popup's top row is also its label's last row (y 80): the pointer come
// up from the month grid and left at rest there opens the popup in front of
// the calendar panels, the row under the pointer lit, and going on down
// lights each row in turn, the one left going back to normal.
TEST(View1PopupsOnScreen, APopupOpenedFromItsLabelsLastRowShowsAndLightsItsRows) {
  const struct Case {
    const char* shot;  // the screenshots' prefix
    int x;             // the column the pointer comes up and down
    int left;          // the popup
  } cases[] = {
      {"view1_onscreen_recent_names_top_row", 110, kNamesPopupLeft},
      {"view1_onscreen_recent_items_top_row", 280, kItemsPopupLeft},
  };
  constexpr Rgb kLitRow{220, 215, 255}, kCalendarPanel{220, 220, 220};
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("F1tipRun.qzv", "0\r\n");  // the F1 box off
  s.writeFile("RecentNames.qzv",
              CrLfLines({"Marianne Holloway", "Sofia Marenko", "Theo Brandvold", "Lucia Ferrandi"}));
  s.writeFile("RecentItems.qzv", CrLfLines({"01 Energy", "02 Family", "04 Dating", "06 Knowledge"}));
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  for (const Case& c : cases) {
    const std::string shot = c.shot;
    SCOPED_TRACE(shot);
    // From the background up over the grid and the heading strip, each
    // stretch in one motion, seen by the program before the next.
    for (const int y : {250, 120, 95, 90, kPopupTop}) {
      s.moveTo(*view1, y == 250 ? kBackgroundX : c.x, y, 1);
      ASSERT_TRUE(s.settle());
    }
    ASSERT_TRUE(s.settle(1s));
    const QImage rest = s.screenshot(*view1, shot + "_rest");
    const int aside = c.left + 165;  // right of the rows' texts
    EXPECT_EQ(PixelOf(rest, c.left, kPopupTop + 8), kBlack) << "no popup frame";
    EXPECT_NE(PixelOf(rest, aside, kPopupTop + 4), kCalendarPanel) << "the calendar panel stands over the popup";
    EXPECT_EQ(PixelOf(rest, aside, kPopupTop + 4), kLitRow) << "the row under the pointer is not lit";
    for (int row = 2; row <= 3; ++row) {
      SCOPED_TRACE("row " + std::to_string(row));
      const int middle = kPopupTop + 16 * (row - 1) + 8;
      s.moveTo(*view1, c.x, middle, 4);
      ASSERT_TRUE(s.settle());
      const QImage shown = s.screenshot(*view1, shot + "_row" + std::to_string(row));
      EXPECT_EQ(PixelOf(shown, aside, middle), kLitRow) << "the row under the pointer is not lit";
      EXPECT_EQ(PixelOf(shown, aside, middle - 16), kPopupBack) << "the row left stayed lit";
    }
  }
}

// A view size whose search bar the journeys below work, with the tip
// balloons on or off.
struct BarSize {
  const char* name;
  int viewMode, height;  // Preferences line 3, and view 1's height
  int down;              // how much lower the bar stands than in the Main size
  bool tips;             // the tip balloons on
  int noteTop;           // the note box with the list's name
  int balloonTop;        // the item combo's balloon at its own place
};
constexpr Rgb kNoteBack{235, 235, 250}, kBalloonText{140, 120, 110};

// JYX started in a restored folder in that size (the F1 box off): view 1
// once it has appeared.
std::optional<Window> startInViewSize(Session& s, const BarSize& size) {
  if (size.tips)
    WriteRestoredFolderWithTipsOn(s);
  else
    WriteRestoredFolder(s);
  s.writeFile("F1tipRun.qzv", "0\r\n");  // the F1 box off
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, size.viewMode}}));
  if (!s.start()) return std::nullopt;
  return WaitForSize(s, 433, size.height);
}

// The pixels of a colour in a rectangle of a grab (a balloon's text).
int pixelsOf(const QImage& shot, Rgb colour, int left, int top, int width, int height) {
  int n = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) n += PixelOf(shot, x, y) == colour;
  return n;
}

// A click where the pointer rests on the item combo drops its list (a new
// window of the program at least 150 wide), which Escape closes again.
void clickDropsTheComboList(Session& s, const Window& view1, const std::string& shot) {
  const auto before = s.mappedIds();
  s.press();
  s.release();
  const auto list = s.waitForNewWindow(
      before, [&](const Window& w) { return w.id != view1.id && w.width >= 150 && w.height > 40; }, 20s);
  ASSERT_TRUE(list) << "the click dropped no list";
  s.screenshot(*list, shot + "_list");
  s.key("Escape");
  ASSERT_TRUE(s.waitForWindowGone(*list, 30s)) << "the list stayed after Escape";
  ASSERT_TRUE(s.settle());
}

// The search bar's item combo lies under a face that the face's hover
// takes away. The pointer come from the background into the bar and onto
// the face, in one motion or in moves of 6 pixels along it, and left at rest
// there: the combo is bared, with the list's name in the note box below the
// bar (and, with the tips on, the combo's balloon at its place above the
// bar); a click there drops the combo's list. In the Main size, and in the
// Enhanced size, whose bar stands 160 pixels lower.
TEST(View1PopupsOnScreen, TheItemComboDropsItsListHoweverThePointerCameToItsFace) {
  const struct Path {
    const char* name;
    int moves;  // of 6 pixels from x 96; 0: one motion onto the face's middle
  } paths[] = {{"one motion", 0}, {"1 move", 1}, {"7 moves", 7}, {"8 moves", 8}, {"9 moves", 9}, {"10 moves", 10}};
  const BarSize sizes[] = {{"main", 0, 460, 0, false, 345, 0}, {"enhanced_tips", 1, 593, 160, true, 555, 494}};
  for (const BarSize& size : sizes) {
    SCOPED_TRACE(size.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = startInViewSize(s, size);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    const int faceY = 381 + size.down;
    for (const Path& path : paths) {
      const std::string shot = std::string("view1_onscreen_item_combo_") + size.name + "_" + std::to_string(path.moves);
      SCOPED_TRACE(path.name);
      // The background, then the bar below the item-class button.
      const int into[][2] = {{15, 250}, {16, 250}, {35, 398 + size.down}, {36, 398 + size.down}};
      for (const auto& p : into) {
        s.moveTo(*view1, p[0], p[1], 1);
        ASSERT_TRUE(s.settle());
      }
      if (path.moves == 0) s.moveTo(*view1, 150, faceY, 1);
      for (int k = 0; k < path.moves; ++k) s.moveTo(*view1, 96 + 6 * k, faceY, 1);
      ASSERT_TRUE(s.settle(1s));
      const QImage rest = s.screenshot(*view1, shot + "_rest");
      EXPECT_EQ(PixelOf(rest, 92, size.noteTop + 19), kNoteBack) << "no note box with the list's name";
      if (size.tips) {
        EXPECT_GT(pixelsOf(rest, kBalloonText, 15, size.balloonTop - 8, 290, 48), 40) << "no balloon of the combo";
      }
      ASSERT_NO_FATAL_FAILURE(clickDropsTheComboList(s, *view1, shot));
    }
  }
}

// The search bar in the Main size, shown by the pointer come from the
// calendar to the window's background: the item combo stands at the height
// its font gives, the height of the face that lies over it. At rest one
// closed combo is seen, with the bar's own colour under it down to the
// bar's inner border; so too with the combo bared by the pointer on the
// face, and with the face laid back by the bar's margin.
TEST(View1PopupsOnScreen, TheSearchBarShowsOneClosedComboAtRest) {
  constexpr Rgb kBar{220, 220, 220};
  constexpr int kComboX = 150, kComboTop = 370, kComboBottom = 391, kBarInside = 399;
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto view1 = startInViewSize(s, {"main", 0, 460, 0, false, 345, 0});
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.moveTo(*view1, 200, 250);
  ASSERT_TRUE(s.settle());
  const struct Step {
    const char* name;
    int x, y;
  } steps[] = {{"rest", 16, 380}, {"bared", kComboX, 381}, {"laid_back", 36, 398}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    s.moveTo(*view1, step.x, step.y, 1);
    ASSERT_TRUE(s.settle());
    const QImage shot = s.screenshot(*view1, std::string("view1_onscreen_search_bar_combo_") + step.name);
    ASSERT_EQ(PixelOf(shot, kComboX, kComboTop - 1), kBar) << "no search bar";
    EXPECT_NE(PixelOf(shot, kComboX, kComboTop + 11), kBar) << "no combo";
    EXPECT_NE(PixelOf(shot, kComboX, kComboBottom), kBar) << "the combo's lower edge is not at its place";
    std::vector<int> boxed;  // rows under the combo that are not the bar's
    for (int y = kComboBottom + 1; y < kBarInside; ++y)
      if (PixelOf(shot, kComboX, y) != kBar) boxed.push_back(y);
    EXPECT_TRUE(boxed.empty()) << "a second box under the combo, rows " << boxed.front() << " to " << boxed.back();
  }
}

// The item combo's place reached from outside the window, as a user comes
// back to it: in one motion, or in two or three fast moves that cross no
// part of the search bar (the moves over the bar's margin lay the face back
// over the combo). Before each arrival the pointer has crossed the window's
// background, which shows the bar and takes the note away, and left the
// window again. The first arrival of the run comes onto the face; the later
// ones onto the combo that the face's going bared, the pointer having left
// it straight out of the window. Each arrival shows the combo with
// the list's name in the note box and, with the tips on, the combo's
// balloon (tip 3) near the bar; a click drops the combo's list. In the Main
// size with the tips off and on, and in the Enhanced size, whose bar stands
// 160 pixels lower.
TEST(View1PopupsOnScreen, TheItemCombosNoteShowsHoweverThePointerComesFromOutsideTheWindow) {
  const BarSize sizes[] = {{"main", 0, 460, 0, false, 345, 0},
                           {"main_tips", 0, 460, 0, true, 395, 334},
                           {"enhanced_tips", 1, 593, 160, true, 555, 494}};
  for (const BarSize& size : sizes) {
    SCOPED_TRACE(size.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto view1 = startInViewSize(s, size);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    ASSERT_TRUE(s.settle());
    const int comboX = 150, comboY = 381 + size.down;
    const struct Arrival {
      const char* name;
      int fromX, fromY;  // outside the window
      int moves;
    } arrivals[] = {{"one_motion", comboX, size.height + 60, 1},
                    {"two_moves", comboX, size.height + 60, 2},
                    {"three_moves", 433 + 60, comboY, 3}};
    for (const Arrival& arrival : arrivals) {
      SCOPED_TRACE(arrival.name);
      const std::string shot = std::string("view1_onscreen_item_combo_from_outside_") + size.name + "_" + arrival.name;
      // Into the window over its background, which brings the search bar
      // (and takes the note away), and straight out again.
      s.moveTo(*view1, kBackgroundX, 250, 1);
      ASSERT_TRUE(s.settle());
      ASSERT_NE(s.pixel(*view1, 92, size.noteTop + 19), kNoteBack) << "the background left the note up";
      s.moveTo(*view1, -40, 250, 1);
      ASSERT_TRUE(s.settle());
      s.moveTo(*view1, arrival.fromX, arrival.fromY, 1);
      s.moveTo(*view1, comboX, comboY, arrival.moves);
      ASSERT_TRUE(s.settle(1s));
      const QImage rest = s.screenshot(*view1, shot);
      EXPECT_EQ(PixelOf(rest, 92, size.noteTop + 19), kNoteBack) << "no note box with the list's name";
      // The balloon near its place, whatever rows it keeps clear of the combo.
      if (size.tips) {
        EXPECT_GT(pixelsOf(rest, kBalloonText, 0, size.balloonTop - 40, 433, 120), 40) << "no balloon of the combo";
      }
      ASSERT_NO_FATAL_FAILURE(clickDropsTheComboList(s, *view1, shot));
      // Straight out of the window: the combo stays bare.
      s.moveTo(*view1, comboX, size.height + 60, 1);
      ASSERT_TRUE(s.settle());
    }
  }
}

// With the tips on, the note box with the list's name stands below the
// bar, where the menu panels come when Menu is clicked. The pointer at rest
// on the combo's face (the note shown), then onto Menu in one motion and a
// click there: the menu panels show, the note may stay over them. Then onto
// Basic in one motion, straight through where the note stands: the note
// goes, Basic lights, and its click opens view 2. (A note that kept its
// place took the click.)
TEST(View1PopupsOnScreen, TheCombosNoteNeverTakesTheClickOfTheButtonUnderIt) {
  constexpr Rgb kLitFace{210, 205, 255};
  constexpr int kNoteTop = 395;                // below the bar, with the tips on
  constexpr int kBasicX = 192, kBasicY = 407;  // Basic's caption, once the menus show
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolderWithTipsOn(s);
  s.writeFile("F1tipRun.qzv", "0\r\n");  // the F1 box off
  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  // The background, then the bar below the item-class button, then the face.
  for (const auto& p : {std::pair{15, 250}, std::pair{16, 250}, std::pair{35, 398}, std::pair{36, 398}}) {
    s.moveTo(*view1, p.first, p.second, 1);
    ASSERT_TRUE(s.settle());
  }
  s.moveTo(*view1, 150, 381, 1);
  ASSERT_TRUE(s.settle(1s));
  const QImage onFace = s.screenshot(*view1, "view1_onscreen_item_combo_note_shown");
  ASSERT_EQ(PixelOf(onFace, kBasicX, kNoteTop + 19), kNoteBack) << "no note box below the bar";
  s.moveTo(*view1, 362, 380, 1);  // Menu
  ASSERT_TRUE(s.settle());
  s.press();
  s.release();
  ASSERT_TRUE(s.waitUntil([&] { return s.pixel(*view1, 72, 398) != Rgb{220, 220, 220}; }, 30s))
      << "the menu panels never showed";
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, kBasicX, kBasicY, 1);
  ASSERT_TRUE(s.settle());
  const QImage onBasic = s.screenshot(*view1, "view1_onscreen_item_combo_note_gone");
  EXPECT_NE(PixelOf(onBasic, kBasicX, kNoteTop + 19), kNoteBack) << "the note stays over Basic";
  int lit = 0;
  for (int x = kBasicX - 30; x < kBasicX + 30; ++x) lit += PixelOf(onBasic, x, kBasicY - 8) == kLitFace;
  EXPECT_GT(lit, 20) << "Basic is not lit under the pointer";
  const auto before = s.mappedIds();
  s.press();
  s.release();
  EXPECT_TRUE(s.waitForNewWindow(before, 800, 539, 60s)) << "the click on Basic opened no view 2";
}

// A refusal told once: one box titled "Note:" comes (shot as `shot`, its
// words copied into `words` when given), no second beside it, Return closes
// it, and none follows with the pointer parked.
void toldOnce(Session& s, const std::string& shot, std::string* words = nullptr) {
  const auto told = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(told) << "no box told the refusal";
  s.screenshot(*told, shot);
  if (words) *words = s.copyBoxText(30s);
  size_t most = 0;
  for (int i = 0; i < 25; ++i, std::this_thread::sleep_for(20ms)) most = std::max(most, s.windowsTitled("Note:").size());
  EXPECT_EQ(most, 1u);
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s)) << "the box did not take Return";
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a second box followed the first";
}

// A recent name that cannot be made current, clicked in the popup: a name
// no record bears, and one whose record was edited by hand into birth data
// no chart can be computed from; and a name without a record that the name
// editor would make current once the current person's row is removed. One
// box says so, Return closes it, and
// the current person stays: its label as before and ActiveData.qzv byte
// for byte as it was.
TEST(View1PopupsOnScreen, ARecentNameThatCannotBeMadeCurrentIsToldOnce) {
  const struct Case {
    const char* what;
    const char* record;  // appended to BirthData.qzv for "Zed Roe" ("" for none)
    bool editor;         // picked by removing the current person in the name editor
  } cases[] = {
      {"missing", "", false},
      {"unusable", "Zed Roe\r\nabcd\r\n13\r\nJan\r\n1\r\n1\r\n00\r\nAM\r\nPeru\r\n\r\nLima\r\n12S03\r\n"
                   "77W03\r\nzz\r\n0 Hr\r\n---------------------\r\n", false},
      {"editor", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    auto view1 = StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    const std::string active = s.readFile("ActiveData.qzv");
    s.writeFile("BirthData.qzv", s.readFile("BirthData.qzv") + c.record);
    const std::string current = active.substr(0, active.find("\r\n"));
    s.writeFile("RecentNames.qzv", c.editor ? current + "\r\nZed Roe\r\n" : "Zed Roe\r\n" + s.readFile("RecentNames.qzv"));
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage label = s.grab(*view1).copy(45, 63, 140, 14);
    hoverNameLabel(s, *view1);
    ASSERT_TRUE(namesPopupShown(s, *view1)) << "the recent names did not open";
    if (c.editor) {
      // The label right-clicked opens the editor in the popup's place; the
      // current person's row selected and right-clicked is removed, and
      // "Zed Roe", first now, is the one to be made current.
      s.click(*view1, kNameLabelX, kNameLabelY, 3);
      ASSERT_TRUE(s.settle());
      s.moveTo(*view1, kNamesPopupLeft + 60, kPopupTop + 8, 1);
      s.click(*view1, kNamesPopupLeft + 60, kPopupTop + 8);
      ASSERT_TRUE(s.settle());
      s.click(*view1, kNamesPopupLeft + 60, kPopupTop + 8, 3);
    } else {
      s.moveTo(*view1, kNamesPopupLeft + 60, kPopupTop + 8, 2);
      ASSERT_TRUE(s.settle());
      s.click(*view1, kNamesPopupLeft + 60, kPopupTop + 8);
    }
    ASSERT_NO_FATAL_FAILURE(toldOnce(s, std::string("view1_onscreen_recent_name_refused_box_") + c.what));
    s.screenshot(*view1, std::string("view1_onscreen_recent_name_refused_") + c.what);
    EXPECT_TRUE(s.grab(*view1).copy(45, 63, 140, 14) == label) << "the person label changed";
    EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  }
}

// A recent item whose stored line names a category out of 01..10, to be
// made current: chosen in the recent-items popup (its first row), or first
// in the recent items once the recent-items editor has deleted the current
// item's row (Family, current, deleted from "02 Family", "99 Weird thing",
// "03 Communication"). One box says why, Return closes it, and the current
// item stays: the item label as it was, the selection files byte for byte
// (the editor's deletion kept in RecentItems.qzv). The popup has gone with
// the row's pressed face.
TEST(View1PopupsOnScreen, ARecentItemThatCannotBeMadeCurrentIsToldOnce) {
  constexpr Rgb kPressedRow{90, 250, 200};
  const QRect kItemLabel(195, 62, 197, 17);  // the item label with its category dot
  const struct Case {
    const char* what;
    const char* line;    // the line refused
    const char* recent;  // RecentItems.qzv; "": the line before the first start's items
    bool editor;         // made current by the editor's deletion, else chosen in the popup
  } cases[] = {
      {"99", "99 Weird thing", "", false},
      {"00", "00 Odd thing", "", false},
      {"editor_99", "99 Weird thing", "02 Family\r\n99 Weird thing\r\n03 Communication\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    auto view1 = StartWithoutF1Box(s, [&] {
      if (!c.editor) return s.writeFile("RecentItems.qzv", std::string(c.line) + "\r\n" + s.readFile("RecentItems.qzv"));
      s.writeFile("RecentItems.qzv", c.recent);
      s.writeFile("ActiveSelectItem.qzv", "02 Family\r\n");
      s.writeFile("ActiveEventNumber.qzv", " 2 \r\n");
      s.writeFile("ActiveSpecificEvent.qzv", "Home Emotions\r\n");
    });
    ASSERT_TRUE(view1) << "view 1 never appeared";
    const std::vector<std::string> selection = {"ActiveSelectItem.qzv", "ActiveEventNumber.qzv",
                                                "ActiveSpecificEvent.qzv"};
    std::vector<std::string> selected;
    for (const std::string& file : selection) selected.push_back(s.readFile(file));
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage label = s.grab(*view1).copy(kItemLabel);
    ByWayOf(s, *view1, kItemLabelX, 26, kItemLabelX, kItemLabelY);
    const int rowX = kItemsPopupLeft + 60, rowY = kPopupTop + 8;
    if (c.editor) {
      // The label right-clicked opens the editor in the popup's place; its
      // first row, Family, selected and right-clicked is deleted.
      s.click(*view1, kItemLabelX, kItemLabelY, 3);
      ASSERT_TRUE(s.settle());
      s.moveTo(*view1, rowX, rowY, 2);
      s.click(*view1, rowX, rowY);
      ASSERT_TRUE(s.settle());
      s.screenshot(*view1, "view1_onscreen_recent_item_refused_editor_open");
      s.click(*view1, rowX, rowY, 3);
    } else {
      s.moveTo(*view1, rowX, rowY, 2);
      ASSERT_TRUE(s.settle());
      s.screenshot(*view1, std::string("view1_onscreen_recent_item_refused_popup_") + c.what);
      s.click(*view1, rowX, rowY);
    }
    std::string words;
    ASSERT_NO_FATAL_FAILURE(toldOnce(s, std::string("view1_onscreen_recent_item_refused_box_") + c.what, &words));
    const std::string item = std::string(c.line).substr(3);
    EXPECT_NE(words.find("The recent item " + item + " cannot be chosen: its category \"" +
                         std::string(c.line).substr(0, 2) + "\" is not one of 01 to 10."),
              std::string::npos)
        << words;
    EXPECT_NE(words.find("The current item stays selected."), std::string::npos) << words;
    const QImage after = s.screenshot(*view1, std::string("view1_onscreen_recent_item_refused_") + c.what);
    EXPECT_TRUE(after.copy(kItemLabel) == label) << "the item label changed";
    for (size_t i = 0; i < selection.size(); ++i) EXPECT_EQ(s.readFile(selection[i]), selected[i]) << selection[i];
    if (c.editor) {
      EXPECT_EQ(s.readFile("RecentItems.qzv"), "99 Weird thing\r\n03 Communication\r\n");
      continue;
    }
    for (const int x : {rowX, kItemsPopupLeft + 150})
      EXPECT_NE(PixelOf(after, x, rowY), kPressedRow) << "the refused row stays pressed at x " << x;
    EXPECT_NE(PixelOf(after, kItemsPopupLeft + 150, rowY), kPopupBack) << "the popup stayed open";
  }
}

}  // namespace
