// The forms and orders of view 2's person lists, with the stored name kept
// behind every row, and the row rules of the popup and the editor.
#pragma once
#include <string>
#include <vector>

#include "calendar/paintkit/PersonLists.h"

namespace jyx::view2 {

// The popup's and the names list's rows, the popup row under the pointer,
// the editor's drag and its removal are the person lists shared with view 1
// (calendar/paintkit/PersonLists.h).
using ListRow = PersonRow;

// The editor row under y: the top index plus whole rows of `rowHeight`, at
// most the last row; -1 above the list.
int EditorRowAt(float y, int topIndex, int rowHeight, int rows);

}  // namespace jyx::view2
