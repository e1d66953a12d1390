// The editors of the recent lists: list boxes with extended selection whose
// rows a left drag puts in another order and a right click removes (the
// recent-names editor of both calendar windows, view 1's recent-items
// editor). The press, the drag and the releases are one routine for every
// editor, and the recent-names editor's opening and release one for both
// windows. A window's handlers add only what is their own: the controls
// they hide, the F1 topic, the file the rows go to, and how the next person
// or item is made current.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/paintkit/PersonLists.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/ListBox.h"

namespace jyx {

// What a left press on an editor holds until the left release.
// (The dragged row's text is the row itself: the drag moves the row.)
struct EditorDrag {
  int MouseHeld = 0;     // -1 from a left press on an editor of two rows or more to the left release
  int ListRowIndex = 0;  // the row being dragged, after a move the only row selected
  bool moved = false;    // the pointer moved while held
};

// The rows of an editor as it holds them, and which are selected.
std::vector<std::string> EditorRows(const platform::ListBox& list);
std::vector<bool> EditorSelection(const platform::ListBox& list);
// The editor holds `rows` with that selection (none beyond it) and is made
// 16 pixels a row and 4 more high.
void FillEditor(platform::ListBox& list, const std::vector<std::string>& rows, const std::vector<bool>& selected = {});
// An editor opened with its rows, none selected, shown in front.
void OpenEditor(platform::ListBox& list, const std::vector<std::string>& rows);

// A left press on an editor of two rows or more holds the row under the
// pointer (y pixels below the editor's top); the list's own press makes it
// the current row.
void EditorPress(platform::ListBox& list, EditorDrag& drag, int button, float y);
// A move while a row is held carries it to the row under the pointer, the
// rows between shifting by one, and leaves that row alone selected. Above
// the list nothing moves: the held row stays where it is, still the one
// row selected.
void EditorMove(platform::ListBox& list, EditorDrag& drag, float y);
// The left release of a press ends the drag. After a move the selection is
// again what the last move left (the held row alone): the list's own
// drag selection keeps every row the pointer passed over selected, and the
// next right click would delete them all. A press released without a move
// leaves the list's selection as its click made it (Shift and Ctrl clicks).
// True when a press ended (the caller writes the rows in their order).
bool EditorRelease(platform::ListBox& list, EditorDrag& drag, int button);

// The recent-names editor opened: the popup back in the file's order, the
// label's open-markers set for the editor, and the recent names read into
// it (each name followed by one blank), none selected, shown in front.
void OpenRecentNamesEditor(AppState& app, platform::ListBox& editor);

// What a release on an editor did.
struct EditorEdit {
  bool currentRemoved = false;  // the current entry's row was removed
  std::string next;             // then the row now first, trimmed, to be made current
};
// Writes an editor's rows, in their order, to the file the editor shows.
using EditorRewrite = std::function<void(const std::vector<std::string>& rows)>;
// A release on an editor. Left, ending a drag: the rows written in their
// order. Right: the selected rows removed from the last to the first and
// the rows left written (also when none was selected); with one row, or
// every row selected, nothing is removed nor written and the selection goes
// as `refused` says (FirstRowOnly also ends a drag). `current` is the text
// of the current entry (the person's name, the item's text), compared
// trimmed with each row removed.
EditorEdit EditorReleased(platform::ListBox& editor, EditorDrag& drag, int button, std::string_view current,
                          RefusedRemoval refused, const EditorRewrite& rewrite);
// The release on the recent-names editor: RecentNames.qzv written from the
// rows, the current person's name the current entry.
EditorEdit RecentNamesEditorRelease(AppState& app, platform::ListBox& editor, EditorDrag& drag, int button,
                                    RefusedRemoval refused);

}  // namespace jyx
