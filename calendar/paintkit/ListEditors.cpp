/*
 * Lets a list box be reordered by dragging and thinned out by right clicks. A press stores the
 * held row in EditorDrag, each move reorders the rows in the list box itself, and the release
 * makes EditorReleased hand the rows to the `rewrite` callback. A removal is worked out on copies
 * of the rows and the selection, and the list is refilled from the result.
 */
#include "calendar/paintkit/ListEditors.h"

#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"

namespace jyx {

namespace {

// The pointer's y is scaled from pixels to twips before the row is worked out.
int rowUnder(const platform::ListBox& list, float y) {
  return ListRowCalc({list.ItemHeight(), platform::TwipsPerPixel, list.TopIndex(), list.ListCount()},
                     double(y) * platform::TwipsPerPixel);
}

// Only `row` selected (none for a row outside the list).
void selectOnly(platform::ListBox& list, int row) {
  // Rows already in the wanted state are left alone, so a move within one row sets no selection
  // again.
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Selected(i) != (i == row)) list.SetSelected(i, i == row);
}

}  // namespace

std::vector<std::string> EditorRows(const platform::ListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}

std::vector<bool> EditorSelection(const platform::ListBox& list) {
  std::vector<bool> selected;
  for (int i = 0; i < list.ListCount(); ++i) selected.push_back(list.Selected(i));
  return selected;
}

void FillEditor(platform::ListBox& list, const std::vector<std::string>& rows, const std::vector<bool>& selected) {
  list.Clear();
  list.AddItems(rows);
  // Bounded by both sizes, so the default empty `selected` sets nothing.
  for (size_t i = 0; i < selected.size() && i < rows.size(); ++i) list.SetSelected(int(i), selected[i]);
  // Three rows give a height of 52.
  list.SetHeight(16 * int(rows.size()) + 4);
}

void OpenEditor(platform::ListBox& list, const std::vector<std::string>& rows) {
  list.SetMultiSelect(platform::MultiSelect::Extended);
  FillEditor(list, rows);
  list.SetVisible(true);
  list.raise();
}

void EditorPress(platform::ListBox& list, EditorDrag& drag, int button, float y) {
  // One row cannot be reordered. MouseHeld then stays 0, so the matching release returns false and
  // nothing is written.
  if (button != 1 || list.ListCount() < 2) return;
  drag.MouseHeld = -1;
  drag.ListRowIndex = rowUnder(list, y);
  drag.moved = false;
}

void EditorMove(platform::ListBox& list, EditorDrag& drag, float y) {
  if (drag.MouseHeld == 0) return;
  const int t = rowUnder(list, y);
  std::vector<std::string> rows = EditorRows(list);
  // Above the list (t below 0) nothing moves.
  if (MoveListRow(rows, drag.ListRowIndex, t)) {
    // Only rows whose text changed are set; carrying row 1 to row 3 touches rows 1 to 3 at most.
    for (int i = 0; i < int(rows.size()); ++i)
      if (list.List(i) != rows[size_t(i)]) list.SetList(i, rows[size_t(i)]);
    drag.ListRowIndex = t;
  }
  // Done even when no row moved, since the list's own drag handling may have selected others
  // meanwhile.
  selectOnly(list, drag.ListRowIndex);
  drag.moved = true;
}

bool EditorRelease(platform::ListBox& list, EditorDrag& drag, int button) {
  if (button != 1 || drag.MouseHeld != -1) return false;
  drag.MouseHeld = 0;
  if (drag.moved) selectOnly(list, drag.ListRowIndex);
  return true;
}

void OpenRecentNamesEditor(AppState& app, platform::ListBox& editor) {
  app.recent.RecentNamesSorted = 0;
  app.view2Cursor.NamesDBListOpen = 0;
  app.view2Cursor.RecentNamesEditOpen = 1;
  loadRecentNames(app);
  std::vector<std::string> rows;
  // The names count from 1. The added blank is why the text has to be trimmed before it serves as
  // a name again.
  for (int i = 1; i <= app.recent.RecentNamesCount; ++i) rows.push_back(app.recent.RecentNames[size_t(i)] + " ");
  OpenEditor(editor, rows);
}

EditorEdit EditorReleased(platform::ListBox& editor, EditorDrag& drag, int button, std::string_view current,
                          RefusedRemoval refused, const EditorRewrite& rewrite) {
  // A press that ended is written even if the order is unchanged; a left release without a press
  // falls through to the button test and does nothing.
  if (EditorRelease(editor, drag, button)) {
    rewrite(EditorRows(editor));
    return {};
  }
  if (button != 2) return {};
  std::vector<std::string> rows = EditorRows(editor);
  std::vector<bool> selected = EditorSelection(editor);
  const EditorRemoval removal = ApplyEditorRemoval(rows, selected, std::string(current), refused);
  if (removal.refused) {
    if (refused == RefusedRemoval::SelectionKept) return {};
    FillEditor(editor, rows, selected);  // only the first row left selected
    drag = {};                           // and a drag ended
    return {};
  }
  FillEditor(editor, rows, selected);
  rewrite(rows);
  if (!removal.currentRemoved || rows.empty()) return {};
  // With rows A, B, C and the current A removed, `next` is "B".
  return {true, platform::Trim(rows.front())};
}

EditorEdit RecentNamesEditorRelease(AppState& app, platform::ListBox& editor, EditorDrag& drag, int button,
                                    RefusedRemoval refused) {
  return EditorReleased(editor, drag, button, app.people.CurrentPerson.Name, refused,
                        [&app](const std::vector<std::string>& rows) { RewriteRecentNames(app, rows); });
}

}  // namespace jyx
