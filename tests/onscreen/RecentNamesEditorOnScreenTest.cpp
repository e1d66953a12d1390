// The recent-names editor of either calendar window worked as a user works
// it: the last name pressed and carried up over the rows above it in small
// motions, released on the second row, then right-clicked. The name moves
// to the second row and is the only row left selected, so the right click
// deletes that name alone.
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
  return WaitForSize(s, 800, 539);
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

}  // namespace
