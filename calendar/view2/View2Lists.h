// The forms and orders of view 2's person lists, with the stored name kept
// behind every row, and the row rules of the popup and the editor.
#pragma once
#include <string>
#include <vector>

namespace jyx::view2 {

// A row of a person list: what it shows and the name as stored.
struct ListRow {
  std::string shown;
  std::string stored;
  bool operator==(const ListRow&) const = default;
};

// The popup's rows: file order, or (sorted) alphabetical by the lower-cased
// name with every name shown re-capitalised.
std::vector<ListRow> PopupRows(const std::vector<std::string>& storedNames, bool sorted);
// The popup row under y (16 pixels a row from the top), 0 below the last.
int PopupRowAt(float y, int rows);

// The names database list: every name trimmed and capitalised, last name
// first when nameOrder is 1; in alphabetical order of what is shown.
std::vector<ListRow> NamesListRows(const std::vector<std::string>& storedNames, int nameOrder);

// The editor row under y: the top index plus whole rows of `rowHeight`, at
// most the last row; -1 above the list.
int EditorRowAt(float y, int topIndex, int rowHeight, int rows);
// Moves the row `from` to `to`, the rows between shifting by one.
void MoveListRow(std::vector<std::string>& rows, int from, int to);

// The editor's removal of the selected rows: refused with only one row or
// with every row selected.
struct EditorRemoval {
  bool refused = false;
  bool currentRemoved = false;
  std::vector<std::string> remaining;
};
EditorRemoval RemoveSelectedRows(const std::vector<std::string>& rows, const std::vector<bool>& selected,
                                 const std::string& currentName);

}  // namespace jyx::view2
