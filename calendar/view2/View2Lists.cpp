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

EditorRemoval RemoveSelectedRows(const std::vector<std::string>& rows, const std::vector<bool>& selected,
                                 const std::string& currentName) {
  EditorRemoval r;
  const size_t n = rows.size();
  size_t count = 0;
  for (size_t i = 0; i < n && i < selected.size(); ++i) count += selected[i] ? 1 : 0;
  if (n <= 1 || count == n) {
    r.refused = true;
    r.remaining = rows;
    return r;
  }
  for (size_t i = 0; i < n; ++i) {
    if (i < selected.size() && selected[i]) {
      if (platform::Trim(rows[i]) == platform::Trim(currentName)) r.currentRemoved = true;
      continue;
    }
    r.remaining.push_back(rows[i]);
  }
  return r;
}

}  // namespace jyx::view2
