// The recent-names editor of either calendar window worked as a user works
// it: the last name pressed and carried up over the rows above it in small
// motions, released on the second row, then right-clicked. The name moves
// to the second row and is the only row left selected, so the right click
// deletes that name alone. Every editor (the recent names of both windows,
// view 1's recent items) right-clicked with no row selected, and a row
// pressed and carried out over the top in one motion.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

constexpr Rgb kEditorBack{255, 245, 200};

// A calendar window as the program starts it, its name label and the
// editor the label's right click opens (window pixels).
struct EditorWindow {
  const char* name;  // also the screenshots' prefix
  std::function<std::optional<Window>(Session&)> start;
  int backgroundX, backgroundY;  // where the pointer comes to the label from
  int labelX, labelY;
  int left, top, width;  // the editor
};

// JYX started with view 2 as its start view (the first two lines of the
// preferences), once view 2 has settled.
std::optional<Window> startInView2(Session& s) {
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
  if (!s.start()) return std::nullopt;
  return WaitForSize(s, 800, 539, kView2Unrolled);
}

const EditorWindow kWindows[] = {
    {"view1", StartMainView1, 15, 70, 80, 70, 41, 80, 180},
    {"view2", startInView2, 364, 20, 364, 49, 305, 59, 239},
};

// The middle of an editor row (from 1), and a point right of its name.
int rowY(const EditorWindow& e, int row) { return e.top + 16 * (row - 1) + 10; }
int nameX(const EditorWindow& e) { return e.left + 75; }
int backX(const EditorWindow& e) { return e.left + e.width - 20; }

// Which of the first `rows` rows show a selection (anything but the
// editor's back colour right of the names), read with the pointer parked.
std::string selectedRows(Session& s, const Window& w, const EditorWindow& e, int rows) {
  ParkPointer(s);
  s.settle();
  std::string marks;
  for (int r = 1; r <= rows; ++r) marks += s.pixel(w, backX(e), rowY(e, r)) == kEditorBack ? '-' : 'S';
  return marks;
}

TEST(RecentNamesEditorOnScreen, ADraggedNameIsTheOnlyRowTheRightClickDeletes) {
  for (const EditorWindow& e : kWindows) {
    SCOPED_TRACE(e.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto w = e.start(s);
    ASSERT_TRUE(w) << "the window never appeared";
    s.writeFile("RecentNames.qzv", CrLfLines({"Marianne Holloway", "Sofia Marenko", "Theo Brandvold",
                                              "Lucia Ferrandi", "Arvid Lindqvist"}));
    const std::string active = s.readFile("ActiveData.qzv");
    // The label right-clicked: the editor with the five names.
    ByWayOf(s, *w, e.backgroundX, e.backgroundY, e.labelX, e.labelY);
    s.click(*w, e.labelX, e.labelY, 3);
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(selectedRows(s, *w, e, 5), "-----") << "the editor did not open with five rows";
    const std::string shot = std::string(e.name) + "_onscreen_recent_names_editor";
    s.screenshot(*w, shot + "_opened");

    // Row 5 pressed (reached in one jump: the way from outside crosses
    // nothing), carried up in motions of 4 pixels to row 2, released there.
    s.moveTo(*w, nameX(e), rowY(e, 5), 1);
    ASSERT_TRUE(s.settle());
    s.press(1);
    for (int y = rowY(e, 5) - 4; y >= rowY(e, 2); y -= 4) s.moveTo(*w, nameX(e), y, 1);
    // While the button is held, the row under the pointer is the only one
    // selected (read right of the names, away from the pointer).
    ASSERT_TRUE(s.settle());
    std::string held;
    for (int r = 1; r <= 5; ++r) held += s.pixel(*w, backX(e), rowY(e, r)) == kEditorBack ? '-' : 'S';
    EXPECT_EQ(held, "-S---") << "the rows the drag passed over show selected while the button is held";
    s.release(1);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.readFile("RecentNames.qzv"), CrLfLines({"Marianne Holloway", "Arvid Lindqvist", "Sofia Marenko",
                                                        "Theo Brandvold", "Lucia Ferrandi"}));
    EXPECT_EQ(selectedRows(s, *w, e, 5), "-S---") << "rows the drag passed over stayed selected";
    s.screenshot(*w, shot + "_dragged");

    // The right click on row 2 deletes the dragged name only; the editor
    // stays open with four rows, none selected, and the current person
    // (first row) stays.
    s.moveTo(*w, nameX(e), rowY(e, 2), 1);
    s.click(*w, nameX(e), rowY(e, 2), 3);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.readFile("RecentNames.qzv"),
              CrLfLines({"Marianne Holloway", "Sofia Marenko", "Theo Brandvold", "Lucia Ferrandi"}));
    EXPECT_EQ(selectedRows(s, *w, e, 4), "----");
    EXPECT_NE(s.pixel(*w, backX(e), rowY(e, 5) + 4), kEditorBack) << "the editor kept its fifth row";
    s.screenshot(*w, shot + "_deleted");
    EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  }
}

// An editor of four rows and the file it writes: its lines as the test
// writes them, and as every editor writes its rows back (no blank line,
// view 1's recent items in sentence case).
struct EditorFile {
  const EditorWindow& editor;
  const char* shot;  // the screenshots' prefix
  const char* file;
  std::string lines, written;
};

// A right click on a row with no row selected removes nothing and writes the
// rows as they stand. A row pressed and carried up out of the editor in one
// motion stays in its place, the only row selected, while held and after
// the release, which writes the rows in their order.
TEST(RecentNamesEditorOnScreen, EveryEditorKeepsItsRowsAtARightClickWithNoneSelectedAndADragOutOfTheTop) {
  const EditorWindow items{"view1 recent items", StartMainView1, 200, 100, 345, 71, 214, 80, 178};
  const std::string names = CrLfLines({"Marianne Holloway", "", "Sofia Marenko", "Theo Brandvold", "Lucia Ferrandi"});
  const std::string namesWritten =
      CrLfLines({"Marianne Holloway", "Sofia Marenko", "Theo Brandvold", "Lucia Ferrandi"});
  const EditorFile cases[] = {
      {kWindows[0], "view1_onscreen_recent_names_editor", "RecentNames.qzv", names, namesWritten},
      {kWindows[1], "view2_onscreen_recent_names_editor", "RecentNames.qzv", names, namesWritten},
      {items, "view1_onscreen_recent_items_editor", "RecentItems.qzv",
       CrLfLines({"04 Dating", "02 Real Estate", "05 Assertion Action", "01 Energy"}),
       CrLfLines({"04 Dating", "02 Real estate", "05 Assertion action", "01 Energy"})},
  };
  for (const EditorFile& c : cases) {
    const EditorWindow& e = c.editor;
    const std::string shot = c.shot;
    SCOPED_TRACE(shot);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto w = e.start(s);
    ASSERT_TRUE(w) << "the window never appeared";
    s.writeFile(c.file, c.lines);
    const std::string active = s.readFile("ActiveData.qzv");
    const std::string item = s.readFile("ActiveSelectItem.qzv");
    ByWayOf(s, *w, e.backgroundX, e.backgroundY, e.labelX, e.labelY);
    s.click(*w, e.labelX, e.labelY, 3);
    ASSERT_TRUE(s.settle());
    ASSERT_EQ(selectedRows(s, *w, e, 4), "----") << "the editor did not open with four rows, none selected";

    s.moveTo(*w, nameX(e), rowY(e, 3), 1);
    s.click(*w, nameX(e), rowY(e, 3), 3);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.readFile(c.file), c.written) << "a right click with no row selected did not write the rows";
    EXPECT_EQ(selectedRows(s, *w, e, 4), "----");
    s.screenshot(*w, shot + "_right_click_none_selected");

    // Row 3 pressed, the pointer carried up over the top in one motion.
    s.moveTo(*w, nameX(e), rowY(e, 3), 1);
    ASSERT_TRUE(s.settle());
    s.press(1);
    ASSERT_TRUE(s.settle());
    s.moveTo(*w, nameX(e), e.top - 40, 1);
    ASSERT_TRUE(s.settle());
    std::string held;
    for (int r = 1; r <= 4; ++r) held += s.pixel(*w, backX(e), rowY(e, r)) == kEditorBack ? '-' : 'S';
    EXPECT_EQ(held, "--S-") << "above the editor the held row is not the one row selected";
    s.screenshot(*w, shot + "_held_above");
    s.release(1);
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(s.readFile(c.file), c.written);
    EXPECT_EQ(selectedRows(s, *w, e, 4), "--S-") << "the held row is not left selected";
    s.screenshot(*w, shot + "_released_above");
    EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
    EXPECT_EQ(s.readFile("ActiveSelectItem.qzv"), item);
  }
}

}  // namespace
