// View 1 of the real JYX worked with the pointer and the keys: the current
// item read back after a restart, the item list and the search box of the
// Full size, and the agenda with a damaged note, a note that cannot be
// saved, a note typed and pasted past its limit and the day its month
// arrows come back to; the Full size's item-class panel after each way an
// item becomes current.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// Places in view 1's Main size (window pixels).
constexpr int kItemLabelX = 275, kItemLabelY = 70;  // the current item's label
constexpr int kRecentItemsLeft = 214, kRecentItemsTop = 80;  // its recent-items popup
constexpr int kAgendaLeft = 41, kAgendaTop = 102;  // the agenda panel in the centre panel
constexpr int kAgendaExitX = kAgendaLeft + 340, kAgendaExitY = kAgendaTop + 237;
constexpr int kAgendaNextX = kAgendaLeft + 340, kAgendaNextY = kAgendaTop + 216;
constexpr int kStripTop = kAgendaTop + 187;  // the agenda's day strip
// The month grid of August 2007 (the shipped displayed month): day boxes of
// 7 columns from Sunday, the 1st a Wednesday.
constexpr int kGridLeft = 41, kGridTop = 130, kBoxWidth = 50, kBoxHeight = 38;
// Places in the Full size.
constexpr int kPreciousStonesX = 700, kPreciousStonesY = 522;  // the selector's button 11
constexpr int kListItemsX = 450, kListItemsFirstY = 110;       // the item list's first entry
constexpr int kListItemsSecondColumnX = 630;                   // its second column
constexpr int kSearchX = 217, kSearchY = 539;                  // the Search button of the lower panel
constexpr int kLongTermMarginY = 444;                           // the long-term panel's margin under the year strip
constexpr int kSearchBoxLeft = 31, kSearchBoxTop = 360;        // the search box
constexpr int kSearchCancelX = kSearchBoxLeft + 246 + 33, kSearchCancelY = kSearchBoxTop + 166 + 11;
constexpr int kSearchOkX = kSearchBoxLeft + 311 + 25, kSearchOkY = kSearchBoxTop + 166 + 11;
constexpr int kSearchComboX = kSearchBoxLeft + 10 + 60, kSearchComboY = kSearchBoxTop + 25 + 10;

// Search of the lower panel, reached by way of the long-term panel's margin
// under the year strip: a way straight across the strip shows a month's
// overview where the menu panels stand, and a busy machine may never show
// the program the move that takes it away.
void ClickSearch(Session& s, const Window& view1) {
  ByWayOf(s, view1, kSearchX, kLongTermMarginY, kSearchX, kSearchY);
  s.click(view1, kSearchX, kSearchY);
}

int dayX(int day) { return kGridLeft + kBoxWidth * ((day + 2) % 7) + kBoxWidth / 2; }
int dayY(int day) { return kGridTop + kBoxHeight * ((day + 2) / 7) + kBoxHeight / 2; }
int stripX(int day) { return kAgendaLeft + 10 * day - 5; }

// The agenda of a day, opened by a right click on its box.
void openAgenda(Session& s, const Window& view1, int day) {
  s.click(view1, dayX(day), dayY(day), 3);
  s.settle();
}

void closeAgenda(Session& s, const Window& view1) {
  s.click(view1, kAgendaExitX, kAgendaExitY);
  s.settle();
}

// The agenda's item band: the current item's name as the agenda prints it.
QImage itemBand(const Session& s, const Window& view1) {
  return s.grab(view1).copy(kAgendaLeft + 2, kAgendaTop + 21, 240, 18);
}

// The windows of JYX shown beside view 1 (message boxes, whatever their
// title).
std::vector<Window> boxesBeside(const Session& s, const Window& view1) {
  std::vector<Window> out;
  for (const Window& w : s.windows())
    if (w.id != view1.id && w.mapped) out.push_back(w);
  return out;
}

// The most boxes beside view 1 seen at once while `span` passes.
size_t mostBoxesDuring(const Session& s, const Window& view1, std::chrono::milliseconds span) {
  size_t most = 0;
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    most = std::max(most, boxesBeside(s, view1).size());
    std::this_thread::sleep_for(20ms);
  }
  return most;
}

// Row `row` (from 1) of the recent-items popup chosen: the item label
// hovered, the pointer brought onto the row, and the row clicked.
void chooseRecentItem(Session& s, const Window& view1, int row) {
  s.moveTo(view1, kItemLabelX, kItemLabelY);
  s.settle();
  const int rowY = kRecentItemsTop + 16 * (row - 1) + 8;
  s.moveTo(view1, kRecentItemsLeft + 60, rowY, 4);
  s.settle();
  s.click(view1, kRecentItemsLeft + 60, rowY);
}

// JYX started and brought to the Full size.
std::optional<Window> startFullSize(Session& s) {
  auto view1 = StartMainView1(s);
  return view1 ? ToFullSize(s, *view1) : std::nullopt;
}

// The current item saved as "03 Communication Mind" reads, after a restart,
// as the same item chosen in the run from the recent items: the agenda's
// item band shows the same name in the same place.
TEST(View1ChoicesOnScreen, TheItemReadBackAfterARestartIsTheItemChosen) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("ActiveSelectItem.qzv", CrLfLines({"03 Communication Mind"}));
  s.writeFile("ActiveEventNumber.qzv", CrLfLines({" 3 "}));
  s.writeFile("ActiveSpecificEvent.qzv", CrLfLines({"Communication Mind"}));
  s.writeFile("RecentItems.qzv", CrLfLines({"03 Communication Mind", "05 Adventure"}));
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  openAgenda(s, *view1, 1);
  s.screenshot(*view1, "view1_onscreen_agenda_restored_item");
  const QImage restored = itemBand(s, *view1);
  closeAgenda(s, *view1);

  // The same item from the recent-items popup.
  s.moveTo(*view1, kItemLabelX, kItemLabelY);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, kRecentItemsLeft + 60, kRecentItemsTop + 8, 4);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kRecentItemsLeft + 60, kRecentItemsTop + 8);
  ASSERT_TRUE(s.settle(300ms, 60s));
  EXPECT_EQ(s.readFile("ActiveSelectItem.qzv"), CrLfLines({"03 Communication Mind"}));
  openAgenda(s, *view1, 1);
  s.screenshot(*view1, "view1_onscreen_agenda_chosen_item");
  EXPECT_TRUE(itemBand(s, *view1) == restored) << "the restored item's name reads otherwise";
}

// A damaged note file of 2 MB of binary without a line break: the agenda
// opens at once and the program answers; closing it leaves the file as it
// was.
TEST(View1ChoicesOnScreen, ADamagedNoteOpensPromptlyAndStaysAsItWas) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  std::string binary(2'000'000, '\0');
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(32 + (i * 7919 + 13) % 224);
  s.writeFile("Agenda-2007-08-25.qzv", binary);
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  // The agenda of the day before, opened and closed: its note box is shown.
  openAgenda(s, *view1, 24);
  closeAgenda(s, *view1);
  const QImage before = s.grab(*view1);
  s.click(*view1, dayX(25), dayY(25), 3);
  // Loosely bound: a frozen program neither repaints nor settles.
  ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(*view1) == before); }, 60s)) << "the agenda never showed";
  ASSERT_TRUE(s.settle(150ms, 60s)) << "JYX does not answer";
  s.screenshot(*view1, "view1_onscreen_agenda_damaged_note");
  // It answers the pointer: the exit closes the agenda.
  const QImage agenda = s.grab(*view1);
  closeAgenda(s, *view1);
  EXPECT_FALSE(s.grab(*view1) == agenda);
  EXPECT_TRUE(boxesBeside(s, *view1).empty());
  EXPECT_TRUE(s.readFile("Agenda-2007-08-25.qzv") == binary) << "the note file changed";
}

// A note that cannot be saved (its temporary copy's place is taken by a
// folder) is told once: one box, which Return closes, and no other after it.
TEST(View1ChoicesOnScreen, ANoteThatCannotBeSavedIsToldOnce) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  std::filesystem::create_directories(s.file("Agenda-2007-08-05Tmp.qzv") / "x");
  openAgenda(s, *view1, 5);
  s.typeText("Dentist");
  ASSERT_TRUE(s.settle());
  s.click(*view1, kAgendaExitX, kAgendaExitY);
  const auto box = s.waitForWindowWhere([&](const Window& w) { return w.id != view1->id; }, 60s);
  ASSERT_TRUE(box) << "no box told the failed save";
  s.screenshot(*box, "view1_onscreen_note_not_saved");
  EXPECT_EQ(mostBoxesDuring(s, *view1, 500ms), 1u);
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone(box->title, 60s));
  EXPECT_EQ(mostBoxesDuring(s, *view1, 1500ms), 0u) << "a second box followed the first";
  EXPECT_FALSE(s.fileExists("Agenda-2007-08-05.qzv"));
}

// A note holds at most 1,500 characters and keeps them in the order typed:
// a paste is cut at the limit, keys past it type nothing, and the caret
// stays where the user left it, so a character deleted there makes room
// for one typed in its place. Closing the agenda writes the note as the
// box shows it.
TEST(View1ChoicesOnScreen, ANoteStopsAtItsLimitInTheOrderTyped) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  openAgenda(s, *view1, 5);
  s.click(*view1, kAgendaLeft + 150, kAgendaTop + 150);  // into the note
  ASSERT_TRUE(s.settle());
  auto withControl = [&](const char* key) {
    s.keyDown("Control_L");
    s.key(key);
    s.keyUp("Control_L");
  };
  // "ABCDEFGHIJ" copied from the note itself, the caret then at its end.
  s.typeText("ABCDEFGHIJ");
  withControl("a");
  withControl("c");
  s.key("End");
  std::string digits;
  while (digits.size() < 1485) digits += char('0' + digits.size() % 10);
  s.typeText(digits);  // 1,495 characters
  withControl("v");    // 5 of the 10 fit
  s.typeText("XYZ");   // past the limit
  ASSERT_TRUE(s.settle());
  // Five to the left, before the pasted "ABCDE": the last digit deleted and
  // a "Z" typed in its place.
  for (int k = 0; k < 5; ++k) s.key("Left");
  s.key("BackSpace");
  s.typeText("Z");
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*view1, "view1_onscreen_agenda_note_at_its_limit");
  // The note, longer than its box, scrolls: the box's right edge is a
  // scroll bar from top to bottom, no part of it the note's back colour.
  for (int y = 150; y <= 255; y += 5)
    ASSERT_NE(PixelOf(shot, 380, y), Rgb({245, 245, 245})) << "no scroll bar beside the note at y " << y;
  closeAgenda(s, *view1);
  const std::string note = "ABCDEFGHIJ" + digits.substr(0, 1484) + "ZABCDE";
  ASSERT_EQ(note.size(), 1500u);
  EXPECT_EQ(s.readFile("Agenda-2007-08-05.qzv"), note + "\r\n");
}

// The agenda's note open in the Enhanced size with the names list window
// beside view 1: a person picked in the names list window builds view 1
// for her, and a letter typed after the pick goes to view 1's background,
// not into the note the user did not type in: closing the agenda leaves the
// note file as it was.
class View1WithSideWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(View1WithSideWindows);

TEST_P(View1WithSideWindows, ALetterAfterAPickInTheNamesListLeavesTheOpenNoteAlone) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  // The Enhanced size; the names list window shown (line 20), the person
  // picture window not (line 21).
  s.writeFile("Pref.qzv", ShippedPrefsWith({{3, 1}}) + " 1 \r\n 0 \r\n");
  s.writeFile("Agenda-2007-08-01.qzv", "note1\r\n");
  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 433, 593);
  ASSERT_TRUE(view1 && s.settle()) << "no Enhanced view 1";
  const auto list = s.waitForWindowWhere(
      [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 60s);
  ASSERT_TRUE(list) << "no names list window";
  constexpr int kAgendaButX = 309, kAgendaButY = 470, kExitX = 382, kExitY = 339;
  s.moveTo(*view1, kAgendaButX, kAgendaButY);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kAgendaButX, kAgendaButY);
  ASSERT_TRUE(s.settle());
  s.click(*list, 100, 113);  // Sofia Marenko, the sixth row
  ASSERT_TRUE(s.waitUntil([&] { return CurrentName(s) == "Sofia Marenko"; }, 60s)) << "the pick made nobody current";
  ASSERT_TRUE(s.settle());
  s.key("T");
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_letter_after_names_list_pick");
  s.click(*view1, kExitX, kExitY);  // the agenda's exit, which saves the note
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("Agenda-2007-08-01.qzv"), "note1\r\n") << "the letter went into the note";
}

// The day picked in the agenda's strip outlives the agenda's close: reopened
// on another day, its next-month arrow shows the picked day again.
TEST(View1ChoicesOnScreen, TheAgendasMonthArrowComesBackToTheDayPicked) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  const Rgb marked{170, 180, 255};
  openAgenda(s, *view1, 10);
  ASSERT_EQ(s.pixel(*view1, stripX(10), kStripTop + 35), marked) << "the agenda of day 10 did not open";
  s.click(*view1, stripX(5), kStripTop + 15);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.pixel(*view1, stripX(5), kStripTop + 35), marked);
  closeAgenda(s, *view1);
  openAgenda(s, *view1, 10);
  s.click(*view1, kAgendaNextX, kAgendaNextY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  s.moveTo(*view1, 10, 10);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_agenda_next_month");
  EXPECT_EQ(s.pixel(*view1, stripX(5), kStripTop + 35), marked) << "September's agenda is not on the 5th";
  EXPECT_NE(s.pixel(*view1, stripX(1), kStripTop + 35), marked);
}

// Full size. A list picked in the selector, the search box opened and
// cancelled, then an entry of the item list (which still shows the picked
// list): that list is saved as the current list. A right click on an entry
// selects nothing, and a left click in the list's empty part chooses none.
TEST(View1ChoicesOnScreen, TheListCommittedIsTheListTheItemListShows) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = startFullSize(s);
  ASSERT_TRUE(view1) << "no Full size";
  s.click(*view1, kPreciousStonesX, kPreciousStonesY);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_precious_stones");
  const std::string chosen = s.readFile("ActiveSelectItem.qzv");

  // A right click on the second entry, then a left click in the empty
  // second column: the list looks as before and nothing is chosen.
  const int secondY = kListItemsFirstY + 16;
  s.moveTo(*view1, kListItemsX, secondY);
  ASSERT_TRUE(s.settle());
  const QImage list = s.grab(*view1).copy(413, 102, 345, 338);
  s.click(*view1, kListItemsX, secondY, 3);
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.grab(*view1).copy(413, 102, 345, 338) == list) << "the right click selected the entry";
  s.click(*view1, kListItemsSecondColumnX, kListItemsFirstY + 100);
  ASSERT_TRUE(s.settle(300ms, 60s));
  EXPECT_EQ(s.readFile("ActiveSelectItem.qzv"), chosen) << "a click on no entry chose one";

  // Search, Cancel, then the first entry of the list shown.
  ClickSearch(s, *view1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_search_box");
  s.click(*view1, kSearchCancelX, kSearchCancelY);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kListItemsX, kListItemsFirstY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  s.screenshot(*view1, "view1_onscreen_precious_stone_chosen");
  EXPECT_EQ(s.readFile("ActiveCategoryEvent.qzv"), CrLfLines({" Precious Stones"}));
  const std::string bar = s.readFile("Cal1-SearchBarData.qzv");
  EXPECT_EQ(bar.substr(bar.find("\r\n") + 2, 6), " 11 \r\n");
}

// Full size. OK of the search box puts the current list back in the item
// list, and the term last applied stays for the run: OK of the box opened
// again, before any key, applies it again.
TEST(View1ChoicesOnScreen, SearchOkReloadsTheItemListAndKeepsItsTerm) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = startFullSize(s);
  ASSERT_TRUE(view1) << "no Full size";
  s.moveTo(*view1, 10, 10);
  ASSERT_TRUE(s.settle());
  const QImage currentList = s.grab(*view1).copy(413, 102, 345, 338);
  s.click(*view1, kPreciousStonesX, kPreciousStonesY);
  ASSERT_TRUE(s.settle());

  ClickSearch(s, *view1);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kSearchComboX, kSearchComboY);
  s.typeText("Abstract");
  ASSERT_TRUE(s.settle());
  s.click(*view1, kSearchOkX, kSearchOkY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  ASSERT_EQ(s.readFile("ActiveSelectItem.qzv").substr(2), " Abstract\r\n");
  s.moveTo(*view1, 10, 10);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_search_ok");
  EXPECT_TRUE(s.grab(*view1).copy(413, 102, 345, 338) == currentList) << "the item list was not reloaded";

  // Another item from the list, then the box again and OK at once.
  s.click(*view1, kListItemsX, kListItemsFirstY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  ASSERT_NE(s.readFile("ActiveSelectItem.qzv").substr(2), " Abstract\r\n");
  s.moveTo(*view1, kListItemsX, kListItemsFirstY + 40);  // the list's hover brings the menu panels back
  ASSERT_TRUE(s.settle());
  ClickSearch(s, *view1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_search_again");
  s.click(*view1, kSearchOkX, kSearchOkY);
  ASSERT_TRUE(s.settle(300ms, 60s));
  EXPECT_EQ(s.readFile("ActiveSelectItem.qzv").substr(2), " Abstract\r\n");
}

// The Full size's item-class panel (its band in the colour of the current
// item's category under the list's name, and " Current Item Class:  " with
// the category's name) after each way an item becomes current: Return in
// the search box, a choice in the Items Database list (the item label
// clicked), and a choice in the Main size before the size is changed to the
// Full one. Each time it is the panel that the choice of an item of that
// category in the recent-items popup paints.
TEST(View1ChoicesOnScreen, TheItemClassPanelShowsTheCurrentItemsClass) {
  const QRect kItemClassPanel(413, 40, 345, 41);
  constexpr int kItemsDbSecondRowY = kRecentItemsTop + 16 + 8;  // "Business" (07) of Popular Items
  const struct Case {
    const char* way;
    bool full;  // started in the Full size, else in the Main size
    // Makes another item current; returns view 1 as it then stands.
    std::function<std::optional<Window>(Session&, const Window&)> choose;
  } cases[] = {
      {"search_return", true,
       [](Session& s, const Window& view1) -> std::optional<Window> {
         ClickSearch(s, view1);
         s.settle();
         s.typeText("ab");
         s.key("Return");
         return view1;
       }},
      {"items_database", true,
       [](Session& s, const Window& view1) -> std::optional<Window> {
         ByWayOf(s, view1, kItemLabelX, 26, kItemLabelX, kItemLabelY);
         s.click(view1, kItemLabelX, kItemLabelY);
         s.settle();
         s.moveTo(view1, kRecentItemsLeft + 60, kItemsDbSecondRowY, 2);
         s.settle();
         s.click(view1, kRecentItemsLeft + 60, kItemsDbSecondRowY);
         return view1;
       }},
      {"size_change", false,
       [](Session& s, const Window& view1) -> std::optional<Window> {
         BringMenus(s, view1);
         const std::string item = s.readFile("ActiveSelectItem.qzv");
         chooseRecentItem(s, view1, 7);  // "07 Work"
         if (!s.waitUntil([&] { return s.readFile("ActiveSelectItem.qzv") != item; }, 60s)) return std::nullopt;
         s.settle();
         return ToFullSize(s, view1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    auto view1 = c.full ? startFullSize(s) : StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    const std::string item = s.readFile("ActiveSelectItem.qzv");
    view1 = c.choose(s, *view1);
    ASSERT_TRUE(view1) << "the choice did not come through";
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveSelectItem.qzv") != item; }, 60s)) << "no item was chosen";
    ASSERT_TRUE(s.settle(300ms, 60s));
    const int category = std::stoi(LineOf(s.readFile("ActiveEventNumber.qzv"), 1));
    ASSERT_NE(category, 3) << "the item chosen is of the first item's category: the case proves nothing";
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage shown = s.screenshot(*view1, std::string("view1_onscreen_item_class_after_") + c.way);

    // The recent-items popup's first row of that category chosen.
    const std::string recent = s.readFile("RecentItems.qzv");
    int row = 0;
    for (int n = 1; row == 0 && !LineOf(recent, n).empty(); ++n)
      if (std::stoi(LineOf(recent, n).substr(0, 2)) == category) row = n;
    ASSERT_GT(row, 0) << "no recent item of category " << category;
    chooseRecentItem(s, *view1, row);
    ASSERT_TRUE(s.settle(300ms, 60s));
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage painted = s.screenshot(*view1, std::string("view1_onscreen_item_class_recent_") + c.way);
    EXPECT_TRUE(shown.copy(kItemClassPanel) == painted.copy(kItemClassPanel))
        << "the item-class panel does not show category " << category;
  }
}

}  // namespace
