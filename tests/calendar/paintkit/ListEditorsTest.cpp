// The recent lists' editors on a bare list box: the drag of a row by its
// press, moves and release, and the recent-names editor's releases (the
// rewrite after a drag, the removal with its refusals) as both calendar
// windows call them.
#include "calendar/paintkit/ListEditors.h"

#include <gtest/gtest.h>

#include "support/TempProgramFolder.h"

namespace {

using namespace jyx;
using testsupport::crlf;

// The rows carry a blank on both sides, while the file and the current person's name hold the bare
// name, so the cases below also show that a release strips the blanks before it compares or
// writes.
const std::vector<std::string> kNames = {" Ann Lee ", " Bob Smith ", " Cy Young ", " Di Ross ", " Ed Hall "};

// The middle of row r (from 0), in pixels below the editor's top.
float rowY(int r) { return 16.0f * float(r) + 8; }

// A list box with its own drag state, built afresh for a case so that no held press leaks into the
// next one. The item height of 16 has to match rowY, which turns a row number into a pointer
// position.
struct Editor {
  platform::ListBox list{nullptr};
  EditorDrag drag;
  Editor(const std::vector<std::string>& rows, const std::vector<bool>& selected = {}) {
    list.SetItemHeight(16);
    list.SetMultiSelect(platform::MultiSelect::Extended);
    FillEditor(list, rows, selected);
  }
};

// Traces each drag by pointer position: 16 pixels make a row, so in the first case y 64 is still
// row index 4, y 60 is index 3 and the last move at y 24 is index 1, where the fifth name ends. A
// pointer below the list counts as the last row; one a whole row above it moves nothing.
TEST(ListEditors, ADraggedRowEndsTheOnlySelectedRow) {
  const struct Case {
    const char* what;
    int press;
    std::vector<float> moves;  // pointer y of each move
    std::vector<std::string> rows;
    std::vector<bool> selected;  // after the release
  } cases[] = {
      {"row 5 up to row 2 in 4-pixel motions", 4, {76, 72, 68, 64, 60, 56, 52, 48, 44, 40, 36, 32, 28, 24},
       {kNames[0], kNames[4], kNames[1], kNames[2], kNames[3]}, {false, true, false, false, false}},
      {"row 1 down to row 4", 0, {rowY(1), rowY(2), rowY(3)}, {kNames[1], kNames[2], kNames[3], kNames[0], kNames[4]},
       {false, false, false, true, false}},
      {"below the last row: to the last row", 1, {500}, {kNames[0], kNames[2], kNames[3], kNames[4], kNames[1]},
       {false, false, false, false, true}},
      {"a whole row above the list in one motion: nothing moves, the held row selected", 2, {-20}, kNames,
       {false, false, true, false, false}},
      {"row 2 up to row 1, then a whole row above: the held row stays on row 1", 1, {rowY(0), -40},
       {kNames[1], kNames[0], kNames[2], kNames[3], kNames[4]}, {true, false, false, false, false}},
      {"back from above the list", 2, {-20, rowY(1)}, {kNames[0], kNames[2], kNames[1], kNames[3], kNames[4]},
       {false, true, false, false, false}},
      {"pressed and released without a move: the click's selection stays", 3, {}, kNames,
       {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor e(kNames);
    EditorPress(e.list, e.drag, 1, rowY(c.press));
    // MouseHeld is -1 while a drag is held and 0 otherwise; the moves and the release depend on
    // it.
    EXPECT_EQ(e.drag.MouseHeld, -1);
    for (float y : c.moves) EditorMove(e.list, e.drag, y);
    EXPECT_EQ(EditorRows(e.list), c.rows);
    // While held, the moves leave the same row alone selected.
    if (!c.moves.empty()) {
      // Skipped for the case without moves, since its expected selection is only made by the loop
      // below.
      EXPECT_EQ(EditorSelection(e.list), c.selected);
    }
    // The list's own drag selection marks every row the pointer passed
    // over (a Ctrl click, every row it added); after a move the release
    // leaves the last move's row alone selected.
    for (int i = 0; i < e.list.ListCount(); ++i) e.list.SetSelected(i, true);
    // The release reports that it ended a drag. Every row was just selected by hand, so after a
    // move it has to clear the others itself; without a move it must leave all five selected.
    EXPECT_TRUE(EditorRelease(e.list, e.drag, 1));
    EXPECT_EQ(EditorSelection(e.list), c.selected);
    EXPECT_EQ(e.drag.MouseHeld, 0);
    EXPECT_FALSE(EditorRelease(e.list, e.drag, 1)) << "a release without a press ends nothing";
  }
}

// A drag needs the left button and a second row to swap with. When either is missing, the press
// leaves MouseHeld at 0, so the later move and release find nothing to act on.
TEST(ListEditors, OnlyALeftPressOnTwoRowsOrMoreDrags) {
  Editor two({kNames[0], kNames[1]});
  EditorPress(two.list, two.drag, 2, rowY(0));
  EXPECT_EQ(two.drag.MouseHeld, 0);
  // The pointer crosses into the second row, which would swap the two if the right press had
  // started a drag.
  EditorMove(two.list, two.drag, rowY(1));
  EXPECT_EQ(EditorRows(two.list), (std::vector<std::string>{kNames[0], kNames[1]}));
  EXPECT_FALSE(EditorRelease(two.list, two.drag, 2));
  Editor one({kNames[0]});
  EditorPress(one.list, one.drag, 1, rowY(0));
  EXPECT_EQ(one.drag.MouseHeld, 0);
  EXPECT_FALSE(EditorRelease(one.list, one.drag, 1));
}

TEST(ListEditors, TheRecentNamesEditorsReleases) {
  const struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<bool> selected;
    int button;
    // Decides what stays selected when a removal is refused because it would empty the list: the
    // whole selection, or the first row alone.
    RefusedRemoval refused;
    std::vector<std::string> rowsAfter;
    std::vector<bool> selectedAfter;
    std::string file;  // RecentNames.qzv afterwards ("-" for unchanged)
    // True when the current person's row was among those removed; next then holds the bare name of
    // the row that remains.
    bool currentRemoved;
    std::string next;
  } cases[] = {
      {"another row removed", {kNames[0], kNames[1], kNames[2]}, {false, false, true}, 2,
       RefusedRemoval::SelectionKept, {kNames[0], kNames[1]}, {false, false}, crlf({"Ann Lee", "Bob Smith"}), false, ""},
      {"the current person's row removed", {kNames[0], kNames[1], kNames[2]}, {true, false, true}, 2,
       RefusedRemoval::FirstRowOnly, {kNames[1]}, {false}, crlf({"Bob Smith"}), true, "Bob Smith"},
      {"none selected: written as it stands", {kNames[0], kNames[1]}, {false, false}, 2, RefusedRemoval::SelectionKept,
       {kNames[0], kNames[1]}, {false, false}, crlf({"Ann Lee", "Bob Smith"}), false, ""},
      {"every row selected, view 2", {kNames[0], kNames[1], kNames[2]}, {true, true, true}, 2,
       RefusedRemoval::SelectionKept, {kNames[0], kNames[1], kNames[2]}, {true, true, true}, "-", false, ""},
      {"every row selected, view 1", {kNames[0], kNames[1], kNames[2]}, {true, true, true}, 2,
       RefusedRemoval::FirstRowOnly, {kNames[0], kNames[1], kNames[2]}, {true, false, false}, "-", false, ""},
      {"the only row", {kNames[0]}, {true}, 2, RefusedRemoval::FirstRowOnly, {kNames[0]}, {true}, "-", false, ""},
      {"a left release without a press", {kNames[0], kNames[1]}, {false, true}, 1, RefusedRemoval::SelectionKept,
       {kNames[0], kNames[1]}, {false, true}, "-", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempProgramFolder folder;
    // The old contents match none of the rows and include an empty line, so a rewrite cannot be
    // mistaken for a file left alone.
    const std::string before = crlf({"Old Name", "", "Other Name"});
    folder.write("RecentNames.qzv", before);
    AppState app;
    app.recent.RecentNamesMax = 22;
    // Names the first row's person without the blanks, so removing that row has to be recognised
    // as removing the current person.
    app.people.CurrentPerson.Name = "Ann Lee";
    Editor e(c.rows, c.selected);
    const EditorEdit edit = RecentNamesEditorRelease(app, e.list, e.drag, c.button, c.refused);
    EXPECT_EQ(EditorRows(e.list), c.rowsAfter);
    EXPECT_EQ(EditorSelection(e.list), c.selectedAfter);
    // The box is fitted to its rows plus 4 pixels: two rows left give 36, three kept after a
    // refusal give 52.
    EXPECT_EQ(e.list.Height(), 16 * int(c.rowsAfter.size()) + 4);
    EXPECT_EQ(folder.read("RecentNames.qzv"), c.file == "-" ? before : c.file);
    EXPECT_EQ(edit.currentRemoved, c.currentRemoved);
    EXPECT_EQ(edit.next, c.next);
  }
}

// Follows the whole round trip: opening fills the list from the file, a drag reorders it, and the
// release writes the new order to the file and to the table in memory.
TEST(ListEditors, TheRecentNamesEditorRewritesTheFileAfterADrag) {
  testsupport::TempProgramFolder folder;
  folder.write("RecentNames.qzv", crlf({"Ann Lee", "Bob Smith", "Cy Young"}));
  AppState app;
  app.recent.RecentNamesMax = 22;
  app.recent.RecentNamesSorted = 1;
  platform::ListBox list(nullptr);
  list.SetItemHeight(16);
  OpenRecentNamesEditor(app, list);
  // Opening the editor switches sorting off; a sorted list could not keep an order made by hand.
  EXPECT_EQ(app.recent.RecentNamesSorted, 0);
  EXPECT_EQ(app.view2Cursor.RecentNamesEditOpen, 1);
  // Rows filled from the file have a blank after the name only. The check stops the test on
  // failure because the drag below needs these three rows.
  ASSERT_EQ(EditorRows(list), (std::vector<std::string>{"Ann Lee ", "Bob Smith ", "Cy Young "}));
  EXPECT_EQ(list.Height(), 16 * 3 + 4);
  EditorDrag drag;
  EditorPress(list, drag, 1, rowY(2));
  // One motion from the third row (y 40) to the first (y 8) carries the row over both others,
  // which keep their order.
  EditorMove(list, drag, rowY(0));
  const EditorEdit edit = RecentNamesEditorRelease(app, list, drag, 1, RefusedRemoval::SelectionKept);
  EXPECT_FALSE(edit.currentRemoved);
  EXPECT_EQ(folder.read("RecentNames.qzv"), crlf({"Cy Young", "Ann Lee", "Bob Smith"}));
  // The names in memory count from element 1, so the dragged row is found there and not at 0.
  EXPECT_EQ(app.recent.RecentNames[1], "Cy Young");
  EXPECT_EQ(app.recent.RecentNamesCount, 3);
}

}  // namespace
