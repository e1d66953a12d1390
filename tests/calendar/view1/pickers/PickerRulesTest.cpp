/*
 * Checks the rules behind the pickers on plain values: which row lies under the pointer, how typed
 * text is completed, how recent items are shown and stored, what a mouse gesture chooses, and how
 * editors move and remove rows. The tests share no state, and only the catalogue test reads a
 * file, from the source tree. Row numbers come in two kinds that must not be mixed: list rows
 * count from 0 with -1 for none, while popup rows count from 1 with 0 for none.
 */
#include "calendar/view1/pickers/PickerRules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calendar/startup/Store.h"
#include "calendar/view1/ItemLists.h"
#include "platform/runtime/Files.h"

using namespace jyx::view1;

TEST(ListRowCalc, RowUnderThePointer) {
  // The y value is divided by 15 to get pixels, rounded with halves going to the even number,
  // divided by the row height of 16 without a remainder, added to the top row and held to the last
  // row. For 5000 that is 333 pixels and row 20, which becomes 3 in a list of four.
  struct Case {
    int top, count;
    double y;
    int row;
  } cases[] = {
      {5, 22, 500, 7},   // 500 / 15 = 33.3 -> 33; 33 / 16 = 2; 5 + 2
      {0, 0, 10, -1},    // an empty list
      {0, 4, 5000, 3},   // below the last row: the last row
      {0, 4, 0, 0},      // the first row
      {0, 4, 232.5, 1},  // 15.5 pixels rounds to 16: row 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListRowCalc({16, 15, c.top, c.count}, c.y), c.row) << c.y;
  }
  // 16.5 pixels rounds to 16 (even), row 1; 14.5 rounds to 14, row 0.
  EXPECT_EQ(ListRowCalc({16, 15, 0, 4}, 16.5 * 15), 1);
  EXPECT_EQ(ListRowCalc({16, 15, 0, 4}, 14.5 * 15), 0);
}

TEST(AutoComplete, FirstMatchWithTheRestSelectedThenBackspace) {
  const std::vector<std::string> entries = {"Abstract", "Beauty", "Bed", "Belief", "Bells", "beach"};
  const Completion be = AutoComplete(entries, "be");
  // The first match in list order wins, without regard to case and without sorting, so "beach"
  // comes last among the matches because it stands last in the entries.
  EXPECT_EQ(be.text, "Beauty");
  EXPECT_EQ(be.selStart, 2);
  // The length is that of the whole entry, while the selection starts after the two typed letters.
  // The completed rest is the text from selStart on.
  EXPECT_EQ(be.selLength, 6);
  EXPECT_EQ(be.matches, (std::vector<std::string>{"Beauty", "Bed", "Belief", "Bells", "beach"}));
  EXPECT_EQ(AutoComplete(entries, "bel").text, "Belief");

  // Backspace keeps the typed characters of the completed entry.
  const Completion back = BackspaceComplete(entries, be.text, 2);
  // The kept letters come from the completed entry, not from the typing, hence "Be" after "be" was
  // typed. The matches are looked up again for those two letters.
  EXPECT_EQ(back.text, "Be");
  EXPECT_EQ(back.selStart, 2);
  EXPECT_EQ(back.matches, be.matches);
  EXPECT_TRUE(BackspaceComplete(entries, "", 2).matches.empty());

  const Completion none = AutoComplete(entries, "zz");
  EXPECT_EQ(none.text, "zz");
  EXPECT_TRUE(none.matches.empty());
  // Empty text matches all the entries here, whereas the backspace form above gives none for it.
  EXPECT_EQ(AutoComplete(entries, "").matches.size(), entries.size());
  // A text longer than an entry does not match it.
  EXPECT_EQ(AutoComplete(entries, "Bedroom").matches.size(), 0u);
}

TEST(AutoComplete, OnlyAnExactTermIsApplied) {
  const std::vector<std::string> entries = {"Abstract", "Beauty"};
  EXPECT_EQ(FindSearchEntry(entries, "Beauty"), 1);
  // The exact search respects case although the completion does not. Typed "beauty" has to be
  // completed to "Beauty" before it can be applied.
  EXPECT_FALSE(FindSearchEntry(entries, "beauty"));
  EXPECT_FALSE(FindSearchEntry(entries, ""));
}

TEST(RecentItems, SortedFormKeepsEachRowsStoredLine) {
  const std::vector<std::string> lines = {"04 Dating", "02 Real Estate", "05 Assertion Action"};
  const auto rows = SortedRecentItems(lines);
  ASSERT_EQ(rows.size(), 3u);
  // The rows are ordered by their text and not by the number in front: Assertion, Dating, Real
  // gives the categories 5, 4, 2.
  EXPECT_EQ(rows[0].shown, "05 Assertion action");
  EXPECT_EQ(rows[0].stored, "05 Assertion Action");
  EXPECT_EQ(rows[1].shown, "04 Dating");
  EXPECT_EQ(rows[2].shown, "02 Real estate");
  EXPECT_EQ(rows[2].stored, "02 Real Estate");
  EXPECT_EQ(jyx::ItemCategoryOfLine(rows[2].stored), 2);

  // Texts that differ only in case: both rows are the later entry.
  const auto twins = SortedRecentItems({"01 Music", "03 MUSIC"});
  EXPECT_EQ(twins[0].stored, "03 MUSIC");
  EXPECT_EQ(twins[1].stored, "03 MUSIC");
  EXPECT_EQ(RecentItemsInFileOrder(lines)[1].shown, "02 Real Estate");
}

TEST(RecentItems, PopupRowsOutsideTheEntriesChooseNothing) {
  EXPECT_EQ(PopupRowAt(0, 3, 16), 1);
  // 47 divided by 16 is 2, plus one makes row 3; 48 is the first y below three rows. A negative y
  // needs its own check, since division towards zero would turn -1 into row 1.
  EXPECT_EQ(PopupRowAt(47, 3, 16), 3);
  EXPECT_EQ(PopupRowAt(48, 3, 16), 0);  // the bottom margin
  EXPECT_EQ(PopupRowAt(-1, 3, 16), 0);
  EXPECT_EQ(PopupRowAt(5, 0, 16), 0);
}

// A popup of five rows (16 pixels each, a 3-pixel margin below): a gesture
// is a press at one y, hovers at others with the button held, and the
// release; the release chooses the pressed row or switches the order.
TEST(RecentPopups, TheReleaseChoosesThePressedRow) {
  // The buttons are 1 for left, 2 for right and 4 for middle. A press at y 40 hits row 3, as 40 /
  // 16 is 2 and rows count from 1. Five rows end at 80, so a press at 81 falls in the margin, and
  // sliding onto a row afterwards must not choose it.
  const struct Case {
    const char* what;
    int button, pressAt;
    int rested;               // the row lit under the pointer before the press
    std::vector<int> hovers;  // with the button held
    int drawnPressed;         // the row the press draws pressed
    PopupRelease::Action action;
    int chosen;
  } cases[] = {
      {"row 3 pressed, slid to row 5", 1, 40, 3, {44, 60, 76}, 3, PopupRelease::Choose, 3},
      {"row 5 pressed, slid up to row 1", 1, 72, 5, {40, 8}, 5, PopupRelease::Choose, 5},
      {"row 2 pressed, slid out below", 1, 20, 2, {200}, 2, PopupRelease::Choose, 2},
      {"the margin pressed, slid onto row 4", 1, 81, 0, {56}, 0, PopupRelease::None, 0},
      {"the right button", 2, 40, 3, {60}, 0, PopupRelease::SwitchOrder, 0},
      {"the middle button", 4, 40, 3, {}, 0, PopupRelease::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopupGesture g;
    // The hover comes before the press so that the gesture knows which row is lit. That row is
    // expected back as the previous one after the release, even though the pointer has moved
    // meanwhile.
    ASSERT_EQ(PopupHover(g, c.pressAt, 5)->row, c.rested);
    EXPECT_EQ(PopupPress(g, c.button, c.pressAt, 5), c.drawnPressed);
    for (int y : c.hovers) EXPECT_FALSE(PopupHover(g, y, 5)) << "a hover lit a row under the held button";
    const PopupRelease up = PopupReleased(g, c.button);
    EXPECT_EQ(up.action, c.action);
    EXPECT_EQ(up.row, c.chosen);
    // Released, the hover lights the row under the pointer again, and the
    // row lit before the press goes back to normal.
    const auto lit = PopupHover(g, 8, 5);
    ASSERT_TRUE(lit);
    EXPECT_EQ(lit->row, 1);
    EXPECT_EQ(lit->previous, c.rested);
    // The first release ends the press, so another one finds nothing to choose.
    EXPECT_EQ(PopupReleased(g, 1).action, PopupRelease::None) << "a release without a press chose";
  }
}

TEST(Editors, DragMovesTheHeldRow) {
  std::vector<std::string> rows = {"a", "b", "c", "d", "e", "f"};
  // The target is the row's index after the move: "b" is taken out at 1 and ends at 4, with the
  // rows between shifting up by one. Moving a row onto itself or to a negative index returns false
  // and leaves the rows alone.
  EXPECT_TRUE(MoveListRow(rows, 1, 4));
  EXPECT_EQ(rows, (std::vector<std::string>{"a", "c", "d", "e", "b", "f"}));
  EXPECT_TRUE(MoveListRow(rows, 4, 0));
  EXPECT_EQ(rows, (std::vector<std::string>{"b", "a", "c", "d", "e", "f"}));
  EXPECT_FALSE(MoveListRow(rows, 2, 2));
  EXPECT_FALSE(MoveListRow(rows, 2, -1));
  EXPECT_EQ(rows, (std::vector<std::string>{"b", "a", "c", "d", "e", "f"}));
}

TEST(Editors, DeleteRefusesToEmptyTheList) {
  const std::vector<std::string> rows = {" a", " b", " c"};
  // A list of one row cannot lose it, just as a longer list cannot lose all its rows. Selecting
  // nothing is no refusal: the rows simply come back as they were.
  EXPECT_TRUE(jyx::RemoveSelectedRows({" a"}, {true}, "").refused);
  EXPECT_TRUE(jyx::RemoveSelectedRows(rows, {true, true, true}, "").refused);
  EXPECT_EQ(jyx::RemoveSelectedRows(rows, {true, false, true}, "").remaining, std::vector<std::string>{" b"});
  const jyx::EditorRemoval none = jyx::RemoveSelectedRows({" a", " b"}, {false, false}, "");
  EXPECT_FALSE(none.refused);
  EXPECT_EQ(none.remaining, (std::vector<std::string>{" a", " b"}));
}

TEST(Editors, RecentItemsRewriteInSentenceCaseUnderTheirCategory) {
  const std::vector<std::string> opened = {"04 Dating", "02 Real Estate", "05 Assertion Action"};
  // Each row finds its category through its text in the opened lines, so the result follows the
  // editor's order while the numbers stay with their items.
  EXPECT_EQ(RecentItemsFromEditor({" Real Estate", " Dating", " Assertion Action"}, opened),
            (std::vector<std::string>{"02 Real estate", "04 Dating", "05 Assertion action"}));
}

TEST(AutoComplete, TheShippedCatalogue) {
  const std::string items =
      platform::ReadAllBytes(std::filesystem::path(JYX_SOURCE_DIR) / "resources/JyxRes/Items.qzv");
  const auto names = jyx::ParseItemListNames(items);
  ASSERT_FALSE(names.empty());
  std::vector<std::string> entries;
  for (const auto& item : jyx::ParseItemListSection(items, names[0]).items) entries.push_back(item.text);
  // The count is pinned to the first list of the shipped file, so adding or removing an item there
  // means changing this number as well.
  ASSERT_EQ(entries.size(), 755u);
  const Completion be = AutoComplete(entries, "be");
  EXPECT_EQ(be.text, "Beauty");
  EXPECT_EQ(be.text.substr(be.selStart), "auty");
  for (const auto& m : be.matches) EXPECT_TRUE(platform::EqualsIgnoreCase(m.substr(0, 2), "be")) << m;
  const Completion back = BackspaceComplete(entries, be.text, 2);
  EXPECT_EQ(back.text, "Be");
  EXPECT_EQ(back.matches, be.matches);
  EXPECT_EQ(AutoComplete(entries, "bel").text, "Belief");
  EXPECT_EQ(AutoComplete(entries, "ab").text, "Abstract");
}

TEST(CategorySelector, HoverRepaintsPlacesAndNoteWidth) {
  // The first number is the button lit so far and the second the one now under the pointer. In the
  // result, 0 means that no button needs that repaint.
  EXPECT_EQ(CatSelHoverRepaint(3, 7).normal, 3);
  EXPECT_EQ(CatSelHoverRepaint(3, 7).lit, 7);
  EXPECT_EQ(CatSelHoverRepaint(7, 7).lit, 0);  // onto the lit button: nothing
  EXPECT_EQ(CatSelHoverRepaint(0, 2).normal, 0);
  // Buttons fill columns of four, 18 apart, and the columns are 115 apart, one less than the 116
  // passed in. Button 5 thus opens the second column at the top, and button 12 ends the third at
  // 230 and 72.
  struct Case {
    int n, left, top;
  } cases[] = {{1, 0, 18}, {4, 0, 72}, {5, 115, 18}, {12, 230, 72}};
  for (const Case& c : cases) {
    EXPECT_EQ(CatSelButtonPlace(c.n, 116).left, c.left) << c.n;
    EXPECT_EQ(CatSelButtonPlace(c.n, 116).top, c.top) << c.n;
  }
  EXPECT_EQ(NoteBoxWidth("Click for Category List", 8), 146);
  struct Top {
    int viewMode, tipsOn, top;
  } tops[] = {{0, 0, 345}, {0, 1, 395}, {1, 0, 505}, {2, 1, 555}};
  for (const Top& c : tops) EXPECT_EQ(SearchNoteTop(c.viewMode, c.tipsOn), c.top) << c.viewMode << c.tipsOn;
}
