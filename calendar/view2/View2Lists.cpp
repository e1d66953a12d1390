#include "calendar/view2/View2Lists.h"

#include <algorithm>
#include <cmath>

#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"

namespace jyx::view2 {

std::vector<ListRow> PopupRows(const std::vector<std::string>& storedNames, bool sorted) {
  std::vector<ListRow> rows;
  for (const std::string& n : storedNames) rows.push_back({n, n});
  if (!sorted) return rows;
  std::stable_sort(rows.begin(), rows.end(), [](const ListRow& x, const ListRow& y) {
    return platform::LowerCase(x.stored) < platform::LowerCase(y.stored);
  });
  for (ListRow& r : rows) r.shown = CapitalizeName(platform::LowerCase(r.stored));
  return rows;
}

int PopupRowAt(float y, int rows) {
  if (y < 0) return 0;
  const int r = int(y) / 16 + 1;
  return r <= rows ? r : 0;
}

std::vector<ListRow> NamesListRows(const std::vector<std::string>& storedNames, int nameOrder) {
  std::vector<ListRow> rows;
  for (const std::string& n : storedNames) {
    const std::string capital = CapitalizeName(platform::Trim(n));
    const std::string shown = nameOrder == 1 ? NameLastFirst(capital) : NameFirstLast(capital);
    if (platform::Trim(n).empty()) continue;
    rows.push_back({platform::Trim(shown), n});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const ListRow& x, const ListRow& y) {
    return platform::LowerCase(x.shown) < platform::LowerCase(y.shown);
  });
  return rows;
}

int EditorRowAt(float y, int topIndex, int rowHeight, int rows) {
  if (rowHeight <= 0 || rows <= 0) return -1;
  const int py = int(std::lround(y));
  if (py < 0) return -1;
  return std::min(topIndex + py / rowHeight, rows - 1);
}

void MoveListRow(std::vector<std::string>& rows, int from, int to) {
  if (from < 0 || to < 0 || from >= int(rows.size()) || to >= int(rows.size()) || from == to) return;
  const std::string moved = rows[size_t(from)];
  rows.erase(rows.begin() + from);
  rows.insert(rows.begin() + to, moved);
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
