/*
 * Maps a pointer height to a list row: y 45, 20-pixel rows and top row 3 give 5, capped at the
 * last row.
 */
#include "calendar/view2/View2Lists.h"

#include <algorithm>
#include <cmath>

#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"

namespace jyx::view2 {

int EditorRowAt(float y, int topIndex, int rowHeight, int rows) {
  if (rowHeight <= 0 || rows <= 0) return -1;
  const int py = int(std::lround(y));
  if (py < 0) return -1;
  return std::min(topIndex + py / rowHeight, rows - 1);
}

}  // namespace jyx::view2
