// The forms and orders of view 2's person lists, with the stored name kept
// behind every row.
#pragma once
#include <string>
#include <vector>

#include "calendar/paintkit/PersonLists.h"

namespace jyx::view2 {

// The popup's and the names list's rows, the popup row under the pointer,
// the list row under a pointer, the editor's drag and its removal are the
// person lists shared with view 1 (calendar/paintkit/PersonLists.h; the
// editor itself is calendar/paintkit/ListEditors.h).
using ListRow = PersonRow;

}  // namespace jyx::view2
